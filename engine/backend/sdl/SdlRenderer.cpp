#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/backend/sdl/SdlTexture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// std::round (halves away from zero) without the call into libm, for the many corners of
// a frame.
float roundHalfAway(float v) {
    if (!(std::fabs(v) < 8388608.0f)) return v;  // whole already (or not a number)
    const auto whole = static_cast<float>(static_cast<int>(v));
    return std::fabs(v - whole) >= 0.5f ? whole + std::copysign(1.0f, v) : whole;
}

void fillRow(uint32_t* row, int n, uint32_t pixel) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 3 < n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
#endif
    for (; i < n; ++i)
        row[i] = pixel;
}

}  // namespace

SdlRenderer::SdlRenderer(SdlRenderContext& context, SDL_Texture* target, Size designSize)
    : context_(context), target_(target), design_(designSize) {
    vertices_.reserve(size_t{4} * 512);
    indices_.reserve(size_t{6} * 512);
    const char* full = std::getenv("OVL_FULL_REDRAW");
    setDamageTracking(!(full && std::strcmp(full, "1") == 0));
}

void SdlRenderer::setDamageTracking(bool on) {
    tracking_ = on && context_.isSoftware();
    damage_.invalidate();
    plansStale_ = true;
}

long SdlRenderer::damagedPixelsLastFrame() const {
    long n = 0;
    for (const FrameDamage::Area& a : lastDamage_)
        n += static_cast<long>(a.w) * a.h;
    return n;
}

void SdlRenderer::beginFrame(Color4B clearColour) {
    SDL_Renderer* r = context_.renderer();
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchHandle_ = nullptr;
    batchDrawable_ = true;
    drawCalls_ = quads_ = skipped_ = unblended_ = runDrawn_ = 0;
    if (!r) return;
    SDL_SetRenderTarget(r, target_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    scaleX_ = design_.width > 0 ? static_cast<float>(w) / design_.width : 1.0f;
    scaleY_ = design_.height > 0 ? static_cast<float>(h) / design_.height : 1.0f;
    if (w != outputW_ || h != outputH_) {
        coverCache_.clear();
        plansStale_ = true;
    }
    outputW_ = w;
    outputH_ = h;
    clip_ = {0, 0, w, h};
    clear_ = clearColour;
    // This frame's quads are planned like the last frame's where they are the same.
    std::swap(previous_.kept, kept_);
    std::swap(previous_.damage, keptDamage_);
    std::swap(previous_.covers, covers_);
    std::swap(previous_.drawn, drawn_);
    if (plansStale_) forgetPlans();
    plansStale_ = false;
    reuseAt_ = 0;
    previous_.byHash.clear();
    for (size_t i = 0; i < previous_.drawn.size(); ++i)
        previous_.byHash.emplace_back(previous_.drawn[i].hash, static_cast<uint32_t>(i));
    std::sort(previous_.byHash.begin(), previous_.byHash.end());
    previous_.used.assign(previous_.drawn.size(), 0);
    kept_.clear();
    keptDamage_.clear();
    covers_.clear();
    drawn_.clear();
    // Nothing of the last frame's part runs is held any more.
    parts_.trim();
    // The frame is cleared where it is drawn again, at its end.
    if (tracking_) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    SDL_RenderClear(r);
    sdlPending_ = true;
    // Untextured quads (the fade through black) blend with their vertex alpha.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderer::resolve(Texture* texture) const {
    auto* sdl = dynamic_cast<SdlTexture*>(texture);
    if (!sdl || sdl->owner() != context_.renderer()) return nullptr;
    return sdl->handle();
}

void SdlRenderer::drawQuad(Texture* texture, const Vertex quad[4]) {
    // Fully transparent quads (hidden faces, unlit lamps) would cost a full blend each.
    if (quad[0].a == 0 && quad[1].a == 0 && quad[2].a == 0 && quad[3].a == 0) {
        ++skipped_;
        return;
    }
    if (!tracking_) {
        Converted q = convert(texture, quad);
        planRuns(q);
        return emit(q);
    }
    const uint64_t serial = texture ? texture->serial() : 0;
    const QuadBits bits = bitsOf(quad);
    const Drawn asked{texture, serial, inputHash(serial, bits), bits};
    if (reusePlan(asked)) return;
    Converted q = convert(texture, quad);
    planRuns(q);
    float minX = q.v[0].position.x, maxX = minX, minY = q.v[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : q.v) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // What is drawn from runs is cut at any edge to the pixels it has uncut.
    const bool cut = q.runs || cuttable(q);
    // A picture copied at its own size on whole pixels touches exactly its rectangle, and
    // of that only where the picture is not transparent (transparent pixels leave the
    // frame as it is, so what moves there changes nothing).
    if (q.runs) {
        const RunImage::Rect shown = q.runs->visible(q.source);
        if (shown.w <= 0 || shown.h <= 0) {
            ++skipped_;
            return;
        }
        minX = static_cast<float>(q.x + shown.x - q.source.x);
        minY = static_cast<float>(q.y + shown.y - q.source.y);
        maxX = minX + static_cast<float>(shown.w);
        maxY = minY + static_cast<float>(shown.h);
    }
    const uint64_t sig = signature(q);
    FrameDamage::Quad d{minX, minY, maxX, maxY, sig, cut, cut && q.texture != nullptr};
    d.coverFirst = static_cast<uint32_t>(covers_.size());
    if (q.runs && q.v[0].color.a == 255) {
        addCoveredTiles(q, sig,
                        {static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX - minX),
                         static_cast<int>(maxY - minY)});
    }
    d.coverCount = static_cast<uint32_t>(covers_.size()) - d.coverFirst;
    kept_.push_back(q);
    keptDamage_.push_back(d);
    drawn_.push_back(asked);
}

SdlRenderer::QuadBits SdlRenderer::bitsOf(const Vertex quad[4]) {
    static_assert(sizeof(Vertex) * 4 % 8 == 0);
    QuadBits bits;
    std::memcpy(bits.data(), quad, sizeof bits);
    return bits;
}

uint64_t SdlRenderer::inputHash(uint64_t serial, const QuadBits& bits) {
    uint64_t h = serial * 0x9e3779b97f4a7c15ULL;
    for (uint64_t word : bits) {
        h = (h ^ word) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    return h;
}

bool SdlRenderer::reusePlan(const Drawn& asked) {
    // The texture is the same one while its serial is (a texture made later at the same
    // address has another).
    const auto same = [&](size_t i) {
        const Drawn& before = previous_.drawn[i];
        return !previous_.used[i] && before.hash == asked.hash && before.texture == asked.texture &&
               before.serial == asked.serial && before.bits == asked.bits;
    };
    // Usually the next of the last frame's quads; otherwise any the same.
    size_t found = previous_.drawn.size();
    if (reuseAt_ < previous_.drawn.size() && same(reuseAt_)) {
        found = reuseAt_;
    } else {
        auto it = std::lower_bound(previous_.byHash.begin(), previous_.byHash.end(),
                                   std::pair<uint64_t, uint32_t>{asked.hash, 0});
        for (; it != previous_.byHash.end() && it->first == asked.hash; ++it) {
            if (same(it->second)) {
                found = it->second;
                break;
            }
        }
    }
    if (found == previous_.drawn.size()) return false;
    previous_.used[found] = 1;
    reuseAt_ = found + 1;
    Converted q = previous_.kept[found];
    if (q.part.w > 0 && !(q.runs = findPartRuns(q))) return false;
    FrameDamage::Quad d = previous_.damage[found];
    const auto covers = previous_.covers.begin() + d.coverFirst;
    d.coverFirst = static_cast<uint32_t>(covers_.size());
    covers_.insert(covers_.end(), covers, covers + d.coverCount);
    kept_.push_back(q);
    keptDamage_.push_back(d);
    drawn_.push_back(asked);
    return true;
}

void SdlRenderer::forgetPlans() {
    previous_.kept.clear();
    previous_.damage.clear();
    previous_.covers.clear();
    previous_.drawn.clear();
    previous_.byHash.clear();
    previous_.used.clear();
}

const RunImage* SdlRenderer::findPartRuns(const Converted& q) {
    const RunImage* own = q.partOf;
    return parts_.find(q.texture->serial(), own->inPlacePixels(), own->width(), own->height(), own->inPlaceStride(),
                       q.part, q.source.w, q.source.h);
}

SdlRenderer::Converted SdlRenderer::convert(Texture* texture, const Vertex quad[4]) const {
    Converted q{};
    q.texture = texture;
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quad[i];
        // Multiplying by exactly 1 keeps axis-aligned quads exactly axis-aligned, which
        // the software renderer turns into plain copies.
        q.v[i] = SDL_Vertex{SDL_FPoint{v.x * scaleX_, (design_.height - v.y) * scaleY_}, SDL_Color{v.r, v.g, v.b, v.a},
                            SDL_FPoint{v.u, v.v}};
    }
    q.axisAligned = q.v[0].position.y == q.v[1].position.y && q.v[0].position.x == q.v[3].position.x;
    // Texture coordinates turned a quarter against the quad (sheet frames stored turned).
    q.turnedUv = q.v[0].tex_coord.y != q.v[1].tex_coord.y;
    if (q.axisAligned && !q.turnedUv && texture) snapToPixels(q.v, *texture);
    return q;
}

uint64_t SdlRenderer::signature(const Converted& q) {
    // Eight bytes at a time (the corners have no padding: 80 bytes).
    static_assert(sizeof q.v % 8 == 0);
    uint64_t h = (q.texture ? q.texture->serial() : 0) * 0x9e3779b97f4a7c15ULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(q.v);
    for (size_t i = 0; i < sizeof q.v; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    return h;
}

bool SdlRenderer::cuttable(const Converted& q) {
    // Copies at the picture's own size and solid rectangles fill each pixel from one texel
    // or one colour whatever the clip; anything scaled, turned or rotated samples relative
    // to its own edges.
    if (!q.axisAligned || q.turnedUv) return false;
    if (!q.texture) return true;
    const float w = q.v[1].position.x - q.v[0].position.x, h = q.v[3].position.y - q.v[0].position.y;
    const float texelsW = std::fabs(q.v[1].tex_coord.x - q.v[0].tex_coord.x) * static_cast<float>(q.texture->width());
    const float texelsH = std::fabs(q.v[3].tex_coord.y - q.v[0].tex_coord.y) * static_cast<float>(q.texture->height());
    return w == roundHalfAway(w) && h == roundHalfAway(h) && std::fabs(w - texelsW) < 0.01f &&
           std::fabs(h - texelsH) < 0.01f && q.v[0].position.x == roundHalfAway(q.v[0].position.x) &&
           q.v[0].position.y == roundHalfAway(q.v[0].position.y);
}

void SdlRenderer::emit(const Converted& q) {
    Texture* texture = q.texture;
    if (texture != batchTexture_ || vertices_.empty()) {
        flush();
        batchTexture_ = texture;
        batchHandle_ = texture ? resolve(texture) : nullptr;
        batchDrawable_ = !texture || batchHandle_;
        batchOpaque_ = texture && texture->isOpaque();
    }
    if (!batchDrawable_) return;
    if (batchHandle_ && q.runs) {
        drawRuns(q);
        ++quads_;
        ++runDrawn_;
        return;
    }
    if (batchOpaque_) {
        for (int i = 0; i < 4; ++i)
            batchOpaque_ = batchOpaque_ && q.v[i].color.a == 255;
    }
    if (context_.isSoftware() && batchHandle_ && (!q.axisAligned || q.turnedUv)) {
        flush();
        if (drawRotatedCopy(batchHandle_, q.v)) {
            sdlPending_ = true;
            ++quads_;
            ++drawCalls_;
            return;
        }
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), q.v, q.v + 4);
    // Corners come TL, TR, BR, BL: triangles 0-1-2 and 0-2-3 are the pattern SDL's
    // software path recognises as a rectangle and copies. SDL 2.26 copies an axis-aligned
    // quad with turned texture coordinates mirrored instead of turned, so such a quad
    // (only reached here when it could not be copied above) is split along the other
    // diagonal, which SDL leaves to its triangle rasteriser.
    const bool avoidRectangle = context_.isSoftware() && q.axisAligned && q.turnedUv;
    const int upright[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    const int split[6] = {base, base + 1, base + 3, base + 1, base + 2, base + 3};
    const int* idx = avoidRectangle ? split : upright;
    indices_.insert(indices_.end(), idx, idx + 6);
    ++quads_;
}

void SdlRenderer::drawDamaged() {
    SDL_Renderer* r = context_.renderer();
    const uint64_t clearSignature =
        (uint64_t{clear_.r} << 24) | (uint64_t{clear_.g} << 16) | (uint64_t{clear_.b} << 8) | clear_.a;
    const std::vector<FrameDamage::Area>& areas =
        damage_.update(outputW_, outputH_, keptDamage_, clearSignature, covers_);
    lastDamage_ = areas;
    const auto reaches = [](const FrameDamage::Quad& d, const FrameDamage::Area& a) {
        return !(d.maxX + 2 < static_cast<float>(a.x) || d.minX - 2 > static_cast<float>(a.x + a.w) ||
                 d.maxY + 2 < static_cast<float>(a.y) || d.minY - 2 > static_cast<float>(a.y + a.h));
    };
    for (const FrameDamage::Area& a : areas) {
        const SDL_Rect clip{a.x, a.y, a.w, a.h};
        SDL_RenderSetClipRect(r, &clip);
        clip_ = clip;
        size_t first = 0;
        while (first < kept_.size() && !reaches(keptDamage_[first], a))
            ++first;
        // Under a picture that covers the whole area with opaque pixels (the background,
        // mostly) the clear would be drawn over at once.
        if (first == kept_.size() || !coversArea(keptDamage_[first], a)) clearArea(clip);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (size_t i = first; i < kept_.size(); ++i) {
            if (reaches(keptDamage_[i], a)) emit(kept_[i]);
        }
        flush();
        batchTexture_ = nullptr;
    }
    SDL_RenderSetClipRect(r, nullptr);
    clip_ = {0, 0, outputW_, outputH_};
}

bool SdlRenderer::coversArea(const FrameDamage::Quad& d, const FrameDamage::Area& a) const {
    constexpr int kTile = FrameDamage::kTile;
    const int columns = (outputW_ + kTile - 1) / kTile;
    const int tx0 = a.x / kTile, ty0 = a.y / kTile;
    const int tx1 = (a.x + a.w - 1) / kTile, ty1 = (a.y + a.h - 1) / kTile;
    const auto need = static_cast<uint32_t>((tx1 - tx0 + 1) * (ty1 - ty0 + 1));
    if (a.w <= 0 || a.h <= 0 || a.x % kTile != 0 || a.y % kTile != 0 || d.coverCount < need) return false;
    // A quad's covered tiles are listed in ascending order (row by row).
    const auto first = covers_.begin() + d.coverFirst, last = first + d.coverCount;
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            if (!std::binary_search(first, last, static_cast<uint32_t>(ty * columns + tx))) return false;
        }
    }
    return true;
}

void SdlRenderer::clearArea(const SDL_Rect& area) {
    SDL_Renderer* r = context_.renderer();
    if (runCopies_ && frame_ && !target_ && frame_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Straight into the frame: the pixel SDL's unblended fill writes, without a trip
        // through its command queue for each rectangle.
        settle();
        const int x0 = std::max(0, area.x), x1 = std::min(frame_->w, area.x + area.w);
        const int y0 = std::max(0, area.y), y1 = std::min(frame_->h, area.y + area.h);
        const uint32_t pixel =
            (uint32_t{clear_.a} << 24) | (uint32_t{clear_.r} << 16) | (uint32_t{clear_.g} << 8) | clear_.b;
        if (SDL_MUSTLOCK(frame_)) SDL_LockSurface(frame_);
        for (int y = y0; y < y1 && x0 < x1; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame_->pixels) +
                                                        static_cast<ptrdiff_t>(y) * frame_->pitch);
            fillRow(row + x0, x1 - x0, pixel);
        }
        if (SDL_MUSTLOCK(frame_)) SDL_UnlockSurface(frame_);
        return;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderFillRect(r, &area);
    sdlPending_ = true;
}

void SdlRenderer::snapToPixels(SDL_Vertex v[4], const Texture& texture) {
    // An upright quad drawn at its picture's own size, but at a fractional place, has its
    // edges truncated by SDL to one pixel less than the source: the picture loses a row
    // and SDL takes its slow scaling path. Placed on whole pixels it is a plain copy.
    const float w = v[1].position.x - v[0].position.x, h = v[3].position.y - v[0].position.y;
    const float texelsW = std::fabs(v[1].tex_coord.x - v[0].tex_coord.x) * static_cast<float>(texture.width());
    const float texelsH = std::fabs(v[3].tex_coord.y - v[0].tex_coord.y) * static_cast<float>(texture.height());
    constexpr float kTolerance = 0.01f;
    if (std::fabs(std::fabs(w) - texelsW) > kTolerance || std::fabs(std::fabs(h) - texelsH) > kTolerance) return;
    const float x0 = roundHalfAway(v[0].position.x), y0 = roundHalfAway(v[0].position.y);
    const float x1 = x0 + roundHalfAway(w), y1 = y0 + roundHalfAway(h);
    v[0].position = {x0, y0};
    v[1].position = {x1, y0};
    v[2].position = {x1, y1};
    v[3].position = {x0, y1};
}

bool SdlRenderer::drawRotatedCopy(SDL_Texture* texture, const SDL_Vertex v[4]) {
    for (int i = 1; i < 4; ++i) {
        if (!sameColour(v[i].color, v[0].color)) return false;
    }
    const SDL_FPoint p0 = v[0].position, p1 = v[1].position, p2 = v[2].position, p3 = v[3].position;
    const SDL_FPoint top{p1.x - p0.x, p1.y - p0.y};   // along the quad's top edge
    const SDL_FPoint left{p3.x - p0.x, p3.y - p0.y};  // down its left edge
    const float topLength = std::hypot(top.x, top.y), leftLength = std::hypot(left.x, left.y);
    if (topLength < 0.5f || leftLength < 0.5f) return false;
    const float tolerance = 1e-3f * (topLength + leftLength);
    // A rectangle: opposite corner where the edges meet, edges at right angles (no skew).
    if (std::fabs(p0.x + top.x + left.x - p2.x) > tolerance || std::fabs(p0.y + top.y + left.y - p2.y) > tolerance) {
        return false;
    }
    if (std::fabs(top.x * left.x + top.y * left.y) > 1e-3f * topLength * leftLength) return false;

    // The texture rect must be axis-aligned in the texture, with u running along one edge
    // and v along the other: upright, or turned a quarter as sheets store some frames.
    const SDL_FPoint t0 = v[0].tex_coord, t1 = v[1].tex_coord, t2 = v[2].tex_coord, t3 = v[3].tex_coord;
    if (t2.x != t1.x + t3.x - t0.x || t2.y != t1.y + t3.y - t0.y) return false;
    const bool upright = t1.y == t0.y && t3.x == t0.x;
    const bool turned = t1.x == t0.x && t3.y == t0.y;
    if (!upright && !turned) return false;
    const float du = upright ? t1.x - t0.x : t3.x - t0.x;
    const float dv = upright ? t3.y - t0.y : t1.y - t0.y;
    if (du == 0 || dv == 0) return false;
    // Screen edges along which u and v grow.
    const SDL_FPoint uEdge = upright ? top : left, vEdge = upright ? left : top;
    const float uLength = upright ? topLength : leftLength, vLength = upright ? leftLength : topLength;
    const SDL_FPoint uDir{uEdge.x * (du > 0 ? 1 : -1), uEdge.y * (du > 0 ? 1 : -1)};
    const SDL_FPoint vDir{vEdge.x * (dv > 0 ? 1 : -1), vEdge.y * (dv > 0 ? 1 : -1)};

    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    const SDL_Rect src{static_cast<int>(std::lround(std::fmin(t0.x, t2.x) * texW)),
                       static_cast<int>(std::lround(std::fmin(t0.y, t2.y) * texH)),
                       static_cast<int>(std::lround(std::fabs(du) * texW)),
                       static_cast<int>(std::lround(std::fabs(dv) * texH))};
    if (src.w <= 0 || src.h <= 0) return false;
    // SDL rotates clockwise (y down) and turns the source's x axis to the angle; its y axis
    // then points a quarter further round. Where v grows the other way, flip vertically.
    double angle = std::atan2(uDir.y, uDir.x) * 180.0 / 3.14159265358979;
    const double quarters = std::round(angle / 90.0);
    // Exact quarter turns take SDL's lossless and much faster 90-degree path.
    if (std::fabs(angle - quarters * 90.0) < 1e-4) angle = quarters * 90.0;
    const double rad = angle * 3.14159265358979 / 180.0;
    const bool flipV = -std::sin(rad) * vDir.x + std::cos(rad) * vDir.y < 0;

    const float cx = (p0.x + p2.x) / 2, cy = (p0.y + p2.y) / 2;
    const SDL_FRect dst{cx - uLength / 2, cy - vLength / 2, uLength, vLength};
    SDL_Renderer* r = context_.renderer();
    const SDL_Color c = v[0].color;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(r, texture, &src, &dst, angle, nullptr, flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // Geometry takes its colour from the vertices, but other copies would inherit these.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    SDL_Renderer* r = context_.renderer();
    if (r && batchDrawable_) {
        // Opaque pictures at full opacity are copied without blending, several times
        // faster on the software renderer. The texture blends again afterwards: its mode
        // is read when a draw is queued, and rotated copies need blending for their corners.
        const bool unblended = batchHandle_ && batchOpaque_;
        if (unblended) SDL_SetTextureBlendMode(batchHandle_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(r, batchHandle_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        if (unblended) SDL_SetTextureBlendMode(batchHandle_, SDL_BLENDMODE_BLEND);
        sdlPending_ = true;
        ++drawCalls_;
        if (unblended) ++unblended_;
    }
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::endFrame() {
    if (tracking_ && context_.renderer()) {
        drawDamaged();
    } else {
        lastDamage_.assign(1, FrameDamage::Area{0, 0, outputW_, outputH_});
    }
    flush();
    batchTexture_ = nullptr;
    batchHandle_ = nullptr;
    if (SDL_Renderer* r = context_.renderer()) SDL_RenderFlush(r);
    sdlPending_ = false;
    ++framesDrawn_;
    lastDrawCalls_ = drawCalls_;
    lastQuads_ = quads_;
    lastSkipped_ = skipped_;
    lastUnblended_ = unblended_;
    lastRunDrawn_ = runDrawn_;
}

void SdlRenderer::settle() {
    if (!sdlPending_) return;
    if (SDL_Renderer* r = context_.renderer()) SDL_RenderFlush(r);
    sdlPending_ = false;
}

void SdlRenderer::addCoveredTiles(const Converted& q, uint64_t signature, const SDL_Rect& shown) {
    constexpr int kTile = FrameDamage::kTile;
    if (shown.w < kTile || shown.h < kTile) return;
    // The same quad in the same place covers the same tiles (only the frame size could
    // change that, and it empties the cache).
    if (auto found = coverCache_.find(signature); found != coverCache_.end()) {
        covers_.insert(covers_.end(), found->second.begin(), found->second.end());
        return;
    }
    if (coverCache_.size() > 4096) coverCache_.clear();
    std::vector<uint32_t>& tiles = coverCache_[signature];
    const int columns = (outputW_ + kTile - 1) / kTile;
    const int tx0 = std::max(0, (shown.x + kTile - 1) / kTile), ty0 = std::max(0, (shown.y + kTile - 1) / kTile);
    // The tile columns lying wholly inside, as picture columns.
    coverSpans_.clear();
    for (int tx = tx0; tx * kTile < outputW_; ++tx) {
        const int left = tx * kTile, right = std::min(outputW_, left + kTile);
        if (right > shown.x + shown.w) break;
        coverSpans_.push_back({q.source.x + left - q.x, q.source.x + right - q.x});
    }
    const int count = static_cast<int>(coverSpans_.size());
    for (int ty = ty0; ty * kTile < outputH_ && count > 0; ++ty) {
        const int top = ty * kTile, bottom = std::min(outputH_, top + kTile);
        if (bottom > shown.y + shown.h) break;
        coverOpaque_.assign(coverSpans_.size(), 1);
        for (int y = top; y < bottom; ++y) {
            if (!q.runs->keepOpaqueAcross(q.source.y + y - q.y, coverSpans_.data(), count, coverOpaque_.data())) break;
        }
        for (int k = 0; k < count; ++k) {
            if (coverOpaque_[static_cast<size_t>(k)]) tiles.push_back(static_cast<uint32_t>(ty * columns + tx0 + k));
        }
    }
    covers_.insert(covers_.end(), tiles.begin(), tiles.end());
}

void SdlRenderer::planRuns(Converted& q) {
    q.runs = nullptr;
    if (!runCopies_ || !frame_ || target_ || !context_.isSoftware() || !q.texture || !q.axisAligned || q.turnedUv)
        return;
    const SDL_Vertex* v = q.v;
    // One colour (SDL interpolates differing corner colours over triangles) ...
    for (int i = 1; i < 4; ++i) {
        if (!sameColour(v[i].color, v[0].color)) return;
    }
    // ... an upright rectangle, unflipped (SDL copies such a quad as a rectangle) ...
    const float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    if (v[1].position.x != x1 || v[1].position.y != y0 || v[3].position.x != x0 || v[3].position.y != y1) return;
    if (!(x1 > x0 && y1 > y0) || !(std::fabs(x0) < 1e6f && std::fabs(y0) < 1e6f && x1 - x0 < 1e6f && y1 - y0 < 1e6f))
        return;
    const SDL_FPoint t0 = v[0].tex_coord, t2 = v[2].tex_coord;
    if (v[1].tex_coord.x != t2.x || v[1].tex_coord.y != t0.y || v[3].tex_coord.x != t0.x || v[3].tex_coord.y != t2.y)
        return;
    if (!(t0.x >= 0 && t0.y >= 0 && t2.x <= 1 && t2.y <= 1 && t2.x > t0.x && t2.y > t0.y)) return;
    auto* texture = dynamic_cast<SdlTexture*>(q.texture);
    if (!texture || texture->owner() != context_.renderer()) return;
    // The source rectangle in texels and the place in pixels, truncated as SDL's software
    // renderer truncates them (in the same float steps) ...
    const int texW = q.texture->width(), texH = q.texture->height();
    const int sx = static_cast<int>(t0.x * static_cast<float>(texW)),
              sy = static_cast<int>(t0.y * static_cast<float>(texH));
    const float uEnd = t2.x * static_cast<float>(texW), vEnd = t2.y * static_cast<float>(texH);
    const int sw = static_cast<int>(uEnd - static_cast<float>(sx)),
              sh = static_cast<int>(vEnd - static_cast<float>(sy));
    const float w = x1 - x0, h = y1 - y0;
    const int dx = static_cast<int>(x0), dy = static_cast<int>(y0), dw = static_cast<int>(w), dh = static_cast<int>(h);
    // ... a part of the picture, on the frame (SDL leaves out a copy that misses it).
    if (sw <= 0 || sh <= 0 || sx + sw > texW || sy + sh > texH) return;
    if (std::fmax(x0, 0.0f) >= std::fmin(x0 + w, static_cast<float>(outputW_)) ||
        std::fmax(y0, 0.0f) >= std::fmin(y0 + h, static_cast<float>(outputH_)))
        return;
    const RunImage* own = runsFor(*texture);
    if (!own) return;
    q.x = dx;
    q.y = dy;
    const bool whole = sx == 0 && sy == 0 && sw == texW && sh == texH;
    if (sw == dw && sh == dh && (whole || !own->inPlacePixels())) {
        // At its own size: SDL copies the texels as they are.
        q.runs = own;
        q.source = {sx, sy, sw, sh};
        return;
    }
    // A part at its own size gets runs of its own (PartRuns). Scaled: SDL stretches
    // the part to the drawn size, then copies that; made once per size from the picture's
    // own pixels (read in place).
    if (dw <= 0 || dh <= 0 || !own->inPlacePixels()) return;
    q.partOf = own;
    q.part = {sx, sy, sw, sh};
    q.source = {0, 0, dw, dh};
    q.runs = findPartRuns(q);
}

void SdlRenderer::drawRuns(const Converted& q) {
    // Earlier quads of this batch and anything SDL still holds come first.
    flush();
    settle();
    const SDL_Color c = q.v[0].color;
    const RunImage::Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    if (SDL_MUSTLOCK(frame_)) SDL_LockSurface(frame_);
    q.runs->draw(q.source, q.x, q.y, static_cast<uint32_t*>(frame_->pixels), frame_->pitch / 4, clip,
                 {c.r, c.g, c.b, c.a});
    if (SDL_MUSTLOCK(frame_)) SDL_UnlockSurface(frame_);
}

const RunImage* SdlRenderer::runsFor(SdlTexture& texture) {
    if (texture.runsTried()) return texture.runs();
    texture.setRuns(nullptr);
    SDL_Renderer* r = context_.renderer();
    SDL_Texture* handle = texture.handle();
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    // The blends RunImage matches are SDL's between ARGB8888 pixels.
    if (!r || !handle || SDL_QueryTexture(handle, &format, &access, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || frame_->format->format != SDL_PIXELFORMAT_ARGB8888 || w <= 0 || h <= 0)
        return nullptr;
    // A streaming texture of the software renderer is a surface whose memory lives as long
    // as the texture; locking it hands out that memory, which holds the pixels it was given
    // (pictures are decoded straight into it), so the runs read it in place.
    void* locked = nullptr;
    int pitch = 0;
    if (context_.isSoftware() && access == SDL_TEXTUREACCESS_STREAMING &&
        SDL_LockTexture(handle, nullptr, &locked, &pitch) == 0) {
        SDL_UnlockTexture(handle);
        if (locked && pitch % 4 == 0) {
            texture.setRuns(std::make_unique<RunImage>(
                RunImage::over(static_cast<const uint32_t*>(locked), w, h, static_cast<size_t>(pitch) / 4)));
            return texture.runs();
        }
    }
    // Otherwise the pixels, copied unblended into a target of their own and read back, a
    // band of rows at a time (a large sheet is never held whole a second time).
    constexpr int kBand = 64;
    const int band = std::min(h, kBand);
    SDL_Texture* copy = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, band);
    if (!copy) return nullptr;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(band));
    auto image = std::make_unique<RunImage>(w);
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(handle, &blend);
    SDL_SetRenderTarget(r, copy);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
    bool read = true;
    for (int y = 0; y < h && read; y += band) {
        const int rows = std::min(band, h - y);
        const SDL_Rect from{0, y, w, rows}, to{0, 0, w, rows};
        read = SDL_RenderCopy(r, handle, &from, &to) == 0 &&
               SDL_RenderReadPixels(r, &to, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
        if (read) image->addRows(pixels.data(), rows);
    }
    SDL_SetTextureBlendMode(handle, blend);
    SDL_SetRenderTarget(r, previous);
    SDL_DestroyTexture(copy);
    // Back on the frame: its clip is where this frame is being drawn.
    if (clip_.x != 0 || clip_.y != 0 || clip_.w != outputW_ || clip_.h != outputH_) SDL_RenderSetClipRect(r, &clip_);
    if (read) texture.setRuns(std::move(image));
    return texture.runs();
}

}  // namespace engine
