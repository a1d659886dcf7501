#include "engine/backend/web/PersistedStore.h"

#include "engine/backend/web/BrowserPage.h"

namespace engine {

void PersistedStore::setIntegerForKey(const std::string& key, int value) {
    inner_.setIntegerForKey(key, value);
    persistIfLanded();
}

void PersistedStore::raiseIntegerForKey(const std::string& key, int value) {
    inner_.raiseIntegerForKey(key, value);
    persistIfLanded();
}

void PersistedStore::flush() {
    // Called every frame: only a flush that landed something is worth a write-through.
    const bool hadPending = inner_.hasPendingWrites();
    inner_.flush();
    if (hadPending) persistIfLanded();
}

void PersistedStore::persistIfLanded() {
    // A write still pending is not in the file; the flush that lands it writes through.
    if (inner_.isPersistent() && !inner_.hasPendingWrites()) browser::persistStorage();
}

}  // namespace engine
