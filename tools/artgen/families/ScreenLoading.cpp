// The loading screen: six cheerful pizza scenes (one is picked at random), the bar
// frame, six bar fills and the pulsing "Loading..." caption. The caption and the bar
// sit over the middle of every scene, so the scenes keep their busy parts at the edges.
#include <cmath>
#include <random>
#include <string>

#include "core/Output.h"
#include "families/ScreenFood.h"
#include "families/ScreenKit.h"
#include "families/ScreenTown.h"

namespace artgen::screen {

namespace {

// Held as doubles, so that kW / 2 and the like never fall into integer division. Rows count
// downwards in these pictures: kH - 250 is row 390, 250 units above the bottom edge.
constexpr double kW = kScreenW, kH = kScreenH;
// Bar geometry: the frame is centred at (480, 131.3); the fill is anchored at its left
// edge at x 274.14 and spans 412 units at full scale.
constexpr int kFrameW = 440, kFrameH = 54;
// The fill is 28 shorter than the frame (440 - 412), 14 at each end. The trough in barFrame is
// inset by 10 and is kFillH + 6 = 34 tall, so 4 units of it show past each end of a full bar and 3
// above and below. Change these sizes together.
constexpr int kFillW = 412, kFillH = 28;

// A soft cream halo behind the caption and bar keeps them readable on any scene.
void centreHalo(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kW / 2, kH - 250);
    // Squashing the y axis turns the circle of radius 420 into an ellipse 420 wide and about 260
    // high from its centre, covering rows 130 to 650. The save and restore around it keep the
    // scaling from reaching later drawing.
    cairo_scale(cr, 1.0, 0.62);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 420);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.98, 0.9, 0.3);
    // Alpha reaches 0 exactly at the radius of the arc filled below, so the halo fades out with no
    // visible edge.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.98, 0.9, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 420, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to its source, so dropping ours here is enough to avoid
    // a leak.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// 1: a sunburst with pizzas peeking in from the corners and toppings tumbling.
void sceneSunburst(cairo_t* cr) {
    // The rays cover the whole clip, so they serve as the backdrop and must come first.
    sunburst(cr, kW / 2, kH * 0.55, 24, Rgb::hex(0xFFD866), Rgb::hex(0xFFC23D), 0.1);
    glow(cr, kW / 2, kH * 0.55, 420, Rgb(1, 1, 0.9), 0.6);
    PizzaLook look;
    look.topping = 9;
    drawPizza(cr, 40, 40, 170, look);
    look.topping = 8;
    look.seed = 3;
    drawPizza(cr, kW - 30, kH - 20, 190, look);
    look.topping = 2;
    look.seed = 5;
    drawPizza(cr, kW - 60, 60, 110, look);
    look.topping = 0;
    look.seed = 7;
    drawPizza(cr, 50, kH - 40, 120, look);
    // A fixed seed repeats the same scatter on each run. The draws are taken in sequence, so
    // adding or removing one moves the toppings that follow.
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 18; ++i) {
        const double a = i * 2 * M_PI / 18 + 0.2;
        // The toppings sit on a wide, jittered ellipse around (480, 352), 380 to 440 out sideways
        // and 250 to 290 up and down, which leaves the middle free. The first one, at angle 0.2,
        // lands at x between about 852 and 911.
        const double x = kW / 2 + std::cos(a) * (380 + u(rng) * 60), y = kH * 0.55 + std::sin(a) * (250 + u(rng) * 40);
        drawTopping(cr, x, y, 34 + u(rng) * 12, i % 10, u(rng) * 6);
    }
    vignette(cr, kW, kH, 0.35);
}

// 2: the kitchen: tiled wall, a brick oven with fire, shelves and a counter.
void sceneKitchen(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, 0, kH, Rgb::hex(0xF4FBF8), Rgb::hex(0xD6EEE6));
    setColour(cr, Rgb::hex(0xBFE0D4));
    cairo_set_line_width(cr, 2);
    for (double y = 0; y < kH; y += 40) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
        // Odd rows start half a tile in, like brickwork: row 0 has its joints at 0, 80, 160, and
        // row 1 at 40, 120, 200.
        for (double x = (static_cast<int>(y / 40) % 2) * 40; x < kW; x += 80) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 40);
        }
    }
    // One stroke draws the whole grid, since the loops only add to the path.
    cairo_stroke(cr);
    // Brick oven on the left.
    cairo_move_to(cr, -20, 560);
    cairo_line_to(cr, -20, 210);
    cairo_curve_to(cr, 40, 100, 220, 100, 270, 210);
    cairo_line_to(cr, 270, 560);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    brickWall(cr, -20, 90, 300, 480, Rgb::hex(0xC8553D));
    cairo_restore(cr);
    strokeOutline(cr, 4);
    cairo_move_to(cr, 30, 440);
    cairo_line_to(cr, 30, 330);
    cairo_curve_to(cr, 60, 260, 180, 260, 210, 330);
    cairo_line_to(cr, 210, 440);
    cairo_close_path(cr);
    // The last argument keeps the path, which the outline on the next line still needs.
    fillGradient(cr, 260, 440, Rgb::hex(0x3A1E14), Rgb::hex(0x1C0E08), true);
    strokeOutline(cr, 4);
    // Painted before the flames so that they stand out on top of it.
    glow(cr, 120, 400, 120, Rgb(1, 0.6, 0.1), 0.9);
    for (int i = 0; i < 5; ++i) {
        // The heights come out as 50, 80, 70, 80, 50 and the centres as 70 to 170, so the fire is
        // symmetrical about x = 120, the middle of the oven mouth.
        const double fx = 70 + i * 25, h = 50 + (i % 2) * 30 + (i == 2) * 20;
        cairo_move_to(cr, fx - 18, 440);
        cairo_curve_to(cr, fx - 20, 440 - h * 0.6, fx + 4, 440 - h * 0.7, fx, 440 - h);
        cairo_curve_to(cr, fx + 14, 440 - h * 0.6, fx + 20, 440 - h * 0.3, fx + 18, 440);
        cairo_close_path(cr);
        fillGradient(cr, 440 - h, 440, Rgb::hex(0xFFE45C), Rgb::hex(0xF2641E));
    }
    // Shelf on the right with jars and a rolling pin.
    roundedRectPath(cr, 700, 170, 280, 18, 5);
    fillShaded(cr, palette::kWood, 170, 188, 3);
    const Rgb jars[4] = {palette::kTomato, palette::kCheese, palette::kBasil, colours::kOrange};
    for (int i = 0; i < 4; ++i) {
        // Jars stand at 728, 786, 844 and 902, and their height of 60 from row 110 puts them
        // exactly on the shelf top at 170. The lids are painted after the glass and cover its top
        // 4 rows.
        const double jx = 728 + i * 58;
        roundedRectPath(cr, jx, 110, 44, 60, 10);
        fillShaded(cr, jars[i], 110, 170, 3);
        roundedRectPath(cr, jx - 3, 100, 50, 14, 5);
        fillShaded(cr, palette::kCream, 100, 114, 2.5);
        gloss(cr, jx + 6, 116, 8, 40, 0.5);
    }
    drawPlate(cr, 880, 260, 40, 40);
    // Hanging utensils over the counter on the right.
    for (int i = 0; i < 3; ++i) {
        const double ux = 760 + i * 60;
        cairo_move_to(cr, ux, 200);
        cairo_line_to(cr, ux, 330);
        setColour(cr, palette::kOutline);
        cairo_set_line_width(cr, 9);
        // The same line is stroked twice: 9 wide in the dark colour, then 5 wide in steel, which
        // leaves a 2-unit outline on each side. Without the preserve the second stroke would have
        // no path.
        cairo_stroke_preserve(cr);
        setColour(cr, palette::kSteel);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        ellipsePath(cr, ux, 350 - (i == 1) * 6, 18, i == 1 ? 30 : 22);
        fillShaded(cr, palette::kSteel, 320, 380, 3);
    }
    // Counter.
    woodPlanks(cr, 0, 540, kW, 100, 34, palette::kWood);
    // The counter edge ends at row 544 and the planks start at 540, so the overlap hides the seam.
    cairo_rectangle(cr, 0, 528, kW, 16);
    fillShaded(cr, palette::kCream, 528, 544, 3);
    PizzaLook look;
    look.topping = 1;
    drawPizza(cr, 150, 548, 66, look);
    drawJuiceGlass(cr, 800, 520, 70, colours::kOrange, 0.85);
    drawFriesPack(cr, 880, 510, 90);
    drawKetchupBottle(cr, 60, 498, 70);
}

// 3: the street at sunset with a delivery scooter.
void sceneStreet(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, 0, 460, Rgb::hex(0xFF9E6B), Rgb::hex(0xFFE3A0));
    glow(cr, kW / 2, 440, 260, Rgb(1, 0.95, 0.6), 0.8);
    cairo_arc(cr, kW / 2, 440, 70, 0, 2 * M_PI);
    setColour(cr, Rgb::hex(0xFFE27A));
    cairo_fill(cr);
    drawCloud(cr, 80, 60, 240, 90, 4);
    drawCloud(cr, 660, 40, 220, 84, 9);
    // Skyline at both sides.
    house(cr, -20, 470, 150, 230, Rgb::hex(0xE7B58A), Rgb::hex(0xB9553D));
    house(cr, 120, 470, 120, 170, Rgb::hex(0xF3D19A), palette::kTomato);
    house(cr, 720, 470, 130, 200, Rgb::hex(0xF3D19A), Rgb::hex(0x8E4FB8));
    house(cr, 840, 470, 140, 250, Rgb::hex(0xE7B58A), Rgb::hex(0xB9553D));
    sidewalk(cr, 470, kW, 540);
    cairo_rectangle(cr, 0, 540, kW, 100);
    fillGradient(cr, 540, kH, Rgb::hex(0x6E6A72), Rgb::hex(0x504C56));
    // Road dashes are 64 long with gaps of 56. The last starts at 860 and ends at 924, inside the
    // picture.
    for (double x = 20; x < kW; x += 120) {
        roundedRectPath(cr, x, 588, 64, 10, 5);
        setColour(cr, Rgb::hex(0xFFF0C0));
        cairo_fill(cr);
    }
    // Delivery scooter with a pizza box on the back, riding in from the right.
    const double sx = 834, wy = 596;
    // Every part of the scooter is placed relative to sx and to the wheel axle row wy, so changing
    // these two moves it as a whole. The wheels reach down to wy + 25, just past the shadow's
    // centre row.
    dropShadow(cr, sx, wy + 24, 120, 8, 0.35);
    for (int i = 0; i < 2; ++i) {
        const double wx = sx + (i == 0 ? -62 : 74);
        cairo_arc(cr, wx, wy, 25, 0, 2 * M_PI);
        fillShaded(cr, Rgb::hex(0x33302E), wy - 25, wy + 25, 3);
        cairo_arc(cr, wx, wy, 10, 0, 2 * M_PI);
        fillShaded(cr, palette::kSteel, wy - 10, wy + 10, 2.5);
    }
    // Rear cowl, floorboard and front shield as one body.
    cairo_move_to(cr, sx - 104, wy - 6);
    cairo_curve_to(cr, sx - 110, wy - 60, sx - 70, wy - 84, sx - 20, wy - 74);
    cairo_curve_to(cr, sx - 4, wy - 70, sx + 4, wy - 52, sx + 6, wy - 24);
    cairo_line_to(cr, sx + 36, wy - 24);
    cairo_line_to(cr, sx + 58, wy - 118);
    cairo_line_to(cr, sx + 80, wy - 114);
    cairo_curve_to(cr, sx + 74, wy - 80, sx + 70, wy - 50, sx + 80, wy - 34);
    cairo_curve_to(cr, sx + 96, wy - 30, sx + 104, wy - 20, sx + 106, wy - 6);
    cairo_line_to(cr, sx + 44, wy - 6);
    cairo_line_to(cr, sx + 40, wy - 12);
    cairo_line_to(cr, sx - 30, wy - 12);
    // The underside arches over the rear wheel at sx - 62. The middle of this curve is about 32
    // above the axle row and the tyre's top is 25 above it, so some 7 units of gap remain.
    cairo_curve_to(cr, sx - 36, wy - 40, sx - 88, wy - 40, sx - 92, wy - 6);
    cairo_close_path(cr);
    fillShaded(cr, palette::kTomato, wy - 118, wy, 3.5);
    gloss(cr, sx - 88, wy - 76, 60, 14, 0.5);
    // Seat, handlebar and headlamp.
    roundedRectPath(cr, sx - 92, wy - 90, 82, 18, 9);
    fillShaded(cr, Rgb::hex(0x4A3A34), wy - 90, wy - 72, 3);
    cairo_move_to(cr, sx + 48, wy - 128);
    cairo_line_to(cr, sx + 92, wy - 132);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, Rgb::hex(0x4A3A34));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    glow(cr, sx + 96, wy - 104, 40, Rgb(1, 1, 0.75), 0.9);
    cairo_arc(cr, sx + 84, wy - 104, 11, 0, 2 * M_PI);
    fillShaded(cr, Rgb::hex(0xFFF2B0), wy - 115, wy - 93, 3);
    // Pizza box on the rack behind the seat.
    roundedRectPath(cr, sx - 128, wy - 142, 82, 54, 6);
    fillShaded(cr, palette::kCrust.shade(0.25), wy - 142, wy - 88, 3);
    cairo_move_to(cr, sx - 128, wy - 128);
    cairo_line_to(cr, sx - 46, wy - 128);
    strokeOutline(cr, 2.5);
    // The slice is centred on the box, halfway between its edges at sx - 128 and sx - 46.
    drawSlice(cr, sx - 87, wy - 108, 22, 26, 9);
    // A plant and a lamp on the left pavement balance the scooter; the plant stands under
    // the red house's window, between the two doors, and left of the loading bar.
    pottedPlant(cr, 140, 500, 80);
    lampPost(cr, 262, 500, 150);
}

// 4: a picnic tablecloth seen from above, with the order items round the edges.
void sceneTablecloth(cairo_t* cr) {
    checkerCloth(cr, 0, 0, kW, kH, 64, Rgb::hex(0xE8503C), palette::kCream);
    // Applied before the food, so only the cloth darkens towards the borders. The sunburst scene
    // does it last and darkens its pizzas too.
    vignette(cr, kW, kH, 0.25);
    PizzaLook look;
    look.topping = 5;
    drawPlate(cr, 110, 110, 120, 120);
    drawPizza(cr, 110, 110, 92, look);
    drawPlate(cr, 860, 540, 130, 130);
    // The same look is reused, so a field keeps its value until it is set again.
    look.topping = 7;
    look.heart = true;
    look.seed = 4;
    drawPizza(cr, 860, 540, 96, look);
    drawJuiceGlass(cr, 860, 110, 130, Rgb::hex(0xF0384A), 0.8);
    drawFriesPack(cr, 90, 530, 170);
    drawTomato(cr, 250, 600, 30);
    drawTomato(cr, 290, 612, 22);
    drawMushroom(cr, 700, 60, 60);
    drawBasilLeaf(cr, 300, 50, 46, 0.4);
    drawBasilLeaf(cr, 660, 600, 46, -0.7);
    drawCheeseBowl(cr, 700, 590, 90);
}

// 5: pizza balloons floating over green hills.
void sceneBalloons(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, 0, kH, Rgb::hex(0x62C2F0), Rgb::hex(0xDDF4FF));
    // A rainbow rising behind the hills.
    const Rgb bands[6] = {palette::kTomato, colours::kOrange, palette::kCheese,
                          palette::kBasil,  palette::kSky,    colours::kPlum};
    for (int i = 0; i < 6; ++i) {
        // Rows grow downwards, so the angles from pi to 2 pi give the upper half of the circle.
        // Radii run from 420 down to 340 in steps of 16, equal to the line width: the translucent
        // bands touch without overlapping, which would show as darker seams.
        cairo_arc(cr, kW / 2, 620, 420 - i * 16, M_PI, 2 * M_PI);
        setColour(cr, bands[i], 0.55);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    drawCloud(cr, 40, 200, 200, 80, 1);
    drawCloud(cr, 700, 170, 240, 90, 2);
    // The hills come after the rainbow and the clouds, to cover the feet of the arcs.
    hill(cr, 540, 24, 0.4, kW, kH, colours::kGrass);
    hill(cr, 590, 16, 2.0, kW, kH, colours::kGrassDark.shade(0.15));
    roundTree(cr, 70, 600, 90, palette::kBasil);
    roundTree(cr, 890, 590, 100, palette::kBasil);
    // Each row holds the centre x, centre y, radius and topping number.
    const double balloons[][4] = {{120, 120, 62, 9}, {830, 90, 70, 8}, {250, 380, 44, 2},
                                  {720, 400, 50, 0}, {420, 60, 36, 4}, {610, 110, 30, 6}};
    for (const auto& b : balloons) {
        const double bx = b[0], by = b[1], r = b[2];
        cairo_move_to(cr, bx, by + r);
        cairo_curve_to(cr, bx - 12, by + r + 40, bx + 12, by + r + 70, bx, by + r + 110);
        strokeOutline(cr, 2.5);
        PizzaLook look;
        look.topping = static_cast<int>(b[3]);
        // The six x values all differ, so each balloon gets a seed of its own.
        look.seed = static_cast<unsigned>(bx);
        drawPizza(cr, bx, by, r, look);
        gloss(cr, bx - r * 0.5, by - r * 0.8, r * 0.7, r * 0.35, 0.4);
    }
    for (int i = 0; i < 8; ++i)
        sparkle(cr, 60 + i * 120, 40 + (i % 3) * 30, 8 + (i % 2) * 4);
}

// 6: a starry night with a pizza moon over a glowing town.
void sceneNight(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, 0, kH, Rgb::hex(0x27285E), Rgb::hex(0x6A5AA8));
    std::mt19937 rng(6);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 70; ++i) {
        // Stars stay above row 440. Those that fall behind the taller buildings, whose tops start
        // at 420, are painted over later.
        const double x = u(rng) * kW, y = u(rng) * 440;
        // Every sixth star is a twinkle, 12 of the 70. The two branches take different numbers of
        // random draws, so altering this condition also rearranges the stars after it.
        if (i % 6 == 0)
            sparkle(cr, x, y, 7 + u(rng) * 5, 0.9);
        else {
            cairo_arc(cr, x, y, 1.2 + u(rng) * 1.8, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 0.9, 0.5 + u(rng) * 0.5);
            cairo_fill(cr);
        }
    }
    glow(cr, 800, 120, 170, Rgb(1, 0.9, 0.6), 0.5);
    PizzaLook moon;
    moon.topping = 9;
    moon.seed = 8;
    drawPizza(cr, 800, 120, 78, moon);
    // Town silhouette with warm windows.
    const double tops[] = {470, 430, 500, 450, 480, 420, 470, 440, 500, 460};
    for (int i = 0; i < 10; ++i) {
        // Buildings are 104 wide but 100 apart, and the 4-unit overlap leaves no slit of sky
        // between them.
        const double x = i * 100 - 10, top = tops[i];
        cairo_rectangle(cr, x, top, 104, kH - top);
        fillGradient(cr, top, kH, Rgb::hex(0x3A2F5C), Rgb::hex(0x221C3A));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) {
                // Leaves exactly two of the six windows dark in each building, in a pattern that
                // shifts from one to the next. For i = 0 they are the top left and bottom right
                // ones.
                if ((i + r + c) % 3 == 0) continue;
                roundedRectPath(cr, x + 22 + c * 40, top + 24 + r * 44, 22, 26, 4);
                setColour(cr, Rgb::hex(0xFFD36B), 0.9);
                cairo_fill(cr);
            }
    }
    // The ground strip goes last because low buildings have windows reaching into it: with a top
    // of 500, the third row starts at 612, below the strip's edge at 610.
    cairo_rectangle(cr, 0, kH - 30, kW, 30);
    setColour(cr, Rgb::hex(0x1A1530));
    cairo_fill(cr);
}

// Paints the scene first and lays the halo over it, so the halo also softens what the scene drew
// in the middle. The number n becomes the file name.
void background(Output& out, int n, void (*scene)(cairo_t*), bool halo = true) {
    Image img(kScreenW, kScreenH);
    cairo_t* cr = img.cr();
    scene(cr);
    if (halo) centreHalo(cr);
    out.png("loading scene/bg/" + std::to_string(n) + ".png", img);
}

// Built from back to front: the shadow, the crust body 3 rows higher, its gloss, then the trough.
// A corner radius of half the height gives the round ends.
void barFrame(Output& out) {
    Image img(kFrameW, kFrameH);
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 2, 5, kFrameW - 4, kFrameH - 7, (kFrameH - 7) / 2.0);
    cairo_set_source_rgba(cr, 0.15, 0.05, 0, 0.3);
    cairo_fill(cr);
    roundedRectPath(cr, 2, 2, kFrameW - 4, kFrameH - 7, (kFrameH - 7) / 2.0);
    fillShaded(cr, palette::kCrust, 2, kFrameH - 5, 3.5);
    gloss(cr, 20, 4, kFrameW - 40, 10, 0.5);
    // Trough the fill runs in: inset 10 on each side, centred on the picture's middle row.
    const double ty = kFrameH / 2.0 - (kFillH + 6) / 2.0;
    roundedRectPath(cr, 10, ty, kFrameW - 20, kFillH + 6, (kFillH + 6) / 2.0);
    fillGradient(cr, ty, ty + kFillH + 6, Rgb::hex(0x3E2416), Rgb::hex(0x6A4430), true);
    strokeOutline(cr, 3);
    out.png("loading scene/bar/bgBar.png", img);
}

// Clips to the pill, paints the gradient, stripes and gloss inside it, then lifts the clip to draw
// the rim. All shades derive from base, so a new bar needs only a colour.
void barFill(Output& out, int n, Rgb base) {
    Image img(kFillW, kFillH);
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 1, 1, kFillW - 2, kFillH - 2, (kFillH - 2) / 2.0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, 0, kFillH, base.shade(0.3), base.shade(-0.1), true);
    // The gradient fill kept the pill in the path. Without this reset it would be filled again
    // together with the stripes, tinting the whole bar.
    cairo_new_path(cr);
    // Candy stripes.
    for (double x = -kFillH; x < kFillW + kFillH; x += 26) {
        // Each stripe is 12 wide and leans by the bar's height, which makes it 45 degrees.
        // Starting at -28 puts the first stripe's top edge at 0 to 12, so the left end is not
        // bare, and the clip trims whatever overhangs.
        cairo_move_to(cr, x, kFillH);
        cairo_line_to(cr, x + 12, kFillH);
        cairo_line_to(cr, x + 12 + kFillH, 0);
        cairo_line_to(cr, x + kFillH, 0);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    gloss(cr, 8, 3, kFillW - 16, kFillH * 0.36, 0.6);
    cairo_restore(cr);
    // The path has to be rebuilt, as filling the stripes used it up. It is stroked after the
    // restore because the clip would cut away the outer half of the line; the inset of 1 leaves
    // room for that half.
    roundedRectPath(cr, 1, 1, kFillW - 2, kFillH - 2, (kFillH - 2) / 2.0);
    setColour(cr, base.shade(-0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    out.png("loading scene/bar/" + std::to_string(n) + ".png", img);
}

// The text is centred 6 rows above the middle of the picture, and its shadow drops 6 below it.
// Outline colour and gloss keep the TitleStyle defaults.
void caption(Output& out) {
    Image img(380, 120);
    cairo_t* cr = img.cr();
    TitleStyle style;
    style.top = Rgb::hex(0xFFF6B0);
    style.bottom = Rgb::hex(0xFF9A2E);
    style.outlineWidth = 6;
    style.shadowDrop = 6;
    titleText(cr, "Loading...", Font::Title, 80, 190, 54, style);
    out.png("text.png", img);
}

// Writes the whole set: six backgrounds, the bar frame, six fills and the caption. File numbers
// start at 1.
void loadingFamily(Output& out) {
    background(out, 1, sceneSunburst);
    background(out, 2, sceneKitchen);
    background(out, 3, sceneStreet);
    background(out, 4, sceneTablecloth);
    background(out, 5, sceneBalloons);
    // No halo here, so the night sky keeps its dark tones in the middle.
    background(out, 6, sceneNight, false);
    barFrame(out);
    // The order decides the file names: the first colour becomes 1.png and the last 6.png.
    const Rgb fills[6] = {palette::kTomato, palette::kCheese, palette::kBasil,
                          palette::kSky,    colours::kOrange, Rgb::hex(0xFF7FA8)};
    for (int i = 0; i < 6; ++i)
        barFill(out, i + 1, fills[i]);
    caption(out);
}

}  // namespace

// loadingFamily is local to this file, so this line is what ties it to the name "screen-loading".
ARTGEN_FAMILY("screen-loading", loadingFamily);

}  // namespace artgen::screen
