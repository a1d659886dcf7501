// The renderer on its own: raw quads in design coordinates drawn headless, checked by
// sampling pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlRenderer.h"

using namespace engine;
using platformtest::near;

namespace {

// These tests pass quads to the renderer and sample the finished frame, covering the coordinate
// convention, batching, colour modulation, turned texture coordinates, rotation and texture
// lifetime. A helper turns a design rect, a colour and an angle into four vertices in the corner
// order the renderer takes, and a fixture gives each test its own headless display. A test
// brackets its quads with beginFrame and endFrame, and only then reads pixels, counters or a saved
// picture. Several cases run both upright and rotated, since SDL's software renderer draws the two
// by different routes.
struct Quad {
    Vertex v[4];
};

// A quad over the design rect, corners TL TR BR BL, rotated clockwise about its centre.
Quad quad(Rect r, Color4B c, float rotationDegrees = 0) {
    const float cx = r.origin.x + r.size.width / 2, cy = r.origin.y + r.size.height / 2;
    // The maxY corners come first because y points up, and they pair with v = 0, the texture's top
    // row.
    const Vec2 corners[4] = {{r.minX(), r.maxY()}, {r.maxX(), r.maxY()}, {r.maxX(), r.minY()}, {r.minX(), r.minY()}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float rad = rotationDegrees * 3.14159265f / 180.0f;
    Quad q;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = corners[i];
        if (rotationDegrees != 0) {
            const float dx = p.x - cx, dy = p.y - cy;
            // With y up, these signs turn clockwise: at 90 degrees an offset of (0, 1) becomes (1,
            // 0), so what pointed up points right, and the top-left corner of a square moves to
            // its top right.
            p = Vec2(cx + dx * std::cos(rad) + dy * std::sin(rad), cy - dx * std::sin(rad) + dy * std::cos(rad));
        }
        // The corner keeps its own texture coordinates when rotated, so the picture turns together
        // with its quad.
        q.v[i] = Vertex{p.x, p.y, c.r, c.g, c.b, c.a, uv[i][0], uv[i][1]};
    }
    return q;
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = HeadlessDisplay::create(error);
        // Stops the test before its body runs, which would otherwise use a null display.
        ASSERT_TRUE(display) << error;
    }
    Ref<Texture> solidTexture(Color4B c, int w = 8, int h = 8) {
        std::vector<Color4B> px(static_cast<size_t>(w * h), c);
        return display->textureSource().createTexture(w, h, px.data(), "solid");
    }
    std::unique_ptr<HeadlessDisplay> display;
};

TEST_F(SdlRendererTest, DesignOriginIsBottomLeft) {
    Ref<Texture> red = solidTexture({255, 0, 0, 255});
    Renderer& r = display->renderer();
    r.beginFrame({0, 0, 255, 255});
    r.drawQuad(red, quad(Rect(0, 0, 20, 10), {255, 255, 255, 255}).v);
    r.endFrame();
    EXPECT_TRUE(near(display->pixelAt(5, 5), {255, 0, 0, 255}, 0)) << display->pixelAt(5, 5);
    EXPECT_TRUE(near(display->pixelAt(5, 12), {0, 0, 255, 255}, 0));
    // If y ran downwards, the quad would fill the top ten rows of the 640 high design and this
    // pixel would be red.
    EXPECT_TRUE(near(display->pixelAt(5, 635), {0, 0, 255, 255}, 0));
}

TEST_F(SdlRendererTest, BatchesConsecutiveQuadsOfOneTexture) {
    Ref<Texture> a = solidTexture({255, 0, 0, 255});
    Ref<Texture> b = solidTexture({0, 255, 0, 255});
    // Batches are what SDL draws; copies from runs are drawn one by one, not through SDL.
    display->sdlRenderer().setRunCopies(false);
    Renderer& r = display->renderer();
    r.beginFrame({0, 0, 0, 255});
    for (int i = 0; i < 3; ++i)
        r.drawQuad(a, quad(Rect(10.0f + 30 * i, 10, 20, 20), {255, 255, 255, 255}).v);
    r.drawQuad(b, quad(Rect(200, 10, 20, 20), {255, 255, 255, 255}).v);
    // The same texture as the first three quads, but the quad of b lies between them. Merging it
    // into the earlier batch would change the drawing order, so it has to open a new one.
    r.drawQuad(a, quad(Rect(300, 10, 20, 20), {255, 255, 255, 255}).v);
    r.drawQuad(nullptr, quad(Rect(400, 10, 20, 20), {0, 0, 255, 255}).v);
    r.drawQuad(nullptr, quad(Rect(430, 10, 20, 20), {0, 0, 255, 255}).v);
    r.endFrame();
    EXPECT_EQ(display->sdlRenderer().quadsLastFrame(), 7);
    // The runs are three quads of a, one of b, one of a, and two untextured ones that share a
    // call: 7 quads in 4 calls.
    EXPECT_EQ(display->sdlRenderer().drawCallsLastFrame(), 4);
    EXPECT_TRUE(near(display->pixelAt(75, 20), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(display->pixelAt(210, 20), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(display->pixelAt(440, 20), {0, 0, 255, 255}, 0));
}

// Vertex colours carry tint and opacity on both of the software renderer's paths: the
// plain copy it uses for axis-aligned quads and the triangle rasteriser for rotated ones.
struct ColourCase {
    const char* name;
    float rotation;
    // The expected colour is the texel multiplied by the vertex colour, then laid over the
    // background by the resulting alpha. For half alpha that gives 255 * 128 / 255 = 128 red over
    // 255 * 127 / 255 = 127 blue.
    Color4B texel, vertex, background, expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

class SdlRendererColourTest : public SdlRendererTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(SdlRendererColourTest, VertexColourModulatesTexture) {
    const ColourCase& c = GetParam();
    Ref<Texture> tex = solidTexture(c.texel);
    Renderer& r = display->renderer();
    r.beginFrame(c.background);
    r.drawQuad(tex, quad(Rect(100, 100, 200, 200), c.vertex, c.rotation).v);
    r.endFrame();
    // The sample is the centre of the quad, which rotation leaves in place, so one expected colour
    // serves both paths. The margin of 3 absorbs their different rounding.
    EXPECT_TRUE(near(display->pixelAt(200, 200), c.expected, 3)) << display->pixelAt(200, 200);
    // At 30 degrees the quad reaches about 137 from its centre, down to 63 on each axis, so this
    // point stays outside in every case.
    EXPECT_TRUE(near(display->pixelAt(50, 50), c.background, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SdlRendererColourTest,
    ::testing::Values(
        ColourCase{"opaque", 0, {200, 100, 50, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {200, 100, 50, 255}},
        ColourCase{"halfAlpha", 0, {255, 0, 0, 255}, {255, 255, 255, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},
        ColourCase{"tinted", 0, {255, 255, 255, 255}, {0, 255, 0, 255}, {0, 0, 0, 255}, {0, 255, 0, 255}},
        ColourCase{"rotatedOpaque", 30, {200, 100, 50, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {200, 100, 50, 255}},
        ColourCase{
            "rotatedHalfAlpha", 30, {255, 0, 0, 255}, {255, 255, 255, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},
        ColourCase{"rotatedTinted", 30, {255, 255, 255, 255}, {0, 255, 0, 255}, {0, 0, 0, 255}, {0, 255, 0, 255}}),
    [](const auto& p) { return std::string(p.param.name); });

// Sheets store some frames turned a quarter; their quads carry turned texture
// coordinates. SDL's software renderer would copy such a quad mirrored, not turned.
struct TurnedCase {
    const char* name;
    float rotation;
    bool perVertexColour;  // forces the triangle path
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TurnedCase& c, std::ostream* os) {
    *os << c.name;
}

class SdlRendererTurnedTest : public SdlRendererTest, public ::testing::WithParamInterface<TurnedCase> {};

TEST_P(SdlRendererTurnedTest, TurnedTextureCoordinatesTurnThePicture) {
    const TurnedCase& c = GetParam();
    // Four different corner colours tell a turn from a mirroring, which a picture with any
    // symmetry could hide.
    const Color4B tl{220, 30, 30, 255}, tr{30, 200, 30, 255}, bl{30, 30, 220, 255}, br{230, 220, 40, 255};
    // The texture's width of 40 runs along the 200 high side and its height of 20 along the 100
    // wide side, so both are stretched five times.
    const int tw = 40, th = 20;
    std::vector<Color4B> px(static_cast<size_t>(tw * th));
    for (int y = 0; y < th; ++y) {
        for (int x = 0; x < tw; ++x)
            px[static_cast<size_t>(y * tw + x)] = y < th / 2 ? (x < tw / 2 ? tl : tr) : (x < tw / 2 ? bl : br);
    }
    Ref<Texture> tex = display->textureSource().createTexture(tw, th, px.data(), "quadrants");
    // 100 wide, 200 tall on screen; u runs down the left edge, v along the top edge.
    Quad q = quad(Rect(300, 200, 100, 200), {255, 255, 255, 255}, c.rotation);
    // In the order TL TR BR BL: the screen's top-left corner shows the texture's top right, a
    // quarter turn counter-clockwise.
    const float uv[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        q.v[i].u = uv[i][0];
        q.v[i].v = uv[i][1];
    }
    // One vertex now differs from the others, so the quad no longer has a single colour. The step
    // of 1 in blue is too small to push a sampled colour past the margin of 2.
    if (c.perVertexColour) q.v[2].b = 254;
    Renderer& r = display->renderer();
    r.beginFrame({0, 0, 0, 255});
    r.drawQuad(tex, q.v);
    r.endFrame();
    // At fraction s along the top edge and t down the left edge the texture shows
    // uv = (1 - t, s).
    for (float s : {0.25f, 0.75f}) {
        for (float t : {0.25f, 0.75f}) {
            // Walking along the two edges from the top-left vertex works for the rotated quad too,
            // because it uses the vertices already turned. Upright, s = t = 0.25 gives (325, 350).
            const Vec2 p(q.v[0].x + s * (q.v[1].x - q.v[0].x) + t * (q.v[3].x - q.v[0].x),
                         q.v[0].y + s * (q.v[1].y - q.v[0].y) + t * (q.v[3].y - q.v[0].y));
            // For s = t = 0.25 this is u = 0.75, v = 0.25: upper half, right half, so the colour
            // expected is tr.
            const float u = 1 - t, v = s;
            const Color4B expected = v < 0.5f ? (u < 0.5f ? tl : tr) : (u < 0.5f ? bl : br);
            const Color4B got = display->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_TRUE(near(got, expected, 2)) << "s=" << s << " t=" << t << ": " << got << " expected " << expected;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Quads, SdlRendererTurnedTest,
                         ::testing::Values(TurnedCase{"upright", 0, false}, TurnedCase{"uprightTriangles", 0, true},
                                           TurnedCase{"rotated", 30, false}, TurnedCase{"rotatedTriangles", 30, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SdlRendererTest, SolidQuadBlendsWithItsAlpha) {
    Renderer& r = display->renderer();
    r.beginFrame({255, 255, 255, 255});
    r.drawQuad(nullptr, quad(Rect(0, 0, 960, 640), {0, 0, 0, 128}).v);
    r.endFrame();
    // The white background keeps 255 * 127 / 255 = 127 under black at alpha 128. A null texture
    // must blend just as a textured quad does.
    EXPECT_TRUE(near(display->pixelAt(480, 320), {127, 127, 127, 255}, 2)) << display->pixelAt(480, 320);
}

// The centre is (500, 300) and the tips lie 141.4 away. A point is inside when its two distances
// from the centre add up to less than that: 95 + 95 = 190 at (405, 205) is outside, while 130 at
// (500, 430) and 125 at (375, 300) are inside, although both lie beyond the unrotated square.
TEST_F(SdlRendererTest, RotatedQuadCoversItsDiamondOnly) {
    Ref<Texture> red = solidTexture({255, 0, 0, 255});
    Renderer& r = display->renderer();
    r.beginFrame({0, 0, 0, 255});
    r.drawQuad(red, quad(Rect(400, 200, 200, 200), {255, 255, 255, 255}, 45).v);
    r.endFrame();
    // The square's corners are cut away; its tips reach beyond the unrotated square.
    EXPECT_TRUE(near(display->pixelAt(405, 205), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near(display->pixelAt(500, 300), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(display->pixelAt(500, 430), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(display->pixelAt(375, 300), {255, 0, 0, 255}, 0));
}

TEST_F(SdlRendererTest, TextureOfAnotherRendererIsSkipped) {
    std::string error;
    // The second display stays alive for the whole test, so its texture is a valid one that merely
    // belongs to another renderer.
    auto other = HeadlessDisplay::create(error);
    ASSERT_TRUE(other);
    std::vector<Color4B> px(4, Color4B{255, 0, 0, 255});
    Ref<Texture> foreign = other->textureSource().createTexture(2, 2, px.data(), "foreign");
    Renderer& r = display->renderer();
    r.beginFrame({0, 0, 0, 255});
    r.drawQuad(foreign, quad(Rect(0, 0, 100, 100), {255, 255, 255, 255}).v);
    r.endFrame();
    EXPECT_TRUE(near(display->pixelAt(50, 50), {0, 0, 0, 255}, 0));
    // The quad is dropped before it becomes a draw call, rather than being handed to SDL and
    // failing there.
    EXPECT_EQ(display->sdlRenderer().drawCallsLastFrame(), 0);
}

TEST_F(SdlRendererTest, TexturesOutlivingTheirDisplayAreHarmless) {
    Ref<Texture> kept = solidTexture({1, 2, 3, 255});
    display.reset();  // the renderer frees its textures; the handle must not be freed again
    // The size still has to be readable here, so the handle cannot ask the destroyed renderer for
    // it.
    EXPECT_EQ(kept->width(), 8);
    kept.reset();
}

TEST_F(SdlRendererTest, SavedFrameIsTheDesignSize) {
    platformtest::TempDir dir;
    Ref<Texture> red = solidTexture({255, 0, 0, 255});
    Renderer& r = display->renderer();
    r.beginFrame({0, 0, 255, 255});
    r.drawQuad(red, quad(Rect(0, 0, 10, 10), {255, 255, 255, 255}).v);
    r.endFrame();
    std::string error;
    ASSERT_TRUE(display->saveFrame(dir.file("frame.png"), error)) << error;
    int w = 0, h = 0;
    // Rows of the saved picture count from the top, so the quad at the design's bottom fills rows
    // 630 to 639, and row 635 lies inside it.
    EXPECT_TRUE(near(platformtest::pngPixel(dir.file("frame.png"), 5, 635, &w, &h), {255, 0, 0, 255}, 0));
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 640);
    EXPECT_FALSE(display->saveFrame(dir.file("no/such/folder/frame.png"), error));
    // The failed save must replace the error text with one naming the path, since the same string
    // was passed to the successful save before.
    EXPECT_NE(error.find("no/such/folder/frame.png"), std::string::npos) << error;
}

}  // namespace
