// Interface and reward sounds: clicks, beeps, bells, the arrival chime, the sparkle and the
// level fanfare. Each is built from sines and filtered noise under smooth envelopes.
#include <algorithm>
#include <vector>

#include "core/Output.h"
#include "families/AudioDsp.h"
#include "families/AudioTones.h"

namespace artgen::audio {
namespace {

void lowpass(Buffer& b, double hz) {
    Biquad f = Biquad::lowpass(hz, 0.707, kRate);
    f.processBuffer(b);
}

// Soft UI click: a small wooden tick whose body rings for a few hundredths of a second, so
// it is heard as a tap rather than a snap.
Buffer click() {
    Buffer b = modal(1900, {{1.0, 1.0, 0.03}, {2.71, 0.35, 0.015}, {5.2, 0.1, 0.008}}, 0.12, kRate, 0.0006);
    mixInto(b, chirp(1100, 800, 0.01, 0.0008, 0.03, 0.12, kRate), 0, 0.35f);
    mixInto(b, noiseBurst(4000, 1.2, 0.0003, 0.003, 0.02, 11, kRate), 0, 0.2f);
    lowpass(b, 8000);
    finishEffect(b, kRate, 0.02, Category::Ui);
    return b;
}

// A small decorative bell struck twice, the second strike lighter: tiers of detuned
// partials give it shimmer; a light room makes it ring.
Buffer smallBell() {
    const std::vector<Partial> bell = {{1.0, 1.0, 0.55},   {2.0, 0.45, 0.4}, {2.76, 0.3, 0.4},
                                       {4.07, 0.16, 0.22}, {5.4, 0.1, 0.14}, {8.93, 0.04, 0.07}};
    Buffer b = modal(1318.5, bell, 1.6, kRate, 0.0008, 0.0012);
    mixInto(b, modal(1318.5, bell, 1.45, kRate, 0.0008, 0.0012), samplesFor(0.14, kRate), 0.55f);
    mixInto(b, noiseBurst(5000, 2.0, 0.0002, 0.002, 0.02, 21, kRate), 0, 0.15f);
    lowpass(b, 9000);
    addReverb(b, kRate, 0.35, 0.5, 0.4, 0.3);
    finishEffect(b, kRate, 0.15, Category::Jingle);
    return b;
}

// A short pleasant beep, played on every hover: a pure sine with a faint octave and soft
// ends, nothing that buzzes.
Buffer multimediaBeep() {
    Fm tone{1174.66};
    tone.indexStart = tone.indexEnd = 0;
    tone.attack = 0.008;
    tone.tau = 0.4;
    tone.hold = 0.08;
    tone.release = 0.06;
    Buffer b = fm(tone, 0.16, kRate);
    Fm octave = tone;
    octave.hz *= 2;
    mixInto(b, fm(octave, 0.16, kRate), 0, 0.06f);
    finishEffect(b, kRate, 0.01, Category::Ui);
    return b;
}

// A firm button press: a bright plastic tick over a round falling "tock".
Buffer shelfButton() {
    Buffer b = modal(1500, {{1.0, 1.0, 0.05}, {2.3, 0.4, 0.025}, {3.9, 0.2, 0.012}}, 0.2, kRate, 0.0005);
    mixInto(b, chirp(700, 380, 0.012, 0.001, 0.05, 0.2, kRate), 0, 0.5f);
    mixInto(b, noiseBurst(3200, 1.0, 0.0003, 0.004, 0.03, 31, kRate), 0, 0.3f);
    lowpass(b, 8000);
    finishEffect(b, kRate, 0.03, Category::Ui);
    return b;
}

// Picking a topping: a soft, round pluck with a quiet octave above.
Buffer saladButton() {
    Buffer b = pluck(587.33, 0.5, 0.25, 41, kRate);
    mixInto(b, pluck(1174.66, 0.45, 0.2, 42, kRate), 0, 0.25f);
    lowpass(b, 4500);
    finishEffect(b, kRate, 0.12, Category::Ui);
    return b;
}

// A customer arrives: a bubbly pop and a rising two-note marimba chime.
Buffer customerArrives() {
    Buffer b = chirp(280, 900, 0.02, 0.001, 0.035, 0.1, kRate);
    const std::vector<Partial> bar = {{1.0, 1.0, 0.35}, {3.93, 0.22, 0.06}, {9.2, 0.05, 0.02}};
    mixInto(b, modal(783.99, bar, 0.9, kRate, 0.001), samplesFor(0.05, kRate), 0.8f);
    mixInto(b, modal(1046.5, bar, 0.9, kRate, 0.001), samplesFor(0.16, kRate), 0.9f);
    lowpass(b, 8000);
    addReverb(b, kRate, 0.25, 0.4, 0.4, 0.2);
    finishEffect(b, kRate, 0.1, Category::Jingle);
    return b;
}

// Glitter: a flurry of tiny high pings rising through a pentatonic scale, in a bright room.
Buffer sparkle() {
    const double scale[] = {2093.0, 2349.3, 2637.0, 3136.0, 3520.0, 4186.0, 4698.6, 5274.0};
    const std::vector<Partial> ping = {{1.0, 1.0, 0.12}, {2.0, 0.18, 0.05}};
    Noise rng(51);
    Buffer b(samplesFor(1.0, kRate), 0.0f);
    const int count = 20;
    for (int i = 0; i < count; ++i) {
        const double t = 0.7 * i / count + rng.uniform(0, 0.03);
        const int step = std::min(7, i * 8 / count + rng.below(2));
        mixInto(b, modal(scale[step], ping, 0.35, kRate, 0.0005), samplesFor(t, kRate),
                static_cast<float>(rng.uniform(0.45, 1.0) * (1.0 - 0.3 * i / count)));
    }
    Buffer air = noiseBurst(7000, 0.8, 0.15, 0.25, 1.0, 52, kRate);
    mixInto(b, air, 0, 0.08f);
    lowpass(b, 9000);
    addReverb(b, kRate, 0.5, 0.55, 0.3, 0.35);
    finishEffect(b, kRate, 0.25, Category::Jingle);
    return b;
}

constexpr double kFanfareDuckSeconds = 0.6;

// One brassy note of the fanfare: FM with the index falling from bright to mellow.
Buffer brass(double hz, double hold) {
    Fm p{hz};
    p.ratio = 1.0;
    p.indexStart = 2.2;
    p.indexEnd = 0.9;
    p.indexTau = 0.12;
    p.attack = 0.018;
    p.tau = 2.5;
    p.hold = hold;
    p.release = 0.25;
    return fm(p, hold + 0.3, kRate);
}

// Level complete: a rising arpeggio doubled by a glockenspiel, landing on a held major chord
// with a soft low pluck underneath. The chord ducks 12 dB from 0.6 s on: that is the
// earliest the result screen's star chimes can come in over it, and they lead from there.
Buffer levelCompletion() {
    const std::vector<Partial> glock = {{1.0, 1.0, 0.5}, {2.76, 0.2, 0.15}, {5.4, 0.06, 0.06}};
    Buffer b;
    const double run[] = {392.0, 523.25, 659.26, 783.99};
    for (int i = 0; i < 4; ++i) {
        const size_t at = samplesFor(0.11 * i, kRate);
        mixInto(b, brass(run[i], 0.1), at, 0.5f);
        mixInto(b, modal(run[i] * 2, glock, 1.2, kRate), at, 0.3f);
    }
    const size_t chordAt = samplesFor(0.5, kRate);
    for (double hz : {523.25, 659.26, 783.99, 1046.5})
        mixInto(b, brass(hz, 1.0), chordAt, 0.32f);
    mixInto(b, modal(2093.0, glock, 1.6, kRate), chordAt, 0.35f);
    mixInto(b, pluck(130.81, 1.2, 0.3, 61, kRate), chordAt, 0.6f);
    lowpass(b, 8000);
    addReverb(b, kRate, 0.3, 0.55, 0.35, 0.4);
    const size_t duckAt = samplesFor(kFanfareDuckSeconds, kRate), duckRamp = samplesFor(0.15, kRate);
    for (size_t i = duckAt; i < b.size(); ++i)
        b[i] *= static_cast<float>(dbToGain(-12.0 * std::min(1.0, static_cast<double>(i - duckAt) / duckRamp)));
    finishEffect(b, kRate, 0.3, Category::Jingle);
    return b;
}

void uiSounds(Output& out) {
    out.sound("sound/click.mp3", click());
    out.sound("sound/small_decorative_bell_ring_version_4.mp3", smallBell());
    out.sound("sound/multimedia_beep.mp3", multimediaBeep());
    out.sound("sound/shelf btn.mp3", shelfButton());
    out.sound("sound/salad btn.mp3", saladButton());
    out.sound("sound/customer served - 3.mp3", customerArrives());
    out.sound("sound/sparkle.mp3", sparkle());
    out.sound("Ballon Popup Sounds/level completion.mp3", levelCompletion());
}

}  // namespace

ARTGEN_FAMILY("audio-ui", uiSounds);

}  // namespace artgen::audio
