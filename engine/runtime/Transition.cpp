/*
 * Blends an outgoing scene into an incoming one by elapsed time. A factory fixes the style, the
 * duration and the incoming scene; begin() then supplies the outgoing scene and restarts the
 * clock, advance() adds frame time, and drawTransition() derives the progress from that clock
 * without changing it.
 */
#include "engine/runtime/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ReleasePool.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/NodeContext.h"
#include "engine/scene/NodeRuntime.h"

namespace engine {

namespace {

Ref<Transition> makeTransition(Ref<Transition> t) {
    return autorelease(std::move(t));
}

// A solid quad over the whole design area (a null texture draws a solid colour).
void drawBlack(Renderer& renderer, float alpha) {
    const NodeContext* context = NodeContext::current();
    if (!context) return;
    const Size size = context->visibleSize();
    const Vec2 o = context->visibleOrigin();
    // Clamped before scaling, because a value above 1 would wrap in the byte: 1.2 gives 306,
    // stored as 50.
    const auto a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    const Vertex quad[4] = {{o.x, o.y + size.height, 0, 0, 0, a, 0, 0},
                            {o.x + size.width, o.y + size.height, 0, 0, 0, a, 1, 0},
                            {o.x + size.width, o.y, 0, 0, 0, a, 1, 1},
                            {o.x, o.y, 0, 0, 0, a, 0, 1}};
    renderer.drawQuad(nullptr, quad);
}

}  // namespace

Ref<Transition> Transition::crossFade(double duration, Scene* incoming) {
    Ref<Transition> t(new Transition());
    t->kind_ = Kind::CrossFade;
    t->duration_ = std::max(0.0, duration);
    t->incoming_ = incoming;
    return makeTransition(std::move(t));
}

Ref<Transition> Transition::fade(double duration, Scene* incoming) {
    Ref<Transition> t(new Transition());
    t->kind_ = Kind::FadeViaBlack;
    t->duration_ = std::max(0.0, duration);
    t->incoming_ = incoming;
    return makeTransition(std::move(t));
}

void Transition::begin(Scene* outgoing) {
    outgoing_ = outgoing;
    elapsed_ = 0;
}

bool Transition::advance(double dt) {
    elapsed_ += dt;
    return elapsed_ + kTimeEpsilon >= duration_;
}

void Transition::drawTransition(Renderer& renderer) {
    // A zero duration counts as complete, which also avoids dividing by zero; the clamp covers a
    // last frame that runs past the duration.
    const float p = duration_ > 0 ? static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)) : 1.0f;
    const AffineTransform identity = AffineTransform::identity();
    if (kind_ == Kind::CrossFade) {
        if (outgoing_) outgoing_->visit(renderer, identity, 1.0f - p);
        if (incoming_) incoming_->visit(renderer, identity, p);
        return;
    }
    // At p = 0.25 the black is half opaque over the outgoing scene; at p = 0.5 it is fully opaque,
    // which hides the switch to the incoming one.
    if (p < 0.5f) {
        if (outgoing_) outgoing_->visit(renderer, identity, 1.0f);
        drawBlack(renderer, p * 2);
    } else {
        if (incoming_) incoming_->visit(renderer, identity, 1.0f);
        drawBlack(renderer, (1.0f - p) * 2);
    }
}

}  // namespace engine
