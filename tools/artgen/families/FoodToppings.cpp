/*
 * Draws one piece of a pizza topping with cairo, and works out where a scattering of pieces should
 * lie. drawToppingPiece moves, turns and scales the context so that a 20-unit design comes out at
 * the asked size, packs context, outline width and browning into a Piece, and hands that to the
 * routine the index selects. Those routines paint from back to front, with details clipped to the
 * shape, and use the variant number for small differences. scatterSpots draws nothing: it returns
 * positions, angles and variant numbers that suit drawToppingPiece.
 */
#include "families/FoodToppings.h"

#include <algorithm>
#include <cmath>

#include "families/FoodPaint.h"

namespace artgen::food {
namespace {

// Every piece is designed in a 20-unit box centred on the origin; `Piece` holds what the
// designs share: the outline width in local units and the browning of the oven.
struct Piece {
    // Borrowed from the caller; a Piece lives for one drawToppingPiece call and does not release
    // it.
    cairo_t* cr;
    double lw;    // outline width in local units
    double bake;  // 0 raw .. 1 baked

    // Browning for one colour: at bake 1 a fifth of the way to brown and slightly darker, at bake
    // 0 both amounts are zero. lit, round and line apply it themselves, so give them raw colours;
    // wrap a colour in c() only when it goes straight to setColour or a gradient, or it is browned
    // twice.
    Rgb c(Rgb raw) const { return raw.mix(Rgb::hex(0x8A4B1C), 0.2 * bake).shade(-0.03 * bake); }
    // Works on the path already laid in the context. y0 and y1 are the top and bottom of the
    // shading, so callers pass the shape's own extent.
    void lit(Rgb base, double y0 = -10, double y1 = 10, double light = 0.28) const {
        fillLit(cr, c(base), y0, y1, lw, light);
    }
    // Also works on the path already laid. The centre and radius need not match that path: the
    // shrimp passes a circle of 9 around the centre of its curl.
    void round(Rgb base, double cx, double cy, double r) const { fillRound(cr, c(base), cx, cy, r, lw); }
    void line(Rgb col, double width, double alpha = 1.0) const { strokeColour(cr, c(col), width, alpha); }
};

void basilLeaf(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    // Leaf width by variant: 0.92, 1.00 or 1.08 of the design, so variant 5 gives 1.08.
    const double w = 0.92 + 0.08 * (v % 3);
    cairo_save(cr);
    cairo_scale(cr, w, 1.0);
    // Stem first so the leaf covers its root.
    cairo_move_to(cr, 0, 8.5);
    cairo_curve_to(cr, 0.3, 10.5, 1.2, 11.5, 2.2, 12);
    // A wide dark stroke under a 2.0 green one leaves a dark rim on both sides: with lw 1.7 it is
    // 4.3 wide, so 1.15 shows on each side.
    k.line(palette::kOutline, 2.6 + k.lw);
    cairo_move_to(cr, 0, 8.5);
    cairo_curve_to(cr, 0.3, 10.5, 1.2, 11.5, 2.2, 12);
    k.line(Rgb::hex(0x3B8B3E), 2.0);
    cairo_move_to(cr, 0, -10.5);
    cairo_curve_to(cr, 8.6, -7.5, 9.6, 4, 0, 9.5);
    cairo_curve_to(cr, -9.6, 4, -8.6, -7.5, 0, -10.5);
    cairo_close_path(cr);
    // Kept so that the same outline can serve as the clip for the veins; the copy is ours and is
    // destroyed below.
    cairo_path_t* leaf = cairo_copy_path(cr);
    k.lit(Rgb::hex(0x3FA046), -10.5, 9.5, 0.32);
    // Midrib and veins, a lighter green.
    cairo_save(cr);
    cairo_append_path(cr, leaf);
    cairo_clip(cr);
    cairo_move_to(cr, 0, -8.5);
    cairo_curve_to(cr, 0.6, -3, 0.6, 3, 0, 8);
    k.line(Rgb::hex(0x9BD77F), 1.1);
    for (double t : {-4.8, -1.2, 2.6}) {
        cairo_move_to(cr, 0.3, t + 1.5);
        cairo_curve_to(cr, 2.2, t, 4.0, t - 0.8, 5.8, t - 2.4);
        cairo_move_to(cr, 0.3, t + 1.5);
        cairo_curve_to(cr, -1.8, t, -3.6, t - 0.8, -5.5, t - 2.4);
    }
    k.line(Rgb::hex(0x8ACB70), 0.8, 0.85);
    // Dropping the clip here keeps the veins' limits from applying to the highlight.
    cairo_restore(cr);
    cairo_path_destroy(leaf);
    highlight(cr, -3.2, -3.2, 2.0, 4.4, 0.45);
    cairo_restore(cr);
}

// A little roast drumstick: the one chicken shape that reads at any size.
void chickenPiece(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    // Half-height control of the meat: 6.6, 7.0 or 7.4 by variant. It moves only the curve's
    // control points, so the meat always meets the bone at the same place.
    const double plump = 6.6 + 0.4 * (v % 3);
    // Bone with its knobbly end, under the meat.
    auto bone = [&] {
        // Each part starts a new sub-path; otherwise cairo would join the parts with a straight
        // line from the last point to the start of the next arc.
        cairo_new_sub_path(cr);
        roundedRectPath(cr, 1.5, -1.4, 7.2, 2.8, 1.2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 9.0, -1.7, 2.0, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 9.0, 1.7, 2.0, 0, 2 * M_PI);
    };
    bone();
    // Stroked at double width before the fill. The fill then hides the inner half, along with the
    // lines where shaft and knobs cross, and leaves one outline about lw wide around the whole
    // bone.
    strokeColour(cr, palette::kOutline, k.lw * 2);
    bone();
    // These colours skip k.c, so the bone stays pale however far the meat is baked.
    setLinear(cr, 0, -3.7, 0, 3.7, {{0, palette::kWhite}, {1, Rgb::hex(0xE6DCCB)}});
    cairo_fill(cr);
    // The meat: a plump teardrop, roasted darker at the edge, crisp specks on top.
    auto meat = [&] {
        cairo_move_to(cr, 3.6, -1.8);
        cairo_curve_to(cr, 0, -plump * 0.9, -10.5, -plump, -10.5, 0);
        cairo_curve_to(cr, -10.5, plump, 0, plump * 0.9, 3.6, 1.8);
        cairo_curve_to(cr, 4.6, 1.2, 4.6, -1.2, 3.6, -1.8);
        cairo_close_path(cr);
    };
    meat();
    setRadial(cr, -6, -3, -4, 0, 9.5,
              {{0, k.c(Rgb::hex(0xF6C47A))}, {0.55, k.c(Rgb::hex(0xDF8D3C))}, {1, k.c(Rgb::hex(0xAA5B22))}});
    cairo_fill(cr);
    cairo_save(cr);
    // cairo_fill has used up the path, so it is laid again for the clip that keeps the specks on
    // the meat.
    meat();
    cairo_clip(cr);
    Rng rng(v * 13 + 3);
    for (int i = 0; i < 6; ++i) {
        ellipsePath(cr, rng.range(-9, 1), rng.range(-4, 4), rng.range(0.5, 1.0), rng.range(0.4, 0.7));
        setColour(cr, k.c(Rgb::hex(0x9A4E1C)), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The outline waits until the clip is gone, which would cut off its outer half, and until the
    // specks are down, so that it lies over them.
    meat();
    k.line(palette::kOutline, k.lw);
    highlight(cr, -6.5, -3.2, 3.0, 1.6, 0.6);
}

// A wedge cut from a ring whose centre lies below the box at y = 11.5. The outer arc tops out at
// 11.5 - 19.5 = -8 and the inner one at 11.5 - 6.5 = 5, which are the limits given to lit.
void pineappleChunk(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    // Half the wedge's angle in radians, 0.42 or 0.46; at the outer radius 0.42 gives a width of
    // about 16 units.
    const double span = 0.42 + 0.04 * (v % 2);
    const double oy = 11.5, ro = 19.5, ri = 6.5;
    auto sector = [&](double r0, double r1) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, oy, r1, -M_PI / 2 - span, -M_PI / 2 + span);
        // The inner arc runs backwards so that the edge returns the short way; a plain cairo_arc
        // would go round the rest of the circle.
        cairo_arc_negative(cr, 0, oy, r0, -M_PI / 2 + span, -M_PI / 2 - span);
        cairo_close_path(cr);
    };
    sector(ri, ro);
    cairo_path_t* chunk = cairo_copy_path(cr);
    k.lit(Rgb::hex(0xFFC21F), -8, 5, 0.3);
    cairo_save(cr);
    cairo_append_path(cr, chunk);
    cairo_clip(cr);
    // Pale core side, deeper gold rind side, fibres running out from the core.
    sector(ri - 1, ri + 2.6);
    setColour(cr, k.c(Rgb::hex(0xFFF2B3)), 0.9);
    cairo_fill(cr);
    sector(ro - 2.2, ro + 1);
    setColour(cr, k.c(Rgb::hex(0xE08A0E)), 0.9);
    cairo_fill(cr);
    for (double a : {-0.6, -0.2, 0.2, 0.6}) {
        // The angles are fractions of span, so the fibres spread with the wedge. They run from
        // radius 9.5 to 16.5, between the pale band's end at 9.1 and the rind's start at 17.3.
        const double t = -M_PI / 2 + a * span;
        cairo_move_to(cr, std::cos(t) * (ri + 3), oy + std::sin(t) * (ri + 3));
        cairo_line_to(cr, std::cos(t) * (ro - 3), oy + std::sin(t) * (ro - 3));
    }
    k.line(Rgb::hex(0xE8A92A), 0.8, 0.7);
    cairo_restore(cr);
    cairo_append_path(cr, chunk);
    k.line(palette::kOutline, k.lw);
    cairo_path_destroy(chunk);
    highlight(cr, -3, -4.5, 3, 1.6, 0.55);
}

void chilliPepper(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    // Colour repeats every three variants and bend every two, so the combinations repeat every
    // six: variant 2 is green with bend -0.4, variant 5 green with bend 1.0.
    const bool green = v % 3 == 2;
    const double bend = (v % 2) ? 1.0 : -0.4;
    // A plump pod tapering to a curled tip: thick enough to read as a pepper when small.
    auto pod = [&] {
        cairo_move_to(cr, -7.0, -5.4);
        // bend shifts only control points, and y grows downwards, so a positive bend lowers the
        // back. The end points stay fixed, which lets the cap and stem fit each variant.
        cairo_curve_to(cr, -1.0, -7.2 + bend, 6.0, -4.6 + bend, 10.4, 4.6);
        cairo_curve_to(cr, 5.6, 2.8 + bend, 0.5, 5.6, -7.0, 4.6);
        cairo_curve_to(cr, -9.8, 4.0, -9.8, -4.8, -7.0, -5.4);
        cairo_close_path(cr);
    };
    pod();
    k.lit(green ? Rgb::hex(0x5DB83A) : Rgb::hex(0xE8322B), -6, 5, 0.32);
    // A deeper shade along the belly and a glossy streak along the back.
    cairo_save(cr);
    pod();
    cairo_clip(cr);
    cairo_move_to(cr, -7.5, 3.4);
    cairo_curve_to(cr, -1.0, 4.4, 4.5, 2.6, 9.5, 3.8);
    // The stroke may wander outside the pod, since the clip trims it. This shade and the white
    // streak bypass k.c and so do not brown.
    strokeColour(cr, (green ? Rgb::hex(0x3E8A26) : Rgb::hex(0xB51E1A)), 2.2, 0.6);
    cairo_restore(cr);
    cairo_move_to(cr, -5.0, -3.4);
    cairo_curve_to(cr, -1.0, -4.8 + bend, 3.0, -3.6 + bend, 6.0, -1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeColour(cr, palette::kWhite, 1.5, 0.6);
    pod();
    k.line(palette::kOutline, k.lw);
    // Green cap and a short curled stem.
    cairo_move_to(cr, -8.6, -0.6);
    cairo_curve_to(cr, -10.6, -1.0, -11.6, -2.8, -11.0, -5.0);
    k.line(palette::kOutline, 2.0 + k.lw);
    cairo_move_to(cr, -8.6, -0.6);
    cairo_curve_to(cr, -10.6, -1.0, -11.6, -2.8, -11.0, -5.0);
    k.line(Rgb::hex(0x4E9A2E), 2.0);
    // The cap comes last, over the pod's blunt end and the foot of the stem. Its centre -0.4 and
    // half-height 4.8 give the -5.2 to 4.4 passed to lit.
    ellipsePath(cr, -7.6, -0.4, 2.6, 4.8);
    k.lit(Rgb::hex(0x56A832), -5.2, 4.4);
}

// The wrapper ends are mirrored through side and begin at x = 5, inside the sweet's half-width of
// 6.4, so the body painted afterwards covers where they join.
void candySweet(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    static const Rgb colours[] = {Rgb::hex(0xFF5FA2), Rgb::hex(0x4FB6F0), Rgb::hex(0xA46BE0), Rgb::hex(0xFFC83A),
                                  Rgb::hex(0x3FD19A)};
    const Rgb col = colours[v % 5];
    // Twisted wrapper ends, then the sweet.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 5.0, 0);
        cairo_line_to(cr, side * 10.2, -5.0);
        cairo_curve_to(cr, side * 9.0, -1.8, side * 9.0, 1.8, side * 10.2, 5.0);
        cairo_close_path(cr);
        k.lit(col.shade(0.4), -5, 5);
        cairo_move_to(cr, side * 7.6, -2.4);
        cairo_line_to(cr, side * 9.3, -3.4);
        cairo_move_to(cr, side * 7.6, 2.4);
        cairo_line_to(cr, side * 9.3, 3.4);
        k.line(col.shade(-0.1), 0.8, 0.8);
    }
    ellipsePath(cr, 0, 0, 6.4, 5.4);
    cairo_path_t* body = cairo_copy_path(cr);
    k.round(col, 0, 0, 6);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    for (double x : {-3.5, 1.5}) {
        // The stripes run the full height from 6 to -6, past the body's 5.4, and leave the clip to
        // shape their ends.
        cairo_move_to(cr, x - 2, 6);
        cairo_line_to(cr, x + 3, -6);
    }
    k.line(palette::kWhite, 1.6, 0.75);
    cairo_restore(cr);
    // The stripes reach the edge of the body and would cover the inner half of an outline, so it
    // is stroked after them.
    cairo_append_path(cr, body);
    k.line(palette::kOutline, k.lw);
    cairo_path_destroy(body);
    highlight(cr, -2.4, -2.4, 2.2, 1.4, 0.7);
}

// A plump cooked shrimp curled into a C: coral shell crossed by white bands, a fan
// tail and a dark eye. The bands and the open C are what tell it apart when small.
void shrimpCurl(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    // The body is laid out in polar form around (0.3, 0.3). It starts at 153 degrees and turns
    // through 234, leaving a gap of 126 degrees that faces down because y grows downwards; odd
    // variants are turned by a further 0.1 radian.
    const double a0 = M_PI * 0.85 + 0.1 * (v % 2), sweep = M_PI * 1.3;
    const int steps = 28;
    // Centre line and thickness of the body from the head (t = 0) to the tail (t = 1).
    auto mid = [&](double t) { return 6.3 - 1.1 * t; };
    // Thickness falls from 6.4 at the head to 3.52 at the tail while the centre line draws in from
    // 6.3 to 5.2, so the outer edge goes from radius 9.5 to 6.96.
    auto thick = [&](double t) { return 6.4 * (1 - 0.45 * t); };
    auto at = [&](double t, double r) {
        const double a = a0 + sweep * t;
        return std::pair<double, double>{0.3 + std::cos(a) * r, 0.3 + std::sin(a) * r};
    };
    const Rgb shell = Rgb::hex(0xFF7448), tail = Rgb::hex(0xF2572F);
    // Tail fan at the thin end, under the body: two lobes spread from the tip.
    {
        const double a = a0 + sweep;
        const auto tip = at(1.0, mid(1.0));
        // The derivative of (cos a, sin a) is (-sin a, cos a), so this is the heading at the
        // tail's tip; the lobes fan out 0.6 radian to either side of it.
        const double dir = std::atan2(std::cos(a), -std::sin(a));  // direction of travel
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, tip.first, tip.second);
            cairo_rotate(cr, dir + side * 0.6);
            ellipsePath(cr, 2.6, 0, 3.1, 1.8);
            // Restoring before painting is deliberate: cairo keeps the path across a restore, so
            // the lobe stays where it was placed while its shading and outline use the piece's own
            // axes.
            cairo_restore(cr);
            k.lit(tail, -8, 8);
        }
    }
    // Goes along the outer edge from head to tail, back along the inner edge, then round the head.
    // Both edges sample t at the same 29 points.
    auto body = [&] {
        cairo_new_sub_path(cr);
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            const auto p = at(t, mid(t) + thick(t) / 2);
            if (i == 0)
                cairo_move_to(cr, p.first, p.second);
            else
                cairo_line_to(cr, p.first, p.second);
        }
        for (int i = steps; i >= 0; --i) {
            const double t = double(i) / steps;
            const auto p = at(t, mid(t) - thick(t) / 2);
            cairo_line_to(cr, p.first, p.second);
        }
        // The head end is rounded.
        const auto head = at(0, mid(0));
        // A half circle of radius 3.2 from the inner edge's last point at a0 + pi to the outer
        // edge's first point at a0 + 2 pi. It bulges backwards, away from the body, and closes the
        // shape without a step.
        cairo_arc(cr, head.first, head.second, thick(0) / 2, a0 + M_PI, a0 + 2 * M_PI);
        cairo_close_path(cr);
    };
    body();
    k.round(shell, 0.3, 0.3, 9);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    // A deeper shade along the outer back, then the white bands across the shell.
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const auto p = at(t, mid(t) + thick(t) / 2);
        if (i == 0)
            cairo_move_to(cr, p.first, p.second);
        else
            cairo_line_to(cr, p.first, p.second);
    }
    k.line(tail, 2.2, 0.75);
    for (double t : {0.24, 0.44, 0.63, 0.81}) {
        // Each band lies along a radius and sticks out one unit past both edges, so that after
        // clipping it crosses the whole shell.
        const auto p0 = at(t, mid(t) - thick(t) / 2 - 1);
        const auto p1 = at(t, mid(t) + thick(t) / 2 + 1);
        cairo_move_to(cr, p0.first, p0.second);
        cairo_line_to(cr, p1.first, p1.second);
    }
    k.line(palette::kWhite, 1.9, 0.95);
    cairo_restore(cr);
    body();
    k.line(palette::kOutline, k.lw);
    // The eye on the head.
    const auto eye = at(0.02, mid(0.02) + 0.4);
    cairo_arc(cr, eye.first, eye.second, 1.2, 0, 2 * M_PI);
    setColour(cr, palette::kOutline);
    cairo_fill(cr);
    const auto h = at(0.34, mid(0.34) + 1.2);
    highlight(cr, h.first, h.second, 1.6, 1.6, 0.55);
}

void amlaBerry(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    // Radius 7.3, 7.6 or 7.9 by variant; the segment lines and the dot at the top are placed from
    // it.
    const double r = 7.3 + 0.3 * (v % 3);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    k.round(Rgb::hex(0x98CC44), 0, 0, r);
    // Faint segment lines running over the berry.
    cairo_save(cr);
    // The clip is half a unit smaller than the berry, which stops the segment lines short of the
    // rim at the top and bottom, where they meet.
    cairo_arc(cr, 0, 0, r - 0.5, 0, 2 * M_PI);
    cairo_clip(cr);
    // Two nested ellipses of full height give four curved lines, like meridians on a globe.
    for (double rx : {2.6, 5.6}) {
        ellipsePath(cr, 0, 0, rx, r);
    }
    k.line(Rgb::hex(0x5F9426), 0.9, 0.7);
    cairo_restore(cr);
    highlight(cr, -2.6, -3.0, 2.6, 2.0, 0.75);
    cairo_arc(cr, 0.4, -r + 1.2, 1.0, 0, 2 * M_PI);
    setColour(cr, k.c(Rgb::hex(0x7A5230)));
    cairo_fill(cr);
}

void onionRing(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    const double sq = 0.9 + 0.05 * (v % 3);
    cairo_save(cr);
    cairo_scale(cr, 1.0, sq);
    // Both circles run the same way, so the default winding rule would fill the hole; even-odd
    // leaves it open. The rule goes back to its former value with the final cairo_restore.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 5.4, 0, 2 * M_PI);
    cairo_path_t* ring = cairo_copy_path(cr);
    setRadial(cr, -3, -4, 0, 0, 10,
              {{0, k.c(Rgb::hex(0xF8E6F6))}, {0.7, k.c(Rgb::hex(0xE7BCE4))}, {1, k.c(Rgb::hex(0xD9A1D5))}});
    cairo_fill(cr);
    // Purple skin on the outer edge and a thin inner layer line.
    cairo_arc(cr, 0, 0, 8.1, 0, 2 * M_PI);
    k.line(Rgb::hex(0x9C3F8E), 1.8);
    cairo_arc(cr, 0, 0, 6.5, 0, 2 * M_PI);
    k.line(Rgb::hex(0xC47BBE), 0.7, 0.8);
    // The saved path holds both circles, so one stroke outlines the rim and the hole.
    cairo_append_path(cr, ring);
    k.line(palette::kOutline, k.lw);
    cairo_path_destroy(ring);
    cairo_arc(cr, 0, 0, 7.3, M_PI * 1.1, M_PI * 1.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeColour(cr, palette::kWhite, 1.2, 0.8);
    cairo_restore(cr);
}

void mushroomSlice(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    // Half the stem's width, 3.2 or 3.5. The silhouette and the gill lines both use it, so they
    // still meet when it changes.
    const double sw = 3.2 + 0.3 * (v % 2);
    auto silhouette = [&] {
        cairo_move_to(cr, -9.6, 0.4);
        cairo_curve_to(cr, -9.8, -9.2, 9.8, -9.2, 9.6, 0.4);
        cairo_curve_to(cr, 7.5, 1.6, sw + 2, 1.0, sw, 1.6);
        cairo_curve_to(cr, sw + 0.4, 4.5, sw + 0.8, 6.5, sw + 0.4, 8.2);
        cairo_curve_to(cr, 1.5, 9.6, -1.5, 9.6, -sw - 0.4, 8.2);
        cairo_curve_to(cr, -sw - 0.8, 6.5, -sw - 0.4, 4.5, -sw, 1.6);
        cairo_curve_to(cr, -sw - 2, 1.0, -7.5, 1.6, -9.6, 0.4);
        cairo_close_path(cr);
    };
    silhouette();
    k.lit(Rgb::hex(0xF2DFC2), -8, 9, 0.3);
    cairo_save(cr);
    silhouette();
    cairo_clip(cr);
    // Brown skin over the cap, darker gills under it.
    cairo_move_to(cr, -9.6, 0.8);
    cairo_curve_to(cr, -9.8, -9.2, 9.8, -9.2, 9.6, 0.8);
    k.line(Rgb::hex(0x8E5E3A), 5.2);
    cairo_move_to(cr, -8.6, 0.2);
    cairo_curve_to(cr, -6.5, 1.6, -4.5, 1.0, -sw, 1.8);
    cairo_move_to(cr, 8.6, 0.2);
    cairo_curve_to(cr, 6.5, 1.6, 4.5, 1.0, sw, 1.8);
    k.line(Rgb::hex(0xB58C62), 1.1, 0.9);
    cairo_restore(cr);
    silhouette();
    k.line(palette::kOutline, k.lw);
    highlight(cr, -3.5, -5.2, 2.8, 1.2, 0.6);
}

void tomatoSlice(const Piece& k, unsigned v) {
    cairo_t* cr = k.cr;
    const double r = 9.0;
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    k.round(Rgb::hex(0xE33A2C), 0, 0, r);
    // The flesh stops at radius 7.1, leaving a ring of skin 1.9 wide.
    cairo_arc(cr, 0, 0, r - 1.9, 0, 2 * M_PI);
    setRadial(cr, -2, -2, 0, 0, r, {{0, k.c(Rgb::hex(0xFF7A5E))}, {1, k.c(Rgb::hex(0xEE5038))}});
    cairo_fill(cr);
    // Seed chambers with their jelly and seeds around a pale core.
    const double turn = 0.4 * (v % 4);
    for (int i = 0; i < 4; ++i) {
        const double a = turn + i * M_PI / 2 + M_PI / 4;
        cairo_save(cr);
        // Each chamber is drawn in its own frame with x pointing outwards. At 3.9 from the centre
        // and 2.3 long each way it spans radii 1.6 to 6.2, clear of both the core at 1.4 and the
        // skin at 7.1.
        cairo_translate(cr, std::cos(a) * 3.9, std::sin(a) * 3.9);
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, 0, 2.3, 1.9);
        setColour(cr, k.c(Rgb::hex(0xFFA58A)));
        cairo_fill(cr);
        for (int s : {-1, 1}) {
            ellipsePath(cr, 0.2, s * 0.8, 0.75, 0.5);
            setColour(cr, k.c(Rgb::hex(0xFFE7A0)));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 1.4, 0, 2 * M_PI);
    setColour(cr, k.c(Rgb::hex(0xFFB9A6)));
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    k.line(palette::kOutline, k.lw);
    highlight(cr, -3.4, -3.8, 2.6, 1.6, 0.7);
}

}  // namespace

void drawToppingPiece(cairo_t* cr, int topping, double cx, double cy, double size, double angle, unsigned variant,
                      double bake) {
    const double s = size / 20.0;
    // The outline grows with the piece but stays between 0.9 and 3.2 caller's units, so small
    // pieces keep a visible edge and large ones are not heavy. Dividing by s below undoes the
    // context's scale: size 21 gives 1.785 and lw 1.7, size 48 is held at 3.2 and lw 1.33. size
    // must be above zero.
    const double outline = std::clamp(size * 0.085, 0.9, 3.2);
    cairo_save(cr);
    // cairo applies these to a point in reverse order: it is scaled, then turned about the piece's
    // own centre, then moved to (cx, cy).
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Piece k{cr, outline / s, std::clamp(bake, 0.0, 1.0)};
    switch (topping) {
        case 0:
            basilLeaf(k, variant);
            break;
        case 1:
            chickenPiece(k, variant);
            break;
        case 2:
            pineappleChunk(k, variant);
            break;
        case 3:
            chilliPepper(k, variant);
            break;
        case 4:
            candySweet(k, variant);
            break;
        case 5:
            shrimpCurl(k, variant);
            break;
        case 6:
            amlaBerry(k, variant);
            break;
        case 7:
            onionRing(k, variant);
            break;
        case 8:
            mushroomSlice(k, variant);
            break;
        // Index 9, and any value without a case of its own, draws a tomato.
        default:
            tomatoSlice(k, variant);
            break;
    }
    if (bake > 0) {
        // The oven's sheen: a soft warm gloss over the top of the piece.
        highlight(cr, -2, -4, 6, 3, 0.18 * bake);
    }
    cairo_restore(cr);
}

// Returns count spots, or an empty list when count is 0. (cx, cy) must lie inside the region,
// because stray spots are drawn towards it. The cost is 80 rounds over all pairs, which suits the
// few pieces of a pizza.
std::vector<PieceSpot> scatterSpots(int count, double cx, double cy, double radius,
                                    const std::function<bool(double, double)>& inside, unsigned seed) {
    Rng rng(seed);
    std::vector<PieceSpot> spots;
    // Start on a sunflower spiral (even cover), jitter, then relax: push close pairs apart
    // and pull strays back inside, so pieces never pile up or leave the pizza.
    const double golden = M_PI * (3 - std::sqrt(5.0));
    const double phase = rng.range(0, 2 * M_PI);
    for (int i = 0; i < count; ++i) {
        // The square root gives every spot an equal share of the disc's area; a linear radius
        // would crowd the middle. With 10 spots the first lies at 0.22 of the radius and the last
        // at 0.97.
        const double r = radius * std::sqrt((i + 0.5) / count);
        const double a = phase + i * golden;
        // Braced values are evaluated from left to right, so the random draws for x, y and angle
        // come in a fixed order. Variants step by 7, which shares no factor with the cycles of 2,
        // 3, 4 and 5 used by the drawing routines, so consecutive spots differ: seed 8 gives 3,
        // 10, 17.
        spots.push_back({cx + std::cos(a) * r + rng.range(-1, 1) * radius * 0.06,
                         cy + std::sin(a) * r + rng.range(-1, 1) * radius * 0.06, rng.range(0, 2 * M_PI),
                         static_cast<unsigned>(i * 7 + seed % 5)});
    }
    // Target spacing: the side of a square holding one spot's share of the disc, plus 12 percent.
    // Radius 40 with 10 spots gives about 25.
    const double want = radius * std::sqrt(M_PI / count) * 1.12;
    for (int iter = 0; iter < 80; ++iter) {
        for (size_t i = 0; i < spots.size(); ++i) {
            for (size_t j = i + 1; j < spots.size(); ++j) {
                double dx = spots[j].x - spots[i].x, dy = spots[j].y - spots[i].y;
                // The floor keeps the division below finite when two spots coincide.
                const double d = std::max(1e-6, std::hypot(dx, dy));
                if (d >= want) continue;
                // Each spot of the pair moves a quarter of the shortfall, closing half of it per
                // round: with want 25 and d 15 both move 2.5 and end up 20 apart. Smaller steps
                // keep crowded groups from jumping about.
                const double push = (want - d) * 0.25 / d;
                dx *= push;
                dy *= push;
                spots[i].x -= dx;
                spots[i].y -= dy;
                spots[j].x += dx;
                spots[j].y += dy;
            }
        }
        // Runs after the pushes in every round, so being inside has the last word over spacing.
        // Each step covers 8 percent of the way to the centre; 30 steps leave about 8 percent of
        // the distance, and the limit ends the loop even if inside never accepts the spot.
        for (auto& s : spots) {
            for (int guard = 0; guard < 30 && !inside(s.x, s.y); ++guard) {
                s.x += (cx - s.x) * 0.08;
                s.y += (cy - s.y) * 0.08;
            }
        }
    }
    return spots;
}

}  // namespace artgen::food
