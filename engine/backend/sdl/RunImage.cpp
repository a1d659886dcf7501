#include "engine/backend/sdl/RunImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// What SDL's plain blend makes of one pixel: transparent ones leave the frame alone and
// opaque ones are copied (its formula would darken them a little).
// (The SIMD lanes below do the same; these are what builds without them use.)
[[maybe_unused]] inline uint32_t drawPlain(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    return a == 0 ? d : a == 255 ? s : blendPlain(s, d);
}

#if defined(__SSE2__)
// drawPlain on four pixels at once in 16-bit lanes; every product fits, so the lanes give
// exactly what blendPlain gives.
inline __m128i drawPlain4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(0xff);
    const auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i sourceWeight = _mm_or_si128(a, alphaLane);  // alpha's own lane weighs 255
        const __m128i frameWeight = _mm_xor_si128(a, all);        // 255 - a
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sourceWeight), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, frameWeight), 8));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    const __m128i blended = _mm_packus_epi16(lo, hi);
    // Transparent pixels keep the frame's, opaque ones are the picture's.
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i kept = _mm_or_si128(_mm_and_si128(opaque, s), _mm_and_si128(clear, d));
    return _mm_or_si128(_mm_andnot_si128(_mm_or_si128(opaque, clear), blended), kept);
}
#endif

#if defined(__SSE2__)
// Applies `four` (four picture and frame pixels to four results) over n pixels; the last
// one to three (most mixed runs are outlines a few pixels long) in the same lanes, loaded
// and stored no further than the run.
template <typename Four>
inline void inLanes(const uint32_t* in, uint32_t* dst, int n, const Four& four) {
    int i = 0;
    for (; i + 3 < n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four(s, d));
    }
    if (i + 1 < n) {
        const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
        const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), four(s, d));
        i += 2;
    }
    if (i < n) {
        const __m128i s = _mm_cvtsi32_si128(static_cast<int>(in[i]));
        const __m128i d = _mm_cvtsi32_si128(static_cast<int>(dst[i]));
        dst[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(four(s, d)));
    }
}
#endif

// drawPlain over n pixels of any alpha.
inline void blendPlainRun(const uint32_t* in, uint32_t* dst, int n) {
#if defined(__SSE2__)
    inLanes(in, dst, n, drawPlain4);
#else
    for (int i = 0; i < n; ++i)
        dst[i] = drawPlain(in[i], dst[i]);
#endif
}

// SDL's modulating blend: the colour and the alpha scaled by the modulation (/255, rounded
// down), the colour by the alpha, then over the frame.
[[maybe_unused]] inline uint32_t blendModulated(uint32_t s, uint32_t d, const RunImage::Modulation& m) {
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

// blendModulated over n pixels.
inline void blendModulatedRun(const uint32_t* in, uint32_t* dst, int n, const RunImage::Modulation& m) {
#if defined(__SSE2__)
    // Two pixels a register in 16-bit lanes (b, g, r, a each). x / 255 rounded down is
    // (x + 1 + (x >> 8)) >> 8 for every product of two bytes, so the lanes give exactly
    // what blendModulated gives.
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const auto div255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i modulation = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(0xff);
    const auto two = [&](__m128i s16, __m128i d16) {
        const __m128i s1 = div255(_mm_mullo_epi16(s16, modulation));
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s1, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        // The colour scaled by the alpha; the alpha itself by 255, which keeps it.
        const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, all));
        const __m128i s2 = div255(_mm_mullo_epi16(s1, weight));
        return _mm_add_epi16(s2, div255(_mm_mullo_epi16(d16, _mm_sub_epi16(all, a))));
    };
    const auto four = [&](__m128i s, __m128i d) {
        return _mm_packus_epi16(two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    };
    inLanes(in, dst, n, four);
#else
    for (int i = 0; i < n; ++i)
        dst[i] = blendModulated(in[i], dst[i], m);
#endif
}

}  // namespace

RunImage::RunImage(const uint32_t* pixels, int width, int height) : RunImage(width) {
    addRows(pixels, std::max(0, height));
    // Whole at once: nothing more will be added.
    pixels_.shrink_to_fit();
    runs_.shrink_to_fit();
}

RunImage::RunImage(int width) : width_(std::max(0, width)), height_(0) {
    rowStart_.push_back(0);
}

RunImage RunImage::over(const uint32_t* pixels, int width, int height, size_t stride) {
    RunImage image(width);
    image.borrowed_ = pixels;
    image.borrowedStride_ = stride;
    image.addRows(pixels, std::max(0, height));
    return image;
}

size_t RunImage::bytes() const {
    return pixels_.capacity() * sizeof(uint32_t) + runs_.capacity() * sizeof(Run) +
           rowStart_.capacity() * sizeof(uint32_t);
}

void RunImage::addRows(const uint32_t* rows, int count) {
    rowStart_.pop_back();  // the end marker goes after the new rows
    const size_t stride = borrowed_ ? borrowedStride_ : static_cast<size_t>(width_);
    for (int y = 0; y < count; ++y) {
        rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
        const uint32_t* row = rows + static_cast<size_t>(y) * stride;
        const auto keep = [&](int start, int length, bool opaque) {
            if (borrowed_) {
                runs_.push_back({start, length, opaque, static_cast<size_t>(row - borrowed_) + start});
                return;
            }
            runs_.push_back({start, length, opaque, pixels_.size()});
            pixels_.insert(pixels_.end(), row + start, row + start + length);
        };
        // Stretches of one kind (transparent, opaque, partly transparent); short ones join
        // the mixed run round them, where a few pixels cost less than a run's start.
        constexpr int kShortest = 8;
        int mixedStart = -1;
        const auto endMixed = [&](int at) {
            if (mixedStart >= 0) keep(mixedStart, at - mixedStart, false);
            mixedStart = -1;
        };
        for (int x = 0; x < width_;) {
            const uint32_t a = row[x] >> 24;
            const int kind = a == 0 ? 0 : a == 255 ? 1 : 2;
            const int start = x;
            while (x < width_ && ((row[x] >> 24) == 0 ? 0 : (row[x] >> 24) == 255 ? 1 : 2) == kind)
                ++x;
            const bool isLong = x - start >= kShortest;
            if (kind == 0 && (isLong || mixedStart < 0)) {
                endMixed(start);  // skipped
            } else if (kind == 1 && isLong) {
                endMixed(start);
                keep(start, x - start, true);
            } else if (mixedStart < 0) {
                mixedStart = start;
            }
        }
        endMixed(width_);
    }
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    height_ += std::max(0, count);
    visible_.clear();
}

RunImage::Rect RunImage::visible(const Rect& source) const {
    const auto field = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
    const uint64_t key = field(source.x) | field(source.y) << 16 | field(source.w) << 32 | field(source.h) << 48;
    if (auto found = visible_.find(key); found != visible_.end()) return found->second;
    int left = source.x + source.w, right = source.x, top = -1, bottom = -1;
    for (int y = std::max(0, source.y); y < std::min(height_, source.y + source.h); ++y) {
        const Run* begin = runs_.data() + rowStart_[static_cast<size_t>(y)];
        const Run* end = runs_.data() + rowStart_[static_cast<size_t>(y) + 1];
        const int from = source.x, to = source.x + source.w;
        const Run* first = std::partition_point(begin, end, [from](const Run& r) { return r.x + r.length <= from; });
        if (first == end || first->x >= to) continue;
        const Run* last = first;
        while (last + 1 != end && (last + 1)->x < to)
            ++last;
        left = std::min(left, std::max(first->x, from));
        right = std::max(right, std::min(last->x + last->length, to));
        if (top < 0) top = y;
        bottom = y + 1;
    }
    const Rect shown = top < 0 ? Rect{source.x, source.y, 0, 0} : Rect{left, top, right - left, bottom - top};
    // Mixed runs may hold a few transparent pixels at their ends: the rectangle can be a
    // little larger than the visible pixels, never smaller.
    if (source.x >= 0 && source.y >= 0 && std::max({source.x, source.y, source.w, source.h}) < 65536)
        visible_.emplace(key, shown);
    return shown;
}

bool RunImage::keepOpaqueAcross(int y, const Span* spans, int count, uint8_t* opaque) const {
    bool any = false;
    if (y < 0 || y >= height_) {
        std::fill(opaque, opaque + count, uint8_t{0});
        return false;
    }
    const Run* run = runs_.data() + rowStart_[static_cast<size_t>(y)];
    const Run* end = runs_.data() + rowStart_[static_cast<size_t>(y) + 1];
    for (int k = 0; k < count; ++k) {
        if (!opaque[k]) continue;
        const Span& s = spans[k];
        while (run != end && run->x + run->length <= s.from)
            ++run;
        // Short opaque stretches live in mixed runs: only a long opaque run counts.
        const bool covered = s.from >= 0 && s.to <= width_ && s.from < s.to && run != end && run->opaque &&
                             run->x <= s.from && run->x + run->length >= s.to;
        opaque[k] = covered ? 1 : 0;
        any = any || covered;
    }
    return any;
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
    // Rows shown whole (the usual case) need no search for their first run and no cut runs.
    const bool wholeRows = from <= 0 && to >= width_;
    const uint32_t* const source0 = pixels();
    for (int fy = y0; fy < y1; ++fy) {
        const int sy = source.y + (fy - y);
        uint32_t* out = frame + static_cast<ptrdiff_t>(fy) * stride + shift;
        const Run* run = runs_.data() + rowStart_[static_cast<size_t>(sy)];
        const Run* end = runs_.data() + rowStart_[static_cast<size_t>(sy) + 1];
        // The first run reaching the source range (runs of a row are in order).
        if (!wholeRows) run = std::partition_point(run, end, [from](const Run& r) { return r.x + r.length <= from; });
        for (; run != end && run->x < to; ++run) {
            int a = run->x, n = run->length;
            if (!wholeRows) {
                a = std::max(a, from);
                n = std::min(run->x + run->length, to) - a;
            }
            const uint32_t* in = source0 + run->at + (a - run->x);
            uint32_t* dst = out + a;
            if (plain) {
                if (run->opaque) {
                    std::memcpy(dst, in, static_cast<size_t>(n) * 4);
                } else {
                    blendPlainRun(in, dst, n);
                }
            } else {
                blendModulatedRun(in, dst, n, modulation);
            }
        }
    }
}

}  // namespace engine
