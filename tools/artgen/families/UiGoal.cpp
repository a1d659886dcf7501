// What a level asks and what a star needs: the card that names the goal at a level's
// start, the star marks on the time bar (lit while the star can still be earned, grey
// once its line has passed), the result screens' plaque for the next star and their offer
// to play without the clock, and the selection row of a level completed without a star.
#include <cmath>

#include "core/Output.h"
#include "core/Style.h"
#include "families/ScreenKit.h"
#include "families/ScreenStars.h"

namespace artgen::ui {
namespace {

using screen::captionText;
using screen::drawRatingStar;
using screen::drawStarSocket;
using screen::pillButton;
namespace colours = screen::colours;

// The goal card: a cream plaque with a tomato rim; the label on it is set by the game.
Image goalCard() {
    const double w = 480, h = 84;
    Image img(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 6, 10, w - 12, h - 14, 24);
    setColour(cr, palette::kShadow, 0.22);
    cairo_fill(cr);
    roundedRectPath(cr, 4, 4, w - 8, h - 14, 24);
    fillShaded(cr, palette::kTomato, 4, h - 10, 3);
    roundedRectPath(cr, 12, 11, w - 24, h - 28, 17);
    fillShaded(cr, palette::kCream, 11, h - 17, 2);
    gloss(cr, 30, 14, w - 60, 14, 0.4);
    return img;
}

// A star mark that stands on the time bar's upper rim, about 26 across.
Image barStar(bool lit) {
    const int s = 30;
    Image img(s, s);
    cairo_t* cr = img.cr();
    if (lit) {
        drawRatingStar(cr, s / 2.0, s / 2.0, 12);
    } else {
        drawStarSocket(cr, s / 2.0, s / 2.0, 12);
    }
    return img;
}

// The tick under a star mark that shows where on the bar its line lies.
Image barTick() {
    Image img(6, 24);
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 1, 1, 4, 22, 2);
    fillOutlined(cr, palette::kCream, 1.0);
    return img;
}

// The next star's plaque on the result screens: a cream band wide enough for a line such
// as "3 stars: serve the last customer with 60% of the time left".
Image goalPlaque() {
    const double w = 640, h = 46;
    Image img(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 3, 5, w - 6, h - 7, (h - 7) / 2);
    setColour(cr, palette::kShadow, 0.2);
    cairo_fill(cr);
    roundedRectPath(cr, 2, 2, w - 4, h - 8, (h - 8) / 2);
    fillShaded(cr, palette::kCream, 2, h - 6, 2.5);
    drawRatingStar(cr, 24, (h - 4) / 2, 11);
    drawRatingStar(cr, w - 24, (h - 4) / 2, 11);
    return img;
}

// "Play without the clock", offered after a loss.
Image noClockButton(bool pressed) {
    const double w = 330, h = 58;
    Image img(static_cast<int>(w) + 4, static_cast<int>(h) + 4);
    cairo_t* cr = img.cr();
    pillButton(cr, 2, 2, w, h, palette::kSky.shade(-0.15), pressed);
    captionText(cr, "Play without the clock", Font::Button, 25, 2 + w / 2, pressed ? 32 : 29.5, palette::kWhite, 2.8);
    return img;
}

// A level completed without a star: its three places empty, with a green tick over the
// middle one, so it reads as done and unlike a level not yet won.
Image wonWithoutStar() {
    Image img(86, 32);
    cairo_t* cr = img.cr();
    const double places[3][3] = {{17, 17, 11.5}, {43, 14, 13.5}, {69, 17, 11.5}};
    for (const auto& p : places)
        drawStarSocket(cr, p[0], p[1], p[2]);
    cairo_move_to(cr, 34, 15);
    cairo_line_to(cr, 41, 23);
    cairo_line_to(cr, 54, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColour(cr, colours::kGrass);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return img;
}

void goalFamily(Output& out) {
    out.png("ui/goal/card.png", goalCard());
    out.png("ui/time bar/star.png", barStar(true));
    out.png("ui/time bar/starGrey.png", barStar(false));
    out.png("ui/time bar/tick.png", barTick());
    out.png("ui/result/goalPlaque.png", goalPlaque());
    out.png("ui/result/noClock.png", noClockButton(false));
    out.png("ui/result/noClock1.png", noClockButton(true));
    out.png("selection/stars/won.png", wonWithoutStar());
}

}  // namespace

ARTGEN_FAMILY("ui-goal", goalFamily);

}  // namespace artgen::ui
