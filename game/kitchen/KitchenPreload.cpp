/*
 * Lists the asset paths a kitchen level may need and hands them to the engine's asset cache in one
 * call. Customer, tap-marker and station pictures go in for every level, while order pictures and
 * pizza layers pass the OrderTable rules that also limit the orders and the tray.
 * PlayingScene::init runs the preload after its builders, before the first customer arrives half a
 * second later.
 */
#include "game/kitchen/KitchenPreload.h"

#include "engine/runtime/Engine.h"
#include "game/kitchen/OrderTable.h"
#include "game/layout/CustomerLayout.h"
#include "game/levels/CurrentLevel.h"

namespace game {

std::vector<std::string> kitchenPictures(const LevelInfo& level) {
    std::vector<std::string> paths;
    paths.reserve(160);
    for (int n = 1; n <= layout::kCustomerCount; ++n) {
        const std::string folder = "playing scene/characters/" + std::to_string(n) + "/";
        paths.push_back(folder + "character" + std::to_string(n) + ".png");
        paths.push_back(folder + "eyeBall.png");
        paths.push_back(folder + "lense.png");
        paths.push_back(folder + "sad.png");
        paths.push_back(folder + "closeEyes.png");
        paths.push_back(folder + "outfit2.png");
        paths.push_back(folder + "outfit3.png");
        paths.push_back(folder + "hair2.png");
        paths.push_back(folder + "hair3.png");
    }
    paths.emplace_back("playing scene/demands/grid.png");
    paths.emplace_back("playing scene/demands/grid1.png");
    paths.emplace_back("playing scene/demands/grid2.png");
    // Playing by taps can be turned on mid-level (the T key), so its pictures are always ready.
    paths.emplace_back("ui/tap to move/halo.png");
    paths.emplace_back("ui/tap to move/target.png");
    // The order id doubles as the file name, and both ends of the range are included.
    for (int id = orders::kFirstOrderId; id <= orders::kLastOrderId; ++id) {
        if (orders::isInOrderPool(id, level)) paths.push_back("playing scene/demands/" + std::to_string(id) + ".png");
    }

    // Bases, their layers and the baked pizzas of both shapes: the front plates are always
    // open (the level record's plate flags open only the back ones).
    const int unlocked = level.getNumOfUnlockPizaIngredient();
    for (const char* shape : {"round", "heart"}) {
        const std::string folder = std::string("playing scene/pizza/") + shape + "/";
        paths.push_back(folder + "bread.png");
        paths.push_back(folder + "ketchupLayer.png");
        paths.push_back(folder + "cheesLayer.png");
        for (int topping = 0; topping < orders::kToppingCount; ++topping) {
            if (!orders::isToppingOpen(topping, unlocked)) continue;
            // Topping indices start at 0 but the file numbers at 1, so topping 0 adds layer/1.png
            // and pizza/1.png.
            paths.push_back(folder + "layer/" + std::to_string(topping + 1) + ".png");
            paths.push_back(folder + "pizza/" + std::to_string(topping + 1) + ".png");
        }
    }

    paths.emplace_back("playing scene/tray items/ketchup/brush1.png");
    // The same path as kCookedFriesPicture in KitchenStations.h; change both together, or the
    // cooked basket is no longer loaded ahead.
    paths.emplace_back("playing scene/fries/cookFries.png");
    paths.emplace_back("playing scene/bg/coins/animation 1.plist");
    paths.emplace_back("playing scene/bg/coins/animation 2.plist");
    paths.emplace_back("setting btns/sound/2.png");
    paths.emplace_back("setting btns/volume/2.png");
    return paths;
}

void preloadKitchen() {
    // The level record is read at this moment, so the current level must be set before the scene
    // is built.
    engine::Engine::get().assets().preload(kitchenPictures(currentLevel()));
}

}  // namespace game
