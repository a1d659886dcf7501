/*
 * Checks that the display's texture source turns PNG files and raw RGBA pixels into textures, and
 * that a failure gives a null texture, with a reason in the error string when a file was asked
 * for. The fixture writes one good PNG into a temporary directory; the bad-file cases derive their
 * contents from its bytes and load the result from the same directory. The raw-pixel case also
 * draws its texture through the headless renderer and reads the frame back, which is how row order
 * is proved.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PlatformTestSupport.h"
#include "engine/backend/headless/HeadlessDisplay.h"

using namespace engine;

namespace {

class SdlTextureSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = HeadlessDisplay::create(error);
        // A fatal failure here makes gtest skip the test body, so the tests use the display
        // without checking it again.
        ASSERT_TRUE(display) << error;
        platformtest::writeSolidPng(dir.file("good.png"), 12, 7, {10, 20, 30, 255});
    }
    // Built before SetUp runs and destroyed after the display, which is declared below it.
    platformtest::TempDir dir;
    std::unique_ptr<HeadlessDisplay> display;
};

TEST_F(SdlTextureSourceTest, LoadsPngWithItsSize) {
    std::string error;
    Ref<Texture> t = display->textureSource().loadTexture(dir.file("good.png"), "pics/good.png", error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->width(), 12);
    EXPECT_EQ(t->height(), 7);
    // The texture reports the name given as second argument, not the place on disk it was read
    // from.
    EXPECT_EQ(t->path(), "pics/good.png");
}

struct BadFile {
    const char* name;
    // Contents derived from a good PNG; null means "do not create the file".
    std::string (*contents)(const std::string& goodPng);
    const char* reasonFragment;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class SdlTextureSourceBadFileTest : public SdlTextureSourceTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SdlTextureSourceBadFileTest, ReturnsNullWithReason) {
    const BadFile& c = GetParam();
    const std::string path = dir.file(std::string(c.name) + ".png");
    // The "empty" case does have a function here, so it still writes a file, one of zero bytes.
    if (c.contents) platformtest::writeBytes(path, c.contents(platformtest::readBytes(dir.file("good.png"))));
    std::string error;
    Ref<Texture> t = display->textureSource().loadTexture(path, c.name, error);
    EXPECT_FALSE(t);
    EXPECT_NE(error.find(c.reasonFragment), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SdlTextureSourceBadFileTest,
    ::testing::Values(
        BadFile{"missing", nullptr, "file not found"},
        BadFile{"empty", [](const std::string&) { return std::string(); }, "cannot decode image"},
        BadFile{"notAnImage", [](const std::string&) { return std::string(300, 'x'); }, "cannot decode image"},
        BadFile{"truncated", [](const std::string& png) { return png.substr(0, png.size() / 2); },
                "cannot decode image"},
        BadFile{"headerOnly", [](const std::string& png) { return png.substr(0, 33); }, "cannot decode image"},
        BadFile{"corruptData",
                [](const std::string& png) {
                    std::string s = png;
                    // The first 40 and last 12 bytes stay intact, so only the middle is damaged;
                    // XOR with a nonzero value changes each byte it touches. The bound is unsigned
                    // and relies on a PNG longer than 12 bytes.
                    for (size_t i = 40; i < s.size() - 12; ++i)
                        s[i] = static_cast<char>(s[i] ^ 0x5a);
                    return s;
                },
                "cannot decode image"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SdlTextureSourceTest, CreatesTextureFromRgbaRowsTopFirst) {
    // Top row red, bottom row green: drawn over the design rect the top must stay on top.
    const Color4B px[4] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}};
    Ref<Texture> t = display->textureSource().createTexture(2, 2, px, "rows");
    ASSERT_TRUE(t);
    // Corners run top left, top right, bottom right, bottom left. v is 0 at y 100 and 1 at y 0, so
    // the first pixel row belongs at the top.
    const Vertex q[4] = {{0, 100, 255, 255, 255, 255, 0, 0},
                         {100, 100, 255, 255, 255, 255, 1, 0},
                         {100, 0, 255, 255, 255, 255, 1, 1},
                         {0, 0, 255, 255, 255, 255, 0, 1}};
    display->renderer().beginFrame({0, 0, 0, 255});
    display->renderer().drawQuad(t, q);
    display->renderer().endFrame();
    // x 50 lies on the seam between the two columns, which is harmless because both pixels of a
    // row share a colour.
    EXPECT_TRUE(platformtest::near(display->pixelAt(50, 90), {255, 0, 0, 255}, 0)) << display->pixelAt(50, 90);
    EXPECT_TRUE(platformtest::near(display->pixelAt(50, 10), {0, 255, 0, 255}, 0)) << display->pixelAt(50, 10);
    EXPECT_FALSE(display->textureSource().createTexture(0, 2, px, "empty"));
}

}  // namespace
