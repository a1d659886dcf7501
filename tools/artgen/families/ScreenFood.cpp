/*
 * Paints the food, kitchen machines and small signs of the screens as vector pictures on a Cairo
 * context. Each drawer layers its parts from back to front, so later fills hide the ends and seams
 * of earlier ones and the order of the calls is part of the picture. Sizes are fractions of the
 * radius, width or height passed in, with floors on some line widths so that small pictures keep
 * visible outlines. Toppings go through drawTopping, which hands them to the food namespace, while
 * finished pizzas take a shortcut inside drawPizza. The context's current path is shared state: a
 * path is built, then used up by a fill or stroke, unless a preserving call keeps it for the next
 * step. Random details come from seeded generators, so a repeated call repeats its details.
 */
#include "families/ScreenFood.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "families/FoodPizzaDraw.h"
#include "families/FoodToppings.h"
#include "families/ScreenKit.h"

namespace artgen::screen {

namespace {

// Wavy closed blob around (cx, cy): radius r with `waves` bumps of relative depth `depth`.
void blobPath(cairo_t* cr, double cx, double cy, double r, int waves, double depth, double phase) {
    // Seventy-two points give about eight samples per bump at 9 waves and ten at 7. The wave count
    // is a whole number, so the sine has the same value at 0 and at 2π and the outline meets
    // itself without a step. With r = 100 and depth 0.025 the radius swings between 97.5 and
    // 102.5.
    const int steps = 72;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        const double rr = r * (1 + depth * std::sin(waves * a + phase));
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Adds the outline shared by the dough, the crust lip and, on hearts, the sauce and cheese. The
// heart's centre is lowered by 5% of the radius given, so smaller hearts inside a larger one shift
// by less, and the callers add small offsets of their own.
void pizzaShapePath(cairo_t* cr, double cx, double cy, double r, bool heart) {
    if (heart)
        heartPath(cr, cx, cy + r * 0.05, r * 2.15, r * 2.0);
    else {
        // A fresh subpath keeps cairo_arc from drawing a straight line from an earlier current
        // point to the start of the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    }
}

// The tray's bowl: white china with a blue band, its rim at cy.
void whiteBowl(cairo_t* cr, double cx, double cy, double s) {
    // The body is s wide and runs from cy - 0.05s down to cy + 0.33s. Contents have to be painted
    // before this call, because the body and the rim cover their lower edge. The line width and
    // source are changed without being saved here, so a caller that needs its own values back must
    // save them first.
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.05);
    cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.3, cx + s * 0.2, cy + s * 0.33, cx, cy + s * 0.33);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.33, cx - s * 0.45, cy + s * 0.3, cx - s * 0.5, cy - s * 0.05);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xFFFDF8), cy - s * 0.05, cy + s * 0.33, 2.5);
    cairo_move_to(cr, cx - s * 0.47, cy + s * 0.07);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.15, cx + s * 0.2, cy + s * 0.15, cx + s * 0.47, cy + s * 0.07);
    setColour(cr, Rgb::hex(0x5DA9E0));
    // The floor of 2 units takes over below s = 40, where 5% of the size would make the band too
    // thin to read.
    cairo_set_line_width(cr, std::max(2.0, s * 0.05));
    cairo_stroke(cr);
    // The rim is an ellipse 1.04s wide, spanning cy - 0.1s to cy. It is painted after the body so
    // that it hides the straight top edge and overhangs the sides slightly.
    ellipsePath(cr, cx, cy - s * 0.05, s * 0.52, s * 0.05);
    fillShaded(cr, Rgb::hex(0xFFFDF8), cy - s * 0.1, cy, 2.5);
    gloss(cr, cx - s * 0.36, cy + s * 0.1, s * 0.16, s * 0.14, 0.45);
}

}  // namespace

// The screens draw the kitchen's own toppings and pizzas, so that a pizza looks the same
// on the menu, the loading screens and the result screens as on the counter.
void drawTopping(cairo_t* cr, double cx, double cy, double size, int index, double rotation) {
    // The variant is derived from the position, so neighbouring pieces can differ while a redraw
    // at the same place gives the same piece. At (10, 20) the sum is 170, and 170 % 15 = 5. The
    // absolute value is taken before the cast because a negative number turned unsigned would wrap
    // to a huge one.
    const unsigned variant = static_cast<unsigned>(std::lround(std::fabs(cx * 3 + cy * 7))) % 15;
    // Out-of-range indices are clamped, not skipped: -1 draws topping 0. Callers for which a
    // negative index means "no topping" must test for it before calling, as drawPizza and
    // drawSlice do.
    food::drawToppingPiece(cr, std::clamp(index, 0, food::kToppingCount - 1), cx, cy, size, rotation, variant, 0.0);
}

// Paints any stage from bare dough to a finished pizza, depending on the flags in the look. The
// layers go shadow, crust, sauce, cheese, toppings, and each is inset from the one below so that a
// margin of the lower layer stays visible.
void drawPizza(cairo_t* cr, double cx, double cy, double r, const PizzaLook& look) {
    cairo_save(cr);
    dropShadow(cr, cx, cy + r * 0.15, r * 1.08, r * 0.98, 0.22);
    // A complete baked pizza is handed to the food drawing and returns early, so the layered code
    // below serves raw pizzas and baked ones that lack a layer. The seed has no effect on this
    // branch. For the outline, r = 50 gives 2.0, which is raised to 2.5; r = 100 gives 4.0; r =
    // 150 gives 6.0, which is capped at 5.0.
    if (look.baked && look.sauce && look.cheese && look.topping >= 0) {
        // The outline grows a little with the pizza (2.5 to 5 units); a small
        // pizza carries a few big pieces, as on the order pictures.
        const food::PizzaShape shape{cx, cy, r, look.heart, std::clamp(r * 0.04, 2.5, 5.0)};
        food::drawBakedPizza(cr, shape, std::min(look.topping, food::kToppingCount - 1), r < 24);
        // This exit needs its own restore to balance the save at the top; an unbalanced save would
        // leave the caller with the wrong graphics state.
        cairo_restore(cr);
        return;
    }
    // Raw dough blends the crust colour with cream, while a baked crust uses a deeper shade. The
    // lip and the flecks are shaded from this value, so they follow the change.
    const Rgb crust = look.baked ? palette::kCrust.shade(-0.08) : palette::kCrust.mix(palette::kCream, 0.55);
    pizzaShapePath(cr, cx, cy, r, look.heart);
    fillShaded(cr, crust, cy - r, cy + r, std::max(2.0, r * 0.05));
    // Inner crust lip.
    pizzaShapePath(cr, cx, cy, r * 0.86, look.heart);
    setColour(cr, crust.shade(-0.15), 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.03));
    cairo_stroke(cr);
    if (look.baked) {
        // Toasty flecks on the rim.
        std::mt19937 rng(look.seed * 7 + 3);
        // The angle is random but the distance is fixed at 0.93r, halfway between the lip at 0.86r
        // and the edge at r, which keeps the flecks on the rim. The generator is seeded from the
        // look, so a pizza keeps its flecks from one drawing to the next.
        std::uniform_real_distribution<double> u(0, 2 * M_PI);
        for (int i = 0; i < 9; ++i) {
            const double a = u(rng);
            ellipsePath(cr, cx + r * 0.93 * std::cos(a), cy + r * 0.93 * std::sin(a), r * 0.05, r * 0.03);
            setColour(cr, crust.shade(-0.3), 0.6);
            cairo_fill(cr);
        }
    }
    // On a round pizza the sauce edge waves between about 0.80r and 0.84r, inside the lip at
    // 0.86r. A heart gets a smaller heart instead, since a round blob would not follow its notch
    // and point.
    if (look.sauce) {
        if (look.heart)
            pizzaShapePath(cr, cx, cy + r * 0.03, r * 0.8, true);
        else
            blobPath(cr, cx, cy, r * 0.82, 9, 0.025, look.seed);
        fillGradient(cr, cy - r, cy + r, Rgb::hex(0xF0503A), Rgb::hex(0xC82A1E));
    }
    // The round cheese blob reaches at most 0.72r × 1.06 = 0.763r, less than the sauce's smallest
    // radius of about 0.80r, so a red margin remains all the way round. Raising either depth or
    // radius means checking these two limits again.
    if (look.cheese) {
        if (look.heart)
            pizzaShapePath(cr, cx, cy + r * 0.04, r * 0.7, true);
        else
            blobPath(cr, cx, cy, r * 0.72, 7, 0.06, look.seed * 1.7);
        const Rgb c = look.baked ? Rgb::hex(0xFFD04A) : Rgb::hex(0xFFE9A0);
        fillGradient(cr, cy - r, cy + r, c.shade(0.3), c.shade(-0.05));
        if (look.baked) {
            // A separate generator with a different seed formula keeps the browned spots
            // independent of the rim flecks, so changing the number of flecks does not move the
            // spots.
            std::mt19937 rng(look.seed * 13 + 1);
            std::uniform_real_distribution<double> u(-0.55, 0.55);
            for (int i = 0; i < 7; ++i) {
                ellipsePath(cr, cx + r * u(rng), cy + r * u(rng), r * 0.06, r * 0.045);
                setColour(cr, Rgb::hex(0xE39A2A), 0.7);
                cairo_fill(cr);
            }
        }
        // Melt highlight.
        ellipsePath(cr, cx - r * 0.25, cy - r * 0.3, r * 0.22, r * 0.1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
    // Six pieces stand 60 degrees apart on a ring of 0.46r, turned as a whole by the seed in
    // radians, with a seventh in the middle. On a heart the ring is flattened to 80% and raised:
    // for r = 100 the piece centres lie between 44.8 above and 28.8 below cy, which keeps them out
    // of the narrowing point.
    if (look.topping >= 0) {
        const double pr = r * 0.46;
        const int n = 6;
        for (int i = 0; i < n; ++i) {
            const double a = look.seed + i * 2 * M_PI / n;
            drawTopping(cr, cx + pr * std::cos(a),
                        cy + pr * std::sin(a) * (look.heart ? 0.8 : 1.0) + (look.heart ? -r * 0.08 : 0.0), r * 0.3,
                        look.topping, a * 1.3);
        }
        // The middle piece moves down on a heart to fill the space left by the raised ring.
        drawTopping(cr, cx, cy + (look.heart ? r * 0.15 : 0.0), r * 0.3, look.topping, 0.4);
    }
    cairo_restore(cr);
}

// The slice stands with its tip at the top and its crust at the bottom. The crust sticks out of
// the w by h box: it ends 0.1h below it and is wider than w, so with h = 100 and cy = 0 the lowest
// edge is at 60, not 50. Leave room for that when placing slices.
void drawSlice(cairo_t* cr, double cx, double cy, double w, double h, int topping) {
    cairo_save(cr);
    const double top = cy - h / 2, bot = cy + h / 2;
    // Cheese wedge with a crust band along the bottom.
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + w / 2, bot - h * 0.12);
    cairo_curve_to(cr, cx + w * 0.2, bot + h * 0.02, cx - w * 0.2, bot + h * 0.02, cx - w / 2, bot - h * 0.12);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xFFD04A), top, bot, 3);
    // Drips.
    for (int i = -1; i <= 1; i += 2) {
        ellipsePath(cr, cx + i * w * 0.18, top + h * 0.55 + i * h * 0.04, w * 0.05, h * 0.08);
        setColour(cr, Rgb::hex(0xFFE07A));
        cairo_fill(cr);
    }
    // The crust is painted after the cheese and starts 0.14h above the bottom, which hides the
    // lower edge of the wedge. Its upper curve follows the curve of that edge.
    cairo_move_to(cr, cx - w / 2 - w * 0.04, bot - h * 0.14);
    cairo_curve_to(cr, cx - w * 0.2, bot - h * 0.02, cx + w * 0.2, bot - h * 0.02, cx + w / 2 + w * 0.04,
                   bot - h * 0.14);
    cairo_curve_to(cr, cx + w / 2 + w * 0.06, bot + h * 0.02, cx + w * 0.2, bot + h * 0.1, cx, bot + h * 0.1);
    cairo_curve_to(cr, cx - w * 0.2, bot + h * 0.1, cx - w / 2 - w * 0.06, bot + h * 0.02, cx - w / 2 - w * 0.04,
                   bot - h * 0.14);
    cairo_close_path(cr);
    fillShaded(cr, palette::kCrust, bot - h * 0.14, bot + h * 0.1, 3);
    // One piece near the tip and two lower down follow the widening of the wedge. Different angles
    // keep the three from looking stamped.
    if (topping >= 0) {
        drawTopping(cr, cx, top + h * 0.42, w * 0.26, topping, 0.3);
        drawTopping(cr, cx - w * 0.2, top + h * 0.72, w * 0.24, topping, -0.5);
        drawTopping(cr, cx + w * 0.2, top + h * 0.7, w * 0.24, topping, 1.2);
    }
    cairo_restore(cr);
}

// Three nested ellipses make the plate: the full disc, a line at 90% and the well at 76%. Food has
// to be drawn afterwards, since the well is filled solid.
void drawPlate(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The kitchen's plate: white china with a thin red rim line.
    cairo_save(cr);
    dropShadow(cr, cx, cy + ry * 0.12, rx * 1.04, ry * 1.0, 0.25);
    ellipsePath(cr, cx, cy, rx, ry);
    fillShaded(cr, Rgb::hex(0xFFFDF8), cy - ry, cy + ry, 2.5);
    ellipsePath(cr, cx, cy, rx * 0.9, ry * 0.9);
    setColour(cr, Rgb::hex(0xE86A5A));
    cairo_set_line_width(cr, std::max(1.5, rx * 0.03));
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy + ry * 0.03, rx * 0.76, ry * 0.76);
    // The gradient runs over the height of the whole plate, from the darker tone at the top to the
    // lighter one at the bottom. This is the reverse of light falling on a raised surface, so the
    // well reads as a hollow.
    fillGradient(cr, cy - ry, cy + ry, Rgb::hex(0xF1E9D8), Rgb::hex(0xFCF7EC));
    cairo_restore(cr);
}

void drawFriesPack(cairo_t* cr, double cx, double cy, double s) {
    // Red carton with a smiley, fries fanning out of the top (as in the kitchen).
    cairo_save(cr);
    const double w = s * 0.62, top = cy - s * 0.08, bot = cy + s * 0.5;
    dropShadow(cr, cx, bot, w * 0.6, s * 0.06, 0.3);
    // The fixed seed makes every pack identical, with slightly uneven fries.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int i = 0; i < 9; ++i) {
        // t runs from -1 at the left fry to 1 at the right one and drives position, length and
        // lean together. With s = 100 the middle fry is 36 to 52 long and the outer two are 8
        // shorter. A positive rotation leans an upright fry to the right, so the fan opens
        // outwards.
        const double t = (i - 4) / 4.0;
        const double x = cx + t * w * 0.34;
        const double len = s * (0.44 + 0.08 * u(rng)) - std::abs(t) * s * 0.08;
        // Each fry saves and restores the transform, otherwise the translations and rotations
        // would add up from one fry to the next.
        cairo_save(cr);
        cairo_translate(cr, x, top + s * 0.1);
        cairo_rotate(cr, t * 0.2 + u(rng) * 0.05);
        roundedRectPath(cr, -s * 0.045, -len, s * 0.09, len + s * 0.05, s * 0.02);
        fillShaded(cr, Rgb::hex(0xFFD042), -len, 0, 2);
        cairo_restore(cr);
    }
    // The carton is painted over the fries. Their feet end at top + 0.15s, below the deepest
    // points of the zigzag edge at top + 0.1s, so no cut ends show above the cardboard. The sides
    // taper from w at the top to 0.76w at the bottom.
    cairo_move_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx - w * 0.22, top + s * 0.1);
    cairo_line_to(cr, cx, top + s * 0.04);
    cairo_line_to(cr, cx + w * 0.22, top + s * 0.1);
    cairo_line_to(cr, cx + w / 2, top);
    cairo_line_to(cr, cx + w * 0.38, bot);
    cairo_line_to(cr, cx - w * 0.38, bot);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xE23A2E), top, bot, 2.5);
    // Smiley badge.
    const double fy = top + s * 0.33, fr = s * 0.13;
    cairo_arc(cr, cx, fy, fr, 0, 2 * M_PI);
    fillShaded(cr, palette::kCheese, fy - fr, fy + fr, 2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * fr * 0.38, fy - fr * 0.2, fr * 0.13, 0, 2 * M_PI);
        setColour(cr, palette::kOutline);
        cairo_fill(cr);
    }
    // With y pointing down, angles between 0 and π lie in the lower half of the circle, so this
    // arc curves as a smile. It is stroked open, without a chord.
    cairo_arc(cr, cx, fy + fr * 0.05, fr * 0.5, 0.15 * M_PI, 0.85 * M_PI);
    strokeOutline(cr, std::max(1.5, fr * 0.16));
    gloss(cr, cx - w * 0.36, top + s * 0.06, w * 0.14, s * 0.4, 0.35);
    cairo_restore(cr);
}

// Paints a glass whose fill is a share from 0 for empty to 1 for full. Straw and juice are left
// out at 0. The straw rises 0.2s above the glass, so a filled glass needs more height than s.
void drawJuiceGlass(cairo_t* cr, double cx, double cy, double s, Rgb juice, double fill) {
    // The kitchen's stemmed glass: a tulip bowl on a thin stem and a round foot.
    cairo_save(cr);
    const double top = cy - s / 2, bot = cy + s / 2;
    const double bw = s * 0.27, bowlBot = top + s * 0.56;
    dropShadow(cr, cx, bot, s * 0.24, s * 0.04, 0.3);
    // The inset moves the walls inwards, so one outline serves both for the glass itself and for
    // the slightly smaller space that holds the juice. The shape has to be rebuilt before each use
    // because the fills and the clip consume it.
    auto bowlPath = [&](double inset) {
        cairo_move_to(cr, cx - bw + inset, top + inset);
        cairo_line_to(cr, cx + bw - inset, top + inset);
        cairo_curve_to(cr, cx + bw - inset, top + s * 0.36, cx + bw * 0.6, bowlBot - inset, cx, bowlBot - inset);
        cairo_curve_to(cr, cx - bw * 0.6, bowlBot - inset, cx - bw + inset, top + s * 0.36, cx - bw + inset,
                       top + inset);
        cairo_close_path(cr);
    };
    // Stem and foot.
    roundedRectPath(cr, cx - s * 0.025, bowlBot - 2, s * 0.05, bot - bowlBot - s * 0.02, s * 0.02);
    cairo_set_source_rgba(cr, 0.88, 0.96, 1, 0.9);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    ellipsePath(cr, cx, bot - s * 0.03, s * 0.17, s * 0.035);
    cairo_set_source_rgba(cr, 0.88, 0.96, 1, 0.95);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // The straw goes in before the bowl's tint and the juice, which then cover its lower end and
    // make it appear to stand in the drink. One path is stroked twice, wide and dark, then narrow
    // and pink, to get an outlined line.
    if (fill > 0) {
        cairo_save(cr);
        cairo_move_to(cr, cx + s * 0.02, bowlBot - s * 0.1);
        cairo_line_to(cr, cx + s * 0.15, top - s * 0.14);
        cairo_line_to(cr, cx + s * 0.25, top - s * 0.2);
        cairo_set_line_width(cr, s * 0.06);
        setColour(cr, palette::kOutline);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, s * 0.035);
        setColour(cr, Rgb::hex(0xFF6FA0));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    bowlPath(0);
    cairo_set_source_rgba(cr, 0.86, 0.95, 1.0, 0.6);
    cairo_fill(cr);
    if (fill > 0) {
        cairo_save(cr);
        bowlPath(s * 0.025);
        cairo_clip(cr);
        // A full glass stops at 90% of the bowl's height. With s = 100 and cy = 0 the bowl runs
        // from -50 to 6, so a fill of 1 puts the surface at -44.4, which is 5.6 below the rim.
        const double level = bowlBot - (bowlBot - top) * fill * 0.9;
        // The rectangle is deliberately wider and deeper than the bowl; the clip trims it to the
        // curved wall. The surface ellipse below relies on the same clip.
        cairo_rectangle(cr, cx - s, level, s * 2, s);
        fillGradient(cr, level, bowlBot, juice.shade(0.2), juice.shade(-0.15));
        ellipsePath(cr, cx, level, bw, s * 0.03);
        setColour(cr, juice.shade(0.45));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The outline comes last, outside the clip, so the juice cannot cover it and its full width is
    // kept.
    bowlPath(0);
    strokeOutline(cr, 2.5);
    gloss(cr, cx - bw * 0.7, top + s * 0.06, s * 0.07, s * 0.34, 0.65);
    cairo_restore(cr);
}

void drawKetchupBottle(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    const double w = s * 0.42, top = cy - s / 2, bot = cy + s / 2;
    dropShadow(cr, cx, bot, w * 0.7, s * 0.05, 0.3);
    // Nozzle and cap.
    cairo_move_to(cr, cx - s * 0.05, top);
    cairo_line_to(cr, cx + s * 0.05, top);
    cairo_line_to(cr, cx + s * 0.09, top + s * 0.14);
    cairo_line_to(cr, cx - s * 0.09, top + s * 0.14);
    cairo_close_path(cr);
    fillShaded(cr, palette::kCream, top, top + s * 0.14, 2.5);
    roundedRectPath(cr, cx - w * 0.42, top + s * 0.12, w * 0.84, s * 0.12, s * 0.03);
    fillShaded(cr, palette::kCream.shade(-0.05), top + s * 0.12, top + s * 0.24, 2.5);
    roundedRectPath(cr, cx - w / 2, top + s * 0.22, w, s * 0.78, w * 0.35);
    fillShaded(cr, palette::kTomato, top + s * 0.22, bot, 2.5);
    // Label with a tomato.
    roundedRectPath(cr, cx - w * 0.4, top + s * 0.45, w * 0.8, s * 0.3, s * 0.04);
    fillOutlined(cr, palette::kCream, 2);
    drawTomato(cr, cx, top + s * 0.6, s * 0.08);
    gloss(cr, cx - w * 0.38, top + s * 0.27, w * 0.16, s * 0.6, 0.45);
    cairo_restore(cr);
}

// (x, y) is the tip of the bristles, not the middle of the brush, and the rotation turns around
// that point. An animation or a stroke of sauce can therefore be aligned by the tip alone. At
// angle 0 the handle reaches 0.95s upwards.
void drawBrush(cairo_t* cr, double x, double y, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Bristles at the origin, handle upwards.
    roundedRectPath(cr, -s * 0.06, -s * 0.95, s * 0.12, s * 0.62, s * 0.05);
    fillShaded(cr, palette::kWood, -s * 0.95, -s * 0.33, 2.5);
    roundedRectPath(cr, -s * 0.12, -s * 0.38, s * 0.24, s * 0.12, s * 0.02);
    fillShaded(cr, palette::kSteel, -s * 0.38, -s * 0.26, 2.5);
    // Bristles, metal band and handle overlap by a few hundredths of s. The bristles narrow to a
    // point at the origin, which is what keeps the tip fixed under rotation.
    cairo_move_to(cr, -s * 0.12, -s * 0.27);
    cairo_line_to(cr, s * 0.12, -s * 0.27);
    cairo_curve_to(cr, s * 0.16, -s * 0.1, s * 0.08, 0, 0, 0);
    cairo_curve_to(cr, -s * 0.08, 0, -s * 0.16, -s * 0.1, -s * 0.12, -s * 0.27);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xD9362A), -s * 0.27, 0, 2.5);
    cairo_restore(cr);
}

// Gives the empty bowl without the drop shadow that the filled versions add for themselves.
void drawBowl(cairo_t* cr, double cx, double cy, double s) {
    whiteBowl(cr, cx, cy, s);
}

void drawCheeseBowl(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    dropShadow(cr, cx, cy + s * 0.3, s * 0.55, s * 0.1, 0.3);
    // A mound of grated cheese: one outlined heap, then short shreds on it.
    cairo_move_to(cr, cx - s * 0.46, cy - s * 0.04);
    cairo_curve_to(cr, cx - s * 0.42, cy - s * 0.36, cx + s * 0.42, cy - s * 0.36, cx + s * 0.46, cy - s * 0.04);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xFFD54A), cy - s * 0.3, cy, 2.5);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int i = 0; i < 22; ++i) {
        const double x = cx + u(rng) * s * 0.34;
        // A parabola approximates the heap's surface at the shred's x, so that shreds start on the
        // cheese and not in the air above it. It matches the peak of 0.28s in the middle, and half
        // way out, at 0.23s, gives 0.28s × 0.75 = 0.21s. The x range of 0.34s stays inside the
        // 0.46s half width, so the height never reaches zero.
        const double top = cy - s * 0.28 * (1 - std::pow((x - cx) / (s * 0.46), 2));
        const double y = top + std::abs(u(rng)) * (cy - top) * 0.8 + s * 0.02;
        const double a = u(rng) * 1.2, l = s * 0.07;
        cairo_move_to(cr, x - l * std::cos(a), y - l * std::sin(a));
        cairo_curve_to(cr, x, y - s * 0.02, x, y + s * 0.02, x + l * std::cos(a), y + l * std::sin(a));
        // Every third shred, starting with the first, is dark and the rest are pale, which gives
        // the heap depth: 8 dark ones out of 22.
        setColour(cr, i % 3 ? Rgb::hex(0xFFF0A0) : Rgb::hex(0xE8A923));
        cairo_set_line_width(cr, std::max(1.5, s * 0.025));
        cairo_stroke(cr);
    }
    // The bowl is painted over the finished heap so that its rim hides the base and any shreds
    // that hang low.
    whiteBowl(cr, cx, cy, s);
    cairo_restore(cr);
}

void drawToppingBowl(cairo_t* cr, double cx, double cy, double s, int topping) {
    cairo_save(cr);
    dropShadow(cr, cx, cy + s * 0.3, s * 0.55, s * 0.1, 0.3);
    // Five pieces form a low arch: t goes from -1 to 1 in steps of 0.5, and the middle piece is
    // 0.1s higher than the outer ones. t also serves as the rotation in radians, so the pieces fan
    // outwards. A negative topping is not skipped here; drawTopping turns it into topping 0.
    for (int i = 0; i < 5; ++i) {
        const double t = (i - 2) / 2.0;
        drawTopping(cr, cx + t * s * 0.26, cy - s * 0.1 - (1 - std::abs(t)) * s * 0.1, s * 0.3, topping, t);
    }
    whiteBowl(cr, cx, cy, s);
    cairo_restore(cr);
}

// The two flags light the doors separately. The cabinet is built from the feet up to the front
// panel, in that order, so the panel covers the tops of the feet and the inner edge of the side
// wall.
void drawOven(cairo_t* cr, double cx, double cy, double w, double h, bool bakingTop, bool bakingBottom) {
    // The kitchen's oven: a tall red cabinet seen a little from the side, a steel control
    // strip, two stacked glass doors and a gold "Pizza" badge.
    cairo_save(cr);
    // The side wall takes 12% of the width and the front the rest: with w = 200 that is 24 and
    // 176. Everything on the front is placed relative to fx and fw, so a different wall width
    // moves the whole front along.
    const double x = cx - w / 2, y = cy - h / 2, side = w * 0.12;
    dropShadow(cr, cx, y + h, w * 0.55, h * 0.035, 0.3);
    for (int i = 0; i < 2; ++i) {
        roundedRectPath(cr, x + side + w * (0.08 + i * 0.68), y + h * 0.96, w * 0.12, h * 0.04, 2);
        fillShaded(cr, Rgb::hex(0x6A5048), y + h * 0.96, y + h, 2);
    }
    cairo_move_to(cr, x, y + h * 0.02);
    cairo_line_to(cr, x + side, y + h * 0.04);
    cairo_line_to(cr, x + side, y + h * 0.97);
    cairo_line_to(cr, x, y + h * 0.92);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xA82E22), y, y + h, 3);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x + side * 0.2, y + h * (0.3 + i * 0.05));
        cairo_line_to(cr, x + side * 0.8, y + h * (0.31 + i * 0.05));
    }
    setColour(cr, Rgb::hex(0x7A1E16));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The top face shares its corners with the side wall and the front edge; changing one of these
    // points without its partner opens a gap in the cabinet.
    cairo_move_to(cr, x, y + h * 0.02);
    cairo_line_to(cr, x + w * 0.75, y);
    cairo_line_to(cr, x + w, y + h * 0.04);
    cairo_line_to(cr, x + side, y + h * 0.04);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xE86050), y, y + h * 0.04, 3);
    const double fx = x + side, fw = w - side;
    roundedRectPath(cr, fx, y + h * 0.04, fw, h * 0.93, 6);
    fillShaded(cr, Rgb::hex(0xD8422F), y + h * 0.04, y + h * 0.97, 3);
    // Control strip with a display and a dial.
    roundedRectPath(cr, fx + fw * 0.05, y + h * 0.07, fw * 0.9, h * 0.11, 5);
    fillGradient(cr, y + h * 0.07, y + h * 0.18, Rgb::hex(0xEEF3F6), Rgb::hex(0xB4C0C8), true);
    strokeOutline(cr, 2.5);
    roundedRectPath(cr, fx + fw * 0.1, y + h * 0.09, fw * 0.4, h * 0.06, 4);
    fillGradient(cr, y + h * 0.09, y + h * 0.15, Rgb::hex(0x3A2420), Rgb::hex(0x1C100C), true);
    strokeOutline(cr, 2);
    // The display is a still picture, not a timer: it shows the same remaining time whichever door
    // is baking, and zeros when neither is.
    captionText(cr, bakingTop || bakingBottom ? "0:03" : "0:00", Font::Button, h * 0.045, fx + fw * 0.3, y + h * 0.12,
                Rgb::hex(0xFF6A4A));
    cairo_arc(cr, fx + fw * 0.75, y + h * 0.125, h * 0.028, 0, 2 * M_PI);
    fillShaded(cr, palette::kBasil, y + h * 0.1, y + h * 0.15, 2);
    // Two stacked doors.
    for (int d = 0; d < 2; ++d) {
        // Each door is 0.3h high and the step between them is 0.34h, so the doors cover 0.21h to
        // 0.51h and 0.55h to 0.85h. That leaves a gap of 0.04h and ends above the vents, which
        // begin at 0.88h.
        const double dx = fx + fw * 0.08, dw = fw * 0.84, dy = y + h * (0.21 + d * 0.34), dh = h * 0.3;
        const bool baking = d == 0 ? bakingTop : bakingBottom;
        roundedRectPath(cr, dx, dy, dw, dh, 8);
        fillGradient(cr, dy, dy + dh, Rgb::hex(0xF4F6F8), Rgb::hex(0xC6CED4), true);
        strokeOutline(cr, 2.5);
        roundedRectPath(cr, dx + dw * 0.07, dy + dh * 0.08, dw * 0.86, dh * 0.84, 6);
        if (baking) {
            cairo_pattern_t* g =
                cairo_pattern_create_radial(dx + dw / 2, dy + dh * 0.7, 0, dx + dw / 2, dy + dh * 0.7, dw * 0.7);
            cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.86, 0.4);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.45, 0.15);
            // The context holds its own reference to the pattern once it is the source, so the
            // local one can be released after the fill. The preserving fill keeps the window's
            // path for the outline that both branches share.
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
        } else {
            fillGradient(cr, dy, dy + dh, Rgb::hex(0x6E5E58), Rgb::hex(0x3E322E), true);
        }
        strokeOutline(cr, 2);
        // Oven rack and, when baking, a pizza on it.
        cairo_move_to(cr, dx + dw * 0.12, dy + dh * 0.72);
        cairo_line_to(cr, dx + dw * 0.88, dy + dh * 0.72);
        setColour(cr, Rgb::hex(0x8C9AA4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (baking) {
            PizzaLook look;
            look.topping = 8;
            cairo_save(cr);
            // The pizza is drawn at the origin after the translation, so the flattening to 42%
            // acts around its own centre. With real coordinates the scale would shrink its y
            // position as well. The scale has its own save and restore to keep the gloss on the
            // glass unsquashed.
            cairo_translate(cr, dx + dw / 2, dy + dh * 0.66);
            cairo_scale(cr, 1, 0.42);
            drawPizza(cr, 0, 0, dw * 0.3, look);
            cairo_restore(cr);
        }
        gloss(cr, dx + dw * 0.14, dy + dh * 0.12, dw * 0.14, dh * 0.6, 0.35);
    }
    // Vents and the badge.
    for (int i = 0; i < 4; ++i) {
        roundedRectPath(cr, fx + fw * (0.1 + i * 0.08), y + h * 0.88, fw * 0.04, h * 0.06, 2);
        setColour(cr, Rgb::hex(0x8A2418));
        cairo_fill(cr);
    }
    roundedRectPath(cr, fx + fw * 0.48, y + h * 0.87, fw * 0.42, h * 0.08, h * 0.03);
    fillShaded(cr, colours::kGold, y + h * 0.87, y + h * 0.95, 2.5);
    captionText(cr, "Pizza", Font::Title, h * 0.055, fx + fw * 0.69, y + h * 0.908, palette::kTomato.shade(-0.1));
    cairo_restore(cr);
}

// Cooking adds steam above the box and fries in the window. The steam reaches 0.62h above y, so
// with h = 100 the picture needs 62 more units of room on top than an idle fryer.
void drawGrill(cairo_t* cr, double cx, double cy, double w, double h, bool cooking) {
    // The kitchen's fryer: a steel box with a red heater strip, a dial on the left, a
    // flame button on the right and a window onto the basket.
    cairo_save(cr);
    const double x = cx - w / 2, y = cy - h / 2;
    dropShadow(cr, cx, y + h, w * 0.5, h * 0.06, 0.3);
    if (cooking) {
        // The three wisps are spaced 0.15w apart around the middle. They are painted before the
        // box and start just above it.
        for (int i = 0; i < 3; ++i) {
            const double sx = cx - w * 0.15 + i * w * 0.15;
            cairo_move_to(cr, sx, y - h * 0.02);
            cairo_curve_to(cr, sx - w * 0.05, y - h * 0.25, sx + w * 0.05, y - h * 0.4, sx, y - h * 0.62);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_set_line_width(cr, w * 0.04);
            cairo_stroke(cr);
        }
    }
    roundedRectPath(cr, x, y + h * 0.06, w, h * 0.86, h * 0.12);
    fillGradient(cr, y, y + h, Rgb::hex(0xE8EEF2), Rgb::hex(0xA9B6BF), true);
    strokeOutline(cr, 3);
    roundedRectPath(cr, x - w * 0.02, y, w * 1.04, h * 0.1, h * 0.05);
    fillShaded(cr, Rgb::hex(0xDDE5EA), y, y + h * 0.1, 2.5);
    roundedRectPath(cr, cx - w * 0.3, y + h * 0.14, w * 0.6, h * 0.14, h * 0.07);
    fillShaded(cr, Rgb::hex(0xD9412E), y + h * 0.14, y + h * 0.28, 2.5);
    // Six dots at steps of 0.088w span 0.44w, from -0.22w to +0.22w, which centres the row on the
    // strip.
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, cx - w * 0.22 + i * w * 0.088, y + h * 0.21, h * 0.025, 0, 2 * M_PI);
        setColour(cr, Rgb::hex(0x9E2216));
        cairo_fill(cr);
    }
    // Basket window.
    const double wx = cx - w * 0.27, wy = y + h * 0.36, ww = w * 0.54, wh = h * 0.42;
    roundedRectPath(cr, wx, wy, ww, wh, h * 0.1);
    fillGradient(cr, wy, wy + wh, Rgb::hex(0xF6F8FA), Rgb::hex(0xC6D0D6), true);
    strokeOutline(cr, 2.5);
    roundedRectPath(cr, wx + ww * 0.06, wy + wh * 0.14, ww * 0.88, wh * 0.72, h * 0.07);
    if (cooking) {
        fillGradient(cr, wy, wy + wh, Rgb::hex(0xF7B640), Rgb::hex(0xC9761C), true);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // Every other fry starts 0.08 of the frame's height lower for an uneven row. The fries end
        // at 0.9 or 0.98 of that height, beyond the glass edge at 0.86, and the clip cuts them off
        // there.
        for (int i = 0; i < 9; ++i) {
            roundedRectPath(cr, wx + ww * (0.12 + i * 0.085), wy + wh * (0.3 + (i % 2) * 0.08), ww * 0.05, wh * 0.6, 2);
            fillShaded(cr, Rgb::hex(0xFFE07A), wy, wy + wh, 1.2);
        }
        cairo_restore(cr);
    } else {
        cairo_set_source_rgba(cr, 0.85, 0.93, 0.98, 0.9);
        cairo_fill_preserve(cr);
    }
    strokeOutline(cr, 2);
    // Dial and flame button.
    const double by = y + h * 0.57, br = h * 0.17;
    // The dial and the flame button mirror each other at 12% and 88% of the width and share by and
    // br, so they stay level and equal in size.
    cairo_arc(cr, x + w * 0.12, by, br, 0, 2 * M_PI);
    fillShaded(cr, Rgb::hex(0x6E7C86), by - br, by + br, 2.5);
    cairo_move_to(cr, x + w * 0.12, by);
    cairo_line_to(cr, x + w * 0.12 + br * 0.6, by - br * 0.5);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, x + w * 0.88, by, br, 0, 2 * M_PI);
    fillShaded(cr, Rgb::hex(0xE23A2E), by - br, by + br, 2.5);
    cairo_move_to(cr, x + w * 0.88, by + br * 0.6);
    cairo_curve_to(cr, x + w * 0.88 - br * 0.6, by + br * 0.4, x + w * 0.88 - br * 0.3, by - br * 0.2, x + w * 0.88,
                   by - br * 0.65);
    cairo_curve_to(cr, x + w * 0.88 + br * 0.2, by - br * 0.2, x + w * 0.88 + br * 0.6, by + br * 0.2, x + w * 0.88,
                   by + br * 0.6);
    cairo_close_path(cr);
    fillOutlined(cr, colours::kGold, 1.5);
    cairo_restore(cr);
}

// Kind 0 is a yellow crescent, 1 an orange disc with a leaf, and any other value falls through to
// the red fruit with seeds. The juice machine passes its tank index as the kind, so the order here
// has to match its tank colours.
void drawFruit(cairo_t* cr, double cx, double cy, double s, int kind) {
    cairo_save(cr);
    if (kind == 0) {
        cairo_move_to(cr, cx - s * 0.5, cy - s * 0.25);
        cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.45, cx + s * 0.35, cy + s * 0.4, cx + s * 0.5, cy - s * 0.3);
        cairo_curve_to(cr, cx + s * 0.25, cy + s * 0.1, cx - s * 0.2, cy + s * 0.1, cx - s * 0.5, cy - s * 0.25);
        cairo_close_path(cr);
        fillShaded(cr, Rgb::hex(0xFFE04A), cy - s * 0.3, cy + s * 0.4, 2.2);
        cairo_arc(cr, cx + s * 0.5, cy - s * 0.32, s * 0.05, 0, 2 * M_PI);
        setColour(cr, palette::kOutline);
        cairo_fill(cr);
    } else if (kind == 1) {
        cairo_arc(cr, cx, cy, s * 0.42, 0, 2 * M_PI);
        fillShaded(cr, colours::kOrange, cy - s * 0.42, cy + s * 0.42, 2.2);
        drawBasilLeaf(cr, cx + s * 0.12, cy - s * 0.42, s * 0.3, -0.5);
        cairo_arc(cr, cx - s * 0.15, cy - s * 0.15, s * 0.09, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx, cy + s * 0.45);
        cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.05, cx - s * 0.45, cy - s * 0.35, cx, cy - s * 0.3);
        cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.35, cx + s * 0.55, cy + s * 0.05, cx, cy + s * 0.45);
        cairo_close_path(cr);
        fillShaded(cr, Rgb::hex(0xF0384A), cy - s * 0.35, cy + s * 0.45, 2.2);
        // The seeds form two rows of three: index 4 gives row 1, column 1, which lies on the
        // centre line at cy + 0.15s. The green star is painted last, over the top edge of the
        // fruit.
        for (int i = 0; i < 6; ++i) {
            const int row = i / 3, column = i % 3;
            ellipsePath(cr, cx + (column - 1) * s * 0.2, cy - s * 0.05 + row * s * 0.2, s * 0.025, s * 0.035);
            setColour(cr, Rgb::hex(0xFFE9A0));
            cairo_fill(cr);
        }
        starPath(cr, cx, cy - s * 0.32, s * 0.2, s * 0.08, 5);
        fillOutlined(cr, palette::kBasil, 1.6);
    }
    cairo_restore(cr);
}

void drawJuiceMachine(cairo_t* cr, double cx, double cy, double w, double h) {
    // The kitchen's juice machine: blue casing, a red "Fresh Juice" sign, three fruit
    // tanks, a cream panel with the three red buttons and the nozzles over the grid.
    cairo_save(cr);
    const double x = cx - w / 2, y = cy - h / 2;
    dropShadow(cr, cx, y + h, w * 0.55, h * 0.03, 0.3);
    // One index ties a column together: the tank colour, the fruit inside it and the small dot
    // beside the button. Reordering these colours means reordering the kinds in drawFruit too.
    const Rgb tank[3] = {Rgb::hex(0xFFE05A), Rgb::hex(0xFF9722), Rgb::hex(0xEE4466)};
    roundedRectPath(cr, x, y, w, h, w * 0.08);
    fillShaded(cr, Rgb::hex(0x5DB7E6), y, y + h, 3);
    roundedRectPath(cr, x + w * 0.05, y + h * 0.02, w * 0.9, h * 0.09, h * 0.03);
    fillShaded(cr, Rgb::hex(0xD9412E), y + h * 0.02, y + h * 0.11, 2.5);
    captionText(cr, "Fresh Juice", Font::Title, h * 0.06, cx, y + h * 0.066, palette::kWhite, 1.5);
    // Tanks.
    const double ty = y + h * 0.13, th = h * 0.2;
    roundedRectPath(cr, x + w * 0.03, ty, w * 0.94, th, w * 0.05);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 3; ++i) {
        // The columns advance by 0.313w but are 0.314w wide, so neighbours overlap by a sliver and
        // no background line shows between them. The third ends at 0.97w, the right edge of the
        // tank frame.
        cairo_rectangle(cr, x + w * (0.03 + i * 0.313), ty, w * 0.314, th);
        fillGradient(cr, ty, ty + th, tank[i].shade(0.75), tank[i]);
        drawFruit(cr, x + w * (0.19 + i * 0.313), ty + th * 0.52, th * 0.7, i);
    }
    gloss(cr, x + w * 0.06, ty + th * 0.08, w * 0.88, th * 0.24, 0.6);
    cairo_restore(cr);
    strokeOutline(cr, 2.5);
    // Cream panel with the buttons.
    const double py = ty + th + h * 0.01, ph = h * 0.18;
    roundedRectPath(cr, x + w * 0.03, py, w * 0.94, ph, w * 0.04);
    fillShaded(cr, Rgb::hex(0xFFF4DC), py, py + ph, 2.5);
    for (int i = 0; i < 3; ++i) {
        const double bx = x + w * (0.19 + i * 0.313), by = py + ph * 0.6, br = w * 0.085;
        cairo_arc(cr, bx - br * 0.9, py + ph * 0.22, br * 0.22, 0, 2 * M_PI);
        fillOutlined(cr, tank[i], 1.5);
        // A darker ellipse, shifted down by 0.18 of the button's radius, shows below the red cap
        // as the button's side.
        ellipsePath(cr, bx, by + br * 0.18, br, br * 0.62);
        fillOutlined(cr, Rgb::hex(0x9E2216), 2.5);
        ellipsePath(cr, bx, by, br, br * 0.62);
        fillShaded(cr, Rgb::hex(0xE84A3A), by - br * 0.6, by + br * 0.6, 2.5);
        gloss(cr, bx - br * 0.5, by - br * 0.5, br, br * 0.35, 0.6);
        // Nozzle.
        cairo_move_to(cr, bx - w * 0.04, py + ph);
        cairo_line_to(cr, bx + w * 0.04, py + ph);
        cairo_line_to(cr, bx + w * 0.02, py + ph + h * 0.07);
        cairo_line_to(cr, bx - w * 0.02, py + ph + h * 0.07);
        cairo_close_path(cr);
        fillShaded(cr, Rgb::hex(0xDDE5EA), py + ph, py + ph + h * 0.07, 2.2);
    }
    // Grid where the glasses stand.
    const double gy = py + ph + h * 0.02, gh = y + h * 0.92 - gy;
    roundedRectPath(cr, x + w * 0.03, gy, w * 0.94, gh, w * 0.03);
    fillGradient(cr, gy, gy + gh, Rgb::hex(0x4A9BCB), Rgb::hex(0x2F78A8), true);
    strokeOutline(cr, 2.5);
    cairo_save(cr);
    roundedRectPath(cr, x + w * 0.03, gy, w * 0.94, gh, w * 0.03);
    // The clip holds the lines inside the rounded corners, so the loops can start at the machine's
    // left edge and run its full width.
    cairo_clip(cr);
    setColour(cr, palette::kWhite, 0.12);
    cairo_set_line_width(cr, 1.5);
    // Both directions use a step of 0.07w, so the tiles are square whatever the height. All the
    // lines go into one path and are stroked together, which keeps the crossings of the
    // translucent white from turning brighter than the lines.
    for (double gx = x; gx < x + w; gx += w * 0.07) {
        cairo_move_to(cr, gx, gy);
        cairo_line_to(cr, gx, gy + gh);
    }
    for (double gyy = gy; gyy < gy + gh; gyy += w * 0.07) {
        cairo_move_to(cr, x, gyy);
        cairo_line_to(cr, x + w, gyy);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRectPath(cr, x + w * 0.04, y + h * 0.93, w * 0.92, h * 0.035, 3);
    fillShaded(cr, Rgb::hex(0xDDE5EA), y + h * 0.93, y + h * 0.965, 2);
    cairo_restore(cr);
}

void drawBreadButton(cairo_t* cr, double cx, double cy, double w, bool heart, bool pressed) {
    // The kitchen's bread button: a cream tile on a red base with the dough shape and a
    // green plus badge.
    cairo_save(cr);
    // Pressing moves y, and with it the tile, the dough and the badge, while the shadow and the
    // red base are placed from cy and stay put. With w = 100, h is 52: the tile sinks by 3.1, and
    // the visible base below it shrinks from 9.4 to 6.2.
    const double h = w * 0.52, x = cx - w / 2, y = cy - h / 2 + (pressed ? h * 0.06 : 0.0);
    dropShadow(cr, cx, cy + h * 0.55, w * 0.52, h * 0.16, 0.3);
    roundedRectPath(cr, x, cy - h / 2 + h * 0.14, w, h * 0.9, h * 0.3);
    fillShaded(cr, Rgb::hex(0xA8342A), y, y + h, 2.5);
    roundedRectPath(cr, x, y, w, h * 0.86, h * 0.3);
    fillShaded(cr, pressed ? Rgb::hex(0xEDE1C8) : Rgb::hex(0xFFF7E6), y, y + h * 0.86, 2.5);
    const double dx = cx - w * 0.12, dy = y + h * 0.43;
    if (heart)
        heartPath(cr, dx, dy, w * 0.36, h * 0.62);
    else
        ellipsePath(cr, dx, dy, w * 0.25, h * 0.28);
    fillShaded(cr, palette::kCrust.mix(palette::kCream, 0.4), dy - h * 0.3, dy + h * 0.3, 2.2);
    for (int i = 0; i < 4; ++i) {
        // The dots run in a zigzag around the dough's middle, at -1.5 to 1.5 steps across and
        // alternately 0.05h above and below. Their radius is fixed and does not grow with the
        // button.
        cairo_arc(cr, dx + (i - 1.5) * w * 0.07, dy + ((i % 2) - 0.5) * h * 0.1, 1.4, 0, 2 * M_PI);
        setColour(cr, palette::kCrust.shade(-0.2));
        cairo_fill(cr);
    }
    const double px = cx + w * 0.3, pr = h * 0.24;
    cairo_arc(cr, px, dy, pr, 0, 2 * M_PI);
    fillShaded(cr, palette::kBasil, dy - pr, dy + pr, 2.2);
    cairo_move_to(cr, px - pr * 0.55, dy);
    cairo_line_to(cr, px + pr * 0.55, dy);
    cairo_move_to(cr, px, dy - pr * 0.55);
    cairo_line_to(cr, px, dy + pr * 0.55);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, pr * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The tail always leaves the bottom edge, between 22% and 45% of the width, and ends exactly at
// (tailX, tailY). It is therefore suited to a speaker below the bubble.
void drawBubble(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY) {
    cairo_save(cr);
    const double r = std::min(w, h) * 0.3;
    auto path = [&](double dy) {
        roundedRectPath(cr, x, y + dy, w, h, r);
        cairo_move_to(cr, x + w * 0.22, y + h - 2 + dy);
        cairo_line_to(cr, tailX, tailY + dy);
        cairo_line_to(cr, x + w * 0.45, y + h - 2 + dy);
        cairo_close_path(cr);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The first pass, 5 units lower, is the soft shadow; the second is the bubble itself.
    path(5);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0, 0.2);
    cairo_fill(cr);
    path(0);
    setColour(cr, palette::kOutline);
    // The stroke goes under the fill, which covers its inner half, so about 3 of the 6 units
    // remain visible outside the shape.
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    fillGradient(cr, y, y + h, palette::kWhite, Rgb::hex(0xEAF4FA));
    cairo_restore(cr);
}

// (x, y) is the tip of the index finger, and the rotation turns the hand around it, so pointing at
// a target needs no correction for the angle. At angle 0 the finger points up and the sleeve ends
// 1.45s below.
void drawHand(cairo_t* cr, double x, double y, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const Rgb skin = colours::kSkin;
    // Sleeve cuff.
    roundedRectPath(cr, -s * 0.28, s * 1.05, s * 0.78, s * 0.4, s * 0.1);
    fillShaded(cr, palette::kTomato, s * 1.05, s * 1.45, 2.5);
    // Palm with curled fingers.
    roundedRectPath(cr, -s * 0.22, s * 0.45, s * 0.7, s * 0.68, s * 0.22);
    fillShaded(cr, skin, s * 0.45, s * 1.13, 2.5);
    for (int i = 0; i < 3; ++i) {
        roundedRectPath(cr, s * (0.1 + i * 0.13) - s * 0.02, s * 0.42 + i * s * 0.02, s * 0.16, s * 0.3, s * 0.08);
        fillShaded(cr, skin, s * 0.42, s * 0.75, 2.2);
    }
    // Thumb.
    cairo_move_to(cr, -s * 0.2, s * 0.75);
    cairo_curve_to(cr, -s * 0.42, s * 0.65, -s * 0.45, s * 0.5, -s * 0.33, s * 0.45);
    cairo_curve_to(cr, -s * 0.2, s * 0.42, -s * 0.1, s * 0.55, -s * 0.05, s * 0.62);
    fillShaded(cr, skin, s * 0.4, s * 0.8, 2.2);
    // Index finger.
    roundedRectPath(cr, -s * 0.1, 0, s * 0.22, s * 0.72, s * 0.11);
    // The index finger is painted after the palm and the curled fingers, so it lies in front of
    // them. Its top edge is at y = 0, the pivot.
    fillShaded(cr, skin, 0, s * 0.72, 2.5);
    ellipsePath(cr, s * 0.01, s * 0.12, s * 0.06, s * 0.07);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Bends the line by pushing its middle control point sideways by bend units. The two ends must
// differ, because their distance is a divisor. From (0, 0) to (100, 0) with a bend of 20 the
// control point is (50, 20): a positive bend goes down for an arrow pointing right, and a negative
// one goes up.
void dashedArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, Rgb colour) {
    cairo_save(cr);
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    const double qx = mx + nx * bend, qy = my + ny * bend;
    // End tangent for the head.
    const double tx = x1 - qx, ty = y1 - qy, tl = std::hypot(tx, ty);
    // The head follows the direction from the control point to the end, which is the curve's
    // direction there, and not the straight line between the ends. In the example above this is
    // about (0.93, -0.37).
    const double ux = tx / tl, uy = ty / tl;
    const double head = 22;
    // The dashed line stops 13.2 units short of the tip, inside the head, so that a round dash end
    // does not stick out past the point. In the example it ends near (87.7, 4.9).
    const double ex = x1 - ux * head * 0.6, ey = y1 - uy * head * 0.6;
    auto curve = [&]() {
        cairo_move_to(cr, x0, y0);
        // A factor of 0.66, close to two thirds, turns the single control point into the two that
        // Cairo's cubic curve needs.
        cairo_curve_to(cr, x0 + (qx - x0) * 0.66, y0 + (qy - y0) * 0.66, ex + (qx - ex) * 0.66, ey + (qy - ey) * 0.66,
                       ex, ey);
    };
    // Round caps lengthen each dash by the line width. The dark dashes of 14 become 24 long, the
    // whole dash period, so they just touch, while the coloured ones become 19.5 and leave 4.5
    // between them. Both passes use the same path and dash start, so they line up.
    const double dash[] = {14, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    curve();
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    curve();
    setColour(cr, colour);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    // Dashing is switched off before the head, since its outline would otherwise be broken into
    // dashes too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - ux * head - uy * head * 0.6, y1 - uy * head + ux * head * 0.6);
    cairo_line_to(cr, x1 - ux * head + uy * head * 0.6, y1 - uy * head - ux * head * 0.6);
    cairo_close_path(cr);
    fillOutlined(cr, colour, 3);
    cairo_restore(cr);
}

void drawClock(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    dropShadow(cr, cx, cy + r * 0.9, r * 0.9, r * 0.2, 0.3);
    // Bells and feet are painted before the body, which covers their inner ends. The arc from π to
    // 2π is the upper half of the circle, because y points down.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * r * 0.62, cy - r * 0.78, r * 0.3, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShaded(cr, palette::kCheese, cy - r * 1.1, cy - r * 0.7, 2.5);
        cairo_move_to(cr, cx + side * r * 0.55, cy + r * 0.7);
        cairo_line_to(cr, cx + side * r * 0.78, cy + r * 1.0);
        strokeOutline(cr, r * 0.14);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillShaded(cr, palette::kTomato, cy - r, cy + r, 3);
    cairo_arc(cr, cx, cy + r * 0.02, r * 0.76, 0, 2 * M_PI);
    fillShaded(cr, palette::kCream, cy - r * 0.76, cy + r * 0.76, 2.5);
    // The marks start at three o'clock and go round clockwise. Every third one begins at 0.52r in
    // place of 0.6r, so the quarter hours are longer while all end at 0.66r.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double l0 = i % 3 == 0 ? 0.52 : 0.6;
        cairo_move_to(cr, cx + r * l0 * std::cos(a), cy + r * l0 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.66 * std::cos(a), cy + r * 0.66 * std::sin(a));
    }
    strokeOutline(cr, std::max(1.5, r * 0.05));
    // The hands are fixed, one straight up and a shorter one to the right and slightly down. Both
    // start at the centre, where the hub painted afterwards hides the joint.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.36, cy + r * 0.1);
    strokeOutline(cr, std::max(2.0, r * 0.09));
    cairo_arc(cr, cx, cy, r * 0.08, 0, 2 * M_PI);
    fillOutlined(cr, palette::kTomato, 1.5);
    gloss(cr, cx - r * 0.5, cy - r * 0.7, r * 0.7, r * 0.3, 0.5);
    cairo_restore(cr);
}

void drawCoin(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // A darker disc 0.12r lower forms the coin's edge, so the picture reaches 1.12r below the
    // centre, plus the outline. Below r = 20 the outline stays at 2 units.
    cairo_arc(cr, cx, cy + r * 0.12, r, 0, 2 * M_PI);
    fillOutlined(cr, Rgb::hex(0xD08A10), std::max(2.0, r * 0.1));
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillShaded(cr, colours::kGold, cy - r, cy + r, std::max(2.0, r * 0.1));
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
    setColour(cr, Rgb::hex(0xE0A420));
    cairo_set_line_width(cr, std::max(1.2, r * 0.08));
    cairo_stroke(cr);
    starPath(cr, cx, cy + r * 0.04, r * 0.42, r * 0.2);
    setColour(cr, Rgb::hex(0xFFF1A8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawTomato(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    ellipsePath(cr, cx, cy, r * 1.05, r * 0.92);
    // The floor on the outline matters for small uses: the ketchup label of a bottle with s = 100
    // draws a tomato of radius 8, whose outline would be 0.72 and is raised to 1.5.
    fillShaded(cr, Rgb::hex(0xEE3B2E), cy - r, cy + r, std::max(1.5, r * 0.09));
    starPath(cr, cx, cy - r * 0.78, r * 0.5, r * 0.2, 5);
    fillOutlined(cr, palette::kBasil, std::max(1.2, r * 0.07));
    ellipsePath(cr, cx - r * 0.4, cy - r * 0.3, r * 0.22, r * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawMushroom(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    roundedRectPath(cr, cx - s * 0.18, cy - s * 0.05, s * 0.36, s * 0.5, s * 0.14);
    fillShaded(cr, palette::kCream, cy - s * 0.05, cy + s * 0.45, 2.5);
    // The cap is painted over the stem. Its underside arches up to cy - 0.025s in the middle, just
    // below the stem's top at cy - 0.05s, so the two overlap without a gap.
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.05);
    cairo_curve_to(cr, cx - s * 0.55, cy - s * 0.6, cx + s * 0.55, cy - s * 0.6, cx + s * 0.5, cy + s * 0.05);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.05, cx - s * 0.2, cy - s * 0.05, cx - s * 0.5, cy + s * 0.05);
    cairo_close_path(cr);
    fillShaded(cr, Rgb::hex(0xC98A5A), cy - s * 0.45, cy + s * 0.05, 2.5);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx + (i - 1) * s * 0.22, cy - s * 0.22 - (i == 1 ? s * 0.08 : 0), s * 0.06, 0, 2 * M_PI);
        setColour(cr, palette::kCream);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Depends on basil being topping 0, so a change to the topping order would change this leaf,
// including the one on the orange in drawFruit.
void drawBasilLeaf(cairo_t* cr, double cx, double cy, double s, double angle) {
    drawTopping(cr, cx, cy, s, 0, angle);
}

// The white ring sits a fixed 3.5 units inside the edge, so r must be larger than that. The text
// size depends on r alone, so numbers with more digits need a larger badge.
void numberBadge(cairo_t* cr, double cx, double cy, double r, int n, Rgb base) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy + 2, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillShaded(cr, base, cy - r, cy + r, 2.5);
    cairo_arc(cr, cx, cy, r - 3.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    captionText(cr, std::to_string(n), Font::Button, r * 1.25, cx, cy, palette::kWhite, 2.0);
    cairo_restore(cr);
}

void tickBadge(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillShaded(cr, palette::kBasil, cy - r, cy + r, 2.5);
    // One open path is stroked twice, with the preserving stroke keeping it for the second pass.
    // At r = 50 the dark line is 19 wide and the white one 11, which leaves a border of 4 on each
    // side.
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.02);
    cairo_line_to(cr, cx - r * 0.12, cy + r * 0.35);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.35);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, r * 0.38);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace artgen::screen
