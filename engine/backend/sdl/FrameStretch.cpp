/*
 * Scales a frame onto the screen rectangle of a window surface by bilinear sampling, with the
 * sample positions worked out ahead in one table for columns and one for rows. setGeometry has to
 * fill those tables first; until then stretch writes nothing and returns an empty rectangle.
 * stretch turns a part of the frame into a range of window pixels, clips it to the surface, blends
 * the needed frame rows across and mixes them down in pairs.
 */
#include "engine/backend/sdl/FrameStretch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// a + (b - a) * w / 256 for the four channels, two at a time.
inline uint32_t blend(uint32_t a, uint32_t b, uint32_t w) {
    // Each masked channel has eight spare bits above it and 255 * 256 still fits in sixteen, so
    // two channels share a multiplication without carrying into each other. A weight of 256 gives
    // exactly b.
    const uint32_t v = 256 - w;
    const uint32_t rb = (((a & 0xff00ffU) * v + (b & 0xff00ffU) * w) >> 8) & 0xff00ffU;
    // Alpha and green are shifted down before the multiplication, so the products already lie in
    // their final bytes and need no shift back.
    const uint32_t ag = (((a >> 8) & 0xff00ffU) * v + ((b >> 8) & 0xff00ffU) * w) & 0xff00ff00U;
    return rb | ag;
}

}  // namespace

bool FrameStretch::canWrite(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface ? surface->format : nullptr;
    // The alpha mask is not compared, so surfaces with an unused top byte pass too.
    return f && f->BytesPerPixel == 4 && f->Rmask == 0xff0000U && f->Gmask == 0xff00U && f->Bmask == 0xffU;
}

std::vector<FrameStretch::Sample> FrameStretch::samples(int from, int to) {
    // Pixel centres map onto pixel centres; beyond the first and last centre the edge
    // pixel is held.
    std::vector<Sample> out(static_cast<size_t>(std::max(0, to)));
    const double ratio = static_cast<double>(from) / std::max(1, to);
    // With from 2 and to 4 the ratio is 0.5: pixel 1 lands at 0.25 and gets {0, 1, 64}, while
    // pixel 3 lands at 1.25, is held at 1 and gets {1, 1, 0}.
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
}

// When no sample reaches the source range, last comes out below first. In the 2 to 4 example,
// source pixel 0 is reached by samples 0 to 2.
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
    // The other slot keeps its buffer, so the pointer to the upper row stays valid while the lower
    // row is fetched.
    slotRow_[i] = row;
    std::vector<uint32_t>& out = slot_[i];
    out.resize(static_cast<size_t>(width));
    const uint32_t* src = frame + static_cast<size_t>(row) * static_cast<size_t>(frameW_);
    const Sample* c = columns_.data() + x0;
    for (int x = 0; x < width; ++x)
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
    // Cached rows cannot outlive a call, because the frame's pixels, x0 and width may all differ
    // in the next one.
    slotRow_[0] = slotRow_[1] = -1;
    auto* base = static_cast<unsigned char*>(surface->pixels);
    for (int y = y0; y <= y1; ++y) {
        const Sample& r = rows_[static_cast<size_t>(y)];
        const uint32_t* upper = across(frame, r.first, x0, width);
        const uint32_t* lower = across(frame, r.second, x0, width);
        auto* out =
            reinterpret_cast<uint32_t*>(base + static_cast<size_t>(screen_.y + y) * surface->pitch) + screen_.x + x0;
        const uint32_t w = r.weight;
        for (int x = 0; x < width; ++x)
            out[x] = blend(upper[x], lower[x], w) | 0xff000000U;
    }
    return SDL_Rect{screen_.x + x0, screen_.y + y0, width, y1 - y0 + 1};
}

}  // namespace engine
