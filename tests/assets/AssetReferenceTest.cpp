// The asset-reference checker on small fixture sources, then on the game's own sources
// against the generated manifest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>

#include "AssetReferences.h"

namespace ovl::assets {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Throws if the file cannot be opened, and the parser throws on bad JSON, so a lost manifest fails
// the test instead of acting as an empty catalog.
nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return nlohmann::json::parse(in);
}

// Gives one line per problem, or an empty string when there are none; the tests append it to their
// failure messages.
std::string listProblems(const std::vector<Problem>& problems) {
    std::string all;
    for (const auto& p : problems)
        all += p.text() + "\n";
    return all;
}

const fs::path kFixtures = OVL_ASSET_FIXTURE_DIR;

Catalog fixtureCatalog() {
    return Catalog::fromManifest(readJson(kFixtures / "manifest.json"));
}

// Compares whole sets, so a literal that is not found and an unexpected one, such as a name inside
// a comment, both fail. Repeated mentions collapse into one entry.
TEST(AssetReferenceChecker, FindsEveryFormInCodeAndNothingInComments) {
    std::set<std::string> found;
    for (const auto& r : scanTree(kFixtures / "good"))
        found.insert(r.literal);
    const std::set<std::string> expected = {
        "sound/click.mp3",
        "text.png",
        "cap1.png",
        "cap%d.png",
        "loading scene/bg/%d.png",
        "sound/child/%d.mp3",
        "customer/face%d.png",
        "selection/%d.png",
        "/3.png",
        "fonts/arial.ttf",
        "playing scene/fries/white_smoke_anim.plist",
        "playing scene/%s/cap.plist",
        "whiteSmoke%d.png",
    };
    EXPECT_EQ(found, expected);
}

TEST(AssetReferenceChecker, AcceptsReferencesThatResolve) {
    const CheckResult result = checkAll(scanTree(kFixtures / "good"), fixtureCatalog());
    EXPECT_TRUE(result.problems.empty()) << listProblems(result.problems);
    // The only open-ended pattern is reported with how far the generated names reach.
    ASSERT_EQ(result.notes.size(), 1u);
    // Reached only when there is exactly one note, which keeps the index valid. The reach 1..3
    // means that selection/1.png to selection/3.png exist in the fixture manifest and the name for
    // 4 does not.
    EXPECT_THAT(result.notes[0], HasSubstr("\"selection/%d.png\""));
    EXPECT_THAT(result.notes[0], HasSubstr("1..3"));
}

// The literal picks out the problem, `line` is where it stands in Broken.cpp, and `message` needs
// to be only a part of the reported text.
struct BrokenCase {
    const char* literal;
    int line;
    const char* message;
};

class BrokenReference : public ::testing::TestWithParam<BrokenCase> {
protected:
    static CheckResult result() { return checkAll(scanTree(kFixtures / "bad"), fixtureCatalog()); }
};

// Literals must stay unique, because the lookup below takes the first problem with a matching one.
// The rows must also cover every broken reference in the fixture, since their number is compared
// with the number of problems. As an example, `cap%d.png` is used there with the range 1..5 and
// only cap5.png is absent, so the message lists that one name.
const BrokenCase kBroken[] = {
    {"sound/clik.mp3", 3, "no generated file"},
    {"cap5.png", 4, "no sprite-sheet frame"},
    {"cap%d.png", 5, "index 1..5: missing cap5.png"},
    {"loading scene/bg/%d.png", 6, "missing loading scene/bg/7.png"},
    {"sound/child/%d.mp3", 7, "missing sound/child/8.mp3"},
    {"selection/window%d.png", 8, "for index 1: selection/window1.png"},
    {"playing scene/cap1.png", 9, "no generated file"},  // a frame is not a file
    {"Sound/click.mp3", 10, "no generated file"},        // case matters
    {"/7.png", 11, "ends with"},
    {"playing scene/%s/missing.plist", 12, "this pattern"},
    {"sound/after_escape.mp3", 13, "no generated file"},
    {"selection/after_quote.png", 14, "no generated file"},
};

TEST_P(BrokenReference, IsReportedWithItsPlace) {
    const BrokenCase& c = GetParam();
    const CheckResult r = result();
    auto it =
        std::find_if(r.problems.begin(), r.problems.end(), [&](const Problem& p) { return p.literal == c.literal; });
    // Must be fatal: the checks below dereference the iterator.
    ASSERT_NE(it, r.problems.end()) << "not reported; reported were:\n" << listProblems(r.problems);
    // The place starts with `bad/` because scanTree names files relative to the parent of the
    // scanned folder.
    EXPECT_EQ(it->where, "bad/Broken.cpp:" + std::to_string(c.line));
    EXPECT_THAT(it->message, HasSubstr(c.message));
}

INSTANTIATE_TEST_SUITE_P(Fixture, BrokenReference, ::testing::ValuesIn(kBroken));

// Catches false alarms, which the per-row test cannot see because it looks only for the problems
// it expects.
TEST(AssetReferenceChecker, ReportsEachBrokenReferenceOnce) {
    const CheckResult r = checkAll(scanTree(kFixtures / "bad"), fixtureCatalog());
    EXPECT_EQ(r.problems.size(), std::size(kBroken)) << listProblems(r.problems);
}

// In order: an object instead of an array, an entry without a path, a path that is not a string,
// and an entry without a kind.
TEST(AssetReferenceChecker, RejectsMalformedManifests) {
    for (const char* text : {R"({"path": "a.png", "kind": "image"})", R"([{"kind": "image"}])",
                             R"([{"path": 3, "kind": "image"}])", R"([{"path": "a.png"}])"}) {
        EXPECT_THROW(Catalog::fromManifest(nlohmann::json::parse(text)), std::runtime_error) << text;
    }
}

TEST(GameAssetReferences, EveryReferenceNamesAGeneratedAsset) {
    const Catalog catalog = Catalog::fromManifest(readJson(fs::path(OVL_ASSET_DIR) / "manifest.json"));
    const auto references = scanTree(OVL_GAME_SOURCE_DIR);
    // With no references the check below would pass without testing anything, for example after a
    // wrong source path.
    ASSERT_FALSE(references.empty()) << "no asset references found under " << OVL_GAME_SOURCE_DIR;
    const CheckResult result = checkAll(references, catalog);
    // Notes are printed for information and do not fail the test.
    for (const auto& note : result.notes)
        std::cout << "note: " << note << "\n";
    EXPECT_TRUE(result.problems.empty()) << result.problems.size() << " of " << references.size()
                                         << " asset references name nothing the generator writes:\n"
                                         << listProblems(result.problems);
}

}  // namespace
}  // namespace ovl::assets
