/*
 * Draws shared building blocks for the artwork with Cairo: outlined lettering, stars, clouds,
 * backdrops, buttons, cards and ribbons. Path builders such as starPath add geometry to the
 * context, and the drawing functions paint it in layers from back to front. The current path links
 * these steps, so whether a fill or stroke preserves it decides what the next call works on. Title
 * lettering goes from measureText through a squeeze factor into one layered routine. cairo_save
 * and cairo_restore bring back colour, clip and line settings but not the path; fillGradient and
 * strokeOutline use neither, so their source and line width stay set.
 */
#include "families/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>

namespace artgen::screen {

namespace {

// Builds the path of `text` centred at (cx, cy), squeezed in x by `squeeze`.
void centredTextPath(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
                     double squeeze = 1.0) {
    selectFont(cr, font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_save(cr);
    // Cairo stores path points already transformed, so the letters stay squeezed after the restore
    // while later strokes keep an even width on all sides.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, squeeze, 1.0);
    // The bearings give the offset from the text origin to the ink box. Subtracting them centres
    // the visible ink on (cx, cy) rather than the baseline origin.
    cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
}

// Paints one string in layers from back to front: shadow, depth, outline, rim, face, gloss. Each
// stroke is centred on the letter edge and its inner half gets covered by a later fill, hence the
// doubled outlineWidth.
void titleTextSqueezed(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
                       double squeeze, const TitleStyle& style) {
    const TextBox box = measureText(text, font, size);
    const double y0 = cy - box.height / 2, y1 = cy + box.height / 2;
    cairo_save(cr);
    // Soft shadow below.
    centredTextPath(cr, text, font, size, cx, cy + style.shadowDrop + 2, squeeze);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_set_line_width(cr, style.outlineWidth * 2 + 3);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Extruded depth in the outline colour.
    for (double d = style.shadowDrop; d > 0; d -= 1.0) {
        // Runs from the deepest copy upwards: a shadowDrop of 4 paints at offsets 4, 3, 2 and 1,
        // and the face at offset 0 then covers them.
        centredTextPath(cr, text, font, size, cx, cy + d, squeeze);
        setColour(cr, style.outline.shade(-0.15));
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    // This one path serves the outline, the rim, the gradient fill and the clip, so every step up
    // to the clip has to preserve it.
    centredTextPath(cr, text, font, size, cx, cy, squeeze);
    setColour(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    // A thin light rim just inside the outline lifts the letters off it.
    setColour(cr, style.top.shade(0.6));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    fillGradient(cr, y0, y1, style.top, style.bottom, true);
    // Gloss on the upper half.
    cairo_clip(cr);
    // The clip has consumed the letter path and now confines painting to the letters. The gloss
    // fades to zero at cy, exactly where its rectangle ends, so no edge shows across the middle.
    // The final restore lifts the clip.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, cy);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, style.glossAlpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, cx - box.width, y0 - 10, box.width * 2, cy - y0 + 10);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace

// Measures on a throwaway 1x1 surface, so no target context is needed and no caller's scale
// affects the result. The size is that of the ink, without the outline or any trailing spaces.
TextBox measureText(const std::string& text, Font font, double size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    selectFont(cr, font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {ext.width, ext.height};
}

void titleText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
               const TitleStyle& style) {
    titleTextSqueezed(cr, text, font, size, cx, cy, 1.0, style);
}

void titleTextFit(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, double maxWidth,
                  const TitleStyle& style) {
    // The outline adds its width on both sides. Ink 380 wide with an outline of 10 gives 400, so a
    // maxWidth of 300 squeezes by 0.75, while 500 would give 1.25 and is capped at 1 so that short
    // text is not stretched.
    const double w = measureText(text, font, size).width + style.outlineWidth * 2;
    titleTextSqueezed(cr, text, font, size, cx, cy, std::min(1.0, maxWidth / w), style);
}

void captionText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, Rgb fill,
                 double outlineWidth, Rgb outline) {
    cairo_save(cr);
    centredTextPath(cr, text, font, size, cx, cy + 1.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    // With a zero outline width both strokes are skipped and plain filled text with its shadow
    // remains.
    if (outlineWidth > 0) {
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    centredTextPath(cr, text, font, size, cx, cy);
    if (outlineWidth > 0) {
        setColour(cr, outline);
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn puts the first tip at the top, since y points down. Five
        // points give ten vertices 36 degrees apart, with even ones on outerR and odd ones on
        // innerR.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outerR : innerR;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Adds a base and five overlapping circles to the current path without painting. The seed fixes
// the jitter, so equal arguments give the same outline again.
void cloudPath(cairo_t* cr, double x, double y, double w, double h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-0.08, 0.08);
    // Base: a flat rounded lozenge along the bottom.
    const double baseH = h * 0.42;
    roundedRectPath(cr, x + w * 0.04, y + h - baseH, w * 0.92, baseH, baseH / 2);
    // Puffs: big in the middle, smaller towards the ends.
    const int puffs = 5;
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        const double bulge = std::sin(t * M_PI);
        // Without jitter, t runs 0.1, 0.3, 0.5, 0.7, 0.9, which makes the middle radius 0.52h and
        // the end ones about 0.31h. Radius and position draw from the same generator, so
        // reordering these lines changes the shape for a given seed.
        const double r = h * (0.22 + 0.3 * bulge + jitter(rng) * 0.5);
        const double px = x + w * (0.12 + 0.76 * t + jitter(rng) * 0.3);
        const double py = y + h - baseH * 0.55 - r * 0.55 - h * 0.08 * bulge;
        // Without a new sub-path, the arc would be joined to the previous shape by a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
    }
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, x, y, w, h);
    fillGradient(cr, y, y + h, top, bottom);
}

void drawCloud(cairo_t* cr, double x, double y, double w, double h, unsigned seed) {
    cairo_save(cr);
    // The puffs overlap, and an even-odd rule would cut holes where two circles cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Soft blue underside shadow, then the white body, then a rim light on top.
    cairo_save(cr);
    cairo_translate(cr, 0, h * 0.05);
    // Uses the same seed as the body below, so the shadow matches its outline.
    cloudPath(cr, x, y, w, h, seed);
    cairo_set_source_rgba(cr, 0.35, 0.55, 0.75, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    cloudPath(cr, x, y, w, h, seed);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.97, 0.99, 1);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 0.80, 0.89, 0.97);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void drawStar(cairo_t* cr, double cx, double cy, double r, Rgb base, double rotation, double outline) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    starPath(cr, cx, cy + r * 0.08, r, r * 0.5, 5, rotation);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
    cairo_fill(cr);
    starPath(cr, cx, cy, r, r * 0.5, 5, rotation);
    // Keeps the path so that the outline can follow the same star.
    fillGradient(cr, cy - r, cy + r, base.shade(0.35), base.shade(-0.12), true);
    if (outline > 0) strokeOutline(cr, outline);
    // With no outline the star path is still pending here, and the highlight fill would whiten the
    // whole star along with the facet.
    cairo_new_path(cr);
    // Facet light on the upper-left arms.
    starPath(cr, cx - r * 0.06, cy - r * 0.08, r * 0.55, r * 0.26, 5, rotation);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Floods the entire clip region with `a`, then lays wedges of `b` over it; a caller wanting a
// smaller area has to clip first.
void sunburst(cairo_t* cr, double cx, double cy, int rays, Rgb a, Rgb b, double rotation) {
    cairo_save(cr);
    setColour(cr, a);
    cairo_paint(cr);
    setColour(cr, b);
    const double R = 3000;
    for (int i = 0; i < rays; ++i) {
        // Each wedge takes half of its slot: 12 rays make 30 degree slots with 15 degrees of `b`
        // and 15 of `a`. The rotation is in radians.
        const double a0 = rotation + i * 2 * M_PI / rays, a1 = a0 + M_PI / rays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + R * std::cos(a0), cy + R * std::sin(a0));
        cairo_line_to(cr, cx + R * std::cos(a1), cy + R * std::sin(a1));
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void vignette(cairo_t* cr, double w, double h, double alpha) {
    cairo_save(cr);
    // The centre stays clear up to the inner radius. For 800 by 600 the radii are 210 and 600, and
    // a corner 500 away gets about 74% of `alpha`. Both stops share one colour, so only the
    // opacity changes.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.25, 0.1, 0.02, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.25, 0.1, 0.02, alpha);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points of each curve sit together near the centre, which pulls the sides
    // inwards and leaves four thin tips.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, bool pressed) {
    cairo_save(cr);
    // The shift uses the radius before it shrinks. With r = 50 the face moves down 2 and shrinks
    // to 48, and the plate centre lies 3.92 below the original cy instead of 4.5, so the face
    // sinks while the plate hardly moves.
    if (pressed) {
        base = base.shade(-0.18);
        cy += r * 0.04;
        r *= 0.96;
    }
    // The dark rim doubles as a base plate: it is offset down for thickness.
    const double lift = pressed ? r * 0.04 : r * 0.09;
    dropShadow(cr, cx, cy + lift + r * 0.1, r * 0.98, r * 0.9, 0.3);
    cairo_arc(cr, cx, cy + lift, r - 1.5, 0, 2 * M_PI);
    fillOutlined(cr, base.shade(-0.45), 3.0);
    cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
    fillShaded(cr, base.shade(0.1), cy - r, cy + r, 3.0);
    // Inner face, slightly darker so the bevel reads.
    cairo_arc(cr, cx, cy + r * 0.02, r * 0.8, 0, 2 * M_PI);
    fillGradient(cr, cy - r * 0.8, cy + r * 0.8, base.shade(0.05), base.shade(-0.15));
    if (!pressed)
        gloss(cr, cx - r * 0.55, cy - r * 0.78, r * 1.1, r * 0.6, 0.5);
    else
        gloss(cr, cx - r * 0.5, cy - r * 0.74, r * 1.0, r * 0.5, 0.25);
    cairo_restore(cr);
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base, bool pressed) {
    cairo_save(cr);
    if (pressed) base = base.shade(-0.18);
    // The base plate starts at y + 5.5 in both states (1.5 + 4 released, 4 + 1.5 pressed) and ends
    // at y + h, so only the face moves. The height must exceed 5.5 for the face to have any size.
    const double lift = pressed ? 1.5 : 4.0;
    const double faceH = h - 4.0 - 1.5;
    const double fy = y + 1.5 + (pressed ? 2.5 : 0.0);
    dropShadow(cr, x + w / 2, y + h - 2, w * 0.5, 6, 0.25);
    roundedRectPath(cr, x + 1.5, fy + lift, w - 3, faceH, faceH / 2);
    fillOutlined(cr, base.shade(-0.45), 3.0);
    roundedRectPath(cr, x + 1.5, fy, w - 3, faceH, faceH / 2);
    fillShaded(cr, base, fy, fy + faceH, 3.0);
    gloss(cr, x + faceH * 0.35, fy + 3, w - faceH * 0.7, faceH * 0.42, pressed ? 0.25 : 0.5);
    cairo_restore(cr);
}

void card(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base) {
    cairo_save(cr);
    roundedRectPath(cr, x + 2, y + 7, w, h, radius);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0.0, 0.22);
    cairo_fill(cr);
    roundedRectPath(cr, x, y, w, h, radius);
    fillShaded(cr, base, y, y + h, 3.5);
    // The inner line sits 7 units in, so its corners are tighter: a radius of 20 becomes 14, and
    // small radii stop at 2. Width and height need to be above 14.
    roundedRectPath(cr, x + 7, y + 7, w - 14, h - 14, std::max(2.0, radius - 6));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb base) {
    cairo_save(cr);
    const double x0 = cx - w / 2, x1 = cx + w / 2, top = cy - h / 2, bot = cy + h / 2;
    // The tails reach 0.9h past each end and 0.35h below the band, so the drawn ribbon is w + 1.8h
    // wide: 390 for w = 300 and h = 50.
    const double tail = h * 0.9, drop = h * 0.35;
    // Tails behind, darker, with a V notch.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side < 0 ? x0 : x1;
        // `side` mirrors the shape for left and right. The tail begins 0.2h inside the band's end,
        // so the two overlap without a gap.
        cairo_move_to(cr, ex - side * h * 0.2, top + drop);
        cairo_line_to(cr, ex + side * tail, top + drop);
        cairo_line_to(cr, ex + side * tail * 0.65, (top + bot) / 2 + drop);
        cairo_line_to(cr, ex + side * tail, bot + drop);
        cairo_line_to(cr, ex - side * h * 0.2, bot + drop);
        cairo_close_path(cr);
        fillShaded(cr, base.shade(-0.3), top + drop, bot + drop, 3.0);
        // Fold shadow.
        cairo_move_to(cr, ex, bot);
        cairo_line_to(cr, ex + side * h * 0.3, bot + drop);
        cairo_line_to(cr, ex, bot + drop);
        cairo_close_path(cr);
        fillOutlined(cr, base.shade(-0.55), 2.5);
    }
    // Front band, gently arched.
    cairo_move_to(cr, x0, top);
    // Control points raised by 0.25h lift the curve's middle by three quarters of that, about
    // 0.19h, which is why the gradient below starts 0.2h above `top`. The lower edge bends
    // equally, keeping the band's height even.
    cairo_curve_to(cr, x0 + w * 0.3, top - h * 0.25, x1 - w * 0.3, top - h * 0.25, x1, top);
    cairo_line_to(cr, x1, bot);
    cairo_curve_to(cr, x1 - w * 0.3, bot - h * 0.25, x0 + w * 0.3, bot - h * 0.25, x0, bot);
    cairo_close_path(cr);
    fillShaded(cr, base, top - h * 0.2, bot, 3.5);
    // Stitched edges.
    cairo_save(cr);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, x0 + 8, top + 6);
    // Reuses the band's control points shifted 6 units inwards, so the stitches follow the arch;
    // change both curves together.
    cairo_curve_to(cr, x0 + w * 0.3, top - h * 0.25 + 6, x1 - w * 0.3, top - h * 0.25 + 6, x1 - 8, top + 6);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + 8, bot - 6);
    cairo_curve_to(cr, x0 + w * 0.3, bot - h * 0.25 - 6, x1 - w * 0.3, bot - h * 0.25 - 6, x1 - 8, bot - 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

// Fills the current path with colours running from y0 to y1; parts beyond either end take the
// nearest end colour. With `preserve` the path stays for a following stroke or clip.
void fillGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // The context holds its own reference to the pattern, so releasing ours here leaves the source
    // usable.
    cairo_pattern_destroy(g);
}

void strokeOutline(cairo_t* cr, double width, bool preserve) {
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, width);
    if (preserve)
        cairo_stroke_preserve(cr);
    else
        cairo_stroke(cr);
}

}  // namespace artgen::screen
