// The engine's uniform random integers draw the same numbers from a seed on every
// standard library: here they are checked against GCC's std::uniform_int_distribution,
// which the desktop's recorded games were played with.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace {

struct Range {
    int lo, hi;
};

class RandomRangeTest : public ::testing::TestWithParam<Range> {};

#if defined(__GLIBCXX__)
TEST_P(RandomRangeTest, DrawsWhatGccsDistributionDrawsFromTheSameSeed) {
    const Range r = GetParam();
    for (const uint64_t seed : {1ull, 4ull, 0x0f3e2a71ull, 1700000000ull}) {
        engine::Random::seed(seed);
        std::mt19937_64 reference(seed);
        std::uniform_int_distribution<int> distribution(r.lo, r.hi);
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(engine::Random::uniformInt(r.lo, r.hi), distribution(reference))
                << "seed " << seed << ", draw " << i << " in [" << r.lo << ", " << r.hi << "]";
    }
}
#endif

TEST_P(RandomRangeTest, StaysInsideTheRangeAndReachesBothEnds) {
    const Range r = GetParam();
    engine::Random::seed(9);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        const int v = engine::Random::uniformInt(r.lo, r.hi);
        ASSERT_GE(v, r.lo);
        ASSERT_LE(v, r.hi);
        seen.insert(v);
    }
    if (static_cast<long long>(r.hi) - r.lo < 50) {
        EXPECT_TRUE(seen.count(r.lo));
        EXPECT_TRUE(seen.count(r.hi));
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(Range{0, 0}, Range{1, 6}, Range{0, 10}, Range{-5, 5}, Range{0, INT_MAX},
                                           Range{INT_MIN, INT_MAX}, Range{3, 4}));

}  // namespace
