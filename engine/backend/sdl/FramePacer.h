#pragma once

namespace engine {

// Decides whether the windowed loop must pace itself. A renderer may report vsync and
// still present at once (software renderers, some virtual displays): the loop would then
// draw as fast as the CPU allows. The pacer watches the presented frames and falls back to
// the game's own timer once they come clearly faster than the display refreshes.
class FramePacer {
public:
    // `displayInterval`: seconds per refresh of the window's display (SdlWindow::displayInterval).
    FramePacer(bool vsyncReported, double displayInterval);

    // Seconds from one presented frame to the next, as measured by the loop.
    void recordFrame(double seconds);
    // True when the loop sleeps out the rest of each frame itself.
    bool selfPaced() const { return selfPaced_; }
    // True once, right after recordFrame found that reported vsync does not hold.
    bool justFellBack() const { return justFellBack_; }
    double measuredFps() const { return measuredFps_; }

    // Frames measured before judging; the first few after start are skipped (loading
    // and the first texture uploads make them slow).
    static constexpr int kWarmUpFrames = 10;
    static constexpr int kWindowFrames = 60;
    // Vsync holds when frames take at least this share of the display interval.
    static constexpr double kHeldShare = 0.75;

private:
    double displayInterval_;
    bool selfPaced_;
    bool justFellBack_ = false;
    int seen_ = 0;
    int counted_ = 0;
    double total_ = 0;
    double measuredFps_ = 0;
};

}  // namespace engine
