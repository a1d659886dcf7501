// Pictures copied from runs are exactly the pictures SDL's software renderer draws: each
// case is drawn once by SDL (run copies off) and once from runs, over the same varied
// background, and the two frames compared pixel by pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 192, kH = 128;

enum class Picture { Opaque, Transparent, Partial, Mixed };

// A 40 x 30 picture; Mixed has rows of transparent, opaque and partly transparent runs of
// random lengths, as sprite outlines and shadows have.
std::vector<Color4B> picturePixels(Picture kind, int w, int h) {
    std::mt19937 rng(static_cast<unsigned>(kind) * 7919u + 17u);
    std::vector<Color4B> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    const auto byte = [&rng] { return static_cast<uint8_t>(rng() & 255u); };
    int runLeft = 0;
    uint8_t runAlpha = 0;
    for (Color4B& c : px) {
        c = {byte(), byte(), byte(), 255};
        switch (kind) {
            case Picture::Opaque:
                break;
            case Picture::Transparent:
                c.a = 0;
                break;
            case Picture::Partial:
                c.a = static_cast<uint8_t>(1 + rng() % 254);
                break;
            case Picture::Mixed:
                if (runLeft-- <= 0) {
                    runLeft = static_cast<int>(rng() % 9);
                    const unsigned pick = rng() % 3;
                    runAlpha = pick == 0 ? 0 : pick == 1 ? 255 : 1;
                }
                c.a = runAlpha == 1 ? static_cast<uint8_t>(1 + rng() % 254) : runAlpha;
                break;
        }
    }
    return px;
}

struct Placement {
    const char* name;
    float x, y;                    // top left in frame pixels (y down)
    bool subRect;                  // a 20 x 15 part of the picture, as a frame of a sheet
    float scaleX = 1, scaleY = 1;  // drawn at this many times its size (SDL stretches it)
};

struct RunCase {
    Picture picture;
    Color4B modulation;
    Placement placement;
    uint8_t clearAlpha;
};

std::string caseName(const RunCase& c) {
    static const char* const pictures[] = {"Opaque", "Transparent", "Partial", "Mixed"};
    char text[128];
    std::snprintf(text, sizeof text, "%s_mod%02x%02x%02x%02x_%s_clear%02x", pictures[static_cast<int>(c.picture)],
                  c.modulation.r, c.modulation.g, c.modulation.b, c.modulation.a, c.placement.name, c.clearAlpha);
    return text;
}

// One display with its textures: the background (random colours and alpha, so every
// blend meets a different frame pixel) and the picture.
struct Scene {
    std::unique_ptr<HeadlessDisplay> display;
    Ref<Texture> background, picture;

    Scene(const RunCase& c, bool runs) {
        std::string error;
        display = HeadlessDisplay::create(error, Size(kW, kH));
        if (!display) return;
        display->sdlRenderer().setRunCopies(runs);
        std::mt19937 rng(99);
        std::vector<Color4B> noise(static_cast<size_t>(kW) * kH);
        for (Color4B& n : noise)
            n = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                 static_cast<uint8_t>(rng())};
        background = display->textureSource().createTexture(kW, kH, noise.data(), "noise");
        const std::vector<Color4B> px = picturePixels(c.picture, 40, 30);
        picture = display->textureSource().createTexture(40, 30, px.data(), "picture");
    }

    // Draws the frame; the picture's top left at (x, y) frame pixels.
    void draw(const RunCase& c, float x, float y) {
        Renderer& r = display->renderer();
        r.beginFrame({30, 60, 90, c.clearAlpha});
        r.drawQuad(background, quad(0, 0, kW, kH, {0, 0, 1, 1}, {255, 255, 255, 255}).data());
        const float w = (c.placement.subRect ? 20.0f : 40.0f) * c.placement.scaleX;
        const float h = (c.placement.subRect ? 15.0f : 30.0f) * c.placement.scaleY;
        // The part from texel (10, 5) to (30, 20) of the 40 x 30 picture.
        const Rect uv = c.placement.subRect ? Rect(10.0f / 40, 5.0f / 30, 20.0f / 40, 15.0f / 30) : Rect(0, 0, 1, 1);
        r.drawQuad(picture, quad(x, y, w, h, uv, c.modulation).data());
        r.endFrame();
    }

    // The 20 x 15 part of the picture from texel (10, 5), at its own size at (x, y).
    static std::vector<Vertex> sheetFrame(float x, float y) {
        return quad(x, y, 20, 15, Rect(10.0f / 40, 5.0f / 30, 20.0f / 40, 15.0f / 30), {255, 255, 255, 255});
    }

    // Corners TL TR BR BL in design units (y up) of a rectangle given in frame pixels.
    static std::vector<Vertex> quad(float x, float y, float w, float h, Rect uv, Color4B m) {
        return platformtest::framePixelQuad(kH, x, y, w, h, uv, m);
    }

    std::vector<Color4B> pixels() const {
        std::vector<Color4B> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                out.push_back(display->pixelAt(x, y));
        return out;
    }
};

std::string firstDifference(const std::vector<Color4B>& sdl, const std::vector<Color4B>& runs) {
    for (size_t i = 0; i < sdl.size(); ++i) {
        const Color4B a = sdl[i], b = runs[i];
        if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
        char text[128];
        std::snprintf(text, sizeof text, "at %zu, %zu: SDL %d %d %d %d, runs %d %d %d %d", i % kW, i / kW, a.r, a.g,
                      a.b, a.a, b.r, b.g, b.b, b.a);
        return text;
    }
    return {};
}

class RunCopiesTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunCopiesTest, DrawTheSamePixelsAsSdl) {
    const RunCase& c = GetParam();
    Scene sdl(c, false), runs(c, true);
    ASSERT_TRUE(sdl.display && runs.display);
    ASSERT_TRUE(sdl.picture && runs.picture);
    sdl.draw(c, c.placement.x, c.placement.y);
    runs.draw(c, c.placement.x, c.placement.y);
    EXPECT_EQ(sdl.display->sdlRenderer().runCopiesLastFrame(), 0);
    // A wholly transparent picture is left out.
    const int expected = c.picture == Picture::Transparent ? 1 : 2;
    EXPECT_EQ(runs.display->sdlRenderer().runCopiesLastFrame(), expected) << "background and picture from runs";
    EXPECT_EQ(firstDifference(sdl.pixels(), runs.pixels()), "") << "first frame";
    // Moved by a few pixels: only the damaged tiles are drawn again, clipped to them.
    sdl.draw(c, c.placement.x + 7, c.placement.y + 3);
    runs.draw(c, c.placement.x + 7, c.placement.y + 3);
    EXPECT_LT(runs.display->sdlRenderer().damagedPixelsLastFrame(), static_cast<long>(kW) * kH);
    EXPECT_EQ(firstDifference(sdl.pixels(), runs.pixels()), "") << "after a move";
}

// Draws both scenes (SDL's and the runs') with `draw` for each place of a mover and
// compares every frame.
template <typename Draw>
void expectTheSameFramesAsAMoverPasses(Scene& sdl, Scene& runs, std::initializer_list<float> moverXs,
                                       const Draw& draw) {
    for (float moverX : moverXs) {
        draw(sdl, moverX);
        draw(runs, moverX);
        EXPECT_EQ(firstDifference(sdl.pixels(), runs.pixels()), "") << "mover at " << moverX;
    }
}

// A scaled picture that stays where it is while a small one moves over part of it: only
// the damaged tiles are drawn again, cutting the scaled picture at their edges, and the
// frame is still the one SDL draws (which, unlike runs, stretches relative to the cut).
TEST(RunCopiesCutTest, AScaledPictureCutByTheDamageKeepsSdlsPixels) {
    const RunCase c{Picture::Mixed, {200, 220, 255, 230}, {"Cut", 0, 0, false}, 255};
    Scene sdl(c, false), runs(c, true);
    ASSERT_TRUE(sdl.display && runs.display && sdl.picture && runs.picture);
    const auto draw = [&c](Scene& scene, float moverX) {
        Renderer& r = scene.display->renderer();
        r.beginFrame({30, 60, 90, 255});
        r.drawQuad(scene.background, Scene::quad(0, 0, kW, kH, {0, 0, 1, 1}, {255, 255, 255, 255}).data());
        r.drawQuad(scene.picture, Scene::quad(14.3f, 9.6f, 40 * 3.55f, 30 * 3.3f, {0, 0, 1, 1}, c.modulation).data());
        r.drawQuad(scene.picture, Scene::sheetFrame(moverX, 40).data());
        r.endFrame();
    };
    expectTheSameFramesAsAMoverPasses(sdl, runs, {30.0f, 41.0f, 77.0f, 120.0f}, draw);
    EXPECT_LT(runs.display->sdlRenderer().damagedPixelsLastFrame(), static_cast<long>(kW) * kH / 3)
        << "the scaled picture is not drawn again whole";
    EXPECT_EQ(runs.display->sdlRenderer().runCopiesLastFrame(), 3);
}

// A frame drawn again unchanged reuses the last frame's plans for its quads, unless what
// they depend on changed in between: with run copies turned off, SDL draws every quad.
TEST(RunCopiesPlanTest, TurningRunCopiesOffIsHeededByAnUnchangedFrame) {
    const RunCase c{Picture::Mixed, {255, 255, 255, 255}, {"Still", 20, 12, false, 1.3f, 1.3f}, 255};
    Scene scene(c, true);
    ASSERT_TRUE(scene.display && scene.picture);
    scene.draw(c, 20, 12);
    EXPECT_EQ(scene.display->sdlRenderer().runCopiesLastFrame(), 2);
    scene.draw(c, 20, 12);  // unchanged: nothing is drawn again
    scene.display->sdlRenderer().setRunCopies(false);
    scene.display->sdlRenderer().invalidate();
    scene.draw(c, 20, 12);
    EXPECT_EQ(scene.display->sdlRenderer().runCopiesLastFrame(), 0);
    Scene sdl(c, false);
    ASSERT_TRUE(sdl.display);
    sdl.draw(c, 20, 12);
    EXPECT_EQ(firstDifference(sdl.pixels(), scene.pixels()), "");
}

// The clear is left out only where the first picture drawn covers the damaged area with
// opaque pixels: a mover crossing the edge of an opaque picture leaves the clear colour
// behind it outside the picture.
TEST(RunCopiesClearTest, TheClearIsLeftOutOnlyUnderAnOpaqueCover) {
    const RunCase c{Picture::Opaque, {255, 255, 255, 255}, {"Cover", 0, 0, false}, 255};
    Scene sdl(c, false), runs(c, true);
    ASSERT_TRUE(sdl.display && runs.display && sdl.picture && runs.picture);
    const auto draw = [](Scene& scene, float moverX) {
        Renderer& r = scene.display->renderer();
        r.beginFrame({30, 60, 90, 255});
        r.drawQuad(scene.picture, Scene::quad(0, 0, 128, 96, {0, 0, 1, 1}, {255, 255, 255, 255}).data());
        r.drawQuad(scene.picture, Scene::sheetFrame(moverX, 84).data());
        r.endFrame();
    };
    expectTheSameFramesAsAMoverPasses(sdl, runs, {100.0f, 122.0f, 150.0f, 171.0f}, draw);
}

const Placement kPlacements[] = {
    {"Inside", 20, 12, false},
    {"ClippedLeft", -13, 12, false},
    {"ClippedRight", 170, 12, false},
    {"ClippedTop", 20, -11, false},
    {"ClippedBottom", 20, 110, false},
    {"Fractional", 20.4f, 12.6f, false},
    {"SheetFrame", 31, 17, true},
    {"SheetFrameClippedCorner", -6, 120, true},
    // Scaled, at fractional places and sizes as a growing or shrinking sprite is drawn.
    {"ShrunkFractional", 20.6f, 12.3f, false, 0.63f, 0.63f},
    {"GrownFractional", 33.2f, 9.7f, false, 1.71f, 1.71f},
    {"StretchedOneWay", 20, 12, false, 1.37f, 0.8f},
    {"ShrunkSheetFrame", 31.5f, 17.25f, true, 0.77f, 0.9f},
    {"ShrunkClippedLeft", -9.4f, 12, false, 0.85f, 0.85f},
    {"GrownClippedBottomRight", 150.3f, 95.8f, false, 1.6f, 1.4f},
};

std::vector<RunCase> cases() {
    std::vector<RunCase> out;
    const Picture pictures[] = {Picture::Opaque, Picture::Transparent, Picture::Partial, Picture::Mixed};
    const Color4B modulations[] = {{255, 255, 255, 255}, {200, 100, 50, 255}, {255, 255, 255, 128},
                                   {90, 180, 255, 77},   {255, 255, 255, 1},  {0, 0, 0, 255}};
    for (Picture p : pictures)
        for (Color4B m : modulations)
            for (const Placement& at : kPlacements)
                out.push_back({p, m, at, 255});
    // A frame that is itself partly transparent: the frame's alpha is blended too.
    for (Picture p : pictures)
        out.push_back({p, {255, 255, 255, 255}, kPlacements[0], 128});
    out.push_back({Picture::Mixed, {90, 180, 255, 77}, kPlacements[0], 128});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, RunCopiesTest, ::testing::ValuesIn(cases()),
                         [](const auto& tc) { return caseName(tc.param); });

}  // namespace
