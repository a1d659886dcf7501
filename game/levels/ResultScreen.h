#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/Screen.h"
#include "game/common/SharedControls.h"

namespace game {

// What both result screens share: a background, a title, and replay / next / home
// buttons pulsing in a menu, plus the settings drop-down. Only the title differs.
class ResultScreen : public Screen {
public:
    bool onTouchBegan(engine::Touch* touch) override;
    void btnCallBack(engine::MenuItem* sender);
    void describe(engine::StateWriter& writer) const override;

    SharedControls controls;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::MenuItem* replayButton = nullptr;
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* homeButton = nullptr;
    engine::Menu* buttonMenu = nullptr;

protected:
    bool initWithTitle(const char* titlePicture);
};

}  // namespace game
