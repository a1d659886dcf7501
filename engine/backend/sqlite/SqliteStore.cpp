#include "engine/backend/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <thread>
#include <utility>

#include "engine/backend/sqlite/StoreFile.h"
#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using store_file::Verdict;

// Before this, a key's stored value had to fit in 32 bits, which the store now checks
// itself: reading 64 bits sees a value that does not fit instead of its low half.
struct StoredValue {
    int value = 0;
    bool damaged = false;
    std::string shown;  // the stored value as it was, for the log
};

// A key or value from the file, fit for one log line whatever bytes it holds.
std::string printable(const unsigned char* text, int size, size_t limit = 40) {
    std::string shown;
    for (int i = 0; i < size && shown.size() < limit; ++i)
        shown += std::isprint(text[i]) ? static_cast<char>(text[i]) : '?';
    if (static_cast<size_t>(size) > limit) shown += "...";
    return shown;
}

StoredValue readValue(sqlite3_stmt* row, int column, const ValueRange& range) {
    char buffer[64];
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const std::int64_t value = sqlite3_column_int64(row, column);
            std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
            return {static_cast<int>(range.nearest(value)), !range.contains(value), buffer};
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(row, column);
            std::snprintf(buffer, sizeof buffer, "%g", value);
            return {static_cast<int>(range.nearestToReal(value)), true, buffer};
        }
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(row, column);
            const int size = sqlite3_column_bytes(row, column);
            return {static_cast<int>(range.nearest(std::int64_t{0})), true, "the text '" + printable(text, size) + "'"};
        }
        default: {
            const int size = sqlite3_column_bytes(row, column);
            return {static_cast<int>(range.nearest(std::int64_t{0})), true,
                    "a blob of " + std::to_string(size) + " bytes"};
        }
    }
}

// The raise keeps the larger of the file's value and the new one; a damaged value in the
// file counts as the nearest value in range (?3 to ?4; ?5 for one that is not a number), so
// the raise writes a sound value whatever was there. What the file holds afterwards comes back.
constexpr const char* kRaiseSql =
    "INSERT INTO store (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = max(min(max("
    "CASE typeof(value) WHEN 'integer' THEN value WHEN 'real' THEN CAST(round(value) AS INTEGER) ELSE ?5 END, "
    "?3), ?4), excluded.value) RETURNING value";
constexpr const char* kSetSql =
    "INSERT INTO store (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

}  // namespace

SqliteStore::SqliteStore(const fs::path& directory, StoredValueRanges ranges)
    : folder_(directory), ranges_(std::move(ranges)) {
    openFile(Clock::now() + std::chrono::milliseconds(kOpenWaitMs), true);
}

SqliteStore::~SqliteStore() {
    if (!pending_.empty() && (db_ || retryOpening_)) {
        // The last chance for what is still pending: one wait for a lock, shared by opening
        // (if the file could not be opened yet) and the write.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kExitWaitMs);
        if (!db_) openFile(deadline, false);
        writePending(deadline);
        for (const auto& [key, entry] : pending_) {
            const auto it = values_.find(key);
            log("store '%s': '%s' = %d could not be saved before exit (%s)", path().c_str(), key.c_str(),
                it == values_.end() ? 0 : it->second,
                entry.error.empty() ? "the store could not be opened" : entry.error.c_str());
        }
    }
    close();
}

int SqliteStore::onBusy(void* self, int /*count*/) {
    const auto* store = static_cast<const SqliteStore*>(self);
    const Clock::time_point now = Clock::now();
    if (now >= store->deadline_) return 0;
    std::this_thread::sleep_for(std::min<Clock::duration>(store->deadline_ - now, std::chrono::milliseconds(1)));
    return 1;
}

bool SqliteStore::openFile(Clock::time_point deadline, bool atStart) {
    deadline_ = deadline;
    const int attempts = atStart ? 3 : 1;
    store_file::Opened opened;
    std::string folderError;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1) {
            // An error that passes (a failed read) may be over a moment later.
            if (Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
        }
        if (!folder_.open(folderError)) {
            opened = {nullptr, Verdict::Unavailable, folderError};
            continue;
        }
        opened = store_file::open(folder_, onBusy, this);
        if (opened.verdict == Verdict::Unusable) {
            std::string error;
            const std::optional<std::string> aside = folder_.setAside(kFileName, error);
            if (!aside) {
                log("store '%s' %s and cannot be set aside (%s): progress will not be saved in this run",
                    path().c_str(), opened.reason.c_str(), error.c_str());
                retryOpening_ = false;
                return false;
            }
            log("store '%s' %s: set aside as '%s', starting with an empty store", path().c_str(), opened.reason.c_str(),
                aside->c_str());
            opened = store_file::open(folder_, onBusy, this);
        }
        if (opened.verdict != Verdict::Usable) continue;
        db_ = opened.db;
        if (prepareStatements() && loadStored()) break;
        opened = {nullptr, Verdict::Unavailable, std::string("cannot be read (") + sqlite3_errmsg(db_) + ")"};
        close();
    }
    if (!db_) {
        if (opened.verdict == Verdict::Unusable) {
            log("store '%s' %s: progress will not be saved in this run", path().c_str(), opened.reason.c_str());
            retryOpening_ = false;
        } else {
            if (!retryOpening_) {
                log("store '%s' %s: progress will not be saved until it can be used (it is tried again every %d s)",
                    path().c_str(), opened.reason.c_str(), kReopenIntervalMs / 1000);
            }
            retryOpening_ = true;
            nextOpenTry_ = Clock::now() + std::chrono::milliseconds(kReopenIntervalMs);
        }
        return false;
    }
    if (retryOpening_) log("store '%s' can be used now", path().c_str());
    retryOpening_ = false;
    if (sqlite3_db_readonly(db_, "main") == 1) {
        log("store '%s' is read-only: changes made in this run will not be saved", path().c_str());
    }
    return true;
}

bool SqliteStore::prepareStatements() {
    auto prepare = [this](const char* sql, sqlite3_stmt*& stmt) {
        return sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK;
    };
    return prepare(kSetSql, set_) && prepare(kRaiseSql, raise_);
}

void SqliteStore::close() {
    for (sqlite3_stmt* stmt : {set_, raise_})
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
    set_ = raise_ = nullptr;
    db_ = nullptr;
}

bool SqliteStore::loadStored() {
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM store", -1, &all, nullptr) != SQLITE_OK) return false;
    std::map<std::string, StoredValue> stored;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* keyText = static_cast<const char*>(sqlite3_column_blob(all, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(all, 0)));
        StoredValue value = readValue(all, 1, ranges_.rangeFor(key));
        stored.emplace(std::move(key), std::move(value));
    }
    sqlite3_finalize(all);
    // A read that failed half way would show lower values than the file holds.
    if (rc != SQLITE_DONE) return false;

    for (const auto& [key, value] : stored) {
        if (value.damaged && damaged_.insert(key).second) {
            const ValueRange range = ranges_.rangeFor(key);
            log("store '%s': '%s' holds %s, not a value from %lld to %lld: %d is used until it is saved again",
                path().c_str(),
                printable(reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size())).c_str(),
                value.shown.c_str(), static_cast<long long>(range.min), static_cast<long long>(range.max), value.value);
        }
        // What this run set before the file opened stays; a raise keeps the larger.
        const auto pending = pending_.find(key);
        auto [it, inserted] = values_.try_emplace(key, value.value);
        if (inserted || pending == pending_.end()) {
            it->second = value.value;
        } else if (pending->second.raise) {
            it->second = std::max(it->second, value.value);
        }
    }
    return true;
}

int SqliteStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SqliteStore::markPending(const std::string& key, bool raise) {
    // Without a file, the log has said that nothing is saved: landing later is worth a line.
    auto [it, inserted] = pending_.try_emplace(key, Pending{raise, db_ == nullptr, {}});
    // A set followed by a raise is a set of the larger value.
    if (!inserted && !raise) it->second.raise = false;
}

SqliteStore::Clock::time_point SqliteStore::writeDeadline() const {
    // While a write is failing the lock is known to be taken: trying again costs no wait.
    const bool failing = std::any_of(pending_.begin(), pending_.end(), [](const auto& p) { return p.second.failed; });
    return Clock::now() + std::chrono::milliseconds(failing ? 0 : kWriteWaitMs);
}

void SqliteStore::setIntegerForKey(const std::string& key, int value) {
    values_[key] = value;
    markPending(key, false);
    writePending(writeDeadline());
}

void SqliteStore::raiseIntegerForKey(const std::string& key, int value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    const bool raised = inserted || value > it->second;
    if (raised) it->second = value;
    // Nothing to write when the file already holds as much, unless what it holds is damaged.
    if (!raised && damaged_.count(key) == 0) return;
    markPending(key, true);
    writePending(writeDeadline());
}

void SqliteStore::writePending(Clock::time_point deadline) {
    if (!db_ || pending_.empty()) return;
    deadline_ = deadline;
    std::map<std::string, int> readBack;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* stmt = it->second.raise ? raise_ : set_;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(stmt, 2, values_[key]);
        if (it->second.raise) {
            const ValueRange range = ranges_.rangeFor(key);
            sqlite3_bind_int64(stmt, 3, range.min);
            sqlite3_bind_int64(stmt, 4, range.max);
            sqlite3_bind_int64(stmt, 5, range.nearest(std::int64_t{0}));
        }
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            readBack[key] = static_cast<int>(
                ranges_.rangeFor(key).nearest(static_cast<std::int64_t>(sqlite3_column_int64(stmt, 0))));
            rc = sqlite3_step(stmt);
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const std::string error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        for (auto& [key, entry] : pending_) {
            if (!entry.failed) {
                log("store '%s': cannot save '%s' = %d (%s); it is kept for this run and retried until it is saved",
                    path().c_str(), key.c_str(), values_[key], error.c_str());
            }
            entry.failed = true;
            entry.error = error;
        }
        return;
    }
    for (const auto& [key, entry] : pending_) {
        if (entry.failed) log("store '%s': '%s' = %d is saved now", path().c_str(), key.c_str(), values_[key]);
        damaged_.erase(key);
    }
    // Another game on the same folder may have raised a value further meanwhile.
    for (const auto& [key, value] : readBack)
        values_[key] = std::max(values_[key], value);
    pending_.clear();
}

void SqliteStore::flush() {
    if (!db_) {
        if (!retryOpening_ || Clock::now() < nextOpenTry_) return;
        // Trying again during play never waits for a lock.
        if (!openFile(Clock::now(), false)) return;
    }
    // Each successful write is already committed and synced; only failed ones remain, and
    // trying them again never waits.
    if (!pending_.empty()) writePending(Clock::now());
}

KeyValueStore::SaveState SqliteStore::saveState() const {
    if (!db_) return SaveState::NotSaved;
    return pending_.empty() ? SaveState::Saved : SaveState::Pending;
}

}  // namespace engine
