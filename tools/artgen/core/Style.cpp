/*
 * Turns colours and cairo calls into the shared look that the drawing code uses. A path builder
 * leaves its shape on the context, a fill then paints it, outlines it and normally clears it, so
 * each shape is built and painted before the next one starts. The shadow, gloss and text helpers
 * build and consume their own path and put the context's source, transform and font back
 * afterwards. Fonts go from a file lookup to a process-wide cache of faces, which the text code
 * sets on a context at the wanted size.
 */
#include "core/Style.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace artgen {

Rgb Rgb::shade(double t) const {
    if (t >= 0) return mix(Rgb(1, 1, 1), t);
    return mix(Rgb(0, 0, 0), -t);
}

// Moves each channel linearly towards the other colour with no clamping: t of 0 keeps this colour,
// 1 gives the other, and values outside 0..1 overshoot. A channel of 0.5 mixed 0.12 towards black
// becomes 0.44.
Rgb Rgb::mix(Rgb o, double t) const {
    return Rgb(r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so that opposite corners never overlap: a 20 by
    // 10 box asked for radius 8 gets 5.
    radius = std::min({radius, w / 2, h / 2});
    // Starts afresh so that the first arc isn't joined to an earlier current point. After that
    // cairo's own joining lines between the arcs draw the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Points are transformed as they enter the path, so the ellipse keeps its shape after the
    // restore, while a later stroke uses the caller's scale and has an even width. Both radii must
    // be nonzero, because cairo rejects a scale of zero and puts the context into an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double w, double h) {
    // Two lobes on top, point at the bottom; (cx, cy) is the centre of the box.
    const double top = cy - h / 2, bottom = cy + h / 2, left = cx - w / 2, right = cx + w / 2;
    cairo_new_sub_path(cr);
    // Starts at the notch between the lobes, goes down the left side to the point and returns up
    // the right with mirrored numbers, so a change to one side needs the same change on the other.
    // The curves don't reach their control points: the lobes peak about 0.08 of h below the top of
    // the box.
    cairo_move_to(cr, cx, top + h * 0.28);
    cairo_curve_to(cr, cx - w * 0.08, top - h * 0.02, left - w * 0.02, top + h * 0.02, left, top + h * 0.34);
    cairo_curve_to(cr, left + w * 0.02, top + h * 0.62, cx - w * 0.22, bottom - h * 0.14, cx, bottom);
    cairo_curve_to(cr, cx + w * 0.22, bottom - h * 0.14, right - w * 0.02, top + h * 0.62, right, top + h * 0.34);
    cairo_curve_to(cr, right + w * 0.02, top + h * 0.02, cx + w * 0.08, top - h * 0.02, cx, top + h * 0.28);
    cairo_close_path(cr);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void fillShaded(cairo_t* cr, Rgb base, double y0, double y1, double outlineWidth, bool preserve) {
    // The gradient runs in the caller's coordinates; above y0 and below y1 the end colours simply
    // continue.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb top = base.shade(0.28), bottom = base.shade(-0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // The outline goes on after the fill because it is centred on the path, and its inner half has
    // to cover the fill's edge.
    if (outlineWidth > 0) {
        setColour(cr, palette::kOutline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_stroke_preserve(cr);
    }
    if (!preserve) cairo_new_path(cr);
}

void fillOutlined(cairo_t* cr, Rgb base, double outlineWidth, bool preserve) {
    setColour(cr, base);
    cairo_fill_preserve(cr);
    if (outlineWidth > 0) {
        setColour(cr, palette::kOutline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_stroke_preserve(cr);
    }
    if (!preserve) cairo_new_path(cr);
}

void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is a unit circle stretched by the scale above, so the fade follows the ellipse.
    // With alpha 0.25 it is 0.25 at the centre, 0.15 at 60 percent of the way out and 0 at the
    // rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    // The arc is added to whatever path is pending, which cairo's save doesn't set aside, so
    // callers must arrive with an empty path.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    roundedRectPath(cr, x, y, w, h, std::min(w, h) / 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

std::string fontFile(Font font) {
    static const std::map<Font, std::vector<std::string>> candidates = {
        {Font::Title,
         {"/usr/share/fonts/truetype/lobster/Lobster.otf", "/usr/share/fonts/opentype/lobster/lobster.otf",
          "/usr/share/fonts/truetype/lobster/lobster.ttf"}},
        {Font::Button,
         {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
          "/usr/share/fonts/truetype/quicksand/Quicksand_Bold.ttf",
          "/usr/share/fonts/opentype/quicksand/Quicksand-Bold.otf"}},
        {Font::Label,
         {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
          "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}},
    };
    // The first existing file wins, so the order within each list is the order of preference.
    for (const auto& c : candidates.at(font))
        if (std::filesystem::exists(c)) return c;
    throw std::runtime_error(
        "font not found: install the packages in scripts/packages.txt (fonts-lobster, fonts-quicksand, "
        "fonts-liberation2)");
}

cairo_font_face_t* fontFace(Font font) {
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static std::map<Font, cairo_font_face_t*> faces;
    // The lock covers the lookup and the loading, since the map and the FreeType library are
    // shared by all threads. A failure throws before anything is cached, so a later call tries
    // again.
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = faces.find(font); it != faces.end()) return it->second;
    if (!library && FT_Init_FreeType(&library)) throw std::runtime_error("FreeType init failed");
    FT_Face face;
    const std::string file = fontFile(font);
    if (FT_New_Face(library, file.c_str(), 0, &face)) throw std::runtime_error("cannot open font " + file);
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cached faces are kept until the process ends; callers borrow the pointer and must not
    // destroy it, and the FreeType face under it has to stay open as long.
    faces[font] = cf;
    return cf;
}

void selectFont(cairo_t* cr, Font font, double size) {
    cairo_set_font_face(cr, fontFace(font));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opts = cairo_font_options_create();
    // Without hinting, glyph shapes and advances aren't snapped to the pixel grid, so text keeps
    // its proportions at every size.
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
}

void drawText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, Rgb fill,
              Rgb outlineColour, double outlineWidth) {
    cairo_save(cr);
    selectFont(cr, font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres the inked box, not the advance width or the baseline. With cx 100, width 40 and
    // bearing 2, x is 78 and the ink spans 80 to 120. Descenders therefore shift a word
    // vertically.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        setColour(cr, outlineColour);
        // The fill painted afterwards hides the inner half of the stroke, so doubling the width
        // leaves outlineWidth visible outside the letters.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
