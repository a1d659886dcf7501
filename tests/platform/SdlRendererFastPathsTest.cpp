// The renderer's shortcuts change cost, never the picture: hidden quads are left out,
// upright quads at their picture's size land on whole pixels with every texel shown, and
// opaque pictures are copied without blending only while nothing shows through them.
#include <gtest/gtest.h>

#include <vector>

#include "PlatformTestSupport.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlRenderer.h"

using namespace engine;
using platformtest::near;

namespace {

// These tests draw quads headless and check two things: the pixels that come out, and the
// renderer's own counts of skipped quads, drawn quads and unblended calls. Textures are built from
// pixel lists whose first row is the picture's top, while quads and sampled pixels use coordinates
// with y pointing up. The counters describe the last frame, so they are read after endFrame and
// before another frame begins. Most comparisons allow no colour difference, because a shortcut
// must give exactly the plain picture; only half-faded colours get a small margin for rounding.
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Corners TL TR BR BL of an upright quad with its bottom-left corner at (x, y).
std::vector<Vertex> upright(float x, float y, float w, float h, uint8_t alpha = 255) {
    // The first corner has the larger y but v = 0: y grows upwards on screen while texture rows
    // run downwards from the top.
    return {{x, y + h, 255, 255, 255, alpha, 0, 0},
            {x + w, y + h, 255, 255, 255, alpha, 1, 0},
            {x + w, y, 255, 255, 255, alpha, 1, 1},
            {x, y, 255, 255, 255, alpha, 0, 1}};
}

class SdlRendererFastPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal assertion in SetUp keeps the test body from running, so the tests use display
        // without checking it again.
        display = HeadlessDisplay::create(error);
        ASSERT_TRUE(display) << error;
        // These look at how quads reach SDL; copies from runs are checked against SDL's
        // own drawing in RunCopiesTest.
        display->sdlRenderer().setRunCopies(false);
    }
    // px must hold at least w * h colours, row by row, because only its address is passed on and
    // nothing here compares its length with the size.
    Ref<Texture> texture(int w, int h, const std::vector<Color4B>& px) {
        return display->textureSource().createTexture(w, h, px.data(), "test");
    }
    Ref<Texture> solid(Color4B c, int w = 8, int h = 8) {
        return texture(w, h, std::vector<Color4B>(static_cast<size_t>(w * h), c));
    }
    // Each call is a complete frame, cleared to the background first, so the last-frame counters
    // afterwards speak of this one quad.
    void drawOne(Texture* t, const std::vector<Vertex>& q, Color4B background = kBlue) {
        Renderer& r = display->renderer();
        r.beginFrame(background);
        r.drawQuad(t, q.data());
        r.endFrame();
    }
    SdlRenderer& stats() { return display->sdlRenderer(); }
    std::unique_ptr<HeadlessDisplay> display;
};

TEST_F(SdlRendererFastPathsTest, FullyTransparentQuadsAreLeftOutAndDrawNothing) {
    Ref<Texture> red = solid(kRed);
    Renderer& r = display->renderer();
    r.beginFrame(kBlue);
    // The vertex vector is a temporary that dies at the end of the statement, so drawQuad has to
    // read the four corners during the call and not keep the pointer.
    r.drawQuad(red, upright(10, 10, 8, 8, 0).data());
    r.drawQuad(nullptr, upright(40, 10, 8, 8, 0).data());
    // Alpha 1 is the smallest value that may not be skipped, which pins the shortcut to exactly
    // zero.
    r.drawQuad(red, upright(70, 10, 8, 8, 1).data());
    r.endFrame();
    EXPECT_EQ(stats().skippedLastFrame(), 2);
    EXPECT_EQ(stats().quadsLastFrame(), 1) << "an almost transparent quad is still drawn";
    EXPECT_TRUE(near(display->pixelAt(14, 14), kBlue, 0));
    EXPECT_TRUE(near(display->pixelAt(44, 14), kBlue, 0));
}

// A 10 x 6 picture whose first column is red, last column green and the rest white, with
// a green bottom row: a lost column or row shows.
class WholePixelTest : public SdlRendererFastPathsTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(WholePixelTest, AnUprightPictureAtItsOwnSizeShowsEveryTexelOnWholePixels) {
    constexpr int kW = 10, kH = 6;
    std::vector<Color4B> px(kW * kH, kWhite);
    for (int y = 0; y < kH; ++y) {
        px[static_cast<size_t>(y * kW)] = kRed;
        px[static_cast<size_t>(y * kW + kW - 1)] = kGreen;
    }
    // The two bottom corners are left out: the left one stays red and the right one is already
    // green, so the first and last columns keep one colour over their full height.
    for (int x = 1; x < kW - 1; ++x)
        px[static_cast<size_t>((kH - 1) * kW + x)] = kGreen;
    Ref<Texture> t = texture(kW, kH, px);
    const Vec2 at = GetParam();
    drawOne(t, upright(at.x, at.y, kW, kH));

    // The row through the middle of the picture and the column through its middle.
    const int row = static_cast<int>(at.y) + kH / 2, column = static_cast<int>(at.x) + kW / 2;
    std::vector<Color4B> across, down;
    // The scan starts two pixels before the picture and ends two after it, 15 pixels for a width
    // of 10, so a shift by one pixel is tolerated but a lost or extra column changes the count.
    for (int x = static_cast<int>(at.x) - 2; x < static_cast<int>(at.x) + kW + 3; ++x)
        if (!near(display->pixelAt(x, row), kBlue, 0)) across.push_back(display->pixelAt(x, row));
    // This scan goes upwards, which makes down.front() the bottom row.
    for (int y = static_cast<int>(at.y) - 2; y < static_cast<int>(at.y) + kH + 3; ++y)
        if (!near(display->pixelAt(column, y), kBlue, 0)) down.push_back(display->pixelAt(column, y));
    ASSERT_EQ(across.size(), static_cast<size_t>(kW));
    EXPECT_TRUE(near(across.front(), kRed, 0)) << across.front();
    EXPECT_TRUE(near(across.back(), kGreen, 0)) << across.back();
    for (size_t i = 1; i + 1 < across.size(); ++i)
        EXPECT_TRUE(near(across[i], kWhite, 0)) << i;
    ASSERT_EQ(down.size(), static_cast<size_t>(kH));
    EXPECT_TRUE(near(down.front(), kGreen, 0)) << "the bottom row is there";
}

// The places cover whole positions, exact halves, where rounding could go either way, and uneven
// fractions on both axes. The last one ends near x = 950.6, still inside the 960 wide design.
INSTANTIATE_TEST_SUITE_P(Places, WholePixelTest,
                         ::testing::Values(Vec2(20, 30), Vec2(20.25f, 30.75f), Vec2(20.5f, 30.5f), Vec2(20.4f, 30.6f),
                                           Vec2(20.75f, 30.25f), Vec2(22.044f, 30.5f), Vec2(22.92f, 40.3f),
                                           Vec2(940.6f, 623.4f)));

TEST_F(SdlRendererFastPathsTest, AScaledQuadIsNotSnapped) {
    Ref<Texture> red = solid(kRed, 4, 4);
    // The quad spans 10 to 18.5, so pixel 17 is fully covered. Drawn at the texture's own size of
    // 4 it would stop at 14 and leave that pixel blue.
    drawOne(red, upright(10, 10, 8.5f, 8.5f));
    EXPECT_TRUE(near(display->pixelAt(17, 14), kRed, 0)) << "the stretched picture reaches its far edge";
}

struct OpacityCase {
    const char* name;
    std::vector<Color4B> pixels;  // 2 x 2
    bool opaque;
};

class OpaqueTextureTest : public SdlRendererFastPathsTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(OpaqueTextureTest, OpacityIsFoundWhenThePictureIsLoaded) {
    EXPECT_EQ(texture(2, 2, GetParam().pixels)->isOpaque(), GetParam().opaque);
}

INSTANTIATE_TEST_SUITE_P(Pictures, OpaqueTextureTest,
                         ::testing::Values(OpacityCase{"AllOpaque", {kRed, kGreen, kBlue, kWhite}, true},
                                           OpacityCase{"OneTransparent", {kRed, kGreen, kBlue, {0, 0, 0, 0}}, false},
                                           OpacityCase{"OneHalf", {kRed, {0, 255, 0, 254}, kBlue, kWhite}, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(SdlRendererFastPathsTest, AnOpaquePictureAtFullOpacityIsCopiedWithoutBlending) {
    Ref<Texture> red = solid(kRed);
    drawOne(red, upright(10, 10, 8, 8));
    EXPECT_EQ(stats().unblendedCallsLastFrame(), 1);
    EXPECT_TRUE(near(display->pixelAt(14, 14), kRed, 0));
}

TEST_F(SdlRendererFastPathsTest, AFadingOpaquePictureStillBlends) {
    Ref<Texture> red = solid(kRed);
    drawOne(red, upright(10, 10, 8, 8, 128));
    EXPECT_EQ(stats().unblendedCallsLastFrame(), 0);
    // Red is 255 * 128 / 255 = 128, and the blue background keeps 255 * 127 / 255 = 127.
    EXPECT_TRUE(near(display->pixelAt(14, 14), {128, 0, 127, 255}, 3)) << display->pixelAt(14, 14);
    // The texture blends again for the next frame's plain draws of other quads.
    drawOne(red, upright(10, 10, 8, 8));
    // The full-opacity frame just before turned blending off for this same texture. If that
    // setting leaked into this frame, the pixel would be plain red instead of about a quarter red.
    drawOne(red, upright(10, 10, 8, 8, 64));
    EXPECT_TRUE(near(display->pixelAt(14, 14), {64, 0, 191, 255}, 3)) << display->pixelAt(14, 14);
}

TEST_F(SdlRendererFastPathsTest, APictureWithTransparencyAlwaysBlends) {
    std::vector<Color4B> px(64, kRed);
    px[0] = {0, 0, 0, 0};
    Ref<Texture> t = texture(8, 8, px);
    drawOne(t, upright(10, 10, 8, 8));
    EXPECT_EQ(stats().unblendedCallsLastFrame(), 0);
    // Texel 0 is the top-left one, and the quad covers y 10 to 18, so it lands on pixel (10, 17).
    EXPECT_TRUE(near(display->pixelAt(10, 17), kBlue, 0)) << "its transparent corner shows the background";
}

TEST_F(SdlRendererFastPathsTest, ARotatedOpaquePictureLeavesItsCornersAlone) {
    Ref<Texture> red = solid(kRed, 40, 40);
    std::vector<Vertex> q = upright(100, 100, 40, 40);
    // Turned 45 degrees about the centre (120, 120).
    for (Vertex& v : q) {
        const float dx = v.x - 120, dy = v.y - 120;
        // The corner (100, 140), for example, moves to about (91.7, 120), the left tip of the
        // diamond.
        v.x = 120 + (dx - dy) * 0.70710678f;
        v.y = 120 + (dx + dy) * 0.70710678f;
    }
    drawOne(red, q);
    EXPECT_TRUE(near(display->pixelAt(120, 120), kRed, 0));
    // This pixel lies inside the unturned square but about 17.5 from the centre on both axes.
    // Their sum of 35 exceeds the diamond's reach of 28.3, so red here would mean the picture was
    // copied as an upright box.
    EXPECT_TRUE(near(display->pixelAt(102, 102), kBlue, 0)) << display->pixelAt(102, 102);
}

}  // namespace
