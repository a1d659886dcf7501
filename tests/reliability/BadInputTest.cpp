// Bad command lines and driver input: refused with a clear message and exit 2, or, for
// text and numbers the game meets on the way (paths, log lines quoting broken bytes, items
// dragged far away), printed as valid JSON while the game goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Damage.h"
#include "GameProcess.h"
#include "Invariants.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Runs the game as a separate process on bad arguments, scripts and assets, and judges it by exit
// status, error text and output lines. Each test makes a fresh work folder, writes a script there,
// starts from this common argument list and swaps single values with setOption. One group of cases
// must be refused before any output; the others must finish normally, with each output line still
// valid JSON. Seed and wall clock are fixed so that runs can be repeated.
std::vector<std::string> gameArgs(const std::string& script, const std::string& work) {
    return {"--headless",
            "--script",
            script,
            "--assets",
            assetRoot(),
            "--data-dir",
            (fs::path(work) / "data").string(),
            "--start",
            "kitchen:1",
            "--seed",
            "4",
            "--wallclock",
            "1000021"};
}

// Binary mode keeps broken bytes and line ends as given. The temporary stream closes at the end of
// its statement, so the file is complete before the game opens it. A second call for the same
// folder replaces the script.
std::string writeScript(const std::string& work, const std::string& text) {
    const std::string script = (fs::path(work) / "script.ovl").string();
    std::ofstream(script, std::ios::binary) << text;
    return script;
}

// One input that must be refused. `change` may be null when the script alone is at fault, and
// `message` is searched for inside the error output, so it can leave out parts that vary, such as
// the work folder's path.
struct RefusedCase {
    const char* name;
    std::string script;  // the script's text
    // Changes the game's arguments (script path and work folder given).
    std::function<void(std::vector<std::string>& args, const std::string& work)> change;
    const char* message;  // part of the error
};

std::ostream& operator<<(std::ostream& os, const RefusedCase& c) {
    return os << c.name;
}

class RefusedInput : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInput, ExitsWithTwoAndSaysWhatIsWrongInAShortMessage) {
    const RefusedCase& c = GetParam();
    const std::string work = freshWorkDir(std::string("refused-") + c.name);
    auto args = gameArgs(writeScript(work, c.script), work);
    // Runs after the argument list is complete, so a case can replace even the script's path.
    if (c.change) c.change(args, work);
    const RunResult run = runGame(args, work);
    EXPECT_TRUE(run.exit.exited && run.exit.code == 2) << run.exit.describe() << "\n" << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 2000);
    // Together with the cases of a million bytes, this shows that a long word is shortened when
    // quoted.
    EXPECT_LT(run.err.size(), 1000u) << "a bad word is quoted whole";
    // The streamed text is evaluated only on failure, when there is a first line to show.
    EXPECT_TRUE(run.out.empty()) << run.out.front();
}

// Overwrites the value that follows the option. It never adds one: an option absent from the list
// leaves the arguments as they were. Writing the bound as i + 1 < size also covers an empty list,
// where size - 1 would wrap around.
void setOption(std::vector<std::string>& args, const std::string& option, const std::string& value) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) args[i + 1] = value;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, RefusedInput,
    testing::Values(RefusedCase{"WallclockNearItsMaximum", "frames 2\nstate\n",
                                [](auto& args, auto&) { setOption(args, "--wallclock", "9223372036854775000"); },
                                "--wallclock takes whole seconds from 0 to 253402300799"},
                    RefusedCase{"WaitBeyondAnyFrameCount", "wait 1e20\nstate\n", nullptr, "'wait' runs at most"},
                    RefusedCase{"WaitOfYears", "wait 1e9\nstate\n", nullptr, "'wait' runs at most 16666666 seconds"},
                    RefusedCase{"ScriptIsAFolder", "",
                                [](auto& args, auto& work) { setOption(args, "--script", work); },
                                "is a folder, not a script file"},
                    RefusedCase{"HugeUnknownCommand", std::string(1'000'000, 'x') + "\n", nullptr,
                                "unknown command 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (1000000 bytes)"},
                    RefusedCase{"HugeMalformedNumber", "tap 1" + std::string(900'000, '0') + "x 1\n", nullptr,
                                "malformed number '1000000000000000000000000000000000000000...' (900002 bytes)"},
                    RefusedCase{"LineOverOneMebibyte", "frames 1\n" + std::string(2'000'000, 'x') + "\n", nullptr,
                                ":2: line longer than 1 MiB"},
                    RefusedCase{"EndlessLine", "", [](auto& args, auto&) { setOption(args, "--script", "/dev/zero"); },
                                "/dev/zero:1: line longer than 1 MiB"},
                    RefusedCase{"UnreadableScript", "",
                                [](auto& args, auto&) { setOption(args, "--script", "/proc/self/mem"); },
                                "/proc/self/mem: cannot read line 1 (Input/output error)"}),
    [](const testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

// Every line of output, parsed; a line that is not JSON fails the test.
std::vector<Json> parsedLines(const RunResult& run) {
    std::vector<Json> lines;
    for (const auto& line : run.out) {
        // With exceptions turned off, bad text gives a discarded value, so the remaining lines are
        // still checked and reported.
        Json j = Json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line.substr(0, 300);
        // Added even when discarded, so that entry i always belongs to output line i.
        lines.push_back(j);
    }
    return lines;
}

// `make` may create files in the work folder and change the arguments before the script it returns
// is written.
struct TextCase {
    const char* name;
    // Prepares the run in `work`: returns the script, may change the arguments.
    std::function<std::string(const std::string& work, std::vector<std::string>& args)> make;
    const char* said;  // part of the output, after the broken bytes are replaced
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.name;
}

class BytesThatAreNotUtf8 : public testing::TestWithParam<TextCase> {};

TEST_P(BytesThatAreNotUtf8, AreReplacedInTheOutputAndTheGameGoesOn) {
    const TextCase& c = GetParam();
    const std::string work = freshWorkDir(std::string("utf8-") + c.name);
    auto args = gameArgs("", work);
    // make runs first, as an argument of writeScript, so its changes to args are already in place
    // when the script's path is filled in.
    setOption(args, "--script", writeScript(work, c.make(work, args)));
    const RunResult run = runGame(args, work);
    ASSERT_TRUE(run.exit.ok()) << run.exit.describe() << "\n" << run.err;
    const auto lines = parsedLines(run);
    ASSERT_EQ(lines.size(), run.out.size());
    ASSERT_FALSE(lines.empty());
    // Each case's script ends with 'state' after some frames, so the last line shows which scene
    // was running after the broken bytes had been met.
    EXPECT_EQ(lines.back().value("scene", ""), "PlayingScene") << "the game did not go on";
    bool said = false;
    // Searches the raw output text, as the replacement character is expected there as its UTF-8
    // bytes, not as an escape.
    for (const auto& line : run.out)
        said = said || line.find(c.said) != std::string::npos;
    EXPECT_TRUE(said) << "no output line says " << c.said;
}

// Bytes ff and fe never occur in UTF-8, and each becomes U+FFFD, written ef bf bd. In the sheet,
// c3 opens a two-byte character but 28 is a plain '(' and cannot continue it, so only c3 is
// replaced and the bracket survives.
INSTANTIATE_TEST_SUITE_P(Text, BytesThatAreNotUtf8,
                         testing::Values(TextCase{"ScreenshotPath",
                                                  [](const std::string& work, auto&) {
                                                      return "screenshot " + work + "/shot\xff.png\nframes 2\nstate\n";
                                                  },
                                                  "shot\xef\xbf\xbd.png"},
                                         TextCase{"DataFolderInTheLog",
                                                  [](const std::string& work, auto& args) {
                                                      // A file where the folder should be: the store says so, naming
                                                      // it.
                                                      std::ofstream(work + "/file\xfe") << "x";
                                                      // No folder can be made beneath a regular file, so
                                                      // opening the store there has to fail.
                                                      setOption(args, "--data-dir", work + "/file\xfe/data");
                                                      return std::string("events\nframes 2\nstate\n");
                                                  },
                                                  "file\xef\xbf\xbd/data"},
                                         TextCase{
                                             "DamagedSheetQuotedInTheLog",
                                             [](const std::string& work, auto& args) {
                                                 const std::string assets = work + "/assets";
                                                 linkTree(assetRoot(), assets);
                                                 const fs::path sheet = fs::path(assets) / "playing scene/cap.plist";
                                                 // Removed before writing: if the entry is a link,
                                                 // writing through it would change the assets shared
                                                 // with other tests.
                                                 fs::remove(sheet);
                                                 std::ofstream(sheet)
                                                     << "<plist><dict><key>broken \xc3\x28 key</key></dict></plist>";
                                                 setOption(args, "--assets", assets);
                                                 return std::string("frames 2\nevents\nstate\n");
                                             },
                                             "broken \xef\xbf\xbd( key"}),
                         [](const testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

// A sheet nested without end (the reader recursed once per level) is reported and skipped.
TEST(DeeplyNestedSheet, IsReportedAndSkipped) {
    const std::string work = freshWorkDir("nested-sheet");
    const std::string assets = work + "/assets";
    linkTree(assetRoot(), assets);
    const fs::path sheet = fs::path(assets) / "playing scene/cap.plist";
    fs::remove(sheet);
    std::string text = "<plist>";
    // The tags are balanced, so depth is the only thing wrong with this sheet.
    for (int i = 0; i < 20000; ++i)
        text += "<dict><key>k</key>";
    text += "<string>x</string>";
    for (int i = 0; i < 20000; ++i)
        text += "</dict>";
    std::ofstream(sheet) << text << "</plist>";

    auto args = gameArgs(writeScript(work, "frames 2\nevents\nstate\n"), work);
    setOption(args, "--assets", assets);
    const RunResult run = runGame(args, work);
    ASSERT_TRUE(run.exit.ok()) << run.exit.describe() << "\n" << run.err;
    const auto lines = parsedLines(run);
    // 'frames' prints nothing; 'events' and 'state' print one line each, so the front line holds
    // the log.
    ASSERT_EQ(lines.size(), 2u);
    bool reported = false;
    for (const auto& line : lines.front()["log"]) {
        const std::string said = line.get<std::string>();
        // Both parts must stand in the same log entry, so that the reason is tied to this file.
        reported = reported || (said.find("playing scene/cap.plist") != std::string::npos &&
                                said.find("nested deeper than") != std::string::npos);
    }
    EXPECT_TRUE(reported) << lines.front().dump().substr(0, 3000);
}

// The glass of juice follows the finger wherever it goes, also to places no screen has.
TEST(NumbersInTheDump, ArePrintedAsTheyAreAndNonFiniteOnesAsNull) {
    const std::string work = freshWorkDir("numbers");
    // Fills and lifts a glass, then drags it far off. The four output lines are a state, a dump at
    // 1e13, a dump at 1e39 and a final state, which shows that the game survived.
    const std::string script =
        "tap 105.7 308.2\nwait 4.2\n"
        "down 92.3 167.9\nmove 1e13 -4e12\nstate\ndump\n"
        "move 1e39 1e39\ndump\nup 1e39 1e39\nframes 2\nstate\n";
    const RunResult run = runGame(gameArgs(writeScript(work, script), work), work);
    ASSERT_TRUE(run.exit.ok()) << run.exit.describe() << "\n" << run.err;
    const auto lines = parsedLines(run);
    ASSERT_EQ(lines.size(), 4u);
    const Json& state = lines[0];
    // A missing key and an explicit null both count as no glass, as the default is null too.
    ASSERT_FALSE(state["screen"].value("draggedGlass", Json()).is_null()) << "no glass was lifted";
    // The glass is looked up in both dumps by the id taken from the first state line, which only
    // works while the same node is being dragged.
    const Tree far(lines[1]), beyond(lines[2]);
    const Json* glass = far.node(state["screen"]["draggedGlass"].get<int64_t>());
    ASSERT_NE(glass, nullptr);
    // The float nearest to the finger's place.
    EXPECT_EQ((*glass)["x"].get<double>(), static_cast<double>(1e13f));
    EXPECT_EQ((*glass)["y"].get<double>(), static_cast<double>(-4e12f));
    const Json* lost = beyond.node(state["screen"]["draggedGlass"].get<int64_t>());
    ASSERT_NE(lost, nullptr);
    // 1e39 is beyond the largest float, about 3.4e38, and turns infinite. JSON has no infinity, so
    // null is expected, also in the box derived from the position.
    EXPECT_TRUE((*lost)["x"].is_null()) << lost->dump().substr(0, 300);
    EXPECT_TRUE((*lost)["box"][0].is_null()) << lost->dump().substr(0, 300);
}

}  // namespace
}  // namespace reliability
