/*
 * Paints the clothes over a customer's torso in one of ten outfits. Control enters at outfit,
 * which hands the context, the look and the face geometry to a single painter. Each painter fills
 * the whole torso first, lays prints and seams inside a clip to the torso, strokes the torso's
 * outline over them, and then adds what sits on top, such as collars or jewellery. Nothing is kept
 * between calls, so the order of the cairo calls is the layering, and moving one changes what
 * covers what. Positions count down from f.torsoTop, with y growing downwards, and sideways from
 * f.hx, where a side of -1 or 1 mirrors a part.
 */
#include <cmath>

#include "families/CustomerParts.h"
#include "families/FoodPaint.h"

namespace artgen::customer {

namespace {

// Runs `paint` clipped to the torso.
template <class F>
void onTorso(cairo_t* cr, const Face& f, F paint) {
    // A cairo clip can only shrink, so the save and restore pair is what lifts it again. The
    // restore also brings back any source, line width or dash that paint changed. cairo_clip
    // consumes the torso path, so paint starts with an empty path and can add its own shapes
    // straight away.
    cairo_save(cr);
    torsoPath(cr, f);
    cairo_clip(cr);
    paint();
    cairo_restore(cr);
}

// The base coat, which must come first because it covers the whole torso. The gradient runs from 4
// above the torso's top to 90 below it, whatever the height of the picture. The context holds its
// own reference to the pattern once it is the source, so the local one is released after the fill.
void torsoFill(cairo_t* cr, const Face& f, Rgb colour) {
    torsoPath(cr, f);
    cairo_pattern_t* p = verticalPaint(colour, f.torsoTop - 4, f.torsoTop + 90, 0.25, 0.2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Stroked without the clip, so the line keeps its full width: half of it, 1.25, falls outside the
// torso edge. Prints have to be finished before this, or they would paint over the inner half.
void torsoOutline(cairo_t* cr, const Face& f) {
    torsoPath(cr, f);
    strokeColour(cr, palette::kOutline, kOutlineW);
}

// Skin showing in a neckline: a U (depth > 0) below the neck.
void neckline(cairo_t* cr, const Look& look, const Face& f, double halfW, double depth, bool vee = false) {
    // The opening starts 6 above the torso's top, and the clip trims whatever sticks out past the
    // torso. The U is a cubic whose two control points lie at 1.3 times the depth; such a curve
    // reaches three quarters of that, so a depth of 9 gives 0.75 * 11.7, about 8.8. The V reaches
    // its depth exactly.
    onTorso(cr, f, [&] {
        const double x = f.hx, t = f.torsoTop - 6;
        cairo_move_to(cr, x - halfW, t);
        if (vee)
            cairo_line_to(cr, x, t + depth);
        else
            cairo_curve_to(cr, x - halfW, t + depth * 1.3, x + halfW, t + depth * 1.3, x + halfW, t);
        if (vee) cairo_line_to(cr, x + halfW, t);
        cairo_close_path(cr);
        food::setLinear(cr, 0, t, 0, t + depth, {{0, look.skin.shade(-0.14)}, {1, look.skin.shade(-0.04)}});
        cairo_fill_preserve(cr);
        strokeColour(cr, palette::kOutline, 2.2);
    });
}

// Both seams go into one path and one stroke, 14 in from each shoulder. The colour passed in is
// darkened here, so callers give the plain cloth colour. It has to run before torsoOutline for the
// outline to stay on top.
void sleeveSeams(cairo_t* cr, const Face& f, Rgb colour) {
    onTorso(cr, f, [&] {
        for (int side : {-1, 1}) {
            const double x = f.hx + side * (f.shoulderHalf - 14);
            cairo_move_to(cr, x - side * 4, f.torsoTop + 2);
            cairo_curve_to(cr, x + side * 2, f.torsoTop + 16, x + side * 2, f.torsoTop + 34, x - side * 1,
                           f.torsoTop + 50);
        }
        strokeColour(cr, colour.shade(-0.3), 1.6, 0.8);
    });
}

// The accent is the ground here and the clothes colour makes the stripes: bands 5.5 high every 11,
// so cloth and stripe are equally wide. One gradient spans all the bands, which shades them as a
// single garment instead of stripe by stripe.
void stripedTee(cairo_t* cr, const Look& look, const Face& f) {
    torsoFill(cr, f, look.accent);
    onTorso(cr, f, [&] {
        for (double y = f.torsoTop + 2; y < f.H + 6; y += 11) {
            cairo_rectangle(cr, 0, y, f.W, 5.5);
        }
        cairo_pattern_t* p = verticalPaint(look.clothes, f.torsoTop, f.torsoTop + 80, 0.2, 0.2);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    sleeveSeams(cr, f, look.clothes);
    torsoOutline(cr, f);
    neckline(cr, look, f, f.neckHalf * 1.9, 9);
    // A thin chain with a little gold heart.
    const double x = f.hx, y = f.torsoTop + 9;
    // Drawn after the neckline so that it lies on the skin. The ends are at torsoTop - 5 and the
    // control points at torsoTop + 7, so the chain sags to torsoTop + 4, just above where the
    // heart is placed.
    cairo_move_to(cr, x - f.neckHalf * 1.2, f.torsoTop - 5);
    cairo_curve_to(cr, x - 6, y - 2, x + 6, y - 2, x + f.neckHalf * 1.2, f.torsoTop - 5);
    strokeColour(cr, Rgb::hex(0xC99A2E), 1.2);
    heartPath(cr, x, y + 2, 8, 7.5);
    food::fillLit(cr, Rgb::hex(0xFFC83A), y - 2, y + 6, 1.4);
}

void flannel(cairo_t* cr, const Look& look, const Face& f) {
    torsoFill(cr, f, look.clothes);
    onTorso(cr, f, [&] {
        // Upright and level bands share one path and one fill. Under cairo's default winding rule
        // a crossing is then tinted once at 0.45; filling the two directions separately would make
        // the crossings darker. The thin threads below use the same step of 18, which keeps them
        // at a fixed offset from the bands.
        for (double x = f.hx - 96; x < f.hx + 100; x += 18) {
            cairo_rectangle(cr, x, 0, 7, f.H + 10);
        }
        for (double y = f.torsoTop - 4; y < f.H + 10; y += 18) {
            cairo_rectangle(cr, 0, y, f.W, 7);
        }
        setColour(cr, look.accent, 0.45);
        cairo_fill(cr);
        for (double x = f.hx - 90; x < f.hx + 100; x += 18) {
            cairo_move_to(cr, x + 12, 0);
            cairo_line_to(cr, x + 12, f.H + 10);
        }
        for (double y = f.torsoTop + 8; y < f.H + 10; y += 18) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, f.W, y);
        }
        strokeColour(cr, Rgb::hex(0xFFD36A), 1.0, 0.5);
    });
    sleeveSeams(cr, f, look.clothes);
    torsoOutline(cr, f);
    neckline(cr, look, f, f.neckHalf * 1.2, 22, true);
    // Collar points and buttons.
    for (int side : {-1, 1}) {
        const double x = f.hx;
        cairo_move_to(cr, x + side * (f.neckHalf * 1.2 + 1), f.torsoTop - 7);
        cairo_line_to(cr, x + side * 3, f.torsoTop + 14);
        cairo_line_to(cr, x + side * (f.neckHalf * 1.2 + 14), f.torsoTop + 9);
        cairo_close_path(cr);
        food::fillLit(cr, look.clothes.shade(0.1), f.torsoTop - 7, f.torsoTop + 14, 2.2);
    }
    // The V of the neckline ends at torsoTop - 6 + 22 = torsoTop + 16, so the buttons start below
    // it, at 26, 41 and 56 under the torso's top.
    for (int i = 0; i < 3; ++i) {
        const double y = f.torsoTop + 26 + i * 15;
        cairo_arc(cr, f.hx, y, 2.4, 0, 2 * M_PI);
        food::fillRound(cr, Rgb::hex(0xF4E7D2), f.hx, y, 2.4, 1.4);
    }
}

// The base coat is the shirt in a fixed off-white; the look's clothes colour goes to the vest and
// its accent to the bow tie.
void vestBowTie(cairo_t* cr, const Look& look, const Face& f) {
    torsoFill(cr, f, Rgb::hex(0xF4F1EA));
    const double x = f.hx, t = f.torsoTop;
    onTorso(cr, f, [&] {
        // The knitted vest, open in a V over the shirt.
        cairo_move_to(cr, 0, t - 10);
        // The path runs down and up the V, then round the far edges of the picture. Those outer
        // corners need no care because the clip cuts the vest to the torso.
        cairo_line_to(cr, x - f.neckHalf - 8, t - 10);
        cairo_line_to(cr, x, t + 40);
        cairo_line_to(cr, x + f.neckHalf + 8, t - 10);
        cairo_line_to(cr, f.W, t - 10);
        cairo_line_to(cr, f.W, f.H + 10);
        cairo_line_to(cr, 0, f.H + 10);
        cairo_close_path(cr);
        cairo_pattern_t* p = verticalPaint(look.clothes, t, t + 80, 0.25, 0.2);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        strokeColour(cr, palette::kOutline, 2.2);
        // Argyle diamonds.
        for (double dy = 0; dy < 120; dy += 22)
            for (double dx = -88; dx <= 88; dx += 22) {
                // dy is a whole multiple of 22, so the division gives the row number. Odd rows
                // move by 11, half a step: at dy = 22 the row is 1 and the diamonds sit between
                // those of the row above.
                const double cx = x + dx + (static_cast<int>(dy / 22) % 2) * 11, cy = t + 30 + dy;
                cairo_move_to(cr, cx, cy - 8);
                cairo_line_to(cr, cx + 6, cy);
                cairo_line_to(cr, cx, cy + 8);
                cairo_line_to(cr, cx - 6, cy);
                cairo_close_path(cr);
            }
        setColour(cr, look.clothes.shade(-0.25), 0.5);
        cairo_fill(cr);
        cairo_move_to(cr, x - f.neckHalf - 4, t - 10);
        cairo_line_to(cr, x, t + 34);
        cairo_line_to(cr, x + f.neckHalf + 4, t - 10);
        strokeColour(cr, look.clothes.shade(0.3), 2.0, 0.8);
    });
    torsoOutline(cr, f);
    // Shirt collar wings and the bow tie.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * f.neckHalf * 1.1, t - 8);
        cairo_line_to(cr, x + side * 2, t + 4);
        cairo_line_to(cr, x + side * (f.neckHalf * 1.1 + 8), t + 6);
        cairo_close_path(cr);
        food::fillLit(cr, palette::kWhite, t - 8, t + 6, 2.0);
    }
    const double by = t + 5;
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x, by);
        cairo_line_to(cr, x + side * 13, by - 7);
        cairo_curve_to(cr, x + side * 15, by - 2, x + side * 15, by + 2, x + side * 13, by + 7);
        cairo_close_path(cr);
        food::fillLit(cr, look.accent, by - 7, by + 7, 2.0);
    }
    // The knot comes last because both wings start from the same centre point and it hides where
    // they meet.
    ellipsePath(cr, x, by, 3.6, 4.2);
    food::fillRound(cr, look.accent.shade(-0.1), x, by, 4, 2.0);
}

// Leaves a closed path for the caller to fill. Ten corners, 36 degrees apart, alternate between
// the full radius and 0.45 of it, starting straight up: for r = 10 the first is at (cx, cy - 10)
// and the second lies 4.5 from the centre.
void star(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2) ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

void kidTee(cairo_t* cr, const Look& look, const Face& f) {
    torsoFill(cr, f, look.clothes);
    sleeveSeams(cr, f, look.clothes);
    onTorso(cr, f, [&] {
        const double cy = f.torsoTop + 34;
        cairo_arc(cr, f.hx, cy, 16, 0, 2 * M_PI);
        food::fillRound(cr, look.accent, f.hx, cy, 16, 2.2);
        star(cr, f.hx, cy + 1, 10);
        food::fillLit(cr, palette::kWhite, cy - 10, cy + 10, 1.6);
    });
    torsoOutline(cr, f);
    neckline(cr, look, f, f.neckHalf * 1.35, 7);
    // The ribbed collar follows the neckline just drawn, so 1.35 and 7 must match that call. The
    // extra 4 on the control points lowers the curve by 3, from about 6.8 to 9.8 below t, which
    // puts the band's upper edge near the skin's edge. The wide dark stroke under the narrower
    // accent one leaves a rim of 1.6 on each side.
    onTorso(cr, f, [&] {
        const double t = f.torsoTop - 6, hw = f.neckHalf * 1.35;
        cairo_move_to(cr, f.hx - hw - 2, t);
        cairo_curve_to(cr, f.hx - hw - 2, t + 7 * 1.3 + 4, f.hx + hw + 2, t + 7 * 1.3 + 4, f.hx + hw + 2, t);
        strokeColour(cr, palette::kOutline, 6.4);
        cairo_move_to(cr, f.hx - hw - 2, t);
        cairo_curve_to(cr, f.hx - hw - 2, t + 7 * 1.3 + 4, f.hx + hw + 2, t + 7 * 1.3 + 4, f.hx + hw + 2, t);
        strokeColour(cr, look.accent, 3.2);
    });
}

void dotTop(cairo_t* cr, const Look& look, const Face& f) {
    torsoFill(cr, f, look.clothes);
    onTorso(cr, f, [&] {
        int row = 0;
        for (double y = f.torsoTop + 6; y < f.H + 6; y += 13, ++row)
            for (double x = f.hx - 100 + (row % 2) * 7; x < f.hx + 100; x += 14) {
                // cairo_arc joins a line from the current point to its start, so without a new
                // sub-path the dots would be strung together. Odd rows shift by 7, half the
                // spacing of 14.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 3.0, 0, 2 * M_PI);
            }
        setColour(cr, Rgb::hex(0xFFF6E0), 0.95);
        cairo_fill(cr);
    });
    sleeveSeams(cr, f, look.clothes);
    torsoOutline(cr, f);
    neckline(cr, look, f, f.neckHalf * 2.3, 11);
}

void sweater(cairo_t* cr, const Look& look, const Face& f) {
    torsoFill(cr, f, look.clothes);
    onTorso(cr, f, [&] {
        for (double x = f.hx - 100; x < f.hx + 100; x += 8) {
            cairo_move_to(cr, x, f.torsoTop);
            cairo_line_to(cr, x, f.H + 6);
        }
        strokeColour(cr, look.clothes.shade(-0.15), 1.2, 0.5);
        heartPath(cr, f.hx + f.shoulderHalf * 0.42, f.torsoTop + 32, 16, 15);
        food::fillLit(cr, look.accent, f.torsoTop + 24, f.torsoTop + 40, 1.8);
    });
    sleeveSeams(cr, f, look.clothes);
    torsoOutline(cr, f);
    neckline(cr, look, f, f.neckHalf * 1.2, 6);
    // Round white collar.
    for (int side : {-1, 1}) {
        const double cx = f.hx + side * (f.neckHalf + 6), cy = f.torsoTop + 2;
        // Both halves begin at the same point on the centre line, 8 below the torso's top, so they
        // meet in front. They are drawn last to cover the ends of the neckline.
        cairo_move_to(cr, f.hx, cy + 6);
        cairo_curve_to(cr, cx + side * 2, cy + 12, cx + side * 14, cy + 4, cx + side * 8, cy - 7);
        cairo_line_to(cr, f.hx + side * f.neckHalf * 0.9, cy - 8);
        cairo_close_path(cr);
        food::fillLit(cr, palette::kWhite, cy - 8, cy + 10, 2.0);
    }
}

// The outline is stroked before the hood, so that the hood covers the shoulder line round the
// neck. The smaller ellipse in skin colours is the opening, which is why neckline is not called
// here.
void hoodie(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, t = f.torsoTop;
    torsoFill(cr, f, look.clothes);
    sleeveSeams(cr, f, look.clothes);
    torsoOutline(cr, f);
    // The hood lying round the neck.
    ellipsePath(cr, x, t + 1, f.neckHalf * 2.5, 13);
    food::fillLit(cr, look.clothes.shade(-0.12), t - 12, t + 14, kOutlineW);
    ellipsePath(cr, x, t - 1, f.neckHalf * 1.4, 7.5);
    food::setLinear(cr, 0, t - 8, 0, t + 6, {{0, look.skin.shade(-0.3)}, {1, look.skin.shade(-0.12)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 2.0);
    // Drawstrings.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * 7, t + 9);
        cairo_curve_to(cr, x + side * 8, t + 20, x + side * 6, t + 28, x + side * 8, t + 38);
        strokeColour(cr, palette::kOutline, 4.2);
        cairo_move_to(cr, x + side * 7, t + 9);
        cairo_curve_to(cr, x + side * 8, t + 20, x + side * 6, t + 28, x + side * 8, t + 38);
        strokeColour(cr, palette::kWhite, 2.0);
        // The tip is centred on the string's end at side * 8. The - 2 is half its width and is not
        // mirrored, since a rectangle extends to the right on either side: the tips span 6 to 10
        // and -10 to -6 from the centre. Starting at t + 37 overlaps the string's end by 1.
        roundedRectPath(cr, x + side * 8 - 2, t + 37, 4, 6, 1.5);
        food::fillLit(cr, look.accent, t + 37, t + 43, 1.4);
    }
    // Headphones resting on the shoulders.
    cairo_move_to(cr, x - f.neckHalf * 2.1, t + 2);
    cairo_curve_to(cr, x - f.neckHalf * 1.6, t + 14, x + f.neckHalf * 1.6, t + 14, x + f.neckHalf * 2.1, t + 2);
    strokeColour(cr, palette::kOutline, 7.0);
    cairo_move_to(cr, x - f.neckHalf * 2.1, t + 2);
    cairo_curve_to(cr, x - f.neckHalf * 1.6, t + 14, x + f.neckHalf * 1.6, t + 14, x + f.neckHalf * 2.1, t + 2);
    strokeColour(cr, Rgb::hex(0x3A3F4A), 3.6);
    for (int side : {-1, 1}) {
        // The cups go on after the band and hide its two ends.
        const double cx = x + side * (f.neckHalf * 2.1 + 2), cy = t + 4;
        ellipsePath(cr, cx, cy, 8, 9.5);
        food::fillRound(cr, look.accent, cx, cy, 9, kOutlineW);
        ellipsePath(cr, cx + side * 1.5, cy, 4, 5.5);
        setColour(cr, look.accent.shade(-0.3));
        cairo_fill(cr);
    }
}

void cardigan(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, t = f.torsoTop;
    torsoFill(cr, f, look.clothes);
    onTorso(cr, f, [&] {
        // The blouse between the open fronts.
        cairo_move_to(cr, x - f.neckHalf - 8, t - 8);
        cairo_line_to(cr, x - 7, f.H + 8);
        cairo_line_to(cr, x + 7, f.H + 8);
        cairo_line_to(cr, x + f.neckHalf + 8, t - 8);
        cairo_close_path(cr);
        food::setLinear(cr, 0, t, 0, t + 60, {{0, look.accent}, {1, look.accent.shade(-0.12)}});
        cairo_fill_preserve(cr);
        strokeColour(cr, palette::kOutline, 2.2);
        for (double y = t + 16; y < f.H; y += 16) {
            cairo_arc(cr, x - 9.5, y, 2.6, 0, 2 * M_PI);
            food::fillRound(cr, look.clothes.shade(0.35), x - 9.5, y, 2.6, 1.4);
        }
        for (double xx = x - 100; xx < x + 100; xx += 7) {
            // Keeps the knit lines off the blouse and the buttons, which are already painted.
            // Stepping by 7 from -100, the offsets -9, -2, 5 and 12 are skipped and the lines
            // resume at 19.
            if (std::abs(xx - x) < 16) continue;
            cairo_move_to(cr, xx, t + 4);
            cairo_line_to(cr, xx, f.H + 6);
        }
        strokeColour(cr, look.clothes.shade(-0.15), 1.0, 0.5);
    });
    sleeveSeams(cr, f, look.clothes);
    torsoOutline(cr, f);
    neckline(cr, look, f, f.neckHalf * 1.3, 9);
    // Pearls.
    for (int i = 0; i <= 10; ++i) {
        // Eleven pearls hang on the lower part of an ellipse, from 18 to 162 degrees, so the
        // string stops short of the horizontal at both ends. The middle one, i = 5, has a = 90
        // degrees and lands at (x, t + 7).
        const double u = i / 10.0, a = M_PI * (0.1 + 0.8 * u);
        const double px = x - std::cos(a) * f.neckHalf * 1.6, py = t - 5 + std::sin(a) * 12;
        cairo_arc(cr, px, py, 2.6, 0, 2 * M_PI);
        food::fillRound(cr, Rgb::hex(0xFBF7F0), px, py, 2.6, 1.2);
    }
}

// Layers inside the clip run from the shirt through the tie and its knot to the lapels, which
// overlap the shirt's slanted edges. The tie ends at t + 50, just inside the shirt's point at t +
// 52.
void suit(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, t = f.torsoTop;
    torsoFill(cr, f, look.clothes);
    onTorso(cr, f, [&] {
        // Shirt front.
        cairo_move_to(cr, x - f.neckHalf - 9, t - 8);
        cairo_line_to(cr, x, t + 52);
        cairo_line_to(cr, x + f.neckHalf + 9, t - 8);
        cairo_close_path(cr);
        setColour(cr, Rgb::hex(0xF7F5F0));
        cairo_fill(cr);
        // Tie with diagonal stripes.
        auto tie = [&] {
            cairo_move_to(cr, x - 4, t + 6);
            cairo_line_to(cr, x + 4, t + 6);
            cairo_line_to(cr, x + 7.5, t + 40);
            cairo_line_to(cr, x, t + 50);
            cairo_line_to(cr, x - 7.5, t + 40);
            cairo_close_path(cr);
        };
        tie();
        food::fillLit(cr, look.accent, t + 6, t + 50, 2.0);
        // The tie's path is built again to serve as a clip for the stripes, and it narrows the
        // torso clip already in force. The inner restore goes back to the torso clip; without it
        // the knot, lapels and pocket would be cut to the tie.
        cairo_save(cr);
        tie();
        cairo_clip(cr);
        for (double y = t + 8; y < t + 56; y += 8) {
            cairo_move_to(cr, x - 10, y);
            cairo_line_to(cr, x + 10, y - 7);
        }
        strokeColour(cr, look.accent.shade(-0.35), 2.2, 0.8);
        cairo_restore(cr);
        // Painted after the stripes, so the knot stays plain and covers the tie's top edge at t +
        // 6.
        roundedRectPath(cr, x - 5.5, t - 2, 11, 9, 3);
        food::fillLit(cr, look.accent.shade(0.05), t - 2, t + 7, 2.0);
        // Lapels.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, x + side * (f.neckHalf + 9), t - 8);
            cairo_line_to(cr, x + side * 2, t + 52);
            cairo_line_to(cr, x + side * (f.neckHalf + 12), t + 30);
            cairo_line_to(cr, x + side * (f.neckHalf + 20), t + 14);
            cairo_line_to(cr, x + side * (f.neckHalf + 14), t + 10);
            cairo_line_to(cr, x + side * (f.neckHalf + 18), t - 4);
            cairo_close_path(cr);
            food::fillLit(cr, look.clothes.shade(0.12), t - 8, t + 52, 2.0);
        }
        // Pocket square.
        const double px = x - f.shoulderHalf * 0.55;
        cairo_move_to(cr, px - 7, t + 36);
        cairo_line_to(cr, px - 4, t + 29);
        cairo_line_to(cr, px, t + 33);
        cairo_line_to(cr, px + 4, t + 28);
        cairo_line_to(cr, px + 7, t + 36);
        cairo_close_path(cr);
        food::fillLit(cr, palette::kWhite, t + 28, t + 36, 1.6);
        // The pocket's edge crosses the base of the square, so the cloth seems to come out of it.
        cairo_move_to(cr, px - 9, t + 36);
        cairo_line_to(cr, px + 9, t + 36);
        strokeColour(cr, palette::kOutline, 2.0);
    });
    torsoOutline(cr, f);
    // Shirt collar points.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * f.neckHalf * 1.05, t - 9);
        cairo_line_to(cr, x + side * 4, t + 3);
        cairo_line_to(cr, x + side * (f.neckHalf * 1.05 + 7), t + 5);
        cairo_close_path(cr);
        food::fillLit(cr, palette::kWhite, t - 9, t + 5, 2.0);
    }
}

void denim(cairo_t* cr, const Look& look, const Face& f) {
    const double x = f.hx, t = f.torsoTop;
    torsoFill(cr, f, look.clothes);
    onTorso(cr, f, [&] {
        cairo_move_to(cr, x - f.neckHalf - 10, t - 8);
        cairo_line_to(cr, x, t + 40);
        cairo_line_to(cr, x + f.neckHalf + 10, t - 8);
        cairo_close_path(cr);
        food::setLinear(cr, 0, t, 0, t + 40, {{0, look.accent}, {1, look.accent.shade(-0.15)}});
        cairo_fill_preserve(cr);
        strokeColour(cr, palette::kOutline, 2.2);
        // The dash belongs to the context and applies to the next stroke, so it is set before the
        // seams are stroked and cleared straight after. All four lines share that one stroke.
        const double dash[] = {2.5, 2.0};
        cairo_set_dash(cr, dash, 2, 0);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, x + side * (f.neckHalf + 14), t - 6);
            cairo_line_to(cr, x + side * 5, t + 44);
            cairo_move_to(cr, x + side * (f.shoulderHalf - 12), t + 40);
            cairo_line_to(cr, x + side * 14, t + 44);
        }
        strokeColour(cr, Rgb::hex(0xF6C36A), 1.2, 0.9);
        cairo_set_dash(cr, nullptr, 0, 0);
    });
    sleeveSeams(cr, f, look.clothes);
    torsoOutline(cr, f);
}

}  // namespace

// There is no default case: an outfit added to the enum without a case here would leave the torso
// unpainted, since the base coat and the outline are also the painters' work.
void outfit(cairo_t* cr, const Look& look, const Face& f) {
    switch (look.outfit) {
        case Outfit::StripedTee:
            stripedTee(cr, look, f);
            break;
        case Outfit::Flannel:
            flannel(cr, look, f);
            break;
        case Outfit::VestBowTie:
            vestBowTie(cr, look, f);
            break;
        case Outfit::KidTee:
            kidTee(cr, look, f);
            break;
        case Outfit::DotTop:
            dotTop(cr, look, f);
            break;
        case Outfit::Sweater:
            sweater(cr, look, f);
            break;
        case Outfit::Hoodie:
            hoodie(cr, look, f);
            break;
        case Outfit::Cardigan:
            cardigan(cr, look, f);
            break;
        case Outfit::Suit:
            suit(cr, look, f);
            break;
        case Outfit::Denim:
            denim(cr, look, f);
            break;
    }
}

}  // namespace artgen::customer
