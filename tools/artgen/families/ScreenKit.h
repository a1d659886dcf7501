#pragma once

// Drawing kit shared by the menu, selection, loading, result and tutorial screens:
// decorated text, skies and clouds, stars, rays and glossy buttons in the house style.

#include <string>

#include "core/Image.h"
#include "core/Paint.h"
#include "core/Style.h"

namespace artgen::screen {

// Screen design area.
constexpr int kScreenW = 960;
constexpr int kScreenH = 640;

// Extra colours of the screens, all warm and friendly.
namespace colours {
constexpr Rgb kSkyTop = Rgb::hex(0x3FA9E8);
constexpr Rgb kSkyBottom = Rgb::hex(0xCFEFFF);
constexpr Rgb kOrange = Rgb::hex(0xF7902A);
constexpr Rgb kGrass = Rgb::hex(0x7CC653);
constexpr Rgb kGrassDark = Rgb::hex(0x4E9E3A);
constexpr Rgb kPlum = Rgb::hex(0x8E4FB8);
constexpr Rgb kBrick = Rgb::hex(0xC8553D);
constexpr Rgb kGrey = Rgb::hex(0x9A9088);
constexpr Rgb kSkin = Rgb::hex(0xFFD2A8);
constexpr Rgb kBlush = Rgb::hex(0xFF8C8C);
constexpr Rgb kGold = Rgb::hex(0xFFD54A);
constexpr Rgb kTeal = Rgb::hex(0x3DBFB0);
}  // namespace colours

// Text metrics (ink box) of a single line.
struct TextBox {
    double width = 0, height = 0;
};
TextBox measureText(const std::string& text, Font font, double size);

// A game-title style line: soft drop shadow, thick outline, a thin light inner rim,
// a top-to-bottom gradient fill and a gloss over the upper half. Centred at (cx, cy).
struct TitleStyle {
    Rgb top = palette::kCheese.shade(0.35);
    Rgb bottom = colours::kOrange;
    Rgb outline = palette::kOutline;
    double outlineWidth = 5;
    double shadowDrop = 5;
    double glossAlpha = 0.45;
};
void titleText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
               const TitleStyle& style);
// The same but squeezed horizontally to fit within maxWidth if needed.
void titleTextFit(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, double maxWidth,
                  const TitleStyle& style);
// Plain line in a colour with a thin outline and a small shadow (captions, labels).
void captionText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, Rgb fill,
                 double outlineWidth = 0, Rgb outline = palette::kOutline);

// Paths.
void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points = 5, double rotation = 0);
// A fluffy cloud: a row of overlapping circles over a flat-ish base, inside (x, y, w, h).
void cloudPath(cairo_t* cr, double x, double y, double w, double h, unsigned seed);

// Filled shapes.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
void drawCloud(cairo_t* cr, double x, double y, double w, double h, unsigned seed);
void drawStar(cairo_t* cr, double cx, double cy, double r, Rgb base, double rotation = 0, double outline = 3);
// Radial rays around (cx, cy) alternating two colours, over the whole current clip.
void sunburst(cairo_t* cr, double cx, double cy, int rays, Rgb a, Rgb b, double rotation = 0);
// Soft darkening towards the borders of (w, h).
void vignette(cairo_t* cr, double w, double h, double alpha);
// A four-point twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 0.9);

// A round glossy button face centred at (cx, cy) of radius r: drop shadow, dark rim,
// a lighter bevel and a shaded face. `pressed` darkens it and drops it a little.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, bool pressed = false);
// A rounded pill button in (x, y, w, h).
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base, bool pressed = false);
// A cream card with a soft shadow and outline, for instruction panels and frames.
void card(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base = palette::kCream);
// A ribbon banner with folded ends spanning (cx ± w/2) at height cy.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb base);

// Fills the current path with a vertical gradient between two colours (no outline).
void fillGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve = false);
// Strokes the current path with the house outline.
void strokeOutline(cairo_t* cr, double width = 3, bool preserve = false);

// Converts a design-space y (origin bottom-left, y up) to a picture row of a picture
// of height h.
constexpr double flipY(double h, double y) {
    return h - y;
}

}  // namespace artgen::screen
