// The busy session the benchmarks measure: level 45 (every station open) played through
// the real game by a scripted player that reads the orders at the counter and works every
// station to fill them: juices, fries, round and heart pizzas with every topping, baked
// and served, unwanted pizzas thrown away. Customers keep coming (the level never ends)
// and each arrives with the look the wall clock picks, so all ten looks come by.
//
// The player only touches: down, moves with a frame after each, up, at the places the
// kitchen's own nodes are drawn, exactly as a finger would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/SilentAudio.h"
#include "engine/runtime/Engine.h"
#include "game/app/GameApplication.h"
#include "game/host/HeadlessHost.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelTable.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;
// Two minutes of play.
constexpr int kSessionFrames = 120 * 60;

inline std::string assetRoot() {
    const char* other = std::getenv("OVL_TEST_ASSETS");
    return other ? other : OVL_ASSET_DIR;
}
// Without the generated assets every picture is an empty stand-in and the figures mean
// nothing.
inline bool haveAssets() {
    return std::filesystem::exists(assetRoot() + "/playing scene/oven/oven.png");
}

// Level 45 with a customer count and a time that the session never reaches.
inline engine::Ref<engine::Scene> busyLevel() {
    game::fillLevel(45, 60.0f);
    game::currentLevel().setNumOfCustomer(100000);
    game::currentLevel().setLevelTime(100000.0f);
    return game::PlayingScene::createScene();
}

// The engine and services as play sets them up, with the application started on the
// busy level. The caller installs textures and fonts before start().
struct BusyGame {
    engine::Engine engine;
    engine::SilentAudio audio;
    engine::MemoryStore store;
    game::HeadlessHost host;
    std::unique_ptr<game::GameApplication> application;

    // `persistent`: the store play uses (a SQLite file, say); the in-memory one otherwise.
    explicit BusyGame(engine::KeyValueStore* persistent = nullptr)
        : application(std::make_unique<game::GameApplication>(busyLevel)) {
        engine.assets().setRoot(assetRoot());
        engine.setAudio(&audio);
        engine.setStore(persistent ? persistent : &store);
        game::Host::install(&host);
        engine.setWallClock([this] { return 1700000000L + static_cast<long>(engine.time()); });
        engine::Random::seed(7);
    }
    ~BusyGame() { game::Host::install(nullptr); }
    BusyGame(const BusyGame&) = delete;
    BusyGame& operator=(const BusyGame&) = delete;

    void start() { application->applicationDidFinishLaunching(); }

    game::PlayingScene* kitchen() const {
        const engine::Scene* scene = engine.getRunningScene();
        if (!scene) return nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* k = dynamic_cast<game::PlayingScene*>(child.get())) return k;
        return nullptr;
    }
};

// The scripted player. Each frame, next() hands over the touches to dispatch before the
// frame; between gestures it looks at the kitchen and picks the next useful one.
class BusyPlayer {
public:
    struct TouchEvent {
        engine::TouchPhase phase;
        engine::Vec2 point;
    };

    // Touches for the coming frame (usually none or one).
    std::vector<TouchEvent> next(game::PlayingScene* k) {
        std::vector<TouchEvent> out;
        if (!k) return out;
        if (pending_.empty()) {
            if (idle_ > 0) {
                --idle_;
                return out;
            }
            plan(*k);
            idle_ = 1;
        }
        if (pending_.empty()) return out;
        // A tap is down and up with no frame between; a drag step is one event a frame.
        std::vector<TouchEvent> step = std::move(pending_.front());
        pending_.erase(pending_.begin());
        return step;
    }

    // What the session did, for the report.
    int gestures() const { return gestures_; }
    const std::set<std::string>& stationsUsed() const { return stations_; }

private:
    using Vec2 = engine::Vec2;

    static Vec2 centre(const engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        const Vec2 local{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        return n->getParent() ? n->getParent()->convertToWorldSpace(local) : local;
    }

    void tap(Vec2 p, const char* station) {
        pending_.push_back({{engine::TouchPhase::Began, p}, {engine::TouchPhase::Ended, p}});
        note(station);
    }
    // The held item rides 15 units above the finger; `aimHeld` puts the item, not the
    // finger, on the target.
    void drag(Vec2 from, Vec2 to, const char* station, bool aimHeld = false) {
        if (aimHeld) to.y -= 15;
        pending_.push_back({{engine::TouchPhase::Began, from}});
        constexpr int kMoves = 6;
        for (int i = 1; i <= kMoves; ++i) {
            const float t = static_cast<float>(i) / kMoves;
            pending_.push_back(
                {{engine::TouchPhase::Moved, Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t)}});
        }
        pending_.back().push_back({engine::TouchPhase::Ended, to});
        note(station);
    }
    void note(const char* station) {
        ++gestures_;
        stations_.insert(station);
    }

    struct Want {
        int orderId;
        int place;
        engine::Node* bubble;
    };

    static std::vector<Want> wants(game::PlayingScene& k) {
        std::vector<Want> out;
        engine::Sprite* customers[3] = {k.customer1, k.customer2, k.customer3};
        game::PlayingScene::SpriteArray* items[3] = {&k.customer1OrderItems, &k.customer2OrderItems,
                                                     &k.customer3OrderItems};
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* c = customers[i];
            // Arrived and waiting: raised to z 1, bubble grown.
            if (!c || !c->isVisible() || c->getLocalZOrder() != 1) continue;
            engine::Node* bubble = c->getChildByName(game::kitchen::names::kBubble);
            if (!bubble || bubble->getScale() < 0.99f) continue;
            for (const auto& item : *items[i])
                out.push_back({item->getTag(), i + 1, bubble});
        }
        return out;
    }

    static const Want* find(const std::vector<Want>& w, int id) {
        for (const Want& x : w)
            if (x.orderId == id) return &x;
        return nullptr;
    }

    static engine::Sprite* tray(game::PlayingScene& k, int index) {
        const std::string name = game::orders::ingredientName(index);
        for (const auto& s : k.ingredients)
            if (s->getName() == name && s->isVisible()) return s;
        return nullptr;
    }

    static bool doorOpen(game::PlayingScene& k, const game::Pizza* p) {
        const char* mirror = p->isInOvenPart1   ? game::kitchen::names::kMirror1
                             : p->isInOvenPart2 ? game::kitchen::names::kMirror2
                                                : nullptr;
        const engine::Node* m = mirror ? k.oven->getChildByName(mirror) : nullptr;
        return m && !m->isVisible();
    }

    static int bakedId(const game::Pizza* p) {
        const engine::Node* topping = p->getChildByTag(1);
        return topping ? game::orders::pizzaOrderId(topping->getName(), p->getIsHeartType()) : 0;
    }

    void plan(game::PlayingScene& k) {
        if (k.isLevelOver) return;
        const std::vector<Want> w = wants(k);

        // Baked pizzas first: they block the oven.
        for (const auto& ref : k.pizzas) {
            game::Pizza* p = ref;
            if (!p->getIsBaked() || !doorOpen(k, p)) continue;
            if (const Want* x = find(w, bakedId(p))) return drag(centre(p), centre(x->bubble), "oven: serve pizza");
            return drag(centre(p), centre(k.dustbin->getChildByName(game::kitchen::names::kDustbinCap)), "dustbin",
                        true);
        }

        // Juices: serve a full glass, or start a fill.
        for (int id = 1; id <= 3; ++id) {
            const Want* x = find(w, id);
            if (!x) continue;
            const int station = game::layout::juiceStation(id) + 1;
            game::JuiceGlass* g = k.glassAt(station);
            if (g->isVisible() && g->getIsFilled()) return drag(centre(g), centre(x->bubble), "juice: serve");
            if (!g->isFillStarted) return tap(centre(k.juiceButtonAt(station)), "juice: fill");
        }

        // Fries: serve a waiting pack, or start a batch.
        if (const Want* x = find(w, game::orders::kFries)) {
            engine::Sprite* packs[3] = {k.friesPack1, k.friesPack2, k.friesPack3};
            for (engine::Sprite* pack : packs) {
                if (pack && pack->isVisible()) return drag(centre(pack), centre(x->bubble), "fries: serve");
            }
            const engine::Node* smoke = k.grill->getChildByName(game::kitchen::names::kGrillSmoke);
            if (!smoke || !smoke->isVisible()) return tap(centre(k.grill), "fries: grill");
        }

        // Pizzas: the wanted ones not yet on a plate or in the oven.
        std::multiset<int> wanted;
        for (const Want& x : w)
            if (x.orderId >= 4 && x.orderId != game::orders::kFries) wanted.insert(x.orderId);
        std::vector<game::Pizza*> raw;
        for (const auto& ref : k.pizzas) {
            game::Pizza* p = ref;
            if (p->getIsBaked() || p->getIsBaking()) {
                if (auto it = wanted.find(bakedId(p)); it != wanted.end()) wanted.erase(it);
            } else if (p->isVisible()) {
                raw.push_back(p);
            }
        }
        for (game::Pizza* p : raw) {
            if (!p->getIsContainedKetchup()) {
                if (engine::Sprite* t = tray(k, game::orders::kKetchupIndex))
                    return drag(centre(t), centre(p), "tray: ketchup", true);
            }
            if (!p->getIsContainedCheez()) {
                if (engine::Sprite* t = tray(k, game::orders::kCheeseIndex))
                    return drag(centre(t), centre(p), "tray: cheese", true);
            }
            if (!p->getIsContainedIngredient()) {
                int topping = -1;
                for (int id : wanted) {
                    const bool heart = id >= 15;
                    if (heart == p->getIsHeartType()) {
                        topping = heart ? id - 15 : id - 4;
                        wanted.erase(wanted.find(id));
                        break;
                    }
                }
                if (topping < 0) topping = static_cast<int>(spare_++ % 4);  // keep the station busy
                if (engine::Sprite* t = tray(k, topping)) return drag(centre(t), centre(p), "tray: topping", true);
            } else if (auto it = wanted.find(bakedId(p)); it != wanted.end()) {
                wanted.erase(it);
            }
            if (k.oven->getIsPart1Free() || k.oven->getIsPart2Free())
                return drag(centre(p), centre(k.oven), "oven: bake", true);
        }
        // A new base for each wanted pizza that has none.
        for (int id : wanted) {
            const bool heart = id >= 15;
            game::Plate* plates[2] = {heart ? k.heartPlate1 : k.roundPlate1, heart ? k.heartPlate2 : k.roundPlate2};
            for (game::Plate* plate : plates) {
                if (plate->isVisible() && plate->getIsEmpty())
                    return tap(centre(heart ? k.heartBreadButton : k.roundBreadButton),
                               heart ? "bread: heart" : "bread: round");
            }
        }
    }

    std::vector<std::vector<TouchEvent>> pending_;
    int idle_ = 0;
    int gestures_ = 0;
    unsigned spare_ = 0;
    std::set<std::string> stations_;
};

// Counts over a session: serves and the customer looks seen.
struct SessionTally {
    std::set<std::string> looks;
    int served = 0;

    void look(const game::PlayingScene* k) {
        if (!k) return;
        served = k->servedCustomerCount;
        for (const engine::Sprite* c : {k->customer1, k->customer2, k->customer3})
            if (c) looks.insert(c->getTexturePath());
    }
};

}  // namespace bench
