#pragma once

#include <atomic>

struct sqlite3_vfs;

namespace ovltest {

// SQLite's files as the operating system would give them, with faults on demand: reads of
// a database that fail, a disk that is full. While alive it is SQLite's default file layer,
// so every connection opened without naming one goes through it; `kPlainFiles` names the
// untouched layer for a connection that must see the truth (a second program, a checker).
class FaultyFiles {
public:
    static constexpr const char* kPlainFiles = "unix";

    FaultyFiles();
    ~FaultyFiles();
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    // The next `count` reads of a main database file fail with an I/O error.
    void failReads(int count) { failingReads_ = count; }
    // Every write (database and journal) fails as on a full disk, until set back.
    void setDiskFull(bool full) { diskFull_ = full; }

    int readsFailed() const { return readsFailed_; }
    // Syncs asked of any file (database or journal) since the layer was made.
    int syncs() const { return syncs_; }
    void countSync() { ++syncs_; }

    bool takeReadFault();
    bool diskFull() const { return diskFull_; }

private:
    sqlite3_vfs* vfs_;
    sqlite3_vfs* previousDefault_;
    std::atomic<int> failingReads_{0};
    std::atomic<int> readsFailed_{0};
    std::atomic<int> syncs_{0};
    std::atomic<bool> diskFull_{false};
};

}  // namespace ovltest
