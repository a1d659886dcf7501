#include "engine/backend/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks a file as this store's, so that another program's database is never adopted.
constexpr int kApplicationId = 0x4F564C4B;  // "OVLK"
constexpr int kSchemaVersion = 1;
// A rollback journal must travel with its database: left behind, it would be taken for the
// journal of the fresh file that replaces a set-aside one.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// What an opened file is good for.
enum class Verdict {
    Usable,
    Unusable,     // damaged or not ours: set it aside
    Unavailable,  // the file may be fine but cannot be used now (locked, I/O error, unwritable place)
};

struct Opened {
    sqlite3* db = nullptr;
    Verdict verdict = Verdict::Unavailable;
    std::string reason;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_ROW, SQLITE_DONE or the error of preparing or stepping.
    int step() { return rc_ == SQLITE_OK ? sqlite3_step(stmt_) : rc_; }
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(stmt_, column);
        return value ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// Only a file that SQLite itself finds damaged, or that is not a database, is set aside;
// every other error (a lock, an I/O error, a full disk) says nothing about the file and may
// pass, so the file is left as it is.
Verdict verdictForError(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Verdict::Unusable;
        default:
            return Verdict::Unavailable;
    }
}

Opened failure(sqlite3* db, int rc, const std::string& what) {
    return {nullptr, verdictForError(rc), what + " (" + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ")"};
}

Opened usable(sqlite3* db) {
    return {db, Verdict::Usable, {}};
}

bool hasStoreTable(sqlite3* db) {
    Statement columns(db, "SELECT name, type, pk FROM pragma_table_info('store') ORDER BY cid");
    const std::pair<const char*, const char*> expected[] = {{"key", "TEXT"}, {"value", "INTEGER"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        if (columns.step() != SQLITE_ROW) return false;
        if (columns.text(0) != expected[i].first || columns.text(1) != expected[i].second) return false;
        if ((columns.integer(2) == 1) != (i == 0)) return false;
    }
    return columns.step() == SQLITE_DONE;
}

// Each step below finishes its statements before returning: a statement left running would
// keep the later transaction that creates the table from committing.

std::optional<Opened> setDurability(sqlite3* db) {
    // DELETE rather than WAL: a single file with nothing beside it between transactions
    // (the store is written once per won level, so WAL's write speed buys nothing), and
    // synchronous EXTRA also syncs the directory after the journal is removed, so a commit
    // is on disk when the write returns.
    Statement journal(db, "PRAGMA journal_mode = DELETE");
    const int rc = journal.step();
    if (rc != SQLITE_ROW) return failure(db, rc, "cannot be read");
    if (journal.text(0) != "delete") {
        return Opened{nullptr, Verdict::Unusable,
                      "keeps journal mode '" + journal.text(0) + "', which cannot be changed"};
    }
    const int syncRc = sqlite3_exec(db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    if (syncRc != SQLITE_OK) return failure(db, syncRc, "cannot be made durable");
    return std::nullopt;
}

std::optional<Opened> checkIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    const int rc = check.step();
    if (rc != SQLITE_ROW) return failure(db, rc, "fails its integrity check");
    if (check.text(0) != "ok") {
        return Opened{nullptr, Verdict::Unusable, "fails its integrity check (" + check.text(0) + ")"};
    }
    return std::nullopt;
}

struct Header {
    sqlite3_int64 applicationId = 0;
    sqlite3_int64 version = 0;
    sqlite3_int64 objects = 0;
};

std::optional<Opened> readHeader(sqlite3* db, Header& header) {
    Statement query(db,
                    "SELECT (SELECT application_id FROM pragma_application_id), "
                    "(SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
    const int rc = query.step();
    if (rc != SQLITE_ROW) return failure(db, rc, "cannot be read");
    header = {query.integer(0), query.integer(1), query.integer(2)};
    return std::nullopt;
}

Opened createTable(sqlite3* db) {
    const std::string create =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id = " +
        std::to_string(kApplicationId) + ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
    const int rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return usable(db);
    Opened failed = failure(db, rc, "cannot be created");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // A new file that cannot be written is a problem of the place, not a damaged store.
    failed.verdict = Verdict::Unavailable;
    return failed;
}

// Sets the durability settings, checks the file and creates the table in a new file.
// Returns the verdict on the file; the caller closes it unless it is usable.
Opened prepareFile(sqlite3* db) {
    sqlite3_busy_timeout(db, SqliteStore::kOpenBusyTimeoutMs);
    if (auto failed = setDurability(db)) return *failed;
    if (auto failed = checkIntegrity(db)) return *failed;
    Header header;
    if (auto failed = readHeader(db, header)) return *failed;

    if (header.applicationId == kApplicationId && header.version == kSchemaVersion && hasStoreTable(db)) {
        return usable(db);
    }
    if (header.applicationId != 0 || header.objects != 0) {
        return {nullptr, Verdict::Unusable, "holds another schema (not this game's store)"};
    }
    return createTable(db);
}

Opened openFile(const fs::path& file) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Opened opened = rc == SQLITE_OK ? prepareFile(db) : failure(db, rc, "cannot be opened");
    if (opened.verdict != Verdict::Usable) sqlite3_close(db);
    return opened;
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path withSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// Renames the file and its journal files to the first "<name>.corrupt-<n>" not yet taken.
std::optional<fs::path> setAside(const fs::path& file, std::string& error) {
    for (int n = 1; n <= 9999; ++n) {
        const fs::path target = withSuffix(file, ".corrupt-" + std::to_string(n));
        bool taken = pathExists(target);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || pathExists(withSuffix(target, suffix));
        if (taken) continue;

        std::error_code ec;
        fs::rename(file, target, ec);
        for (const char* suffix : kCompanionSuffixes) {
            if (ec) break;
            const fs::path companion = withSuffix(file, suffix);
            if (pathExists(companion)) fs::rename(companion, withSuffix(target, suffix), ec);
        }
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        return target;
    }
    error = "every name up to .corrupt-9999 is taken";
    return std::nullopt;
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& directory) : path_(directory / kFileName) {
    std::error_code ec;
    fs::create_directories(directory, ec);  // a failure shows when the file is opened

    const bool existed = pathExists(path_);
    Opened opened = openFile(path_);
    // A file that cannot be used now may be fine a moment later: only damage sets it aside.
    for (int attempt = 1; attempt < kOpenAttempts && opened.verdict == Verdict::Unavailable; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
        opened = openFile(path_);
    }
    if (opened.verdict == Verdict::Unusable && existed) {
        std::string error;
        if (auto aside = setAside(path_, error)) {
            log("store '%s' %s: set aside as '%s', starting with an empty store", path_.c_str(), opened.reason.c_str(),
                aside->c_str());
            opened = openFile(path_);
        } else {
            opened.reason += " and cannot be set aside (" + error + ")";
        }
    }
    if (opened.verdict != Verdict::Usable) {
        log("store '%s' %s: progress will not be saved in this run", path_.c_str(), opened.reason.c_str());
        return;
    }

    db_ = opened.db;
    if (!prepareStatements()) {
        log("store '%s' cannot be used (%s): progress will not be saved in this run", path_.c_str(),
            sqlite3_errmsg(db_));
        close();
        return;
    }
    rememberStored();
    // From here on the store is used during frames: waiting for a lock must never stall one.
    sqlite3_busy_timeout(db_, kFrameBusyTimeoutMs);
    persistent_ = true;
    if (sqlite3_db_readonly(db_, "main") == 1) {
        log("store '%s' is read-only: changes made in this run will not be saved", path_.c_str());
    }
}

SqliteStore::~SqliteStore() {
    if (db_ && !pending_.empty()) {
        // The last chance for what is still pending: leaving may wait a little for a lock.
        sqlite3_busy_timeout(db_, kExitBusyTimeoutMs);
        flush();
        for (const auto& [key, entry] : pending_) {
            log("store '%s': '%s' = %d could not be saved before exit (%s)", path_.c_str(), key.c_str(), entry.value,
                entry.error.c_str());
        }
    }
    close();
}

bool SqliteStore::prepareStatements() {
    auto prepare = [this](const char* sql, sqlite3_stmt*& stmt) {
        return sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT value FROM store WHERE key = ?1", select_) &&
           prepare(
               "INSERT INTO store (key, value) VALUES (?1, ?2) "
               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               set_) &&
           // One statement, so one transaction: the comparison and the write see the same file.
           prepare(
               "INSERT INTO store (key, value) VALUES (?1, ?2) "
               "ON CONFLICT (key) DO UPDATE SET value = max(value, excluded.value)",
               raise_);
}

void SqliteStore::close() {
    for (sqlite3_stmt* stmt : {select_, set_, raise_})
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
    select_ = set_ = raise_ = nullptr;
    db_ = nullptr;
}

void SqliteStore::rememberStored() {
    Statement all(db_, "SELECT key, value FROM store");
    while (all.step() == SQLITE_ROW)
        known_[all.text(0)] = static_cast<int>(all.integer(1));
}

std::optional<int> SqliteStore::readStored(const std::string& key) {
    if (!select_) return std::nullopt;
    std::optional<int> value;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        value = sqlite3_column_int(select_, 0);
        known_[key] = *value;
    } else if (rc == SQLITE_DONE) {
        known_.erase(key);
    } else {
        // Unreadable for now: what this run last saw of it is still true, as nothing here
        // lowers a value behind the game's back. Said once until reading works again.
        if (!readFailing_) {
            log("store '%s': cannot read '%s' (%s); answering with the value last read", path_.c_str(), key.c_str(),
                sqlite3_errmsg(db_));
        }
        if (auto it = known_.find(key); it != known_.end()) value = it->second;
    }
    readFailing_ = rc != SQLITE_ROW && rc != SQLITE_DONE;
    // Resetting ends the read transaction, so the file is not left locked between calls.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return value;
}

int SqliteStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const auto it = pending_.find(key);
    if (it != pending_.end() && !it->second.raise) return it->second.value;
    const std::optional<int> stored = readStored(key);
    if (it != pending_.end()) return stored ? std::max(*stored, it->second.value) : it->second.value;
    return stored.value_or(defaultValue);
}

void SqliteStore::setIntegerForKey(const std::string& key, int value) {
    Pending& entry = pending_[key];
    entry.value = value;
    entry.raise = false;
    land(key);
}

void SqliteStore::raiseIntegerForKey(const std::string& key, int value) {
    auto [it, inserted] = pending_.try_emplace(key, Pending{value, true, false, {}});
    // A pending set followed by a raise is a set of the larger value.
    if (!inserted) it->second.value = std::max(it->second.value, value);
    land(key);
}

void SqliteStore::land(const std::string& key) {
    const auto it = pending_.find(key);
    if (it == pending_.end()) return;
    Pending& entry = it->second;
    sqlite3_stmt* stmt = entry.raise ? raise_ : set_;
    if (!stmt) return;  // lives in memory: kept for this run
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(stmt, 2, entry.value);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        entry.error = sqlite3_errmsg(db_);
        if (!entry.failed) {
            log("store '%s': cannot save '%s' = %d (%s); it is kept for this run and retried until it is saved",
                path_.c_str(), key.c_str(), entry.value, entry.error.c_str());
        }
        entry.failed = true;
        return;
    }
    if (entry.failed) log("store '%s': '%s' = %d is saved now", path_.c_str(), key.c_str(), entry.value);
    auto [known, inserted] = known_.try_emplace(key, entry.value);
    if (!inserted) known->second = entry.raise ? std::max(known->second, entry.value) : entry.value;
    pending_.erase(it);
}

void SqliteStore::flush() {
    // Each successful write is already committed and synced; only failed ones remain.
    if (!db_) return;
    for (auto it = pending_.begin(); it != pending_.end();) {
        const std::string key = (it++)->first;  // landing erases the entry
        land(key);
    }
}

}  // namespace engine
