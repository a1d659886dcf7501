#pragma once

// The rating stars of the result and level selection screens, drawn alike at every size
// so that a level's stars read the same under its button as on its result screen, and the
// small pictures that go with them. Cairo picture coordinates (y down).

#include "core/Style.h"

namespace artgen::screen {

// An earned star: gold, glossy, with a warm rim and a drop shadow; about 2r across, turned
// by `rotation` radians (the light stays top left).
void drawRatingStar(cairo_t* cr, double cx, double cy, double r, double rotation = 0);
// A star place not (yet) earned: a recessed socket of the same shape, so that the earned
// star covers it exactly.
void drawStarSocket(cairo_t* cr, double cx, double cy, double r, double rotation = 0);

// A customer's head and shoulders, the sign of "customers served", about 2r across.
void drawCustomerIcon(cairo_t* cr, double cx, double cy, double r);

// A cream plaque (x, y, w, h) with a round icon well at its left end, `iconWidth` wide,
// where the caller draws the icon (none when 0); the rest is left for a label.
void iconPlaque(cairo_t* cr, double x, double y, double w, double h, double iconWidth);

}  // namespace artgen::screen
