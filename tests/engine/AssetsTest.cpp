// Sprite sheets, the texture cache and how missing or broken files are reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

namespace fs = std::filesystem;

// Gives each test a temporary asset folder for sheet files, while pictures are registered by path
// and size in `textures` instead of being written to disk. Tests write a property list with
// `write` and `sheet`, load it through the engine's asset cache, and compare the resulting frames.
// `logs` collects the messages, which lets tests check both that a problem is reported and that
// asking again does not report it twice.
class AssetFiles : public EngineTest {
protected:
    AssetFiles() {
        // The test's name keeps folders of different tests apart. For a parameterised test the
        // name contains a slash, which makes a nested folder, so the parents have to be created
        // too.
        root = fs::temp_directory_path() /
               ("ovl-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "coins");
        engine.assets().setRoot(root.string());
    }
    ~AssetFiles() override { fs::remove_all(root); }
    // The parent folder must exist already, because ofstream does not create one; the fixture
    // provides "coins".
    void write(const std::string& assetPath, const std::string& text) { std::ofstream(root / assetPath) << text; }
    static std::string sheet(const std::string& frames, const std::string& metadata) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" +
               frames + "</dict>\n<key>metadata</key><dict>" + metadata + "</dict></dict></plist>\n";
    }
    fs::path root;
    LogCapture logs;
};

// One rect is written without spaces and the other with them, so both spellings have to parse. The
// second frame is also marked as rotated.
const char* kCoinFrames =
    "<key>coin1.png</key><dict>"
    "<key>frame</key><string>{{2,4},{30,20}}</string><key>offset</key><string>{1,-2}</string>"
    "<key>rotated</key><false/><key>sourceSize</key><string>{34,26}</string></dict>"
    "<key>coin2.png</key><dict>"
    "<key>frame</key><string>{{40, 4}, {30, 20}}</string><key>offset</key><string>{0,0}</string>"
    "<key>rotated</key><true/><key>sourceSize</key><string>{30,20}</string></dict>";

TEST_F(AssetFiles, ReadsTexturePackerFramesWithTheTextureBesideTheSheet) {
    // The sheet names just "coins.png", while the picture is registered as "coins/coins.png". The
    // load succeeds only if the name is resolved relative to the sheet's folder.
    textures.add("coins/coins.png", 128, 64);
    write("coins/coins.plist", sheet(kCoinFrames,
                                     "<key>format</key><integer>2</integer>"
                                     "<key>textureFileName</key><string>coins.png</string>"));
    ASSERT_TRUE(engine.assets().addSpriteFramesWithFile("coins/coins.plist"));
    SpriteFrame* one = engine.assets().spriteFrame("coin1.png");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->texture()->path(), "coins/coins.png");
    EXPECT_EQ(one->rect(), Rect(2, 4, 30, 20));
    EXPECT_EQ(one->offset(), Vec2(1, -2));
    EXPECT_EQ(one->originalSize(), Size(34, 26));
    EXPECT_FALSE(one->rotated());
    SpriteFrame* two = engine.assets().spriteFrame("coin2.png");
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->rotated());
    // Rotation does not swap the sides: the rect stays 30 by 20, as written in the sheet.
    EXPECT_EQ(two->rect(), Rect(40, 4, 30, 20));

    Ref<Sprite> s = Sprite::createWithSpriteFrameName("coin1.png");
    ASSERT_NE(s, nullptr);
    // A sprite takes the untrimmed source size, 34 by 26, rather than the 30 by 20 area cut from
    // the sheet.
    EXPECT_EQ(s->getContentSize(), Size(34, 26));
    EXPECT_EQ(s->getFrameName(), "coin1.png");
    EXPECT_TRUE(engine.assets().addSpriteFramesWithFile("coins/coins.plist")) << "loading twice is a no-op";
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(AssetFiles, ReadsFormatThreeKeys) {
    textures.add("coins/three.png", 64, 64);
    // The same data under other key names. The source size (16 by 16) differs from the sprite size
    // (10 by 12), so mixing up the two keys would show in originalSize.
    write("coins/three.plist",
          sheet("<key>a.png</key><dict><key>textureRect</key><string>{{1,2},{10,12}}</string>"
                "<key>textureRotated</key><true/><key>spriteOffset</key><string>{3,4}</string>"
                "<key>spriteSourceSize</key><string>{16,16}</string><key>spriteSize</key><string>{10,12}</string>"
                "</dict>",
                "<key>format</key><integer>3</integer><key>textureFileName</key><string>three.png</string>"));
    ASSERT_TRUE(engine.assets().addSpriteFramesWithFile("coins/three.plist"));
    SpriteFrame* a = engine.assets().spriteFrame("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect(), Rect(1, 2, 10, 12));
    EXPECT_TRUE(a->rotated());
    EXPECT_EQ(a->offset(), Vec2(3, 4));
    EXPECT_EQ(a->originalSize(), Size(16, 16));
}

struct BrokenSheet {
    const char* name;
    const char* contents;  // null: no file at all
    const char* reason;    // part of the one log line
};

class BrokenSheets : public AssetFiles, public ::testing::WithParamInterface<BrokenSheet> {};

TEST_P(BrokenSheets, AreReportedOnceWithPathAndReasonAndSkipped) {
    const BrokenSheet& c = GetParam();
    // The picture is registered so that a failure comes from the sheet under test and not from a
    // missing coins.png.
    textures.add("coins/coins.png", 128, 64);
    if (c.contents) write("coins/bad.plist", c.contents);
    EXPECT_FALSE(engine.assets().addSpriteFramesWithFile("coins/bad.plist"));
    // The second attempt must fail as well but stay silent, which is why the counts below are 1
    // and not 2.
    EXPECT_FALSE(engine.assets().addSpriteFramesWithFile("coins/bad.plist"));
    EXPECT_EQ(logs.count("'coins/bad.plist'"), 1) << ::testing::PrintToString(logs.lines);
    EXPECT_EQ(logs.count(c.reason), 1) << ::testing::PrintToString(logs.lines);
    EXPECT_EQ(engine.assets().spriteFrame("coin1.png"), nullptr);
}

// Each case breaks a later stage of loading: finding the file, parsing it, its root element, its
// frames and finally its texture. The last reason shows the full path, so the name was joined with
// the sheet's folder first.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSheets,
    ::testing::Values(
        BrokenSheet{"Missing", nullptr, "file not found"},
        BrokenSheet{"Truncated", "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict>", "not well-formed"},
        BrokenSheet{"NotAPlist", "<html></html>", "no <plist>"},
        BrokenSheet{"NoFrames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "no 'frames'"},
        BrokenSheet{"MissingTexture",
                    "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>textureFileName</key>"
                    "<string>gone.png</string></dict></dict></plist>",
                    "names texture 'coins/gone.png'"}),
    CaseName());

// One bad frame does not make the load fail. "outside.png" would reach 100 + 40 = 140 across and
// 50 + 20 = 70 down, beyond the 128 by 64 picture, and is dropped like the unreadable rect, with a
// message of its own.
TEST_F(AssetFiles, MalformedFrameIsSkippedAndTheRestLoad) {
    textures.add("coins/coins.png", 128, 64);
    write("coins/coins.plist",
          sheet(std::string(kCoinFrames) +
                    "<key>bad.png</key><dict><key>frame</key><string>{{1,2},{oops}}</string></dict>"
                    "<key>outside.png</key><dict><key>frame</key><string>{{100,50},{40,20}}</string></dict>",
                "<key>textureFileName</key><string>coins.png</string>"));
    EXPECT_TRUE(engine.assets().addSpriteFramesWithFile("coins/coins.plist"));
    EXPECT_NE(engine.assets().spriteFrame("coin2.png"), nullptr);
    EXPECT_EQ(engine.assets().spriteFrame("bad.png"), nullptr);
    EXPECT_EQ(engine.assets().spriteFrame("outside.png"), nullptr);
    EXPECT_EQ(logs.count("frame 'bad.png' has a malformed rect"), 1);
    EXPECT_EQ(logs.count("frame 'outside.png' lies outside"), 1);
}

TEST_F(AssetFiles, MissingPictureYieldsNullAndOneLineNamingIt) {
    EXPECT_EQ(Sprite::create("playing scene/gone.png"), nullptr);
    EXPECT_EQ(Sprite::create("playing scene/gone.png"), nullptr);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("'playing scene/gone.png'"), std::string::npos);
    EXPECT_NE(logs.lines[0].find("no such file"), std::string::npos);
    // The count includes failed attempts, so 1 after two requests means the failure itself is
    // remembered.
    EXPECT_EQ(textures.loads(), 1) << "a failed file is not tried again";
}

TEST_F(AssetFiles, EachTextureIsLoadedOnce) {
    textures.add("a.png", 4, 4);
    Ref<Sprite> first = Sprite::create("a.png");
    Ref<Sprite> second = Sprite::create("a.png");
    EXPECT_EQ(textures.loads(), 1);
    // Both sprites must point to the same texture object, not to equal copies.
    EXPECT_EQ(first->getSpriteFrame()->texture(), second->getSpriteFrame()->texture());
}

TEST_F(AssetFiles, SetTextureChangesPictureAndSizeAndKeepsThemOnAMissingFile) {
    textures.add("small.png", 10, 20);
    textures.add("big.png", 30, 40);
    Ref<Sprite> s = Sprite::create("small.png");
    s->setTexture("big.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 40));
    EXPECT_EQ(s->getTexturePath(), "big.png");
    // A failed change must leave the sprite untouched: the size and path checked next are still
    // those of big.png, and the missing file is logged once.
    s->setTexture("gone.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 40));
    EXPECT_EQ(s->getTexturePath(), "big.png");
    EXPECT_EQ(logs.count("'gone.png'"), 1);
}

TEST_F(AssetFiles, UnknownFrameNameYieldsNullAndIsReported) {
    // Without a loaded sheet no frame has this name; the caller gets null and has to check for it.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(logs.count("sprite frame 'nothing.png'"), 1);
}

}  // namespace
}  // namespace engine::testing
