/* The crash reporter stand-in: the three C entry points the program opens at run
 * time. Instead of sending reports it appends one line per call to "crashlytics.log"
 * in the folder named by KVR_CRASHLYTICS_DIR (the current folder when unset), so a
 * test or a developer can read what the crash report would carry:
 *   "log <text>" and "set <key>=<value>".
 * Backslash, line feed and carriage return in a text are written as "\\", "\n" and
 * "\r", so each call stays one line. Any thread; calls are serialised. */
#ifndef KVR_CRASH_REPORTER_H
#define KVR_CRASH_REPORTER_H

#ifdef __cplusplus
extern "C" {
#endif

/* Reads KVR_CRASHLYTICS_DIR and returns the reporter's context, or NULL when the
 * folder name is too long. Calling it again starts over with the current folder. */
void* crashlytics_init(void);
void crashlytics_log(void* ctx, const char* text);
void crashlytics_set(void* ctx, const char* key, const char* value);

#ifdef __cplusplus
}
#endif

#endif
