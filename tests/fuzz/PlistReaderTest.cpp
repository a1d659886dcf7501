/*
 * Builds documents of nested arrays or dicts around one string and checks where the reader stops
 * accepting them. Each container kind runs as its own case through the same test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resource/Plist.h"

namespace {

struct Nesting {
    const char* name;
    // Opens one level, including the key a dict needs before its child.
    const char* open;
    const char* close;
};

std::string nested(const Nesting& n, int depth) {
    std::string text = "<plist>";
    for (int i = 0; i < depth; ++i)
        text += n.open;
    text += "<string>x</string>";
    for (int i = 0; i < depth; ++i)
        text += n.close;
    return text + "</plist>";
}

class PlistNesting : public testing::TestWithParam<Nesting> {};

// Every level is a call of the reader: nesting without end would overflow the stack.
TEST_P(PlistNesting, IsReadUpToTheLimitAndRefusedBeyondWithoutCrashing) {
    engine::PlistValue root;
    std::string error;
    // The innermost string is a level too, so kMaxPlistDepth - 1 containers reach the limit
    // exactly and one more container is refused.
    EXPECT_TRUE(engine::readPlistText(nested(GetParam(), engine::kMaxPlistDepth - 1), root, error)) << error;

    for (const int depth : {engine::kMaxPlistDepth, 100000}) {
        error.clear();
        EXPECT_FALSE(engine::readPlistText(nested(GetParam(), depth), root, error)) << depth;
        EXPECT_EQ(error, "nested deeper than " + std::to_string(engine::kMaxPlistDepth) + " levels") << depth;
    }
}

INSTANTIATE_TEST_SUITE_P(Containers, PlistNesting,
                         testing::Values(Nesting{"Arrays", "<array>", "</array>"},
                                         Nesting{"Dicts", "<dict><key>k</key>", "</dict>"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
