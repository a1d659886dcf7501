#pragma once

// Writes the notes of a cheerful casual-game loop from a few style choices: a major-key chord
// progression in four-bar phrases, a bass line, a chord accompaniment, a seeded melody built
// from a repeated call and a varied answer, a drum groove and, if asked, high plucked broken
// chords.

#include <cstdint>
#include <vector>

#include "families/AudioLoopSynth.h"

namespace artgen::audio::music {

enum class Comp { OffbeatStabs, Syncopated, Arpeggio };
enum class Groove { Bouncy, LaidBack, Light };

struct Phrase {
    char motif;     // phrases with the same letter share the melody's call
    int chords[4];  // one chord per bar, as major-scale degrees 0 (I) .. 6 (vii)
};

struct Style {
    uint32_t seed = 1;
    int rate = kRate;
    int bpm = 120;
    int tonic = 60;               // MIDI note of the key's tonic near middle C
    std::vector<Phrase> phrases;  // four bars each; the last should lead back to the first
    Instrument chordInstrument = Instrument::Marimba;
    Instrument leadInstrument = Instrument::Bell;
    Comp comp = Comp::OffbeatStabs;
    Groove groove = Groove::Bouncy;
    int leadOctave = 1;   // octaves above the tonic the melody centres on
    bool plucks = false;  // high broken chords on Instrument::Pluck, over the comp
};

Song compose(const Style& style);

}  // namespace artgen::audio::music
