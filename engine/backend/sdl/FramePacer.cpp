#include "engine/backend/sdl/FramePacer.h"

namespace engine {

FramePacer::FramePacer(bool vsyncReported, double displayInterval)
    : displayInterval_(displayInterval), selfPaced_(!vsyncReported) {}

void FramePacer::recordFrame(double seconds) {
    justFellBack_ = false;
    if (selfPaced_) return;
    if (++seen_ <= kWarmUpFrames) return;
    total_ += seconds;
    if (++counted_ < kWindowFrames) return;
    const double average = total_ / counted_;
    measuredFps_ = average > 0 ? 1.0 / average : 0;
    // Judged window by window, so one stall (a dialog, a slow disk) never hides a loop
    // that otherwise runs free.
    if (average < kHeldShare * displayInterval_) {
        selfPaced_ = true;
        justFellBack_ = true;
    }
    counted_ = 0;
    total_ = 0;
}

}  // namespace engine
