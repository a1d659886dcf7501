#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Node;
class Sprite;
class StateWriter;
}  // namespace engine

namespace game {

class SharedControls;

// The pause of a level: a panel over the dimmed, frozen screen with Resume, Restart level
// and Level selection, the music and effects switches and the clock switch. While it shows,
// the screen's tree is frozen (its timers, actions and animations stand still, and it gets
// no touch), the effects that were playing are stopped and the music plays softer. Resume
// counts in 3-2-1, a second each, over the still frozen screen, and only then lets it run.
//
// The panel lives beside the screen's layer in the scene (so that freezing the layer does
// not freeze the panel), drawn above it and claiming every touch while it is up.
class PausePanel {
public:
    struct Actions {
        std::function<void()> resumed;    // after the count-in, the screen runs again
        std::function<void()> restart;    // Restart level
        std::function<void()> levels;     // Level selection
        std::function<void(bool)> clock;  // the clock switch: true when the clock is on
    };

    // Builds the hidden panel in `scene`, for `screen` (frozen while paused), whose own
    // drop-down `dropDown` shows the volumes again after the panel changed them.
    void build(engine::Node* scene, engine::Node* screen, SharedControls* dropDown, bool clockOn, Actions actions);

    // Opens the panel (nothing when it is up already); during a count-in it stops the
    // count and shows the panel again.
    void open();
    // Starts the count-in (only while the panel shows).
    void resume();
    // The pause key: opens the panel, or resumes when it shows.
    void togglePause();

    // Paused: the panel shows or the count-in runs.
    bool isPaused() const { return state_ == State::Open || state_ == State::CountingIn; }
    bool isCountingIn() const { return state_ == State::CountingIn; }

    void describe(engine::StateWriter& writer) const;

    // Seconds each number of the count-in is shown.
    static constexpr double kCountSeconds = 1.0;
    static constexpr int kCountFrom = 3;
    // The music's share of its volume while paused.
    static constexpr float kLoweredMusic = 0.3f;

    engine::Node* pauseLayer = nullptr;
    engine::Sprite* pauseShade = nullptr;
    engine::Sprite* pausePanel = nullptr;
    engine::Menu* pauseMenu = nullptr;
    engine::MenuItem* resumeButton = nullptr;
    engine::MenuItem* restartButton = nullptr;
    engine::MenuItem* levelsButton = nullptr;
    engine::Sprite* pauseMusicToggle = nullptr;
    engine::Sprite* pauseEffectsToggle = nullptr;
    engine::Sprite* clockToggle = nullptr;
    engine::Sprite* countInDigit = nullptr;
    bool isPauseMusicOn = false;
    bool isPauseEffectsOn = false;
    bool isClockOn = true;
    // The number the count-in shows, 0 when none.
    int countIn = 0;

private:
    // Left: Restart or Level selection was chosen; the screen is on its way out.
    enum class State { Running, Open, CountingIn, Left };
    bool onTouchBegan(engine::Vec2 point);
    void showCount(int n);
    void finishCountIn();
    void leave(const std::function<void()>& action);
    void restoreSound();
    void setScreenStopped(bool stopped);
    void showSwitches();

    engine::Node* screen_ = nullptr;
    SharedControls* dropDown_ = nullptr;
    Actions actions_;
    State state_ = State::Running;
    // The music volume the player chose, restored when the level runs again.
    float musicVolume_ = 1.0f;
};

}  // namespace game
