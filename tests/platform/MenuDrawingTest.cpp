// A menu item shows its selected picture exactly while the finger is on it.
#include <gtest/gtest.h>

#include "HeadlessEngineFixture.h"
#include "engine/scene/Menu.h"

using namespace engine;
using platformtest::near;

namespace {

// The two colours differ clearly in each of red, green and blue, so an exact match with one rules
// out the other.
const Color4B kNormal{40, 90, 200, 255}, kSelected{250, 160, 20, 255};

class MenuDrawingTest : public platformtest::HeadlessEngineFixture {
protected:
    // The base SetUp runs first because the folder, scene and engine used below belong to the
    // fixture.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        platformtest::writeSolidPng(dir.file("normal.png"), 80, 40, kNormal);
        platformtest::writeSolidPng(dir.file("selected.png"), 80, 40, kSelected);
        menu = Menu::create();
        menu->setPosition(Vec2(0, 0));
        // `made` owns the item until the menu has it; `item` is a plain pointer that owns nothing.
        Ref<MenuItem> made = MenuItem::create("normal.png", "selected.png", [this](MenuItem*) { ++activations; });
        ASSERT_TRUE(made);
        item = made;
        item->setPosition(Vec2(300, 200));
        menu->addItem(item);
        scene->addChild(menu);
        engine.frame(1.0 / 60);
    }
    // Runs a frame and draws before sampling, so the colour returned shows the effect of the touch
    // handled just before the call.
    Color4B drawnAtItem() {
        engine.frame(1.0 / 60);
        drawFrame();
        return pixel(Vec2(300, 200));
    }
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
    int activations = 0;
};

TEST_F(MenuDrawingTest, PressMoveOffMoveBackRelease) {
    EXPECT_TRUE(near(drawnAtItem(), kNormal, 0));
    engine.handleTouch(TouchPhase::Began, 0, Vec2(310, 205));
    EXPECT_TRUE(near(drawnAtItem(), kSelected, 0)) << drawnAtItem();
    engine.handleTouch(TouchPhase::Moved, 0, Vec2(600, 500));
    EXPECT_TRUE(near(drawnAtItem(), kNormal, 0)) << drawnAtItem();
    // The same touch comes back at a different point of the item. That selects it again, and the
    // release there activates it once, despite the detour.
    engine.handleTouch(TouchPhase::Moved, 0, Vec2(290, 195));
    EXPECT_TRUE(near(drawnAtItem(), kSelected, 0)) << drawnAtItem();
    engine.handleTouch(TouchPhase::Ended, 0, Vec2(290, 195));
    EXPECT_TRUE(near(drawnAtItem(), kNormal, 0)) << drawnAtItem();
    EXPECT_EQ(activations, 1);
}

// A touch that leaves the item and ends elsewhere must restore the normal picture without running
// the callback.
TEST_F(MenuDrawingTest, ReleaseOffTheItemDoesNotActivate) {
    engine.handleTouch(TouchPhase::Began, 0, Vec2(300, 200));
    engine.handleTouch(TouchPhase::Moved, 0, Vec2(600, 500));
    engine.handleTouch(TouchPhase::Ended, 0, Vec2(600, 500));
    EXPECT_TRUE(near(drawnAtItem(), kNormal, 0)) << drawnAtItem();
    EXPECT_EQ(activations, 0);
}

}  // namespace
