#pragma once

#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

// The store of the browser build: the SQLite store in the page's storage folder, written
// through to IndexedDB right after every write that reached the file (and after a flush
// that landed a pending one), so that closing the tab at any moment keeps it. The page
// also writes the folder when it is hidden or left.
class PersistedStore final : public KeyValueStore {
public:
    explicit PersistedStore(SqliteStore& inner) : inner_(inner) {}

    int getIntegerForKey(const std::string& key, int defaultValue) override {
        return inner_.getIntegerForKey(key, defaultValue);
    }
    void setIntegerForKey(const std::string& key, int value) override;
    void raiseIntegerForKey(const std::string& key, int value) override;
    void flush() override;
    SaveState saveState() const override { return inner_.saveState(); }

private:
    void persistIfLanded();

    SqliteStore& inner_;
};

}  // namespace engine
