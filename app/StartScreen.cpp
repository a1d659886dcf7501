#include "app/StartScreen.h"

#include <cstdlib>

#include "game/app/StartNames.h"
#include "game/levels/LevelTable.h"

namespace app {

namespace {

// "kitchen:12" -> 12; 0 when the text after the colon is not a level number.
int levelAfterColon(const std::string& where) {
    const auto colon = where.find(':');
    if (colon == std::string::npos) return 0;
    char* end = nullptr;
    const long n = std::strtol(where.c_str() + colon + 1, &end, 10);
    if (!end || *end || n < 1 || n > game::kLevelCount) return 0;
    return static_cast<int>(n);
}

}  // namespace

game::GameApplication::SceneFactory startScreen(const std::string& where, std::string& error) {
    if (where.empty()) return {};
    const std::string kind = where.substr(0, where.find(':'));
    const game::StartName* entry = game::findStartName(kind);
    if (entry && !entry->needsLevel && kind == where) {
        if (entry->screen == game::ScreenId::Tutorial) return {};
        const game::ScreenId screen = entry->screen;
        return [screen] { return game::newScene(screen); };
    }
    if (entry && entry->needsLevel) {
        const int level = levelAfterColon(where);
        if (!level) {
            error = "--start " + kind + ":N needs a level number from 1 to " + std::to_string(game::kLevelCount) +
                    ", not '" + where + "'";
            return {};
        }
        const game::ScreenId screen = entry->screen;
        return [screen, level] {
            game::fillLevel(level, game::kSecondsPerCustomer);
            return game::newScene(screen);
        };
    }
    error = "unknown --start '" + where + "' (" + game::startNameList() + ")";
    return {};
}

}  // namespace app
