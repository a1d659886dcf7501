/*
 * Gives the tests a throwaway directory, a recorder of log lines, and reading and writing of whole
 * files. Directory and recorder work by lifetime: the constructor sets them up and the destructor
 * undoes it.
 */
#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/base/Log.h"

namespace ovltest {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "ovl-host-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Tests may leave read-only folders behind; make them removable first.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // The iterator enters a folder only when advanced, so the added rights are there in time.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

LogCapture::LogCapture() {
    engine::setLogToStderr(false);
    // The sink captures this, so it has to be removed before the object goes.
    sink_ = engine::addLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    engine::removeLogSink(sink_);
    engine::setLogToStderr(true);
}

std::vector<std::string> LogCapture::linesContaining(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

std::string LogCapture::text() const {
    std::string joined;
    for (const auto& line : lines_)
        joined += line + "\n";
    return joined;
}

std::string readFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace ovltest
