#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: one SQLite table of text keys and integer values in
// "<directory>/store.db".
//
// Durability: the file uses a rollback journal (DELETE) with synchronous EXTRA and every
// write is one transaction committed before the call returns, so a kill or power loss at any
// moment leaves either the old or the new value.
//
// A write that fails (another program holds the file locked, the disk is full) stays
// pending: it reads back in this run, flush tries it again and the destructor makes a last,
// more patient try. Waiting for a lock is capped at a few milliseconds after opening, so no
// frame stalls on a busy file. One log line says when a write failed, one when it landed.
//
// A file that is damaged (its integrity check fails, it is not a database or holds another
// program's schema) is renamed to "store.db.corrupt-<n>" (never deleted, never over an
// earlier one), reported in one log line and replaced by an empty store. Any other error on
// opening is tried again a few times and then leaves the file alone. If no file can be used
// at all, the store lives in memory for this run and says so in the log. Nothing here throws
// or aborts.
class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "store.db";
    // Longest wait for another connection's lock: while opening, on a write or a read during
    // play, and for the last try before exit.
    static constexpr int kOpenBusyTimeoutMs = 500;
    static constexpr int kFrameBusyTimeoutMs = 3;
    static constexpr int kExitBusyTimeoutMs = 2000;
    static constexpr int kOpenAttempts = 3;

    // The directory is created when missing.
    explicit SqliteStore(const std::filesystem::path& directory);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getIntegerForKey(const std::string& key, int defaultValue) override;
    void setIntegerForKey(const std::string& key, int value) override;
    void raiseIntegerForKey(const std::string& key, int value) override;
    void flush() override;

    // False when the store fell back to memory: nothing set in this run survives it.
    bool isPersistent() const { return persistent_; }
    // Writes not in the file yet.
    bool hasPendingWrites() const { return !pending_.empty(); }
    const std::filesystem::path& path() const { return path_; }

private:
    struct Pending {
        int value = 0;
        bool raise = false;   // raise to value rather than set it
        bool failed = false;  // a try failed (and was reported)
        std::string error;    // the last try's error
    };

    bool prepareStatements();
    // Takes in what the file holds, so that a read failing later still answers it.
    void rememberStored();
    // The value in the file; on a read error, the last value this run saw there.
    std::optional<int> readStored(const std::string& key);
    // Tries the key's pending write, if there is one.
    void land(const std::string& key);
    void close();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* raise_ = nullptr;
    bool persistent_ = false;
    bool readFailing_ = false;  // the last read failed (and that was reported)
    // Writes that are not in the file: all of them when the store lives in memory, otherwise
    // those whose write failed.
    std::map<std::string, Pending> pending_;
    // What this run last read from or wrote to the file, per key (all of it at opening).
    std::map<std::string, int> known_;
};

}  // namespace engine
