// The fries station: the fryer (grill) with the basket seen through its window, the
// smoke while it cooks, the fries pack and the padlocks of the locked places.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "families/KitchenArtLayout.h"
#include "families/KitchenDraw.h"

namespace artgen::kitchen {
namespace {

namespace L = layout;
constexpr double kGrillHeight = L::kGrillH;

Image grill() {
    Image img(L::kGrillW, L::kGrillH);
    cairo_t* cr = img.cr();
    const auto& win = L::kGrillWindow;
    const double wx = win.x0, wy = up(kGrillHeight, win.y1), ww = win.w(), wh = win.h();
    // Cabinet.
    roundedRectPath(cr, 3, 5, L::kGrillW - 6, kGrillHeight - 8, 9);
    fillSteel(cr, 5, kGrillHeight - 3, 2.5);
    // Red strip with vents over the window.
    roundedRectPath(cr, 30, 10, 78, 10, 5);
    fillVertical(cr, 10, 20, palette::kTomato.shade(0.15), palette::kTomato.shade(-0.2), 1.8);
    for (int i = 0; i < 6; ++i) {
        roundedRectPath(cr, 37 + i * 11, 13, 7, 4, 2);
        setColour(cr, palette::kOutline, 0.55);
        cairo_fill(cr);
    }
    // Top lip.
    roundedRectPath(cr, 0, 1, L::kGrillW, 8, 4);
    fillSteel(cr, 1, 9, 2.2);
    // Window: a hole through which the basket behind the fryer shows.
    cairo_save(cr);
    roundedRectPath(cr, wx, wy, ww, wh, 7);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    roundedRectPath(cr, wx, wy, ww, wh, 7);
    cairo_clip(cr);
    cairo_move_to(cr, wx + 8, wy + wh);
    cairo_line_to(cr, wx + 22, wy);
    cairo_line_to(cr, wx + 32, wy);
    cairo_line_to(cr, wx + 18, wy + wh);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite, 0.28);
    cairo_fill(cr);
    topInnerShadow(cr, wx, wy, ww, 6, 0.35);
    cairo_restore(cr);
    roundedRectPath(cr, wx - 1.5, wy - 1.5, ww + 3, wh + 3, 8);
    strokeColour(cr, colour::kSteelDark.shade(-0.2), 3.5);
    roundedRectPath(cr, wx - 3.5, wy - 3.5, ww + 7, wh + 7, 9);
    strokeOutline(cr, 1.8);
    // Dial on the left.
    const double dx = 17, dy = up(kGrillHeight, 22);
    cairo_arc(cr, dx, dy, 10, 0, 2 * M_PI);
    fillVertical(cr, dy - 10, dy + 10, palette::kWhite, colour::kSteelDark, 2.0);
    cairo_arc(cr, dx, dy, 6, 0, 2 * M_PI);
    fillVertical(cr, dy - 6, dy + 6, palette::kOutline.shade(0.4), palette::kOutline, 1.2);
    cairo_move_to(cr, dx, dy);
    cairo_line_to(cr, dx + 4, dy - 4);
    strokeColour(cr, palette::kWhite, 1.8);
    // Red button with a flame on the right: the fryer is pressed to cook.
    const double bx = L::kGrillW - 18, by = up(kGrillHeight, 23);
    cairo_arc(cr, bx, by + 2, 11, 0, 2 * M_PI);
    setColour(cr, palette::kTomato.shade(-0.5));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.0);
    cairo_arc(cr, bx, by, 11, 0, 2 * M_PI);
    fillVertical(cr, by - 11, by + 11, palette::kTomato.shade(0.3), palette::kTomato.shade(-0.1), 2.0);
    cairo_move_to(cr, bx, by - 7);
    cairo_curve_to(cr, bx + 6, by - 1, bx + 6, by + 6, bx, by + 6);
    cairo_curve_to(cr, bx - 6, by + 6, bx - 6, by, bx - 2, by - 3);
    cairo_curve_to(cr, bx - 1, by - 1, bx + 1, by - 2, bx, by - 7);
    cairo_close_path(cr);
    fillVertical(cr, by - 7, by + 6, palette::kCheese.shade(0.4), colour::kFireOrange, 1.2);
    gloss(cr, bx - 7, by - 9, 10, 6, 0.5);
    // Feet.
    for (double fx : {14.0, L::kGrillW - 14.0}) {
        roundedRectPath(cr, fx - 7, kGrillHeight - 4, 14, 4, 2);
        setColour(cr, palette::kOutline);
        cairo_fill(cr);
    }
    return img;
}

// Fries colours: raw potato is pale cream, cooked fries are golden brown with darker
// tips, so that the basket shows at a glance whether a batch is done.
struct FryLook {
    Rgb light, dark, tip;
};
constexpr FryLook kRawFry{Rgb::hex(0xFAF2D6), Rgb::hex(0xE3D4A8), Rgb::hex(0xEDE0B8)};
constexpr FryLook kCookedFry{Rgb::hex(0xF2B24A), Rgb::hex(0xC9781E), Rgb::hex(0x8E4A14)};

// One fry stick of width w and length len, top end at the origin.
void fryStick(cairo_t* cr, double w, double len, const FryLook& look, double outline) {
    roundedRectPath(cr, -w / 2, 0, w, len, 1.5);
    setLinear(cr, -w / 2, 0, w / 2, 0, {{0, look.light}, {0.6, look.light.mix(look.dark, 0.4)}, {1, look.dark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, outline);
    roundedRectPath(cr, -w / 2, 0, w, 4, 1.5);
    setColour(cr, look.tip);
    cairo_fill(cr);
}

// The wire basket in hot oil, seen through the fryer's window: raw fries waiting or
// frying, or, once a batch has gone into its pack (the cooked picture the basket keeps
// after a batch), only a few golden crumbs left in it.
Image basket(bool cooked) {
    Image img = childPicture(L::kBasketW, L::kBasketH, kGrillHeight, L::kBasket.x, L::kBasket.y);
    cairo_t* cr = img.cr();
    const auto& win = L::kGrillWindow;
    const double x0 = L::kBasket.x - L::kBasketW / 2.0, top = up(kGrillHeight, L::kBasket.y + L::kBasketH / 2.0);
    const double bottom = top + L::kBasketH;
    // Oil, the same amber with either batch: only the fries change colour.
    cairo_rectangle(cr, x0, top, L::kBasketW, L::kBasketH);
    setLinear(cr, 0, top, 0, bottom, {{0, Rgb::hex(0x5A2E10)}, {0.45, Rgb::hex(0xB8741E)}, {1, Rgb::hex(0x7A4412)}});
    cairo_fill(cr);
    // Fries standing in the basket, or the crumbs of the batch just packed.
    Noise n(cooked ? 41 : 43);
    const FryLook& look = cooked ? kCookedFry : kRawFry;
    const double basketTop = up(kGrillHeight, win.y1) + 9;
    for (int i = 0; cooked && i < 7; ++i) {
        const double fx = win.x0 + 10 + i * 8 + n.range(-2, 2), fy = up(kGrillHeight, win.y0) - n.range(1, 5);
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, n.range(0.9, 2.2));
        fryStick(cr, 4.2, n.range(4, 8), look, 0.8);
        cairo_restore(cr);
    }
    for (int i = 0; !cooked && i < 15; ++i) {
        const double fx = win.x0 + 8 + i * 3.8 + n.range(-1, 1), ftop = basketTop - n.range(2, 9);
        const double a = n.range(-0.18, 0.18);
        cairo_save(cr);
        cairo_translate(cr, fx, ftop);
        cairo_rotate(cr, a);
        fryStick(cr, 5.2, 26, look, 1.0);
        cairo_restore(cr);
    }
    // Wire basket front.
    const double bx0 = win.x0 + 4, bx1 = win.x1 - 4, by0 = basketTop + 2, by1 = up(kGrillHeight, win.y0) + 4;
    roundedRectPath(cr, bx0, by0, bx1 - bx0, by1 - by0, 4);
    setColour(cr, colour::kSteelLight, 0.12);
    cairo_fill_preserve(cr);
    strokeColour(cr, colour::kSteelLight, 2.0);
    for (double x = bx0 + 10; x < bx1 - 4; x += 10) {
        cairo_move_to(cr, x, by0);
        cairo_line_to(cr, x, by1);
    }
    for (double y = by0 + 6; y < by1; y += 6) {
        cairo_move_to(cr, bx0, y);
        cairo_line_to(cr, bx1, y);
    }
    strokeColour(cr, colour::kSteelLight, 0.9, 0.5);
    cairo_move_to(cr, bx0 - 2, by0);
    cairo_line_to(cr, bx1 + 2, by0);
    strokeColour(cr, palette::kSteel.shade(0.3), 2.4);
    return img;
}

// The frying animation over the fryer, four frames that loop: the oil boiling in the
// window, the flame button glowing, and steam rising out of the oil. The fryer's top edge
// is the worktop's near edge and everything above it lies under the worktop picture, so
// the steam rises over the fryer's face and fades out before it reaches that edge.

Image smoke(int frame) {
    Image img = childPicture(L::kSmokeW, L::kSmokeH, kGrillHeight, L::kSmoke.x, L::kSmoke.y);
    cairo_t* cr = img.cr();
    const double phase = frame / 4.0;
    const auto& win = L::kGrillWindow;
    const double wx = win.x0, wy = up(kGrillHeight, win.y1), ww = win.w(), wh = win.h();
    // Boiling oil: bubbles rise through the window and burst at the surface.
    cairo_save(cr);
    roundedRectPath(cr, wx, wy, ww, wh, 7);
    cairo_clip(cr);
    Noise n(59);
    for (int k = 0; k < 14; ++k) {
        const double bx = wx + 4 + n.range(0, ww - 8), rate = n.range(0, 1);
        const double t = std::fmod(rate + phase, 1.0);
        const double by = wy + wh - 2 - t * (wh - 6), r = 1.2 + t * 2.2;
        cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
        setColour(cr, palette::kWhite, 0.25 + 0.45 * t);
        cairo_fill_preserve(cr);
        strokeColour(cr, Rgb::hex(0xFFE6A8), 1.0, 0.9);
    }
    // Splashes and sparkles of hot oil at the surface.
    for (int k = 0; k < 3; ++k) {
        const double sx = wx + 12 + std::fmod(k * 23 + frame * 17, ww - 24), sy = wy + 4;
        for (int ray = 0; ray < 4; ++ray) {
            const double a = -M_PI / 2 + (ray - 1.5) * 0.45;
            cairo_move_to(cr, sx + std::cos(a) * 2, sy + std::sin(a) * 2 + 3);
            cairo_line_to(cr, sx + std::cos(a) * 6, sy + std::sin(a) * 6 + 3);
        }
        strokeColour(cr, palette::kWhite, 1.4, 0.85);
    }
    cairo_restore(cr);
    // The flame button glows while the fryer is on.
    glow(cr, L::kGrillW - 18, up(kGrillHeight, 23), 20, colour::kFireOrange, 0.45 + 0.25 * std::sin(phase * 2 * M_PI));
    // Steam: wisps rise out of the oil in four columns over the window, growing, drifting a
    // little and thinning out until they are gone below the worktop's edge (which covers
    // whatever is above it); staggered phases keep every frame as full as the next. All
    // outlines go first and all fills over them, so overlapping puffs read as one wisp.
    struct Puff {
        double x, y, r, alpha;
        int seed;
    };
    std::vector<Puff> cloud;
    const double srcY = wy + wh * 0.45, ceiling = 22;
    const int puffs = 12;
    for (int k = 0; k < puffs; ++k) {
        const double t = std::fmod(double(k) / puffs + phase, 1.0);
        const int column = k % 4;
        const double x = wx + ww * (0.2 + 0.2 * column) + std::sin((t * 1.5 + column * 0.3) * 2 * M_PI) * 3;
        const double y = srcY - (srcY - ceiling) * t;
        const double r = 4.5 + t * 6;
        const double alpha = t < 0.15 ? t / 0.15 : std::pow(1 - (t - 0.15) / 0.85, 1.6);
        cloud.push_back({x, y, r, 0.7 * alpha, k});
    }
    auto puffPath = [&](const Puff& p) {
        for (int b = 0; b < 4; ++b) {
            const double ang = b * M_PI / 2 + p.seed;
            const double ox = std::cos(ang) * p.r * 0.45, oy = std::sin(ang) * p.r * 0.25 - (b == 3 ? p.r * 0.15 : 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x + ox, p.y + oy, p.r * (b == 3 ? 0.75 : 0.6), 0, 2 * M_PI);
        }
    };
    for (const Puff& p : cloud) {
        puffPath(p);
        strokeColour(cr, Rgb::hex(0x6F7E8A), 3.0, 0.75 * p.alpha);
    }
    for (const Puff& p : cloud) {
        cairo_push_group(cr);
        puffPath(p);
        setLinear(cr, 0, p.y - p.r, 0, p.y + p.r * 0.7,
                  {{0, palette::kWhite}, {0.5, Rgb::hex(0xF4F7FA)}, {1, Rgb::hex(0xC4CFD8)}});
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::min(1.0, p.alpha * 1.25));
    }
    return img;
}

Image friesPack() {
    Image img(L::kPackW, L::kPackH);
    cairo_t* cr = img.cr();
    const double w = L::kPackW, h = L::kPackH;
    // Fries sticking out of the carton.
    Noise n(47);
    for (int i = 0; i < 9; ++i) {
        const double fx = 10 + i * 3.8 + n.range(-1, 1), ftop = n.range(2, 10);
        const double a = (i - 4) * 0.06 + n.range(-0.05, 0.05);
        cairo_save(cr);
        cairo_translate(cr, fx, ftop);
        cairo_rotate(cr, a);
        fryStick(cr, 5.6, 30, kCookedFry, 1.2);
        cairo_restore(cr);
    }
    // Carton: wider at the top, with a scooped front.
    const double top = 22, bottom = h - 2;
    cairo_move_to(cr, 3, top - 4);
    cairo_curve_to(cr, w * 0.3, top + 8, w * 0.7, top + 8, w - 3, top - 4);
    cairo_line_to(cr, w - 9, bottom);
    cairo_line_to(cr, 9, bottom);
    cairo_close_path(cr);
    fillVertical(cr, top, bottom, palette::kTomato.shade(0.2), palette::kTomato.shade(-0.22), 2.5, true);
    cairo_save(cr);
    cairo_clip(cr);
    setLinear(cr, 0, 0, w, 0, {{0, palette::kWhite, 0.25}, {0.35, palette::kWhite, 0}, {1, palette::kShadow, 0.12}});
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Smiling badge.
    const double cx = w / 2, cy = top + 21;
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    fillVertical(cr, cy - 9, cy + 9, palette::kCheese.shade(0.3), palette::kCheese, 1.6);
    cairo_arc(cr, cx, cy + 1, 4.5, 0.15 * M_PI, 0.85 * M_PI);
    strokeColour(cr, palette::kOutline, 1.6);
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * 3.2, cy - 2.5, 1.3, 0, 2 * M_PI);
        setColour(cr, palette::kOutline);
        cairo_fill(cr);
    }
    return img;
}

// A locked fries place: its warming board dimmed, with a padlock on it. The picture is
// centred on the padlock's position but covers the board exactly wherever it lies.
Image friesLock(const L::Point& at, int place) {
    const L::Box b = L::rackBoard(place);
    const double s = L::kFriesScale[place];
    const double halfW = std::max(at.x - b.x0, b.x1 - at.x) + 3, halfH = std::max(at.y - b.y0, b.y1 - at.y) + 3;
    const int w = static_cast<int>(std::ceil(2 * halfW)), h = static_cast<int>(std::ceil(2 * halfH));
    Image img(w, h);
    cairo_t* cr = img.cr();
    // Cairo coordinates of the layer's y-up points inside this picture.
    const double ox = at.x - w / 2.0, oy = at.y + h / 2.0;
    const double x0 = b.x0 - ox, x1 = b.x1 - ox, top = oy - b.y1, bottom = oy - b.y0;
    roundedRectPath(cr, x0, top, x1 - x0, bottom - top, 6);
    setColour(cr, palette::kOutline, 0.5);
    cairo_fill(cr);
    roundedRectPath(cr, x0 + 3.5, top + 3.5, x1 - x0 - 7, bottom - top - 7, 4);
    const double dash[2] = {5 * s, 4 * s};
    cairo_set_dash(cr, dash, 2, 0);
    strokeColour(cr, palette::kCream, 1.6, 0.8);
    cairo_set_dash(cr, nullptr, 0, 0);
    padlock(cr, (x0 + x1) / 2, (top + bottom) / 2 + 1, (bottom - top) * 0.66);
    return img;
}

void friesFamily(Output& out) {
    out.png("playing scene/fries/grill.png", grill());
    out.png("playing scene/fries/fries.png", basket(false));
    out.png("playing scene/fries/cookFries.png", basket(true));
    out.png("playing scene/fries/packFries.png", friesPack());
    out.png("playing scene/fries/lock2.png", friesLock(L::kFriesLock2, 1));
    out.png("playing scene/fries/lock3.png", friesLock(L::kFriesLock3, 2));
    std::vector<Image> frames;
    frames.reserve(L::kSmokeFrames);
    for (int i = 0; i < L::kSmokeFrames; ++i)
        frames.push_back(smoke(i));
    std::vector<Output::Frame> named;
    named.reserve(L::kSmokeFrames);
    for (int i = 0; i < L::kSmokeFrames; ++i)
        named.push_back({"whiteSmoke" + std::to_string(i + 1) + ".png", &frames[i]});
    out.sheet("playing scene/fries/white_smoke_anim.plist", "playing scene/fries/white_smoke_anim.png", named);
}

}  // namespace

ARTGEN_FAMILY("kitchen-fries", friesFamily);

}  // namespace artgen::kitchen
