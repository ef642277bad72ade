#include "foundation/KVLog.h"

#include "engine/Log.h"
#include "foundation/android/CrashlyticsProxy.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>

namespace {
// 16 KB; the last bytes stay free so a cut text is always terminated.
constexpr size_t kBufferSize = 16384;
static_assert(kBufferSize - 3 == static_cast<size_t>(kKVLogMaxChars) + 1, "the cut must leave room for the terminator");
} // namespace

void KVLog(const char* format, ...) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
    if (!buffer) {
        return;
    }
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A negative result means the format itself is bad: a larger buffer would not help.
    int written = std::vsnprintf(buffer.get(), kBufferSize - 3, format, copy);
    va_end(copy);
    va_end(args);
    if (written < 0) {
        engine::logText("KVLog() -> format error");
        CrashlyticsProxy::log("KVLog() -> format error");
        return;
    }
    engine::logText(buffer.get());
    CrashlyticsProxy::log(buffer.get());
}
