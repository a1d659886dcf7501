// The juice machine: its body (back with the fruit chambers, partitions, front with the
// window, buttons and lamps), the fruit spinning in the chambers, and the glass with the
// seventeen frames of each juice filling it.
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
// Heights handed to up(), which turns a y measured from the bottom of a picture into Cairo's y
// counted from the top. Each must be used with its own picture, since the wrong height shifts
// everything drawn vertically.
constexpr double kMachineHeight = L::kMachineH;
constexpr double kGlassHeight = L::kGlassH;

// The order here does not set the order of the chambers; stationFruit does that. A new fruit needs
// a case in juiceColour and in drawFruit, which draws nothing for a value it has no case for.
enum class Fruit { Banana, Orange, Strawberry };

// The fruit of juice station k (0..2), by the order id its glass carries.
Fruit stationFruit(int k) {
    // The index is not checked, so k has to stay within 0..2.
    const int id = ::game::layout::kJuiceStationOrderIds[static_cast<size_t>(k)];
    if (id == ::game::layout::kBananaJuice) return Fruit::Banana;
    // Strawberry is the fallback: an id that is neither banana nor orange ends up here too.
    return id == ::game::layout::kOrangeJuice ? Fruit::Orange : Fruit::Strawberry;
}

Rgb juiceColour(Fruit f) {
    switch (f) {
        case Fruit::Banana:
            return colour::kBanana;
        case Fruit::Orange:
            return colour::kOrange;
        case Fruit::Strawberry:
            return colour::kStrawberry;
    }
    // Reached only by a value outside the three enumerators.
    return colour::kOrange;
}

// ---- machine body ----------------------------------------------------------------------

// Cairo y of a front-local y; the back is drawn in the same picture space shifted by
// the difference of the two centres.
double frontY(double y) {
    return up(kMachineHeight, y);
}
// Takes the same front-local y as frontY, so machineBack can place its chambers from the front's
// window rectangle and have them line up behind the hole.
double backY(double frontLocalY) {
    return up(kMachineHeight, frontLocalY + L::kBackToFront);
}

// The machine's own outline inside its picture. The picture's left edge lies 24 units
// off screen, so the body starts a few units further in for its outline to show. Its
// top is stepped: the sign stands over the banana and orange chambers only, and over the
// strawberry chamber the body ends just above the window, clear of the widest part of
// the head of the customer standing at counter place 1.
constexpr double kBodyLeft = 29;
constexpr double kSignRight = 160;

Image machineBack() {
    Image img(L::kMachineW, L::kMachineH);
    cairo_t* cr = img.cr();
    const auto& win = L::kMachineWindow;
    // The chambers reach six units past the window on every side, so the edge of the back stays
    // hidden behind the front's bezel.
    const double top = backY(win.y1) - 6, bottom = backY(win.y0) + 6;
    // Chamber k spans edges[k] to edges[k + 1], with the partition centres as the two inner
    // borders. The values must rise from left to right, or a chamber gets a negative width.
    const double edges[4] = {win.x0 - 6, L::kPartition1.x, L::kPartition2.x, win.x1 + 6};
    for (int k = 0; k < 3; ++k) {
        const Rgb c = juiceColour(stationFruit(k));
        cairo_rectangle(cr, edges[k], top, edges[k + 1] - edges[k], bottom - top);
        setLinear(cr, 0, top, 0, bottom,
                  {{0, palette::kWhite.mix(c, 0.12)}, {0.7, palette::kWhite.mix(c, 0.3)}, {1, c.shade(0.1)}});
        cairo_fill(cr);
        // Juice pooled at the bottom of the chamber.
        cairo_move_to(cr, edges[k], bottom - 14);
        // The surface starts and ends at bottom - 14, so the juices of neighbouring chambers meet
        // at the same height. The control points pull it 4 units up and then 4 down, which makes a
        // shallow wave of only about one unit.
        cairo_curve_to(cr, edges[k] + 20, bottom - 18, edges[k + 1] - 20, bottom - 10, edges[k + 1], bottom - 14);
        cairo_line_to(cr, edges[k + 1], bottom);
        cairo_line_to(cr, edges[k], bottom);
        cairo_close_path(cr);
        setColour(cr, c, 0.85);
        cairo_fill(cr);
        glow(cr, (edges[k] + edges[k + 1]) / 2, top + 28, 34, palette::kWhite, 0.55);
    }
    // Contact shadow under the machine (the back sits a little lower than the front).
    setLinear(cr, 0, kMachineHeight - 10, 0, kMachineHeight, {{0, palette::kShadow, 0.25}, {1, palette::kShadow, 0}});
    cairo_rectangle(cr, 26, kMachineHeight - 10, 190, 10);
    cairo_fill(cr);
    return img;
}

Image partition(const L::Point& at) {
    // The drawing below still uses machine coordinates, such as at.x and a top measured with
    // kMachineHeight, although the picture is only as large as the partition.
    Image img = childPicture(L::kPartitionW, L::kPartitionH, kMachineHeight, at.x, at.y);
    cairo_t* cr = img.cr();
    // One unit is left free on both sides (the width is kPartitionW - 2), which leaves room for
    // the outer half of the 1.6 outline.
    const double x = at.x - L::kPartitionW / 2.0 + 1, top = up(kMachineHeight, at.y + L::kPartitionH / 2.0);
    roundedRectPath(cr, x, top, L::kPartitionW - 2, L::kPartitionH, 3);
    setLinear(cr, x, 0, x + L::kPartitionW, 0,
              {{0, colour::kSteelDark}, {0.35, colour::kSteelLight.shade(0.4)}, {1, colour::kSteelDark.shade(-0.1)}});
    // The path is kept after the fill so that the outline follows exactly the same shape.
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.6);
    for (double y = top + 70; y < top + L::kPartitionH - 4; y += 24)
        rivet(cr, at.x, y, 2.2);
    return img;
}

// Draws a collar from topY - 2 to topY + 10, then a spout narrowing from 12 to 8 units down to
// topY + 26. The dark ellipse at the end has a half-width of 4, matching the spout's mouth.
void nozzle(cairo_t* cr, double cx, double topY) {
    roundedRectPath(cr, cx - 10, topY - 2, 20, 12, 4);
    fillSteel(cr, topY - 2, topY + 10, 1.8);
    cairo_move_to(cr, cx - 6, topY + 10);
    cairo_line_to(cr, cx + 6, topY + 10);
    cairo_line_to(cr, cx + 4, topY + 26);
    cairo_line_to(cr, cx - 4, topY + 26);
    cairo_close_path(cr);
    fillSteel(cr, topY + 10, topY + 26, 1.8);
    ellipsePath(cr, cx, topY + 26, 4, 1.6);
    setColour(cr, palette::kOutline);
    cairo_fill(cr);
}

// The machine's outline: straight left side, the sign's top out to xs, a rounded step
// down to stepTop, the upper tank ending at xu, a rounded shoulder at stepY out to the
// wider base ending at x1.
void machineBodyPath(cairo_t* cr, double x0, double xs, double stepTop, double xu, double x1, double top, double stepY,
                     double bottom, double r) {
    // Without a new sub-path, the first arc would be joined by a line to whatever point was
    // current before the call.
    cairo_new_sub_path(cr);
    // cairo_arc draws a line from the current point to the start of its arc, so the straight edges
    // between corners come from the order of these calls. With y pointing down the outline runs
    // clockwise, and swapping two corners would make it cross itself.
    cairo_arc(cr, x0 + r, top + r, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, xs - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
    // The step needs room: top + r must not lie below stepTop - 10, or this line runs back upwards
    // over the corner.
    cairo_line_to(cr, xs, stepTop - 10);
    cairo_curve_to(cr, xs, stepTop - 2, xs + 4, stepTop, xs + 12, stepTop);
    // The flat part of the step runs from xs + 12 to xu - 10, so xu has to be at least xs + 22 for
    // the outline not to fold back.
    cairo_arc(cr, xu - 10, stepTop + 10, 10, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, xu, stepY - 12);
    // The shoulder widens the body from xu to x1 between stepY - 12 and stepY + 4. The tank's
    // right corner ends at stepTop + 10, so stepY must be at least stepTop + 22.
    cairo_curve_to(cr, xu, stepY - 3, x1, stepY - 6, x1, stepY + 4);
    cairo_arc(cr, x1 - r, bottom - r, r, 0, 0.5 * M_PI);
    cairo_arc(cr, x0 + r, bottom - r, r, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
}

// Paints in layers, so the order matters: the body and sign come first, then the window is cut
// through them, and the bezel, panel, bay, nozzles, tray and feet go on top. Anything painted over
// the window after the cut would cover the chambers behind it.
Image machineFront() {
    Image img(L::kMachineW, L::kMachineH);
    cairo_t* cr = img.cr();
    const double x0 = kBodyLeft, x1 = L::kMachineW - 2, top = 2, bottom = kMachineHeight - 1;
    const auto& win = L::kMachineWindow;
    const auto& bay = L::kMachineBay;
    const auto& panel = L::kMachinePanel;
    const double xu = L::kMachineUpperRight, xs = kSignRight;
    // Body: the tank above the counter rim is narrower than the base with the buttons.
    machineBodyPath(cr, x0, xs, frontY(win.y1) - 12, xu, x1, top, frontY(L::kMachineRimY), bottom, 18);
    fillVertical(cr, top, bottom, colour::kMachineBlue.shade(0.3), colour::kMachineBlue.shade(-0.15), 2.5);
    // Header sign.
    const double hTop = top + 6, hBottom = frontY(win.y1) - 7;
    roundedRectPath(cr, x0 + 7, hTop, xs - x0 - 14, hBottom - hTop, 12);
    fillVertical(cr, hTop, hBottom, palette::kTomato.shade(0.2), palette::kTomato.shade(-0.15), 2.2);
    drawText(cr, "Fresh Juice", Font::Title, 20, (x0 + xs) / 2, (hTop + hBottom) / 2 + 1, palette::kCream.shade(0.4),
             palette::kOutline, 2.0);
    gloss(cr, x0 + 14, hTop + 3, xs - x0 - 28, 8, 0.35);
    // Window onto the fruit chambers: a hole with a glass shine and a bezel.
    const double wTop = frontY(win.y1), wBottom = frontY(win.y0);
    // The save and restore confine the CLEAR operator to this one fill; if it stayed set, later
    // fills would erase instead of paint. Clearing leaves transparent pixels, through which the
    // back and the fruit can show.
    cairo_save(cr);
    roundedRectPath(cr, win.x0, wTop, win.w(), win.h(), 10);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // cairo_fill used up the path and cairo_restore does not bring it back, so the window is
    // traced again for the clip.
    roundedRectPath(cr, win.x0, wTop, win.w(), win.h(), 10);
    cairo_clip(cr);
    // Two slanted bands of shine, 12 units wide, whose tops lie 26 units to the right of their
    // feet. The clip cuts off whatever passes the window's rounded corners.
    for (double sx : {win.x0 + 14, win.x0 + 120}) {
        cairo_move_to(cr, sx, wBottom);
        cairo_line_to(cr, sx + 26, wTop);
        cairo_line_to(cr, sx + 38, wTop);
        cairo_line_to(cr, sx + 12, wBottom);
        cairo_close_path(cr);
        setColour(cr, palette::kWhite, 0.22);
        cairo_fill(cr);
    }
    topInnerShadow(cr, win.x0, wTop, win.w(), 8, 0.25);
    cairo_restore(cr);
    // Stroked after the clip is lifted, since the bezel lies outside the window. The 4-wide line
    // is centred 2 units out, so it covers 0 to 4 units from the hole and leaves the hole itself
    // open.
    roundedRectPath(cr, win.x0 - 2, wTop - 2, win.w() + 4, win.h() + 4, 11);
    strokeColour(cr, colour::kSteelLight, 4.0);
    roundedRectPath(cr, win.x0 - 4.5, wTop - 4.5, win.w() + 9, win.h() + 9, 13);
    strokeOutline(cr, 2.0);
    // Control panel with seats for the buttons and the lamps.
    const double pTop = frontY(panel.y1), pBottom = frontY(panel.y0);
    // Keeps the panel at least 4 units inside the body's left side when the layout's panel starts
    // further left. The width below is measured from px0, so the right edge stays at panel.x1 - 6
    // either way.
    const double px0 = std::max(panel.x0 + 6, x0 + 4);
    roundedRectPath(cr, px0, pTop + 2, panel.x1 - 6 - px0, pBottom - pTop - 2, 10);
    fillVertical(cr, pTop, pBottom, palette::kCream.shade(0.45), palette::kCream.shade(-0.05), 2.2);
    for (int k = 0; k < 3; ++k) {
        const double bx = L::kButton[k].x, by = frontY(L::kButton[k].y);
        // The seat is shifted down 2 units and is 2 units wider than the button on both sides, so
        // a dark rim shows around the button.
        ellipsePath(cr, bx, by + 2, L::kButtonW / 2.0 + 2, L::kButtonH / 2.0 - 2);
        setColour(cr, palette::kOutline, 0.35);
        cairo_fill(cr);
        const double lx = L::kLamp[k].x, ly = frontY(L::kLamp[k].y);
        cairo_arc(cr, lx, ly, 7.5, 0, 2 * M_PI);
        fillVertical(cr, ly - 7.5, ly + 7.5, palette::kWhite, colour::kSteelDark, 1.8);
        cairo_arc(cr, lx, ly, 4.5, 0, 2 * M_PI);
        setColour(cr, juiceColour(stationFruit(k)).shade(-0.3), 0.6);
        cairo_fill(cr);
        cairo_arc(cr, lx - 1.6, ly - 1.6, 1.6, 0, 2 * M_PI);
        setColour(cr, palette::kWhite, 0.8);
        cairo_fill(cr);
        // Coloured drop telling which juice the button pours.
        const double dx = lx - 17, dy = ly;
        cairo_move_to(cr, dx, dy - 7);
        cairo_curve_to(cr, dx + 6, dy - 1, dx + 5, dy + 5, dx, dy + 5);
        cairo_curve_to(cr, dx - 5, dy + 5, dx - 6, dy - 1, dx, dy - 7);
        cairo_close_path(cr);
        fillVertical(cr, dy - 7, dy + 5, juiceColour(stationFruit(k)).shade(0.25),
                     juiceColour(stationFruit(k)).shade(-0.15), 1.4);
    }
    // Dispensing bay: recessed, with a nozzle over each glass.
    const double bTop = frontY(bay.y1), bBottom = frontY(bay.y0);
    roundedRectPath(cr, bay.x0, bTop, bay.w(), bBottom - bTop, 10);
    setLinear(cr, 0, bTop, 0, bBottom, {{0, colour::kMachineBlue.shade(-0.45)}, {1, colour::kMachineBlue.shade(-0.2)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.0);
    cairo_save(cr);
    roundedRectPath(cr, bay.x0, bTop, bay.w(), bBottom - bTop, 10);
    cairo_clip(cr);
    // Tiles on the bay's back wall.
    for (double ty = bTop + 14; ty < bBottom; ty += 16) {
        // The tile lines gather in one path and are stroked together below. Stroking them one by
        // one would make the crossings brighter, because the white is only 12% opaque.
        cairo_move_to(cr, bay.x0, ty);
        cairo_line_to(cr, bay.x1, ty);
    }
    for (double tx = bay.x0 + 18; tx < bay.x1; tx += 18) {
        cairo_move_to(cr, tx, bTop);
        cairo_line_to(cr, tx, bBottom);
    }
    strokeColour(cr, palette::kWhite, 1.0, 0.12);
    topInnerShadow(cr, bay.x0, bTop, bay.w(), 18, 0.35);
    cairo_restore(cr);
    // A glass position is measured in the space where kMachineFront is the centre of this picture,
    // so subtracting the picture's left edge gives a local x. A glass at kMachineFront.x, for
    // example, gets its nozzle at kMachineW / 2.
    for (int k = 0; k < 3; ++k)
        nozzle(cr, L::kGlassAt[k].x - (L::kMachineFront.x - L::kMachineW / 2.0), bTop);
    // Drip tray the glasses stand on.
    const double dTop = frontY(bay.y0 + 8), dBottom = frontY(bay.y0 - 6);
    roundedRectPath(cr, bay.x0 - 2, dTop, bay.w() + 4, dBottom - dTop, 4);
    fillSteel(cr, dTop, dBottom, 2.0);
    // The slots are 4 wide and 8 apart. Stopping before bay.x1 - 4 keeps the right edge of the
    // last one inside the bay.
    for (double gx = bay.x0 + 6; gx < bay.x1 - 4; gx += 8) {
        roundedRectPath(cr, gx, dTop + 4, 4, dBottom - dTop - 8, 2);
        setColour(cr, palette::kOutline, 0.45);
        cairo_fill(cr);
    }
    // Feet.
    for (double fx : {x0 + 18, x1 - 18}) {
        roundedRectPath(cr, fx - 12, bottom - 8, 24, 8, 3);
        setColour(cr, palette::kOutline.shade(0.2));
        cairo_fill(cr);
    }
    gloss(cr, x0 + 7, top + 60, 8, kMachineHeight - 130, 0.25);
    return img;
}

Image lampLight() {
    Image img(L::kLampSize, L::kLampSize);
    cairo_t* cr = img.cr();
    const double c = L::kLampSize / 2.0;
    // The radius is half the picture, so the glow reaches the edges without passing them.
    glow(cr, c, c, c, palette::kCheese.shade(0.3), 0.9);
    // At a radius of 6.5 the disc is larger than the 4.5 lens painted by machineFront and smaller
    // than the 7.5 collar. Centred on a lamp, it hides the lens and leaves the collar's rim in
    // view.
    cairo_arc(cr, c, c, 6.5, 0, 2 * M_PI);
    setRadial(cr, c - 1.5, c - 1.5, 7,
              {{0, palette::kWhite}, {0.5, palette::kCheese.shade(0.5)}, {1, palette::kCheese}});
    cairo_fill_preserve(cr);
    strokeColour(cr, colour::kGoldDark, 1.2);
    return img;
}

Image button() {
    Image img(L::kButtonW, L::kButtonH);
    cairo_t* cr = img.cr();
    const double w = L::kButtonW, h = L::kButtonH, cx = w / 2;
    // Side of the push button, then its cap.
    ellipsePath(cr, cx, h - 12, w / 2 - 3, 10);
    // The rectangle joins the lower ellipse to the height of the cap's centre, with the same side
    // margins of 3, so both are filled together as one cylinder.
    cairo_rectangle(cr, 3, 12, w - 6, h - 24);
    setColour(cr, palette::kTomato.shade(-0.35));
    cairo_fill(cr);
    ellipsePath(cr, cx, h - 12, w / 2 - 3, 10);
    strokeOutline(cr, 2.2);
    // Only the two upright sides are stroked. Outlining the rectangle itself would put straight
    // lines across the button.
    cairo_move_to(cr, 3, 12);
    cairo_line_to(cr, 3, h - 12);
    cairo_move_to(cr, w - 3, 12);
    cairo_line_to(cr, w - 3, h - 12);
    strokeOutline(cr, 2.2);
    // The cap comes last to cover the upper ends of the side lines. Its centre at 12 and
    // half-height of 10 give the 2 to 22 range of the gradient.
    ellipsePath(cr, cx, 12, w / 2 - 3, 10);
    fillVertical(cr, 2, 22, palette::kTomato.shade(0.35), palette::kTomato, 2.2);
    ellipsePath(cr, cx - 5, 9, 9, 3.5);
    setColour(cr, palette::kWhite, 0.6);
    cairo_fill(cr);
    return img;
}

Image buttonLock() {
    Image img(24, 28);
    padlock(img.cr(), 12, 14, 26);
    return img;
}

// ---- fruit spinning in a chamber ----------------------------------------------------------

void drawFruit(cairo_t* cr, Fruit f) {
    switch (f) {
        case Fruit::Banana: {
            cairo_move_to(cr, -19, -6);
            // The outer and inner edges share both tips and differ only in their control points,
            // at 14 and 4. Halfway along they lie at y 8.75 and 1.25, so the banana is 7.5 units
            // thick there.
            cairo_curve_to(cr, -10, 14, 12, 14, 20, -8);
            cairo_curve_to(cr, 12, 4, -8, 4, -19, -6);
            cairo_close_path(cr);
            fillVertical(cr, -10, 12, colour::kBanana.shade(0.3), Rgb::hex(0xE8B820), 2.0);
            cairo_move_to(cr, -14, -1);
            cairo_curve_to(cr, -6, 7, 8, 7, 14, -1);
            strokeColour(cr, Rgb::hex(0xD9A514), 1.2, 0.8);
            for (double sx : {-20.0, 20.0}) {
                // The tips of the body are at different heights, -6 on the left and -8 on the
                // right, and the dark ends follow them.
                cairo_arc(cr, sx, sx < 0 ? -6 : -8, 2.4, 0, 2 * M_PI);
                setColour(cr, colour::kDarkWood.shade(-0.3));
                cairo_fill(cr);
            }
            break;
        }
        case Fruit::Orange: {
            cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
            fillVertical(cr, -16, 16, colour::kOrange.shade(0.3), colour::kOrange.shade(-0.15), 2.0);
            cairo_arc(cr, 0, 0, 12.5, 0, 2 * M_PI);
            setColour(cr, Rgb::hex(0xFFD08A));
            cairo_fill(cr);
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                cairo_move_to(cr, 0, 0);
                // Each wedge is an eighth of a turn, trimmed by 0.08 radians on both sides. That
                // leaves a pale gap of 0.16 radians, about 1.8 units wide at the radius of 11.
                cairo_arc(cr, 0, 0, 11, a + 0.08, a + M_PI / 4 - 0.08);
                cairo_close_path(cr);
                setColour(cr, colour::kOrange.shade(0.1));
                cairo_fill(cr);
            }
            cairo_arc(cr, 0, 0, 2, 0, 2 * M_PI);
            setColour(cr, palette::kCream);
            cairo_fill(cr);
            break;
        }
        case Fruit::Strawberry: {
            cairo_move_to(cr, 0, 17);
            cairo_curve_to(cr, -14, 8, -17, -6, -10, -11);
            cairo_curve_to(cr, -4, -15, 4, -15, 10, -11);
            cairo_curve_to(cr, 17, -6, 14, 8, 0, 17);
            cairo_close_path(cr);
            fillVertical(cr, -14, 17, colour::kStrawberry.shade(0.25), colour::kStrawberry.shade(-0.2), 2.0);
            for (int i = 0; i < 9; ++i) {
                const int row = i / 3, column = i % 3;
                const double sx = (column - 1) * 6.5, sy = -5 + row * 6.5;
                // The rows narrow by 15% a step to follow the berry's taper: the outer seeds sit
                // 6.5 units from the middle in the top row and 4.55 in the bottom one.
                ellipsePath(cr, sx * (1 - row * 0.15), sy, 1.0, 1.6);
                setColour(cr, palette::kCheese.shade(0.4));
                cairo_fill(cr);
            }
            for (int i = 0; i < 5; ++i) {
                const double a = -M_PI / 2 + (i - 2) * 0.55;
                cairo_move_to(cr, 0, -12);
                cairo_line_to(cr, std::cos(a - 0.25) * 4, -12 + std::sin(a - 0.25) * 4);
                // The five leaves fan out around straight up. The middle tip is at (0, -15) and
                // the leftmost at about (-9.8, -11.2), so the outer leaves droop over the berry.
                cairo_line_to(cr, std::cos(a) * 11, -12 + std::sin(a) * 7 + 4);
                cairo_line_to(cr, std::cos(a + 0.25) * 4, -12 + std::sin(a + 0.25) * 4);
                cairo_close_path(cr);
                fillVertical(cr, -18, -8, palette::kBasil.shade(0.25), palette::kBasil.shade(-0.2), 1.3);
            }
            break;
        }
    }
}

Image fruitFrame(Fruit f, int frame) {
    Image img(L::kFruitSize, L::kFruitSize);
    cairo_t* cr = img.cr();
    const double c = L::kFruitSize / 2.0;
    // The last frame stops one step short of a full turn, so the animation can loop back to frame
    // 0 without showing the same pose twice.
    const double phase = frame * 2 * M_PI / L::kFruitFrames;
    // Droplets thrown off while it spins (the first frame is the resting one).
    if (frame > 0) {
        const Rgb jc = juiceColour(f);
        for (int i = 0; i < 4; ++i) {
            // The four droplets sit a quarter turn apart and turn with the phase, at radii of 19
            // and 23 in turn. They are drawn before the fruit, which covers any part that
            // overlaps.
            const double a = phase + i * M_PI / 2 + 0.4;
            const double r = 19 + (i % 2) * 4;
            ellipsePath(cr, c + std::cos(a) * r, c + std::sin(a) * r, 2.4, 2.4);
            setColour(cr, jc.shade(-0.05));
            cairo_fill_preserve(cr);
            strokeOutline(cr, 0.8);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, c, c + std::sin(phase) * 1.5);
    // Rotating before scaling makes the squash follow the fruit's own axes; the other order would
    // stretch it along the picture's axes as it turns.
    cairo_rotate(cr, phase);
    // Stays between 0.94 and 1, so the division below is sound. At a quarter turn the height is
    // 0.94 and the width about 1.064, which keeps the area the same.
    const double squash = 1.0 - 0.06 * std::fabs(std::sin(phase));
    cairo_scale(cr, 1.0 / squash, squash);
    drawFruit(cr, f);
    cairo_restore(cr);
    return img;
}

// ---- the glass ---------------------------------------------------------------------------

// The tulip bowl, inset by `inset` units (0 = the outside of the glass).
void bowlPath(cairo_t* cr, double inset) {
    // The rim moves by only 0.6 of the inset while the sides and the bottom move by all of it. An
    // inset of 2.2 lowers the top by 1.32 units and raises the bottom by 2.2.
    const double cx = L::kGlassW / 2.0, top = up(kGlassHeight, L::kBowlTop) + inset * 0.6,
                 bottom = up(kGlassHeight, L::kBowlBottom) - inset;
    const double ht = L::kBowlHalfTop - inset, hm = L::kBowlHalfMid - inset;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - ht, top);
    cairo_curve_to(cr, cx - hm - 1, top + 16, cx - hm, top + 36, cx - 6 + inset * 0.3, bottom - 1);
    cairo_curve_to(cr, cx - 3, bottom + 1.5, cx + 3, bottom + 1.5, cx + 6 - inset * 0.3, bottom - 1);
    cairo_curve_to(cr, cx + hm, top + 36, cx + hm + 1, top + 16, cx + ht, top);
    cairo_close_path(cr);
}

void stemAndFoot(cairo_t* cr, double alpha) {
    // The stem starts one unit above the bottom of the bowl so that no gap shows; glass() draws
    // the bowl afterwards, over that joint.
    const double cx = L::kGlassW / 2.0, stemTop = up(kGlassHeight, L::kBowlBottom) - 1, footY = up(kGlassHeight, 6);
    cairo_move_to(cr, cx - 3.5, stemTop);
    cairo_curve_to(cr, cx - 2.5, stemTop + 10, cx - 2.5, footY - 8, cx - 5, footY - 2);
    cairo_line_to(cr, cx + 5, footY - 2);
    cairo_curve_to(cr, cx + 2.5, footY - 8, cx + 2.5, stemTop + 10, cx + 3.5, stemTop);
    cairo_close_path(cr);
    setColour(cr, colour::kGlassTint, alpha);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.6);
    // Drawn after the stem, whose end lies 2 units above the foot's centre, inside the ellipse, so
    // the foot covers it.
    ellipsePath(cr, cx, footY, 16, 4);
    setColour(cr, colour::kGlassTint, alpha);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.8);
}

Image glass() {
    Image img(L::kGlassW, L::kGlassH);
    cairo_t* cr = img.cr();
    dropShadow(cr, L::kGlassW / 2.0, kGlassHeight - 5, 17, 3.5, 0.3);
    stemAndFoot(cr, 0.9);
    bowlPath(cr, 0);
    setLinear(cr, 0, 0, L::kGlassW, 0,
              {{0, colour::kGlassTint, 0.75}, {0.5, palette::kWhite, 0.35}, {1, colour::kGlassTint.shade(-0.1), 0.8}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.0);
    // Back half of the rim.
    const double cx = L::kGlassW / 2.0, rimY = up(kGlassHeight, L::kBowlTop);
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    cairo_scale(cr, L::kBowlHalfTop, 3.2);
    // With y pointing down, the angles from pi to 2 pi give the upper half of the ellipse, the far
    // side of the rim. glassFront draws the other half.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    // The path survives the restore, but the scale does not. Stroking inside the scaled space
    // would stretch the pen and give the rim an uneven thickness.
    cairo_restore(cr);
    strokeColour(cr, palette::kOutline, 1.4, 0.7);
    return img;
}

// The front of the glass, drawn over the juice: the shine and the front of the rim.
Image glassFront() {
    // Drawn in the coordinates of the whole glass, so the bowl and rim here fall on those of
    // glass() once the picture is placed at kGlassFront.
    Image img = childPicture(L::kGlassFrontW, L::kGlassFrontH, kGlassHeight, L::kGlassFront.x, L::kGlassFront.y);
    cairo_t* cr = img.cr();
    const double cx = L::kGlassW / 2.0, rimY = up(kGlassHeight, L::kBowlTop);
    cairo_save(cr);
    bowlPath(cr, 0);
    cairo_clip(cr);
    cairo_move_to(cr, cx - 16, rimY + 8);
    cairo_curve_to(cr, cx - 18, rimY + 22, cx - 15, rimY + 36, cx - 8, rimY + 46);
    cairo_line_to(cr, cx - 4, rimY + 44);
    cairo_curve_to(cr, cx - 10, rimY + 34, cx - 12, rimY + 22, cx - 10, rimY + 8);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite, 0.6);
    cairo_fill(cr);
    ellipsePath(cr, cx + 13, rimY + 14, 2, 6);
    setColour(cr, palette::kWhite, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline is traced again without the clip, which would have cut away the outer half of
    // the line. It lies above the juice and so closes the edge of the bowl.
    bowlPath(cr, 0);
    strokeOutline(cr, 2.0);
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    cairo_scale(cr, L::kBowlHalfTop, 3.2);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    strokeOutline(cr, 1.8);
    return img;
}

// Frame `frame` (0-based) of a glass filling with juice, empty to full.
Image fillFrame(Rgb juice, int frame) {
    Image img = childPicture(L::kFillW, L::kFillH, kGlassHeight, L::kFill.x, L::kFill.y);
    cairo_t* cr = img.cr();
    const double cx = L::kGlassW / 2.0;
    // Dividing by the last index makes the first frame 0 and the last exactly 1; with seventeen
    // frames, frame 4 gives 4 / 16 = 0.25. At least two frames are needed, or the divisor is zero.
    const double fraction = frame / double(L::kFillFrames - 1);
    const double empty = up(kGlassHeight, L::kBowlBottom) - 2, full = up(kGlassHeight, L::kBowlTop) + 6;
    // Cairo's y grows downwards, so empty is the larger number and the level falls from it towards
    // full as the fraction rises.
    const double level = empty - (empty - full) * fraction;
    cairo_save(cr);
    // The inset keeps the juice off the glass wall and its outline.
    bowlPath(cr, 2.2);
    cairo_clip(cr);
    if (fraction > 0) {
        // The rectangle reaches far below the bowl on purpose; the clip gives the juice its shape.
        cairo_rectangle(cr, 0, level, L::kGlassW, kGlassHeight);
        setLinear(cr, 0, 0, L::kGlassW, 0, {{0, juice.shade(0.15)}, {0.6, juice}, {1, juice.shade(-0.2)}});
        cairo_fill(cr);
        // Likewise wider than needed: the clip trims the surface to the width of the bowl at this
        // level.
        ellipsePath(cr, cx, level, 24, 3);
        setColour(cr, juice.shade(0.4));
        cairo_fill(cr);
        // The seed depends on the frame alone, not on the juice or the time.
        Noise n(static_cast<unsigned>(frame) + 90);
        // Integer division adds a bubble every third frame: one in frame 1, two in frame 3 and six
        // in frame 16.
        for (int i = 0; i < 1 + frame / 3; ++i) {
            const double by = n.range(level + 4, empty);
            cairo_arc(cr, cx + n.range(-12, 12), by, n.range(0.8, 1.8), 0, 2 * M_PI);
            setColour(cr, palette::kWhite, 0.55);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // The stream pouring in from the nozzle while it fills.
    if (frame < L::kFillFrames - 1) {
        const double streamTop = up(kGlassHeight, L::kFill.y + L::kFillH / 2.0) + 1;
        // Drawn after the clip is lifted because the stream begins above the bowl. It starts one
        // unit above the picture's top edge, so its rounded end is cut off, and it ends exactly at
        // the level.
        roundedRectPath(cr, cx - 2, streamTop - 2, 4, level - streamTop + 2, 2);
        setColour(cr, juice.shade(0.1));
        cairo_fill(cr);
        ellipsePath(cr, cx, level, 5, 1.6);
        setColour(cr, juice.shade(0.45));
        cairo_fill(cr);
    }
    return img;
}

// Frames are named by their place in the vector, counted from 1: the first banana fill becomes
// banana1.png. The entries hold pointers into the vector, so it must not be resized while they are
// in use.
void sheet(Output& out, const std::string& plist, const std::string& texture, const std::string& prefix,
           std::vector<Image>& frames) {
    std::vector<Output::Frame> named;
    for (size_t i = 0; i < frames.size(); ++i)
        named.push_back({prefix + std::to_string(i + 1) + ".png", &frames[i]});
    out.sheet(plist, texture, named);
}

void juiceFamily(Output& out) {
    const std::string dir = "playing scene/juiceMachine/";
    out.png(dir + "machineBack.png", machineBack());
    out.png(dir + "partition1.png", partition(L::kPartition1));
    out.png(dir + "partition2.png", partition(L::kPartition2));
    out.png(dir + "machineFront.png", machineFront());
    out.png(dir + "light.png", lampLight());
    out.png(dir + "button.png", button());
    out.png(dir + "bnanaJuice/lock.png", buttonLock());
    out.png(dir + "glass.png", glass());
    out.png(dir + "glass1.png", glassFront());

    // The folders end in a slash because the paths are built by plain joining. The spellings
    // become part of the written file names, so correcting one would rename the output.
    struct Juice {
        Fruit fruit;
        std::string folder, fillPrefix, fruitFolder, fruitPrefix;
    };
    const Juice juices[3] = {{Fruit::Banana, "bnanaJuice/", "banana", "bnana/", "bananaFruit"},
                             {Fruit::Orange, "orangeJuice/", "orange", "orange/", "oriangeFruit"},
                             {Fruit::Strawberry, "strawberyJuice/", "stabry", "strawbery/", "strawbery"}};
    // Writes two sheets for a juice, the filling glass and the spinning fruit. Both are called
    // animation.plist, and only the fruit's subfolder keeps the second from landing on the first.
    for (const auto& j : juices) {
        std::vector<Image> fills;
        // Reserving the full count keeps the pictures from being moved as the vector grows.
        fills.reserve(L::kFillFrames);
        for (int i = 0; i < L::kFillFrames; ++i)
            fills.push_back(fillFrame(juiceColour(j.fruit), i));
        sheet(out, dir + j.folder + "animation.plist", dir + j.folder + "animation.png", j.fillPrefix, fills);
        std::vector<Image> fruits;
        fruits.reserve(L::kFruitFrames);
        for (int i = 0; i < L::kFruitFrames; ++i)
            fruits.push_back(fruitFrame(j.fruit, i));
        sheet(out, dir + j.folder + j.fruitFolder + "animation.plist", dir + j.folder + j.fruitFolder + "animation.png",
              j.fruitPrefix, fruits);
    }
}

}  // namespace

// juiceFamily is in the unnamed namespace and can't be reached from other files, so this line has
// to stay in this one.
ARTGEN_FAMILY("kitchen-juice", juiceFamily);

}  // namespace artgen::kitchen
