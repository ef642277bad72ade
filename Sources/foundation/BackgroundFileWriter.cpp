/*
 * Writes buffers to disk on one worker thread, started by the first submit(). submit() swaps the
 * caller's buffer into a single pending slot, and run() swaps it out and writes it with _mutex
 * released. _wake signals work or shutdown, _idle lets flush() see the end of a write.
 */
#include "foundation/BackgroundFileWriter.h"

#include "engine/FileUtils.h"

#include <utility>

BackgroundFileWriter::BackgroundFileWriter(std::function<void(const std::string& path)> onFailure)
    : _onFailure(std::move(onFailure)) {}

// A buffer still pending is written before the join returns, as run() tests _hasPending before it
// leaves.
BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void BackgroundFileWriter::submit(DataStream& stream, const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // A buffer still waiting is older than this one: it goes back to the caller unwritten.
        _pending.swap(stream);
        _pendingPath = path;
        _hasPending = true;
        if (!_thread.joinable()) {
            _thread = std::thread(&BackgroundFileWriter::run, this);
        }
    }
    stream.rewind();
    _wake.notify_one();
}

bool BackgroundFileWriter::flush() {
    std::unique_lock<std::mutex> lock(_mutex);
    // Both flags count: during a write the slot is already empty.
    _idle.wait(lock, [this] { return !_hasPending && !_writing; });
    return !_lastWriteFailed;
}

bool BackgroundFileWriter::isBusy() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _hasPending || _writing;
}

void BackgroundFileWriter::run() {
    DataStream writing;
    std::string path;
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _hasPending || _stopping; });
        if (!_hasPending) {
            return;
        }
        // The written block is handed back through the pending slot's next swap.
        writing.swap(_pending);
        path.swap(_pendingPath);
        _hasPending = false;
        _writing = true;
        lock.unlock();

        const bool ok =
            engine::FileUtils::writeBytesDurably(writing.getBytes(), static_cast<size_t>(writing.getLength()), path);
        if (!ok && _onFailure) {
            // Runs on the worker while _writing is still true, so calling flush() from it would
            // never return.
            _onFailure(path);
        }

        lock.lock();
        _writing = false;
        _lastWriteFailed = !ok;
        _idle.notify_all();
    }
}
