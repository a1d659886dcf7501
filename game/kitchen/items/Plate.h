#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace game {

// A pizza plate: empty, or holding the base made on it.
class Plate : public engine::Sprite {
public:
    // Despite the name the argument is an image file path, as for every kitchen item;
    // the sprite-frame cache is not consulted. Null when the picture cannot be loaded.
    static engine::Ref<Plate> createWithSpriteFrameName(const std::string& file);
    ~Plate() override;

    const char* typeName() const override { return "Plate"; }

    void setIsEmpty(bool v) { isEmpty_ = v; }
    bool getIsEmpty() const { return isEmpty_; }

private:
    bool isEmpty_ = true;
};

}  // namespace game
