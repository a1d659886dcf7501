#include "game/host/DesktopHost.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"

extern char** environ;

namespace game {

DesktopHost::DesktopHost(ConfirmQuit confirmQuit, std::string opener)
    : confirmQuit_(std::move(confirmQuit)), opener_(std::move(opener)) {}

DesktopHost::~DesktopHost() {
    // Openers still running are left to finish on their own; the system reaps them once
    // this process is gone.
    reapFinishedOpeners();
}

void DesktopHost::showExitDialogue() {
    if (confirmQuit_) {
        confirmQuit_();
    } else {
        engine::log("showExitDialogue: this desktop build has no exit dialogue");
    }
}

bool DesktopHost::isWebAddress(const std::string& url) {
    std::size_t schemeLength = 0;
    if (strncasecmp(url.c_str(), "http://", 7) == 0) schemeLength = 7;
    if (strncasecmp(url.c_str(), "https://", 8) == 0) schemeLength = 8;
    // Control characters have no place in an address and could confuse the opener.
    const bool printable = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    return schemeLength > 0 && url.size() > schemeLength && printable;
}

void DesktopHost::openURL(const std::string& url) {
    reapFinishedOpeners();
    if (!isWebAddress(url)) {
        engine::log("openURL refused '%s': only http and https addresses are opened", url.c_str());
        return;
    }
    std::string program = opener_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp starts the program directly (no shell) and is safe with other threads running.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::log("openURL cannot open '%s': '%s' could not be started (%s)", url.c_str(), program.c_str(),
                    std::strerror(error));
        return;
    }
    openers_.push_back(pid);
}

void DesktopHost::reapFinishedOpeners() {
    std::erase_if(openers_, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // ECHILD: someone else (SIGCHLD ignored, or a reaper of the application) took it.
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace game
