/*
 * Renders text with the font rasterizer of a headless display and checks its size, colour, reuse
 * of open fonts and handling of bad ones. SetUp creates a new display for each test, and the tests
 * reach the rasterizer through it. Failures come back as a null texture with a message in the
 * caller's string, so the checks look at both.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlFontRasterizer.h"

using namespace engine;

namespace {

class SdlFontRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = HeadlessDisplay::create(error);
        ASSERT_TRUE(display) << error;
    }
    std::unique_ptr<HeadlessDisplay> display;
};

TEST_F(SdlFontRasterizerTest, RendersTextInItsColour) {
    std::string error;
    Ref<Texture> t = display->fontRasterizer().renderText(platformtest::kFontPath, 40, "HHHH", {255, 0, 0, 255}, error);
    ASSERT_TRUE(t) << error;
    EXPECT_GT(t->width(), t->height());
    EXPECT_GE(t->height(), 40);
    // Drawn 1:1 over black, the stems of the H's are red.
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // Texture row 0 belongs to y = h and the last row to y = 0, so the text stands upright with y
    // counted upwards. White vertices leave the texture's colour as it is.
    const Vertex q[4] = {{0, h, 255, 255, 255, 255, 0, 0},
                         {w, h, 255, 255, 255, 255, 1, 0},
                         {w, 0, 255, 255, 255, 255, 1, 1},
                         {0, 0, 255, 255, 255, 255, 0, 1}};
    display->renderer().beginFrame({0, 0, 0, 255});
    display->renderer().drawQuad(t, q);
    display->renderer().endFrame();
    int red = 0;
    // Scans one row at half the text's height, which crosses the letters; a minimum count leaves
    // room for softened edges.
    for (int x = 0; x < t->width(); ++x)
        red += display->pixelAt(x, t->height() / 2).r > 200 ? 1 : 0;
    EXPECT_GT(red, 8);
}

TEST_F(SdlFontRasterizerTest, OpensEachFontOncePerSize) {
    // openFontCount() is reached through the concrete type. The cast is unchecked, so it holds
    // only while the headless display uses this rasterizer.
    auto& fonts = static_cast<SdlFontRasterizer&>(display->fontRasterizer());
    std::string error;
    for (const char* text : {"a", "b", "c"}) {
        ASSERT_TRUE(fonts.renderText(platformtest::kFontPath, 20, text, {255, 255, 255, 255}, error)) << error;
    }
    EXPECT_EQ(fonts.openFontCount(), 1);
    // The same file at another size counts as another open font.
    ASSERT_TRUE(fonts.renderText(platformtest::kFontPath, 30, "a", {255, 255, 255, 255}, error));
    EXPECT_EQ(fonts.openFontCount(), 2);
}

TEST_F(SdlFontRasterizerTest, MissingOrBrokenFontIsAnError) {
    platformtest::TempDir dir;
    // The file exists and can be read but is no font, so this is a different failure from the
    // absent one.
    platformtest::writeBytes(dir.file("broken.ttf"), std::string(500, '\x01'));
    for (const std::string& path : {dir.file("absent.ttf"), dir.file("broken.ttf")}) {
        std::string error;
        EXPECT_FALSE(display->fontRasterizer().renderText(path, 20, "x", {255, 255, 255, 255}, error));
        EXPECT_FALSE(error.empty()) << path;
        // The failure is remembered, and reported the same way the second time.
        std::string again;
        // The text differs from the first call, so the remembered failure must belong to the font
        // and not to the string.
        EXPECT_FALSE(display->fontRasterizer().renderText(path, 20, "y", {255, 255, 255, 255}, again));
        EXPECT_EQ(again, error);
    }
}

TEST_F(SdlFontRasterizerTest, EmptyTextHasLineHeightAndNewlinesStackLines) {
    std::string error;
    FontRasterizer& fonts = display->fontRasterizer();
    Ref<Texture> empty = fonts.renderText(platformtest::kFontPath, 24, "", {255, 255, 255, 255}, error);
    Ref<Texture> one = fonts.renderText(platformtest::kFontPath, 24, "Level", {255, 255, 255, 255}, error);
    Ref<Texture> two = fonts.renderText(platformtest::kFontPath, 24, "Level\n12", {255, 255, 255, 255}, error);
    ASSERT_TRUE(empty && one && two) << error;
    EXPECT_EQ(empty->height(), one->height());
    // Empty text still gives a texture, at most 1 wide, whose height matches a line with letters.
    EXPECT_LE(empty->width(), 1);
    // The 2 pixels of slack allow a line step slightly smaller than the height of a single line.
    EXPECT_GE(two->height(), 2 * one->height() - 2);
}

}  // namespace
