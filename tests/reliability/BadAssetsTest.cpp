// Damaged asset roots: the generated assets are copied and one file is broken; a short
// script plays through the screen that uses it. The game must keep running to the end of
// the script (exit 0) and report the problem once, naming the file and saying what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Damage.h"
#include "GameProcess.h"
#include "Invariants.h"
#include "Visits.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

struct AssetCase {
    const char* name;
    const char* start;  // the screen that uses the file
    const char* path;   // asset path, as the game names it
    Damage damage;
};

std::ostream& operator<<(std::ostream& os, const AssetCase& c) {
    return os << c.path << " (" << damageName(c.damage) << ")";
}

class DamagedAsset : public testing::TestWithParam<AssetCase> {};

TEST_P(DamagedAsset, IsReportedOnceAndNeverCrashes) {
    const AssetCase& c = GetParam();
    const std::string work = freshWorkDir(std::string("asset-") + c.name);
    const std::string assets = (fs::path(work) / "assets").string();
    linkTree(assetRoot(), assets);
    const fs::path file = fs::path(assets) / c.path;
    ASSERT_TRUE(fs::exists(file)) << "the generated assets have no '" << c.path << "' to damage";
    damageFile(file.string(), c.damage, 42);

    const std::string script = (fs::path(work) / "visit.ovl").string();
    std::ofstream(script) << visitScript(c.start, work);
    const RunResult run = runGame({"--headless", "--script", script, "--assets", assets, "--data-dir",
                                   (fs::path(work) / "data").string(), "--start", c.start, "--wallclock", "1700000000"},
                                  work);
    ASSERT_TRUE(run.exit.ok()) << "with '" << c.path << "' " << damageName(c.damage) << " the game ended with "
                               << run.exit.describe() << "\nstderr:\n"
                               << run.err;
    ASSERT_FALSE(run.out.empty());
    const Json events = Json::parse(run.out.back(), nullptr, false);
    ASSERT_TRUE(events.contains("log")) << "the script's last line is not the events: " << run.out.back();

    // The damaged file is named in quotes with a reason after it, and nothing that names a
    // file is said twice (a file that failed is not tried again).
    const std::string quoted = "'" + std::string(c.path) + "'";
    std::vector<std::string> naming;
    std::map<std::string, int> said;
    for (const auto& line : events["log"]) {
        const std::string text = line.get<std::string>();
        if (text.find('\'') != std::string::npos) ++said[text];
        if (text.find(quoted) != std::string::npos) naming.push_back(text);
    }
    EXPECT_FALSE(naming.empty()) << "no log line names " << quoted << "; the log was:\n" << events["log"].dump(1);
    for (const auto& line : naming) {
        const auto after = line.substr(line.find(quoted) + quoted.size());
        EXPECT_GE(after.size(), 8u) << "this line names the file but gives no reason: " << line;
    }
    for (const auto& [text, count] : said)
        EXPECT_EQ(count, 1) << "said " << count << " times: " << text;
    std::string reported;
    for (const auto& line : naming)
        reported += line + "\n";
    RecordProperty("reported", reported);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfFile, DamagedAsset,
    testing::Values(
        // Pictures of every screen.
        AssetCase{"TutorialPageTruncated", "tutorial", "tutorials/1.png", Damage::Truncated},
        AssetCase{"TutorialSkipEmpty", "tutorial", "tutorials/skip.png", Damage::Empty},
        AssetCase{"MenuBackgroundMissing", "menu", "main scene/bg.png", Damage::Missing},
        AssetCase{"MenuPlayButtonRandom", "menu", "main scene/play.png", Damage::RandomBytes},
        AssetCase{"LoadingBarTruncated", "loading", "loading scene/bar/bgBar.png", Damage::Truncated},
        AssetCase{"SelectionBackgroundRandom", "selection", "selection/bg/bg.png", Damage::RandomBytes},
        AssetCase{"ResultBackgroundRandom", "completed:3", "selection/bg.png", Damage::RandomBytes},
        AssetCase{"SelectionWindowMissing", "selection", "selection/window1.png", Damage::Missing},
        AssetCase{"GameOverTitleMissing", "gameover:3", "LastScene/gameover.png", Damage::Missing},
        AssetCase{"CompletedNextButtonTruncated", "completed:3", "LastScene/next.png", Damage::Truncated},
        AssetCase{"SettingsButtonZeros", "gameover:3", "setting btns/menue/1.png", Damage::Zeros},
        // The kitchen's item classes are made from pictures: a creator that fails must not
        // leave the level holding nothing where an oven, a glass, a plate or a base should be.
        AssetCase{"OvenMissing", "kitchen:25", "playing scene/oven/oven.png", Damage::Missing},
        AssetCase{"GlassTruncated", "kitchen:25", "playing scene/juiceMachine/glass.png", Damage::Truncated},
        AssetCase{"PlateRandom", "kitchen:25", "playing scene/roundPlate1.png", Damage::RandomBytes},
        AssetCase{"PizzaBaseTruncated", "kitchen:25", "playing scene/pizza/round/bread.png", Damage::Truncated},
        AssetCase{"BakedPizzaMissing", "kitchen:25", "playing scene/pizza/round/pizza/1.png", Damage::Missing},
        AssetCase{"ToppingLayerRandom", "kitchen:25", "playing scene/pizza/round/layer/1.png", Damage::RandomBytes},
        AssetCase{"BubbleMissing", "kitchen:25", "playing scene/demands/grid.png", Damage::Missing},
        AssetCase{"KitchenBackgroundZeros", "kitchen:25", "playing scene/bg/bg.png", Damage::Zeros},
        // Sprite sheets and their textures.
        AssetCase{"DustbinSheetNotXml", "kitchen:25", "playing scene/cap.plist", Damage::NotXml},
        AssetCase{"DustbinSheetTextureTruncated", "kitchen:25", "playing scene/cap.png", Damage::Truncated},
        AssetCase{"JuiceSheetNotXml", "kitchen:25", "playing scene/juiceMachine/orangeJuice/animation.plist",
                  Damage::NotXml},
        AssetCase{"SmokeSheetRandom", "kitchen:25", "playing scene/fries/white_smoke_anim.plist", Damage::RandomBytes},
        AssetCase{"FruitSheetEmpty", "kitchen:25", "playing scene/juiceMachine/bnanaJuice/bnana/animation.plist",
                  Damage::Empty},
        // Particle definitions and their textures.
        AssetCase{"BubbleParticlesNotXml", "kitchen:25", "playing scene/bubbleparticle.plist", Damage::NotXml},
        AssetCase{"StarParticlesTruncated", "selection", "particles/giftShopSuccessStars.plist", Damage::Truncated},
        AssetCase{"StarParticleTextureRandom", "selection", "particles/giftShopSuccessStars.png", Damage::RandomBytes},
        // Fonts.
        AssetCase{"LabelFontZeros", "kitchen:25", "fonts/arial.ttf", Damage::Zeros},
        AssetCase{"LabelFontTruncated", "kitchen:1", "fonts/arial.ttf", Damage::Truncated}),
    [](const testing::TestParamInfo<AssetCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace reliability
