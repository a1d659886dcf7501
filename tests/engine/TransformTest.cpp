// Transforms, bounding boxes and space conversions; drawing uses the very same transform.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

// Sets nodes to known poses and compares their boxes, space conversions and drawn corners with
// values worked out by hand or by a second route. A Pose holds the full set of inputs and apply()
// writes them to a node, so the parameter tables stay short. The nested cases build root, parent
// and child, so world space, parent space and node space all differ. Angles are in degrees, y
// points up, and comparisons use small tolerances except where exact zeros are the point.
struct Pose {
    Vec2 position;
    Vec2 anchor;
    Size size;
    // The defaults leave a node unturned and unscaled. Braced poses fill these in order, so in
    // {..., 1, 1, 90} the 90 is the rotation.
    float scaleX = 1, scaleY = 1, rotation = 0, skewX = 0, skewY = 0;
};

void apply(Node& n, const Pose& p) {
    n.setPosition(p.position);
    n.setAnchorPoint(p.anchor);
    n.setContentSize(p.size);
    n.setScaleX(p.scaleX);
    n.setScaleY(p.scaleY);
    n.setRotation(p.rotation);
    n.setSkewX(p.skewX);
    n.setSkewY(p.skewY);
}

TEST(Transform, RotationIsClockwiseWithYUp) {
    Ref<Node> n = Node::create();
    n->setRotation(90);
    // The node has no size, so its anchor shifts nothing and the turn is about the origin.
    EXPECT_TRUE(near(n->convertToWorldSpace(Vec2(1, 0)), Vec2(0, -1), 1e-6f));
    EXPECT_TRUE(near(n->convertToWorldSpace(Vec2(0, 1)), Vec2(1, 0), 1e-6f));
}

TEST(Transform, QuarterTurnsStayExactlyAxisAligned) {
    Ref<Node> n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setPosition(100, 100);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    for (float r : {0.0f, 90.0f, 180.0f, -90.0f, 360.0f}) {
        n->setRotation(r);
        const AffineTransform t = n->getNodeToParentTransform();
        // Compared with exact zero: a sine or cosine taken of a rounded multiple of pi leaves a
        // tiny residue, which would tilt the edges slightly.
        EXPECT_TRUE(t.a == 0 || t.b == 0) << r;
        EXPECT_TRUE(t.c == 0 || t.d == 0) << r;
    }
}

struct BoxCase {
    const char* name;
    Pose pose;
    // Given as x, y, width and height in the parent's space.
    Rect expected;
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBox, IsTheContentRectInTheParentsSpace) {
    Ref<Node> n = Node::create();
    apply(*n, GetParam().pose);
    EXPECT_TRUE(near(n->getBoundingBox(), GetParam().expected));
}

// The position places the anchor, so Centred starts at 100 - 0.5 * 40 = 80 and 100 - 0.5 * 20 =
// 90. QuarterTurn swaps the sides about the same centre, giving x 90..110 and y 80..120.
// CornerAnchorTurned sends (40, 0) to (0, -40) and (0, 20) to (20, 0). MirroredX runs left from
// 100 to 60, still with a positive width. SkewX45 moves the top edge by 10 * tan 45 = 10, which
// widens the box to 20.
INSTANTIATE_TEST_SUITE_P(
    Poses, BoundingBox,
    ::testing::Values(BoxCase{"Centred", {{100, 100}, {0.5f, 0.5f}, {40, 20}}, {80, 90, 40, 20}},
                      BoxCase{"Scaled", {{100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 2}, {60, 80, 80, 40}},
                      BoxCase{"QuarterTurn", {{100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90}, {90, 80, 20, 40}},
                      BoxCase{"CornerAnchorTurned", {{0, 0}, {0, 0}, {40, 20}, 1, 1, 90}, {0, -40, 20, 40}},
                      BoxCase{"MirroredX", {{100, 100}, {0, 0}, {40, 20}, -1, 1}, {60, 100, 40, 20}},
                      BoxCase{"SkewX45", {{0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 45}, {0, 0, 20, 10}},
                      BoxCase{"SkewY45", {{0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 0, 45}, {0, 0, 10, 20}},
                      BoxCase{"AnchorTopRight", {{50, 50}, {1, 1}, {30, 10}}, {20, 40, 30, 10}}),
    CaseName());

struct ParentCase {
    const char* name;
    Pose pose;
};

// Parent poses that a child lives under; the child itself is rotated, skewed and anchored.
class NestedSpaces : public ::testing::TestWithParam<ParentCase> {
protected:
    NestedSpaces() {
        parent = Node::create();
        child = Node::create();
        apply(*parent, GetParam().pose);
        // The child combines a turn, a skew, uneven scale and an off-centre anchor, so a wrong
        // order of these steps shows up under any parent.
        apply(*child, {{30, -12}, {0.25f, 0.75f}, {64, 32}, 1.5f, 0.5f, 20, 10, -5});
        parent->addChild(child);
        root = Node::create();
        // Moves the root off the origin; otherwise a conversion that forgot the topmost node would
        // still pass.
        root->setPosition(7, 9);
        root->addChild(parent);
    }
    Ref<Node> root, parent, child;
};

TEST_P(NestedSpaces, WorldAndNodeSpaceConversionsRoundTrip) {
    for (Vec2 p : {Vec2(0, 0), Vec2(123.5f, -40), Vec2(960, 640), Vec2(-300, 500)}) {
        // Both directions are tried, since each is the inverse of the other. The tolerance allows
        // for float rounding on coordinates near a thousand.
        EXPECT_TRUE(near(child->convertToWorldSpace(child->convertToNodeSpace(p)), p, 2e-3f));
        EXPECT_TRUE(near(child->convertToNodeSpace(child->convertToWorldSpace(p)), p, 2e-3f));
    }
}

TEST_P(NestedSpaces, ChildToWorldIsTheChainOfNodeToParentTransforms) {
    const Vec2 local(10, 20);
    // The innermost transform is applied first: child to parent, parent to root, root to world.
    const Vec2 viaChain = root->getNodeToParentTransform().apply(
        parent->getNodeToParentTransform().apply(child->getNodeToParentTransform().apply(local)));
    EXPECT_TRUE(near(child->convertToWorldSpace(local), viaChain, 1e-3f));
}

TEST_P(NestedSpaces, BoundingBoxIsTheTightBoxAroundTheConvertedCorners) {
    // Starting limits far outside any pose here, so the first corner replaces all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec2 corner : {Vec2(0, 0), Vec2(64, 0), Vec2(0, 32), Vec2(64, 32)}) {
        // There is no direct call for this step, so the corner goes out to world space and back
        // into the parent's. Four corners are enough, because an affine map turns the rectangle
        // into a parallelogram whose extremes are its corners.
        const Vec2 inParent = parent->convertToNodeSpace(child->convertToWorldSpace(corner));
        minX = std::min(minX, inParent.x), maxX = std::max(maxX, inParent.x);
        minY = std::min(minY, inParent.y), maxY = std::max(maxY, inParent.y);
    }
    EXPECT_TRUE(near(child->getBoundingBox(), Rect(minX, minY, maxX - minX, maxY - minY), 2e-3f));
}

TEST_P(NestedSpaces, DrawnQuadIsWhereTouchesHit) {
    // A sprite drawn under the parent: its quad's corners, mapped back into the sprite's
    // space, are exactly its content rect's corners, so a touch on the drawn picture lands
    // inside the sprite's own rect.
    Engine engine;
    // Loading a sprite needs an installed engine and a texture source; the picture is 64 by 32 to
    // match the pose's content size.
    FakeTextureSource textures;
    textures.add("pic.png", 64, 32);
    engine.assets().setTextureSource(&textures);
    Ref<Sprite> s = Sprite::create("pic.png");
    apply(*s, {{30, -12}, {0.25f, 0.75f}, {64, 32}, 1.5f, 0.5f, 20, 10, -5});
    parent->addChild(s);
    RecordingRenderer renderer;
    renderer.beginFrame({});
    // Starting from the identity makes the quads come out in world coordinates, which
    // convertToNodeSpace() expects below.
    root->visit(renderer, AffineTransform::identity(), 1);
    // Root, parent and child are plain nodes and draw nothing, so the one quad is the sprite's.
    ASSERT_EQ(renderer.quads.size(), 1u);
    // Vertex order is top left, top right, bottom right, bottom left, with y up.
    const Vec2 expected[4] = {{0, 32}, {64, 32}, {64, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = renderer.quads[0].v[i];
        EXPECT_TRUE(near(s->convertToNodeSpace(Vec2(v.x, v.y)), expected[i], 2e-3f)) << "corner " << i;
    }
}

// Uneven scale above a turned child shears it, which no single scale and rotation can express. The
// last pose adds a negative scale, which reverses the winding of the corners.
INSTANTIATE_TEST_SUITE_P(
    Parents, NestedSpaces,
    ::testing::Values(ParentCase{"Translated", {{480, 320}, {0, 0}, {100, 100}}},
                      ParentCase{"Rotated", {{480, 320}, {0.5f, 0.5f}, {200, 100}, 1, 1, 37}},
                      ParentCase{"ScaledUnevenly", {{100, 200}, {0.5f, 0.5f}, {200, 100}, 2, 0.5f, 0}},
                      ParentCase{"Skewed", {{300, 300}, {1, 0}, {50, 80}, 1, 1, 0, 30, 0}},
                      ParentCase{"EverythingMirrored",
                                 {{300, 300}, {0.3f, 0.6f}, {50, 80}, -1.25f, 0.8f, 215, -12, 18}}),
    CaseName());

TEST(Transform, HitTestUnderARotatedScaledParentUsesTheChildsBox) {
    Ref<Node> parent = Node::create();
    parent->setPosition(400, 300);
    parent->setRotation(90);
    parent->setScale(2);
    Ref<Node> button = Node::create();
    button->setContentSize(Size(20, 10));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(50, 0);  // 50 parent units to the right: 100 world units down
    parent->addChild(button);
    // Tests the box in the parent's space, where it spans x 40..60 and y -5..5. World (409, 181)
    // is (9, -119) from the parent; undoing the turn gives (119, 9), and halving gives (59.5,
    // 4.5), which is inside. (420, 200) becomes (50, 10) and misses.
    auto hits = [&](Vec2 world) { return button->getBoundingBox().containsPoint(parent->convertToNodeSpace(world)); };
    EXPECT_TRUE(hits(Vec2(400, 200)));
    // On screen the box is turned and doubled: x 390..410, y 180..220.
    EXPECT_TRUE(hits(Vec2(409, 181)));
    EXPECT_FALSE(hits(Vec2(420, 200)));
    EXPECT_FALSE(hits(Vec2(500, 300)));  // where it would be without the parent's turn
}

}  // namespace
}  // namespace engine::testing
