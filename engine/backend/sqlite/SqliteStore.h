#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/backend/sqlite/StoreFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoredValueRanges.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: one SQLite table of text keys and integer values in
// "<directory>/store.db".
//
// Every read is answered from memory: the table is read once when the file opens, and every
// write goes to memory and then through to the file, so play never waits on a read of the
// file. Each write is one transaction committed before the call returns (a rollback journal,
// synchronous EXTRA), so a kill or power loss at any moment leaves either the old or the new
// value. A raise is one statement that keeps the larger of the file's value and the new one,
// and what the file then holds is read back from that same statement.
//
// A stored value outside its key's range, or not an integer, is damage: it is reported once,
// the nearest value in range is answered, and the key's next save writes a sound value.
//
// A write that fails (another program holds the file locked, the disk is full) stays
// pending: every flush tries all pending writes again in one transaction that never waits for
// a lock, and the destructor makes one last try that waits at most kExitWaitMs in all. One
// log line says when a write failed, one when it landed.
//
// Only a regular file (or a link to one inside the data folder) is opened, and SQLite never
// writes through a link. A file that is damaged, not this game's store (another schema,
// triggers or views) or not a file at all (a folder, a device, a link elsewhere) is renamed
// to "store.db.corrupt-<n>" before anything is written to it (never deleted, never over an
// earlier one), reported in one log line and replaced by an empty store. A file that cannot
// be used now (locked, an I/O error, an unwritable place) is left alone: the store lives in
// memory and tries to open it again every few seconds during play. Nothing here throws.
class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "store.db";
    // Longest wait for another connection's lock: in all while opening at start, on a new
    // write during play (a retry never waits), and in all for the last try before exit.
    static constexpr int kOpenWaitMs = 300;
    static constexpr int kWriteWaitMs = 2;
    static constexpr int kExitWaitMs = 2000;
    // How often a store that could not be opened is tried again during play.
    static constexpr int kReopenIntervalMs = 2000;

    // The directory is created when missing.
    explicit SqliteStore(const std::filesystem::path& directory, StoredValueRanges ranges = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getIntegerForKey(const std::string& key, int defaultValue) override;
    void setIntegerForKey(const std::string& key, int value) override;
    void raiseIntegerForKey(const std::string& key, int value) override;
    void flush() override;
    SaveState saveState() const override;

    // False while no file is in use: what is set lives in memory until one opens.
    bool isPersistent() const { return db_ != nullptr; }
    // Writes not in the file yet.
    bool hasPendingWrites() const { return !pending_.empty(); }
    std::filesystem::path path() const { return folder_.pathOf(kFileName); }

private:
    using Clock = std::chrono::steady_clock;

    struct Pending {
        bool raise = false;   // raise the file's value to the one in memory rather than set it
        bool failed = false;  // a try failed (and was reported)
        std::string error;    // the last try's error
    };

    // Opens the file (waiting for a lock until `deadline`); true when it is in use.
    bool openFile(Clock::time_point deadline, bool atStart);
    bool prepareStatements();
    // Takes in what the file holds; values set in memory meanwhile stay (a raise keeps the larger).
    bool loadStored();
    void markPending(const std::string& key, bool raise);
    // Tries every pending write in one transaction, waiting for a lock until `deadline`.
    void writePending(Clock::time_point deadline);
    Clock::time_point writeDeadline() const;
    void close();
    static int onBusy(void* self, int count);

    StoreFolder folder_;
    StoredValueRanges ranges_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* raise_ = nullptr;
    Clock::time_point deadline_{};  // of the running operation's lock waits
    bool retryOpening_ = false;     // the file could not be used yet but may be later
    Clock::time_point nextOpenTry_{};
    // The values this run knows: the file's as read at opening, then every write.
    std::map<std::string, int> values_;
    // Keys whose stored value was damaged: their next save writes, even when it raises nothing.
    std::set<std::string> damaged_;
    // Writes that are not in the file: all of them while no file is in use.
    std::map<std::string, Pending> pending_;
};

}  // namespace engine
