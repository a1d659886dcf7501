// The kitchen's pause: the button in the top bar, the shade over the stopped kitchen, the
// panel with its three buttons and the clock switch, and the big count-in digits shown
// before the level goes on.
#include <cmath>
#include <string>

#include "core/Output.h"
#include "core/Style.h"
#include "families/ScreenKit.h"

namespace artgen::ui {
namespace {

using screen::captionText;
using screen::card;
using screen::pillButton;
using screen::roundButton;
using screen::titleText;
namespace colours = screen::colours;

// Two rounded bars, the sign every player knows.
void pauseBars(cairo_t* cr, double cx, double cy, double h, Rgb fill) {
    const double w = h * 0.3, gap = h * 0.22;
    for (const double x : {cx - gap / 2 - w, cx + gap / 2}) {
        roundedRectPath(cr, x, cy - h / 2, w, h, w * 0.4);
        fillOutlined(cr, fill, 2.5);
    }
}

// A round tomato button like the settings drop-down's, about 52 across, with the bars.
Image pauseButton(bool pressed) {
    Image img(60, 60);
    cairo_t* cr = img.cr();
    roundButton(cr, 30, 28, 25, palette::kTomato, pressed);
    pauseBars(cr, 30, pressed ? 30 : 27.5, 22, palette::kCream.shade(0.4));
    return img;
}

// A small square of the outline's brown; scaled over the whole screen it dims the kitchen
// (scaling keeps the file tiny, and one quad costs the same at any size).
Image shade() {
    Image img(8, 8);
    cairo_t* cr = img.cr();
    setColour(cr, palette::kOutline.shade(-0.55), 0.62);
    cairo_paint(cr);
    return img;
}

constexpr int kPanelW = 440, kPanelH = 430;

// The card the buttons sit on, with its title on a ribbon across the top.
Image panel() {
    Image img(kPanelW, kPanelH);
    cairo_t* cr = img.cr();
    card(cr, 10, 34, kPanelW - 20, kPanelH - 48, 28);
    screen::ribbon(cr, kPanelW / 2.0, 38, 300, 58, palette::kTomato);
    // A short shadow: a long one would fall off the ribbon onto the card.
    screen::TitleStyle style;
    style.shadowDrop = 2;
    titleText(cr, "Paused", Font::Title, 42, kPanelW / 2.0, 31, style);
    // A soft line above the switches' row.
    cairo_move_to(cr, 52, 318);
    cairo_line_to(cr, kPanelW - 52, 318);
    setColour(cr, palette::kCrust, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return img;
}

struct PanelButton {
    const char* file;
    const char* text;
    Rgb colour;
};
constexpr PanelButton kButtons[] = {{"resume", "Resume", palette::kBasil},
                                    {"restart", "Restart level", colours::kOrange},
                                    {"levels", "Level selection", colours::kTeal}};

Image panelButton(const PanelButton& b, bool pressed) {
    const double w = 300, h = 62;
    Image img(static_cast<int>(w) + 4, static_cast<int>(h) + 4);
    cairo_t* cr = img.cr();
    pillButton(cr, 2, 2, w, h, b.colour, pressed);
    captionText(cr, b.text, Font::Button, 28, 2 + w / 2, (pressed ? 33.5 : 31), palette::kWhite, 3.0);
    return img;
}

// The clock's switch: a clock face, and the words saying what the level does; struck
// through when the level has no time limit.
Image clockSwitch(bool clockOn) {
    const double w = 196, h = 58;
    Image img(static_cast<int>(w) + 4, static_cast<int>(h) + 4);
    cairo_t* cr = img.cr();
    pillButton(cr, 2, 2, w, h, clockOn ? palette::kCream.shade(-0.06) : palette::kSky, false);
    const double cx = 32, cy = 29, r = 17;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillOutlined(cr, palette::kWhite, 2.5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.7);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.5, cy + r * 0.2);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (!clockOn) {
        cairo_move_to(cr, cx - r, cy + r);
        cairo_line_to(cr, cx + r, cy - r);
        setColour(cr, palette::kTomato);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    captionText(cr, clockOn ? "Timed" : "No clock", Font::Button, 24, 124, 29,
                clockOn ? palette::kOutline : palette::kWhite, clockOn ? 0 : 2.5);
    return img;
}

// The count-in: one big digit on a glowing disc, read at a glance from across the room.
Image countDigit(int n) {
    const int s = 190;
    Image img(s, s);
    cairo_t* cr = img.cr();
    glow(cr, s / 2.0, s / 2.0, s / 2.0, palette::kCheese, 0.55);
    cairo_arc(cr, s / 2.0, s / 2.0 + 4, 66, 0, 2 * M_PI);
    fillShaded(cr, palette::kTomato, s / 2.0 - 62, s / 2.0 + 70, 4);
    titleText(cr, std::to_string(n), Font::Button, 104, s / 2.0, s / 2.0 + 2, {});
    return img;
}

void pauseFamily(Output& out) {
    out.png("ui/pause/button.png", pauseButton(false));
    out.png("ui/pause/button1.png", pauseButton(true));
    out.png("ui/pause/shade.png", shade());
    out.png("ui/pause/panel.png", panel());
    for (const PanelButton& b : kButtons) {
        out.png(std::string("ui/pause/") + b.file + ".png", panelButton(b, false));
        out.png(std::string("ui/pause/") + b.file + "1.png", panelButton(b, true));
    }
    out.png("ui/pause/clockOn.png", clockSwitch(true));
    out.png("ui/pause/clockOff.png", clockSwitch(false));
    for (int n = 1; n <= 3; ++n)
        out.png("ui/pause/count" + std::to_string(n) + ".png", countDigit(n));
}

}  // namespace

ARTGEN_FAMILY("ui-pause", pauseFamily);

}  // namespace artgen::ui
