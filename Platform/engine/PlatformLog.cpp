/*
 * Turns a priority, tag and text into one engine log line.
 */
#include "engine/PlatformLog.h"

#include "engine/Log.h"

namespace engine {

void platformLog(LogPriority priority, const char* tag, const char* text) {
    static const char kLetters[] = "??VDIWE";
    const int index = static_cast<int>(priority);
    // A value outside the enum gets '?' instead of an index past kLetters.
    const char letter = (index >= 2 && index <= 6) ? kLetters[index] : '?';
    log("%c/%s: %s", letter, tag ? tag : "", text ? text : "");
}

} // namespace engine
