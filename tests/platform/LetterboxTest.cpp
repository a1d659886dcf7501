// The game's screen in a window of any shape, and the input mapped through it: what is
// drawn inside the rectangle is what is touched, and a press on a bar touches nothing.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlInputTranslator.h"

using namespace engine;
using Type = PlatformEvent::Type;

namespace {

const Size kDesign(960, 640);

// One window size and the rectangle, in window units, that the 960 by 640 design should fill
// inside it.
struct BoxCase {
    const char* name;
    Size window;
    Rect screen;
};

// gtest finds this by argument type and prints the case's name when a check fails.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class LetterboxShape : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxShape, IsTheLargestCentredThreeByTwoRectangle) {
    const BoxCase& c = GetParam();
    const Rect r = letterbox(c.window, kDesign);
    EXPECT_EQ(r, c.screen);
    // Never outside the window, and the picture is never stretched by more than the
    // rounding of one unit.
    EXPECT_GE(r.minX(), 0);
    EXPECT_GE(r.minY(), 0);
    EXPECT_LE(r.maxX(), c.window.width);
    EXPECT_LE(r.maxY(), c.window.height);
    // One unit of rounding in the height shifts the ratio by about 1.5 / height, which is the
    // tolerance. A 700 by 467 picture has the ratio 1.4989, off by 0.0011, where 1.5 / 467 allows
    // 0.0032.
    EXPECT_NEAR(r.size.width / r.size.height, 1.5, 1.5 / r.size.height + 1e-6);
}

// Full HD is limited by its height: 1080 * 1.5 = 1620 wide, and the 300 units left over make two
// bars of 150. Offsets that fall on a half go down: 1001 - 960 = 41 gives 20, not 20.5. In the
// phone case 700 / 1.5 = 466.67 rounds to 467, and (1500 - 467) / 2 = 516.5 becomes 516.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxShape,
                         ::testing::Values(BoxCase{"designSize", {960, 640}, {0, 0, 960, 640}},
                                           BoxCase{"wideBarsLeftAndRight", {1440, 640}, {240, 0, 960, 640}},
                                           BoxCase{"tallBarsAboveAndBelow", {960, 1000}, {0, 180, 960, 640}},
                                           BoxCase{"doubleSizeHiDpi", {1920, 1280}, {0, 0, 1920, 1280}},
                                           BoxCase{"fullHdDisplay", {1920, 1080}, {150, 0, 1620, 1080}},
                                           BoxCase{"exactShapeOddSize", {1002, 668}, {0, 0, 1002, 668}},
                                           BoxCase{"oddWidthCentresOnAWholeUnit", {1001, 640}, {20, 0, 960, 640}},
                                           BoxCase{"minimumWindow", {480, 320}, {0, 0, 480, 320}},
                                           BoxCase{"phoneTallRoundsHeight", {700, 1500}, {0, 516, 700, 467}}),
                         [](const auto& p) { return std::string(p.param.name); });

// A zero size has no shape to fit, so either one alone is enough to give the empty rectangle.
TEST(Letterbox, EmptyWindowOrDesignGivesAnEmptyScreen) {
    EXPECT_EQ(letterbox({0, 0}, kDesign), Rect());
    EXPECT_EQ(letterbox({800, 600}, {0, 0}), Rect());
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL reports finger positions as fractions of the window, from 0 to 1, not in window units. The
// id is the same for each event built here, so a down and an up belong to one finger.
SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

// The translator set up as the windowed runner sets it: the view's frame is the screen
// rectangle, the translator knows the window around it.
class LetterboxedInput : public ::testing::Test {
protected:
    // The view learns only the size of the screen rectangle; its offset inside the window goes to
    // the translator. ExactFit may stretch each axis on its own, which is harmless here because
    // the rectangle already has the design's shape to within a unit. Call this before feeding
    // events, since the mapping depends on both.
    void setWindow(Size window) {
        view.setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
        const Rect screen = letterbox(window, kDesign);
        view.setFrameSize(screen.size);
        input.setScreen(window, screen);
    }
    // Each call returns only the events made from this one input. The translator itself lives on
    // between calls, which lets a press, a motion and a release form one touch.
    std::vector<PlatformEvent> feed(const SDL_Event& e) {
        std::vector<PlatformEvent> out;
        input.translate(e, view, out);
        return out;
    }
    View view;
    SdlInputTranslator input;
};

struct PressCase {
    const char* name;
    Size window;
    bool isFinger;
    Vec2 input;                  // window units, or normalised to the window for fingers
    std::optional<Vec2> design;  // none: the press lands on a bar
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds parameters to the plain fixture, so that the TEST_F cases below can use the same
// setWindow() and feed().
class LetterboxedPress : public LetterboxedInput, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LetterboxedPress, MapsThroughTheScreenOrTouchesNothing) {
    const PressCase& c = GetParam();
    setWindow(c.window);
    const auto out =
        feed(c.isFinger ? finger(SDL_FINGERDOWN, c.input.x, c.input.y)
                        : mouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.input.x), static_cast<int>(c.input.y)));
    if (!c.design) {
        // A press on a bar must start no touch at all; an event moved to the nearest edge would
        // press whatever the game shows there.
        EXPECT_TRUE(out.empty());
        // Its release touches nothing either.
        EXPECT_TRUE(feed(c.isFinger
                             ? finger(SDL_FINGERUP, c.input.x, c.input.y)
                             : mouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(c.input.x), static_cast<int>(c.input.y)))
                        .empty());
        return;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, Type::Touch);
    EXPECT_EQ(out[0].phase, TouchPhase::Began);
    EXPECT_NEAR(out[0].point.x, c.design->x, 0.01);
    EXPECT_NEAR(out[0].point.y, c.design->y, 0.01);
}

// Window y counts down from the top and design y counts up from the bottom, so window (240, 0) is
// design (0, 640). In the tall window y = 820 is 180 + 640, the screen's lower edge, which still
// counts as on it and maps to 0. The finger at (0.5, 0.25) is window (720, 160), then 720 - 240 =
// 480 and 640 - 160 = 480. The one at 0.05 is at x = 72, left of the screen's start at 240.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxedPress,
    ::testing::Values(PressCase{"wideCentre", {1440, 640}, false, {720, 320}, Vec2(480, 320)},
                      PressCase{"wideScreenTopLeft", {1440, 640}, false, {240, 0}, Vec2(0, 640)},
                      PressCase{"wideLeftBar", {1440, 640}, false, {100, 320}, std::nullopt},
                      PressCase{"wideRightBar", {1440, 640}, false, {1300, 320}, std::nullopt},
                      PressCase{"tallTopBar", {960, 1000}, false, {480, 90}, std::nullopt},
                      PressCase{"tallBottomLeftOfScreen", {960, 1000}, false, {0, 820}, Vec2(0, 0)},
                      PressCase{"hiDpiWindowUnits", {1920, 1280}, false, {960, 320}, Vec2(480, 480)},
                      PressCase{"fingerOnScreen", {1440, 640}, true, {0.5f, 0.25f}, Vec2(480, 480)},
                      PressCase{"fingerOnBar", {1440, 640}, true, {0.05f, 0.5f}, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// The screen covers x from 240 to 1200. A touch that began on it is clamped instead of dropped:
// (50, 700) lies beyond the left and lower edges and gives (0, 0). The release at (1400, 10) is
// cut to 960 in x, while y is inside and gives 640 - 10 = 630.
TEST_F(LetterboxedInput, HeldFingerSlidingOntoABarStaysAtTheScreenEdge) {
    setWindow({1440, 640});
    ASSERT_EQ(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 320)).size(), 1u);
    const auto moved = feed(mouseMotion(50, 700));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].point, Vec2(0, 0));
    const auto ended = feed(mouseButton(SDL_MOUSEBUTTONUP, 1400, 10));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
    EXPECT_EQ(ended[0].point, Vec2(960, 630));
}

TEST_F(LetterboxedInput, FullscreenKeysToggleAndReachTheGameAsNoKey) {
    setWindow({960, 640});
    for (const SDL_Event& press : {key(SDL_KEYDOWN, SDLK_F11), key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT),
                                   key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT)}) {
        const auto out = feed(press);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, Type::ToggleFullscreen);
    }
    // Alt let go first: Enter's release still belongs to the toggle, not to the game.
    EXPECT_TRUE(feed(key(SDL_KEYUP, SDLK_RETURN)).empty());
    EXPECT_TRUE(feed(key(SDL_KEYUP, SDLK_F11)).empty());
    EXPECT_TRUE(feed(key(SDL_KEYUP, SDLK_KP_ENTER, KMOD_RALT)).empty());
    // Held down, the key repeats without toggling again.
    SDL_Event repeat = key(SDL_KEYDOWN, SDLK_F11);
    repeat.key.repeat = 1;
    EXPECT_TRUE(feed(repeat).empty());
}

// Without Alt, Enter is an ordinary key, and Escape reaches the game as Back. Escape is released
// here without a press before it, and the release is still passed on.
TEST_F(LetterboxedInput, EnterAndEscapeKeepTheirMeaning) {
    setWindow({1920, 1080});
    auto pressed = feed(key(SDL_KEYDOWN, SDLK_RETURN));
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].type, Type::KeyPressed);
    EXPECT_EQ(pressed[0].key, KeyCode::Enter);
    auto released = feed(key(SDL_KEYUP, SDLK_ESCAPE));
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].type, Type::KeyReleased);
    EXPECT_EQ(released[0].key, KeyCode::Back);
}

}  // namespace
