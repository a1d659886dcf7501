/*
 * Shows one picture, a whole image file or a sheet frame, as a single textured quad. The create
 * functions that take a picture make an empty sprite, run the matching init and return null if it
 * fails. Each successful init or picture change passes through setSpriteFrame(SpriteFrame*), which
 * stores the frame, takes its size and rewrites both name fields, so callers with their own name
 * or path must write it afterwards. draw computes the quad afresh on each call from the frame,
 * content size, flip, colour and opacity.
 */
#include "engine/scene/Sprite.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/platform/Renderer.h"
#include "engine/resource/Assets.h"
#include "engine/scene/NodeContext.h"

namespace engine {

namespace {

Texture* loadTexture(const std::string& path) {
    Assets* assets = contextAssets();
    if (!assets) {
        log("image '%s': cannot be loaded: no engine exists yet (create the Engine first)", path.c_str());
        return nullptr;
    }
    return assets->texture(path);
}

SpriteFrame* findFrame(const std::string& name) {
    Assets* assets = contextAssets();
    if (!assets) {
        log("sprite frame '%s': no engine exists yet (create the Engine first)", name.c_str());
        return nullptr;
    }
    SpriteFrame* frame = assets->spriteFrame(name);
    if (!frame) assets->reportOnce("sprite frame", name, "is not in the sprite-frame cache: load its sheet first");
    return frame;
}

struct UV {
    float u, v;
};

}  // namespace

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Ref<Sprite> Sprite::create(const std::string& imagePath) {
    Ref<Sprite> sprite(new Sprite());
    if (!sprite->initWithFile(imagePath)) return nullptr;
    return autorelease(sprite);
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Ref<Sprite> sprite(new Sprite());
    if (!sprite->initWithSpriteFrameName(frameName)) return nullptr;
    return autorelease(sprite);
}

Ref<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Ref<Sprite> sprite(new Sprite());
    if (!sprite->initWithSpriteFrame(frame)) return nullptr;
    return autorelease(sprite);
}

Ref<Sprite> Sprite::create() {
    return autorelease(Ref<Sprite>(new Sprite()));
}

bool Sprite::initWithFile(const std::string& imagePath) {
    Texture* texture = loadTexture(imagePath);
    if (!texture) return false;
    // The temporary Ref keeps the new frame alive until this statement ends, by which time frame_
    // holds it. The call also clears texturePath_, so the path has to be stored after it.
    setSpriteFrame(SpriteFrame::createWhole(texture).get());
    frameName_.clear();
    texturePath_ = imagePath;
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = findFrame(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    frameName_ = frameName;
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const std::string& imagePath) {
    initWithFile(imagePath);
}

// A null frame is ignored and the current picture stays. Otherwise the content size is reset,
// which drops any stretch set earlier.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    frameName_ = frame->name;
    texturePath_.clear();
    setContentSize(frame->originalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    if (SpriteFrame* frame = findFrame(frameName)) {
        setSpriteFrame(frame);
        frameName_ = frameName;
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) {
    Texture* texture = frame_ ? frame_->texture() : nullptr;
    // The texture's width and height are divisors further down, so an empty one ends the call
    // here.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    const Rect& r = frame_->rect();
    const Size original = frame_->originalSize();
    const Size content = getContentSize();

    // The trimmed picture inside the original one (offset: its centre's shift, y up),
    // stretched if the content size was changed from the picture's.
    float left = (original.width - r.size.width) / 2 + frame_->offset().x;
    // With an original of 100x80, a trimmed rect of 60x40 and offset (10, -5), left is 20 + 10 =
    // 30, bottom 20 - 5 = 15, right 90 and top 55.
    float bottom = (original.height - r.size.height) / 2 + frame_->offset().y;
    float right = left + r.size.width;
    const float top = bottom + r.size.height;
    // Mirrors the trimmed rect about the middle of the original picture, so uneven margins change
    // sides: 30..90 within a width of 100 becomes 10..70.
    if (flippedX_) {
        const float mirroredLeft = original.width - right;
        right = original.width - left;
        left = mirroredLeft;
    }
    const float kx = original.width > 0 ? content.width / original.width : 1;
    const float ky = original.height > 0 ? content.height / original.height : 1;

    const auto tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    UV tl, tr, br, bl;
    if (!frame_->rotated()) {
        const float u0 = r.origin.x / tw, u1 = (r.origin.x + r.size.width) / tw;
        const float v0 = r.origin.y / th, v1 = (r.origin.y + r.size.height) / th;
        tl = {u0, v0}, tr = {u1, v0}, br = {u1, v1}, bl = {u0, v1};
    } else {
        // Stored turned a quarter clockwise: the picture's top edge runs down the region's right.
        const float u0 = r.origin.x / tw, u1 = (r.origin.x + r.size.height) / tw;
        // The rect keeps its upright size, so a 60x40 picture covers 40x60 texels: its height runs
        // along u and its width along v.
        const float v0 = r.origin.y / th, v1 = (r.origin.y + r.size.width) / th;
        tl = {u1, v0}, tr = {u1, v1}, br = {u0, v1}, bl = {u0, v0};
    }
    // Moving the rect only shifts the margins; swapping the left and right texture corners mirrors
    // the image itself, for turned frames too.
    if (flippedX_) {
        std::swap(tl, tr);
        std::swap(bl, br);
    }

    const auto alpha = static_cast<uint8_t>(std::lround(getOpacity() * alphaScale));
    const Vec2 corners[4] = {
        {left * kx, top * ky}, {right * kx, top * ky}, {right * kx, bottom * ky}, {left * kx, bottom * ky}};
    // Same corner order as the positions, clockwise from the top left; changing one list alone
    // would twist the image.
    const UV uvs[4] = {tl, tr, br, bl};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toWorld.apply(corners[i]);
        quad[i] = {p.x, p.y, color_.r, color_.g, color_.b, alpha, uvs[i].u, uvs[i].v};
    }
    renderer.drawQuad(texture, quad);
}

void Sprite::describe(StateWriter& writer) const {
    Node::describe(writer);
}

}  // namespace engine
