/*
 * Plays a text script against a live game session. Driver::run reads the script line by line, cuts
 * off comments, splits the rest into words and passes them to Driver::execute, which checks the
 * arguments before it touches the engine, the application or the callbacks in ctx_. Game time
 * moves only inside commands that run frames, so touches, keys and reports between them all happen
 * at the same instant. Problems travel back as strings, empty meaning success, and the first one
 * ends the run with code 2.
 */
#include "app/Driver.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <sstream>

#include "app/Inspector.h"
#include "app/RecordingAudio.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace app {

namespace {

// `wait` turns seconds into frames with its own factor of 60, so a change of the frame length has
// to be made there too.
constexpr double kFrame = 1.0 / 60;
// The most frames one command runs (about 190 days of game time): more is a typo, and
// would keep the game busy for hours.
constexpr long kMaxFrames = 1000000000;
// How much of a bad word an error message quotes.
constexpr size_t kQuotedBytes = 40;
// No command is longer than a few dozen bytes; a line past this is not a script (a device
// that never ends a line would otherwise grow one without bound).
constexpr size_t kMaxLineBytes = size_t{1} << 20;

// End means that nothing at all was left to read. TooLong and Failed both make Driver::run stop
// with code 2.
enum class LineRead { Line, End, TooLong, Failed };

// One line without its newline. A read that fails (the file's stream reports it by throwing
// or by its bad state) is told apart from the end of the script.
LineRead readLine(std::istream& in, std::string& line, std::string& error) {
    line.clear();
    // Reading from the buffer directly lets its exceptions reach the catch below; the stream's own
    // read functions would catch them and only set the bad state.
    std::streambuf* buffer = in.rdbuf();
    try {
        for (;;) {
            const int c = buffer->sbumpc();
            // The test comes before the narrowing to char, so a 0xFF byte in the script is not
            // mistaken for the end.
            if (c == std::char_traits<char>::eof()) {
                if (in.bad()) {
                    error = "a read error";
                    return LineRead::Failed;
                }
                // A last line without a newline still counts as a line; the next call then finds
                // nothing and returns End.
                return line.empty() ? LineRead::End : LineRead::Line;
            }
            if (c == '\n') return LineRead::Line;
            // Tested after the newline, so a line of exactly kMaxLineBytes passes and one more
            // byte fails.
            if (line.size() >= kMaxLineBytes) return LineRead::TooLong;
            line.push_back(static_cast<char>(c));
        }
    } catch (const std::ios_base::failure& failure) {
        error = failure.code().value() != 0 ? std::strerror(failure.code().value()) : failure.what();
        return LineRead::Failed;
    }
}

// The whole word must be a number: "12x" fails because strtod stops at the x. Exponents such as
// "1e3" are accepted. Overflow shows in errno, which is why it is cleared first, while "inf" and
// "nan" parse without an error and need the isfinite test.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Counts may be written as any whole double: "1e3" gives 1000 and "2.0" gives 2, but "1.5" fails.
// The range is checked before the cast, since casting a double that does not fit a long is
// undefined.
bool parseCount(const std::string& text, long& out) {
    double v;
    if (!parseNumber(text, v) || v < 0 || v != std::floor(v) || v > kMaxFrames) return false;
    out = static_cast<long>(v);
    return true;
}

// A word of the script as an error message quotes it: a short prefix of a long word.
std::string quoted(const std::string& word) {
    // A word of 40 bytes is quoted whole; one of 41 is cut to its first 40, followed by "(41
    // bytes)".
    if (word.size() <= kQuotedBytes) return "'" + word + "'";
    return "'" + word.substr(0, kQuotedBytes) + "...' (" + std::to_string(word.size()) + " bytes)";
}

// One line of output. Texts come from anywhere (paths, log lines quoting a damaged file):
// bytes that are not UTF-8 are replaced, so every line stays valid JSON.
template <typename Json>
void printLine(std::ostream& out, const Json& j) {
    // The indent of -1 keeps the object on one line, and line breaks inside texts are escaped, so
    // a reader can rely on one object per line.
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// Any whitespace separates words, so the carriage return of a Windows line ending disappears.
// There is no quoting: a path with a space becomes two words and fails the argument count.
std::vector<std::string> split(const std::string& line) {
    std::istringstream ss(line);
    std::vector<std::string> words;
    for (std::string w; ss >> w;)
        words.push_back(w);
    return words;
}

// An unlisted name is not an error; it is delivered to the game as KeyCode::Other.
engine::KeyCode keyNamed(const std::string& name) {
    if (name == "back" || name == "escape") return engine::KeyCode::Back;
    if (name == "menu") return engine::KeyCode::Menu;
    if (name == "enter") return engine::KeyCode::Enter;
    if (name == "space") return engine::KeyCode::Space;
    if (name == "f12") return engine::KeyCode::F12;
    if (name == "t") return engine::KeyCode::T;
    if (name == "p") return engine::KeyCode::P;
    return engine::KeyCode::Other;
}

}  // namespace

void Driver::stepFrame() {
    ctx_.engine->frame(kFrame);
}

// Expects at least one word, which Driver::run ensures by skipping empty lines.
std::string Driver::execute(const std::vector<std::string>& w, std::ostream& out) {
    auto& engine = *ctx_.engine;
    const std::string& cmd = w[0];
    // Demands exactly n arguments. Each command calls it before indexing past w[0], since nothing
    // else guards those reads.
    auto need = [&](size_t n) -> std::string {
        if (w.size() != n + 1)
            return "'" + cmd + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", got " +
                   std::to_string(w.size() - 1);
        return "";
    };
    // Reads two words, w[i] and w[i + 1], so `drag` finds its start at 1 and its end at 3.
    auto point = [&](size_t i, engine::Vec2& p) -> std::string {
        double x, y;
        if (!parseNumber(w[i], x)) return "malformed number " + quoted(w[i]);
        if (!parseNumber(w[i + 1], y)) return "malformed number " + quoted(w[i + 1]);
        p = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
        return "";
    };

    if (cmd == "frames" || cmd == "wait") {
        if (auto e = need(1); !e.empty()) return e;
        long frames = 0;
        if (cmd == "frames") {
            if (!parseCount(w[1], frames))
                return "malformed frame count " + quoted(w[1]) + " (a whole number from 0 to " +
                       std::to_string(kMaxFrames) + ")";
        } else {
            double seconds;
            if (!parseNumber(w[1], seconds) || seconds < 0) return "malformed number of seconds " + quoted(w[1]);
            // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.01 (0.6 frames) is one and
            // 0.008 (0.48 frames) is none. The limit is compared as a double, so a huge or
            // infinite product is refused before the cast.
            const double rounded = std::round(seconds * 60);
            if (rounded > kMaxFrames)
                return "'wait' runs at most " + std::to_string(kMaxFrames / 60) + " seconds, not " + quoted(w[1]);
            frames = static_cast<long>(rounded);
        }
        for (long i = 0; i < frames; ++i)
            stepFrame();
        return "";
    }
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        if (auto e = need(2); !e.empty()) return e;
        engine::Vec2 p;
        if (auto e = point(1, p); !e.empty()) return e;
        // A tap sends Began and Ended at the same point with no frame between them.
        if (cmd == "down" || cmd == "tap") engine.handleTouch(engine::TouchPhase::Began, 0, p);
        if (cmd == "move") engine.handleTouch(engine::TouchPhase::Moved, 0, p);
        if (cmd == "up" || cmd == "tap") engine.handleTouch(engine::TouchPhase::Ended, 0, p);
        return "";
    }
    if (cmd == "cancel") {
        if (auto e = need(0); !e.empty()) return e;
        engine.handleTouch(engine::TouchPhase::Cancelled, 0, engine::Vec2());
        return "";
    }
    if (cmd == "drag") {
        if (auto e = need(5); !e.empty()) return e;
        engine::Vec2 a, b;
        long n;
        if (auto e = point(1, a); !e.empty()) return e;
        if (auto e = point(3, b); !e.empty()) return e;
        if (!parseCount(w[5], n) || n < 1) return "malformed move count " + quoted(w[5]);
        engine.handleTouch(engine::TouchPhase::Began, 0, a);
        // Spreads n moves evenly and runs a frame after each. From (0, 0) to (100, 40) with n = 4
        // they land on (25, 10), (50, 20), (75, 30) and (100, 40). The release follows the last
        // frame, so its effects over time need a later `frames` or `wait`.
        for (long i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            engine.handleTouch(engine::TouchPhase::Moved, 0, a + (b - a) * t);
            stepFrame();
        }
        engine.handleTouch(engine::TouchPhase::Ended, 0, b);
        return "";
    }
    if (cmd == "key") {
        if (auto e = need(1); !e.empty()) return e;
        // Only the release is sent; there is no matching press.
        engine.handleKeyReleased(keyNamed(w[1]));
        return "";
    }
    if (cmd == "background" || cmd == "foreground") {
        if (auto e = need(0); !e.empty()) return e;
        if (cmd == "background")
            ctx_.application->applicationDidEnterBackground();
        else
            ctx_.application->applicationWillEnterForeground();
        return "";
    }
    if (cmd == "dump") {
        if (auto e = need(0); !e.empty()) return e;
        nlohmann::ordered_json j;
        if (engine.getRunningScene())
            j["root"] = dumpNode(*engine.getRunningScene());
        else
            j["root"] = nullptr;
        printLine(out, j);
        return "";
    }
    if (cmd == "state") {
        if (auto e = need(0); !e.empty()) return e;
        printLine(out, describeState(engine));
        return "";
    }
    if (cmd == "events") {
        if (auto e = need(0); !e.empty()) return e;
        nlohmann::ordered_json j;
        j["sounds"] = ctx_.audio->takeSounds();
        j["volumes"] = ctx_.audio->takeVolumes();
        // Calling an empty std::function throws, so a callback that was not set is reported as an
        // empty list instead.
        j["host"] = ctx_.takeHostCalls ? ctx_.takeHostCalls() : nlohmann::json::array();
        j["log"] = ctx_.takeLogLines ? ctx_.takeLogLines() : std::vector<std::string>();
        printLine(out, j);
        return "";
    }
    if (cmd == "screenshot") {
        if (auto e = need(1); !e.empty()) return e;
        std::string error;
        if (!ctx_.screenshot || !ctx_.screenshot(w[1], error))
            return "cannot save screenshot " + quoted(w[1]) + ": " + error;
        nlohmann::ordered_json j;
        j["screenshot"] = w[1];
        j["width"] = 960;
        j["height"] = 640;
        printLine(out, j);
        return "";
    }
    if (cmd == "host") {
        if (auto e = need(2); !e.empty()) return e;
        // The session's setHostAnswer treats everything but "true" and "false" as missing, so a
        // misspelt answer would pass unnoticed without this check.
        if (w[2] != "true" && w[2] != "false" && w[2] != "missing")
            return "host answer must be true, false or missing, not " + quoted(w[2]);
        if (!ctx_.setHostAnswer || !ctx_.setHostAnswer(w[1], w[2])) return "unknown host query " + quoted(w[1]);
        return "";
    }
    return "unknown command " + quoted(cmd);
}

int Driver::run(std::istream& in, std::ostream& out, std::ostream& err, const std::string& source) {
    int lineNo = 0;
    std::string line, error;
    for (;;) {
        const LineRead read = readLine(in, line, error);
        if (read == LineRead::End) break;
        // Counted before the failures are handled, so the message names the line that could not be
        // read. Blank and comment lines count too, which keeps the numbers equal to an editor's.
        ++lineNo;
        if (read == LineRead::Failed) {
            out.flush();
            err << source << ": cannot read line " << lineNo << " (" << error << ")" << std::endl;
            return 2;
        }
        if (read == LineRead::TooLong) {
            out.flush();
            err << source << ":" << lineNo << ": line longer than " << (kMaxLineBytes >> 20) << " MiB: not a script"
                << std::endl;
            return 2;
        }
        // A # starts a comment anywhere, even inside a word, so no argument can contain one.
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        const auto words = split(line);
        if (words.empty()) continue;
        // Build the whole output line first, so a failing command never leaves half a line.
        std::ostringstream buffer;
        // Effects of earlier commands remain when one fails; only the failing command's output is
        // dropped.
        const std::string problem = execute(words, buffer);
        if (!problem.empty()) {
            out.flush();
            err << source << ":" << lineNo << ": " << problem << std::endl;
            return 2;
        }
        out << buffer.str();
        out.flush();
    }
    return 0;
}

}  // namespace app
