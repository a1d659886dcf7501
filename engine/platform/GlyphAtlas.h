#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

// A few glyphs of one font, size and colour side by side in one texture, so that a label
// whose text changes often (a counter, a timer) is laid out from it instead of rasterised
// again: rasterising costs far more than the rest of a frame. Built once, when the first
// label that can use it is made (as its screen is built), by the font rasteriser.
class GlyphAtlas : public RefCounted {
public:
    // The characters an atlas holds: what counters, scores and timers are written with.
    static constexpr const char* kCharacters = "0123456789+-.,:/% ";

    struct Glyph {
        bool present = false;
        int x = 0;        // left edge of the glyph's cell in the texture
        int width = 0;    // cell width; the cell is the texture's full height
        int left = 0;     // cell's left edge from the pen position (negative: it reaches back)
        int advance = 0;  // pen movement after the glyph
    };

    // True when every byte of `text` is one of kCharacters (an empty text is not).
    static bool canWrite(const std::string& text);

    GlyphAtlas(Ref<Texture> texture, int lineHeight) : texture_(std::move(texture)), lineHeight_(lineHeight) {}

    Texture* texture() const { return texture_.get(); }
    int lineHeight() const { return lineHeight_; }
    const Glyph& glyph(unsigned char c) const { return glyphs_[c & 0x7f]; }
    // Extra pen movement between two characters, in whole pixels.
    int kerning(unsigned char previous, unsigned char next) const;

    void setGlyph(unsigned char c, Glyph g) { glyphs_[c & 0x7f] = g; }
    void setKerning(unsigned char previous, unsigned char next, int pixels);

private:
    static uint16_t pair(unsigned char a, unsigned char b) { return static_cast<uint16_t>((a << 8) | b); }

    Ref<Texture> texture_;
    int lineHeight_;
    std::array<Glyph, 128> glyphs_{};
    std::unordered_map<uint16_t, int> kerning_;
};

}  // namespace engine
