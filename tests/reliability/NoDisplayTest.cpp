// Without a display the windowed game cannot start: it must say so clearly, point to
// --headless, and exit with a failure status at once (not hang, not crash).
#include <gtest/gtest.h>

#include <filesystem>

#include "GameProcess.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

struct DisplayCase {
    const char* name;
    const char* videoDriver;  // SDL_VIDEODRIVER, or null to leave it unset
};

std::ostream& operator<<(std::ostream& os, const DisplayCase& c) {
    return os << c.name;
}

class NoDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, ExitsNonZeroPointingToHeadless) {
    const DisplayCase& c = GetParam();
    const std::string work = freshWorkDir(std::string("nodisplay-") + c.name);
    std::map<std::string, std::optional<std::string>> env = {
        {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
    if (c.videoDriver) env["SDL_VIDEODRIVER"] = c.videoDriver;
    const RunResult r =
        runGame({"--assets", assetRoot(), "--data-dir", (fs::path(work) / "data").string()}, work, env, 20000);
    EXPECT_TRUE(r.exit.exited) << "the game did not exit by itself: " << r.exit.describe();
    EXPECT_NE(r.exit.code, 0) << "the game reported success without a display";
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << "the message does not mention --headless:\n" << r.err;
    EXPECT_NE(r.err.find("display"), std::string::npos) << "the message does not say a display is missing:\n" << r.err;
}

INSTANTIATE_TEST_SUITE_P(WhateverSdlIsAskedFor, NoDisplay,
                         testing::Values(DisplayCase{"DriverUnset", nullptr}, DisplayCase{"X11WithoutDisplay", "x11"},
                                         DisplayCase{"WaylandWithoutDisplay", "wayland"},
                                         DisplayCase{"UnknownDriver", "no-such-driver"}),
                         [](const testing::TestParamInfo<DisplayCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace reliability
