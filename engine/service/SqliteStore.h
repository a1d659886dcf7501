#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/service/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: one SQLite table of text keys and integer values in
// "<directory>/store.db".
//
// Durability: the file uses a rollback journal (DELETE) with synchronous EXTRA and every
// set is one transaction committed before the call returns, so a kill or power loss at any
// moment leaves either the old or the new value; flush only retries writes that failed.
//
// A file that cannot be used (not a database, damaged, another program's schema) is renamed
// to "store.db.corrupt-<n>" (never deleted, never over an earlier one), reported in one log
// line and replaced by an empty store. If no file can be written at all, the store lives in
// memory for this run and says so in the log. Nothing here throws or aborts.
class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "store.db";

    // The directory is created when missing.
    explicit SqliteStore(const std::filesystem::path& directory);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getIntegerForKey(const std::string& key, int defaultValue) override;
    void setIntegerForKey(const std::string& key, int value) override;
    void flush() override;

    // False when the store fell back to memory: nothing set in this run survives it.
    bool isPersistent() const { return persistent_; }
    const std::filesystem::path& path() const { return path_; }

private:
    bool prepareStatements();
    bool write(const std::string& key, int value);
    void close();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool persistent_ = false;
    // Values that are not in the file: all of them when the store lives in memory, otherwise
    // those whose write failed (disk full, read-only file). They read back in this run and
    // flush tries them again, so a failed write never lowers what the game sees.
    std::map<std::string, int> unsaved_;
};

}  // namespace engine
