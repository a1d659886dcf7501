// Small limits that keep a long or odd run sound: the log kept for `events` stays bounded,
// and the desktop data folder follows the XDG rules whatever the environment holds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Paths.h"
#include "engine/base/Log.h"

namespace reliability {
namespace {

TEST(LogBuffer, KeepsTheNewestLinesAndSaysHowManyWereDropped) {
    engine::setLogToStderr(false);
    engine::LogBuffer buffer(3);
    for (int i = 1; i <= 5; ++i)
        engine::log("line %d", i);
    EXPECT_EQ(buffer.take(), (std::vector<std::string>{"2 earlier log lines dropped (only the last 3 are kept)",
                                                       "line 3", "line 4", "line 5"}));
    EXPECT_TRUE(buffer.take().empty());
    engine::log("line 6");
    EXPECT_EQ(buffer.take(), std::vector<std::string>{"line 6"});
    engine::setLogToStderr(true);
}

// For the two variables nullopt means unset and an empty string means set but empty; the cases
// cover both.
struct FolderCase {
    const char* name;
    std::optional<std::string> xdgDataHome, home;
    std::string expected;
};

class DataFolder : public testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override {
        // The old values are read before either variable is overwritten. TearDown relies on this
        // order: index 0 is XDG_DATA_HOME, index 1 is HOME.
        saved_ = {get("XDG_DATA_HOME"), get("HOME")};
        put("XDG_DATA_HOME", GetParam().xdgDataHome);
        put("HOME", GetParam().home);
    }
    void TearDown() override {
        put("XDG_DATA_HOME", saved_[0]);
        put("HOME", saved_[1]);
    }

private:
    static std::optional<std::string> get(const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Unsetting on nullopt lets TearDown restore a variable that was not there before, instead of
    // leaving it empty.
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST_P(DataFolder, FollowsTheXdgRules) {
    engine::setLogToStderr(false);
    std::vector<std::string> said;
    // The sink holds a reference to said, so it is removed before said goes out of scope. It
    // listens to both calls below, so the explicit folder must not cause a log line either.
    const int sink = engine::addLogSink([&](const std::string& line) { said.push_back(line); });
    EXPECT_EQ(app::dataFolder(""), GetParam().expected);
    EXPECT_EQ(app::dataFolder("/given"), "/given");
    engine::removeLogSink(sink);
    engine::setLogToStderr(true);
    // Falling back to the current folder is said, never silent.
    EXPECT_EQ(said.size(), GetParam().expected == "." ? 1u : 0u);
}

// An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME; without a
// usable HOME the result is the current folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolder,
    testing::Values(FolderCase{"XdgSet", "/data", "/home/ann", "/data/Quillbay/Ovenlark"},
                    FolderCase{"XdgUnset", std::nullopt, "/home/ann", "/home/ann/.local/share/Quillbay/Ovenlark"},
                    FolderCase{"XdgEmpty", "", "/home/ann", "/home/ann/.local/share/Quillbay/Ovenlark"},
                    FolderCase{"XdgRelative", "data", "/home/ann", "/home/ann/.local/share/Quillbay/Ovenlark"},
                    FolderCase{"XdgEmptyAndNoHome", "", std::nullopt, "."}, FolderCase{"BothEmpty", "", "", "."}),
    [](const testing::TestParamInfo<FolderCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace reliability
