/*
 * Turns the command line into an Options value and builds the usage, help and version texts. The
 * usage and help texts are both generated from kOptionTable, but parseOptions compares names in
 * its own chain, so a new option has to be added in both places. Parsing stops at the first error,
 * and checks between options wait until all arguments have been read.
 */
#include "app/Options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "game/app/StartNames.h"

#ifndef OVL_VERSION
#error "OVL_VERSION (the project's version) must be defined by the build"
#endif

namespace app {

namespace {

// Every option, in the order usage and help list them; a value names what follows the
// option ("" for a flag).
constexpr OptionInfo kOptionTable[] = {
    {"--fullscreen", "", "start in fullscreen (F11 or Alt+Enter toggles it)"},
    {"--headless", "", "no window or sound; a virtual clock driven by --script"},
    {"--script", "FILE|-", "driver script for --headless; - reads standard input line by line"},
    {"--data-dir", "DIR", "where the progress store lives (default: the player's data folder)"},
    {"--assets", "DIR", "the generated asset folder (default: beside the program, or installed)"},
    {"--start", "WHERE", "first screen instead of the tutorial: "},
    {"--wallclock", "SECONDS", "wall-clock seconds at start (then it follows game time)"},
    {"--seed", "N", "seed of the game's random source"},
    {"--verbose", "", "log sounds, volume changes and host calls"},
    {"--tap-to-move", "", "play without dragging: tap an item, then tap where it goes (T)"},
    {"--help", "", "print this help and exit"},
    {"--version", "", "print the version and exit"},
};

// Gives "--seed N" for an option with a value and plain "--verbose" for a flag. The value must
// never be null, because its first character is read to tell the two apart.
std::string withValue(const OptionInfo& option) {
    return *option.value ? std::string(option.name) + " " + option.value : std::string(option.name);
}

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const OptionInfo> optionTable() {
    return kOptionTable;
}

// The text is built on the first call and kept in a static, so the returned pointer stays valid
// afterwards.
const char* usage() {
    // Wrapped before 100 columns, continued under the first option.
    static const std::string text = [] {
        const std::string indent(16, ' ');
        std::string all, line = "usage: ovenlark";
        for (const OptionInfo& option : kOptionTable) {
            const std::string item = "[" + withValue(option) + "]";
            // The 1 is the joining space: after 90 characters an item of 9 still fits (100), while
            // one of 10 (101) moves whole to the next line.
            if (line.size() + 1 + item.size() > 100) {
                all += line + "\n";
                line = indent + item;
            } else {
                line += " " + item;
            }
        }
        // The loop stores a line only when it wraps, so the last one is added here.
        return all + line + "\n";
    }();
    return text.c_str();
}

std::string help() {
    std::string text = usage();
    text += "\nA pizza-counter cooking game: serve every customer before the time runs out.\n\nOptions:\n";
    for (const OptionInfo& option : kOptionTable) {
        std::string line = "  " + withValue(option);
        // Pads to 23 characters so that the meanings line up: "  --seed N" has 10 and gets 13
        // spaces. An entry of 23 or more would still get one space.
        line.resize(std::max<size_t>(line.size() + 1, 23), ' ');
        text += line + option.meaning;
        // The table's text for --start ends in a colon; the names come from the game's own list.
        if (std::string(option.name) == "--start") text += game::startNameList();
        text += "\n";
    }
    text +=
        "\nKeys:\n"
        "  mouse                your finger: press, drag and release\n"
        "  Escape               the back key (asks whether to quit)\n"
        "  F11, Alt+Enter       fullscreen on or off\n"
        "  T                    tap to move on or off\n"
        "  F12                  save a screenshot into the data folder\n";
    return text;
}

std::string versionLine() {
    return std::string("ovenlark ") + OVL_VERSION;
}

namespace {

// The last second of the year 9999: any real clock is below it, and game time added to it
// stays far from overflowing.
constexpr int64_t kMaxWallclock = 253402300799;

// Accepts decimal text only, and all of it: "12x" fails at the x. A number too large sets errno
// and is refused. Empty text returns before `out` is written, so callers must test the result
// before reading it.
bool parseInt64(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

}  // namespace

// Returns nullopt with `error` set on the first problem. An option given twice keeps its last
// value.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument whatever it looks like, which lets `--script -` work. Advancing
        // i here keeps the loop from reading the value as an option.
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
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--start") {
            if (!value(o.start)) return std::nullopt;
        } else if (a == "--wallclock") {
            int64_t n;
            if (!value(v)) return std::nullopt;
            // The order matters: n is uninitialized until parseInt64 succeeds.
            if (!parseInt64(v, n) || n < 0 || n > kMaxWallclock) {
                error =
                    "--wallclock takes whole seconds from 0 to " + std::to_string(kMaxWallclock) + ", not '" + v + "'";
                return std::nullopt;
            }
            o.wallclock = n;
        } else if (a == "--seed") {
            int64_t n;
            if (!value(v)) return std::nullopt;
            // Negative numbers are refused before the cast, which would otherwise wrap -1 to the
            // largest unsigned value.
            if (!parseInt64(v, n) || n < 0) {
                error = "--seed takes a non-negative whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--tap-to-move") {
            o.tapToMove = true;
        } else if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--version") {
            o.showVersion = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Help and version come before the pairing check, so `--script x --help` still prints the
    // help. An unknown option has already failed by now, wherever it stood.
    if (o.showHelp || o.showVersion) return o;
    // Only this direction is checked here; --headless without a script is reported by runHeadless.
    if (!o.script.empty() && !o.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
