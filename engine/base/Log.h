#pragma once

#include <functional>
#include <string>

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

}  // namespace engine
