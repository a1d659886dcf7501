#include "app/Inspector.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/Screen.h"
#include "game/kitchen/TapToMoveOption.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelResult.h"
#include "game/levels/LevelTable.h"
#include "game/levels/RelaxedTime.h"
#include "game/levels/SelectionScene.h"
#include "game/levels/StarStore.h"
#include "game/screens/LoadingScene.h"

namespace app {

namespace {

// A number as the driver prints it: six decimals keep the output readable and stable across
// runs. Values too large to have six decimals are printed as they are, and a value that is
// not finite as null, so that neither can pass for an ordinary coordinate.
nlohmann::ordered_json rounded(double v) {
    if (!std::isfinite(v)) return nullptr;
    if (std::fabs(v) >= 1e9) return v;
    return std::round(v * 1e6) / 1e6 + 0.0;  // + 0.0: no "-0.0" for a tiny negative value
}

// A node member as `state` writes it: the dump id of a node in the running scene's tree;
// a node outside it (a template sprite, a node taken out of the tree) is never in `dump`,
// so it is described inline by its id, tag and picture.
nlohmann::ordered_json nodeRef(const engine::Node* n, const engine::Node* runningScene) {
    if (!n) return nullptr;
    const engine::Node* root = n;
    while (root->getParent())
        root = root->getParent();
    if (root == runningScene) return n->id();
    nlohmann::ordered_json inline_;
    inline_["id"] = n->id();
    inline_["tag"] = n->getTag();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(n)) {
        if (!sprite->getTexturePath().empty()) inline_["texture"] = sprite->getTexturePath();
        if (!sprite->getFrameName().empty()) inline_["frame"] = sprite->getFrameName();
    }
    return inline_;
}

class JsonStateWriter : public engine::StateWriter {
public:
    JsonStateWriter(nlohmann::ordered_json& root, const engine::Node* runningScene) : runningScene_(runningScene) {
        stack_.push_back(&root);
    }
    void number(const std::string& name, double value) override { top()[name] = rounded(value); }
    void flag(const std::string& name, bool value) override { top()[name] = value; }
    void text(const std::string& name, const std::string& value) override { top()[name] = value; }
    void node(const std::string& name, const engine::Node* n) override { top()[name] = nodeRef(n, runningScene_); }
    void nodes(const std::string& name, const std::vector<const engine::Node*>& list) override {
        auto arr = nlohmann::ordered_json::array();
        for (const auto* n : list)
            arr.push_back(nodeRef(n, runningScene_));
        top()[name] = arr;
    }
    void beginObject(const std::string& name) override {
        // An object named like an existing array member is appended to it, so a
        // screen can describe a list of records by writing one object per entry.
        auto& slot = top()[name];
        if (slot.is_array()) {
            slot.push_back(nlohmann::ordered_json::object());
            stack_.push_back(&slot.back());
        } else {
            slot = nlohmann::ordered_json::object();
            stack_.push_back(&slot);
        }
    }
    void endObject() override {
        if (stack_.size() > 1) stack_.pop_back();
    }

private:
    nlohmann::ordered_json& top() { return *stack_.back(); }
    std::vector<nlohmann::ordered_json*> stack_;
    const engine::Node* runningScene_;
};

// The level that ended last, as the result screens show it; null before any has ended.
nlohmann::ordered_json describeLevelResult(const game::LevelResult* r) {
    if (!r) return nullptr;
    return {{"levelNum", r->levelNum},
            {"won", r->won},
            {"servedCustomers", r->servedCustomers},
            {"numOfCustomer", r->numOfCustomer},
            {"coins", r->coins},
            {"shareOfTimeLeft", rounded(r->shareOfTimeLeft)},
            {"stars", r->stars},
            {"withoutClock", r->withoutClock},
            {"pastNormalTime", r->pastNormalTime},
            {"previousBest", r->previousBest},
            {"isNewBest", r->isNewBest()}};
}

const engine::Node* screenLayer(engine::Engine& engine) {
    const engine::Scene* scene = engine.getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (std::string(child->typeName()) != "Node") return child.get();
    return scene->getChildren().empty() ? nullptr : scene->getChildren().front().get();
}

}  // namespace

nlohmann::ordered_json dumpNode(const engine::Node& n) {
    nlohmann::ordered_json j;
    j["id"] = n.id();
    j["type"] = n.typeName();
    j["name"] = n.getName();
    j["tag"] = n.getTag();
    j["x"] = rounded(n.getPositionX());
    j["y"] = rounded(n.getPositionY());
    j["anchorX"] = rounded(n.getAnchorPoint().x);
    j["anchorY"] = rounded(n.getAnchorPoint().y);
    j["width"] = rounded(n.getContentSize().width);
    j["height"] = rounded(n.getContentSize().height);
    j["scaleX"] = rounded(n.getScaleX());
    j["scaleY"] = rounded(n.getScaleY());
    j["rotation"] = rounded(n.getRotation());
    j["skewX"] = rounded(n.getSkewX());
    j["skewY"] = rounded(n.getSkewY());
    j["z"] = n.getLocalZOrder();
    j["visible"] = n.isVisible();
    j["opacity"] = n.getOpacity();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) {
        j["flipX"] = sprite->isFlippedX();
        if (!sprite->getTexturePath().empty()) j["texture"] = sprite->getTexturePath();
        if (!sprite->getFrameName().empty()) j["frame"] = sprite->getFrameName();
    } else {
        j["flipX"] = false;
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&n)) j["text"] = label->getString();
    const engine::Size size = n.getContentSize();
    const engine::Rect box = n.getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    j["box"] = {rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.width), rounded(box.size.height)};
    j["actions"] = n.getNumberOfRunningActions();
    auto children = nlohmann::ordered_json::array();
    for (const auto& child : n.getChildren())
        children.push_back(dumpNode(*child));
    j["children"] = std::move(children);
    return j;
}

std::string runningScreenName(engine::Engine& engine) {
    const engine::Node* layer = screenLayer(engine);
    return layer ? layer->typeName() : "";
}

nlohmann::ordered_json describeState(engine::Engine& engine) {
    using game::LoadingScene;
    nlohmann::ordered_json j;
    j["scene"] = runningScreenName(engine);
    j["time"] = rounded(engine.time());
    j["frame"] = engine.frameCount();
    j["statics"] = {{"sceneNum", LoadingScene::sceneNum},
                    {"currentTime", rounded(LoadingScene::currentTime)},
                    {"isUnityAdInitialized", LoadingScene::isUnityAdInitialized},
                    {"isUnityAdShouldShow", LoadingScene::isUnityAdShouldShow}};
    const game::LevelInfo* info = &game::currentLevel();
    j["level"] = {{"levelNum", info->getLevelNum()},
                  {"numOfCustomer", info->getNumOfCustomer()},
                  {"levelTime", rounded(info->getLevelTime())},
                  {"isRoundPlateUnLock", info->getIsRoundPlateUnLock()},
                  {"isHeartPlateUnLock", info->getIsHeartPlateUnLock()},
                  {"isBananaJuiceUnLock", info->getIsBananaJuiceUnLock()},
                  {"numOfUnlockFries", info->getNumOfUnlockFries()},
                  {"numOfUnlockPizaIngredient", info->getNumOfUnlockPizaIngredient()}};
    // Two different defaults tell an absent key from a stored value.
    auto& store = engine.store();
    const char* key = game::SelectionScene::UNLOCK_LEVEL_NUM;
    const int a = store.getIntegerForKey(key, INT_MIN), b = store.getIntegerForKey(key, INT_MAX);
    j["progress"] = (a == b) ? nlohmann::ordered_json(a) : nlohmann::ordered_json(nullptr);
    const game::LevelResult* result = game::lastLevelResult();
    j["result"] = describeLevelResult(result);
    auto best = nlohmann::ordered_json::array();
    int total = 0;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const int stars = game::storedStars(store, level);
        best.push_back(stars);
        total += stars;
    }
    j["stars"] = {{"earned", result && result->won ? nlohmann::ordered_json(result->stars) : nlohmann::ordered_json()},
                  {"best", std::move(best)},
                  {"total", total}};
    j["tapToMove"] = game::tap_to_move::isOn();
    j["relaxedTime"] = game::relaxed_time::isOn();
    // Stopped by the player (a screen's pause) or by the engine (a held finger on the
    // loading screen).
    const auto* screenNode = dynamic_cast<const game::Screen*>(screenLayer(engine));
    j["paused"] = engine.isPaused() || (screenNode && screenNode->isPlayPaused());
    nlohmann::ordered_json screen = nlohmann::ordered_json::object();
    if (const engine::Node* layer = screenLayer(engine)) {
        JsonStateWriter writer(screen, engine.getRunningScene());
        layer->describe(writer);
    }
    j["screen"] = std::move(screen);
    return j;
}

}  // namespace app
