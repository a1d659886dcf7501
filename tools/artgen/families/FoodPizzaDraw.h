#pragma once

// Pizza parts, drawn for a round or heart-shaped pizza of any size: the raw dough base,
// the ketchup, the grated cheese and the topping layers that the player stacks on it,
// and the whole baked pizza. Every part of one shape uses the same geometry, so layers
// drawn on separate pictures of the same canvas stack exactly.

#include <cairo.h>

namespace artgen::food {

struct PizzaShape {
    double cx, cy;  // centre of the crust
    double r;       // crust radius (a heart is 2.04 r wide and 1.9 r tall)
    bool heart;
    double lw = 2.5;  // outline width of the crust
};

// The outline of the pizza scaled by `inset` about its centre (1 = crust edge).
void pizzaPath(cairo_t* cr, const PizzaShape& s, double inset);
bool insidePizza(const PizzaShape& s, double inset, double x, double y);

// A soft contact shadow under the pizza (drawn first, on the base picture only).
void pizzaShadow(cairo_t* cr, const PizzaShape& s);
void drawRawDough(cairo_t* cr, const PizzaShape& s);
void drawKetchup(cairo_t* cr, const PizzaShape& s);
void drawGratedCheese(cairo_t* cr, const PizzaShape& s);
// The topping scattered over the pizza: `sparse` uses fewer, larger pieces so that it
// still reads on a small order picture.
void drawToppingScatter(cairo_t* cr, const PizzaShape& s, int topping, double bake, bool sparse);
// The whole pizza out of the oven: golden crust, sauce, melted cheese and the topping.
void drawBakedPizza(cairo_t* cr, const PizzaShape& s, int topping, bool sparse);

}  // namespace artgen::food
