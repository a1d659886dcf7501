/*
 * Stands between the game and another host: calls go on with the same arguments and answers come
 * back unchanged. Where a call without an answer is logged, the line is written first, so it is
 * there even if the host does not return.
 */
#include "app/LoggingHost.h"

#include "engine/base/Log.h"

namespace app {

namespace {
// Any value besides True and False reads as 'missing', so a new HostAnswer needs its own case
// here.
const char* text(game::HostAnswer a) {
    return a == game::HostAnswer::True ? "true" : a == game::HostAnswer::False ? "false" : "missing";
}
}  // namespace

void LoggingHost::showExitDialogue() {
    engine::log("host: showExitDialogue");
    inner_.showExitDialogue();
}
void LoggingHost::showAddBanner() {
    engine::log("host: showAddBanner");
    inner_.showAddBanner();
}
void LoggingHost::hideAddBanner() {
    engine::log("host: hideAddBanner");
    inner_.hideAddBanner();
}
void LoggingHost::requestNewInterstitial() {
    engine::log("host: requestNewInterstitial");
    inner_.requestNewInterstitial();
}
void LoggingHost::showAdmobInterstitial() {
    // Called every 0.01 s on the loading screen; logging each would drown the log.
    inner_.showAdmobInterstitial();
}
// Passed on without a log line, like showAdmobInterstitial.
game::HostAnswer LoggingHost::isInterstialClosed() {
    return inner_.isInterstialClosed();
}
void LoggingHost::openURL(const std::string& url) {
    engine::log("host: openURL %s", url.c_str());
    inner_.openURL(url);
}
void LoggingHost::unityAdsInitialize(const std::string& gameId, bool testMode) {
    engine::log("host: UnityAdsInitialize %s %s", gameId.c_str(), testMode ? "true" : "false");
    inner_.unityAdsInitialize(gameId, testMode);
}
game::HostAnswer LoggingHost::unityAdsIsReady(const std::string& placement) {
    // Asked before logging, unlike the calls above, because the line includes the answer.
    const game::HostAnswer a = inner_.unityAdsIsReady(placement);
    engine::log("host: UnityAdsIsReady %s -> %s", placement.c_str(), text(a));
    return a;
}
void LoggingHost::unityAdsShow(const std::string& placement) {
    engine::log("host: UnityAdsShow %s", placement.c_str());
    inner_.unityAdsShow(placement);
}

}  // namespace app
