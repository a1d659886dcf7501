/*
 * The won form of the shared result screen: it supplies its own title picture and the Won ending,
 * which adds coins and stars.
 */
#pragma once

#include "game/levels/ResultScreen.h"

namespace game {

// Shown when enough customers were served.
class LevelCompleted : public ResultScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<LevelCompleted> create();
    const char* typeName() const override { return "LevelCompleted"; }
    bool init() override { return initWithTitle("LastScene/level-completed.png", Ending::Won); }
};

}  // namespace game
