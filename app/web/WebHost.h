#pragma once

#include <string>

#include "game/host/Host.h"

namespace app {

// The host of the game in a browser page. A page has no exit dialogue and no ad network:
// the back key's dialogue is answered as a host without that method answers (skipped, the
// game stays), banners and interstitial requests do nothing, the interstitial reports
// closed at once and the video is never ready. Web addresses open in a new tab.
class WebHost final : public game::Host {
public:
    void showExitDialogue() override;
    void showAddBanner() override { found_ = true; }
    void hideAddBanner() override { found_ = true; }
    void requestNewInterstitial() override { found_ = true; }
    void showAdmobInterstitial() override { found_ = true; }
    game::HostAnswer isInterstialClosed() override;
    // Only http and https addresses are opened; others are refused in the log.
    void openURL(const std::string& url) override;
    void unityAdsInitialize(const std::string&, bool) override { found_ = true; }
    game::HostAnswer unityAdsIsReady(const std::string&) override;
    void unityAdsShow(const std::string&) override { found_ = true; }
    bool lastCallFound() const override { return found_; }

private:
    bool found_ = true;
    bool toldNoDialogue_ = false;
};

}  // namespace app
