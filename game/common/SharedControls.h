#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/runtime/Touch.h"

namespace engine {
class Layer;
class Sprite;
class StateWriter;
}  // namespace engine

namespace game {

// The controls every screen carries, one implementation configured per screen: the
// settings drop-down (music and effects switches and a third icon), the back key that
// asks the host for the exit dialog, and the banner call on entry.
class SharedControls {
public:
    enum class ThirdIcon { DeveloperPage, Home };
    enum class Banner { Show, Hide, NoCall };
    struct Config {
        bool dropDown = true;
        engine::Vec2 panelPosition;
        int panelZ = 0;
        ThirdIcon thirdIcon = ThirdIcon::DeveloperPage;
        Banner banner = Banner::Show;
    };

    // Builds the drop-down on `layer` (when the config has one). The banner call is made
    // separately by the screen at the point its initialisation names (showAddBanner /
    // hideAddBanner).
    void build(engine::Layer* layer, const Config& config);

    // The drop-down's touch-down logic for a point in design coordinates. Always true.
    bool onTouchBegan(engine::Vec2 point);
    // Any key: the back key asks the host for the exit dialog; every key logs
    // "You pressed back button".
    void onKeyReleased(engine::KeyCode key);

    void hideMenuChild(float dt);
    void openURL(const char* url);
    void showAddBanner();
    void hideAddBanner();
    void menuCloseCallback();

    // What the home icon does (level selection: to the main menu).
    std::function<void()> onHome;

    void describe(engine::StateWriter& writer) const;

    engine::Sprite* settingsPanel = nullptr;
    engine::Sprite* panelLinkIcon = nullptr;
    engine::Sprite* musicToggle = nullptr;
    engine::Sprite* effectsToggle = nullptr;
    bool isMusicOn = false;
    bool isEffectsOn = false;

private:
    engine::Layer* layer_ = nullptr;
    Config config_;
};

}  // namespace game
