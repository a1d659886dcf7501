#pragma once

#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

// Keeps objects alive until the end of the current frame. The create functions hand their
// new object to it, and Node hands over every node taken out of the tree, so that a raw
// pointer taken from a create call (`Sprite* s = Sprite::create(...)`) or held across a
// removal (`node->removeFromParentAndKeepRunning(); other->addChild(node)`) stays valid for
// the rest of the handler that holds it. The engine drains the pool at the end of every
// frame and when it is destroyed; whatever no owner adopted is deleted then.
class ReleasePool {
public:
    static void add(const RefCounted* object);
    static void drain();
    static std::size_t size();
};

template <class T>
Ref<T> autorelease(Ref<T> object) {
    ReleasePool::add(object.get());
    return object;
}

}  // namespace engine
