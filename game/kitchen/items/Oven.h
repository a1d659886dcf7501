#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace game {

// The two-place oven. A place is busy from the moment a pizza goes in until that pizza
// is served or thrown away.
class Oven : public engine::Sprite {
public:
    // Takes an image file path (not a sheet frame name). Null when it cannot be loaded.
    static engine::Ref<Oven> createWithSpriteFrameName(const std::string& file);
    ~Oven() override;

    const char* typeName() const override { return "Oven"; }

    void setIsPart1Free(bool v) { isPart1Free_ = v; }
    bool getIsPart1Free() const { return isPart1Free_; }
    void setIsPart2Free(bool v) { isPart2Free_ = v; }
    bool getIsPart2Free() const { return isPart2Free_; }

private:
    bool isPart1Free_ = true;
    bool isPart2Free_ = true;
};

}  // namespace game
