#include "engine/base/Random.h"

#include <cstdlib>
#include <random>

namespace engine {

namespace {
std::mt19937_64& engineGenerator() {
    static std::mt19937_64 g(0x0f3e2a71u);
    return g;
}
}  // namespace

void Random::seed(uint64_t s) {
    engineGenerator().seed(s);
}

int Random::uniformInt(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(engineGenerator());
}

void Rand48::seed(int64_t s) {
    // srand48 keeps only the low 32 bits of its seed, so a 32-bit `long` seeds it alike.
    ::srand48(static_cast<long>(s & 0xffffffff));
}

long Rand48::next() {
    return ::lrand48();
}

}  // namespace engine
