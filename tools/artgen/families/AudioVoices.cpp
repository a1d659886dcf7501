// The seven cheerful child voices a customer says when served. espeak-ng speaks each
// word with a light, breath-free female voice at a high pitch; the result is raised a little
// further in pitch and formants (which reads as a child), brightened, trimmed and levelled.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Output.h"
#include "families/AudioDsp.h"

extern char** environ;

namespace artgen::audio {
namespace {

struct Line {
    const char* text;
    const char* voice;
    int pitch;  // espeak-ng 0..99
    int speed;  // words per minute
};

const Line kLines[] = {
    {"Yum!", "en-us+Annie", 86, 150},    {"Thank you!", "en-us+f1", 84, 165}, {"Yay!", "en-us+Annie", 92, 150},
    {"Thanks!", "en-us+anika", 76, 160}, {"Yummy!", "en-us+f1", 90, 160},     {"Wow!", "en-us+f1", 80, 140},
    {"Great!", "en-us+Annie", 84, 155},
};

// Runs espeak-ng (never through a shell) and returns the WAV it writes to its stdout.
std::string speak(const Line& line) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string pitch = std::to_string(line.pitch), speed = std::to_string(line.speed);
    std::vector<std::string> args = {"espeak-ng", "-v", line.voice, "-p", pitch, "-s", speed, "--stdout", line.text};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        throw std::runtime_error(std::string("cannot run espeak-ng (") + std::strerror(rc) +
                                 "): install the espeak-ng package listed in scripts/packages.txt");
    }
    std::string bytes;
    char buf[65536];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("espeak-ng failed for \"") + line.text + "\" with voice " + line.voice);
    return bytes;
}

uint32_t le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

// 16-bit PCM mono WAV as espeak-ng writes it; a streamed file carries a placeholder data
// size, so the data runs to the end of the bytes.
Buffer parseWav(const std::string& wav, int& rate) {
    if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("espeak-ng did not write a WAV file");
    size_t at = 12;
    int channels = 0, bits = 0;
    rate = 0;
    while (at + 8 <= wav.size()) {
        const std::string id = wav.substr(at, 4);
        const uint32_t size = le32(wav, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && body + 16 <= wav.size()) {
            channels = static_cast<unsigned char>(wav[body + 2]) | static_cast<unsigned char>(wav[body + 3]) << 8;
            rate = static_cast<int>(le32(wav, body + 4));
            bits = static_cast<unsigned char>(wav[body + 14]) | static_cast<unsigned char>(wav[body + 15]) << 8;
        } else if (id == "data") {
            if (channels != 1 || bits != 16 || rate <= 0)
                throw std::runtime_error("espeak-ng wrote an unexpected WAV format");
            const size_t end = std::min<size_t>(wav.size(), body + size);
            Buffer out;
            for (size_t i = body; i + 1 < end; i += 2) {
                const auto v = static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(wav[i]) |
                                                                          static_cast<unsigned char>(wav[i + 1]) << 8));
                out.push_back(static_cast<float>(v) / 32768.0f);
            }
            return out;
        }
        at = body + size + (size & 1);
    }
    throw std::runtime_error("espeak-ng WAV has no data");
}

// Drops all but the last 30 ms before the voice becomes voiced: a leading fricative ("th")
// would otherwise make the answer sound late. Voicing is where the energy below 1 kHz first
// comes within 12 dB of its loudest 10 ms.
void startAtVoicing(Buffer& b, int rate) {
    Biquad low1 = Biquad::lowpass(1000, 0.707, rate), low2 = Biquad::lowpass(1000, 0.707, rate);
    const size_t frame = samplesFor(0.01, rate);
    std::vector<double> energy;
    double sum = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double y = low2.process(low1.process(b[i]));
        sum += y * y;
        if ((i + 1) % frame == 0) energy.push_back(sum), sum = 0;
    }
    if (energy.empty()) return;
    const double loudest = *std::max_element(energy.begin(), energy.end());
    size_t onset = 0;
    while (energy[onset] < loudest * std::pow(10.0, -1.2))
        ++onset;
    const size_t keep = samplesFor(0.03, rate), from = onset * frame > keep ? onset * frame - keep : 0;
    b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(from));
}

Buffer childVoice(const Line& line) {
    int rate = 0;
    Buffer raw = parseWav(speak(line), rate);
    trimSilence(raw, 0.01f, rate);
    if (raw.empty()) throw std::runtime_error(std::string("espeak-ng produced silence for \"") + line.text + "\"");
    Buffer b = resample(raw, rate, kRate, 1.12);
    Biquad low = Biquad::highpass(160, 0.707, kRate), air = Biquad::highShelf(3500, 3.0, kRate),
           top = Biquad::lowpass(9500, 0.707, kRate);
    for (auto& s : b)
        s = top.process(air.process(low.process(s)));
    startAtVoicing(b, kRate);
    fadeEdges(b, 0.005, 0.03, kRate);
    finishEffect(b, kRate, 0.03, Category::Voice);
    return b;
}

void childVoices(Output& out) {
    int n = 1;
    for (const auto& line : kLines)
        out.sound("sound/child/" + std::to_string(n++) + ".mp3", childVoice(line));
}

}  // namespace

ARTGEN_FAMILY("audio-voices", childVoices);

}  // namespace artgen::audio
