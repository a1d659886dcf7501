// With --script -, the game answers each command as soon as it is read, so another program
// can converse with it: read the state, decide, touch, read again.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Holds a live conversation with the game over two pipes to show that answers are not held back
// until the input ends. `start` forks the game and hands over the parent's pipe ends, `send`
// writes a command, and `readLine` waits for one line of reply. A missing reply comes back as "",
// which is not valid JSON and therefore fails a check.
struct Child {
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string buffered;

    // One line from the game, or "" when none comes within the timeout.
    std::string readLine(int timeoutMs) {
        for (;;) {
            // One read may bring several lines or part of one. After "a\nb" the call returns "a"
            // and keeps "b" for the next.
            if (auto nl = buffered.find('\n'); nl != std::string::npos) {
                std::string line = buffered.substr(0, nl);
                buffered.erase(0, nl + 1);
                return line;
            }
            pollfd p{out, POLLIN, 0};
            // The timeout applies to each wait for data, not to the whole line, so a line arriving
            // in pieces can take longer.
            if (poll(&p, 1, timeoutMs) <= 0) return "";
            char buf[65536];
            const ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) return "";
            buffered.append(buf, static_cast<size_t>(n));
        }
    }
    void send(const std::string& line) {
        const std::string text = line + "\n";
        if (write(in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::perror("write");
    }
};

Child start(const char* exe, const char* assets, const char* dataDir) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) || pipe(fromChild)) std::exit(2);
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        // If the child kept the write end of its own input pipe, it would never see the end of its
        // input.
        close(toChild[1]);
        close(fromChild[0]);
        execl(exe, exe, "--headless", "--script", "-", "--assets", assets, "--data-dir", dataDir, "--start", "menu",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    c.in = toChild[1];
    c.out = fromChild[0];
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: converse_test OVENLARK ASSETS DATADIR\n";
        return 2;
    }
    // Writing to a game that has already exited then fails with an error from write instead of
    // killing the test.
    signal(SIGPIPE, SIG_IGN);
    Child game = start(argv[1], argv[2], argv[3]);
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::cerr << "FAILED: " << what << "\n";
            ++failures;
        }
    };

    // Each answer must arrive while the game still waits for the next command.
    game.send("state");
    std::string first = game.readLine(60000);
    check(nlohmann::json::accept(first), "the first state arrives before any further input");
    if (nlohmann::json::accept(first)) check(nlohmann::json::parse(first)["frame"] == 0, "no frame has run yet");

    // Must print nothing itself, as the next line read is taken for the second state.
    game.send("frames 30");
    game.send("state");
    std::string second = game.readLine(60000);
    check(nlohmann::json::accept(second), "the second state arrives");
    if (nlohmann::json::accept(second)) check(nlohmann::json::parse(second)["frame"] == 30, "30 frames have run");

    // Closing the pipe signals the end of input. It has to come before waitpid, or the game and
    // the test could wait for each other forever.
    close(game.in);
    int status = 0;
    waitpid(game.pid, &status, 0);
    check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the game ends cleanly at the end of its input");
    std::cout << (failures ? "converse: FAILED\n" : "converse: passed\n");
    return failures ? 1 : 0;
}
