// Kitchen sounds: glass and metal, pouring, frying, picking things up and putting them down,
// and the ding of a finished process.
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

void scaleBy(Buffer& b, float gain) {
    for (auto& s : b)
        s *= gain;
}

// Bottles touching: a few glass clinks, each with the inharmonic partials of a glass
// and a tiny impact tick.
Buffer bottlesClinking() {
    const std::vector<Partial> glass = {{1.0, 1.0, 0.2}, {2.32, 0.4, 0.11}, {4.25, 0.14, 0.05}, {6.63, 0.04, 0.03}};
    struct Hit {
        double at, hz, amp;
    };
    const Hit hits[] = {{0.0, 2090, 1.0}, {0.085, 2560, 0.65}, {0.21, 2290, 0.8}, {0.35, 2790, 0.45}};
    Buffer b(samplesFor(0.85, kRate), 0.0f);
    uint32_t seed = 71;
    for (const auto& h : hits) {
        const size_t at = samplesFor(h.at, kRate);
        mixInto(b, modal(h.hz, glass, 0.7, kRate, 0.0003, 0.0006), at, static_cast<float>(h.amp));
        mixInto(b, noiseBurst(6000, 1.5, 0.0002, 0.0015, 0.01, seed++, kRate), at, static_cast<float>(0.3 * h.amp));
    }
    lowpass(b, 9000);
    lowpass(b, 9000);
    addReverb(b, kRate, 0.2, 0.35, 0.4, 0.15);
    finishEffect(b, kRate, 0.1, Category::Kitchen);
    return b;
}

// Pouring into a glass: a turbulent stream through a resonance that rises as the glass
// fills, with small bubbles that rise in pitch too.
Buffer pourWater() {
    const double seconds = 2.2;
    const size_t n = samplesFor(seconds, kRate);
    Buffer b(n, 0.0f);
    Noise noise(81), wobble(82);
    double slow = 0, target = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i % 600 == 0) target = wobble.uniform(0.55, 1.0);
        slow += 0.002 * (target - slow);
        b[i] = noise.next() * static_cast<float>(slow);
    }
    // The resonance sweeps in short blocks: within a block the previous filter cross-fades
    // into the next one, which runs alongside it and carries on as the next block's filter.
    Buffer stream(n, 0.0f);
    const size_t block = 256;
    Biquad body = Biquad::bandpass(500, 3.0, kRate);
    Biquad splash = Biquad::lowpass(2500, 0.707, kRate);
    for (size_t i = 0; i < n; i += block) {
        const double t = static_cast<double>(i) / kRate / seconds;
        Biquad next = Biquad::bandpass(480 + 1100 * t * t, 3.0, kRate);
        for (size_t j = i; j < std::min(n, i + block); ++j) {
            const float x = b[j];
            const float a = body.process(x), c = next.process(x);
            const float w = static_cast<float>(j - i) / block;
            stream[j] = (1 - w) * a + w * c + 0.06f * splash.process(x);
        }
        body = next;
    }
    Noise bubbles(83);
    for (double t = 0.05; t < seconds - 0.3; t += bubbles.uniform(0.02, 0.07)) {
        const double f = 350 + 900 * (t / seconds) + bubbles.uniform(0, 250);
        mixInto(stream, chirp(f, f * 1.8, 0.012, 0.002, 0.015, 0.06, kRate), samplesFor(t, kRate),
                static_cast<float>(bubbles.uniform(0.08, 0.24)));
    }
    stream.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.08) * std::min(1.0, (seconds - t) / 0.45);
        stream[i] *= static_cast<float>(env);
    }
    lowpass(stream, 6000);
    finishEffect(stream, kRate, 0.05, Category::Kitchen);
    return stream;
}

// Lifting a pizza: a rising "whoop" with a bright swish of air and a light tick at the top.
Buffer cookingFoodPick() {
    Buffer b = chirp(300, 900, 0.06, 0.006, 0.09, 0.3, kRate);
    scaleBy(b, 0.6f);
    mixInto(b, noiseBurst(2800, 0.8, 0.03, 0.07, 0.25, 91, kRate), 0, 2.5f);
    mixInto(b, modal(1760, {{1.0, 1.0, 0.05}, {2.9, 0.25, 0.02}}, 0.2, kRate, 0.0008), samplesFor(0.06, kRate), 0.5f);
    mixInto(b, chirp(200, 150, 0.02, 0.001, 0.02, 0.08, kRate), 0, 0.25f);
    lowpass(b, 8000);
    finishEffect(b, kRate, 0.06, Category::Kitchen);
    return b;
}

// The bin lid falling shut: a thin metal lid's inharmonic partials, strongest between 1 and
// 3 kHz and each split into two slightly detuned sines (the beating is what makes metal
// shimmer), struck three times, each bounce lighter and a little higher, every strike
// opening with a short clang of noise over a dull thud.
Buffer metalBinLid() {
    const std::vector<Partial> lid = {{1.0, 0.5, 0.4},   {1.47, 0.6, 0.36}, {2.09, 0.8, 0.33}, {2.56, 1.0, 0.3},
                                      {2.93, 0.8, 0.27}, {3.6, 0.7, 0.24},  {4.24, 0.6, 0.2},  {5.05, 0.5, 0.17},
                                      {5.92, 0.4, 0.14}, {6.9, 0.3, 0.12},  {8.3, 0.2, 0.09},  {9.8, 0.12, 0.07}};
    Buffer b(samplesFor(1.0, kRate), 0.0f);
    const struct { double at, amp, shift; } bounces[] = {{0.0, 1.0, 1.0}, {0.075, 0.45, 1.02}, {0.13, 0.2, 1.035}};
    uint32_t seed = 101;
    for (const auto& s : bounces) {
        const size_t at = samplesFor(s.at, kRate);
        mixInto(b, modal(430 * s.shift, lid, 0.9, kRate, 0.0004, 0.003), at, static_cast<float>(s.amp));
        mixInto(b, noiseBurst(4200, 0.8, 0.0002, 0.012, 0.06, seed++, kRate), at, static_cast<float>(0.6 * s.amp));
        mixInto(b, chirp(180, 110, 0.02, 0.001, 0.03, 0.1, kRate), at, static_cast<float>(0.3 * s.amp));
    }
    lowpass(b, 9500);
    addReverb(b, kRate, 0.15, 0.3, 0.5, 0.1);
    finishEffect(b, kRate, 0.12, Category::Kitchen);
    return b;
}

// Something landing on the pizza or in the oven: a soft falling "plop" for the weight and
// a bright wooden tick over it, so the confirmation carries on small speakers too.
Buffer itemCatch() {
    Buffer b = chirp(420, 160, 0.02, 0.001, 0.05, 0.3, kRate);
    scaleBy(b, 0.5f);
    mixInto(b, modal(2200, {{1.0, 1.0, 0.09}, {2.4, 0.35, 0.04}, {4.1, 0.15, 0.02}}, 0.3, kRate, 0.0005), 0, 0.5f);
    mixInto(b, noiseBurst(5000, 1.2, 0.0002, 0.002, 0.02, 111, kRate), 0, 0.2f);
    mixInto(b, noiseBurst(600, 1.0, 0.0005, 0.01, 0.06, 112, kRate), 0, 0.2f);
    lowpass(b, 9000);
    finishEffect(b, kRate, 0.05, Category::Kitchen);
    return b;
}

// A process finished: one clear bell-like ding.
Buffer rightItemServed() {
    const std::vector<Partial> ding = {{1.0, 1.0, 0.55}, {2.0, 0.25, 0.3}, {3.0, 0.12, 0.18}, {4.2, 0.06, 0.1}};
    Buffer b = modal(1318.5, ding, 1.5, kRate, 0.001, 0.0008);
    mixInto(b, modal(659.26, {{1.0, 1.0, 0.4}}, 1.4, kRate, 0.002), 0, 0.2f);
    addReverb(b, kRate, 0.25, 0.45, 0.4, 0.2);
    // At jingle level: a finished pizza, batch or glass must be heard over the music.
    finishEffect(b, kRate, 0.2, Category::Jingle);
    return b;
}

// Frying: a soft hiss that breathes, with scattered crackles, fading in and out.
Buffer burningItem() {
    const double seconds = 1.5;
    const size_t n = samplesFor(seconds, kRate);
    Buffer b(n, 0.0f);
    Noise noise(121), wobble(122);
    Biquad high = Biquad::highpass(2500, 0.707, kRate), low = Biquad::lowpass(8000, 0.707, kRate);
    double slow = 0.7, target = 0.7;
    for (size_t i = 0; i < n; ++i) {
        if (i % 900 == 0) target = wobble.uniform(0.45, 1.0);
        slow += 0.001 * (target - slow);
        b[i] = low.process(high.process(noise.next())) * static_cast<float>(0.5 * slow);
    }
    Noise pops(123);
    for (double t = 0.01; t < seconds; t += pops.uniform(0.005, 0.045)) {
        const double hz = pops.uniform(2500, 6500);
        mixInto(b, noiseBurst(hz, 2.0, 0.0002, pops.uniform(0.002, 0.006), 0.03, pops.below(1 << 30) + 1u, kRate),
                samplesFor(t, kRate), static_cast<float>(pops.uniform(0.3, 1.2)));
    }
    b.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] *= static_cast<float>(std::min(1.0, t / 0.08) * std::min(1.0, (seconds - t) / 0.35));
    }
    Biquad soften = Biquad::highShelf(6000, -4.0, kRate);
    soften.processBuffer(b);
    lowpass(b, 7500);
    lowpass(b, 7500);
    finishEffect(b, kRate, 0.05, Category::Kitchen);
    return b;
}

void kitchenSounds(Output& out) {
    out.sound("sound/bottles_clinking_together.mp3", bottlesClinking());
    out.sound("sound/pour_water_into_glass.mp3", pourWater());
    out.sound("sound/cooking food pick.mp3", cookingFoodPick());
    out.sound("sound/metal_bin_lid_close.mp3", metalBinLid());
    out.sound("sound/item catch.mp3", itemCatch());
    out.sound("sound/right item served.wav", rightItemServed());
    out.sound("sound/burning item.mp3", burningItem());
}

}  // namespace

ARTGEN_FAMILY("audio-kitchen", kitchenSounds);

}  // namespace artgen::audio
