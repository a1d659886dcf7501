/*
 * Feeds hand-built SDL events through one translator and checks the engine events that come out.
 * The fixture keeps a View, which turns window points into design points, and a translator whose
 * state lasts from one event to the next, so the order of events within a test matters. The
 * parameterised suite checks coordinates alone. The other tests follow a mouse press, touch
 * fingers, keys and window changes through whole sequences, including events that must yield
 * nothing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/backend/sdl/SdlInputTranslator.h"

using namespace engine;
using Type = PlatformEvent::Type;

namespace {

// A press of the left button from an ordinary mouse unless told otherwise; passing
// SDL_TOUCH_MOUSEID as which makes it SDL's mouse copy of a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards, not
// as window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks the extra key-down events SDL sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // The frame size is left alone here; tests that depend on a stretched window set it
    // themselves.
    void SetUp() override { view.setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit); }
    // Starts from an empty list on each call, so the result holds just what this one event
    // produced, while the translator keeps what it learned from earlier ones.
    std::vector<PlatformEvent> feed(const SDL_Event& e) {
        std::vector<PlatformEvent> out;
        input.translate(e, view, out);
        return out;
    }
    std::vector<Type> types(const SDL_Event& e) {
        std::vector<Type> t;
        for (const auto& p : feed(e))
            t.push_back(p.type);
        return t;
    }
    View view;
    SdlInputTranslator input;
};

// Window points (window units, origin top left) against design points (origin bottom
// left) for windows stretched every way; a HiDPI window reports the mouse in window
// units however many pixels its drawable has, so its frame size is set in those units.
struct MappingCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    Size window;
    bool isFinger;
    Vec2 input;  // window units, or normalised for fingers
    Vec2 design;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

class SdlInputMappingTest : public SdlInputTranslatorTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(SdlInputMappingTest, MapsToDesignCoordinates) {
    const MappingCase& c = GetParam();
    // SetUp has already fixed the design size, so only the window varies. ExactFit scales each
    // axis on its own: in a 1920 x 640 window, (960, 160) gives x = 960 * 960 / 1920 = 480 and y =
    // 640 - 160 = 480.
    view.setFrameSize(c.window);
    // Mouse events carry whole numbers, so a mouse case with a fraction in its input would be cut
    // off here.
    const SDL_Event down =
        c.isFinger ? finger(SDL_FINGERDOWN, 7, c.input.x, c.input.y)
                   : mouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.input.x), static_cast<int>(c.input.y));
    const auto out = feed(down);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, Type::Touch);
    EXPECT_EQ(out[0].phase, TouchPhase::Began);
    EXPECT_NEAR(out[0].point.x, c.design.x, 0.01);
    EXPECT_NEAR(out[0].point.y, c.design.y, 0.01);
}

// Two more traced by hand: 1280 x 800 with (640, 400) gives 640 * 960 / 1280 = 480 and 640 - 400 *
// 640 / 800 = 320; the finger at (0.25, 0.75) gives 0.25 * 960 = 240 and (1 - 0.75) * 640 = 160
// whatever the window size.
INSTANTIATE_TEST_SUITE_P(
    Windows, SdlInputMappingTest,
    ::testing::Values(MappingCase{"designSizeTopLeft", {960, 640}, false, {0, 0}, {0, 640}},
                      MappingCase{"designSizeBottomRight", {960, 640}, false, {960, 640}, {960, 0}},
                      MappingCase{"stretchedWide", {1920, 640}, false, {960, 160}, {480, 480}},
                      MappingCase{"stretchedTall", {480, 960}, false, {120, 960}, {240, 0}},
                      MappingCase{"hiDpiInWindowUnits", {1280, 800}, false, {640, 400}, {480, 320}},
                      MappingCase{"fingerNormalised", {1920, 1280}, true, {0.25f, 0.75f}, {240, 160}},
                      MappingCase{"fingerStretched", {800, 600}, true, {1.0f, 0.0f}, {960, 640}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SdlInputTranslatorTest, MouseIsOneFingerWhileTheLeftButtonIsHeld) {
    // Hovering is no touch: motion counts only between a left press and its release.
    EXPECT_TRUE(feed(mouseMotion(10, 10)).empty());
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)).empty());
    auto began = feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 40));
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].phase, TouchPhase::Began);
    // The mouse owns touch id 0; fingers are numbered from 1, so the two cannot be confused.
    EXPECT_EQ(began[0].touchId, 0);
    auto moved = feed(mouseMotion(120, 40));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    // With no frame size set the scale is one to one and only y is flipped: 640 - 40 = 600.
    EXPECT_EQ(moved[0].point, Vec2(120, 600));
    auto ended = feed(mouseButton(SDL_MOUSEBUTTONUP, 130, 50));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(feed(mouseMotion(140, 50)).empty());
    // A release without a press before it must not end a touch that never began.
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONUP, 140, 50)).empty());
}

TEST_F(SdlInputTranslatorTest, TouchScreenTapArrivesOnceAsAFinger) {
    // SDL mirrors a tap as mouse events from SDL_TOUCH_MOUSEID; only the finger counts.
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(feed(mouseMotion(12, 10, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONUP, 12, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());

    auto down = feed(finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_GE(down[0].touchId, 1);
    auto second = feed(finger(SDL_FINGERDOWN, 43, 0.1f, 0.1f));
    ASSERT_EQ(second.size(), 1u);
    // Two fingers down together need different ids, and the first must keep its id when it moves.
    EXPECT_NE(second[0].touchId, down[0].touchId);
    auto moved = feed(finger(SDL_FINGERMOTION, 42, 0.6f, 0.5f));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].touchId, down[0].touchId);
    auto up = feed(finger(SDL_FINGERUP, 42, 0.6f, 0.5f));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].phase, TouchPhase::Ended);
    // Once lifted, finger 42 is forgotten, so a late motion starts nothing.
    EXPECT_TRUE(feed(finger(SDL_FINGERMOTION, 42, 0.7f, 0.5f)).empty());
}

TEST_F(SdlInputTranslatorTest, KeysReleaseAsEngineKeyCodes) {
    struct KeyCase {
        SDL_Keycode sym;
        KeyCode code;
    };
    for (const KeyCase& k :
         {KeyCase{SDLK_ESCAPE, KeyCode::Back}, KeyCase{SDLK_AC_BACK, KeyCode::Back}, KeyCase{SDLK_F12, KeyCode::F12},
          KeyCase{SDLK_t, KeyCode::T}, KeyCase{SDLK_a, KeyCode::Other}}) {
        auto out = feed(key(SDL_KEYUP, k.sym));
        // At least one, not exactly one, because F12 yields a second event.
        ASSERT_GE(out.size(), 1u);
        EXPECT_EQ(out[0].type, Type::KeyReleased);
        EXPECT_EQ(out[0].key, k.code) << k.sym;
    }
    // The plain key release comes first and the screenshot request after it.
    EXPECT_EQ(types(key(SDL_KEYUP, SDLK_F12)), (std::vector<Type>{Type::KeyReleased, Type::Screenshot}));
    EXPECT_EQ(types(key(SDL_KEYDOWN, SDLK_ESCAPE)), std::vector<Type>{Type::KeyPressed});
    EXPECT_TRUE(feed(key(SDL_KEYDOWN, SDLK_ESCAPE, 1)).empty());
}

TEST_F(SdlInputTranslatorTest, MinimiseAndFocusReachTheLifecycleHooksOnce) {
    // Setting up an OpenGL renderer hides and shows the window: no lifecycle change.
    EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_SHOWN)).empty());
    EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_HIDDEN)).empty());
    EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_SHOWN)).empty());
    ASSERT_EQ(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)).size(), 1u);
    // The held finger is cancelled: its release would never come.
    auto out = feed(window(SDL_WINDOWEVENT_MINIMIZED));
    // The cancelled touch has to come before EnterBackground, so game code drops the finger before
    // it is paused.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, Type::Touch);
    EXPECT_EQ(out[0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(out[1].type, Type::EnterBackground);
    EXPECT_TRUE(input.isMinimized());
    // Already in the background, so losing focus as well must not announce it a second time.
    EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_FOCUS_LOST)).empty());
    // Restoring the window is not enough to return; the foreground event waits for focus.
    EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_RESTORED)).empty());
    EXPECT_EQ(types(window(SDL_WINDOWEVENT_FOCUS_GAINED)), std::vector<Type>{Type::EnterForeground});
    EXPECT_FALSE(input.isInBackground());

    // Focus alone, without minimising, also moves between background and foreground.
    EXPECT_EQ(types(window(SDL_WINDOWEVENT_FOCUS_LOST)), std::vector<Type>{Type::EnterBackground});
    EXPECT_EQ(types(window(SDL_WINDOWEVENT_FOCUS_GAINED)), std::vector<Type>{Type::EnterForeground});
    EXPECT_EQ(types(window(SDL_WINDOWEVENT_CLOSE)), std::vector<Type>{Type::Quit});
    EXPECT_EQ(types(window(SDL_WINDOWEVENT_SIZE_CHANGED)), std::vector<Type>{Type::Resized});
}

}  // namespace
