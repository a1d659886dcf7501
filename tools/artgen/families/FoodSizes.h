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
constexpr PizzaCanvas roundPizzaCanvas{96, 96, 48, 47, 44};
constexpr PizzaCanvas heartPizzaCanvas{100, 94, 50, 46, 44};

// Tray items: a cell of the ingredient tray is about 72 x 55 units.
constexpr int trayItemW = 62, trayItemH = 54;
// The ketchup bottle stands beside a sauce cup; its brush child stands in the cup at the
// bottle picture's y-up position (54.184265, 45.944168).
constexpr int ketchupW = 70, ketchupH = 58;
constexpr double brushX = 54.184265, brushY = 45.944168;
constexpr double cupCx = 52, cupRimY = 33;  // Cairo coordinates in the bottle picture
constexpr int brushW = 28, brushH = 60;
constexpr int heldBrushW = 30, heldBrushH = 64;

// The order bubble: three slots at 5/6, 1/2 and 1/6 of its height, centred at
// x = width / 2 + 14; its tail takes the 28 units on the left.
constexpr int bubbleW = 100, bubbleH = 156;
constexpr int orderItemSize = 48;

}  // namespace artgen::food
