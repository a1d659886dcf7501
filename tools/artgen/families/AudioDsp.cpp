/*
 * Shapes sample buffers into finished sounds. Generated layers are summed with mixInto, coloured
 * by the biquads, given a tail by addReverb and closed by finishEffect. addReverb must precede
 * finishEffect, because it lengthens the buffer and leaves a cut end that the closing fade has to
 * smooth. Filters and reverbs remember past samples, so each separate sound needs a fresh one.
 */
#include "families/AudioDsp.h"

#include <algorithm>

#include "families/AudioMaster.h"

namespace artgen::audio {

float sineOfCycles(double x) {
    constexpr int kSize = 4096;
    static const std::vector<float> table = [] {
        // The extra entry lets i = 4095 still read table[i + 1].
        std::vector<float> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i)
            t[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
        return t;
    }();
    // Subtracting the floor wraps negative phases too: x = -0.25 becomes 0.75, position 3072,
    // giving -1.
    const double pos = (x - std::floor(x)) * kSize;
    // A tiny negative x can round up to exactly 1.0, position 4096; the clamp then gives i = 4095
    // with frac = 1, still inside the table.
    const size_t i = std::min(static_cast<size_t>(pos), static_cast<size_t>(kSize - 1));
    const float frac = static_cast<float>(pos - static_cast<double>(i));
    return table[i] + frac * (table[i + 1] - table[i]);
}

// Unity gain at 0 Hz. In all these designs hz must stay below rate / 2: beyond it alpha turns
// negative and the filter's output grows without bound.
Biquad Biquad::lowpass(double hz, double q, int rate) {
    const double w = kTwoPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The numerator sums to zero, so a constant offset is removed completely.
Biquad Biquad::highpass(double hz, double q, int rate) {
    const double w = kTwoPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandpass(double hz, double q, int rate) {
    const double w = kTwoPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highShelf(double hz, double gainDb, int rate) {
    // Dividing by 40 makes a the square root of the shelf's gain; the coefficients give a * a at
    // the top and 1 at 0 Hz. For -4 dB, a is about 0.794 and the top gain 0.631.
    const double a = std::pow(10.0, gainDb / 40), w = kTwoPi * hz / rate, c = std::cos(w);
    const double alpha = std::sin(w) / 2 * std::sqrt(2.0), s = 2 * std::sqrt(a) * alpha;
    return Biquad(a * ((a + 1) + (a - 1) * c + s), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - s),
                  (a + 1) - (a - 1) * c + s, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - s);
}

Biquad Biquad::peaking(double hz, double q, double gainDb, int rate) {
    const double a = std::pow(10.0, gainDb / 40), w = kTwoPi * hz / rate, c = std::cos(w);
    const double alpha = std::sin(w) / (2 * q);
    return Biquad(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

void mixInto(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    // Growth can lengthen a fixed-length sound, so callers that need an exact length resize
    // afterwards.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[offset + i] += src[i] * gain;
}

void fadeEdges(Buffer& b, double fadeIn, double fadeOut, int rate) {
    // Both fades are capped at the buffer's length; on a very short sound they overlap and
    // multiply.
    const size_t in = std::min(b.size(), samplesFor(fadeIn, rate));
    const size_t out = std::min(b.size(), samplesFor(fadeOut, rate));
    for (size_t i = 0; i < in; ++i)
        b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
    for (size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
}

void finishEffect(Buffer& b, int rate, double fadeOut, Category category) {
    Biquad rumble = Biquad::highpass(40, 0.707, rate);
    rumble.processBuffer(b);
    // Fading follows the filter, whose ringing would otherwise move the ends off zero again.
    fadeEdges(b, 0.002, fadeOut, rate);
    masterEffect(b, rate, targetFor(category));
}

void trimSilence(Buffer& b, float threshold, int rate) {
    size_t first = 0, last = b.size();
    while (first < b.size() && std::fabs(b[first]) < threshold)
        ++first;
    // When everything is below the threshold, first already equals last, so the result is just the
    // final margin, not an empty buffer.
    while (last > first && std::fabs(b[last - 1]) < threshold)
        --last;
    const size_t margin = samplesFor(0.01, rate);
    first = first > margin ? first - margin : 0;
    last = std::min(b.size(), last + margin);
    b = Buffer(b.begin() + static_cast<std::ptrdiff_t>(first), b.begin() + static_cast<std::ptrdiff_t>(last));
}

Buffer resample(const Buffer& in, int inRate, int outRate, double ratio) {
    if (in.empty()) return {};
    const double step = ratio * inRate / outRate;
    // Stopping before the last input sample keeps y1 and y2 inside the input. For 1000 samples and
    // step 0.5 this gives 1998 outputs, the last read at 998.5.
    const size_t n = static_cast<size_t>(static_cast<double>(in.size() - 1) / step);
    auto at = [&](long i) { return i < 0 || i >= static_cast<long>(in.size()) ? 0.0f : in[static_cast<size_t>(i)]; };
    Buffer out(n);
    for (size_t j = 0; j < n; ++j) {
        const double pos = j * step;
        const long i = static_cast<long>(pos);
        const float t = static_cast<float>(pos - i);
        const float y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
        // Catmull-Rom: smooth and exact at the sample points.
        out[j] = y1 + 0.5f * t * (y2 - y0 + t * (2 * y0 - 5 * y1 + 4 * y2 - y3 + t * (3 * (y1 - y2) + y3 - y0)));
    }
    return out;
}

Reverb::Reverb(int rate, double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damping_(static_cast<float>(damping)) {
    // Mutually prime delays (in samples at 44.1 kHz) keep the echo density even.
    static const int combDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allPassDelays[] = {556, 441, 341, 225};
    // Scaling keeps echo times equal at other rates; the added sample below keeps every line
    // non-empty for the modulo in process.
    const double scale = rate / 44100.0;
    for (int d : combDelays)
        combs_.push_back({std::vector<float>(static_cast<size_t>(d * scale) + 1, 0.0f)});
    for (int d : allPassDelays)
        allPasses_.push_back({std::vector<float>(static_cast<size_t>(d * scale) + 1, 0.0f)});
}

float Reverb::process(float x) {
    float out = 0;
    const float input = x * 0.015f;
    for (auto& c : combs_) {
        const float y = c.line[c.pos];
        // A one-pole low-pass inside the loop makes high frequencies die sooner; more damping
        // means a darker tail.
        c.store = y * (1 - damping_) + c.store * damping_;
        c.line[c.pos] = input + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (auto& a : allPasses_) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = out + buffered * 0.5f;
        out = buffered - out;
        a.pos = (a.pos + 1) % a.line.size();
    }
    return out;
}

void addReverb(Buffer& b, int rate, double wet, double size, double damping, double tail) {
    Reverb reverb(rate, size, damping);
    // The original length must be taken before the resize; past it the reverb is fed silence and
    // only rings out.
    const size_t dry = b.size();
    b.resize(dry + samplesFor(tail, rate), 0.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float x = i < dry ? b[i] : 0.0f;
        b[i] = x + static_cast<float>(wet) * reverb.process(x);
    }
}

}  // namespace artgen::audio
