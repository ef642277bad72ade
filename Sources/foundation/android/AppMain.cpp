// The native entry: the engine's Java activity calls it once, on the Java thread
// that loaded the library, before the engine starts its loop.
#include "engine/EngineEntry.h"
#include "engine/PlatformLog.h"
#include "foundation/GameApplication.h"
#include "foundation/android/CrashlyticsProxy.h"

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the object is owned by the engine.
extern "C" void engineApplicationMain(JNIEnv* /*env*/) {
    engine::platformLog(engine::LogPriority::Debug, "main", __func__);
    CrashlyticsProxy::init();
    // The engine's application base registers the object; it lives until the process ends.
    new GameApplication();
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
