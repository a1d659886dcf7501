// The generated manifest agrees with the files on disk: everything it lists exists, every
// frame belongs to a listed sheet, every plist names a texture that exists, and no name is
// claimed twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = OVL_ASSET_DIR;

// The manifest is parsed once for the suite and shared through a static member, so the tests must
// only read it.
class GeneratedManifest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(kRoot / "manifest.json");
        ASSERT_TRUE(in) << "no manifest at " << kRoot / "manifest.json"
                        << " (build the assets target)";
        manifest_ = nlohmann::json::parse(in);
        ASSERT_TRUE(manifest_.is_array());
        // An empty manifest would let the loops in the tests below pass without checking anything.
        ASSERT_FALSE(manifest_.empty());
    }
    // Returns copies, in manifest order; an entry without a kind reads as "" and is left out.
    static std::vector<nlohmann::json> ofKind(const std::string& kind) {
        std::vector<nlohmann::json> out;
        for (const auto& e : manifest_)
            if (e.value("kind", "") == kind) out.push_back(e);
        return out;
    }
    static nlohmann::json manifest_;
};

nlohmann::json GeneratedManifest::manifest_;

// A file that cannot be opened gives an empty string rather than an error; the texture test then
// reports that plist as naming no texture.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string xmlUnescape(std::string s) {
    for (const auto& [from, to] : std::map<std::string, std::string>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (size_t at; (at = s.find(from)) != std::string::npos;)
            s.replace(at, from.size(), to);
    }
    return s;
}

TEST_F(GeneratedManifest, EveryListedFileExists) {
    std::string missing;
    for (const auto& e : manifest_) {
        // Frames are regions inside a sheet, so they have no file of their own to look for.
        if (e["kind"] == "frame") continue;
        const fs::path file = kRoot / e["path"].get<std::string>();
        // The order matters: file_size throws for a path that does not exist, so the existence
        // test has to short-circuit it.
        if (!fs::is_regular_file(file) || fs::file_size(file) == 0)
            missing += "  " + e["path"].get<std::string>() + "\n";
    }
    EXPECT_TRUE(missing.empty()) << "listed but missing or empty:\n" << missing;
}

TEST_F(GeneratedManifest, EveryFrameBelongsToAListedSheet) {
    std::set<std::string> sheets;
    for (const auto& s : ofKind("sheet"))
        sheets.insert(s["path"]);
    std::string orphans;
    // A frame's "detail" holds the path of its sheet. A frame without one is looked up as "" and
    // so lands among the orphans instead of throwing.
    for (const auto& f : ofKind("frame"))
        if (!sheets.count(f.value("detail", ""))) orphans += "  " + f["path"].get<std::string>() + "\n";
    EXPECT_TRUE(orphans.empty()) << "frames whose sheet is not listed:\n" << orphans;
}

TEST_F(GeneratedManifest, EverySheetAndParticleNamesAnExistingTexture) {
    // Group 1 is the texture name. `\s*` allows the line break and indentation that usually
    // separate key and value in a plist.
    static const std::regex texture(R"(<key>textureFileName</key>\s*<string>([^<]*)</string>)");
    std::string problems;
    for (const char* kind : {"sheet", "particle"}) {
        for (const auto& e : ofKind(kind)) {
            const std::string path = e["path"];
            const std::string plist = readFile(kRoot / path);
            std::smatch m;
            if (!std::regex_search(plist, m, texture) || m[1].length() == 0) {
                // A plist may embed its image data instead of naming a file, so only one with
                // neither counts as a problem.
                if (plist.find("<key>textureImageData</key>") == std::string::npos)
                    problems += "  " + path + ": names no texture\n";
                continue;
            }
            // The texture name is relative to the folder of the plist, not to the asset root.
            const fs::path tex = (kRoot / path).parent_path() / xmlUnescape(m[1]);
            if (!fs::is_regular_file(tex)) problems += "  " + path + ": texture " + m[1].str() + " does not exist\n";
        }
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

// Two families writing one file race each other; two sheets defining one frame name make
// the global frame cache keep whichever loaded last.
TEST_F(GeneratedManifest, NoFileOrFrameIsClaimedTwice) {
    // Files and frames are counted separately, so a frame may share its name with a file. Each
    // name keeps a list of its claimants: the sheet for a frame, the generator family for a file.
    // Because it is a list and not a set, one owner claiming a name twice is also caught, for
    // example as "cap1.png by [a.plist] [a.plist]".
    std::map<std::string, std::vector<std::string>> files, frames;
    for (const auto& e : manifest_) {
        auto& into = e["kind"] == "frame" ? frames : files;
        into[e["path"]].push_back(e["kind"] == "frame" ? e.value("detail", "") : e.value("family", ""));
    }
    std::string twice;
    for (const auto* map : {&files, &frames})
        for (const auto& [name, owners] : *map)
            if (owners.size() > 1) {
                twice += "  " + name + " by";
                for (const auto& o : owners)
                    twice += " [" + o + "]";
                twice += "\n";
            }
    EXPECT_TRUE(twice.empty()) << "claimed more than once:\n" << twice;
}

TEST_F(GeneratedManifest, EverySoundHasADuration) {
    // A sound without "seconds" reads as 0.0 and fails the comparison, just like one with zero
    // length.
    for (const auto& s : ofKind("sound"))
        EXPECT_GT(s.value("seconds", 0.0), 0.0) << s["path"];
}

}  // namespace
