/*
 * Builds scenes and plain layers sized to the visible area and hands each to the release pool; a
 * layer whose init fails becomes null instead.
 */
#include "engine/scene/Scene.h"

#include "engine/base/ReleasePool.h"
#include "engine/scene/NodeContext.h"

namespace engine {

Ref<Scene> Scene::create() {
    Ref<Scene> scene(new Scene());
    scene->setContentSize(contextVisibleSize());
    return autorelease(scene);
}

Ref<Layer> Layer::create() {
    Ref<Layer> layer(new Layer());
    if (!layer->init()) return nullptr;
    return autorelease(layer);
}

bool Layer::init() {
    setContentSize(contextVisibleSize());
    return true;
}

}  // namespace engine
