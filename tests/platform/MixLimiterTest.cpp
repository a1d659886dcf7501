// The limiter on the mixer's output: a mix under the ceiling comes through untouched (only
// delayed), a mix over it never leaves above it whatever the shape of the peak, the gain
// glides into a peak instead of stepping, and it recovers afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/backend/sdl/MixLimiter.h"

using engine::MixLimiter;

namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.891f;
constexpr size_t kLookahead = 64;
constexpr double kPi = 3.14159265358979323846;

// Interleaved stereo frames, the right channel a little apart from the left.
std::vector<float> stereo(size_t frames, const std::function<float(size_t)>& left) {
    std::vector<float> x(2 * frames);
    for (size_t i = 0; i < frames; ++i)
        x[2 * i] = left(i), x[2 * i + 1] = -0.9f * left(i);
    return x;
}

float sine(size_t i, double hz, double amplitude) {
    return static_cast<float>(amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / kRate));
}

float peakOf(const std::vector<float>& x) {
    float p = 0;
    for (float v : x)
        p = std::max(p, std::fabs(v));
    return p;
}

TEST(MixLimiter, PassesAMixUnderTheCeilingUnchangedButDelayed) {
    const std::vector<float> in = stereo(4000, [](size_t i) { return sine(i, 440, 0.8); });
    std::vector<float> out = in;
    MixLimiter limiter(kRate, kCeiling, kLookahead);
    limiter.process(out.data(), 4000);
    for (size_t i = 2 * kLookahead; i < out.size(); ++i)
        ASSERT_EQ(out[i], in[i - 2 * kLookahead]) << "sample " << i;
    EXPECT_EQ(limiter.deepestGain(), 1.0f);
}

struct Peak {
    const char* name;
    std::function<float(size_t)> signal;
};

class MixLimiterPeaks : public ::testing::TestWithParam<Peak> {};

TEST_P(MixLimiterPeaks, NeverLetsASampleAboveTheCeilingAndGlidesIntoIt) {
    const size_t frames = 30000;
    std::vector<float> out = stereo(frames, GetParam().signal);
    const float inPeak = peakOf(out);
    ASSERT_GT(inPeak, kCeiling);
    MixLimiter limiter(kRate, kCeiling, kLookahead);
    // Fed in buffers of uneven sizes, as the device asks for them.
    for (size_t at = 0, n = 1; at < frames; at += n, n = n * 3 % 1031 + 1)
        limiter.process(out.data() + 2 * at, std::min(n, frames - at));
    EXPECT_LE(peakOf(out), kCeiling);
    EXPECT_NEAR(limiter.deepestGain(), kCeiling / inPeak, 0.02);
    // The gain moves by at most its whole reduction over the look-ahead in any one frame:
    // no step that would click.
    const std::vector<float> in = stereo(frames, GetParam().signal);
    const float maxStep = (1.0f - kCeiling / inPeak) / static_cast<float>(kLookahead) * 1.05f;
    // (Read where the source is far enough from zero for the ratio to mean something.)
    float previous = 1.0f;
    size_t previousAt = 0;
    for (size_t i = kLookahead; i < frames; ++i) {
        const float source = in[2 * (i - kLookahead)];
        if (std::fabs(source) < 0.05f) continue;
        const float gain = out[2 * i] / source;
        if (previousAt + 1 == i) {
            EXPECT_LE(std::fabs(previous - gain), maxStep + 1e-4f) << "frame " << i;
        }
        previous = gain, previousAt = i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, MixLimiterPeaks,
    ::testing::Values(
        Peak{"two_loud_tones", [](size_t i) { return sine(i, 440, 0.8) + sine(i, 660, 0.8); }},
        Peak{"a_click_over_a_tone", [](size_t i) { return sine(i, 220, 0.5) + (i >= 9000 && i < 9010 ? 1.8f : 0.0f); }},
        Peak{"a_burst_in_silence", [](size_t i) { return i >= 5000 && i < 9000 ? sine(i, 1000, 2.5) : 0.0f; }}),
    [](const ::testing::TestParamInfo<Peak>& p) { return std::string(p.param.name); });

TEST(MixLimiter, RecoversAfterThePeak) {
    const size_t frames = kRate;
    std::vector<float> out = stereo(frames, [](size_t i) { return sine(i, 500, i < 4410 ? 1.6 : 0.5); });
    MixLimiter limiter(kRate, kCeiling, kLookahead);
    limiter.process(out.data(), frames);
    // Half a second after the loud part (six release times) the quiet tone is back at its own level.
    float lateGain = 0;
    for (size_t i = kRate / 2 + 4410; i < frames; ++i) {
        const float source = sine(i - kLookahead, 500, 0.5);
        if (std::fabs(source) > 0.3f) lateGain = std::max(lateGain, out[2 * i] / source);
    }
    EXPECT_NEAR(lateGain, 1.0f, 0.01f);
}

}  // namespace
