// The command line: every option, --help and --version (which win over the rest), and
// errors that name what was wrong.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StartScreen.h"
#include "game/app/StartNames.h"

namespace {

// Checks the command line parser, the help text, the start names and the version line against each
// other. Parser tests build a writable argv behind a fixed program name and look at the returned
// options or at the error string. The help tests walk the option table and the start name list
// themselves, so an entry added there is checked for being documented and accepted without a new
// test.
std::optional<app::Options> parse(std::initializer_list<const char*> args, std::string& error) {
    std::vector<std::string> copies{"ovenlark"};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once the vector is complete: growing it would move the strings and
    // leave earlier pointers dangling.
    for (auto& c : copies)
        argv.push_back(c.data());
    // Ends argv with a null as main's is; the count passed below leaves it out.
    argv.push_back(nullptr);
    return app::parseOptions(static_cast<int>(copies.size()), argv.data(), error);
}

TEST(Options, ReadsEveryOption) {
    std::string error;
    const auto o = parse({"--fullscreen", "--verbose", "--data-dir", "d", "--assets", "a", "--start", "menu",
                          "--wallclock", "12", "--seed", "7"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->fullscreen);
    EXPECT_TRUE(o->verbose);
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->assets, "a");
    EXPECT_EQ(o->start, "menu");
    EXPECT_EQ(o->wallclock, 12);
    EXPECT_EQ(o->seed, 7ul);
    EXPECT_FALSE(o->showHelp || o->showVersion);
}

// Seconds past 2038 do not fit a 32-bit `long` (wasm32, 32-bit Android): the largest
// accepted wall clock and a seed above 32 bits come back whole.
TEST(Options, WallClockUpToTheYear9999ComesBackWhole) {
    std::string error;
    // The seed is 2^32, one more than 32 bits can hold; cut to 32 bits it would read as 0.
    const auto o = parse({"--wallclock", "253402300799", "--seed", "4294967296"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->wallclock, int64_t{253402300799});
    EXPECT_EQ(o->seed, uint64_t{4294967296});
}

TEST(Options, FullscreenIsOffUnlessAsked) {
    std::string error;
    const auto o = parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_FALSE(o->fullscreen);
}

// Help comes after the faulty option and version before it, so neither result may depend on the
// order of the words.
TEST(Options, HelpAndVersionWinOverWhatWouldOtherwiseBeAnError) {
    std::string error;
    // --script without --headless is an error, but not when help is asked for.
    for (auto args : {std::initializer_list<const char*>{"--script", "x", "--help"}, {"-h"}}) {
        const auto o = parse(args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_TRUE(o->showHelp);
    }
    const auto v = parse({"--version", "--script", "x"}, error);
    ASSERT_TRUE(v) << error;
    EXPECT_TRUE(v->showVersion);
}

// The arguments without the program name, and the whole error text, which is compared for
// equality.
struct BadCase {
    std::vector<const char*> args;
    const char* error;
};

// GoogleTest finds this by argument lookup and prints the message for a failing case instead of
// the struct's raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.error;
}

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRefusedWithAMessageNamingTheProblem) {
    const BadCase& c = GetParam();
    std::vector<std::string> copies{"ovenlark"};
    copies.insert(copies.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& s : copies)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::string error;
    EXPECT_FALSE(app::parseOptions(static_cast<int>(copies.size()), argv.data(), error));
    EXPECT_EQ(error, c.error);
}

// A misspelt name, a missing value, a value out of range, and an option whose companion is absent.
INSTANTIATE_TEST_SUITE_P(Options, BadCommandLine,
                         ::testing::Values(BadCase{{"--fullscreeen"}, "unknown option '--fullscreeen'"},
                                           BadCase{{"--data-dir"}, "--data-dir needs a value"},
                                           BadCase{{"--seed", "-1"},
                                                   "--seed takes a non-negative whole number, not '-1'"},
                                           BadCase{{"--script", "s.ovl"}, "--script needs --headless"}));

TEST(Help, HasOneLinePerOptionAndTheKeys) {
    const std::string help = app::help();
    for (const app::OptionInfo& info : app::optionTable()) {
        // The trailing space in the pattern keeps a name from also matching a longer option that
        // begins with it.
        const std::string option = info.name;
        // Each option starts exactly one line of the option list.
        const std::regex line("\\n  " + option + " ");
        const auto n = std::distance(std::sregex_iterator(help.begin(), help.end(), line), std::sregex_iterator());
        EXPECT_EQ(n, 1) << option << " in\n" << help;
        EXPECT_NE(std::string(app::usage()).find("[" + option), std::string::npos) << option;
    }
    for (const char* key : {"\n  mouse ", "\n  Escape ", "\n  F11, Alt+Enter ", "\n  F12 "})
        EXPECT_NE(help.find(key), std::string::npos) << key;
    EXPECT_NE(help.find(game::startNameList()), std::string::npos);
    // Nothing wider than a terminal's usual 120 columns but the start names' line.
    std::istringstream lines(help);
    // The line with the start names is exempt from the width limit, as it grows with the list.
    for (std::string l; std::getline(lines, l);) {
        if (l.find(game::startNameList()) == std::string::npos) {
            EXPECT_LE(l.size(), 120u) << l;
        }
    }
}

// The keys of the map are the placeholders the option table shows for values; an empty one marks a
// plain switch.
TEST(Help, EveryOptionItListsIsAccepted) {
    // A value of the kind each option's help names.
    const std::map<std::string, std::string> samples = {{"", ""},          {"FILE|-", "-"},  {"DIR", "/tmp"},
                                                        {"WHERE", "menu"}, {"SECONDS", "0"}, {"N", "1"}};
    for (const app::OptionInfo& info : app::optionTable()) {
        // --headless is always given because --script is refused without it.
        std::vector<std::string> args = {"ovenlark", "--headless", info.name};
        // A new kind of placeholder stops the test here with a clear message, before at() would
        // throw.
        ASSERT_EQ(samples.count(info.value), 1u) << info.name << " takes an unknown kind of value " << info.value;
        if (*info.value) args.push_back(samples.at(info.value));
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        std::string error;
        EXPECT_TRUE(app::parseOptions(static_cast<int>(argv.size()), argv.data(), error)) << info.name << ": " << error;
    }
}

TEST(Help, EveryStartNameItListsIsAccepted) {
    std::istringstream names(game::startNameList());
    // Splits at commas; std::ws first eats the blanks or line breaks that follow one.
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
        // n is the colon's position, so the N after it is replaced and a name ending in ':N' is
        // tried as ':1'.
        if (const auto n = name.find(":N"); n != std::string::npos) name.replace(n + 1, 1, "1");
        std::string error;
        app::startScreen(name, error);
        EXPECT_EQ(error, "") << name;
    }
}

TEST(Version, IsTheProjectsVersion) {
    EXPECT_EQ(app::versionLine(), std::string("ovenlark ") + OVL_TEST_PROJECT_VERSION);
    // Needs at least two numeric parts: 1.2 passes, a bare 1 does not.
    EXPECT_TRUE(std::regex_match(app::versionLine(), std::regex("ovenlark [0-9]+(\\.[0-9]+)+")));
}

}  // namespace
