/*
 * Routes the game's host calls through answer, which looks the method up in one table, notes
 * whether it was found and appends the call to a list. Void methods go through record, which drops
 * the value. setAnswer changes the table's entries but never adds one, so the set of names stays
 * the one the constructor fills. drainCalls hands the list over and leaves an empty one.
 */
#include "game/host/HeadlessHost.h"

#include <cctype>
#include <utility>

namespace game {

namespace {

// Each name must match the string its method passes to record, because answer looks it up with at,
// which throws for an unknown key.
constexpr const char* kVoidMethods[] = {"showExitDialogue",       "showAddBanner",         "hideAddBanner",
                                        "requestNewInterstitial", "showAdmobInterstitial", "openURL",
                                        "unityAdsInitialize",     "unityAdsShow"};

const char* boolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

HeadlessHost::HeadlessHost() {
    for (const char* method : kVoidMethods)
        answers_[method] = HostAnswer::True;
    answers_["isInterstialClosed"] = HostAnswer::True;
    answers_["unityAdsIsReady"] = HostAnswer::False;
}

bool HeadlessHost::setAnswer(std::string_view method, HostAnswer value) {
    std::string name(method);
    // Only the first letter is lowered: "UnityAdsIsReady" becomes "unityAdsIsReady". An empty name
    // has no first letter and simply fails the lookup.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    auto it = answers_.find(name);
    if (it == answers_.end()) return false;
    it->second = value;
    return true;
}

std::vector<HostCall> HeadlessHost::drainCalls() {
    return std::exchange(calls_, {});
}

std::optional<HostAnswer> HeadlessHost::parseAnswer(std::string_view text) {
    if (text == "true") return HostAnswer::True;
    if (text == "false") return HostAnswer::False;
    if (text == "missing") return HostAnswer::Missing;
    return std::nullopt;
}

HostAnswer HeadlessHost::answer(const char* method, std::vector<std::string> args) {
    const HostAnswer value = answers_.at(method);
    // For a void method True and False both count as found; a Missing one is still recorded.
    lastCallFound_ = value != HostAnswer::Missing;
    calls_.push_back({method, std::move(args), lastCallFound_});
    return value;
}

void HeadlessHost::record(const char* method, std::vector<std::string> args) {
    answer(method, std::move(args));
}

void HeadlessHost::showExitDialogue() {
    record("showExitDialogue", {});
}
void HeadlessHost::showAddBanner() {
    record("showAddBanner", {});
}
void HeadlessHost::hideAddBanner() {
    record("hideAddBanner", {});
}
void HeadlessHost::requestNewInterstitial() {
    record("requestNewInterstitial", {});
}
void HeadlessHost::showAdmobInterstitial() {
    record("showAdmobInterstitial", {});
}
HostAnswer HeadlessHost::isInterstialClosed() {
    return answer("isInterstialClosed", {});
}
void HeadlessHost::openURL(const std::string& url) {
    record("openURL", {url});
}

void HeadlessHost::unityAdsInitialize(const std::string& gameId, bool testMode) {
    record("unityAdsInitialize", {gameId, boolText(testMode)});
}

HostAnswer HeadlessHost::unityAdsIsReady(const std::string& placement) {
    return answer("unityAdsIsReady", {placement});
}

void HeadlessHost::unityAdsShow(const std::string& placement) {
    record("unityAdsShow", {placement});
}

}  // namespace game
