#pragma once

// Measures a generated sound as the game hears it: decoded by SDL_mixer at the game's
// device settings, then levels (peak per polarity, BS.1770 loudness), spectrum shares and
// the start of voicing.

#include <string>
#include <vector>

namespace ovl::assets {

constexpr int kMixRate = 44100;  // the rate the game opens the device at (float stereo)

struct Decoded {
    std::string error;         // empty on success
    std::vector<double> left;  // -1..1 at kMixRate; mono files decode to equal channels
    double positivePeak = 0;   // largest sample
    double negativePeak = 0;   // largest magnitude below zero
    double peak() const { return positivePeak > negativePeak ? positivePeak : negativePeak; }
};

// Decodes `file` the way the game loads an effect (Mix_LoadWAV on a device opened like the
// game's, on SDL's dummy driver). Thread-compatible, not thread-safe.
Decoded decodeThroughMixer(const std::string& file);

double toDb(double amplitude);

// ITU-R BS.1770 K-weighted loudness of a mono signal at kMixRate, in LUFS.
// Momentary: the loudest 400 ms window (the sound heard in silence, so a short sound counts
// with the silence around it, as the ear integrates it). Integrated: gated over 400 ms
// blocks with 75 % overlap (absolute gate -70 LUFS, relative gate -10 LU).
double maxMomentaryLoudness(const std::vector<double>& x);
double integratedLoudness(const std::vector<double>& x);

// Share of the signal's energy at and above `hz` (averaged Hann-windowed spectra).
double energyShareAbove(const std::vector<double>& x, double hz);

// The loudest 400 ms of the signal in the octave band around `centreHz` (an RBJ band-pass,
// 0 dB at the centre), as mean square in dB; and the octave band (centres 125 Hz to 8 kHz)
// in which a signal has most of its energy.
double maxBandLevelDb(const std::vector<double>& x, double centreHz);
double strongestOctaveBand(const std::vector<double>& x);

// Seconds from the start to the first 10 ms frame whose energy below 1 kHz reaches a tenth
// (-10 dB) of the loudest frame's: where a voice becomes voiced, past a leading fricative.
double voicingOnsetSeconds(const std::vector<double>& x);

}  // namespace ovl::assets
