// Drawing only what changed gives exactly the frames of full redraws: every frame of a busy
// session (every station, serves, coins flying, customers of many looks) drawn both ways
// and compared pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bench/BusySession.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlRenderContext.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowedRunner.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace {

// The size of the frame both ways are drawn at. The read buffers, the turning of an index into x
// and y and the damage limits all rest on it, so it has to match the display's own frame.
constexpr int kW = 960, kH = 640;

// Reads one render target back as 32-bit pixels. A null target means the renderer's default one,
// where the tracked frames go. SDL reads from whichever target is current, so it is switched first
// and put back to the default afterwards, or the next draw could land in the texture.
std::vector<uint32_t> readPixels(SDL_Renderer* r, SDL_Texture* target) {
    std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
    SDL_SetRenderTarget(r, target);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
    SDL_SetRenderTarget(r, nullptr);
    return pixels;
}

// First differing pixel as "x, y: tracked vs full", empty when the frames are equal.
std::string firstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // The index runs row by row, so index 1925 is x 5, y 2 (2 * 960 + 5). Both vectors must be of
    // one size, since the loop is bounded by the first alone.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        char text[96];
        std::snprintf(text, sizeof text, "%zu, %zu: %08x vs %08x", i % kW, i / kW, a[i], b[i]);
        return text;
    }
    return {};
}

// One display drawing each frame twice: tracked into its own surface, whole into a texture.
class DamageTracking : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bench::haveAssets()) GTEST_SKIP() << "no generated assets";
        engine::setLogToStderr(false);
        std::string error;
        display = engine::HeadlessDisplay::create(error);
        ASSERT_TRUE(display) << error;
        display->sdlRenderer().setDamageTracking(true);
        ASSERT_TRUE(display->sdlRenderer().tracksDamage());
        sdl = display->renderContext().renderer();
        // The texture belongs to the same SDL renderer as the tracked surface, so both drawings go
        // through one renderer and differ only in target and in tracking.
        fullTarget = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        ASSERT_NE(fullTarget, nullptr) << SDL_GetError();
        full = std::make_unique<engine::SdlRenderer>(display->renderContext(), fullTarget);
        full->setDamageTracking(false);
        engine::Label::setRasterizer(&display->fontRasterizer());
    }
    // GoogleTest runs this even after SetUp skipped or failed an assertion, so it has to cope with
    // a display, texture or renderer that was never made. The second renderer goes before the
    // texture it draws into, and the texture before the display whose SDL renderer owns it.
    void TearDown() override {
        engine::Label::setRasterizer(nullptr);
        full.reset();
        if (fullTarget) SDL_DestroyTexture(fullTarget);
        engine::setLogToStderr(true);
    }

    // Draws the engine's frame both ways and compares them.
    void compare(engine::Engine& engine, int frame) {
        engine::SdlRenderer& tracked = display->sdlRenderer();
        // No engine frame runs between the two draws, so both show the same moment of the scene.
        engine.draw(tracked);
        engine.draw(*full);
        const long damaged = tracked.damagedPixelsLastFrame();
        damagedPixels += damaged;
        // A whole frame is 960 * 640 = 614400 pixels. A frame in which nothing was redrawn counts
        // as partial too.
        if (damaged < static_cast<long>(kW) * kH) ++partialFrames;
        ++frames;
        const std::string difference = firstDifference(readPixels(sdl, nullptr), readPixels(sdl, fullTarget));
        // The counter goes up only for a frame that differs, so the text keeps the first such
        // frame while the count covers them all.
        if (!difference.empty() && differing++ == 0) first = "frame " + std::to_string(frame) + " at " + difference;
    }

    std::unique_ptr<engine::HeadlessDisplay> display;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* fullTarget = nullptr;
    std::unique_ptr<engine::SdlRenderer> full;
    long damagedPixels = 0, partialFrames = 0, frames = 0;
    int differing = 0;
    std::string first;
};

TEST_F(DamageTracking, ABusySessionDrawsExactlyTheFramesOfFullRedraws) {
    bench::BusyGame game;
    game.engine.assets().setTextureSource(&display->textureSource());
    bench::BusyPlayer player;
    game.start();
    for (int f = 0; f < 20 * 60; ++f) {
        // Touches go in before the frame is run, so their effects are already in the picture
        // compared below.
        for (const auto& t : player.next(game.kitchen()))
            game.engine.handleTouch(t.phase, 0, t.point);
        game.engine.frame(bench::kFrame);
        compare(game.engine, f);
    }
    EXPECT_EQ(differing, 0) << "first: " << first;
    // The session served customers, and most frames were drawn only in part.
    ASSERT_NE(game.kitchen(), nullptr);
    EXPECT_GE(game.kitchen()->servedCustomerCount, 5);
    // With 1200 frames, more than 1080 must be partial. The next check keeps the sum of redrawn
    // pixels under a quarter of what full redraws would take.
    EXPECT_GT(partialFrames, frames * 9 / 10);
    EXPECT_LT(damagedPixels, frames * kW * kH / 4);
}

// The tutorial's pages and the cross-fades between the first screens.
TEST_F(DamageTracking, TheFirstScreensAndTheirTransitionsDrawExactlyAsFullRedraws) {
    engine::Engine engine;
    engine.assets().setRoot(bench::assetRoot());
    engine.assets().setTextureSource(&display->textureSource());
    engine::SilentAudio audio;
    engine::MemoryStore store;
    game::HeadlessHost host;
    engine.setAudio(&audio);
    engine.setStore(&store);
    game::Host::install(&host);
    // The wall clock follows the engine's own time from a fixed start, so the run doesn't depend
    // on when the test is started.
    engine.setWallClock([&engine] { return 1700000000L + static_cast<long>(engine.time()); });
    game::GameApplication application(game::GameApplication::SceneFactory{});
    application.applicationDidFinishLaunching();
    for (int f = 0; f < 16 * 60; ++f) {
        engine.frame(bench::kFrame);
        compare(engine, f);
    }
    // The host is a local of this test, so it is uninstalled before it goes out of scope.
    game::Host::install(nullptr);
    EXPECT_EQ(differing, 0) << "first: " << first;
    EXPECT_GT(partialFrames, 0);
}

std::vector<uint32_t> windowPixels(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    std::vector<uint32_t> pixels;
    if (!surface) return pixels;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by the surface's pitch, in bytes, because a row may be longer than its
        // visible pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
        // The top byte is forced to ff, so that only the three colour bytes can make two pixels
        // differ.
        for (int x = 0; x < surface->w; ++x)
            pixels.push_back(row[x] | 0xff000000U);
    }
    return pixels;
}

// A window without a GPU shows only what changed, stretched to a size that is no whole
// multiple of the frame, with bars: after every present the window holds exactly what a
// whole present would show.
TEST(WindowDamage, PresentingOnlyWhatChangedShowsExactlyTheWholePresent) {
    if (!bench::haveAssets()) GTEST_SKIP() << "no generated assets";
    engine::setLogToStderr(false);
    std::string error;
    engine::SdlWindow::Options options;
    // At 780 by 560 the frame fits at 780 / 960 = 0.8125, which makes it 780 by 520 and leaves 40
    // rows for the bars.
    options.width = 780;
    options.height = 560;
    options.scaleForDisplay = false;
    options.softwareOnly = true;
    auto window = engine::SdlWindow::create(options, error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(window->isSoftware());
    {
        bench::BusyGame game;
        game.engine.assets().setTextureSource(&window->textureSource());
        engine::Label::setRasterizer(&window->fontRasterizer());
        engine::WindowedRunner runner(*window, game.engine, *game.application);
        bench::BusyPlayer player;
        game.start();
        const long whole = 780L * 560;
        int partial = 0, differing = 0;
        std::string first;
        constexpr int kFrames = 3 * 60;
        for (int f = 0; f < kFrames; ++f) {
            for (const auto& t : player.next(game.kitchen()))
                game.engine.handleTouch(t.phase, 0, t.point);
            runner.runFrame(bench::kFrame);
            if (window->pixelsPresentedLast() < whole) ++partial;
            // The count above and this copy must both be taken before the whole present, which
            // replaces the window's pixels and the count.
            const std::vector<uint32_t> shown = windowPixels(window->handle());
            window->presentWholeNext();
            window->present();
            const std::vector<uint32_t> expected = windowPixels(window->handle());
            // Equal sizes are required here because the search below has no bound of its own: it
            // ends only because the two pictures are known to differ somewhere within the same
            // length.
            ASSERT_EQ(shown.size(), expected.size());
            if (shown != expected && differing++ == 0) {
                size_t i = 0;
                while (shown[i] == expected[i])
                    ++i;
                char text[64];
                std::snprintf(text, sizeof text, " %08x vs %08x, sent %ld", shown[i], expected[i],
                              window->pixelsPresentedLast());
                first = "frame " + std::to_string(f) + " at " + std::to_string(i % 780) + ", " +
                        std::to_string(i / 780) + text + " size " + std::to_string(shown.size());
            }
        }
        EXPECT_EQ(differing, 0) << "first: " << first;
        EXPECT_GT(partial, kFrames * 9 / 10);
        // The rasterizer belongs to the window, so labels must let go of it before the window is
        // destroyed.
        engine::Label::setRasterizer(nullptr);
    }
    engine::setLogToStderr(true);
}

}  // namespace
