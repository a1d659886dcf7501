/*
 * Turns a string into a texture and draws it as one quad. Creation, setString() and setTextColor()
 * lead to rasterize(), which asks the rasteriser shared by the labels for a new texture and then
 * sets the content size; draw() only aligns the finished texture inside that size. The rasteriser
 * has to be installed before a label is made, or the label has no picture until its text or colour
 * next changes.
 */
#include "engine/scene/Label.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/platform/Renderer.h"
#include "engine/resource/Assets.h"
#include "engine/scene/NodeContext.h"

namespace engine {

namespace {

// Not owned: whoever installs it keeps it alive for as long as labels may rasterise.
FontRasterizer* g_rasterizer = nullptr;
bool g_reportedNoRasterizer = false;

bool sameColour(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void Label::setRasterizer(FontRasterizer* r) {
    g_rasterizer = r;
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Ref<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                                TextHAlignment h, TextVAlignment v) {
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
    rasterize();
}

void Label::rasterize() {
    // Dropped first, so empty text or a failed call leaves a blank label and not the old words.
    texture_.reset();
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
            ++rasterCount_;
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
    const float tw = texture_ ? static_cast<float>(texture_->width()) : 0.0f;
    const float th = texture_ ? static_cast<float>(texture_->height()) : 0.0f;
    // Each axis is chosen on its own: dimensions of 200 x 0 with an 80 x 24 texture give 200 x 24.
    setContentSize(
        Size(dimensions_.width > 0 ? dimensions_.width : tw, dimensions_.height > 0 ? dimensions_.height : th));
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
    const auto tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    const Size box = getContentSize();
    // Zero already means left and bottom, as y grows upwards. Centred in a 200 x 50 box, an 80 x
    // 20 texture starts at (60, 15); one larger than the box gets a negative offset and sticks out
    // on both sides.
    float x = 0, y = 0;
    if (hAlign_ == TextHAlignment::Center) x = (box.width - tw) / 2;
    if (hAlign_ == TextHAlignment::Right) x = box.width - tw;
    if (vAlign_ == TextVAlignment::Top) y = box.height - th;
    if (vAlign_ == TextVAlignment::Center) y = (box.height - th) / 2;

    // The texture carries the text colour; the vertices only carry opacity.
    const auto alpha = static_cast<uint8_t>(std::lround(getOpacity() * alphaScale));
    const Vec2 corners[4] = {{x, y + th}, {x + tw, y + th}, {x + tw, y}, {x, y}};
    // v runs from 0 at the top, against the upward y, so the text stands upright.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toWorld.apply(corners[i]);
        quad[i] = {p.x, p.y, 255, 255, 255, alpha, uv[i][0], uv[i][1]};
    }
    renderer.drawQuad(texture_.get(), quad);
}

}  // namespace engine
