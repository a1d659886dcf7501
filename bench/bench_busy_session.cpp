// The busy session (BusySession.h) measured frame by frame. Nothing here asserts a time.
//
// BM_BusySessionUpdate: two minutes of play headless without drawing, every frame's update
// (the touches dispatched before it and the engine's step) timed on its own.
//   update_avg_us, update_max_us, frames_over_200us: the frame budget is 0.2 ms, the
//     slowest frame included (no picture may be decoded during play);
//   realtime_x: session seconds over the seconds the updates took (simulation speed);
//   served, looks, stations, gestures: what the session did, so a change that makes it
//     idle shows.
//
// BM_BusySessionDrawn: the same session drawn into the software frame. After every frame
// the same run replays that frame's sprites as a plain SDL program would draw them (the
// floor): SDL_RenderCopy of the same textures to the same places at whole pixels, with
// their opacity and colour, invisible ones left out, pictures without transparency
// copied unblended, rotated ones through SDL_RenderCopyEx.
//   ratio_to_floor: update + draw over the floor, summed over the session;
//   ratio_busiest: the same over the 1% of frames with the most sprites;
//   frame_avg_ms, floor_avg_ms: the two per frame.
// On the software renderer the game draws only what changed since the last frame; the
// floor draws whole frames, into a frame of its own. The drawing alone is also set against memory bandwidth:
//   draw_avg_ms: the game's drawing per frame (no update);
//   memcpy_avg_ms: a memcpy, per frame, of as many bytes as the frame wrote (its overdraw:
//     every quad's pixels inside the rectangles drawn, and the clear of them);
//   ratio_draw_to_memcpy (budget 3), ratio_draw_to_memcpy_busiest (the 1% of frames that
//     wrote most); damaged_share: the mean share of the frame drawn again;
//   run_copies_share: the share of drawn quads copied from runs rather than by SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numeric>

#include "bench/BusySession.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlTexture.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

struct HeadlessBusyGame {
    std::unique_ptr<engine::HeadlessDisplay> display;
    bench::BusyGame game;
    bench::BusyPlayer player;
    bench::SessionTally tally;

    HeadlessBusyGame() {
        std::string error;
        display = engine::HeadlessDisplay::create(error);
        if (display) {
            game.engine.assets().setTextureSource(&display->textureSource());
            engine::Label::setRasterizer(&display->fontRasterizer());
        }
        game.start();
    }
    ~HeadlessBusyGame() { engine::Label::setRasterizer(nullptr); }

    // One frame's input and step (what is timed as the update).
    void update(const std::vector<bench::BusyPlayer::TouchEvent>& touches) {
        for (const auto& t : touches)
            game.engine.handleTouch(t.phase, 0, t.point);
        game.engine.frame(bench::kFrame);
    }
};

void reportSession(benchmark::State& state, const HeadlessBusyGame& g) {
    state.counters["served"] = g.tally.served;
    state.counters["looks"] = static_cast<double>(g.tally.looks.size());
    state.counters["stations"] = static_cast<double>(g.player.stationsUsed().size());
    state.counters["gestures"] = g.player.gestures();
}

void BM_BusySessionUpdate(benchmark::State& state) {
    if (!bench::haveAssets()) return state.SkipWithError("no generated assets");
    engine::setLogToStderr(false);
    std::vector<double> frameSeconds;
    std::unique_ptr<HeadlessBusyGame> g;
    for (auto _ : state) {
        g = std::make_unique<HeadlessBusyGame>();
        frameSeconds.clear();
        frameSeconds.reserve(bench::kSessionFrames);
        for (int f = 0; f < bench::kSessionFrames; ++f) {
            const auto touches = g->player.next(g->game.kitchen());
            const auto a = Clock::now();
            g->update(touches);
            const auto b = Clock::now();
            frameSeconds.push_back(seconds(a, b));
            g->tally.look(g->game.kitchen());
        }
        state.SetIterationTime(std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0));
    }
    engine::setLogToStderr(true);
    const double total = std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0);
    state.counters["update_avg_us"] = total / static_cast<double>(frameSeconds.size()) * 1e6;
    state.counters["update_max_us"] = *std::max_element(frameSeconds.begin(), frameSeconds.end()) * 1e6;
    state.counters["frames_over_200us"] = static_cast<double>(
        std::count_if(frameSeconds.begin(), frameSeconds.end(), [](double s) { return s > 200e-6; }));
    state.counters["realtime_x"] = static_cast<double>(frameSeconds.size()) * bench::kFrame / total;
    reportSession(state, *g);
}
BENCHMARK(BM_BusySessionUpdate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Passes every quad on to the real renderer and keeps a copy for the floor's replay.
class RecordingRenderer : public engine::Renderer {
public:
    struct Quad {
        engine::Texture* texture;
        engine::Vertex v[4];
    };
    explicit RecordingRenderer(engine::Renderer& inner) : inner_(inner) {}
    void beginFrame(engine::Color4B clear) override {
        quads.clear();
        clearColour = clear;
        inner_.beginFrame(clear);
    }
    void drawQuad(engine::Texture* texture, const engine::Vertex quad[4]) override {
        quads.push_back({texture, {quad[0], quad[1], quad[2], quad[3]}});
        inner_.drawQuad(texture, quad);
    }
    void endFrame() override { inner_.endFrame(); }

    std::vector<Quad> quads;
    engine::Color4B clearColour{0, 0, 0, 255};

private:
    engine::Renderer& inner_;
};

// The floor: the recorded frame drawn with plain SDL copies; pictures without a transparent
// pixel (known since they were loaded) unblended, as a program that knows its pictures would.
class CopyFloor {
public:
    // Into `target` (null: the renderer's own output).
    void draw(SDL_Renderer* r, const RecordingRenderer& frame, SDL_Texture* target = nullptr) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, frame.clearColour.r, frame.clearColour.g, frame.clearColour.b, 255);
        SDL_RenderClear(r);
        for (const auto& q : frame.quads)
            copy(r, q);
        SDL_RenderFlush(r);
        SDL_SetRenderTarget(r, nullptr);
    }

private:
    void copy(SDL_Renderer* r, const RecordingRenderer::Quad& q) {
        const engine::Vertex* v = q.v;
        if (v[0].a == 0 || !q.texture) return;  // a plain program skips what it hides
        auto* sdl = static_cast<engine::SdlTexture*>(q.texture);
        SDL_Texture* tex = sdl->handle();
        if (!tex) return;
        const float tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
        const float u0 = std::fmin(v[0].u, v[2].u), u1 = std::fmax(v[0].u, v[2].u);
        const float v0 = std::fmin(v[0].v, v[2].v), v1 = std::fmax(v[0].v, v[2].v);
        const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                           static_cast<int>(std::lround((u1 - u0) * tw)),
                           static_cast<int>(std::lround((v1 - v0) * th))};
        // Screen corners (y down).
        const float x0 = v[0].x, y0 = 640 - v[0].y, x1 = v[1].x, y1 = 640 - v[1].y, x3 = v[3].x, y3 = 640 - v[3].y;
        const float w = std::hypot(x1 - x0, y1 - y0), h = std::hypot(x3 - x0, y3 - y0);
        const float cx = (x1 + x3) / 2, cy = (y1 + y3) / 2;
        const double angle = std::atan2(y1 - y0, x1 - x0) * 180.0 / 3.14159265358979;
        int flip = SDL_FLIP_NONE;
        if (v[1].u < v[0].u) flip |= SDL_FLIP_HORIZONTAL;
        if (v[3].v < v[0].v) flip |= SDL_FLIP_VERTICAL;

        SDL_BlendMode previous;
        SDL_GetTextureBlendMode(tex, &previous);
        SDL_SetTextureBlendMode(tex, q.texture->isOpaque() && v[0].a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(tex, v[0].a);
        SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
        if (angle == 0 && flip == SDL_FLIP_NONE) {
            const SDL_Rect dst{static_cast<int>(std::lround(cx - w / 2)), static_cast<int>(std::lround(cy - h / 2)),
                               static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
            SDL_RenderCopy(r, tex, &src, &dst);
        } else {
            const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
            SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureBlendMode(tex, previous);
    }
};

// Bytes a frame wrote: each quad's box (in pixels, y down) inside each rectangle drawn,
// four bytes a pixel, plus the clear of the rectangles.
size_t overdrawBytes(const RecordingRenderer& frame, const std::vector<engine::FrameDamage::Area>& areas) {
    double pixels = 0;
    for (const auto& a : areas) {
        pixels += static_cast<double>(a.w) * a.h;
        for (const auto& q : frame.quads) {
            if (q.v[0].a == 0 && q.v[1].a == 0 && q.v[2].a == 0 && q.v[3].a == 0) continue;
            float x0 = q.v[0].x, x1 = x0, y0 = 640 - q.v[0].y, y1 = y0;
            for (const auto& v : q.v) {
                x0 = std::min(x0, v.x);
                x1 = std::max(x1, v.x);
                y0 = std::min(y0, 640 - v.y);
                y1 = std::max(y1, 640 - v.y);
            }
            const double w = std::min<double>(x1, a.x + a.w) - std::max<double>(x0, a.x);
            const double h = std::min<double>(y1, a.y + a.h) - std::max<double>(y0, a.y);
            if (w > 0 && h > 0) pixels += w * h;
        }
    }
    return static_cast<size_t>(pixels) * 4;
}

// Writes n bytes into a frame-sized buffer, wrapping round, as one memcpy per frame's worth.
class FrameCopier {
public:
    FrameCopier() : from_(kBytes, 7), to_(kBytes, 0) {}
    void copy(size_t n) {
        while (n > 0) {
            const size_t chunk = std::min(n, kBytes);
            std::memcpy(to_.data(), from_.data(), chunk);
            n -= chunk;
        }
        benchmark::DoNotOptimize(to_.data());
        benchmark::ClobberMemory();
    }

private:
    static constexpr size_t kBytes = size_t{960} * 640 * 4;
    std::vector<unsigned char> from_, to_;
};

void BM_BusySessionDrawn(benchmark::State& state) {
    if (!bench::haveAssets()) return state.SkipWithError("no generated assets");
    engine::setLogToStderr(false);
    std::vector<double> drawSeconds, memcpySeconds;
    std::vector<size_t> overdraw;
    double damagedShare = 0;
    double runQuads = 0, allQuads = 0;
    FrameCopier copier;
    std::vector<double> gameSeconds, floorSeconds;
    std::vector<size_t> quadCounts;
    std::unique_ptr<HeadlessBusyGame> g;
    for (auto _ : state) {
        g = std::make_unique<HeadlessBusyGame>();
        if (!g->display) return state.SkipWithError("no headless display");
        RecordingRenderer recorder(g->display->renderer());
        CopyFloor floor;
        SDL_Renderer* sdl = nullptr;
        SDL_Texture* floorTarget = nullptr;
        gameSeconds.clear();
        floorSeconds.clear();
        quadCounts.clear();
        drawSeconds.clear();
        memcpySeconds.clear();
        overdraw.clear();
        damagedShare = 0;
        runQuads = allQuads = 0;
        engine::SdlRenderer& drawn = g->display->sdlRenderer();
        for (int f = 0; f < bench::kSessionFrames; ++f) {
            const auto touches = g->player.next(g->game.kitchen());
            const auto a = Clock::now();
            g->update(touches);
            const auto a2 = Clock::now();
            g->game.engine.draw(recorder);
            const auto b = Clock::now();
            if (!sdl) {
                for (const auto& q : recorder.quads)
                    if (q.texture) sdl = static_cast<engine::SdlTexture*>(q.texture)->owner();
            }
            // The bytes the frame wrote, copied as the cheapest writer would.
            const size_t bytes = overdrawBytes(recorder, drawn.damagedLastFrame());
            const auto m0 = Clock::now();
            copier.copy(bytes);
            const auto m1 = Clock::now();
            // The floor draws whole frames, into a frame of its own so that the game's
            // next frame builds on the game's last one.
            if (sdl && !floorTarget)
                floorTarget = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 960, 640);
            if (sdl) floor.draw(sdl, recorder, floorTarget);
            const auto c = Clock::now();
            gameSeconds.push_back(seconds(a, b));
            floorSeconds.push_back(seconds(m1, c));
            drawSeconds.push_back(seconds(a2, b));
            memcpySeconds.push_back(seconds(m0, m1));
            overdraw.push_back(bytes);
            damagedShare += static_cast<double>(drawn.damagedPixelsLastFrame()) / (960.0 * 640.0);
            quadCounts.push_back(recorder.quads.size());
            runQuads += drawn.runCopiesLastFrame();
            allQuads += drawn.quadsLastFrame();
            g->tally.look(g->game.kitchen());
        }
        state.SetIterationTime(std::accumulate(gameSeconds.begin(), gameSeconds.end(), 0.0));
        if (floorTarget) SDL_DestroyTexture(floorTarget);
        // The frame as the game drew it, for a look: OVL_BENCH_FRAME=<file.png>.
        if (const char* keep = std::getenv("OVL_BENCH_FRAME")) {
            std::string error;
            g->game.engine.draw(g->display->renderer());
            g->display->saveFrame(keep, error);
            // And the floor's copy of it: OVL_BENCH_FLOOR_FRAME=<file.png>.
            if (const char* keepFloor = std::getenv("OVL_BENCH_FLOOR_FRAME")) {
                recorder.quads.clear();
                g->game.engine.draw(recorder);
                if (sdl) floor.draw(sdl, recorder);
                g->display->saveFrame(keepFloor, error);
            }
        }
    }
    engine::setLogToStderr(true);
    const double gameTotal = std::accumulate(gameSeconds.begin(), gameSeconds.end(), 0.0);
    const double floorTotal = std::accumulate(floorSeconds.begin(), floorSeconds.end(), 0.0);
    std::vector<size_t> order(quadCounts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return quadCounts[a] > quadCounts[b]; });
    double busyGame = 0, busyFloor = 0;
    for (size_t i = 0; i < std::max<size_t>(1, order.size() / 100); ++i) {
        busyGame += gameSeconds[order[i]];
        busyFloor += floorSeconds[order[i]];
    }
    const auto frames = static_cast<double>(gameSeconds.size());
    state.counters["frame_avg_ms"] = gameTotal / frames * 1e3;
    state.counters["floor_avg_ms"] = floorTotal / frames * 1e3;
    state.counters["ratio_to_floor"] = gameTotal / floorTotal;
    state.counters["ratio_busiest"] = busyGame / busyFloor;
    state.counters["sprites_busiest"] = static_cast<double>(quadCounts[order[0]]);
    const double drawTotal = std::accumulate(drawSeconds.begin(), drawSeconds.end(), 0.0);
    const double memcpyTotal = std::accumulate(memcpySeconds.begin(), memcpySeconds.end(), 0.0);
    state.counters["draw_avg_ms"] = drawTotal / frames * 1e3;
    state.counters["memcpy_avg_ms"] = memcpyTotal / frames * 1e3;
    state.counters["ratio_draw_to_memcpy"] = drawTotal / std::max(1e-12, memcpyTotal);
    std::vector<size_t> byOverdraw(overdraw.size());
    std::iota(byOverdraw.begin(), byOverdraw.end(), size_t{0});
    std::sort(byOverdraw.begin(), byOverdraw.end(), [&](size_t a, size_t b) { return overdraw[a] > overdraw[b]; });
    double busyDraw = 0, busyCopy = 0;
    for (size_t i = 0; i < std::max<size_t>(1, byOverdraw.size() / 100); ++i) {
        busyDraw += drawSeconds[byOverdraw[i]];
        busyCopy += memcpySeconds[byOverdraw[i]];
    }
    state.counters["ratio_draw_to_memcpy_busiest"] = busyDraw / std::max(1e-12, busyCopy);
    state.counters["damaged_share"] = damagedShare / frames;
    state.counters["run_copies_share"] = runQuads / std::max(1.0, allQuads);
    reportSession(state, *g);
}
BENCHMARK(BM_BusySessionDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
