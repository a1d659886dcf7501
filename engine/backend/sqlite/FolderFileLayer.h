#pragma once

#include <string>

struct sqlite3_vfs;

namespace engine {

// SQLite's files reached by the names the store gives them, as they are.
//
// SQLite's own layer turns every name into a full path with each link resolved, and refuses
// one longer than 512 bytes. The store names its files through the data folder it holds
// open ("/proc/self/fd/<n>/store.db"), so the name stays short whatever the folder's path and
// keeps pointing into that folder. This layer passes such names on unchanged and leaves
// everything else to the layer that was SQLite's default when it was made (in tests, a
// layer with faults).
//
// Installing it also makes every file SQLite creates or opens for writing refuse a link
// (O_NOFOLLOW), so no database or journal is ever written through one.
class FolderFileLayer {
public:
    FolderFileLayer();
    ~FolderFileLayer();
    FolderFileLayer(const FolderFileLayer&) = delete;
    FolderFileLayer& operator=(const FolderFileLayer&) = delete;

    // The name to open connections with; null when SQLite has no file layer at all.
    const char* name() const { return registered_ ? name_.c_str() : nullptr; }
    // Longest file name it takes.
    int maxName() const;

private:
    std::string name_;
    sqlite3_vfs* vfs_;
    bool registered_ = false;
};

}  // namespace engine
