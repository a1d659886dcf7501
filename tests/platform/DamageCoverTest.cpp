// What moves under an opaque picture changes no pixel and damages nothing; what shows
// through a picture that is not wholly opaque there is drawn again. Each case moves a small
// picture under a cover for a few frames, drawn with damage tracking and run copies, and
// compares every frame with SDL drawing the whole frame itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 192, kH = 128;

struct CoverCase {
    const char* name;
    uint8_t coverAlpha;  // the cover's opacity as drawn
    bool hole;           // a transparent column through the cover's middle
    bool underCover;     // the moving picture stays wholly under the cover
    bool damages;        // frames after the first draw something again
};

// Corners TL TR BR BL in design units (y up) of a rectangle given in frame pixels.
std::vector<Vertex> quad(float x, float y, float w, float h, uint8_t alpha) {
    return platformtest::framePixelQuad(kH, x, y, w, h, Rect(0, 0, 1, 1), {255, 255, 255, alpha});
}

struct Frame {
    std::unique_ptr<HeadlessDisplay> display;
    Ref<Texture> cover, mover;

    Frame(const CoverCase& c, bool tracked) {
        std::string error;
        display = HeadlessDisplay::create(error, Size(kW, kH));
        if (!display) return;
        display->sdlRenderer().setDamageTracking(tracked);
        display->sdlRenderer().setRunCopies(tracked);
        std::vector<Color4B> coverPixels(96 * 96);
        for (size_t i = 0; i < coverPixels.size(); ++i) {
            const bool inHole = c.hole && i % 96 == 50;
            coverPixels[i] = {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), 90,
                              static_cast<uint8_t>(inHole ? 0 : 255)};
        }
        cover = display->textureSource().createTexture(96, 96, coverPixels.data(), "cover");
        std::vector<Color4B> moverPixels(20 * 20);
        for (size_t i = 0; i < moverPixels.size(); ++i)
            moverPixels[i] = {250, static_cast<uint8_t>(i), 40, static_cast<uint8_t>(100 + i % 150)};
        mover = display->textureSource().createTexture(20, 20, moverPixels.data(), "mover");
    }

    // The mover at (x, y) frame pixels, the cover over it on whole tiles (32, 16)-(128, 112).
    void draw(const CoverCase& c, float x, float y) {
        Renderer& r = display->renderer();
        r.beginFrame({40, 80, 120, 255});
        r.drawQuad(mover, quad(x, y, 20, 20, 255).data());
        r.drawQuad(cover, quad(32, 16, 96, 96, c.coverAlpha).data());
        r.endFrame();
    }

    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> out;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const Color4B p = display->pixelAt(x, y);
                out.push_back(uint32_t{p.a} << 24 | uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
            }
        }
        return out;
    }
};

class DamageCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(DamageCoverTest, MovingUnderACoverDrawsExactlyTheFullFrame) {
    const CoverCase& c = GetParam();
    Frame tracked(c, true), full(c, false);
    ASSERT_TRUE(tracked.display && full.display);
    long damagedAfterFirst = 0;
    for (int f = 0; f < 6; ++f) {
        // Under the cover: within its middle; otherwise sliding out past its right edge.
        const float x = c.underCover ? 60.0f + 3.0f * f : 100.0f + 6.0f * f, y = 50.0f + 2.0f * f;
        tracked.draw(c, x, y);
        full.draw(c, x, y);
        if (f > 0) damagedAfterFirst += tracked.display->sdlRenderer().damagedPixelsLastFrame();
        ASSERT_EQ(tracked.pixels(), full.pixels()) << "frame " << f;
    }
    if (c.damages) {
        EXPECT_GT(damagedAfterFirst, 0);
    } else {
        EXPECT_EQ(damagedAfterFirst, 0) << "nothing visible changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageCoverTest,
                         ::testing::Values(CoverCase{"OpaqueCover", 255, false, true, false},
                                           CoverCase{"CoverWithAHole", 255, true, true, true},
                                           CoverCase{"CoverFading", 254, false, true, true},
                                           CoverCase{"SlidingOutFromUnder", 255, false, false, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
