/*
 * Turns printf-style calls into finished lines and passes each to standard error, if enabled, and
 * then to the installed sinks. One process-wide registry holds the sinks and that switch; nothing
 * here locks it, so callers must not log or change sinks concurrently. LogBuffer is itself a sink
 * that stores lines until take empties it.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <map>
#include <vector>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

struct Sinks {
    std::map<int, LogSink> sinks;
    int nextId = 1;
    bool toStderr = true;
};

Sinks& sinks() {
    // Built on first use, so logging also works during static initialisation.
    static Sinks s;
    return s;
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass consumes its argument list, so it gets a copy and args stays fresh for
    // the writing pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

void emit(const std::string& line) {
    auto& s = sinks();
    if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    // Copy: a sink may remove itself.
    auto copy = s.sinks;
    for (auto& [id, sink] : copy)
        sink(line);
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(line);
}

void logTagged(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
#ifdef __ANDROID__
    // Tagged lines belong in the system log, at debug priority under their own tag.
    __android_log_print(ANDROID_LOG_DEBUG, tag, "%s", line.c_str());
#endif
    emit(std::string("D/") + tag + ": " + line);
}

int addLogSink(LogSink sink) {
    auto& s = sinks();
    s.sinks[s.nextId] = std::move(sink);
    return s.nextId++;
}

void removeLogSink(int id) {
    sinks().sinks.erase(id);
}

void setLogToStderr(bool on) {
    sinks().toStderr = on;
}

LogBuffer::LogBuffer(size_t capacity) : capacity_(capacity) {
    // The sink captures this, so the destructor must unregister it before the members go away.
    sink_ = addLogSink([this](const std::string& line) {
        if (capacity_ == 0) {
            ++dropped_;
            return;
        }
        // With capacity 2, lines A, B and C leave B and C stored and dropped_ at 1.
        if (lines_.size() == capacity_) {
            lines_.pop_front();
            ++dropped_;
        }
        lines_.push_back(line);
    });
}

LogBuffer::~LogBuffer() {
    removeLogSink(sink_);
}

std::vector<std::string> LogBuffer::take() {
    std::vector<std::string> out;
    out.reserve(lines_.size() + 1);
    if (dropped_ > 0) {
        out.push_back(std::to_string(dropped_) + " earlier log line" + (dropped_ == 1 ? "" : "s") +
                      " dropped (only the last " + std::to_string(capacity_) + " are kept)");
    }
    out.insert(out.end(), std::make_move_iterator(lines_.begin()), std::make_move_iterator(lines_.end()));
    // The moved-from strings still occupy the deque; clearing it and the count starts the next
    // take afresh.
    lines_.clear();
    dropped_ = 0;
    return out;
}

}  // namespace engine
