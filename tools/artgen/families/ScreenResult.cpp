// The result screens: their shared background, the two titles (drawn on full-screen
// transparent canvases so they can be centred like the background while sitting in
// the upper half, clear of the buttons), the rating stars, the plaques for the counts
// and the replay, next and home buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Output.h"
#include "families/ScreenFood.h"
#include "families/ScreenKit.h"
#include "families/ScreenStars.h"
#include "families/ScreenTown.h"
#include "families/UiGlyphs.h"

namespace artgen::screen {

namespace {

constexpr double kW = kScreenW, kH = kScreenH;
// Picture rows of the layout, shared with the result screens' code (design y = 640 - row):
// the ornament, the title line, the band of the summary (stars at rows 243 to 259, the
// plaques at row 324) and the buttons, whose tops are at about row 360.
constexpr double kOrnamentRow = 70;
constexpr double kTitleRow = 158;
constexpr double kSummaryRow = 282;
constexpr double kGameOverRibbonRow = 250;

// Still life at the two ends of the counter, away from the buttons.
void counterStillLife(cairo_t* cr) {
    PizzaLook look;
    look.topping = 9;
    drawPlate(cr, 112, 520, 96, 34);
    cairo_save(cr);
    cairo_translate(cr, 112, 508);
    cairo_scale(cr, 1, 0.36);
    drawPizza(cr, 0, 0, 76, look);
    cairo_restore(cr);
    drawKetchupBottle(cr, 210, 480, 80);
    drawJuiceGlass(cr, 760, 490, 76, colours::kOrange, 0.85);
    drawFriesPack(cr, 842, 470, 108);
    drawTomato(cr, 910, 520, 18);
    drawBasilLeaf(cr, 40, 536, 30, 0.3);
}

void background(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    sunburst(cr, kW / 2, kTitleRow, 28, Rgb::hex(0xFFB547), Rgb::hex(0xFFC661), 0.05);
    glow(cr, kW / 2, kTitleRow + 40, 460, Rgb(1, 0.97, 0.85), 0.75);
    vignette(cr, kW, kH, 0.4);
    // Bunting hangs from the corners and leaves the middle free for the titles.
    bunting(cr, -10, 16, 330, 6, 30, 7);
    bunting(cr, 630, 6, kW + 10, 16, 30, 7);
    // Counter along the bottom with a tablecloth edge.
    woodPlanks(cr, 0, 540, kW, 100, 33, palette::kWood);
    cairo_rectangle(cr, 0, 530, kW, 14);
    fillShaded(cr, palette::kCream, 530, 544, 3);
    checkerCloth(cr, 0, 500, kW, 34, 17, palette::kTomato, palette::kCream);
    cairo_move_to(cr, 0, 534);
    cairo_line_to(cr, kW, 534);
    strokeOutline(cr, 3);
    counterStillLife(cr);
    out.png("selection/bg.png", img);
}

void titleGlow(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kW / 2, kTitleRow);
    cairo_scale(cr, 1.0, 0.5);
    glow(cr, 0, 0, 380, Rgb(1, 1, 0.92), 0.7);
    cairo_restore(cr);
}

// A soft light pool behind the summary band, so the stars and plaques sit on something.
void summaryGlow(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kW / 2, kSummaryRow);
    cairo_scale(cr, 1.0, 0.42);
    glow(cr, 0, 0, 300, Rgb(1, 0.98, 0.9), 0.6);
    cairo_restore(cr);
}

// A sprig of leaves along an arc around (cx, cy) from angle a0 to a1 (radians, y down).
void laurelSprig(cairo_t* cr, double cx, double cy, double radius, double a0, double a1, int leaves) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy, radius, std::min(a0, a1), std::max(a0, a1));
    strokeOutline(cr, 3);
    for (int i = 0; i < leaves; ++i) {
        const double a = a0 + (a1 - a0) * (i + 0.5) / leaves;
        const double px = cx + radius * std::cos(a), py = cy + radius * std::sin(a);
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, a + side * 0.9 + (a1 > a0 ? M_PI / 2 : -M_PI / 2));
            ellipsePath(cr, 0, -11, 5.5, 11);
            fillShaded(cr, side < 0 ? palette::kBasil : palette::kBasil.shade(-0.12), -22, 0, 2.2);
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

// A cook's tall hat between two sprigs: the kitchen's own emblem, which rates nothing
// (the rating is the real stars under the title).
void chefHatOrnament(cairo_t* cr, double cx, double cy) {
    glow(cr, cx, cy, 120, Rgb(1, 1, 0.85), 0.8);
    laurelSprig(cr, cx, cy + 4, 70, M_PI * 0.62, M_PI * 1.22, 5);
    laurelSprig(cr, cx, cy + 4, 70, M_PI * 0.38, -M_PI * 0.22, 5);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    dropShadow(cr, cx, cy + 44, 40, 7, 0.2);
    // Puffed crown: overlapping puffs over the band, outlined as one shape (the outline is
    // stroked under the fill, so the puffs' inner edges do not show).
    auto crown = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, cx - 25, cy - 6, 21, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 25, cy - 6, 21, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 20, 27, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, cx - 29, cy - 8, 58, 30);
    };
    crown();
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    crown();
    fillGradient(cr, cy - 48, cy + 22, palette::kWhite, palette::kCream.shade(-0.1));
    // Soft folds where the puffs meet.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 10, cy + 18);
        cairo_curve_to(cr, cx + side * 9, cy + 6, cx + side * 10, cy - 2, cx + side * 15, cy - 10);
        setColour(cr, palette::kOutline, 0.35);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Band.
    roundedRectPath(cr, cx - 33, cy + 18, 66, 22, 6);
    fillShaded(cr, palette::kCream, cy + 18, cy + 40, 3);
    cairo_move_to(cr, cx - 30, cy + 29);
    cairo_line_to(cr, cx + 30, cy + 29);
    setColour(cr, palette::kTomato, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    gloss(cr, cx - 22, cy - 44, 24, 16, 0.5);
    cairo_restore(cr);
    sparkle(cr, cx - 96, cy - 30, 11);
    sparkle(cr, cx + 100, cy - 38, 13);
    sparkle(cr, cx + 52, cy - 64, 8);
}

// Closing time: the loss screen covers the shared background's sunburst and bunting (a
// party for a win) down to the tablecloth with a quiet evening sky, a moon, a few stars
// and slow clouds, so a lost level reads calm rather than festive.
void eveningSky(cairo_t* cr) {
    constexpr double kClothTop = 500;
    cairo_rectangle(cr, 0, 0, kW, kClothTop);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kClothTop);
    const Rgb top = Rgb::hex(0x5E6A9C), middle = Rgb::hex(0x9C8DB5), low = Rgb::hex(0xF0C2A2);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // A crescent moon at the top left, clear of the title and of the settings button.
    const double mx = 132, my = 92, mr = 34;
    glow(cr, mx, my, 90, Rgb(1, 0.96, 0.8), 0.35);
    cairo_push_group(cr);
    cairo_arc(cr, mx, my, mr, 0, 2 * M_PI);
    fillOutlined(cr, Rgb::hex(0xFFF0B8), 2.5);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, mx + 15, my - 9, mr * 0.86, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    const double stars[][3] = {{250, 40, 5},   {330, 110, 3.5}, {620, 52, 4.5}, {720, 120, 3},
                               {805, 36, 3.5}, {60, 190, 3},    {900, 170, 4},  {470, 30, 3}};
    for (const auto& st : stars)
        sparkle(cr, st[0], st[1], st[2], 0.75);
    cairo_push_group(cr);
    drawCloud(cr, 40, 300, 190, 58, 11);
    drawCloud(cr, 730, 270, 210, 62, 12);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.7);
    // The sky's bottom edge sinks into the warm light over the counter.
    cairo_rectangle(cr, 0, kClothTop - 60, kW, 60);
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, kClothTop - 60, 0, kClothTop);
    cairo_pattern_add_color_stop_rgba(haze, 0, low.r, low.g, low.b, 0);
    cairo_pattern_add_color_stop_rgba(haze, 1, 1, 0.9, 0.75, 0.8);
    cairo_set_source(cr, haze);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
    // What stands on the counter stands in front of the sky, as on the shared background.
    counterStillLife(cr);
}

void gameOver(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    eveningSky(cr);
    titleGlow(cr);
    summaryGlow(cr);
    const double clockRow = kOrnamentRow - 4;
    cairo_save(cr);
    cairo_translate(cr, kW / 2, clockRow);
    cairo_rotate(cr, -0.12);
    drawClock(cr, 0, 0, 46);
    cairo_restore(cr);
    // Motion ticks around the ringing clock.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            const double a = side < 0 ? M_PI + (i - 1) * 0.4 : (i - 1) * 0.4;
            const double cx = kW / 2, cy = clockRow - 4;
            cairo_move_to(cr, cx + 62 * std::cos(a), cy + 62 * std::sin(a));
            cairo_line_to(cr, cx + 80 * std::cos(a), cy + 80 * std::sin(a));
            strokeOutline(cr, 5);
        }
    TitleStyle style;
    style.top = Rgb::hex(0xFFE07A);
    style.bottom = Rgb::hex(0xF0502E);
    style.outlineWidth = 6;
    style.shadowDrop = 7;
    titleText(cr, "Time's Up!", Font::Title, 96, kW / 2, kTitleRow + 8, style);
    ribbon(cr, kW / 2, kGameOverRibbonRow, 280, 46, Rgb::hex(0x8E4FB8));
    captionText(cr, "Game Over", Font::Button, 26, kW / 2, kGameOverRibbonRow - 2, palette::kWhite, 2.5);
    out.png("LastScene/gameover.png", img);
}

void levelCompleted(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    titleGlow(cr);
    summaryGlow(cr);
    chefHatOrnament(cr, kW / 2, kOrnamentRow - 6);
    TitleStyle style;
    style.top = Rgb::hex(0xFFF3A0);
    style.bottom = Rgb::hex(0xFF9A2E);
    style.outlineWidth = 6;
    style.shadowDrop = 7;
    titleTextFit(cr, "Level Completed!", Font::Title, 84, kW / 2, kTitleRow, 680, style);
    out.png("LastScene/level-completed.png", img);
}

// The three star places of the summary, each an earned star and its socket drawn alike
// (so that the star covers the socket), the sides smaller and tilted outwards. They are
// drawn at the size and angle they are shown at: a turned or scaled sprite loses its edges.
struct StarPicture {
    const char* name;
    int size;
    double radius, tilt;
};
constexpr StarPicture kStarPictures[] = {{"Left", 88, 37, -0.21}, {"Middle", 104, 46, 0}, {"Right", 88, 37, 0.21}};

void ratingStars(Output& out) {
    for (const StarPicture& p : kStarPictures) {
        Image star(p.size, p.size), socket(p.size, p.size);
        const double c = p.size / 2.0;
        drawRatingStar(star.cr(), c, c - 2, p.radius, p.tilt);
        drawStarSocket(socket.cr(), c, c - 2, p.radius, p.tilt);
        out.png(std::string("LastScene/star") + p.name + ".png", star);
        out.png(std::string("LastScene/socket") + p.name + ".png", socket);
    }
}

// "New best!": a tilted tomato tag that pops in beside the stars.
void newBest(Output& out) {
    Image img(176, 72);
    cairo_t* cr = img.cr();
    cairo_translate(cr, 88, 36);
    cairo_rotate(cr, -0.14);
    pillButton(cr, -72, -21, 144, 42, palette::kTomato);
    captionText(cr, "New best!", Font::Button, 23, 0, -1, palette::kWhite, 2.5);
    sparkle(cr, -70, -20, 9);
    sparkle(cr, 72, 16, 7);
    out.png("LastScene/newBest.png", img);
}

// The best that stands when a win does not beat it: "Best" on a cream tag, the level's row
// of stars (a picture of the level selection) on its right half, centred at (118, 24).
void bestTag(Output& out) {
    Image img(176, 48);
    cairo_t* cr = img.cr();
    iconPlaque(cr, 2, 2, 172, 44, 0);
    captionText(cr, "Best", Font::Button, 21, 40, 22, palette::kOutline);
    out.png("LastScene/best.png", img);
}

// Plaques for the counts; the label sits right of the icon (46 units of icon well).
void plaques(Output& out) {
    Image served(252, 48), coins(152, 48);
    iconPlaque(served.cr(), 2, 2, 248, 44, 46);
    drawCustomerIcon(served.cr(), 25, 23, 16);
    iconPlaque(coins.cr(), 2, 2, 148, 44, 46);
    drawCoin(coins.cr(), 25, 22, 14);
    out.png("LastScene/served.png", served);
    out.png("LastScene/coins.png", coins);
}

template <typename Glyph>
void button(Output& out, const std::string& name, Rgb base, Glyph glyph) {
    for (int pressed = 0; pressed < 2; ++pressed) {
        Image img(112, 112);
        cairo_t* cr = img.cr();
        const double c = 56, cy = 53;
        roundButton(cr, c, cy, 50, base, pressed != 0);
        glyph(cr, c, cy + (pressed ? 2.0 : 0.0), pressed ? 26.0 : 27.0);
        out.png("LastScene/" + name + (pressed ? "1" : "") + ".png", img);
    }
}

void resultFamily(Output& out) {
    background(out);
    gameOver(out);
    levelCompleted(out);
    ratingStars(out);
    newBest(out);
    bestTag(out);
    plaques(out);
    button(out, "replay", colours::kOrange, replayGlyph);
    button(out, "next", palette::kBasil, nextGlyph);
    button(out, "home", Rgb::hex(0x3E9BDB), houseGlyph);
}

}  // namespace

ARTGEN_FAMILY("screen-result", resultFamily);

}  // namespace artgen::screen
