// Screenshots are named by date and time and never overwrite an earlier one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "PlatformTestSupport.h"
#include "app/Paths.h"

namespace fs = std::filesystem;

namespace {

// 2026-12-24 21:47:26 UTC.
constexpr std::time_t kEvening = 1798148846;

class ScreenshotPath : public ::testing::Test {
protected:
    // The member below has set TZ by now; tzset makes the C library read it again, so local time
    // is UTC.
    void SetUp() override { tzset(); }
    void TearDown() override { tzset(); }
    void touch(const std::string& path) { std::ofstream(path) << "png"; }
    platformtest::ScopedEnv utc{"TZ", "UTC"};
    platformtest::TempDir dir;
};

TEST_F(ScreenshotPath, IsNamedByTheLocalDateAndTime) {
    EXPECT_EQ(app::screenshotPath(dir.path(), kEvening), dir.file("ovenlark-2026-12-24-214726.png"));
}

TEST_F(ScreenshotPath, NeverOverwritesAnEarlierOne) {
    // Shots taken within one second, and a file an earlier run left behind.
    std::string first = app::screenshotPath(dir.path(), kEvening);
    touch(first);
    std::string second = app::screenshotPath(dir.path(), kEvening);
    touch(second);
    std::string third = app::screenshotPath(dir.path(), kEvening);
    EXPECT_EQ(second, dir.file("ovenlark-2026-12-24-214726-2.png"));
    EXPECT_EQ(third, dir.file("ovenlark-2026-12-24-214726-3.png"));
    EXPECT_FALSE(fs::exists(third));
}

// fs::exists follows links and reports a dangling one as absent, yet writing to that name would
// create the link's target. The link itself has to count as taken.
TEST_F(ScreenshotPath, PassesOverALinkToNothingPlantedAtTheNextName) {
    fs::create_symlink(dir.file("elsewhere.png"), app::screenshotPath(dir.path(), kEvening));
    EXPECT_EQ(app::screenshotPath(dir.path(), kEvening), dir.file("ovenlark-2026-12-24-214726-2.png"));
}

// Zero-padded fields, largest unit first, make text order time order: 2026-12-24-094726,
// 2026-12-24-214726, 2027-01-03-214726.
TEST_F(ScreenshotPath, NamesSortByTime) {
    const std::string morning = app::screenshotPath(dir.path(), kEvening - 12 * 3600);
    const std::string evening = app::screenshotPath(dir.path(), kEvening);
    const std::string nextYear = app::screenshotPath(dir.path(), kEvening + 10 * 24 * 3600);
    EXPECT_LT(morning, evening);
    EXPECT_LT(evening, nextYear);
}

}  // namespace
