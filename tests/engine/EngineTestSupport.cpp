#include "tests/engine/EngineTestSupport.h"

#include "engine/base/Log.h"

namespace engine::testing {

Ref<Texture> FakeTextureSource::loadTexture(const std::string&, const std::string& assetPath, std::string& error) {
    // Counted before the lookup, so failed loads count too.
    ++loads_;
    auto it = sizes_.find(assetPath);
    if (it == sizes_.end()) {
        error = "no such file";
        return nullptr;
    }
    return makeRef<Texture>(it->second.first, it->second.second, assetPath);
}

Ref<Texture> FakeTextureSource::createTexture(int width, int height, const void*, const std::string& name) {
    return makeRef<Texture>(width, height, name);
}

Ref<Texture> FakeRasterizer::renderText(const std::string& fontPath, float size, const std::string& text, Color4B,
                                        std::string& error) {
    if (failFonts) {
        error = "cannot open font";
        return nullptr;
    }
    // Width follows the byte count of the text: "abcd" at size 10 becomes 40 x 10.
    return makeRef<Texture>(static_cast<int>(text.size()) * 10, static_cast<int>(size),
                            "label:" + fontPath + ":" + text);
}

void RecordingRenderer::drawQuad(Texture* texture, const Vertex quad[4]) {
    DrawnQuad q;
    q.texture = texture ? texture->path() : "";
    // Copies the vertices, because the array belongs to the caller and the records are read after
    // drawing.
    for (int i = 0; i < 4; ++i)
        q.v[i] = quad[i];
    quads.push_back(q);
}

std::vector<std::string> RecordingRenderer::textures() const {
    std::vector<std::string> out;
    for (const auto& q : quads)
        out.push_back(q.texture);
    return out;
}

LogCapture::LogCapture() {
    setLogToStderr(false);
    // The sink keeps a pointer to this object, so the destructor must remove it.
    id_ = addLogSink([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    removeLogSink(id_);
    setLogToStderr(true);
}

// Counts matching lines, so several matches within one line add only 1.
int LogCapture::count(const std::string& needle) const {
    int n = 0;
    for (const auto& line : lines)
        n += line.find(needle) != std::string::npos ? 1 : 0;
    return n;
}

EngineTest::EngineTest() {
    engine.assets().setTextureSource(&textures);
    scene = Scene::create();
    engine.runWithScene(scene);
}

void EngineTest::run(int frames, double dt) {
    for (int i = 0; i < frames; ++i)
        engine.frame(dt);
}

Ref<Sprite> EngineTest::sprite(const std::string& path, int w, int h) {
    // Registered first, as creating the sprite looks the path up in this table.
    textures.add(path, w, h);
    return Sprite::create(path);
}

}  // namespace engine::testing
