#pragma once

#include <optional>
#include <string>

namespace app {

// The command line of `ovenlark`.
struct Options {
    bool headless = false;
    bool verbose = false;
    std::string script;   // file, or "-" for standard input
    std::string dataDir;  // where the store lives; empty: the platform's preference folder
    std::string assets;   // asset root; empty: next to the executable or installed
    std::string start;    // tutorial, menu, loading, selection, kitchen:N, gameover:N, completed:N
    std::optional<long> wallclock;
    std::optional<unsigned long> seed;
    // --tap-to-move: turns playing by taps on (and remembers it, as the T key does).
    bool tapToMove = false;
};

// Parses argv; on a bad option returns nullopt with `error` set.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

const char* usage();

}  // namespace app
