#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Invariants.h"

namespace reliability {

// A seeded random storm of player input for the driver: taps, drags, downs left without
// an up, cancels, stray moves and ups, back keys, trips to the background. Touches aim
// mostly at what the running screen names as its members (its buttons, items, customers),
// the rest at any shown node or anywhere at all, so the storm reaches deep into a screen
// instead of tapping empty floor. The same seed and the same answers give the same storm.
class Storm {
public:
    explicit Storm(uint64_t seed) : rng_(seed) {}

    // The driver commands of the next step, aimed with the latest state and tree (the tree
    // may be a few steps old, or absent).
    std::vector<std::string> nextStep(const Json& state, const Tree* tree);
    // Frames that the commands of all steps so far run.
    long framesRun() const { return frames_; }

private:
    struct Box {
        double x, y, w, h;
    };
    std::string point();
    std::string pointIn(const Box& b);
    std::string frames(long n);
    void refreshTargets(const Json& state, const Tree* tree);
    // A kitchen move with a purpose (make a base, top it, bake it, fill, fry, serve, throw
    // away), played whole, cut short by a cancel, or left without an up. Empty when the
    // kitchen offers nothing for the move drawn.
    std::vector<std::string> kitchenStep(const Json& state, const Tree& tree);
    // From one box to another; `itemLands`: what matters is where the lifted item ends up
    // (oven, dustbin, a base), not the finger (a customer's bubble).
    std::vector<std::string> gesture(const Box& from, const Box& to, bool itemLands = false);
    std::string landingIn(const Box& b);
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    long between(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng_); }

    std::mt19937_64 rng_;
    long frames_ = 0;
    std::vector<Box> members_;  // the screen's own nodes (and their children), shown
    std::vector<Box> shown_;    // every shown node
};

}  // namespace reliability
