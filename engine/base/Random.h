#pragma once

#include <cstdint>

namespace engine {

// The engine's uniform random integers (used by screens for cosmetic choices).
// Seedable so that headless runs repeat exactly.
class Random {
public:
    static void seed(uint64_t s);
    // Uniform in [lo, hi], both inclusive.
    static int uniformInt(int lo, int hi);
};

// The POSIX 48-bit generator (srand48/lrand48) the kitchen uses; a thin wrapper so the
// call sites say what they rely on.
class Rand48 {
public:
    static void seed(int64_t s);
    static long next();  // 0 .. 2^31-1
};

}  // namespace engine
