// Collects every engine log line while it lives, so a test can assert the exact
// lines the code wrote. Restores the previous sink when destroyed. Lines still reach
// the strict log of the test environment: a failure line (engine::isFailureLine)
// fails the running test unless it was declared with expect().
#pragma once

#include "TestEnvironment.h"
#include "engine/Log.h"

#include <algorithm>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        _previous = engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(_mutex);
            _lines.push_back(line);
            TestEnvironment::noteLine(line);
        });
    }
    ~LogCapture() { engine::setLogSink(std::move(_previous)); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lines;
    }

    // The running test may log `line` (exactly), or any line `pattern` matches whole.
    // Declared lines need not appear; assert them with contains() where they must.
    // Asking for a line (contains, indexOf, indexOfPrefix) declares it too: a test that
    // asserts a failure line is there, or is not, has said what it expects.
    static void expect(const std::string& line) { TestEnvironment::expectLine(line); }
    static void expect(const std::regex& pattern) { TestEnvironment::expectPattern(pattern); }

    bool contains(const std::string& line) const { return indexOf(line) >= 0; }

    // Index of the first line equal to `line`, or -1.
    int indexOf(const std::string& line) const {
        expect(line);
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = std::find(_lines.begin(), _lines.end(), line);
        return it == _lines.end() ? -1 : static_cast<int>(it - _lines.begin());
    }

    // How many lines equal `line` (declaring it, as contains does).
    size_t count(const std::string& line) const {
        expect(line);
        std::lock_guard<std::mutex> lock(_mutex);
        return static_cast<size_t>(std::count(_lines.begin(), _lines.end(), line));
    }

    // Index of the first line that starts with `prefix`, or -1.
    int indexOfPrefix(const std::string& prefix) const {
        TestEnvironment::expectPrefix(prefix);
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
