// Preloading, and the pictures the cache lets go when a screen is replaced.
#include <gtest/gtest.h>

#include "engine/runtime/Transition.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

class AssetsRelease : public EngineTest {
protected:
    AssetsRelease() {
        for (const char* path : {"old.png", "both.png", "new.png", "preloaded.png"})
            textures.add(path, 8, 8);
        scene->addChild(Sprite::create("old.png"));
        scene->addChild(Sprite::create("both.png"));
        run(1);
    }
    // The next screen as a screen builds itself: its own sprites and a preload.
    Ref<Scene> nextScreen() {
        Ref<Scene> next = Scene::create();
        next->addChild(Sprite::create("both.png"));
        next->addChild(Sprite::create("new.png"));
        engine.assets().preload({"preloaded.png"});
        return next;
    }
    // Whether asking for `path` decodes it again.
    bool decodesAgain(const std::string& path) {
        const int before = textures.loads();
        engine.assets().texture(path);
        return textures.loads() > before;
    }
};

TEST_F(AssetsRelease, PreloadDecodesOnceAndLaterSpritesFindThePicture) {
    const int before = textures.loads();
    engine.assets().preload({"preloaded.png", "preloaded.png"});
    EXPECT_EQ(textures.loads(), before + 1);
    EXPECT_FALSE(decodesAgain("preloaded.png"));
}

struct Replacement {
    const char* name;
    bool crossFade;
};

class AssetsReleaseOnReplacement : public AssetsRelease, public ::testing::WithParamInterface<Replacement> {
protected:
    // Replaces the first screen by nextScreen(), directly or through a cross-fade, and
    // lets the change finish.
    void replace() {
        Ref<Scene> next = nextScreen();
        Ref<Scene> change = GetParam().crossFade ? Ref<Scene>(Transition::crossFade(0.5, next)) : next;
        scene = nullptr;  // the fixture's hold on the first screen
        engine.replaceScene(change);
        change = nullptr;  // as the game's inline transitions, held by the engine alone
        run(60);
        ASSERT_EQ(engine.getRunningScene(), next.get());
    }
};

TEST_P(AssetsReleaseOnReplacement, OnlyPicturesOfTheGoneScreenThatTheNextOneDidNotAskForAreFreed) {
    replace();
    EXPECT_TRUE(decodesAgain("old.png")) << "only the gone screen showed it";
    EXPECT_FALSE(decodesAgain("both.png")) << "the new screen shows it";
    EXPECT_FALSE(decodesAgain("new.png"));
    EXPECT_FALSE(decodesAgain("preloaded.png")) << "the new screen preloaded it for later";
}

TEST_P(AssetsReleaseOnReplacement, APreloadedPictureNobodyUsedGoesWithTheScreenThatPreloadedIt) {
    replace();
    engine.replaceScene(Scene::create());
    run(2);
    EXPECT_TRUE(decodesAgain("preloaded.png"));
    EXPECT_TRUE(decodesAgain("new.png"));
}

INSTANTIATE_TEST_SUITE_P(Ways, AssetsReleaseOnReplacement,
                         ::testing::Values(Replacement{"Directly", false}, Replacement{"CrossFade", true}), CaseName());

TEST_F(AssetsRelease, NothingIsFreedWhileNoScreenIsReplaced) {
    scene->removeAllChildren();
    run(10);
    EXPECT_FALSE(decodesAgain("old.png"));
}

}  // namespace
}  // namespace engine::testing
