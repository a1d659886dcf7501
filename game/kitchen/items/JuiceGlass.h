#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace game {

// A glass under the juice machine. isFillStarted stays set from the start of a fill
// until the glass is emptied (served or thrown away), which is what keeps its button
// from refilling a full or held glass.
class JuiceGlass : public engine::Sprite {
public:
    // Takes an image file path (not a sheet frame name). Null when it cannot be loaded.
    static engine::Ref<JuiceGlass> createWithSpriteFrameName(const std::string& file);
    ~JuiceGlass() override;

    const char* typeName() const override { return "JuiceGlass"; }

    void setIsFilled(bool v) { isFilled_ = v; }
    bool getIsFilled() const { return isFilled_; }
    void setCanDrag(bool v) { canDrag_ = v; }
    bool getCanDrag() const { return canDrag_; }

private:
    bool isFilled_ = true;
    bool canDrag_ = false;

public:
    bool isFillStarted = false;
};

}  // namespace game
