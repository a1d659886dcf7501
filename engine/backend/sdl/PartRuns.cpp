/*
 * Caches run images for parts of pictures, keyed by picture serial, source rectangle and drawn
 * size. find answers from the map or builds the runs, while a list ordered by use tells trim what
 * to drop first. The map and the list hold the same keys, and bytes_ is the sum of the entries'
 * sizes, so all three must change together.
 */
#include "engine/backend/sdl/PartRuns.h"

#include <SDL.h>

#include <vector>

namespace engine {

namespace {

// SDL's smooth scaler over `source` of the picture, into a new w x h picture; empty when
// it refuses.
std::vector<uint32_t> stretch(const uint32_t* pixels, int width, int height, size_t stride,
                              const RunImage::Rect& source, int w, int h) {
    std::vector<uint32_t> out;
    // The scaler only reads the source, but SDL's surfaces hold non-const pixels.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                           static_cast<int>(stride * 4), SDL_PIXELFORMAT_ARGB8888);
    if (!from) return out;
    // The size is set before the surface is made, because the surface writes straight into this
    // vector's memory, which must not move.
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect part{source.x, source.y, source.w, source.h};
    if (!to || SDL_SoftStretchLinear(from, &part, to, nullptr) != 0) out.clear();
    if (to) SDL_FreeSurface(to);
    SDL_FreeSurface(from);
    return out;
}

}  // namespace

size_t PartRuns::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.serial * 0x9e3779b97f4a7c15ULL;
    for (int v : {k.x, k.y, k.w, k.h, k.toW, k.toH}) {
        h = (h ^ static_cast<uint32_t>(v)) * 0xff51afd7ed558ccdULL;
        // Multiplication carries only upwards, so the high half is folded back into the low bits.
        h ^= h >> 32;
    }
    return static_cast<size_t>(h);
}

const RunImage* PartRuns::find(uint64_t serial, const uint32_t* pixels, int width, int height, size_t stride,
                               const RunImage::Rect& source, int w, int h) {
    // The pixel pointer, picture size and stride are not in the key, so a serial must stand for
    // unchanged pixels; otherwise old runs are returned.
    const Key key{serial, source.x, source.y, source.w, source.h, w, h};
    if (auto found = entries_.find(key); found != entries_.end()) {
        // Splicing moves the list node without invalidating iterators, so the entry's use stays
        // correct.
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return found->second.runs.get();
    }
    std::unique_ptr<RunImage> runs;
    const bool inside = source.x >= 0 && source.y >= 0 && source.x + source.w <= width && source.y + source.h <= height;
    if (pixels && w > 0 && h > 0 && source.w > 0 && source.h > 0 && inside) {
        if (w == source.w && h == source.h) {
            // At its own size: runs over the part in place.
            const uint32_t* part = pixels + static_cast<size_t>(source.y) * stride + static_cast<size_t>(source.x);
            runs = std::make_unique<RunImage>(RunImage::over(part, w, h, stride));
        } else if (const std::vector<uint32_t> stretched = stretch(pixels, width, height, stride, source, w, h);
                   !stretched.empty()) {
            runs = std::make_unique<RunImage>(stretched.data(), w, h);
        }
    }
    // A null result is stored as well, so a refused stretch is not attempted on every draw.
    uses_.push_front(key);
    Entry& entry = entries_[key];
    // The key is counted twice because the list and the map each hold a copy.
    entry.bytes = (runs ? runs->bytes() : 0) + sizeof(Entry) + 2 * sizeof(Key);
    entry.runs = std::move(runs);
    entry.use = uses_.begin();
    bytes_ += entry.bytes;
    return entry.runs.get();
}

void PartRuns::trim() {
    // An entry larger than the whole budget is dropped too, even when it was the last one used.
    while (bytes_ > budget_ && !uses_.empty()) {
        auto found = entries_.find(uses_.back());
        bytes_ -= found->second.bytes;
        entries_.erase(found);
        uses_.pop_back();
    }
}

void PartRuns::clear() {
    entries_.clear();
    uses_.clear();
    bytes_ = 0;
}

}  // namespace engine
