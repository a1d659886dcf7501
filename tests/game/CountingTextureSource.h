#pragma once

#include <string>
#include <vector>

#include "engine/platform/Texture.h"

namespace kitchentest {

// Passes loads on to the real source and keeps the path of every file it decodes, so a
// test can tell when a screen decodes its pictures.
class CountingTextureSource : public engine::TextureSource {
public:
    explicit CountingTextureSource(engine::TextureSource& inner) : inner_(inner) {}
    engine::Ref<engine::Texture> loadTexture(const std::string& fullPath, const std::string& assetPath,
                                             std::string& error) override {
        decoded.push_back(assetPath);
        return inner_.loadTexture(fullPath, assetPath, error);
    }
    engine::Ref<engine::Texture> createTexture(int width, int height, const void* rgba,
                                               const std::string& name) override {
        return inner_.createTexture(width, height, rgba, name);
    }
    std::vector<std::string> decoded;

private:
    engine::TextureSource& inner_;
};

}  // namespace kitchentest
