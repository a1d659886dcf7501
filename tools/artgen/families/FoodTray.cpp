// The ingredient tray items: a bowl for each of the ten toppings, the grated cheese bowl,
// the ketchup bottle with its sauce cup and the brush that stands in it, and the brush
// as the player holds it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "families/FoodPaint.h"
#include "families/FoodSizes.h"
#include "families/FoodToppings.h"
#include "families/FoodTrayBowl.h"

namespace artgen::food {
namespace {

constexpr Rgb kBowlCream = Rgb::hex(0xFFF6E4);
constexpr Rgb kBowlBand = Rgb::hex(0x4FA9DE);
constexpr Rgb kKetchupRed = Rgb::hex(0xE2311F);

struct Bowl {
    double cx, rimY, rx, ry, bottomY;
};

void bowlInside(cairo_t* cr, const Bowl& b) {
    ellipsePath(cr, b.cx, b.rimY, b.rx, b.ry);
    setLinear(cr, 0, b.rimY - b.ry, 0, b.rimY + b.ry,
              {{0, kBowlCream.shade(-0.3)}, {0.6, kBowlCream.shade(-0.12)}, {1, kBowlCream.shade(-0.04)}});
    cairo_fill(cr);
    // The far half of the rolled rim stays behind whatever is heaped in the bowl.
    cairo_save(cr);
    cairo_translate(cr, b.cx, b.rimY);
    cairo_scale(cr, b.rx, b.ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_path_t* far = cairo_copy_path(cr);
    strokeColour(cr, palette::kOutline, 4.6);
    cairo_append_path(cr, far);
    strokeColour(cr, kBowlCream.shade(0.4), 2.0);
    cairo_path_destroy(far);
}

// The wall of the bowl in front of its contents, its band and its rim.
void bowlFront(cairo_t* cr, const Bowl& b) {
    const double l = b.cx - b.rx, r = b.cx + b.rx;
    auto wall = [&] {
        cairo_move_to(cr, l, b.rimY);
        cairo_curve_to(cr, l + 1, b.rimY + (b.bottomY - b.rimY) * 0.75, b.cx - b.rx * 0.55, b.bottomY, b.cx, b.bottomY);
        cairo_curve_to(cr, b.cx + b.rx * 0.55, b.bottomY, r - 1, b.rimY + (b.bottomY - b.rimY) * 0.75, r, b.rimY);
        // Back along the front half of the rim.
        cairo_save(cr);
        cairo_translate(cr, b.cx, b.rimY);
        cairo_scale(cr, b.rx, b.ry);
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
    wall();
    setLinear(cr, l, 0, r, 0,
              {{0, kBowlCream.shade(-0.05)}, {0.35, kBowlCream.shade(0.5)}, {1, kBowlCream.shade(-0.22)}});
    cairo_fill(cr);
    cairo_save(cr);
    wall();
    cairo_clip(cr);
    const double bandY = b.rimY + (b.bottomY - b.rimY) * 0.45;
    ellipsePath(cr, b.cx, bandY, b.rx * 1.1, b.ry * 1.05);
    strokeColour(cr, kBowlBand, 3.2);
    ellipsePath(cr, b.cx, bandY + 4.2, b.rx * 1.1, b.ry * 1.05);
    strokeColour(cr, kBowlBand, 1.0, 0.8);
    gloss(cr, b.cx - b.rx * 0.75, b.rimY + 3, b.rx * 0.35, (b.bottomY - b.rimY) * 0.5, 0.55);
    cairo_restore(cr);
    wall();
    strokeColour(cr, palette::kOutline, 2.2);
    // The near half of the rolled rim.
    cairo_save(cr);
    cairo_translate(cr, b.cx, b.rimY);
    cairo_scale(cr, b.rx, b.ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_path_t* near = cairo_copy_path(cr);
    strokeColour(cr, palette::kOutline, 4.6);
    cairo_append_path(cr, near);
    strokeColour(cr, kBowlCream.shade(0.4), 2.0);
    cairo_path_destroy(near);
}

void bowlShadow(cairo_t* cr, const Bowl& b) {
    dropShadow(cr, b.cx + 1, b.bottomY - 1, b.rx * 0.95, 4.5, 0.3);
}

// What lies inside a bowl's rim or above it: a heap drawn there sits in the bowl that the
// tray's picture draws under it, its front wall and rim showing below.
void clipToBowlOpening(cairo_t* cr, const Bowl& b) {
    cairo_rectangle(cr, 0, 0, b.cx + b.rx + 8, b.rimY);
    cairo_new_sub_path(cr);
    ellipsePath(cr, b.cx, b.rimY, b.rx - 1, b.ry - 1);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

const Bowl trayBowl{kTrayItemW / 2.0, 34, 28, 7, 51};

// Spots of a heap in the tray bowl, back to front (x, y, size factor).
struct HeapSpot {
    double x, y, scale, angle;
};
std::vector<HeapSpot> heapSpots(int topping) {
    const double c = trayBowl.cx, y = trayBowl.rimY;
    // Back row, the crown of the heap, then the front row leaning on the rim.
    std::vector<HeapSpot> spots = {{c - 13, y - 9, 1.0, -0.5}, {c + 13, y - 9, 1.0, 0.6},   {c, y - 17, 1.0, 0.15},
                                   {c - 19, y - 2, 0.95, 0.9}, {c + 19, y - 2, 0.95, -0.8}, {c - 7, y - 3, 1.05, 1.7},
                                   {c + 7, y - 2, 1.05, -1.3}};
    if (topping == 3) {  // long chillies: fewer of them, lying along the bowl
        spots = {{c - 12, y - 12, 1.0, -0.45}, {c + 12, y - 13, 1.0, 0.4}, {c, y - 15, 1.0, 2.9},
                 {c - 3, y - 21, 1.0, 0.15},   {c - 10, y - 5, 1.0, 0.3},  {c + 10, y - 5, 1.0, 2.8}};
    }
    return spots;
}

// A topping's heap as it lies in its tray bowl: the picture is the food alone (it is also
// the picture a finger carries to the pizza); the bowl is the tray's.
void toppingBowl(Output& out, int topping) {
    Image img(kTrayItemW, kTrayItemH);
    cairo_t* cr = img.cr();
    clipToBowlOpening(cr, trayBowl);
    const double size = topping == 4 ? 20 : (topping == 3 ? 23 : 21);
    // A heap of the same food under the visible pieces, in its shadowed colour, so that
    // the gaps between pieces read as more of it rather than as holes.
    static const Rgb heap[kToppingCount] = {
        Rgb::hex(0x2F7A34), Rgb::hex(0xA8602A), Rgb::hex(0xD9A21E), Rgb::hex(0xA82A22), Rgb::hex(0xE9D6F0),
        Rgb::hex(0xD8603A), Rgb::hex(0x86AE33), Rgb::hex(0xD9B0D6), Rgb::hex(0xC9A57E), Rgb::hex(0xB8321F)};
    ellipsePath(cr, trayBowl.cx, trayBowl.rimY - 5, trayBowl.rx - 4, 10);
    setColour(cr, heap[topping]);
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 1.4, 0.6);
    unsigned variant = static_cast<unsigned>(topping) * 3;
    for (const auto& s : heapSpots(topping))
        drawToppingPiece(cr, topping, s.x, s.y, size * s.scale, s.angle, variant++, 0.0);
    out.png("playing scene/tray items/" + std::to_string(::game::layout::trayPictureNumber(topping)) + ".png", img);
}

void cheeseBowl(Output& out) {
    Image img(kTrayItemW, kTrayItemH);
    cairo_t* cr = img.cr();
    const Bowl& b = trayBowl;
    clipToBowlOpening(cr, b);
    // A mound of grated cheese rising over the rim (the bowl is the tray's, as for toppings).
    ellipsePath(cr, b.cx, b.rimY - 6, b.rx - 3, 14);
    setLinear(cr, 0, b.rimY - 20, 0, b.rimY + 6, {{0, Rgb::hex(0xFFEB9C)}, {1, Rgb::hex(0xF2BA3E)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, Rgb::hex(0xD99A24), 1.2);
    Rng rng(77);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 95; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.next());
        const double x = b.cx + std::cos(a) * d * (b.rx - 5), y = b.rimY - 6 + std::sin(a) * d * 12.5;
        const double t = rng.range(0, M_PI), len = rng.range(2.0, 3.4);
        const double dx = std::cos(t) * len, dy = std::sin(t) * len * 0.8;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, x - dx, y - dy);
            cairo_curve_to(cr, x - dx * 0.3, y - dy * 0.3 - 1.2, x + dx * 0.3, y + dy * 0.3 - 1.2, x + dx, y + dy);
            if (pass == 0)
                strokeColour(cr, Rgb::hex(0xD9961F), 3.6);
            else
                strokeColour(cr, (i % 3) ? Rgb::hex(0xFFD64F) : Rgb::hex(0xFFE98F), 2.3);
        }
        cairo_move_to(cr, x - dx * 0.6, y - dy * 0.6 - 0.6);
        cairo_line_to(cr, x, y - 0.9);
        strokeColour(cr, Rgb::hex(0xFFF8D8), 0.8, 0.9);
    }
    out.png("playing scene/tray items/" + std::to_string(::game::layout::kCheesePicture) + ".png", img);
}

// A sauce brush with its bristle tip at the origin, pointing down; `dipped` paints the
// bristles red with ketchup and a drip.
void brushShape(cairo_t* cr, bool dipped) {
    // Handle with a hanging hole.
    roundedRectPath(cr, -2.8, -46, 5.6, 29, 2.8);
    setLinear(cr, -2.8, 0, 2.8, 0, {{0, Rgb::hex(0xE0A25C)}, {0.4, Rgb::hex(0xF3C88A)}, {1, Rgb::hex(0xB5773A)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 2.0);
    cairo_arc(cr, 0, -41.5, 1.3, 0, 2 * M_PI);
    setColour(cr, palette::kOutline);
    cairo_fill(cr);
    // Metal ferrule.
    roundedRectPath(cr, -4.6, -20, 9.2, 6.5, 1.5);
    setLinear(cr, -4.6, 0, 4.6, 0, {{0, Rgb::hex(0x9AA7B0)}, {0.35, Rgb::hex(0xF2F6F8)}, {1, Rgb::hex(0x7D8A93)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 1.8);
    // Bristles, widening to a soft rounded tip.
    auto bristles = [&] {
        cairo_move_to(cr, -4.2, -14);
        cairo_curve_to(cr, -5.6, -8, -5.4, -2, -3.2, 0);
        cairo_curve_to(cr, -1.5, 1.2, 1.5, 1.2, 3.2, 0);
        cairo_curve_to(cr, 5.4, -2, 5.6, -8, 4.2, -14);
        cairo_close_path(cr);
    };
    bristles();
    setLinear(cr, -5, 0, 5, 0, {{0, Rgb::hex(0xE9D3A8)}, {0.4, Rgb::hex(0xFFF3D6)}, {1, Rgb::hex(0xCDB283)}});
    cairo_fill(cr);
    cairo_save(cr);
    bristles();
    cairo_clip(cr);
    for (double x : {-2.5, 0.0, 2.5}) {
        cairo_move_to(cr, x * 0.9, -13);
        cairo_line_to(cr, x, -1);
    }
    strokeColour(cr, Rgb::hex(0xBFA270), 0.7, 0.8);
    if (dipped) {
        cairo_move_to(cr, -6, -7.5);
        cairo_curve_to(cr, -2, -10, 2, -6.5, 6, -9);
        cairo_line_to(cr, 6, 2);
        cairo_line_to(cr, -6, 2);
        cairo_close_path(cr);
        setLinear(cr, -5, 0, 5, 0,
                  {{0, kKetchupRed.shade(0.1)}, {0.4, kKetchupRed.shade(0.25)}, {1, kKetchupRed.shade(-0.2)}});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    bristles();
    strokeColour(cr, palette::kOutline, 2.0);
    if (dipped) {
        // A drip hanging from the tip and a wet shine.
        cairo_move_to(cr, 0.6, 0.4);
        cairo_curve_to(cr, 0.2, 3, -1.6, 3.8, -1.6, 5.6);
        cairo_arc_negative(cr, 0.2, 5.6, 1.8, M_PI, 0);
        cairo_curve_to(cr, 2, 3.8, 2.2, 2.2, 2.4, 0.2);
        setColour(cr, kKetchupRed);
        cairo_fill_preserve(cr);
        strokeColour(cr, palette::kOutline, 1.4);
        highlight(cr, -2, -5, 1.2, 2.2, 0.8);
    }
}

void ketchupBottle(Output& out) {
    Image img(kKetchupW, kKetchupH);
    cairo_t* cr = img.cr();
    dropShadow(cr, 34, kKetchupH - 3.5, 32, 4, 0.3);
    // The sauce cup on the right, where the brush stands.
    const double cupRx = 14, cupRy = 4.6, cupBottom = kKetchupH - 4;
    auto cupWall = [&] {
        cairo_move_to(cr, kCupCx - cupRx, kCupRimY);
        cairo_curve_to(cr, kCupCx - cupRx + 1, cupBottom - 4, kCupCx - cupRx * 0.6, cupBottom, kCupCx, cupBottom);
        cairo_curve_to(cr, kCupCx + cupRx * 0.6, cupBottom, kCupCx + cupRx - 1, cupBottom - 4, kCupCx + cupRx,
                       kCupRimY);
        cairo_save(cr);
        cairo_translate(cr, kCupCx, kCupRimY);
        cairo_scale(cr, cupRx, cupRy);
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
    ellipsePath(cr, kCupCx, kCupRimY, cupRx, cupRy);
    setColour(cr, kBowlCream.shade(-0.25));
    cairo_fill(cr);
    ellipsePath(cr, kCupCx, kCupRimY + 0.8, cupRx - 2, cupRy - 1.3);
    setLinear(cr, 0, kCupRimY - cupRy, 0, kCupRimY + cupRy,
              {{0, kKetchupRed.shade(-0.15)}, {1, kKetchupRed.shade(0.15)}});
    cairo_fill(cr);
    highlight(cr, kCupCx - 5, kCupRimY, 3, 1, 0.7);
    cupWall();
    setLinear(cr, kCupCx - cupRx, 0, kCupCx + cupRx, 0,
              {{0, kBowlCream.shade(-0.05)}, {0.35, kBowlCream.shade(0.5)}, {1, kBowlCream.shade(-0.22)}});
    cairo_fill(cr);
    cairo_save(cr);
    cupWall();
    cairo_clip(cr);
    ellipsePath(cr, kCupCx, kCupRimY + 9, cupRx * 1.1, cupRy);
    strokeColour(cr, kKetchupRed, 2.6);
    cairo_restore(cr);
    cupWall();
    strokeColour(cr, palette::kOutline, 2.0);
    ellipsePath(cr, kCupCx, kCupRimY, cupRx, cupRy);
    strokeColour(cr, palette::kOutline, 4.0);
    ellipsePath(cr, kCupCx, kCupRimY, cupRx, cupRy);
    strokeColour(cr, kBowlCream.shade(0.4), 1.6);

    // The squeeze bottle on the left: red body, white cap and nozzle, a tomato label.
    const double bx = 19, top = 15, bottom = kKetchupH - 4, halfW = 12.5;
    auto body = [&] {
        cairo_move_to(cr, bx - 6, top);
        cairo_curve_to(cr, bx - halfW, top + 3, bx - halfW, top + 8, bx - halfW, top + 12);
        cairo_line_to(cr, bx - halfW, bottom - 4);
        cairo_curve_to(cr, bx - halfW, bottom, bx - halfW + 2, bottom, bx - halfW + 5, bottom);
        cairo_line_to(cr, bx + halfW - 5, bottom);
        cairo_curve_to(cr, bx + halfW - 2, bottom, bx + halfW, bottom, bx + halfW, bottom - 4);
        cairo_line_to(cr, bx + halfW, top + 12);
        cairo_curve_to(cr, bx + halfW, top + 8, bx + halfW, top + 3, bx + 6, top);
        cairo_close_path(cr);
    };
    // Nozzle and cap first, the body's shoulders overlap the cap's foot.
    cairo_move_to(cr, bx - 2.2, 9);
    cairo_line_to(cr, bx - 0.9, 2.2);
    cairo_line_to(cr, bx + 0.9, 2.2);
    cairo_line_to(cr, bx + 2.2, 9);
    cairo_close_path(cr);
    fillLit(cr, palette::kWhite, 2, 9, 1.8);
    roundedRectPath(cr, bx - 6.5, 8, 13, 9, 2.5);
    fillLit(cr, Rgb::hex(0xF4F4F0), 8, 17, 2.0);
    body();
    setLinear(cr, bx - halfW, 0, bx + halfW, 0,
              {{0, kKetchupRed.shade(-0.1)}, {0.3, kKetchupRed.shade(0.22)}, {1, kKetchupRed.shade(-0.28)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 2.3);
    // Label with a little tomato.
    cairo_save(cr);
    body();
    cairo_clip(cr);
    roundedRectPath(cr, bx - halfW - 1, 29, halfW * 2 + 2, 15, 2);
    setColour(cr, palette::kCream);
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kOutline, 1.4);
    cairo_restore(cr);
    cairo_arc(cr, bx, 37.5, 4.6, 0, 2 * M_PI);
    fillRound(cr, Rgb::hex(0xE8412C), bx, 37.5, 4.6, 1.3);
    cairo_move_to(cr, bx - 2.6, 33.4);
    cairo_line_to(cr, bx, 34.6);
    cairo_line_to(cr, bx + 2.6, 33.4);
    strokeColour(cr, Rgb::hex(0x3E9B3E), 1.6);
    highlight(cr, bx - 1.6, 36, 1.4, 1, 0.8);
    gloss(cr, bx - halfW + 2.5, top + 4, 4, bottom - top - 24, 0.6);
    out.png("playing scene/tray items/" + std::to_string(::game::layout::kKetchupPicture) + ".png", img);
}

// The brush as it stands in the cup: only what rises above the sauce is drawn, so it
// reads as dipped in although it is a separate picture drawn over the bottle.
void standingBrush(Output& out) {
    Image img = childPicture(kBrushW, kBrushH, kKetchupH, kBrushX, kBrushY);
    cairo_t* cr = img.cr();
    cairo_save(cr);
    cairo_rectangle(cr, -100, -100, 300, 100 + kCupRimY + 0.6);
    cairo_clip(cr);
    cairo_translate(cr, kCupCx + 1.5, kCupRimY + 5);
    cairo_rotate(cr, 0.2);
    brushShape(cr, true);
    cairo_restore(cr);
    // The sauce rises a little around the bristles where they go in.
    ellipsePath(cr, kCupCx + 1.2, kCupRimY + 0.6, 6.4, 1.9);
    setColour(cr, kKetchupRed.shade(0.1));
    cairo_fill_preserve(cr);
    strokeColour(cr, kKetchupRed.shade(-0.35), 1.0);
    out.png("playing scene/tray items/ketchup/brush.png", img);
}

void heldBrush(Output& out) {
    Image img(kHeldBrushW, kHeldBrushH);
    cairo_t* cr = img.cr();
    cairo_translate(cr, kHeldBrushW / 2.0 - 3, kHeldBrushH - 9);
    cairo_rotate(cr, 0.18);
    brushShape(cr, true);
    out.png("playing scene/tray items/ketchup/brush1.png", img);
}

void trayFamily(Output& out) {
    for (int t = 0; t < kToppingCount; ++t)
        toppingBowl(out, t);
    cheeseBowl(out);
    ketchupBottle(out);
    standingBrush(out);
    heldBrush(out);
}

}  // namespace

void drawEmptyTrayBowl(cairo_t* cr, double left, double top) {
    cairo_save(cr);
    cairo_translate(cr, left, top);
    bowlShadow(cr, trayBowl);
    bowlInside(cr, trayBowl);
    bowlFront(cr, trayBowl);
    cairo_restore(cr);
}

ARTGEN_FAMILY("food-tray", trayFamily);

}  // namespace artgen::food
