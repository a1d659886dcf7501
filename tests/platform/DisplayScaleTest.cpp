// The first window's size on displays of every density and size.
#include <gtest/gtest.h>

#include <ostream>

#include "PlatformTestSupport.h"
#include "engine/backend/sdl/SdlDisplayScale.h"

using namespace engine;

namespace {

// The window expected for a 960 by 640 design at the given scale; a usable size of 0 by 0 stands
// for an unknown display.
struct SizeCase {
    const char* name;
    float scale;
    Size usable;
    Size window;
};

// GoogleTest finds this by argument lookup and prints the name instead of raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstWindowSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FirstWindowSize, ScalesForTheDisplayAndFitsOnIt) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(firstWindowSize({960, 640}, c.scale, c.usable), c.window);
}

// The two shrunken windows have nine tenths of the usable height and keep the 3:2 shape: 1400
// gives 1260 and a width of 1890, 576 gives 518 and 777. With an unknown display nothing limits
// the scaled 1920 by 1280.
INSTANTIATE_TEST_SUITE_P(
    Displays, FirstWindowSize,
    ::testing::Values(SizeCase{"usualDensity", 1, {1920, 1050}, {960, 640}},
                      SizeCase{"doubleDensity", 2, {3840, 2100}, {1920, 1280}},
                      SizeCase{"oneAndAHalf", 1.5f, {2880, 1600}, {1440, 960}},
                      SizeCase{"doubleDensityOnASmallDisplayShrinksKeepingItsShape", 2, {2560, 1400}, {1890, 1260}},
                      SizeCase{"smallNetbookScreen", 1, {1024, 576}, {777, 518}},
                      SizeCase{"unknownDisplay", 2, {0, 0}, {1920, 1280}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DesktopScale, FollowsTheUsersGtkScale) {
    platformtest::ScopedEnv gdk("GDK_SCALE", "2");
    EXPECT_EQ(desktopScale(0), 2.0f);
}

TEST(DesktopScale, IgnoresANonsenseGtkScale) {
    platformtest::ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    // Not a number, so it must count as unset and leave the scale at 1.
    platformtest::ScopedEnv gdk("GDK_SCALE", "huge");
    // No video subsystem, no X display: nothing else says the display is dense.
    platformtest::ScopedEnv display("DISPLAY", nullptr);
    EXPECT_EQ(desktopScale(0), 1.0f);
}

}  // namespace
