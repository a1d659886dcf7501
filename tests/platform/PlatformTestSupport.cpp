/*
 * Gives the platform tests scoped changes of environment, log capture, temporary folders, and
 * image and sound files made in code. The three classes take hold of something in the constructor
 * and undo it in the destructor, so a test cleans up even when it returns early. Both sound
 * writers start from the same generated tone and finish in writeBytes(), while the PNG functions
 * go through SDL and throw when it reports a failure.
 */
#include "PlatformTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/Log.h"

namespace platformtest {

ScopedEnv::ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
    // The old value is copied before the change, because setenv may invalidate the pointer from
    // getenv. A variable that was not set leaves `old_` empty, which differs from one set to "".
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    if (value) {
        setenv(name_.c_str(), value, 1);
    } else {
        unsetenv(name_.c_str());
    }
}

// Two objects for the same name must end in reverse order of creation, as nested scopes do, or the
// wrong value is put back.
ScopedEnv::~ScopedEnv() {
    if (old_) {
        setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at its address until the destructor removes
    // the sink.
    id_ = engine::addLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    engine::removeLogSink(id_);
}

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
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
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and `pattern`
    // then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which would end
    // the program from a destructor.
    std::filesystem::remove_all(path_, ec);
}

void writePng(const std::string& path, int width, int height, const PixelFunction& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond width * 4. RGBA32 means the bytes
        // R, G, B, A in memory on any host.
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const int rc = IMG_SavePNG(s, path.c_str());
    // Freed before the result is checked, so a failed save does not leak the surface.
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error(IMG_GetError());
}

void writeSolidPng(const std::string& path, int width, int height, engine::Color4B colour) {
    writePng(path, width, height, [colour](int, int) { return colour; });
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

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
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440.0 * static_cast<double>(i) / rate));
    }
    return samples;
}

// Lowest byte first, as RIFF requires, whatever the host's own order.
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
    const auto samples = tone(seconds, rate);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The size field leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36. One second is 22050 samples or 44100 bytes, so the field is
    // 44136.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, rate);
    put32(s, rate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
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
    // 1.25 bytes per sample plus 7200 is LAME's worst case for encoding; the second 7200 is room
    // for the flush, which writes behind the first `n` bytes.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 7200);
    int n = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()), out.data(),
                               static_cast<int>(out.size()));
    if (n < 0) throw std::runtime_error("lame_encode_buffer failed");
    const int m = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    lame_close(lame);
    writeBytes(path, std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n + std::max(m, 0))));
}

engine::Color4B pngPixel(const std::string& path, int x, int y, int* width, int* height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error(IMG_GetError());
    // Files may hold palettes or no alpha; after conversion each pixel is four bytes, so the
    // offset below holds for all of them.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (width) *width = s->w;
    if (height) *height = s->h;
    // x and y are not checked and must lie inside the picture.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    engine::Color4B c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return c;
}

// Alpha counts like the other channels. The subtraction is done in int, so it can go below zero,
// and a tolerance of 0 asks for equality.
bool near(engine::Color4B a, engine::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

}  // namespace platformtest
