/*
 * Builds the small sprites and actions that dress a screen. The sprites come from spriteFromFile,
 * so the code here positions and animates them without a null check.
 */
#include "game/common/Decor.h"

#include <vector>

namespace game {

engine::Ref<engine::Sprite> spriteFromFile(const std::string& path) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* addSprite(engine::Node* parent, const char* path, engine::Vec2 position, int z) {
    engine::Ref<engine::Sprite> sprite = spriteFromFile(path);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

engine::ActionPtr pulse(float first, float second) {
    return engine::sequence({engine::scaleTo(0.5, first), engine::scaleTo(0.5, second)});
}

engine::ActionPtr blink(double open, double closed) {
    return engine::sequence(
        {engine::fadeOut(0), engine::delayTime(open), engine::fadeIn(0), engine::delayTime(closed)});
}

engine::Sprite* addDriftingCloud(engine::Node* parent, const CloudPath& path, float viewHeight) {
    engine::Sprite* cloud = addSprite(parent, path.picture, {path.startX, viewHeight});
    // The height is known only once the picture is loaded, hence this second positioning: a
    // picture 100 high in a view 800 high gets y = 750.
    cloud->setPositionY(viewHeight - cloud->getContentSize().height / 2);
    const engine::Vec2 start = cloud->getPosition();
    std::vector<engine::ActionPtr> steps;
    // The delay is part of the repeated sequence, so the cloud waits again before each crossing,
    // not just the first.
    if (path.startDelay > 0) steps.push_back(engine::delayTime(path.startDelay));
    steps.push_back(engine::moveTo(path.crossing, engine::Vec2(path.toX, start.y)));
    steps.push_back(engine::delayTime(path.rest));
    if (path.startDelay == 0) steps.push_back(engine::delayTime(0));
    steps.push_back(engine::moveTo(0, start));
    cloud->runAction(engine::repeatForever(engine::sequence(std::move(steps))));
    return cloud;
}

}  // namespace game
