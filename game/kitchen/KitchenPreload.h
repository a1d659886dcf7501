#pragma once

#include <string>
#include <vector>

namespace game {

class LevelInfo;

// Every picture and sheet the kitchen can show after it is built, for the level `level`:
// the customers' looks (a customer's look is drawn at random on arrival), the order
// pictures, the pizza layers of the open shapes and toppings, and the pictures stations
// and the settings switch change to. Decoding them while the scene is built keeps every
// frame of play within its budget.
std::vector<std::string> kitchenPictures(const LevelInfo& level);

// Loads kitchenPictures() of the current level record into the engine's asset cache.
void preloadKitchen();

}  // namespace game
