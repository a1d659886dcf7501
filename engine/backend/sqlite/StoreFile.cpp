#include "engine/backend/sqlite/StoreFile.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>

namespace engine::store_file {

namespace {

// Marks a file as this store's, so that another program's database is never adopted.
constexpr std::uint32_t kApplicationId = 0x4F564C4B;  // "OVLK"
constexpr int kSchemaVersion = 1;
// The database header: its magic text, and where the application id sits (big-endian).
constexpr char kMagic[] = "SQLite format 3";
constexpr size_t kHeaderSize = 100;
constexpr size_t kApplicationIdOffset = 68;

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

Opened unusable(const std::string& reason) {
    return {nullptr, Verdict::Unusable, reason};
}

// Looks at the header with plain reads, before SQLite opens the file: opening runs recovery
// and may change another program's file (a WAL database is checkpointed, a hot journal
// rolled back). Returns the reason to set it aside, if there is one.
std::optional<std::string> foreignByHeader(const StoreFolder& folder, const std::string& name) {
    const std::optional<std::string> start = folder.readStart(name, kHeaderSize);
    if (!start || start->empty()) return std::nullopt;  // an empty file becomes a new store
    if (start->size() < kHeaderSize || start->compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        return "is not a database (file is not a database)";
    }
    std::uint32_t id = 0;
    for (size_t i = 0; i < 4; ++i)
        id = (id << 8) | static_cast<unsigned char>((*start)[kApplicationIdOffset + i]);
    // The game writes its id in the same transaction that creates its table, so a file of
    // the game's always carries it.
    if (id != kApplicationId) return std::string("holds another schema (not this game's store)");
    return std::nullopt;
}

std::optional<Opened> checkIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    const int rc = check.step();
    if (rc != SQLITE_ROW) return failure(db, rc, "fails its integrity check");
    if (check.text(0) != "ok") return unusable("fails its integrity check (" + check.text(0) + ")");
    return std::nullopt;
}

// Exactly the game's table and nothing else: a trigger, a view or an index of another
// program could change or hold up every write.
std::optional<Opened> checkSchema(sqlite3* db, bool& isNew) {
    Statement header(db,
                     "SELECT (SELECT application_id FROM pragma_application_id), "
                     "(SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
    const int rc = header.step();
    if (rc != SQLITE_ROW) return failure(db, rc, "cannot be read");
    const sqlite3_int64 id = header.integer(0), version = header.integer(1), objects = header.integer(2);
    isNew = id == 0 && version == 0 && objects == 0;
    if (isNew) return std::nullopt;
    if (id != kApplicationId || version != kSchemaVersion)
        return unusable("holds another schema (not this game's store)");

    Statement schema(db, "SELECT type, name, sql FROM sqlite_schema");
    int objectsSeen = 0;
    bool ours = true;
    int step = SQLITE_ROW;
    while ((step = schema.step()) == SQLITE_ROW) {
        ++objectsSeen;
        ours = ours && schema.text(0) == "table" && schema.text(1) == "store" && schema.text(2) == kTableSql;
    }
    if (step != SQLITE_DONE) return failure(db, step, "cannot be read");
    if (objectsSeen != 1 || !ours) {
        return unusable("holds another schema (not this game's store: " + std::to_string(objectsSeen) +
                        " objects where the game makes one table)");
    }
    return std::nullopt;
}

std::optional<Opened> setDurability(sqlite3* db) {
    // DELETE rather than WAL: a single file with nothing beside it between transactions
    // (the store is written once per won level, so WAL's write speed buys nothing), and
    // synchronous EXTRA also syncs the directory after the journal is removed, so a commit
    // is on disk when the write returns.
    Statement journal(db, "PRAGMA journal_mode = DELETE");
    const int rc = journal.step();
    if (rc != SQLITE_ROW) return failure(db, rc, "cannot be read");
    if (journal.text(0) != "delete")
        return unusable("keeps journal mode '" + journal.text(0) + "', which cannot be changed");
    const int syncRc = sqlite3_exec(db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    if (syncRc != SQLITE_OK) return failure(db, syncRc, "cannot be made durable");
    return std::nullopt;
}

// A new store's empty table is written without waiting for the disk (five syncs of file,
// journal and folder, milliseconds at a first start): it holds nothing to lose. A crash
// that tears it leaves a file the next start sets aside as damaged and replaces with an
// empty store, the same thing; the first value written is synced as every later one is.
std::optional<Opened> createTable(sqlite3* db) {
    const std::string create = std::string("PRAGMA synchronous = OFF;BEGIN IMMEDIATE;") + kTableSql +
                               ";PRAGMA application_id = " + std::to_string(kApplicationId) +
                               ";PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                               ";COMMIT;PRAGMA synchronous = EXTRA;";
    const int rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return std::nullopt;
    Opened failed = failure(db, rc, "cannot be created");
    sqlite3_exec(db, "ROLLBACK;PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    // A new file that cannot be written is a problem of the place, not a damaged store.
    failed.verdict = Verdict::Unavailable;
    return failed;
}

// Each step finishes its statements before returning: a statement left running would keep
// the later transaction that creates the table from committing. Reading comes first; the
// durability settings and the new table are the first writes.
Opened prepare(sqlite3* db) {
    if (auto failed = checkIntegrity(db)) return *failed;
    bool isNew = false;
    if (auto failed = checkSchema(db, isNew)) return *failed;
    if (auto failed = setDurability(db)) return *failed;
    if (isNew) {
        if (auto failed = createTable(db)) return *failed;
    }
    return {db, Verdict::Usable, {}};
}

}  // namespace

Opened open(const StoreFolder& folder, int (*onBusy)(void*, int), void* busyArg) {
    const StoreFolder::Entry entry = folder.inspect(kFileName);
    switch (entry.kind) {
        case StoreFolder::Entry::Kind::Unsafe:
            return unusable(entry.reason);
        case StoreFolder::Entry::Kind::Unavailable:
            return {nullptr, Verdict::Unavailable, entry.reason};
        case StoreFolder::Entry::Kind::File:
            if (auto reason = foreignByHeader(folder, entry.name)) return unusable(*reason);
            break;
        case StoreFolder::Entry::Kind::Absent:
            break;
    }
    sqlite3* db = nullptr;
    const std::string name = folder.sqliteName(entry.name);
    const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, folder.fileLayer());
    Opened opened;
    if (rc == SQLITE_OK) {
        sqlite3_busy_handler(db, onBusy, busyArg);
        opened = prepare(db);
    } else {
        opened = failure(db, rc, "cannot be opened");
        // A failed open is the place's problem (a name SQLite cannot create), never damage.
        opened.verdict = Verdict::Unavailable;
    }
    if (opened.verdict != Verdict::Usable) sqlite3_close(db);
    return opened;
}

}  // namespace engine::store_file
