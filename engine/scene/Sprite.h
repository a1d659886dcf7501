#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/resource/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A textured quad. Content size is the picture's (untrimmed) size.
class Sprite : public Node {
public:
    // Null (after one log line naming the path and the reason) when the file is missing
    // or cannot be decoded.
    static Ref<Sprite> create(const std::string& imagePath);
    // Null when the frame is not in the sprite-frame cache.
    static Ref<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static Ref<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // An empty sprite (no picture, draws nothing).
    static Ref<Sprite> create();
    // Anchor (0.5, 0.5). Subclasses are made with `new` and one of the init functions.
    Sprite();

    const char* typeName() const override { return "Sprite"; }

    // For subclasses made with `new`: false when the file cannot be loaded.
    bool initWithFile(const std::string& imagePath);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Change the picture; the content size follows. A missing file leaves the sprite
    // as it was (and is reported).
    void setTexture(const std::string& imagePath);
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // Asset path of the picture's file ("" when it came from a sheet frame).
    const std::string& getTexturePath() const { return texturePath_; }
    // Sheet frame name ("" when made from a file).
    const std::string& getFrameName() const { return frameName_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) override;
    void describe(StateWriter& writer) const override;

private:
    Ref<SpriteFrame> frame_;
    std::string texturePath_;
    std::string frameName_;
    bool flippedX_ = false;
    Color3B color_;
};

}  // namespace engine
