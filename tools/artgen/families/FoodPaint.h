#pragma once

// Small painting functions shared by the food and customer pictures: gradients, outlines,
// a deterministic random source and the mapping from the game's y-up child positions to
// Cairo picture coordinates.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/Image.h"
#include "core/Paint.h"
#include "core/Style.h"

namespace artgen::food {

struct Stop {
    double at;
    Rgb colour;
    double alpha = 1.0;
};

inline void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
}

inline void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Radial gradient from a focus circle (fx, fy, 0) out to (cx, cy, r).
inline void setRadial(cairo_t* cr, double fx, double fy, double cx, double cy, double r,
                      std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, 0, cx, cy, r);
    addStops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Fills the current path with a top-lit vertical gradient of `base` (lighter by `light`
// at y0, darker by `dark` at y1) and outlines it; the path is consumed.
inline void fillLit(cairo_t* cr, Rgb base, double y0, double y1, double outlineWidth, double light = 0.25,
                    double dark = 0.14) {
    setLinear(cr, 0, y0, 0, y1, {{0, base.shade(light)}, {0.55, base}, {1, base.shade(-dark)}});
    cairo_fill_preserve(cr);
    if (outlineWidth > 0) strokeColour(cr, palette::kOutline, outlineWidth, 1.0, true);
    cairo_new_path(cr);
}

// Fills the current path with a light-from-the-top-left radial gradient; the path is consumed.
inline void fillRound(cairo_t* cr, Rgb base, double cx, double cy, double r, double outlineWidth, double light = 0.3,
                      double dark = 0.16) {
    setRadial(cr, cx - r * 0.35, cy - r * 0.45, cx - r * 0.1, cy - r * 0.1, r * 1.25,
              {{0, base.shade(light)}, {0.5, base}, {1, base.shade(-dark)}});
    cairo_fill_preserve(cr);
    if (outlineWidth > 0) strokeColour(cr, palette::kOutline, outlineWidth, 1.0, true);
    cairo_new_path(cr);
}

// A soft white highlight spot.
inline void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    setRadial(cr, 0, 0, 0, 0, 1,
              {{0, palette::kWhite, alpha}, {0.6, palette::kWhite, alpha * 0.5}, {1, palette::kWhite, 0}});
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Deterministic pseudo-random numbers (splitmix64): the same sequence on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 9007199254740992.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint64_t state_;
};

}  // namespace artgen::food
