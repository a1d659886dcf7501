#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ovl::assets {

// A string literal of C++ source, with its line and its place in `ScannedSource::code`.
struct Literal {
    std::string text;  // contents, with \" and \\ unescaped; adjacent literals joined
    int line = 0;      // 1-based line of the opening quote
    size_t begin = 0;  // offset of the opening quote (or raw-string prefix)
    size_t end = 0;    // offset just past the closing quote
};

struct ScannedSource {
    std::string code;  // the source with every comment blanked out (newlines kept)
    std::vector<Literal> literals;
};

// Lexes just enough C++ to tell code, comments, string and character literals (including
// raw strings) apart, so commented-out paths are not taken for references.
ScannedSource scanSource(const std::string& source);

}  // namespace ovl::assets
