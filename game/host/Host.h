#pragma once

#include <string>

namespace game {

// Answer of a host query: a method the host does not have answers Missing, not false.
enum class HostAnswer { False, True, Missing };

// The game's one way to its host (the Android activity, the desktop, or the headless
// driver). Calls are synchronous and made on the main thread.
class Host {
public:
    virtual ~Host() = default;

    // host activity
    virtual void showExitDialogue() = 0;
    virtual void showAddBanner() = 0;
    virtual void hideAddBanner() = 0;
    virtual void requestNewInterstitial() = 0;
    virtual void showAdmobInterstitial() = 0;
    virtual HostAnswer isInterstialClosed() = 0;
    // engine activity
    virtual void openURL(const std::string& url) = 0;
    // rewarded-video bridge
    virtual void unityAdsInitialize(const std::string& gameId, bool testMode) = 0;
    virtual HostAnswer unityAdsIsReady(const std::string& placement) = 0;
    virtual void unityAdsShow(const std::string& placement) = 0;

    // Whether the method behind the most recent call exists on the host. A void call to a
    // missing method is skipped; this lets the caller tell that apart from a call made.
    // Hosts that have every method keep the default.
    virtual bool lastCallFound() const { return true; }

    // The host the game talks to; set by the platform at start-up.
    static Host& get();
    static void install(Host* host);
};

}  // namespace game
