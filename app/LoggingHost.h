#pragma once

#include "game/host/Host.h"

namespace app {

// Passes every call on to the real host and writes it to the debug log (windowed play
// with --verbose shows the same events the headless driver reports).
class LoggingHost : public game::Host {
public:
    explicit LoggingHost(game::Host& inner) : inner_(inner) {}
    void showExitDialogue() override;
    void showAddBanner() override;
    void hideAddBanner() override;
    void requestNewInterstitial() override;
    void showAdmobInterstitial() override;
    game::HostAnswer isInterstialClosed() override;
    void openURL(const std::string& url) override;
    void unityAdsInitialize(const std::string& gameId, bool testMode) override;
    game::HostAnswer unityAdsIsReady(const std::string& placement) override;
    void unityAdsShow(const std::string& placement) override;
    bool lastCallFound() const override { return inner_.lastCallFound(); }

private:
    game::Host& inner_;
};

}  // namespace app
