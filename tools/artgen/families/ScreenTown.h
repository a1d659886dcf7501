#pragma once

// Street and landscape pieces for the screen backgrounds: the pizzeria front, awnings,
// houses, trees, hills, a sidewalk and small props. Cairo coordinates (y down).

#include "core/Style.h"

namespace artgen::screen {

// Striped awning with a scalloped edge hanging from (x, y) across w, h tall.
void awning(cairo_t* cr, double x, double y, double w, double h, int stripes, Rgb a, Rgb b);
// Brick wall filling (x, y, w, h) with staggered bricks.
void brickWall(cairo_t* cr, double x, double y, double w, double h, Rgb base);
// A glowing shop window showing the warm kitchen inside.
void shopWindow(cairo_t* cr, double x, double y, double w, double h);
// Sidewalk from y to the bottom of the picture (w wide).
void sidewalk(cairo_t* cr, double y, double w, double bottom);
void pottedPlant(cairo_t* cr, double cx, double bottom, double s);
void lampPost(cairo_t* cr, double x, double bottom, double h);
void roundTree(cairo_t* cr, double cx, double bottom, double s, Rgb leaves);
// A small house with a pitched roof, its bottom edge at `bottom`.
void house(cairo_t* cr, double x, double bottom, double w, double h, Rgb wall, Rgb roof);
// A rolling hill band: the area under a wavy line at height y, down to `bottom`.
void hill(cairo_t* cr, double y, double amplitude, double phase, double w, double bottom, Rgb colour);
// A string of little pennant flags drooping from (x0, y0) to (x1, y1).
void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags);
// A sandwich-board chalkboard, its bottom at `bottom`, with up to two lines of text.
void chalkboard(cairo_t* cr, double cx, double bottom, double s, const char* line1, const char* line2);
// A checked tablecloth filling (x, y, w, h).
void checkerCloth(cairo_t* cr, double x, double y, double w, double h, double cell, Rgb a, Rgb b);
// Wooden plank fill (x, y, w, h).
void woodPlanks(cairo_t* cr, double x, double y, double w, double h, double plank, Rgb base);

}  // namespace artgen::screen
