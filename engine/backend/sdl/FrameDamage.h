#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Finds the parts of a frame that differ from the frame before, from the quads each frame
// draws. The frame is cut into square tiles; a tile's signature is every quad that reaches
// it, in drawing order (picture, corners, texture coordinates, colours), so anything that
// changes what a tile shows (a node moved, a new animation frame, opacity, colour,
// visibility, a node added or removed, a transition) changes its signature, and a tile
// whose signature is unchanged shows exactly what it showed.
//
// The damaged tiles come out as disjoint rectangles. A quad that the renderer cannot cut at
// an arbitrary edge without changing its pixels (scaled, rotated or turned pictures: their
// samples depend on where the cut falls) is never cut: a rectangle that reaches it grows to
// hold all of it.
class FrameDamage {
public:
    static constexpr int kTile = 32;

    struct Quad {
        float minX, minY, maxX, maxY;  // pixels the quad may touch, y down
        uint64_t signature;
        bool cuttable;  // drawn the same when clipped at any edge
        // Touches exactly the pixels [minX, maxX) x [minY, maxY) (a copy on whole pixels);
        // otherwise a pixel more on every side is counted as touched.
        bool exact = false;
        // Tiles the quad covers wholly with opaque pixels: entries [coverFirst, coverFirst +
        // coverCount) of update()'s `covers`. Nothing drawn before it shows there.
        uint32_t coverFirst = 0, coverCount = 0;
    };
    struct Area {
        int x, y, w, h;
    };

    // The rectangles of `frame` to draw again, given the quads it draws (in order), its
    // clear colour and the tiles (row by row, index y * columns + x) quads cover wholly.
    // Everything on the first frame, after a size change or invalidate().
    const std::vector<Area>& update(int width, int height, const std::vector<Quad>& frame, uint64_t clearSignature,
                                    const std::vector<uint32_t>& covers = {});
    // The next frame is drawn whole (something else drew into the frame meanwhile).
    void invalidate() { valid_ = false; }
    // Pixels in the last update's rectangles.
    long damagedPixels() const { return damagedPixels_; }

private:
    struct TileSpan {
        int x0, y0, x1, y1;  // inclusive tile range
    };
    TileSpan span(const Quad& q) const;
    void markAll(const TileSpan& s);
    // Connected damaged tiles as bounding rectangles (in tiles), merged until disjoint.
    void collectRectangles();

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    bool valid_ = false;
    std::vector<uint64_t> previous_, current_;
    std::vector<uint8_t> damaged_;
    std::vector<TileSpan> spans_;
    std::vector<TileSpan> tileRects_;
    std::vector<Area> areas_;
    long damagedPixels_ = 0;
};

}  // namespace engine
