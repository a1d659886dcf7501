#pragma once

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/scene/Scene.h"

namespace engine {

// new T, then init(). Null when init() fails; the half-made object is destroyed then.
template <class T>
Ref<T> createLayer() {
    Ref<T> layer(new T());
    if (!layer->init()) return nullptr;
    return autorelease(layer);
}

// A new scene holding one T (made by createLayer) at z 0. When T cannot be made the scene
// stays empty, so a failed screen shows nothing rather than stopping the game.
template <class T>
Ref<Scene> createSceneWith() {
    Ref<Scene> scene = Scene::create();
    if (Ref<T> layer = createLayer<T>()) {
        scene->addChild(layer, 0);
    } else {
        log("createSceneWith: the screen's init() failed; showing an empty scene");
    }
    return scene;
}

}  // namespace engine
