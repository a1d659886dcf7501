// The generator writes the same bytes on every run: a fresh run produces the same file set
// and contents as the build's own run.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs `argv` directly (no shell); returns the exit status and, if asked, its stdout.
int run(const std::vector<std::string>& args, std::string* out = nullptr) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> readTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[e.path().lexically_relative(root).generic_string()] = s.str();
    }
    return files;
}

// The whole generator, its families running in parallel as in the build: anything that
// depends on timing or on a library's global counters (Cairo numbers its SVG surfaces
// across the process) shows here.
TEST(GeneratorDeterminism, TwoRunsWriteTheSameBytes) {
    const fs::path work = fs::path(OVL_TEST_WORK_DIR) / "determinism";
    fs::remove_all(work);
    // The build's run is the first; this is the second.
    std::map<std::string, std::string> runs[2];
    runs[0] = readTree(OVL_ASSET_DIR);
    ASSERT_EQ(run({OVL_ARTGEN, "--out", (work / "run").string()}), 0);
    runs[1] = readTree(work / "run");
    ASSERT_FALSE(runs[0].empty());
    std::vector<std::string> names[2];
    for (int i = 0; i < 2; ++i)
        for (const auto& [name, bytes] : runs[i])
            names[i].push_back(name);
    ASSERT_EQ(names[0], names[1]);
    for (const auto& [name, bytes] : runs[0])
        EXPECT_TRUE(bytes == runs[1][name]) << name << " differs between runs";
    fs::remove_all(work);
}

}  // namespace
