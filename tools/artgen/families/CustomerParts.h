#pragma once

// Parts of the customer drawing shared between its source files: paints, the head and
// torso outlines, and the hair and outfit layers.

#include <cairo.h>

#include <functional>
#include <vector>

#include "families/CustomerDraw.h"

namespace artgen::customer {

constexpr double kOutlineW = 2.5;

// Paint sources (the caller destroys them).
cairo_pattern_t* skinPaint(const Look& look, const Face& f);
cairo_pattern_t* verticalPaint(Rgb base, double y0, double y1, double light = 0.25, double dark = 0.18);

// Several overlapping shapes drawn as one silhouette: one outline around the union and
// one fill over it.
using Shape = std::function<void(cairo_t*)>;
void silhouette(cairo_t* cr, const std::vector<Shape>& parts, cairo_pattern_t* fill, double lw = kOutlineW);

void facePath(cairo_t* cr, const Face& f, const Look& look, double grow = 0);
void torsoPath(cairo_t* cr, const Face& f);

// Hair (and the hijab) behind the head, and in front of the face.
void backHair(cairo_t* cr, const Look& look, const Face& f);
// Hair that falls in front of the clothes but behind the head (a tail over the shoulder).
void midHair(cairo_t* cr, const Look& look, const Face& f);
void frontHair(cairo_t* cr, const Look& look, const Face& f);
// The clothes over the torso, with collars, prints and what hangs round the neck.
void outfit(cairo_t* cr, const Look& look, const Face& f);

}  // namespace artgen::customer
