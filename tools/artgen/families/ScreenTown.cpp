/*
 * Paints street and landscape scenery straight onto a cairo context, building each piece in layers
 * from back to front. The functions share nothing but that context, and each saves the state on
 * entry and restores it on leaving, so its clips, colours and line widths don't leak into the next
 * piece. What is painted later covers what is already there, so the order of the caller's calls
 * decides which piece stands in front. Brick and plank tints come from generators with fixed
 * seeds, so they repeat from run to run.
 */
#include "families/ScreenTown.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "families/ScreenFood.h"
#include "families/ScreenKit.h"

namespace artgen::screen {

// The height h includes the scallops: the straight sides end one scallop radius above y + h.
// `stripes` must be at least 1, since the stripe width is divided by it; an odd count puts colour
// a at both ends.
void awning(cairo_t* cr, double x, double y, double w, double h, int stripes, Rgb a, Rgb b) {
    cairo_save(cr);
    const double sw = w / stripes;
    // Half a stripe as the radius gives one scallop per stripe, so colour changes fall on the
    // notches. With w = 300 and 6 stripes, a stripe is 50 wide and its scallop has radius 25.
    const double scallop = sw / 2;
    auto outlinePath = [&](double dy) {
        cairo_move_to(cr, x, y + dy);
        cairo_line_to(cr, x + w, y + dy);
        cairo_line_to(cr, x + w, y + h - scallop + dy);
        // Runs right to left because the path arrives from the right side. With y down, an arc
        // from 0 to pi starts at its right end and bulges downwards, so each arc ends where the
        // next begins.
        for (int i = stripes - 1; i >= 0; --i)
            cairo_arc(cr, x + sw * (i + 0.5), y + h - scallop + dy, scallop, 0, M_PI);
        cairo_close_path(cr);
    };
    // The same shape moved 8 down is painted first and serves as the shadow on the wall.
    outlinePath(8);
    cairo_set_source_rgba(cr, 0.15, 0.05, 0.0, 0.25);
    cairo_fill(cr);
    outlinePath(0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < stripes; ++i) {
        // Stripes are plain full-height rectangles; the clip cuts their lower ends to the
        // scallops.
        cairo_rectangle(cr, x + i * sw, y, sw, h);
        const Rgb c = (i % 2 == 0) ? a : b;
        fillGradient(cr, y, y + h, c.shade(0.15), c.shade(-0.12));
    }
    // A top band in shadow, as if the awning slopes out from the wall.
    cairo_rectangle(cr, x, y, w, h * 0.18);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    strokeOutline(cr, 3.5);
    // Rod along the top.
    roundedRectPath(cr, x - 6, y - 6, w + 12, 12, 6);
    fillShaded(cr, palette::kSteel.shade(-0.15), y - 6, y + 6, 3);
    cairo_restore(cr);
}

// The base fill shows through between the bricks as mortar. The clip is needed because bricks run
// past the sides and the last row may run past the bottom.
void brickWall(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fillGradient(cr, y, y + h, base.shade(0.08), base.shade(-0.06));
    const double bh = 22, bw = 52;
    std::mt19937 rng(21);
    std::uniform_real_distribution<double> u(-0.05, 0.05);
    for (int row = 0; y + row * bh < y + h; ++row) {
        // Odd rows shift by half a brick, 26 units. Starting a whole brick left of x means a
        // shifted row still begins at x - 26 and leaves no gap at the edge.
        const double off = (row % 2) * bw / 2;
        for (double bx = x - bw + off; bx < x + w; bx += bw) {
            // An inset of 2 on every side leaves joints 4 units wide between neighbouring bricks.
            roundedRectPath(cr, bx + 2, y + row * bh + 2, bw - 4, bh - 4, 3);
            // One tint is drawn per brick in row order, between -0.03 and 0.07, so a change of
            // width or loop order reshuffles the tints of the later bricks.
            setColour(cr, base.shade(u(rng) + 0.02));
            cairo_fill(cr);
        }
    }
    // Mortar shading keeps the wall calm; a gentle top-light on it.
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The rectangle given is the glass; the frame reaches 10 units further out on every side, so leave
// room for it. The interior is painted back to front inside a clip to the glass.
void shopWindow(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // Frame.
    roundedRectPath(cr, x - 10, y - 10, w + 20, h + 20, 12);
    fillShaded(cr, palette::kWood, y - 10, y + h + 10, 3.5);
    roundedRectPath(cr, x, y, w, h, 6);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Warm interior.
    cairo_pattern_t* g = cairo_pattern_create_radial(x + w * 0.5, y + h * 0.6, 10, x + w * 0.5, y + h * 0.6, w * 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.9, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.64, 0.36);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Inside: shelves with jars, a hanging lamp and a counter with pizzas.
    for (int s = 0; s < 2; ++s) {
        // The shelves sit at 0.3 and 0.5 of the height, and the jars stand on them, their bottoms
        // at sy.
        const double sy = y + h * (0.3 + s * 0.2);
        cairo_rectangle(cr, x, sy, w, 6);
        setColour(cr, palette::kWood.shade(-0.25), 0.7);
        cairo_fill(cr);
        for (double jx = x + 24 + s * 30; jx < x + w - 20; jx += 62) {
            roundedRectPath(cr, jx, sy - 24, 20, 24, 5);
            // The 62-unit spacing matches the divisor, so neighbouring jars alternate in colour
            // for non-negative x. With x = 100 the upper shelf has jars at 124 and 186, giving 2
            // (basil) and 3 (tomato); on the lower one, 154 and 216 give 3 and 4, the other way
            // round. The start colour depends on where the window stands.
            setColour(cr,
                      (static_cast<int>(jx) / 62 + s) % 2 ? palette::kTomato.shade(0.2) : palette::kBasil.shade(0.2),
                      0.75);
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 2; ++i) {
        const double lx = x + w * (0.28 + i * 0.44);
        cairo_move_to(cr, lx, y);
        cairo_line_to(cr, lx, y + h * 0.12);
        setColour(cr, palette::kOutline, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        glow(cr, lx, y + h * 0.16, 50, Rgb(1, 1, 0.8), 0.55);
        // From pi to 2 pi is the upper half of the circle with y down; closing it gives a dome
        // with a flat lower edge.
        cairo_arc(cr, lx, y + h * 0.16, 14, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, palette::kBasil, 2.5);
    }
    cairo_rectangle(cr, x, y + h * 0.74, w, h * 0.26);
    fillGradient(cr, y + h * 0.74, y + h, palette::kWood.shade(0.1), palette::kWood.shade(-0.2));
    PizzaLook look;
    for (int i = 0; i < 3; ++i) {
        // Gives toppings 1, 4 and 7 for the three pizzas.
        look.topping = (i * 3 + 1) % 10;
        look.seed = static_cast<unsigned>(i + 2);
        cairo_save(cr);
        // Moving the origin to the pizza's centre before scaling makes the squash work about that
        // centre, on the counter's upper edge. Scaling first would also shrink the y offset.
        cairo_translate(cr, x + w * (0.2 + i * 0.3), y + h * 0.74);
        cairo_scale(cr, 1, 0.42);
        drawPizza(cr, 0, 0, w * 0.11, look);
        cairo_restore(cr);
    }
    // Glass reflections.
    for (int i = 0; i < 2; ++i) {
        // Each streak is 0.06 w wide and leans right by 0.2 w on its way up. Painted last inside
        // the clip, they lie over the whole interior; the second is fainter, 0.14 against 0.22.
        cairo_move_to(cr, x + w * (0.1 + i * 0.12), y + h);
        cairo_line_to(cr, x + w * (0.3 + i * 0.12), y);
        cairo_line_to(cr, x + w * (0.36 + i * 0.12), y);
        cairo_line_to(cr, x + w * (0.16 + i * 0.12), y + h);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22 - i * 0.08);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    strokeOutline(cr, 3);
    // Mullion.
    cairo_rectangle(cr, x + w / 2 - 4, y, 8, h);
    fillShaded(cr, palette::kWood, y, y + h, 2.5);
    cairo_restore(cr);
}

// `bottom` is a y coordinate, not a height, and the strip always starts at x = 0.
void sidewalk(cairo_t* cr, double y, double w, double bottom) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, w, bottom - y);
    fillGradient(cr, y, bottom, Rgb::hex(0xE9DCCB), Rgb::hex(0xD6C3AC));
    cairo_rectangle(cr, 0, y, w, 10);
    setColour(cr, Rgb::hex(0xB9A48C));
    cairo_fill(cr);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    strokeOutline(cr, 3);
    setColour(cr, Rgb::hex(0xC4AF97));
    cairo_set_line_width(cr, 2);
    for (double x = 30; x < w; x += 90) {
        // The slabs' joints lean 24 to the left towards the viewer. They gather in one path with
        // the lengthwise joint, and a single stroke draws them all.
        cairo_move_to(cr, x, y + 10);
        cairo_line_to(cr, x - 24, bottom);
    }
    cairo_move_to(cr, 0, y + (bottom - y) * 0.55);
    cairo_line_to(cr, w, y + (bottom - y) * 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// `s` scales the plant, which stands about 1.1 s tall; outline widths stay fixed. The pot comes
// last so that its rim covers the foot of the bush.
void pottedPlant(cairo_t* cr, double cx, double bottom, double s) {
    cairo_save(cr);
    dropShadow(cr, cx, bottom, s * 0.5, s * 0.08, 0.3);
    // Leaves.
    for (int i = 0; i < 7; ++i) {
        // Straight up is -pi/2 with y down. The seven leaves fan out from it in steps of 0.38, up
        // to 1.14 radians to either side.
        const double a = -M_PI / 2 + (i - 3) * 0.38;
        drawTopping(cr, cx + std::cos(a) * s * 0.38, bottom - s * 0.62 + std::sin(a) * s * 0.3, s * 0.5, 0,
                    a + M_PI / 2 - M_PI / 2);
    }
    cairo_arc(cr, cx, bottom - s * 0.75, s * 0.34, 0, 2 * M_PI);
    fillShaded(cr, palette::kBasil, bottom - s * 1.1, bottom - s * 0.4, 3);
    for (int i = 0; i < 3; ++i) {
        // The comparison counts as 0 or 1, so the middle dot sits at 0.94 s and the outer two at
        // 0.82 s.
        cairo_arc(cr, cx + (i - 1) * s * 0.18, bottom - s * (0.82 + (i == 1) * 0.12), s * 0.07, 0, 2 * M_PI);
        setColour(cr, palette::kTomato);
        cairo_fill(cr);
    }
    // Pot.
    cairo_move_to(cr, cx - s * 0.32, bottom - s * 0.42);
    cairo_line_to(cr, cx + s * 0.32, bottom - s * 0.42);
    cairo_line_to(cr, cx + s * 0.24, bottom);
    cairo_line_to(cr, cx - s * 0.24, bottom);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xD9774A), bottom - s * 0.42, bottom, 3);
    roundedRectPath(cr, cx - s * 0.36, bottom - s * 0.48, s * 0.72, s * 0.12, 4);
    fillShaded(cr, Rgb::hex(0xE58A5C), bottom - s * 0.48, bottom - s * 0.36, 3);
    cairo_restore(cr);
}

// `h` is the height of the post alone. The lantern and its roof add 46 units above it, so h = 200
// reaches 246 above `bottom`; their size doesn't follow h.
void lampPost(cairo_t* cr, double x, double bottom, double h) {
    cairo_save(cr);
    roundedRectPath(cr, x - 5, bottom - h, 10, h, 4);
    fillShaded(cr, Rgb::hex(0x3E5566), bottom - h, bottom, 3);
    roundedRectPath(cr, x - 12, bottom - 18, 24, 18, 5);
    fillShaded(cr, Rgb::hex(0x3E5566), bottom - 18, bottom, 3);
    // The glow goes under the lantern, so that the glass stays crisp in front of it.
    glow(cr, x, bottom - h - 14, 46, Rgb(1, 0.95, 0.7), 0.55);
    cairo_move_to(cr, x - 18, bottom - h - 2);
    cairo_line_to(cr, x + 18, bottom - h - 2);
    cairo_line_to(cr, x + 12, bottom - h - 32);
    cairo_line_to(cr, x - 12, bottom - h - 32);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xFFF0A8), bottom - h - 32, bottom - h, 3);
    cairo_move_to(cr, x - 16, bottom - h - 30);
    cairo_line_to(cr, x, bottom - h - 46);
    cairo_line_to(cr, x + 16, bottom - h - 30);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0x3E5566), bottom - h - 46, bottom - h - 30, 3);
    cairo_restore(cr);
}

void roundTree(cairo_t* cr, double cx, double bottom, double s, Rgb leaves) {
    cairo_save(cr);
    dropShadow(cr, cx, bottom, s * 0.5, s * 0.08, 0.25);
    roundedRectPath(cr, cx - s * 0.08, bottom - s * 0.7, s * 0.16, s * 0.7, s * 0.05);
    fillShaded(cr, palette::kWood.shade(-0.1), bottom - s * 0.7, bottom, 3);
    // The crown is one shape: its outline is stroked wide behind the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Each puff is x offset, y offset and radius in units of s, measured from the foot of the
    // trunk.
    const double puffs[][3] = {{0, -1.05, 0.42}, {-0.3, -0.8, 0.32}, {0.3, -0.82, 0.33}, {0, -0.7, 0.34}};
    auto crown = [&]() {
        for (const auto& p : puffs) {
            // Without a new sub-path, cairo would join each circle to the last one with a straight
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + p[0] * s, bottom + p[1] * s, p[2] * s, 0, 2 * M_PI);
        }
    };
    crown();
    strokeOutline(cr, 6);
    crown();
    // The gradient spans the crown exactly: the top puff reaches 1.05 + 0.42 = 1.47 and the lowest
    // ends at 0.7 - 0.34 = 0.36. Change these along with the puffs.
    fillGradient(cr, bottom - s * 1.47, bottom - s * 0.36, leaves.shade(0.25), leaves.shade(-0.12));
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx + (i - 1) * s * 0.22, bottom - s * (1.1 - (i % 2) * 0.2), s * 0.09, M_PI * 1.1, M_PI * 1.8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// `h` includes the roof. The roof is painted after the wall and overlaps it by 0.04 h, which hides
// the wall's upper edge; its eaves stick out 0.08 w on each side.
void house(cairo_t* cr, double x, double bottom, double w, double h, Rgb wall, Rgb roof) {
    cairo_save(cr);
    const double top = bottom - h;
    cairo_rectangle(cr, x, top + h * 0.3, w, h * 0.7);
    fillShaded(cr, wall, top + h * 0.3, bottom, 3);
    cairo_move_to(cr, x - w * 0.08, top + h * 0.34);
    cairo_line_to(cr, x + w / 2, top);
    cairo_line_to(cr, x + w * 1.08, top + h * 0.34);
    cairo_close_path(cr);
    fillShaded(cr, roof, top, top + h * 0.34, 3);
    // Window and door.
    roundedRectPath(cr, x + w * 0.16, top + h * 0.45, w * 0.28, h * 0.22, 3);
    fillShaded(cr, Rgb::hex(0xFFE7A0), top + h * 0.45, top + h * 0.67, 2.5);
    cairo_move_to(cr, x + w * 0.3, top + h * 0.45);
    cairo_line_to(cr, x + w * 0.3, top + h * 0.67);
    strokeOutline(cr, 2);
    roundedRectPath(cr, x + w * 0.56, top + h * 0.56, w * 0.26, h * 0.44, 4);
    fillShaded(cr, palette::kWood, top + h * 0.56, bottom, 2.5);
    cairo_restore(cr);
}

// The ridge adds two sines, 1.3 and 3.1 waves across w, so it can stray up to 1.4 times the
// amplitude from y. The waves stretch with w, which must not be 0.
void hill(cairo_t* cr, double y, double amplitude, double phase, double w, double bottom, Rgb colour) {
    cairo_save(cr);
    // Starting at -10 and ending past w keeps the outlined side edges out of the picture. The last
    // sample always lies beyond w + 2, even when the 8-unit steps don't land on w + 10.
    cairo_move_to(cr, -10, bottom);
    for (double x = -10; x <= w + 10; x += 8)
        cairo_line_to(cr, x,
                      y - amplitude * std::sin(x / w * 2 * M_PI * 1.3 + phase) -
                          amplitude * 0.4 * std::sin(x / w * 2 * M_PI * 3.1 + phase * 2));
    cairo_line_to(cr, w + 10, bottom);
    cairo_close_path(cr);
    fillShaded(cr, colour, y - amplitude, y + (bottom - y) * 0.6, 3);
    cairo_restore(cr);
}

void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags) {
    cairo_save(cr);
    auto point = [&](double t, double& px, double& py) {
        px = x0 + (x1 - x0) * t;
        // The droop is a parabola that is 0 at both ends and equals `sag` in the middle: t = 0.5
        // gives 4 * 0.5 * 0.5 = 1, and t = 0.25 gives 0.75.
        py = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 40; ++i) {
        double px, py;
        point(i / 40.0, px, py);
        cairo_line_to(cr, px, py);
    }
    strokeOutline(cr, 2.5);
    const Rgb cols[4] = {palette::kTomato, palette::kCheese, palette::kBasil, palette::kCream};
    for (int i = 0; i < flags; ++i) {
        double ax, ay, bx, by;
        // Each flag takes the middle 70% of its share of the string, leaving gaps between flags.
        // Both corners come from the curve that draws the string, so the flags hang on it for any
        // sag.
        point((i + 0.15) / flags, ax, ay);
        point((i + 0.85) / flags, bx, by);
        // The tip drops by 0.9 of the flag's horizontal width; the absolute value keeps it
        // pointing down when the string runs from right to left.
        const double mx = (ax + bx) / 2, my = (ay + by) / 2 + std::abs(bx - ax) * 0.9;
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, mx, my);
        cairo_close_path(cr);
        fillShaded(cr, cols[i % 4], std::min(ay, by), my, 2.2);
    }
    cairo_restore(cr);
}

// Either text may be null and is then left out; the other keeps its place and doesn't move to the
// centre.
void chalkboard(cairo_t* cr, double cx, double bottom, double s, const char* line1, const char* line2) {
    cairo_save(cr);
    dropShadow(cr, cx, bottom, s * 0.5, s * 0.07, 0.3);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * s * 0.3, bottom - s * 1.2);
        cairo_line_to(cr, cx + side * s * 0.42, bottom);
        setColour(cr, palette::kOutline);
        cairo_set_line_width(cr, 10);
        // Keeping the path lets the narrower wood stroke run over the dark one, leaving 2.5 units
        // of outline on either side.
        cairo_stroke_preserve(cr);
        setColour(cr, palette::kWood);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, cx - s * 0.4, bottom - s * 1.25, s * 0.8, s * 0.82, 8);
    fillShaded(cr, palette::kWood, bottom - s * 1.25, bottom - s * 0.43, 3);
    roundedRectPath(cr, cx - s * 0.33, bottom - s * 1.18, s * 0.66, s * 0.68, 4);
    fillGradient(cr, bottom - s * 1.18, bottom - s * 0.5, Rgb::hex(0x3C4A44), Rgb::hex(0x2A3530), true);
    strokeOutline(cr, 2.5);
    if (line1) captionText(cr, line1, Font::Title, s * 0.17, cx, bottom - s * 1.0, palette::kCream);
    if (line2) captionText(cr, line2, Font::Title, s * 0.2, cx, bottom - s * 0.75, palette::kCheese);
    drawSlice(cr, cx + s * 0.2, bottom - s * 0.6, s * 0.12, s * 0.14, -1);
    cairo_restore(cr);
}

// `cell` must be above 0, as the loops advance by it. Cells that cross the right or bottom edge
// are cut by the clip.
void checkerCloth(cairo_t* cr, double x, double y, double w, double h, double cell, Rgb a, Rgb b) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColour(cr, b);
    // Paint fills the whole clip region, so without the clip above it would flood the picture.
    cairo_paint(cr);
    for (int row = 0; row * cell < h; ++row)
        for (int col = 0; col * cell < w; ++col) {
            // Squares with an even sum take colour a; the others keep the b ground.
            if ((row + col) % 2) continue;
            cairo_rectangle(cr, x + col * cell, y + row * cell, cell, cell);
            setColour(cr, a);
            cairo_fill(cr);
        }
    // Woven look: half-tone bands where a colour crosses itself.
    for (int row = 0; row * cell < h; row += 2) {
        // Only even rows are tinted. Their a squares stay as they are, while their b squares turn
        // into 35% a over b; odd rows keep plain b between the a squares.
        cairo_rectangle(cr, x, y + row * cell, w, cell);
        setColour(cr, a, 0.35);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.18);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// `plank` is the height of one board and must be above 0. One tint is drawn per board from the top
// down, so a taller area adds boards without changing the tints of those above.
void woodPlanks(cairo_t* cr, double x, double y, double w, double h, double plank, Rgb base) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> u(-0.06, 0.06);
    for (int i = 0; i * plank < h; ++i) {
        const double py = y + i * plank;
        cairo_rectangle(cr, x, py, w, plank);
        const Rgb c = base.shade(u(rng));
        fillGradient(cr, py, py + plank, c.shade(0.08), c.shade(-0.08));
        // The seam lies on the board's upper edge and is drawn after the fill, which would
        // otherwise cover its lower half.
        cairo_move_to(cr, x, py);
        cairo_line_to(cr, x + w, py);
        setColour(cr, base.shade(-0.4), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Grain.
        for (int k = 0; k < 3; ++k) {
            const double gy = py + plank * (0.3 + k * 0.2);
            cairo_move_to(cr, x, gy);
            for (double gx = x; gx < x + w; gx += 40)
                cairo_line_to(cr, gx + 40, gy + 2 * std::sin((gx + i * 70 + k * 30) / 37.0));
            setColour(cr, base.shade(-0.2), 0.25);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace artgen::screen
