#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The debug log: printf-style lines. Every line goes to the installed sinks; with
// none installed it goes to standard error.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Android-style log line at debug priority: shown as "D/<tag>: <text>".
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

using LogSink = std::function<void(const std::string& line)>;
// Returns an id for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Whether lines also go to standard error (default true).
void setLogToStderr(bool on);

// Collects the log lines while alive, keeping the newest `capacity` of them: a reader that
// comes rarely (or never) must not make it grow without end.
class LogBuffer {
public:
    explicit LogBuffer(size_t capacity);
    ~LogBuffer();
    LogBuffer(const LogBuffer&) = delete;
    LogBuffer& operator=(const LogBuffer&) = delete;

    // The lines since the last take, oldest first; when some had to go, a first line says
    // how many.
    std::vector<std::string> take();

private:
    size_t capacity_;
    std::deque<std::string> lines_;
    size_t dropped_ = 0;
    int sink_;
};

}  // namespace engine
