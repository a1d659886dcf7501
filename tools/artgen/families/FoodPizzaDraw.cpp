#include "families/FoodPizzaDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "families/FoodPaint.h"
#include "families/FoodToppings.h"

namespace artgen::food {
namespace {

constexpr Rgb kDoughLight = Rgb::hex(0xF8E3B4);
constexpr Rgb kDoughEdge = Rgb::hex(0xE6BC7C);
constexpr Rgb kSauceRed = Rgb::hex(0xE2391F);
constexpr Rgb kCheeseYellow = Rgb::hex(0xFFD95A);
constexpr Rgb kCheeseEdge = Rgb::hex(0xE3A128);

// A heart pizza of crust radius r is about as big on the plate as a round one.
double heartW(const PizzaShape& s) {
    return s.r * 2.04;
}
double heartH(const PizzaShape& s) {
    return s.r * 1.9;
}

// The pizza outline with its edge nudged in and out by a few smooth waves: sauce and
// melted cheese never have a machine-perfect rim.
void wobblyPath(cairo_t* cr, const PizzaShape& s, double inset, double amplitude, unsigned seed) {
    cairo_save(cr);
    cairo_new_path(cr);
    pizzaPath(cr, s, inset);
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
    Rng rng(seed);
    const double p1 = rng.range(0, 6.3), p2 = rng.range(0, 6.3), p3 = rng.range(0, 6.3);
    bool first = true;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        if (d.header.type == CAIRO_PATH_CLOSE_PATH) {
            cairo_close_path(cr);
            continue;
        }
        if (d.header.type != CAIRO_PATH_MOVE_TO && d.header.type != CAIRO_PATH_LINE_TO) continue;
        const double x = flat->data[i + 1].point.x, y = flat->data[i + 1].point.y;
        const double a = std::atan2(y - s.cy, x - s.cx);
        const double k =
            1 + amplitude * (0.55 * std::sin(5 * a + p1) + 0.3 * std::sin(9 * a + p2) + 0.15 * std::sin(14 * a + p3));
        const double px = s.cx + (x - s.cx) * k, py = s.cy + (y - s.cy) * k;
        if (first || d.header.type == CAIRO_PATH_MOVE_TO)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
        first = false;
    }
    cairo_path_destroy(flat);
}

// A random point inside the pizza at `inset` (rejection sampling on the bounding box).
std::pair<double, double> randomInside(Rng& rng, const PizzaShape& s, double inset) {
    for (int guard = 0; guard < 200; ++guard) {
        const double x = s.cx + rng.range(-1.05, 1.05) * s.r * inset;
        const double y = s.cy + rng.range(-1.0, 1.0) * s.r * inset;
        if (insidePizza(s, inset, x, y)) return {x, y};
    }
    return {s.cx, s.cy};
}

struct ScatterRule {
    int count;
    double size;  // of the crust radius
};
ScatterRule scatterRule(int topping) {
    static const ScatterRule rules[kToppingCount] = {{7, 0.44}, {8, 0.4},  {8, 0.4},  {7, 0.46}, {9, 0.36},
                                                     {7, 0.42}, {8, 0.36}, {7, 0.42}, {8, 0.42}, {7, 0.42}};
    return rules[std::clamp(topping, 0, kToppingCount - 1)];
}

}  // namespace

void pizzaPath(cairo_t* cr, const PizzaShape& s, double inset) {
    if (!s.heart) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, s.cx, s.cy, s.r * inset, 0, 2 * M_PI);
        cairo_close_path(cr);
        return;
    }
    // Inner hearts ride a little higher so the crust is even around the point.
    const double h = heartH(s);
    heartPath(cr, s.cx, s.cy - (1 - inset) * h * 0.08, heartW(s) * inset, h * inset);
}

bool insidePizza(const PizzaShape& s, double inset, double x, double y) {
    thread_local cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    thread_local cairo_t* cr = cairo_create(surface);
    cairo_new_path(cr);
    pizzaPath(cr, s, inset);
    const bool in = cairo_in_fill(cr, x, y);
    cairo_new_path(cr);
    return in;
}

void pizzaShadow(cairo_t* cr, const PizzaShape& s) {
    cairo_save(cr);
    cairo_translate(cr, 0, s.r * 0.07);
    pizzaPath(cr, s, 1.0);
    setColour(cr, palette::kShadow, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawRawDough(cairo_t* cr, const PizzaShape& s) {
    const double r = s.r;
    pizzaPath(cr, s, 1.0);
    setRadial(cr, s.cx - r * 0.3, s.cy - r * 0.35, s.cx, s.cy, r * 1.15,
              {{0, kDoughLight.shade(0.2)}, {0.6, kDoughLight}, {1, kDoughEdge}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, s.lw);
    // The raised rim: a soft groove inside it and a lit top-left edge.
    cairo_save(cr);
    pizzaPath(cr, s, 1.0);
    cairo_clip(cr);
    pizzaPath(cr, s, 0.83);
    setColour(cr, Rgb::hex(0xFBEBC8));
    cairo_fill_preserve(cr);
    strokeColour(cr, Rgb::hex(0xCF9F5E), std::max(1.2, r * 0.045), 0.55);
    cairo_save(cr);
    cairo_translate(cr, -r * 0.02, -r * 0.03);
    pizzaPath(cr, s, 0.93);
    cairo_restore(cr);
    setLinear(cr, s.cx - r, s.cy - r, s.cx + r * 0.2, s.cy + r * 0.2,
              {{0, palette::kWhite, 0.6}, {0.5, palette::kWhite, 0.15}, {1, palette::kWhite, 0}});
    cairo_set_line_width(cr, std::max(1.0, r * 0.04));
    cairo_stroke(cr);
    // Flour dust and docking dimples.
    Rng rng(s.heart ? 11 : 5);
    for (int i = 0; i < 34; ++i) {
        const auto [x, y] = randomInside(rng, s, 0.9);
        cairo_arc(cr, x, y, rng.range(0.5, 1.1) * r / 48, 0, 2 * M_PI);
        setColour(cr, palette::kWhite, 0.6);
        cairo_fill(cr);
    }
    for (int i = 0; i < 12; ++i) {
        const auto [x, y] = randomInside(rng, s, 0.7);
        ellipsePath(cr, x, y, 1.1 * r / 48, 0.8 * r / 48);
        setColour(cr, Rgb::hex(0xD4A463), 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawKetchup(cairo_t* cr, const PizzaShape& s) {
    const double r = s.r;
    wobblyPath(cr, s, 0.8, 0.035, s.heart ? 3 : 2);
    cairo_path_t* sauce = cairo_copy_path(cr);
    setRadial(cr, s.cx - r * 0.25, s.cy - r * 0.3, s.cx, s.cy, r * 0.9,
              {{0, kSauceRed.shade(0.12)}, {0.7, kSauceRed}, {1, kSauceRed.shade(-0.12)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, Rgb::hex(0x9E1D10), std::max(1.0, r * 0.03), 0.9);
    cairo_save(cr);
    cairo_append_path(cr, sauce);
    cairo_clip(cr);
    // Brush strokes in the spread sauce and a wet shine on top.
    Rng rng(s.heart ? 21 : 23);
    for (int i = 0; i < 7; ++i) {
        const auto [x, y] = randomInside(rng, s, 0.6);
        const double a = rng.range(0, M_PI);
        cairo_arc(cr, x, y, rng.range(0.18, 0.3) * r, a, a + rng.range(0.8, 1.6));
        strokeColour(cr, Rgb::hex(0xF56446), r * 0.05, 0.45);
    }
    for (int i = 0; i < 5; ++i) {
        const auto [x, y] = randomInside(rng, s, 0.6);
        const double a = M_PI * 1.05 + rng.range(0, 0.4);
        cairo_arc(cr, x, y, rng.range(0.08, 0.15) * r, a, a + 0.9);
        strokeColour(cr, palette::kWhite, r * 0.035, 0.6);
    }
    cairo_restore(cr);
    cairo_path_destroy(sauce);
}

void drawGratedCheese(cairo_t* cr, const PizzaShape& s) {
    const double r = s.r, u = r / 48;
    // A thin melted film under the shreds, then the shreds themselves.
    wobblyPath(cr, s, 0.72, 0.06, s.heart ? 31 : 33);
    setColour(cr, Rgb::hex(0xFFE38A), 0.8);
    cairo_fill(cr);
    Rng rng(s.heart ? 41 : 43);
    const int count = s.heart ? 150 : 145;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // Plain variables, not a structured binding: the shred lambda captures them.
        const std::pair<double, double> at = randomInside(rng, s, 0.72);
        const double x = at.first, y = at.second;
        const double a = rng.range(0, M_PI), len = rng.range(2.2, 3.8) * u, bend = rng.range(-3, 3) * u;
        const double dx = std::cos(a) * len, dy = std::sin(a) * len;
        auto shred = [&] {
            cairo_move_to(cr, x - dx, y - dy);
            cairo_curve_to(cr, x - dx * 0.3 - dy * 0.1 * bend, y - dy * 0.3 + dx * 0.1 * bend,
                           x + dx * 0.3 - dy * 0.1 * bend, y + dy * 0.3 + dx * 0.1 * bend, x + dx, y + dy);
        };
        shred();
        strokeColour(cr, kCheeseEdge, 3.4 * u, 0.9);
        shred();
        strokeColour(cr, (i % 3 == 0) ? kCheeseYellow.shade(0.3) : kCheeseYellow.shade(0.12), 2.2 * u);
        cairo_move_to(cr, x - dx * 0.6 - dy * 0.08, y - dy * 0.6 + dx * 0.08);
        cairo_line_to(cr, x + dx * 0.1 - dy * 0.08, y + dy * 0.1 + dx * 0.08);
        strokeColour(cr, Rgb::hex(0xFFF7D0), 0.8 * u, 0.9);
    }
}

void drawToppingScatter(cairo_t* cr, const PizzaShape& s, int topping, double bake, bool sparse) {
    const ScatterRule rule = scatterRule(topping);
    // An order picture is only 48 units across: four big pieces read at a glance where a
    // scatter of small ones turns into noise. A curled shrimp reads only larger still, so
    // seafood shows two.
    const bool pair = sparse && topping == 5;
    const int count = sparse ? (pair ? 2 : 4) : rule.count;
    const double size =
        pair ? s.r * (s.heart ? 0.86 : 0.96) : (sparse ? s.r * std::min(0.76, rule.size * 1.9) : s.r * rule.size);
    const double reach = sparse ? 0.42 : 0.64;
    // A piece may sit only where all of it stays on the cheese, clear of the crust.
    const double m = size * 0.42;
    auto fits = [&](double x, double y) {
        return insidePizza(s, reach, x, y) && insidePizza(s, 0.8, x - m, y) && insidePizza(s, 0.8, x + m, y) &&
               insidePizza(s, 0.8, x, y - m) && insidePizza(s, 0.8, x, y + m);
    };
    std::vector<PieceSpot> spots;
    if (pair) {
        // Two pieces curled the same way: one above the other on a round pizza, one in
        // each lobe of a heart.
        const double r = s.r;
        if (s.heart)
            spots = {{s.cx - 0.39 * r, s.cy - 0.12 * r, 0.1, 1}, {s.cx + 0.39 * r, s.cy - 0.12 * r, 0.1, 2}};
        else
            spots = {{s.cx - 0.16 * r, s.cy - 0.37 * r, 0.25, 1}, {s.cx + 0.16 * r, s.cy + 0.35 * r, 0.25, 2}};
    } else if (sparse) {
        // Four pieces on a loose grid, each whole and clear of the others.
        const double dy = s.heart ? -0.08 * s.r : 0, r = s.r;
        spots = {{s.cx - 0.37 * r, s.cy - 0.3 * r + dy, -0.5, 1},
                 {s.cx + 0.38 * r, s.cy - 0.33 * r + dy, 0.7, 2},
                 {s.cx - 0.34 * r, s.cy + 0.36 * r + dy * 2, 2.2, 3},
                 {s.cx + 0.37 * r, s.cy + 0.32 * r + dy * 2, -2.4, 4}};
    } else {
        spots = scatterSpots(count, s.cx, s.cy, s.r * reach, fits,
                             static_cast<unsigned>(topping * 97 + (s.heart ? 13 : 0)));
    }
    // Pieces further down overlap the ones above them, like a heap seen from the front.
    std::vector<PieceSpot> order(spots);
    std::sort(order.begin(), order.end(), [](const PieceSpot& a, const PieceSpot& b) { return a.y < b.y; });
    cairo_push_group(cr);
    for (const auto& p : order)
        drawToppingPiece(cr, topping, p.x, p.y, size, p.angle, p.variant, bake);
    cairo_pattern_t* pieces = cairo_pop_group(cr);
    // A soft shadow under the pieces lifts them off the cheese.
    cairo_save(cr);
    cairo_translate(cr, size * 0.05, size * 0.1);
    setColour(cr, Rgb::hex(0x5A2A0A), 0.28);
    cairo_mask(cr, pieces);
    cairo_restore(cr);
    cairo_set_source(cr, pieces);
    cairo_paint(cr);
    cairo_pattern_destroy(pieces);
}

void drawBakedPizza(cairo_t* cr, const PizzaShape& s, int topping, bool sparse) {
    const double r = s.r, u = r / 48;
    // Golden crust with toasted freckles and a lit top-left rim.
    pizzaPath(cr, s, 1.0);
    setRadial(cr, s.cx - r * 0.3, s.cy - r * 0.35, s.cx, s.cy, r * 1.12,
              {{0, Rgb::hex(0xF7CF7E)}, {0.65, Rgb::hex(0xEBAA55)}, {1, Rgb::hex(0xC9823A)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, s.lw);
    cairo_save(cr);
    pizzaPath(cr, s, 1.0);
    cairo_clip(cr);
    Rng rng(s.heart ? 51 : 53);
    for (int i = 0; i < (sparse ? 8 : 22); ++i) {
        const auto [x, y] = randomInside(rng, s, 0.97);
        if (insidePizza(s, 0.8, x, y)) continue;
        ellipsePath(cr, x, y, rng.range(1.5, 3.2) * u, rng.range(1.0, 2.0) * u);
        setColour(cr, Rgb::hex(0x9C5A22), 0.35);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, -r * 0.02, -r * 0.03);
    pizzaPath(cr, s, 0.93);
    cairo_restore(cr);
    setLinear(cr, s.cx - r, s.cy - r, s.cx + r * 0.2, s.cy + r * 0.2,
              {{0, palette::kWhite, 0.65}, {0.5, palette::kWhite, 0.2}, {1, palette::kWhite, 0}});
    cairo_set_line_width(cr, std::max(1.0, r * 0.045));
    cairo_stroke(cr);
    cairo_restore(cr);

    // Sauce showing at the edge of the cheese.
    wobblyPath(cr, s, 0.82, 0.03, s.heart ? 3 : 2);
    setColour(cr, Rgb::hex(0xC92E1C));
    cairo_fill_preserve(cr);
    strokeColour(cr, Rgb::hex(0x8E1C10), std::max(0.8, r * 0.025), 0.9);

    // Melted cheese: a glossy pool with browned bubbles and a little sauce peeking through.
    wobblyPath(cr, s, 0.75, 0.07, s.heart ? 61 : 63);
    cairo_path_t* pool = cairo_copy_path(cr);
    // On the small order pictures the cheese is paler, so that yellow toppings (pineapple,
    // a yellow sweet) still stand out against it.
    if (sparse)
        setRadial(cr, s.cx - r * 0.25, s.cy - r * 0.3, s.cx, s.cy, r * 0.85,
                  {{0, Rgb::hex(0xFFF8DE)}, {0.6, Rgb::hex(0xFFEDB8)}, {1, Rgb::hex(0xF7D07A)}});
    else
        setRadial(cr, s.cx - r * 0.25, s.cy - r * 0.3, s.cx, s.cy, r * 0.85,
                  {{0, Rgb::hex(0xFFEA9A)}, {0.6, kCheeseYellow}, {1, Rgb::hex(0xF4B339)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, kCheeseEdge, std::max(0.8, r * 0.028));
    cairo_save(cr);
    cairo_append_path(cr, pool);
    cairo_clip(cr);
    for (int i = 0; i < (sparse ? 3 : 7); ++i) {
        const auto [x, y] = randomInside(rng, s, 0.68);
        ellipsePath(cr, x, y, rng.range(1.6, 2.8) * u, rng.range(1.2, 2.0) * u);
        setColour(cr, Rgb::hex(0xD8361F), 0.85);
        cairo_fill(cr);
    }
    for (int i = 0; i < (sparse ? 5 : 20); ++i) {
        const auto [x, y] = randomInside(rng, s, 0.7);
        const double br = rng.range(1.8, 3.8) * u;
        setRadial(cr, x, y, x, y, br,
                  {{0, Rgb::hex(0xE59A3A), 0.2}, {0.6, Rgb::hex(0xC97A2A), 0.55}, {1, Rgb::hex(0xC97A2A), 0}});
        cairo_arc(cr, x, y, br, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    for (int i = 0; i < (sparse ? 2 : 5); ++i) {
        const auto [x, y] = randomInside(rng, s, 0.55);
        const double a = M_PI * 1.05 + rng.range(0, 0.4);
        cairo_arc(cr, x, y, rng.range(0.1, 0.18) * r, a, a + 0.9);
        strokeColour(cr, palette::kWhite, std::max(0.8, r * 0.03), 0.7);
    }
    cairo_restore(cr);
    cairo_path_destroy(pool);

    drawToppingScatter(cr, s, topping, 1.0, sparse);
}

}  // namespace artgen::food
