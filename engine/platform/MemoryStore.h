#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// A store that lives for one run: for tests, benchmarks and the engine before the platform
// installs the real one.
class MemoryStore final : public KeyValueStore {
public:
    int getIntegerForKey(const std::string& key, int defaultValue) override {
        auto it = values_.find(key);
        return it == values_.end() ? defaultValue : it->second;
    }
    void setIntegerForKey(const std::string& key, int value) override { values_[key] = value; }
    void raiseIntegerForKey(const std::string& key, int value) override {
        auto [it, inserted] = values_.try_emplace(key, value);
        if (!inserted) it->second = std::max(it->second, value);
    }
    void flush() override {}

private:
    std::map<std::string, int> values_;
};

}  // namespace engine
