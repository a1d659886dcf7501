#pragma once

// The one parametric drawing of a customer. Everything is drawn in the body picture's
// Cairo coordinates, so the overlays (eye whites, pupils, sad face, closed eyes) are the
// same drawing cut out at their own positions and line up with the body exactly.

#include <cairo.h>

#include <vector>

#include "families/CustomerLook.h"

namespace artgen::customer {

enum class Expression { Happy, Sad };
enum class Eyes { Open, Closed };

// Face layout in body-picture Cairo coordinates (y down), derived from the placement.
struct Face {
    double W, H;
    double ex, ey;  // midpoint between the eyes
    double dx;      // half the distance between the eye centres
    double rx, ry;  // eye holes
    double irisR;
    double hx, hy, R, topH, botH;  // head ellipse-ish: centre, half width, up and down reach
    double mouthX, mouthY, noseY, browY, chinY;
    double neckHalf, torsoTop, shoulderHalf;
};
Face faceFor(const Placement& p, const Look& look);

struct Oval {
    double cx, cy, rx, ry;
};
// Where the sad face differs from the happy one (mouth and brows) and where closed eyes
// differ from open ones: the overlays are the body drawn again, kept to these ovals.
std::vector<Oval> sadRegions(const Face& f, const Look& look);
std::vector<Oval> eyeRegions(const Face& f);

// The brows' colour: the look's own, or a shade of its hair that still reads on fair hair.
Rgb browColour(const Look& look);

// The body picture: eye holes are transparent unless `eyes` is Closed (then lids cover them).
void drawBody(cairo_t* cr, const Look& look, const Face& f, Expression expression, Eyes eyes);
// The whites that show through the holes, and the pupils drawn over them.
void drawEyeWhites(cairo_t* cr, const Look& look, const Face& f);
void drawPupils(cairo_t* cr, const Look& look, const Face& f);

}  // namespace artgen::customer
