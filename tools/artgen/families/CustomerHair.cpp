/*
 * Draws the hair, cap or head covering of a character with cairo, in up to three layers. backHair,
 * midHair and frontHair pick a drawer by look.hairStyle, and a style without a shape in a layer
 * draws nothing there. The drawers measure from the Face and mostly work alike: they build closed
 * paths as callables, hand them to silhouette with one vertical gradient, then stroke strands and
 * a shine on top. Shapes such as the afro's ball reach over the face, so the back layer has to be
 * painted before the head and the front layer after it.
 */
#include <array>
#include <cmath>
#include <vector>

#include "families/CustomerParts.h"
#include "families/FoodPaint.h"

namespace artgen::customer {

using food::highlight;

namespace {

// y grows downward, so the top of the head is the centre minus topH, and subtracting more from the
// result moves higher. The drawers raise their crowns above this line by small amounts to give the
// hair volume.
double headTop(const Face& f) {
    return f.hy - f.topH;
}
// The front hairline at the middle of the forehead, above the brows.
double hairline(const Face& f) {
    // A smaller y than the brows, so it lies above them. Drawers shift it by a few units for their
    // own fringe; afroFront, for instance, takes 4 more off and works from browY - 12.
    return f.browY - 8;
}

// Strokes a translucent white arc as a gloss mark. Angles run clockwise on screen because y points
// down, and 1.5 pi is straight up: a call with 1.3 pi to 1.55 pi runs from the upper left to just
// past the top. cairo_arc joins itself by a line to any current point, so the path must be empty
// on entry.
void shine(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double alpha = 0.45) {
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeColour(cr, palette::kWhite, 3.2, alpha);
}

// The cap of hair over the crown, from one temple to the other; `side` is how far down
// the sides it reaches and `grow` how much volume it has over the head.
void crownPath(cairo_t* cr, const Face& f, double grow, double sideY) {
    // sideY is an absolute y, not a distance, and grow widens the sides as well as raising the
    // top. The path is left open with the current point at the right temple, so a caller must go
    // on from there, right to left along the hairline, and close it. Starting from the left
    // instead would make the outline cross itself.
    const double x = f.hx, T = headTop(f) - grow, R = f.R + grow;
    cairo_move_to(cr, x - R, sideY);
    cairo_curve_to(cr, x - R - 1, f.hy - f.topH * 0.6, x - R * 0.58, T, x, T);
    cairo_curve_to(cr, x + R * 0.58, T, x + R + 1, f.hy - f.topH * 0.6, x + R, sideY);
}

// --- Ponytail -----------------------------------------------------------------------
// The tail is tied low at the back and drapes forward over the left shoulder.
void ponytailTail(cairo_t* cr, const Look& look, const Face& f) {
    // Left here means the viewer's left, as the offsets from x are negative. The tail hangs past
    // torsoTop, so it has to be drawn after the torso or its lower end would be covered.
    const double x = f.hx, R = f.R, t = f.torsoTop;
    // The pattern belongs to this function, which destroys it once silhouette has used it. The
    // same pairing of verticalPaint and cairo_pattern_destroy holds in the other drawers, and an
    // early return between the two would leak the pattern.
    cairo_pattern_t* paint = verticalPaint(look.hair, f.hy, t + 40, 0.3, 0.2);
    // Kept as a callable because the outline is needed twice: once for silhouette and once as the
    // clip for the strands. The path runs down the outer edge, round the tip near t + 42 and back
    // up the inner edge.
    auto tail = [&](cairo_t* c) {
        cairo_move_to(c, x - 0.7 * R, f.hy - 0.3 * R);
        cairo_curve_to(c, x - 1.22 * R, f.hy + 0.05 * R, x - 1.16 * R, f.chinY, x - 1.0 * R, t + 22);
        cairo_curve_to(c, x - 0.92 * R, t + 36, x - 0.66 * R, t + 42, x - 0.56 * R, t + 30);
        cairo_curve_to(c, x - 0.6 * R, t + 36, x - 0.74 * R, t + 30, x - 0.76 * R, t + 12);
        cairo_curve_to(c, x - 0.78 * R, t - 4, x - 0.8 * R, f.chinY - 12, x - 0.6 * R, f.hy);
        cairo_close_path(c);
    };
    silhouette(cr, {tail}, paint);
    cairo_pattern_destroy(paint);
    // The clip keeps the strand and gloss strokes inside the tail. cairo_clip consumes the path,
    // so the strokes start from an empty one, and the restore further down lifts the clip before
    // the hair tie, which is wider than the tail there.
    cairo_save(cr);
    tail(cr);
    cairo_clip(cr);
    // Two strands, the second 6 units to the right of the first. The shift halves to 3 at the
    // lower end, so the strands draw together towards the tip.
    for (double off : {0.0, 6.0}) {
        cairo_move_to(cr, x - 1.04 * R + off, f.hy + 0.3 * R);
        cairo_curve_to(cr, x - 1.06 * R + off, f.chinY, x - 0.95 * R + off, t + 14, x - 0.8 * R + off * 0.5, t + 32);
    }
    strokeColour(cr, look.hair.shade(-0.3), 1.4, 0.7);
    cairo_move_to(cr, x - 1.1 * R, f.hy + 0.4 * R);
    cairo_curve_to(cr, x - 1.12 * R, f.chinY - 6, x - 1.06 * R, f.chinY + 8, x - 1.0 * R, t + 14);
    strokeColour(cr, palette::kWhite, 2.6, 0.35);
    cairo_restore(cr);
    // The hair tie where the tail comes round from the back.
    const double ty = f.chinY - 0.12 * R;
    cairo_save(cr);
    // Moving the origin to the centre of the tie lets the rectangle be written symmetrically, 19
    // by 6.4 about zero, and tilted about its own middle. The -3.2 to 3.2 range passed to fillLit
    // is in these local coordinates too.
    cairo_translate(cr, x - 0.98 * R, ty);
    cairo_rotate(cr, 0.35);
    roundedRectPath(cr, -9.5, -3.2, 19, 6.4, 3);
    food::fillLit(cr, look.clothes.shade(0.05), -3.2, 3.2, 2.0);
    cairo_restore(cr);
}

// Draws the cap of hair over the forehead for the ponytail style; the tail itself comes from
// ponytailTail in the middle layer.
void ponytailFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, T = headTop(f), hl = hairline(f);
    cairo_pattern_t* paint = verticalPaint(look.hair, T - 3, f.ey, 0.3, 0.15);
    silhouette(cr, {[&](cairo_t* c) {
                   crownPath(c, f, 3, f.ey - 4);
                   // Back along the hairline: right temple, a side-swept fringe dipping left.
                   cairo_curve_to(c, x + R - 2, f.ey - 12, x + R - 6, hl - 2, x + 0.45 * R, hl - 5);
                   // The fringe edge falls from hl - 5 on the right to hl + 3 on the left, 8 units
                   // in all, which gives the sideways sweep.
                   cairo_curve_to(c, x + 0.1 * R, hl - 4, x - 0.15 * R, hl + 4, x - 0.45 * R, hl + 3);
                   cairo_curve_to(c, x - 0.7 * R, hl + 2, x - R + 6, hl + 2, x - R + 3, f.ey - 10);
                   cairo_close_path(c);
               }},
               paint);
    cairo_pattern_destroy(paint);
    cairo_move_to(cr, x + 0.4 * R, hl - 4);
    cairo_curve_to(cr, x + 0.1 * R, T + 0.3 * R, x - 0.2 * R, T + 0.15 * R, x - 0.5 * R, T + 0.2 * R);
    cairo_move_to(cr, x + 0.1 * R, hl - 1);
    cairo_curve_to(cr, x - 0.1 * R, T + 0.45 * R, x - 0.4 * R, T + 0.35 * R, x - 0.7 * R, T + 0.38 * R);
    strokeColour(cr, look.hair.shade(-0.3), 1.4, 0.7);
    shine(cr, x - 0.05 * R, f.hy + 0.1 * R, R * 0.95, M_PI * 1.3, M_PI * 1.55);
}

// --- Short curls (with sideburns into the beard) ------------------------------------
void curlsFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, hl = hairline(f);
    // silhouette runs these callables after the loops have ended. Those made in a loop therefore
    // capture by value, as references to cx, cy or side would dangle by then; the first may
    // capture by reference because it uses only names that live as long as the function.
    std::vector<Shape> parts;
    parts.push_back([&](cairo_t* c) {
        crownPath(c, f, 2, f.ey - 6);
        cairo_line_to(c, x + R - 9, f.ey - 4);
        cairo_curve_to(c, x + R - 9, hl + 2, x + 0.5 * R, hl, x, hl);
        cairo_curve_to(c, x - 0.5 * R, hl, x - R + 9, hl + 2, x - R + 9, f.ey - 4);
        cairo_close_path(c);
    });
    // Eleven circles follow the crown from 1.08 pi to 1.92 pi, left temple to right temple over
    // the top. R scales the horizontal and topH the vertical part, so they keep to the head's oval
    // and make its edge bumpy.
    for (int k = 0; k <= 10; ++k) {
        const double a = M_PI * (1.08 + 0.084 * k);
        const double cx = x + std::cos(a) * (R - 1), cy = f.hy + std::sin(a) * (f.topH - 1);
        parts.push_back([=](cairo_t* c) { cairo_arc(c, cx, cy, R * 0.19, 0, 2 * M_PI); });
    }
    // Seven smaller curls break up the hairline. The centre one sits at hl - 1 and the outer ones
    // at hl + 2.6, so the row dips towards the temples.
    for (int k = -3; k <= 3; ++k) {
        const double cx = x + k * R * 0.2, cy = hl - 1 + std::abs(k) * 1.2;
        parts.push_back([=](cairo_t* c) { cairo_arc(c, cx, cy, R * 0.12, 0, 2 * M_PI); });
    }
    // Sideburns, 10 wide. The rectangle is placed by its left edge, so the two sides need
    // different offsets to mirror: x - R - 1 to x - R + 9, and x + R - 9 to x + R + 1. Their inner
    // edges line up with the straight sides of the cap opening.
    for (int side : {-1, 1})
        parts.push_back(
            [=](cairo_t* c) { roundedRectPath(c, side < 0 ? x - R - 1 : x + R - 9, f.ey - 16, 10, 26, 4); });
    cairo_pattern_t* paint = verticalPaint(look.hair.shade(0.1), headTop(f) - 6, f.ey, 0.3, 0.1);
    silhouette(cr, parts, paint);
    cairo_pattern_destroy(paint);
    // Curl marks.
    food::Rng rng(9);
    for (int i = 0; i < 14; ++i) {
        // The angle stays in the upper half of the head, and d stops at 0.92 to keep the marks off
        // the outline.
        const double a = rng.range(M_PI * 1.1, M_PI * 1.9), d = rng.range(0.45, 0.92);
        const double cx = x + std::cos(a) * R * d, cy = f.hy + std::sin(a) * f.topH * d;
        // Drops marks that would land on the forehead. A dropped mark takes two random draws
        // instead of four, so moving this limit changes the marks that follow as well.
        if (cy > hl - 4) continue;
        // The start is at most 3 and the end at least 3.5, so the sweep lies between 0.5 and 6
        // radians: open curls, short of a full circle.
        cairo_arc(cr, cx, cy, 2.6, rng.range(0, 3), rng.range(3.5, 6));
        strokeColour(cr, look.hair.shade(0.4), 1.3, 0.7);
    }
}

// --- Bald with white tufts ------------------------------------------------------------
void tuftsFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, T = headTop(f);
    highlight(cr, x - 0.3 * R, T + 0.22 * R, 0.3 * R, 0.12 * R, 0.6);
    // Forehead lines.
    for (int i = 0; i < 2; ++i) {
        const double y = f.browY - 10 - i * 6;
        cairo_move_to(cr, x - 12 + i * 2, y + 1);
        cairo_curve_to(cr, x - 5, y - 2, x + 5, y - 2, x + 12 - i * 2, y + 1);
    }
    strokeColour(cr, look.skin.shade(-0.28), 1.4, 0.75);
    std::vector<Shape> parts;
    for (int side : {-1, 1}) {
        const double bx = x + side * R;
        // Each triple holds a sideways offset, an offset from eye height and a radius as a share
        // of R. The sideways offset is multiplied by side, so -3 moves a puff 3 units towards the
        // face on both sides. Only the first entry names its type, from which the others follow.
        // The inner lambda copies c, which it must do, as the list is gone once the loop ends.
        for (const auto& c : {std::array<double, 3>{-3, -22, 0.17}, {1, -12, 0.21}, {3, -1, 0.19}, {-2, 6, 0.15}})
            parts.push_back([=](cairo_t* cc) { cairo_arc(cc, bx + side * c[0], f.ey + c[1], R * c[2], 0, 2 * M_PI); });
    }
    cairo_pattern_t* paint = verticalPaint(look.hair, f.ey - 34, f.ey + 14, 0.4, 0.15);
    silhouette(cr, parts, paint);
    cairo_pattern_destroy(paint);
    for (int side : {-1, 1}) {
        cairo_arc(cr, x + side * (R + 1), f.ey - 12, 5, M_PI * 0.9, M_PI * 1.6);
        strokeColour(cr, look.hair.shade(-0.25), 1.3, 0.8);
    }
}

// --- Kid's cap -------------------------------------------------------------------------
void capFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, T = headTop(f);
    // The y of the crown's lower corners; tufts, stripe and visor are all measured from it, so
    // changing it moves the whole cap edge together.
    const double band = f.browY - 13;
    // A negative red channel in look.cap marks it as not set, and the accent colour is used
    // instead.
    const Rgb red = look.cap.r >= 0 ? look.cap : look.accent;
    // Tufts peeking out at the sides.
    std::vector<Shape> tufts;
    // A zigzag with two points hanging at band + 12 and band + 14 and a notch at band + 6 between
    // them. The tufts are drawn first so that the crown, painted next, overlaps their upper edge.
    for (int side : {-1, 1})
        tufts.push_back([=](cairo_t* c) {
            const double sx = x + side * (R - 1);
            cairo_move_to(c, sx - side * 10, band - 2);
            cairo_line_to(c, sx + side * 4, band + 2);
            cairo_line_to(c, sx + side * 1, band + 12);
            cairo_line_to(c, sx - side * 2, band + 6);
            cairo_line_to(c, sx - side * 5, band + 14);
            cairo_line_to(c, sx - side * 8, band + 4);
            cairo_close_path(c);
        });
    cairo_pattern_t* hairPaint = verticalPaint(look.hair, band, band + 14, 0.3, 0.1);
    silhouette(cr, tufts, hairPaint);
    cairo_pattern_destroy(hairPaint);
    // Crown.
    auto crown = [&](cairo_t* c) {
        cairo_move_to(c, x - R - 4, band);
        cairo_curve_to(c, x - R - 5, T - 2, x - 0.55 * R, T - 12, x, T - 12);
        cairo_curve_to(c, x + 0.55 * R, T - 12, x + R + 5, T - 2, x + R + 4, band);
        cairo_curve_to(c, x + 0.5 * R, band + 4, x - 0.5 * R, band + 4, x - R - 4, band);
        cairo_close_path(c);
    };
    cairo_pattern_t* redPaint = verticalPaint(red, T - 12, band, 0.3, 0.15);
    silhouette(cr, {crown}, redPaint);
    cairo_pattern_destroy(redPaint);
    cairo_save(cr);
    crown(cr);
    cairo_clip(cr);
    // The panel seams end at band + 4, beyond the crown's lower edge, and rely on the clip to cut
    // them off there.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * 3, T - 11);
        cairo_curve_to(cr, x + side * 0.35 * R, T + 2, x + side * 0.5 * R, band - 10, x + side * 0.52 * R, band + 4);
    }
    strokeColour(cr, red.shade(-0.35), 1.4, 0.9);
    // A white band along the bottom of the crown.
    cairo_move_to(cr, x - R - 4, band - 3);
    // Has the same horizontal points and bulge as the crown's lower edge, 3 units higher: band - 3
    // at the corners and band in the middle. The stripe therefore keeps an even distance from the
    // edge.
    cairo_curve_to(cr, x - 0.5 * R, band + 1, x + 0.5 * R, band + 1, x + R + 4, band - 3);
    strokeColour(cr, palette::kWhite, 3.0, 0.9);
    cairo_restore(cr);
    // Star badge on the front panel.
    cairo_new_path(cr);
    const double sy = T + 0.42 * R, sr = 0.2 * R;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting straight up at -pi / 2. Even ones lie on the
        // full radius and odd ones at 0.45 of it, which makes five points.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2) ? sr * 0.45 : sr;
        if (i == 0)
            cairo_move_to(cr, x + std::cos(a) * rr, sy + std::sin(a) * rr);
        else
            cairo_line_to(cr, x + std::cos(a) * rr, sy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    food::fillLit(cr, Rgb::hex(0xFFE15A), sy - sr, sy + sr, 1.8);
    // Button on top and the visor.
    cairo_arc(cr, x, T - 11, 3.4, 0, 2 * M_PI);
    food::fillRound(cr, red.shade(0.1), x, T - 11, 3.4, 1.8);
    cairo_move_to(cr, x - R * 0.95, band + 1);
    // The outer curve reaches band + 10 in the middle and the inner one returns through band + 4,
    // so the visor is a crescent 6 deep that tapers to nothing at both ends.
    cairo_curve_to(cr, x - 0.6 * R, band + 13, x + 0.6 * R, band + 13, x + R * 0.95, band + 1);
    cairo_curve_to(cr, x + 0.5 * R, band + 5, x - 0.5 * R, band + 5, x - R * 0.95, band + 1);
    cairo_close_path(cr);
    food::fillLit(cr, red.shade(-0.18), band, band + 12, kOutlineW);
    cairo_move_to(cr, x - 0.6 * R, band + 6.5);
    cairo_curve_to(cr, x - 0.3 * R, band + 9, x + 0.3 * R, band + 9, x + 0.6 * R, band + 6.5);
    strokeColour(cr, palette::kWhite, 1.6, 0.35);
    shine(cr, x - 0.1 * R, f.hy, R * 1.05, M_PI * 1.28, M_PI * 1.45);
}

// --- Afro --------------------------------------------------------------------------------
void afroBack(cairo_t* cr, const Look& look, const Face& f) {
    // The ball is centred above the middle of the head, so more of it shows over the crown than
    // beside the jaw.
    const double x = f.hx, R = f.R, cy = f.hy - 0.28 * R;
    std::vector<Shape> parts;
    parts.push_back([=](cairo_t* c) { cairo_arc(c, x, cy, 1.1 * R, 0, 2 * M_PI); });
    for (int k = 0; k < 16; ++k) {
        const double a = k * 2 * M_PI / 16 + 0.1;
        // Leaves out the bumps at the bottom, where sin is positive and large. Of the 16
        // positions, k = 2 to 6 are skipped (k = 6 gives about 0.63), and 11 remain round the
        // sides and top.
        if (std::sin(a) > 0.6) continue;
        const double bx = x + std::cos(a) * 1.12 * R, by = cy + std::sin(a) * 1.02 * R;
        parts.push_back([=](cairo_t* c) { cairo_arc(c, bx, by, 0.3 * R, 0, 2 * M_PI); });
    }
    cairo_pattern_t* paint = verticalPaint(look.hair.shade(0.12), cy - 1.4 * R, cy + R, 0.25, 0.1);
    silhouette(cr, parts, paint);
    cairo_pattern_destroy(paint);
    food::Rng rng(5);
    for (int i = 0; i < 40; ++i) {
        // The square root spreads the marks evenly over the disc; without it they would crowd the
        // centre. A draw of 0.25 gives half the full distance, and half the radius encloses just a
        // quarter of the area.
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.next()) * 1.2 * R;
        const double px = x + std::cos(a) * d, py = cy + std::sin(a) * d * 0.95;
        // Keeps curl marks above a line just below the eyes.
        if (py > f.ey + 10) continue;
        cairo_arc(cr, px, py, rng.range(2.2, 3.6), rng.range(0, 3), rng.range(3.6, 6));
        strokeColour(cr, look.hair.shade(0.35), 1.3, 0.6);
    }
    shine(cr, x - 0.1 * R, cy + 0.1 * R, 1.15 * R, M_PI * 1.15, M_PI * 1.4, 0.3);
}

// Draws the front edge of the afro and the headband over it. Only a thin cap is needed here, with
// grow at 1, because the volume comes from afroBack.
void afroFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, hl = hairline(f) - 4;
    std::vector<Shape> parts;
    parts.push_back([&](cairo_t* c) {
        crownPath(c, f, 1, f.ey - 10);
        cairo_curve_to(c, x + R - 6, hl, x + 0.4 * R, hl - 2, x, hl - 2);
        cairo_curve_to(c, x - 0.4 * R, hl - 2, x - R + 6, hl, x - R, f.ey - 10);
        cairo_close_path(c);
    });
    for (int k = -4; k <= 4; ++k) {
        // The row of curls follows a parabola, from hl - 2 in the middle to hl + 5.2 at k = 4 on
        // either side, so it bends down towards the temples.
        const double cx = x + k * R * 0.19, cy = hl - 2 + std::abs(k) * std::abs(k) * 0.45;
        parts.push_back([=](cairo_t* c) { cairo_arc(c, cx, cy, R * 0.1, 0, 2 * M_PI); });
    }
    cairo_pattern_t* paint = verticalPaint(look.hair.shade(0.12), headTop(f), hl + 4, 0.2, 0.1);
    silhouette(cr, parts, paint);
    cairo_pattern_destroy(paint);
    // A bright headband across the curls.
    const double by = hl - 14;
    auto band = [&](cairo_t* c) {
        cairo_move_to(c, x - R - 6, by + 8);
        cairo_curve_to(c, x - 0.5 * R, by - 9, x + 0.5 * R, by - 9, x + R + 6, by + 8);
        cairo_line_to(c, x + R + 6, by + 17);
        cairo_curve_to(c, x + 0.5 * R, by + 1, x - 0.5 * R, by + 1, x - R - 6, by + 17);
        cairo_close_path(c);
    };
    cairo_pattern_t* bandPaint = verticalPaint(look.accent, by - 6, by + 14, 0.3, 0.2);
    silhouette(cr, {band}, bandPaint);
    cairo_pattern_destroy(bandPaint);
    cairo_save(cr);
    band(cr);
    cairo_clip(cr);
    for (int k = -5; k <= 5; ++k) {
        // The dots follow the arch of the band: by + 1.5 in the middle and by + 9.5 at k = 5 on
        // either side. The outermost sit near the ends, and the clip holds them inside the cloth.
        const double px = x + k * R * 0.2, py = by + 4.5 + (k * k) * 0.32 - 3;
        cairo_arc(cr, px, py, 2.0, 0, 2 * M_PI);
        setColour(cr, Rgb::hex(0xE8412C), 0.85);
        // Filling inside the loop also clears the path. Otherwise each arc would be joined to the
        // one before by a straight line.
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// --- Bob with bangs and a bow ---------------------------------------------------------
void bobBack(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R;
    cairo_pattern_t* paint = verticalPaint(look.hair, headTop(f), f.chinY, 0.25, 0.2);
    silhouette(cr, {[&](cairo_t* c) {
                   // The height is chosen so that the lower edge comes out at chinY - 6, and the
                   // sides lie at R + 8 from the centre. bobFront uses the same bottom and width,
                   // so change both together or the back will show past the front.
                   roundedRectPath(c, x - R - 8, headTop(f) - 4, 2 * R + 16, f.chinY - headTop(f) - 2, R * 0.9);
               }},
               paint);
    cairo_pattern_destroy(paint);
}

void bobFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, T = headTop(f), hl = hairline(f) + 3, bottom = f.chinY - 6;
    cairo_pattern_t* paint = verticalPaint(look.hair, T - 5, bottom, 0.28, 0.15);
    // One closed outline for crown, side locks and bangs: up and over from the lower left, round
    // the right tip, up its inner edge, across the forehead from right to left and down the left
    // lock. The face stays free because the path goes round it.
    auto hair = [&](cairo_t* c) {
        cairo_move_to(c, x - R - 8, bottom);
        cairo_curve_to(c, x - R - 9, f.hy - 0.4 * R, x - 0.6 * R, T - 5, x, T - 5);
        cairo_curve_to(c, x + 0.6 * R, T - 5, x + R + 9, f.hy - 0.4 * R, x + R + 8, bottom);
        cairo_curve_to(c, x + R + 2, bottom + 3, x + R - 4, bottom + 1, x + R - 6, bottom - 3);
        cairo_curve_to(c, x + R - 5, f.ey + 8, x + R - 6, hl + 6, x + R - 10, hl);
        // Blunt bangs with soft points.
        for (int k = 4; k >= -4; --k) {
            const double px = x + k * R * 0.2;
            cairo_line_to(c, px + R * 0.1, hl + 1);
            cairo_curve_to(c, px + R * 0.06, hl + 4, px - R * 0.04, hl + 4, px - R * 0.1, hl + 1);
        }
        cairo_line_to(c, x - R + 10, hl);
        cairo_curve_to(c, x - R + 6, hl + 6, x - R + 5, f.ey + 8, x - R + 6, bottom - 3);
        cairo_curve_to(c, x - R + 4, bottom + 1, x - R - 2, bottom + 3, x - R - 8, bottom);
        cairo_close_path(c);
    };
    silhouette(cr, {hair}, paint);
    cairo_pattern_destroy(paint);
    for (int k = -3; k <= 3; k += 2) {
        cairo_move_to(cr, x + k * R * 0.2, T + 6);
        cairo_curve_to(cr, x + k * R * 0.22, T + 18, x + k * R * 0.2, hl - 6, x + k * R * 0.2, hl - 2);
    }
    strokeColour(cr, look.hair.shade(0.35), 1.3, 0.7);
    shine(cr, x, f.hy + 0.05 * R, R * 1.0, M_PI * 1.3, M_PI * 1.6, 0.4);
    // The bow, tied on the right.
    const double bx = x + 0.58 * R, by = T + 0.14 * R;
    cairo_pattern_t* bowPaint = verticalPaint(look.accent, by - 10, by + 10, 0.3, 0.2);
    silhouette(cr,
               {[&](cairo_t* c) {
                    cairo_move_to(c, bx, by);
                    cairo_curve_to(c, bx - 6, by - 14, bx - 18, by - 8, bx - 15, by + 2);
                    cairo_curve_to(c, bx - 13, by + 9, bx - 5, by + 6, bx, by);
                    cairo_close_path(c);
                },
                [&](cairo_t* c) {
                    cairo_move_to(c, bx, by);
                    cairo_curve_to(c, bx + 6, by - 14, bx + 18, by - 8, bx + 15, by + 2);
                    cairo_curve_to(c, bx + 13, by + 9, bx + 5, by + 6, bx, by);
                    cairo_close_path(c);
                }},
               bowPaint);
    cairo_pattern_destroy(bowPaint);
    ellipsePath(cr, bx, by, 4.2, 4.8);
    food::fillRound(cr, look.accent.shade(-0.1), bx, by, 4.5, 2.0);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, bx + side * 4, by - 2);
        cairo_curve_to(cr, bx + side * 8, by - 5, bx + side * 11, by - 5, bx + side * 13, by - 2);
    }
    strokeColour(cr, look.accent.shade(-0.35), 1.3, 0.8);
}

// --- Spiky ---------------------------------------------------------------------------------
void spikyFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, hl = hairline(f);
    std::vector<Shape> parts;
    parts.push_back([&](cairo_t* c) {
        crownPath(c, f, 2, f.ey - 8);
        cairo_curve_to(c, x + R - 6, hl, x + 0.4 * R, hl - 3, x, hl - 3);
        cairo_curve_to(c, x - 0.4 * R, hl - 3, x - R + 6, hl, x - R, f.ey - 8);
        cairo_close_path(c);
    });
    const int spikes = 7;
    for (int k = 0; k < spikes; ++k) {
        // Spreads the spikes from 1.1 pi to 1.9 pi, with k = 3 straight up at 1.5 pi. The 0.8
        // comes first in the product, so the division is done in floating point.
        const double a = M_PI * (1.1 + 0.8 * k / (spikes - 1));
        // The middle spike is the longest at 20, and the others alternate between 17 and 14.
        const double len = (k == 3) ? 20 : (k % 2 ? 14 : 17);
        const double bx = x + std::cos(a) * (R - 4), by = f.hy + std::sin(a) * (f.topH - 4);
        // Turning the tip 0.12 radians past the base angle makes all the spikes lean clockwise.
        const double tx = x + std::cos(a + 0.12) * (R + len), ty = f.hy + std::sin(a + 0.12) * (f.topH + len);
        // Half the base width in radians. Neighbouring spikes are about 0.42 apart and each base
        // spans 0.44, so the bases just overlap; a smaller value, or fewer spikes, would open gaps
        // between them.
        const double w = 0.22;
        parts.push_back([=](cairo_t* c) {
            cairo_move_to(c, x + std::cos(a - w) * (R - 6), f.hy + std::sin(a - w) * (f.topH - 6));
            // The second control point equals the tip, so this side curves near the base and runs
            // out into a sharp point. The other side is straight.
            cairo_curve_to(c, bx, by, tx, ty, tx, ty);
            cairo_line_to(c, x + std::cos(a + w) * (R - 6), f.hy + std::sin(a + w) * (f.topH - 6));
            cairo_close_path(c);
        });
    }
    // Fringe spikes falling onto the forehead.
    for (int k = -2; k <= 1; ++k) {
        const double px = x + k * 0.26 * R + 4;
        parts.push_back([=](cairo_t* c) {
            cairo_move_to(c, px - 9, hl - 8);
            cairo_line_to(c, px + 7, hl - 8);
            cairo_line_to(c, px - 3, hl + 5);
            cairo_close_path(c);
        });
    }
    cairo_pattern_t* paint = verticalPaint(look.hair, headTop(f) - 20, hl + 4, 0.35, 0.2);
    silhouette(cr, parts, paint);
    cairo_pattern_destroy(paint);
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, x + k * 0.3 * R, hl - 9);
        cairo_line_to(cr, x + k * 0.36 * R + 3, headTop(f) + 2);
    }
    strokeColour(cr, look.hair.shade(-0.3), 1.3, 0.6);
    shine(cr, x, f.hy + 0.1 * R, R * 1.02, M_PI * 1.3, M_PI * 1.5, 0.55);
}

// --- Granny's bun ------------------------------------------------------------------------
void bunBack(cairo_t* cr, const Look& look, const Face& f) {
    // The bun sits slightly right of centre. Its radius of 0.36 R carries it down behind the
    // crown, where bunFront then covers the lower part.
    const double x = f.hx + 2, y = headTop(f) - 6, r = 0.36 * f.R;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    food::fillRound(cr, look.hair, x, y, r, kOutlineW);
    for (int i = 0; i < 3; ++i) {
        // The arcs get wider apart from the centre but shorter in angle, from 0.8 pi for the
        // innermost to 0.5 pi for the outermost, which suggests a coil.
        cairo_arc(cr, x, y + 1, r * (0.35 + i * 0.2), M_PI * (1.05 + i * 0.1), M_PI * (1.85 - i * 0.05));
        strokeColour(cr, look.hair.shade(-0.3), 1.3, 0.7);
    }
    // A wooden hairpin through it.
    cairo_move_to(cr, x - r - 6, y + 4);
    cairo_line_to(cr, x + r + 7, y - 7);
    strokeColour(cr, palette::kOutline, 5.0);
    cairo_move_to(cr, x - r - 6, y + 4);
    cairo_line_to(cr, x + r + 7, y - 7);
    strokeColour(cr, Rgb::hex(0xC98B4F), 2.6);
}

void bunFront(cairo_t* cr, const Look& look, const Face& f) {
    // part is the x of the parting, left of centre. The hairline peaks there at hl - 12 and falls
    // away to both temples, and the strands below start from it.
    const double x = f.hx, R = f.R, hl = hairline(f), part = x - 0.3 * R;
    cairo_pattern_t* paint = verticalPaint(look.hair, headTop(f) - 4, f.ey + 6, 0.35, 0.2);
    silhouette(cr,
               {[&](cairo_t* c) {
                    crownPath(c, f, 4, f.ey + 4);
                    cairo_curve_to(c, x + R - 2, f.ey - 6, x + R - 4, hl, x + 0.35 * R, hl - 6);
                    cairo_curve_to(c, x + 0.05 * R, hl - 9, part + 4, hl - 10, part, hl - 12);
                    cairo_curve_to(c, part - 6, hl - 4, x - R + 6, hl - 2, x - R + 3, f.ey - 6);
                    cairo_line_to(c, x - R - 4, f.ey + 4);
                    cairo_close_path(c);
                },
                [&](cairo_t* c) { ellipsePath(c, x - R - 1, f.ey - 10, 8, 14); },
                [&](cairo_t* c) { ellipsePath(c, x + R + 1, f.ey - 10, 8, 14); }},
               paint);
    cairo_pattern_destroy(paint);
    cairo_move_to(cr, part, hl - 12);
    cairo_curve_to(cr, part - 2, headTop(f) + 10, part + 2, headTop(f) + 2, part + 4, headTop(f) - 2);
    strokeColour(cr, look.hair.shade(-0.35), 1.6, 0.8);
    // Three strands fan out from the parting: they start 1 unit apart and end 3 units apart at the
    // right temple.
    for (int k = 1; k <= 3; ++k) {
        cairo_move_to(cr, part + 4, hl - 12 + k);
        cairo_curve_to(cr, part + k * 8, hl - 14, x + R * 0.5 + k * 3, hl - 10 + k * 2, x + R - 4 + k,
                       f.ey - 12 + k * 3);
    }
    strokeColour(cr, look.hair.shade(-0.25), 1.2, 0.7);
    shine(cr, x, f.hy + 0.1 * R, R * 1.05, M_PI * 1.28, M_PI * 1.5, 0.6);
}

// --- Neat side part -------------------------------------------------------------------------
void sidePartFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, hl = hairline(f), part = x - 0.38 * R;
    cairo_pattern_t* paint = verticalPaint(look.hair, headTop(f) - 8, f.ey, 0.3, 0.15);
    silhouette(cr, {[&](cairo_t* c) {
                   // The crown reaches below eye height, and the line after it steps inwards to R
                   // - 7. That leaves a sideburn 11 wide, since grow puts the outer edge at R + 4.
                   crownPath(c, f, 4, f.ey + 6);
                   cairo_line_to(c, x + R - 7, f.ey + 6);
                   cairo_curve_to(c, x + R - 6, hl + 4, x + R - 10, hl - 2, x + 0.55 * R, hl - 4);
                   // The swept front rolls over from the part.
                   cairo_curve_to(c, x + 0.15 * R, hl - 1, part + 10, hl - 2, part, hl - 9);
                   cairo_curve_to(c, part - 6, hl - 4, x - R + 8, hl, x - R + 7, f.ey - 4);
                   cairo_line_to(c, x - R + 7, f.ey + 6);
                   cairo_close_path(c);
               }},
               paint);
    cairo_pattern_destroy(paint);
    cairo_move_to(cr, part, hl - 9);
    cairo_curve_to(cr, part - 1, hl - 20, part + 1, headTop(f) + 4, part + 3, headTop(f) - 2);
    strokeColour(cr, look.hair.shade(-0.4), 1.6, 0.85);
    // Lighter strands swept from the parting to the right temple. Their order flips on the way: a
    // larger k starts higher and ends lower.
    for (int k = 1; k <= 3; ++k) {
        cairo_move_to(cr, part + 4, hl - 10 - k * 4);
        cairo_curve_to(cr, part + 20, hl - 14 - k * 3, x + 0.6 * R, hl - 10 - k * 2, x + R - 6, hl + k * 3);
    }
    strokeColour(cr, look.hair.shade(0.3), 1.3, 0.6);
    shine(cr, x + 4, f.hy + 0.15 * R, R * 1.04, M_PI * 1.35, M_PI * 1.6, 0.5);
}

// --- Hijab ------------------------------------------------------------------------------------
void hijabFront(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, R = f.R, T = headTop(f), hl = hairline(f) + 2;
    // The opening runs from half a unit above hl to 2.5 below the chin, so the cloth frames the
    // face closely. Both radii must be positive, meaning R above 3.5 and a chin below the
    // hairline: a zero would make the cairo_scale call in wrap fail, and one negative value would
    // reverse the winding and close the opening.
    const double openCy = (hl + f.chinY) / 2 + 1, openRx = R - 3.5, openRy = (f.chinY - hl) / 2 + 1.5;
    const double sh = f.shoulderHalf;
    // Covers head, neck and shoulders in one shape, with look.hair as the colour of the cloth. The
    // outer edge runs clockwise, which the hole inside it depends on.
    auto wrap = [&](cairo_t* c) {
        cairo_move_to(c, x, T - 9);
        cairo_curve_to(c, x + 0.65 * R, T - 9, x + R + 11, f.hy - 0.55 * R, x + R + 12, f.hy + 0.2 * R);
        cairo_curve_to(c, x + R + 13, f.chinY - 6, x + R + 8, f.chinY + 8, x + sh - 10, f.torsoTop + 8);
        cairo_curve_to(c, x + sh - 2, f.torsoTop + 14, x + sh, f.torsoTop + 30, x + sh - 4, f.torsoTop + 46);
        cairo_curve_to(c, x + sh * 0.5, f.torsoTop + 56, x - sh * 0.5, f.torsoTop + 56, x - sh + 4, f.torsoTop + 46);
        cairo_curve_to(c, x - sh, f.torsoTop + 30, x - sh + 2, f.torsoTop + 14, x - sh + 10, f.torsoTop + 8);
        cairo_curve_to(c, x - R - 8, f.chinY + 8, x - R - 13, f.chinY - 6, x - R - 12, f.hy + 0.2 * R);
        cairo_curve_to(c, x - R - 11, f.hy - 0.55 * R, x - 0.65 * R, T - 9, x, T - 9);
        cairo_close_path(c);
        // The face opening, wound the other way so that it stays open.
        cairo_new_sub_path(c);
        cairo_save(c);
        cairo_translate(c, x, openCy);
        cairo_scale(c, openRx, openRy);
        // With cairo's default winding rule the clockwise outer edge and this counter-clockwise
        // one cancel inside the opening, so the fill leaves it empty.
        cairo_arc_negative(c, 0, 0, 1, 0, -2 * M_PI);
        cairo_restore(c);
        cairo_close_path(c);
    };
    cairo_pattern_t* paint = verticalPaint(look.hair, T - 9, f.torsoTop + 50, 0.3, 0.25);
    // The outline is stroked at twice its width and the fill then covers the inner half, leaving
    // kOutlineW outside the cloth, round the face opening as well. The order matters, as stroking
    // last would eat into the cloth. Popping the group also undoes the line width set here.
    cairo_push_group(cr);
    wrap(cr);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, kOutlineW * 2);
    cairo_stroke(cr);
    wrap(cr);
    cairo_set_source(cr, paint);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_pattern_destroy(paint);
    // The inner edge of the cloth framing the face, and its folds.
    cairo_save(cr);
    cairo_translate(cr, x, openCy);
    // The ring lies 4 units outside the opening, on the cloth. The scale is restored before the
    // stroke, because otherwise the pen would be stretched into an ellipse with it; the path
    // itself keeps its shape.
    cairo_scale(cr, openRx + 4, openRy + 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    strokeColour(cr, look.hair.shade(0.35), 2.0, 0.7);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * (R + 4), f.hy - 0.3 * R);
        cairo_curve_to(cr, x + side * (R + 8), f.hy + 0.3 * R, x + side * (R + 4), f.chinY, x + side * (R - 8),
                       f.chinY + 14);
        // This fold starts under one side of the jaw and ends lower on the other, so the two
        // passes of the loop cross below the chin.
        cairo_move_to(cr, x + side * (R - 14), f.chinY + 10);
        cairo_curve_to(cr, x + side * 10, f.chinY + 22, x - side * 10, f.chinY + 24, x - side * (R - 10), f.chinY + 30);
    }
    strokeColour(cr, look.hair.shade(-0.3), 1.6, 0.7);
    shine(cr, x, f.hy, R + 7, M_PI * 1.25, M_PI * 1.5, 0.5);
    // A little pin at the cheek.
    const double px = x + openRx * 0.78, py = f.chinY - 2;
    cairo_arc(cr, px, py, 4.2, 0, 2 * M_PI);
    food::fillRound(cr, look.accent, px, py, 4.2, 1.8);
    highlight(cr, px - 1.2, py - 1.4, 1.4, 1.0, 0.9);
}

}  // namespace

void backHair(cairo_t* cr, const Look& look, const Face& f) {
    // Styles that have no part behind the head fall through to the default and draw nothing.
    switch (look.hairStyle) {
        case Hair::Afro:
            afroBack(cr, look, f);
            break;
        case Hair::Bob:
            bobBack(cr, look, f);
            break;
        case Hair::Bun:
            bunBack(cr, look, f);
            break;
        default:
            break;
    }
}

void midHair(cairo_t* cr, const Look& look, const Face& f) {
    if (look.hairStyle == Hair::Ponytail) ponytailTail(cr, look, f);
}

void frontHair(cairo_t* cr, const Look& look, const Face& f) {
    // There is no default, so a new Hair value draws nothing in front until it gets a case here.
    switch (look.hairStyle) {
        case Hair::Ponytail:
            ponytailFront(cr, look, f);
            break;
        case Hair::ShortCurly:
            curlsFront(cr, look, f);
            break;
        case Hair::BaldTufts:
            tuftsFront(cr, look, f);
            break;
        case Hair::Cap:
            capFront(cr, look, f);
            break;
        case Hair::Afro:
            afroFront(cr, look, f);
            break;
        case Hair::Bob:
            bobFront(cr, look, f);
            break;
        case Hair::Spiky:
            spikyFront(cr, look, f);
            break;
        case Hair::Bun:
            bunFront(cr, look, f);
            break;
        case Hair::SidePart:
            sidePartFront(cr, look, f);
            break;
        case Hair::Hijab:
            hijabFront(cr, look, f);
            break;
    }
}

}  // namespace artgen::customer
