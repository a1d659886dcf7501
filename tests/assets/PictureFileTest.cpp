// The generator's picture files: Cairo's encoding or the same pixels unfiltered, whichever
// is smaller. Whatever is kept must decode to exactly the pixels Cairo's file holds.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/PictureFile.h"
#include "engine/backend/png/PngReader.h"

namespace {

namespace fs = std::filesystem;

// One test case: what to paint, on which pixel format, and which of the two encodings has to win
// on size.
struct Drawing {
    const char* name;
    cairo_format_t format;
    void (*draw)(cairo_t*, int width, int height);
    // Which file must be kept: flat art unfiltered, a smooth field Cairo's filtered one.
    enum class Kept { Either, Unfiltered, Cairos } kept;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure shows the case's name
// instead of the struct's raw bytes.
void PrintTo(const Drawing& d, std::ostream* os) {
    *os << d.name;
}

void flatShapes(cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.9, 0.8, 0.6);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.7, 0.1, 0.1);
    cairo_arc(cr, w / 2.0, h / 2.0, h / 3.0, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Two partly transparent shapes that overlap, on a background left clear. Cairo keeps colour
// multiplied by alpha while PNG stores it unmultiplied, so this case exercises that conversion.
void translucentShapes(cairo_t* cr, int w, int h) {
    cairo_set_source_rgba(cr, 0.2, 0.5, 0.9, 0.4);
    cairo_rectangle(cr, 3, 3, w / 2.0, h / 2.0);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 0, 0.75);
    cairo_arc(cr, w * 0.6, h * 0.6, h / 4.0, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A photograph-like surface: smooth in both directions and never repeating, which the
// row filters turn into small differences.
void smoothField(cairo_t* cr, int w, int h) {
    cairo_surface_t* target = cairo_get_target(cr);
    // Pending drawing must reach memory before the pixels are written directly; the mark_dirty
    // call at the end tells Cairo that they changed behind its back.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto level = [&](double a, double b) {
                // The product of sine and cosine lies in -1..1, so the level stays within 28..228
                // and the shifts below cannot spill into a neighbouring channel.
                return static_cast<uint32_t>(128 + 100 * std::sin(x / a + y / 31.0) * std::cos(y / b - x / 47.0));
            };
            const uint32_t pixel = 0xff000000u | (level(17, 23) << 16) | (level(13, 29) << 8) | level(19, 11);
            std::memcpy(data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4, &pixel, 4);
        }
    }
    cairo_surface_mark_dirty(target);
}

// Leaves the surface as Cairo creates it: every pixel zero, fully transparent.
void nothing(cairo_t*, int, int) {}

std::vector<uint32_t> pixelsOf(const std::string& file, int& width, int& height) {
    engine::PngSize size;
    bool opaque = false;
    std::string error;
    // A failed read is recorded here, because two empty results would compare equal in the test.
    std::vector<uint32_t> pixels = engine::readPngPixels(file, size, opaque, error);
    EXPECT_FALSE(pixels.empty()) << file << ": " << error;
    width = size.width;
    height = size.height;
    return pixels;
}

class PictureFile : public testing::TestWithParam<Drawing> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("ovl-picture-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Writes one surface twice, through Cairo and through writePicture, and decodes both files with
// the engine's reader. Comparing decoded pixels, not file bytes, leaves the encoding free to
// differ.
TEST_P(PictureFile, KeepsCairosPixelsInTheSmallerFile) {
    const Drawing& d = GetParam();
    constexpr int kWidth = 320, kHeight = 200;
    cairo_surface_t* surface = cairo_image_surface_create(d.format, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    d.draw(cr, kWidth, kHeight);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const std::string cairos = (dir / "cairo.png").string(), kept = (dir / "kept.png").string();
    ASSERT_EQ(cairo_surface_write_to_png(surface, cairos.c_str()), CAIRO_STATUS_SUCCESS);
    artgen::writePicture(surface, kept);
    cairo_surface_destroy(surface);

    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const auto expected = pixelsOf(cairos, w1, h1);
    const auto got = pixelsOf(kept, w2, h2);
    // The pixel vectors alone would not show swapped sides: 320x200 and 200x320 both hold 64000
    // pixels.
    ASSERT_EQ(w2, w1);
    ASSERT_EQ(h2, h1);
    EXPECT_TRUE(got == expected) << "the kept file decodes to other pixels";
    const auto cairoSize = fs::file_size(cairos), keptSize = fs::file_size(kept);
    EXPECT_LE(keptSize, cairoSize);
    // A strictly smaller file shows that Cairo's encoding was not the one kept; an equal size,
    // below, stands for the opposite choice.
    if (d.kept == Drawing::Kept::Unfiltered) {
        EXPECT_LT(keptSize, cairoSize);
    }
    if (d.kept == Drawing::Kept::Cairos) {
        EXPECT_EQ(keptSize, cairoSize);
    }
}

// Flat art runs with and without an alpha channel, since both formats must reach the unfiltered
// result. The names become test name suffixes, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Drawings, PictureFile,
    testing::Values(Drawing{"opaqueFlat", CAIRO_FORMAT_RGB24, flatShapes, Drawing::Kept::Unfiltered},
                    Drawing{"opaqueFlatWithAlphaChannel", CAIRO_FORMAT_ARGB32, flatShapes, Drawing::Kept::Unfiltered},
                    Drawing{"translucent", CAIRO_FORMAT_ARGB32, translucentShapes, Drawing::Kept::Either},
                    Drawing{"smoothField", CAIRO_FORMAT_ARGB32, smoothField, Drawing::Kept::Cairos},
                    Drawing{"empty", CAIRO_FORMAT_ARGB32, nothing, Drawing::Kept::Either}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
