// The generated WAV sounds as written: 16-bit mono PCM without clipping, a sensible length,
// and clean edges: an effect starts and ends at silence, a music loop joins its end to its
// start without a step and without a gap. Their levels in the mix are SoundMixTest's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<double> samples;  // -1..1
};

uint32_t le(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s.at(at + static_cast<size_t>(i)));
    return v;
}

Wav readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    Wav w;
    if (s.size() < 12 || s.compare(0, 4, "RIFF") || s.compare(8, 4, "WAVE")) return w;
    for (size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const size_t size = le(s, at + 4, 4), body = at + 8;
        if (id == "fmt ") {
            if (le(s, body, 2) != 1) return w;  // PCM only
            w.channels = static_cast<int>(le(s, body + 2, 2));
            w.rate = static_cast<int>(le(s, body + 4, 4));
            w.bits = static_cast<int>(le(s, body + 14, 2));
        } else if (id == "data" && w.bits == 16) {
            for (size_t i = body; i + 1 < std::min(s.size(), body + size); i += 2)
                w.samples.push_back(static_cast<int16_t>(le(s, i, 2)) / 32768.0);
        }
        at = body + size + (size & 1);
    }
    return w;
}

double rms(const std::vector<double>& x, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(count));
}

struct SoundCase {
    const char* path;
    bool loop;
    double minSeconds, maxSeconds;
};

class GeneratedWav : public ::testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedWav, IsCleanAtItsEdges) {
    const SoundCase& c = GetParam();
    const Wav w = readWav(fs::path(OVL_ASSET_DIR) / c.path);
    ASSERT_EQ(w.bits, 16) << c.path;
    ASSERT_EQ(w.channels, 1);
    ASSERT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    const auto& x = w.samples;
    const double seconds = static_cast<double>(x.size()) / w.rate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    size_t clipped = 0;
    for (double v : x)
        clipped += std::fabs(v) >= 32767.0 / 32768.0;
    EXPECT_EQ(clipped, 0u);

    const size_t tenMs = static_cast<size_t>(w.rate / 100);
    if (!c.loop) {
        EXPECT_LT(std::fabs(x.front()), 0.01);
        EXPECT_LT(std::fabs(x.back()), 0.01);
        return;
    }
    // Across the seam the wave moves no faster than it does just before it: whatever starts
    // at the top of the loop starts from silence, so a larger step there is a cut-off tail.
    double tailStep = 0;
    for (size_t i = x.size() - tenMs; i < x.size(); ++i)
        tailStep = std::max(tailStep, std::fabs(x[i] - x[i - 1]));
    EXPECT_LE(std::fabs(x.front() - x.back()), 1.5 * tailStep) << "the loop clicks where it wraps";
    // ...and neither side of it falls silent (a fade or a gap would be heard every repeat).
    EXPECT_GT(rms(x, 0, tenMs), 0.003);
    EXPECT_GT(rms(x, x.size() - tenMs, tenMs), 0.003);
}

INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedWav,
                         ::testing::Values(SoundCase{"sound/right item served.wav", false, 0.3, 2.0},
                                           SoundCase{"sound/mainmusic.wav", true, 75.0, 120.0}),
                         [](const ::testing::TestParamInfo<SoundCase>& p) {
                             return p.param.loop ? std::string("music") : std::string("ding");
                         });

}  // namespace
