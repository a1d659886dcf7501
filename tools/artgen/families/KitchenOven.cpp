// The two-deck pizza oven. The body has see-through windows; behind it (drawn first) lie
// the chamber, the stone decks, the glow of each deck and the pizzas; in front of it the
// glass doors, the knob, the lamp and the "Ready!" display text.
#include <cmath>
#include <string>

#include "core/Output.h"
#include "families/KitchenArtLayout.h"
#include "families/KitchenDraw.h"

namespace artgen::kitchen {
namespace {

namespace L = layout;
constexpr double kOvenHeight = L::kOvenH;

// A window box in the oven's Cairo coordinates.
struct Rect {
    double x, y, w, h;
};
Rect cairoRect(const L::Box& b) {
    return {b.x0, up(kOvenHeight, b.y1), b.w(), b.h()};
}

const L::Box* windows[2] = {&L::kOvenWindow1, &L::kOvenWindow2};

Image ovenBody() {
    Image img(L::kOvenW, L::kOvenH);
    cairo_t* cr = img.cr();
    const double fx0 = L::kOvenFrontX, fx1 = L::kOvenW - 2, fTop = 12, fBottom = kOvenHeight - 4;
    const double depthX = 32, depthY = 10;
    // Side face (the oven stands at the right: its left side shows).
    cairo_move_to(cr, fx0, fTop);
    cairo_line_to(cr, fx0 - depthX, fTop - depthY);
    cairo_line_to(cr, fx0 - depthX, fBottom - depthY - 6);
    cairo_line_to(cr, fx0, fBottom);
    cairo_close_path(cr);
    fillVertical(cr, 0, kOvenHeight, colour::kOvenRed.shade(-0.2), colour::kOvenRed.shade(-0.45), 2.5);
    for (int i = 0; i < 4; ++i) {
        const double y = 60 + i * 12;
        cairo_move_to(cr, fx0 - depthX + 8, y - 4);
        cairo_line_to(cr, fx0 - 8, y);
        strokeColour(cr, palette::kOutline, 2.5, 0.45);
    }
    // Top face.
    cairo_move_to(cr, fx0, fTop);
    cairo_line_to(cr, fx1, fTop);
    cairo_line_to(cr, fx1 - depthX, fTop - depthY);
    cairo_line_to(cr, fx0 - depthX, fTop - depthY);
    cairo_close_path(cr);
    fillVertical(cr, fTop - depthY, fTop, colour::kOvenRed.shade(0.35), colour::kOvenRed.shade(0.15), 2.2);
    // Front face.
    roundedRectPath(cr, fx0, fTop, fx1 - fx0, fBottom - fTop, 6);
    fillVertical(cr, fTop, fBottom, colour::kOvenRed.shade(0.15), colour::kOvenRed.shade(-0.2), 2.5);
    // Control strip.
    const double sTop = fTop + 4, sBottom = up(kOvenHeight, 226);
    roundedRectPath(cr, fx0 + 3, sTop, fx1 - fx0 - 6, sBottom - sTop, 6);
    fillSteel(cr, sTop, sBottom, 2.0);
    // Display where "Ready!" lights up.
    const double dcx = L::kReadyText.x, dcy = up(kOvenHeight, L::kReadyText.y);
    roundedRectPath(cr, dcx - 26, dcy - 10, 52, 20, 5);
    setLinear(cr, 0, dcy - 10, 0, dcy + 10, {{0, Rgb::hex(0x2B1A12)}, {1, Rgb::hex(0x4A2E1E)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.8);
    gloss(cr, dcx - 23, dcy - 8, 46, 6, 0.18);
    // Lamp socket.
    const double lx = L::kOvenLamp.x, ly = up(kOvenHeight, L::kOvenLamp.y);
    cairo_arc(cr, lx, ly, 7, 0, 2 * M_PI);
    fillVertical(cr, ly - 7, ly + 7, palette::kWhite, colour::kSteelDark, 1.8);
    cairo_arc(cr, lx, ly, 4, 0, 2 * M_PI);
    setColour(cr, palette::kBasil.shade(-0.5), 0.7);
    cairo_fill(cr);
    // Dial scale on the knob's left: the knob sits close to the oven's right edge.
    const double kx = L::kOvenKnob.x, ky = up(kOvenHeight, L::kOvenKnob.y);
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI / 2 + i * M_PI / 4;
        cairo_arc(cr, kx + std::cos(a) * 8, ky + std::sin(a) * 8, 0.9, 0, 2 * M_PI);
        setColour(cr, palette::kOutline, 0.7);
        cairo_fill(cr);
    }
    // Deck windows: holes with a steel bezel.
    for (const L::Box* w : windows) {
        const Rect r = cairoRect(*w);
        cairo_save(cr);
        roundedRectPath(cr, r.x, r.y, r.w, r.h, 8);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
        roundedRectPath(cr, r.x - 2, r.y - 2, r.w + 4, r.h + 4, 9);
        strokeColour(cr, colour::kSteelLight, 4.0);
        roundedRectPath(cr, r.x - 4.5, r.y - 4.5, r.w + 9, r.h + 9, 11);
        strokeOutline(cr, 2.0);
        roundedRectPath(cr, r.x, r.y, r.w, r.h, 8);
        strokeOutline(cr, 1.5);
    }
    // Base with vents and a badge.
    const double bTop = up(kOvenHeight, L::kOvenWindow2.y0) + 8;
    for (int i = 0; i < 5; ++i) {
        roundedRectPath(cr, fx0 + 14 + i * 10, bTop + 10, 6, 20, 3);
        setColour(cr, palette::kOutline, 0.5);
        cairo_fill(cr);
    }
    const double bx = 122, by = bTop + 21;
    roundedRectPath(cr, bx - 26, by - 11, 52, 22, 8);
    fillVertical(cr, by - 11, by + 11, palette::kCheese.shade(0.3), colour::kGoldDark, 2.0);
    drawText(cr, "Pizza", Font::Title, 15, bx, by, palette::kTomato.shade(-0.1), palette::kCream, 1.2);
    // Feet.
    for (double x : {fx0 + 12, fx1 - 12}) {
        roundedRectPath(cr, x - 9, kOvenHeight - 6, 18, 6, 2);
        setColour(cr, palette::kOutline.shade(0.2));
        cairo_fill(cr);
    }
    gloss(cr, fx0 + 5, fTop + 44, 6, 170, 0.22);
    return img;
}

// Clips to the deck windows (the rest of these pictures stays hidden behind the body).
void clipWindows(cairo_t* cr, int only = -1, double grow = 3) {
    for (int i = 0; i < 2; ++i) {
        if (only >= 0 && i != only) continue;
        const Rect r = cairoRect(*windows[i]);
        cairo_rectangle(cr, r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow);
    }
    cairo_clip(cr);
}

Image chamber() {
    Image img = childPicture(L::kChamberW, L::kChamberH, kOvenHeight, L::kOvenShadow.x, L::kOvenShadow.y);
    cairo_t* cr = img.cr();
    clipWindows(cr);
    for (const L::Box* w : windows) {
        const Rect r = cairoRect(*w);
        cairo_rectangle(cr, r.x - 3, r.y - 3, r.w + 6, r.h + 6);
        setLinear(cr, 0, r.y, 0, r.y + r.h, {{0, Rgb::hex(0x2A140C)}, {1, Rgb::hex(0x6A2E16)}});
        cairo_fill(cr);
        // Firebricks on the back wall.
        for (int row = 0; row * 12 < r.h; ++row)
            for (double x = r.x - 3 - (row % 2) * 12; x < r.x + r.w; x += 24) {
                roundedRectPath(cr, x + 1, r.y + row * 12 + 1, 22, 10, 2);
                setColour(cr, Rgb::hex(0x8A3C1C), 0.35);
                cairo_fill(cr);
            }
        topInnerShadow(cr, r.x - 3, r.y - 3, r.w + 6, 18, 0.5);
    }
    return img;
}

Image decks() {
    Image img = childPicture(L::kChamberW, L::kChamberH, kOvenHeight, L::kOvenShelf.x, L::kOvenShelf.y);
    cairo_t* cr = img.cr();
    clipWindows(cr);
    for (const L::Box* w : windows) {
        const Rect r = cairoRect(*w);
        const double floorTop = r.y + r.h - 26;
        // Stone deck receding to the back wall.
        cairo_move_to(cr, r.x - 3, r.y + r.h + 3);
        cairo_line_to(cr, r.x + 10, floorTop);
        cairo_line_to(cr, r.x + r.w - 10, floorTop);
        cairo_line_to(cr, r.x + r.w + 3, r.y + r.h + 3);
        cairo_close_path(cr);
        setLinear(cr, 0, floorTop, 0, r.y + r.h, {{0, Rgb::hex(0x8E6A4C)}, {1, Rgb::hex(0xC79A6C)}});
        cairo_fill(cr);
        // Heating element along the top.
        for (int i = 0; i < 2; ++i) {
            const double y = r.y + 6 + i * 5;
            cairo_move_to(cr, r.x + 4, y);
            for (double x = r.x + 4; x < r.x + r.w - 4; x += 12)
                cairo_curve_to(cr, x + 3, y - 3, x + 9, y - 3, x + 12, y);
            strokeColour(cr, Rgb::hex(0x5A4038), 2.2);
        }
    }
    return img;
}

// The warm light of one deck while it bakes.
Image deckGlow(const L::Point& at, int deck) {
    Image img = childPicture(L::kDeckLightW, L::kDeckLightH, kOvenHeight, at.x, at.y);
    cairo_t* cr = img.cr();
    clipWindows(cr, deck, 0);
    const Rect r = cairoRect(*windows[deck]);
    setRadial(
        cr, r.x + r.w / 2, r.y + r.h * 0.55, r.w * 0.7,
        {{0, colour::kFireOrange.shade(0.4), 0.75}, {0.6, colour::kFireOrange, 0.45}, {1, palette::kTomato, 0.3}});
    cairo_paint(cr);
    for (int i = 0; i < 2; ++i) {
        const double y = r.y + 6 + i * 5;
        cairo_move_to(cr, r.x + 4, y);
        for (double x = r.x + 4; x < r.x + r.w - 4; x += 12)
            cairo_curve_to(cr, x + 3, y - 3, x + 9, y - 3, x + 12, y);
        strokeColour(cr, Rgb::hex(0xFF6A1A), 2.4);
    }
    return img;
}

// The glass door of one deck: only its own window is covered.
Image door(int deck) {
    Image img = childPicture(L::kMirrorW, L::kMirrorH, kOvenHeight, L::kMirror.x, L::kMirror.y);
    cairo_t* cr = img.cr();
    const Rect r = cairoRect(*windows[deck]);
    cairo_save(cr);
    roundedRectPath(cr, r.x, r.y, r.w, r.h, 8);
    cairo_clip_preserve(cr);
    setLinear(cr, 0, r.y, 0, r.y + r.h,
              {{0, Rgb::hex(0x3A2418), 0.55}, {0.5, Rgb::hex(0x5A3A22), 0.38}, {1, Rgb::hex(0x3A2418), 0.5}});
    cairo_fill(cr);
    for (auto [x, wdt] : {std::pair{18.0, 14.0}, {38.0, 6.0}}) {
        cairo_move_to(cr, r.x + x, r.y + r.h);
        cairo_line_to(cr, r.x + x + 30, r.y);
        cairo_line_to(cr, r.x + x + 30 + wdt, r.y);
        cairo_line_to(cr, r.x + x + wdt, r.y + r.h);
        cairo_close_path(cr);
        setColour(cr, palette::kWhite, 0.2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    roundedRectPath(cr, r.x, r.y, r.w, r.h, 8);
    strokeOutline(cr, 1.5);
    // Handle across the top of the door.
    const double hy = r.y + 7;
    roundedRectPath(cr, r.x + 18, hy - 3.5, r.w - 36, 7, 3.5);
    fillSteel(cr, hy - 3.5, hy + 3.5, 1.6);
    for (double hx : {r.x + 20, r.x + r.w - 20}) {
        cairo_arc(cr, hx, hy, 2.2, 0, 2 * M_PI);
        setColour(cr, palette::kOutline);
        cairo_fill(cr);
    }
    return img;
}

Image readyText() {
    Image img(L::kReadyW, L::kReadyH);
    cairo_t* cr = img.cr();
    const double c = L::kReadyW / 2.0, m = L::kReadyH / 2.0;
    drawText(cr, "Ready!", Font::Button, 14, c, m, Rgb::hex(0xB8FF6A), Rgb::hex(0x2E6B12), 1.6);
    return img;
}

Image knob() {
    Image img(L::kKnobSize, L::kKnobSize);
    cairo_t* cr = img.cr();
    // The oven's picture ends at the screen's right edge and the knob's centre is 8 units
    // from it: the knob is small enough to stay inside the oven's front.
    const double c = L::kKnobSize / 2.0, r = 4.3;
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    setRadial(cr, c - 1.5, c - 1.5, r * 1.4, {{0, palette::kWhite}, {0.6, palette::kSteel}, {1, colour::kSteelDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.2);
    // Grip bar with the pointer, turned by the game while baking.
    roundedRectPath(cr, c - 1.4, c - r - 0.5, 2.8, r + 1.5, 1.4);
    setColour(cr, palette::kTomato.shade(-0.1));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 0.8);
    return img;
}

Image lamp() {
    Image img(L::kOvenLampSize, L::kOvenLampSize);
    cairo_t* cr = img.cr();
    const double c = L::kOvenLampSize / 2.0;
    glow(cr, c, c, c, Rgb::hex(0x9CFF5A), 0.9);
    cairo_arc(cr, c, c, 4.5, 0, 2 * M_PI);
    setRadial(cr, c - 1, c - 1, 5, {{0, palette::kWhite}, {1, Rgb::hex(0x7AE03A)}});
    cairo_fill(cr);
    return img;
}

void ovenFamily(Output& out) {
    const std::string dir = "playing scene/oven/";
    out.png(dir + "oven.png", ovenBody());
    out.png(dir + "text.png", readyText());
    out.png(dir + "ovenShadow.png", chamber());
    out.png(dir + "ovenShlef.png", decks());
    out.png(dir + "overLight1.png", deckGlow(L::kOvenLight1, 0));
    out.png(dir + "overLight2.png", deckGlow(L::kOvenLight2, 1));
    out.png(dir + "button.png", knob());
    out.png(dir + "light.png", lamp());
    out.png(dir + "mirror1.png", door(0));
    out.png(dir + "mirror2.png", door(1));
}

}  // namespace

ARTGEN_FAMILY("kitchen-oven", ovenFamily);

}  // namespace artgen::kitchen
