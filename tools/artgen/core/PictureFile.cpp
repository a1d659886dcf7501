#include "core/PictureFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/backend/png/PngReader.h"
#include "engine/backend/png/PngWriter.h"

namespace artgen {

namespace {

// The pixels of the file Cairo wrote, as the game decodes them.
std::vector<uint32_t> decoded(const std::string& file, int& width, int& height, bool& opaque) {
    engine::PngSize size;
    std::string error;
    std::vector<uint32_t> pixels = engine::readPngPixels(file, size, opaque, error);
    if (pixels.empty()) throw std::runtime_error("cannot read back " + file + ": " + error);
    width = size.width;
    height = size.height;
    return pixels;
}

// The same pixels with unfiltered rows, in memory; empty if encoding failed.
std::string unfiltered(const std::vector<uint32_t>& pixels, int width, int height, bool alpha) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    if (!memory) return {};
    std::string error;
    // ARGB8888 words: B, G, R, A bytes on this (little-endian) build machine.
    const bool ok = engine::writePng(
        memory, width, height, reinterpret_cast<const uint8_t*>(pixels.data()), static_cast<size_t>(width) * 4,
        alpha ? engine::PngPixels::Bgra : engine::PngPixels::Bgrx, error, engine::PngFilters::None);
    std::fclose(memory);
    std::string bytes = ok ? std::string(buffer, size) : std::string();
    std::free(buffer);
    return bytes;
}

}  // namespace

void writePicture(cairo_surface_t* surface, const std::string& file) {
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
    int width = 0, height = 0;
    bool opaque = false;
    const std::vector<uint32_t> pixels = decoded(file, width, height, opaque);
    // Cairo writes RGB for a picture without a transparent pixel, RGBA otherwise; so does this.
    const std::string smaller = unfiltered(pixels, width, height, !opaque);
    if (smaller.empty() || smaller.size() > std::filesystem::file_size(file)) return;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    const bool written = out && std::fwrite(smaller.data(), 1, smaller.size(), out) == smaller.size();
    if (out && std::fclose(out) != 0) throw std::runtime_error("cannot write " + file);
    if (!written) throw std::runtime_error("cannot write " + file);
}

}  // namespace artgen
