#pragma once

// Where the pictures of the screens around the kitchen stand, written once for the game
// that places them and the asset generator that draws them to fit (the level selection's
// buttons in their windows, the cooks' eyes). Header-only and standard library only.

#include <array>

#include "game/layout/LayoutPoint.h"

namespace game::layout {

// --- level selection: the levels, on windows of fifteen buttons
constexpr int kLevelCount = 45;
constexpr int kLevelsPerWindow = 15;
// Slot s (1..15, index s - 1) of every window, window-local.
constexpr std::array<Point, kLevelsPerWindow> kLevelSlots = {{
    {114.721405, 331.69186},
    {226.08755, 329.69516},
    {340.82846, 329.69516},
    {452.1946, 329.69516},
    {568.6229, 329.69516},
    {114.72153, 219.87581},
    {227.77502, 219.87581},
    {339.14114, 221.87253},
    {452.1946, 219.8758},
    {566.9355, 219.8758},
    {114.7215, 102.06955},
    {227.77502, 102.06955},
    {339.14105, 102.06952},
    {450.5072, 102.06952},
    {566.9355, 102.06952},
}};
// The selection's cook: its closed eyes, cook-local.
constexpr Point kSelectionCookClosedEyes{187.2976, 403.3529};

// --- main menu: the cook on the layer; its eyes, pupil and lids cook-local
constexpr Point kMenuCook{481.68707, 316.0065};
constexpr Point kMenuEyeBall{693.5074, 303.51712};
// The pupil rests at kMenuPupil and glances to kMenuPupilGlance and back.
constexpr Point kMenuPupil{690.13257, 301.52042};
constexpr Point kMenuPupilGlance{693.5074, 301.52042};
constexpr Point kMenuClosedEyes{693.5073, 301.5204};

}  // namespace game::layout
