// The counter: the near ledge (shelf2) with its bread buttons, the worktop in front of the
// customers (changeShelf) with the mats the stations stand on, the dustbin with its lid,
// the four pizza plates and the tray padlock.
#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "families/FoodSizes.h"
#include "families/FoodTrayBowl.h"
#include "families/KitchenArtLayout.h"
#include "families/KitchenDraw.h"

namespace artgen::kitchen {
namespace {

namespace L = layout;
// Paints the ledge, the worktop with its fixed fittings, the dustbin and its lid frames, the
// plates, the bread buttons and a padlock. Functions returning an Image build one picture, and
// void helpers paint parts of it onto the same cairo context, so the call order decides what
// covers what. Two coordinate systems are in use: shelf(), dustBin(), plate() and the small
// pictures work in their own rows, while changeShelf() and cap() take a canvas from childPicture()
// and draw in their parent's coordinates. counterFamily() runs them all and passes the results to
// Output under their file names.
constexpr double kScreenHeight = L::kScreenH;

// ---- shelf2: the near ledge ----------------------------------------------------------

void drawer(cairo_t* cr, double x0, double x1, double top, double bottom) {
    // Rows here count downwards in the ledge picture. shelf() passes h + 6 as the bottom, which
    // pushes the lower corners out of the picture so that the drawer seems to continue below it.
    roundedRectPath(cr, x0, top, x1 - x0, bottom - top, 6);
    fillVertical(cr, top, bottom, colour::kLightWood.shade(0.08), colour::kLightWood.shade(-0.12), 2.0);
    roundedRectPath(cr, x0 + 6, top + 6, x1 - x0 - 12, bottom - top - 12, 4);
    strokeColour(cr, colour::kDarkWood, 1.5, 0.6);
    const double hx = (x0 + x1) / 2, hy = top + 18;
    roundedRectPath(cr, hx - 18, hy - 4, 36, 8, 4);
    fillSteel(cr, hy - 4, hy + 4, 1.6);
}

// Works from back to front: cabinet, grain, drawers, button board, plinth and finally the lip,
// whose shadow has to fall across the top of the board.
Image shelf() {
    Image img(L::kShelfW, L::kShelfH);
    cairo_t* cr = img.cr();
    const double h = L::kShelfH;
    // Cabinet front.
    cairo_rectangle(cr, -4, 10, L::kShelfW + 8, h);
    fillVertical(cr, 10, h, colour::kLightWood.shade(-0.05), colour::kDarkWood, 2.5);
    Noise n(3);
    for (int i = 0; i < 40; ++i) {
        // The grain lines start anywhere along the width and run 90 units to the right, so those
        // that start late are cut off by the edge of the picture.
        const double y = n.range(16, h - 4), x = n.range(0, L::kShelfW);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 30, y - 2, x + 60, y + 2, x + 90, y);
        strokeColour(cr, colour::kDarkWood, 1.0, 0.25);
    }
    // Drawers along the right, where nothing stands in front of the ledge.
    drawer(cr, 540, 700, 20, h + 6);
    drawer(cr, 708, 868, 20, h + 6);
    // This drawer runs on to x 1000, past the 960-wide picture. Its handle is centred at 938 and
    // ends at 956, so it still shows whole.
    drawer(cr, 876, 1000, 20, h + 6);
    // Red button board behind the two bread buttons.
    const double bx0 = L::kRoundBread.x - 56, bx1 = L::kHeartBread.x + 56;
    // The board reaches 56 to either side of the outer button centres. A button is 84 wide, which
    // leaves 56 - 42 = 14 units of red beside it. The lower corners lie at row 86, outside the
    // 80-high picture.
    roundedRectPath(cr, bx0, 14, bx1 - bx0, h - 8, 10);
    fillVertical(cr, 14, h, colour::kCounterRed.shade(0.1), colour::kCounterRed.shade(-0.25), 2.5);
    for (double x : {bx0 + 8, bx1 - 8})
        rivet(cr, x, 24, 3);
    // Steel plinth under the fryer.
    const double grillBottom = up(h, L::kGrill.y - L::kGrillH / 2.0);
    // The plinth is 152 wide against the fryer's 140, so 6 units stick out on each side, and it
    // starts 6 above the fryer's lower edge so that no gap opens between the two.
    roundedRectPath(cr, L::kGrill.x - 76, grillBottom - 6, 152, h - grillBottom + 12, 6);
    fillSteel(cr, grillBottom - 6, h, 2.0);
    for (int i = 0; i < 9; ++i) {
        roundedRectPath(cr, L::kGrill.x - 52 + i * 12, grillBottom + 4, 6, h - grillBottom - 4, 3);
        setColour(cr, palette::kOutline, 0.35);
        cairo_fill(cr);
    }
    // Steel lip along the top edge.
    roundedRectPath(cr, -6, 0, L::kShelfW + 12, 12, 5);
    // The worktop picture starts at y 78 and lies over the ledge, so the uppermost 2 of these 12
    // units are hidden by it.
    fillSteel(cr, 0, 12, 2.5);
    cairo_rectangle(cr, 0, 12, L::kShelfW, 4);
    setColour(cr, palette::kShadow, 0.2);
    cairo_fill(cr);
    return img;
}

// ---- changeShelf: the worktop in front of the customers ------------------------------

void worktop(cairo_t* cr) {
    // These are screen rows, 304 for the far edge and 562 for the near one. They fit because
    // changeShelf() hands over a canvas set up in screen coordinates.
    const double far = up(kScreenHeight, L::kWorktopFar), near = up(kScreenHeight, L::kWorktopNear);
    cairo_rectangle(cr, 0, far, L::kScreenW, near - far);
    setLinear(cr, 0, far, 0, near, {{0, colour::kWorktop.shade(-0.1)}, {1, colour::kWorktop.shade(0.25)}});
    cairo_fill(cr);
    // Terrazzo flecks.
    Noise n(21);
    const Rgb flecks[3] = {palette::kCrust, colour::kTerracotta, palette::kCream.shade(-0.2)};
    for (int i = 0; i < 420; ++i) {
        // The flecks keep 4 units away from the rim and 2 from the near edge, so the larger ones
        // do not spill over the worktop's ends.
        const double x = n.range(0, L::kScreenW), y = n.range(far + 4, near - 2);
        ellipsePath(cr, x, y, n.range(1, 2.6), n.range(0.8, 1.8));
        setColour(cr, flecks[i % 3], n.range(0.2, 0.45));
        cairo_fill(cr);
    }
    // Shadow of the rim falling on the far end of the worktop.
    topInnerShadow(cr, 0, far, L::kScreenW, 14, 0.22);
}

// Has to follow worktop(), whose far edge it meets at row 304. The red front begins 6 units below
// the top while the wooden cap is 9 high, so the cap covers the joint.
void rim(cairo_t* cr) {
    const double top = up(kScreenHeight, L::kRimTop), bottom = up(kScreenHeight, L::kWorktopFar);
    // Red front of the service counter.
    cairo_rectangle(cr, -4, top + 6, L::kScreenW + 8, bottom - top - 6);
    fillVertical(cr, top + 6, bottom, colour::kCounterRed.shade(0.12), colour::kCounterRed.shade(-0.22), 2.5);
    // Wooden cap.
    roundedRectPath(cr, -6, top, L::kScreenW + 12, 9, 4);
    fillVertical(cr, top, top + 9, colour::kLightWood.shade(0.25), colour::kLightWood.shade(-0.1), 2.2);
    cairo_rectangle(cr, 0, top + 11, L::kScreenW, 2.5);
    setColour(cr, palette::kWhite, 0.3);
    cairo_fill(cr);
}

// x0 and x1 are the left and right ends of the object and y is the height of its foot, counted
// upwards from the bottom of the screen.
void matShadow(cairo_t* cr, double x0, double x1, double y) {
    dropShadow(cr, (x0 + x1) / 2, up(kScreenHeight, y), (x1 - x0) / 2, 9, 0.28);
}

void friesRack(cairo_t* cr) {
    // A three-step warming stand: every pack waits on its own step (the higher, the
    // further back) in front of a board lit by the heat lamp hanging over it.
    const double postL = 200, postR = 278;
    const double topY = up(kScreenHeight, 286);
    for (double x : {postL, postR}) {
        // The posts go in before the boards and steps, which cover most of them. They end 4 units
        // above the near edge of the worktop, at row 558.
        roundedRectPath(cr, x - 4, topY, 8, up(kScreenHeight, L::kWorktopNear) - 4 - topY, 3);
        fillSteel(cr, topY, up(kScreenHeight, 80), 1.8);
    }
    // Counting down paints the place furthest back first, so that a nearer board and step cover
    // the one behind.
    for (int k = 2; k >= 0; --k) {
        const double s = L::kFriesScale[k];
        // Board and pack share the same foot and scale. At scale 1 the board is 76 x 54 and the
        // pack 50 x 62, so the board shows 13 units on either side while the pack rises 8 above
        // it. The padlock picture of a locked place relies on this same box, so change its size in
        // rackBoard() and not here.
        const L::Box b = L::rackBoard(k);
        const double x0 = b.x0, x1 = b.x1, cx = b.cx(), top = up(kScreenHeight, b.y1), bottom = up(kScreenHeight, b.y0);
        roundedRectPath(cr, x0, top, x1 - x0, bottom - top, 6);
        // The final true keeps the outline as the current path for cairo_clip() below. From there
        // to cairo_restore() the cairo_paint() calls tint the board alone and not the whole
        // canvas.
        fillVertical(cr, top, bottom, Rgb::hex(0xFFE9AE), Rgb::hex(0xF2A24A), 1.8, true);
        cairo_save(cr);
        cairo_clip(cr);
        // The lamp's pool of light, the board's slats and the shade at its foot.
        setRadial(cr, cx, top + 2, (x1 - x0) * 0.62, {{0, palette::kWhite, 0.65}, {1, palette::kWhite, 0}});
        cairo_paint(cr);
        setLinear(cr, 0, top, 0, top + 14 * s, {{0, colour::kFireOrange, 0.35}, {1, colour::kFireOrange, 0}});
        cairo_paint(cr);
        // The slats are collected in one path and stroked once. Spacing follows the scale: at
        // scale 1 they stand at 7, 16 and so on up to 70 on the 76-wide board, eight in all.
        for (double x = x0 + 7 * s; x < x1 - 3; x += 9 * s) {
            cairo_move_to(cr, x, top + 9 * s);
            cairo_line_to(cr, x, bottom);
        }
        strokeColour(cr, colour::kDarkWood, 1.2, 0.14);
        setLinear(cr, 0, bottom - 12 * s, 0, bottom, {{0, palette::kShadow, 0}, {1, palette::kShadow, 0.16}});
        cairo_paint(cr);
        cairo_restore(cr);
        // The heat lamp along the top edge, glowing orange.
        const double lampH = 7 * s;
        roundedRectPath(cr, x0 + 3, top - 1, x1 - x0 - 6, lampH, lampH / 2);
        fillSteel(cr, top - 1, top - 1 + lampH, 1.5);
        cairo_move_to(cr, x0 + 9, top - 1 + lampH / 2);
        cairo_line_to(cr, x1 - 9, top - 1 + lampH / 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeColour(cr, colour::kFireOrange.shade(0.2), 2.2);
        // The line cap belongs to the context and would carry over to later strokes, so it is put
        // back after the glowing rod.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        // The step itself.
        roundedRectPath(cr, x0 - 4, bottom - 2, x1 - x0 + 8, 8 * s + 2, 3);
        // The step is painted after its board and overlaps it by 2 units, which hides the board's
        // lower edge.
        fillSteel(cr, bottom - 2, bottom + 8 * s, 1.8);
    }
    // Sign on top.
    const double sx = (L::kFriesPack[2].x + 2), sy = topY - 2;
    // The sign spans rows 336 to 356 and the posts begin at 354, so it sits on their tops. The
    // text is centred at sy - 6 = 346, the middle of the sign.
    roundedRectPath(cr, sx - 30, sy - 16, 60, 20, 8);
    fillVertical(cr, sy - 16, sy + 4, palette::kCheese.shade(0.2), palette::kCheese.shade(-0.15), 2.0);
    drawText(cr, "Fries", Font::Button, 13, sx, sy - 6, palette::kTomato.shade(-0.1), palette::kWhite, 1.5);
}

void board(cairo_t* cr) {
    // Wooden board the four plates stand on.
    const double x0 = 286, x1 = 552, top = up(kScreenHeight, 296), bottom = up(kScreenHeight, 72);
    // The lower edge is at y 72, below the 76 where the picture ends, so the board runs off the
    // near side instead of stopping on the worktop.
    roundedRectPath(cr, x0, top, x1 - x0, bottom - top, 18);
    fillVertical(cr, top, bottom, colour::kLightWood.shade(0.18), colour::kLightWood.shade(-0.05), 2.5, true);
    cairo_save(cr);
    cairo_clip(cr);
    Noise n(5);
    for (int i = 0; i < 26; ++i) {
        // Grain lines may start 40 units left of the board and are 130 long, so they depend on the
        // clip set above to stay on the wood.
        const double y = n.range(top + 6, bottom - 6), x = n.range(x0 - 40, x1);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 40, y - 3, x + 80, y + 3, x + 130, y);
        strokeColour(cr, colour::kDarkWood, 1.2, 0.28);
    }
    cairo_restore(cr);
    roundedRectPath(cr, x0 + 7, top + 7, x1 - x0 - 14, bottom - top - 14, 13);
    strokeColour(cr, palette::kWhite, 1.5, 0.35);
    // Floury marks where the back plates stand once they are open.
    const double dash[2] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    // ellipsePath() takes half sizes and heartPath() full ones, hence 0.42 here and 0.84 below for
    // the same width of 92.4. Both marks are smaller than the back plates, so a plate standing
    // there covers its mark.
    ellipsePath(cr, L::kRoundPlate2.x, up(kScreenHeight, L::kRoundPlate2.y), L::kBackPlateW * 0.42,
                L::kBackPlateH * 0.4);
    strokeColour(cr, palette::kCream.shade(0.4), 2.5, 0.7);
    heartPath(cr, L::kHeartPlate2.x, up(kScreenHeight, L::kHeartPlate2.y) - 2, L::kBackPlateW * 0.84,
              L::kBackPlateH * 0.8);
    strokeColour(cr, palette::kCream.shade(0.4), 2.5, 0.7);
    // An empty dash list returns the context to solid lines; without it tray(), which runs next,
    // would get dashed outlines.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void tray(cairo_t* cr) {
    const auto& t = L::kTray;
    const double top = up(kScreenHeight, t.y1), bottom = up(kScreenHeight, t.y0);
    roundedRectPath(cr, t.x0, top, t.w(), bottom - top, 12);
    fillSteel(cr, top, bottom, 2.5);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r) {
            const double cx = L::kTrayColumnX[c], cy = up(kScreenHeight, L::kTrayRowY[r]);
            const double w = 66, h = 50;
            roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, 9);
            setLinear(cr, 0, cy - h / 2, 0, cy + h / 2,
                      {{0, colour::kSteelDark}, {0.25, palette::kSteel}, {1, colour::kSteelLight.shade(0.3)}});
            cairo_fill_preserve(cr);
            strokeColour(cr, palette::kOutline, 1.8, 0.85);
            topInnerShadow(cr, cx - w / 2 + 4, cy - h / 2 + 1, w - 8, 8, 0.18);
        }
    // The bowls of the ten toppings and the cheese, each under its item's picture.
    for (size_t i = 0; i + 1 < ::game::layout::kTrayItems.size(); ++i) {
        const auto& item = ::game::layout::kTrayItems[i];
        food::drawEmptyTrayBowl(cr, item.x - food::kTrayItemW / 2.0,
                                up(kScreenHeight, item.y) - food::kTrayItemH / 2.0);
    }
}

Image changeShelf() {
    // The picture is centred at y 320 and its height follows from its lower end: 2 * (320 - 76) +
    // 1 = 489. It therefore reaches far above the rim at 356, and that upper part stays empty so
    // that the customers behind show through.
    Image img = childPicture(L::kScreenW, L::kChangeShelfH, kScreenHeight, L::kScreenW / 2.0, L::kChangeShelfY);
    cairo_t* cr = img.cr();
    worktop(cr);
    rim(cr);
    // Shadows of what stands on the worktop, then the mats.
    matShadow(cr, 0, 200, 84);
    matShadow(cr, 800, 965, 100);
    matShadow(cr, 560, 784, 72);
    matShadow(cr, 286, 552, 74);
    friesRack(cr);
    board(cr);
    tray(cr);
    return img;
}

// ---- dustbin --------------------------------------------------------------------------

Image dustBin() {
    Image img(L::kBinW, L::kBinH);
    cairo_t* cr = img.cr();
    // The rim at bin height 80 becomes row 96 - 80 = 16, which leaves space above it for the lid's
    // own picture to overlap.
    const double w = L::kBinW, h = L::kBinH, rimY = up(h, L::kBinRimY);
    // Tapered body.
    cairo_move_to(cr, 8, rimY);
    cairo_line_to(cr, w - 8, rimY);
    cairo_line_to(cr, w - 14, h + 4);
    // The bottom corners are 4 units below the picture, so the outline along the foot is cut off.
    cairo_line_to(cr, 14, h + 4);
    cairo_close_path(cr);
    setLinear(cr, 8, 0, w - 8, 0,
              {{0, palette::kBasil.shade(-0.2)}, {0.3, palette::kBasil.shade(0.25)}, {1, palette::kBasil.shade(-0.3)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    // Ribs.
    for (double x : {30.0, 50.0, 70.0}) {
        cairo_move_to(cr, x, rimY + 12);
        cairo_line_to(cr, x + (x - 50) * 0.08, h);
        strokeColour(cr, palette::kBasil.shade(-0.4), 2.2, 0.6);
    }
    // Recycling badge: three arrows chasing each other round a white disc.
    const double bcx = w / 2, bcy = rimY + 38;
    cairo_arc(cr, bcx, bcy, 12.5, 0, 2 * M_PI);
    setColour(cr, palette::kWhite, 0.92);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.6);
    const Rgb arrow = palette::kBasil.shade(-0.25);
    for (int i = 0; i < 3; ++i) {
        // An arrow's arc covers 1.45 of the 2.09 radians it has to itself. The remaining 0.64 is
        // about 4.6 units at radius 7.2, enough for the 3.6-long head and a gap of about 1 before
        // the next arrow.
        const double a0 = -M_PI / 2 + i * 2 * M_PI / 3 + 0.32, a1 = a0 + 1.45;
        cairo_arc(cr, bcx, bcy, 7.2, a0, a1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        strokeColour(cr, arrow, 2.6);
        // Arrow head at the end of the arc, pointing along it.
        const double hx = bcx + 7.2 * std::cos(a1), hy = bcy + 7.2 * std::sin(a1);
        // (tx, ty) points along the circle in the direction of growing angle and (nx, ny) straight
        // outwards. The tip goes 3.6 along the first and the base 3.4 to both sides along the
        // second.
        const double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
        cairo_move_to(cr, hx + tx * 3.6, hy + ty * 3.6);
        cairo_line_to(cr, hx + nx * 3.4, hy + ny * 3.4);
        cairo_line_to(cr, hx - nx * 3.4, hy - ny * 3.4);
        cairo_close_path(cr);
        setColour(cr, arrow);
        cairo_fill(cr);
    }
    // Top band the lid rests on.
    roundedRectPath(cr, 4, rimY - 2, w - 8, 12, 4);
    fillSteel(cr, rimY - 2, rimY + 10, 2.2);
    gloss(cr, 18, rimY + 14, 10, 40, 0.3);
    return img;
}

// The lid, hinged at its left end, lifted by `angle` degrees.
Image cap(double angle) {
    // The canvas uses the bin's coordinates, not the lid picture's, so the hinge and the mouth can
    // be placed from kBinRimY and stay in line with dustBin().
    Image img = childPicture(L::kCapW, L::kCapH, L::kBinH, L::kBinCap.x, L::kBinCap.y);
    cairo_t* cr = img.cr();
    const double hingeX = 6, hingeY = up(L::kBinH, L::kBinRimY + 3);
    const double len = L::kBinW - 10;
    if (angle > 1) {
        // The dark mouth of the bin shows under the lifted lid.
        const double mouthY = up(L::kBinH, L::kBinRimY + 2);
        // Painted before the canvas is rotated, so the mouth stays level while the lid tilts. It
        // widens with the angle: its half height is 3 + 38 * 0.08 = 6.04 when fully open and 4.12
        // at 14 degrees.
        ellipsePath(cr, L::kBinW / 2.0, mouthY, L::kBinW / 2.0 - 7, 3 + angle * 0.08);
        setLinear(cr, 0, mouthY - 6, 0, mouthY + 6,
                  {{0, palette::kOutline.shade(-0.2)}, {1, palette::kBasil.shade(-0.65)}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.0);
    }
    // Moving the origin to the hinge first makes the rotation turn about it. Positive angles turn
    // clockwise on screen, so the minus sign lifts the free right end. At 38 degrees that end, 92
    // units out, rises by about 57.
    cairo_translate(cr, hingeX, hingeY);
    cairo_rotate(cr, -angle * M_PI / 180);
    // Underside shows a little as it opens.
    if (angle > 1) {
        ellipsePath(cr, len / 2, 3, len / 2, 4 + angle * 0.08);
        fillVertical(cr, 0, 8, palette::kBasil.shade(-0.5), palette::kBasil.shade(-0.6), 2.0);
    }
    // Domed lid.
    cairo_move_to(cr, -2, 2);
    // With its control points at -14 the curve peaks at 0.25 * 2 - 0.75 * 14 = -10, exactly where
    // the knob's lower edge is placed. A flatter or higher dome needs the knob moved with it.
    cairo_curve_to(cr, 4, -14, len - 4, -14, len + 2, 2);
    cairo_close_path(cr);
    fillVertical(cr, -12, 2, palette::kBasil.shade(0.35), palette::kBasil.shade(-0.15), 2.5);
    roundedRectPath(cr, -3, -1, len + 6, 6, 3);
    fillVertical(cr, -1, 5, palette::kBasil.shade(0.1), palette::kBasil.shade(-0.35), 2.2);
    // Handle knob.
    roundedRectPath(cr, len / 2 - 9, -17, 18, 7, 3.5);
    fillSteel(cr, -17, -10, 1.8);
    gloss(cr, 16, -10, len * 0.4, 4, 0.45);
    return img;
}

// ---- plates and the bread buttons --------------------------------------------------

enum class Shape { Round, Heart };

// Takes full width and height for both shapes and halves them for the ellipse, which wants radii,
// so callers can use the same numbers for round and heart.
void shapePath(cairo_t* cr, Shape s, double cx, double cy, double w, double h) {
    if (s == Shape::Round)
        ellipsePath(cr, cx, cy, w / 2, h / 2);
    else
        heartPath(cr, cx, cy, w, h);
}

// A ceramic plate of the given shape filling a w x h picture (with room for its shadow).
Image plate(Shape s, int w, int h) {
    Image img(w, h);
    cairo_t* cr = img.cr();
    // The plate is smaller than its picture and sits 2 units above the middle, to leave space for
    // the shadow. In the 122 x 112 picture it covers rows 2 to 106 and the shadow ends at 111.
    const double pw = w - 6, ph = h - 8, cx = w / 2.0, cy = (h - 4) / 2.0;
    dropShadow(cr, cx + 1, cy + 5, pw / 2, ph / 2, 0.3);
    shapePath(cr, s, cx, cy, pw, ph);
    fillVertical(cr, cy - ph / 2, cy + ph / 2, palette::kWhite, palette::kCream.shade(-0.1), 2.5);
    // Coloured band on the rim.
    shapePath(cr, s, cx, cy + ph * 0.01, pw * 0.88, ph * 0.88);
    strokeColour(cr, palette::kTomato.shade(0.1), 2.5, 0.85);
    // Well.
    shapePath(cr, s, cx, cy + ph * 0.02, pw * 0.74, ph * 0.74);
    setLinear(cr, 0, cy - ph / 2, 0, cy + ph / 2,
              {{0, palette::kCream.shade(-0.12)}, {0.5, palette::kCream.shade(0.4)}});
    cairo_fill_preserve(cr);
    strokeColour(cr, palette::kCrust.shade(0.2), 1.5, 0.7);
    // Shine on the upper left of the rim.
    cairo_save(cr);
    shapePath(cr, s, cx, cy, pw, ph);
    cairo_clip(cr);
    // The shine lies close to the edge, so it is clipped to the plate's own shape; on the heart
    // the rim falls away differently than on the circle.
    ellipsePath(cr, cx - pw * 0.28, cy - ph * 0.36, pw * 0.16, ph * 0.06);
    setColour(cr, palette::kWhite, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    return img;
}

Image breadButton(Shape s) {
    Image img(L::kBreadW, L::kBreadH);
    cairo_t* cr = img.cr();
    const double w = L::kBreadW, h = L::kBreadH;
    // Raised key: darker base, lighter face.
    roundedRectPath(cr, 3, 6, w - 6, h - 8, 12);
    fillVertical(cr, 6, h - 2, palette::kTomato.shade(-0.25), palette::kTomato.shade(-0.45), 2.5);
    // The face has the size of the base but sits 4 units higher, which leaves a dark strip below
    // it and makes the key look raised.
    roundedRectPath(cr, 3, 2, w - 6, h - 10, 12);
    fillVertical(cr, 2, h - 8, palette::kCream.shade(0.4), palette::kCream.shade(-0.1), 2.5);
    // The dough: a floury base of the button's shape.
    const double cx = w / 2 - 5, cy = (h - 8) / 2 + 2;
    // The dough is centred 5 units left of the middle to make way for the badge: the round one
    // ends at x 37 + 22 = 59 and the badge begins at 68 - 8.5 = 59.5.
    shapePath(cr, s, cx, cy, s == Shape::Round ? 44 : 36, s == Shape::Round ? 24 : 28);
    fillVertical(cr, cy - 14, cy + 14, Rgb::hex(0xF8DFA8), palette::kCrust, 2.2);
    shapePath(cr, s, cx, cy + 1, s == Shape::Round ? 32 : 26, s == Shape::Round ? 15 : 19);
    strokeColour(cr, palette::kCrust.shade(-0.1), 1.4, 0.6);
    Noise n(s == Shape::Round ? 31 : 37);
    for (int i = 0; i < 8; ++i) {
        cairo_arc(cr, cx + n.range(-11, 11), cy + n.range(-5, 4), 1.2, 0, 2 * M_PI);
        setColour(cr, palette::kWhite, 0.8);
        cairo_fill(cr);
    }
    // "+" badge: the button makes a new base.
    const double bx = w - 16, by = cy;
    cairo_arc(cr, bx, by, 8.5, 0, 2 * M_PI);
    fillVertical(cr, by - 9, by + 9, palette::kBasil.shade(0.25), palette::kBasil.shade(-0.15), 2.0);
    cairo_move_to(cr, bx - 4.5, by);
    cairo_line_to(cr, bx + 4.5, by);
    cairo_move_to(cr, bx, by - 4.5);
    cairo_line_to(cr, bx, by + 4.5);
    // Both bars are in one path, so a single stroke draws the whole plus sign.
    strokeColour(cr, palette::kWhite, 2.6);
    gloss(cr, 12, 4, w - 36, 7, 0.5);
    return img;
}

Image trayLock() {
    Image img(L::kTrayLockW, L::kTrayLockH);
    cairo_t* cr = img.cr();
    // The shadow is centred 6 units above the lower edge and is 5 high to either side, so it just
    // fits into the picture.
    dropShadow(cr, L::kTrayLockW / 2.0, L::kTrayLockH - 6, 18, 5, 0.3);
    padlock(cr, L::kTrayLockW / 2.0, L::kTrayLockH / 2.0 - 1, L::kTrayLockH - 6);
    return img;
}

void counterFamily(Output& out) {
    out.png("playing scene/bg/shelf/shelf2.png", shelf());
    out.png("playing scene/bg/shelf/changeShelf.png", changeShelf());
    out.png("playing scene/dustBin.png", dustBin());
    {
        // The array takes its length from the game's frame count. With a larger count the added
        // frames would get angle 0, a closed lid, and a smaller one would not compile.
        const double angles[L::kCapFrames] = {0, 20, 38, 14};  // closed, opening, open, closing
        std::vector<Image> frames;
        frames.reserve(L::kCapFrames);
        // The frames are finished before their addresses are taken below, because a growing vector
        // may move its elements. They also have to live until sheet() has returned, as the entries
        // in named hold just pointers to them.
        for (double a : angles)
            frames.push_back(cap(a));
        std::vector<Output::Frame> named;
        named.reserve(L::kCapFrames);
        // File names count from 1 while the index counts from 0, so the closed lid is cap1.png and
        // the fully open one cap3.png.
        for (int i = 0; i < L::kCapFrames; ++i)
            named.push_back({"cap" + std::to_string(i + 1) + ".png", &frames[i]});
        out.sheet("playing scene/cap.plist", "playing scene/cap.png", named);
    }
    // Number 1 is the larger front plate and number 2 the smaller one further back; plate()
    // derives its proportions from the size passed in.
    out.png("playing scene/roundPlate1.png", plate(Shape::Round, L::kFrontPlateW, L::kFrontPlateH));
    out.png("playing scene/roundPlate2.png", plate(Shape::Round, L::kBackPlateW, L::kBackPlateH));
    out.png("playing scene/heartPlate1.png", plate(Shape::Heart, L::kFrontPlateW, L::kFrontPlateH));
    out.png("playing scene/heartPlate2.png", plate(Shape::Heart, L::kBackPlateW, L::kBackPlateH));
    out.png("playing scene/roundBread.png", breadButton(Shape::Round));
    out.png("playing scene/heartBread.png", breadButton(Shape::Heart));
    out.png("playing scene/trayLock.png", trayLock());
}

}  // namespace

// counterFamily() is local to this file and has no other use in it, so this line is what ties it
// to the rest of the program.
ARTGEN_FAMILY("kitchen-counter", counterFamily);

}  // namespace artgen::kitchen
