// When the loop paces itself: at once without vsync, and as soon as a renderer that
// reports vsync is seen presenting faster than the display refreshes.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/backend/sdl/FramePacer.h"

using engine::FramePacer;

namespace {

struct PacingCase {
    const char* name;
    bool vsyncReported;
    double displayHz;
    double framesPerSecond;  // what the loop measures
    bool selfPaced;          // after a warm-up and one full window of frames
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.name;
}

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, FallsBackToTheTimerOnlyWhenVsyncDoesNotHold) {
    const PacingCase& c = GetParam();
    FramePacer pacer(c.vsyncReported, 1.0 / c.displayHz);
    EXPECT_EQ(pacer.selfPaced(), !c.vsyncReported);
    int fellBack = 0;
    for (int i = 0; i < FramePacer::kWarmUpFrames + FramePacer::kWindowFrames; ++i) {
        pacer.recordFrame(1.0 / c.framesPerSecond);
        fellBack += pacer.justFellBack();
    }
    EXPECT_EQ(pacer.selfPaced(), c.selfPaced);
    EXPECT_EQ(fellBack, c.vsyncReported && c.selfPaced ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Loops, FramePacing,
                         ::testing::Values(PacingCase{"noVsync", false, 60, 60, true},
                                           PacingCase{"vsyncHeldAt60", true, 60, 60, false},
                                           PacingCase{"vsyncHeldWithSomeSlowFrames", true, 60, 50, false},
                                           PacingCase{"vsyncReportedButSoftware132fps", true, 60, 132, true},
                                           PacingCase{"vsyncReportedButSoftware160fps", true, 60, 160, true},
                                           PacingCase{"vsyncHeldOnA144HzDisplay", true, 144, 144, false},
                                           PacingCase{"vsyncIgnoredOnA144HzDisplay", true, 144, 400, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FramePacer, SlowStartFramesAreNotCountedAndOneStallHidesNothing) {
    FramePacer pacer(true, 1.0 / 60);
    // Loading and uploads make the first frames slow; a loop running free after them is
    // still caught within one window, even with a long stall in it.
    for (int i = 0; i < FramePacer::kWarmUpFrames; ++i)
        pacer.recordFrame(0.5);
    pacer.recordFrame(0.5);  // a dialog held the loop
    for (int i = 1; i < FramePacer::kWindowFrames; ++i)
        pacer.recordFrame(1.0 / 150);
    EXPECT_FALSE(pacer.selfPaced()) << "the stall lifts this window's average above the bar";
    for (int i = 0; i < FramePacer::kWindowFrames; ++i)
        pacer.recordFrame(1.0 / 150);
    EXPECT_TRUE(pacer.selfPaced());
    EXPECT_NEAR(pacer.measuredFps(), 150, 0.5);
}

}  // namespace
