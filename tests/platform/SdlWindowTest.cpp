// The window on SDL's dummy video driver (CI has no display).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/backend/sdl/SdlWindow.h"

using namespace engine;

namespace {

// These tests open real SDL windows under a chosen video driver and check how creation fails, how
// a frame is saved, and what is drawn beside the game's screen. The driver is chosen through
// environment variables, so they are set before the window is created. Where a picture is
// examined, a frame is begun, ended and presented first, and only then saved or read back. Saved
// pictures have the design size of 960 x 640, while pixels read straight from the SDL renderer
// follow the window's size.
TEST(SdlWindowNoDisplay, FailsWithAClearError) {
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "ovl-no-such-driver");
    std::string error;
    auto window = SdlWindow::create({}, error);
    EXPECT_FALSE(window);
    // rfind with position 0 can match only at the start, so this asks for a prefix and leaves the
    // rest of the message, which depends on SDL, open.
    EXPECT_EQ(error.rfind("no display (", 0), 0u) << error;
}

TEST(SdlWindowNoDisplay, RefusesTheInvisibleFallbackDriver) {
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    platformtest::ScopedEnv x11("DISPLAY", nullptr);
    platformtest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    auto window = SdlWindow::create({}, error);
    // The window is tested first because SDL returns a null driver name when video is not running,
    // and a std::string must not be built from null.
    if (window && std::string(SDL_GetCurrentVideoDriver()) == "KMSDRM") GTEST_SKIP() << "a console display exists";
    EXPECT_FALSE(window);
    EXPECT_EQ(error.rfind("no display (SDL found only its", 0), 0u) << error;
}

TEST(SdlWindow, OpensAtDesignSizeAndSavesTheFrameAtDesignSize) {
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string error;
    SdlWindow::Options options;
    options.width = 480;
    options.height = 320;
    auto window = SdlWindow::create(options, error);
    ASSERT_TRUE(window) << error;
    // Half the design size on each axis, so the saved picture's size below cannot simply be the
    // window's.
    EXPECT_EQ(window->windowSize(), Size(480, 320));
    EXPECT_EQ(std::string(SDL_GetWindowTitle(window->handle())), "Ovenlark");

    const Color4B px[1] = {{255, 0, 0, 255}};
    Ref<Texture> red = window->textureSource().createTexture(1, 1, px, "red");
    // The quad covers the design's top-left 100 x 100 units, which are also the first 100 rows and
    // columns of the saved picture.
    const Vertex q[4] = {{0, 640, 255, 255, 255, 255, 0, 0},
                         {100, 640, 255, 255, 255, 255, 1, 0},
                         {100, 540, 255, 255, 255, 255, 1, 1},
                         {0, 540, 255, 255, 255, 255, 0, 1}};
    window->renderer().beginFrame({0, 0, 255, 255});
    window->renderer().drawQuad(red, q);
    window->renderer().endFrame();
    window->present();

    platformtest::TempDir dir;
    ASSERT_TRUE(window->saveFrame(dir.file("shot.png"), error)) << error;
    int w = 0, h = 0;
    EXPECT_TRUE(platformtest::near(platformtest::pngPixel(dir.file("shot.png"), 50, 50, &w, &h), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(platformtest::near(platformtest::pngPixel(dir.file("shot.png"), 150, 50), {0, 0, 255, 255}, 0));
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 640);
}

// A screenshot is always a new file: a file already at the name, or a link planted there
// (pointing anywhere, to nothing included), stays as it is and nothing is written through it.
TEST(SdlWindow, SavesTheFrameOnlyAsANewFile) {
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string error;
    auto window = SdlWindow::create({}, error);
    ASSERT_TRUE(window) << error;
    window->renderer().beginFrame({0, 0, 255, 255});
    window->renderer().endFrame();
    window->present();

    platformtest::TempDir dir;
    namespace fs = std::filesystem;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // save is tried.
    std::ofstream(dir.file("earlier.png")) << "earlier";
    // The target is never created, so the link dangles. A check that follows links would report
    // the name as free.
    fs::create_symlink(dir.file("target.png"), dir.file("planted.png"));
    EXPECT_FALSE(window->saveFrame(dir.file("earlier.png"), error));
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
    EXPECT_FALSE(window->saveFrame(dir.file("planted.png"), error));
    // Writing through the link would have created this file.
    EXPECT_FALSE(fs::exists(dir.file("target.png")));
    std::ifstream earlier(dir.file("earlier.png"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");
    // A free name still works with the same window and frame, so the refusals above came from the
    // names and not from a broken save.
    EXPECT_TRUE(window->saveFrame(dir.file("new.png"), error)) << error;
}

// The bars beside the game's screen carry the game's pattern, not a flat colour, and stay
// dark so the eye stays on the game.
TEST(SdlWindow, FillsTheBarsWithTheirPattern) {
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string error;
    SdlWindow::Options options;
    // At height 320 the 960 x 640 design is shown at half scale, 480 wide. The remaining 120
    // pixels split into bars of 60 on each side.
    options.width = 600;
    options.height = 320;
    auto window = SdlWindow::create(options, error);
    ASSERT_TRUE(window) << error;
    window->renderer().beginFrame({0, 0, 255, 255});
    window->renderer().endFrame();
    window->present();
    SDL_Renderer* r = SDL_GetRenderer(window->handle());
    ASSERT_NE(r, nullptr);
    std::vector<Uint32> bar(size_t{60} * 320);
    const SDL_Rect left{0, 0, 60, 320};
    // The last size is the pitch, the bytes per row: 60 pixels of 4 bytes. The buffer is therefore
    // packed, and pixel (x, y) is bar[y * 60 + x].
    ASSERT_EQ(SDL_RenderReadPixels(r, &left, SDL_PIXELFORMAT_ARGB8888, bar.data(), 60 * 4), 0) << SDL_GetError();
    std::set<Uint32> colours(bar.begin(), bar.end());
    EXPECT_GE(colours.size(), 3u) << "a flat bar";
    for (Uint32 c : colours) {
        const int red = (c >> 16) & 0xff, green = (c >> 8) & 0xff, blue = c & 0xff;
        // Together with the two orderings below, this limit on red keeps all three channels under
        // 80.
        EXPECT_LT(red, 80);
        EXPECT_GE(red, green) << "the game's warm brown";
        EXPECT_GE(green, blue);
    }
    Uint32 inside = 0;
    const SDL_Rect game{300, 160, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(r, &game, SDL_PIXELFORMAT_ARGB8888, &inside, 4), 0);
    // The mask drops the alpha byte, leaving the pure blue the frame was cleared to.
    EXPECT_EQ(inside & 0xffffff, 0x0000ffu) << "the bars stay out of the game's screen";
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(bar[static_cast<size_t>(x)], bar[static_cast<size_t>(40 * 60 + x)]) << "the pattern repeats";
}

}  // namespace
