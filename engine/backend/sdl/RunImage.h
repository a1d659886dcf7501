#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// A picture kept as runs per row for copying it at its own size: transparent runs are
// skipped, opaque runs copied, and only the pixels in between blended (short transparent
// or opaque stretches among them are blended along, keeping each pixel's result). The blending is
// SDL's software blend for SDL_BLENDMODE_BLEND between ARGB8888 pixels, to the bit (its
// plain per-pixel-alpha blend without modulation, its modulating blend with a colour or
// an opacity), so a picture drawn this way is exactly the picture SDL would draw.
class RunImage {
public:
    // `pixels`: ARGB8888, `width` a row, `height` rows.
    RunImage(const uint32_t* pixels, int width, int height);
    // Empty, `width` pixels a row, taking its rows in order through addRows (so that a
    // large picture need not be held whole a second time while it is encoded).
    explicit RunImage(int width);
    // Appends `count` rows of `width` ARGB8888 pixels each.
    void addRows(const uint32_t* rows, int count);
    // Runs over pixels that stay where they are for the image's whole life (a software
    // texture's own memory, `stride` pixels a row): they are read in place, not copied.
    static RunImage over(const uint32_t* pixels, int width, int height, size_t stride);

    int width() const { return width_; }
    int height() const { return height_; }
    // Runs in all rows (for tests and figures).
    size_t runCount() const { return runs_.size(); }
    // Memory the runs hold (borrowed pixels not counted).
    size_t bytes() const;
    // The pixels read in place (over), `inPlaceStride()` a row; null for runs holding copies.
    const uint32_t* inPlacePixels() const { return borrowed_; }
    size_t inPlaceStride() const { return borrowedStride_; }

    struct Rect {
        int x, y, w, h;
    };
    // Colour and opacity the picture is drawn with (255 each: as it is).
    struct Modulation {
        uint8_t r, g, b, a;
    };
    // The smallest rectangle holding every pixel of `source` that is not transparent
    // (empty: w or h 0), in picture coordinates. Remembered per source rectangle.
    Rect visible(const Rect& source) const;

    // Columns [from, to) of a row.
    struct Span {
        int from, to;
    };
    // Clears `opaque[k]` for each of the `count` spans (in order, not overlapping) that row
    // `y` does not show wholly opaque; returns whether any is left set.
    bool keepOpaqueAcross(int y, const Span* spans, int count, uint8_t* opaque) const;

    // Draws the picture's `source` rectangle (inside the picture) with its top left at
    // (x, y) of `frame` (ARGB8888, `stride` pixels a row), only where it falls inside
    // `clip` (which must lie inside the frame).
    void draw(const Rect& source, int x, int y, uint32_t* frame, int stride, const Rect& clip,
              Modulation modulation) const;

private:
    struct Run {
        int x, length;
        bool opaque;  // every pixel opaque; otherwise mixed: pixels of any alpha
        size_t at;    // its first pixel in pixels()
    };
    const uint32_t* pixels() const { return borrowed_ ? borrowed_ : pixels_.data(); }

    int width_, height_;
    // The runs' pixels one after another (transparent stretches are not kept), unless the
    // pixels are borrowed: then runs index the borrowed rows.
    std::vector<uint32_t> pixels_;
    const uint32_t* borrowed_ = nullptr;
    size_t borrowedStride_ = 0;
    std::vector<Run> runs_;
    std::vector<uint32_t> rowStart_;  // first run of each row, and one past the last
    mutable std::unordered_map<uint64_t, Rect> visible_;
};

}  // namespace engine
