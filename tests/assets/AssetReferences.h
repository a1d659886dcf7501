#pragma once

// Finds the asset names a C++ source mentions (string literals ending in an asset
// extension) and checks them against what the generator produced.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace ovl::assets {

enum class Lookup {
    File,    // a path under the asset root ("sound/click.mp3")
    Frame,   // a bare name: a sprite-sheet frame, or a file at the asset root ("cap1.png")
    Suffix,  // appended to something else (`dir + "/5.png"`): the end of some file or frame
};

struct Reference {
    std::string where;    // "file:line"
    std::string literal;  // as written, "%d" patterns included
    Lookup lookup = Lookup::File;
    // The indices a single-"%d" pattern is used with, when the code says so.
    bool ranged = false;
    int first = 1, last = 0;
};

// Every asset reference in `source`. Ranges are read from the code right after the literal:
//   "x%d.png", 4 [,)}]            frames 1..4 (an animation call or a table row)
//   "x%d.png", <f>(1, 6)          1..6 (a uniform random draw)
//   "x%d.png", 1 + <expr> % 7     1..7
//   "x%d.png", <expr> % 7         0..6
// Other single-"%d" patterns must have index 1; patterns with "%s" or several conversions
// must match at least one generated name.
std::vector<Reference> findReferences(const std::string& displayName, const std::string& source);

// Every .cpp and .h file under `root` (sorted), named relative to `root`'s parent.
std::vector<Reference> scanTree(const std::filesystem::path& root);

// What the generator produced, read from its manifest.
class Catalog {
public:
    static Catalog fromManifest(const nlohmann::json& manifest);  // throws std::runtime_error

    bool has(const std::string& name, Lookup lookup) const;
    // Whether a whole name matches (for Suffix the pattern itself must allow a prefix).
    bool matches(const std::regex& pattern, Lookup lookup) const;
    size_t fileCount() const { return files_.size(); }
    size_t frameCount() const { return frames_.size(); }

private:
    std::set<std::string> files_, frames_;
};

struct Problem {
    std::string where, literal, message;
    std::string text() const { return where + ": \"" + literal + "\": " + message; }
};

struct CheckResult {
    std::vector<Problem> problems;
    std::vector<std::string> notes;  // e.g. how far an open-ended "%d" pattern reaches
};

void check(const Reference& reference, const Catalog& catalog, CheckResult& result);
CheckResult checkAll(const std::vector<Reference>& references, const Catalog& catalog);

}  // namespace ovl::assets
