// Writes one file off the engine thread: the engine thread encodes into a stream,
// hands it over, and goes on; a thread of this object writes it to a temporary file,
// syncs it, renames it over the target and syncs the folder. When several buffers are
// handed over before the thread gets to them, only the newest is written: each is the
// whole file. Blocks are passed around, never copied, so after the first few hand-overs
// no memory is allocated or cleared.
// Owned by the class whose file it writes; `submit` and `flush` from one thread (the
// engine thread), the writing on its own thread, started at the first hand-over.
#pragma once

#include "foundation/DataStream.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class BackgroundFileWriter {
public:
    // `onFailure` runs on the writer's thread after a write that left the old file.
    explicit BackgroundFileWriter(std::function<void(const std::string& path)> onFailure);
    // Writes what is still waiting, then ends the thread.
    ~BackgroundFileWriter();

    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Takes the valid bytes of `stream` as the next content of `path`. `stream` comes back
    // rewound, holding a block of earlier hand-overs to encode the next content into.
    void submit(DataStream& stream, const std::string& path);
    // Returns once everything handed over is on disk (or failed); false when the last
    // write failed.
    bool flush();
    // True while a hand-over waits or is being written.
    bool isBusy() const;

private:
    void run();

    std::function<void(const std::string&)> _onFailure;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    DataStream _pending;
    std::string _pendingPath;
    bool _hasPending = false;
    bool _writing = false;
    bool _lastWriteFailed = false;
    bool _stopping = false;
    std::thread _thread;
};
