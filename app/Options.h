#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace app {

// The command line of `ovenlark`.
struct Options {
    bool headless = false;
    bool verbose = false;
    bool fullscreen = false;
    // --help and --version: print and exit at once, whatever else is given.
    bool showHelp = false;
    bool showVersion = false;
    std::string script;   // file, or "-" for standard input
    std::string dataDir;  // where the store lives; empty: the player's data folder
    std::string assets;   // asset root; empty: next to the executable or installed
    std::string start;    // a start name (game::kStartNames), "name:N" for those with a level
    std::optional<int64_t> wallclock;
    std::optional<uint64_t> seed;
    // --tap-to-move: turns playing by taps on (and remembers it, as the T key does).
    bool tapToMove = false;
};

// One option of the command line as usage and help show it.
struct OptionInfo {
    const char* name;     // "--seed"
    const char* value;    // what follows it ("N"), "" for a flag
    const char* meaning;  // its help line
};
// Every option parseOptions accepts, in the order usage and help list them.
std::span<const OptionInfo> optionTable();

// Parses argv; on a bad option returns nullopt with `error` set.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

// The full help: usage, one line per option, the start names and the keys.
std::string help();
// The short form printed under an error.
const char* usage();
// "ovenlark <version>", the version being the project's.
std::string versionLine();

}  // namespace app
