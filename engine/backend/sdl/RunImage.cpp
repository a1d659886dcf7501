#include "engine/backend/sdl/RunImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// SDL's blend of a pixel with its own alpha over the frame, without modulation: colour
// channels s*a/256 + d*(255-a)/256 each rounded down, alpha the same with 255 for s.
inline uint32_t blendPlain(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, na = 255 - a;
    const uint32_t r = ((((s >> 16) & 255) * a) >> 8) + ((((d >> 16) & 255) * na) >> 8);
    const uint32_t g = ((((s >> 8) & 255) * a) >> 8) + ((((d >> 8) & 255) * na) >> 8);
    const uint32_t b = (((s & 255) * a) >> 8) + (((d & 255) * na) >> 8);
    const uint32_t alpha = ((a * 255) >> 8) + (((d >> 24) * na) >> 8);
    return (alpha << 24) | (r << 16) | (g << 8) | b;
}

// SDL's modulating blend: the colour and the alpha scaled by the modulation (/255, rounded
// down), the colour by the alpha, then over the frame.
inline uint32_t blendModulated(uint32_t s, uint32_t d, const RunImage::Modulation& m) {
    uint32_t sa = s >> 24, sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    sr = sr * m.r / 255;
    sg = sg * m.g / 255;
    sb = sb * m.b / 255;
    sa = sa * m.a / 255;
    if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    const uint32_t na = 255 - sa;
    const uint32_t r = sr + na * ((d >> 16) & 255) / 255;
    const uint32_t g = sg + na * ((d >> 8) & 255) / 255;
    const uint32_t b = sb + na * (d & 255) / 255;
    const uint32_t alpha = sa + na * (d >> 24) / 255;
    return (alpha << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

RunImage::RunImage(const uint32_t* pixels, int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(pixels, pixels + static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    rowStart_.reserve(static_cast<size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
        const uint32_t* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
        for (int x = 0; x < width_;) {
            const uint32_t a = row[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 255;
            const int start = x;
            while (x < width_ && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == opaque)
                ++x;
            runs_.push_back({start, x - start, opaque});
        }
    }
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
}

void RunImage::draw(const Rect& source, int x, int y, uint32_t* frame, int stride, const Rect& clip,
                    Modulation modulation) const {
    // The part of the frame drawn, and the source column range it shows.
    const int x0 = std::max(x, clip.x), x1 = std::min(x + source.w, clip.x + clip.w);
    const int y0 = std::max(y, clip.y), y1 = std::min(y + source.h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return;
    const int from = source.x + (x0 - x), to = source.x + (x1 - x);
    const int shift = x - source.x;  // frame column of source column 0
    const bool plain = modulation.r == 255 && modulation.g == 255 && modulation.b == 255 && modulation.a == 255;
    for (int fy = y0; fy < y1; ++fy) {
        const int sy = source.y + (fy - y);
        const uint32_t* pixelRow = pixels_.data() + static_cast<size_t>(sy) * static_cast<size_t>(width_);
        uint32_t* out = frame + static_cast<ptrdiff_t>(fy) * stride + shift;
        const Run* begin = runs_.data() + rowStart_[static_cast<size_t>(sy)];
        const Run* end = runs_.data() + rowStart_[static_cast<size_t>(sy) + 1];
        // The first run reaching the source range (runs of a row are in order).
        const Run* run = std::partition_point(begin, end, [from](const Run& r) { return r.x + r.length <= from; });
        for (; run != end && run->x < to; ++run) {
            const int a = std::max(run->x, from), b = std::min(run->x + run->length, to);
            const uint32_t* in = pixelRow + a;
            uint32_t* dst = out + a;
            const int n = b - a;
            if (plain) {
                if (run->opaque) {
                    std::memcpy(dst, in, static_cast<size_t>(n) * 4);
                } else {
                    for (int i = 0; i < n; ++i)
                        dst[i] = blendPlain(in[i], dst[i]);
                }
            } else {
                for (int i = 0; i < n; ++i)
                    dst[i] = blendModulated(in[i], dst[i], modulation);
            }
        }
    }
}

}  // namespace engine
