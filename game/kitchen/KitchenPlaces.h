#pragma once

// The kitchen's numbered and flavoured members as tables, so that a station's places are
// reached by index instead of by name: counter places, juice stations (banana, orange,
// strawberry) and fries places 1..3 are index 0..2 here. The members keep their own names
// because the driver reports them.

#include <array>

#include "game/kitchen/PlayingScene.h"

namespace game::places {

using Scene = PlayingScene;

inline constexpr std::array kCustomers = {&Scene::customer1, &Scene::customer2, &Scene::customer3};
inline constexpr std::array kOrderItems = {&Scene::customer1OrderItems, &Scene::customer2OrderItems,
                                           &Scene::customer3OrderItems};

inline constexpr std::array kGlasses = {&Scene::bananaJuiceGlass, &Scene::orangeJuiceGlass,
                                        &Scene::strawberryJuiceGlass};
inline constexpr std::array kJuiceButtons = {&Scene::bananaJuiceButton, &Scene::orangeJuiceButton,
                                             &Scene::strawberryJuiceButton};
inline constexpr std::array kJuiceLights = {&Scene::bananaJuiceLight, &Scene::orangeJuiceLight,
                                            &Scene::strawberryJuiceLight};
inline constexpr std::array kFruits = {&Scene::bananaFruit, &Scene::orangeFruit, &Scene::strawberryFruit};

inline constexpr std::array kFriesPacks = {&Scene::friesPack1, &Scene::friesPack2, &Scene::friesPack3};
// Place 1 is always open.
inline constexpr std::array<engine::Sprite * Scene::*, 3> kFriesLocks = {nullptr, &Scene::friesLock2,
                                                                         &Scene::friesLock3};

// The tray's padlocks by the tray index of the topping each covers.
struct TrayLockMember {
    int topping;
    engine::Sprite* Scene::*member;
};
inline constexpr std::array<TrayLockMember, 6> kTrayLocks = {{
    {4, &Scene::candyLock},
    {5, &Scene::seaFoodLock},
    {6, &Scene::amlaLock},
    {7, &Scene::onionLock},
    {8, &Scene::mushroomLock},
    {9, &Scene::tomatoLock},
}};

// By plateIndex(heart, back).
inline constexpr std::array kPlates = {&Scene::roundPlate1, &Scene::roundPlate2, &Scene::heartPlate1,
                                       &Scene::heartPlate2};
constexpr size_t plateIndex(bool heart, bool back) {
    return (heart ? 2u : 0u) + (back ? 1u : 0u);
}

}  // namespace game::places
