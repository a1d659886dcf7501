/*
 * Ties all work on the store's files to one folder descriptor, so that checks, reads and renames
 * keep to the folder that was opened even if its path later leads elsewhere. open() must succeed
 * first: it sets the descriptor, the prefix for the names SQLite gets, and the resolved folder
 * that link targets are compared with. inspect() then classifies a name and may swap a link for
 * its target, and the caller passes the resulting name on to readStart() and SQLite. setAside()
 * renames a rejected file together with its companions.
 */
#include "engine/backend/sqlite/StoreFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Room left in a file name for SQLite's own suffixes ("-journal").
constexpr size_t kSuffixRoom = 16;

std::string describeType(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

// realpath needs the whole path to exist, so a dangling link gives nullopt here.
std::optional<std::string> resolved(const std::string& path) {
    char buffer[PATH_MAX];
    if (!realpath(path.c_str(), buffer)) return std::nullopt;
    return std::string(buffer);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

StoreFolder::StoreFolder(fs::path directory) : directory_(std::move(directory)) {}

StoreFolder::~StoreFolder() {
    if (fd_ >= 0) ::close(fd_);
}

// The members are set only at the end, so a failed call leaves the object closed and can be
// repeated; once open, further calls return true at once.
bool StoreFolder::open(std::string& error) {
    if (fd_ >= 0) return true;
    if (!layer_.name()) {
        error = "cannot be opened (SQLite has no file layer)";
        return false;
    }
    std::error_code ec;
    fs::create_directories(directory_, ec);  // a failure shows when the folder is opened
    const int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot be opened (its folder: ") + std::strerror(errno) + ")";
        return false;
    }
    struct stat folder {};
    struct stat viaProc {};
    std::string prefix = "/proc/self/fd/" + std::to_string(fd);
    // The /proc name leads to the open descriptor itself. Comparing device and inode proves that
    // it really does before SQLite's names are built on it.
    if (fstat(fd, &folder) != 0 || stat(prefix.c_str(), &viaProc) != 0 || !sameFile(folder, viaProc)) {
        // No /proc: the folder's own path, which must leave room for the file names.
        prefix = fs::absolute(directory_, ec).lexically_normal().string();
        while (prefix.size() > 1 && prefix.back() == '/')
            prefix.pop_back();
        // The 48 bytes kept free are kSuffixRoom (16) plus 32 for the file name. With a maxName()
        // of 512, a prefix of 464 bytes passes and one of 465 is refused.
        if (prefix.size() + kSuffixRoom + 32 > static_cast<size_t>(layer_.maxName())) {
            ::close(fd);
            error = "cannot be opened (the data folder's path is " + std::to_string(prefix.size()) +
                    " bytes long; SQLite takes at most " + std::to_string(layer_.maxName() - 48) +
                    " here: choose a shorter --data-dir)";
            return false;
        }
    }
    const std::optional<std::string> real = resolved(prefix);
    fd_ = fd;
    prefix_ = std::move(prefix);
    // Left empty when the folder cannot be resolved; inspect() then refuses every link.
    realFolder_ = real.value_or(std::string());
    return true;
}

bool StoreFolder::exists(const std::string& name) const {
    struct stat st {};
    // A dangling link counts as existing, and so does a name whose lookup fails for any reason but
    // ENOENT, so setAside() passes over a name it is unsure of.
    return fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

StoreFolder::Entry StoreFolder::inspect(const std::string& name) const {
    using Kind = Entry::Kind;
    struct stat st {};
    if (fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return {Kind::Absent, name, {}};
        return {Kind::Unavailable, name, std::string("cannot be looked at (") + std::strerror(errno) + ")"};
    }
    Entry entry{Kind::File, name, {}};
    if (S_ISLNK(st.st_mode)) {
        // A link is followed only to a regular file inside the folder: writing through any
        // other would create or change a file somewhere else.
        char target[PATH_MAX] = {};
        const ssize_t length = readlinkat(fd_, name.c_str(), target, sizeof target - 1);
        // readlinkat adds no terminator, so the length bounds the text, which serves only the
        // messages.
        const std::string shown = length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string("?");
        const std::optional<std::string> real = resolved(sqliteName(name));
        struct stat targetStat {};
        if (!real || stat(real->c_str(), &targetStat) != 0) {
            return {Kind::Unsafe, name, "is a link to '" + shown + "', which does not exist"};
        }
        // The slash keeps a sibling folder from matching: "/data/" is no prefix of "/database/x".
        const std::string inside = realFolder_ + "/";
        if (realFolder_.empty() || real->compare(0, inside.size(), inside) != 0) {
            return {Kind::Unsafe, name, "is a link to '" + shown + "', outside the data folder"};
        }
        if (!S_ISREG(targetStat.st_mode)) {
            return {Kind::Unsafe, name, "is a link to '" + shown + "', which " + describeType(targetStat.st_mode)};
        }
        // For "/data/saves/a.db" in "/data" this gives "saves/a.db", so the companions checked
        // below are those beside the target, not beside the link.
        entry.name = real->substr(inside.size());
        if (sqliteName(entry.name).size() + kSuffixRoom > static_cast<size_t>(layer_.maxName())) {
            return {Kind::Unsafe, name, "is a link to '" + shown + "', whose name is too long to open"};
        }
    } else if (!S_ISREG(st.st_mode)) {
        return {Kind::Unsafe, name, describeType(st.st_mode)};
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = entry.name + suffix;
        struct stat cst {};
        // A missing companion is fine. A link is refused even when it leads to a regular file,
        // because the lookup does not follow it.
        if (fstatat(fd_, companion.c_str(), &cst, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(cst.st_mode)) {
            return {Kind::Unsafe, name,
                    "has '" + companion + "' beside it, which " +
                        (S_ISLNK(cst.st_mode) ? std::string("is a link") : describeType(cst.st_mode))};
        }
    }
    return entry;
}

std::optional<std::string> StoreFolder::readStart(const std::string& name, size_t size) const {
    // O_NONBLOCK keeps the open from hanging if a pipe has taken the name since inspect().
    const int fd = openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes(size, '\0');
    size_t got = 0;
    while (got < size) {
        const ssize_t n = pread(fd, bytes.data() + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // A file shorter than asked gives fewer bytes: 40 for a 40-byte file when 100 are wanted.
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> StoreFolder::setAside(const std::string& name, std::string& error) const {
    for (int n = 1; n <= 9999; ++n) {
        const std::string target = name + ".corrupt-" + std::to_string(n);
        // A number is free only if its companion names are too, since renameat silently replaces
        // an existing file.
        bool taken = exists(target);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || exists(target + suffix);
        if (taken) continue;

        if (renameat(fd_, name.c_str(), fd_, target.c_str()) != 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        // Companions move under the same number; a journal left behind could be rolled back into
        // the new store created at the old name.
        for (const char* suffix : kCompanionSuffixes) {
            const std::string companion = name + suffix;
            if (exists(companion) && renameat(fd_, companion.c_str(), fd_, (target + suffix).c_str()) != 0) {
                error = std::strerror(errno);
                return std::nullopt;
            }
        }
        return (directory_ / target).string();
    }
    error = "every name up to .corrupt-9999 is taken";
    return std::nullopt;
}

}  // namespace engine
