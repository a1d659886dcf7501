/*
 * Exercises SqliteStore on real files: values that survive reopening, a process killed while
 * writing, damaged files, and places that cannot be written. Each test has its own temporary
 * directory and log capture, and judges the store by the values read back, the files left on disk
 * and the lines logged. Stores are closed by leaving a block, so the next one opened reads what
 * reached the file. The parameterized suites take a function that prepares the damage or the place
 * before the store opens.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "TestSupport.h"
#include "engine/backend/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;
using ovltest::readFile;
using ovltest::writeFile;

class SqliteStoreTest : public testing::Test {
protected:
    fs::path storeFile() const { return dir.path() / SqliteStore::kFileName; }
    // Spells out the base name instead of using kFileName, so a change to that constant needs one
    // here too. asideFile(1) is store.db.corrupt-1.
    fs::path asideFile(int n) const { return dir.path() / ("store.db.corrupt-" + std::to_string(n)); }

    // As fixture members these outlive the stores local to a test body, so a store that closes at
    // the end of a test still has its directory and its log capture.
    ovltest::TempDir dir;
    ovltest::LogCapture log;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningAndAbsentKeysGiveTheDefault) {
    // Keys are bound, never spliced into SQL: a key that looks like SQL is just a key.
    const std::string trickyKey = "1'); DROP TABLE store; --";
    {
        // The directory does not exist yet, so the store has to create it to be persistent.
        SqliteStore store(dir.path() / "not yet there");
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.getIntegerForKey("1", 0), 0);
        store.setIntegerForKey("1", 7);
        store.setIntegerForKey("1", 12);
        store.setIntegerForKey(trickyKey, -3);
        store.flush();
    }
    // The first store is gone by now, so these values can only come from the file.
    SqliteStore store(dir.path() / "not yet there");
    EXPECT_EQ(store.getIntegerForKey("1", 0), 12);
    EXPECT_EQ(store.getIntegerForKey(trickyKey, 0), -3);
    EXPECT_EQ(store.getIntegerForKey("absent", 42), 42);
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

// A set is committed when it returns: a process killed at any moment, also in the middle
// of a write, leaves a sound file holding the last completed value or the one in flight.
TEST_F(SqliteStoreTest, KillDuringWritesLeavesTheLastCompletedOrTheNextValue) {
    for (int round = 0; round < 5; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child opens its own store, since an SQLite connection must not be carried across a
        // fork. It ends only by _exit or the kill and so never returns into the test runner.
        if (child == 0) {
            close(pipeFds[0]);
            SqliteStore store(dir.path());
            // Each round starts a million higher, so a value left by an earlier round would fall
            // below the expected range.
            for (int value = round * 1000000 + 1;; ++value) {
                store.setIntegerForKey("1", value);
                // Reported only after the set has returned, so a number in the pipe stands for a
                // completed write.
                if (write(pipeFds[1], &value, sizeof value) != sizeof value) _exit(1);
            }
        }
        // While the parent held a write end of its own, the draining loop below would never see
        // the end of the pipe and would block.
        close(pipeFds[1]);
        int completed = 0;
        for (int reads = 0; reads < 20 + 7 * round; ++reads)
            ASSERT_EQ(read(pipeFds[0], &completed, sizeof completed), 4);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Drains what the child reported between the last counted read and its death. In round 0,
        // 20 reads leave completed at 20; if 21 to 23 are still in the pipe, it ends at 23 and the
        // store must hold 23 or 24.
        for (int value = 0; read(pipeFds[0], &value, sizeof value) == sizeof value;)
            completed = value;
        close(pipeFds[0]);

        SqliteStore store(dir.path());
        const int stored = store.getIntegerForKey("1", 0);
        EXPECT_GE(stored, completed) << "round " << round;
        // One more is allowed because the kill can fall after a commit but before its report.
        EXPECT_LE(stored, completed + 1) << "round " << round;
    }
    EXPECT_TRUE(log.lines().empty()) << log.text();
    EXPECT_FALSE(fs::exists(asideFile(1)));
}

struct DamagedStore {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* reason;  // part of the log line that says what is wrong
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedStoreTest : public SqliteStoreTest, public testing::WithParamInterface<DamagedStore> {};

TEST_P(DamagedStoreTest, IsSetAsideIntactReportedOnceAndReplacedByAnEmptyStore) {
    GetParam().make(storeFile());
    // Taken before the store opens, to compare byte for byte with the file set aside.
    const std::string damaged = readFile(storeFile());
    // Making the damage may itself open a store, so the count of lines starts afresh here.
    log.clear();
    {
        SqliteStore store(dir.path());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.getIntegerForKey("1", -1), -1);
        store.setIntegerForKey("1", 5);
        store.flush();
    }
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    const std::string& line = log.lines().front();
    EXPECT_NE(line.find(storeFile().string()), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_NE(line.find(asideFile(1).string()), std::string::npos) << line;
    EXPECT_EQ(readFile(asideFile(1)), damaged);

    // The replacement must be an ordinary store: it opens without another log line and still holds
    // the 5.
    SqliteStore reopened(dir.path());
    EXPECT_EQ(reopened.getIntegerForKey("1", -1), 5);
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
}

// The same size and seed give the same bytes on every call, so a test can generate the expected
// content again instead of keeping a copy.
std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

void writeRandomBytes(const fs::path& file) {
    writeFile(file, randomBytes(8192, 7));
}

void writeTruncatedStore(const fs::path& file) {
    {
        SqliteStore store(file.parent_path());
        // Enough rows for several pages, so that half the file loses pages the tree points to.
        for (int i = 0; i < 300; ++i)
            store.setIntegerForKey(std::string(60, 'k') + std::to_string(i), i);
    }
    // Cut only after the block above has closed the store, so nothing writes to the file
    // afterwards.
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Makes a sound SQLite database through the plain C API, so that only its tables are wrong and not
// its format.
void writeOtherSchema(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE players (name TEXT, score INTEGER); INSERT INTO players VALUES ('ann', 3);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

// The first two phrases occur in SQLite's own error messages. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest,
                         testing::Values(DamagedStore{"RandomBytes", writeRandomBytes, "not a database"},
                                         DamagedStore{"TruncatedStore", writeTruncatedStore, "malformed"},
                                         DamagedStore{"OtherSchema", writeOtherSchema, "another schema"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SqliteStoreTest, SettingAsideNeverOverwritesAnEarlierSetAsideFileAndTakesTheJournalAlong) {
    writeFile(storeFile(), randomBytes(4096, 1));
    { SqliteStore store(dir.path()); }
    const std::string first = readFile(asideFile(1));

    // A journal whose first byte is zero is not replayed, so it reaches the set-aside name as is.
    const std::string journal("\0stale journal", 14);
    writeFile(storeFile(), randomBytes(4096, 2));
    // The journal string is built with its length, 14, because without it the leading zero would
    // end the string at once and leave it empty.
    writeFile(dir.path() / "store.db-journal", journal);
    { SqliteStore store(dir.path()); }

    EXPECT_EQ(readFile(asideFile(1)), first);
    // The second file takes the next free number, and its journal follows under the same number,
    // so the pair stays together.
    EXPECT_EQ(readFile(asideFile(2)), randomBytes(4096, 2));
    EXPECT_EQ(readFile(dir.path() / "store.db.corrupt-2-journal"), journal);
    EXPECT_FALSE(fs::exists(dir.path() / "store.db-journal"));
    EXPECT_EQ(log.linesContaining("set aside").size(), 2u);
}

struct UnwritablePlace {
    const char* name;
    std::function<fs::path(const fs::path& tmp)> make;  // returns the directory given to the store
};

class UnwritablePlaceTest : public SqliteStoreTest, public testing::WithParamInterface<UnwritablePlace> {};

TEST_P(UnwritablePlaceTest, FallsBackToMemoryAndSaysProgressWillNotBeSaved) {
    // Root bypasses permission bits, so the directory would be writable and the store persistent.
    if (std::string(GetParam().name) == "ReadOnlyDirectory" && geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root from writing";
    }
    const fs::path place = GetParam().make(dir.path());
    SqliteStore store(place);
    EXPECT_FALSE(store.isPersistent());
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_NE(log.lines().front().find(place.string()), std::string::npos) << log.lines().front();
    EXPECT_NE(log.lines().front().find("will not be saved"), std::string::npos) << log.lines().front();

    // The game goes on: values still read back for the rest of the run.
    store.setIntegerForKey("1", 3);
    // Flushing a store that lives in memory must not repeat the warning; the line count below
    // checks this.
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("1", 0), 3);
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritablePlaceTest,
                         testing::Values(UnwritablePlace{"UnderARegularFile",
                                                         [](const fs::path& tmp) {
                                                             writeFile(tmp / "file", "x");
                                                             // A path below a regular file can never become a
                                                             // directory, whoever runs the test.
                                                             return tmp / "file" / "data";
                                                         }},
                                         UnwritablePlace{"ReadOnlyDirectory",
                                                         [](const fs::path& tmp) {
                                                             fs::create_directory(tmp / "ro");
                                                             // Read and execute let the directory be entered and
                                                             // listed, but no file can be created in it.
                                                             fs::permissions(tmp / "ro", fs::perms::owner_read |
                                                                                             fs::perms::owner_exec);
                                                             return tmp / "ro";
                                                         }}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
