// The kitchen background: the pizzeria wall behind the counter with its aquarium, the
// three fish that swim in it and the bubbles the first fish breathes out.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Output.h"
#include "families/KitchenArtLayout.h"
#include "families/KitchenDraw.h"

namespace artgen::kitchen {
namespace {

namespace L = layout;
// Height of the 960 by 640 background, handed to up() to turn the layout's y-up heights into
// cairo's y-down ones: height 430 becomes y 210. It suits drawing on the full background only; the
// fish and the bubble use their own small pictures' y-down coordinates.
constexpr double kH = L::kScreenH;

// Paints the bottom layer, so it has to run first. The stripes and diamonds carry on below y 200,
// where the dado rail, the bricks and counterFill later cover them, so they need no exact lower
// end here.
void wall(cairo_t* cr) {
    // Warm wallpaper, lighter towards the ceiling.
    cairo_rectangle(cr, 0, 0, L::kScreenW, kH);
    // The colours change between y 60 and y 300. Cairo by default continues a gradient with its
    // end colours, so the rest of the full-height rectangle is filled too.
    setLinear(cr, 0, 60, 0, 300,
              {{0, colour::kWallCream.shade(0.25)}, {1, colour::kWallCream.mix(colour::kWallPeach, 0.55)}});
    cairo_fill(cr);
    // Soft vertical stripes with a small diamond motif between them.
    for (int x = 0; x < L::kScreenW; x += 48) {
        cairo_rectangle(cr, x + 20, 60, 8, 300);
        setColour(cr, colour::kWallPeach, 0.28);
        cairo_fill(cr);
        for (int y = 96; y < 300; y += 48) {
            // Odd columns drop by 24, half the 48 spacing of the rows, which staggers the
            // diamonds. At x = 48 the column number is 1, so its first diamond sits at y 120
            // instead of 96. The division must stay an integer one for the remainder to work.
            const double cx = x + 44, cy = y + ((x / 48) % 2) * 24;
            cairo_move_to(cr, cx, cy - 5);
            cairo_line_to(cr, cx + 4, cy);
            cairo_line_to(cr, cx, cy + 5);
            cairo_line_to(cr, cx - 4, cy);
            cairo_close_path(cr);
            setColour(cr, colour::kTerracotta, 0.18);
            cairo_fill(cr);
        }
    }
    // Cornice under the ceiling (the top bar covers the rest).
    cairo_rectangle(cr, -4, 58, L::kScreenW + 8, 14);
    fillVertical(cr, 58, 72, colour::kLightWood, colour::kDarkWood, 2.0);
    cairo_rectangle(cr, 0, 72, L::kScreenW, 5);
    setColour(cr, palette::kShadow, 0.12);
    cairo_fill(cr);
}

// Covers y 210 to 310, with the rail reaching up to y 200. It relies on counterFill being drawn
// later, because the brick rows overrun the lower edge.
void wainscot(cairo_t* cr) {
    // Terracotta brick tiles from the dado rail down behind the counter.
    const double top = up(kH, 430), bottom = up(kH, 330);
    cairo_rectangle(cr, 0, top, L::kScreenW, bottom - top);
    setColour(cr, colour::kTerracotta.mix(colour::kWallPeach, 0.25).shade(-0.2));
    cairo_fill(cr);
    // The generator starts from a constant and gives one shade per brick, in drawing order.
    // Changing the brick size or adding a draw in the loop therefore reshuffles the shades of the
    // bricks that follow.
    Noise n(7);
    const double th = 16, tw = 40;
    int row = 0;
    // Rows start at y 212 and step by 16, so the seventh starts at 308, still above 310, and
    // reaches 324. counterFill paints from y 300 down and hides that overhang.
    for (double y = top + 2; y < bottom; y += th, ++row) {
        // Odd rows begin at x -20, half a brick to the left, for a running bond. The first brick
        // is then cut by the picture's edge instead of leaving a gap there.
        for (double x = (row % 2) * -tw / 2; x < L::kScreenW; x += tw) {
            // The brick is inset by 1.5 on each side, so 3 units of the darker base colour show
            // between neighbours as mortar.
            roundedRectPath(cr, x + 1.5, y + 1.5, tw - 3, th - 3, 3);
            const Rgb c = colour::kTerracotta.mix(colour::kWallPeach, 0.3).shade(n.range(-0.06, 0.1));
            fillVertical(cr, y, y + th, c.shade(0.12), c.shade(-0.06), 0);
        }
    }
    // Dado rail.
    cairo_rectangle(cr, -4, top - 10, L::kScreenW + 8, 12);
    fillVertical(cr, top - 10, top + 2, colour::kLightWood.shade(0.1), colour::kDarkWood, 2.0);
    cairo_rectangle(cr, 0, top + 2, L::kScreenW, 6);
    setColour(cr, palette::kShadow, 0.15);
    cairo_fill(cr);
}

void bunting(cairo_t* cr) {
    // A string of little pennants across the top of the wall.
    const Rgb colours[3] = {palette::kTomato, palette::kCream, palette::kBasil};
    // Four spans of 200 run from x -20 to x 780. The string thus enters from beyond the left edge
    // and ends before the aquarium's frame at x 806.
    for (int span = 0; span < 4; ++span) {
        const double x0 = span * 200.0 - 20, x1 = x0 + 200, sag = 16, y0 = up(kH, 560);
        // Point on the hanging string for t from 0 to 1: a parabola that is 0 at both ends and sag
        // at t = 0.5. It places the pennants, while the string itself is a Bezier curve.
        auto at = [&](double t) { return std::pair{x0 + (x1 - x0) * t, y0 + sag * 4 * t * (1 - t)}; };
        cairo_move_to(cr, x0, y0);
        // The control points lie 1.3 times sag down because a cubic reaches three quarters of that
        // depth in the middle: 0.75 * 1.3 * 16 = 15.6, close to the 16 of at(). Change both
        // together, or the pennants come off the string.
        cairo_curve_to(cr, x0 + 60, y0 + sag * 1.3, x1 - 60, y0 + sag * 1.3, x1, y0);
        strokeColour(cr, palette::kOutline, 1.5, 0.8);
        for (int i = 1; i < 9; ++i) {
            // A pennant takes 0.7 of a ninth of the span, about 15.6 of 200 units, and leaves
            // about 6.7 before the next. Both top corners come from at(), so its upper edge tilts
            // with the string.
            const auto [ax, ay] = at((i - 0.35) / 9.0);
            const auto [bx, by] = at((i + 0.35) / 9.0);
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, bx, by);
            cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + 20);
            cairo_close_path(cr);
            // Counting goes on across spans, eight pennants to a span, so the three colours keep
            // their order at the joints: span 0 ends with index 8 % 3 = 2 and span 1 starts with 9
            // % 3 = 0.
            fillVertical(cr, ay, ay + 20, colours[(span * 8 + i) % 3].shade(0.1),
                         colours[(span * 8 + i) % 3].shade(-0.1), 1.5);
        }
    }
}

// Draws a lamp centred on cx whose shade has its lower rim at y-up height bottomY; the bulb hangs
// 8 units below that. The glow goes first so that it lights the wall behind the shade and not the
// shade itself.
void pendantLamp(cairo_t* cr, double cx, double bottomY) {
    const double y = up(kH, bottomY);
    glow(cr, cx, y + 8, 70, colour::kGold.shade(0.4), 0.35);
    cairo_move_to(cr, cx, 70);
    cairo_line_to(cr, cx, y - 24);
    strokeColour(cr, palette::kOutline, 2.0);
    // Bowl shade.
    cairo_move_to(cr, cx - 7, y - 26);
    cairo_line_to(cr, cx + 7, y - 26);
    cairo_curve_to(cr, cx + 10, y - 14, cx + 26, y - 8, cx + 26, y);
    cairo_line_to(cr, cx - 26, y);
    cairo_curve_to(cr, cx - 26, y - 8, cx - 10, y - 14, cx - 7, y - 26);
    cairo_close_path(cr);
    fillVertical(cr, y - 26, y, palette::kTomato.shade(0.15), palette::kTomato.shade(-0.2), 2.2);
    gloss(cr, cx - 16, y - 16, 10, 12, 0.4);
    // Bulb.
    ellipsePath(cr, cx, y + 3, 9, 5);
    setColour(cr, palette::kCream.shade(0.5));
    // The path is kept so that the outline can be stroked round the same ellipse; a plain fill
    // would clear it.
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
}

// Works upwards from y, the top of the board at y 132. The jars are drawn before the board so that
// its outline closes over their feet. The tallest bottle reaches y 82, so this must follow bunting
// for the jars to stand in front of the pennants.
void wallShelf(cairo_t* cr) {
    // A wooden shelf with jars over the juice machine.
    const double y = up(kH, 508);
    // Jars and bottles standing on it.
    struct Jar {
        // x is the middle of the jar, w its full width and h its height above the board. A jar's
        // lid adds 4 units on top of h.
        double x, w, h;
        // Colours the whole body of a bottle, but just the contents of a jar, whose glass and lid
        // have fixed colours.
        Rgb c;
        bool bottle;
    };
    const Jar jars[] = {{22, 26, 36, palette::kCream, false},   {54, 18, 50, palette::kBasil.shade(-0.1), true},
                        {82, 28, 30, palette::kTomato, false},  {116, 24, 40, palette::kCheese, false},
                        {150, 16, 46, colour::kDarkWood, true}, {178, 26, 32, palette::kCrust, false}};
    for (const auto& j : jars) {
        // A bottle is one outline with heights as shares of h: the neck runs from the top to 0.62,
        // the shoulders curve out to 0.42, and straight sides go down from there. With h = 50
        // these lie 31 and 21 units above the board.
        if (j.bottle) {
            cairo_move_to(cr, j.x - 3, y - j.h);
            cairo_line_to(cr, j.x + 3, y - j.h);
            cairo_line_to(cr, j.x + 3, y - j.h * 0.62);
            cairo_curve_to(cr, j.x + j.w / 2, y - j.h * 0.55, j.x + j.w / 2, y - j.h * 0.5, j.x + j.w / 2,
                           y - j.h * 0.42);
            cairo_line_to(cr, j.x + j.w / 2, y);
            cairo_line_to(cr, j.x - j.w / 2, y);
            cairo_line_to(cr, j.x - j.w / 2, y - j.h * 0.42);
            cairo_curve_to(cr, j.x - j.w / 2, y - j.h * 0.5, j.x - j.w / 2, y - j.h * 0.55, j.x - 3, y - j.h * 0.62);
            cairo_close_path(cr);
            fillVertical(cr, y - j.h, y, j.c.shade(0.25), j.c.shade(-0.2), 2.0);
            gloss(cr, j.x - j.w / 2 + 2, y - j.h * 0.4, 4, j.h * 0.32, 0.5);
        } else {
            roundedRectPath(cr, j.x - j.w / 2, y - j.h, j.w, j.h, 6);
            // At 0.8 opacity the wall shows faintly through the empty top of the jar.
            setColour(cr, colour::kGlassTint, 0.8);
            cairo_fill_preserve(cr);
            strokeOutline(cr, 2.0);
            // The contents fill the lower 72 percent, inset by 3 units at the sides and the bottom
            // so that a wall of glass stays visible. A jar 36 high is filled to about 26.
            roundedRectPath(cr, j.x - j.w / 2 + 3, y - j.h * 0.72, j.w - 6, j.h * 0.72 - 3, 4);
            fillVertical(cr, y - j.h * 0.72, y, j.c.shade(0.15), j.c.shade(-0.15), 0);
            // The lid overlaps the glass by 3 units and sticks out 1 on each side, hiding the
            // jar's rounded upper corners.
            roundedRectPath(cr, j.x - j.w / 2 - 1, y - j.h - 4, j.w + 2, 7, 2);
            fillVertical(cr, y - j.h - 4, y - j.h + 3, palette::kTomato.shade(0.2), palette::kTomato.shade(-0.2), 1.8);
            gloss(cr, j.x - j.w / 2 + 3, y - j.h + 4, 5, j.h * 0.6, 0.55);
        }
    }
    cairo_rectangle(cr, -4, y, 214, 9);
    fillVertical(cr, y, y + 9, colour::kLightWood.shade(0.15), colour::kDarkWood, 2.0);
    for (double bx : {30.0, 180.0}) {
        cairo_move_to(cr, bx, y + 9);
        cairo_line_to(cr, bx, y + 24);
        cairo_line_to(cr, bx + 12, y + 9);
        cairo_close_path(cr);
        fillVertical(cr, y + 9, y + 24, colour::kDarkWood, colour::kDarkWood.shade(-0.2), 1.8);
    }
}

// Builds the tank from back to front: frame, water, plants, castle, gravel, bubbles, shine. Frame
// and water are made 10 units wider than their boxes and end at x 974, past the picture's edge at
// 960, so the tank looks cut off by the screen and no right-hand frame shows.
void aquarium(cairo_t* cr) {
    const auto& a = L::kAquarium;
    const auto& w = L::kWater;
    const double top = up(kH, a.y1), bottom = up(kH, a.y0);
    // Bracket shelf the tank stands on.
    cairo_rectangle(cr, a.x0 - 8, bottom, a.w() + 12, 8);
    fillVertical(cr, bottom, bottom + 8, colour::kLightWood, colour::kDarkWood, 2.0);
    dropShadow(cr, a.cx(), bottom + 14, a.w() / 2, 6, 0.18);
    // Frame.
    roundedRectPath(cr, a.x0, top, a.w() + 10, a.h(), 6);
    fillVertical(cr, top, bottom, colour::kLightWood.shade(0.1), colour::kDarkWood, 2.5);
    // Water.
    const double wt = up(kH, w.y1), wb = up(kH, w.y0);
    cairo_save(cr);
    cairo_rectangle(cr, w.x0, wt, w.w() + 10, w.h());
    // Everything up to the matching cairo_restore is limited to the water. The path is preserved
    // because the gradient fill just below uses the same rectangle.
    cairo_clip_preserve(cr);
    setLinear(cr, 0, wt, 0, wb, {{0, palette::kSky.shade(0.35)}, {0.6, palette::kSky}, {1, palette::kSky.shade(-0.2)}});
    cairo_fill(cr);
    // Light rays.
    for (int i = 0; i < 4; ++i) {
        // The rays lean left as they go down and widen from 14 to 18 units. The first ends at x
        // 806 to 824, partly left of the water's edge at 814, and depends on the clip to be
        // trimmed.
        const double x = w.x0 + 16 + i * 40;
        cairo_move_to(cr, x, wt);
        cairo_line_to(cr, x + 14, wt);
        cairo_line_to(cr, x - 6, wb);
        cairo_line_to(cr, x - 24, wb);
        cairo_close_path(cr);
        setColour(cr, palette::kWhite, 0.12);
        cairo_fill(cr);
    }
    // Surface line.
    cairo_rectangle(cr, w.x0, wt, w.w() + 10, 7);
    setColour(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
    // Seaweed.
    for (auto [x, hgt, tint] :
         {std::tuple{826.0, 64.0, 0.0}, {842.0, 44.0, -0.15}, {936.0, 58.0, 0.05}, {950.0, 40.0, -0.1}}) {
        cairo_move_to(cr, x - 5, wb);
        cairo_curve_to(cr, x - 12, wb - hgt * 0.4, x + 6, wb - hgt * 0.6, x - 2, wb - hgt);
        cairo_curve_to(cr, x + 10, wb - hgt * 0.6, x - 4, wb - hgt * 0.4, x + 5, wb);
        cairo_close_path(cr);
        fillVertical(cr, wb - hgt, wb, palette::kBasil.shade(0.25 + tint), palette::kBasil.shade(-0.2 + tint), 1.6);
    }
    // A little castle.
    const double cx = 900, cb = wb - 8;
    cairo_move_to(cr, cx - 16, cb);
    cairo_line_to(cr, cx - 16, cb - 26);
    // Each pass adds a battlement 4 wide and 6 high and a gap of 4. Four passes of 8 go from cx -
    // 16 to exactly cx + 16, where the right wall starts down; another count or step needs a new
    // castle width.
    for (int i = 0; i < 4; ++i) {
        cairo_line_to(cr, cx - 16 + i * 8, cb - 32);
        cairo_line_to(cr, cx - 12 + i * 8, cb - 32);
        cairo_line_to(cr, cx - 12 + i * 8, cb - 26);
        cairo_line_to(cr, cx - 8 + i * 8, cb - 26);
    }
    cairo_line_to(cr, cx + 16, cb);
    cairo_close_path(cr);
    fillVertical(cr, cb - 32, cb, palette::kCream.shade(0.1), palette::kCrust, 1.8);
    // With y down, the angles from pi to 2 pi pass over the top, giving the arch of the door from
    // left to right; the two lines then close it at the ground.
    cairo_arc(cr, cx, cb - 6, 5, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 5, cb);
    cairo_line_to(cr, cx - 5, cb);
    cairo_close_path(cr);
    setColour(cr, palette::kOutline, 0.8);
    cairo_fill(cr);
    // Gravel.
    Noise n(11);
    cairo_rectangle(cr, w.x0, wb - 10, w.w() + 10, 10);
    setColour(cr, palette::kCrust.shade(-0.1));
    cairo_fill(cr);
    for (int i = 0; i < 70; ++i) {
        // Pebbles may lie up to 1 unit above the gravel bed, which roughens its straight upper
        // edge. Parts that stick out of the water box are clipped.
        const double gx = n.range(w.x0, w.x1 + 4), gy = n.range(wb - 11, wb - 1);
        ellipsePath(cr, gx, gy, n.range(2, 3.6), n.range(1.6, 2.6));
        const Rgb c = (i % 3 == 0) ? palette::kCream : (i % 3 == 1 ? palette::kCrust.shade(0.2) : colour::kTerracotta);
        setColour(cr, c);
        cairo_fill(cr);
    }
    // Still bubbles.
    for (auto [bx, by, r] : {std::tuple{832.0, 470.0, 3.0},
                             {834.0, 486.0, 2.2},
                             {944.0, 500.0, 2.6},
                             {940.0, 520.0, 1.8},
                             {870.0, 540.0, 2.0}}) {
        cairo_arc(cr, bx, up(kH, by), r, 0, 2 * M_PI);
        strokeColour(cr, palette::kWhite, 1.2, 0.8);
    }
    // The clip has to end here, because half of the outline stroked next lies outside the water's
    // edge and would be cut away.
    cairo_restore(cr);
    // Glass shine and the frame's inner lip.
    cairo_rectangle(cr, w.x0, wt, w.w() + 10, w.h());
    strokeOutline(cr, 2.0);
    gloss(cr, w.x0 + 4, wt + 10, 10, w.h() - 20, 0.35);
}

void counterFill(cairo_t* cr) {
    // Under the counter pictures: never meant to show, kept in the worktop's colour.
    cairo_rectangle(cr, 0, up(kH, 340), L::kScreenW, 340);
    setColour(cr, colour::kWorktop);
    cairo_fill(cr);
}

// The order of the calls is the stacking order, since each one paints over what is there. wall
// must come first, and counterFill must follow wainscot to cover its last row of bricks.
Image background() {
    Image img(L::kScreenW, L::kScreenH);
    cairo_t* cr = img.cr();
    wall(cr);
    bunting(cr);
    wainscot(cr);
    wallShelf(cr);
    // The lamps hang over the second and third customers' heads, high, out of the order
    // bubbles' columns (bubbles stand right of their customer's head from about x 290,
    // 500 and 725), which also leaves the wall behind the second bubble bare of signs.
    pendantLamp(cr, 452, 560);
    pendantLamp(cr, 675, 560);
    aquarium(cr);
    counterFill(cr);
    return img;
}

// A fish facing left: head at the left, tail at the right.
struct FishLook {
    int w, h;
    Rgb body, fin;
    Rgb stripe;
    int stripes;
};

// Sizes are shares of the picture, so one drawing serves the three fish. The body spans 0.05 to
// 0.75 of the width: for a picture 46 wide, about x 2.3 to 34.5. Tail and top fin start inside
// that ellipse and are drawn before it, which hides their joints.
Image fish(const FishLook& f) {
    Image img(f.w, f.h);
    cairo_t* cr = img.cr();
    const double w = f.w, h = f.h;
    const double bodyW = w * 0.7, cx = w * 0.4, cy = h / 2;
    // Tail.
    cairo_move_to(cr, cx + bodyW * 0.38, cy);
    cairo_line_to(cr, w - 2, cy - h * 0.36);
    cairo_curve_to(cr, w - 6, cy, w - 6, cy, w - 2, cy + h * 0.36);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, f.fin.shade(0.2), f.fin.shade(-0.15), 1.6);
    // Top fin.
    cairo_move_to(cr, cx - bodyW * 0.15, cy - h * 0.3);
    cairo_curve_to(cr, cx, cy - h * 0.52, cx + bodyW * 0.2, cy - h * 0.5, cx + bodyW * 0.3, cy - h * 0.22);
    cairo_close_path(cr);
    fillVertical(cr, 0, h / 2, f.fin.shade(0.2), f.fin, 1.4);
    // Body.
    ellipsePath(cr, cx, cy, bodyW / 2, h * 0.34);
    // The last argument keeps the ellipse as the current path for the cairo_clip below, which
    // confines the stripes to the body.
    fillVertical(cr, cy - h * 0.34, cy + h * 0.34, f.body.shade(0.3), f.body.shade(-0.12), 0, true);
    cairo_save(cr);
    cairo_clip(cr);
    // Stripes are full-height bars, 0.24 of the body length apart, that the clip trims to shape. A
    // count of 0 simply draws none.
    for (int i = 0; i < f.stripes; ++i) {
        const double sx = cx - bodyW * 0.18 + i * bodyW * 0.24;
        cairo_rectangle(cr, sx - 1.8, 0, 3.6, h);
        setColour(cr, f.stripe);
        cairo_fill(cr);
        cairo_rectangle(cr, sx - 2.6, 0, 0.8, h);
        cairo_rectangle(cr, sx + 1.8, 0, 0.8, h);
        setColour(cr, palette::kOutline, 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The clip and the stripe fills used up the path, so the ellipse is made again. Stroking it
    // after the stripes puts the outline over their ends.
    ellipsePath(cr, cx, cy, bodyW / 2, h * 0.34);
    strokeOutline(cr, 1.6);
    gloss(cr, cx - bodyW * 0.3, cy - h * 0.28, bodyW * 0.5, h * 0.18, 0.45);
    // Side fin.
    ellipsePath(cr, cx + 2, cy + h * 0.08, 4, 2.5);
    fillVertical(cr, cy, cy + 4, f.fin.shade(0.2), f.fin, 1.2);
    // Eye and smile.
    const double ex = cx - bodyW * 0.3, ey = cy - h * 0.06, er = std::max(2.6, h * 0.11);
    cairo_arc(cr, ex, ey, er, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.0);
    cairo_arc(cr, ex - er * 0.25, ey + er * 0.1, er * 0.55, 0, 2 * M_PI);
    setColour(cr, palette::kOutline);
    cairo_fill(cr);
    cairo_arc(cr, ex - er * 0.45, ey - er * 0.2, er * 0.2, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    // With y down, these angles run along the lower part of the circle, so the mouth curves
    // upwards at its ends as a smile.
    cairo_arc(cr, cx - bodyW * 0.42, cy + h * 0.12, h * 0.07, 0.2 * M_PI, 0.9 * M_PI);
    strokeColour(cr, palette::kOutline, 1.2);
    return img;
}

Image bubbleTexture() {
    Image img(32, 32);
    cairo_t* cr = img.cr();
    // Opacity climbs to 0.9 at nine tenths of the radius, 13.5 units, and drops to 0 at 15, giving
    // a bright ring round a nearly clear middle. Ending at 0 avoids a hard edge when the picture
    // is scaled.
    setRadial(cr, 16, 16, 15,
              {{0, palette::kWhite, 0.05},
               {0.7, palette::kWhite, 0.25},
               {0.9, palette::kWhite, 0.9},
               {1, palette::kWhite, 0}});
    cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 11, 11, 4, 0, 2 * M_PI);
    setColour(cr, palette::kWhite, 0.95);
    cairo_fill(cr);
    return img;
}

void backgroundFamily(Output& out) {
    out.png("playing scene/bg/bg.png", background());
    out.png("playing scene/bg/fish1.png", fish({46, 30, Rgb::hex(0xFF8A2A), Rgb::hex(0xFF7A1A), palette::kWhite, 2}));
    out.png("playing scene/bg/fish2.png", fish({42, 28, Rgb::hex(0x3F8FE0), palette::kCheese, Rgb::hex(0x1F4F9A), 1}));
    out.png("playing scene/bg/fish3.png",
            fish({36, 24, palette::kCheese, Rgb::hex(0xFFB020), palette::kTomato.shade(0.2), 1}));

    // A thin, steady stream of small bubbles rising from the fish's mouth. The emitter is
    // drawn at scale 0.3, so sizes and speeds here are about three times the on-screen ones.
    // Numbers are written as reals and the blend factors as integers, as designers write them.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"emitterType", "0.0"},
        {"maxParticles", "12.0"},
        {"duration", "-1.0"},
        {"emissionRate", "3.5"},
        {"particleLifespan", "2.6"},
        {"particleLifespanVariance", "0.5"},
        {"angle", "90.0"},
        {"angleVariance", "12.0"},
        {"speed", "55.0"},
        {"speedVariance", "15.0"},
        {"gravityx", "0.0"},
        {"gravityy", "12.0"},
        {"radialAcceleration", "0.0"},
        {"radialAccelVariance", "0.0"},
        {"tangentialAcceleration", "0.0"},
        {"tangentialAccelVariance", "0.0"},
        {"sourcePositionx", "0.0"},
        {"sourcePositiony", "0.0"},
        {"sourcePositionVariancex", "5.0"},
        {"sourcePositionVariancey", "2.0"},
        {"startParticleSize", "20.0"},
        {"startParticleSizeVariance", "8.0"},
        {"finishParticleSize", "30.0"},
        {"finishParticleSizeVariance", "8.0"},
        {"rotationStart", "0.0"},
        {"rotationStartVariance", "0.0"},
        {"rotationEnd", "0.0"},
        {"rotationEndVariance", "0.0"},
        {"startColorRed", "1.0"},
        {"startColorGreen", "1.0"},
        {"startColorBlue", "1.0"},
        {"startColorAlpha", "0.9"},
        {"startColorVarianceRed", "0.0"},
        {"startColorVarianceGreen", "0.0"},
        {"startColorVarianceBlue", "0.0"},
        {"startColorVarianceAlpha", "0.1"},
        {"finishColorRed", "1.0"},
        {"finishColorGreen", "1.0"},
        {"finishColorBlue", "1.0"},
        {"finishColorAlpha", "0.0"},
        {"finishColorVarianceRed", "0.0"},
        {"finishColorVarianceGreen", "0.0"},
        {"finishColorVarianceBlue", "0.0"},
        {"finishColorVarianceAlpha", "0.0"},
        {"blendFuncSource", "770"},
        {"blendFuncDestination", "771"},
    };
    // At 3.5 bubbles a second and a life of at most 3.1 seconds, about 11 are alive at once, under
    // the limit of 12; raising either value calls for a higher limit. The key list does not name
    // the picture, which is passed here with its path.
    out.particle("playing scene/bubbleparticle.plist", keys, "playing scene/bubble.png", bubbleTexture());
}

}  // namespace

// backgroundFamily has internal linkage, so it has to be named in this source file. The drawing
// functions above are reached through it.
ARTGEN_FAMILY("kitchen-background", backgroundFamily);

}  // namespace artgen::kitchen
