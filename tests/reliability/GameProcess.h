#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// The built game and its generated assets.
std::string gameExecutable();
std::string assetRoot();
// A fresh, empty folder under the test's work folder (removed first if it exists).
std::string freshWorkDir(const std::string& name);

// How a finished game process ended.
struct Exit {
    bool exited = false;  // false: killed by a signal (or never started)
    int code = -1;        // exit status when exited, else the signal number
    std::string describe() const;
    bool ok() const { return exited && code == 0; }
};

// A child process running `ovenlark` with its standard input and output on pipes, for a
// conversation one JSON line per reporting command. Its standard error goes to a file,
// so a chatty child can never block on a full pipe.
class GameProcess {
public:
    // `env` changes the inherited environment: a value sets a variable, nullopt unsets it.
    GameProcess(const std::vector<std::string>& args, const std::string& stderrFile,
                const std::map<std::string, std::optional<std::string>>& env = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // False when the game no longer reads (it has gone).
    bool send(const std::string& line);
    // One line of output, or nullopt when the game closed its output or stayed silent
    // for `timeoutMs` (then it is presumed hung).
    std::optional<std::string> readLine(int timeoutMs = 30000);
    // The end of the script: the game sees end of input.
    void closeInput();
    // Closes the game's input (the end of the script) and waits up to `timeoutMs` for it
    // to end; a game still running then is killed and reported as such.
    Exit finish(int timeoutMs = 30000);
    std::string stderrText() const;

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffered_;
    std::string stderrFile_;
    std::optional<Exit> exit_;
};

// Runs the game to the end of a script file; standard output and error are collected.
struct RunResult {
    Exit exit;
    std::vector<std::string> out;  // stdout lines
    std::string err;
};
RunResult runGame(const std::vector<std::string>& args, const std::string& workDir,
                  const std::map<std::string, std::optional<std::string>>& env = {}, int timeoutMs = 60000);

}  // namespace reliability
