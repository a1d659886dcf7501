/*
 * Keeps pointers to the title screen's nodes so that taps can be matched to buttons and the
 * screen's state can be written out. They are null until init fills them in.
 */
#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/Screen.h"
#include "game/common/SharedControls.h"

namespace game {

// The title screen: sky, drifting clouds, a blinking chef, a spinning play button, and
// the more-games and rate-us links.
class MainScene : public Screen {
public:
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<MainScene> create();
    const char* typeName() const override { return "MainScene"; }

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void btnCallBack(engine::MenuItem* sender);
    void describe(engine::StateWriter& writer) const override;

    // Supplies the banner, the link opening and the answer to raw touches; init must call its
    // build before the screen is used.
    SharedControls controls;
    engine::Sprite* background = nullptr;
    engine::Sprite* sky = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* closedEyes = nullptr;
    engine::Sprite* eyeball = nullptr;
    engine::Sprite* lens = nullptr;
    engine::Sprite* playRing = nullptr;
    engine::Sprite* cloud1 = nullptr;
    engine::Sprite* cloud2 = nullptr;
    engine::Sprite* cloud3 = nullptr;
    // btnCallBack compares the sender with these three pointers to decide what a tap does.
    engine::MenuItem* playButton = nullptr;
    engine::MenuItem* moreGamesButton = nullptr;
    engine::MenuItem* rateUsButton = nullptr;
    engine::Menu* menu = nullptr;
};

}  // namespace game
