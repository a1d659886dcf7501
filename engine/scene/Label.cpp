/*
 * Shows a string either as one texture rendered for the whole text or as a row of quads cut from a
 * glyph atlas. Creation and every real change of text or colour go through rasterize(), which
 * tries the atlas first, falls back to the font rasteriser and ends by setting the content size;
 * draw() only reads what that left behind. The rasteriser pointer, the log flag and the total
 * count are shared by all labels. A label made before a rasteriser is installed stays blank until
 * its text or colour changes.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/platform/Renderer.h"
#include "engine/resource/Assets.h"
#include "engine/scene/NodeContext.h"

namespace engine {

namespace {

// Not owned: whoever installs it must keep it alive for as long as labels may change.
FontRasterizer* g_rasterizer = nullptr;
bool g_reportedNoRasterizer = false;
long g_totalRasterCount = 0;

bool sameColour(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void Label::setRasterizer(FontRasterizer* r) {
    g_rasterizer = r;
}

long Label::totalRasterCount() {
    return g_totalRasterCount;
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Ref<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                                TextHAlignment h, TextVAlignment v) {
    // The fields are set directly, not through the setters, so creation rasterises once, with
    // everything in place.
    Ref<Label> label(new Label());
    label->text_ = text;
    label->font_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = h;
    label->vAlign_ = v;
    label->rasterize();
    return autorelease(label);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rasterize();
}

void Label::setTextColor(Color4B c) {
    if (sameColour(c, colour_)) return;
    colour_ = c;
    // The atlas was requested in the old colour, so it is dropped and asked for again. setString()
    // keeps it, as font and colour stay the same.
    atlas_.reset();
    atlasAsked_ = false;
    rasterize();
}

bool Label::layOutFromAtlas() {
    if (!g_rasterizer || !GlyphAtlas::canWrite(text_)) return false;
    // A null answer is remembered too, so a font without an atlas is not asked again at each text
    // change.
    if (!atlasAsked_) {
        Assets* assets = contextAssets();
        atlas_ = g_rasterizer->glyphAtlas(assets ? assets->fullPath(font_) : font_, fontSize_, colour_);
        atlasAsked_ = true;
    }
    if (!atlas_) return false;
    // As a text line is laid out: the pen moves by each advance and kerning; the box runs
    // from the leftmost cell edge (or the start) to the rightmost one (or the pen's end).
    int pen = 0, minX = 0, maxX = 0;
    unsigned char previous = 0;
    // Built aside: a missing glyph halfway leaves glyphs_ empty, and the caller falls back to a
    // texture.
    std::vector<PlacedGlyph> placed;
    placed.reserve(text_.size());
    for (char ch : text_) {
        const auto c = static_cast<unsigned char>(ch);
        const GlyphAtlas::Glyph& g = atlas_->glyph(c);
        if (!g.present) return false;
        if (previous) pen += atlas_->kerning(previous, c);
        const int left = pen + g.left;
        placed.push_back({left, g.width, g.x});
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + g.width);
        pen += g.advance;
        maxX = std::max(maxX, pen);
        previous = c;
    }
    // Shifts the leftmost edge to 0. With lefts -1 and 8, minX is -1 and they become 0 and 9; a
    // maxX of 14 gives a width of 15.
    for (PlacedGlyph& p : placed)
        p.x -= minX;
    glyphs_ = std::move(placed);
    textWidth_ = maxX - minX;
    textHeight_ = atlas_->lineHeight();
    return true;
}

void Label::rasterize() {
    // Old results go first, so a failed render leaves a blank label, not the previous text.
    texture_.reset();
    glyphs_.clear();
    textWidth_ = textHeight_ = 0;
    if (layOutFromAtlas()) {
        setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : static_cast<float>(textWidth_),
                            dimensions_.height > 0 ? dimensions_.height : static_cast<float>(textHeight_)));
        return;
    }
    if (!text_.empty()) {
        if (!g_rasterizer) {
            if (!g_reportedNoRasterizer) log("label: no font rasterizer is installed; labels stay blank");
            g_reportedNoRasterizer = true;
        } else {
            std::string error;
            // The font is named by its asset path; the rasteriser opens files.
            Assets* assets = contextAssets();
            const std::string file = assets ? assets->fullPath(font_) : font_;
            texture_ = g_rasterizer->renderText(file, fontSize_, text_, colour_, error);
            // Counted before the result is checked, so failed renders count as well.
            ++rasterCount_;
            ++g_totalRasterCount;
            if (!texture_) {
                const std::string reason = "cannot be used for labels (" + (error.empty() ? "unknown reason" : error) +
                                           "): check the asset root or regenerate the assets";
                if (assets) {
                    assets->reportOnce("font", font_, reason);
                } else {
                    log("font '%s': %s", font_.c_str(), reason.c_str());
                }
            }
        }
    }
    textWidth_ = texture_ ? texture_->width() : 0;
    textHeight_ = texture_ ? texture_->height() : 0;
    const auto tw = static_cast<float>(textWidth_), th = static_cast<float>(textHeight_);
    // Each axis falls back on its own: dimensions of 200 x 0 around text of 80 x 24 give 200 x 24.
    setContentSize(
        Size(dimensions_.width > 0 ? dimensions_.width : tw, dimensions_.height > 0 ? dimensions_.height : th));
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) {
    const bool fromAtlas = usesGlyphAtlas();
    if (!fromAtlas && (!texture_ || texture_->width() <= 0 || texture_->height() <= 0)) return;
    const auto tw = static_cast<float>(textWidth_), th = static_cast<float>(textHeight_);
    const Size box = getContentSize();
    float x = 0, y = 0;
    // Left and Bottom keep 0. Text wider than the box gets a negative offset: 80 centred in 50
    // starts at -15 and overhangs both sides equally.
    if (hAlign_ == TextHAlignment::Center) x = (box.width - tw) / 2;
    if (hAlign_ == TextHAlignment::Right) x = box.width - tw;
    if (vAlign_ == TextVAlignment::Top) y = box.height - th;
    if (vAlign_ == TextVAlignment::Center) y = (box.height - th) / 2;

    // The texture carries the text colour; the vertices only carry opacity.
    const auto alpha = static_cast<uint8_t>(std::lround(getOpacity() * alphaScale));
    if (fromAtlas) return drawGlyphs(renderer, toWorld, x, y, alpha);
    const Vec2 corners[4] = {{x, y + th}, {x + tw, y + th}, {x + tw, y}, {x, y}};
    // Node y grows upwards but v grows downwards, so the top corners take v 0.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toWorld.apply(corners[i]);
        quad[i] = {p.x, p.y, 255, 255, 255, alpha, uv[i][0], uv[i][1]};
    }
    renderer.drawQuad(texture_.get(), quad);
}

void Label::drawGlyphs(Renderer& renderer, const AffineTransform& toWorld, float x, float y, uint8_t alpha) {
    // draw() comes here only when usesGlyphAtlas() holds, so atlas_ is not null.
    Texture* sheet = atlas_->texture();
    const auto sheetW = static_cast<float>(sheet->width());
    const float top = y + static_cast<float>(textHeight_);
    // Cells start at the sheet's top and are one line high: a 24 high line in a 32 high sheet ends
    // at v 0.75.
    const float v1 = static_cast<float>(textHeight_) / static_cast<float>(sheet->height());
    for (const PlacedGlyph& g : glyphs_) {
        const float left = x + static_cast<float>(g.x), right = left + static_cast<float>(g.width);
        const float u0 = static_cast<float>(g.cellX) / sheetW, u1 = static_cast<float>(g.cellX + g.width) / sheetW;
        const Vec2 corners[4] = {{left, top}, {right, top}, {right, y}, {left, y}};
        const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, v1}, {u0, v1}};
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = toWorld.apply(corners[i]);
            quad[i] = {p.x, p.y, 255, 255, 255, alpha, uv[i][0], uv[i][1]};
        }
        renderer.drawQuad(sheet, quad);
    }
}

}  // namespace engine
