// The result screens: their shared background, the two titles (drawn on full-screen
// transparent canvases so they can be centred like the background while sitting in
// the upper half, clear of the buttons) and the replay, next and home buttons.
#include <cmath>
#include <string>

#include "core/Output.h"
#include "families/screen_food.h"
#include "families/screen_kit.h"
#include "families/screen_town.h"
#include "families/ui_glyphs.h"

namespace artgen::screen {

namespace {

constexpr double kW = kScreenW, kH = kScreenH;
// Title block centre in picture rows; the buttons' tops are at about row 355.
constexpr double kTitleRow = 212;

void background(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    sunburst(cr, kW / 2, kTitleRow, 28, Rgb::hex(0xFFB547), Rgb::hex(0xFFC661), 0.05);
    glow(cr, kW / 2, kTitleRow, 460, Rgb(1, 0.97, 0.85), 0.75);
    vignette(cr, kW, kH, 0.4);
    // Bunting hangs from the corners and leaves the middle free for the titles.
    bunting(cr, -10, 16, 330, 6, 30, 7);
    bunting(cr, 630, 6, kW + 10, 16, 30, 7);
    // Counter along the bottom with a tablecloth edge.
    woodPlanks(cr, 0, 540, kW, 100, 33, palette::wood);
    cairo_rectangle(cr, 0, 530, kW, 14);
    fillShaded(cr, palette::cream, 530, 544, 3);
    checkerCloth(cr, 0, 500, kW, 34, 17, palette::tomato, palette::cream);
    cairo_move_to(cr, 0, 534);
    cairo_line_to(cr, kW, 534);
    strokeOutline(cr, 3);
    // Still life at the two ends of the counter, away from the buttons.
    PizzaLook look;
    look.topping = 9;
    drawPlate(cr, 112, 520, 96, 34);
    cairo_save(cr);
    cairo_translate(cr, 112, 508);
    cairo_scale(cr, 1, 0.36);
    drawPizza(cr, 0, 0, 76, look);
    cairo_restore(cr);
    drawKetchupBottle(cr, 210, 480, 80);
    drawJuiceGlass(cr, 760, 490, 76, colours::orange, 0.85);
    drawFriesPack(cr, 842, 470, 108);
    drawTomato(cr, 910, 520, 18);
    drawBasilLeaf(cr, 40, 536, 30, 0.3);
    out.png("selection/bg.png", img);
}

void titleGlow(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kW / 2, kTitleRow);
    cairo_scale(cr, 1.0, 0.5);
    glow(cr, 0, 0, 380, Rgb(1, 1, 0.92), 0.7);
    cairo_restore(cr);
}

void gameOver(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    titleGlow(cr);
    cairo_save(cr);
    cairo_translate(cr, kW / 2, kTitleRow - 118);
    cairo_rotate(cr, -0.12);
    drawClock(cr, 0, 0, 50);
    cairo_restore(cr);
    // Motion ticks around the ringing clock.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            const double a = side < 0 ? M_PI + (i - 1) * 0.4 : (i - 1) * 0.4;
            const double cx = kW / 2, cy = kTitleRow - 122;
            cairo_move_to(cr, cx + 66 * std::cos(a), cy + 66 * std::sin(a));
            cairo_line_to(cr, cx + 84 * std::cos(a), cy + 84 * std::sin(a));
            strokeOutline(cr, 5);
        }
    TitleStyle style;
    style.top = Rgb::hex(0xFFE07A);
    style.bottom = Rgb::hex(0xF0502E);
    style.outlineWidth = 6;
    style.shadowDrop = 7;
    titleText(cr, "Time's Up!", Font::Title, 104, kW / 2, kTitleRow, style);
    ribbon(cr, kW / 2, kTitleRow + 86, 300, 50, Rgb::hex(0x8E4FB8));
    captionText(cr, "Game Over", Font::Button, 28, kW / 2, kTitleRow + 84, palette::white, 2.5);
    out.png("LastScene/gameover.png", img);
}

void levelCompleted(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    titleGlow(cr);
    // Three stars on an arc, the middle one biggest.
    glow(cr, kW / 2, kTitleRow - 110, 150, Rgb(1, 1, 0.8), 0.8);
    drawStar(cr, kW / 2 - 98, kTitleRow - 92, 40, palette::cheese, -0.25, 4);
    drawStar(cr, kW / 2 + 98, kTitleRow - 92, 40, palette::cheese, 0.25, 4);
    drawStar(cr, kW / 2, kTitleRow - 122, 54, palette::cheese, 0, 4);
    sparkle(cr, kW / 2 - 170, kTitleRow - 130, 12);
    sparkle(cr, kW / 2 + 172, kTitleRow - 140, 14);
    sparkle(cr, kW / 2 + 60, kTitleRow - 182, 9);
    TitleStyle style;
    style.top = Rgb::hex(0xFFF3A0);
    style.bottom = Rgb::hex(0xFF9A2E);
    style.outlineWidth = 6;
    style.shadowDrop = 7;
    titleTextFit(cr, "Level Completed!", Font::Title, 92, kW / 2, kTitleRow, 700, style);
    ribbon(cr, kW / 2, kTitleRow + 86, 300, 50, palette::basil);
    captionText(cr, "Well done!", Font::Button, 28, kW / 2, kTitleRow + 84, palette::white, 2.5);
    out.png("LastScene/level-completed.png", img);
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
    button(out, "replay", colours::orange, replayGlyph);
    button(out, "next", palette::basil, nextGlyph);
    button(out, "home", Rgb::hex(0x3E9BDB), houseGlyph);
}

}  // namespace

ARTGEN_FAMILY("screen-result", resultFamily);

}  // namespace artgen::screen
