/*
 * Builds the bin with its lid as a child sprite and takes the lid, not the whole bin, as the drop
 * zone. build has to run first, because isOver and throwAway both look the lid up by name under
 * scene_.dustbin.
 */
#include "game/kitchen/stations/Dustbin.h"

#include "engine/runtime/Engine.h"
#include "game/common/Decor.h"
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/KitchenLayout.h"
#include "game/layout/OrderIds.h"

namespace game::stations {

namespace names = kitchen::names;

void Dustbin::build() {
    scene_.dustbin = addSprite(&scene_, "playing scene/dustBin.png", kitchen::at(layout::kDustbin), 5);

    engine::Engine::get().assets().addSpriteFramesWithFile("playing scene/cap.plist");
    auto cap = kitchen::spriteFromFrame("cap1.png");
    cap->setName(names::kDustbinCap);
    cap->setPosition(kitchen::at(layout::kDustbinCap));
    scene_.dustbin->addChild(cap);
}

bool Dustbin::isOver(const engine::Node* item) const {
    const engine::Node* cap = scene_.dustbin->getChildByName(names::kDustbinCap);
    // The lid is a child of the bin, so the item's position is taken relative to the bin; that
    // single point is tested, not the item's outline.
    return cap && cap->getBoundingBox().containsPoint(kitchen::positionIn(item, scene_.dustbin));
}

void Dustbin::throwAway() {
    playEffect("sound/metal_bin_lid_close.mp3");
    if (engine::Node* cap = scene_.dustbin->getChildByName(names::kDustbinCap))
        cap->runAction(PlayingScene::animation("cap%d.png", layout::kDustbinCapFrames, 0.1f));
}

}  // namespace game::stations
