// The device's own log (priority, tag, text), as the phone's system log takes it.
// Headless, it goes to the engine log as "<P>/<tag>: <text>". Any thread.
#pragma once

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

void platformLog(LogPriority priority, const char* tag, const char* text);

} // namespace engine
