#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/platform/AudioService.h"
#include "engine/runtime/Engine.h"
#include "game/host/HeadlessHost.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/CustomerLayout.h"
#include "game/layout/KitchenLayout.h"
#include "game/layout/OrderIds.h"
#include "game/levels/LevelInfo.h"

namespace kitchentest {

namespace names = game::kitchen::names;
namespace marks = game::kitchen::marks;
namespace layout = game::layout;

// Keeps every effect the game plays, in order, and the two volumes.
class RecordingAudio : public engine::AudioService {
public:
    void playBackgroundMusic(const std::string& path, bool) override { music.push_back(path); }
    void stopBackgroundMusic() override {}
    void setBackgroundMusicVolume(float v) override {
        musicVolume = v;
        calls.push_back("music " + std::to_string(v));
    }
    float getBackgroundMusicVolume() const override { return musicVolume; }
    unsigned playEffect(const std::string& path, bool, float, float, float) override {
        effects.push_back(path);
        calls.push_back(path);
        return static_cast<unsigned>(effects.size());
    }
    void stopAllEffects() override { ++effectsStopped; }
    void setEffectsVolume(float v) override {
        effectsVolume = v;
        calls.push_back("effects " + std::to_string(v));
    }
    float getEffectsVolume() const override { return effectsVolume; }

    int count(const std::string& path) const;
    int countPrefix(const std::string& prefix) const;

    std::vector<std::string> effects;
    std::vector<std::string> music;
    // Effects and volume changes in the order they came ("effects 0.000000").
    std::vector<std::string> calls;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    int effectsStopped = 0;
};

// A folder of its own for the store, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The engine as headless play sets it up: the software frame and its textures, the
// generated assets, the store in a fresh folder, the recording host and a wall clock
// that starts at `kWallStart` and advances with game time.
class World {
public:
    static constexpr int64_t kWallStart = 1700000000;
    World();
    ~World();

    engine::Engine engine;
    std::unique_ptr<engine::HeadlessDisplay> display;
    RecordingAudio audio;
    TempDir dir;
    std::unique_ptr<engine::SqliteStore> store;
    game::HeadlessHost host;
    int64_t wallStart = kWallStart;
    std::vector<std::string> log;

private:
    int logSink_ = 0;
};

// A kitchen level running on the headless engine, with touch helpers that call the
// screen's own handlers (design coordinates) and helpers that cook the way a player does.
// Helpers are public so that tables of cases can use them from their lambdas.
class KitchenTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Fills the record of `level` from the table, lets `edit` change it, and runs a new
    // kitchen scene.
    game::PlayingScene* start(int level, const std::function<void(game::LevelInfo&)>& edit = {});

    void frames(int n);
    void wait(double seconds);
    // Until the three first customers stand at the counter with their bubbles grown.
    void waitForCustomers();

    bool down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);
    void cancel(engine::Vec2 p);
    void tap(engine::Vec2 p);
    // down at `from`, `steps` moves evenly to `to`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4);

    // Centre of a node's bounding box, in design coordinates.
    static engine::Vec2 centre(const engine::Node* node);
    // Where the finger must be for a held item (carried 15 units above it) to sit at `p`.
    static engine::Vec2 fingerFor(engine::Vec2 p) { return {p.x, p.y - 15}; }
    engine::Vec2 bubbleCentre(int place) const;
    engine::Node* bubble(int place) const;
    engine::Sprite* customer(int place) const;
    game::PlayingScene::SpriteArray& orderItems(int place) const;
    engine::Sprite* tray(const std::string& name) const;
    engine::Node* ovenPart(const std::string& name) const;

    // Delivers the customer's open items one by one the way the drop phase does: the item
    // leaves the bubble and the array, then the serving check runs.
    void serveWholeOrder(int place);
    // Replaces what the customer at `place` wants (bubble pictures and open order items).
    void setOrder(int place, const std::vector<int>& ids);

    // A base made with the bread button on the first free plate of its shape.
    game::Pizza* makeBase(bool heart);
    // Drags a tray item (topping name, "cheez" or "ketchup") onto a base.
    void spread(const std::string& trayName, game::Pizza* pizza);
    game::Pizza* rawPizza(bool heart, const std::string& topping);
    // A raw pizza with everything on it, dragged into the oven and baked.
    game::Pizza* bakedPizza(bool heart, const std::string& topping);
    // Drags a raw pizza over the oven (it goes in when a place is free).
    void dragIntoOven(game::Pizza* pizza);
    // A full glass k (1 banana, 2 orange, 3 strawberry) after pressing its button.
    game::JuiceGlass* fullGlass(int k);

    int sounds(const std::string& path) const { return world->audio.count(path); }

    std::unique_ptr<World> world;
    game::PlayingScene* kitchen = nullptr;
};

}  // namespace kitchentest
