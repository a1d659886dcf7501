#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Stretches the frame (32-bit ARGB pixels) smoothly over the game's screen in a 32-bit
// window surface, bilinearly, with each window pixel's samples fixed by the whole screen
// rectangle, so that stretching any part again gives exactly the pixels a whole stretch
// gives there. That lets a window show only what changed in the frame.
class FrameStretch {
public:
    // The frame's size and the screen rectangle in the window surface's pixels.
    void setGeometry(int frameW, int frameH, SDL_Rect screen);
    // The window pixels that sample any frame pixel of `part`, stretched from `frame`
    // (frameW pixels a row) into `surface`; the rectangle written (empty when none).
    // Each frame row is blended across once and the rows then blended down, so a frame
    // row shared by neighbouring window rows is not blended across again.
    SDL_Rect stretch(const uint32_t* frame, const SDL_Rect& part, SDL_Surface* surface);
    // Surfaces it can write: 32 bits a pixel, red, green and blue where ARGB has them.
    static bool canWrite(const SDL_Surface* surface);

private:
    struct Sample {
        int first, second;  // source pixels (x or y), second = first + 1 at most
        uint32_t weight;    // of the second, 0..256
    };
    static std::vector<Sample> samples(int from, int to);
    // The destination range [first, last] whose samples reach source [lo, hi].
    static void reach(const std::vector<Sample>& s, int lo, int hi, int& first, int& last);

    // Frame row `row` blended across into window columns [x0, x0 + width), kept in one of
    // two slots (the rows above and below the window row being written).
    const uint32_t* across(const uint32_t* frame, int row, int x0, int width);

    int frameW_ = 0, frameH_ = 0;
    SDL_Rect screen_{0, 0, 0, 0};
    std::vector<Sample> columns_, rows_;
    std::vector<uint32_t> slot_[2];
    int slotRow_[2] = {-1, -1};
};

}  // namespace engine
