// The tutorial decodes each page shortly before its turn, not all six up front.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "game/screens/TutorialScene.h"
#include "tests/game/CountingTextureSource.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

// Plays the tutorial in a test world and checks, as simulated time passes, which textures were
// decoded and how opaque the pages and backdrop are. SetUp puts a counting texture source in front
// of the display's own before the scene is created, so the first page's decode is counted too.
// Each test then moves the clock with wait, starting one frame (1/60 s) into the scene. TearDown
// restores the plain source before the counting one is destroyed, and the world goes last.
class TutorialPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        counting = std::make_unique<CountingTextureSource>(world->display->textureSource());
        world->engine.assets().setTextureSource(counting.get());
        world->engine.runWithScene(game::TutorialScene::createScene());
        world->engine.frame(1.0 / 60);
        for (const auto& child : world->engine.getRunningScene()->getChildren())
            if (auto* t = dynamic_cast<game::TutorialScene*>(child.get())) tutorial = t;
        ASSERT_NE(tutorial, nullptr);
    }
    void TearDown() override {
        world->engine.assets().setTextureSource(&world->display->textureSource());
        counting.reset();
        world.reset();
    }
    void wait(double seconds) {
        // Rounding keeps the frame count exact when a product lands just under a whole number:
        // 0.25 s gives 15 frames, 7.2 - 0.45 s gives 405.
        for (long i = 0; i < std::lround(seconds * 60); ++i) {
            world->engine.frame(1.0 / 60);
            world->engine.draw(world->display->renderer());
        }
    }
    int pagesDecoded() const {
        int n = 0;
        // rfind from position 0 matches only a prefix. Repeats are counted, so a page decoded
        // twice raises the total.
        for (const std::string& p : counting->decoded)
            n += p.rfind("tutorials/", 0) == 0 && p != "tutorials/skip.png" && p != "tutorials/backdrop.png";
        return n;
    }

    std::unique_ptr<World> world;
    std::unique_ptr<CountingTextureSource> counting;
    // Borrowed from the running scene's children, so it must not be used once that scene has been
    // left.
    game::TutorialScene* tutorial = nullptr;
};

TEST_F(TutorialPagesTest, OnlyTheFirstPageIsDecodedAtStartAndEachNextOneWhileItsPredecessorShows) {
    EXPECT_EQ(pagesDecoded(), 1);
    ASSERT_NE(tutorial->pages[0], nullptr);
    EXPECT_EQ(tutorial->pages[0]->getTexturePath(), "tutorials/1.png");
    wait(0.25);  // page 1 begins to show
    EXPECT_EQ(pagesDecoded(), 2);
    ASSERT_NE(tutorial->pages[1], nullptr);
    EXPECT_EQ(tutorial->pages[1]->getOpacity(), 0) << "the next page waits hidden";
    // Page k starts at 0.2 + 7 (k - 1) s; by the middle of page k, pages 1 to k + 1 exist.
    for (int k = 2; k <= 6; ++k) {
        // About 0.27 + 7 (k - 1) s have now passed, just after page k starts: 7.27 s against 7.2 s
        // for page 2.
        wait(7.0);
        EXPECT_EQ(pagesDecoded(), k + (k < 6 ? 1 : 0)) << "page " << k;
        ASSERT_NE(tutorial->pages[static_cast<size_t>(k - 1)], nullptr);
        EXPECT_GT(tutorial->pages[static_cast<size_t>(k - 1)]->getOpacity(), 0) << "page " << k << " shows";
    }
    EXPECT_EQ(counting->decoded.size(), 8u) << "each page once, the skip button and the backdrop";
}

TEST_F(TutorialPagesTest, TheBackdropFadesInWithTheFirstPageAndHoldsBetweenPages) {
    EXPECT_EQ(tutorial->backdrop, nullptr) << "nothing more to decode before the first frame";
    wait(0.45);
    ASSERT_NE(tutorial->backdrop, nullptr);
    EXPECT_EQ(tutorial->backdrop->getTexturePath(), "tutorials/backdrop.png");
    EXPECT_GT(tutorial->backdrop->getOpacity(), 0);
    EXPECT_LT(tutorial->backdrop->getOpacity(), 255);
    EXPECT_LT(tutorial->backdrop->getLocalZOrder(), tutorial->pages[0]->getLocalZOrder());
    // 7.2 s in, page 1 has faded out and page 2 only begins: the backdrop shows, whole.
    wait(7.2 - 0.45);
    EXPECT_LT(tutorial->pages[0]->getOpacity() + tutorial->pages[1]->getOpacity(), 30);
    EXPECT_EQ(tutorial->backdrop->getOpacity(), 255);
}

TEST_F(TutorialPagesTest, SkippingBeforeTheLaterPagesWereMadeIsSafe) {
    // Ends near 0.12 s, before page 1 starts at 0.2 s.
    wait(0.1);
    tutorial->goToMainScene();
    wait(1.5);
    EXPECT_STREQ(world->engine.getRunningScene()->getChildren().front()->typeName(), "MainScene");
}

}  // namespace
}  // namespace kitchentest
