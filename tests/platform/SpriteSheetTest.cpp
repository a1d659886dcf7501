// Texture-packer sheets: plain, turned and trimmed frames drawn upright; broken sheets
// reported once.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "HeadlessEngineFixture.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using platformtest::near;

namespace {

// Four different colours, so a mirrored or turned picture cannot pass for an upright one.
const Color4B kTopLeft{220, 30, 30, 255}, kTopRight{30, 200, 30, 255}, kBottomLeft{30, 30, 220, 255},
    kBottomRight{230, 220, 40, 255};
constexpr int kW = 20, kH = 30;  // the picture, upright

// py counts down from the top row: with kH 30, rows 0 to 14 are the top half and 15 to 29 the
// bottom.
Color4B picture(int px, int py) {
    const bool left = px < kW / 2, top = py < kH / 2;
    return top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
}

// The size in rect is that of the upright picture even for a rotated frame: "{{24,0},{20,30}}"
// with rotated set takes 30 x 20 pixels of the texture. The y of offset points up, so -3 means 3
// lower.
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated, const std::string& offset,
                       const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

// The texture is named without a directory. The fixture keeps kitchen.png beside the plist in
// sheets/, so the name has to be resolved from the sheet's own place.
std::string sheet(const std::string& frames, const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           texture + "</string></dict></dict></plist>";
}

class SpriteSheetTest : public platformtest::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The directory must exist before the picture and the plist are written into it.
        std::filesystem::create_directories(dir.file("sheets"));
        // Sheet: the picture upright at (0, 0), and turned a quarter clockwise at (24, 0)
        // where it takes 30 x 20 pixels: its top edge becomes the region's right column.
        platformtest::writePng(dir.file("sheets/kitchen.png"), 64, 32, [](int x, int y) {
            if (x < kW && y < kH) return picture(x, y);
            if (x >= 24 && x < 24 + kH && y < kW) {
                const int rx = x - 24, ry = y;
                // Works backwards from a region pixel to the picture: the column is ry and the row
                // is 29 - rx. The region's top right (29, 0) gives picture (0, 0), its top left;
                // the region's top left (0, 0) gives (0, 29), the bottom left.
                return picture(ry, kH - 1 - rx);
            }
            // Transparent everywhere else, so a frame cut from the wrong place shows the
            // background or a wrong quadrant.
            return Color4B{0, 0, 0, 0};
        });
        // "trimmed.png" uses the same pixels as "plain.png"; only its offset and source size
        // differ.
        platformtest::writeBytes(dir.file("sheets/kitchen.plist"),
                                 sheet(frameEntry("plain.png", "{{0,0},{20,30}}", false, "{0,0}", "{20,30}") +
                                           frameEntry("turned.png", "{{24,0},{20,30}}", true, "{0,0}", "{20,30}") +
                                           frameEntry("trimmed.png", "{{0,0},{20,30}}", false, "{2,-3}", "{30,40}"),
                                       "kitchen.png"));
    }

    // Checks the middles of the picture's quadrants, given where its bottom-left corner is.
    void expectUprightPicture(Vec2 bottomLeft, const char* what) {
        for (bool left : {true, false}) {
            for (bool top : {true, false}) {
                // Quadrants are 10 wide and 15 high, so their middles lie at 5 and 15 across, 7.5
                // and 22.5 up. The top takes the larger y because y points up here, unlike in
                // picture().
                const Vec2 p(bottomLeft.x + (left ? 5.0f : 15.0f), bottomLeft.y + (top ? 22.5f : 7.5f));
                const Color4B expected = top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
                EXPECT_TRUE(near(pixel(p), expected, 0)) << what << " at (" << p.x << ", " << p.y << "): " << pixel(p);
            }
        }
    }
};

TEST_F(SpriteSheetTest, PlainAndTurnedFramesDrawUpright) {
    ASSERT_TRUE(engine.assets().addSpriteFramesWithFile("sheets/kitchen.plist"));
    Ref<Sprite> plain = Sprite::createWithSpriteFrameName("plain.png");
    Ref<Sprite> turned = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_TRUE(plain && turned);
    // The size is the upright one, not the 30 x 20 the frame takes in the texture.
    EXPECT_EQ(turned->getContentSize(), Size(20, 30));
    EXPECT_TRUE(engine.assets().spriteFrame("turned.png")->rotated());
    // The position is that of the centre: (110, 115) less half of 20 x 30 puts the bottom-left
    // corner at (100, 100).
    plain->setPosition(Vec2(110, 115));
    turned->setPosition(Vec2(210, 115));
    scene->addChild(plain);
    scene->addChild(turned);
    drawFrame();
    expectUprightPicture(Vec2(100, 100), "plain");
    expectUprightPicture(Vec2(200, 100), "turned");
}

TEST_F(SpriteSheetTest, TurnedFrameFlipsLikeAPlainOne) {
    ASSERT_TRUE(engine.assets().addSpriteFramesWithFile("sheets/kitchen.plist"));
    Ref<Sprite> turned = Sprite::createWithSpriteFrameName("turned.png");
    turned->setPosition(Vec2(210, 115));
    // The picture's left and right lie along the texture's vertical axis in a turned frame.
    // Mirroring the texture's horizontal axis instead would swap top and bottom, which the two
    // diagonal samples below would show.
    turned->setFlippedX(true);
    scene->addChild(turned);
    drawFrame();
    EXPECT_TRUE(near(pixel(Vec2(205, 122.5f)), kTopRight, 0)) << pixel(Vec2(205, 122.5f));
    EXPECT_TRUE(near(pixel(Vec2(215, 107.5f)), kBottomLeft, 0)) << pixel(Vec2(215, 107.5f));
}

TEST_F(SpriteSheetTest, TrimmedFrameKeepsItsOriginalSizeAndOffset) {
    ASSERT_TRUE(engine.assets().addSpriteFramesWithFile("sheets/kitchen.plist"));
    Ref<Sprite> trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_TRUE(trimmed);
    // The size is the source size from before trimming, so layout does not depend on how much was
    // cut away.
    EXPECT_EQ(trimmed->getContentSize(), Size(30, 40));
    trimmed->setAnchorPoint(Vec2(0, 0));
    // With the anchor at the corner, the original's bottom left is (300, 300). The picture then
    // starts at x 300 + (30 - 20) / 2 + 2 = 307 and y 300 + (40 - 30) / 2 - 3 = 302.
    trimmed->setPosition(Vec2(300, 300));
    scene->addChild(trimmed);
    drawFrame();
    // The 20 x 30 picture is centred 2 right of and 3 below the 30 x 40 original's centre.
    expectUprightPicture(Vec2(307, 302), "trimmed");
}

struct BrokenSheet {
    const char* name;
    std::string contents;  // empty: no file at all
    // A sheet with one bad frame still gives its good frames; the bad one is reported.
    bool loadsOtherFrames = false;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BrokenSheet& c, std::ostream* os) {
    *os << c.name;
}

// Inherits the good kitchen sheet from the fixture, both as the texture most broken sheets name
// and for the final check.
class BrokenSheetTest : public SpriteSheetTest, public ::testing::WithParamInterface<BrokenSheet> {};

TEST_P(BrokenSheetTest, IsRejectedAndReportedOnce) {
    const BrokenSheet& c = GetParam();
    const std::string path = std::string("sheets/") + c.name + ".plist";
    if (!c.contents.empty()) platformtest::writeBytes(dir.file(path), c.contents);
    // Starts capturing before the first load, so the count below covers both attempts.
    platformtest::LogCapture log;
    EXPECT_EQ(engine.assets().addSpriteFramesWithFile(path), c.loadsOtherFrames);
    // The second attempt must give the same answer as the first without another report; the count
    // of 1 below would catch a repeat.
    EXPECT_EQ(engine.assets().addSpriteFramesWithFile(path), c.loadsOtherFrames);
    // Holds in the partial case too, since there "frame.png" is the entry with the bad rect.
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("frame.png"));
    if (c.loadsOtherFrames) {
        EXPECT_TRUE(Sprite::createWithSpriteFrameName("good.png"));
    }
    EXPECT_EQ(log.count(path), 1) << log.joined();
    // Good sheets still load afterwards.
    EXPECT_TRUE(engine.assets().addSpriteFramesWithFile("sheets/kitchen.plist"));
}

// The cases fail at different depths. "truncatedXml" is cut after 150 characters, inside the first
// frame's rect; "noFrames" is well formed but has no frames key; "badRect" gives a size of one
// number and is the one case where the load succeeds; "missingTexture" has a good list but names
// an absent picture.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BrokenSheetTest,
    ::testing::Values(
        BrokenSheet{"missing", ""}, BrokenSheet{"notXml", "this is not a property list"},
        BrokenSheet{
            "truncatedXml",
            sheet(frameEntry("frame.png", "{{0,0},{20,30}}", false, "{0,0}", "{20,30}"), "kitchen.png").substr(0, 150)},
        BrokenSheet{"noFrames",
                    "<plist version=\"1.0\"><dict><key>metadata</key><dict><key>textureFileName</key>"
                    "<string>kitchen.png</string></dict></dict></plist>"},
        BrokenSheet{"badRect",
                    sheet(frameEntry("frame.png", "{{0,0},{20}}", false, "{0,0}", "{20,30}") +
                              frameEntry("good.png", "{{0,0},{20,30}}", false, "{0,0}", "{20,30}"),
                          "kitchen.png"),
                    true},
        BrokenSheet{"missingTexture",
                    sheet(frameEntry("frame.png", "{{0,0},{20,30}}", false, "{0,0}", "{20,30}"), "absent.png")}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
