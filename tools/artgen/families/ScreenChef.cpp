#include "families/ScreenChef.h"

#include <cmath>

#include "families/ScreenFood.h"
#include "families/ScreenKit.h"

namespace artgen::screen {

namespace {

constexpr Rgb kHair = Rgb::hex(0x5A3520);
constexpr Rgb kCoat = Rgb::hex(0xFDFDFB);
constexpr Rgb kChefSkin = Rgb::hex(0xFFCFA0);

// A white chef's coat fabric: white fading to a cool grey at the bottom.
void fillCoat(cairo_t* cr, double y0, double y1, double lw = 3.5) {
    fillGradient(cr, y0, y1, kCoat, Rgb::hex(0xD9DEE4), true);
    strokeOutline(cr, lw);
}

void toque(cairo_t* cr, double cx, double bandTop, double bandW, double height) {
    // The puffs are one outlined shape: stroke their union wide first, then fill over it.
    const double top = bandTop - height;
    const double puffs[][3] = {
        {-0.36, 0.58, 0.29}, {0.36, 0.58, 0.29}, {-0.19, 0.3, 0.31}, {0.2, 0.32, 0.3}, {0.0, 0.22, 0.33}};
    auto puffPath = [&]() {
        for (const auto& p : puffs) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + p[0] * bandW, top + p[1] * height, p[2] * bandW, 0, 2 * M_PI);
        }
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, cx - bandW * 0.46, top + height * 0.55, bandW * 0.92, height * 0.45);
    };
    puffPath();
    strokeOutline(cr, 7);
    puffPath();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillGradient(cr, top, bandTop, kCoat, Rgb::hex(0xDCE2E8));
    // Soft folds between the puffs.
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, cx + i * bandW * 0.2, bandTop - height * 0.02);
        cairo_curve_to(cr, cx + i * bandW * 0.24, bandTop - height * 0.25, cx + i * bandW * 0.16,
                       bandTop - height * 0.4, cx + i * bandW * 0.12, bandTop - height * 0.52);
        cairo_set_source_rgba(cr, 0.5, 0.58, 0.68, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    gloss(cr, cx - bandW * 0.34, top + height * 0.1, bandW * 0.3, height * 0.16, 0.8);
    // Band.
    roundedRectPath(cr, cx - bandW / 2, bandTop, bandW, height * 0.3, height * 0.08);
    fillCoat(cr, bandTop, bandTop + height * 0.3);
    cairo_new_path(cr);
}

}  // namespace

void drawMenuChef(cairo_t* cr, double ex, double ey) {
    cairo_save(cr);
    auto X = [&](double dx) { return ex + dx; };
    auto Y = [&](double dy) { return ey + dy; };
    const double faceCy = Y(24);

    // Left arm (viewer's left) raised: upper arm out to the elbow, forearm up to the
    // hand under the pizza. Thick round strokes keep the sleeve soft.
    auto sleeve = [&](double width) {
        cairo_move_to(cr, X(-112), Y(160));
        cairo_curve_to(cr, X(-160), Y(176), X(-200), Y(196), X(-214), Y(176));
        cairo_curve_to(cr, X(-226), Y(150), X(-214), Y(100), X(-206), Y(66));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    setColour(cr, palette::kOutline);
    sleeve(62);
    setColour(cr, kCoat.shade(-0.04));
    sleeve(55);
    cairo_move_to(cr, X(-186), Y(180));
    cairo_curve_to(cr, X(-200), Y(150), X(-198), Y(120), X(-194), Y(96));
    cairo_set_source_rgba(cr, 0.55, 0.62, 0.7, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Cuff and the hand, palm up.
    roundedRectPath(cr, X(-236), Y(54), 62, 24, 10);
    fillCoat(cr, Y(54), Y(78));
    cairo_new_path(cr);
    cairo_move_to(cr, X(-246), Y(46));
    cairo_curve_to(cr, X(-252), Y(22), X(-236), Y(14), X(-205), Y(18));
    cairo_curve_to(cr, X(-178), Y(14), X(-160), Y(22), X(-166), Y(50));
    cairo_close_path(cr);
    fillShaded(cr, kChefSkin, Y(14), Y(50), 3.5);
    {
        // Pizza lying on the palm, seen from a low angle.
        PizzaLook look;
        look.topping = 9;
        look.seed = 4;
        cairo_save(cr);
        cairo_translate(cr, X(-204), Y(8));
        cairo_rotate(cr, -0.08);
        cairo_scale(cr, 1.0, 0.5);
        drawPizza(cr, 0, 0, 78, look);
        cairo_restore(cr);
        // Pan edge below it.
        cairo_save(cr);
        cairo_translate(cr, X(-204), Y(8));
        cairo_rotate(cr, -0.08);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, 80, 0.05 * M_PI, 0.95 * M_PI);
        cairo_restore(cr);
        setColour(cr, palette::kOutline);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        // Rising steam.
        for (int i = 0; i < 3; ++i) {
            const double sx = X(-240 + i * 36), sy = Y(-38);
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx - 14, sy - 20, sx + 14, sy - 34, sx, sy - 56);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
    }

    // Body: the chef's coat from the shoulders down past the bottom of the picture.
    cairo_move_to(cr, X(-40), Y(118));
    cairo_curve_to(cr, X(-110), Y(128), X(-160), Y(150), X(-168), Y(220));
    cairo_line_to(cr, X(-180), Y(330));
    cairo_line_to(cr, X(180), Y(330));
    cairo_line_to(cr, X(168), Y(220));
    cairo_curve_to(cr, X(160), Y(150), X(110), Y(128), X(40), Y(118));
    cairo_close_path(cr);
    fillCoat(cr, Y(118), Y(330));
    cairo_new_path(cr);
    // Double-breasted front: a curved overlap and two rows of buttons.
    cairo_move_to(cr, X(-20), Y(150));
    cairo_curve_to(cr, X(30), Y(175), X(40), Y(230), X(36), Y(330));
    strokeOutline(cr, 3);
    for (int row = 0; row < 3; ++row) {
        for (int side = -1; side <= 1; side += 2) {
            const double bx = X(side * 62 + 8), by = Y(195 + row * 45);
            cairo_arc(cr, bx, by, 8, 0, 2 * M_PI);
            fillShaded(cr, palette::kTomato, by - 8, by + 8, 2.5);
            cairo_arc(cr, bx - 2, by - 2.5, 2.5, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_fill(cr);
        }
    }
    // Coat shading along the sides.
    cairo_move_to(cr, X(-150), Y(190));
    cairo_curve_to(cr, X(-140), Y(240), X(-150), Y(290), X(-160), Y(330));
    cairo_move_to(cr, X(150), Y(190));
    cairo_curve_to(cr, X(140), Y(240), X(150), Y(290), X(160), Y(330));
    cairo_set_source_rgba(cr, 0.55, 0.62, 0.7, 0.4);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Right arm (viewer's right): thumbs up in front of the chest.
    cairo_move_to(cr, X(120), Y(140));
    cairo_curve_to(cr, X(175), Y(150), X(200), Y(200), X(196), Y(265));
    cairo_curve_to(cr, X(195), Y(300), X(150), Y(305), X(120), Y(285));
    cairo_line_to(cr, X(112), Y(245));
    cairo_curve_to(cr, X(140), Y(250), X(150), Y(235), X(140), Y(200));
    cairo_close_path(cr);
    fillCoat(cr, Y(140), Y(305));
    cairo_new_path(cr);
    roundedRectPath(cr, X(88), Y(240), 56, 26, 10);
    fillCoat(cr, Y(240), Y(266));
    cairo_new_path(cr);
    // Fist with the thumb up.
    roundedRectPath(cr, X(120), Y(160), 26, 56, 13);
    fillShaded(cr, kChefSkin, Y(160), Y(216), 3.5);
    roundedRectPath(cr, X(80), Y(196), 70, 52, 18);
    fillShaded(cr, kChefSkin, Y(196), Y(248), 3.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, X(84), Y(210 + i * 12));
        cairo_line_to(cr, X(104), Y(210 + i * 12));
    }
    strokeOutline(cr, 2.5);

    // Neck and red neckerchief.
    roundedRectPath(cr, X(-36), Y(95), 72, 50, 16);
    fillShaded(cr, kChefSkin.shade(-0.08), Y(95), Y(145), 3.5);
    cairo_move_to(cr, X(-62), Y(122));
    cairo_curve_to(cr, X(-30), Y(142), X(30), Y(142), X(62), Y(122));
    cairo_line_to(cr, X(50), Y(150));
    cairo_curve_to(cr, X(20), Y(162), X(-20), Y(162), X(-50), Y(150));
    cairo_close_path(cr);
    fillShaded(cr, palette::kTomato, Y(122), Y(162), 3.5);
    cairo_move_to(cr, X(-12), Y(150));
    cairo_line_to(cr, X(-34), Y(196));
    cairo_line_to(cr, X(-4), Y(186));
    cairo_line_to(cr, X(4), Y(155));
    cairo_close_path(cr);
    fillShaded(cr, palette::kTomato.shade(-0.1), Y(150), Y(196), 3);
    cairo_arc(cr, X(0), Y(152), 13, 0, 2 * M_PI);
    fillShaded(cr, palette::kTomato, Y(139), Y(165), 3);
    // White polka dots on the scarf.
    const double dots[][2] = {{-40, 136}, {-20, 146}, {22, 146}, {42, 136}, {-20, 178}};
    for (const auto& d : dots) {
        cairo_arc(cr, X(d[0]), Y(d[1]), 3.2, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
    }

    // Ears.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, X(side * 84), Y(34), 16, 22);
        fillShaded(cr, kChefSkin, Y(12), Y(56), 3.5);
        ellipsePath(cr, X(side * 86), Y(34), 7, 11);
        setColour(cr, kChefSkin.shade(-0.18));
        cairo_fill(cr);
    }
    // Sideburns under the hat.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, X(side * 80), Y(-40));
        cairo_curve_to(cr, X(side * 86), Y(-10), X(side * 84), Y(10), X(side * 74), Y(26));
        cairo_line_to(cr, X(side * 62), Y(-30));
        cairo_close_path(cr);
        fillShaded(cr, kHair, Y(-40), Y(26), 3);
    }
    // Face: a round, chubby head.
    cairo_move_to(cr, X(0), faceCy - 92);
    cairo_curve_to(cr, X(56), faceCy - 92, X(80), faceCy - 58, X(80), faceCy - 6);
    cairo_curve_to(cr, X(80), faceCy + 56, X(48), faceCy + 86, X(0), faceCy + 86);
    cairo_curve_to(cr, X(-48), faceCy + 86, X(-80), faceCy + 56, X(-80), faceCy - 6);
    cairo_curve_to(cr, X(-80), faceCy - 58, X(-56), faceCy - 92, X(0), faceCy - 92);
    cairo_close_path(cr);
    fillShaded(cr, kChefSkin, faceCy - 92, faceCy + 86, 3.5);
    // Cheeks.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, X(side * 52), Y(36), 17, 11);
        setColour(cr, colours::kBlush, 0.55);
        cairo_fill(cr);
    }
    // Eyebrows.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, X(side * 12), Y(-34));
        cairo_curve_to(cr, X(side * 18), Y(-48), X(side * 38), Y(-50), X(side * 46), Y(-38));
        setColour(cr, kHair);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    // Smile: an open, happy mouth under the moustache.
    cairo_move_to(cr, X(-30), Y(62));
    cairo_curve_to(cr, X(-24), Y(96), X(24), Y(96), X(30), Y(62));
    cairo_close_path(cr);
    fillOutlined(cr, Rgb::hex(0x9E2B22), 3.5);
    cairo_save(cr);
    cairo_move_to(cr, X(-30), Y(62));
    cairo_curve_to(cr, X(-24), Y(96), X(24), Y(96), X(30), Y(62));
    cairo_close_path(cr);
    cairo_clip(cr);
    ellipsePath(cr, X(2), Y(92), 18, 12);
    setColour(cr, Rgb::hex(0xF07A78));
    cairo_fill(cr);
    cairo_restore(cr);
    // Nose.
    ellipsePath(cr, X(0), Y(30), 20, 17);
    fillShaded(cr, kChefSkin.mix(colours::kBlush, 0.35), Y(13), Y(47), 3.5);
    ellipsePath(cr, X(-6), Y(23), 6, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
    // A grand curly moustache.
    cairo_move_to(cr, X(0), Y(48));
    cairo_curve_to(cr, X(-16), Y(38), X(-44), Y(38), X(-58), Y(52));
    cairo_curve_to(cr, X(-66), Y(60), X(-78), Y(58), X(-80), Y(46));
    cairo_curve_to(cr, X(-86), Y(60), X(-72), Y(76), X(-52), Y(70));
    cairo_curve_to(cr, X(-34), Y(68), X(-14), Y(66), X(0), Y(60));
    cairo_curve_to(cr, X(14), Y(66), X(34), Y(68), X(52), Y(70));
    cairo_curve_to(cr, X(72), Y(76), X(86), Y(60), X(80), Y(46));
    cairo_curve_to(cr, X(78), Y(58), X(66), Y(60), X(58), Y(52));
    cairo_curve_to(cr, X(44), Y(38), X(16), Y(38), X(0), Y(48));
    cairo_close_path(cr);
    fillShaded(cr, kHair, Y(38), Y(74), 3.5);
    cairo_move_to(cr, X(-44), Y(50));
    cairo_curve_to(cr, X(-30), Y(46), X(-16), Y(48), X(-8), Y(52));
    cairo_move_to(cr, X(44), Y(50));
    cairo_curve_to(cr, X(30), Y(46), X(16), Y(48), X(8), Y(52));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Tall chef's hat.
    toque(cr, X(0), Y(-98), 172, 150);

    // Eye holes: cut through everything so the eye pictures behind show.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int side = -1; side <= 1; side += 2)
        ellipsePath(cr, X(side * kChefEyeGap), Y(0), kChefEyeRx, kChefEyeRy);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, X(side * kChefEyeGap), Y(0), kChefEyeRx + 1.2, kChefEyeRy + 1.2);
        strokeOutline(cr, 3.5);
        // Laugh lines at the outer corners.
        cairo_move_to(cr, X(side * (kChefEyeGap + kChefEyeRx + 5)), Y(4));
        cairo_line_to(cr, X(side * (kChefEyeGap + kChefEyeRx + 11)), Y(8));
        strokeOutline(cr, 2.5);
    }
    cairo_restore(cr);
}

void drawChefEyeWhites(cairo_t* cr, double cx, double cy) {
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * kChefEyeGap, cy, kChefEyeRx + 4, kChefEyeRy + 4);
        fillGradient(cr, cy - kChefEyeRy, cy + kChefEyeRy, Rgb::hex(0xE6EEF4), palette::kWhite);
    }
}

void drawChefPupils(cairo_t* cr, double cx, double cy) {
    for (int side = -1; side <= 1; side += 2) {
        const double px = cx + side * kChefEyeGap;
        cairo_arc(cr, px, cy, 10, 0, 2 * M_PI);
        fillGradient(cr, cy - 10, cy + 10, Rgb::hex(0x6B4A2E), Rgb::hex(0x3A2414));
        cairo_arc(cr, px, cy, 5.5, 0, 2 * M_PI);
        setColour(cr, Rgb::hex(0x1A0E08));
        cairo_fill(cr);
        cairo_arc(cr, px - 3.5, cy - 4, 3.2, 0, 2 * M_PI);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
        cairo_arc(cr, px + 3.5, cy + 3.5, 1.4, 0, 2 * M_PI);
        setColour(cr, palette::kWhite, 0.8);
        cairo_fill(cr);
    }
}

void drawChefLids(cairo_t* cr, double cx, double cy) {
    // The lids use the face's own gradient (same span relative to the eyes) so they
    // melt into the skin; only the closed, smiling lash line shows.
    // Hard-edged and a little wider than the holes' outline: the skin matches the face
    // exactly, so a soft edge would only show as a faint ring once blended.
    const Rgb top = kChefSkin.shade(0.28), bottom = kChefSkin.shade(-0.12);
    for (int side = -1; side <= 1; side += 2) {
        const double lx = cx + side * kChefEyeGap;
        cairo_save(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        ellipsePath(cr, lx, cy, kChefEyeRx + 5.5, kChefEyeRy + 5.5);
        fillGradient(cr, cy + 24 - 92, cy + 24 + 86, top, bottom);
        cairo_restore(cr);
        cairo_move_to(cr, lx - kChefEyeRx, cy - 1);
        cairo_curve_to(cr, lx - 6, cy + 9, lx + 6, cy + 9, lx + kChefEyeRx, cy - 1);
        strokeOutline(cr, 4);
        cairo_move_to(cr, lx + side * (kChefEyeRx - 1), cy);
        cairo_line_to(cr, lx + side * (kChefEyeRx + 5), cy - 5);
        strokeOutline(cr, 3);
    }
}

void drawKidCook(cairo_t* cr, double ex, double ey) {
    cairo_save(cr);
    auto X = [&](double dx) { return ex + dx; };
    auto Y = [&](double dy) { return ey + dy; };
    const Rgb skin = Rgb::hex(0xF6C49A);
    const Rgb hair = Rgb::hex(0x7A4522);
    const Rgb shirt = palette::kSky;
    const Rgb apron = palette::kTomato;

    dropShadow(cr, X(-12), Y(360), 78, 12, 0.3);
    // Legs and shoes. Each shoe is the same outline mirrored about its own leg, heel
    // inside and toe pointing out, so both feet stand under their legs.
    for (int side = -1; side <= 1; side += 2) {
        const double legX = X(-12 + side * 26);
        auto foot = [&](double dx) { return legX + side * dx; };
        roundedRectPath(cr, legX - 13, Y(270), 26, 78, 10);
        fillShaded(cr, skin, Y(270), Y(348), 3);
        cairo_move_to(cr, foot(-16), Y(364));
        cairo_curve_to(cr, foot(-20), Y(352), foot(-16), Y(336), foot(0), Y(336));
        cairo_curve_to(cr, foot(12), Y(336), foot(20), Y(344), foot(26), Y(352));
        cairo_curve_to(cr, foot(31), Y(357), foot(28), Y(364), foot(20), Y(364));
        cairo_close_path(cr);
        fillShaded(cr, Rgb::hex(0x5B3A29), Y(334), Y(364), 3);
        // Sole and a shine on the toe cap.
        cairo_move_to(cr, foot(-15), Y(360));
        cairo_line_to(cr, foot(22), Y(360));
        setColour(cr, Rgb::hex(0x3A2418));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        ellipsePath(cr, foot(14), Y(345), 5, 2.4);
        setColour(cr, palette::kWhite, 0.35);
        cairo_fill(cr);
    }
    // Shorts.
    roundedRectPath(cr, X(-72), Y(228), 120, 62, 14);
    fillShaded(cr, Rgb::hex(0x3D6FB6), Y(228), Y(290), 3);
    cairo_move_to(cr, X(-12), Y(250));
    cairo_line_to(cr, X(-12), Y(290));
    strokeOutline(cr, 3);
    // Arms are thick round strokes: a short sleeve, then the skin of the forearm.
    auto limb = [&](double x0, double y0, double x1, double y1, double x2, double y2, double width, Rgb colour) {
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
            setColour(cr, pass == 0 ? palette::kOutline : colour);
            cairo_set_line_width(cr, pass == 0 ? width + 6 : width);
            cairo_stroke(cr);
        }
    };
    // Left arm down, holding a pizza slice up at the side.
    limb(X(-90), Y(178), X(-100), Y(200), X(-90), Y(214), 20, skin);
    limb(X(-64), Y(116), X(-92), Y(130), X(-94), Y(176), 30, shirt);
    // Body: shirt and apron.
    cairo_move_to(cr, X(-44), Y(84));
    cairo_curve_to(cr, X(-74), Y(90), X(-86), Y(120), X(-84), Y(160));
    cairo_line_to(cr, X(-78), Y(244));
    cairo_line_to(cr, X(54), Y(244));
    cairo_line_to(cr, X(60), Y(160));
    cairo_curve_to(cr, X(62), Y(120), X(50), Y(90), X(20), Y(84));
    cairo_close_path(cr);
    fillShaded(cr, shirt, Y(84), Y(244), 3);
    cairo_move_to(cr, X(-52), Y(130));
    cairo_line_to(cr, X(28), Y(130));
    cairo_line_to(cr, X(42), Y(252));
    cairo_curve_to(cr, X(10), Y(262), X(-40), Y(262), X(-66), Y(252));
    cairo_close_path(cr);
    fillShaded(cr, apron, Y(130), Y(262), 3);
    // Apron straps and pocket with a little pizza slice badge.
    cairo_move_to(cr, X(-50), Y(130));
    cairo_line_to(cr, X(-34), Y(88));
    cairo_move_to(cr, X(26), Y(130));
    cairo_line_to(cr, X(8), Y(88));
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, apron);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundedRectPath(cr, X(-38), Y(176), 54, 40, 8);
    fillShaded(cr, apron.shade(0.12), Y(176), Y(216), 3);
    drawSlice(cr, X(-11), Y(196), 26, 28, 9);
    // Right arm raised, waving: sleeve, forearm, then an open hand.
    limb(X(56), Y(128), X(80), Y(112), X(76), Y(40), 20, skin);
    limb(X(36), Y(106), X(60), Y(112), X(66), Y(128), 30, shirt);
    cairo_save(cr);
    cairo_translate(cr, X(74), Y(22));
    cairo_rotate(cr, 0.18);
    // Fingers fan out above the palm; the outline is stroked wide behind the fill so the
    // hand reads as one shape.
    auto handPath = [&]() {
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, (i - 1.5) * 0.34);
            roundedRectPath(cr, -4.5, -44 + std::abs(i - 1.5) * 4, 9, 34, 4.5);
            cairo_restore(cr);
        }
        cairo_save(cr);
        cairo_rotate(cr, -1.15);
        roundedRectPath(cr, -4.5, -34, 9, 26, 4.5);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -6, 14, 0, 2 * M_PI);
    };
    handPath();
    strokeOutline(cr, 5);
    handPath();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillGradient(cr, -40, 10, skin.shade(0.2), skin.shade(-0.06));
    cairo_restore(cr);
    // Motion lines by the waving hand.
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, X(74), Y(10), 46 + i * 10, -2.5, -1.9);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Left hand and a slice of pizza held up.
    cairo_arc(cr, X(-90), Y(218), 15, 0, 2 * M_PI);
    fillShaded(cr, skin, Y(203), Y(233), 3);
    cairo_save(cr);
    cairo_translate(cr, X(-96), Y(182));
    cairo_rotate(cr, -0.35);
    drawSlice(cr, 0, 0, 50, 60, 9);
    cairo_restore(cr);
    cairo_arc(cr, X(-84), Y(214), 9, 0, 2 * M_PI);
    fillShaded(cr, skin, Y(205), Y(223), 2.5);

    // Neck, head.
    roundedRectPath(cr, X(-19), Y(60), 30, 38, 12);
    fillShaded(cr, skin.shade(-0.1), Y(60), Y(98), 3);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, X(-4 + side * 52), Y(16), 11, 15);
        fillShaded(cr, skin, Y(1), Y(31), 3);
    }
    ellipsePath(cr, X(-4), Y(12), 52, 56);
    fillShaded(cr, skin, Y(-44), Y(68), 3);
    // Hair fringe under the cap.
    cairo_move_to(cr, X(-56), Y(10));
    cairo_curve_to(cr, X(-62), Y(-36), X(-36), Y(-50), X(-4), Y(-50));
    cairo_curve_to(cr, X(34), Y(-50), X(56), Y(-36), X(48), Y(8));
    cairo_curve_to(cr, X(40), Y(-14), X(24), Y(-22), X(12), Y(-18));
    cairo_curve_to(cr, X(4), Y(-8), X(-10), Y(-10), X(-18), Y(-20));
    cairo_curve_to(cr, X(-32), Y(-16), X(-46), Y(-6), X(-56), Y(10));
    cairo_close_path(cr);
    fillShaded(cr, hair, Y(-50), Y(10), 3);
    // Face.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, X(side * 16), Y(0), 7.5, 10);
        setColour(cr, palette::kOutline);
        cairo_fill(cr);
        cairo_arc(cr, X(side * 16) - 2, Y(-3.5), 3, 0, 2 * M_PI);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
        ellipsePath(cr, X(side * 32) - 2, Y(22), 10, 6.5);
        setColour(cr, colours::kBlush, 0.6);
        cairo_fill(cr);
    }
    cairo_move_to(cr, X(-16), Y(28));
    cairo_curve_to(cr, X(-10), Y(46), X(10), Y(46), X(16), Y(28));
    cairo_close_path(cr);
    fillOutlined(cr, Rgb::hex(0xB8392C), 3);
    ellipsePath(cr, X(0), Y(16), 5, 4);
    setColour(cr, skin.shade(-0.2));
    cairo_fill(cr);
    // Small chef's hat, a little squat so its puffs stay inside the picture.
    cairo_save(cr);
    cairo_translate(cr, 0, Y(-44));
    cairo_scale(cr, 1, 0.78);
    toque(cr, X(-4), 0, 96, 70);
    cairo_restore(cr);
    cairo_restore(cr);
}

void drawKidCookLids(cairo_t* cr, double cx, double cy) {
    // The lids take the face's own gradient (its span relative to the eyes) and a hard
    // edge, so that only the closed lash line shows.
    const Rgb skin = Rgb::hex(0xF6C49A);
    for (int side = -1; side <= 1; side += 2) {
        const double lx = cx + side * 16;
        cairo_save(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        ellipsePath(cr, lx, cy, 10.5, 12.5);
        fillGradient(cr, cy - 44, cy + 68, skin.shade(0.28), skin.shade(-0.12));
        cairo_restore(cr);
        cairo_move_to(cr, lx - 8, cy - 1);
        cairo_curve_to(cr, lx - 4, cy + 5, lx + 4, cy + 5, lx + 8, cy - 1);
        strokeOutline(cr, 3);
    }
}

}  // namespace artgen::screen
