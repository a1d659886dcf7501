// The sound library's own complaints reach the game's log as one line, never standard
// error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "PlatformTestSupport.h"
#include "engine/backend/sdl/SdlMixerAudio.h"
#include "engine/backend/sdl/SoundLibraryLog.h"

using namespace engine;

namespace {

TEST(SoundLibraryLog, SummarisesInOneLineWithTheFirstAndLastMessage) {
    EXPECT_EQ(summariseSoundLibraryErrors({}), "");
    EXPECT_EQ(summariseSoundLibraryErrors({"Unknown PCM default"}), "sound library: Unknown PCM default");
    EXPECT_EQ(summariseSoundLibraryErrors({"cannot find card '0'", "error evaluating name", "Unknown PCM default"}),
              "sound library (3 messages): cannot find card '0' ... Unknown PCM default");
}

// Standard error of this process, caught in a file while alive.
class StderrCapture {
public:
    explicit StderrCapture(std::string file) : file_(std::move(file)) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        std::FILE* f = std::fopen(file_.c_str(), "w");
        dup2(fileno(f), STDERR_FILENO);
        std::fclose(f);
    }
    ~StderrCapture() { restore(); }
    std::string text() {
        restore();
        std::ifstream in(file_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::string file_;
    int saved_ = -1;
};

// Where ALSA finds no card it explains itself in many lines; they must all land in one
// log line ahead of the game's own "running silent".
TEST(SoundLibraryLog, AlsaWithoutACardSpeaksThroughTheLogOnce) {
    platformtest::ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    platformtest::TempDir dir;
    platformtest::LogCapture log;
    std::string err;
    bool device = false;
    {
        StderrCapture capture(dir.file("stderr.txt"));
        SdlMixerAudio mixer;
        device = mixer.hasDevice();
        err = capture.text();
    }
    if (device) GTEST_SKIP() << "this machine has a sound card: ALSA has nothing to complain about";
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    EXPECT_LE(log.count("sound library"), 1) << log.joined();
    EXPECT_EQ(log.count("no sound device: running silent"), 1) << log.joined();
    const auto& lines = log.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("sound library", 0) == 0) {
            EXPECT_LT(i, lines.size() - 1) << "the library's line comes before the game's own";
        }
    }
}

}  // namespace
