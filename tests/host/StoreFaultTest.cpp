// The stored progress at the moment of a win, with the store failing underneath: a read that
// fails, another program holding the file locked, a full disk, a second game sharing the
// data folder. The stored value must never go down, and a save that failed must land later
// (on a later frame, on going to the background, on exit) with the log saying so.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "FaultyFiles.h"
#include "TestSupport.h"
#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/runtime/Engine.h"
#include "game/app/GameApplication.h"
#include "game/levels/Progress.h"
#include "game/levels/SelectionScene.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;

const std::string kKey = game::SelectionScene::UNLOCK_LEVEL_NUM;

// A connection of another program, straight to the file (never through the faults).
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, ovltest::FaultyFiles::kPlainFiles);
    }
    ~OtherProgram() { sqlite3_close(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // What the file holds under the key (nullopt: absent or unreadable).
    std::optional<int> stored() {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM store WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, kKey.c_str(), -1, SQLITE_STATIC);
        std::optional<int> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

enum class Fault { FailingRead, HeldLock, FullDisk };

struct WinCase {
    const char* name;
    Fault fault;
    int stored;  // progress in the file before the win
    int won;     // the level won
    int after;   // progress once the save has landed
    // The fault keeps the win's write from landing at once (a single failed read is over by
    // the flush right after; a raise below what the store holds writes nothing at all).
    bool landsLater;
};

std::ostream& operator<<(std::ostream& os, const WinCase& c) {
    return os << c.name;
}

// The game with its store in a temporary data folder, as it is set up at start.
class GameStore : public testing::Test {
protected:
    fs::path file() const { return dir.path() / SqliteStore::kFileName; }

    void seed(int progress) {
        SqliteStore seeding(dir.path());
        seeding.setIntegerForKey(kKey, progress);
    }
    void openGameStore() {
        store = std::make_unique<SqliteStore>(dir.path());
        engine.setStore(store.get());
    }

    ovltest::TempDir dir;
    ovltest::LogCapture log;
    ovltest::FaultyFiles faults;
    engine::Engine engine;
    std::unique_ptr<SqliteStore> store;
};

class StoreAtAWin : public GameStore, public testing::WithParamInterface<WinCase> {};

TEST_P(StoreAtAWin, NeverLowersTheStoredValueAndTheFailedSaveLandsOnALaterFrame) {
    const WinCase& c = GetParam();
    seed(c.stored);
    openGameStore();
    ASSERT_EQ(game::storedProgress(), c.stored);  // the selection screen read it
    OtherProgram other(file());

    switch (c.fault) {
        case Fault::FailingRead:
            faults.failReads(1);
            break;
        case Fault::HeldLock:
            ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
            break;
        case Fault::FullDisk:
            faults.setDiskFull(true);
            break;
    }
    game::recordLevelWon(c.won);
    // The game goes on showing what the win opened; the file has not gone down.
    EXPECT_EQ(game::storedProgress(), c.after);
    EXPECT_EQ(store->hasPendingWrites(), c.landsLater);
    const size_t failures = log.linesContaining("cannot save").size();
    EXPECT_EQ(failures, c.landsLater ? 1u : failures) << log.text();
    EXPECT_LE(failures, 1u) << log.text();

    engine.frame(1.0 / 60);  // still failing: still pending, not reported again
    EXPECT_EQ(game::storedProgress(), c.after);
    EXPECT_LE(log.linesContaining("cannot read").size(), 1u) << log.text();
    EXPECT_EQ(log.linesContaining("cannot save").size(), failures) << log.text();
    EXPECT_GE(other.stored().value_or(0), c.stored);

    if (c.fault == Fault::HeldLock) {
        ASSERT_TRUE(other.exec("ROLLBACK"));
    }
    faults.setDiskFull(false);
    if (c.landsLater) {
        EXPECT_EQ(other.stored(), c.stored);
    }
    engine.frame(1.0 / 60);
    EXPECT_FALSE(store->hasPendingWrites());
    EXPECT_EQ(other.stored(), c.after);
    EXPECT_EQ(log.linesContaining("is saved now").size(), failures) << log.text();
    EXPECT_EQ(log.linesContaining("cannot save").size(), failures) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreAtAWin,
                         testing::Values(WinCase{"FailingReadWinningALowerLevel", Fault::FailingRead, 30, 1, 30, false},
                                         WinCase{"FailingReadWinningTheHighestLevel", Fault::FailingRead, 4, 4, 5,
                                                 false},
                                         WinCase{"HeldLockWinningALowerLevel", Fault::HeldLock, 30, 1, 30, false},
                                         WinCase{"HeldLockWinningTheHighestLevel", Fault::HeldLock, 1, 1, 2, true},
                                         WinCase{"FullDiskWinningALowerLevel", Fault::FullDisk, 30, 1, 30, false},
                                         WinCase{"FullDiskWinningTheHighestLevel", Fault::FullDisk, 1, 1, 2, true}),
                         [](const testing::TestParamInfo<WinCase>& i) { return std::string(i.param.name); });

enum class Moment { Background, Exit };

struct LandingCase {
    const char* name;
    Moment moment;
};

std::ostream& operator<<(std::ostream& os, const LandingCase& c) {
    return os << c.name;
}

class PendingSave : public GameStore, public testing::WithParamInterface<LandingCase> {};

// No frame runs in the background and none after the last: a pending save must not wait for
// one there.
TEST_P(PendingSave, LandsOnGoingToTheBackgroundOrOnExit) {
    seed(1);
    openGameStore();
    faults.setDiskFull(true);
    game::recordLevelWon(1);
    ASSERT_TRUE(store->hasPendingWrites());
    faults.setDiskFull(false);

    if (GetParam().moment == Moment::Background) {
        game::GameApplication application;
        application.applicationDidEnterBackground();
        EXPECT_FALSE(store->hasPendingWrites());
    } else {
        store.reset();
        engine.setStore(nullptr);
    }
    EXPECT_EQ(OtherProgram(file()).stored(), 2);
    EXPECT_EQ(log.linesContaining("is saved now").size(), 1u) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Moments, PendingSave,
                         testing::Values(LandingCase{"Background", Moment::Background},
                                         LandingCase{"Exit", Moment::Exit}),
                         [](const testing::TestParamInfo<LandingCase>& i) { return std::string(i.param.name); });

// A new store's empty table waits for no disk: a crash could only lose the nothing it
// holds. The first value written is synced (journal and database) like every later one.
TEST_F(GameStore, ANewStoreIsMadeWithoutSyncingAndItsFirstValueIsSynced) {
    const int before = faults.syncs();
    openGameStore();
    ASSERT_TRUE(fs::exists(file()));
    EXPECT_EQ(faults.syncs(), before);
    store->setIntegerForKey(kKey, 7);
    EXPECT_GE(faults.syncs(), before + 2) << "the journal and the database";
    EXPECT_EQ(OtherProgram(file()).stored(), 7);
    const int afterWrite = faults.syncs();
    store->setIntegerForKey(kKey, 8);
    EXPECT_GE(faults.syncs(), afterWrite + 2);
}

TEST_F(GameStore, ASaveThatCannotLandBeforeExitIsReported) {
    seed(1);
    openGameStore();
    faults.setDiskFull(true);
    game::recordLevelWon(1);
    store.reset();
    engine.setStore(nullptr);
    faults.setDiskFull(false);
    EXPECT_EQ(OtherProgram(file()).stored(), 1);
    EXPECT_EQ(log.linesContaining("could not be saved before exit").size(), 1u) << log.text();
}

// Two games on one data folder: the other one wins level 11 and holds its write open past
// any lock wait while this one wins level 10. Both wins count; neither lowers the other's,
// and this game learns the other's value from its own write.
TEST_F(GameStore, ASecondGameWinningAHigherLevelMeanwhileKeepsItsValue) {
    seed(10);
    openGameStore();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        OtherProgram second(file());
        const bool ok =
            second.exec("BEGIN EXCLUSIVE") && second.exec(
                                                  "INSERT INTO store (key, value) VALUES ('1', 12) "
                                                  "ON CONFLICT (key) DO UPDATE SET value = max(value, excluded.value)");
        const char byte = ok ? 1 : 0;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        // Longer than a patient wait for the lock would be.
        std::this_thread::sleep_for(std::chrono::milliseconds(2300));
        _exit(ok && second.exec("COMMIT") ? 0 : 2);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(byte, 1);

    game::recordLevelWon(10);
    EXPECT_TRUE(store->hasPendingWrites());
    int status = 0;
    // The game plays on while the other holds the file.
    while (waitpid(child, &status, WNOHANG) == 0) {
        engine.frame(1.0 / 60);
        EXPECT_GE(game::storedProgress(), 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    engine.frame(1.0 / 60);
    EXPECT_FALSE(store->hasPendingWrites());
    EXPECT_EQ(OtherProgram(file()).stored(), 12);
    EXPECT_EQ(game::storedProgress(), 12);
}

// Opening a healthy store whose first read fails: the error passes, the store is kept.
TEST_F(GameStore, ATransientReadErrorOnOpeningKeepsTheStore) {
    seed(17);
    faults.failReads(1);
    openGameStore();
    EXPECT_EQ(faults.readsFailed(), 1);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(game::storedProgress(), 17);
    EXPECT_FALSE(fs::exists(dir.path() / "store.db.corrupt-1"));
    EXPECT_TRUE(log.linesContaining("set aside").empty()) << log.text();
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Another program holds the file through the start: the game starts at once, keeps what it
// sets in memory, says so, and takes the file in as soon as it is free, keeping the larger
// of the file's progress and the win made meanwhile.
TEST_F(GameStore, ALockHeldAtStartIsTriedAgainDuringPlayUntilTheFileIsFree) {
    seed(12);
    OtherProgram other(file());
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    const Clock::time_point start = Clock::now();
    openGameStore();
    EXPECT_LT(secondsSince(start), 1.2) << "the start waited on the lock";
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->saveState(), engine::KeyValueStore::SaveState::NotSaved);
    EXPECT_EQ(log.linesContaining("will not be saved until it can be used").size(), 1u) << log.text();

    game::recordLevelWon(1);
    EXPECT_EQ(game::storedProgress(), 2);
    for (int i = 0; i < 10; ++i)
        engine.frame(1.0 / 60);
    EXPECT_FALSE(store->isPersistent());
    ASSERT_TRUE(other.exec("ROLLBACK"));

    const Clock::time_point released = Clock::now();
    while (!store->isPersistent() && secondsSince(released) < 10) {
        engine.frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(store->isPersistent()) << log.text();
    EXPECT_EQ(store->saveState(), engine::KeyValueStore::SaveState::Saved);
    EXPECT_EQ(game::storedProgress(), 12);
    EXPECT_EQ(other.stored(), 12);
    EXPECT_EQ(log.linesContaining("can be used now").size(), 1u) << log.text();
    EXPECT_EQ(log.linesContaining("will not be saved").size(), 1u) << log.text();

    game::recordLevelWon(12);
    EXPECT_EQ(other.stored(), 13);
}

// With writes pending behind a held lock, a frame's try costs no wait however many keys are
// pending, and the exit waits once for all of them.
TEST_F(GameStore, RetriesNeverWaitAndTheExitWaitsOnceForEveryPendingKey) {
    seed(1);
    openGameStore();
    OtherProgram other(file());
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    for (const char* key : {"a", "b", "c"})
        store->setIntegerForKey(key, 1);
    ASSERT_TRUE(store->hasPendingWrites());
    EXPECT_EQ(store->saveState(), engine::KeyValueStore::SaveState::Pending);

    constexpr int kFrames = 30;
    const Clock::time_point frames = Clock::now();
    for (int i = 0; i < kFrames; ++i)
        engine.frame(1.0 / 60);
    // A single wait for the lock would be a millisecond a frame; three were ten.
    EXPECT_LT(secondsSince(frames) / kFrames, 0.001) << "a frame waited for the lock";
    EXPECT_EQ(log.linesContaining("cannot save").size(), 3u) << log.text();

    const Clock::time_point exit = Clock::now();
    store.reset();
    engine.setStore(nullptr);
    const double waited = secondsSince(exit);
    EXPECT_GE(waited, SqliteStore::kExitWaitMs / 1000.0 * 0.9);
    EXPECT_LT(waited, SqliteStore::kExitWaitMs / 1000.0 * 1.5) << "the exit waited more than once";
    EXPECT_EQ(log.linesContaining("could not be saved before exit").size(), 3u) << log.text();
}

}  // namespace
