#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "TestSupport.h"
#include "game/host/DesktopHost.h"

namespace {

namespace fs = std::filesystem;
using game::DesktopHost;
using game::HostAnswer;

// Waits (without asserting any duration) until the condition holds or a generous limit passes.
template <typename Condition>
bool eventually(Condition condition) {
    for (int i = 0; i < 2000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class DesktopHostTest : public testing::Test {
protected:
    // An opener that waits until the test releases it, then writes its argument count and
    // arguments, one per line.
    fs::path writeOpener() {
        const fs::path script = dir.path() / "opener";
        ovltest::writeFile(
            script,
            "#!/bin/sh\n"
            "here=$(dirname \"$0\")\n"
            "while [ ! -e \"$here/release\" ]; do sleep 0.01; done\n"
            "printf '%s\\n' \"$#\" \"$@\" > \"$here/args.tmp\" && mv \"$here/args.tmp\" \"$here/args\"\n");
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    ovltest::TempDir dir;
    ovltest::LogCapture log;
};

TEST_F(DesktopHostTest, HasNoAdNetworkAndAsksBeforeQuitting) {
    int confirmations = 0;
    DesktopHost host([&] { ++confirmations; });
    host.showAddBanner();
    host.hideAddBanner();
    host.requestNewInterstitial();
    host.showAdmobInterstitial();
    host.unityAdsInitialize("1234567", false);
    host.unityAdsShow("video");
    EXPECT_EQ(host.isInterstialClosed(), HostAnswer::True);
    EXPECT_EQ(host.unityAdsIsReady("video"), HostAnswer::False);
    EXPECT_EQ(confirmations, 0);
    host.showExitDialogue();
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DesktopHostTest, OpensAnAddressAsOneArgumentWithoutAShellOrWaiting) {
    const fs::path injected = dir.path() / "injected";
    const std::string url =
        "https://example.com/a b;touch " + injected.string() + "&x=$(touch " + injected.string() + ")'\"`id`";
    {
        DesktopHost host(nullptr, writeOpener().string());
        // The opener is still blocked: had openURL waited for it, this line would never be reached.
        host.openURL(url);
        ovltest::writeFile(dir.path() / "release", "");
        ASSERT_TRUE(eventually([&] { return fs::exists(dir.path() / "args"); }));
        EXPECT_EQ(ovltest::readFile(dir.path() / "args"), "1\n" + url + "\n");
        EXPECT_FALSE(fs::exists(injected));

        // The finished opener is reaped by the host, leaving no zombie child behind.
        EXPECT_TRUE(eventually([&] {
            host.openURL("not a web address");  // each call reaps what has finished
            // WNOWAIT looks without reaping, so a zombie the host left would stay visible.
            siginfo_t info{};
            return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
        }));
    }
    EXPECT_TRUE(log.linesContaining("could not be started").empty());
}

class RefusedAddressTest : public DesktopHostTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedAddressTest, IsRefusedWithALogLine) {
    DesktopHost host(nullptr, "/nonexistent/opener");
    host.openURL(GetParam());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find("openURL refused"), std::string::npos) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Addresses, RefusedAddressTest,
                         testing::Values("", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com",
                                         "-https://example.com", "https://", "https://example.com/\nrm",
                                         "www.example.com"));

TEST_F(DesktopHostTest, AMissingOpenerIsReportedAndTheGameGoesOn) {
    DesktopHost host(nullptr, (dir.path() / "no-such-opener").string());
    host.openURL("HTTPS://example.com");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find("could not be started"), std::string::npos) << log.lines().front();
}

}  // namespace
