// Values in the store that the game never writes (another program, a hand edit, a bad disk):
// each is read as the nearest value its key may hold, reported once, and the key's next save
// writes a sound value, even a raise that changes nothing the game sees.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <ostream>
#include <string>

#include "TestSupport.h"
#include "engine/backend/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;

// The ranges as the game declares them for its keys.
engine::StoredValueRanges gameRanges() {
    engine::StoredValueRanges ranges;
    ranges.key("1", {0, 46}).prefix("stars.", {0, 3}).key("tapToMove", {0, 1});
    return ranges;
}

struct StoredCase {
    const char* name;
    const char* key;
    const char* literal;  // SQL for the value another program stored
    int reads;            // what the game reads
    bool damaged;         // one log line names the key
    int raisedTo;         // the game then raises the key to this (lower than `reads` or not)
    int afterRaise;       // the file holds this integer afterwards
};

std::ostream& operator<<(std::ostream& os, const StoredCase& c) {
    return os << c.name;
}

class StoredValues : public testing::TestWithParam<StoredCase> {
protected:
    fs::path file() const { return dir.path() / SqliteStore::kFileName; }

    void store(const char* key, const std::string& literal) {
        { SqliteStore create(dir.path()); }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        const std::string sql =
            std::string("INSERT OR REPLACE INTO store (key, value) VALUES ('") + key + "', " + literal + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // The file's value and its SQL type.
    std::pair<std::string, std::string> inFile(const char* key) {
        sqlite3* db = nullptr;
        sqlite3_open(file().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT typeof(value), CAST(value AS TEXT) FROM store WHERE key = ?1", -1, &stmt,
                           nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        std::pair<std::string, std::string> result;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            result = {reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                      reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))};
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }

    ovltest::TempDir dir;
    ovltest::LogCapture log;
};

TEST_P(StoredValues, ReadAsTheNearestSoundValueReportedOnceAndHealedByTheNextSave) {
    const StoredCase& c = GetParam();
    store(c.key, c.literal);
    log.clear();
    {
        SqliteStore game(dir.path(), gameRanges());
        EXPECT_TRUE(game.isPersistent());
        EXPECT_EQ(game.getIntegerForKey(c.key, -7), c.reads);
        EXPECT_EQ(game.getIntegerForKey(c.key, -7), c.reads);
        const auto lines = log.linesContaining(std::string("'") + c.key + "'");
        EXPECT_EQ(lines.size(), c.damaged ? 1u : 0u) << log.text();
        game.raiseIntegerForKey(c.key, c.raisedTo);
        EXPECT_FALSE(game.hasPendingWrites());
        EXPECT_EQ(game.getIntegerForKey(c.key, -7), c.afterRaise);
    }
    if (c.damaged || c.raisedTo > c.reads) {
        EXPECT_EQ(inFile(c.key), std::make_pair(std::string("integer"), std::to_string(c.afterRaise)));
    }
    log.clear();
    SqliteStore reopened(dir.path(), gameRanges());
    EXPECT_EQ(reopened.getIntegerForKey(c.key, -7), c.afterRaise);
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfValue, StoredValues,
                         testing::Values(
                             // The progress value: 0 to 46.
                             StoredCase{"ProgressTwentyDigits", "1", "'99999999999999999999'", 46, true, 2, 46},
                             StoredCase{"ProgressHugeReal", "1", "1e308", 46, true, 2, 46},
                             StoredCase{"ProgressLargest64Bit", "1", "9223372036854775807", 46, true, 2, 46},
                             StoredCase{"ProgressJustPast32Bits", "1", "2147483648", 46, true, 2, 46},
                             StoredCase{"ProgressJustBelow32Bits", "1", "-2147483649", 0, true, 2, 2},
                             StoredCase{"ProgressNegative", "1", "-1", 0, true, 2, 2},
                             StoredCase{"ProgressOnePastTheLast", "1", "47", 46, true, 2, 46},
                             StoredCase{"ProgressText", "1", "'abc'", 0, true, 2, 2},
                             StoredCase{"ProgressEmptyText", "1", "''", 0, true, 2, 2},
                             StoredCase{"ProgressBlob", "1", "x'00ff'", 0, true, 2, 2},
                             StoredCase{"ProgressFraction", "1", "3.4", 3, true, 2, 3},
                             StoredCase{"ProgressSoundLowerRaise", "1", "12", 12, false, 2, 12},
                             StoredCase{"ProgressSoundHigherRaise", "1", "12", 12, false, 13, 13},
                             StoredCase{"ProgressAllOpen", "1", "46", 46, false, 46, 46},
                             // A level's best stars: 0 to 3.
                             StoredCase{"StarsHugeReal", "stars.1", "1e20", 3, true, 1, 3},
                             StoredCase{"StarsFour", "stars.7", "4", 3, true, 1, 3},
                             StoredCase{"StarsNegative", "stars.45", "-3", 0, true, 1, 1},
                             StoredCase{"StarsHalf", "stars.2", "2.5", 3, true, 1, 3},
                             StoredCase{"StarsSound", "stars.3", "2", 2, false, 3, 3},
                             // An option: off or on.
                             StoredCase{"OptionTwo", "tapToMove", "2", 1, true, 0, 1},
                             StoredCase{"OptionNegative", "tapToMove", "-5", 0, true, 0, 0},
                             StoredCase{"OptionText", "tapToMove", "'on'", 0, true, 1, 1},
                             StoredCase{"OptionSound", "tapToMove", "1", 1, false, 0, 1}),
                         [](const testing::TestParamInfo<StoredCase>& i) { return std::string(i.param.name); });

// A set always writes what the game gives: a damaged value is simply replaced.
TEST_F(StoredValues, ASetReplacesADamagedValue) {
    store("tapToMove", "'garbage'");
    {
        SqliteStore game(dir.path(), gameRanges());
        EXPECT_EQ(game.getIntegerForKey("tapToMove", 1), 0);
        game.setIntegerForKey("tapToMove", 1);
    }
    EXPECT_EQ(inFile("tapToMove"), std::make_pair(std::string("integer"), std::string("1")));
}

// A key the game gives no range still has to fit the 32 bits it is read into.
TEST_F(StoredValues, AKeyWithoutARangeTakesAny32BitValueAndNoMore) {
    store("other", "-2147483648");
    store("wide", "4294967296");
    SqliteStore game(dir.path(), gameRanges());
    EXPECT_EQ(game.getIntegerForKey("other", 0), -2147483647 - 1);
    EXPECT_EQ(game.getIntegerForKey("wide", 0), 2147483647);
    EXPECT_EQ(log.linesContaining("'wide'").size(), 1u) << log.text();
    EXPECT_TRUE(log.linesContaining("'other'").empty()) << log.text();
}

}  // namespace
