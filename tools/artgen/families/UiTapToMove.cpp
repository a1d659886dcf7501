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

// A warm soft ring: clear in the middle so the item stays readable, fading out at the rim.
Image halo() {
    Image img(kHaloSize, kHaloSize);
    cairo_t* cr = img.cr();
    const double c = kHaloSize / 2.0;
    setRadial(cr, c, c, c,
              {{0.0, palette::kCheese, 0.0},
               {0.52, palette::kCheese, 0.15},
               {0.72, palette::kCheese.shade(0.3), 0.85},
               {0.82, palette::kWhite, 0.9},
               {1.0, palette::kCheese, 0.0}});
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    return img;
}

// The message's plaque: the label on it is drawn in the engine's default white.
Image plaque() {
    const double w = 300, h = 54;
    Image img(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    kitchen::fillVertical(cr, 3, h - 3, palette::kOutline.shade(0.12), palette::kOutline.shade(-0.2), 2.5);
    roundedRectPath(cr, 8, 8, w - 16, h - 16, (h - 16) / 2);
    setColour(cr, palette::kCheese, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return img;
}

void tapToMoveFamily(Output& out) {
    out.png("ui/tap to move/halo.png", halo());
    out.png("ui/tap to move/plaque.png", plaque());
}

}  // namespace

ARTGEN_FAMILY("ui-tap-to-move", tapToMoveFamily);

}  // namespace artgen::ui
