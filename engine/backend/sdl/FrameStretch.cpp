#include "engine/backend/sdl/FrameStretch.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// a + (b - a) * w / 256 for the four channels, two at a time.
inline uint32_t blend(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t rb = (((a & 0xff00ffU) * v + (b & 0xff00ffU) * w) >> 8) & 0xff00ffU;
    const uint32_t ag = (((a >> 8) & 0xff00ffU) * v + ((b >> 8) & 0xff00ffU) * w) & 0xff00ff00U;
    return rb | ag;
}

#if defined(__SSE2__)
// The same arithmetic in 16-bit lanes: each channel's a * (256 - w) + b * w stays below
// 65536, so the lanes give exactly what blend() gives.
inline __m128i blendLanes(__m128i a, __m128i b, __m128i v, __m128i w) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, v), _mm_mullo_epi16(b, w)), 8);
}
#endif

}  // namespace

bool FrameStretch::canWrite(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface ? surface->format : nullptr;
    return f && f->BytesPerPixel == 4 && f->Rmask == 0xff0000U && f->Gmask == 0xff00U && f->Bmask == 0xffU;
}

std::vector<FrameStretch::Sample> FrameStretch::samples(int from, int to) {
    // Pixel centres map onto pixel centres; beyond the first and last centre the edge
    // pixel is held.
    std::vector<Sample> out(static_cast<size_t>(std::max(0, to)));
    const double ratio = static_cast<double>(from) / std::max(1, to);
    for (int i = 0; i < to; ++i) {
        const double at = std::clamp((i + 0.5) * ratio - 0.5, 0.0, static_cast<double>(from - 1));
        const int first = static_cast<int>(std::floor(at));
        const int second = std::min(first + 1, from - 1);
        const auto weight = static_cast<uint32_t>(std::lround((at - first) * 256.0));
        out[static_cast<size_t>(i)] = {first, second, std::min<uint32_t>(weight, 256)};
    }
    return out;
}

void FrameStretch::setGeometry(int frameW, int frameH, SDL_Rect screen) {
    if (frameW == frameW_ && frameH == frameH_ && screen.x == screen_.x && screen.y == screen_.y &&
        screen.w == screen_.w && screen.h == screen_.h)
        return;
    frameW_ = frameW;
    frameH_ = frameH;
    screen_ = screen;
    columns_ = samples(frameW, screen.w);
    rows_ = samples(frameH, screen.h);
    // Each column's two weights as 16-bit lanes: four times 256 - w (the first pixel's
    // channels), four times w (the second's).
    columnLanes_.clear();
    for (const Sample& c : columns_) {
        for (int i = 0; i < 8; ++i)
            columnLanes_.push_back(static_cast<uint16_t>(i < 4 ? 256 - c.weight : c.weight));
    }
}

void FrameStretch::reach(const std::vector<Sample>& s, int lo, int hi, int& first, int& last) {
    // Samples only move forward, so the reaching ones form one run.
    first = static_cast<int>(std::partition_point(s.begin(), s.end(), [lo](const Sample& x) { return x.second < lo; }) -
                             s.begin());
    last = static_cast<int>(std::partition_point(s.begin(), s.end(), [hi](const Sample& x) { return x.first <= hi; }) -
                            s.begin()) -
           1;
}

const uint32_t* FrameStretch::across(const uint32_t* frame, int row, int x0, int width) {
    for (int i = 0; i < 2; ++i) {
        if (slotRow_[i] == row) return slot_[i].data();
    }
    // Rows are asked for in order, so the slot with the lower row is done with.
    const int i = slotRow_[0] <= slotRow_[1] ? 0 : 1;
    slotRow_[i] = row;
    std::vector<uint32_t>& out = slot_[i];
    out.resize(static_cast<size_t>(width));
    const uint32_t* src = frame + static_cast<size_t>(row) * static_cast<size_t>(frameW_);
    const Sample* c = columns_.data() + x0;
    int x = 0;
#if defined(__SSE2__)
    // Two window pixels at a time, each from its two neighbouring frame pixels.
    const __m128i zero = _mm_setzero_si128();
    const uint16_t* lanes = columnLanes_.data() + static_cast<size_t>(x0) * 8;
    for (; x + 1 < width; x += 2) {
        const Sample& a = c[x];
        const Sample& b = c[x + 1];
        if (a.second != a.first + 1 || b.second != b.first + 1) {
            out[static_cast<size_t>(x)] = blend(src[a.first], src[a.second], a.weight);
            out[static_cast<size_t>(x) + 1] = blend(src[b.first], src[b.second], b.weight);
            continue;
        }
        const __m128i pa = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + a.first)), zero);
        const __m128i pb = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + b.first)), zero);
        const __m128i wa =
            _mm_mullo_epi16(pa, _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + static_cast<size_t>(x) * 8)));
        const __m128i wb = _mm_mullo_epi16(
            pb, _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + static_cast<size_t>(x + 1) * 8)));
        const __m128i sum = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(wa, wb), _mm_unpackhi_epi64(wa, wb)), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out.data() + x), _mm_packus_epi16(sum, sum));
    }
#endif
    for (; x < width; ++x)
        out[static_cast<size_t>(x)] = blend(src[c[x].first], src[c[x].second], c[x].weight);
    return out.data();
}

SDL_Rect FrameStretch::stretch(const uint32_t* frame, const SDL_Rect& part, SDL_Surface* surface) {
    SDL_Rect none{0, 0, 0, 0};
    if (!frame || !canWrite(surface) || columns_.empty() || rows_.empty()) return none;
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    reach(columns_, part.x, part.x + part.w - 1, x0, x1);
    reach(rows_, part.y, part.y + part.h - 1, y0, y1);
    // Clipped to the surface (a window shrinking under us).
    x0 = std::max(x0, -screen_.x);
    y0 = std::max(y0, -screen_.y);
    x1 = std::min(x1, surface->w - 1 - screen_.x);
    y1 = std::min(y1, surface->h - 1 - screen_.y);
    if (x1 < x0 || y1 < y0) return none;
    const int width = x1 - x0 + 1;
    slotRow_[0] = slotRow_[1] = -1;
    auto* base = static_cast<unsigned char*>(surface->pixels);
    for (int y = y0; y <= y1; ++y) {
        const Sample& r = rows_[static_cast<size_t>(y)];
        const uint32_t* upper = across(frame, r.first, x0, width);
        const uint32_t* lower = across(frame, r.second, x0, width);
        auto* out =
            reinterpret_cast<uint32_t*>(base + static_cast<size_t>(screen_.y + y) * surface->pitch) + screen_.x + x0;
        const uint32_t w = r.weight;
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000U));
        const __m128i v16 = _mm_set1_epi16(static_cast<int16_t>(256 - w)),
                      w16 = _mm_set1_epi16(static_cast<int16_t>(w));
        for (; x + 3 < width; x += 4) {
            const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
            const __m128i lo = blendLanes(_mm_unpacklo_epi8(u, zero), _mm_unpacklo_epi8(l, zero), v16, w16);
            const __m128i hi = blendLanes(_mm_unpackhi_epi8(u, zero), _mm_unpackhi_epi8(l, zero), v16, w16);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
#endif
        for (; x < width; ++x)
            out[x] = blend(upper[x], lower[x], w) | 0xff000000U;
    }
    return SDL_Rect{screen_.x + x0, screen_.y + y0, width, y1 - y0 + 1};
}

}  // namespace engine
