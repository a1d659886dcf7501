/*
 * Paints gradients, outlines and small metal objects into a Cairo context, with the context's
 * current path and source as the shared state. The caller builds a path, fillVertical or fillSteel
 * installs a gradient through setLinear, fills the path and outlines it, and then either clears
 * the path or leaves it for a clip. padlock, rivet and coin build their own paths and layer these
 * fills from back to front. Noise stands apart: it holds only its own state and feeds numbers to
 * the texture loops.
 */
#include "families/KitchenDraw.h"

#include <cmath>

namespace artgen::kitchen {

namespace {
void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
}
}  // namespace

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    cairo_set_source(cr, p);
    // cairo_set_source took its own reference, so this releases only ours and the gradient lives
    // as long as the context needs it.
    cairo_pattern_destroy(p);
}

void setRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Both gradient ends share x = 0, so colour varies with y alone and y0 and y1 should match the
// shape's top and bottom. With preserve the path survives, which lets a caller clip to the shape
// it has just filled; an outlineWidth of 0 skips the stroke.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double outlineWidth, bool preserve) {
    setLinear(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
    if (outlineWidth > 0) strokeOutline(cr, outlineWidth, true);
    if (!preserve) cairo_new_path(cr);
}

void strokeOutline(cairo_t* cr, double width, bool preserve) {
    strokeColour(cr, palette::kOutline, width, 1.0, preserve);
}

// The band is a plain rectangle, so it follows rounded corners only if the caller has clipped to
// them first.
void topInnerShadow(cairo_t* cr, double x, double y, double w, double depth, double alpha) {
    setLinear(cr, 0, y, 0, y + depth, {{0, palette::kShadow, alpha}, {1, palette::kShadow, 0}});
    cairo_rectangle(cr, x, y, w, depth);
    cairo_fill(cr);
}

// All sizes scale with h: for h = 100 the body is 78 by 56 with its top at cy - 6, the shackle is
// 13 thick and the outline 5.
void padlock(cairo_t* cr, double cx, double cy, double h) {
    const double bodyW = h * 0.78, bodyH = h * 0.56;
    const double bodyTop = cy + h / 2 - bodyH;
    const double shackleR = bodyW * 0.3, shackleW = h * 0.13;
    const double lw = std::max(1.6, h * 0.05);
    // Shackle: a thick arch rising out of the body.
    cairo_save(cr);
    // cairo_arc draws a line from any existing current point, and cairo_save does not set the path
    // aside, so it is cleared here.
    cairo_new_path(cr);
    cairo_arc(cr, cx, bodyTop, shackleR, M_PI, 2 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The same arc is stroked twice, first 23 wide in the outline colour and then 13 wide in steel
    // for h = 100, which leaves a 5 unit border on each side.
    cairo_set_line_width(cr, shackleW + lw * 2);
    setColour(cr, palette::kOutline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, shackleW);
    setLinear(cr, cx - shackleR, 0, cx + shackleR, 0,
              {{0, colour::kSteelDark}, {0.35, colour::kSteelLight}, {1, colour::kSteelDark}});
    cairo_stroke(cr);
    cairo_restore(cr);
    // Body.
    roundedRectPath(cr, cx - bodyW / 2, bodyTop, bodyW, bodyH, h * 0.12);
    fillVertical(cr, bodyTop, bodyTop + bodyH, colour::kGold.shade(0.25), colour::kGoldDark, lw);
    gloss(cr, cx - bodyW / 2 + lw * 1.5, bodyTop + lw * 1.2, bodyW - lw * 3, bodyH * 0.38, 0.5);
    // Keyhole.
    setColour(cr, palette::kOutline);
    cairo_arc(cr, cx, bodyTop + bodyH * 0.45, h * 0.065, 0, 2 * M_PI);
    cairo_fill(cr);
    // The slot starts just below the circle's centre, inside the circle, so the two fills join
    // without a gap.
    cairo_move_to(cr, cx - h * 0.04, bodyTop + bodyH * 0.47);
    cairo_line_to(cr, cx + h * 0.04, bodyTop + bodyH * 0.47);
    cairo_line_to(cr, cx + h * 0.025, bodyTop + bodyH * 0.78);
    cairo_line_to(cr, cx - h * 0.025, bodyTop + bodyH * 0.78);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void rivet(cairo_t* cr, double x, double y, double r) {
    // The highlight sits up and left of the centre, which makes the head look lit from there.
    setRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, {{0, palette::kWhite}, {1, colour::kSteelDark}});
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 1.0, 0.7);
}

void fillSteel(cairo_t* cr, double y0, double y1, double outlineWidth, bool preserve) {
    setLinear(cr, 0, y0, 0, y1,
              {{0, colour::kSteelLight.shade(0.5)},
               {0.18, colour::kSteelLight},
               {0.5, palette::kSteel},
               {0.8, colour::kSteelLight.shade(-0.05)},
               {1, colour::kSteelDark}});
    cairo_fill_preserve(cr);
    if (outlineWidth > 0) strokeOutline(cr, outlineWidth, true);
    if (!preserve) cairo_new_path(cr);
}

// The rim ellipse is shifted right and the face left, so a crescent of rim shows on the right. For
// r = 50, turn 1 gives rx 50 and edge 3.2, while turn 0.5 gives rx 25 and edge 5.6.
void coin(cairo_t* cr, double cx, double cy, double r, double turn, Rgb base, bool star) {
    // The floor of 12% of the radius keeps an edge-on coin visible as a sliver.
    const double rx = std::max(r * turn, r * 0.12);
    const double lw = std::max(1.5, r * 0.08);
    // Rim thickness shows more as the coin turns edge on.
    const double edge = r * 0.16 * (1 - turn * 0.6);
    ellipsePath(cr, cx + edge * 0.5, cy, rx, r);
    fillVertical(cr, cy - r, cy + r, base.shade(-0.15), base.shade(-0.45), lw);
    ellipsePath(cr, cx - edge * 0.3, cy, rx, r);
    setLinear(cr, cx - rx, cy - r, cx + rx, cy + r, {{0, base.shade(0.5)}, {0.5, base}, {1, base.shade(-0.2)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, lw);
    // Inner ring.
    ellipsePath(cr, cx - edge * 0.3, cy, rx * 0.74, r * 0.74);
    strokeColour(cr, base.shade(-0.35), lw * 0.8, 0.8);
    // A narrower face has no room for a legible emblem, so it is left out.
    if (turn > 0.35) {
        cairo_save(cr);
        cairo_translate(cr, cx - edge * 0.3, cy);
        cairo_scale(cr, turn, 1.0);
        if (star) {
            cairo_new_path(cr);
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5;
                // Ten vertices 36 degrees apart alternate between radii 0.46r and 0.2r, starting
                // at the top, and make a five-pointed star.
                const double rr = (i % 2 ? 0.2 : 0.46) * r;
                cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
            }
            cairo_close_path(cr);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, r * 0.36, 0, 2 * M_PI);
        }
        // The path keeps its squeezed shape after the restore, but the stroke below is no longer
        // scaled, so its line has an even width.
        cairo_restore(cr);
        setColour(cr, base.shade(0.45));
        cairo_fill_preserve(cr);
        strokeColour(cr, base.shade(-0.4), lw * 0.7);
    }
    // Shine.
    cairo_save(cr);
    ellipsePath(cr, cx - edge * 0.3, cy, rx, r);
    // The slanted streak reaches past the face, and the clip trims it to the coin's edge.
    cairo_clip(cr);
    setColour(cr, palette::kWhite, 0.55);
    cairo_move_to(cr, cx - rx * 0.9, cy - r * 0.15);
    cairo_line_to(cr, cx - rx * 0.2, cy - r * 0.95);
    cairo_line_to(cr, cx + rx * 0.15, cy - r * 0.95);
    cairo_line_to(cr, cx - rx * 0.75, cy + r * 0.25);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A xorshift step on the state, whose low 24 bits are divided by 2^24, so 1 is never returned.
// Seed 0 starts at state 1, which becomes 270369 and yields about 0.016. A zero state would stay
// zero. Adding or reordering draws changes every later value from the same object, and so the
// picture.
double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xFFFFFF) / double(0x1000000);
}

}  // namespace artgen::kitchen
