// The engine's log: one line per call, to standard error by default. A test or the
// host may install a sink that receives every line instead. Any thread.
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes `text` as it is (no formatting), as the engine's "%s" form does.
void logText(const std::string& text);

// Whether a line reports a failure, by the forms the program's lines use for one
// ("-> error", "cannot", "failed", "missing key", "out of range", ...). The lines carry
// no level, so this is the one place that tells failures from the rest.
bool isFailureLine(const std::string& line);

// Replaces the sink; an empty function restores the default. Returns the previous one.
LogSink setLogSink(LogSink sink);

} // namespace engine
