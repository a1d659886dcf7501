// The golden digest survives a tree built in another order and catches every change of
// what the driver shows.
#include <gtest/gtest.h>

#include <string>

#include "OutputDigest.h"

namespace {

// A dump of a layer with two locks, then a state naming the second lock and a detached
// template, written with the ids given.
std::string session(int layer, int lockA, int lockB, int detached, const std::string& coins = "57.0") {
    const std::string a = std::to_string(lockA), b = std::to_string(lockB), l = std::to_string(layer);
    return R"({"root":{"id":)" + l + R"(,"name":"layer","children":[{"id":)" + a +
           R"(,"name":"friesLock2","children":[]},{"id":)" + b + R"(,"name":"friesLock3","children":[]}]}})" + "\n" +
           R"({"scene":"PlayingScene","frame":12,"screen":{"friesLock3":)" + b + R"(,"coins":)" + coins +
           R"(,"orderPool":[{"id":)" + std::to_string(detached) + R"(,"tag":14,"texture":"d/14.png"}],"held":null}})" +
           "\n";
}

TEST(OutputDigest, NodesMadeInAnotherOrderGiveTheSameDigest) {
    // friesLock3 made before friesLock2, the layer later, the template first.
    EXPECT_EQ(e2e::outputDigest(session(1, 2, 3, 4)), e2e::outputDigest(session(9, 7, 5, 2)));
    EXPECT_EQ(e2e::canonicalOutput(session(1, 2, 3, 4)), e2e::canonicalOutput(session(30, 12, 11, 40)));
}

TEST(OutputDigest, AMemberNamingAnotherNodeChangesTheDigest) {
    // The state's friesLock3 now names the node the dump shows as friesLock2.
    std::string swapped = session(1, 2, 3, 4);
    swapped.replace(swapped.find(R"("friesLock3":3)"), 14, R"("friesLock3":2)");
    EXPECT_NE(e2e::outputDigest(session(1, 2, 3, 4)), e2e::outputDigest(swapped));
}

TEST(OutputDigest, NumbersTextsAndTreeShapeStillCount) {
    const std::string pinned = e2e::outputDigest(session(1, 2, 3, 4));
    EXPECT_NE(pinned, e2e::outputDigest(session(1, 2, 3, 4, "58.0")));
    std::string renamed = session(1, 2, 3, 4);
    renamed.replace(renamed.find("friesLock2"), 10, "friesLockX");
    EXPECT_NE(pinned, e2e::outputDigest(renamed));
    // The same nodes in another drawing order are another tree.
    std::string reordered = session(1, 2, 3, 4);
    reordered.replace(reordered.find("friesLock2"), 10, "friesLock9");
    reordered.replace(reordered.find("friesLock3\",\"children"), 10, "friesLock2");
    reordered.replace(reordered.find("friesLock9"), 10, "friesLock3");
    EXPECT_NE(pinned, e2e::outputDigest(reordered));
    // Lines that are not JSON are hashed as they stand.
    EXPECT_NE(e2e::outputDigest("plain\n"), e2e::outputDigest("plain.\n"));
}

}  // namespace
