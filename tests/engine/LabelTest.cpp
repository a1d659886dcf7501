// Labels: rasterised only on change, sized by their text or dimensions, aligned in them.

#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

// Checks labels against a fake rasterizer whose pictures are 10 units wide per character and as
// tall as the font size, so the expected sizes can be worked out by hand. The rasterizer is set on
// the Label class and not on one label, so the fixture installs it before each test and clears it
// afterwards, before its own member is destroyed.
class Labels : public EngineTest {
protected:
    Labels() { Label::setRasterizer(&rasterizer); }
    ~Labels() override { Label::setRasterizer(nullptr); }
    FakeRasterizer rasterizer;
};

TEST_F(Labels, RasterisesOnlyWhenTextOrColourChange) {
    Ref<Label> label = Label::createWithTTF("12", "fonts/arial.ttf", 20);
    EXPECT_EQ(label->rasterCount(), 1);
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Setting the same text or colour again must not cause new work, and neither must drawing five
    // frames.
    label->setString("12");
    label->setTextColor(label->getTextColor());
    scene->addChild(label);
    RecordingRenderer renderer;
    for (int i = 0; i < 5; ++i)
        engine.draw(renderer);
    EXPECT_EQ(label->rasterCount(), 1);
    label->setString("123");
    EXPECT_EQ(label->rasterCount(), 2);
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
    label->setTextColor({255, 0, 0, 255});
    EXPECT_EQ(label->rasterCount(), 3);
}

// The box spans x 200..300 and y 100..150. The text is only 40 x 10, so aligned to the top left it
// runs from (200, 150) down to (240, 140).
TEST_F(Labels, TextSitsAtTheTopLeftOfItsDimensions) {
    Ref<Label> label =
        Label::createWithTTF("abcd", "fonts/arial.ttf", 10, Size(100, 50), TextHAlignment::Left, TextVAlignment::Top);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(200, 100);
    scene->addChild(label);
    EXPECT_EQ(label->getContentSize(), Size(100, 50));
    RecordingRenderer renderer;
    engine.draw(renderer);
    ASSERT_EQ(renderer.quads.size(), 1u);
    const Vertex* v = renderer.quads[0].v;
    EXPECT_TRUE(near(Vec2(v[0].x, v[0].y), Vec2(200, 150)));  // top-left of the box
    EXPECT_TRUE(near(Vec2(v[2].x, v[2].y), Vec2(240, 140)));  // 40 x 10 of text
}

TEST_F(Labels, MissingFontLeavesABlankLabelAndIsReportedOnce) {
    LogCapture logs;
    // Set before the label is created, so the first rasterising fails as well as the one after
    // setString; together they log one line.
    rasterizer.failFonts = true;
    Ref<Label> label = Label::createWithTTF("hello", "fonts/gone.ttf", 12);
    label->setString("again");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(logs.count("font 'fonts/gone.ttf'"), 1);
    scene->addChild(label);
    RecordingRenderer renderer;
    engine.draw(renderer);
    EXPECT_TRUE(renderer.quads.empty());
}

}  // namespace
}  // namespace engine::testing
