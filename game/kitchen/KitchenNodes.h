#pragma once

// Small node helpers shared by the kitchen's source files (not part of its interface).

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/common/Decor.h"
#include "game/common/LayoutAt.h"
#include "game/common/NumberedPath.h"

namespace game::kitchen {

using game::spriteFromFile;
// A sprite from a sheet frame, never null for the same reason as spriteFromFile.
engine::Ref<engine::Sprite> spriteFromFrame(const std::string& frameName);
// A kitchen item made by its creator, or an unpictured one when the creator failed.
template <class T>
engine::Ref<T> itemOrBlank(engine::Ref<T> made) {
    return made ? made : engine::makeRef<T>();
}
engine::Ref<engine::Label> label(const std::string& text);

using game::numbered;

using game::at;

// The button rule: `point` (design coordinates), converted into the node's parent's
// space, inside the node's bounding box. Visibility is tested separately.
bool isTouched(const engine::Node* node, engine::Vec2 point);
// A node's position carried into another node's space.
engine::Vec2 positionIn(const engine::Node* node, const engine::Node* space);

}  // namespace game::kitchen
