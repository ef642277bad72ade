/*
 * Turns each reported text into one appended line, with log and set calls both ending in
 * appendLine. crashlytics_init builds the path in a static struct and returns that struct's
 * address as the context. appendLine drops calls carrying another pointer, so init has to succeed
 * first. One mutex covers both the path and the writing, which keeps lines from different threads
 * whole.
 */
#include "CrashReporter.h"

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* One reporter per process, as the real client has; static so that unloading the
 * library leaves nothing behind. */
struct CrashReporter {
    char path[4096];
};

static struct CrashReporter g_reporter;
static pthread_mutex_t g_mutex = PTHREAD_MUTEX_INITIALIZER;

static const char kFileName[] = "crashlytics.log";

void* crashlytics_init(void) {
    const char* dir = getenv("KVR_CRASHLYTICS_DIR");
    if (dir == NULL || dir[0] == '\0') {
        dir = ".";
    }
    const size_t dirLength = strlen(dir);
    /* dir is never empty here, so the index cannot wrap. "/tmp" gains a slash, "/tmp/" does not. */
    const int needsSlash = dir[dirLength - 1] != '/';
    void* result = &g_reporter;
    pthread_mutex_lock(&g_mutex);
    int written =
        snprintf(g_reporter.path, sizeof g_reporter.path, "%s%s%s", dir, needsSlash ? "/" : "", kFileName);
    /* snprintf returns the length it needed, so 4096 or more means a cut path. Emptying it also
       silences contexts handed out by an earlier init. */
    if (written < 0 || (size_t)written >= sizeof g_reporter.path) {
        g_reporter.path[0] = '\0';
        result = NULL;
    }
    pthread_mutex_unlock(&g_mutex);
    return result;
}

static void writeEscaped(FILE* file, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
        case '\\':
            fputs("\\\\", file);
            break;
        case '\n':
            fputs("\\n", file);
            break;
        case '\r':
            fputs("\\r", file);
            break;
        default:
            fputc(*c, file);
            break;
        }
    }
}

/* Opens the file per call: the lines are on disk at once, as a crash may follow. */
static void appendLine(void* ctx, const char* kind, const char* first, const char* separator,
                       const char* second) {
    if (ctx != &g_reporter) {
        return;
    }
    pthread_mutex_lock(&g_mutex);
    FILE* file = g_reporter.path[0] != '\0' ? fopen(g_reporter.path, "a") : NULL;
    if (file != NULL) {
        fputs(kind, file);
        fputc(' ', file);
        writeEscaped(file, first);
        /* A null separator means second is not read; crashlytics_log passes null for both. */
        if (separator != NULL) {
            fputs(separator, file);
            writeEscaped(file, second);
        }
        fputc('\n', file);
        fclose(file);
    }
    pthread_mutex_unlock(&g_mutex);
}

void crashlytics_log(void* ctx, const char* text) {
    if (text == NULL) {
        return;
    }
    appendLine(ctx, "log", text, NULL, NULL);
}

void crashlytics_set(void* ctx, const char* key, const char* value) {
    if (key == NULL || value == NULL) {
        return;
    }
    appendLine(ctx, "set", key, "=", value);
}
