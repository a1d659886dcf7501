#pragma once

// Small signal-processing kit for the synthesised sounds and music: filters, envelopes,
// deterministic noise, mixing, reverb, resampling and the finishing steps that give every
// sound clean edges and a consistent level.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace artgen::audio {

using Buffer = std::vector<float>;

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

inline size_t samplesFor(double seconds, int rate) {
    return static_cast<size_t>(std::lround(seconds * rate));
}
inline double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// sin(2 pi x) from a table with linear interpolation (error below -120 dB): the synth's
// oscillators call it for every sample, where std::sin would dominate the run time.
float sineOfCycles(double x);

// Exponential decay with time constant `tau` seconds.
inline double decay(double t, double tau) {
    return std::exp(-t / tau);
}
// A linear attack of `attack` seconds followed by an exponential decay.
inline double attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Seeded white noise in -1..1: the same sequence on every run and platform
// (mt19937's sequence is fixed by the standard; the float mapping is done by hand too).
class Noise {
public:
    explicit Noise(uint32_t seed) : rng_(seed) {}
    float next() { return static_cast<float>(static_cast<double>(rng_()) / 2147483647.5 - 1.0); }
    // Uniform in [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(rng_()) / 4294967296.0); }
    int below(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

private:
    std::mt19937 rng_;
};

// Second-order IIR section (direct form I) with the usual cookbook designs.
class Biquad {
public:
    static Biquad lowpass(double hz, double q, int rate);
    static Biquad highpass(double hz, double q, int rate);
    static Biquad bandpass(double hz, double q, int rate);  // 0 dB peak gain
    static Biquad highShelf(double hz, double gainDb, int rate);
    static Biquad peaking(double hz, double q, double gainDb, int rate);

    float process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }
    void processBuffer(Buffer& b) {
        for (auto& s : b)
            s = process(s);
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds `src` * gain into `dst` starting at `offset`, growing `dst` when needed.
void mixInto(Buffer& dst, const Buffer& src, size_t offset, float gain = 1.0f);

// Raised-cosine fades at both ends so a sound never starts or stops with a step.
void fadeEdges(Buffer& b, double fadeIn, double fadeOut, int rate);

// What an effect is for sets how loud it plays (targets in AudioMaster.h): quiet, often
// repeated interface feedback; kitchen actions; the customers' voices; rewards and jingles.
enum class Category { Ui, Kitchen, Voice, Jingle };

// The last steps every sound effect goes through: DC and rumble removal, edge fades, and
// mastering to its category's loudness under the effects' peak ceiling.
void finishEffect(Buffer& b, int rate, double fadeOut = 0.01, Category category = Category::Ui);

// Drops leading and trailing samples quieter than `threshold` (keeping a little margin).
void trimSilence(Buffer& b, float threshold, int rate);

// Reads `in` faster by `ratio` (pitch and formants up by that factor, duration down) and
// converts from `inRate` to `outRate` at the same time. Cubic interpolation; meant for
// upsampling or mild downsampling of band-limited material.
Buffer resample(const Buffer& in, int inRate, int outRate, double ratio = 1.0);

// A compact mono Schroeder/Moorer reverb (parallel damped combs into series all-passes).
class Reverb {
public:
    Reverb(int rate, double size, double damping);
    float process(float x);

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float feedback_, damping_;
};

// Adds a reverb of `b` (scaled by `wet`) to `b` itself, letting the tail ring out past the
// end by `tail` seconds.
void addReverb(Buffer& b, int rate, double wet, double size, double damping, double tail);

}  // namespace artgen::audio
