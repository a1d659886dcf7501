/*
 * Extracts asset names from C++ source text and checks each against the catalog of generated
 * names. scanTree feeds every source file to findReferences, which keeps the literals with an
 * asset extension, picks a lookup kind from the code before each one and an index range from the
 * code after it. Catalog::fromManifest sorts the manifest's names into files and frames. checkAll
 * then runs check on each reference, which expands or pattern-matches printf conversions and adds
 * to a shared CheckResult: problems for names that do not resolve, notes for open-ended patterns.
 */
#include "AssetReferences.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "SourceScan.h"

namespace ovl::assets {

namespace {

// Extensions match in any letter case, and at least one character must come before the dot, so a
// bare ".png" is not a reference.
const std::regex& assetLiteral() {
    static const std::regex r(R"(.+\.(png|plist|mp3|wav|ttf|otf)$)", std::regex::icase);
    return r;
}

// printf conversions that can appear in an asset name.
const std::regex& formatConversion() {
    // Group 1 holds the zero-padded width: "03" for `%03d`, unmatched for `%d`. check reads it to
    // build padded names.
    static const std::regex r("%(0[0-9]+)?[diu]|%s");
    return r;
}

// Code right after the literal, up to the end of the statement (at most a line or two).
std::string tail(const std::string& code, size_t from) {
    // find returns npos, the largest size_t, when no semicolon follows, so min then falls back to
    // the end of the code or the 200-character limit.
    const size_t stop = std::min({code.size(), code.find(';', from), from + 200});
    return code.substr(from, stop - from);
}

// Every pattern is anchored at the end of the literal, so only the very next argument counts. If
// none fits, ref keeps ranged == false and check treats the pattern as open-ended.
void readRange(const std::string& after, Reference& ref) {
    static const std::regex count(R"(^\s*,\s*(\d+)\s*[,)}])");
    static const std::regex draw(R"(^\s*,\s*[\w:.]+\s*\(\s*1\s*,\s*(\d+)\s*\))");
    static const std::regex onePlusMod(R"(^\s*,\s*1\s*\+\s*[^,;%]*%\s*(\d+))");
    static const std::regex mod(R"(^\s*,\s*[^,;%]*%\s*(\d+)\s*[,)])");
    std::smatch m;
    if (std::regex_search(after, m, count) || std::regex_search(after, m, draw) ||
        std::regex_search(after, m, onePlusMod)) {
        ref.ranged = true;
        ref.first = 1;
        ref.last = std::stoi(m[1]);
    } else if (std::regex_search(after, m, mod)) {
        // Tried last because `, 1 + n % 7)` also fits this pattern and would be read as 0..6
        // instead of 1..7.
        ref.ranged = true;
        ref.first = 0;
        ref.last = std::stoi(m[1]) - 1;
    }
}

std::string escapeRegex(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// The text opens the problem message; check appends the index or pattern details to it.
const char* describe(Lookup lookup) {
    switch (lookup) {
        case Lookup::File:
            return "no generated file";
        case Lookup::Frame:
            return "no sprite-sheet frame (nor file at the asset root)";
        case Lookup::Suffix:
            return "no generated file or frame ends with";
    }
    return "";
}

}  // namespace

std::vector<Reference> findReferences(const std::string& displayName, const std::string& source) {
    const ScannedSource scanned = scanSource(source);
    std::vector<Reference> out;
    for (const auto& lit : scanned.literals) {
        if (!std::regex_match(lit.text, assetLiteral())) continue;
        Reference ref;
        ref.where = displayName + ":" + std::to_string(lit.line);
        ref.literal = lit.text;
        // Looks at the last non-blank character before the literal. After `+` or `/` the literal
        // is only the end of a longer name. This is tested before the search for a slash, since
        // "/5.png" in `dir + "/5.png"` would otherwise count as a full path. The cast is needed
        // because isspace is undefined for negative char values.
        size_t p = lit.begin;
        while (p > 0 && std::isspace(static_cast<unsigned char>(scanned.code[p - 1])))
            --p;
        const char before = p > 0 ? scanned.code[p - 1] : '\0';
        if (before == '+' || before == '/')
            ref.lookup = Lookup::Suffix;
        else
            ref.lookup = lit.text.find('/') == std::string::npos ? Lookup::Frame : Lookup::File;
        readRange(tail(scanned.code, lit.end), ref);
        out.push_back(std::move(ref));
    }
    return out;
}

std::vector<Reference> scanTree(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
    }
    // Directory iteration has no fixed order; sorting keeps the reports in the same order on every
    // run.
    std::sort(files.begin(), files.end());
    std::vector<Reference> out;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string name = f.lexically_relative(root.parent_path()).generic_string();
        auto refs = findReferences(name, text.str());
        out.insert(out.end(), refs.begin(), refs.end());
    }
    return out;
}

Catalog Catalog::fromManifest(const nlohmann::json& manifest) {
    if (!manifest.is_array()) throw std::runtime_error("the manifest is not a JSON array");
    Catalog c;
    for (const auto& e : manifest) {
        if (!e.is_object() || !e.contains("path") || !e.contains("kind") || !e["path"].is_string())
            throw std::runtime_error("manifest entry without path or kind: " + e.dump());
        const std::string path = e["path"], kind = e["kind"];
        (kind == "frame" ? c.frames_ : c.files_).insert(path);
    }
    return c;
}

bool Catalog::has(const std::string& name, Lookup lookup) const {
    switch (lookup) {
        case Lookup::File:
            return files_.count(name) > 0;
        case Lookup::Frame:
            // Files are stored with their folder, so a bare name can match only a file at the
            // asset root.
            return frames_.count(name) > 0 || files_.count(name) > 0;
        case Lookup::Suffix: {
            auto endsWith = [&](const std::string& s) {
                // The size test must come first: with a shorter s the subtraction would wrap
                // around.
                return s.size() >= name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0;
            };
            return std::any_of(files_.begin(), files_.end(), endsWith) ||
                   std::any_of(frames_.begin(), frames_.end(), endsWith);
        }
    }
    return false;
}

bool Catalog::matches(const std::regex& pattern, Lookup lookup) const {
    auto hit = [&](const std::string& s) { return std::regex_match(s, pattern); };
    if (std::any_of(files_.begin(), files_.end(), hit)) return true;
    return lookup != Lookup::File && std::any_of(frames_.begin(), frames_.end(), hit);
}

void check(const Reference& ref, const Catalog& catalog, CheckResult& result) {
    auto problem = [&](const std::string& message) { result.problems.push_back({ref.where, ref.literal, message}); };
    std::vector<std::smatch> conversions;
    // The stored matches hold iterators into ref.literal, so that string must stay unchanged while
    // they are in use.
    for (std::sregex_iterator it(ref.literal.begin(), ref.literal.end(), formatConversion()), end; it != end; ++it)
        conversions.push_back(*it);

    if (conversions.empty()) {
        if (!catalog.has(ref.literal, ref.lookup)) problem(describe(ref.lookup));
        return;
    }
    const bool oneIndex = conversions.size() == 1 && conversions[0].str() != "%s";
    if (!oneIndex) {
        std::string re;
        size_t at = 0;
        for (const auto& s : conversions) {
            re += escapeRegex(ref.literal.substr(at, static_cast<size_t>(s.position()) - at));
            re += s.str() == "%s" ? "[^/]*" : "[0-9]+";
            at = static_cast<size_t>(s.position() + s.length());
        }
        re += escapeRegex(ref.literal.substr(at));
        // Catalog::matches compares whole names, so a suffix needs this free prefix.
        if (ref.lookup == Lookup::Suffix) re = ".*" + re;
        if (!catalog.matches(std::regex(re), ref.lookup)) problem(std::string(describe(ref.lookup)) + " this pattern");
        return;
    }

    const std::string head = ref.literal.substr(0, static_cast<size_t>(conversions[0].position()));
    const std::string rest =
        ref.literal.substr(static_cast<size_t>(conversions[0].position() + conversions[0].length()));
    // For `%03d` the width is 3 and index 7 gives "007"; longer numbers are left whole.
    const size_t width = conversions[0][1].matched ? std::stoul(conversions[0][1].str()) : 0;
    auto name = [&](int i) {
        std::string n = std::to_string(i);
        if (n.size() < width) n.insert(0, width - n.size(), '0');
        return head + n + rest;
    };
    if (ref.ranged) {
        // Collects every absent index so that one reference yields one problem. A range whose last
        // index is below its first, as from a count of 0, checks nothing.
        std::vector<std::string> missing;
        for (int i = ref.first; i <= ref.last; ++i)
            if (!catalog.has(name(i), ref.lookup)) missing.push_back(name(i));
        if (!missing.empty()) {
            std::string list;
            for (const auto& m : missing)
                list += (list.empty() ? "" : ", ") + m;
            problem(std::string(describe(ref.lookup)) + " for index " + std::to_string(ref.first) + ".." +
                    std::to_string(ref.last) + ": missing " + list);
        }
        return;
    }
    if (!catalog.has(name(1), ref.lookup)) {
        problem(std::string(describe(ref.lookup)) + " for index 1: " + name(1));
        return;
    }
    // Counts up to the first gap: with 1, 2 and 4 present the note says 1..2. The limit bounds the
    // loop.
    int last = 1;
    while (last < 100000 && catalog.has(name(last + 1), ref.lookup))
        ++last;
    result.notes.push_back(ref.where + ": \"" + ref.literal + "\" (index not fixed in the code) exists for 1.." +
                           std::to_string(last));
}

CheckResult checkAll(const std::vector<Reference>& references, const Catalog& catalog) {
    CheckResult result;
    for (const auto& r : references)
        check(r, catalog, result);
    return result;
}

}  // namespace ovl::assets
