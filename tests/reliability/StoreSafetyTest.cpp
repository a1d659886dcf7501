// The game's store against what a careless user or a hostile machine leaves in the data
// folder, through the built game: values the game never writes, something other than a file
// at the store's name, another program's triggers, a long folder path, a lock held at start.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "GameProcess.h"
#include "Invariants.h"
#include "StoreSeeding.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

struct StoreRun {
    RunResult run;
    std::vector<Json> states;
    std::vector<std::string> log;
    Json progress() const { return states.empty() ? Json("no state") : states.front()["progress"]; }
};

// Starts on the level selection (which reads the progress), reports the state and the log.
StoreRun startOnSelection(const fs::path& work, const fs::path& data) {
    fs::create_directories(work);
    const std::string script = (work / "script.ovl").string();
    std::ofstream(script) << "state\nframes 10\nevents\n";
    StoreRun r;
    r.run = runGame({"--headless", "--script", script, "--assets", assetRoot(), "--data-dir", data.string(), "--start",
                     "selection", "--wallclock", "1700000000"},
                    work.string());
    for (const auto& line : r.run.out) {
        Json j = Json::parse(line, nullptr, false);
        if (j.contains("progress")) r.states.push_back(j);
        if (j.contains("log"))
            for (const auto& l : j["log"])
                r.log.push_back(l.get<std::string>());
    }
    return r;
}

size_t linesWith(const std::vector<std::string>& log, const std::string& text) {
    size_t n = 0;
    for (const auto& line : log)
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

bool execOn(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

struct ValueCase {
    const char* name;
    const char* literal;
    int progress;  // what the selection screen reads
};

std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    return os << c.name;
}

class StoredProgress : public testing::TestWithParam<ValueCase> {};

TEST_P(StoredProgress, OutsideItsRangeReadsAsTheNearestSoundValueAndIsReported) {
    const ValueCase& c = GetParam();
    const fs::path work = freshWorkDir(std::string("stored-") + c.name), data = work / "data";
    seedProgress(data.string(), 1);
    ASSERT_TRUE(execOn(data / "store.db", std::string("UPDATE store SET value = ") + c.literal + " WHERE key = '1'"));
    const StoreRun r = startOnSelection(work / "run", data);
    ASSERT_TRUE(r.run.exit.ok()) << r.run.exit.describe() << "\n" << r.run.err;
    EXPECT_EQ(r.progress(), c.progress);
    EXPECT_EQ(linesWith(r.log, "'1' holds"), 1u) << testing::PrintToString(r.log);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredProgress,
                         testing::Values(ValueCase{"TwentyDigits", "'99999999999999999999'", 46},
                                         ValueCase{"Largest64Bit", "9223372036854775807", 46},
                                         ValueCase{"JustPast32Bits", "2147483648", 46},
                                         ValueCase{"JustBelow32Bits", "-2147483649", 0}, ValueCase{"Text", "'abc'", 0},
                                         ValueCase{"Blob", "x'00ff'", 0}),
                         [](const testing::TestParamInfo<ValueCase>& i) { return std::string(i.param.name); });

struct InTheWayCase {
    const char* name;
    std::function<void(const fs::path& data, const fs::path& outside)> make;
    bool (*keptAside)(const fs::path& aside);
};

std::ostream& operator<<(std::ostream& os, const InTheWayCase& c) {
    return os << c.name;
}

class InTheWay : public testing::TestWithParam<InTheWayCase> {};

TEST_P(InTheWay, IsSetAsideAndTheGameKeepsItsProgressInAFreshStore) {
    const InTheWayCase& c = GetParam();
    const fs::path work = freshWorkDir(std::string("in-the-way-") + c.name);
    const fs::path data = work / "data", outside = work / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    c.make(data, outside);

    const StoreRun first = startOnSelection(work / "run", data);
    ASSERT_TRUE(first.run.exit.ok()) << first.run.exit.describe() << "\n" << first.run.err;
    EXPECT_TRUE(first.progress().is_null());
    EXPECT_EQ(linesWith(first.log, "set aside"), 1u) << testing::PrintToString(first.log);
    EXPECT_TRUE(c.keptAside(data / "store.db.corrupt-1"));
    EXPECT_TRUE(fs::is_empty(outside)) << "something was written outside the data folder";

    seedProgress(data.string(), 4);
    const StoreRun second = startOnSelection(work / "run", data);
    EXPECT_EQ(second.progress(), 4);
    EXPECT_EQ(linesWith(second.log, "set aside"), 0u) << testing::PrintToString(second.log);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InTheWay,
    testing::Values(
        InTheWayCase{"Folder", [](const fs::path& data, const fs::path&) { fs::create_directories(data / "store.db"); },
                     [](const fs::path& aside) { return fs::is_directory(aside); }},
        InTheWayCase{"DanglingLink",
                     [](const fs::path& data, const fs::path& outside) {
                         fs::create_symlink(outside / "planted", data / "store.db");
                     },
                     [](const fs::path& aside) { return fs::is_symlink(aside); }},
        InTheWayCase{"TriggerThatLowersProgress",
                     [](const fs::path& data, const fs::path&) {
                         seedProgress(data.string(), 9);
                         execOn(data / "store.db",
                                "CREATE TRIGGER lower AFTER UPDATE ON store BEGIN UPDATE store SET value = 0; END");
                     },
                     [](const fs::path& aside) { return fs::is_regular_file(aside); }}),
    [](const testing::TestParamInfo<InTheWayCase>& i) { return std::string(i.param.name); });

TEST(LongDataFolder, KeepsProgressLikeAnyOther) {
    fs::path data = freshWorkDir("long-data-folder");
    const fs::path work = data;
    while (data.string().size() < 1200)
        data /= std::string(150, 'x');
    seedProgress(data.string(), 7);
    const StoreRun r = startOnSelection(work / "run", data);
    ASSERT_TRUE(r.run.exit.ok()) << r.run.exit.describe() << "\n" << r.run.err;
    EXPECT_EQ(r.progress(), 7);
    EXPECT_EQ(linesWith(r.log, "not be saved"), 0u) << testing::PrintToString(r.log);
}

// Another program holds the store when the game starts and lets go later: the game starts
// without waiting on it and takes the store in during play.
TEST(LockHeldAtStart, TheStoreIsTakenInOnceItIsReleased) {
    const fs::path work = freshWorkDir("lock-at-start"), data = work / "data";
    seedProgress(data.string(), 12);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((data / "store.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    GameProcess game(
        {"--headless", "--script", "-", "--assets", assetRoot(), "--data-dir", data.string(), "--start", "selection"},
        (work / "stderr.txt").string());
    ASSERT_TRUE(game.started());
    auto ask = [&game](const std::string& command) {
        EXPECT_TRUE(game.send(command));
        const auto line = game.readLine();
        return line ? Json::parse(*line, nullptr, false) : Json();
    };
    EXPECT_TRUE(ask("state")["progress"].is_null());
    const Json events = ask("events");
    EXPECT_NE(events.dump().find("will not be saved until it can be used"), std::string::npos) << events.dump();

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    Json progress;
    for (int i = 0; i < 100 && !progress.is_number(); ++i) {
        EXPECT_TRUE(game.send("frames 2"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        progress = ask("state")["progress"];
    }
    EXPECT_EQ(progress, 12);
    EXPECT_NE(ask("events").dump().find("can be used now"), std::string::npos);
    EXPECT_TRUE(game.finish().ok()) << game.stderrText();
}

}  // namespace
}  // namespace reliability
