// The ten customers: for each, the body with see-through eye holes, the eye whites and
// pupils that show through them, the sad face and the closed eyes laid over it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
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

// Other clothes for the second and third counter places, so that two customers of one look
// standing at the counter at once read as two people. Each is laid over the body as the
// pixels where the body in those clothes differs from the body itself.
constexpr int kOutfitVariants = 2;
Rgb variantClothes(const Look& look, int variant) {
    static const Rgb kPalette[] = {Rgb::hex(0x4FA9DE), Rgb::hex(0x6DBB4A), Rgb::hex(0xF2B43C),
                                   Rgb::hex(0x9A6BD0), Rgb::hex(0xF26B5B), Rgb::hex(0x3FB8A6)};
    // The two palette colours furthest from the look's own.
    std::vector<std::pair<double, Rgb>> byDistance;
    for (const Rgb& c : kPalette) {
        const double d =
            std::pow(c.r - look.clothes.r, 2) + std::pow(c.g - look.clothes.g, 2) + std::pow(c.b - look.clothes.b, 2);
        byDistance.emplace_back(-d, c);
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return byDistance[static_cast<size_t>(variant)].second;
}

Image outfitOverlay(const Image& body, const Look& look, const Face& f, int width, int height, int variant) {
    Look other = look;
    other.clothes = variantClothes(look, variant);
    Image variantBody(width, height);
    drawBody(variantBody.cr(), other, f, Expression::Happy, Eyes::Open);
    Image overlay(width, height);
    cairo_surface_t* a = cairo_get_target(body.cr());
    cairo_surface_t* b = cairo_get_target(variantBody.cr());
    cairo_surface_t* o = cairo_get_target(overlay.cr());
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    cairo_surface_flush(o);
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    unsigned char* po = cairo_image_surface_get_data(o);
    for (int y = 0; y < height; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(pa + static_cast<ptrdiff_t>(y) * stride);
        const auto* rb = reinterpret_cast<const uint32_t*>(pb + static_cast<ptrdiff_t>(y) * stride);
        auto* ro = reinterpret_cast<uint32_t*>(po + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            ro[x] = ra[x] == rb[x] ? 0u : rb[x];
    }
    cairo_surface_mark_dirty(o);
    return overlay;
}

void customer(Output& out, int n) {
    const Placement& p = kPlacements[n - 1];
    const Look& look = looks[n - 1];
    const Face f = faceFor(p, look);
    const std::string dir = "playing scene/characters/" + std::to_string(n) + "/";

    Image body(p.width, p.height);
    drawBody(body.cr(), look, f, Expression::Happy, Eyes::Open);
    out.png(dir + "character" + std::to_string(n) + ".png", body);
    for (int v = 0; v < kOutfitVariants; ++v)
        out.png(dir + "outfit" + std::to_string(v + 2) + ".png", outfitOverlay(body, look, f, p.width, p.height, v));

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
