// The ten customers: for each, the body with see-through eye holes, the eye whites and
// pupils that show through them, the sad face and the closed eyes laid over it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "families/CustomerDraw.h"
#include "families/FoodPaint.h"

namespace artgen::customer {
namespace {

// The smallest picture centred at the y-up position (x, y) of the body that holds all
// the ovals, drawn as the body again (with `expression` and `eyes`) kept to those ovals.
Image overlay(const Look& look, const Face& f, double x, double y, const std::vector<Oval>& ovals,
              Expression expression, Eyes eyes) {
    const double cx = x, cy = f.H - y;
    double halfW = 0, halfH = 0;
    for (const auto& o : ovals) {
        halfW = std::max({halfW, std::abs(o.cx - o.rx - cx), std::abs(o.cx + o.rx - cx)});
        halfH = std::max({halfH, std::abs(o.cy - o.ry - cy), std::abs(o.cy + o.ry - cy)});
    }
    const int w = static_cast<int>(std::ceil(2 * halfW + 4)), h = static_cast<int>(std::ceil(2 * halfH + 4));
    Image img = childPicture(w, h, f.H, x, y);
    cairo_t* cr = img.cr();
    // The body is flattened first and only then cut to the ovals: clipping every layer on
    // its own would let the hair and clothes under the face leak through the soft edge of
    // the cut, leaving a dark ring on the skin where the overlay ends.
    cairo_push_group(cr);
    drawBody(cr, look, f, expression, eyes);
    cairo_pop_group_to_source(cr);
    // A hard edge: inside the ovals the overlay matches the body pixel for pixel, so there
    // is nothing to smooth, while half-covered edge pixels would leave a faint ring after
    // the renderer's 8-bit blending.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const auto& o : ovals)
        ellipsePath(cr, o.cx, o.cy, o.rx, o.ry);
    cairo_fill(cr);
    return img;
}

void customer(Output& out, int n) {
    const Placement& p = kPlacements[n - 1];
    const Look& look = looks[n - 1];
    const Face f = faceFor(p, look);
    const std::string dir = "playing scene/characters/" + std::to_string(n) + "/";

    Image body(p.width, p.height);
    drawBody(body.cr(), look, f, Expression::Happy, Eyes::Open);
    out.png(dir + "character" + std::to_string(n) + ".png", body);

    {
        const int w = static_cast<int>(std::ceil(2 * (f.dx + f.rx + 4))),
                  h = static_cast<int>(std::ceil(2 * (f.ry + 4)));
        Image whites = childPicture(w, h, f.H, p.eyeX, p.eyeY);
        drawEyeWhites(whites.cr(), look, f);
        out.png(dir + "eyeBall.png", whites);
    }
    {
        const int w = static_cast<int>(std::ceil(2 * (f.dx + f.irisR + 2)));
        const int h = static_cast<int>(std::ceil(2 * (f.irisR + 4)));
        Image pupils = childPicture(w, h, f.H, p.eyeX, p.eyeY);
        drawPupils(pupils.cr(), look, f);
        out.png(dir + "lense.png", pupils);
    }
    out.png(dir + "sad.png", overlay(look, f, p.sadX, p.sadY, sadRegions(f, look), Expression::Sad, Eyes::Open));
    out.png(dir + "closeEyes.png",
            overlay(look, f, p.closedX, p.closedY, eyeRegions(f), Expression::Happy, Eyes::Closed));
}

void customersFamily(Output& out) {
    for (int n = 1; n <= kCustomerCount; ++n)
        customer(out, n);
}

}  // namespace

ARTGEN_FAMILY("customers", customersFamily);

}  // namespace artgen::customer
