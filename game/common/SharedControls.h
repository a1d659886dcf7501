#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"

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
    struct Config {
        engine::Vec2 panelPosition;
        int panelZ = 0;
        ThirdIcon thirdIcon = ThirdIcon::DeveloperPage;
        // The panel's z from the moment it opens until its icons are hidden again, for a
        // screen whose other controls lie where the open icons are drawn.
        std::optional<int> openZ;
    };

    // Builds the drop-down on `layer`. The banner call is made separately by the screen at
    // the point its initialisation names (showAddBanner / hideAddBanner); the back key is
    // the screen's own (Screen::onKeyReleased).
    void build(engine::Layer* layer, const Config& config);

    // The drop-down's touch-down logic for a point in design coordinates. Always true.
    bool onTouchBegan(engine::Vec2 point);
    // The panel is open and `point` (design coordinates) lies on one of its visible icons,
    // resting or still moving.
    bool isOverOpenIcon(engine::Vec2 point) const;

    // Shows the audio service's volumes on the two switches again, after something other
    // than the drop-down changed them (the pause panel's own switches).
    void showVolumes();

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
