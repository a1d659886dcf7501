#pragma once

#include <SDL.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/FrameDamage.h"
#include "engine/backend/sdl/PartRuns.h"
#include "engine/backend/sdl/RunImage.h"
#include "engine/backend/sdl/SdlRenderContext.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/View.h"

namespace engine {

class SdlTexture;

// Draws quads as textured triangles with SDL_RenderGeometry, one call per run of
// consecutive quads of one texture. Fully transparent quads are left out, upright quads
// at their picture's own size are put on whole pixels, and opaque pictures at full
// opacity are drawn without blending. The design area (origin bottom left) maps onto the
// whole render output (origin top left), so the frame is always drawn at its own size
// and stretched to a window afterwards, once.
//
// On a software renderer a rotated but unskewed quad goes through SDL_RenderCopyEx
// instead: SDL rasterises rotated triangles about twenty times slower than it copies,
// while its rotated copy costs about four copies. Upright axis-aligned quads need no such
// help (SDL turns them into plain copies itself); quads whose texture coordinates are
// turned a quarter (frames stored turned in a sheet) do, as SDL 2.26 would copy them
// mirrored.
//
// On a software renderer only what changed is drawn again: the frame's quads are kept
// until its end, compared tile by tile with the frame before (FrameDamage), and only the
// damaged rectangles are cleared and drawn, clipped to them. The pixels are exactly those
// of a full redraw. Anything else that draws into the same output must call invalidate().
//
// Where the output is a surface it can reach (setFrameSurface), a software renderer copies
// upright pictures itself, from runs (RunImage): the pixels SDL would draw, without
// blending the transparent and opaque parts. Scaled ones are stretched once per drawn size
// (PartRuns), as SDL would stretch them on every draw.
class SdlRenderer : public Renderer {
public:
    // `target` is the texture the frame is drawn into, or null for the renderer's own
    // output (a software surface).
    SdlRenderer(SdlRenderContext& context, SDL_Texture* target, Size designSize = View::defaultDesignSize());

    void beginFrame(Color4B clearColour) override;
    void drawQuad(Texture* texture, const Vertex quad[4]) override;
    void endFrame() override;

    // Geometry calls and quads of the last finished frame (for tests and benchmarks).
    // Rotated copies count as draw calls.
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    int quadsLastFrame() const { return lastQuads_; }
    // Fully transparent quads left out, and geometry calls copied without blending.
    int skippedLastFrame() const { return lastSkipped_; }
    int unblendedCallsLastFrame() const { return lastUnblended_; }

    // The surface the renderer's own output is (target null, software renderer): upright
    // copies at a picture's own size are then drawn straight into it from runs.
    void setFrameSurface(SDL_Surface* surface) {
        frame_ = surface;
        plansStale_ = true;
    }
    // On by default where there is a frame surface; off, SDL draws every quad.
    void setRunCopies(bool on) {
        runCopies_ = on;
        plansStale_ = true;
    }
    // Quads of the last frame drawn from runs.
    int runCopiesLastFrame() const { return lastRunDrawn_; }

    // Drawing only what changed (on by default where the renderer is software; a GPU
    // draws whole frames). OVL_FULL_REDRAW=1 in the environment turns it off.
    void setDamageTracking(bool on);
    bool tracksDamage() const { return tracking_; }
    // The next frame is drawn whole.
    void invalidate() { damage_.invalidate(); }
    // The rectangles the last frame drew (its whole size when drawn whole), in output pixels.
    const std::vector<FrameDamage::Area>& damagedLastFrame() const { return lastDamage_; }
    long damagedPixelsLastFrame() const;
    // Frames finished so far.
    uint64_t framesDrawn() const { return framesDrawn_; }

private:
    // A quad in output pixels as the frame will draw it.
    struct Converted {
        Texture* texture;
        SDL_Vertex v[4];
        bool axisAligned;
        bool turnedUv;
        // Drawn from runs (planRuns): the picture's runs, the part shown and where.
        const RunImage* runs = nullptr;
        RunImage::Rect source{0, 0, 0, 0};
        int x = 0, y = 0;
        // Drawn from runs of a part (PartRuns, scaled or not): the part, of the picture
        // whose runs these are.
        const RunImage* partOf = nullptr;
        RunImage::Rect part{0, 0, 0, 0};
    };
    // A quad as it was asked for, to know it again in the next frame.
    // The corners' bits, compared exactly (a corner moved by the least step is moved).
    using QuadBits = std::array<uint64_t, sizeof(Vertex) * 4 / 8>;
    struct Drawn {
        Texture* texture;
        uint64_t serial;
        uint64_t hash;  // inputHash
        QuadBits bits;
    };
    static QuadBits bitsOf(const Vertex quad[4]);
    static uint64_t inputHash(uint64_t serial, const QuadBits& bits);
    // Plans a quad the same as in the last frame when it is asked for the same (tracking
    // damage); false when it is new or changed.
    bool reusePlan(const Drawn& asked);
    void forgetPlans();
    // The runs of a quad planned from a part (PartRuns keeps them for the frame in
    // which they are found).
    const RunImage* findPartRuns(const Converted& q);
    Converted convert(Texture* texture, const Vertex quad[4]) const;
    void emit(const Converted& q);
    // Draws the kept quads in the damaged rectangles.
    void drawDamaged();
    static uint64_t signature(const Converted& q);
    // Appends the tiles the planned run copy `q` covers wholly with opaque pixels, inside
    // `shown` (frame pixels).
    void addCoveredTiles(const Converted& q, uint64_t signature, const SDL_Rect& shown);
    static bool cuttable(const Converted& q);
    void flush();
    // The SDL handle for `texture`, null when it cannot be drawn by this renderer.
    SDL_Texture* resolve(Texture* texture) const;
    // Draws a rotated rectangle with one uniform colour as a rotated copy; false (nothing
    // drawn) for any other quad.
    bool drawRotatedCopy(SDL_Texture* texture, const SDL_Vertex v[4]);
    // Whether `q` is an upright copy that can be drawn from runs (at the picture's own size
    // or stretched); if so, fills in its runs, source and place.
    void planRuns(Converted& q);
    // Draws a planned copy from its runs into the frame surface, clipped to clip_.
    void drawRuns(const Converted& q);
    // The texture's runs, read back and encoded at its first use; null when unusable.
    const RunImage* runsFor(SdlTexture& texture);
    // Clears `area` of the frame to the frame's clear colour.
    void clearArea(const SDL_Rect& area);
    // Whether quad `d` covers every tile of `a` (tile-aligned) with opaque pixels.
    bool coversArea(const FrameDamage::Quad& d, const FrameDamage::Area& a) const;
    // Runs SDL's queued drawing, before the frame's pixels are written directly.
    void settle();
    // Puts an upright quad that shows its texels at exactly their own size on whole
    // pixels, keeping that size; leaves any other quad alone.
    static void snapToPixels(SDL_Vertex v[4], const Texture& texture);

    SdlRenderContext& context_;
    SDL_Texture* target_;
    Size design_;
    float scaleX_ = 1, scaleY_ = 1;

    Texture* batchTexture_ = nullptr;
    SDL_Texture* batchHandle_ = nullptr;
    bool batchDrawable_ = true;
    // The batch's texture is opaque and every quad in it is at full opacity.
    bool batchOpaque_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;

    SDL_Surface* frame_ = nullptr;
    bool runCopies_ = true;
    PartRuns parts_;
    // SDL may hold drawing not yet done in the frame.
    bool sdlPending_ = false;
    SDL_Rect clip_{0, 0, 0, 0};

    bool tracking_ = false;
    Color4B clear_{0, 0, 0, 255};
    int outputW_ = 0, outputH_ = 0;
    std::vector<Converted> kept_;
    std::vector<FrameDamage::Quad> keptDamage_;
    std::vector<Drawn> drawn_;
    // The last frame's kept quads, their damage, covers and inputs, for reusePlan.
    struct {
        std::vector<Converted> kept;
        std::vector<FrameDamage::Quad> damage;
        std::vector<uint32_t> covers;
        std::vector<Drawn> drawn;
        std::vector<std::pair<uint64_t, uint32_t>> byHash;  // (inputHash, index), sorted
        std::vector<uint8_t> used;                          // planned again this frame
    } previous_;
    size_t reuseAt_ = 0;

    // Something a plan depends on changed: the last frame's plans are not used again.
    bool plansStale_ = true;
    // Tiles kept quads cover wholly with opaque pixels (FrameDamage::Quad::coverFirst), and
    // those found before, by quad signature.
    std::vector<uint32_t> covers_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> coverCache_;
    std::vector<RunImage::Span> coverSpans_;
    std::vector<uint8_t> coverOpaque_;
    FrameDamage damage_;
    std::vector<FrameDamage::Area> lastDamage_;
    uint64_t framesDrawn_ = 0;

    int drawCalls_ = 0, quads_ = 0, skipped_ = 0, unblended_ = 0, runDrawn_ = 0;
    int lastDrawCalls_ = 0, lastQuads_ = 0, lastSkipped_ = 0, lastUnblended_ = 0, lastRunDrawn_ = 0;
};

}  // namespace engine
