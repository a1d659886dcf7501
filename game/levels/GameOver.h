#pragma once

#include "game/levels/ResultScreen.h"

namespace game {

// Shown when a level's time ran out.
class GameOver : public ResultScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<GameOver> create();
    const char* typeName() const override { return "GameOver"; }
    bool init() override { return initWithTitle("LastScene/gameover.png", Ending::Lost); }
};

}  // namespace game
