#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {

// Textures of chosen sizes by asset path; anything else is reported missing.
class FakeTextureSource : public TextureSource {
public:
    void add(const std::string& assetPath, int width, int height) { sizes_[assetPath] = {width, height}; }
    Ref<Texture> loadTexture(const std::string& fullPath, const std::string& assetPath, std::string& error) override;
    Ref<Texture> createTexture(int width, int height, const void* rgbaPixels, const std::string& name) override;
    int loads() const { return loads_; }

private:
    std::map<std::string, std::pair<int, int>> sizes_;
    int loads_ = 0;
};

// Labels become textures 10 units wide per character and fontSize tall.
class FakeRasterizer : public FontRasterizer {
public:
    Ref<Texture> renderText(const std::string& fontPath, float size, const std::string& text, Color4B colour,
                            std::string& error) override;
    bool failFonts = false;
};

struct DrawnQuad {
    std::string texture;  // the texture's path, "" for a solid quad
    Vertex v[4];          // top-left, top-right, bottom-right, bottom-left
};

class RecordingRenderer : public Renderer {
public:
    void beginFrame(Color4B) override {
        quads.clear();
        ++frames;
    }
    void drawQuad(Texture* texture, const Vertex quad[4]) override;
    void endFrame() override {}
    std::vector<std::string> textures() const;

    std::vector<DrawnQuad> quads;
    int frames = 0;
};

// Collects log lines (and keeps them off standard error) while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    int count(const std::string& needle) const;

    std::vector<std::string> lines;

private:
    int id_;
};

// A node that counts its destruction and records its enter/exit hooks.
class ProbeNode : public Node {
public:
    explicit ProbeNode(std::string label = "", std::vector<std::string>* journal = nullptr, int* destroyed = nullptr)
        : label_(std::move(label)), journal_(journal), destroyed_(destroyed) {}
    ~ProbeNode() override {
        if (destroyed_) ++*destroyed_;
    }
    void onEnter() override {
        if (journal_) journal_->push_back("enter " + label_);
    }
    void onExit() override {
        if (journal_) journal_->push_back("exit " + label_);
    }

private:
    std::string label_;
    std::vector<std::string>* journal_;
    int* destroyed_;
};

// An engine with fake textures running an empty scene; `run` steps whole frames.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    void run(int frames, double dt = 1.0 / 60);
    Ref<Sprite> sprite(const std::string& path, int w, int h);

    Engine engine;
    FakeTextureSource textures;
    Ref<Scene> scene;
};

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

// Prints a case of a parameterised test by its name (files bring it into their own
// namespace with `using engine::testing::PrintTo;` so that GoogleTest finds it).
template <class Case>
requires requires(const Case& c) {
    std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

inline ::testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x
                                         << ", " << expected.y << ")";
}

inline ::testing::AssertionResult near(Rect actual, Rect expected, float tolerance = 1e-3f) {
    if (near(actual.origin, expected.origin, tolerance) &&
        near(Vec2(actual.size.width, actual.size.height), Vec2(expected.size.width, expected.size.height), tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "[" << actual.origin.x << ", " << actual.origin.y << ", "
                                         << actual.size.width << ", " << actual.size.height << "] is not near ["
                                         << expected.origin.x << ", " << expected.origin.y << ", "
                                         << expected.size.width << ", " << expected.size.height << "]";
}

}  // namespace engine::testing
