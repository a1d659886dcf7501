#include "families/AudioMaster.h"

#include <algorithm>
#include <deque>

namespace artgen::audio {

namespace {

// The two stages of the K-weighting filter (a +4 dB shelf near 1.7 kHz for the head, a
// 38 Hz high-pass), designed for any rate from the standard's analogue prototypes.
std::vector<double> kWeighted(const Buffer& x, size_t copies, int rate) {
    double k = std::tan(kPi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q1 + k * k;
    const double s0 = (vh + vb * k / q1 + k * k) / a0, s1 = 2 * (k * k - vh) / a0, s2 = (vh - vb * k / q1 + k * k) / a0;
    const double sa1 = 2 * (k * k - 1) / a0, sa2 = (1 - k / q1 + k * k) / a0;
    k = std::tan(kPi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773, d = 1 + k / q2 + k * k;
    const double ha1 = 2 * (k * k - 1) / d, ha2 = (1 - k / q2 + k * k) / d;
    std::vector<double> y(x.size() * copies);
    double x1 = 0, x2 = 0, m1 = 0, m2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < y.size(); ++i) {
        const double in = x[i % x.size()];
        const double mid = s0 * in + s1 * x1 + s2 * x2 - sa1 * m1 - sa2 * m2;
        const double out = mid - 2 * m1 + m2 - ha1 * y1 - ha2 * y2;
        x2 = x1, x1 = in, m2 = m1, m1 = mid, y2 = y1, y1 = out;
        y[i] = out;
    }
    return y;
}

double lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -HUGE_VAL;
}

void scale(Buffer& b, double gain) {
    for (auto& s : b)
        s = static_cast<float>(s * gain);
}

}  // namespace

LevelTarget targetFor(Category category) {
    switch (category) {
        case Category::Ui:
            return {-20.0, -5.0};
        case Category::Kitchen:
            return {-16.0, -5.0};
        case Category::Voice:
        case Category::Jingle:
            return {-15.0, -5.0};
    }
    return {-20.0, -5.0};
}

LevelTarget musicTarget() {
    return {-19.0, -6.0};
}

double maxMomentaryLoudness(const Buffer& b, int rate) {
    const size_t window = samplesFor(0.4, rate), hop = std::max<size_t>(1, samplesFor(0.01, rate));
    Buffer padded(window, 0.0f);
    padded.insert(padded.end(), b.begin(), b.end());
    padded.resize(padded.size() + window, 0.0f);
    const std::vector<double> y = kWeighted(padded, 1, rate);
    std::vector<double> prefix(y.size() + 1, 0.0);
    for (size_t i = 0; i < y.size(); ++i)
        prefix[i + 1] = prefix[i] + y[i] * y[i];
    double loudest = 0;
    for (size_t at = 0; at + window <= y.size(); at += hop)
        loudest = std::max(loudest, prefix[at + window] - prefix[at]);
    return lufs(loudest / static_cast<double>(window));
}

double loopLoudness(const Buffer& b, int rate) {
    const size_t n = b.size(), window = samplesFor(0.4, rate), hop = samplesFor(0.1, rate);
    if (n < window) return lufs(0);
    // The first pass settles the filter; blocks start in the second and may run into the third.
    const std::vector<double> y = kWeighted(b, 3, rate);
    std::vector<double> blocks;
    for (size_t at = n; at < 2 * n; at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i)
            sum += y[i] * y[i];
        blocks.push_back(sum / static_cast<double>(window));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double p : blocks)
            if (lufs(p) > gate) sum += p, ++count;
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    return lufs(gatedMean(lufs(gatedMean(-70.0)) - 10.0));
}

void limitPeaks(Buffer& b, int rate, double ceiling, bool loop, double lookahead, double release) {
    if (b.empty()) return;
    const size_t n = b.size(), ahead = std::max<size_t>(1, samplesFor(lookahead, rate));
    // A loop is processed as three copies and the middle one kept: it hears its own end
    // before its start, as it does when it repeats. A one-shot sound has silence around it.
    const size_t copies = loop ? 3 : 1, lead = loop ? 0 : ahead, m = lead + n * copies + ahead;
    std::vector<double> need(m, 1.0);
    for (size_t i = 0; i < n * copies; ++i) {
        const double a = std::fabs(b[i % n]);
        if (a > ceiling) need[lead + i] = ceiling / a;
    }
    // The smallest gain needed anywhere in the next `ahead` samples...
    std::vector<double> gain(m, 1.0);
    std::deque<size_t> window;
    for (size_t i = m; i-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[i])
            window.pop_back();
        window.push_back(i);
        if (window.front() >= i + ahead) window.pop_front();
        gain[i] = need[window.front()];
    }
    // ...recovering slowly afterwards (never above what is needed)...
    const double rise = 1.0 - std::exp(-1.0 / (release * rate));
    for (size_t i = 1; i < m; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1.0 - gain[i - 1]) * rise);
    // ...and averaged over the look-ahead, so it glides down into a peak: every value in
    // the average already covers that peak, so the average does too.
    const size_t start = loop ? n : 0;
    double sum = 0;
    for (size_t i = 0; i < m; ++i) {
        sum += gain[i];
        if (i >= ahead) sum -= gain[i - ahead];
        if (i < lead + start || i >= lead + start + n) continue;
        const size_t j = i - lead - start;
        const double y = b[j] * std::min(1.0, sum / static_cast<double>(ahead));
        b[j] = static_cast<float>(std::clamp(y, -ceiling, ceiling));
    }
}

void masterEffect(Buffer& b, int rate, LevelTarget target) {
    for (int pass = 0; pass < 6; ++pass) {
        const double loudness = maxMomentaryLoudness(b, rate);
        if (!std::isfinite(loudness)) return;
        scale(b, dbToGain(target.loudness - loudness));
        // A quick release: most effects are over in a fraction of a second, and a slow one
        // would turn the limiter into a plain gain change that costs the loudness back.
        limitPeaks(b, rate, dbToGain(target.ceilingDb), false, 0.0015, 0.02);
    }
}

void masterLoop(Buffer& b, int rate, LevelTarget target) {
    for (int pass = 0; pass < 4; ++pass) {
        const double loudness = loopLoudness(b, rate);
        if (!std::isfinite(loudness)) return;
        scale(b, dbToGain(target.loudness - loudness));
        limitPeaks(b, rate, dbToGain(target.ceilingDb), true);
    }
}

}  // namespace artgen::audio
