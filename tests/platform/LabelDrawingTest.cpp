/*
 * These tests check when a label turns its text into a picture of its own and when it lays the
 * text out from a glyph atlas. They watch the label's raster counters and read pixels back from
 * the headless display. The fixture gives each test a fresh display, engine and scene; a label
 * joins the scene, engine.frame() runs one step and drawFrame() draws it before any pixel is read.
 * The rasteriser is set statically for labels as a whole, so a test that swaps it must put the
 * display's own one back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessEngineFixture.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

class LabelDrawingTest : public platformtest::HeadlessEngineFixture {};

// Counts pixels with green above 200, so it suits text drawn in a strong green. Bounds are
// truncated and the far edges left out: a box from x 10.6 to 20.4 reads columns 10 to 19.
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
    Ref<Label> label = Label::createWithTTF("abc", platformtest::kFontPath, 32);
    ASSERT_TRUE(label);
    label->setTextColor({0, 255, 0, 255});
    label->setPosition(Vec2(480, 320));
    scene->addChild(label);
    engine.frame(1.0 / 60);
    drawFrame();
    // The baseline is taken after a full frame, so rasterising put off until drawing is already in
    // it.
    const int first = label->rasterCount();
    EXPECT_GE(first, 1);
    for (int i = 0; i < 5; ++i) {
        engine.frame(1.0 / 60);
        drawFrame();
    }
    EXPECT_EQ(label->rasterCount(), first);
    // Setting the same text again must not count as a change.
    label->setString("abc");
    drawFrame();
    EXPECT_EQ(label->rasterCount(), first);
    label->setString("abd");
    drawFrame();
    // A second draw of the new text shows that one change costs one raster, not one per frame.
    drawFrame();
    EXPECT_EQ(label->rasterCount(), first + 1);

    // The text is drawn inside the label's bounding box and nowhere else.
    const Rect box = label->getBoundingBox();
    EXPECT_GT(box.size.width, 30);
    EXPECT_GT(countBright(*display, box), 40);
    // This strip ends two pixels short of the box: with the left edge at 450 it reads columns 410
    // to 447.
    EXPECT_EQ(countBright(*display, Rect(box.minX() - 40, box.minY(), 38, box.size.height)), 0);
}

// Passes text on to the display's rasteriser but has no glyph atlas, so labels made while
// it is installed rasterise their whole text.
class WholeTextRasterizer : public FontRasterizer {
public:
    // Keeps only a reference, so the wrapped rasteriser must outlive this object.
    explicit WholeTextRasterizer(FontRasterizer& inner) : inner_(inner) {}
    Ref<Texture> renderText(const std::string& fontPath, float size, const std::string& text, Color4B colour,
                            std::string& error) override {
        return inner_.renderText(fontPath, size, text, colour, error);
    }

private:
    FontRasterizer& inner_;
};

TEST_F(LabelDrawingTest, ACounterCountsUpWithoutRasterisingAnything) {
    Ref<Label> label = Label::createWithTTF("0", platformtest::kFontPath, 20);
    ASSERT_TRUE(label);
    scene->addChild(label);
    label->setPosition(Vec2(480, 320));
    // The total is shared between labels, so only its difference over this test means something.
    const long before = Label::totalRasterCount();
    float widest = 0;
    for (int n = 0; n <= 250; ++n) {
        label->setString(std::to_string(n));
        engine.frame(1.0 / 60);
        drawFrame();
        widest = std::max(widest, label->getContentSize().width);
    }
    label->setString("1:05");
    label->setString("+30 %");
    EXPECT_TRUE(label->usesGlyphAtlas());
    EXPECT_EQ(label->rasterCount(), 0);
    EXPECT_EQ(Label::totalRasterCount(), before);
    // Shows that the counter really was laid out as it grew to three digits; a label that did
    // nothing would also have a raster count of zero.
    EXPECT_GT(widest, 20);

    // Anything else is still rasterised.
    label->setString("x2");
    EXPECT_FALSE(label->usesGlyphAtlas());
    // No frame is drawn after setString(), so the raster must already be counted by now.
    EXPECT_EQ(label->rasterCount(), 1);
}

class AtlasText : public platformtest::HeadlessEngineFixture, public ::testing::WithParamInterface<const char*> {};

// A number laid out from the atlas looks exactly as the same text rasterised whole: same
// size, same pixels, at a whole and at a fractional position.
TEST_P(AtlasText, MatchesTheWholeTextRasterised) {
    const std::string text = GetParam();
    // Declared outside the loop so that it outlives the labels made through it.
    WholeTextRasterizer whole(display->fontRasterizer());
    for (const Vec2 at : {Vec2(300, 200), Vec2(600.4f, 420.6f)}) {
        Ref<Label> fromAtlas = Label::createWithTTF(text, platformtest::kFontPath, 24);
        Label::setRasterizer(&whole);
        Ref<Label> rasterised = Label::createWithTTF(text, platformtest::kFontPath, 24);
        // Put back before the assertions, which may leave the test early, and before the next
        // round makes its atlas label.
        Label::setRasterizer(&display->fontRasterizer());
        ASSERT_TRUE(fromAtlas && rasterised);
        ASSERT_TRUE(fromAtlas->usesGlyphAtlas());
        ASSERT_FALSE(rasterised->usesGlyphAtlas());
        EXPECT_EQ(fromAtlas->getContentSize(), rasterised->getContentSize());

        // Draws one label alone and returns its box with a margin of two pixels, so that stray
        // pixels just outside count as a difference too. Removing the label at the end keeps it
        // out of the other one's frame; the caller's Ref keeps it alive.
        const auto frameOf = [&](Label* label) {
            label->setTextColor({250, 240, 10, 255});
            label->setPosition(at);
            scene->addChild(label);
            engine.frame(1.0 / 60);
            drawFrame();
            const Rect box = label->getBoundingBox();
            std::vector<uint32_t> pixels;
            for (int y = static_cast<int>(box.minY()) - 2; y < static_cast<int>(box.maxY()) + 2; ++y) {
                for (int x = static_cast<int>(box.minX()) - 2; x < static_cast<int>(box.maxX()) + 2; ++x) {
                    const Color4B c = display->pixelAt(x, y);
                    pixels.push_back(uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a);
                }
            }
            label->removeFromParent();
            return pixels;
        };
        const std::vector<uint32_t> a = frameOf(fromAtlas), b = frameOf(rasterised);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_TRUE(a == b) << "'" << text << "' at " << at.x << ", " << at.y;
        // Two blank frames would also be equal, so some text must be visible. Red sits in the top
        // byte and is 250 in the text colour.
        EXPECT_GT(std::count_if(a.begin(), a.end(), [](uint32_t p) { return (p >> 24) > 200; }), 10);
    }
}

// Without a naming function gtest numbers the cases, which allows texts such as "99 %" that are no
// valid test names.
INSTANTIATE_TEST_SUITE_P(Numbers, AtlasText, ::testing::Values("0", "7", "1234567890", "2026", "+30", "12:45", "99 %"));

TEST_F(LabelDrawingTest, MissingFontLeavesAReportNotACrash) {
    platformtest::LogCapture log;
    Ref<Label> label = Label::createWithTTF("x", dir.file("absent.ttf"), 20);
    // Either outcome is accepted, no label or one without its font; two draws then check that the
    // report is not repeated for each frame.
    if (label) {
        scene->addChild(label);
        drawFrame();
        drawFrame();
    }
    EXPECT_EQ(log.count("absent.ttf"), 1) << log.joined();
}

}  // namespace
