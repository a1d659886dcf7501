// A damaged or unusable store in --data-dir. A file that is not a usable store is set aside
// with its content intact, progress reads as absent and the game goes on with a fresh store
// that works; a data folder that cannot be written leaves the game playing, saying that
// progress is not kept, and touches nothing that was there.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "GameProcess.h"
#include "Invariants.h"
#include "StoreSeeding.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Prepares data folders that are damaged, locked or not writable, runs the headless game on them
// and compares both its reports and the bytes on disk. play does one scripted visit and sorts the
// output into states and log lines, which logSays then searches. Each test takes the file contents
// before the game runs and compares them afterwards. The damage and lock tests play a second time,
// to show that the store works again once it is fresh or free.
std::string readAll(const fs::path& file) {
    // A file that cannot be opened reads as an empty string, the same as an empty file, so callers
    // that need a real file must check for it.
    std::ifstream in(file, std::ios::binary);
    // The streambuf iterators copy every byte; istream_iterator would skip whitespace.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& file, const std::string& bytes) {
    // Truncation matters when a case writes a shortened copy over the longer file it came from.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Plays a few frames of the level selection (which reads the progress) and returns the
// run with its states and the log lines of its events.
struct Played {
    RunResult run;
    // In the order printed: the first from before any frame, the second from after the tap.
    std::vector<Json> states;
    std::vector<std::string> log;
};

// The folder work must exist already, since only the script is created in it. dataDir goes to the
// game as given and may be unusable.
Played play(const std::string& work, const std::string& dataDir) {
    const std::string script = (fs::path(work) / "script.ovl").string();
    // The two state commands enclose the tap and its frames, which is why the tests expect two
    // states. events comes last, so the log is asked for after everything else has run.
    std::ofstream(script) << "state\nframes 30\ntap 915 302\nframes 30\nstate\nevents\n";
    Played p;
    p.run = runGame({"--headless", "--script", script, "--assets", assetRoot(), "--data-dir", dataDir, "--start",
                     "selection", "--wallclock", "1700000000"},
                    work);
    for (const auto& line : p.run.out) {
        // A line that is not JSON becomes a discarded value, for which contains is false, so it is
        // skipped rather than failing the test.
        Json j = Json::parse(line, nullptr, false);
        // Lines are told apart by their keys. A progress of null still counts as present, so
        // states without progress are kept.
        if (j.contains("progress")) p.states.push_back(j);
        if (j.contains("log"))
            for (const auto& l : j["log"])
                p.log.push_back(l.get<std::string>());
    }
    return p;
}

// True only if one line holds both texts; finding them in two different lines is not enough.
bool logSays(const std::vector<std::string>& log, const std::string& a, const std::string& b) {
    for (const auto& line : log)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

struct StoreCase {
    const char* name;
    // Writes the damaged store file at the path given.
    std::function<void(const fs::path&)> make;
};

std::ostream& operator<<(std::ostream& os, const StoreCase& c) {
    return os << c.name;
}

class DamagedStore : public testing::TestWithParam<StoreCase> {};

TEST_P(DamagedStore, IsSetAsideIntactAndTheGameGoesOn) {
    const std::string work = freshWorkDir(std::string("store-") + GetParam().name);
    const fs::path data = fs::path(work) / "data";
    fs::create_directories(data);
    const fs::path store = data / "store.db";
    // The folder has to exist by now, as make writes straight into it.
    GetParam().make(store);
    const std::string damaged = readAll(store);
    // Guards the comparison below: had make written nothing, two empty strings would count as an
    // intact file.
    ASSERT_FALSE(damaged.empty());

    const Played first = play(work, data.string());
    ASSERT_TRUE(first.run.exit.ok()) << first.run.exit.describe() << "\n" << first.run.err;
    // Absent progress is checked in both states, so it must not turn up after the tap either.
    ASSERT_EQ(first.states.size(), 2u);
    for (const auto& state : first.states)
        EXPECT_TRUE(state["progress"].is_null()) << state["progress"];
    // The message must give the full path of the store, not just its file name.
    EXPECT_TRUE(logSays(first.log, store.string(), "set aside")) << testing::PrintToString(first.log);

    const fs::path aside = data / "store.db.corrupt-1";
    ASSERT_TRUE(fs::exists(aside)) << "the damaged store was not set aside as " << aside;
    EXPECT_EQ(readAll(aside), damaged) << "the set-aside file is not the damaged file as it was";

    // The fresh store keeps what is written to it, and the set-aside file stays as it is.
    seedProgress(data.string(), 4);
    // Runs on the store the first visit left behind, now holding a progress of 4. Reading 4 back
    // shows that the fresh store is accepted and not set aside in its turn.
    const Played second = play(work, data.string());
    ASSERT_TRUE(second.run.exit.ok()) << second.run.err;
    ASSERT_FALSE(second.states.empty());
    EXPECT_EQ(second.states.front()["progress"], 4);
    // Looks for the bare word "store" instead of the full path, so it also catches a message about
    // another store file.
    EXPECT_FALSE(logSays(second.log, "store", "set aside")) << testing::PrintToString(second.log);
    EXPECT_EQ(readAll(aside), damaged);
    // A second numbered file would mean that the fresh store had been judged damaged too.
    EXPECT_FALSE(fs::exists(data / "store.db.corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfDamage, DamagedStore,
    testing::Values(StoreCase{"RandomBytes",
                              [](const fs::path& f) {
                                  // A fixed seed gives the same bytes on every run, so a failure
                                  // can be repeated.
                                  std::mt19937 rng(3);
                                  std::string bytes(8192, '\0');
                                  for (char& b : bytes)
                                      b = static_cast<char>(rng() & 0xff);
                                  writeAll(f, bytes);
                              }},
                    StoreCase{"Text", [](const fs::path& f) { writeAll(f, "progress=12\nthis is not a database\n"); }},
                    StoreCase{"Zeros", [](const fs::path& f) { writeAll(f, std::string(4096, '\0')); }},
                    StoreCase{"TruncatedStore",
                              [](const fs::path& f) {
                                  // A real store with progress in it, cut off in the middle of its last page.
                                  seedProgress(f.parent_path().string(), 12);
                                  // Read completely before writeAll empties the same file.
                                  const std::string whole = readAll(f);
                                  // SQLite page sizes are multiples of 512 and 1500 is not, so the
                                  // file cannot end on a page boundary. The store must be longer
                                  // than 1500 bytes: with a shorter one the unsigned length would
                                  // wrap and the file would stay whole.
                                  writeAll(f, whole.substr(0, whole.size() - 1500));
                              }},
                    StoreCase{"AnotherProgramsDatabase",
                              [](const fs::path& f) {
                                  // A perfectly valid SQLite file, so being able to open it is not
                                  // enough to make it the game's store. The row in it must survive
                                  // in the set-aside copy.
                                  sqlite3* db = nullptr;
                                  sqlite3_open(f.c_str(), &db);
                                  sqlite3_exec(db,
                                               "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep me');",
                                               nullptr, nullptr, nullptr);
                                  // Closed here so that no connection is open when the test reads
                                  // the bytes and starts the game.
                                  sqlite3_close(db);
                              }}),
    [](const testing::TestParamInfo<StoreCase>& i) { return std::string(i.param.name); });

// A store that another program holds locked is fine, only busy: it must be left exactly as
// it is (never set aside as if damaged), and what it holds must still be there afterwards.
TEST(LockedStore, IsLeftAloneAndKeepsItsProgress) {
    const std::string work = freshWorkDir("store-locked");
    const fs::path data = fs::path(work) / "data";
    seedProgress(data.string(), 12);
    const std::string before = readAll(data / "store.db");

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((data / "store.db").c_str(), &holder), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, whereas a plain BEGIN waits until the database is first
    // used and would leave the store free during the run.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Played p = play(work, data.string());
    // Released before the checks below, because a failing ASSERT returns from the test and would
    // leave the store locked. Nothing was written in the transaction, so the rollback changes no
    // data.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    ASSERT_TRUE(p.run.exit.ok()) << p.run.exit.describe() << "\n" << p.run.err;
    EXPECT_FALSE(fs::exists(data / "store.db.corrupt-1")) << "a busy store was set aside as damaged";
    EXPECT_FALSE(logSays(p.log, "store", "set aside")) << testing::PrintToString(p.log);
    EXPECT_EQ(readAll(data / "store.db"), before);
    // With the lock gone, the same folder must show the old progress. What the run under the lock
    // showed as progress is not checked.
    const Played after = play(work, data.string());
    ASSERT_FALSE(after.states.empty());
    EXPECT_EQ(after.states.front()["progress"], 12);
}

struct UnwritableCase {
    const char* name;
    // Prepares the data folder's surroundings under `work` and returns the --data-dir.
    std::function<fs::path(const fs::path& work)> make;
    bool needsNonRoot;  // permission bits do not stop root
};

std::ostream& operator<<(std::ostream& os, const UnwritableCase& c) {
    return os << c.name;
}

class UnwritableDataDir : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableDataDir, TheGamePlaysOnAndSaysProgressIsNotKept) {
    const UnwritableCase& c = GetParam();
    if (c.needsNonRoot && geteuid() == 0) GTEST_SKIP() << "running as root: permission bits do not stop writes";
    const fs::path work = freshWorkDir(std::string("unwritable-") + c.name);
    const fs::path data = c.make(work);
    // Everything that was there beforehand, to prove nothing was lost.
    std::map<std::string, std::string> before;
    // Keeps the content of every regular file by its path. Only these files are compared
    // afterwards, so files the run adds do not matter.
    for (const auto& e : fs::recursive_directory_iterator(work))
        if (e.is_regular_file()) before[e.path().string()] = readAll(e.path());

    // play writes its script into work / "run", outside the data folder, and does not create that
    // folder. Each case's make therefore has to.
    const Played p = play((work / "run").string(), data.string());
    ASSERT_TRUE(p.run.exit.ok()) << p.run.exit.describe() << "\n" << p.run.err;
    ASSERT_EQ(p.states.size(), 2u);
    EXPECT_TRUE(p.states.back()["progress"].is_null());
    // The log must say that progress is lost, since the exit code looks like that of a normal run.
    EXPECT_TRUE(logSays(p.log, "store", "not be saved")) << testing::PrintToString(p.log);
    for (const auto& [file, bytes] : before)
        EXPECT_EQ(readAll(file), bytes) << file << " changed";
    fs::permissions(work, fs::perms::owner_all, fs::perm_options::add);
}

// The first two cases fail because a file stands where a folder is needed, which holds for root
// too. Only the third relies on permission bits and is skipped for root.
INSTANTIATE_TEST_SUITE_P(EveryWayOfBeingUnwritable, UnwritableDataDir,
                         testing::Values(UnwritableCase{"IsAFile",
                                                        [](const fs::path& work) {
                                                            fs::create_directories(work / "run");
                                                            writeAll(work / "data",
                                                                     "a file where the data folder should be\n");
                                                            return work / "data";
                                                        },
                                                        false},
                                         UnwritableCase{"LiesBelowAFile",
                                                        [](const fs::path& work) {
                                                            fs::create_directories(work / "run");
                                                            writeAll(work / "file", "not a folder\n");
                                                            // The last part does not exist and cannot be
                                                            // created, because its parent is a file.
                                                            return work / "file" / "data";
                                                        },
                                                        false},
                                         UnwritableCase{"ReadOnlyFolder",
                                                        [](const fs::path& work) {
                                                            fs::create_directories(work / "run");
                                                            fs::create_directories(work / "data");
                                                            // Read and search rights stay, so the snapshot can
                                                            // still list the folder, but nothing can be created
                                                            // in it.
                                                            fs::permissions(work / "data", fs::perms::owner_read |
                                                                                               fs::perms::owner_exec);
                                                            return work / "data";
                                                        },
                                                        true}),
                         [](const testing::TestParamInfo<UnwritableCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace reliability
