// Pictures for playing by taps: the glow behind an item that waits to be put down, and
// the plaque behind the short message that says whether taps move items.
#include <cmath>

#include "core/Output.h"
#include "core/Style.h"
#include "families/KitchenDraw.h"

namespace artgen::ui {
namespace {

using kitchen::setRadial;
using kitchen::Stop;

constexpr int kHaloSize = 128;

// A crisp warm ring just round the held item, clear inside so the item reads, with a
// thin glow on both sides of it and nothing beyond: the neighbours stay clear.
Image halo() {
    Image img(kHaloSize, kHaloSize);
    cairo_t* cr = img.cr();
    const double c = kHaloSize / 2.0;
    setRadial(cr, c, c, c,
              {{0.0, palette::kCheese, 0.0},
               {0.74, palette::kCheese, 0.0},
               {0.84, palette::kCheese.shade(0.3), 0.8},
               {0.9, palette::kWhite, 0.95},
               {0.96, palette::kCheese, 0.6},
               {1.0, palette::kCheese, 0.0}});
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, c, c, c * 0.9, 0, 2 * M_PI);
    setColour(cr, palette::kOutline, 0.55);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    return img;
}

// Round a base that would take the held layer: a dashed gold ring with the house outline,
// so it shows on the cream plate and the raw dough alike.
Image target() {
    Image img(kHaloSize, kHaloSize);
    cairo_t* cr = img.cr();
    const double c = kHaloSize / 2.0, r = c - 6;
    const double dash[] = {14, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    setColour(cr, palette::kOutline, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kCheese.shade(0.2));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    return img;
}

// The message's plaque, as the game's other plaques: cream with the warm outline, a soft
// shadow and a paler top; the label is set on it in the buttons' font and the outline's brown.
Image plaque() {
    const double w = 300, h = 58;
    Image img(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 4, 7, w - 8, h - 10, (h - 10) / 2);
    setColour(cr, palette::kShadow, 0.25);
    cairo_fill(cr);
    roundedRectPath(cr, 3, 3, w - 6, h - 10, (h - 10) / 2);
    kitchen::fillVertical(cr, 3, h - 7, palette::kCream.shade(0.45), palette::kCream.shade(-0.05), 3);
    roundedRectPath(cr, 20, 7, w - 40, (h - 10) * 0.38, (h - 10) * 0.19);
    setColour(cr, palette::kWhite, 0.45);
    cairo_fill(cr);
    return img;
}

void tapToMoveFamily(Output& out) {
    out.png("ui/tap to move/halo.png", halo());
    out.png("ui/tap to move/target.png", target());
    out.png("ui/tap to move/plaque.png", plaque());
}

}  // namespace

ARTGEN_FAMILY("ui-tap-to-move", tapToMoveFamily);

}  // namespace artgen::ui
