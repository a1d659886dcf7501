#pragma once

// A tiny loop synthesiser: a list of notes on a beat grid, rendered by a handful of
// instruments into a loop of whole bars that joins seamlessly with itself.

#include <vector>

#include "families/AudioDsp.h"

namespace artgen::audio::music {

enum class Instrument {
    PluckBass,
    EPiano,
    Marimba,
    Kalimba,
    Bell,
    Whistle,
    Pluck,
    Kick,
    Snare,
    Clap,
    Rim,
    Hat,
    OpenHat,
    Shaker
};
constexpr int kInstrumentCount = static_cast<int>(Instrument::Shaker) + 1;

struct Note {
    double beat;     // onset, in beats from the loop start
    double length;   // in beats (struck instruments ring past it)
    double midi;     // pitch; ignored by the drums
    float velocity;  // 0..1
    Instrument instrument;
};

struct Channel {
    float gain = 1.0f;
    float reverbSend = 0.0f;
};

struct Song {
    int rate = kRate;
    int bpm = 120;  // chosen so a beat is a whole number of samples at `rate`
    int beatsPerBar = 4;
    int bars = 16;
    std::vector<Note> notes;
    Channel channels[kInstrumentCount];
    double reverbSize = 0.5, reverbDamping = 0.4;
    std::vector<Biquad> eq;  // over the whole mix, in order, before mastering

    Channel& channel(Instrument i) { return channels[static_cast<int>(i)]; }
    const Channel& channel(Instrument i) const { return channels[static_cast<int>(i)]; }
    size_t samplesPerBeat() const;  // throws when the tempo does not divide the rate
    size_t loopSamples() const { return samplesPerBeat() * static_cast<size_t>(beatsPerBar * bars); }
};

// Renders exactly `loopSamples()` samples. Notes ringing past the end are wrapped onto the
// start and the reverb runs over the loop twice, keeping only the second pass, so its tail
// is wrapped too: played back to back, the loop has no seam. Mastered to the music's
// loudness and peak ceiling (AudioMaster.h), the limiter too treating the loop as a ring.
Buffer renderLoop(const Song& song);

// One note of `instrument`, `seconds` long before its natural release, at unit gain.
Buffer renderNote(Instrument instrument, double midi, double seconds, float velocity, int rate, uint32_t seed);

}  // namespace artgen::audio::music
