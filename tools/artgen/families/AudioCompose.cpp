/*
 * Composes a song from a style: each phrase becomes four bars, and for each bar the bass, chord
 * comp, optional plucks and drums are written before the melody is laid over all four. Harmony is
 * worked out in steps of the major scale and turned into MIDI pitches late, so chords and tunes
 * share the same arithmetic. Every part adds its notes through one method that applies swing and
 * slight loudness variation. All random choices come from one generator seeded by the style, so
 * adding, removing or reordering a draw changes everything after it. Notes are stored in the order
 * they are written, not sorted by time.
 */
#include "families/AudioCompose.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>

namespace artgen::audio::music {

namespace {

// Semitones above the tonic for each step of the scale.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// Rounds down where C++ division rounds towards zero, so steps below the tonic land in the octave
// beneath: floorDiv(-1, 7) is -1, not 0. The divisor must be positive.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// Always gives 0 to 6, even for negative steps, so it can index the scale table: mod7(-1) is 6.
int mod7(int a) {
    return a - 7 * floorDiv(a, 7);
}

// A melody or chord pitch as a step of the major scale: 0 is the tonic, 7 the octave above.
int stepToMidi(int tonic, int step) {
    // With tonic 60, step -1 gives 60 - 12 + 11 = 59, the note just below the tonic.
    return tonic + 12 * floorDiv(step, 7) + kMajor[mod7(step)];
}

// A chord is named by the scale step of its root; root, third and fifth count in any octave. Step
// 8 over chord 4 is 4 steps up, so it is the fifth.
bool isChordTone(int step, int chord) {
    const int d = mod7(step - chord);
    return d == 0 || d == 2 || d == 4;
}

// Searches outwards and tries upwards first, so ties go up: step 1 over chord 0 becomes 2, not 0.
// Every step is at most one away from a chord tone, so the search ends within the loop.
int nearestChordTone(int step, int chord) {
    for (int off = 0; off < 4; ++off) {
        if (isChordTone(step + off, chord)) return step + off;
        if (isChordTone(step - off, chord)) return step - off;
    }
    return step;
}

// Two bars of eighth notes: 'x' starts a note, '-' holds it, '.' rests.
struct Onset {
    // Both are counted in eighth notes; the slot runs from the start of the two bars.
    int slot, length;
};
// "x--x" gives a note at slot 0 lasting 3 and one at slot 3 lasting 1. Holds are counted from the
// note they follow, so the outer loop skips them along with the rests.
std::vector<Onset> parseRhythm(const char* pattern) {
    std::vector<Onset> out;
    for (int i = 0; pattern[i]; ++i) {
        if (pattern[i] != 'x') continue;
        int len = 1;
        while (pattern[i + len] == '-')
            ++len;
        out.push_back({i, len});
    }
    return out;
}

// Each pattern must be exactly 16 characters, because slot / 8 later picks one of two chords and a
// longer pattern would read beyond them.
const char* const kCalls[] = {
    "x-x-x---x-x-x---", "x.x.x-x-x---..x-", "x--x--x-x-x-x---", "..x-x-x-x--x----",
    "x-xx-x--x-xx-x--", "x---x-x-x---x---", "x-x-x-x-x.x.x---",
};
// Each answer starts its last note at slot 8 and holds it through the whole second bar, which
// gives the phrase its resting point.
const char* const kAnswers[] = {
    "x-x-x-x-x-------", "x--x--x-x-------", "..x-x-x-x-------", "x-xxx-x-x-------", "x-x-x--xx-------",
};

class Composer {
public:
    explicit Composer(const Style& style) : style_(style), rng_(style.seed) {
        song_.rate = style.rate;
        song_.bpm = style.bpm;
        song_.bars = static_cast<int>(style.phrases.size()) * 4;
        if (song_.bars == 0) throw std::runtime_error("a song needs at least one phrase");
        // Two steps above the tonic of the lead octave, the middle of the range in which the
        // melody is kept; a leadOctave of 1 gives step 9.
        centre_ = 7 * style.leadOctave + 2;
    }

    Song run() {
        for (size_t p = 0; p < style_.phrases.size(); ++p) {
            const Phrase& phrase = style_.phrases[p];
            for (int b = 0; b < 4; ++b) {
                const int bar = static_cast<int>(p) * 4 + b;
                bassBar(bar, phrase.chords[b]);
                compBar(bar, phrase.chords[b]);
                if (style_.plucks) pluckBar(bar, phrase.chords[b]);
                drumBar(bar);
            }
            melody(static_cast<int>(p) * 4, phrase);
        }
        return song_;
    }

private:
    void add(double beat, double length, double midi, float velocity, Instrument instrument) {
        // Only notes exactly halfway between beats are delayed: 1.5 becomes 1.57 when laid back,
        // while sixteenths at .25 and .75 stay put. Callers therefore pass straight, unswung
        // beats.
        const double swing = style_.groove == Groove::LaidBack ? 0.07 : style_.groove == Groove::Light ? 0.03 : 0.0;
        if (std::fabs(beat - std::floor(beat) - 0.5) < 1e-9) beat += swing;
        // Draws once for every note, drums included, so even one extra drum hit alters the random
        // choices that follow.
        const float human = static_cast<float>(rng_.uniform(0.9, 1.0));
        song_.notes.push_back({beat, length, midi, std::clamp(velocity * human, 0.0f, 1.0f), instrument});
    }

    void bassBar(int bar, int chord) {
        // Folds the root into 36 to 47. With tonic 67 and chord 4 the sum is 7 + 36 + 7 = 50,
        // which drops to 38. The chord indexes the table directly, so it must be 0 to 6.
        int root = style_.tonic % 12 + 36 + kMajor[chord];
        if (root > 47) root -= 12;
        struct Hit {
            double beat;
            int interval;
            double length;
            float velocity;
        };
        // Intervals are semitones above the root: 7 is a fifth and 12 the octave.
        static const std::vector<Hit> bouncy = {
            {0, 0, 0.75, 1.0f}, {1.5, 0, 0.4, 0.7f}, {2, 7, 0.75, 0.85f}, {3, 12, 0.4, 0.75f}, {3.5, 0, 0.4, 0.7f}};
        static const std::vector<Hit> laidBack = {
            {0, 0, 1.4, 1.0f}, {1.5, 7, 0.45, 0.7f}, {2, 0, 1.0, 0.85f}, {3.5, 7, 0.45, 0.7f}};
        static const std::vector<Hit> light = {{0, 0, 1.4, 1.0f}, {2, 7, 1.0, 0.8f}, {3, 12, 0.8, 0.6f}};
        const auto& hits = style_.groove == Groove::Bouncy     ? bouncy
                           : style_.groove == Groove::LaidBack ? laidBack
                                                               : light;
        for (const auto& h : hits)
            add(bar * 4 + h.beat, h.length, root + h.interval, h.velocity, Instrument::PluckBass);
    }

    // The chord's tones voiced close around the tonic (sevenths for the syncopated comp).
    std::vector<int> voicing(int chord) const {
        std::vector<int> steps = {chord, chord + 2, chord + 4};
        if (style_.comp == Comp::Syncopated) steps.push_back(chord + 6);
        std::vector<int> notes;
        for (int s : steps) {
            int m = stepToMidi(style_.tonic, s);
            // The window from tonic - 5 up to tonic + 6 is twelve semitones wide, so each tone has
            // exactly one place in it and successive chords move little. With tonic 60, chord 4
            // starts as 67, 71, 74 and ends as 55, 59, 62.
            while (m >= style_.tonic + 7)
                m -= 12;
            while (m < style_.tonic - 5)
                m += 12;
            notes.push_back(m);
        }
        // Callers index the tones by height, so the lowest one isn't always the root: chord 3 over
        // tonic 60 gives 57, 60, 65.
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    void compBar(int bar, int chord) {
        const Instrument inst = style_.chordInstrument;
        const std::vector<int> tones = voicing(chord);
        const double at = bar * 4;
        switch (style_.comp) {
            case Comp::OffbeatStabs:
                for (double b : {0.5, 1.5, 2.5, 3.5})
                    for (int m : tones)
                        add(at + b, 0.3, m, b == 1.5 || b == 3.5 ? 0.85f : 0.7f, inst);
                break;
            case Comp::Syncopated: {
                // Each hit ends before the next begins, even when the swing moves the second from
                // 1.5 to 1.57 and its end to 2.97.
                const struct {
                    double beat, length;
                    float velocity;
                } hits[] = {{0, 1.4, 0.85f}, {1.5, 1.4, 0.7f}, {3.0, 0.9, 0.6f}};
                for (const auto& h : hits)
                    for (int m : tones)
                        add(at + h.beat, h.length, m, h.velocity, inst);
                break;
            }
            case Comp::Arpeggio: {
                // Indexes into the sorted tones, where 3 stands for the lowest tone an octave up.
                // Tones 57, 60, 65 play as 57, 60, 65, 69, 65, 60, 65, 60.
                const int order[8] = {0, 1, 2, 3, 2, 1, 2, 1};
                for (int i = 0; i < 8; ++i) {
                    const int m = order[i] < 3 ? tones[static_cast<size_t>(order[i])] : tones[0] + 12;
                    add(at + 0.5 * i, 0.5, m, i % 2 == 0 ? 0.8f : 0.6f, inst);
                }
                break;
            }
        }
    }

    // Sixteenths between the beats walking up the chord one and then two octaves over the
    // comp: light, bright movement that leaves the downbeats to the bass and the drums.
    void pluckBar(int bar, int chord) {
        const std::vector<int> tones = voicing(chord);
        // Slots count sixteenths and avoid multiples of 4, the beats themselves. Those at slot % 4
        // == 2 fall on the off-beat eighths, so they are louder and also take the swing.
        const int slots[] = {2, 3, 6, 10, 11, 14};
        int k = 0;
        for (int slot : slots) {
            // Uses the three lowest tones, so the top note of a four-note voicing is left out.
            // Tones 55, 59, 62 become 67, 71, 74 and then 79, 83, 86.
            const int m = tones[static_cast<size_t>(k % 3)] + 12 + (k >= 3 ? 12 : 0);
            add(bar * 4 + 0.25 * slot, 0.25, m, slot % 4 == 2 ? 0.75f : 0.55f, Instrument::Pluck);
            ++k;
        }
    }

    void drumBar(int bar) {
        const double at = bar * 4;
        // True in bars 7, 15 and so on, counting from 0: the last bar of every second phrase.
        const bool fill = bar % 8 == 7;
        switch (style_.groove) {
            case Groove::Bouncy:
                add(at, 1, 0, 1.0f, Instrument::Kick);
                add(at + 2, 1, 0, 0.9f, Instrument::Kick);
                if (bar % 2 == 1) add(at + 2.5, 1, 0, 0.6f, Instrument::Kick);
                add(at + 1, 1, 0, 0.9f, Instrument::Clap);
                // The clap on the last beat gives way to the snare roll, which rises from 0.5 to
                // 0.86 over four sixteenths.
                if (!fill) add(at + 3, 1, 0, 0.9f, Instrument::Clap);
                for (int i = 0; i < 8; ++i) {
                    // At the end of each phrase the open hat replaces the closed one instead of
                    // sounding with it.
                    if (i == 7 && bar % 4 == 3)
                        add(at + 3.5, 1, 0, 0.7f, Instrument::OpenHat);
                    else
                        add(at + 0.5 * i, 1, 0, i % 2 ? 0.8f : 0.45f, Instrument::Hat);
                }
                for (int i = 0; i < 16; ++i)
                    add(at + 0.25 * i, 1, 0, i % 2 ? 0.35f : 0.2f, Instrument::Shaker);
                if (fill)
                    for (int i = 0; i < 4; ++i)
                        add(at + 3 + 0.25 * i, 1, 0, 0.5f + 0.12f * i, Instrument::Snare);
                break;
            case Groove::LaidBack:
                add(at, 1, 0, 1.0f, Instrument::Kick);
                add(at + 2.5, 1, 0, 0.8f, Instrument::Kick);
                add(at + 1, 1, 0, 0.7f, Instrument::Snare);
                add(at + 3, 1, 0, 0.7f, Instrument::Snare);
                for (int i = 0; i < 8; ++i)
                    add(at + 0.5 * i, 1, 0, i % 2 ? 0.4f : 0.6f, Instrument::Hat);
                if (fill) {
                    add(at + 3.5, 1, 0, 0.7f, Instrument::Kick);
                    add(at + 3.75, 1, 0, 0.5f, Instrument::Snare);
                }
                break;
            case Groove::Light:
                add(at, 1, 0, 0.75f, Instrument::Kick);
                add(at + 2, 1, 0, 0.6f, Instrument::Kick);
                add(at + 1, 1, 0, 0.8f, Instrument::Rim);
                add(at + 3, 1, 0, 0.8f, Instrument::Rim);
                for (int i = 0; i < 8; ++i)
                    add(at + 0.5 * i, 1, 0, i % 2 ? 0.55f : 0.3f, Instrument::Shaker);
                if (fill) {
                    add(at + 3.5, 1, 0, 0.6f, Instrument::Rim);
                    add(at + 3.75, 1, 0, 0.7f, Instrument::Rim);
                }
                break;
        }
    }

    // Pitches for two bars of `rhythm` over `chords` (two bars), continuing from `prev`.
    std::vector<int> pitches(const std::vector<Onset>& rhythm, const int* chords, int& prev, bool cadence) {
        std::vector<int> out;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            // Eight eighths make a bar, so slots 0 to 7 use the first chord and 8 to 15 the
            // second.
            const int chord = chords[rhythm[i].slot / 8];
            int s;
            // Beats one and three of each bar get a chord tone near the previous note; the notes
            // between them move freely by small steps, where passing tones do no harm.
            if (rhythm[i].slot % 4 == 0) {
                s = nearestChordTone(prev + rng_.below(3) - 1, chord);
            } else {
                // Repeated entries are weights: a single step up or down comes up four times in
                // seven, a leap of two twice and a repeated note once.
                static const int moves[] = {-1, 1, -1, 1, 2, -2, 0};
                s = prev + moves[rng_.below(7)];
            }
            // Pulls the line back by two steps when it strays from the centre. This can move a
            // note off its chord, so the cadence is fitted after it.
            if (s > centre_ + 5) s -= 2;
            if (s < centre_ - 4) s += 2;
            if (cadence && i + 1 == rhythm.size()) s = nearestChordTone(s, chord);
            out.push_back(s);
            prev = s;
        }
        return out;
    }

    // Needs one step for each onset. Notes are cut 0.06 of a beat short of their written length;
    // an eighth lasts 0.44.
    void playMelody(int startBar, const std::vector<Onset>& rhythm, const std::vector<int>& steps) {
        for (size_t i = 0; i < rhythm.size(); ++i) {
            const bool strong = rhythm[i].slot % 4 == 0;
            add(startBar * 4 + 0.5 * rhythm[i].slot, 0.5 * rhythm[i].length - 0.06, stepToMidi(style_.tonic, steps[i]),
                strong ? 0.9f : 0.75f, style_.leadInstrument);
        }
    }

    // A call (the same tune every time its letter comes back, refitted to the chords) and
    // an answer with the letter's rhythm but fresh pitches that settle on a chord tone.
    void melody(int startBar, const Phrase& phrase) {
        auto it = calls_.find(phrase.motif);
        if (it == calls_.end()) {
            // The first phrase with a letter fixes both rhythms and the call's tune, shaped over
            // that phrase's chords; later phrases with the letter reuse them.
            Motif m;
            m.call = parseRhythm(kCalls[rng_.below(static_cast<int>(std::size(kCalls)))]);
            m.answer = parseRhythm(kAnswers[rng_.below(static_cast<int>(std::size(kAnswers)))]);
            int prev = centre_;
            m.callSteps = pitches(m.call, phrase.chords, prev, false);
            it = calls_.emplace(phrase.motif, m).first;
        }
        const Motif& m = it->second;
        // Refits a copy, so the stored tune doesn't drift from one return to the next. Only notes
        // on beats one and three are moved to the new chords.
        std::vector<int> call = m.callSteps;
        for (size_t i = 0; i < call.size(); ++i)
            if (m.call[i].slot % 4 == 0) call[i] = nearestChordTone(call[i], phrase.chords[m.call[i].slot / 8]);
        playMelody(startBar, m.call, call);
        int prev = call.empty() ? centre_ : call.back();
        // The answer takes the phrase's last two bars and chords, and carries on from the call's
        // last note as refitted.
        playMelody(startBar + 2, m.answer, pitches(m.answer, phrase.chords + 2, prev, true));
    }

    struct Motif {
        std::vector<Onset> call, answer;
        std::vector<int> callSteps;
    };

    // Held by reference, so the style must outlive the composer.
    const Style& style_;
    Song song_;
    Noise rng_;
    int centre_;
    std::map<char, Motif> calls_;
};

}  // namespace

Song compose(const Style& style) {
    return Composer(style).run();
}

}  // namespace artgen::audio::music
