#include "families/ScreenStars.h"

#include <cmath>

#include "families/ScreenKit.h"

namespace artgen::screen {

namespace {
// Fatter arms than a sparkle: the rating star reads as a solid shape even at 12 units.
constexpr double kInnerRatio = 0.52;
}  // namespace

void drawRatingStar(cairo_t* cr, double cx, double cy, double r, double rotation) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double outline = std::max(1.6, r * 0.08);
    starPath(cr, cx, cy + r * 0.1, r, r * kInnerRatio, 5, rotation);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0, 0.25);
    cairo_fill(cr);
    // Warm rim, then the face a little inside it, so the star has a bevel.
    starPath(cr, cx, cy, r, r * kInnerRatio, 5, rotation);
    fillGradient(cr, cy - r, cy + r, Rgb::hex(0xFFB830), Rgb::hex(0xE07A10), true);
    strokeOutline(cr, outline);
    starPath(cr, cx, cy + r * 0.03, r * 0.8, r * 0.8 * kInnerRatio, 5, rotation);
    fillGradient(cr, cy - r * 0.8, cy + r * 0.8, Rgb::hex(0xFFF2A0), colours::kGold.shade(-0.05));
    // Light on the upper-left arms, a twinkle at the top arm.
    starPath(cr, cx - r * 0.08, cy - r * 0.1, r * 0.46, r * 0.22, 5, rotation);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    if (r >= 20) sparkle(cr, cx - r * 0.28, cy - r * 0.42, r * 0.16, 0.95);
    cairo_restore(cr);
}

void drawStarSocket(cairo_t* cr, double cx, double cy, double r, double rotation) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double outline = std::max(1.6, r * 0.08);
    // A light lip below and a dark recess: pressed into the surface it sits on.
    starPath(cr, cx, cy + r * 0.06, r, r * kInnerRatio, 5, rotation);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    starPath(cr, cx, cy, r, r * kInnerRatio, 5, rotation);
    fillGradient(cr, cy - r, cy + r, Rgb::hex(0x8A6A55), Rgb::hex(0xB89A80), true);
    cairo_save(cr);
    setColour(cr, palette::kOutline, 0.85);
    cairo_set_line_width(cr, outline);
    cairo_stroke_preserve(cr);
    cairo_clip(cr);
    // Inner shadow along the upper edges.
    starPath(cr, cx, cy + r * 0.12, r, r * kInnerRatio, 5, rotation);
    cairo_rectangle(cr, cx - 2 * r, cy - 2 * r, 4 * r, 4 * r);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

void drawCustomerIcon(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    const double outline = std::max(1.5, r * 0.1);
    // Shoulders in a tomato shirt.
    cairo_move_to(cr, cx - r * 0.85, cy + r * 0.95);
    cairo_curve_to(cr, cx - r * 0.85, cy + r * 0.3, cx - r * 0.45, cy + r * 0.12, cx, cy + r * 0.12);
    cairo_curve_to(cr, cx + r * 0.45, cy + r * 0.12, cx + r * 0.85, cy + r * 0.3, cx + r * 0.85, cy + r * 0.95);
    cairo_close_path(cr);
    fillShaded(cr, palette::kTomato, cy + r * 0.1, cy + r, outline);
    // Head with hair and a smile.
    cairo_arc(cr, cx, cy - r * 0.32, r * 0.5, 0, 2 * M_PI);
    fillShaded(cr, colours::kSkin, cy - r * 0.82, cy + r * 0.18, outline);
    cairo_arc(cr, cx, cy - r * 0.36, r * 0.5, M_PI * 1.05, M_PI * 1.95);
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.62, cx - r * 0.3, cy - r * 0.62, cx - r * 0.48, cy - r * 0.46);
    cairo_close_path(cr);
    fillOutlined(cr, Rgb::hex(0x7A4A2A), outline * 0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * r * 0.18, cy - r * 0.3, r * 0.06, 0, 2 * M_PI);
        setColour(cr, palette::kOutline);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy - r * 0.2, r * 0.18, 0.15 * M_PI, 0.85 * M_PI);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, outline * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void iconPlaque(cairo_t* cr, double x, double y, double w, double h, double iconWidth) {
    cairo_save(cr);
    const double r = h / 2;
    roundedRectPath(cr, x + 1, y + 4, w - 2, h - 2, r);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0, 0.25);
    cairo_fill(cr);
    roundedRectPath(cr, x, y, w, h - 3, r);
    fillShaded(cr, palette::kCream, y, y + h, 3);
    gloss(cr, x + r, y + 3, w - 2 * r, (h - 3) * 0.3, 0.5);
    // The icon well: a warm disc at the left end.
    if (iconWidth <= 0) {
        cairo_restore(cr);
        return;
    }
    const double wc = x + iconWidth / 2 + 2, wr = std::min(iconWidth / 2, (h - 3) / 2) - 3;
    cairo_arc(cr, wc, y + (h - 3) / 2, wr, 0, 2 * M_PI);
    fillGradient(cr, y, y + h, colours::kOrange.shade(0.55), colours::kOrange.shade(0.25));
    cairo_restore(cr);
}

}  // namespace artgen::screen
