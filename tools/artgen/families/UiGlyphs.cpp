/*
 * Draws button pictograms as cairo paths sized in fractions of r around (cx, cy), with y growing
 * downwards. A glyph builds its silhouette as the current path, and most of the shapes then go to
 * one shared helper that paints shadow, outline and gradient fill. That helper works with whatever
 * fill rule is in force, so a glyph has to choose the rule before calling it. Each glyph brackets
 * its work in cairo_save and cairo_restore, but the path is not part of that saved state: start
 * with an empty path, or leftover shapes get painted too.
 */
#include "families/UiGlyphs.h"

#include <cmath>

#include "families/ScreenKit.h"

namespace artgen::screen {

namespace {

// Glyphs are white with the house outline and a faint drop below for depth.
void whiteOutlined(cairo_t* cr, double lineWidth, double y0, double y1) {
    // The silhouette is needed twice, once shifted for the shadow and once in place, so it is kept
    // as a copy that has to be destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, lineWidth * 0.6);
    cairo_append_path(cr, path);
    // Restoring here removes the shift but not the path just appended with it, since cairo
    // transforms points as they are added. A width of 2.5 puts the shadow 1.5 units lower.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.25, 0.1, 0.02, 0.3);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_append_path(cr, path);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, lineWidth);
    // Stroked before the fill, so the fill hides the inner half of the line along with any edges
    // running inside overlapping shapes.
    cairo_stroke_preserve(cr);
    fillGradient(cr, y0, y1, palette::kWhite, Rgb::hex(0xF1E6D2));
    cairo_path_destroy(path);
}

}  // namespace

// Walks round eight teeth 45 degrees apart, then adds a centre circle that the even-odd rule turns
// into a hole.
void gearGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const int teeth = 8;
    const double ro = r, ri = r * 0.74;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * M_PI / teeth;
        // Half the angular width of a tooth at its root, about 11.7 degrees. The tip uses 0.75 of
        // it, about 8.8 degrees, which makes the sides taper.
        const double hw = M_PI / teeth * 0.52;
        // cairo_arc first draws a line from the current point to its start, and that line closes
        // the valley left by the previous tooth.
        cairo_arc(cr, cx, cy, ri, a - M_PI / teeth + hw * 0.2, a - hw);
        cairo_line_to(cr, cx + ro * std::cos(a - hw * 0.75), cy + ro * std::sin(a - hw * 0.75));
        cairo_arc(cr, cx, cy, ro, a - hw * 0.75, a + hw * 0.75);
        cairo_line_to(cr, cx + ri * std::cos(a + hw), cy + ri * std::sin(a + hw));
    }
    cairo_close_path(cr);
    // Without a new sub-path the arc would be joined to the tooth ring by a stray line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * M_PI);
    whiteOutlined(cr, 2.5, cy - r, cy + r);
    cairo_restore(cr);
}

void houseGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, cx, cy - r * 0.92);
    cairo_line_to(cr, cx + r * 0.95, cy - r * 0.05);
    cairo_line_to(cr, cx + r * 0.68, cy - r * 0.05);
    cairo_line_to(cr, cx + r * 0.68, cy + r * 0.8);
    cairo_line_to(cr, cx - r * 0.68, cy + r * 0.8);
    cairo_line_to(cr, cx - r * 0.68, cy - r * 0.05);
    cairo_line_to(cr, cx - r * 0.95, cy - r * 0.05);
    cairo_close_path(cr);
    // Door.
    roundedRectPath(cr, cx - r * 0.2, cy + r * 0.22, r * 0.4, r * 0.58, r * 0.12);
    whiteOutlined(cr, 2.5, cy - r, cy + r);
    // Chimney to the right.
    roundedRectPath(cr, cx + r * 0.42, cy - r * 0.78, r * 0.2, r * 0.38, 1.5);
    // A second pass gives the chimney its own outline on top of the roof, with the gradient
    // squeezed into the upper half where it stands.
    whiteOutlined(cr, 2.5, cy - r, cy);
    cairo_restore(cr);
}

void noteGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // Heads, stems and beam overlap and must merge into one shape; even-odd would punch holes
    // where they cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Two beamed eighth notes.
    const double lx = cx - r * 0.45, rx = cx + r * 0.55;
    ellipsePath(cr, lx - r * 0.22, cy + r * 0.58, r * 0.32, r * 0.24);
    ellipsePath(cr, rx - r * 0.22, cy + r * 0.42, r * 0.32, r * 0.24);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, lx, cy - r * 0.55, r * 0.16, r * 1.15);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, rx, cy - r * 0.72, r * 0.16, r * 1.16);
    cairo_new_sub_path(cr);
    // The beam is traced in the same direction as cairo_rectangle traces the stems, so their
    // windings add up instead of cancelling.
    cairo_move_to(cr, lx, cy - r * 0.55);
    cairo_line_to(cr, rx + r * 0.16, cy - r * 0.88);
    cairo_line_to(cr, rx + r * 0.16, cy - r * 0.52);
    cairo_line_to(cr, lx, cy - r * 0.2);
    cairo_close_path(cr);
    whiteOutlined(cr, 2.5, cy - r, cy + r);
    cairo_restore(cr);
}

void speakerGlyph(cairo_t* cr, double cx, double cy, double r, bool waves) {
    cairo_save(cr);
    // Waves need room on the right, so the cone moves left. Its front edge then sits at cx, and
    // the outer wave's white stroke ends at 0.78r + 0.12r = 0.9r, matching the cone's back at
    // -0.9r.
    const double x = cx - (waves ? r * 0.35 : r * 0.05);
    cairo_move_to(cr, x - r * 0.55, cy - r * 0.3);
    cairo_line_to(cr, x - r * 0.15, cy - r * 0.3);
    cairo_line_to(cr, x + r * 0.35, cy - r * 0.78);
    cairo_line_to(cr, x + r * 0.35, cy + r * 0.78);
    cairo_line_to(cr, x - r * 0.15, cy + r * 0.3);
    cairo_line_to(cr, x - r * 0.55, cy + r * 0.3);
    cairo_close_path(cr);
    whiteOutlined(cr, 2.5, cy - r, cy + r);
    if (waves) {
        for (int i = 0; i < 2; ++i) {
            const double rr = r * (0.42 + i * 0.36);
            cairo_arc(cr, x + r * 0.35, cy, rr, -0.8, 0.8);
            setColour(cr, palette::kOutline);
            // The wider dark stroke goes under the white one on the same arc, leaving a rim of 2
            // units on either side.
            cairo_set_line_width(cr, r * 0.24 + 4);
            cairo_stroke_preserve(cr);
            setColour(cr, palette::kWhite);
            cairo_set_line_width(cr, r * 0.24);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void bagGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // Handle.
    cairo_arc(cr, cx, cy - r * 0.35, r * 0.38, M_PI, 2 * M_PI);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, r * 0.2 + 5);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
    // The body comes after the handle so that it covers the handle's open ends, which stop at this
    // same height.
    cairo_move_to(cr, cx - r * 0.75, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.75, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.85, cy + r * 0.85);
    cairo_line_to(cr, cx - r * 0.85, cy + r * 0.85);
    cairo_close_path(cr);
    whiteOutlined(cr, 2.5, cy - r, cy + r);
    // A star on the bag: "more games".
    starPath(cr, cx, cy + r * 0.27, r * 0.38, r * 0.17);
    setColour(cr, palette::kCheese.shade(-0.05));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.6);
    cairo_restore(cr);
}

void replayGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    const double rr = r * 0.62, w = r * 0.34;
    // Runs from -63 to 243 degrees, leaving a 54 degree gap centred at the top.
    const double a0 = -M_PI * 0.35, a1 = M_PI * 1.35;
    cairo_arc(cr, cx, cy, rr + w / 2, a0, a1);
    // Coming back along the inner radius turns the arc into a closed band, from 0.45r to 0.79r,
    // that can be outlined like the other silhouettes.
    cairo_arc_negative(cr, cx, cy, rr - w / 2, a1, a0);
    cairo_close_path(cr);
    // Arrow head at the start of the arc, pointing clockwise-back.
    const double hx = cx + rr * std::cos(a0), hy = cy + rr * std::sin(a0);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, hx - r * 0.42, hy - r * 0.28);
    cairo_line_to(cr, hx + r * 0.34, hy - r * 0.42);
    cairo_line_to(cr, hx + r * 0.12, hy + r * 0.38);
    cairo_close_path(cr);
    // The head overlaps the band and both are traced clockwise, so this rule unites them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    whiteOutlined(cr, 2.8, cy - r, cy + r);
    cairo_restore(cr);
}

void nextGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_move_to(cr, cx - r * 0.75, cy - r * 0.22);
    cairo_line_to(cr, cx, cy - r * 0.22);
    cairo_line_to(cr, cx, cy - r * 0.68);
    cairo_line_to(cr, cx + r * 0.85, cy);
    cairo_line_to(cr, cx, cy + r * 0.68);
    cairo_line_to(cr, cx, cy + r * 0.22);
    cairo_line_to(cr, cx - r * 0.75, cy + r * 0.22);
    cairo_close_path(cr);
    whiteOutlined(cr, 2.8, cy - r, cy + r);
    cairo_restore(cr);
}

void playGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // A triangle carries more of its area on its upright side, so it is nudged right to look
    // centred.
    const double x = cx + r * 0.1;
    cairo_move_to(cr, x - r * 0.55, cy - r * 0.78);
    cairo_curve_to(cr, x - r * 0.55, cy - r * 0.92, x - r * 0.45, cy - r * 0.95, x - r * 0.3, cy - r * 0.88);
    cairo_line_to(cr, x + r * 0.78, cy - r * 0.12);
    cairo_curve_to(cr, x + r * 0.9, cy - r * 0.04, x + r * 0.9, cy + r * 0.04, x + r * 0.78, cy + r * 0.12);
    cairo_line_to(cr, x - r * 0.3, cy + r * 0.88);
    cairo_curve_to(cr, x - r * 0.45, cy + r * 0.95, x - r * 0.55, cy + r * 0.92, x - r * 0.55, cy + r * 0.78);
    cairo_close_path(cr);
    whiteOutlined(cr, 3.0, cy - r, cy + r);
    cairo_restore(cr);
}

void slashGlyph(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - r * 0.78, cy - r * 0.78);
    cairo_line_to(cr, cx + r * 0.78, cy + r * 0.78);
    setColour(cr, palette::kOutline);
    // One line is stroked three times, each narrower than the last, so the earlier colours remain
    // as rims. The path must survive until the final stroke.
    cairo_set_line_width(cr, r * 0.34 + 5);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, r * 0.34 + 1.5);
    cairo_stroke_preserve(cr);
    setColour(cr, Rgb::hex(0xE0281C));
    cairo_set_line_width(cr, r * 0.24);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void padlockGlyph(cairo_t* cr, double cx, double cy, double r, Rgb body, double alpha) {
    cairo_save(cr);
    // Everything is drawn into a group and faded once at the end. Applying alpha to the separate
    // parts would let the shackle show through the body.
    cairo_push_group(cr);
    cairo_arc(cr, cx, cy - r * 0.2, r * 0.45, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.05);
    // The left leg is a separate sub-path meeting the start of the arc. Both legs reach 0.1r below
    // the body's top edge, so the body drawn next hides their ends.
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.05);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 0.2);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, r * 0.22 + 4.5);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kSteel.shade(0.1));
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
    roundedRectPath(cr, cx - r * 0.7, cy - r * 0.05, r * 1.4, r * 0.95, r * 0.18);
    fillShaded(cr, body, cy - r * 0.05, cy + r * 0.9, 2.5);
    cairo_arc(cr, cx, cy + r * 0.3, r * 0.13, 0, 2 * M_PI);
    cairo_move_to(cr, cx - r * 0.06, cy + r * 0.35);
    cairo_line_to(cr, cx + r * 0.06, cy + r * 0.35);
    cairo_line_to(cr, cx + r * 0.04, cy + r * 0.6);
    cairo_line_to(cr, cx - r * 0.04, cy + r * 0.6);
    cairo_close_path(cr);
    setColour(cr, palette::kOutline);
    cairo_fill(cr);
    gloss(cr, cx - r * 0.55, cy + r * 0.02, r * 1.1, r * 0.25, 0.4);
    // Must balance the push above; it also brings back the state from before the group, leaving
    // the finished picture as the source.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace artgen::screen
