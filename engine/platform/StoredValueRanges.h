#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The values each key may hold. A stored value outside its key's range (or not an integer at
// all) was written by something other than the game: a store answers the nearest value in
// range instead, says so once, and writes a sound value at that key's next save.
struct ValueRange {
    std::int64_t min = std::numeric_limits<int>::min();
    std::int64_t max = std::numeric_limits<int>::max();

    bool contains(std::int64_t value) const { return value >= min && value <= max; }
    std::int64_t nearest(std::int64_t value) const { return value < min ? min : value > max ? max : value; }
    // A fraction rounds to the nearest whole value first; beyond every integer it clamps.
    std::int64_t nearestToReal(double value) const {
        if (std::isnan(value)) return min;
        if (value <= static_cast<double>(min)) return min;
        if (value >= static_cast<double>(max)) return max;
        return nearest(static_cast<std::int64_t>(std::llround(value)));
    }
};

class StoredValueRanges {
public:
    // `key` exactly, or every key that starts with `prefix`; the first match wins.
    StoredValueRanges& key(std::string key, ValueRange range) {
        rules_.push_back({std::move(key), false, range});
        return *this;
    }
    StoredValueRanges& prefix(std::string prefix, ValueRange range) {
        rules_.push_back({std::move(prefix), true, range});
        return *this;
    }
    // Keys without a rule may hold any 32-bit integer.
    ValueRange rangeFor(const std::string& key) const {
        for (const Rule& rule : rules_) {
            if (rule.isPrefix ? key.compare(0, rule.text.size(), rule.text) == 0 : key == rule.text) return rule.range;
        }
        return {};
    }

private:
    struct Rule {
        std::string text;
        bool isPrefix;
        ValueRange range;
    };
    std::vector<Rule> rules_;
};

}  // namespace engine
