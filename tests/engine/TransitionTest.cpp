// Transitions: the incoming scene reports as running, input is held back, both scenes are
// stepped and drawn, and duration 0 completes on the first frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Transition.h"
#include "engine/scene/Touch.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

// Starts transitions between two scenes that each hold one sprite, then steps frames and reads the
// drawn alphas to see how far the change has gone. The fixture's scene is the outgoing one and
// `incoming` the other; their texture names tell them apart in the recorded quads. The frame that
// takes up the request shows progress zero, so a transition of n frames needs n + 1 steps to
// finish. alphas() draws without stepping and refreshes `order`, so `order` describes the latest
// call.
class Transitions : public EngineTest {
protected:
    Transitions() {
        scene->addChild(sprite("old.png", 8, 8));
        incoming = Scene::create();
        incoming->addChild(sprite("new.png", 8, 8));
    }
    // The alpha of each scene's sprite (and of the black veil) in one drawn frame.
    std::map<std::string, int> alphas() {
        RecordingRenderer renderer;
        engine.draw(renderer);
        std::map<std::string, int> out;
        for (const auto& q : renderer.quads)
            out[q.texture.empty() ? "black" : q.texture] = q.v[0].a;
        // Back to front, as drawn. The veil has no texture and appears here as an empty name,
        // while the map calls it "black".
        order = renderer.textures();
        return out;
    }
    Ref<Scene> incoming;
    std::vector<std::string> order;
};

TEST_F(Transitions, CrossFadeRunsBothScenesAndRampsTheirAlphas) {
    int oldTicks = 0, newTicks = 0;
    // An interval of 0 ticks once a frame, which makes the counter a count of frames stepped.
    scene->schedule([&](float) { ++oldTicks; }, 0, "old");
    incoming->schedule([&](float) { ++newTicks; }, 0, "new");
    engine.replaceScene(Transition::crossFade(0.5, incoming));
    run(1);
    ASSERT_NE(engine.getActiveTransition(), nullptr);
    EXPECT_EQ(engine.getRunningScene(), incoming.get());
    EXPECT_TRUE(scene->isRunning());
    auto a = alphas();
    EXPECT_EQ(order, (std::vector<std::string>{"old.png", "new.png"}));
    EXPECT_EQ(a["old.png"], 255);
    EXPECT_EQ(a["new.png"], 0);
    run(15);  // half way
    a = alphas();
    // 15 of 30 frames is one half, and half of 255 is 127.5, hence the tolerance of 1.
    EXPECT_NEAR(a["old.png"], 128, 1);
    EXPECT_NEAR(a["new.png"], 128, 1);
    EXPECT_EQ(oldTicks, 16);
    EXPECT_EQ(newTicks, 15) << "the incoming scene steps from the frame after it entered";
    run(14);
    // 29 of 30 frames have passed, so the transition must still be there; the next step ends it.
    EXPECT_NE(engine.getActiveTransition(), nullptr);
    run(1);  // 0.5 s after the transition began
    EXPECT_EQ(engine.getActiveTransition(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    a = alphas();
    EXPECT_EQ(order, std::vector<std::string>{"new.png"});
    EXPECT_EQ(a["new.png"], 255);
}

// The veil darkens over the old scene in the first half and clears over the new one in the second.
// At 15 of 60 frames it is halfway to black, at 45 halfway back, so both read about 128. The
// scenes keep full alpha throughout.
TEST_F(Transitions, FadeGoesThroughBlack) {
    engine.replaceScene(Transition::fade(1.0, incoming));
    run(1);
    auto a = alphas();
    EXPECT_EQ(order, (std::vector<std::string>{"old.png", ""}));
    EXPECT_EQ(a["black"], 0);
    run(15);  // a quarter
    a = alphas();
    EXPECT_NEAR(a["black"], 128, 1);
    EXPECT_EQ(a["old.png"], 255);
    run(30);  // three quarters
    a = alphas();
    EXPECT_EQ(order, (std::vector<std::string>{"new.png", ""}));
    EXPECT_NEAR(a["black"], 128, 1);
    run(15);
    EXPECT_EQ(engine.getActiveTransition(), nullptr);
}

TEST_F(Transitions, BlackVeilCoversTheDesignArea) {
    engine.replaceScene(Transition::fade(1.0, incoming));
    run(20);
    RecordingRenderer renderer;
    engine.draw(renderer);
    // The last quad is the topmost, so the veil covers whatever the scene drew.
    ASSERT_EQ(renderer.quads.back().texture, "");
    const Vertex* v = renderer.quads.back().v;
    // Corner 0 is the top left and corner 2 the bottom right, which together span 960 by 640.
    EXPECT_TRUE(near(Vec2(v[0].x, v[0].y), Vec2(0, 640)));
    EXPECT_TRUE(near(Vec2(v[2].x, v[2].y), Vec2(960, 0)));
}

// Touches during a transition go nowhere; keys wait for its end and go to the arriving
// scene, in order, never to the one that is leaving.
TEST_F(Transitions, TouchesAreHeldBackAndKeysWaitForTheArrivingScene) {
    int touches = 0;
    std::vector<KeyCode> keys, keysOfTheOldScene;
    Ref<TouchListener> l = TouchListener::create();
    l->onTouchBegan = [&](Touch*) { return ++touches > 0; };
    incoming->addTouchListener(l);
    Ref<KeyListener> k = KeyListener::create();
    k->onKeyReleased = [&](KeyCode key) { keys.push_back(key); };
    incoming->addKeyListener(k);
    Ref<KeyListener> old = KeyListener::create();
    old->onKeyReleased = [&](KeyCode key) { keysOfTheOldScene.push_back(key); };
    scene->addKeyListener(old);
    engine.replaceScene(Transition::crossFade(0.5, incoming));
    run(1);
    engine.handleTouch(TouchPhase::Began, 1, Vec2(1, 1));
    engine.handleKeyReleased(KeyCode::T);
    engine.handleKeyReleased(KeyCode::Back);
    run(10);
    EXPECT_TRUE(keys.empty()) << "a key arrived while the fade ran";
    run(30);
    engine.handleTouch(TouchPhase::Ended, 1, Vec2(1, 1));
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::T, KeyCode::Back}));
    EXPECT_TRUE(keysOfTheOldScene.empty());
    EXPECT_FALSE(engine.isTouchDown()) << "the held-back finger is still tracked to its end";
    engine.handleTouch(TouchPhase::Began, 1, Vec2(1, 1));
    engine.handleKeyReleased(KeyCode::Back);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys.size(), 3u);
}

TEST_F(Transitions, DurationZeroCompletesOnTheFirstFrame) {
    int destroyed = 0;
    scene->addChild(new ProbeNode("old layer", nullptr, &destroyed));
    // Leaves the engine as the old scene's owner, so the probe is destroyed as soon as the engine
    // lets go.
    scene.reset();
    engine.replaceScene(Transition::crossFade(0, incoming));
    run(1);
    EXPECT_EQ(engine.getActiveTransition(), nullptr);
    EXPECT_EQ(engine.getRunningScene(), incoming.get());
    EXPECT_EQ(destroyed, 1);
    // Called for its effect on `order`; the alphas are not needed.
    alphas();
    EXPECT_EQ(order, std::vector<std::string>{"new.png"});
}

// A change asked for while a transition runs waits for it: the first cross-fade runs its
// whole 0.5 s (30 frames from the frame it began), then the second one starts from the
// scene the first brought in.
TEST_F(Transitions, AChangeAskedForDuringATransitionWaitsUntilItHasFinished) {
    engine.replaceScene(Transition::crossFade(0.5, incoming));
    run(1);
    Transition* first = engine.getActiveTransition();
    ASSERT_NE(first, nullptr);
    run(4);
    Ref<Scene> third = Scene::create();
    engine.replaceScene(Transition::crossFade(0.5, third));
    // With the 4 frames before, 29 of 30 have passed, so the new sprite's alpha is about 246:
    // nearly done, but not full.
    run(25);
    ASSERT_EQ(engine.getActiveTransition(), first);
    EXPECT_EQ(first->outgoing(), scene.get());
    EXPECT_GT(alphas()["new.png"], 240);
    EXPECT_LT(alphas()["new.png"], 255);
    // The first transition ends and the waiting one begins in this same frame, with no frame
    // between them.
    run(1);
    ASSERT_NE(engine.getActiveTransition(), nullptr);
    EXPECT_NE(engine.getActiveTransition(), first);
    EXPECT_EQ(engine.getActiveTransition()->outgoing(), incoming.get());
    EXPECT_EQ(engine.getActiveTransition()->incoming(), third.get());
    EXPECT_FALSE(scene->isRunning());
    run(30);
    EXPECT_EQ(engine.getActiveTransition(), nullptr);
    EXPECT_EQ(engine.getRunningScene(), third.get());
    EXPECT_FALSE(incoming->isRunning());
}

// Of several changes asked for during one transition, the newest is the one made.
TEST_F(Transitions, TheNewestChangeAskedForDuringATransitionIsTheOneMade) {
    engine.replaceScene(Transition::crossFade(0.5, incoming));
    run(2);
    Ref<Scene> dropped = Scene::create();
    Ref<Scene> kept = Scene::create();
    engine.replaceScene(dropped);
    // Lets a frame pass with the first request still waiting, so the second has to replace a
    // stored request rather than one made in the same frame.
    run(1);
    engine.replaceScene(kept);
    // The fade has 28 frames left at this point, so 40 cover its end and the plain scene change
    // after it.
    run(40);
    EXPECT_EQ(engine.getRunningScene(), kept.get());
    EXPECT_FALSE(dropped->isRunning());
}

}  // namespace
}  // namespace engine::testing
