/*
 * Makes the files and surroundings the platform tests need, and reads files back for checking.
 * Scoped objects change something in their constructor and undo it in their destructor: an
 * environment variable, a log sink, a temporary folder. The WAV writers build samples in memory
 * and meet in writeWavSamples(), which puts a header before them; the MP3 writer encodes the same
 * tone as writeWav(). PNG files are written and read through the engine's own PNG code.
 */
#include "PlatformTestSupport.h"

#include <SDL.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/backend/png/PngReader.h"
#include "engine/backend/png/PngWriter.h"
#include "engine/base/Log.h"

namespace platformtest {

// A null value unsets the variable for the scope. The old value is copied before setenv(), which
// may invalidate the pointer from getenv(); old_ stays empty if the variable was not set, which
// differs from being set to an empty string.
ScopedEnv::ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    if (value) {
        setenv(name_.c_str(), value, 1);
    } else {
        unsetenv(name_.c_str());
    }
}

// Scopes for the same name must end in reverse order, as local variables do, or an inner value
// would be restored last.
ScopedEnv::~ScopedEnv() {
    if (old_) {
        setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so it has to be removed before the object is gone.
    id_ = engine::addLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    engine::removeLogSink(id_);
}

// Counts lines, not occurrences: a line with the fragment twice adds one. An empty fragment
// matches every line.
int LogCapture::count(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        n += l.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

std::string LogCapture::joined() const {
    std::string all;
    for (const auto& l : lines_)
        all += l + "\n";
    return all;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovl-platform-XXXXXX").string();
    // mkdtemp() overwrites the X's in place, so the real name is known only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form does not throw on a file system error; an exception leaving a destructor
    // would end the test program.
    std::filesystem::remove_all(path_, ec);
}

void writePng(const std::string& path, int width, int height, const PixelFunction& pixel) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            // Four bytes per pixel without row padding: in a picture 10 wide, pixel (3, 2) starts
            // at byte (2 * 10 + 3) * 4 = 92.
            uint8_t* p =
                rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    std::string error;
    const bool ok = engine::writePng(file, width, height, rgba.data(), static_cast<size_t>(width) * 4,
                                     engine::PngPixels::Rgba, error);
    // Closed before the result is checked, so a failed write does not leak the handle.
    std::fclose(file);
    if (!ok) throw std::runtime_error(error);
}

void writeSolidPng(const std::string& path, int width, int height, engine::Color4B colour) {
    writePng(path, width, height, [colour](int, int) { return colour; });
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

std::vector<int16_t> tone(double seconds, int rate) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        // A peak of 8000 leaves room for mixing: four such tones reach at most 32000, still within
        // 16 bits.
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440.0 * static_cast<double>(i) / rate));
    }
    return samples;
}

// Lowest byte first, as WAV headers need, whatever the machine's own order: 0x01020304 becomes 04
// 03 02 01.
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

}  // namespace

void writeWav(const std::string& path, double seconds) {
    const int rate = 22050;
    writeWavSamples(path, tone(seconds, rate), rate);
}

void writeLevelWav(const std::string& path, double seconds) {
    const int rate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate), 8000);
    // Smooth ends: a step would ring past the level once resampled to the device's rate.
    const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(rate / 50));
    for (size_t i = 0; i < fade; ++i) {
        const double rise = 0.5 - 0.5 * std::cos(3.14159265 * static_cast<double>(i) / static_cast<double>(fade));
        samples[i] = samples[samples.size() - 1 - i] = static_cast<int16_t>(8000 * rise);
    }
    writeWavSamples(path, samples, rate);
}

void writeWavSamples(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The size field counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's head, then the samples. 11025 samples are 22050 bytes, giving 22086.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, rate);
    // Bytes per second, then bytes per frame and bits per sample, all for one 16-bit channel.
    put32(s, rate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    // Copied as they lie in memory, which matches the format on a little-endian machine.
    s.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
    writeBytes(path, s);
}

void writeMp3(const std::string& path, double seconds) {
    const int rate = 22050;
    auto samples = tone(seconds, rate);
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    if (lame_init_params(lame) < 0) throw std::runtime_error("lame_init_params failed");
    // Room for the worst case of encoding plus a further 7200 bytes for the flush: one second
    // takes 27562 + 14400 = 41962 bytes.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 7200);
    int n = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()), out.data(),
                               static_cast<int>(out.size()));
    if (n < 0) throw std::runtime_error("lame_encode_buffer failed");
    // The encoder holds back its last samples; flushing appends them after the first n bytes, and
    // without it the end of the tone would be lost.
    const int m = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    lame_close(lame);
    writeBytes(path, std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n + std::max(m, 0))));
}

// The point must lie inside the picture. Throws if the file yields no pixels; width and height are
// filled in only when asked for.
engine::Color4B pngPixel(const std::string& path, int x, int y, int* width, int* height) {
    engine::PngSize size;
    bool opaque = false;
    std::string error;
    const std::vector<uint32_t> argb = engine::readPngPixels(path, size, opaque, error);
    if (argb.empty()) throw std::runtime_error(path + ": " + error);
    const int w = size.width;
    if (width) *width = w;
    if (height) *height = size.height;
    const uint32_t v = argb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    // Alpha is in the top byte: 0xff102030 gives red 16, green 32, blue 48, alpha 255.
    return engine::Color4B{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
                           static_cast<uint8_t>(v >> 24)};
}

// Each channel is compared on its own, alpha included, so differences do not add up. The bytes are
// subtracted as int, so 3 - 5 is -2 and passes a tolerance of 2.
bool near(engine::Color4B a, engine::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

}  // namespace platformtest
