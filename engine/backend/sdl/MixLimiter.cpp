#include "engine/backend/sdl/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(int rate, float ceiling, size_t lookaheadFrames, double releaseSeconds)
    : ceiling_(ceiling),
      lookahead_(std::max<size_t>(1, lookaheadFrames)),
      rise_(static_cast<float>(1.0 - std::exp(-1.0 / (releaseSeconds * rate)))),
      delayed_(2 * lookahead_, 0.0f),
      queue_(lookahead_ + 2, Need{0, 1.0f}),
      heldHistory_(lookahead_ + 1, 1.0f),
      heldSum_(static_cast<double>(lookahead_ + 1)) {}

void MixLimiter::process(float* interleaved, size_t frames) {
    const size_t window = lookahead_ + 1, ring = queue_.size();
    for (size_t f = 0; f < frames; ++f, ++count_) {
        float* frame = interleaved + 2 * f;
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        const float need = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // The frame that leaves now came in `lookahead_` frames ago; its slot takes this one.
        const size_t slot = 2 * (count_ % lookahead_);
        const float outLeft = delayed_[slot], outRight = delayed_[slot + 1];
        delayed_[slot] = frame[0];
        delayed_[slot + 1] = frame[1];

        // Sliding minimum over the window from the leaving frame to the new one: the new
        // need pushes out every larger one behind it, and the front goes once it is older.
        while (queueSize_ > 0 && queue_[(queueHead_ + queueSize_ - 1) % ring].gain >= need)
            --queueSize_;
        queue_[(queueHead_ + queueSize_) % ring] = Need{count_, need};
        ++queueSize_;
        while (queue_[queueHead_].frame + lookahead_ < count_) {
            queueHead_ = (queueHead_ + 1) % ring;
            --queueSize_;
        }
        const float windowMin = queue_[queueHead_].gain;

        // Falls at once to what the window needs, recovers slowly...
        held_ = std::min(windowMin, held_ + (1.0f - held_) * rise_);
        // ...and is averaged over the window, so the gain glides down into a peak: every
        // held value in the average covers the leaving frame, so the average does too.
        const size_t h = count_ % window;
        heldSum_ += static_cast<double>(held_) - heldHistory_[h];
        heldHistory_[h] = held_;
        const auto gain = static_cast<float>(std::min(1.0, heldSum_ / static_cast<double>(window)));
        deepestGain_ = std::min(deepestGain_, gain);

        frame[0] = std::clamp(outLeft * gain, -ceiling_, ceiling_);
        frame[1] = std::clamp(outRight * gain, -ceiling_, ceiling_);
    }
}

}  // namespace engine
