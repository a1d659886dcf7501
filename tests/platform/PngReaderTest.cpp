// Every kind of PNG file the reader may meet, written here sample by sample with libpng's
// full writing interface, decoded by readPng and compared pixel by pixel with what the
// written samples mean: grey and palettes as RGB, low depths scaled by bit replication,
// 16-bit channels by their high byte, a tRNS chunk as alpha (per palette entry, or zero
// where a pixel equals the key colour), interlaced files the same as plain ones.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/backend/png/PngReader.h"

namespace {

enum class Transparency { None, PaletteEntries, OnePaletteEntry, KeyColour };

struct PngKind {
    const char* name;
    int colourType;
    int bitDepth;
    bool interlaced;
    Transparency transparency;
};

void PrintTo(const PngKind& k, std::ostream* os) {
    *os << k.name;
}

constexpr int kWidth = 13;  // odd sizes: every interlace pass and partial bytes of packed rows
constexpr int kHeight = 9;
constexpr int kMostPaletteEntries = 11;

// Eleven entries, or as many as the depth can index.
int paletteSize(const PngKind& k) {
    return std::min(kMostPaletteEntries, 1 << k.bitDepth);
}

int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

// The sample written for channel `c` of pixel (x, y): spread over the whole range of the
// depth (palette indices over the palette), alpha channels included.
int sampleAt(const PngKind& k, int x, int y, int c) {
    const int range = k.colourType == PNG_COLOR_TYPE_PALETTE ? paletteSize(k) : 1 << k.bitDepth;
    const long spread = static_cast<long>(x) * 7919 + static_cast<long>(y) * 104729 + static_cast<long>(c) * 15485863;
    int v = static_cast<int>(spread % range);
    // Make the key colour appear: every third pixel is all-zero samples.
    if (k.transparency == Transparency::KeyColour && (x + y) % 3 == 0) v = 0;
    // Fully opaque and fully transparent alpha both appear.
    if ((k.colourType & PNG_COLOR_MASK_ALPHA) && c == channelsOf(k.colourType) - 1 && x == 0) v = range - 1;
    if ((k.colourType & PNG_COLOR_MASK_ALPHA) && c == channelsOf(k.colourType) - 1 && x == 1) v = 0;
    return v;
}

struct Entry {
    uint8_t r, g, b, a;
};

std::vector<Entry> paletteOf(const PngKind& k) {
    std::vector<Entry> p(static_cast<size_t>(paletteSize(k)));
    for (int i = 0; i < paletteSize(k); ++i) {
        p[static_cast<size_t>(i)] = Entry{static_cast<uint8_t>(i * 23), static_cast<uint8_t>(255 - i * 19),
                                          static_cast<uint8_t>(i * 61 % 256), 255};
        if (k.transparency == Transparency::PaletteEntries)
            p[static_cast<size_t>(i)].a = static_cast<uint8_t>(i * 40 % 256);
        if (k.transparency == Transparency::OnePaletteEntry && i == 3)
            p[static_cast<size_t>(i)].a = 0;  // the rest stay opaque
    }
    return p;
}

// Writes the file; false (with a failure recorded) if libpng refused.
bool writeKind(const PngKind& k, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const size_t channels = static_cast<size_t>(channelsOf(k.colourType));
    const size_t bytesPerSample = k.bitDepth == 16 ? 2 : 1;
    std::vector<std::vector<uint8_t>> rows(kHeight, std::vector<uint8_t>(kWidth * channels * bytesPerSample));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (size_t c = 0; c < channels; ++c) {
                const int v = sampleAt(k, x, y, static_cast<int>(c));
                uint8_t* at =
                    rows[static_cast<size_t>(y)].data() + (static_cast<size_t>(x) * channels + c) * bytesPerSample;
                if (bytesPerSample == 2) {
                    at[0] = static_cast<uint8_t>(v >> 8);  // PNG samples are big-endian
                    at[1] = static_cast<uint8_t>(v & 0xff);
                } else {
                    at[0] = static_cast<uint8_t>(v);
                }
            }
        }
    }
    const auto palette = paletteOf(k);
    std::vector<png_color> plte;
    std::vector<png_byte> alphas;
    for (const Entry& e : palette) {
        plte.push_back(png_color{e.r, e.g, e.b});
        alphas.push_back(e.a);
    }
    png_color_16 key{};  // all-zero samples
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, k.bitDepth, k.colourType,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (k.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, plte.data(), paletteSize(k));
    if (k.transparency == Transparency::PaletteEntries || k.transparency == Transparency::OnePaletteEntry)
        png_set_tRNS(png, info, alphas.data(), paletteSize(k), nullptr);
    if (k.transparency == Transparency::KeyColour) png_set_tRNS(png, info, nullptr, 0, &key);
    png_write_info(png, info);
    if (k.bitDepth < 8) png_set_packing(png);  // one sample per byte in, packed in the file
    std::vector<png_bytep> pointers;
    pointers.reserve(rows.size());
    for (auto& r : rows)
        pointers.push_back(r.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

// An 8-bit value from a sample of the kind's depth: the high byte of 16 bits, low depths
// scaled by bit replication (which is v * 255 / (2^depth - 1)).
uint8_t to8(const PngKind& k, int v) {
    if (k.bitDepth == 16) return static_cast<uint8_t>(v >> 8);
    if (k.bitDepth == 8) return static_cast<uint8_t>(v);
    return static_cast<uint8_t>(v * 255 / ((1 << k.bitDepth) - 1));
}

engine::Color4B expectedAt(const PngKind& k, int x, int y) {
    const int channels = channelsOf(k.colourType);
    if (k.colourType == PNG_COLOR_TYPE_PALETTE) {
        const Entry e = paletteOf(k)[static_cast<size_t>(sampleAt(k, x, y, 0))];
        return {e.r, e.g, e.b, e.a};
    }
    const bool colour = (k.colourType & PNG_COLOR_MASK_COLOR) != 0;
    const int r = sampleAt(k, x, y, 0);
    const int g = colour ? sampleAt(k, x, y, 1) : r;
    const int b = colour ? sampleAt(k, x, y, 2) : r;
    uint8_t a = 255;
    if (k.colourType & PNG_COLOR_MASK_ALPHA) a = to8(k, sampleAt(k, x, y, channels - 1));
    if (k.transparency == Transparency::KeyColour && r == 0 && g == 0 && b == 0) a = 0;
    return {to8(k, r), to8(k, g), to8(k, b), a};
}

class PngReaderKinds : public ::testing::TestWithParam<PngKind> {
protected:
    platformtest::TempDir dir;
};

TEST_P(PngReaderKinds, DecodesThePixelsTheFileHolds) {
    const PngKind& k = GetParam();
    const std::string path = dir.file(std::string(k.name) + ".png");
    ASSERT_TRUE(writeKind(k, path));

    // Rows wider than the picture: the reader must honour the pitch it is given.
    const size_t pitch = kWidth * 4 + 12;
    std::vector<uint8_t> memory;
    engine::PngSize seen;
    const auto rowsFor = [&](const engine::PngSize& size, std::string&) -> engine::PngRows {
        seen = size;
        memory.assign(pitch * static_cast<size_t>(size.height), 0xcd);
        return {memory.data(), pitch};
    };
    bool opaque = false;
    std::string error;
    ASSERT_TRUE(engine::readPng(path, rowsFor, opaque, error)) << error;
    ASSERT_EQ(seen.width, kWidth);
    ASSERT_EQ(seen.height, kHeight);

    bool everyPixelOpaque = true;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint32_t word = 0;
            std::memcpy(&word, memory.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4, 4);
            const engine::Color4B got{static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
                                      static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 24)};
            const engine::Color4B want = expectedAt(k, x, y);
            everyPixelOpaque = everyPixelOpaque && want.a == 255;
            ASSERT_TRUE(platformtest::near(got, want, 0))
                << "pixel " << x << "," << y << ": " << got << " want " << want;
        }
        // The bytes past the row are the caller's.
        EXPECT_EQ(memory[static_cast<size_t>(y) * pitch + size_t{kWidth} * 4], 0xcd) << "row " << y;
    }
    EXPECT_EQ(opaque, everyPixelOpaque);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PngReaderKinds,
    ::testing::Values(PngKind{"rgb8", PNG_COLOR_TYPE_RGB, 8, false, Transparency::None},
                      PngKind{"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, Transparency::None},
                      PngKind{"rgb8KeyColour", PNG_COLOR_TYPE_RGB, 8, false, Transparency::KeyColour},
                      PngKind{"palette8", PNG_COLOR_TYPE_PALETTE, 8, false, Transparency::None},
                      PngKind{"palette4Translucent", PNG_COLOR_TYPE_PALETTE, 4, false, Transparency::PaletteEntries},
                      PngKind{"palette8OneClearEntry", PNG_COLOR_TYPE_PALETTE, 8, false, Transparency::OnePaletteEntry},
                      PngKind{"grey8", PNG_COLOR_TYPE_GRAY, 8, false, Transparency::None},
                      PngKind{"grey1", PNG_COLOR_TYPE_GRAY, 1, false, Transparency::None},
                      PngKind{"grey2", PNG_COLOR_TYPE_GRAY, 2, false, Transparency::None},
                      PngKind{"grey4KeyColour", PNG_COLOR_TYPE_GRAY, 4, false, Transparency::KeyColour},
                      PngKind{"grey8KeyColour", PNG_COLOR_TYPE_GRAY, 8, false, Transparency::KeyColour},
                      PngKind{"greyAlpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, Transparency::None},
                      PngKind{"grey16", PNG_COLOR_TYPE_GRAY, 16, false, Transparency::None},
                      PngKind{"greyAlpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, Transparency::None},
                      PngKind{"rgb16", PNG_COLOR_TYPE_RGB, 16, false, Transparency::None},
                      PngKind{"rgb16KeyColour", PNG_COLOR_TYPE_RGB, 16, false, Transparency::KeyColour},
                      PngKind{"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, Transparency::None},
                      PngKind{"rgbInterlaced", PNG_COLOR_TYPE_RGB, 8, true, Transparency::None},
                      PngKind{"rgbaInterlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, Transparency::None},
                      PngKind{"palette2Interlaced", PNG_COLOR_TYPE_PALETTE, 2, true, Transparency::PaletteEntries},
                      PngKind{"grey16Interlaced", PNG_COLOR_TYPE_GRAY, 16, true, Transparency::None}),
    [](const auto& p) { return std::string(p.param.name); });

// An alpha channel does not make a picture transparent: only its pixels do.
TEST(PngReaderOpacity, AnAlphaChannelThatIsAllOpaqueIsOpaque) {
    platformtest::TempDir dir;
    const std::string solid = dir.file("solid.png"), holed = dir.file("holed.png");
    platformtest::writeSolidPng(solid, 5, 4, {1, 2, 3, 255});
    platformtest::writePng(holed, 5, 4, [](int x, int y) {
        return engine::Color4B{1, 2, 3, static_cast<uint8_t>(x == 4 && y == 3 ? 254 : 255)};
    });
    std::vector<uint8_t> memory;
    const auto rowsFor = [&](const engine::PngSize& size, std::string&) -> engine::PngRows {
        memory.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4);
        return {memory.data(), static_cast<size_t>(size.width) * 4};
    };
    bool opaque = false;
    std::string error;
    ASSERT_TRUE(engine::readPng(solid, rowsFor, opaque, error)) << error;
    EXPECT_TRUE(opaque);
    ASSERT_TRUE(engine::readPng(holed, rowsFor, opaque, error)) << error;
    EXPECT_FALSE(opaque) << "the last pixel of the last row is translucent";
}

TEST(PngReaderRefuses, FilesLargerThanAnyTextureBeforeAllocating) {
    platformtest::TempDir dir;
    const std::string wide = dir.file("wide.png");
    platformtest::writeSolidPng(wide, 20000, 1, {9, 9, 9, 255});
    bool asked = false;
    const auto rowsFor = [&](const engine::PngSize&, std::string&) -> engine::PngRows {
        asked = true;
        return {};
    };
    bool opaque = false;
    std::string error;
    EXPECT_FALSE(engine::readPng(wide, rowsFor, opaque, error));
    EXPECT_FALSE(asked);
    EXPECT_NE(error.find("exceeds"), std::string::npos) << error;
}

}  // namespace
