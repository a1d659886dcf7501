// What is drawn agrees with the transforms that hit tests and space conversions use.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "HeadlessEngineFixture.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using platformtest::near;

namespace {

// A 60 x 40 picture in four quadrants, so that every mirroring and turn shows.
const Color4B kTopLeft{220, 30, 30, 255}, kTopRight{30, 200, 30, 255}, kBottomLeft{30, 30, 220, 255},
    kBottomRight{230, 220, 40, 255};
const Color4B kBackground{60, 60, 60, 255};
constexpr int kW = 60, kH = 40;

Color4B quadrant(bool left, bool top) {
    return top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
}

Color4B over(Color4B src, uint8_t opacity, Color4B dst) {
    auto mix = [opacity](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>((s * opacity + d * (255 - opacity)) / 255);
    };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), 255};
}

class SpriteDrawingTest : public platformtest::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        platformtest::writePng(dir.file("quad.png"), kW, kH,
                               [](int x, int y) { return quadrant(x < kW / 2, y < kH / 2); });
        platformtest::writeSolidPng(dir.file("bg.png"), 8, 8, kBackground);
        Ref<Sprite> bg = Sprite::create("bg.png");
        ASSERT_TRUE(bg);
        bg->setAnchorPoint(Vec2(0, 0));
        bg->setScaleX(960.0f / 8);
        bg->setScaleY(640.0f / 8);
        scene->addChild(bg, -100);
    }
};

struct TransformCase {
    const char* name;
    float rotation, skewX, skewY, scaleX, scaleY;
    bool flipX;
    uint8_t opacity;
    Vec2 anchor;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteTransformTest : public SpriteDrawingTest, public ::testing::WithParamInterface<TransformCase> {};

// Samples the middle of each quadrant (and a point beside the picture) in the sprite's
// own space, maps it to the screen with the sprite's transform, and checks the colour
// drawn there.
TEST_P(SpriteTransformTest, DrawnPixelsFollowTheNodeTransform) {
    const TransformCase& c = GetParam();
    Ref<Node> parent = Node::create();
    parent->setPosition(Vec2(40, 30));
    parent->setScale(1.25f);
    scene->addChild(parent);
    Ref<Sprite> sprite = Sprite::create("quad.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(Vec2(320, 220));
    sprite->setAnchorPoint(c.anchor);
    sprite->setRotation(c.rotation);
    sprite->setSkewX(c.skewX);
    sprite->setSkewY(c.skewY);
    sprite->setScaleX(c.scaleX);
    sprite->setScaleY(c.scaleY);
    sprite->setFlippedX(c.flipX);
    sprite->setOpacity(c.opacity);
    parent->addChild(sprite);
    drawFrame();

    for (bool left : {true, false}) {
        for (bool top : {true, false}) {
            const Vec2 local(left ? kW * 0.25f : kW * 0.75f, top ? kH * 0.75f : kH * 0.25f);
            const Vec2 world = sprite->convertToWorldSpace(local);
            // A flipped sprite shows the picture mirrored inside the same content rect.
            const Color4B expected = over(quadrant(left != c.flipX, top), c.opacity, kBackground);
            EXPECT_TRUE(near(pixel(world), expected, 4))
                << "quadrant " << (top ? "top" : "bottom") << "-" << (left ? "left" : "right") << " at (" << world.x
                << ", " << world.y << "): " << pixel(world) << " expected " << expected;
        }
    }
    const Vec2 beside = sprite->convertToWorldSpace(Vec2(-kW * 0.3f, kH * 0.5f));
    EXPECT_TRUE(near(pixel(beside), kBackground, 0)) << pixel(beside);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, SpriteTransformTest,
    ::testing::Values(TransformCase{"plain", 0, 0, 0, 1, 1, false, 255, {0.5f, 0.5f}},
                      TransformCase{"scaledAnchoredCorner", 0, 0, 0, 2, 1.5f, false, 255, {0, 0}},
                      TransformCase{"rotated", 30, 0, 0, 1.5f, 1.5f, false, 255, {0.5f, 0.5f}},
                      TransformCase{"rotatedNegative", -120, 0, 0, 1.2f, 1.2f, false, 255, {0.2f, 0.7f}},
                      TransformCase{"skewed", 0, 25, -10, 1.5f, 1.5f, false, 255, {0.5f, 0.5f}},
                      TransformCase{"flipped", 0, 0, 0, 1.5f, 1.5f, true, 255, {0.5f, 0.5f}},
                      TransformCase{"negativeScale", 0, 0, 0, -1.5f, 1.5f, false, 255, {0.5f, 0.5f}},
                      TransformCase{"halfTransparent", 0, 0, 0, 1.5f, 1.5f, false, 128, {0.5f, 0.5f}},
                      TransformCase{"rotatedFlippedHalfTransparent", 45, 0, 0, 1.5f, 1.5f, true, 128, {0.5f, 0.5f}},
                      TransformCase{"everything", 20, 10, 5, 1.4f, 1.1f, true, 160, {0.3f, 0.6f}}),
    [](const auto& p) { return std::string(p.param.name); });

// The convention itself, independent of the transform code: rotation is clockwise and y
// points up, so a quarter turn carries the picture's top-right corner to the bottom right.
TEST_F(SpriteDrawingTest, QuarterTurnIsClockwise) {
    Ref<Sprite> sprite = Sprite::create("quad.png");
    sprite->setPosition(Vec2(300, 300));
    sprite->setRotation(90);
    scene->addChild(sprite);
    drawFrame();
    // Picture offsets (+-15, +-10) from the centre land at (+-10, -+15).
    EXPECT_TRUE(near(pixel(Vec2(310, 285)), kTopRight, 0)) << pixel(Vec2(310, 285));
    EXPECT_TRUE(near(pixel(Vec2(310, 315)), kTopLeft, 0)) << pixel(Vec2(310, 315));
    EXPECT_TRUE(near(pixel(Vec2(290, 285)), kBottomRight, 0)) << pixel(Vec2(290, 285));
    EXPECT_TRUE(near(pixel(Vec2(290, 315)), kBottomLeft, 0)) << pixel(Vec2(290, 315));
}

TEST_F(SpriteDrawingTest, UnrotatedSpriteCoversExactlyItsRect) {
    Ref<Sprite> sprite = Sprite::create("quad.png");
    sprite->setPosition(Vec2(100, 200));  // centre: covers x 70..130, y 180..220
    scene->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(near(pixel(Vec2(70, 219)), kTopLeft, 0));
    EXPECT_TRUE(near(pixel(Vec2(129, 180)), kBottomRight, 0));
    EXPECT_TRUE(near(pixel(Vec2(69, 200)), kBackground, 0));
    EXPECT_TRUE(near(pixel(Vec2(130, 200)), kBackground, 0));
    EXPECT_TRUE(near(pixel(Vec2(100, 220)), kBackground, 0));
    EXPECT_TRUE(near(pixel(Vec2(100, 179)), kBackground, 0));
}

// A hit test — the touch converted into the parent's space inside the sprite's bounding
// box, or into the sprite's own space inside its content rect — says yes exactly where
// the sprite is drawn (a strip of two units along the edges aside).
struct HitCase {
    const char* name;
    float rotation, skewX;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteHitTest : public SpriteDrawingTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SpriteHitTest, HitTestAgreesWithDrawing) {
    const HitCase& c = GetParam();
    platformtest::writeSolidPng(dir.file("white.png"), 30, 20, {255, 255, 255, 255});
    Ref<Node> parent = Node::create();
    parent->setPosition(Vec2(200, 100));
    parent->setScale(1.5f);
    parent->setRotation(c.rotation == 0 ? 0 : 10);
    scene->addChild(parent);
    Ref<Sprite> sprite = Sprite::create("white.png");
    sprite->setPosition(Vec2(120, 90));
    sprite->setScale(2.0f);
    sprite->setRotation(c.rotation);
    sprite->setSkewX(c.skewX);
    parent->addChild(sprite);
    drawFrame();

    int inside = 0, checked = 0;
    for (int y = 100; y < 640; y += 5) {
        for (int x = 150; x < 700; x += 5) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            const Vec2 local = sprite->convertToNodeSpace(p);
            const float margin = 2.0f / 3.0f;  // two design units at a total scale of 3
            const bool nearEdge = std::fabs(local.x) < margin || std::fabs(local.x - 30) < margin ||
                                  std::fabs(local.y) < margin || std::fabs(local.y - 20) < margin;
            if (nearEdge) continue;
            const bool hit = Rect(0, 0, 30, 20).containsPoint(local);
            const bool drawn = pixel(p).r == 255 && pixel(p).b == 255;
            ASSERT_EQ(hit, drawn) << "at (" << p.x << ", " << p.y << ")";
            if (c.rotation == 0 && c.skewX == 0) {
                // Axis-aligned, the bounding box is the drawn rect itself.
                ASSERT_EQ(sprite->getBoundingBox().containsPoint(parent->convertToNodeSpace(p)), drawn)
                    << "at (" << p.x << ", " << p.y << ")";
            }
            inside += hit ? 1 : 0;
            ++checked;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_GT(checked - inside, 100);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpriteHitTest,
                         ::testing::Values(HitCase{"axisAligned", 0, 0}, HitCase{"rotated", 35, 0},
                                           HitCase{"skewed", 0, 30}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpriteDrawingTest, MissingOrCorruptPictureIsNullAndReportedOnce) {
    platformtest::writeBytes(dir.file("corrupt.png"), "\x89PNG\r\n\x1a\n garbage");
    platformtest::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Sprite::create("absent.png"));
        EXPECT_FALSE(Sprite::create("corrupt.png"));
    }
    EXPECT_EQ(log.count("absent.png"), 1) << log.joined();
    EXPECT_EQ(log.count("corrupt.png"), 1) << log.joined();
    EXPECT_EQ(log.count("file not found"), 1) << log.joined();
    EXPECT_EQ(log.count("cannot decode image"), 1) << log.joined();
}

}  // namespace
