#pragma once

#include <string>

#include "game/app/GameApplication.h"

namespace app {

// The first screen named by --start (tutorial, menu, loading, selection, kitchen:N,
// gameover:N, completed:N). kitchen:N and the result screens fill the level record for
// level N first. Returns an empty factory (the tutorial) for "" and sets `error` for a
// name it does not know.
game::GameApplication::SceneFactory startScreen(const std::string& where, std::string& error);

// The names startScreen knows, as the command line shows them ("tutorial, menu, ...").
const char* startScreenNames();

}  // namespace app
