/*
 * Registers an extra SQLite file layer that forwards to the default layer found at construction,
 * except that absolute names are copied through unresolved. The constructor first replaces the
 * "open" call of SQLite's "unix" layer, then fills a function table whose pAppData points at the
 * layer below. Each forwarding function gets back to that layer through below(). The table stays
 * registered until the destructor runs, so connections using it must be closed by then.
 */
#include "engine/backend/sqlite/FolderFileLayer.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Forwarded calls must pass this pointer on, not `vfs`: the lower layer expects its own table and
// its own pAppData.
sqlite3_vfs* below(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// The lower layer sets up `file` itself, so later reads, writes and locks go straight to it
// without passing through here.
int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    return below(vfs)->xOpen(below(vfs), name, file, flags, outFlags);
}
int xDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return below(vfs)->xDelete(below(vfs), name, syncDir);
}
int xAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return below(vfs)->xAccess(below(vfs), name, flags, out);
}
// The store passes absolute names only; they are used as they are, links and all.
int xFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    const size_t length = std::strlen(name);
    // The terminating zero needs room too: with size 8, "/a/b.db" (7 characters) fits and an
    // 8-character name is refused.
    if (name[0] != '/' || length >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    (void)vfs;
    return SQLITE_OK;
}
void* xDlOpen(sqlite3_vfs* vfs, const char* name) {
    return below(vfs)->xDlOpen ? below(vfs)->xDlOpen(below(vfs), name) : nullptr;
}
void xDlError(sqlite3_vfs* vfs, int size, char* out) {
    if (below(vfs)->xDlError) below(vfs)->xDlError(below(vfs), size, out);
}
void (*xDlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return below(vfs)->xDlSym ? below(vfs)->xDlSym(below(vfs), handle, symbol) : nullptr;
}
void xDlClose(sqlite3_vfs* vfs, void* handle) {
    if (below(vfs)->xDlClose) below(vfs)->xDlClose(below(vfs), handle);
}
int xRandomness(sqlite3_vfs* vfs, int size, char* out) {
    return below(vfs)->xRandomness(below(vfs), size, out);
}
int xSleep(sqlite3_vfs* vfs, int microseconds) {
    return below(vfs)->xSleep(below(vfs), microseconds);
}
int xCurrentTime(sqlite3_vfs* vfs, double* out) {
    return below(vfs)->xCurrentTime(below(vfs), out);
}
int xGetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return below(vfs)->xGetLastError ? below(vfs)->xGetLastError(below(vfs), size, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    // The 64-bit clock exists only from version 2 on. Otherwise days become milliseconds:
    // 2440587.5 days give 210866760000000.
    if (below(vfs)->iVersion >= 2 && below(vfs)->xCurrentTimeInt64)
        return below(vfs)->xCurrentTimeInt64(below(vfs), out);
    double days = 0;
    const int rc = below(vfs)->xCurrentTime(below(vfs), &days);
    *out = static_cast<sqlite3_int64>(days * 86400000.0);
    return rc;
}

// SQLite opens its files through one replaceable "open" call; this one never follows a link
// when the file may be written or created. Read-only opens (the folder itself, for syncing it)
// are left as they are.
int openWithoutFollowing(const char* path, int flags, int mode) {
    // O_RDONLY is zero on Linux, so writing is recognised by the other flags. O_NOFOLLOW concerns
    // only the last part of the path; a link earlier in it, such as /proc/self/fd/<n>, is still
    // followed.
    if ((flags & (O_CREAT | O_WRONLY | O_RDWR)) != 0) flags |= O_NOFOLLOW;
    return open(path, flags, mode);
}

// The replacement acts on the whole process and outlives every FolderFileLayer, so one
// installation is enough.
void refuseLinksWhenWriting() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    // Not named "unix": some compilers (emscripten's) predefine that as a macro.
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    if (unixVfs && unixVfs->iVersion >= 3 && unixVfs->xSetSystemCall) {
        unixVfs->xSetSystemCall(unixVfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(openWithoutFollowing));
    }
}

}  // namespace

FolderFileLayer::FolderFileLayer() : vfs_(new sqlite3_vfs{}) {
    refuseLinksWhenWriting();
    sqlite3_vfs* current = sqlite3_vfs_find(nullptr);
    if (!current) return;
    static std::atomic<unsigned> count{0};
    name_ = "ovl-folder-files-" + std::to_string(++count);
    vfs_->iVersion = 2;
    vfs_->szOsFile = current->szOsFile;
    vfs_->mxPathname = current->mxPathname;
    // SQLite keeps this pointer, so name_ must not change while the layer is registered.
    vfs_->zName = name_.c_str();
    vfs_->pAppData = current;
    vfs_->xOpen = xOpen;
    vfs_->xDelete = xDelete;
    vfs_->xAccess = xAccess;
    vfs_->xFullPathname = xFullPathname;
    vfs_->xDlOpen = xDlOpen;
    vfs_->xDlError = xDlError;
    vfs_->xDlSym = xDlSym;
    vfs_->xDlClose = xDlClose;
    vfs_->xRandomness = xRandomness;
    vfs_->xSleep = xSleep;
    vfs_->xCurrentTime = xCurrentTime;
    vfs_->xGetLastError = xGetLastError;
    vfs_->xCurrentTimeInt64 = xCurrentTimeInt64;
    // The 0 leaves SQLite's default layer in place; connections reach this one only by name.
    registered_ = sqlite3_vfs_register(vfs_, 0) == SQLITE_OK;
}

FolderFileLayer::~FolderFileLayer() {
    if (registered_) sqlite3_vfs_unregister(vfs_);
    delete vfs_;
}

// Zero when SQLite had no default layer, as the table was then left zeroed.
int FolderFileLayer::maxName() const {
    return vfs_->mxPathname;
}

}  // namespace engine
