#pragma once

// Tone generators shared by the sound effects and the music instruments. All of them are
// sums of sines or filtered noise under smooth envelopes, so nothing aliases or buzzes.

#include <cstdint>
#include <vector>

#include "families/AudioDsp.h"

namespace artgen::audio {

// One decaying sine of a struck object: frequency ratio to the fundamental, level and
// time constant (seconds).
struct Partial {
    double ratio, amp, tau;
};

// A struck, resonant object (bell, glass, metal, tine): the sum of its decaying partials.
// `detune` splits every partial into two slightly detuned sines for a gentle beating shimmer.
Buffer modal(double f0, const std::vector<Partial>& partials, double seconds, int rate, double attack = 0.001,
             double detune = 0.0);

// Two-operator FM: a sine carrier whose phase is modulated by a sine at `ratio` times the
// carrier with an index that decays from `indexStart` to `indexEnd` with `indexTau`.
struct Fm {
    double hz;
    double ratio = 1.0;
    double indexStart = 1.0, indexEnd = 0.0, indexTau = 0.2;
    double attack = 0.005, tau = 0.5;  // amplitude: attack then exponential decay
    double hold = 1e9;                 // seconds until the release starts
    double release = 0.05;
    double pitchDrop = 0.0, pitchTau = 0.05;  // start `pitchDrop` semitones high, glide down
};
Buffer fm(const Fm& p, double seconds, int rate);

// Karplus-Strong plucked string: a noise burst in a tuned, damped delay loop. `brightness`
// 0..1 sets how long the upper harmonics ring.
Buffer pluck(double hz, double seconds, double brightness, uint32_t seed, int rate);

// Filtered noise under an attack/decay envelope. Band-pass at `hz` with `q`.
Buffer noiseBurst(double hz, double q, double attack, double tau, double seconds, uint32_t seed, int rate);

// A sine gliding exponentially from `fromHz` to `toHz` with time constant `glideTau`,
// under an attack/decay envelope.
Buffer chirp(double fromHz, double toHz, double glideTau, double attack, double tau, double seconds, int rate);

}  // namespace artgen::audio
