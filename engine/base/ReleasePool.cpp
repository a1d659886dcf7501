#include "engine/base/ReleasePool.h"

#include <vector>

namespace engine {

namespace {

// Two buffers that keep their capacity, so a frame that releases objects allocates nothing.
struct Pool {
    std::vector<Ref<const RefCounted>> pending;
    std::vector<Ref<const RefCounted>> draining;
};

Pool& pool() {
    static Pool p;
    return p;
}

}  // namespace

void ReleasePool::add(const RefCounted* object) {
    if (object) pool().pending.emplace_back(object);
}

void ReleasePool::drain() {
    Pool& p = pool();
    // A destructor run here may hand further objects over; loop until nothing is left.
    while (!p.pending.empty()) {
        p.draining.swap(p.pending);
        p.draining.clear();
    }
}

std::size_t ReleasePool::size() {
    return pool().pending.size();
}

}  // namespace engine
