/*
 * Tests whether a text can be laid out from the atlas and keeps kerning sparsely: a pair not
 * stored reads as zero.
 */
#include "engine/platform/GlyphAtlas.h"

#include <cstring>

namespace engine {

bool GlyphAtlas::canWrite(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        // strchr also finds the terminator, so without the first test a NUL byte would pass.
        if (c == '\0' || std::strchr(kCharacters, c) == nullptr) return false;
    }
    return true;
}

int GlyphAtlas::kerning(unsigned char previous, unsigned char next) const {
    if (kerning_.empty()) return 0;
    const auto it = kerning_.find(pair(previous, next));
    return it == kerning_.end() ? 0 : it->second;
}

void GlyphAtlas::setKerning(unsigned char previous, unsigned char next, int pixels) {
    if (pixels != 0) kerning_[pair(previous, next)] = pixels;
}

}  // namespace engine
