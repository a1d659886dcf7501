#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

// The byte order of the rows handed to writePng, per pixel in memory.
enum class PngPixels {
    Rgb,   // R, G, B
    Rgba,  // R, G, B, A
    Bgra,  // B, G, R, A (SDL's ARGB8888 on a little-endian machine)
    Bgrx,  // B, G, R, unused (SDL's XRGB8888 on a little-endian machine)
};

// How rows are filtered before compression.
enum class PngFilters {
    Adaptive,  // libpng's choice per row among all five filters
    None,      // rows as they are: the cheapest to decode, and for flat drawn art often smaller
};

// Writes `height` rows of `width` pixels, `pitch` bytes apart, as an 8-bit PNG (RGBA when
// the pixels carry alpha, RGB otherwise, not interlaced, libpng's default compression) to
// `file`, which stays open. False with libpng's reason in `error`.
bool writePng(std::FILE* file, int width, int height, const uint8_t* pixels, size_t pitch, PngPixels layout,
              std::string& error, PngFilters filters = PngFilters::Adaptive);

}  // namespace engine
