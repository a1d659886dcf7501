// The player is told, on the screen, when progress is not being saved and when it is again:
// once each time, not for a lock that passes quickly.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/scene/Label.h"
#include "game/app/SceneFlow.h"
#include "game/common/SaveNotice.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

namespace fs = std::filesystem;

// Makes saving fail in two ways and reads what the player is told from the running screen. In the
// first, a second SQLite connection locks the store's file, so a write stays pending until
// release(). In the second, the engine gets a store whose folder cannot exist. Time passes only
// through run(), so each test places its checks before and after the moments at which a notice
// should come and go.
class SaveNotice : public ::testing::Test {
protected:
    void SetUp() override {
        // The notice keeps its state outside the world, so without this one test's telling would
        // silence the next.
        game::save_notice::reset();
        world = std::make_unique<World>();
    }
    void TearDown() override {
        // Still set only when a test ended while holding the lock. release() clears the pointer,
        // so the connection is not closed twice.
        if (holder) sqlite3_close(holder);
        world.reset();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            world->engine.frame(1.0 / 60);
    }
    void startOnSelection() {
        world->engine.runWithScene(game::newScene(game::ScreenId::Selection));
        run(0.1);
    }
    // The notice's text on the running screen, empty when none shows.
    std::string notice() {
        // The screen is the scene's first child, and the notice is looked up by name among the
        // screen's own children.
        engine::Node* screen = world->engine.getRunningScene()->getChildren().at(0).get();
        engine::Node* plaque = screen->getChildByName(game::save_notice::kNodeName);
        if (!plaque || plaque->getChildren().empty()) return "";
        const auto* label = dynamic_cast<engine::Label*>(plaque->getChildren().at(0).get());
        // The question mark marks a plaque whose first child is no label, so it matches neither
        // silence nor an expected text.
        return label ? label->getString() : "?";
    }
    void holdTheFile() {
        ASSERT_EQ(sqlite3_open((fs::path(world->dir.path()) / "store.db").c_str(), &holder), SQLITE_OK);
        // While this transaction is open, SQLite lets no other connection write to the file.
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() {
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        holder = nullptr;
    }

    std::unique_ptr<World> world;
    sqlite3* holder = nullptr;
};

TEST_F(SaveNotice, ASaveFailingForSecondsIsToldOnceAndItsLandingOnce) {
    startOnSelection();
    run(1);
    EXPECT_EQ(notice(), "");
    holdTheFile();
    world->store->setIntegerForKey("tapToMove", 1);
    ASSERT_TRUE(world->store->hasPendingWrites());
    run(2);
    EXPECT_EQ(notice(), "") << "a save pending for two seconds was told";
    // The save has now been pending for 3.5 seconds. It was not told at 2, so the limit lies
    // between the two.
    run(1.5);
    EXPECT_EQ(notice(), game::save_notice::kNotSavingText);
    run(5);
    EXPECT_EQ(notice(), "") << "the notice stayed";
    release();
    run(0.5);
    EXPECT_EQ(notice(), game::save_notice::kSavedText);
    run(5);
    EXPECT_EQ(notice(), "");
}

TEST_F(SaveNotice, ALockThatPassesQuicklyIsNotTold) {
    startOnSelection();
    holdTheFile();
    world->store->setIntegerForKey("tapToMove", 1);
    run(1);
    release();
    run(5);
    EXPECT_FALSE(world->store->hasPendingWrites());
    EXPECT_EQ(notice(), "");
}

TEST_F(SaveNotice, AStoreThatCannotBeOpenedIsToldOnTheFirstScreen) {
    const fs::path blocker = fs::path(world->dir.path()) / "a file";
    std::ofstream(blocker) << "not a folder";
    // The engine is detached first, because the assignment below destroys the store it still
    // points to.
    world->engine.setStore(nullptr);
    world->store = std::make_unique<engine::SqliteStore>(blocker / "data");
    world->engine.setStore(world->store.get());
    startOnSelection();
    // Half a second is enough here: a store that cannot be opened is told without the wait a
    // pending save gets.
    run(0.5);
    EXPECT_EQ(notice(), game::save_notice::kNotSavingText);
    run(5);
    EXPECT_EQ(notice(), "");
    // Once is enough: the next screen says nothing more.
    world->engine.replaceScene(game::newScene(game::ScreenId::MainMenu));
    run(1);
    EXPECT_EQ(notice(), "");
}

}  // namespace
}  // namespace kitchentest
