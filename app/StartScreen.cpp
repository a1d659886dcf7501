/*
 * Turns a start name into a factory for the first scene. The name is checked at once, but the
 * level record is filled and the scene built only when the factory runs. An empty factory can mean
 * the tutorial or a bad name, so callers tell them apart by the error text.
 */
#include "app/StartScreen.h"

#include <cstdlib>

#include "game/kitchen/PlayingScene.h"
#include "game/levels/GameOver.h"
#include "game/levels/LevelCompleted.h"
#include "game/levels/LevelTable.h"
#include "game/levels/SelectionScene.h"
#include "game/screens/LoadingScene.h"
#include "game/screens/MainScene.h"
#include "game/screens/TutorialScene.h"

namespace app {

namespace {

constexpr float kSecondsPerCustomer = 20.0f;

// "kitchen:12" -> 12; 0 when the text after the colon is not a level number.
int levelAfterColon(const std::string& where) {
    const auto colon = where.find(':');
    if (colon == std::string::npos) return 0;
    char* end = nullptr;
    // Parsing must stop at the end of the string, so "kitchen:12x" gives 0. "kitchen:" parses as 0
    // and falls to the lower bound, and a number too big for long is clamped and falls to the
    // upper one.
    const long n = std::strtol(where.c_str() + colon + 1, &end, 10);
    if (!end || *end || n < 1 || n > game::kLevelCount) return 0;
    return static_cast<int>(n);
}

}  // namespace

const char* startScreenNames() {
    return "tutorial, menu, loading, selection, kitchen:N, gameover:N, completed:N";
}

game::GameApplication::SceneFactory startScreen(const std::string& where, std::string& error) {
    if (where.empty() || where == "tutorial") return {};
    if (where == "menu") return [] { return game::MainScene::createScene(); };
    if (where == "loading") return [] { return game::LoadingScene::createScene(); };
    if (where == "selection") return [] { return game::SelectionScene::createScene(); };
    // Without a colon substr keeps the whole name, so a bare "kitchen" gets the level error below,
    // not the unknown name one.
    const std::string kind = where.substr(0, where.find(':'));
    if (kind == "kitchen" || kind == "gameover" || kind == "completed") {
        const int level = levelAfterColon(where);
        if (!level) {
            error = "--start " + kind + ":N needs a level number from 1 to 45, not '" + where + "'";
            return {};
        }
        // Captured by value, because the factory runs after this function has returned.
        return [kind, level]() -> engine::Ref<engine::Scene> {
            game::fillLevel(level, kSecondsPerCustomer);
            if (kind == "kitchen") return game::PlayingScene::createScene();
            if (kind == "gameover") return game::GameOver::createScene();
            return game::LevelCompleted::createScene();
        };
    }
    error = "unknown --start '" + where + "' (" + startScreenNames() + ")";
    return {};
}

}  // namespace app
