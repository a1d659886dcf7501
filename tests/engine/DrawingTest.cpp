// Drawing order and what a sprite's quad carries (corners, colour, uv for flips, rotated
// and trimmed sheet frames).

#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

// Builds small sprite trees on the fixture's running scene, draws them through a recording
// renderer and checks the captured quads. The order tests read only the texture paths, so every
// sprite gets its own path as a label. The geometry tests read the vertices, in the order
// top-left, top-right, bottom-right, bottom-left. Positions have y pointing up, while v grows
// downwards from the top of the picture. The sheet cases run one test body over a table of frames
// with hand-worked corners.
class Drawing : public EngineTest {
protected:
    std::vector<std::string> drawn() {
        RecordingRenderer renderer;
        engine.draw(renderer);
        return renderer.textures();
    }
    // For scenes that should yield exactly one quad. A wrong count fails the test but does not
    // stop it; with no quad at all the caller gets a value-initialised one, so its vertex checks
    // never index an empty vector.
    DrawnQuad drawOne() {
        RecordingRenderer renderer;
        engine.draw(renderer);
        EXPECT_EQ(renderer.quads.size(), 1u);
        return renderer.quads.empty() ? DrawnQuad{} : renderer.quads[0];
    }
};

// Sorting is by z first and then by the order of addChild: f (-2), a and c (-1), the parent
// itself, b and e (0), d (1). A child with z 0 already lies in front of its parent.
TEST_F(Drawing, NegativeZBehindTheParentThenZOrderWithTiesByArrival) {
    Ref<Sprite> parent = sprite("parent", 10, 10);
    scene->addChild(parent);
    parent->addChild(sprite("a", 1, 1), -1);
    parent->addChild(sprite("b", 1, 1), 0);
    parent->addChild(sprite("c", 1, 1), -1);
    parent->addChild(sprite("d", 1, 1), 1);
    parent->addChild(sprite("e", 1, 1), 0);
    parent->addChild(sprite("f", 1, 1), -2);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"f", "a", "c", "parent", "b", "e", "d"}));
}

// Moving b to z 1 puts it behind a in the list of equals, although b was added to the scene later
// than a and c keeps z 0. The result is c, a, b.
TEST_F(Drawing, ChangedZOrderCountsAsANewArrival) {
    Ref<Sprite> a = sprite("a", 1, 1), b = sprite("b", 1, 1), c = sprite("c", 1, 1);
    scene->addChild(a, 1);
    scene->addChild(b, 0);
    scene->addChild(c, 0);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"b", "c", "a"}));
    b->setLocalZOrder(1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(scene->getChildren().back().get(), b.get()) << "getChildren is in drawing order";
}

// One child lies on each side of the hidden node, because children with negative z are drawn
// before their parent and need the same visibility check as those drawn after it.
TEST_F(Drawing, InvisibleNodeSkipsItsWholeSubtree) {
    Ref<Sprite> hidden = sprite("hidden", 1, 1);
    hidden->addChild(sprite("under hidden", 1, 1), -1);
    hidden->addChild(sprite("over hidden", 1, 1), 1);
    hidden->setVisible(false);
    scene->addChild(hidden);
    scene->addChild(sprite("shown", 1, 1));
    EXPECT_EQ(drawn(), std::vector<std::string>{"shown"});
}

// The parent is 40 x 20 and centred on (100, 200), so its lower left corner is (80, 190). The
// child's position counts from that corner: (80 + 20, 190 + 10) is (100, 200) again, which gives x
// 80..120 and y 190..210.
TEST_F(Drawing, QuadCornersColourAndOpacityDoNotCascade) {
    Ref<Sprite> parent = sprite("parent", 40, 20);
    parent->setPosition(100, 200);
    parent->setOpacity(10);
    Ref<Sprite> child = sprite("child", 40, 20);
    child->setPosition(20, 10);  // centred on the parent
    child->setColor({200, 100, 50});
    child->setOpacity(128);
    parent->addChild(child);
    scene->addChild(parent);
    RecordingRenderer renderer;
    engine.draw(renderer);
    ASSERT_EQ(renderer.quads.size(), 2u);
    // Quad 0 is the parent's, as the child was added with the default z and follows it.
    const DrawnQuad& q = renderer.quads[1];
    const Vec2 corners[4] = {{80, 210}, {120, 210}, {120, 190}, {80, 190}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(Vec2(q.v[i].x, q.v[i].y), corners[i])) << "corner " << i;
        EXPECT_EQ(q.v[i].r, 200);
        EXPECT_EQ(q.v[i].g, 100);
        EXPECT_EQ(q.v[i].b, 50);
        EXPECT_EQ(q.v[i].a, 128) << "the parent's opacity does not reach the child";
    }
    // Opposite corners are enough to show that an unflipped sprite covers the whole texture, from
    // (0, 0) at the top-left to (1, 1) at the bottom-right.
    EXPECT_EQ(q.v[0].u, 0.0f);
    EXPECT_EQ(q.v[0].v, 0.0f);
    EXPECT_EQ(q.v[2].u, 1.0f);
    EXPECT_EQ(q.v[2].v, 1.0f);
}

TEST_F(Drawing, HorizontalFlipSwapsTheUCoordinates) {
    Ref<Sprite> s = sprite("pic", 40, 20);
    s->setFlippedX(true);
    scene->addChild(s);
    const DrawnQuad q = drawOne();
    EXPECT_EQ(q.v[0].u, 1.0f);  // top-left shows the picture's right edge
    EXPECT_EQ(q.v[1].u, 0.0f);
    EXPECT_EQ(q.v[2].u, 0.0f);
    EXPECT_EQ(q.v[3].u, 1.0f);
    EXPECT_EQ(q.v[0].v, 0.0f);
    EXPECT_EQ(q.v[3].v, 1.0f);
}

struct Corner {
    float x, y, u, v;
};

struct FrameCase {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
    bool flipped;
    Corner expected[4];  // local position and uv of TL, TR, BR, BL (texture 100 x 100)
};

// Adds the parameter through WithParamInterface because Drawing already derives from the
// GoogleTest Test class; TestWithParam would bring in a second copy of that base.
class SheetFrame : public Drawing, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(SheetFrame, QuadMapsThePictureOntoItsRegion) {
    const FrameCase& c = GetParam();
    textures.add("sheet.png", 100, 100);
    Ref<SpriteFrame> frame =
        SpriteFrame::create(engine.assets().texture("sheet.png"), c.rect, c.rotated, c.offset, c.original);
    Ref<Sprite> s = Sprite::createWithSpriteFrame(frame);
    // With the anchor at the lower left and the position left at the origin, the drawn corners
    // equal the local positions in the table.
    s->setAnchorPoint(Vec2(0, 0));
    s->setFlippedX(c.flipped);
    scene->addChild(s);
    // The content size is that of the untrimmed picture, even where the sheet keeps only part of
    // it.
    EXPECT_EQ(s->getContentSize(), c.original);
    const DrawnQuad q = drawOne();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(Vec2(q.v[i].x, q.v[i].y), Vec2(c.expected[i].x, c.expected[i].y))) << "corner " << i;
        EXPECT_TRUE(near(Vec2(q.v[i].u, q.v[i].v), Vec2(c.expected[i].u, c.expected[i].v), 1e-6f)) << "uv " << i;
    }
}

// With a 100 x 100 texture, uv is pixels divided by 100. Rotated swaps the region's sides, so it
// spans x 10..50 and y 20..50, and the picture's top-left lands on the region's top-right, (0.5,
// 0.2). Trimmed has its centre at (20 + 5, 15 + 2) = (25, 17), hence x 15..35 and y 12..22.
// Flipping mirrors the offset too: the centre moves to x 20 - 5 = 15, hence x 5..25, with the u
// values exchanged.
INSTANTIATE_TEST_SUITE_P(
    Frames, SheetFrame,
    ::testing::Values(FrameCase{"Plain",
                                {10, 20, 30, 40},
                                false,
                                {0, 0},
                                {30, 40},
                                false,
                                {{0, 40, 0.1f, 0.2f}, {30, 40, 0.4f, 0.2f}, {30, 0, 0.4f, 0.6f}, {0, 0, 0.1f, 0.6f}}},
                      // A 30 x 40 picture stored on its side: a 40 x 30 region whose right edge is the top.
                      FrameCase{"Rotated",
                                {10, 20, 30, 40},
                                true,
                                {0, 0},
                                {30, 40},
                                false,
                                {{0, 40, 0.5f, 0.2f}, {30, 40, 0.5f, 0.5f}, {30, 0, 0.1f, 0.5f}, {0, 0, 0.1f, 0.2f}}},
                      // Trimmed: 20 x 10 kept of a 40 x 30 picture, its centre 5 right and 2 up of the middle.
                      FrameCase{"Trimmed",
                                {0, 0, 20, 10},
                                false,
                                {5, 2},
                                {40, 30},
                                false,
                                {{15, 22, 0, 0}, {35, 22, 0.2f, 0}, {35, 12, 0.2f, 0.1f}, {15, 12, 0, 0.1f}}},
                      FrameCase{"TrimmedFlipped",
                                {0, 0, 20, 10},
                                false,
                                {5, 2},
                                {40, 30},
                                true,
                                {{5, 22, 0.2f, 0}, {25, 22, 0, 0}, {25, 12, 0, 0.1f}, {5, 12, 0.2f, 0.1f}}}),
    CaseName());

}  // namespace
}  // namespace engine::testing
