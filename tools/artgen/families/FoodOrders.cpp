// The order bubble and the 24 order pictures it shows: three juices, ten round and ten
// heart pizzas (one per topping) and a fries pack. The pictures are small, so each keeps
// to one big clear shape: the juice's colour with its fruit, the pizza's shape with a
// few large pieces of its topping.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Output.h"
#include "families/FoodPaint.h"
#include "families/FoodPizzaDraw.h"
#include "families/FoodSizes.h"
#include "families/FoodToppings.h"

namespace artgen::food {
namespace {

// The bubble of an order of `slots` items: the balloon holds that many of the three rows
// (items stand at 5/6, 1/2 and 1/6 of the picture's height, top first), so a short order
// has a short bubble; the picture keeps the full size, so every item keeps its place.
void bubble(Output& out, int slots) {
    Image img(kBubbleW, kBubbleH);
    cairo_t* cr = img.cr();
    const double x0 = 28, x1 = kBubbleW - 3.5, y0 = 3.5, r = 24;
    const double y1 = slots == 3 ? kBubbleH - 6 : kBubbleH * slots / 3.0 + 8;
    // The tail points down-left towards the speaker's head: from a short balloon it
    // reaches a little further down, but never past where the full one points.
    const double tipY = std::min(kBubbleH - 30.0, y1 + 16);
    const double root = std::min(72.0, (y1 - y0) * 0.7);
    auto shape = [&](double dx, double dy) {
        cairo_new_path(cr);
        roundedRectPath(cr, x0 + dx, y0 + dy, x1 - x0, y1 - y0, r);
        cairo_new_sub_path(cr);
        // Wound the same way as the rounded rectangle, so that their overlap stays filled.
        cairo_move_to(cr, x0 + 10 + dx, y1 - root / 2 + dy);
        cairo_curve_to(cr, x0 + 2 + dx, tipY - 6 + dy, x0 - 6 + dx, tipY - 2 + dy, 3 + dx, tipY + dy);
        cairo_curve_to(cr, x0 - 12 + dx, tipY - 12 + dy, x0 - 4 + dx, y1 - root * 0.78 + dy, x0 + 6 + dx,
                       y1 - root + dy);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    shape(2, 3.5);
    setColour(cr, palette::kShadow, 0.18);
    cairo_fill(cr);
    // Fill once as a union (so the tail has no seam), then outline the union.
    cairo_push_group(cr);
    shape(0, 0);
    setLinear(cr, 0, y0, 0, y1, {{0, palette::kWhite}, {0.7, Rgb::hex(0xFFFBF1)}, {1, Rgb::hex(0xF6EAD3)}});
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_push_group(cr);
    shape(0, 0);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 5.0);
    cairo_stroke(cr);
    // Keep only the outer half of the stroke: the inner half would cut across the tail's root.
    shape(0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_pattern_t* ring = cairo_pop_group(cr);
    cairo_set_source(cr, ring);
    cairo_paint(cr);
    cairo_pattern_destroy(ring);
    // Inner shine along the top and soft dividers between the slots.
    gloss(cr, x0 + 8, y0 + 5, x1 - x0 - 16, 14, 0.9);
    const double cx = kBubbleW / 2.0 + 14;
    for (int i = 1; i < slots; ++i) {
        const double y = kBubbleH * i / 3.0;
        cairo_move_to(cr, cx - 22, y);
        cairo_line_to(cr, cx + 22, y);
        const double dash[] = {0.1, 5.5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeColour(cr, Rgb::hex(0xD8C4A0), 2.4, 0.9);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    out.png(slots == 3 ? std::string("playing scene/demands/grid.png")
                       : "playing scene/demands/grid" + std::to_string(slots) + ".png",
            img);
}

// Fruit icons for the juices: 0 orange, 1 strawberry, 2 banana.
void fruit(cairo_t* cr, int kind, double cx, double cy, double s) {
    const double lw = 1.6;
    if (kind == 0) {
        cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * M_PI);
        fillRound(cr, Rgb::hex(0xFF9A1F), cx, cy, s * 0.5, lw);
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, cx + std::cos(i * 1.3) * s * 0.22, cy + std::sin(i * 1.3) * s * 0.22, 0.5, 0, 2 * M_PI);
            setColour(cr, Rgb::hex(0xE07A10), 0.7);
            cairo_fill(cr);
        }
        cairo_move_to(cr, cx, cy - s * 0.45);
        cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.75, cx + s * 0.5, cy - s * 0.7, cx + s * 0.55, cy - s * 0.55);
        cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.4, cx + s * 0.2, cy - s * 0.38, cx, cy - s * 0.45);
        fillLit(cr, Rgb::hex(0x4CAF50), cy - s * 0.75, cy - s * 0.4, 1.2);
        highlight(cr, cx - s * 0.18, cy - s * 0.18, s * 0.14, s * 0.1, 0.8);
    } else if (kind == 1) {
        cairo_move_to(cr, cx, cy + s * 0.55);
        cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.2, cx - s * 0.55, cy - s * 0.45, cx, cy - s * 0.35);
        cairo_curve_to(cr, cx + s * 0.55, cy - s * 0.45, cx + s * 0.6, cy + s * 0.2, cx, cy + s * 0.55);
        cairo_close_path(cr);
        fillRound(cr, Rgb::hex(0xEE3B4D), cx, cy, s * 0.5, lw);
        for (int i = 0; i < 7; ++i) {
            const double sx = cx + std::cos(i * 2.1) * s * 0.24, sy = cy + std::sin(i * 2.1) * s * 0.2 + s * 0.05;
            ellipsePath(cr, sx, sy, 0.6, 0.9);
            setColour(cr, Rgb::hex(0xFFE08A));
            cairo_fill(cr);
        }
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, cx, cy - s * 0.38);
            cairo_line_to(cr, cx + i * s * 0.14, cy - s * 0.3 + std::abs(i) * s * 0.02 - s * 0.06);
        }
        strokeColour(cr, palette::kOutline, 3.2);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, cx, cy - s * 0.38);
            cairo_line_to(cr, cx + i * s * 0.14, cy - s * 0.3 + std::abs(i) * s * 0.02 - s * 0.06);
        }
        strokeColour(cr, Rgb::hex(0x4CAF50), 1.6);
        highlight(cr, cx - s * 0.18, cy - s * 0.05, s * 0.1, s * 0.14, 0.8);
    } else {
        cairo_move_to(cr, cx - s * 0.55, cy - s * 0.3);
        cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.45, cx + s * 0.35, cy + s * 0.5, cx + s * 0.6, cy - s * 0.1);
        cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.15, cx - s * 0.2, cy + s * 0.1, cx - s * 0.42, cy - s * 0.38);
        cairo_close_path(cr);
        fillLit(cr, Rgb::hex(0xFFD93B), cy - s * 0.4, cy + s * 0.45, lw);
        cairo_move_to(cr, cx - s * 0.55, cy - s * 0.3);
        cairo_line_to(cr, cx - s * 0.6, cy - s * 0.46);
        cairo_line_to(cr, cx - s * 0.44, cy - s * 0.42);
        strokeColour(cr, Rgb::hex(0x6B4A1F), 2.2);
        cairo_move_to(cr, cx - s * 0.3, cy + s * 0.05);
        cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.28, cx + s * 0.2, cy + s * 0.28, cx + s * 0.4, cy + s * 0.08);
        strokeColour(cr, palette::kWhite, 1.2, 0.7);
    }
}

void juice(Output& out, int id) {
    static const Rgb colours[3] = {Rgb::hex(0xFFA41F), Rgb::hex(0xF2506A), Rgb::hex(0xFFE26A)};
    const int kind = id - 1;  // 1 orange, 2 strawberry, 3 banana
    const Rgb c = colours[kind];
    Image img(kOrderItemSize, kOrderItemSize);
    cairo_t* cr = img.cr();
    const double cx = 20, top = 6, bowlBottom = 33;
    dropShadow(cr, cx + 1, 45, 12, 2.6, 0.25);
    // Striped straw behind the rim.
    cairo_move_to(cr, cx + 3, 22);
    cairo_line_to(cr, cx + 10, 1.5);
    cairo_line_to(cr, cx + 16, 1.5);
    strokeColour(cr, palette::kOutline, 5.0);
    cairo_move_to(cr, cx + 3, 22);
    cairo_line_to(cr, cx + 10, 1.5);
    cairo_line_to(cr, cx + 16, 1.5);
    strokeColour(cr, palette::kWhite, 2.6);
    const double dash[] = {2.5, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, cx + 3, 22);
    cairo_line_to(cr, cx + 10, 1.5);
    cairo_line_to(cr, cx + 16, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    strokeColour(cr, Rgb::hex(0xE8412C), 2.6);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stem and foot.
    roundedRectPath(cr, cx - 2, bowlBottom - 1, 4, 10, 1.5);
    fillLit(cr, Rgb::hex(0xDDEFF8), bowlBottom, bowlBottom + 10, 1.6);
    ellipsePath(cr, cx, 43.5, 8, 2.6);
    fillLit(cr, Rgb::hex(0xDDEFF8), 41, 46, 1.6);
    // The bowl: juice up to near the rim, then the glass over it.
    auto bowl = [&] {
        cairo_move_to(cr, cx - 12, top);
        cairo_curve_to(cr, cx - 13, top + 16, cx - 8, bowlBottom, cx, bowlBottom);
        cairo_curve_to(cr, cx + 8, bowlBottom, cx + 13, top + 16, cx + 12, top);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    bowl();
    cairo_clip(cr);
    bowl();
    setColour(cr, Rgb::hex(0xEAF6FC), 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, top + 4, kOrderItemSize, kOrderItemSize);
    setLinear(cr, 0, top + 4, 0, bowlBottom, {{0, c.shade(0.25)}, {1, c.shade(-0.12)}});
    cairo_fill(cr);
    ellipsePath(cr, cx, top + 4, 12, 2.2);
    setColour(cr, c.shade(0.4));
    cairo_fill(cr);
    gloss(cr, cx - 9.5, top + 6, 3.5, 17, 0.75);
    cairo_restore(cr);
    bowl();
    strokeColour(cr, palette::kOutline, 2.0);
    ellipsePath(cr, cx, top, 12, 2.2);
    strokeColour(cr, palette::kOutline, 1.6);
    // The fruit it is made of, sitting in front.
    fruit(cr, kind, 35, 34, kind == 2 ? 19 : 17);
    out.png("playing scene/demands/" + std::to_string(id) + ".png", img);
}

void fries(Output& out) {
    Image img(kOrderItemSize, kOrderItemSize);
    cairo_t* cr = img.cr();
    const double cx = 24;
    dropShadow(cr, cx + 1, 44.5, 14, 2.6, 0.25);
    // Fries fanned out of the pack.
    const double sticks[][3] = {{-9, 12, -0.32}, {-4, 7, -0.15},  {1, 5, 0.04}, {6, 8, 0.2},
                                {10, 13, 0.36},  {-6, 13, -0.05}, {3, 12, 0.12}};
    for (const auto& s : sticks) {
        cairo_save(cr);
        cairo_translate(cr, cx + s[0], s[1]);
        cairo_rotate(cr, s[2]);
        roundedRectPath(cr, -2.4, 0, 4.8, 20, 1.2);
        fillLit(cr, Rgb::hex(0xFFCF45), 0, 20, 1.5);
        cairo_move_to(cr, -0.8, 2);
        cairo_line_to(cr, -0.8, 12);
        strokeColour(cr, Rgb::hex(0xFFF1B0), 1.0, 0.9);
        cairo_restore(cr);
    }
    // The red pack, wider at the top, with a scalloped mouth and a cheese-yellow star.
    auto pack = [&] {
        cairo_move_to(cr, cx - 15, 19);
        cairo_curve_to(cr, cx - 10, 22, cx - 5, 22, cx, 20);
        cairo_curve_to(cr, cx + 5, 22, cx + 10, 22, cx + 15, 19);
        cairo_line_to(cr, cx + 11, 44);
        cairo_line_to(cr, cx - 11, 44);
        cairo_close_path(cr);
    };
    pack();
    setLinear(cr, cx - 15, 0, cx + 15, 0,
              {{0, Rgb::hex(0xD8321F)}, {0.35, Rgb::hex(0xF0553A)}, {1, Rgb::hex(0xB8261A)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 2.2);
    cairo_save(cr);
    pack();
    cairo_clip(cr);
    cairo_move_to(cr, cx - 16, 25);
    cairo_curve_to(cr, cx - 6, 27.5, cx + 6, 27.5, cx + 16, 25);
    strokeColour(cr, palette::kWhite, 1.6, 0.9);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2) ? 2.6 : 5.8;
        const double x = cx + std::cos(a) * rr, y = 34 + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillLit(cr, Rgb::hex(0xFFD23F), 28, 40, 1.4);
    gloss(cr, cx - 12, 23, 3.5, 17, 0.5);
    out.png("playing scene/demands/" + std::to_string(::game::layout::kFries) + ".png", img);
}

// Round and heart orders share this drawing and differ only in the shape and its slightly
// different size. The shadow goes first so that the pizza covers most of it.
void pizzaOrder(Output& out, int id, bool heart, int topping) {
    Image img(kOrderItemSize, kOrderItemSize);
    cairo_t* cr = img.cr();
    const double cx = kOrderItemSize / 2.0, cy = kOrderItemSize / 2.0 - 0.5;
    const PizzaShape shape{cx, cy, heart ? 22.0 : 21.8, heart, 1.8};
    dropShadow(cr, cx + 1, cy + 19, 19, 4, 0.28);
    drawBakedPizza(cr, shape, topping, true);
    out.png("playing scene/demands/" + std::to_string(id) + ".png", img);
}

void ordersFamily(Output& out) {
    for (int slots = 1; slots <= 3; ++slots)
        bubble(out, slots);
    for (int id : {::game::layout::kOrangeJuice, ::game::layout::kStrawberryJuice, ::game::layout::kBananaJuice})
        juice(out, id);
    for (int t = 0; t < kToppingCount; ++t) {
        pizzaOrder(out, ::game::layout::roundPizzaOrderId(t), false, t);
        pizzaOrder(out, ::game::layout::heartPizzaOrderId(t), true, t);
    }
    fries(out);
}

}  // namespace

ARTGEN_FAMILY("food-orders", ordersFamily);

}  // namespace artgen::food
