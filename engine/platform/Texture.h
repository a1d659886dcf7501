#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A picture in video memory (or, headless, in a software surface). Backends subclass it;
// the core only needs its size and the path it came from.
class Texture : public RefCounted {
public:
    Texture(int width, int height, std::string path)
        : width_(width), height_(height), path_(std::move(path)), serial_(++lastSerial_) {}
    int width() const { return width_; }
    // Unique over the run, never reused: a texture made where a freed one lived is told apart.
    uint64_t serial() const { return serial_; }
    int height() const { return height_; }
    // Asset path for files; "label:<text>" and the like for generated textures.
    const std::string& path() const { return path_; }
    // No pixel of the picture is transparent (found when it was loaded): drawn at full
    // opacity it covers what lies below and needs no blending.
    bool isOpaque() const { return opaque_; }

protected:
    void setOpaque(bool opaque) { opaque_ = opaque; }

private:
    int width_, height_;
    std::string path_;
    uint64_t serial_;
    bool opaque_ = false;
    inline static uint64_t lastSerial_ = 0;
};

// Loads textures for the cache; implemented by a backend.
class TextureSource {
public:
    virtual ~TextureSource() = default;
    // Null with `error` filled when the file is missing or cannot be decoded.
    virtual Ref<Texture> loadTexture(const std::string& fullPath, const std::string& assetPath, std::string& error) = 0;
    // A texture from 8-bit RGBA pixels, rows top first (used for rasterised text).
    virtual Ref<Texture> createTexture(int width, int height, const void* rgbaPixels, const std::string& name) = 0;
};

}  // namespace engine
