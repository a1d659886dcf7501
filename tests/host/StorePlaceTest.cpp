// What stands at the store's name and what the file holds decide whether it is used: only a
// regular file of this game's (or a link to one inside the data folder) is opened; anything
// else is set aside exactly as it was, nothing is created or written outside the data folder,
// and the game goes on with a fresh store. A data folder with a long path works like any other.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

#include "TestSupport.h"
#include "engine/backend/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;
using ovltest::readFile;
using ovltest::writeFile;

bool execOn(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void seed(const fs::path& folder, int progress) {
    SqliteStore store(folder);
    store.setIntegerForKey("1", progress);
}

// Every file below a folder with its bytes (a folder or link by what it is).
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = e.path().lexically_relative(root).string();
        if (e.is_symlink()) {
            files[name] = "link to " + fs::read_symlink(e.path()).string();
        } else if (e.is_regular_file()) {
            files[name] = readFile(e.path());
        } else {
            files[name] = "not a file";
        }
    }
    return files;
}

struct PlaceCase {
    const char* name;
    // Makes what stands at `data/store.db`; `outside` is a folder beside the data folder.
    std::function<void(const fs::path& data, const fs::path& outside)> make;
    const char* reason;  // part of the log line
    bool needsRoot = false;
};

std::ostream& operator<<(std::ostream& os, const PlaceCase& c) {
    return os << c.name;
}

class NotAStoreFile : public testing::TestWithParam<PlaceCase> {
protected:
    ovltest::TempDir dir;
    ovltest::LogCapture log;
};

TEST_P(NotAStoreFile, IsSetAsideAsItIsAndAFreshStoreWorks) {
    const PlaceCase& c = GetParam();
    if (c.needsRoot && geteuid() != 0) GTEST_SKIP() << "making a device needs root";
    const fs::path data = dir.path() / "data", outside = dir.path() / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    c.make(data, outside);
    const auto outsideBefore = snapshot(outside);
    const auto dataBefore = snapshot(data);
    {
        SqliteStore store(data);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.getIntegerForKey("1", -1), -1);
        store.raiseIntegerForKey("1", 5);
        EXPECT_FALSE(store.hasPendingWrites());
    }
    ASSERT_EQ(log.linesContaining("set aside").size(), 1u) << log.text();
    EXPECT_NE(log.lines().front().find(c.reason), std::string::npos) << log.text();
    // Nothing outside was created or changed, and what stood at the name stands at the new one.
    EXPECT_EQ(snapshot(outside), outsideBefore);
    auto dataAfter = snapshot(data);
    for (const auto& [name, bytes] : dataBefore) {
        const std::string moved =
            name.rfind("store.db", 0) == 0 ? "store.db.corrupt-1" + name.substr(std::string("store.db").size()) : name;
        EXPECT_EQ(dataAfter[moved], bytes) << name;
    }
    log.clear();
    SqliteStore reopened(data);
    EXPECT_EQ(reopened.getIntegerForKey("1", -1), 5);
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, NotAStoreFile,
    testing::Values(
        PlaceCase{"Folder",
                  [](const fs::path& data, const fs::path&) {
                      fs::create_directories(data / "store.db");
                      writeFile(data / "store.db" / "inside", "kept");
                  },
                  "is a folder"},
        PlaceCase{"Pipe", [](const fs::path& data, const fs::path&) { mkfifo((data / "store.db").c_str(), 0600); },
                  "is a pipe"},
        PlaceCase{"Device",
                  [](const fs::path& data, const fs::path&) {
                      mknod((data / "store.db").c_str(), S_IFCHR | 0600, makedev(1, 5));  // like /dev/zero
                  },
                  "is a device", true},
        PlaceCase{"DanglingLink",
                  [](const fs::path& data, const fs::path& outside) {
                      fs::create_symlink(outside / "planted.db", data / "store.db");
                  },
                  "does not exist"},
        PlaceCase{"LinkToADevice",
                  [](const fs::path& data, const fs::path&) { fs::create_symlink("/dev/zero", data / "store.db"); },
                  "outside the data folder"},
        PlaceCase{"LinkToAStoreOutside",
                  [](const fs::path& data, const fs::path& outside) {
                      seed(outside, 9);
                      fs::create_symlink(outside / "store.db", data / "store.db");
                  },
                  "outside the data folder"},
        PlaceCase{"LinkToAFolderInside",
                  [](const fs::path& data, const fs::path&) {
                      fs::create_directories(data / "sub");
                      fs::create_symlink("sub", data / "store.db");
                  },
                  "is a folder"},
        PlaceCase{"JournalLinkedOutside",
                  [](const fs::path& data, const fs::path& outside) {
                      seed(data, 9);
                      fs::create_symlink(outside / "journal", data / "store.db-journal");
                  },
                  "is a link"},
        PlaceCase{"Trigger",
                  [](const fs::path& data, const fs::path&) {
                      seed(data, 9);
                      execOn(data / "store.db",
                             "CREATE TRIGGER lower AFTER UPDATE ON store BEGIN UPDATE store SET value = 0; END");
                  },
                  "another schema"},
        PlaceCase{"View",
                  [](const fs::path& data, const fs::path&) {
                      seed(data, 9);
                      execOn(data / "store.db", "CREATE VIEW everything AS SELECT * FROM store");
                  },
                  "another schema"},
        PlaceCase{"Index",
                  [](const fs::path& data, const fs::path&) {
                      seed(data, 9);
                      execOn(data / "store.db", "CREATE INDEX byValue ON store (value)");
                  },
                  "another schema"},
        PlaceCase{"SecondTable",
                  [](const fs::path& data, const fs::path&) {
                      seed(data, 9);
                      execOn(data / "store.db", "CREATE TABLE more (x)");
                  },
                  "another schema"},
        PlaceCase{"ChangedTable",
                  [](const fs::path& data, const fs::path&) {
                      execOn(data / "store.db",
                             "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL "
                             "CHECK (value < 3)) WITHOUT ROWID; PRAGMA application_id = 1331055691; "
                             "PRAGMA user_version = 1;");
                  },
                  "another schema"},
        // Another program's database in WAL mode, with its log beside it: kept byte for byte
        // (opening it with SQLite would checkpoint it first).
        PlaceCase{"AnotherProgramsWalDatabase",
                  [](const fs::path& data, const fs::path&) {
                      sqlite3* db = nullptr;
                      sqlite3_open((data / "store.db").c_str(), &db);
                      sqlite3_exec(db,
                                   "PRAGMA journal_mode = WAL; CREATE TABLE notes (body TEXT);"
                                   "INSERT INTO notes VALUES ('keep me');",
                                   nullptr, nullptr, nullptr);
                      // Copied while open, so the log still holds the last transaction.
                      fs::copy_file(data / "store.db", data / "copy.db");
                      fs::copy_file(data / "store.db-wal", data / "copy.db-wal");
                      sqlite3_close(db);
                      fs::rename(data / "copy.db", data / "store.db");
                      fs::rename(data / "copy.db-wal", data / "store.db-wal");
                  },
                  "another schema"}),
    [](const testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

class StorePlace : public testing::Test {
protected:
    ovltest::TempDir dir;
    ovltest::LogCapture log;
};

// A link the player made to a store file elsewhere in the data folder is simply used.
TEST_F(StorePlace, ALinkToAFileInsideTheDataFolderIsFollowed) {
    const fs::path data = dir.path() / "data";
    seed(data / "kept", 9);
    fs::create_symlink("kept/store.db", data / "store.db");
    {
        SqliteStore store(data);
        EXPECT_EQ(store.getIntegerForKey("1", 0), 9);
        store.raiseIntegerForKey("1", 12);
        EXPECT_FALSE(store.hasPendingWrites());
    }
    EXPECT_TRUE(fs::is_symlink(data / "store.db"));
    EXPECT_FALSE(fs::exists(data / "store.db.corrupt-1"));
    SqliteStore again(data / "kept");
    EXPECT_EQ(again.getIntegerForKey("1", 0), 12);
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

// Linux allows paths of 4,095 bytes; SQLite's own names stop at 512.
TEST_F(StorePlace, ADataFolderWithALongPathKeepsItsValues) {
    fs::path data = dir.path();
    while (data.string().size() < 1500)
        data /= std::string(200, 'd');
    {
        SqliteStore store(data);
        EXPECT_TRUE(store.isPersistent());
        store.setIntegerForKey("1", 21);
        EXPECT_FALSE(store.hasPendingWrites());
    }
    SqliteStore reopened(data);
    EXPECT_TRUE(reopened.isPersistent());
    EXPECT_EQ(reopened.getIntegerForKey("1", 0), 21);
    EXPECT_TRUE(fs::is_regular_file(data / "store.db"));
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

}  // namespace
