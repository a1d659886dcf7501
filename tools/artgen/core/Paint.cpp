/*
 * Places child pictures in their parent's coordinates and paints strokes and radial glows on a
 * Cairo context.
 */
#include "core/Paint.h"

#include <cmath>

namespace artgen {

// A 40 x 20 child centred at (100, 30) in a parent 200 high is shifted by (-80, -160), so the
// parent's Cairo point (100, 170) lands on the child's centre (20, 10).
Image childPicture(int w, int h, double parentH, double cx, double cy) {
    Image img(w, h);
    cairo_translate(img.cr(), -(cx - w / 2.0), -((parentH - cy) - h / 2.0));
    return img;
}

void strokeColour(cairo_t* cr, Rgb colour, double width, double alpha, bool preserve) {
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    if (preserve)
        cairo_stroke_preserve(cr);
    else
        cairo_stroke(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    // The arc joins any path still held by the context, so callers should start with an empty one.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace artgen
