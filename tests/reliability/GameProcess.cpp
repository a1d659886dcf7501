/*
 * Runs the game as a child process and talks to it line by line over pipes. The constructor wires
 * the pipes and forks; send writes to the child's input, and readLine cuts lines from a buffer
 * that finish also fills while it waits. finish closes the input, reaps the child and stores the
 * result, so a later call, or the destructor, does not wait again. runGame joins these steps for a
 * run that gets no input.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace reliability {

namespace fs = std::filesystem;

std::string gameExecutable() {
    return OVL_GAME_EXE;
}
std::string assetRoot() {
    return OVL_ASSET_DIR;
}

std::string freshWorkDir(const std::string& name) {
    const fs::path dir = fs::path(OVL_RELIABILITY_WORK_DIR) / name;
    std::error_code ec;
    // Folders made unwritable by a previous run must be opened up before removal.
    if (fs::exists(dir, ec)) {
        // An entry is opened up before increment descends into it, so a locked folder can be read
        // by then. increment(ec) reports errors without throwing, which the ++ of a range-for
        // would not.
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir.string();
}

std::string Exit::describe() const {
    if (exited) return "exit status " + std::to_string(code);
    // Signal numbers are positive, so the default code of -1 can only mean that no child ran.
    if (code < 0) return "never started";
    return std::string("killed by signal ") + std::to_string(code) + " (" + strsignal(code) + ")";
}

namespace {

// The environment for the child: the parent's, with `env` applied.
std::vector<std::string> childEnvironment(const std::map<std::string, std::optional<std::string>>& env) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // A variable named in env is dropped here whether it is to be set or unset; otherwise a
        // set one would appear twice.
        if (!env.count(name)) out.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (value) out.push_back(name + "=" + *value);
    return out;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args, const std::string& stderrFile,
                         const std::map<std::string, std::optional<std::string>>& env)
    : stderrFile_(stderrFile) {
    // A game that dies while we write to it must fail the test, not kill it.
    signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    // Close-on-exec keeps these descriptors out of the game, while the dup2 copies on 0, 1 and 2
    // survive. If the game inherited the write end of its own input, it would never see end of
    // input.
    if (pipe2(toChild, O_CLOEXEC) != 0) return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    const int errFd = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    // argv and envp point into these strings, so the vectors must stay unchanged until execve.
    // They are built before the fork, which leaves the child nothing to allocate.
    std::vector<std::string> argStrings = args;
    argStrings.insert(argStrings.begin(), gameExecutable());
    std::vector<char*> argv;
    for (auto& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = childEnvironment(env);
    std::vector<char*> envp;
    for (auto& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        if (errFd >= 0) dup2(errFd, 2);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent; the failure shows up as exit status 127, not as "never started".
        _exit(127);
    }
    // The parent must drop the child's ends: readLine sees end of output only once no write end is
    // open.
    close(toChild[0]);
    close(fromChild[1]);
    if (errFd >= 0) close(errFd);
    in_ = toChild[1];
    out_ = fromChild[0];
    if (pid_ < 0) {
        close(in_);
        close(out_);
        in_ = out_ = -1;
    }
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !exit_) finish(5000);
    if (out_ >= 0) close(out_);
}

bool GameProcess::send(const std::string& line) {
    if (in_ < 0) return false;
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        // A pipe may take just part of the text, so done marks where the next write resumes.
        const ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> GameProcess::readLine(int timeoutMs) {
    for (;;) {
        // One read can bring several lines, so the buffer is searched before polling: "a\nb\nc"
        // yields "a" and "b" at once, while "c" waits for its newline.
        if (auto nl = buffered_.find('\n'); nl != std::string::npos) {
            std::string line = buffered_.substr(0, nl);
            buffered_.erase(0, nl + 1);
            return line;
        }
        if (out_ < 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        const int ready = poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char buf[1 << 16];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        buffered_.append(buf, static_cast<size_t>(n));
    }
}

void GameProcess::closeInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

Exit GameProcess::finish(int timeoutMs) {
    if (exit_) return *exit_;
    closeInput();
    Exit result;
    // Without a child, pid_ is -1, and waitpid would take that to mean any child of this process.
    if (pid_ <= 0) return *(exit_ = result);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Keep draining the output so the child never blocks on a full pipe at exit.
        if (out_ >= 0) {
            pollfd p{out_, POLLIN, 0};
            // A zero timeout keeps this poll from delaying the deadline check.
            if (poll(&p, 1, 0) > 0) {
                char buf[1 << 16];
                const ssize_t n = read(out_, buf, sizeof buf);
                if (n > 0) buffered_.append(buf, static_cast<size_t>(n));
            }
        }
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            // Reaps the killed child so that no zombie remains, and fetches the status decoded
            // below.
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status)) {
        result.exited = true;
        result.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.code = WTERMSIG(status);
    }
    return *(exit_ = result);
}

std::string GameProcess::stderrText() const {
    std::ifstream in(stderrFile_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

RunResult runGame(const std::vector<std::string>& args, const std::string& workDir,
                  const std::map<std::string, std::optional<std::string>>& env, int timeoutMs) {
    RunResult r;
    GameProcess game(args, (fs::path(workDir) / "stderr.txt").string(), env);
    game.closeInput();
    // The timeout applies to each silence and then again to finish, so with the default 60000 a
    // game that hangs silently from the start is killed after about 120 seconds.
    while (auto line = game.readLine(timeoutMs))
        r.out.push_back(*line);
    r.exit = game.finish(timeoutMs);
    r.err = game.stderrText();
    return r;
}

}  // namespace reliability
