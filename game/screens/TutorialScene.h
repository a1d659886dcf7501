#pragma once

#include <array>

#include "engine/scene/Sprite.h"
#include "game/app/Screen.h"

namespace game {

// Six timed instruction pages at every start, then the main menu; skip at any time.
class TutorialScene : public Screen {
public:
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<TutorialScene> create();
    const char* typeName() const override { return "TutorialScene"; }

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void describe(engine::StateWriter& writer) const override;

    void showT1(float dt);
    void showT2();
    void showT3();
    void showT4();
    void showT5();
    void showT6();
    void goToMainScene();
    // Page n (1..6), made (hidden, behind the skip button) on first call.
    engine::Sprite* addPage(int n);

    // Each page is decoded when the one before it starts to show (the first while the
    // screen is built), six seconds ahead of its turn: decoding all six full-screen pages
    // up front doubled the time to the first frame. Pages not yet made are null.
    std::array<engine::Sprite*, 6> pages{};
    // The kitchen wall and the pages' empty frame, under the pages, so the screen never goes
    // black between two of them. Made and faded in with the first page.
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* skipButton = nullptr;
    float pageHoldTime = 0;
    float pageFadeTime = 0;
};

}  // namespace game
