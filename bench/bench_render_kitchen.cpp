// A kitchen-like frame on the software renderer: a 960 x 640 background and 300 sprites
// over mixed textures, a few turned, some half transparent, a few scaled. Each iteration
// draws the frame through the engine (update + draw) and, as the floor, through plain
// SDL_RenderCopy of the same textures to the same places without transforms; the counters
// report both and their ratio. Nothing here asserts a time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlTexture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Draws one picture of 300 sprites in two ways and compares the times. The Kitchen constructor
// creates the textures, builds the scene and records for each sprite the matching plain SDL copy.
// Each iteration then times the plain copies and the engine's frame back to back on the same
// renderer, so both see the same machine conditions. Only the engine's time is handed to the
// benchmark library; the plain copies appear in the counters. Because the textures are shared,
// each path has to leave their state fit for the other.
constexpr int kSprites = 300;

// Round, outlined pictures with transparent corners, like the kitchen's toppings and plates.
std::vector<Color4B> roundPicture(int w, int h, Color4B fill) {
    std::vector<Color4B> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel centres scaled so that the ellipse touching the picture's edges has radius 1;
            // a picture that is not square gets an oval.
            const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
            const float r = std::sqrt(dx * dx + dy * dy);
            Color4B c = fill;
            if (r > 1.0f)
                c.a = 0;
            else if (r > 0.9f)
                c = {60, 35, 20, 255};
            else
                c.r = static_cast<uint8_t>(std::min(255.0f, fill.r * (1.1f - 0.3f * dy)));
            px[static_cast<size_t>(y * w + x)] = c;
        }
    }
    return px;
}

// One sprite as the floor draws it. The pointers own nothing: the textures are held by
// Kitchen::textures.
struct Placed {
    Sprite* sprite;
    SDL_Texture* texture;
    SDL_FRect floorRect;  // the same place, untransformed
    uint8_t opacity;
};

// The display is declared first so that it is destroyed last, after the engine and the textures
// created from its source.
struct Kitchen {
    std::unique_ptr<HeadlessDisplay> display;
    Engine engine;
    SDL_Renderer* sdl = nullptr;
    std::vector<Ref<Texture>> textures;
    SDL_Texture* background = nullptr;
    std::vector<Placed> placed;

    Kitchen() {
        std::string error;
        display = HeadlessDisplay::create(error);
        engine.setView(std::make_unique<View>("bench"));
        engine.getView()->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
        TextureSource& source = display->textureSource();

        std::vector<Color4B> bg(960 * 640);
        for (int y = 0; y < 640; ++y) {
            for (int x = 0; x < 960; ++x) {
                // The gradient stays within a byte: the first channel falls from 200 to 121, the
                // second rises from 160 to 207.
                bg[static_cast<size_t>(y * 960 + x)] = {static_cast<uint8_t>(200 - y / 8),
                                                        static_cast<uint8_t>(160 + x / 20), 120, 255};
            }
        }
        Ref<Texture> bgTexture = source.createTexture(960, 640, bg.data(), "background");
        // The casts are unchecked and hold only while the display's texture source creates
        // SdlTexture objects. They give the floor the raw texture and the renderer that owns it.
        background = static_cast<SdlTexture*>(bgTexture.get())->handle();
        sdl = static_cast<SdlTexture*>(bgTexture.get())->owner();
        textures.push_back(bgTexture);

        const int sizes[][2] = {{40, 40}, {56, 48}, {64, 64}, {72, 60}, {90, 90}, {48, 72}, {110, 80}, {120, 120}};
        const Color4B fills[] = {{230, 70, 50, 255},   {250, 210, 70, 255},  {210, 160, 100, 255}, {90, 170, 70, 255},
                                 {245, 235, 210, 255}, {120, 190, 230, 255}, {200, 90, 140, 255},  {160, 120, 80, 255}};
        std::vector<Ref<Texture>> pictures;
        for (int i = 0; i < 8; ++i) {
            auto px = roundPicture(sizes[i][0], sizes[i][1], fills[i]);
            pictures.push_back(source.createTexture(sizes[i][0], sizes[i][1], px.data(), "picture"));
            textures.push_back(pictures.back());
        }

        Ref<Scene> scene = Scene::create();
        Ref<Sprite> bgSprite = Sprite::createWithSpriteFrame(SpriteFrame::createWhole(bgTexture));
        bgSprite->setAnchorPoint(Vec2(0, 0));
        scene->addChild(bgSprite, -1);
        for (int i = 0; i < kSprites; ++i) {
            // Since 5 and 8 share no factor, each block of eight sprites uses all eight pictures,
            // and i / 8 shifts the start of the next block. The order begins 0, 5, 2, 7, 4, 1, 6,
            // 3, then 1, so neighbours never share a texture.
            Texture* t = pictures[static_cast<size_t>((i * 5 + i / 8) % 8)];
            Ref<Sprite> s = Sprite::createWithSpriteFrame(SpriteFrame::createWhole(t));
            // Centres fall in 40 to 919 across and 40 to 599 up, scattered but the same in each
            // run.
            const float x = static_cast<float>(40 + (i * 67) % 880), y = static_cast<float>(40 + (i * 41) % 560);
            s->setPosition(Vec2(x, y));
            // The special cases never meet in one sprite: 15 are scaled, 15 are turned and 30 are
            // half transparent.
            const float scale = i % 20 == 7 ? 0.9f : 1.0f;
            s->setScale(scale);
            if (i % 20 == 3) s->setRotation(static_cast<float>(10 + i % 50));
            const uint8_t opacity = i % 10 == 5 ? 128 : 255;
            s->setOpacity(opacity);
            scene->addChild(s);
            const float w = static_cast<float>(t->width()) * scale, h = static_cast<float>(t->height()) * scale;
            // The scene's y grows upwards and SDL's downwards, so the top edge is 640 - y - h / 2.
            // Sprite 0, 40 x 40 and centred on (40, 40), gets its corner at (20, 580).
            placed.push_back(
                {s, static_cast<SdlTexture*>(t)->handle(), SDL_FRect{x - w / 2, 640 - y - h / 2, w, h}, opacity});
        }
        engine.runWithScene(scene);
        engine.frame(1.0 / 60);
    }

    void engineFrame() {
        engine.frame(1.0 / 60);
        engine.draw(display->renderer());
    }

    void floorFrame() {
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, background, nullptr, nullptr);
        for (const Placed& p : placed) {
            // The alpha belongs to the texture, which many sprites share. Without the reset to 255
            // below, a half transparent sprite would fade later copies of the same picture.
            SDL_SetTextureAlphaMod(p.texture, p.opacity);
            SDL_RenderCopyF(sdl, p.texture, nullptr, &p.floorRect);
            SDL_SetTextureAlphaMod(p.texture, 255);
        }
        // SDL may queue draw commands. Flushing here makes the floor pay for its own copies
        // instead of leaving them to the engine's timed frame.
        SDL_RenderFlush(sdl);
    }
};

// Takes a copy, so the caller's samples keep their order. The index is floor(q * n), capped at the
// last entry: four samples with q = 0.5 give the third smallest. The list must not be empty,
// because size() - 1 would wrap.
double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(std::min<double>(v.size() - 1, std::floor(q * static_cast<double>(v.size()))))];
}

void BM_KitchenFrameSoftware(benchmark::State& state) {
    Kitchen kitchen;
    if (!kitchen.display) {
        state.SkipWithError("no headless display");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> engineMs, floorMs;
    for (auto _ : state) {
        const auto a = Clock::now();
        kitchen.floorFrame();
        const auto b = Clock::now();
        kitchen.engineFrame();
        const auto c = Clock::now();
        floorMs.push_back(std::chrono::duration<double, std::milli>(b - a).count());
        engineMs.push_back(std::chrono::duration<double, std::milli>(c - b).count());
        // With manual time this alone counts towards the two seconds of MinTime, so the whole run
        // takes longer than that.
        state.SetIterationTime(std::chrono::duration<double>(c - b).count());
    }
    // OVL_BENCH_FRAME=<file.png> keeps the engine's frame for a look.
    if (const char* keep = std::getenv("OVL_BENCH_FRAME")) {
        std::string error;
        kitchen.engineFrame();
        if (!kitchen.display->saveFrame(keep, error)) state.SkipWithError(error.c_str());
    }
    const double median = percentile(engineMs, 0.5), floorMedian = percentile(floorMs, 0.5);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = percentile(engineMs, 0.99);
    state.counters["floor_median_ms"] = floorMedian;
    state.counters["floor_p99_ms"] = percentile(floorMs, 0.99);
    // A ratio of medians, so a few slow frames on either side hardly move it.
    state.counters["ratio_to_floor"] = median / floorMedian;
}

BENCHMARK(BM_KitchenFrameSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
