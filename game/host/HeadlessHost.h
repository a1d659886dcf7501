#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/host/Host.h"

namespace game {

// One call the game made to its host, for the driver's `events` output.
struct HostCall {
    std::string method;             // the Host method's name, e.g. "openURL"
    std::vector<std::string> args;  // in order; bools as "true" / "false"
    bool found = true;              // false when the method was set missing

    bool operator==(const HostCall&) const = default;
};

// The host of headless play: records every call and answers as the script says.
//
// Defaults match the desktop, so a headless run plays like a windowed one: the interstitial
// reports closed at once (isInterstialClosed answers True), the video is not ready
// (unityAdsIsReady answers False) and every void method exists.
class HeadlessHost final : public Host {
public:
    HeadlessHost();

    void showExitDialogue() override;
    void showAddBanner() override;
    void hideAddBanner() override;
    void requestNewInterstitial() override;
    void showAdmobInterstitial() override;
    HostAnswer isInterstialClosed() override;
    void openURL(const std::string& url) override;
    void unityAdsInitialize(const std::string& gameId, bool testMode) override;
    HostAnswer unityAdsIsReady(const std::string& placement) override;
    void unityAdsShow(const std::string& placement) override;
    bool lastCallFound() const override { return lastCallFound_; }

    // Sets what a method answers from now on. For a query the answer is returned as is; for a
    // void method Missing makes it absent (the call is recorded as not found) and anything
    // else makes it present. The name is the Host method's ("isInterstialClosed"); the
    // bridge's Java spelling with a capital first letter ("UnityAdsIsReady") is accepted too.
    // Returns false, changing nothing, for a name that is no host method.
    bool setAnswer(std::string_view method, HostAnswer answer);

    // The calls since the last drain, oldest first.
    std::vector<HostCall> drainCalls();

    // "true", "false" or "missing", as the driver's `host QUERY ANSWER` writes it.
    static std::optional<HostAnswer> parseAnswer(std::string_view text);

private:
    void record(const char* method, std::vector<std::string> args);
    HostAnswer answer(const char* method, std::vector<std::string> args);

    std::map<std::string, HostAnswer, std::less<>> answers_;
    std::vector<HostCall> calls_;
    bool lastCallFound_ = true;
};

}  // namespace game
