#include "app/Paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace app {

std::string findAssetRoot(const std::string& fromOption, const char* argv0) {
    std::error_code ec;
    // A folder the generator never wrote would only give a blank game and a log line per
    // picture; refuse it at once instead.
    if (!fromOption.empty()) return fs::exists(fs::path(fromOption) / "manifest.json", ec) ? fromOption : "";
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    const fs::path dir = exe.parent_path();
    for (const fs::path& candidate : {dir / ".." / "assets", dir / ".." / "share" / "ovenlark" / "assets"})
        if (fs::exists(candidate / "manifest.json", ec)) return fs::weakly_canonical(candidate, ec).string();
    return "";
}

}  // namespace app
