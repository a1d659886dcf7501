#include "families/AudioLoopSynth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "families/AudioMaster.h"
#include "families/AudioTones.h"

namespace artgen::audio::music {

namespace {

void lowpass(Buffer& b, double hz, int rate) {
    Biquad f = Biquad::lowpass(std::min(hz, 0.45 * rate), 0.707, rate);
    f.processBuffer(b);
}

// Plucked bass: FM with a quickly closing index (the pluck) over a light sub sine; its
// harmonics, not the sub, are what small speakers play.
Buffer bass(double hz, double seconds, int rate) {
    Fm body{hz};
    body.indexStart = 3.0;
    body.indexEnd = 0.9;
    body.indexTau = 0.05;
    body.attack = 0.004;
    body.tau = 0.6;
    body.hold = seconds;
    body.release = 0.06;
    Fm sub = body;
    sub.indexStart = sub.indexEnd = 0;
    Buffer b = fm(body, seconds + 0.08, rate);
    mixInto(b, fm(sub, seconds + 0.08, rate), 0, 0.25f);
    lowpass(b, 1800, rate);
    return b;
}

// Electric piano: a mellow FM pair plus a faint, fast-fading tine for the bark of the attack.
Buffer epiano(double hz, double seconds, float velocity, int rate) {
    Fm body{hz};
    body.indexStart = 1.2 + 1.0 * velocity;
    body.indexEnd = 0.25;
    body.indexTau = 0.35;
    body.attack = 0.003;
    body.tau = 1.4;
    body.hold = seconds;
    body.release = 0.18;
    Fm tine = body;
    tine.ratio = 7.0;
    tine.indexStart = 0.7;
    tine.indexEnd = 0;
    tine.indexTau = 0.02;
    tine.tau = 0.05;
    Buffer b = fm(body, seconds + 0.2, rate);
    mixInto(b, fm(tine, 0.2, rate), 0, 0.18f);
    lowpass(b, 6000, rate);
    return b;
}

Buffer marimba(double hz, int rate) {
    const double tau = std::clamp(0.5 * 400.0 / hz, 0.15, 0.6);
    return modal(hz, {{1.0, 1.0, tau}, {3.93, 0.22, 0.05}, {9.2, 0.04, 0.015}}, tau * 5, rate, 0.002);
}

Buffer kalimba(double hz, int rate) {
    Buffer b = modal(hz, {{1.0, 1.0, 0.7}, {5.9, 0.12, 0.03}, {2.0, 0.05, 0.2}}, 2.2, rate, 0.0015);
    lowpass(b, 7000, rate);
    return b;
}

// Bell lead: FM at a 2:1 ratio (a glockenspiel's bright but sweet tone) with a hint of
// an inharmonic bell partial.
Buffer bell(double hz, double seconds, float velocity, int rate) {
    Fm p{hz};
    p.ratio = 2.0;
    p.indexStart = 1.0 + 0.8 * velocity;
    p.indexEnd = 0.15;
    p.indexTau = 0.12;
    p.attack = 0.002;
    p.tau = 0.7;
    p.hold = seconds + 0.3;
    p.release = 0.3;
    Buffer b = fm(p, seconds + 0.6, rate);
    mixInto(b, modal(hz, {{2.76, 0.12, 0.2}}, 0.8, rate), 0, 1.0f);
    lowpass(b, 7500, rate);
    return b;
}

// Whistle: a sine with a small scoop into the note, delayed vibrato and a breath of noise.
Buffer whistle(double hz, double seconds, uint32_t seed, int rate) {
    const double release = 0.07;
    Buffer b(samplesFor(seconds + release, rate), 0.0f);
    Noise noise(seed);
    Biquad breath = Biquad::bandpass(std::min(hz * 2, 0.4 * rate), 6.0, rate);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double vib = 0.004 * std::min(1.0, std::max(0.0, (t - 0.12) / 0.2)) * std::sin(kTwoPi * 5.5 * t);
        const double scoop = -0.35 * decay(t, 0.025);
        const double f = hz * std::pow(2.0, scoop / 12.0) * (1 + vib);
        double env = std::min(1.0, t / 0.03);
        if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / release);
        env *= 0.85 + 0.15 * decay(t, 0.15);
        b[i] = static_cast<float>(env * (sineOfCycles(phase) + 0.06 * sineOfCycles(2 * phase)) +
                                  env * 0.05 * breath.process(noise.next()));
        phase += f / rate;
        if (phase >= 1) phase -= 1;
    }
    return b;
}

// A bright plucked string for the high broken chords that carry the harmony on small speakers.
Buffer brightPluck(double hz, double seconds, uint32_t seed, int rate) {
    Buffer b = pluck(hz, seconds + 0.4, 0.75, seed, rate);
    // The string's loop keeps whatever offset the noise burst had; only the notes belong here.
    Biquad dc = Biquad::highpass(std::min(200.0, hz / 2), 0.707, rate);
    dc.processBuffer(b);
    lowpass(b, 8000, rate);
    return b;
}

Buffer kick(int rate, uint32_t seed) {
    Buffer b = chirp(150, 46, 0.035, 0.001, 0.2, 0.45, rate);
    Buffer click = noiseBurst(1200, 0.7, 0.0002, 0.003, 0.02, seed, rate);
    mixInto(b, click, 0, 0.3f);
    return b;
}

Buffer snare(int rate, uint32_t seed) {
    Buffer b = noiseBurst(1900, 0.8, 0.001, 0.08, 0.35, seed, rate);
    mixInto(b, chirp(240, 185, 0.03, 0.001, 0.05, 0.2, rate), 0, 0.5f);
    lowpass(b, 7000, rate);
    return b;
}

Buffer clap(int rate, uint32_t seed) {
    Buffer b(samplesFor(0.35, rate), 0.0f);
    for (int k = 0; k < 3; ++k)
        mixInto(b, noiseBurst(1500, 1.2, 0.0005, 0.006, 0.03, seed + static_cast<uint32_t>(k), rate),
                samplesFor(0.011 * k, rate), 0.8f);
    mixInto(b, noiseBurst(1400, 1.0, 0.001, 0.08, 0.3, seed + 7, rate), samplesFor(0.03, rate), 0.7f);
    b.resize(samplesFor(0.35, rate));
    return b;
}

Buffer rim(int rate, uint32_t seed) {
    Buffer b = modal(1700, {{1.0, 1.0, 0.018}, {2.3, 0.4, 0.01}}, 0.12, rate, 0.0003);
    mixInto(b, noiseBurst(3000, 1.5, 0.0002, 0.004, 0.02, seed, rate), 0, 0.3f);
    return b;
}

Buffer hat(double tau, int rate, uint32_t seed) {
    Buffer b = noiseBurst(std::min(9000.0, 0.42 * rate), 0.9, 0.0005, tau, tau * 6, seed, rate);
    return b;
}

}  // namespace

size_t Song::samplesPerBeat() const {
    const long num = 60L * rate;
    if (bpm <= 0 || num % bpm != 0)
        throw std::runtime_error("tempo " + std::to_string(bpm) + " bpm is not a whole number of samples per beat at " +
                                 std::to_string(rate) + " Hz");
    return static_cast<size_t>(num / bpm);
}

Buffer renderNote(Instrument instrument, double midi, double seconds, float velocity, int rate, uint32_t seed) {
    const double hz = midiToHz(midi);
    switch (instrument) {
        case Instrument::PluckBass:
            return bass(hz, seconds, rate);
        case Instrument::EPiano:
            return epiano(hz, seconds, velocity, rate);
        case Instrument::Marimba:
            return marimba(hz, rate);
        case Instrument::Kalimba:
            return kalimba(hz, rate);
        case Instrument::Bell:
            return bell(hz, seconds, velocity, rate);
        case Instrument::Whistle:
            return whistle(hz, seconds, seed, rate);
        case Instrument::Pluck:
            return brightPluck(hz, seconds, seed, rate);
        case Instrument::Kick:
            return kick(rate, seed);
        case Instrument::Snare:
            return snare(rate, seed);
        case Instrument::Clap:
            return clap(rate, seed);
        case Instrument::Rim:
            return rim(rate, seed);
        case Instrument::Hat:
            return hat(0.022, rate, seed);
        case Instrument::OpenHat:
            return hat(0.12, rate, seed);
        case Instrument::Shaker:
            return noiseBurst(std::min(6000.0, 0.4 * rate), 1.0, 0.008, 0.03, 0.15, seed, rate);
    }
    return {};
}

Buffer renderLoop(const Song& song) {
    const size_t n = song.loopSamples();
    const double beatSeconds = 60.0 / song.bpm;
    Buffer dry(n, 0.0f), send(n, 0.0f);
    uint32_t seed = 1;
    for (const auto& note : song.notes) {
        const Channel& ch = song.channel(note.instrument);
        if (ch.gain <= 0) continue;
        Buffer b = renderNote(note.instrument, note.midi, note.length * beatSeconds, note.velocity, song.rate, seed++);
        const long start = std::lround(note.beat * static_cast<double>(song.samplesPerBeat()));
        // Wrapping by index keeps everything ringing past the end (or starting before the
        // start) inside the loop, exactly where the next repetition would hear it.
        for (size_t i = 0; i < b.size(); ++i) {
            const size_t at = static_cast<size_t>(
                ((start + static_cast<long>(i)) % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n));
            const float s = b[i] * note.velocity * ch.gain;
            dry[at] += s;
            send[at] += s * ch.reverbSend;
        }
    }
    // The reverb hears the loop twice; its second pass is what it sounds like in steady state.
    Reverb reverb(song.rate, song.reverbSize, song.reverbDamping);
    for (size_t i = 0; i < n; ++i)
        reverb.process(send[i]);
    for (size_t i = 0; i < n; ++i)
        dry[i] += reverb.process(send[i]);
    // Each filter hears the loop twice too, so the seam sees its steady state.
    for (Biquad filter : song.eq) {
        for (size_t i = 0; i < n; ++i)
            filter.process(dry[i]);
        filter.processBuffer(dry);
    }
    masterLoop(dry, song.rate, musicTarget());
    return dry;
}

}  // namespace artgen::audio::music
