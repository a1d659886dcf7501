/*
 * Draws a text label through the headless engine and reads pixels back, to check how often the
 * text is rasterised, where it lands and what an unusable font leaves in the log. A label is
 * attached to the fixture's scene first and the frame drawn after, because the checks look at what
 * drawing did.
 */
#include <gtest/gtest.h>

#include "HeadlessEngineFixture.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

class LabelDrawingTest : public platformtest::HeadlessEngineFixture {};

int countBright(const HeadlessDisplay& display, Rect box) {
    int n = 0;
    for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
            n += display.pixelAt(x, y).g > 200 ? 1 : 0;
        }
    }
    return n;
}

TEST_F(LabelDrawingTest, RasterisesOnlyWhenTheTextChanges) {
    Ref<Label> label = Label::createWithTTF("120", platformtest::kFontPath, 32);
    ASSERT_TRUE(label);
    label->setTextColor({0, 255, 0, 255});
    label->setPosition(Vec2(480, 320));
    scene->addChild(label);
    engine.frame(1.0 / 60);
    drawFrame();
    const int first = label->rasterCount();
    EXPECT_GE(first, 1);
    for (int i = 0; i < 5; ++i) {
        engine.frame(1.0 / 60);
        drawFrame();
    }
    // Compared with `first` rather than with 1, so the test does not fix how many rasterisations
    // the first draw may take.
    EXPECT_EQ(label->rasterCount(), first);
    label->setString("120");
    drawFrame();
    EXPECT_EQ(label->rasterCount(), first);
    label->setString("121");
    drawFrame();
    // A second draw of the same text must add nothing, so the count grows by one for the change
    // and not by one per frame.
    drawFrame();
    EXPECT_EQ(label->rasterCount(), first + 1);

    // The text is drawn inside the label's bounding box and nowhere else.
    const Rect box = label->getBoundingBox();
    EXPECT_GT(box.size.width, 30);
    EXPECT_GT(countBright(*display, box), 40);
    // The strip runs from 40 to 2 units left of the box; the gap of 2 keeps edge pixels out of the
    // count.
    EXPECT_EQ(countBright(*display, Rect(box.minX() - 40, box.minY(), 38, box.size.height)), 0);
}

TEST_F(LabelDrawingTest, MissingFontLeavesAReportNotACrash) {
    platformtest::LogCapture log;
    Ref<Label> label = Label::createWithTTF("x", dir.file("absent.ttf"), 20);
    if (label) {
        scene->addChild(label);
        drawFrame();
        drawFrame();
    }
    EXPECT_EQ(log.count("absent.ttf"), 1) << log.joined();
}

}  // namespace
