// The level selection screen: sky, hills, clouds, the paging arrow, the heading, the
// three windows (with empty locked sockets where hidden buttons leave gaps), the 45
// numbered level buttons, the rows of stars under them and the star total, and the waving
// young cook.
#include <array>
#include <cmath>
#include <string>

#include "core/Output.h"
#include "families/ScreenChef.h"
#include "families/ScreenFood.h"
#include "families/ScreenKit.h"
#include "families/ScreenStars.h"
#include "families/ScreenTown.h"
#include "families/UiGlyphs.h"
#include "game/layout/ScreenLayout.h"

namespace artgen::screen {

namespace {

constexpr int kWindowW = 680, kWindowH = 430;
constexpr int kButtonSize = 92;
// Slot centres in a window's own coordinates (y up), the same on every window.
using game::layout::kLevelSlots;
// The character picture and its closed-eyes child position.
// Room above the cook's hat: the picture is centred where the level selection places
// it, so it grows 10 units either way and the cook stands 10 units lower.
constexpr int kCookW = 300, kCookH = 520;
constexpr double kCookLidX = game::layout::kSelectionCookClosedEyes.x,
                 kCookLidY = game::layout::kSelectionCookClosedEyes.y;

struct WindowTheme {
    Rgb frame;
    Rgb button;
};
constexpr WindowTheme kThemes[3] = {{palette::kTomato, palette::kCheese},
                                    {palette::kBasil, colours::kOrange},
                                    {Rgb::hex(0x3E9BDB), Rgb::hex(0xFF7FA8)}};

void sky(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    verticalGradient(cr, 0, 0, kScreenW, kScreenH, Rgb::hex(0x4DB4EC), Rgb::hex(0xE4F6FF));
    glow(cr, 140, 60, 300, Rgb(1, 0.97, 0.8), 0.5);
    out.png("selection/bg/sky.png", img);
}

void background(Output& out) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    // Far hills with a little village, nearer hills, then a flowery meadow.
    hill(cr, 330, 22, 0.6, kScreenW, kScreenH, Rgb::hex(0x9AD67A));
    house(cr, 36, 336, 64, 84, palette::kCream, palette::kTomato);
    house(cr, 860, 326, 70, 90, Rgb::hex(0xF3C86B), Rgb::hex(0xB9553D));
    roundTree(cr, 140, 350, 80, Rgb::hex(0x5DB94C));
    roundTree(cr, 930, 345, 70, Rgb::hex(0x5DB94C));
    hill(cr, 420, 28, 2.2, kScreenW, kScreenH, colours::kGrass);
    roundTree(cr, 880, 470, 110, palette::kBasil);
    roundTree(cr, 40, 480, 96, palette::kBasil);
    hill(cr, 540, 16, 4.0, kScreenW, kScreenH, colours::kGrass.shade(-0.08));
    // Meadow flowers.
    for (int i = 0; i < 26; ++i) {
        const double fx = 18 + i * 37.3, fy = 580 + 26 * std::sin(i * 1.7);
        starPath(cr, fx, fy, 8, 4, 5, i * 0.5);
        fillOutlined(cr, i % 3 == 0 ? palette::kCheese : (i % 3 == 1 ? palette::kWhite : Rgb::hex(0xFF8FB0)), 1.8);
        cairo_arc(cr, fx, fy, 2.5, 0, 2 * M_PI);
        setColour(cr, colours::kOrange);
        cairo_fill(cr);
    }
    out.png("selection/bg/bg.png", img);
}

void cloud(Output& out, const std::string& path, int w, int h, unsigned seed) {
    Image img(w, h);
    drawCloud(img.cr(), 6, 12, w - 12, h - 18, seed);
    out.png(path, img);
}

// A round arrow button whose shading is symmetric top to bottom, so the copy turned by
// 180 degrees for the left arrow looks lit the same way.
void arrow(Output& out, const std::string& path, bool pressed) {
    Image img(76, 76);
    cairo_t* cr = img.cr();
    const double c = 38, r = pressed ? 31 : 33;
    const Rgb base = pressed ? colours::kOrange.shade(-0.18) : colours::kOrange;
    glow(cr, c, c, 38, Rgb(0.3, 0.1, 0), 0.35);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    fillOutlined(cr, base.shade(-0.35), 3);
    cairo_arc(cr, c, c, r - 5, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 2, c, c, r - 5);
    const Rgb in = base.shade(0.3), edge = base.shade(-0.05);
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Highlight band along the arrow's axis.
    ellipsePath(cr, c, c, r * 0.7, r * 0.18);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
    nextGlyph(cr, c + 2, c, r * 0.56);
    out.png(path, img);
}

void heading(Output& out) {
    Image img(470, 104);
    cairo_t* cr = img.cr();
    TitleStyle style;
    style.top = Rgb::hex(0xFFF6B0);
    style.bottom = Rgb::hex(0xFFA630);
    style.outlineWidth = 5;
    style.shadowDrop = 5;
    titleTextFit(cr, "Choose a Level", Font::Title, 68, 235, 48, 440, style);
    sparkle(cr, 22, 30, 10);
    sparkle(cr, 450, 70, 8);
    out.png("selection/text.png", img);
}

// Picture row of a slot centre.
double slotRow(int slot) {
    return flipY(kWindowH, kLevelSlots[static_cast<size_t>(slot)].y);
}

void windowPicture(Output& out, int index) {
    const WindowTheme& theme = kThemes[index];
    Image img(kWindowW, kWindowH);
    cairo_t* cr = img.cr();
    const double m = 6;
    // Frame with a soft shadow.
    roundedRectPath(cr, m + 2, m + 8, kWindowW - 2 * m - 4, kWindowH - 2 * m - 8, 38);
    cairo_set_source_rgba(cr, 0.15, 0.05, 0, 0.3);
    cairo_fill(cr);
    roundedRectPath(cr, m, m, kWindowW - 2 * m - 4, kWindowH - 2 * m - 8, 38);
    fillShaded(cr, theme.frame, m, kWindowH - m, 4);
    gloss(cr, m + 30, m + 4, kWindowW - 2 * m - 64, 14, 0.45);
    // Inner board: cream with a faint tablecloth check.
    const double ix = m + 20, iy = m + 20, iw = kWindowW - 2 * m - 44, ih = kWindowH - 2 * m - 48;
    roundedRectPath(cr, ix, iy, iw, ih, 24);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, iy, iy + ih, palette::kCream.shade(0.3), palette::kCream.shade(-0.04), true);
    cairo_new_path(cr);
    for (double y = iy; y < iy + ih; y += 28)
        for (double x = ix; x < ix + iw; x += 28)
            if ((static_cast<int>((x - ix) / 28) + static_cast<int>((y - iy) / 28)) % 2 == 0) {
                cairo_rectangle(cr, x, y, 28, 28);
                setColour(cr, theme.frame, 0.05);
                cairo_fill(cr);
            }
    // Inner shadow under the frame's top edge.
    cairo_rectangle(cr, ix, iy, iw, 16);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy, 0, iy + 16);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.1, 0, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.1, 0, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    roundedRectPath(cr, ix, iy, iw, ih, 24);
    strokeOutline(cr, 3.5);
    // Corner studs.
    const double studs[4][2] = {{m + 20, m + 18},
                                {kWindowW - m - 24, m + 18},
                                {m + 20, kWindowH - m - 26},
                                {kWindowW - m - 24, kWindowH - m - 26}};
    for (const auto& s : studs) {
        cairo_arc(cr, s[0], s[1], 7, 0, 2 * M_PI);
        fillShaded(cr, colours::kGold, s[1] - 7, s[1] + 7, 2.5);
    }
    // Empty sockets: where a locked level's button is hidden the socket shows a padlock.
    for (int s = 0; s < game::layout::kLevelsPerWindow; ++s) {
        const double sx = kLevelSlots[static_cast<size_t>(s)].x, sy = slotRow(s);
        cairo_arc(cr, sx, sy, 41, 0, 2 * M_PI);
        fillGradient(cr, sy - 41, sy + 41, palette::kCream.shade(-0.22), palette::kCream.shade(-0.08), true);
        strokeOutline(cr, 3);
        cairo_save(cr);
        cairo_arc(cr, sx, sy, 41, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_arc(cr, sx, sy + 7, 41, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, sx, sy - 5, 41, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.3, 0.12, 0.02, 0.25);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        cairo_restore(cr);
        padlockGlyph(cr, sx, sy - 2, 22, palette::kSteel.shade(-0.05), 0.75);
    }
    // Page plaque along the bottom edge.
    const int first = index * game::layout::kLevelsPerWindow + 1;
    const std::string label = "Levels " + std::to_string(first) + " - " + std::to_string(first + 14);
    const double py = kWindowH - m - 8 - 6;
    roundedRectPath(cr, kWindowW / 2.0 - 92, py - 18, 184, 32, 16);
    fillShaded(cr, theme.frame.shade(-0.2), py - 18, py + 14, 3);
    captionText(cr, label, Font::Button, 19, kWindowW / 2.0 - 2, py - 2, palette::kWhite, 2);
    out.png("selection/window" + std::to_string(index + 1) + ".png", img);
}

void levelButton(Output& out, int level) {
    const WindowTheme& theme = kThemes[(level - 1) / game::layout::kLevelsPerWindow];
    Image img(kButtonSize, kButtonSize);
    cairo_t* cr = img.cr();
    const double c = kButtonSize / 2.0, cy = c - 2, r = 42;
    // A pizza-crust rim around a glossy coloured face.
    roundButton(cr, c, cy, r, palette::kCrust);
    cairo_arc(cr, c, cy, r * 0.78, 0, 2 * M_PI);
    fillShaded(cr, theme.button, cy - r * 0.78, cy + r * 0.78, 3);
    // Tiny toasted flecks on the crust.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 0.63 + level * 0.37;
        ellipsePath(cr, c + r * 0.89 * std::cos(a), cy + r * 0.89 * std::sin(a), 2.2, 1.5);
        setColour(cr, palette::kCrust.shade(-0.35), 0.7);
        cairo_fill(cr);
    }
    gloss(cr, c - r * 0.5, cy - r * 0.7, r, r * 0.5, 0.55);
    const std::string text = std::to_string(level);
    const double size = level < 10 ? 46 : 40;
    captionText(cr, text, Font::Button, size, c, cy + 1, palette::kWhite, 3.2);
    out.png("selection/" + std::to_string(level) + ".png", img);
}

// A level's best under its button: three star places in a shallow arc, the first `earned`
// filled. The row is a child of the button, 42 units below its centre, and overlaps only
// the lower rim of the crust.
void levelStarRow(Output& out, int earned) {
    Image img(86, 32);
    cairo_t* cr = img.cr();
    // A dark cocoa band behind the row: gold stars on the gold and tan medals would
    // otherwise melt into them.
    roundedRectPath(cr, 4, 9, 78, 19, 9.5);
    setColour(cr, Rgb::hex(0x5A3520), 0.92);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kCream, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    const double places[3][3] = {{17, 17, 11.5}, {43, 14, 13.5}, {69, 17, 11.5}};
    for (int i = 0; i < 3; ++i) {
        const double* p = places[i];
        if (i < earned)
            drawRatingStar(cr, p[0], p[1], p[2]);
        else
            drawStarSocket(cr, p[0], p[1], p[2]);
    }
    out.png("selection/stars/" + std::to_string(earned) + ".png", img);
}

// The total of stars in the top right corner: a big star and a cream plaque for the label
// (which starts 50 units from the left edge).
void starTotal(Output& out) {
    Image img(176, 56);
    cairo_t* cr = img.cr();
    iconPlaque(cr, 14, 8, 160, 44, 0);
    drawRatingStar(cr, 28, 27, 24);
    out.png("selection/starTotal.png", img);
}

void character(Output& out) {
    Image img(kCookW, kCookH);
    drawKidCook(img.cr(), kCookLidX, flipY(kCookH, kCookLidY));
    out.png("selection/bg/character/character.png", img);
    Image lids(60, 34);
    drawKidCookLids(lids.cr(), 30, 17);
    out.png("selection/bg/character/closeEyes.png", lids);
}

void selectionFamily(Output& out) {
    sky(out);
    background(out);
    cloud(out, "selection/bg/cloud1.png", 240, 110, 21);
    cloud(out, "selection/bg/cloud2.png", 186, 90, 34);
    cloud(out, "selection/bg/cloud3.png", 150, 74, 47);
    arrow(out, "selection/arrow.png", false);
    arrow(out, "selection/arrow1.png", true);
    heading(out);
    for (int w = 0; w < 3; ++w)
        windowPicture(out, w);
    for (int level = 1; level <= game::layout::kLevelCount; ++level)
        levelButton(out, level);
    for (int earned = 0; earned <= 3; ++earned)
        levelStarRow(out, earned);
    starTotal(out);
    character(out);
}

}  // namespace

ARTGEN_FAMILY("screen-selection", selectionFamily);

}  // namespace artgen::screen
