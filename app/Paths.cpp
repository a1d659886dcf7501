#include "app/Paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace app {

std::string findAssetRoot(const std::string& fromOption, const char* argv0) {
    if (!fromOption.empty()) return fromOption;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    const fs::path dir = exe.parent_path();
    for (const fs::path& candidate : {dir / ".." / "assets", dir / ".." / "share" / "ovenlark" / "assets"})
        if (fs::exists(candidate / "manifest.json", ec)) return fs::weakly_canonical(candidate, ec).string();
    return "";
}

}  // namespace app
