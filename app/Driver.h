#pragma once

#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace app {

class RecordingAudio;

// What the script driver needs of a headless session.
struct DriverContext {
    engine::Engine* engine = nullptr;
    engine::Application* application = nullptr;
    RecordingAudio* audio = nullptr;
    std::function<nlohmann::json()> takeHostCalls;
    // Returns false when the query name is not a host query.
    std::function<bool(const std::string& query, const std::string& answer)> setHostAnswer;
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    std::function<std::vector<std::string>()> takeLogLines;
};

// Runs a driver script: one command per line (blank lines and # comments ignored),
// reporting commands print exactly one JSON object on one line. Interactive mode flushes
// each line at once so another program can converse with the game.
class Driver {
public:
    explicit Driver(DriverContext context) : ctx_(std::move(context)) {}
    // Returns 0, or 2 after writing "<source>:<line>: <problem>" to `err` (no partial
    // output line is ever written).
    int run(std::istream& in, std::ostream& out, std::ostream& err, const std::string& source);

    // Runs one frame of 1/60 s.
    void stepFrame();

private:
    // Returns an empty string on success, or the problem.
    std::string execute(const std::vector<std::string>& words, std::ostream& out);

    DriverContext ctx_;
};

}  // namespace app
