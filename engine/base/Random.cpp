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
    // The draw GCC's std::uniform_int_distribution makes from a 64-bit generator (a
    // multiply, rejecting the few low products that would bias it), written out: libc++
    // (the browser, Android) draws differently, and a seed must give the same game on
    // every platform.
    __extension__ using Wide = unsigned __int128;
    std::mt19937_64& g = engineGenerator();
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    Wide product = static_cast<Wide>(g()) * range;
    auto low = static_cast<uint64_t>(product);
    if (low < range) {
        const uint64_t threshold = -range % range;
        while (low < threshold) {
            product = static_cast<Wide>(g()) * range;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<int>(lo + static_cast<int64_t>(product >> 64));
}

void Rand48::seed(int64_t s) {
    // srand48 keeps only the low 32 bits of its seed, so a 32-bit `long` seeds it alike.
    ::srand48(static_cast<long>(s & 0xffffffff));
}

long Rand48::next() {
    return ::lrand48();
}

}  // namespace engine
