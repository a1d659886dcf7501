/*
 * Checks the host that records calls instead of carrying them out. Each call leaves a HostCall
 * with its method, its arguments as text and whether the method was found, and drainCalls hands
 * over the list. Answers can be set by method name, and Missing makes the host act as if the
 * method did not exist.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/host/HeadlessHost.h"

namespace game {
// Stands in HostCall's own namespace, where GoogleTest finds it by argument-dependent lookup. A
// missing unityAdsShow with "video" prints as `unityAdsShow(video,) missing`.
void PrintTo(const HostCall& call, std::ostream* os) {
    *os << call.method << "(";
    for (const auto& arg : call.args)
        *os << arg << ",";
    *os << ")" << (call.found ? "" : " missing");
}
}  // namespace game

namespace {

using game::HeadlessHost;
using game::HostAnswer;
using game::HostCall;

TEST(HeadlessHostTest, RecordsEveryCallInOrderAndAnswersLikeTheDesktop) {
    HeadlessHost host;
    host.showAddBanner();
    host.requestNewInterstitial();
    host.showAdmobInterstitial();
    EXPECT_EQ(host.isInterstialClosed(), HostAnswer::True);
    host.openURL("https://example.com/x?id=1");
    host.unityAdsInitialize("1234567", false);
    EXPECT_EQ(host.unityAdsIsReady("video"), HostAnswer::False);
    host.unityAdsShow("video");
    host.hideAddBanner();
    host.showExitDialogue();
    EXPECT_TRUE(host.lastCallFound());

    // The boolean argument is recorded as the word "false".
    const std::vector<HostCall> expected = {
        {"showAddBanner", {}, true},
        {"requestNewInterstitial", {}, true},
        {"showAdmobInterstitial", {}, true},
        {"isInterstialClosed", {}, true},
        {"openURL", {"https://example.com/x?id=1"}, true},
        {"unityAdsInitialize", {"1234567", "false"}, true},
        {"unityAdsIsReady", {"video"}, true},
        {"unityAdsShow", {"video"}, true},
        {"hideAddBanner", {}, true},
        {"showExitDialogue", {}, true},
    };
    EXPECT_EQ(host.drainCalls(), expected);
    // Draining also empties the record, so a second drain finds nothing.
    EXPECT_TRUE(host.drainCalls().empty());
}

TEST(HeadlessHostTest, AnswersAsSetAndMissingMethodsAreRecordedAsNotFound) {
    HeadlessHost host;
    EXPECT_TRUE(host.setAnswer("isInterstialClosed", HostAnswer::Missing));
    EXPECT_TRUE(host.setAnswer("UnityAdsIsReady", HostAnswer::True));  // the bridge's spelling
    EXPECT_TRUE(host.setAnswer("unityAdsShow", HostAnswer::Missing));
    // An unknown name is turned down through the return value.
    EXPECT_FALSE(host.setAnswer("noSuchMethod", HostAnswer::True));

    EXPECT_EQ(host.isInterstialClosed(), HostAnswer::Missing);
    EXPECT_FALSE(host.lastCallFound());
    // The default answer is False, so True proves that the capitalised name set above reached this
    // method.
    EXPECT_EQ(host.unityAdsIsReady("video"), HostAnswer::True);
    EXPECT_TRUE(host.lastCallFound());
    host.unityAdsShow("video");
    // A void call has no answer to return, so only this flag shows that its method was missing.
    EXPECT_FALSE(host.lastCallFound());
    host.showAddBanner();
    EXPECT_TRUE(host.lastCallFound());

    // Missing calls are recorded as well, under the host's own spelling; setting answers leaves no
    // entry.
    const std::vector<HostCall> expected = {
        {"isInterstialClosed", {}, false},
        {"unityAdsIsReady", {"video"}, true},
        {"unityAdsShow", {"video"}, false},
        {"showAddBanner", {}, true},
    };
    EXPECT_EQ(host.drainCalls(), expected);
}

// Words match exactly, case included. Anything else gives no value, which keeps a mistyped word
// apart from a real False.
TEST(HeadlessHostTest, ParsesTheDriversAnswerWords) {
    EXPECT_EQ(HeadlessHost::parseAnswer("true"), HostAnswer::True);
    EXPECT_EQ(HeadlessHost::parseAnswer("false"), HostAnswer::False);
    EXPECT_EQ(HeadlessHost::parseAnswer("missing"), HostAnswer::Missing);
    EXPECT_EQ(HeadlessHost::parseAnswer("TRUE"), std::nullopt);
    EXPECT_EQ(HeadlessHost::parseAnswer(""), std::nullopt);
}

}  // namespace
