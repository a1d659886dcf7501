#include "engine/scene/Scene.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/ReleasePool.h"

namespace engine {

namespace {

Size screenSize() {
    return Engine::exists() ? Engine::get().getVisibleSize() : Size(960, 640);
}

}  // namespace

Ref<Scene> Scene::create() {
    Ref<Scene> scene(new Scene());
    scene->setContentSize(screenSize());
    return autorelease(scene);
}

Ref<Layer> Layer::create() {
    Ref<Layer> layer(new Layer());
    if (!layer->init()) return nullptr;
    return autorelease(layer);
}

bool Layer::init() {
    setContentSize(screenSize());
    return true;
}

}  // namespace engine
