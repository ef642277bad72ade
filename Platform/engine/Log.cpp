#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

} // namespace

void logText(const std::string& text) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The analyser does not follow va_copy: copy is initialised on the line above.
    int n = std::vsnprintf(nullptr, 0, format, copy); // NOLINT(clang-analyzer-valist.Uninitialized)
    va_end(copy);
    if (n < 0) {
        va_end(args);
        logText("engine::log() -> bad format");
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    logText(std::string(buffer.data(), static_cast<size_t>(n)));
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace engine
