#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Renderer.h"

namespace platformtest {

inline const char* const kFontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Sets an environment variable for the lifetime of the object (SDL reads its driver
// choices from the environment when a subsystem starts).
class ScopedEnv {
public:
    ScopedEnv(std::string name, const char* value);
    ~ScopedEnv();

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Collects engine log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    int count(const std::string& fragment) const;
    std::string joined() const;

private:
    int id_;
    std::vector<std::string> lines_;
};

// A fresh folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

using PixelFunction = std::function<engine::Color4B(int x, int y)>;
// Writes a PNG whose pixel (x, y), y counted from the top row, is `pixel(x, y)`.
void writePng(const std::string& path, int width, int height, const PixelFunction& pixel);
void writeSolidPng(const std::string& path, int width, int height, engine::Color4B colour);
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);
// Short tones: a 16-bit mono WAV and an MP3.
void writeWav(const std::string& path, double seconds);
// A steady level of 8000 (of 32767), faded in and out over 20 ms: copies of it started at
// any moments add up to the same sum while they overlap, which tones of one pitch started
// apart do not.
void writeLevelWav(const std::string& path, double seconds);
void writeWavSamples(const std::string& path, const std::vector<int16_t>& samples, int rate);
void writeMp3(const std::string& path, double seconds);

// Pixel of a PNG file, y counted from the top row.
engine::Color4B pngPixel(const std::string& path, int x, int y, int* width = nullptr, int* height = nullptr);

bool near(engine::Color4B a, engine::Color4B b, int tolerance);

// The corners TL TR BR BL, in design units (y up) of a design `designHeight` high drawn at
// its own size, of a rectangle given in frame pixels (y down), showing `uv` of its texture
// in one colour.
inline std::vector<engine::Vertex> framePixelQuad(float designHeight, float x, float y, float w, float h,
                                                  engine::Rect uv, engine::Color4B m) {
    const float top = designHeight - y, bottom = designHeight - y - h;
    const float u0 = uv.origin.x, v0 = uv.origin.y, u1 = u0 + uv.size.width, v1 = v0 + uv.size.height;
    return {{x, top, m.r, m.g, m.b, m.a, u0, v0},
            {x + w, top, m.r, m.g, m.b, m.a, u1, v0},
            {x + w, bottom, m.r, m.g, m.b, m.a, u1, v1},
            {x, bottom, m.r, m.g, m.b, m.a, u0, v1}};
}

}  // namespace platformtest

namespace engine {
// Lets gtest print colours in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
