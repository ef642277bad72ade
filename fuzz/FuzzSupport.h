// Shared set-up of the fuzz targets: the decoders log every rejected input, which
// would drown the fuzzer's own output and slow it down, so the engine's log is
// silenced once at start.
#pragma once

#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

inline void silenceEngineLog() {
    engine::setLogSink([](const std::string&) {});
}

// A property the decoder promises; a violation is a crash the fuzzer reports.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                   \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
