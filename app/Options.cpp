#include "app/Options.h"

#include <cerrno>
#include <cstdlib>

namespace app {

const char* usage() {
    return "usage: ovenlark [--headless] [--script FILE|-] [--data-dir DIR] [--assets DIR]\n"
           "                [--start WHERE] [--wallclock SECONDS] [--seed N] [--verbose]\n"
           "                [--tap-to-move]\n"
           "  WHERE: tutorial, menu, loading, selection, kitchen:N, gameover:N, completed:N\n";
}

namespace {

bool parseLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--start") {
            if (!value(o.start)) return std::nullopt;
        } else if (a == "--wallclock") {
            long n;
            if (!value(v)) return std::nullopt;
            if (!parseLong(v, n) || n < 0) {
                error = "--wallclock takes whole seconds, not '" + v + "'";
                return std::nullopt;
            }
            o.wallclock = n;
        } else if (a == "--seed") {
            long n;
            if (!value(v)) return std::nullopt;
            if (!parseLong(v, n) || n < 0) {
                error = "--seed takes a non-negative whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned long>(n);
        } else if (a == "--tap-to-move") {
            o.tapToMove = true;
        } else if (a == "--help" || a == "-h") {
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (!o.script.empty() && !o.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
