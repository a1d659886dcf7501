#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A PNG file's size, known before its pixels are decoded.
struct PngSize {
    int width = 0;
    int height = 0;
};

// Where the decoded rows go: the first row's memory and the distance between rows (at
// least width * 4 bytes). A null `pixels` stops the decoding with the error given.
struct PngRows {
    uint8_t* pixels = nullptr;
    size_t pitch = 0;
};
using PngRowsFor = std::function<PngRows(const PngSize&, std::string& error)>;

// Decodes the PNG file at `path` straight into the caller's memory as 32-bit pixels laid
// out as SDL's ARGB8888 (one native-endian word per pixel, alpha in the top byte), rows top
// first. Every colour type and depth is taken: grey and palettes become RGB, a tRNS chunk
// becomes alpha, 16-bit channels keep their high byte, interlaced files are put together.
// `opaque` tells whether every pixel is fully opaque: true at once for a file with neither
// an alpha channel nor tRNS, otherwise found from the decoded rows. Colour profiles and
// gamma are not applied (the pixels are the file's). Damaged or foreign files give false
// and a short reason in `error` ("not a PNG file", "the file ends early", or libpng's).
// This is libpng on the desktop; the browser build, whose package carries its pictures as
// lossless WebP under the same names, decodes with SDL_image instead
// (engine/backend/web/PngReaderWeb.cpp).
bool readPng(const std::string& path, const PngRowsFor& rowsFor, bool& opaque, std::string& error);

// The whole picture as ARGB8888 words, row after row without gaps, for tools and tests that
// look at pixels; empty, with `error` set, when the file cannot be read.
std::vector<uint32_t> readPngPixels(const std::string& path, PngSize& size, bool& opaque, std::string& error);

}  // namespace engine
