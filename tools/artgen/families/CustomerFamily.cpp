// The ten customers: for each, the body with see-through eye holes, the eye whites and
// pupils that show through them, the sad face and the closed eyes laid over it, and the
// other clothes and hair of the second and third counter places.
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

// The second and third counter places dress each look in other clothes and give it
// other hair, so that two customers of one look standing at the counter at once read as
// two people. Each change is laid over the body as the pixels it changes.
constexpr int kVariants = 2;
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

// Hair colours for the second and third places, by look: natural ones, clearly apart from
// the look's own and from each other, and fitting the person (grey or dyed for the
// grandparents, other scarves for the hijab). Beards and moustaches take the hair's colour
// as they do in the looks; the brows keep theirs. The kid's cap hides nearly all of his
// hair, so the cap changes colour too.
struct HeadTint {
    Rgb hair;
    Rgb cap = Rgb(-1, -1, -1);
};
const HeadTint kHeadTints[kCustomerCount][kVariants] = {
    {{Rgb::hex(0x4A2C1E)}, {Rgb::hex(0xDDB25A)}},  // auburn ponytail: dark brown, honey blond
    {{Rgb::hex(0x5E2616)}, {Rgb::hex(0x8C8782)}},  // black curls and beard: dark auburn, greying
    {{Rgb::hex(0x6E6A66)}, {Rgb::hex(0xB8975F)}},  // light grey tufts: dark grey, sandy
    {{Rgb::hex(0x201A19), Rgb::hex(0x4C9A3C)},
     {Rgb::hex(0xC8692E), Rgb::hex(0x2E4A86)}},    // brown under a red cap: black under green, ginger under navy
    {{Rgb::hex(0x8A3520)}, {Rgb::hex(0xC9984A)}},  // black afro: auburn, honey
    {{Rgb::hex(0x6E4328)}, {Rgb::hex(0xD9B45E)}},  // black bob: chestnut, blond
    {{Rgb::hex(0x4A2E1E)}, {Rgb::hex(0xC45F2A)}},  // blond spikes: dark brown, ginger
    {{Rgb::hex(0x8E8A85)}, {Rgb::hex(0x8E4A30)}},  // grey bun: darker grey, dyed auburn
    {{Rgb::hex(0x8F8B87)}, {Rgb::hex(0x9A4A24)}},  // dark brown side part: greying, auburn
    {{Rgb::hex(0x8E3E78)}, {Rgb::hex(0x2F477E)}},  // teal hijab: plum, navy
};

Image drawn(const Look& look, const Face& f, int width, int height, Expression expression = Expression::Happy,
            Eyes eyes = Eyes::Open) {
    Image img(width, height);
    drawBody(img.cr(), look, f, expression, eyes);
    return img;
}

// Row y of a picture's premultiplied pixels as drawn so far.
const uint32_t* pixelRow(const Image& img, int y) {
    cairo_surface_t* s = cairo_get_target(img.cr());
    cairo_surface_flush(s);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                             static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s));
}

// `values` wherever `from` and `to` differ, except where `keepOut` holds; transparent
// elsewhere.
template <class KeepOut>
Image differing(const Image& from, const Image& to, const Image& values, int width, int height, KeepOut keepOut) {
    Image out(width, height);
    cairo_surface_t* o = cairo_get_target(out.cr());
    cairo_surface_flush(o);
    for (int y = 0; y < height; ++y) {
        const uint32_t* a = pixelRow(from, y);
        const uint32_t* b = pixelRow(to, y);
        const uint32_t* v = pixelRow(values, y);
        auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(o) +
                                                static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(o));
        for (int x = 0; x < width; ++x)
            row[x] = a[x] == b[x] || keepOut(x, y) ? 0u : v[x];
    }
    cairo_surface_mark_dirty(o);
    return out;
}

// Which pixels the sad face or the closed eyes change on a body of this look, row by row.
std::vector<bool> faceChanges(const Look& look, const Face& f, const Image& body, int width, int height) {
    std::vector<bool> changed(static_cast<size_t>(width) * static_cast<size_t>(height), false);
    const Image faces[] = {drawn(look, f, width, height, Expression::Sad, Eyes::Open),
                           drawn(look, f, width, height, Expression::Happy, Eyes::Closed)};
    for (const Image& face : faces) {
        for (int y = 0; y < height; ++y) {
            const uint32_t* a = pixelRow(body, y);
            const uint32_t* b = pixelRow(face, y);
            for (int x = 0; x < width; ++x)
                if (a[x] != b[x])
                    changed[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = true;
        }
    }
    return changed;
}

// The clothes and hair overlays of one variant. In the game the hair is drawn over the
// body and its face pictures ("sad.png", "closeEyes.png", cut from the look's own body),
// and the clothes over the hair. So the hair overlay leaves out every pixel the sad face
// or the closed eyes change (the brows keep their colour, so that is the face alone):
// those faces show through it, and wherever they show the old hair it lays the new one
// over them. The clothes overlay takes its pixels from the whole variant, so that where
// the new hair's edges fall over the clothes they stay the new hair's.
struct VariantOverlays {
    Image outfit, hair;
};
VariantOverlays variantOverlays(const Image& body, const Look& look, const Face& f, int width, int height, int variant,
                                int n) {
    Look dressed = look;
    dressed.clothes = variantClothes(look, variant);
    const Image dressedBody = drawn(dressed, f, width, height);
    Look tinted = dressed;
    tinted.brows = browColour(look);
    const HeadTint& tint = kHeadTints[n - 1][variant];
    tinted.hair = tint.hair;
    tinted.cap = tint.cap;
    const Image tintedBody = drawn(tinted, f, width, height);
    const std::vector<bool> own = faceChanges(look, f, body, width, height);
    const std::vector<bool> theirs = faceChanges(tinted, f, tintedBody, width, height);
    const auto byFace = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        return own[i] || theirs[i];
    };
    return {differing(body, dressedBody, tintedBody, width, height, [](int, int) { return false; }),
            differing(dressedBody, tintedBody, tintedBody, width, height, byFace)};
}

void customer(Output& out, int n) {
    const Placement& p = kPlacements[n - 1];
    const Look& look = looks[n - 1];
    const Face f = faceFor(p, look);
    const std::string dir = "playing scene/characters/" + std::to_string(n) + "/";

    Image body(p.width, p.height);
    drawBody(body.cr(), look, f, Expression::Happy, Eyes::Open);
    out.png(dir + "character" + std::to_string(n) + ".png", body);
    for (int v = 0; v < kVariants; ++v) {
        const VariantOverlays overlays = variantOverlays(body, look, f, p.width, p.height, v, n);
        out.png(dir + "outfit" + std::to_string(v + 2) + ".png", overlays.outfit);
        out.png(dir + "hair" + std::to_string(v + 2) + ".png", overlays.hair);
    }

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
