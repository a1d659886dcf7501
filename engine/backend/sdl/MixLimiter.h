#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A look-ahead peak limiter for the mixer's output, stereo float frames. Effects started by
// independent timers and touches can meet at any offset, so their sum can pass full scale;
// the limiter lowers the gain smoothly just before such a peak (over `lookaheadFrames`, which
// is also the delay it adds) and lets it recover over `releaseSeconds`. A mix that stays
// under the ceiling passes unchanged, only delayed.
class MixLimiter {
public:
    MixLimiter(int rate, float ceiling, size_t lookaheadFrames = 64, double releaseSeconds = 0.08);

    // Processes interleaved stereo frames in place; state carries over from call to call.
    void process(float* interleaved, size_t frames);

    float ceiling() const { return ceiling_; }
    // The smallest gain applied since construction (1 when the mix never needed limiting).
    float deepestGain() const { return deepestGain_; }

private:
    struct Need {
        size_t frame;
        float gain;
    };
    float ceiling_;
    size_t lookahead_;
    float rise_;
    size_t count_ = 0;            // frames taken in so far
    std::vector<float> delayed_;  // the last `lookahead_` input frames, interleaved
    // The sliding minimum of the needed gains of frames [count_ - lookahead_, count_]:
    // a monotonic queue in a ring with room for the whole window.
    std::vector<Need> queue_;
    size_t queueHead_ = 0, queueSize_ = 0;
    // The held gain and the box average over the same window that glides the output gain
    // into a peak.
    float held_ = 1.0f;
    std::vector<float> heldHistory_;
    double heldSum_;
    float deepestGain_ = 1.0f;
};

}  // namespace engine
