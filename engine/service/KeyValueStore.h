#pragma once

#include <string>

namespace engine {

// The persistent key-value store: integers by key, durable once flushed.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int getIntegerForKey(const std::string& key, int defaultValue) = 0;
    virtual void setIntegerForKey(const std::string& key, int value) = 0;
    virtual void flush() = 0;
};

}  // namespace engine
