/*
 * Hashes a driver's output after replacing its node ids with labels that do not depend on when
 * each node was made. The lines are parsed once, then walked twice: the first pass labels the
 * nodes of the dumps, and the second rewrites ids and dumps each line back to text. The passes
 * cannot be merged, because a state line may name a node that only a later dump holds. Both share
 * one label map, which the second pass extends for ids that no dump holds.
 */
#include "OutputDigest.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace e2e {

namespace {

using nlohmann::json;
using Labels = std::map<unsigned long long, std::string>;

bool isId(const json& value) {
    return value.is_number_integer() || value.is_number_unsigned();
}

std::vector<json> parseLines(const std::string& out, std::vector<std::string>& raw) {
    std::vector<json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        raw.push_back(line);
        // With exceptions off, a line that is not JSON becomes a discarded value instead of a
        // throw, so both vectors keep one entry per line and share their indices.
        lines.push_back(json::parse(line, nullptr, false));
    }
    return lines;
}

// Pre-order: a node before its children, children in drawing order.
void labelTree(const json& node, Labels& labels, int& next) {
    if (!node.is_object()) return;
    if (auto id = node.find("id"); id != node.end() && isId(*id)) {
        // The number is used up only when the id is new. A dump of ids 9, 7, 5 gives n0, n1, n2; a
        // later dump of 9 and 8 keeps n0 and adds n3.
        if (labels.emplace(id->get<unsigned long long>(), "n" + std::to_string(next)).second) ++next;
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children)
            labelTree(child, labels, next);
}

struct Renamer {
    Labels& labels;
    int detached = 0;

    json rename(const json& id) {
        const auto key = id.get<unsigned long long>();
        auto found = labels.find(key);
        if (found == labels.end()) found = labels.emplace(key, "d" + std::to_string(++detached)).first;
        return found->second;
    }

    void renameTree(json& node) {
        if (!node.is_object()) return;
        if (auto id = node.find("id"); id != node.end() && isId(*id)) *id = rename(*id);
        if (auto children = node.find("children"); children != node.end() && children->is_array())
            for (json& child : *children)
                renameTree(child);
    }

    // In `screen`, every integer is a node reference; an inline (detached) node is an
    // object whose `id` is one, beside its tag and picture.
    void renameReferences(json& value) {
        if (isId(value)) {
            value = rename(value);
        } else if (value.is_array()) {
            for (json& item : value)
                renameReferences(item);
        } else if (value.is_object()) {
            // A tag is an integer too but not a node id, so renaming it would hide a real change.
            for (auto it = value.begin(); it != value.end(); ++it)
                if (it.key() != "tag") renameReferences(it.value());
        }
    }
};

}  // namespace

std::string canonicalOutput(const std::string& out) {
    std::vector<std::string> raw;
    std::vector<json> lines = parseLines(out, raw);

    Labels labels;
    int next = 0;
    for (const json& line : lines)
        if (line.is_object() && line.contains("root")) labelTree(line["root"], labels, next);

    Renamer renamer{labels};
    std::string canonical;
    for (size_t i = 0; i < lines.size(); ++i) {
        json& line = lines[i];
        if (line.is_discarded() || !line.is_object()) {
            canonical += raw[i] + "\n";
            continue;
        }
        if (line.contains("root")) renamer.renameTree(line["root"]);
        if (auto screen = line.find("screen"); screen != line.end()) renamer.renameReferences(*screen);
        // Dumping the parsed value sorts object keys and drops spacing, so neither affects the
        // digest.
        canonical += line.dump() + "\n";
    }
    return canonical;
}

std::string outputDigest(const std::string& out) {
    unsigned long long h = 14695981039346656037ull;
    // The unsigned type keeps bytes above 127 from being sign-extended before the xor.
    for (unsigned char c : canonicalOutput(out)) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", h);
    return hex;
}

}  // namespace e2e
