#pragma once

#include <string>

#include "game/app/GameApplication.h"

namespace app {

// The first screen named by --start (a name of game::kStartNames). The names with a
// level fill the level record for level N first. Returns an empty factory (the tutorial) for "" and sets `error` for a
// name it does not know.
game::GameApplication::SceneFactory startScreen(const std::string& where, std::string& error);

}  // namespace app
