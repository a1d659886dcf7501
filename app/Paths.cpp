#include "app/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

#ifndef OVL_INSTALLED_ASSETS_FROM_BINDIR
#define OVL_INSTALLED_ASSETS_FROM_BINDIR "../share/ovenlark/assets"
#endif

namespace app {

std::string findAssetRoot(const std::string& fromOption, const char* argv0) {
    std::error_code ec;
    // A folder the generator never wrote would only give a blank game and a log line per
    // picture; refuse it at once instead.
    if (!fromOption.empty()) return fs::exists(fs::path(fromOption) / "manifest.json", ec) ? fromOption : "";
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    const fs::path dir = exe.parent_path();
    // The build tree keeps the assets beside the program's folder; an installed program finds
    // them by the path from its install folder to theirs, fixed when it was configured.
    for (const fs::path& candidate : {dir / ".." / "assets", dir / OVL_INSTALLED_ASSETS_FROM_BINDIR})
        if (fs::exists(candidate / "manifest.json", ec)) return fs::weakly_canonical(candidate, ec).string();
    return "";
}

std::string dataFolder(const std::string& fromOption) {
    if (!fromOption.empty()) return fromOption;
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value ? value : "");
    };
    fs::path base = variable("XDG_DATA_HOME");
    if (!base.is_absolute()) {
        const fs::path home = variable("HOME");
        base = home.is_absolute() ? home / ".local" / "share" : fs::path();
    }
    if (base.empty()) {
        engine::log("neither XDG_DATA_HOME nor HOME names a folder: progress is kept in the current folder");
        return ".";
    }
    return (base / "Quillbay" / "Ovenlark").string();
}

std::string screenshotPath(const std::string& folder, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const fs::path dir(folder);
    std::error_code ec;
    fs::path candidate = dir / ("ovenlark-" + std::string(stamp) + ".png");
    // A folder that cannot be looked into ends the search; the save itself then says why. A
    // link at a name takes it too, even one to nothing.
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n)
        candidate = dir / ("ovenlark-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return candidate.string();
}

}  // namespace app
