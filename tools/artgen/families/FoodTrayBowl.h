#pragma once

// The bowl a tray item lies in. The tray items' pictures are the food alone (a finger
// carries that picture to the pizza), so the tray's own picture draws the bowls.

#include <cairo.h>

namespace artgen::food {

// The empty bowl under a tray item whose picture's top left corner is at (left, top), in
// the tray picture's coordinates (y down).
void drawEmptyTrayBowl(cairo_t* cr, double left, double top);

}  // namespace artgen::food
