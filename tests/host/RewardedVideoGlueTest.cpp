/*
 * Checks the UnityAds functions that the game calls, which pass their work to the installed Host
 * and log when the host lacks the method. The fixture installs a recording host, so a test can set
 * an answer, call the function and then look at the recorded calls or the log. The reward callback
 * and the compiled-in store constants are checked as well.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "game/host/HeadlessHost.h"
#include "game/host/RewardedVideoGlue.h"
#include "game/host/StoreLinks.h"

namespace {

using game::HostAnswer;

class RewardedVideoGlueTest : public testing::Test {
protected:
    // Members are built before this body runs, so the installed host is already complete.
    RewardedVideoGlueTest() { game::Host::install(&host); }
    // Runs before the members are destroyed, so the global host never points at a dead object.
    ~RewardedVideoGlueTest() override { game::Host::install(nullptr); }

    game::HeadlessHost host;
    ovltest::LogCapture log;
};

TEST_F(RewardedVideoGlueTest, PassesTheCallsThroughAndIsReadyOnlyForATrueAnswer) {
    game::UnityAdsInit(game::kRewardedVideoGameId, game::kRewardedVideoTestMode);
    // Nothing is set yet, so the host answers False.
    EXPECT_FALSE(game::UnityAdsIsReady("video"));
    host.setAnswer("unityAdsIsReady", HostAnswer::True);
    EXPECT_TRUE(game::UnityAdsIsReady("video"));
    game::UnityAdsShow("video");

    const auto calls = host.drainCalls();
    // An assertion, because the lines below index up to calls[3]. The four are the initialisation,
    // two readiness queries and the show.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "unityAdsInitialize");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{game::kRewardedVideoGameId, "false"}));
    EXPECT_EQ(calls[3].method, "unityAdsShow");
    EXPECT_EQ(calls[3].args, std::vector<std::string>{"video"});
    EXPECT_TRUE(log.lines().empty());
}

// The two names differ in their first letter: the host's spelling selects the answer to set, the
// bridge's spelling appears in the log line.
struct MissingBridgeMethod {
    const char* hostMethod;
    const char* bridgeMethod;
    // A plain function pointer is enough, since the lambdas capture nothing and reach the host
    // through the installed one.
    void (*call)();
};

class MissingBridgeMethodTest : public RewardedVideoGlueTest,
                                public testing::WithParamInterface<MissingBridgeMethod> {};

TEST_P(MissingBridgeMethodTest, IsReportedUnderTheGluesTag) {
    host.setAnswer(GetParam().hostMethod, HostAnswer::Missing);
    GetParam().call();
    // Comparing the whole log also fails on any additional line.
    EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("D/UnityAdsJNI: Failed to find static method of ") +
                                                    GetParam().bridgeMethod});
}

// The last argument names each case after its bridge method, as in
// `IsReportedUnderTheGluesTag/UnityAdsShow`; such names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Bridge, MissingBridgeMethodTest,
                         testing::Values(MissingBridgeMethod{"unityAdsInitialize", "UnityAdsInitialize",
                                                             [] { game::UnityAdsInit("1234567", false); }},
                                         MissingBridgeMethod{"unityAdsIsReady", "UnityAdsIsReady",
                                                             [] { EXPECT_FALSE(game::UnityAdsIsReady("video")); }},
                                         MissingBridgeMethod{"unityAdsShow", "UnityAdsShow",
                                                             [] { game::UnityAdsShow("video"); }}),
                         [](const auto& test) { return std::string(test.param.bridgeMethod); });

// No scene has been set up here, so the reward ends in the second log line.
TEST_F(RewardedVideoGlueTest, RewardLogsThePlacementAndThatNoSceneTakesIt) {
    game::UnityAdsReward("video");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"D/UnityAdsJNI: placement id = video",
                                                     "D/UnityAdsJNI: gameScene is still NULL"}));
}

TEST(StoreLinksTest, AddressesAndIdentifiersAreTheCompiledInOnes) {
    EXPECT_STREQ(game::kDeveloperPageUrl, "https://play.google.com/store/apps/developer?id=Quillbay");
    EXPECT_STREQ(game::kAppPageUrl, "https://play.google.com/store/apps/details?id=com.quillbay.Ovenlark");
    // The expected id comes from a macro, and the strings are compared by content, not by pointer.
    EXPECT_STREQ(game::kRewardedVideoGameId, OVL_REWARDED_GAME_ID);
    EXPECT_STREQ(game::kRewardedVideoPlacement, "video");
    EXPECT_FALSE(game::kRewardedVideoTestMode);
}

}  // namespace
