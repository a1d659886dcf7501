#pragma once

#include <string>
#include <string_view>

#include "game/app/SceneFlow.h"

namespace game {

// The screens a run can start on, by the names the command line takes. A name that needs
// a level is written "name:N"; the level record for level N is filled first.
struct StartName {
    const char* name;
    ScreenId screen;
    bool needsLevel;
};

inline constexpr StartName kStartNames[] = {
    {"tutorial", ScreenId::Tutorial, false},       {"menu", ScreenId::MainMenu, false},
    {"loading", ScreenId::Loading, false},         {"selection", ScreenId::Selection, false},
    {"kitchen", ScreenId::Kitchen, true},          {"gameover", ScreenId::GameOver, true},
    {"completed", ScreenId::LevelCompleted, true},
};

// The entry called `name` (without the ":N"), or null.
const StartName* findStartName(std::string_view name);

// "tutorial, menu, loading, selection, kitchen:N, gameover:N, completed:N": the names as
// the help and the error messages list them.
std::string startNameList();

}  // namespace game
