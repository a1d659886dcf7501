#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/RunImage.h"

namespace engine {

// Runs of parts of pictures as the software renderer draws them: stretched to a drawn size,
// or as they are.
//
// Pictures drawn scaled are stretched once per size and kept as runs. SDL stretches a scaled copy on every draw (smooth
// sampling) into a picture of the drawn size and blends that; the stretched picture depends only on the source pixels,
// the source rectangle and the drawn size, so it is made here with SDL's own scaler and then copied from runs like a
// picture at its own size, to the same pixels.
//
// A part of a picture (a frame of a sheet) drawn at its own size gets runs of its own over
// the picture's pixels in place, so that its rows are drawn without looking for the part's
// first run in rows of the whole sheet.
//
// The least recently used sizes are let go past a memory budget, at trim() only, so that
// what find() handed out stays valid until then.
class PartRuns {
public:
    explicit PartRuns(size_t budgetBytes = size_t{8} << 20) : budget_(budgetBytes) {}

    // The runs of `source` of picture `serial` (ARGB8888 `pixels`, `width` x `height`,
    // `stride` pixels a row) stretched to `w` x `h` (or as it is, at its own size); null
    // where SDL's scaler refuses it. The pixels must outlive the runs' use.
    const RunImage* find(uint64_t serial, const uint32_t* pixels, int width, int height, size_t stride,
                         const RunImage::Rect& source, int w, int h);
    // Lets go of the least recently used sizes beyond the budget.
    void trim();
    void clear();

    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        uint64_t serial;
        int x, y, w, h, toW, toH;
        bool operator==(const Key& o) const {
            return serial == o.serial && x == o.x && y == o.y && w == o.w && h == o.h && toW == o.toW && toH == o.toH;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::unique_ptr<RunImage> runs;  // null: the scaler refused it
        size_t bytes;                    // what it holds, its bookkeeping included
        std::list<Key>::iterator use;
    };

    size_t budget_;
    size_t bytes_ = 0;
    std::list<Key> uses_;  // most recently used first
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
