#pragma once

// Painting steps every family of pictures shares.

#include <cairo.h>

#include "core/Image.h"
#include "core/Style.h"

namespace artgen {

// A child picture of w x h whose centre sits at the y-up position (cx, cy) of a parent
// picture of height parentH: the context is translated so that drawing happens in the
// parent's Cairo coordinates, and the child lines up with its parent exactly.
Image childPicture(int w, int h, double parentH, double cx, double cy);

// Strokes the current path with a colour (keeping the path when `preserve`).
void strokeColour(cairo_t* cr, Rgb colour, double width, double alpha = 1.0, bool preserve = false);

// A soft round glow: a radial fade from `alpha` at the centre to transparent at r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);

}  // namespace artgen
