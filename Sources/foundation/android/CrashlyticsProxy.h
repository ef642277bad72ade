// A thin forwarding layer to the crash reporter, a C library opened at run time, and
// to the app's Java activity for reports sent on purpose. When the library or one of
// its entry points is missing every call is a no-op. Static only; init() runs once
// from the native entry before anything else, the other calls come from any thread.
#pragma once

class CrashlyticsProxy {
public:
    // Opens "libcrashlytics.so" and starts the reporter.
    static void init();
    // The same with another library name (tests use it for missing or foreign ones).
    static void init(const char* libraryName);

    // Adds a line to the crash reporter's log; null is ignored. Only KVLog calls it.
    static void log(const char* text);
    // Hands a report to the activity's crashlyticsLogError(String); null is ignored.
    static void logError(const char* text);
    // Sets a crash-report custom key.
    static void setValue(const char* key, const char* value);

    static bool isActive();

    // Test only: closes the library; the proxy is inert until the next init().
    static void reset();

    static constexpr const char* kLibraryName = "libcrashlytics.so";
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";
    static constexpr const char* kLogErrorMethod = "crashlyticsLogError";
    static constexpr const char* kLogErrorSignature = "(Ljava/lang/String;)V";
};
