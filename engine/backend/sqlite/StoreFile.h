#pragma once

#include <string>

#include "engine/backend/sqlite/StoreFolder.h"

struct sqlite3;

namespace engine {

// Opening the store's file: what stands at its name, whether it is this game's store and
// sound, and the settings that make it durable.
namespace store_file {

inline constexpr const char* kFileName = "store.db";
// The one schema this game writes; a file with anything else in it is another program's.
inline constexpr const char* kTableSql =
    "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";

enum class Verdict {
    Usable,
    Unusable,     // damaged, not a file or not ours: set it aside
    Unavailable,  // may be fine but cannot be used now (locked, I/O error, unwritable place)
};

struct Opened {
    sqlite3* db = nullptr;  // set when usable; the caller owns it
    Verdict verdict = Verdict::Unavailable;
    std::string reason;
};

// Nothing is written to a file before it is known to be this game's store: another
// program's file is set aside exactly as it was. `onBusy` decides how long a lock is waited for.
Opened open(const StoreFolder& folder, int (*onBusy)(void*, int), void* busyArg);

}  // namespace store_file

}  // namespace engine
