#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/sqlite/FolderFileLayer.h"

namespace engine {

// The data folder the store lives in, held open: the store's files are reached through it by
// names that stay short whatever the folder's path, and what stands at the store's name is
// looked at (never followed blindly) before SQLite may touch it.
class StoreFolder {
public:
    // Nothing is opened yet.
    explicit StoreFolder(std::filesystem::path directory);
    ~StoreFolder();
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    // Creates the folder when missing and opens it; true when it is open. `error` says why not.
    bool open(std::string& error);
    bool isOpen() const { return fd_ >= 0; }

    // What stands at a name in the folder.
    struct Entry {
        enum class Kind {
            Absent,
            File,        // a regular file, or a link to one inside the folder: `name` is the file
            Unsafe,      // anything else: a folder, a device, a link out of the folder...
            Unavailable  // cannot be looked at now
        };
        Kind kind = Kind::Absent;
        std::string name;    // the file's name relative to the folder
        std::string reason;  // what it is, for Unsafe and Unavailable
    };
    Entry inspect(const std::string& name) const;

    // The first bytes of a file in the folder (up to `size`), without following a link.
    std::optional<std::string> readStart(const std::string& name, size_t size) const;

    // Renames the name and its journal files to the first "<name>.corrupt-<n>" not yet taken;
    // what stands there is moved as it is (a link is moved, not what it points to).
    std::optional<std::string> setAside(const std::string& name, std::string& error) const;

    // The name SQLite opens a file of the folder by, and the file layer to open it with.
    std::string sqliteName(const std::string& name) const { return prefix_ + "/" + name; }
    const char* fileLayer() const { return layer_.name(); }
    std::filesystem::path pathOf(const std::string& name) const { return directory_ / name; }

    // A journal must travel with its database: left behind, it would be taken for the journal
    // of the fresh file that replaces a set-aside one.
    static constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

private:
    bool exists(const std::string& name) const;

    std::filesystem::path directory_;
    FolderFileLayer layer_;
    int fd_ = -1;
    // "/proc/self/fd/<n>" when the system offers it, else the folder's absolute path.
    std::string prefix_;
    std::string realFolder_;  // the folder with every link resolved
};

}  // namespace engine
