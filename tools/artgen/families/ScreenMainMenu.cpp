// The main menu: sky, drifting clouds, the pizzeria front, the big chef with the
// game's title (eyes as separate pictures behind holes), the spinning pizza play
// button with its ring, and the more-games and rate-us buttons.
#include <cmath>

#include "core/Output.h"
#include "families/screen_chef.h"
#include "families/screen_food.h"
#include "families/screen_kit.h"
#include "families/screen_town.h"
#include "families/ui_glyphs.h"

namespace artgen::screen {

namespace {

// Where the character picture's eye children sit (its own coordinates, y up).
constexpr double kEyeX = 693.5074, kEyeY = 303.51712;
constexpr double kLidX = 693.5073, kLidY = 301.5204;
// The character picture is centred at (481.68707, 316.0065) on screen: its origin is
// 1.69 units right of and 4.0 below the screen's.
constexpr double kCharOffsetX = 481.68707 - kScreenW / 2.0, kCharOffsetY = 316.0065 - kScreenH / 2.0;

void sky(Output& out, const std::string& path) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    verticalGradient(cr, 0, 0, kScreenW, kScreenH, colours::skyTop, colours::skyBottom);
    glow(cr, 760, 40, 380, Rgb(1, 0.98, 0.85), 0.45);
    out.png(path, img);
}

void cloud(Output& out, const std::string& path, int w, int h, unsigned seed) {
    Image img(w, h);
    drawCloud(img.cr(), 6, 14, w - 12, h - 20, seed);
    out.png(path, img);
}

void background(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    const double roof = 196;
    // Neighbours on both sides, a little taller and shorter than the pizzeria.
    cairo_rectangle(cr, -10, 236, 150, 420);
    fillShaded(cr, Rgb::hex(0x8CC7C9), 236, 640, 3.5);
    cairo_rectangle(cr, -10, 226, 156, 18);
    fillShaded(cr, palette::cream, 226, 244, 3);
    for (int i = 0; i < 2; ++i) {
        roundedRectPath(cr, 26, 280 + i * 130, 74, 84, 6);
        fillShaded(cr, Rgb::hex(0xFFE7A0), 280 + i * 130, 364 + i * 130, 3);
        cairo_move_to(cr, 63, 280 + i * 130);
        cairo_line_to(cr, 63, 364 + i * 130);
        cairo_move_to(cr, 26, 322 + i * 130);
        cairo_line_to(cr, 100, 322 + i * 130);
        strokeOutline(cr, 2.5);
        roundedRectPath(cr, 20, 360 + i * 130, 86, 10, 3);
        fillShaded(cr, palette::cream, 360 + i * 130, 370 + i * 130, 2.5);
    }
    cairo_rectangle(cr, 830, 160, 140, 500);
    fillShaded(cr, Rgb::hex(0xF3C86B), 160, 640, 3.5);
    cairo_rectangle(cr, 822, 150, 150, 18);
    fillShaded(cr, palette::cream, 150, 168, 3);
    for (int i = 0; i < 2; ++i) {
        roundedRectPath(cr, 862, 210 + i * 130, 70, 84, 30);
        fillShaded(cr, Rgb::hex(0xBFE6F5), 210 + i * 130, 294 + i * 130, 3);
        awning(cr, 856, 200 + i * 130, 82, 30, 4, palette::basil, palette::cream);
    }

    // The pizzeria.
    brickWall(cr, 120, roof, 720, 460, Rgb::hex(0xD9664A));
    cairo_rectangle(cr, 120, roof, 720, 460);
    strokeOutline(cr, 3.5);
    // Cornice with dentils.
    roundedRectPath(cr, 108, roof - 12, 744, 30, 6);
    fillShaded(cr, palette::cream, roof - 12, roof + 18, 3.5);
    for (double x = 124; x < 840; x += 26) {
        cairo_rectangle(cr, x, roof + 20, 14, 10);
        fillShaded(cr, palette::cream.shade(-0.08), roof + 20, roof + 30, 2);
    }
    awning(cr, 138, roof + 72, 684, 70, 12, palette::tomato, palette::cream);
    // Shop window and the door (mostly behind the chef).
    shopWindow(cr, 166, roof + 170, 390, 185);
    roundedRectPath(cr, 612, roof + 160, 160, 298, 12);
    fillShaded(cr, palette::wood, roof + 160, roof + 458, 3.5);
    roundedRectPath(cr, 632, roof + 184, 120, 120, 50);
    fillGradient(cr, roof + 184, roof + 304, Rgb::hex(0xFFE7A0), Rgb::hex(0xF2B45C), true);
    strokeOutline(cr, 3);
    // Window box of flowers under the shop window.
    roundedRectPath(cr, 156, roof + 362, 410, 26, 8);
    fillShaded(cr, palette::wood.shade(-0.1), roof + 362, roof + 388, 3);
    for (int i = 0; i < 9; ++i) {
        const double fx = 180 + i * 46;
        drawBasilLeaf(cr, fx - 8, roof + 356, 22, -0.9);
        drawBasilLeaf(cr, fx + 8, roof + 356, 22, 0.9);
        starPath(cr, fx, roof + 348, 10, 5, 5, i * 0.3);
        fillOutlined(cr, i % 2 ? palette::cheese : Rgb::hex(0xFF7FA0), 2);
        cairo_arc(cr, fx, roof + 348, 3.5, 0, 2 * M_PI);
        fillOutlined(cr, colours::orange, 1.5);
    }
    // Sidewalk and props.
    sidewalk(cr, 566, kScreenW, kScreenH);
    pottedPlant(cr, 86, 600, 90);
    pottedPlant(cr, 918, 604, 76);
    lampPost(cr, 30, 622, 330);
    out.png("main scene/bg.png", img);
}

void character(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    const double eyeX = kEyeX, eyeY = flipY(kScreenH, kEyeY);
    drawMenuChef(cr, eyeX, eyeY);
    // The title in the sky on the left; its screen place is (262, 528).
    const double tx = 262 - kCharOffsetX, ty = flipY(kScreenH, 528 - kCharOffsetY);
    TitleStyle title;
    title.top = Rgb::hex(0xFFF2A0);
    title.bottom = Rgb::hex(0xFF9A2E);
    title.outlineWidth = 6;
    title.shadowDrop = 7;
    glow(cr, tx, ty, 260, Rgb(1, 1, 1), 0.35);
    titleText(cr, "Ovenlark", Font::Title, 128, tx, ty, title);
    // A little slice perched on the title and a tagline ribbon below.
    cairo_save(cr);
    cairo_translate(cr, tx + 198, ty - 62);
    cairo_rotate(cr, 0.35);
    drawSlice(cr, 0, 0, 52, 62, 9);
    cairo_restore(cr);
    ribbon(cr, tx + 4, ty + 84, 300, 42, palette::tomato);
    captionText(cr, "Pizza Counter", Font::Button, 24, tx + 4, ty + 82, palette::white, 2.0);
    for (int i = 0; i < 4; ++i)
        sparkle(cr, tx - 190 + i * 128, ty - 58 + (i % 2) * 96, 9 + (i % 2) * 4, 0.95);
    out.png("main scene/character/character.png", img);

    // Eye pictures: small canvases centred on their node positions.
    {
        Image eyes(96, 54);
        drawChefEyeWhites(eyes.cr(), 48, 27);
        out.png("main scene/character/eyeBall.png", eyes);
    }
    {
        Image lens(80, 30);
        drawChefPupils(lens.cr(), 40, 15);
        out.png("main scene/character/lense.png", lens);
    }
    {
        // The lids are placed 2 units lower than the eyeball: shift the drawing up to match.
        Image lids(100, 56);
        drawChefLids(lids.cr(), 50, 28 - (kEyeY - kLidY));
        out.png("main scene/character/closeEyes.png", lids);
    }
}

void playButton(Output& out) {
    // The button turns all the time, so it carries nothing that points one way: a pizza in
    // a red badge rim that reads "PLAY" three times round, whichever way up it is.
    // 91 x 108 so that the ring child sits at its centre.
    Image img(91, 108);
    cairo_t* cr = img.cr();
    const double cx = 45.5, cy = 54, rOut = 43.5, rIn = 27;
    cairo_arc(cr, cx, cy + 3, 44, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.2, 0.05, 0, 0.3);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, rOut, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, rIn, 0, 2 * M_PI);
    fillShaded(cr, palette::tomato, cy - rOut, cy + rOut, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, cx, cy, rOut - 3.5, 0, 2 * M_PI);
    setColour(cr, palette::white, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    PizzaLook look;
    look.topping = 9;
    look.seed = 2;
    drawPizza(cr, cx, cy, rIn - 1, look);
    cairo_arc(cr, cx, cy, rIn - 1, 0, 2 * M_PI);
    strokeOutline(cr, 2.5);
    gloss(cr, cx - 20, cy - 24, 40, 14, 0.4);
    // The word round the rim, letters standing outwards, a star between the words.
    const std::string word = "PLAY";
    const double size = 14.5, textR = (rOut + rIn) / 2 + 0.5, gap = 1.2;
    std::vector<double> widths;
    double total = 0;
    for (char ch : word) {
        widths.push_back(measureText(std::string(1, ch), Font::Button, size).width);
        total += widths.back();
    }
    total += gap * (word.size() - 1);
    for (int g = 0; g < 3; ++g) {
        const double mid = -M_PI / 2 + g * 2 * M_PI / 3;
        double along = -total / 2;
        for (size_t i = 0; i < word.size(); ++i) {
            const double a = mid + (along + widths[i] / 2) / textR;
            cairo_save(cr);
            cairo_translate(cr, cx + std::cos(a) * textR, cy + std::sin(a) * textR);
            cairo_rotate(cr, a + M_PI / 2);
            drawText(cr, std::string(1, word[i]), Font::Button, size, 0, 0, palette::white, palette::outline, 2.6);
            cairo_restore(cr);
            along += widths[i] + gap;
        }
        const double sa = mid + M_PI / 3;
        drawStar(cr, cx + std::cos(sa) * textR, cy + std::sin(sa) * textR, 5.2, palette::cheese, sa + M_PI / 2, 1.6);
    }
    out.png("main scene/play.png", img);
}

void ring(Output& out) {
    Image img(156, 156);
    cairo_t* cr = img.cr();
    const double c = 78;
    // Soft rays, then a ring of marquee bulbs: asymmetric enough to show the spin.
    for (int i = 0; i < 12; ++i) {
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
        cairo_move_to(cr, c + 40 * std::cos(a0), c + 40 * std::sin(a0));
        cairo_line_to(cr, c + 76 * std::cos(a0), c + 76 * std::sin(a0));
        cairo_line_to(cr, c + 76 * std::cos(a1), c + 76 * std::sin(a1));
        cairo_line_to(cr, c + 40 * std::cos(a1), c + 40 * std::sin(a1));
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.55);
        cairo_fill(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, c, c, 60, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, 47, 0, 2 * M_PI);
    fillShaded(cr, colours::gold, c - 60, c + 60, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double bx = c + 53.5 * std::cos(a), by = c + 53.5 * std::sin(a);
        cairo_arc(cr, bx, by, 4.2, 0, 2 * M_PI);
        setColour(cr, i % 2 ? palette::white : palette::tomato);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.5);
    }
    sparkle(cr, c + 52, c - 50, 10);
    sparkle(cr, c - 56, c + 44, 8);
    out.png("main scene/ring.png", img);
}

void textButton(Output& out, const std::string& path, const std::string& text, Rgb base, bool star) {
    Image img(112, 52);
    cairo_t* cr = img.cr();
    pillButton(cr, 1, 1, 110, 50, base);
    double tx = 56;
    if (star) {
        drawStar(cr, 21, 23, 11, palette::cheese, 0, 2.2);
        tx = 66;
    }
    const double maxW = star ? 64 : 92;
    double size = 20;
    while (size > 12 && measureText(text, Font::Button, size).width > maxW)
        size -= 0.5;
    captionText(cr, text, Font::Button, size, tx, 23, palette::white, 2.2);
    out.png(path, img);
}

void mainMenuFamily(Output& out) {
    sky(out, "main scene/sky.png");
    cloud(out, "main scene/cloud1.png", 250, 116, 3);
    cloud(out, "main scene/cloud2.png", 196, 94, 8);
    cloud(out, "main scene/cloud3.png", 290, 128, 13);
    background(out);
    character(out);
    playButton(out);
    ring(out);
    textButton(out, "main scene/More-Games.png", "More Games", palette::basil, false);
    textButton(out, "main scene/Rate-Us.png", "Rate Us", colours::orange, true);
}

}  // namespace

ARTGEN_FAMILY("screen-main-menu", mainMenuFamily);

}  // namespace artgen::screen
