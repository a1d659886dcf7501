/*
 * Works out which rectangles of a frame must be redrawn by comparing a hash per tile with the
 * previous frame's. update() folds each quad's signature into the tiles it reaches, marks the
 * tiles whose hash changed, and has collectRectangles() group them. It then widens the damage
 * around quads that cannot be cut, regrouping until nothing grows, and converts the tile
 * rectangles to pixels. The hashes carry over between calls, so each drawn frame has to pass
 * through update() or be followed by invalidate().
 */
#include "engine/backend/sdl/FrameDamage.h"

#include <algorithm>

namespace engine {

namespace {

// Folds a quad's signature (already a well-mixed hash) into a tile's, order mattering.
uint64_t mix(uint64_t h, uint64_t v) {
    // The xor comes before the multiplication, so folding in A then B gives a different hash from
    // B then A. The shift brings the well-mixed high bits down to the low ones.
    h = (h ^ v) * 0xff51afd7ed558ccdULL;
    return h ^ (h >> 32);
}

// floor(v / kTile) for the quad edges' range (well inside an int), without a call to floorf.
int tileOf(float v, int tile) {
    const float bounded = v > -1e8f ? (v < 1e8f ? v : 1e8f) : -1e8f;  // NaN too
    const float t = bounded / static_cast<float>(tile);
    const int i = static_cast<int>(t);
    // The cast truncates towards zero, so negative values need a step down: -5 / 32 is about
    // -0.16, truncates to 0, and becomes tile -1.
    return static_cast<float>(i) > t ? i - 1 : i;
}

// Bounds are inclusive, so ranges that share a single tile overlap.
bool overlaps(const auto& a, const auto& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool contains(const auto& outer, const auto& inner) {
    return outer.x0 <= inner.x0 && inner.x1 <= outer.x1 && outer.y0 <= inner.y0 && inner.y1 <= outer.y1;
}

}  // namespace

FrameDamage::TileSpan FrameDamage::span(const Quad& q) const {
    // Unless the quad is exact, a pixel beyond its corners on every side: rounding in the
    // renderer's edge rules never reaches further.
    const auto tile = [](float v) { return tileOf(v, kTile); };
    // An exact quad's max edge is exclusive: one from 0 to 32 ends at pixel 31, in tile 0. The
    // same quad without exact reaches 34 and so takes in tile 1.
    TileSpan s = q.exact ? TileSpan{tile(q.minX), tile(q.minY), tile(q.maxX - 1), tile(q.maxY - 1)}
                         : TileSpan{tile(q.minX - 2), tile(q.minY - 2), tile(q.maxX + 2), tile(q.maxY + 2)};
    s.x0 = std::clamp(s.x0, 0, columns_ - 1);
    s.x1 = std::clamp(s.x1, 0, columns_ - 1);
    s.y0 = std::clamp(s.y0, 0, rows_ - 1);
    s.y1 = std::clamp(s.y1, 0, rows_ - 1);
    return s;
}

void FrameDamage::markAll(const TileSpan& s) {
    for (int y = s.y0; y <= s.y1; ++y) {
        uint8_t* row = damaged_.data() + static_cast<size_t>(y) * static_cast<size_t>(columns_);
        std::fill(row + s.x0, row + s.x1 + 1, uint8_t{1});
    }
}

const std::vector<FrameDamage::Area>& FrameDamage::update(int width, int height, const std::vector<Quad>& frame,
                                                          uint64_t clearSignature,
                                                          const std::vector<uint32_t>& covers) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // Rounded up so that a partial tile counts: a width of 100 gives 4 columns, the last only
        // 4 pixels wide.
        columns_ = std::max(1, (width + kTile - 1) / kTile);
        rows_ = std::max(1, (height + kTile - 1) / kTile);
        valid_ = false;
    }
    const size_t tiles = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    // Each tile's hash starts from the clear colour, so changing that colour damages every tile
    // not wholly covered by an opaque quad.
    const uint64_t cleared = mix(0, clearSignature);
    current_.assign(tiles, cleared);
    damaged_.assign(tiles, 0);
    spans_.clear();
    for (const Quad& q : frame) {
        const TileSpan s = span(q);
        // Stored even for quads outside the frame, because the growth loop below pairs spans_[i]
        // with frame[i].
        spans_.push_back(s);
        // span() clamps to the grid, so without this test an off-frame quad would count towards an
        // edge tile and damage it whenever it moved.
        if (q.maxX < 0 || q.maxY < 0 || q.minX > static_cast<float>(width_) || q.minY > static_cast<float>(height_))
            continue;
        for (int y = s.y0; y <= s.y1; ++y) {
            uint64_t* row = current_.data() + static_cast<size_t>(y) * columns_;
            for (int x = s.x0; x <= s.x1; ++x)
                row[x] = mix(row[x], q.signature);
        }
        // A tile this quad covers with opaque pixels shows the quad whatever lay under it.
        for (uint32_t k = q.coverFirst; k < q.coverFirst + q.coverCount && k < covers.size(); ++k) {
            // Restarting from the cleared hash discards what was folded in before, so a change
            // hidden under this quad does not damage the tile.
            if (covers[k] < tiles) current_[covers[k]] = mix(cleared, q.signature);
        }
    }
    if (!valid_ || previous_.size() != tiles) {
        std::fill(damaged_.begin(), damaged_.end(), uint8_t{1});
    } else {
        for (size_t i = 0; i < tiles; ++i)
            damaged_[i] = current_[i] != previous_[i] ? 1 : 0;
    }
    // The old hashes land in current_, whose storage the next update reuses.
    previous_.swap(current_);
    valid_ = true;

    // Grow the damage until every uncuttable quad it reaches lies inside one rectangle.
    for (bool grew = true; grew;) {
        collectRectangles();
        grew = false;
        for (size_t i = 0; i < frame.size(); ++i) {
            if (frame[i].cuttable) continue;
            const TileSpan& s = spans_[i];
            for (const TileSpan& r : tileRects_) {
                // With a rectangle over columns 0 to 2 and a quad over 2 to 4 in the same row, the
                // quad's tiles are marked and the next grouping gives 0 to 4. That may reach
                // another uncuttable quad, hence the repeat; it ends because each growth marks new
                // tiles and the grid is finite.
                if (overlaps(r, s) && !contains(r, s)) {
                    markAll(s);
                    grew = true;
                    break;
                }
            }
        }
    }

    areas_.clear();
    damagedPixels_ = 0;
    for (const TileSpan& r : tileRects_) {
        const int x = r.x0 * kTile, y = r.y0 * kTile;
        // The last column and row are trimmed to the frame: at width 100, tile column 3 starts at
        // 96 and is 4 wide.
        const Area a{x, y, std::min(width_, (r.x1 + 1) * kTile) - x, std::min(height_, (r.y1 + 1) * kTile) - y};
        areas_.push_back(a);
        damagedPixels_ += static_cast<long>(a.w) * a.h;
    }
    return areas_;
}

void FrameDamage::collectRectangles() {
    // Row runs of damaged tiles, then merged while any two overlap or touch.
    tileRects_.clear();
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_;) {
            if (!damaged_[static_cast<size_t>(y) * columns_ + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns_ && damaged_[static_cast<size_t>(y) * columns_ + x])
                ++x;
            tileRects_.push_back({start, y, x - 1, y});
        }
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < tileRects_.size() && !merged; ++i) {
            for (size_t j = i + 1; j < tileRects_.size(); ++j) {
                TileSpan& a = tileRects_[i];
                const TileSpan& b = tileRects_[j];
                // Growing by one tile makes neighbours count as touching, diagonal ones too:
                // columns 0 to 1 and 2 to 3 merge, 0 to 1 and 3 to 4 do not.
                const TileSpan grown{a.x0 - 1, a.y0 - 1, a.x1 + 1, a.y1 + 1};
                if (!overlaps(grown, b)) continue;
                a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
                // b refers to the erased element, so its bounds must be merged into a first. The
                // scan then starts over, since the larger rectangle may now touch one it had
                // missed.
                tileRects_.erase(tileRects_.begin() + static_cast<long>(j));
                merged = true;
                break;
            }
        }
    }
}

}  // namespace engine
