#pragma once

// The ten pizza toppings, each drawn by one function at any size, so that a topping looks
// the same in its tray bowl, scattered over a raw base, baked into a pizza and in an
// order bubble. Index order is the tray's: 0 basil leaves, 1 chicken, 2 pineapple,
// 3 chilli, 4 candy, 5 shrimp, 6 amla, 7 onion rings, 8 mushroom, 9 tomato.

#include <cairo.h>

#include <functional>
#include <vector>

#include "game/layout/OrderIds.h"

namespace artgen::food {

constexpr int kToppingCount = ::game::layout::kToppingCount;

// One piece of topping `topping` about `size` units across, centred at (cx, cy) and
// turned by `angle` radians. `variant` picks small natural differences between pieces
// (the colour of a sweet, a green chilli among red ones); `bake` runs from 0 (raw) to 1
// (out of the oven: a little browner and glossier).
void drawToppingPiece(cairo_t* cr, int topping, double cx, double cy, double size, double angle, unsigned variant,
                      double bake);

struct PieceSpot {
    double x, y;  // in the caller's units
    double angle;
    unsigned variant;
};

// `count` well-spaced spots inside the region `inside` (a test in the caller's units),
// spread around (cx, cy) within `radius`. Deterministic for a given seed.
std::vector<PieceSpot> scatterSpots(int count, double cx, double cy, double radius,
                                    const std::function<bool(double, double)>& inside, unsigned seed);

}  // namespace artgen::food
