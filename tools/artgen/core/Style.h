#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

struct Rgb {
    double r, g, b;
    constexpr Rgb(double r_, double g_, double b_) : r(r_), g(g_), b(b_) {}
    static constexpr Rgb hex(unsigned v) {
        return Rgb(((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0);
    }
    // t > 0 lightens towards white, t < 0 darkens towards black.
    Rgb shade(double t) const;
    Rgb mix(Rgb other, double t) const;
};

// The house palette: friendly flat-vector cartoon, warm.
namespace palette {
constexpr Rgb kTomato = Rgb::hex(0xE8412C);
constexpr Rgb kCheese = Rgb::hex(0xFFC93C);
constexpr Rgb kCrust = Rgb::hex(0xE0A862);
constexpr Rgb kBasil = Rgb::hex(0x4CAF50);
constexpr Rgb kCream = Rgb::hex(0xFFF4DC);
constexpr Rgb kSky = Rgb::hex(0x7CC8F2);
constexpr Rgb kOutline = Rgb::hex(0x4A2A18);  // dark warm outline
constexpr Rgb kWhite = Rgb::hex(0xFFFFFF);
constexpr Rgb kWood = Rgb::hex(0xB9773F);
constexpr Rgb kSteel = Rgb::hex(0xB8C4CC);
constexpr Rgb kShadow = Rgb::hex(0x000000);
}  // namespace palette

// Path builders (they only build the path; fill and stroke below).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void heartPath(cairo_t* cr, double cx, double cy, double w, double h);

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fills the current path with a soft top-light vertical gradient (lighter at the top
// of [y0, y1]) and strokes it with the house outline, keeping the path afterwards
// only if `preserve`.
void fillShaded(cairo_t* cr, Rgb base, double y0, double y1, double outlineWidth = 2.5, bool preserve = false);
// Flat fill plus outline.
void fillOutlined(cairo_t* cr, Rgb base, double outlineWidth = 2.5, bool preserve = false);
// A soft shadow ellipse (draw before the object).
void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);
// A white glossy highlight streak inside the given rect.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);

enum class Font { Title, Button, Label };  // Lobster, Quicksand Bold, Liberation Sans
// Centred text with an outline; `size` in pixels.
void drawText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, Rgb fill,
              Rgb outlineColour = palette::kOutline, double outlineWidth = 3.0);
// Font files found in Debian's font packages (the build fails clearly without them).
std::string fontFile(Font font);
// The font's Cairo face (opened once, shared by every thread) and, with selectFont, set on
// a context with the house's unhinted metrics, for measuring or building text paths.
cairo_font_face_t* fontFace(Font font);
void selectFont(cairo_t* cr, Font font, double size);

}  // namespace artgen
