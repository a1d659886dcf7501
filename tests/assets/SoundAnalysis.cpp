/*
 * Decodes a sound through SDL_mixer and measures levels, spectrum and timing on plain sample
 * vectors. Decoding opens the audio device on first use and reports failure in the returned
 * struct; the measurements need no device and assume samples at kMixRate. Both loudness functions
 * build on blockPowers, which filters the signal and averages its squares over windows, and differ
 * in step, padding and gating. Silence gives minus infinity for a level in decibels and zero for
 * an energy share.
 */
#include "SoundAnalysis.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>

namespace ovl::assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Opens the audio device once per process, exactly as the game does.
bool openMixer(std::string& error) {
    static std::string failure;
    // The lambda runs on the first call only, so a failure is remembered too: later calls return
    // the same text without trying again.
    static const bool open = [] {
        // Has to precede the SDL start-up, which picks the driver; the dummy one needs no sound
        // hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
            return false;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kMixRate, AUDIO_F32SYS, 2, 1024) != 0) {
            failure = Mix_GetError();
            return false;
        }
        std::atexit([] {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        });
        return true;
    }();
    error = failure;
    return open;
}

// A second-order filter section with coefficients already divided by a0. It remembers the last two
// inputs and outputs, so samples must arrive in order and each new signal needs a fresh object.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting filter, designed for any rate from the standard's
// analogue prototypes (a high shelf of +4 dB near 1.7 kHz and a 38 Hz high-pass).
std::vector<double> kWeighted(const std::vector<double>& x) {
    const double rate = kMixRate;
    // The tangent warps the corner frequency in advance, so that it lands in the right place after
    // the bilinear transform.
    double k = std::tan(kPi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q1 + k * k;
    Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q1 + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773, d = 1 + k / q2 + k * k;
    Biquad highpass{1, -2, 1, 2 * (k * k - 1) / d, (1 - k / q2 + k * k) / d};
    std::vector<double> y(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        y[i] = highpass(shelf(x[i]));
    return y;
}

double lufs(double meanSquare) {
    // A mean square of 0.1 gives -10.691. Zero gives minus infinity, which no gate lets through.
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -HUGE_VAL;
}

// Mean squares of the K-weighted signal over 400 ms windows every `hop` samples, with the
// signal surrounded by `pad` samples of silence.
std::vector<double> blockPowers(const std::vector<double>& x, size_t hop, size_t pad) {
    const size_t window = kMixRate * 4 / 10;
    std::vector<double> padded(pad, 0.0);
    padded.insert(padded.end(), x.begin(), x.end());
    padded.resize(padded.size() + pad, 0.0);
    const std::vector<double> y = kWeighted(padded);
    // Entry i holds the sum of the first i squares, so a window's energy is one subtraction
    // however small the hop.
    std::vector<double> prefix(y.size() + 1, 0.0);
    for (size_t i = 0; i < y.size(); ++i)
        prefix[i + 1] = prefix[i] + y[i] * y[i];
    std::vector<double> out;
    // Only whole windows of 17640 samples count; an unpadded signal shorter than 400 ms yields no
    // blocks.
    for (size_t at = 0; at + window <= y.size(); at += hop)
        out.push_back((prefix[at + window] - prefix[at]) / static_cast<double>(window));
    return out;
}

// In-place radix-2 transform; the length must be a power of two. The first loop puts the elements
// in bit-reversed order (for n = 8 it swaps 1 with 4 and 3 with 6), and the second merges
// transforms of doubling length. Swapping only when i < j keeps a pair from being swapped back.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t j = 0; j < len / 2; ++j) {
                const std::complex<double> u = a[i + j], v = a[i + j + len / 2] * wk;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

}  // namespace

Decoded decodeThroughMixer(const std::string& file) {
    Decoded d;
    if (!openMixer(d.error)) return d;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        d.error = std::string("cannot load ") + file + ": " + Mix_GetError();
        return d;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // Mix_LoadWAV converts to whatever format the device opened with, so reading the buffer as
    // float pairs is valid only after this check.
    if (rate != kMixRate || format != AUDIO_F32SYS || channels != 2) {
        d.error = "the mixer did not open at 44.1 kHz float stereo";
    } else {
        const auto* pcm = reinterpret_cast<const float*>(chunk->abuf);
        // A stereo frame takes 8 bytes: 352800 bytes make 44100 frames, one second.
        const size_t frames = chunk->alen / (2 * sizeof(float));
        d.left.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            const double v = pcm[2 * i];
            d.left[i] = v;
            d.positivePeak = std::max(d.positivePeak, v);
            d.negativePeak = std::max(d.negativePeak, -v);
        }
    }
    Mix_FreeChunk(chunk);
    return d;
}

double toDb(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -HUGE_VAL;
}

double maxMomentaryLoudness(const std::vector<double>& x) {
    // Steps of 10 ms, with 400 ms of silence on either side, so even a short sound falls wholly
    // inside some window. A steady 100 ms sound then reads about 6 dB below its own level, its
    // energy being spread over four times its length.
    const std::vector<double> blocks = blockPowers(x, kMixRate / 100, kMixRate * 4 / 10);
    return lufs(blocks.empty() ? 0.0 : *std::max_element(blocks.begin(), blocks.end()));
}

double integratedLoudness(const std::vector<double>& x) {
    const std::vector<double> blocks = blockPowers(x, kMixRate / 10, 0);
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double p : blocks)
            if (lufs(p) > gate) sum += p, ++n;
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    // The inner pass averages blocks above -70 and sets the second gate 10 below that mean: a mean
    // of -20 leaves only blocks above -30. If nothing passes, the gate becomes minus infinity and
    // so does the result.
    return lufs(gatedMean(lufs(gatedMean(-70.0)) - 10.0));
}

double energyShareAbove(const std::vector<double>& x, double hz) {
    constexpr size_t kFrame = 4096;
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    // Half a frame of silence either side: with half-overlapping Hann windows every sample
    // is weighed the same.
    std::vector<double> padded(kFrame / 2, 0.0);
    padded.insert(padded.end(), x.begin(), x.end());
    // Half of this mirrors the padding in front; the rest lets the last samples fall in two full
    // frames, as the loop skips incomplete ones.
    padded.resize(padded.size() + kFrame, 0.0);
    std::vector<std::complex<double>> frame(kFrame);
    for (size_t at = 0; at + kFrame <= padded.size(); at += kFrame / 2) {
        for (size_t i = 0; i < kFrame; ++i)
            frame[i] = padded[at + i] * (0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / kFrame));
        fft(frame);
        for (size_t k = 0; k < power.size(); ++k)
            power[k] += std::norm(frame[k]);
    }
    double total = 0, above = 0;
    // Starts at bin 1 so that a constant offset does not count as energy. Bins are about 10.77 Hz
    // apart: for 1000 Hz the first one counted is 93, at about 1001 Hz.
    for (size_t k = 1; k < power.size(); ++k) {
        total += power[k];
        if (static_cast<double>(k) * kMixRate / kFrame >= hz) above += power[k];
    }
    return total > 0 ? above / total : 0.0;
}

namespace {

std::vector<double> octaveBand(const std::vector<double>& x, double centreHz) {
    // The square root of two is the filter's Q, which makes the band about one octave wide.
    const double w = 2 * kPi * centreHz / kMixRate, alpha = std::sin(w) / (2 * std::sqrt(2.0));
    const double a0 = 1 + alpha;
    Biquad band{alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
    std::vector<double> y(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        y[i] = band(x[i]);
    return y;
}

}  // namespace

double maxBandLevelDb(const std::vector<double>& x, double centreHz) {
    const std::vector<double> y = octaveBand(x, centreHz);
    const size_t window = kMixRate * 4 / 10;
    std::vector<double> prefix(y.size() + 1, 0.0);
    for (size_t i = 0; i < y.size(); ++i)
        prefix[i + 1] = prefix[i] + y[i] * y[i];
    double loudest = 0;
    // Windows that run past the end are cut short but still divided by the full 400 ms below, so a
    // short sound is averaged with the silence after it.
    for (size_t at = 0; at < y.size(); at += kMixRate / 100)
        loudest = std::max(loudest, prefix[std::min(y.size(), at + window)] - prefix[at]);
    return loudest > 0 ? 10 * std::log10(loudest / static_cast<double>(window)) : -HUGE_VAL;
}

double strongestOctaveBand(const std::vector<double>& x) {
    // Starting below zero lets the first band win even in silence, which therefore returns 125. On
    // a tie the lower band stays.
    double best = 125, bestEnergy = -1;
    for (double hz = 125; hz <= 8000; hz *= 2) {
        double energy = 0;
        for (double v : octaveBand(x, hz))
            energy += v * v;
        if (energy > bestEnergy) best = hz, bestEnergy = energy;
    }
    return best;
}

double voicingOnsetSeconds(const std::vector<double>& x) {
    // Two Butterworth sections: a fourth-order low-pass at 1 kHz.
    const double w = 2 * kPi * 1000.0 / kMixRate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.7071);
    const double a0 = 1 + alpha;
    Biquad first{(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    // Copied before the first section has processed a sample, so both start from zero state.
    Biquad second = first;
    const size_t frame = kMixRate / 100;
    std::vector<double> energy;
    double sum = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double y = second(first(x[i]));
        sum += y * y;
        // Samples after the last full 10 ms frame are dropped; with fewer than 441 in all there is
        // no frame and the result is 0.
        if ((i + 1) % frame == 0) energy.push_back(sum), sum = 0;
    }
    if (energy.empty()) return 0;
    const double loudest = *std::max_element(energy.begin(), energy.end());
    // Frame 12 would give 12 * 441 / 44100 = 0.12 s. In silence the threshold is zero, so frame 0
    // meets it.
    for (size_t f = 0; f < energy.size(); ++f)
        if (energy[f] >= 0.1 * loudest) return static_cast<double>(f * frame) / kMixRate;
    return 0;
}

}  // namespace ovl::assets
