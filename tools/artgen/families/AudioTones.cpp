/*
 * Renders tones sample by sample, each generator filling a new buffer of the requested length that
 * callers then mix, filter and level. Oscillators and envelopes are carried forward as running
 * values (a recurrence, a phase, a constant factor per sample) instead of being computed from the
 * time, so samples must be produced in order. Nothing is kept between calls: noise comes from a
 * generator seeded by the caller's argument. All five generators finish in the same closing fade.
 */
#include "families/AudioTones.h"

#include <algorithm>
#include <cmath>

namespace artgen::audio {

namespace {
// Every generator renders a fixed length; a short fade at the end keeps a tone that is
// still ringing there from stopping with a click.
void endSoftly(Buffer& b, int rate) {
    // The fade is capped at a fifth of the buffer so it cannot swallow a short sound: a 0.02 s
    // burst fades over 4 ms, and anything from 0.15 s up over 30 ms.
    fadeEdges(b, 0, std::min(0.03, 0.2 * static_cast<double>(b.size()) / rate), rate);
}
}  // namespace

Buffer modal(double f0, const std::vector<Partial>& partials, double seconds, int rate, double attack, double detune) {
    Buffer out(samplesFor(seconds, rate), 0.0f);
    const double nyquistGuard = 0.45 * rate;
    const size_t attackSamples = std::max<size_t>(1, samplesFor(attack, rate));
    for (const auto& p : partials) {
        const double hz = f0 * p.ratio;
        // A sine above half the rate would fold back as a wrong pitch. Stopping at 0.45 leaves
        // room for the detuning, which is applied after this test.
        if (hz >= nyquistGuard) continue;
        const int copies = detune > 0 ? 2 : 1;
        for (int c = 0; c < copies; ++c) {
            // The pair beats at twice the detuning times the pitch: 1318.5 Hz with 0.0012 shimmers
            // about 3.2 times a second.
            const double f = copies == 2 ? hz * (1 + (c == 0 ? -detune : detune)) : hz;
            const double w = kTwoPi * f / rate, amp = p.amp / copies;
            // sin(w n) by the two-term recurrence and the decay by a constant factor: no
            // transcendental call per sample.
            const double k = 2 * std::cos(w), fall = std::exp(-1.0 / (p.tau * rate));
            double y0 = 0, y1 = std::sin(w), env = 1;
            for (size_t i = 0; i < out.size(); ++i) {
                // The decay factor is applied only once the linear attack is over, so the ring
                // starts from full level however long the attack is.
                const double gain = i < attackSamples ? static_cast<double>(i) / attackSamples : (env *= fall);
                // Below 1e-5 (-100 dB) the rest of the partial is inaudible and is left out. The
                // attack is exempt because its ramp starts at zero.
                if (gain < 1e-5 && i >= attackSamples) break;
                out[i] += static_cast<float>(amp * gain * y0);
                const double y2 = k * y1 - y0;
                y0 = y1;
                y1 = y2;
            }
        }
    }
    endSoftly(out, rate);
    return out;
}

Buffer fm(const Fm& p, double seconds, int rate) {
    Buffer out(samplesFor(seconds, rate), 0.0f);
    const double envFall = std::exp(-1.0 / (p.tau * rate)), indexFall = std::exp(-1.0 / (p.indexTau * rate));
    const double pitchFall = std::exp(-1.0 / (p.pitchTau * rate));
    double carrier = 0, modulator = 0, envTail = 1, indexPart = 1, pitchPart = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = p.pitchDrop != 0 ? p.hz * std::pow(2.0, p.pitchDrop * pitchPart / 12.0) : p.hz;
        pitchPart *= pitchFall;
        const double index = p.indexEnd + (p.indexStart - p.indexEnd) * indexPart;
        indexPart *= indexFall;
        double env = t < p.attack ? t / p.attack : (envTail *= envFall);
        // `hold` counts from the start of the note, not from the end of the attack. The linear
        // release multiplies the decay, so with hold 0.1 and release 0.25 the note is silent from
        // 0.35 s.
        if (t > p.hold) env *= std::max(0.0, 1.0 - (t - p.hold) / p.release);
        // Phases in cycles; the modulator's contribution is converted from radians.
        out[i] = static_cast<float>(env * sineOfCycles(carrier + index * sineOfCycles(modulator) / kTwoPi));
        carrier += hz / rate;
        modulator += hz * p.ratio / rate;
        // Wrapping keeps the phase small and precise; floor also copes with a step of more than
        // one cycle, which a high `ratio` can give the modulator.
        if (carrier >= 1) carrier -= std::floor(carrier);
        if (modulator >= 1) modulator -= std::floor(modulator);
    }
    endSoftly(out, rate);
    return out;
}

Buffer pluck(double hz, double seconds, double brightness, uint32_t seed, int rate) {
    Buffer out(samplesFor(seconds, rate), 0.0f);
    // Loop delay = whole samples + the averaging filter's delay (`blend`) + a first-order
    // all-pass that supplies the fractional rest, so the string is in tune.
    const double blend = 0.5 - 0.35 * std::clamp(brightness, 0.0, 1.0);  // 0.5 = darkest
    const double target = static_cast<double>(rate) / hz - blend;
    // Taking off 0.1 before truncating keeps the fraction between 0.1 and 1.1, away from zero,
    // where the all-pass coefficient nears 1 and settles slowly. At 44100 Hz, a 441 Hz string with
    // brightness 0 has target 99.5, so n = 99, frac = 0.5 and coefficient 1/3.
    const size_t n = std::max<size_t>(2, static_cast<size_t>(target - 0.1));
    const double frac = target - static_cast<double>(n);
    const double apCoeff = (1 - frac) / (1 + frac);
    std::vector<double> line(n);
    Noise noise(seed);
    // A softened excitation (noise through a one-pole low-pass) keeps the attack round.
    double lp = 0;
    for (auto& s : line) {
        lp += 0.5 * (noise.next() - lp);
        s = lp;
    }
    // Applied once per trip round the loop, so it must stay below 1 for the string to die away:
    // 0.996 at brightness 0, 0.9995 at 1.
    const double loss = 0.996 + 0.0035 * brightness;
    size_t pos = 0;
    double prev = 0, apX = 0, apY = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double cur = line[pos];
        const double filtered = loss * ((1 - blend) * cur + blend * prev);
        prev = cur;
        const double tuned = apCoeff * filtered + apX - apCoeff * apY;
        apX = filtered;
        apY = tuned;
        line[pos] = tuned;
        pos = (pos + 1) % n;
        out[i] = static_cast<float>(cur);
    }
    endSoftly(out, rate);
    return out;
}

Buffer noiseBurst(double hz, double q, double attack, double tau, double seconds, uint32_t seed, int rate) {
    Buffer out(samplesFor(seconds, rate), 0.0f);
    Noise noise(seed);
    Biquad band = Biquad::bandpass(std::min(hz, 0.45 * rate), q, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(band.process(noise.next()) * attackDecay(t, attack, tau));
    }
    endSoftly(out, rate);
    return out;
}

Buffer chirp(double fromHz, double toHz, double glideTau, double attack, double tau, double seconds, int rate) {
    Buffer out(samplesFor(seconds, rate), 0.0f);
    const double logRatio = std::log(fromHz / toHz), glideFall = std::exp(-1.0 / (glideTau * rate));
    double phase = 0, glide = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Interpolates in log frequency, so the glide is even in pitch; both ends must be
        // positive. From 280 to 900 Hz it starts at 280 and has reached about 586 after one
        // `glideTau`.
        const double hz = toHz * std::exp(logRatio * glide);
        glide *= glideFall;
        out[i] = static_cast<float>(attackDecay(t, attack, tau) * sineOfCycles(phase));
        phase += hz / rate;
        if (phase >= 1) phase -= 1;
    }
    endSoftly(out, rate);
    return out;
}

}  // namespace artgen::audio
