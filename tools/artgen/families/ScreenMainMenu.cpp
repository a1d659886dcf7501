// The main menu: sky, drifting clouds, the pizzeria front, the big chef with the
// game's title (eyes as separate pictures behind holes), the spinning pizza play
// button with its ring, and the more-games and rate-us buttons.
#include <cmath>
#include <utility>

#include "core/Output.h"
#include "families/ScreenChef.h"
#include "families/ScreenFood.h"
#include "families/ScreenKit.h"
#include "families/ScreenTown.h"
#include "families/UiGlyphs.h"
#include "game/layout/ScreenLayout.h"

namespace artgen::screen {

namespace {

// Where the character picture's eye children sit (its own coordinates, y up).
constexpr double kEyeX = game::layout::kMenuEyeBall.x, kEyeY = game::layout::kMenuEyeBall.y;
constexpr double kLidY = game::layout::kMenuClosedEyes.y;  // the lids' x is the eyes'
// The character picture is centred at kMenuCook on screen: its origin is 1.69 units right
// of and 4.0 below the screen's.
constexpr double kCharOffsetX = game::layout::kMenuCook.x - kScreenW / 2.0,
                 kCharOffsetY = game::layout::kMenuCook.y - kScreenH / 2.0;

void sky(Output& out, const std::string& path) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    verticalGradient(cr, 0, 0, kScreenW, kScreenH, colours::kSkyTop, colours::kSkyBottom);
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
    fillShaded(cr, palette::kCream, 226, 244, 3);
    for (int i = 0; i < 2; ++i) {
        roundedRectPath(cr, 26, 280 + i * 130, 74, 84, 6);
        fillShaded(cr, Rgb::hex(0xFFE7A0), 280 + i * 130, 364 + i * 130, 3);
        cairo_move_to(cr, 63, 280 + i * 130);
        cairo_line_to(cr, 63, 364 + i * 130);
        cairo_move_to(cr, 26, 322 + i * 130);
        cairo_line_to(cr, 100, 322 + i * 130);
        strokeOutline(cr, 2.5);
        roundedRectPath(cr, 20, 360 + i * 130, 86, 10, 3);
        fillShaded(cr, palette::kCream, 360 + i * 130, 370 + i * 130, 2.5);
    }
    cairo_rectangle(cr, 830, 160, 140, 500);
    fillShaded(cr, Rgb::hex(0xF3C86B), 160, 640, 3.5);
    cairo_rectangle(cr, 822, 150, 150, 18);
    fillShaded(cr, palette::kCream, 150, 168, 3);
    for (int i = 0; i < 2; ++i) {
        roundedRectPath(cr, 862, 210 + i * 130, 70, 84, 30);
        fillShaded(cr, Rgb::hex(0xBFE6F5), 210 + i * 130, 294 + i * 130, 3);
        awning(cr, 856, 200 + i * 130, 82, 30, 4, palette::kBasil, palette::kCream);
    }

    // The pizzeria.
    brickWall(cr, 120, roof, 720, 460, Rgb::hex(0xD9664A));
    cairo_rectangle(cr, 120, roof, 720, 460);
    strokeOutline(cr, 3.5);
    // Cornice with dentils.
    roundedRectPath(cr, 108, roof - 12, 744, 30, 6);
    fillShaded(cr, palette::kCream, roof - 12, roof + 18, 3.5);
    for (double x = 124; x < 840; x += 26) {
        cairo_rectangle(cr, x, roof + 20, 14, 10);
        fillShaded(cr, palette::kCream.shade(-0.08), roof + 20, roof + 30, 2);
    }
    awning(cr, 138, roof + 72, 684, 70, 12, palette::kTomato, palette::kCream);
    // Shop window and the door (mostly behind the chef).
    shopWindow(cr, 166, roof + 170, 390, 185);
    roundedRectPath(cr, 612, roof + 160, 160, 298, 12);
    fillShaded(cr, palette::kWood, roof + 160, roof + 458, 3.5);
    roundedRectPath(cr, 632, roof + 184, 120, 120, 50);
    fillGradient(cr, roof + 184, roof + 304, Rgb::hex(0xFFE7A0), Rgb::hex(0xF2B45C), true);
    strokeOutline(cr, 3);
    // Window box of flowers under the shop window.
    roundedRectPath(cr, 156, roof + 362, 410, 26, 8);
    fillShaded(cr, palette::kWood.shade(-0.1), roof + 362, roof + 388, 3);
    for (int i = 0; i < 9; ++i) {
        const double fx = 180 + i * 46;
        drawBasilLeaf(cr, fx - 8, roof + 356, 22, -0.9);
        drawBasilLeaf(cr, fx + 8, roof + 356, 22, 0.9);
        starPath(cr, fx, roof + 348, 10, 5, 5, i * 0.3);
        fillOutlined(cr, i % 2 ? palette::kCheese : Rgb::hex(0xFF7FA0), 2);
        cairo_arc(cr, fx, roof + 348, 3.5, 0, 2 * M_PI);
        fillOutlined(cr, colours::kOrange, 1.5);
    }
    // A calm disc behind the spinning play button (centred at (300.35, 247.61) on
    // screen, ring 78 units in radius), so that it does not turn over the busy window.
    {
        const double px = 300.35, py = flipY(kScreenH, 247.61), pr = 90;
        cairo_arc(cr, px, py + 5, pr + 2, 0, 2 * M_PI);
        setColour(cr, palette::kShadow, 0.22);
        cairo_fill(cr);
        cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(px, py - 20, 10, px, py, pr);
        const Rgb in = palette::kCream.shade(0.5), edge = Rgb::hex(0xFFE3A6);
        cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
        cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        strokeOutline(cr, 3.5);
        cairo_arc(cr, px, py, pr - 7, 0, 2 * M_PI);
        setColour(cr, Rgb::hex(0xF2B45C), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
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
    ribbon(cr, tx + 4, ty + 84, 300, 42, palette::kTomato);
    captionText(cr, "Pizza Counter", Font::Button, 24, tx + 4, ty + 82, palette::kWhite, 2.0);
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
    // The button and its ring turn all the time, so the button carries a symbol rather
    // than a word: a whole pizza on a round tomato badge. Every shading is concentric (no
    // drop shadow or gloss offset to one side), so the turning shows only in the toppings.
    // 91 x 108 so that the ring child sits at its centre.
    Image img(91, 108);
    cairo_t* cr = img.cr();
    const double cx = 45.5, cy = 54, rOut = 43;
    glow(cr, cx, cy, 45.5, Rgb(0.25, 0.08, 0), 0.35);
    // A sauce-red face edged with a cream line, bright against the gold ring behind.
    cairo_arc(cr, cx, cy, rOut, 0, 2 * M_PI);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx, cy, 6, cx, cy, rOut);
    const Rgb faceIn = palette::kTomato.shade(0.25), faceOut = palette::kTomato.shade(-0.2);
    cairo_pattern_add_color_stop_rgb(face, 0, faceIn.r, faceIn.g, faceIn.b);
    cairo_pattern_add_color_stop_rgb(face, 1, faceOut.r, faceOut.g, faceOut.b);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    strokeOutline(cr, 3);
    cairo_arc(cr, cx, cy, rOut - 5, 0, 2 * M_PI);
    setColour(cr, palette::kCream, 0.9);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // A whole pizza, its toppings in a ring of six around one: it reads the same at every
    // angle of its turn (a slice pointed "back" for half of each one).
    const double pr = 37;
    cairo_arc(cr, cx, cy, pr + 1.5, 0, 2 * M_PI);
    setColour(cr, palette::kCream.shade(0.5));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, pr, 0, 2 * M_PI);
    cairo_pattern_t* crust = cairo_pattern_create_radial(cx, cy, pr - 8, cx, cy, pr);
    const Rgb crustIn = palette::kCrust.shade(0.25), crustOut = palette::kCrust.shade(-0.2);
    cairo_pattern_add_color_stop_rgb(crust, 0, crustIn.r, crustIn.g, crustIn.b);
    cairo_pattern_add_color_stop_rgb(crust, 1, crustOut.r, crustOut.g, crustOut.b);
    cairo_set_source(cr, crust);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(crust);
    strokeOutline(cr, 2.4);
    const double cheeseR = pr - 7;
    cairo_arc(cr, cx, cy, cheeseR, 0, 2 * M_PI);
    cairo_pattern_t* cheese = cairo_pattern_create_radial(cx, cy, 2, cx, cy, cheeseR);
    cairo_pattern_add_color_stop_rgb(cheese, 0, 1.0, 0.9, 0.5);
    cairo_pattern_add_color_stop_rgb(cheese, 1, 1.0, 0.74, 0.18);
    cairo_set_source(cr, cheese);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cheese);
    setColour(cr, palette::kTomato.shade(-0.1), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Six cuts, between the pepperoni.
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + i * M_PI / 3;
        cairo_move_to(cr, cx + 3 * std::cos(a), cy + 3 * std::sin(a));
        cairo_line_to(cr, cx + cheeseR * std::cos(a), cy + cheeseR * std::sin(a));
    }
    setColour(cr, palette::kCrust.shade(-0.3), 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    auto pepperoni = [&](double x, double y, double r) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        fillOutlined(cr, Rgb::hex(0xD8362A), 1.3);
        cairo_arc(cr, x, y, r * 0.45, 0, 2 * M_PI);
        setColour(cr, palette::kWhite, 0.28);
        cairo_fill(cr);
    };
    pepperoni(cx, cy, 5.8);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        pepperoni(cx + 18.5 * std::cos(a), cy + 18.5 * std::sin(a), 5.6);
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
    fillShaded(cr, colours::kGold, c - 60, c + 60, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double bx = c + 53.5 * std::cos(a), by = c + 53.5 * std::sin(a);
        cairo_arc(cr, bx, by, 4.2, 0, 2 * M_PI);
        setColour(cr, i % 2 ? palette::kWhite : palette::kTomato);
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
        drawStar(cr, 21, 23, 11, palette::kCheese, 0, 2.2);
        tx = 66;
    }
    const double maxW = star ? 64 : 92;
    double size = 20;
    while (size > 12 && measureText(text, Font::Button, size).width > maxW)
        size -= 0.5;
    captionText(cr, text, Font::Button, size, tx, 23, palette::kWhite, 2.2);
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
    textButton(out, "main scene/More-Games.png", "More Games", palette::kBasil, false);
    textButton(out, "main scene/Rate-Us.png", "Rate Us", colours::kOrange, true);
}

}  // namespace

ARTGEN_FAMILY("screen-main-menu", mainMenuFamily);

}  // namespace artgen::screen
