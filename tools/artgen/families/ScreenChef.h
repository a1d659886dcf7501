#pragma once

// The two mascots: the big chef of the main menu (whose eyes are holes, so separate
// eye pictures can move behind them) and the young cook of the level selection.
// Coordinates are Cairo picture coordinates (y down).

#include "core/Style.h"

namespace artgen::screen {

// Half the distance between the chef's eye centres, and the eye-hole radii.
constexpr double kChefEyeGap = 27;
constexpr double kChefEyeRx = 14;
constexpr double kChefEyeRy = 18;

// Chef from the waist up, his eyes centred around (ex, ey), holding a pizza up on his
// left and giving a thumbs up on his right. The eye holes are cut out (transparent).
void drawMenuChef(cairo_t* cr, double ex, double ey);
// Eye whites (a little larger than the holes) centred at (cx, cy).
void drawChefEyeWhites(cairo_t* cr, double cx, double cy);
// Pupils centred at (cx, cy).
void drawChefPupils(cairo_t* cr, double cx, double cy);
// Closed lids over holes centred at (cx, cy).
void drawChefLids(cairo_t* cr, double cx, double cy);

// The young cook standing, eyes centred around (ex, ey); head radius about 52.
void drawKidCook(cairo_t* cr, double ex, double ey);
// Closed eyes for the young cook, centred at (cx, cy).
void drawKidCookLids(cairo_t* cr, double cx, double cy);

}  // namespace artgen::screen
