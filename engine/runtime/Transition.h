#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene change drawn over time. While it runs both scenes are in the engine, input is
// held back, and the incoming scene is the one reported as running.
class Transition : public Scene {
public:
    enum class Kind { CrossFade, FadeViaBlack };
    // Cross-fade: the outgoing scene fades out while the incoming one fades in; a
    // duration of 0 still goes through the transition object and completes on its
    // first frame.
    static Ref<Transition> crossFade(double duration, Scene* incoming);
    // Fade to black over half the time, then in from black.
    static Ref<Transition> fade(double duration, Scene* incoming);

    const char* typeName() const override { return "Transition"; }
    Kind kind() const { return kind_; }
    double duration() const { return duration_; }
    Scene* incoming() const { return incoming_.get(); }
    Scene* outgoing() const { return outgoing_.get(); }

    // Engine use.
    void begin(Scene* outgoing);
    // Returns true when finished.
    bool advance(double dt);
    void drawTransition(Renderer& renderer);

private:
    Kind kind_ = Kind::CrossFade;
    double duration_ = 0;
    double elapsed_ = 0;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
};

}  // namespace engine
