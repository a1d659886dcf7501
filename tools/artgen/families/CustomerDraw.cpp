/*
 * Draws a customer's body, eye whites and pupils as Cairo vector shapes, with sizes that follow a
 * face layout computed once from placement and look. faceFor builds that layout, and the drawing
 * functions read it without changing it, so pictures made from one Face line up. drawBody paints
 * back to front, each layer covering parts of the earlier ones; the order of its calls is
 * therefore part of the drawing. Expression reaches the mouth and brows, and Eyes reaches the eye
 * holes. The patterns built here belong to the caller, who must destroy them.
 */
#include "families/CustomerDraw.h"

#include <algorithm>
#include <cmath>

#include "families/CustomerParts.h"
#include "families/FoodPaint.h"

namespace artgen::customer {

using food::highlight;
using food::setLinear;
using food::setRadial;

// Turns the placement's y-up positions into Cairo's y-down ones by subtracting them from the
// height, then derives the rest of the head from the eye midpoint. Later lines read earlier
// fields, so the order matters: mouthY needs ey, botH needs mouthY and hy, and chinY needs botH.
Face faceFor(const Placement& p, const Look& look) {
    Face f{};
    f.W = p.width;
    f.H = p.height;
    f.ex = p.eyeX;
    f.ey = p.height - p.eyeY;
    f.dx = look.eyeSep;
    f.rx = look.eyeRx;
    // Both eye radii must stay above 5.8 or the iris radius below is no longer positive; radii of
    // 14 and 16 give 8.2.
    f.ry = look.eyeRy;
    // The pupils wander up to 5 units; the holes leave room for that plus the outline.
    f.irisR = std::min(f.rx, f.ry) - 5.8;
    f.R = look.headR;
    f.hx = f.ex;
    f.hy = f.ey - 0.1 * f.R;
    f.topH = 1.02 * f.R;
    f.mouthX = f.ex;
    // The mouth follows the placement's sad-face position but stays at least 33 units below the
    // eyes. With height 200, sadY 90 and ey 80 the candidates are 110 and 113, so 113 wins.
    f.mouthY = std::max(p.height - p.sadY, f.ey + 33);
    // Keeps at least 16 units of face below the mouth centre. With R 50, hy 75 and mouthY 118 the
    // plain 1.06 * R gives 53, but the mouth needs 59, so the chin drops to 134.
    f.botH = std::max(1.06 * f.R, f.mouthY + 16 - f.hy);
    f.chinY = f.hy + f.botH;
    // Halfway between the lower rim of the eye hole and a point 6 above the mouth centre, then 1
    // lower. With ey 80, ry 16 and mouthY 118 that is (96 + 112) / 2 + 1 = 105.
    f.noseY = (f.ey + f.ry + f.mouthY - 6) / 2 + 1;
    f.browY = f.ey - f.ry - 9;
    f.neckHalf = f.R * 0.3;
    f.torsoTop = f.chinY + 4;
    // A narrow picture limits the shoulders: width 120 and R 50 give min(57, 67) = 57.
    f.shoulderHalf = std::min(f.W / 2 - 3, f.R * 1.34);
    return f;
}

// Returns the mouth oval first, then the two brow ovals. The grin has a half width of 15 against
// 11.5 for the open smile, with dimples beyond that, so it takes the wider oval. Since the sad
// overlay is cut to these ovals, a change to the shapes in mouth or brows has to be checked
// against these radii.
std::vector<Oval> sadRegions(const Face& f, const Look& look) {
    const double mouthRx = look.mouth == Mouth::Grin ? 21 : 19;
    return {{f.mouthX, f.mouthY + 1, mouthRx, 13}, {f.ex - f.dx, f.browY, 13.5, 7}, {f.ex + f.dx, f.browY, 13.5, 7}};
}

std::vector<Oval> eyeRegions(const Face& f) {
    // Wide enough to take in the lashes at the outer corners; no taller, so that the brows
    // (which the sad face changes) stay out of it.
    return {{f.ex - f.dx, f.ey + 0.5, f.rx + 9, f.ry + 5}, {f.ex + f.dx, f.ey + 0.5, f.rx + 9, f.ry + 5}};
}

// Light comes from the upper left: the gradient starts at a point there and spreads to a circle of
// 1.55 * R around a centre nearer the middle. Its coordinates are the body's own, so ears, face
// and closed lids filled with this one pattern share continuous shading. Set it as the source
// before any extra scaling or shifting, because Cairo fixes a pattern to the transform in force at
// that moment. The caller destroys it.
cairo_pattern_t* skinPaint(const Look& look, const Face& f) {
    cairo_pattern_t* p = cairo_pattern_create_radial(f.hx - 0.35 * f.R, f.hy - 0.5 * f.R, 0, f.hx - 0.1 * f.R,
                                                     f.hy - 0.1 * f.R, 1.55 * f.R);
    const Rgb a = look.skin.shade(0.16), b = look.skin, c = look.skin.shade(-0.1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    return p;
}

// The plain base colour sits halfway between y0 and y1, lighter above and darker below. Pass both
// amounts as positive numbers; `dark` is negated here. The caller destroys the pattern.
cairo_pattern_t* verticalPaint(Rgb base, double y0, double y1, double light, double dark) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb a = base.shade(light), c = base.shade(-dark);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    return p;
}

// Gives several overlapping parts one common outline. The strokes for the whole set come first, at
// twice the wanted width, and the fills then hide the inner half and any line running across a
// neighbour: lw 3 is stroked 6 wide and 3 remain outside. Each part is called twice, so it must
// build the same path both times and leave the painting to this function. `fill` stays the
// caller's.
void silhouette(cairo_t* cr, const std::vector<Shape>& parts, cairo_pattern_t* fill, double lw) {
    cairo_push_group(cr);
    for (const auto& part : parts) {
        cairo_new_path(cr);
        part(cr);
        setColour(cr, palette::kOutline);
        cairo_set_line_width(cr, lw * 2);
        cairo_stroke(cr);
    }
    for (const auto& part : parts) {
        cairo_new_path(cr);
        part(cr);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
    }
    // The group lands on the picture in one go, and ending it also brings back the line width and
    // source that were set before it.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Adds the closed head outline to the current path and leaves painting or clipping to the caller.
// `grow` widens it by the same amount at the sides, top and chin. With jaw 0 the chin is rounded,
// as 0.56 is close to the factor that makes a Bézier quarter look like an ellipse. A higher jaw
// pushes the lower curves outwards and flattens the chin: R 50 and jaw 0.5 give kb 0.71 and flat
// 5.5, so a straight piece 11 wide.
void facePath(cairo_t* cr, const Face& f, const Look& look, double grow) {
    const double R = f.R + grow, top = f.topH + grow, bot = f.botH + grow;
    const double kb = 0.56 + 0.3 * look.jaw, flat = look.jaw * 0.22 * R;
    const double x = f.hx, y = f.hy;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + R, y);
    cairo_curve_to(cr, x + R, y + bot * kb, x + flat + (R - flat) * kb, y + bot, x + flat, y + bot);
    cairo_line_to(cr, x - flat, y + bot);
    cairo_curve_to(cr, x - flat - (R - flat) * kb, y + bot, x - R, y + bot * kb, x - R, y);
    cairo_curve_to(cr, x - R, y - top * 0.56, x - R * 0.56, y - top, x, y - top);
    cairo_curve_to(cr, x + R * 0.56, y - top, x + R, y - top * 0.56, x + R, y);
    cairo_close_path(cr);
}

// Traces the torso from the left of the neck, over the shoulder, down, across and back up. The
// bottom edge lies 6 units below the picture, which keeps an outline along it out of sight.
void torsoPath(cairo_t* cr, const Face& f) {
    const double sh = f.shoulderHalf, t = f.torsoTop, nh = f.neckHalf, x = f.hx;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - nh * 1.7, t - 3);
    cairo_curve_to(cr, x - sh * 0.72, t - 2, x - sh, t + 4, x - sh + 0.5, t + 28);
    cairo_line_to(cr, x - sh - 1.5, f.H + 6);
    cairo_line_to(cr, x + sh + 1.5, f.H + 6);
    cairo_line_to(cr, x + sh - 0.5, t + 28);
    cairo_curve_to(cr, x + sh, t + 4, x + sh * 0.72, t - 2, x + nh * 1.7, t - 3);
    cairo_close_path(cr);
}

namespace {

// Centre of one eye; side is -1 for the left of the picture and 1 for the right. The per-side
// loops use the same sign to mirror their offsets.
double eyeX(const Face& f, int side) {
    return f.ex + side * f.dx;
}

// Runs before the face is filled, so the face hides the inner half of each ear. With R 50 the ear
// centre is 48.5 from the middle and the ear reaches 58.5. A hijab covers the ears, hence the
// early return.
void ears(cairo_t* cr, const Look& look, const Face& f, cairo_pattern_t* skin) {
    if (look.hairStyle == Hair::Hijab) return;
    for (int side : {-1, 1}) {
        const double cx = f.hx + side * (f.R - 1.5), cy = f.ey + 5;
        ellipsePath(cr, cx, cy, f.R * 0.2, f.R * 0.25);
        cairo_set_source(cr, skin);
        cairo_fill_preserve(cr);
        strokeColour(cr, palette::kOutline, kOutlineW);
        // The inner fold is the half circle facing away from the head. An arc cannot be mirrored
        // by its sign alone, so each side has its own pair of angles.
        cairo_arc(cr, cx + side * 1.5, cy, f.R * 0.1, side > 0 ? -M_PI / 2 : M_PI / 2,
                  side > 0 ? M_PI / 2 : 1.5 * M_PI);
        strokeColour(cr, look.skin.shade(-0.25), 1.8);
    }
}

// Starts 16 units above the chin and ends 14 below the torso's top, so that face and clothes,
// painted later, overlap both ends and leave no gap. The gradient is darkest at the top, as shade
// under the head; over the 34 units of height its 0.45 stop falls 15.3 down, just above the chin
// line.
void neck(cairo_t* cr, const Look& look, const Face& f) {
    const double top = f.chinY - 16, bottom = f.torsoTop + 14;
    roundedRectPath(cr, f.hx - f.neckHalf, top, f.neckHalf * 2, bottom - top, 4);
    setLinear(cr, 0, top, 0, bottom,
              {{0, look.skin.shade(-0.32)}, {0.45, look.skin.shade(-0.14)}, {1, look.skin.shade(-0.06)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, kOutlineW);
}

// Blush and freckles go on after the face's fill and outline. Skin whose average channel is below
// 0.5 gets a deeper, slightly fainter blush.
void cheeks(cairo_t* cr, const Look& look, const Face& f) {
    const bool dark = (look.skin.r + look.skin.g + look.skin.b) / 3 < 0.5;
    const Rgb blush = dark ? Rgb::hex(0xE0604E) : Rgb::hex(0xFF7F86);
    for (int side : {-1, 1}) {
        const double cx = eyeX(f, side) + side * 5, cy = f.ey + f.ry + 8;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Scaling turns the unit circle and its gradient into a soft oval 20 by 13. The gradient
        // must be set after the scale, and its last stop is fully transparent, so the blush has no
        // visible rim.
        cairo_scale(cr, 10, 6.5);
        setRadial(cr, 0, 0, 0, 0, 1, {{0, blush, dark ? 0.45 : 0.5}, {0.6, blush, dark ? 0.25 : 0.3}, {1, blush, 0}});
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        if (look.freckles) {
            for (int i = 0; i < 4; ++i) {
                // Back in unscaled units, so the dots stay round. Offsets run -5.5, -2.9, -0.3 and
                // 2.3, mirrored by side, while the height alternates between cy - 2 and cy + 0.6.
                cairo_arc(cr, cx + side * (i * 2.6 - 5.5), cy - 2 + (i % 2) * 2.6, 0.95, 0, 2 * M_PI);
                setColour(cr, look.skin.shade(-0.35), 0.75);
                cairo_fill(cr);
            }
        }
    }
}

void wrinkles(cairo_t* cr, const Look& look, const Face& f) {
    if (!look.wrinkles) return;
    const Rgb c = look.skin.shade(-0.3);
    for (int side : {-1, 1}) {
        const double x = eyeX(f, side) + side * (f.rx + 4.5);
        // Three short lines fan out from the outer corner of the eye: the middle one is level, and
        // the outer two open from 3.5 to 5.2 units above and below it.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, x, f.ey + i * 3.5);
            cairo_line_to(cr, x + side * 4.5, f.ey + i * 5.2);
        }
        strokeColour(cr, c, 1.3, 0.8);
        cairo_move_to(cr, f.mouthX + side * 17, f.mouthY - 9);
        cairo_curve_to(cr, f.mouthX + side * 20, f.mouthY - 4, f.mouthX + side * 20, f.mouthY + 1, f.mouthX + side * 18,
                       f.mouthY + 5);
        strokeColour(cr, c, 1.4, 0.75);
    }
}

void nose(cairo_t* cr, const Look& look, const Face& f) {
    const bool big = look.hairStyle == Hair::BaldTufts;
    const double rx = big ? 6.5 : 4.6, ry = big ? 5.2 : 3.4;
    ellipsePath(cr, f.ex, f.noseY, rx, ry);
    setRadial(cr, f.ex - rx * 0.3, f.noseY - ry * 0.4, f.ex, f.noseY, rx * 1.1,
              {{0, look.skin.shade(0.1)}, {0.6, look.skin.shade(-0.08)}, {1, look.skin.shade(-0.2)}});
    cairo_fill(cr);
    // With y pointing down, angles between 0 and pi lie below the centre, so this marks the
    // underside of the nose.
    cairo_arc(cr, f.ex, f.noseY - ry * 0.2, rx, M_PI * 0.2, M_PI * 0.8);
    strokeColour(cr, look.skin.shade(-0.38), 1.5, 0.85);
    highlight(cr, f.ex - rx * 0.3, f.noseY - ry * 0.35, rx * 0.35, ry * 0.3, 0.7);
}

// Line strokes are layered wide to narrow: lip colour first, then the dark outline over its
// middle, so a rim of lipstick shows on both sides. At 4.2 under 2.2 that rim is 1 unit. A
// negative lips.r means no lipstick. The sad face has just two forms, an open frown for the looks
// that smile with an open mouth and a curved line for the others.
void mouth(cairo_t* cr, const Look& look, const Face& f, Expression e) {
    const double x = f.mouthX, y = f.mouthY;
    const bool lipstick = look.lips.r >= 0;
    const Rgb inside = Rgb::hex(0x7A2A22), tongue = Rgb::hex(0xF07E84);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (e == Expression::Sad) {
        if (look.mouth == Mouth::OpenSmile || look.mouth == Mouth::Grin) {
            // A small open, wobbly frown.
            auto shape = [&] {
                cairo_move_to(cr, x - 8, y + 5);
                cairo_curve_to(cr, x - 7, y - 4, x + 7, y - 4, x + 8, y + 5);
                cairo_curve_to(cr, x + 4, y + 3, x - 4, y + 3, x - 8, y + 5);
                cairo_close_path(cr);
            };
            shape();
            setColour(cr, inside);
            cairo_fill(cr);
            if (lipstick) {
                shape();
                strokeColour(cr, look.lips, 4.2);
            }
            shape();
            strokeColour(cr, palette::kOutline, 2.2);
        } else {
            cairo_move_to(cr, x - 9, y + 4);
            cairo_curve_to(cr, x - 5, y - 3, x + 5, y - 3, x + 9, y + 4);
            if (lipstick) {
                // Stroking uses up the path, so a copy is kept to draw the same curve again in the
                // outline colour. The copy must be destroyed here.
                cairo_path_t* p = cairo_copy_path(cr);
                strokeColour(cr, look.lips, 5.2);
                cairo_append_path(cr, p);
                cairo_path_destroy(p);
            }
            strokeColour(cr, palette::kOutline, 2.8);
        }
        return;
    }
    switch (look.mouth) {
        case Mouth::OpenSmile:
        case Mouth::Grin: {
            const bool grin = look.mouth == Mouth::Grin;
            // The grin is wide and shallow, 30 by 13 units; the open smile is narrower and deeper,
            // 23 by 15.
            const double w = grin ? 15 : 11.5, top = y - (grin ? 5 : 6), bottom = y + (grin ? 8 : 9);
            auto shape = [&] {
                cairo_move_to(cr, x - w, top);
                cairo_curve_to(cr, x - w * 0.4, top + 2.4, x + w * 0.4, top + 2.4, x + w, top);
                cairo_curve_to(cr, x + w * 0.9, bottom - 1, x + w * 0.45, bottom, x, bottom);
                cairo_curve_to(cr, x - w * 0.45, bottom, x - w * 0.9, bottom - 1, x - w, top);
                cairo_close_path(cr);
            };
            shape();
            setColour(cr, inside);
            cairo_fill(cr);
            cairo_save(cr);
            // Tongue and teeth are drawn larger than the opening and trimmed by this clip. It has
            // to be lifted before the lips and outline are stroked, or their outer half would be
            // cut off.
            shape();
            cairo_clip(cr);
            ellipsePath(cr, x + 1, bottom + 1, w * 0.62, 6.5);
            setColour(cr, tongue);
            cairo_fill(cr);
            // Top teeth.
            cairo_move_to(cr, x - w, top - 2);
            cairo_line_to(cr, x + w, top - 2);
            cairo_line_to(cr, x + w, top + (grin ? 5 : 3.6));
            cairo_curve_to(cr, x + w * 0.4, top + (grin ? 6.6 : 5), x - w * 0.4, top + (grin ? 6.6 : 5), x - w,
                           top + (grin ? 5 : 3.6));
            cairo_close_path(cr);
            setColour(cr, palette::kWhite);
            cairo_fill(cr);
            cairo_restore(cr);
            if (lipstick) {
                shape();
                strokeColour(cr, look.lips, 4.4);
            }
            shape();
            strokeColour(cr, palette::kOutline, 2.3);
            // Little dimples at the corners.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, x + side * (w + 1.5), top - 2.6);
                cairo_curve_to(cr, x + side * (w + 2.8), top - 1.2, x + side * (w + 2.8), top + 0.8,
                               x + side * (w + 1.8), top + 2);
            }
            strokeColour(cr, palette::kOutline, 1.6);
            break;
        }
        case Mouth::SoftSmile: {
            cairo_move_to(cr, x - 11, y - 3);
            cairo_curve_to(cr, x - 6, y + 5, x + 6, y + 5, x + 11, y - 3);
            if (lipstick) {
                cairo_path_t* p = cairo_copy_path(cr);
                strokeColour(cr, look.lips, 5.4);
                cairo_append_path(cr, p);
                cairo_path_destroy(p);
            }
            strokeColour(cr, palette::kOutline, 2.8);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, x + side * 12.5, y - 5.5);
                cairo_line_to(cr, x + side * 10.5, y - 1.8);
            }
            strokeColour(cr, palette::kOutline, 1.7);
            break;
        }
        case Mouth::CatSmile: {
            auto shape = [&] {
                cairo_move_to(cr, x - 10, y - 3);
                cairo_curve_to(cr, x - 8, y + 4, x - 1.5, y + 4, x, y - 1);
                cairo_curve_to(cr, x + 1.5, y + 4, x + 8, y + 4, x + 10, y - 3);
            };
            // A hint of open mouth under the ω.
            cairo_move_to(cr, x - 5.5, y + 1.5);
            cairo_curve_to(cr, x - 4, y + 9, x + 4, y + 9, x + 5.5, y + 1.5);
            cairo_close_path(cr);
            setColour(cr, inside);
            cairo_fill_preserve(cr);
            strokeColour(cr, palette::kOutline, 2.0);
            ellipsePath(cr, x, y + 6, 3.2, 2.2);
            setColour(cr, tongue);
            cairo_fill(cr);
            shape();
            strokeColour(cr, palette::kOutline, 2.6);
            break;
        }
    }
}

// A beard reads better a little warmer and lighter than very dark hair.
Rgb beardColour(const Look& look) {
    return look.facial == Facial::Beard ? look.hair.mix(Rgb::hex(0x6B4630), 0.55) : look.hair;
}

// Handles the beard and the stubble; the moustache has its own function because it must go over
// the nose. The mouth is painted after this, so it stays on top of the beard.
void facialHair(cairo_t* cr, const Look& look, const Face& f) {
    if (look.facial == Facial::Beard) {
        cairo_pattern_t* paint = verticalPaint(beardColour(look), f.ey, f.chinY + 10, 0.2, 0.2);
        silhouette(cr, {[&](cairo_t* c) {
                       // The beard stands 3 units outside the head at the sides and hangs 10 below
                       // the chin. Its inner edge passes 13 below the mouth centre, leaving the
                       // lips free.
                       const double R = f.R + 3;
                       cairo_move_to(c, f.hx - R, f.ey - 6);
                       cairo_curve_to(c, f.hx - R, f.chinY - 4, f.hx - R * 0.55, f.chinY + 10, f.hx, f.chinY + 10);
                       cairo_curve_to(c, f.hx + R * 0.55, f.chinY + 10, f.hx + R, f.chinY - 4, f.hx + R, f.ey - 6);
                       // Inner edge: down the cheeks, then round under the mouth.
                       cairo_line_to(c, f.hx + R - 9, f.ey - 4);
                       cairo_curve_to(c, f.hx + R - 10, f.ey + 14, f.hx + R - 12, f.mouthY - 8, f.hx + 0.62 * f.R,
                                      f.mouthY - 2);
                       cairo_curve_to(c, f.hx + 0.4 * f.R, f.mouthY + 6, f.hx + 14, f.mouthY + 13, f.hx, f.mouthY + 13);
                       cairo_curve_to(c, f.hx - 14, f.mouthY + 13, f.hx - 0.4 * f.R, f.mouthY + 6, f.hx - 0.62 * f.R,
                                      f.mouthY - 2);
                       cairo_curve_to(c, f.hx - R + 12, f.mouthY - 8, f.hx - R + 10, f.ey + 14, f.hx - R + 9, f.ey - 4);
                       cairo_close_path(c);
                   }},
                   paint);
        cairo_pattern_destroy(paint);
        // A few lighter strands.
        for (int i = -3; i <= 3; ++i) {
            // Outer strands start higher to follow the jaw: the middle one at chinY - 6, those at
            // i = -3 and 3 at chinY - 15.
            const double sx = f.hx + i * f.R * 0.2, sy = f.chinY - 6 + std::abs(i) * -3;
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx + 1, sy + 4, sx + 2, sy + 7, sx + 1.5, sy + 10);
        }
        strokeColour(cr, beardColour(look).shade(0.3), 1.4, 0.7);
    }
    if (look.facial == Facial::Stubble) {
        cairo_save(cr);
        // The shaded area below runs straight down to the bottom of the picture; clipping to the
        // face gives it the shape of the jaw.
        facePath(cr, f, look);
        cairo_clip(cr);
        cairo_move_to(cr, f.hx - f.R, f.mouthY - 12);
        cairo_curve_to(cr, f.hx - f.R * 0.6, f.mouthY - 4, f.hx - 20, f.noseY + 4, f.hx, f.noseY + 5);
        cairo_curve_to(cr, f.hx + 20, f.noseY + 4, f.hx + f.R * 0.6, f.mouthY - 4, f.hx + f.R, f.mouthY - 12);
        cairo_line_to(cr, f.hx + f.R, f.H);
        cairo_line_to(cr, f.hx - f.R, f.H);
        cairo_close_path(cr);
        setColour(cr, look.hair, 0.16);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A beard includes a moustache, one unit wider on each side. Both halves form a single part for
// silhouette, so no outline is left where they meet under the nose.
void moustache(cairo_t* cr, const Look& look, const Face& f) {
    if (look.facial != Facial::Moustache && look.facial != Facial::Beard) return;
    const double x = f.ex, y = f.noseY + 5;
    const double w = look.facial == Facial::Beard ? 17 : 16;
    const Rgb colour = beardColour(look);
    cairo_pattern_t* paint = verticalPaint(colour, y - 4, y + 8, 0.25, 0.2);
    silhouette(cr, {[&](cairo_t* c) {
                   for (int side : {-1, 1}) {
                       cairo_new_sub_path(c);
                       cairo_move_to(c, x, y - 1.5);
                       cairo_curve_to(c, x + side * 6, y - 5, x + side * (w - 2), y - 3, x + side * w, y + 4);
                       cairo_curve_to(c, x + side * (w - 3), y + 7.5, x + side * 5, y + 5, x, y + 3);
                       cairo_close_path(c);
                   }
               }},
               paint);
    cairo_pattern_destroy(paint);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * 4, y + 0.5);
        cairo_curve_to(cr, x + side * 8, y - 1.5, x + side * 11, y, x + side * 13, y + 2.5);
    }
    strokeColour(cr, colour.shade(0.45), 1.2, 0.8);
}

// Draws both dark outlines first, 5.2 wide, then the 3.0 wide colour, leaving a dark rim of 1.1.
// The curves are written out in both loops and must be changed together, or colour and outline
// drift apart.
void brows(cairo_t* cr, const Look& look, const Face& f, Expression e) {
    const Rgb c = browColour(look);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
        const double x = eyeX(f, side), y = f.browY;
        if (e == Expression::Happy) {
            cairo_move_to(cr, x - 9, y + 2);
            cairo_curve_to(cr, x - 4, y - 3.5, x + 4, y - 3.5, x + 9, y + 2);
        } else {
            // Inner ends lifted: worried.
            const double inner = x - side * 8.5, outer = x + side * 9;
            cairo_move_to(cr, outer, y + 3);
            cairo_curve_to(cr, x + side * 3, y + 1.5, x - side * 3, y - 2, inner, y - 5);
        }
        strokeColour(cr, palette::kOutline, 5.2);
    }
    for (int side : {-1, 1}) {
        const double x = eyeX(f, side), y = f.browY;
        if (e == Expression::Happy) {
            cairo_move_to(cr, x - 9, y + 2);
            cairo_curve_to(cr, x - 4, y - 3.5, x + 4, y - 3.5, x + 9, y + 2);
        } else {
            const double inner = x - side * 8.5, outer = x + side * 9;
            cairo_move_to(cr, outer, y + 3);
            cairo_curve_to(cr, x + side * 3, y + 1.5, x - side * 3, y - 2, inner, y - 5);
        }
        strokeColour(cr, c, 3.0);
    }
}

// For open eyes this cuts real holes, so it has to come after the face and whatever else must not
// cover the eyes. For closed eyes nothing is cut, and the lids are painted on the skin.
void eyeHoles(cairo_t* cr, const Look& look, const Face& f, Eyes eyes, cairo_pattern_t* skin) {
    for (int side : {-1, 1}) {
        const double x = eyeX(f, side), y = f.ey;
        if (eyes == Eyes::Open) {
            cairo_save(cr);
            // CLEAR erases to full transparency whatever has been painted in the current target.
            // The save and restore around it keep the operator from affecting later drawing.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            ellipsePath(cr, x, y, f.rx, f.ry);
            cairo_fill(cr);
            cairo_restore(cr);
            // The upper lid's shadow falls over the eye (and over what shows through).
            cairo_save(cr);
            ellipsePath(cr, x, y, f.rx, f.ry);
            cairo_clip(cr);
            setLinear(cr, 0, y - f.ry, 0, y - f.ry * 0.2, {{0, palette::kOutline, 0.35}, {1, palette::kOutline, 0}});
            cairo_paint(cr);
            cairo_restore(cr);
            ellipsePath(cr, x, y, f.rx, f.ry);
            strokeColour(cr, palette::kOutline, 2.6);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // The scale applies to the path alone. It is undone before the stroke so that the
            // thicker upper lid keeps an even width instead of being stretched with the ellipse.
            cairo_scale(cr, f.rx, f.ry);
            cairo_arc(cr, 0, 0, 1, M_PI * 1.08, M_PI * 1.92);
            cairo_restore(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeColour(cr, palette::kOutline, 3.8);
            if (look.lashes) {
                for (int i = 0; i < 2; ++i) {
                    // Measured from straight up towards the outer corner, the two lashes sit at
                    // about 54 and 76 degrees. The second is longer sideways and rises less, 1.8
                    // units against 3.4.
                    const double a = -M_PI / 2 + side * (0.95 + i * 0.38);
                    const double px = x + std::cos(a) * f.rx * 0.98, py = y + std::sin(a) * f.ry * 0.98;
                    cairo_move_to(cr, px, py);
                    cairo_line_to(cr, px + side * (3.6 + i * 0.6), py - 3.4 + i * 1.6);
                }
                strokeColour(cr, palette::kOutline, 2.2);
            }
        } else {
            // The same skin pattern as the face makes this patch blend in, while covering blush or
            // hair colour that reaches the eye area.
            ellipsePath(cr, x, y, f.rx + 1.2, f.ry + 1.2);
            cairo_set_source(cr, skin);
            cairo_fill(cr);
            // A soft lid crease and the closed line, curving down like a content smile.
            cairo_move_to(cr, x - f.rx * 0.95, y - 1.5);
            cairo_curve_to(cr, x - f.rx * 0.5, y + f.ry * 0.55, x + f.rx * 0.5, y + f.ry * 0.55, x + f.rx * 0.95,
                           y - 1.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeColour(cr, palette::kOutline, 3.0);
            cairo_move_to(cr, x - f.rx * 0.7, y - f.ry * 0.45);
            cairo_curve_to(cr, x - f.rx * 0.3, y - f.ry * 0.7, x + f.rx * 0.3, y - f.ry * 0.7, x + f.rx * 0.7,
                           y - f.ry * 0.45);
            strokeColour(cr, look.skin.shade(-0.2), 1.4, 0.7);
            if (look.lashes) {
                const double ox = x + side * f.rx * 0.92, oy = y - 1.0;
                cairo_move_to(cr, ox, oy);
                cairo_line_to(cr, ox + side * 3.8, oy + 1.8);
                cairo_move_to(cr, ox - side * 3.2, oy + 3.8);
                cairo_line_to(cr, ox - side * 0.8 + side * 2.6, oy + 6.8);
                strokeColour(cr, palette::kOutline, 2.0);
            }
        }
    }
}

// The lens radius is 3.6 more than the larger eye radius, so the frame clears the eye hole: 14 and
// 16 give 19.6. Tint and glints stay partly transparent and are painted after the holes are cut,
// so the eyes remain visible behind them.
void glasses(cairo_t* cr, const Look& look, const Face& f) {
    if (!look.glasses) return;
    const double r = std::max(f.rx, f.ry) + 3.6;
    const Rgb frame = look.hairStyle == Hair::Bun ? Rgb::hex(0xB0569A) : Rgb::hex(0x8A5A2B);
    for (int side : {-1, 1}) {
        const double x = eyeX(f, side);
        // Faint lens tint and a glint over whatever shows through.
        cairo_arc(cr, x, f.ey, r, 0, 2 * M_PI);
        setColour(cr, Rgb::hex(0xDFF2FF), 0.14);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_arc(cr, x, f.ey, r, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_move_to(cr, x - r * 0.7, f.ey + r * 0.1);
        cairo_line_to(cr, x - r * 0.1, f.ey - r * 0.75);
        strokeColour(cr, palette::kWhite, 3.0, 0.55);
        cairo_move_to(cr, x - r * 0.35, f.ey + r * 0.4);
        cairo_line_to(cr, x + r * 0.15, f.ey - r * 0.3);
        strokeColour(cr, palette::kWhite, 1.4, 0.45);
        cairo_restore(cr);
    }
    // Rims, bridge and side arms form one path, built twice for a dark line of 4.4 under a
    // coloured one of 2.2. Each rim starts a new sub-path; without that, Cairo would join it to
    // the previous point with a straight line.
    auto frames = [&] {
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, eyeX(f, side), f.ey, r, 0, 2 * M_PI);
        }
        cairo_move_to(cr, f.ex - f.dx + r * 0.92, f.ey - 3);
        cairo_curve_to(cr, f.ex - 3, f.ey - 7, f.ex + 3, f.ey - 7, f.ex + f.dx - r * 0.92, f.ey - 3);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, eyeX(f, side) + side * r, f.ey - 2);
            cairo_line_to(cr, f.hx + side * (f.R - 1), f.ey - 4);
        }
    };
    frames();
    strokeColour(cr, palette::kOutline, 4.4);
    frames();
    strokeColour(cr, frame, 2.2);
}

void earrings(cairo_t* cr, const Look& look, const Face& f) {
    if (!look.earrings) return;
    for (int side : {-1, 1}) {
        // Hangs near the lower end of the ear, whose centre is at ey + 5 and whose half height is
        // 0.25 * R. The hoop's centre lies 9 below this point with radius 9, so its top touches
        // the ear here.
        const double x = f.hx + side * (f.R - 1), y = f.ey + 5 + f.R * 0.22;
        if (look.hairStyle == Hair::Afro) {
            cairo_arc(cr, x, y + 9, 9, 0, 2 * M_PI);
            strokeColour(cr, palette::kOutline, 4.6);
            cairo_arc(cr, x, y + 9, 9, 0, 2 * M_PI);
            strokeColour(cr, Rgb::hex(0xFFC23A), 2.4);
            cairo_arc(cr, x, y + 9, 9, M_PI * 1.1, M_PI * 1.4);
            strokeColour(cr, palette::kWhite, 1.0, 0.8);
        } else {
            cairo_arc(cr, x, y + 3, 3.4, 0, 2 * M_PI);
            food::fillRound(cr, Rgb::hex(0xF4F0EA), x, y + 3, 3.4, 1.6);
        }
    }
}

}  // namespace

// A negative brows.r means the look sets no brow colour. The hijab case needs a fixed brown
// because `hair` holds the scarf's colour there. The variants in CustomerFamily.cpp store this
// result in their tinted look, which keeps the brows unchanged when the hair colour changes.
Rgb browColour(const Look& look) {
    if (look.brows.r >= 0) return look.brows;
    if (look.hairStyle == Hair::Hijab) return Rgb::hex(0x3A2418);
    // Fair or grey hair gets brows a shade browner so that they still read.
    const Rgb c = look.hair.shade(-0.3);
    // The test uses the darkened colour: an average of 0.5 is mixed with brown, 0.3 is kept as it
    // is.
    return (c.r + c.g + c.b) / 3 > 0.45 ? c.mix(Rgb::hex(0x6B4A33), 0.6) : c;
}

// Other pictures are cut from, or compared pixel by pixel with, the result, so equal arguments
// must give equal pixels. A new detail that depends on expression or eyes must also fit the ovals
// of sadRegions or eyeRegions, or the overlays will lose it. The outer save and restore undo the
// line joins and caps set along the way.
void drawBody(cairo_t* cr, const Look& look, const Face& f, Expression expression, Eyes eyes) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_pattern_t* skin = skinPaint(look, f);
    backHair(cr, look, f);
    neck(cr, look, f);
    outfit(cr, look, f);
    midHair(cr, look, f);
    ears(cr, look, f, skin);
    facePath(cr, f, look);
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, kOutlineW);
    cheeks(cr, look, f);
    wrinkles(cr, look, f);
    facialHair(cr, look, f);
    mouth(cr, look, f, expression);
    nose(cr, look, f);
    moustache(cr, look, f);
    brows(cr, look, f, expression);
    // Hair in front, glasses and earrings follow the cut, so they can cross the holes; moved
    // before it, the parts over the eyes would be erased.
    eyeHoles(cr, look, f, eyes, skin);
    frontHair(cr, look, f);
    glasses(cr, look, f);
    earrings(cr, look, f);
    cairo_pattern_destroy(skin);
    cairo_restore(cr);
}

// Each white is 3 units larger than its hole, so its edge hides behind the body. The picture made
// for it in CustomerFamily.cpp allows 4 units around the holes, which leaves 1 spare if this
// margin grows.
void drawEyeWhites(cairo_t* cr, const Look&, const Face& f) {
    for (int side : {-1, 1}) {
        const double x = eyeX(f, side);
        ellipsePath(cr, x, f.ey, f.rx + 3, f.ry + 3);
        setRadial(cr, x - f.rx * 0.2, f.ey + f.ry * 0.2, x, f.ey, f.ry * 1.25,
                  {{0, palette::kWhite}, {0.7, Rgb::hex(0xF3F6FA)}, {1, Rgb::hex(0xD6DDE8)}});
        cairo_fill(cr);
    }
}

// The pupils sit 1 unit below the eye centre. Highlight offsets are not mirrored by side, so both
// eyes appear lit from the same direction. Iris and outline reach irisR + 0.6 sideways, within the
// irisR + 2 that the pupil picture allows.
void drawPupils(cairo_t* cr, const Look& look, const Face& f) {
    for (int side : {-1, 1}) {
        const double x = eyeX(f, side), y = f.ey + 1, r = f.irisR;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setRadial(cr, x, y + r * 0.3, x, y, r,
                  {{0, look.iris.shade(0.35)}, {0.65, look.iris}, {1, look.iris.shade(-0.35)}});
        cairo_fill_preserve(cr);
        strokeColour(cr, palette::kOutline, 1.2);
        cairo_arc(cr, x, y, r * 0.52, 0, 2 * M_PI);
        setColour(cr, Rgb::hex(0x1E120C));
        cairo_fill(cr);
        // Catch-lights: the big one up-right, a small one down-left.
        cairo_arc(cr, x + r * 0.35, y - r * 0.38, r * 0.34, 0, 2 * M_PI);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
        cairo_arc(cr, x - r * 0.4, y + r * 0.42, r * 0.16, 0, 2 * M_PI);
        setColour(cr, palette::kWhite, 0.85);
        cairo_fill(cr);
    }
}

}  // namespace artgen::customer
