#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Small fixtures shared by the host and store tests.
namespace ovltest {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects the engine's log lines (and keeps them off standard error) while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> linesContaining(const std::string& text) const;
    // Every line, for failure messages.
    std::string text() const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int sink_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace ovltest
