// The start names of the command line: each opens the screen it names, and the README's
// option table lists exactly the same names in the same order.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "game/app/StartNames.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelTable.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

struct Opens {
    const char* name;
    const char* screen;
};

std::ostream& operator<<(std::ostream& os, const Opens& c) {
    return os << c.name << " -> " << c.screen;
}

class StartNameTest : public ::testing::TestWithParam<Opens> {
protected:
    void SetUp() override { world = std::make_unique<World>(); }
    std::unique_ptr<World> world;
};

TEST_P(StartNameTest, OpensTheScreenItNames) {
    const game::StartName* entry = game::findStartName(GetParam().name);
    ASSERT_NE(entry, nullptr);
    if (entry->needsLevel) game::fillLevel(7, game::kSecondsPerCustomer);
    engine::Ref<engine::Scene> scene = game::newScene(entry->screen);
    ASSERT_FALSE(scene->getChildren().empty());
    EXPECT_STREQ(scene->getChildren().front()->typeName(), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(EveryName, StartNameTest,
                         ::testing::Values(Opens{"tutorial", "TutorialScene"}, Opens{"menu", "MainScene"},
                                           Opens{"loading", "LoadingScene"}, Opens{"selection", "SelectionScene"},
                                           Opens{"kitchen", "PlayingScene"}, Opens{"gameover", "GameOver"},
                                           Opens{"completed", "LevelCompleted"}));

TEST(StartNames, AnUnknownNameIsNotFound) {
    EXPECT_EQ(game::findStartName("kitchen:3"), nullptr);
    EXPECT_EQ(game::findStartName("Menu"), nullptr);
    EXPECT_EQ(game::findStartName(""), nullptr);
}

TEST(StartNames, ALevelFilledForAStartNameTakesTwentySecondsPerCustomer) {
    game::fillLevel(7, game::kSecondsPerCustomer);
    EXPECT_EQ(game::currentLevel().getNumOfCustomer(), 9);
    EXPECT_EQ(game::currentLevel().getLevelTime(), 180.0f);
}

// The README row of --start names each start name in backticks, in the table's order.
TEST(StartNames, TheReadmeListsTheSameNames) {
    std::ifstream readme(OVL_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme) << "README.md not found under " << OVL_SOURCE_DIR;
    std::string row;
    for (std::string line; std::getline(readme, line);)
        if (line.rfind("| `--start WHERE` |", 0) == 0) row = line;
    ASSERT_FALSE(row.empty()) << "no `--start WHERE` row in the README's option table";
    // The second cell up to its first parenthesis: the names, before any prose.
    const std::size_t cell = row.find('|', 1) + 1;
    const std::string names = row.substr(cell, row.find('(', cell) - cell);
    std::string listed;
    for (std::size_t at = names.find('`'); at != std::string::npos; at = names.find('`', at + 1)) {
        const std::size_t end = names.find('`', at + 1);
        if (end == std::string::npos) break;
        listed += (listed.empty() ? "" : ", ") + names.substr(at + 1, end - at - 1);
        at = end;
    }
    EXPECT_EQ(listed, game::startNameList());
}

}  // namespace
}  // namespace kitchentest
