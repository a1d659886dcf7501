/*
 * Registers a SQLite file layer that forwards to the plain one and injects faults on the way. The
 * constructor makes it the default, after which xOpen places a small header before each plain file
 * and gives SQLite the method table kMethods. Reads, writes and syncs consult the living
 * FaultyFiles through activeFiles, while the other file calls, apart from xFetch, pass straight
 * on. The destructor restores the previous default.
 */
#include "FaultyFiles.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace ovltest {

namespace {

// SQLite's callbacks carry no FaultyFiles, so they reach it here. It is null while none is alive,
// and files then behave plainly.
FaultyFiles* activeFiles = nullptr;
sqlite3_vfs* plainVfs = nullptr;

// A file of the faulty layer: its own header, then the plain layer's file.
struct File {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, and fileOf casts it back
    // to File.
    sqlite3_file base;
    bool mainDb;
    // The plain file lies directly behind this header, in the space szOsFile reserves. With 8-byte
    // pointers the header takes 16 bytes, so the plain file starts at byte 16.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

sqlite3_file* real(sqlite3_file* f) {
    return fileOf(f)->real();
}

int xClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    // mainDb is tested first so that journal reads use up no fault: after failReads(1), a journal
    // read succeeds and the next database read fails.
    if (fileOf(f)->mainDb && activeFiles && activeFiles->takeReadFault()) return SQLITE_IOERR_READ;
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Returns before the plain layer is called, so a refused write leaves no partial data.
    if (activeFiles && activeFiles->diskFull()) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    // Counted before forwarding, so a sync that then fails is included.
    if (activeFiles) activeFiles->countSync();
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    // No memory-mapped reads: every read must pass through xRead to be faulted.
    (void)f, (void)offset, (void)amount;
    *out = nullptr;
    // Success with a null page makes SQLite fall back to xRead.
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// The initialisers are positional and must follow the order of sqlite3_io_methods. Version 3 is
// the one that includes xFetch and xUnfetch.
const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = fileOf(f);
    // Leaves base.pMethods null until the open succeeds; SQLite calls xClose only on a file whose
    // pMethods is set, so a failed open must be cleaned up here.
    std::memset(file, 0, sizeof(File));
    const int rc = plainVfs->xOpen(plainVfs, name, file->real(), flags, outFlags);
    // The plain file's methods are set even on failure when it needs closing.
    if (rc != SQLITE_OK) {
        if (file->real()->pMethods) file->real()->pMethods->xClose(file->real());
        return rc;
    }
    file->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    file->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return plainVfs->xDelete(plainVfs, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return plainVfs->xAccess(plainVfs, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return plainVfs->xFullPathname(plainVfs, name, n, out);
}
int xRandomness(sqlite3_vfs*, int n, char* out) {
    return plainVfs->xRandomness(plainVfs, n, out);
}
int xSleep(sqlite3_vfs*, int microseconds) {
    return plainVfs->xSleep(plainVfs, microseconds);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
    return plainVfs->xCurrentTime(plainVfs, out);
}
int xGetLastError(sqlite3_vfs*, int n, char* out) {
    return plainVfs->xGetLastError(plainVfs, n, out);
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return plainVfs->xCurrentTimeInt64(plainVfs, out);
}

}  // namespace

FaultyFiles::FaultyFiles() {
    // Thrown before anything is registered, so the first instance keeps working.
    if (activeFiles) throw std::logic_error("one FaultyFiles at a time");
    plainVfs = sqlite3_vfs_find(kPlainFiles);
    if (!plainVfs) throw std::runtime_error("SQLite has no 'unix' file layer");
    // Looked up before registering, since afterwards the default would be this layer itself.
    previousDefault_ = sqlite3_vfs_find(nullptr);
    // Static because SQLite keeps the pointer while the layer is registered; each new FaultyFiles
    // fills it again.
    static sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    vfs.zName = "ovl-faulty-files";
    vfs.xOpen = xOpen;
    vfs.xDelete = xDelete;
    vfs.xAccess = xAccess;
    vfs.xFullPathname = xFullPathname;
    vfs.xRandomness = xRandomness;
    vfs.xSleep = xSleep;
    vfs.xCurrentTime = xCurrentTime;
    vfs.xGetLastError = xGetLastError;
    vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    // SQLite allocates this many bytes per open file: the header plus whatever the plain layer
    // needs.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + plainVfs->szOsFile;
    vfs.mxPathname = plainVfs->mxPathname;
    vfs_ = &vfs;
    activeFiles = this;
    sqlite3_vfs_register(vfs_, 1);
}

FaultyFiles::~FaultyFiles() {
    sqlite3_vfs_unregister(vfs_);
    // Registering a layer again with 1 only makes it the default once more.
    if (previousDefault_) sqlite3_vfs_register(previousDefault_, 1);
    activeFiles = nullptr;
}

bool FaultyFiles::takeReadFault() {
    // Each fault is claimed by one successful exchange. If two threads race for the last one, the
    // loser's left is reloaded as 0 and its read goes through, so the count never drops below
    // zero.
    int left = failingReads_.load();
    while (left > 0) {
        if (failingReads_.compare_exchange_weak(left, left - 1)) {
            ++readsFailed_;
            return true;
        }
    }
    return false;
}

}  // namespace ovltest
