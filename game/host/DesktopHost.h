#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "game/host/Host.h"

namespace game {

// The host of desktop play. There is no ad network: banners and interstitial requests do
// nothing, the interstitial reports closed at once and the video is never ready.
class DesktopHost final : public Host {
public:
    // Asks the player whether to quit and, if so, ends the game cleanly. The game has no
    // windowing code, so the application supplies it (a message box with Quit and Stay).
    using ConfirmQuit = std::function<void()>;

    // `opener` is the program that opens web addresses, looked up on PATH.
    explicit DesktopHost(ConfirmQuit confirmQuit, std::string opener = "xdg-open");
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void showExitDialogue() override;
    void showAddBanner() override {}
    void hideAddBanner() override {}
    void requestNewInterstitial() override {}
    void showAdmobInterstitial() override {}
    HostAnswer isInterstialClosed() override { return HostAnswer::True; }
    // Starts the opener with the address as its one argument, never through a shell, and
    // returns at once. Only http and https addresses are opened; others are refused in the log.
    void openURL(const std::string& url) override;
    void unityAdsInitialize(const std::string&, bool) override {}
    HostAnswer unityAdsIsReady(const std::string&) override { return HostAnswer::False; }
    void unityAdsShow(const std::string&) override {}

    // Whether openURL would start the opener for this address.
    static bool isWebAddress(const std::string& url);

private:
    void reapFinishedOpeners();

    ConfirmQuit confirmQuit_;
    std::string opener_;
    // Openers started and not yet waited for; reaped without blocking so none stays a zombie.
    std::vector<pid_t> openers_;
};

}  // namespace game
