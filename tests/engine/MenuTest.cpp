// Menu items: pressing, moving off and back, releasing, and what a menu does not claim.

#include <gtest/gtest.h>

#include "engine/scene/Menu.h"
#include "engine/scene/Touch.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

// The menu sits in a layer whose own listener claims every touch it is offered, so `layerTouches`
// counts the presses the menu let through, while `activated` records the items whose callback ran.
// Together they tell who got a touch.
class MenuPress : public EngineTest {
protected:
    MenuPress() {
        textures.add("btn.png", 100, 50);
        textures.add("btn pressed.png", 100, 50);
        Ref<TouchListener> l = TouchListener::create();
        l->onTouchBegan = [this](Touch*) {
            ++layerTouches;
            return true;
        };
        layer = Node::create();
        layer->addTouchListener(l);
        scene->addChild(layer);
        menu = Menu::create();
        layer->addChild(menu, 10);
        play =
            MenuItem::create("btn.png", "btn pressed.png", [this](MenuItem* sender) { activated.push_back(sender); });
        play->setPosition(300, 200);  // box 250..350 x 175..225
        menu->addItem(play);
    }
    // All three helpers use touch id 1, so a down, its moves and its up read as one finger's
    // gesture.
    void down(Vec2 p) { engine.handleTouch(TouchPhase::Began, 1, p); }
    void move(Vec2 p) { engine.handleTouch(TouchPhase::Moved, 1, p); }
    void up(Vec2 p) { engine.handleTouch(TouchPhase::Ended, 1, p); }
    // Checks the flag and both pictures, so an item that is selected but still shows its normal
    // picture fails.
    bool showsPressed() const {
        return play->isSelected() && play->selectedImage()->isVisible() && !play->normalImage()->isVisible();
    }

    Ref<Node> layer;
    Ref<Menu> menu;
    Ref<MenuItem> play;
    std::vector<MenuItem*> activated;
    int layerTouches = 0;
};

TEST_F(MenuPress, ItemTakesItsNormalPicturesSizeAndHasTwoPictures) {
    EXPECT_EQ(play->getContentSize(), Size(100, 50));
    // One path given twice must still yield two separate children, since pressing shows one and
    // hides the other. The null check comes first because a missing normal picture would also
    // differ from the selected one.
    Ref<MenuItem> same = MenuItem::create("btn.png", "btn.png", nullptr);
    ASSERT_NE(same->normalImage(), nullptr);
    EXPECT_NE(same->normalImage(), same->selectedImage());
    EXPECT_EQ(same->getChildren().size(), 2u);
}

TEST_F(MenuPress, PressShowsTheSelectedPictureAndReleaseActivatesWithTheSender) {
    // Press and release lie near opposite corners of the 250..350 x 175..225 box: the finger may
    // travel inside the item and still activate it.
    down(Vec2(260, 180));
    EXPECT_TRUE(showsPressed());
    EXPECT_EQ(layerTouches, 0) << "the menu swallows a touch on its item";
    EXPECT_TRUE(activated.empty());
    up(Vec2(340, 220));
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(play->normalImage()->isVisible());
    EXPECT_EQ(activated, std::vector<MenuItem*>{play.get()});
}

TEST_F(MenuPress, MovingOffUnselectsAndReleasingOffDoesNothing) {
    down(Vec2(300, 200));
    // x = 400 is 50 past the item's right edge. The finger stays down until the last line, so all
    // the moves belong to one press.
    move(Vec2(400, 200));
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(play->normalImage()->isVisible());
    move(Vec2(320, 210));
    EXPECT_TRUE(showsPressed()) << "coming back onto the item selects it again";
    move(Vec2(600, 600));
    up(Vec2(600, 600));
    EXPECT_TRUE(activated.empty());
}

// A finger that presses one button and is released on its neighbour presses neither: a
// button answers only a touch that began on it.
TEST_F(MenuPress, ReleaseOnAnotherItemActivatesNeither) {
    // Both items append to the same list, so an empty list at the end proves that neither callback
    // ran.
    Ref<MenuItem> other =
        MenuItem::create("btn.png", "btn pressed.png", [this](MenuItem* sender) { activated.push_back(sender); });
    other->setPosition(500, 200);  // box 450..550 x 175..225
    menu->addItem(other);
    down(Vec2(300, 200));
    move(Vec2(500, 200));
    EXPECT_FALSE(other->isSelected()) << "the item under the finger did not begin the touch";
    EXPECT_FALSE(play->isSelected());
    up(Vec2(500, 200));
    EXPECT_TRUE(activated.empty());
}

// A touch that began on a screen below (or before) the menu ends on an item: nothing.
TEST_F(MenuPress, TouchThatBeganOffTheMenuNeverActivatesAnItem) {
    // This point is outside the item, so the layer claims the touch and keeps it when the finger
    // slides onto the item's centre.
    down(Vec2(100, 100));
    move(Vec2(300, 200));
    up(Vec2(300, 200));
    EXPECT_EQ(layerTouches, 1);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(play->isSelected());
}

TEST_F(MenuPress, MenuTakenOutMidPressWorksAgainWhenBack) {
    down(Vec2(300, 200));
    // The press is left without its end. The fixture's `menu` reference keeps the menu alive
    // outside the tree, and the count of 1 below comes from the second press alone.
    menu->removeFromParentAndKeepRunning();
    up(Vec2(300, 200));  // never reaches the menu: it is not in the tree
    layer->addChild(menu, 10);
    down(Vec2(300, 200));
    up(Vec2(300, 200));
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_FALSE(play->isSelected());
}

TEST_F(MenuPress, TouchesOffItemsGoToTheLayerBelow) {
    down(Vec2(100, 100));
    up(Vec2(100, 100));
    EXPECT_EQ(layerTouches, 1);
    EXPECT_TRUE(activated.empty());
}

struct Unpressable {
    const char* name;
    // A plain function pointer, so the lambdas in the cases can't capture and get the menu and
    // item passed in.
    void (*setUp)(Menu& menu, MenuItem& item);
};

class UnpressableItem : public MenuPress, public ::testing::WithParamInterface<Unpressable> {};

TEST_P(UnpressableItem, IsNotClaimed) {
    // The press below hits the item's centre, which the menu would normally claim, so a layer
    // count of 1 comes from this change. In the HiddenParent case the hidden node is the layer
    // itself, whose listener is still expected to get the touch.
    GetParam().setUp(*menu, *play);
    down(Vec2(300, 200));
    up(Vec2(300, 200));
    EXPECT_EQ(layerTouches, 1);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(play->isSelected());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnpressableItem,
                         ::testing::Values(Unpressable{"HiddenItem", [](Menu&, MenuItem& i) { i.setVisible(false); }},
                                           Unpressable{"DisabledItem", [](Menu&, MenuItem& i) { i.setEnabled(false); }},
                                           Unpressable{"HiddenMenu", [](Menu& m, MenuItem&) { m.setVisible(false); }},
                                           Unpressable{"HiddenParent",
                                                       [](Menu& m, MenuItem&) { m.getParent()->setVisible(false); }}),
                         CaseName());

TEST_F(MenuPress, ItemTurnedAHalfIsPressedWhereItIsDrawn) {
    // A half turn about the centre maps the box onto itself, x from -10 to 90, so (5, 280) stays
    // inside. Turned about its bottom-left corner, the box would span x from -110 to -10 and the
    // press would miss.
    play->setRotation(180);
    play->setPosition(40, 300);  // the arrow at the left edge, box 0..90 x 275..325 (half is 50 x 25)
    down(Vec2(5, 280));
    up(Vec2(5, 280));
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(MenuPress, CallbackThatRemovesTheMenuAndReplacesTheSceneIsSafe) {
    Menu* raw = menu.get();
    // The callback uses `raw` because the fixture's `menu` is reset before the press; a counted
    // reference here would let the menu's own item keep it alive.
    play->setCallback([this, raw](MenuItem*) {
        raw->removeFromParent();
        engine.replaceScene(Scene::create());
    });
    menu.reset();  // the layer is the menu's only owner now
    // With this reference gone too, the fixture no longer holds the item whose callback removes
    // its menu.
    play.reset();
    down(Vec2(300, 200));
    up(Vec2(300, 200));
    EXPECT_EQ(raw->getParent(), nullptr);
    // One frame lets the requested scene change happen. The fixture still holds `layer`, so its
    // children can be counted afterwards.
    run(1);
    EXPECT_EQ(layer->getChildren().size(), 0u);
}

}  // namespace
}  // namespace engine::testing
