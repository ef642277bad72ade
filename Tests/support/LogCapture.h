// Collects every engine log line while it lives, so a test can assert the exact
// lines the code wrote. Restores the previous sink when destroyed.
#pragma once

#include "engine/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        _previous = engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(_mutex);
            _lines.push_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(std::move(_previous)); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lines;
    }

    bool contains(const std::string& line) const { return indexOf(line) >= 0; }

    // Index of the first line equal to `line`, or -1.
    int indexOf(const std::string& line) const {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = std::find(_lines.begin(), _lines.end(), line);
        return it == _lines.end() ? -1 : static_cast<int>(it - _lines.begin());
    }

    // Index of the first line that starts with `prefix`, or -1.
    int indexOfPrefix(const std::string& prefix) const {
        std::lock_guard<std::mutex> lock(_mutex);
        for (size_t i = 0; i < _lines.size(); ++i) {
            if (_lines[i].compare(0, prefix.size(), prefix) == 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void clear() {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    engine::LogSink _previous;
};
