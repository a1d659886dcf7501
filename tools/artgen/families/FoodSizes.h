#pragma once

// Canvas sizes of the food pictures, shared by the pictures that must line up with one
// another (a pizza's layers and its base, the ketchup bottle and its brush, the bubble and
// the order pictures stacked in it).

namespace artgen::food {

struct PizzaCanvas {
    int w, h;
    double cx, cy, r;  // crust centre (Cairo coordinates) and radius
};
// About 90 units: a base fills the well of a 122 x 112 plate, a back plate's 0.9 scale
// still leaves a rim of plate around it, and in the oven nearly all of it shows through
// a deck window (about 100 x 80).
constexpr PizzaCanvas kRoundPizzaCanvas{96, 96, 48, 47, 44};
constexpr PizzaCanvas kHeartPizzaCanvas{100, 94, 50, 46, 44};

// Tray items: a cell of the ingredient tray is about 72 x 55 units.
constexpr int kTrayItemW = 62, kTrayItemH = 54;
// The ketchup bottle stands beside a sauce cup; its brush child stands in the cup at the
// bottle picture's y-up position (54.184265, 45.944168).
constexpr int kKetchupW = 70, kKetchupH = 58;
constexpr double kBrushX = 54.184265, kBrushY = 45.944168;
constexpr double kCupCx = 52, kCupRimY = 33;  // Cairo coordinates in the bottle picture
constexpr int kBrushW = 28, kBrushH = 60;
constexpr int kHeldBrushW = 30, kHeldBrushH = 64;

// The order bubble: three slots at 5/6, 1/2 and 1/6 of its height, centred at
// x = width / 2 + 14; its tail takes the 28 units on the left.
constexpr int kBubbleW = 100, kBubbleH = 156;
constexpr int kOrderItemSize = 48;

}  // namespace artgen::food
