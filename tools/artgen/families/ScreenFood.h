#pragma once

// Kitchen things drawn for the screens (tutorial illustrations, loading scenes, menu
// decor): pizzas, toppings, fries, juice, the stations and pointer hands.
// All coordinates are Cairo picture coordinates (y down).

#include "core/Style.h"

namespace artgen::screen {

struct PizzaLook {
    bool sauce = true;
    bool cheese = true;
    int topping = 8;  // ingredient index 0..9, or -1 for none
    bool baked = true;
    bool heart = false;
    unsigned seed = 1;  // topping scatter
};
void drawPizza(cairo_t* cr, double cx, double cy, double r, const PizzaLook& look);
// One topping piece (ingredient index 0..9) of about `size` units.
void drawTopping(cairo_t* cr, double cx, double cy, double size, int index, double rotation = 0);
// A single triangular slice pointing up, tip at (cx, cy - h/2).
void drawSlice(cairo_t* cr, double cx, double cy, double w, double h, int topping);

void drawPlate(cairo_t* cr, double cx, double cy, double rx, double ry);
void drawFriesPack(cairo_t* cr, double cx, double cy, double s);
// A stemmed juice glass of height s; `fill` 0..1 of the bowl holds `juice`.
void drawJuiceGlass(cairo_t* cr, double cx, double cy, double s, Rgb juice, double fill);
void drawKetchupBottle(cairo_t* cr, double cx, double cy, double s);
// A sauce brush with its bristles at (x, y), tilted by `angle` radians.
void drawBrush(cairo_t* cr, double x, double y, double s, double angle);
// The tray's white bowl with a blue band, s wide, its rim at cy (draw contents first).
void drawBowl(cairo_t* cr, double cx, double cy, double s);
void drawCheeseBowl(cairo_t* cr, double cx, double cy, double s);
void drawToppingBowl(cairo_t* cr, double cx, double cy, double s, int topping);
// The tall two-place oven; `bakingTop`/`bakingBottom` show a pizza glowing inside.
void drawOven(cairo_t* cr, double cx, double cy, double w, double h, bool bakingTop, bool bakingBottom);
void drawGrill(cairo_t* cr, double cx, double cy, double w, double h, bool cooking);
// Juice machine with three fruit tanks (banana, orange, strawberry), buttons and nozzles.
void drawJuiceMachine(cairo_t* cr, double cx, double cy, double w, double h);
// A bread button w wide (about half as tall) with its dough shape (round or heart).
void drawBreadButton(cairo_t* cr, double cx, double cy, double w, bool heart, bool pressed = false);
// Speech bubble in (x, y, w, h) with its tail pointing down-left to (tailX, tailY).
void drawBubble(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY);
// A cartoon pointing hand with the fingertip at (x, y); angle 0 points up.
void drawHand(cairo_t* cr, double x, double y, double s, double angle = 0);
// Dashed curved arrow from (x0, y0) to (x1, y1) bowing by `bend` (perpendicular units).
void dashedArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, Rgb colour);
void drawClock(cairo_t* cr, double cx, double cy, double r);
void drawCoin(cairo_t* cr, double cx, double cy, double r);
void drawTomato(cairo_t* cr, double cx, double cy, double r);
void drawMushroom(cairo_t* cr, double cx, double cy, double s);
void drawBasilLeaf(cairo_t* cr, double cx, double cy, double s, double angle);
// A fresh fruit for the juice theme: 0 banana, 1 orange, 2 strawberry.
void drawFruit(cairo_t* cr, double cx, double cy, double s, int kind);
// A round badge with a number (step markers).
void numberBadge(cairo_t* cr, double cx, double cy, double r, int n, Rgb base);
// A green tick in a white disc.
void tickBadge(cairo_t* cr, double cx, double cy, double r);

}  // namespace artgen::screen
