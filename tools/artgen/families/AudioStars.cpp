// The stars of a won level, one chime per star as each is filled: a bright struck bell on
// the notes of a rising major chord, with a soft pop as the star lands and a little glitter
// on top, so that three stars in a row climb to a resolved third note.
#include <vector>

#include "core/Output.h"
#include "families/AudioDsp.h"
#include "families/AudioTones.h"

namespace artgen::audio {
namespace {

Buffer starChime(double hz, uint32_t seed, double ring) {
    // Bell partials with a strong octave: bright enough for small speakers without being shrill.
    const std::vector<Partial> bell = {
        {1.0, 1.0, 0.45}, {2.0, 0.5, 0.3}, {3.0, 0.16, 0.16}, {4.2, 0.1, 0.1}, {6.8, 0.04, 0.05}};
    Buffer b = modal(hz, bell, ring, kRate, 0.0012, 0.0015);
    // The pop of a star landing, under the bell.
    mixInto(b, chirp(hz * 0.5, hz * 0.75, 0.015, 0.001, 0.03, 0.1, kRate), 0, 0.35f);
    // Glitter: a few quick high pings just after the strike.
    const std::vector<Partial> ping = {{1.0, 1.0, 0.08}};
    Noise rng(seed);
    for (int i = 0; i < 4; ++i)
        mixInto(b, modal(hz * (3.0 + rng.uniform(0, 1.5)), ping, 0.25, kRate, 0.0005),
                samplesFor(0.04 + 0.05 * i + rng.uniform(0, 0.02), kRate), static_cast<float>(0.18 - 0.03 * i));
    Biquad lowpass = Biquad::lowpass(10000, 0.707, kRate);
    lowpass.processBuffer(b);
    addReverb(b, kRate, 0.3, 0.45, 0.4, 0.3);
    // Levelled with the jingles: a star is a reward, and the fanfare it may ring over has
    // ducked out of its way by then (AudioUiSounds.cpp).
    finishEffect(b, kRate, 0.2, Category::Jingle);
    return b;
}

void starSounds(Output& out) {
    // G6, C7, E7, up the fanfare's C major chord and above the music's lead: the last star
    // rings longest.
    out.sound("sound/star/1.mp3", starChime(1567.98, 71, 0.8));
    out.sound("sound/star/2.mp3", starChime(2093.0, 72, 0.8));
    out.sound("sound/star/3.mp3", starChime(2637.02, 73, 1.2));
}

}  // namespace

ARTGEN_FAMILY("audio-stars", starSounds);

}  // namespace artgen::audio
