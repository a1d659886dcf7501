// The top bar with its clock and time bar, and the coins that fly to the coin counter.
#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "families/KitchenArtLayout.h"
#include "families/KitchenDraw.h"

namespace artgen::kitchen {
namespace {

namespace L = layout;
// Layout positions count y upwards from the picture's bottom, Cairo counts downwards from its top.
// up() converts between the two with this height, so it must stay the height of the picture
// topBar() creates.
constexpr double kTopBarHeight = L::kTopBarH;

// The scalloped outline is used first as a clip, so that plain rectangles can paint the stripes,
// and is then laid again for the ink line.
void awning(cairo_t* cr, double x0, double x1) {
    // Red and cream stripes ending in scallops.
    const double top = 34, depth = 18, stripe = 24;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, top);
    // Going from pi down to 0 takes each arc through pi/2, which is downwards in Cairo, so the
    // scallops hang. Their centres lie at y = 34 + 18 - 12 = 40 and their lowest points at 52.
    // Each arc ends where the next begins, which keeps the edge unbroken.
    for (double x = x0; x < x1; x += stripe)
        cairo_arc_negative(cr, x + stripe / 2, top + depth - stripe / 2, stripe / 2, M_PI, 0);
    cairo_line_to(cr, x1, top);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    setColour(cr, palette::kCream);
    cairo_fill(cr);
    // Cream already fills the whole shape, so only every second stripe is painted. The rectangles
    // reach y = 54, past the scallops, and the clip trims them.
    for (double x = x0; x < x1; x += stripe * 2) {
        cairo_rectangle(cr, x, top, stripe, depth + 2);
        setColour(cr, palette::kTomato);
        cairo_fill(cr);
    }
    // The shade under the band fades out at 40% of the depth, about y = 41. The paint call has no
    // path and relies on the clip still being active.
    setLinear(cr, 0, top, 0, top + depth, {{0, palette::kShadow, 0.18}, {0.4, palette::kShadow, 0}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The clip is gone here, so the line keeps its full width. Only the scallops are traced: the
    // top edge stays without ink where the awning meets the band.
    cairo_new_path(cr);
    for (double x = x0; x < x1; x += stripe)
        cairo_arc_negative(cr, x + stripe / 2, top + depth - stripe / 2, stripe / 2, M_PI, 0);
    strokeOutline(cr, 2.0);
}

// Dark counter pills: the labels on them are drawn in the engine's default white.
void pill(cairo_t* cr, double x0, double x1) {
    const double cy = up(kTopBarHeight, L::kLabelY);
    roundedRectPath(cr, x0, cy - 13, x1 - x0, 26, 13);
    fillVertical(cr, cy - 13, cy + 13, palette::kOutline.shade(0.1), palette::kOutline.shade(0.26), 0);
    roundedRectPath(cr, x0, cy - 13, x1 - x0, 26, 13);
    strokeColour(cr, palette::kCrust.shade(-0.3), 2.0);
    topInnerShadow(cr, x0 + 8, cy - 12, x1 - x0 - 16, 5, 0.25);
}

// The head spans cy - 9.5 to cy - 0.5. The shoulder curve peaks at cy + 1.5, three quarters of the
// way to its control points, which leaves a small gap as the neck.
void personIcon(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy - 5, 4.5, 0, 2 * M_PI);
    fillVertical(cr, cy - 10, cy, palette::kTomato.shade(0.2), palette::kTomato.shade(-0.1), 1.4);
    cairo_move_to(cr, cx - 7.5, cy + 9);
    cairo_curve_to(cr, cx - 7.5, cy - 1, cx + 7.5, cy - 1, cx + 7.5, cy + 9);
    cairo_close_path(cr);
    fillVertical(cr, cy, cy + 9, palette::kTomato.shade(0.2), palette::kTomato.shade(-0.1), 1.4);
}

Image topBar() {
    Image img(L::kTopBarW, L::kTopBarH);
    cairo_t* cr = img.cr();
    const double w = L::kTopBarW;
    // Red band with a cream trim, the awning hanging from it.
    cairo_rectangle(cr, -4, -4, w + 8, 40);
    fillVertical(cr, 0, 36, palette::kTomato.shade(0.12), palette::kTomato.shade(-0.2), 2.5);
    cairo_rectangle(cr, -4, 30, w + 8, 5);
    fillVertical(cr, 30, 35, palette::kCream, palette::kCream.shade(-0.1), 1.5);
    awning(cr, -6, w + 24);
    // The level's number sits on a dark pill of its own at the left, like the counters.
    const double levelY = up(kTopBarHeight, L::shared::kLevelLabel.y);
    roundedRectPath(cr, L::kLevelPillX0, levelY - 13, L::kLevelPillX1 - L::kLevelPillX0, 26, 13);
    fillVertical(cr, levelY - 13, levelY + 13, palette::kOutline.shade(0.1), palette::kOutline.shade(0.26), 0);
    roundedRectPath(cr, L::kLevelPillX0, levelY - 13, L::kLevelPillX1 - L::kLevelPillX0, 26, 13);
    strokeColour(cr, palette::kCream, 2.0, 0.8);
    // The plaque that carries the clock, the time bar and the counters.
    const double px0 = 212, px1 = 746, pTop = 4, pBottom = kTopBarHeight - 4;
    dropShadow(cr, (px0 + px1) / 2, pBottom - 2, (px1 - px0) / 2, 6, 0.35);
    roundedRectPath(cr, px0, pTop, px1 - px0, pBottom - pTop, 16);
    fillVertical(cr, pTop, pBottom, palette::kCream.shade(0.45), palette::kCream.shade(-0.08), 2.5);
    roundedRectPath(cr, px0 + 5, pTop + 5, px1 - px0 - 10, pBottom - pTop - 10, 12);
    strokeColour(cr, palette::kCrust, 1.2, 0.5);
    // Time track the bar fills.
    const double ty = up(kTopBarHeight, L::kTimeBar.y);
    roundedRectPath(cr, L::kTimeBar.x - 4, ty - L::kTimeBarH / 2.0 - 4, L::kTimeBarW + 8, L::kTimeBarH + 8, 12);
    setLinear(cr, 0, ty - 12, 0, ty + 12, {{0, palette::kOutline.shade(0.15)}, {1, palette::kOutline.shade(0.45)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.0);
    // No ticks of its own: the game puts a star mark at each star line.
    // Served / target.
    pill(cr, 521, 612);
    personIcon(cr, 531, up(kTopBarHeight, L::kLabelY));
    // The labels are centred on their positions, so the gap between them moves with the
    // number of digits. The slash sits in the middle of the gap between a one-digit served
    // count and a two-digit target (the usual case) and stays clear of both when both
    // have two digits. It is set like the labels: the same face, size and white.
    constexpr double kSlashX = 570.2;
    drawText(cr, "/", Font::Label, 20, kSlashX, up(kTopBarHeight, L::kLabelY) - 0.5, palette::kWhite, palette::kWhite,
             0);
    // Coins.
    pill(cr, 640, 740);
    coin(cr, L::kCoinLabelX - 40, up(kTopBarHeight, L::kLabelY), 10.5, 1.0, colour::kGold, true);
    return img;
}

Image clock() {
    const int s = L::kClockSize;
    Image img(s, s);
    cairo_t* cr = img.cr();
    // The 6 units kept free around r hold the rim, bells and feet. The rim's lowest point is c + 1
    // + r + 3 = s - 2, just inside the picture.
    const double c = s / 2.0, r = s / 2.0 - 6;
    // Bells and feet.
    for (int side : {-1, 1}) {
        cairo_arc(cr, c + side * r * 0.72, c - r * 0.78, 6, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, 0);
        fillVertical(cr, c - r - 6, c - r, palette::kCheese.shade(0.2), colour::kGoldDark, 1.8);
        cairo_restore(cr);
        cairo_move_to(cr, c + side * r * 0.55, c + r * 0.8);
        cairo_line_to(cr, c + side * r * 0.85, c + r + 4);
        strokeColour(cr, palette::kOutline, 3.0);
    }
    // Drawn after the bells and feet so that the rim hides their inner ends.
    cairo_arc(cr, c, c + 1, r + 3, 0, 2 * M_PI);
    fillVertical(cr, c - r, c + r, palette::kTomato.shade(0.25), palette::kTomato.shade(-0.2), 2.2);
    cairo_arc(cr, c, c + 1, r - 1, 0, 2 * M_PI);
    fillVertical(cr, c - r, c + r, palette::kWhite, palette::kCream, 1.5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Every third mark, at 12, 3, 6 and 9 o'clock, is 3 units long and the others 1.5. All end
        // at r - 2, inside the face's edge at r - 1.
        const double r0 = (i % 3 == 0) ? r - 5 : r - 3.5;
        cairo_move_to(cr, c + std::cos(a) * r0, c + 1 + std::sin(a) * r0);
        cairo_line_to(cr, c + std::cos(a) * (r - 2), c + 1 + std::sin(a) * (r - 2));
        strokeColour(cr, palette::kOutline, i % 3 == 0 ? 1.6 : 1.0);
    }
    // The hands are part of the picture: the long one points to twelve, the short one just before
    // four. The hub comes last to cover their joint.
    cairo_move_to(cr, c, c + 1);
    cairo_line_to(cr, c, c + 1 - r * 0.62);
    strokeColour(cr, palette::kOutline, 2.2);
    cairo_move_to(cr, c, c + 1);
    cairo_line_to(cr, c + r * 0.45, c + 1 + r * 0.2);
    strokeColour(cr, palette::kTomato.shade(-0.2), 1.8);
    cairo_arc(cr, c, c + 1, 2, 0, 2 * M_PI);
    setColour(cr, palette::kOutline);
    cairo_fill(cr);
    gloss(cr, c - r * 0.6, c - r * 0.7, r * 0.9, r * 0.5, 0.5);
    return img;
}

Image timeBar() {
    Image img(L::kTimeBarW, L::kTimeBarH);
    cairo_t* cr = img.cr();
    const double w = L::kTimeBarW, h = L::kTimeBarH;
    roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
    setLinear(cr, 0, 0, w, 0,
              {{0, Rgb::hex(0xFFD23F)}, {0.45, colour::kFireOrange}, {1, palette::kTomato.shade(-0.1)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Clipping uses up the path kept by the fill and holds the sheen and stripes inside the
    // rounded bar until the restore.
    cairo_clip(cr);
    setLinear(cr, 0, 0, 0, h, {{0, palette::kWhite, 0.45}, {0.45, palette::kWhite, 0.08}, {1, palette::kShadow, 0.18}});
    cairo_paint(cr);
    // Diagonal candy stripes.
    for (double x = -h; x < w; x += 14) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 6, h);
        cairo_line_to(cr, x + 6 + h, 0);
        cairo_line_to(cr, x + h, 0);
        cairo_close_path(cr);
        setColour(cr, palette::kWhite, 0.14);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return img;
}

Image coinFrame(double turn, bool star) {
    Image img(L::kCoinSize, L::kCoinSize);
    cairo_t* cr = img.cr();
    const double c = L::kCoinSize / 2.0;
    coin(cr, c, c, c - 3, turn, colour::kGold, star);
    // Of the four frames built below, only the one with turn 1.0 passes this limit. The second
    // coin's widest frame, at 0.8, gets no twinkle.
    if (turn > 0.9) {
        // A twinkle on the face-on frame.
        const double sx = c + c * 0.45, sy = c - c * 0.55;
        cairo_move_to(cr, sx, sy - 7);
        cairo_line_to(cr, sx + 1.6, sy - 1.6);
        cairo_line_to(cr, sx + 7, sy);
        cairo_line_to(cr, sx + 1.6, sy + 1.6);
        cairo_line_to(cr, sx, sy + 7);
        cairo_line_to(cr, sx - 1.6, sy + 1.6);
        cairo_line_to(cr, sx - 7, sy);
        cairo_line_to(cr, sx - 1.6, sy - 1.6);
        cairo_close_path(cr);
        setColour(cr, palette::kWhite, 0.95);
        cairo_fill(cr);
    }
    return img;
}

void topBarFamily(Output& out) {
    out.png("playing scene/bg/top/topBar.png", topBar());
    out.png("playing scene/bg/top/clock.png", clock());
    out.png("playing scene/bg/top/timeBar.png", timeBar());
    // Each coin spins in two frames: face on, then turned.
    Image a1 = coinFrame(1.0, true), a2 = coinFrame(0.42, true);
    // The sheet takes the frames by pointer, so they are named locals that outlive the call.
    out.sheet("playing scene/bg/coins/animation 1.plist", "playing scene/bg/coins/animation 1.png",
              {{"firstCoin1.png", &a1}, {"firstCoin2.png", &a2}});
    Image b1 = coinFrame(0.8, false), b2 = coinFrame(0.3, false);
    out.sheet("playing scene/bg/coins/animation 2.plist", "playing scene/bg/coins/animation 2.png",
              {{"secondCoin1.png", &b1}, {"secondCoin2.png", &b2}});
}

}  // namespace

// topBarFamily is local to this file's unnamed namespace, and this line is the only thing here
// that refers to it.
ARTGEN_FAMILY("kitchen-topbar", topBarFamily);

}  // namespace artgen::kitchen
