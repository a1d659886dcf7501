// The settings drop-down: the gear button and the icons that slide out below it
// (developer-page link, home, music on/off, sound effects on/off).
#include "core/Output.h"
#include "families/ScreenKit.h"
#include "families/UiGlyphs.h"

namespace artgen::screen {

namespace {

constexpr int kIconSize = 52;
constexpr double kIconRadius = 23;

// Switched-off icons keep their colour but fade it, so on and off read apart at a glance.
Rgb offColour(Rgb c) {
    return c.mix(Rgb::hex(0x9C948C), 0.6);
}

template <typename Glyph>
void icon(Output& out, const std::string& path, Rgb base, Glyph glyph, bool crossed = false) {
    Image img(kIconSize, kIconSize);
    cairo_t* cr = img.cr();
    const double c = kIconSize / 2.0, cy = c - 1.5;
    roundButton(cr, c, cy, kIconRadius, base);
    glyph(cr, c, cy, kIconRadius * 0.56);
    if (crossed) slashGlyph(cr, c, cy, kIconRadius * 0.62);
    out.png(path, img);
}

void settingsFamily(Output& out) {
    {
        // The gear button: a little bigger than the icons so it reads as their parent.
        Image img(56, 56);
        cairo_t* cr = img.cr();
        roundButton(cr, 28, 26.5, 25, colours::kOrange);
        gearGlyph(cr, 28, 26.5, 15);
        out.png("setting btns/menue/1.png", img);
    }
    icon(out, "setting btns/1.png", palette::kTomato,
         [](cairo_t* cr, double x, double y, double r) { bagGlyph(cr, x, y + 1, r); });
    icon(out, "setting btns/home/1.png", Rgb::hex(0x3E9BDB), houseGlyph);
    icon(out, "setting btns/sound/1.png", colours::kPlum, noteGlyph);
    icon(out, "setting btns/sound/2.png", offColour(colours::kPlum), noteGlyph, true);
    icon(out, "setting btns/volume/1.png", colours::kTeal,
         [](cairo_t* cr, double x, double y, double r) { speakerGlyph(cr, x, y, r, true); });
    icon(
        out, "setting btns/volume/2.png", offColour(colours::kTeal),
        [](cairo_t* cr, double x, double y, double r) { speakerGlyph(cr, x, y, r, false); }, true);
}

}  // namespace

ARTGEN_FAMILY("ui-settings", settingsFamily);

}  // namespace artgen::screen
