// The six tutorial pages and the skip button. Each page teaches one step of the
// kitchen with an illustration in the kitchen's style, a headline and a short caption.
// The bottom-right corner stays calm: the skip button is drawn over it at (856, 78).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "families/CustomerDraw.h"
#include "families/FoodPizzaDraw.h"
#include "families/FoodToppings.h"
#include "families/ScreenFood.h"
#include "families/ScreenKit.h"
#include "families/ScreenStars.h"
#include "families/ScreenTown.h"
#include "families/UiGlyphs.h"

namespace artgen::screen {

namespace {

constexpr double kW = kScreenW, kH = kScreenH;
// The illustration card and the counter inside it (picture rows, y down).
constexpr double kCardX = 40, kCardY = 112, kCardW = 880, kCardH = 360;
constexpr double kCounterTop = 392;
// Caption lines are centred left of the skip button.
constexpr double kCaptionX = 410;
constexpr Rgb kInk = Rgb::hex(0x5A3520);

void wall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, 0, kH, Rgb::hex(0xFFF1CF), Rgb::hex(0xFFD98A));
    // Diamond tiles, very faint.
    cairo_save(cr);
    setColour(cr, palette::kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    for (double d = -kH; d < kW + kH; d += 48) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kH, kH);
        cairo_move_to(cr, d, kH);
        cairo_line_to(cr, d + kH, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    vignette(cr, kW, kH, 0.25);
}

void header(cairo_t* cr, int page, const std::string& headline) {
    ribbon(cr, kW / 2, 58, 600, 66, palette::kTomato);
    TitleStyle style;
    style.top = palette::kWhite;
    style.bottom = palette::kCream.shade(-0.05);
    style.outlineWidth = 4;
    style.shadowDrop = 3;
    style.glossAlpha = 0.0;
    titleTextFit(cr, headline, Font::Title, 46, kW / 2, 52, 540, style);
    // Step badge pinned to the ribbon's left end.
    numberBadge(cr, kW / 2 - 318, 52, 30, page, palette::kBasil);
}

// The illustration card: kitchen wall tiles above a wooden counter, clipped to the card.
void beginCard(cairo_t* cr) {
    card(cr, kCardX, kCardY, kCardW, kCardH, 26, palette::kCream);
    cairo_save(cr);
    roundedRectPath(cr, kCardX + 10, kCardY + 10, kCardW - 20, kCardH - 20, 18);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, kCardY, kCounterTop, Rgb::hex(0xEAF7F2), Rgb::hex(0xCFEDE3));
    setColour(cr, Rgb::hex(0xBCE0D3));
    cairo_set_line_width(cr, 2);
    for (double y = kCardY + 10; y < kCounterTop; y += 36) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
        for (double x = (static_cast<int>((y - kCardY) / 36) % 2) * 36; x < kW; x += 72) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 36);
        }
    }
    cairo_stroke(cr);
    woodPlanks(cr, 0, kCounterTop + 12, kW, kH, 30, palette::kWood);
    cairo_rectangle(cr, 0, kCounterTop, kW, 14);
    fillShaded(cr, palette::kCream, kCounterTop, kCounterTop + 14, 3);
}

void endCard(cairo_t* cr) {
    cairo_restore(cr);
    roundedRectPath(cr, kCardX + 10, kCardY + 10, kCardW - 20, kCardH - 20, 18);
    strokeOutline(cr, 3);
}

// The caption under the card, one size for all its lines. Numbered steps ("1  ...",
// "2  ...") are set flush left as a block centred under the card, so that their numbers
// line up; other lines are centred one by one.
void caption(cairo_t* cr, const std::vector<std::string>& lines) {
    const double lineH = 38;
    const double top = 528 - (lines.size() - 1) * lineH / 2;
    double size = 27;
    auto widest = [&] {
        double w = 0;
        for (const auto& line : lines)
            w = std::max(w, measureText(line, Font::Button, size).width);
        return w;
    };
    while (size > 18 && widest() > 700)
        size -= 0.5;
    const bool numbered = std::all_of(lines.begin(), lines.end(),
                                      [](const std::string& l) { return !l.empty() && l[0] >= '1' && l[0] <= '9'; });
    const double left = kCaptionX - widest() / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double cx = numbered ? left + measureText(lines[i], Font::Button, size).width / 2 : kCaptionX;
        captionText(cr, lines[i], Font::Button, size, cx, top + i * lineH, kInk);
    }
}

void pageDots(cairo_t* cr, int page) {
    for (int i = 1; i <= 6; ++i) {
        const double x = kCaptionX + (i - 3.5) * 26, y = 614;
        cairo_arc(cr, x, y, i == page ? 8 : 6, 0, 2 * M_PI);
        fillShaded(cr, i == page ? palette::kTomato : palette::kCream.shade(-0.15), y - 8, y + 8, 2.2);
    }
}

// A small "3 s" style tag.
void timeTag(cairo_t* cr, double cx, double cy, const std::string& text) {
    drawClock(cr, cx - 34, cy, 20);
    roundedRectPath(cr, cx - 10, cy - 18, 62, 36, 18);
    fillShaded(cr, palette::kWhite, cy - 18, cy + 18, 2.5);
    captionText(cr, text, Font::Button, 22, cx + 21, cy, palette::kTomato);
}

// One of the kitchen's own customers standing behind the counter, its head about as big
// as the ones on the tutorial's bubbles expect (head radius 42, eyes at y 309). Only what
// rises above the counter is drawn.
void customerAtCounter(cairo_t* cr, double x, int character) {
    const customer::Placement& p = customer::kPlacements[character - 1];
    const customer::Look& look = customer::looks[character - 1];
    const customer::Face f = customer::faceFor(p, look);
    const double scale = 42.0 / look.headR;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kW, kCounterTop + 1);
    cairo_clip(cr);
    cairo_translate(cr, x, 309);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -f.ex, -f.ey);
    // The eyes show through holes in the body: whites and pupils first, the body over them.
    cairo_push_group(cr);
    customer::drawEyeWhites(cr, look, f);
    customer::drawPupils(cr, look, f);
    cairo_push_group(cr);
    customer::drawBody(cr, look, f, customer::Expression::Happy, customer::Eyes::Open);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Pizzas are drawn with the kitchen's own pizza painter, so the pages show exactly
// what the player will handle.
enum class Stage { Dough, Ketchup, Cheese, Topped, Baked };
void kitchenPizza(cairo_t* cr, double cx, double cy, double r, Stage stage, int topping, bool heart = false,
                  bool sparse = false) {
    const food::PizzaShape shape{cx, cy, r, heart, std::max(2.0, r * 0.05)};
    food::pizzaShadow(cr, shape);
    if (stage == Stage::Baked) {
        food::drawBakedPizza(cr, shape, topping, sparse);
        return;
    }
    food::drawRawDough(cr, shape);
    if (stage >= Stage::Ketchup) food::drawKetchup(cr, shape);
    if (stage >= Stage::Cheese) food::drawGratedCheese(cr, shape);
    if (stage >= Stage::Topped) food::drawToppingScatter(cr, shape, topping, 0.0, sparse);
}

void toppingBowl(cairo_t* cr, double cx, double cy, double s, int topping) {
    for (int i = 0; i < 5; ++i) {
        const double t = (i - 2) / 2.0;
        food::drawToppingPiece(cr, topping, cx + t * s * 0.26, cy - s * 0.08 - (1 - std::abs(t)) * s * 0.1, s * 0.3, t,
                               static_cast<unsigned>(i), 0.0);
    }
    drawBowl(cr, cx, cy, s);
}

// Card floor line: things standing on the counter have their bottom here.
constexpr double kFloor = kCounterTop + 8;

void page1(Image& img) {
    cairo_t* cr = img.cr();
    wall(cr);
    header(cr, 1, "Welcome to Ovenlark!");
    beginCard(cr);
    customerAtCounter(cr, 200, 4);
    customerAtCounter(cr, 480, 1);
    customerAtCounter(cr, 760, 9);
    cairo_rectangle(cr, 0, kCounterTop, kW, 14);
    fillShaded(cr, palette::kCream, kCounterTop, kCounterTop + 14, 3);
    drawBubble(cr, 226, 140, 110, 96, 218, 252);
    kitchenPizza(cr, 281, 188, 34, Stage::Baked, 8, false, true);
    drawBubble(cr, 504, 140, 160, 96, 498, 252);
    drawJuiceGlass(cr, 549, 188, 70, Rgb::hex(0xFF9722), 0.85);
    drawFriesPack(cr, 619, 194, 74);
    drawBubble(cr, 780, 140, 120, 96, 776, 252);
    kitchenPizza(cr, 840, 190, 34, Stage::Baked, 9, true, true);
    sparkle(cr, 350, 150, 12);
    sparkle(cr, 676, 150, 10);
    endCard(cr);
    drawHand(cr, 590, 244, 62, -0.5);
    caption(cr, {"Customers come to your counter.", "Their bubbles show what they want!"});
    pageDots(cr, 1);
}

void page2(Image& img) {
    cairo_t* cr = img.cr();
    wall(cr);
    header(cr, 2, "Make a Pizza Base");
    beginCard(cr);
    // 1: a bread button (round or heart) makes a base on a plate.
    drawBreadButton(cr, 150, 222, 150, false, true);
    drawBreadButton(cr, 150, 324, 150, true);
    drawPlate(cr, 470, 300, 104, 96);
    const food::PizzaShape base{470, 296, 84, false, 3.0};
    food::pizzaShadow(cr, base);
    food::drawRawDough(cr, base);
    // The ketchup goes on where the brush has been: its layer shows through the strokes.
    cairo_push_group(cr);
    food::drawKetchup(cr, base);
    cairo_pattern_t* ketchup = cairo_pop_group(cr);
    cairo_move_to(cr, 410, 250);
    cairo_curve_to(cr, 450, 230, 500, 236, 530, 256);
    cairo_curve_to(cr, 480, 262, 430, 276, 404, 300);
    cairo_curve_to(cr, 450, 296, 510, 290, 540, 306);
    cairo_curve_to(cr, 500, 318, 450, 330, 420, 346);
    cairo_set_source(cr, ketchup);
    cairo_set_line_width(cr, 28);
    cairo_stroke(cr);
    cairo_pattern_destroy(ketchup);
    dashedArrow(cr, 236, 206, 362, 240, -40, palette::kWhite);
    // 2: the ketchup brush comes from the bottle and is dragged onto the base.
    drawKetchupBottle(cr, 810, 330, 130);
    drawBrush(cr, 808, 276, 70, 0.25);
    dashedArrow(cr, 770, 214, 600, 222, 50, palette::kWhite);
    drawBrush(cr, 428, 350, 124, 0.5);
    endCard(cr);
    drawHand(cr, 128, 226, 56, 0.55);
    drawHand(cr, 496, 262, 56, -0.5);
    numberBadge(cr, 84, 150, 24, 1, colours::kOrange);
    numberBadge(cr, 876, 150, 24, 2, colours::kOrange);
    caption(cr, {"1  Tap a bread button: a base lands on a plate.", "2  Drag the ketchup brush onto the base."});
    pageDots(cr, 2);
}

void page3(Image& img) {
    cairo_t* cr = img.cr();
    wall(cr);
    header(cr, 3, "Cheese and Toppings");
    beginCard(cr);
    drawCheeseBowl(cr, 150, 340, 150);
    drawPlate(cr, 460, 300, 104, 96);
    kitchenPizza(cr, 460, 296, 84, Stage::Topped, 8);
    dashedArrow(cr, 196, 262, 380, 262, -50, palette::kWhite);
    // The topping tray: a choice of bowls; a mushroom is being dragged over.
    toppingBowl(cr, 700, 300, 100, 8);
    toppingBowl(cr, 830, 300, 100, 9);
    toppingBowl(cr, 700, 386, 94, 0);
    toppingBowl(cr, 830, 386, 94, 2);
    dashedArrow(cr, 690, 236, 548, 250, 50, palette::kWhite);
    food::drawToppingPiece(cr, 8, 604, 228, 42, 0.3, 1, 0.0);
    endCard(cr);
    drawHand(cr, 610, 240, 58, -0.2);
    numberBadge(cr, 84, 150, 24, 1, colours::kOrange);
    numberBadge(cr, 876, 150, 24, 2, colours::kOrange);
    caption(cr, {"1  Drag the cheese onto the base.", "2  Then drag a topping onto it."});
    pageDots(cr, 3);
}

void page4(Image& img) {
    cairo_t* cr = img.cr();
    wall(cr);
    header(cr, 4, "Bake It!");
    beginCard(cr);
    drawPlate(cr, 170, 322, 92, 86);
    kitchenPizza(cr, 170, 318, 72, Stage::Topped, 8);
    dashedArrow(cr, 236, 250, 384, 262, -44, palette::kWhite);
    drawOven(cr, 480, kFloor - 132, 160, 264, true, false);
    dashedArrow(cr, 580, 262, 720, 250, -44, palette::kWhite);
    drawPlate(cr, 800, 322, 92, 86);
    kitchenPizza(cr, 800, 318, 72, Stage::Baked, 8);
    for (int i = 0; i < 3; ++i) {
        const double sx = 770 + i * 30;
        cairo_move_to(cr, sx, 230);
        cairo_curve_to(cr, sx - 10, 214, sx + 10, 200, sx, 184);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    endCard(cr);
    timeTag(cr, 618, 174, "3 s");
    drawHand(cr, 812, 330, 62, 0.25);
    numberBadge(cr, 84, 150, 24, 1, colours::kOrange);
    numberBadge(cr, 876, 150, 24, 2, colours::kOrange);
    caption(cr, {"1  Drag the raw pizza into the oven. It bakes in 3 seconds.", "2  Then pick it up!"});
    pageDots(cr, 4);
}

void page5(Image& img) {
    cairo_t* cr = img.cr();
    wall(cr);
    header(cr, 5, "Fries and Juice");
    beginCard(cr);
    // Fries: press the grill, the fries pack is ready.
    drawGrill(cr, 200, kFloor - 52, 250, 104, true);
    nextGlyph(cr, 352, 316, 20);
    drawFriesPack(cr, 410, kFloor - 60, 110);
    // A dashed divider between the two stations.
    cairo_save(cr);
    const double dash[] = {10, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 488, 150);
    cairo_line_to(cr, 488, 380);
    setColour(cr, palette::kOutline, 0.3);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Juice: press a juice button, the glass under its nozzle fills up.
    const double mw = 170, mh = 264, mx = 640, my = kFloor - mh / 2;
    drawJuiceMachine(cr, mx, my, mw, mh);
    drawJuiceGlass(cr, mx - mw * 0.31, kFloor - 56, 64, Rgb::hex(0xFFE05A), 0.6);
    nextGlyph(cr, 772, 318, 20);
    drawJuiceGlass(cr, 852, kFloor - 50, 96, Rgb::hex(0xFFE05A), 0.9);
    endCard(cr);
    drawHand(cr, 200 + 250 * 0.38, kFloor - 52 + 8, 52, -0.2);
    drawHand(cr, mx - mw * 0.31, my - mh / 2 + mh * 0.41, 46, 0.5);
    timeTag(cr, 232, 166, "1.5 s");
    timeTag(cr, 846, 196, "3.4 s");
    numberBadge(cr, 84, 150, 24, 1, colours::kOrange);
    numberBadge(cr, 528, 150, 24, 2, colours::kOrange);
    caption(cr, {"1  Press the grill to cook fries.", "2  Press a juice button to fill a glass."});
    pageDots(cr, 5);
}

void page6(Image& img) {
    cairo_t* cr = img.cr();
    wall(cr);
    header(cr, 6, "Serve the Customers");
    beginCard(cr);
    customerAtCounter(cr, 790, 6);
    cairo_rectangle(cr, 0, kCounterTop, kW, 14);
    fillShaded(cr, palette::kCream, kCounterTop, kCounterTop + 14, 3);
    // Ready items: the pizza is carried from the oven to the customer's order bubble.
    drawOven(cr, 140, kFloor - 100, 116, 200, false, false);
    drawFriesPack(cr, 270, kFloor - 50, 100);
    drawJuiceGlass(cr, 370, kFloor - 44, 84, Rgb::hex(0xEE4466), 0.9);
    // Coins fly from a completed order.
    drawCoin(cr, 520, 330, 17);
    drawCoin(cr, 552, 356, 14);
    captionText(cr, "+45", Font::Button, 30, 520, 372, palette::kCheese, 2.5);
    // The order bubble, grown and glowing while the item is held over it: the bubble,
    // not the customer, is where a delivery lands.
    const double bx = 716, by = 136, bw = 176, bh = 112;
    glow(cr, bx + bw / 2, by + bh / 2, 130, Rgb::hex(0xFFE27A), 0.9);
    drawBubble(cr, bx, by, bw, bh, 790, 262);
    roundedRectPath(cr, bx + 8, by + 8, bw - 16, bh - 16, 26);
    setColour(cr, Rgb::hex(0xFFC93C));
    cairo_set_line_width(cr, 4);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    kitchenPizza(cr, 772, 190, 32, Stage::Baked, 9, false, true);
    drawFriesPack(cr, 850, 198, 70);
    dashedArrow(cr, 200, 262, 604, 222, -40, palette::kWhite);
    kitchenPizza(cr, 672, 206, 46, Stage::Baked, 9);
    endCard(cr);
    drawHand(cr, 684, 222, 60, -0.4);
    // A tiny top bar: time running out, customers served.
    roundedRectPath(cr, 108, 134, 330, 44, 22);
    fillShaded(cr, Rgb::hex(0x5A3A26), 134, 178, 3);
    roundedRectPath(cr, 150, 148, 150, 16, 8);
    fillGradient(cr, 148, 164, Rgb::hex(0xFF8A5C), palette::kTomato, true);
    strokeOutline(cr, 2);
    drawClock(cr, 136, 156, 20);
    // The star marks stand on the bar as in the kitchen: the first passes at 40% of the
    // time, the second at 70%.
    drawStarSocket(cr, 150 + 0.4 * 150, 146, 9);
    drawRatingStar(cr, 150 + 0.7 * 150, 146, 9);
    captionText(cr, "3 / 5", Font::Button, 22, 382, 156, palette::kWhite, 2);
    caption(cr, {"Drag each item onto the customer's order bubble.",
                 "Serve them all in time: the faster, the more stars!", "P pauses. T plays by taps instead of drags."});
    pageDots(cr, 6);
}

void skipButton(Output& out) {
    Image img(132, 58);
    cairo_t* cr = img.cr();
    pillButton(cr, 1, 1, 130, 56, palette::kTomato);
    captionText(cr, "Skip", Font::Button, 26, 52, 26, palette::kWhite, 2.4);
    for (int i = 0; i < 2; ++i) {
        const double x = 90 + i * 13;
        cairo_move_to(cr, x, 16);
        cairo_line_to(cr, x + 10, 26);
        cairo_line_to(cr, x, 36);
        setColour(cr, palette::kOutline);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        setColour(cr, palette::kWhite);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    out.png("tutorials/skip.png", img);
}

// What every page has in common, shown alone between two pages: the wall, the empty card,
// the headline ribbon and the page dots, none of them lit.
void backdrop(Image& img) {
    cairo_t* cr = img.cr();
    wall(cr);
    ribbon(cr, kW / 2, 58, 600, 66, palette::kTomato);
    beginCard(cr);
    cairo_rectangle(cr, 0, kCounterTop, kW, 14);
    fillShaded(cr, palette::kCream, kCounterTop, kCounterTop + 14, 3);
    endCard(cr);
    pageDots(cr, 0);
}

void tutorialFamily(Output& out) {
    Image back(kScreenW, kScreenH);
    backdrop(back);
    out.png("tutorials/backdrop.png", back);
    void (*pages[6])(Image&) = {page1, page2, page3, page4, page5, page6};
    for (int i = 0; i < 6; ++i) {
        Image img(kScreenW, kScreenH);
        pages[i](img);
        out.png("tutorials/" + std::to_string(i + 1) + ".png", img);
    }
    skipButton(out);
}

}  // namespace

ARTGEN_FAMILY("screen-tutorial", tutorialFamily);

}  // namespace artgen::screen
