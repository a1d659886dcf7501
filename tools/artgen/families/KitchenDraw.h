#pragma once

// Drawing helpers shared by the kitchen station pictures.

#include <initializer_list>
#include <string>

#include "core/Image.h"
#include "core/Paint.h"
#include "core/Style.h"

namespace artgen::kitchen {

// The game places children in their parent's space with y up from the parent's bottom
// edge; Cairo draws with y down from the top. `up(h, y)` converts a y-up coordinate of a
// picture of height h into the Cairo coordinate of the same picture.
inline double up(double h, double y) {
    return h - y;
}

struct Stop {
    double at;
    Rgb colour;
    double alpha = 1.0;
};
// Sets a linear gradient source from (x0, y0) to (x1, y1).
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// Sets a radial gradient source centred at (cx, cy) with radius r.
void setRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops);

// Fills the current path with a vertical gradient and strokes it with the house outline.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double outlineWidth = 2.5,
                  bool preserve = false);
// Strokes the current path with the house outline colour.
void strokeOutline(cairo_t* cr, double width = 2.5, bool preserve = false);

// An inner shadow along the top of the current clip: darkens a band of `depth` below y.
void topInnerShadow(cairo_t* cr, double x, double y, double w, double depth, double alpha);

// A gold padlock standing in a box of height h centred at (cx, cy).
void padlock(cairo_t* cr, double cx, double cy, double h);
// A small round screw head.
void rivet(cairo_t* cr, double x, double y, double r);
// A brushed-steel fill of the current path between y0 and y1 (horizontal sheen bands).
void fillSteel(cairo_t* cr, double y0, double y1, double outlineWidth = 2.5, bool preserve = false);

// A gold coin seen at `turn` (1 face on, towards 0 edge on) centred at (cx, cy) with radius r.
void coin(cairo_t* cr, double cx, double cy, double r, double turn, Rgb base, bool star);

// Deterministic pseudo-random numbers for textures (same sequence every run).
class Noise {
public:
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    double next();  // uniform in [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned state_;
};

// Kitchen colours on top of the house palette.
namespace colour {
constexpr Rgb kWallCream = Rgb::hex(0xFCE8C4);
constexpr Rgb kWallPeach = Rgb::hex(0xF6C99A);
constexpr Rgb kTerracotta = Rgb::hex(0xD8673F);
constexpr Rgb kTileGreen = Rgb::hex(0x7FB58A);
constexpr Rgb kWorktop = Rgb::hex(0xF3E2C3);
constexpr Rgb kCounterRed = Rgb::hex(0xD9412E);
constexpr Rgb kDarkWood = Rgb::hex(0x8A5530);
constexpr Rgb kLightWood = Rgb::hex(0xD49A5C);
constexpr Rgb kSteelLight = Rgb::hex(0xDDE5EA);
constexpr Rgb kSteelDark = Rgb::hex(0x8C9AA4);
constexpr Rgb kGold = Rgb::hex(0xFFC23A);
constexpr Rgb kGoldDark = Rgb::hex(0xC9851A);
constexpr Rgb kGlassTint = Rgb::hex(0xDDF1FB);
constexpr Rgb kMachineBlue = Rgb::hex(0x5DB7E6);
constexpr Rgb kOvenRed = Rgb::hex(0xD8422F);
constexpr Rgb kFireOrange = Rgb::hex(0xFF9A2E);
constexpr Rgb kBanana = Rgb::hex(0xFFE05A);
constexpr Rgb kOrange = Rgb::hex(0xFF9722);
constexpr Rgb kStrawberry = Rgb::hex(0xEE4466);
}  // namespace colour

}  // namespace artgen::kitchen
