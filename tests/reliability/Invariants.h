#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace reliability {

using Json = nlohmann::json;

// The running scene's tree from a driver `dump`, indexed by node id. Points into the
// dump, which must outlive it.
struct Tree {
    explicit Tree(const Json& dump);
    const Json* node(int64_t id) const;
    // Shown, and every ancestor shown too.
    bool reallyVisible(int64_t id) const;
    const Json* childNamed(int64_t id, const std::string& name) const;

    std::unordered_map<int64_t, const Json*> byId;
    std::unordered_map<int64_t, int64_t> parentOf;
};

// The game's invariants, checked on every `state` the driver reports (and on the node
// tree of the same moment when a `dump` was taken). Remembers what must never go back:
// the stored progress, and within one kitchen level its served count and coins.
class InvariantChecker {
public:
    // Every broken invariant, one readable line each; empty when all hold.
    std::vector<std::string> check(const Json& state, const Tree* tree);

private:
    void checkShared(const Json& state, const Tree* tree, std::vector<std::string>& out);
    void checkKitchen(const Json& state, const Tree* tree, std::vector<std::string>& out);
    void checkKitchenTree(const Json& state, const Tree& tree, std::vector<std::string>& out);

    std::optional<double> progress_;
    // The kitchen level being played, known by its oven's node id (a new level makes new
    // nodes), and what it had reached.
    int64_t kitchenOven_ = -1;
    double served_ = 0;
    double coins_ = 0;
};

}  // namespace reliability
