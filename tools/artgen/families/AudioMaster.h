#pragma once

// Mastering for a mix: every sound is levelled by loudness (ITU-R BS.1770 K-weighted) to its
// category's target, the music at a casual game's level on its own screens and the effects
// above it, and its peaks are held under a ceiling. The game's mixer ends in a limiter, so
// effects that meet at their peaks never clip; the ceilings keep it from working hard.

#include "families/AudioDsp.h"

namespace artgen::audio {

struct LevelTarget {
    double loudness;   // LUFS: an effect's loudest 400 ms, a loop's gated integrated loudness
    double ceilingDb;  // sample peak before encoding (MP3 adds up to about 1 dB)
};
LevelTarget targetFor(Category category);
LevelTarget musicTarget();

// The loudest 400 ms of `b` heard in silence, in LUFS.
double maxMomentaryLoudness(const Buffer& b, int rate);
// Gated integrated loudness of a loop (400 ms blocks every 100 ms, read around the seam).
double loopLoudness(const Buffer& b, int rate);

// A look-ahead peak limiter: the gain falls smoothly over `lookahead` seconds before a peak
// so no sample exceeds `ceiling`, and recovers with time constant `release`. With `loop` the
// buffer is treated as a ring, so a gain reduction near the end carries over the seam.
void limitPeaks(Buffer& b, int rate, double ceiling, bool loop, double lookahead = 0.0015, double release = 0.06);

// Gain to `target.loudness` with peaks limited to the ceiling, settled over a few passes
// (limiting takes away a little loudness that the next pass gives back).
void masterEffect(Buffer& b, int rate, LevelTarget target);
void masterLoop(Buffer& b, int rate, LevelTarget target);

}  // namespace artgen::audio
