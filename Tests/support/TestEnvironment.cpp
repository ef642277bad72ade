// Every test program gets this listener, so the same isolation holds whichever
// tests a run selects. The pool is drained after each test, as the director does
// after each frame, so objects a test left autoreleased are freed before the leak
// check at exit.
#include "TestEnvironment.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace {

struct StrictLog {
    std::mutex mutex;
    bool armed = false;
    std::vector<std::string> failureLines;
    std::vector<std::string> expectedLines;
    std::vector<std::regex> expectedPatterns;
    std::vector<std::string> expectedPrefixes;
};

StrictLog& strictLog() {
    static StrictLog log;
    return log;
}

std::string& currentFolder() {
    static std::string folder;
    return folder;
}

// A random part that spells a failure word ("kvr-test-failtn") would make every log line
// naming the folder look like a failure: such a folder is drawn again.
std::string makeFolder(const char* name) {
    std::error_code error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string pattern = (std::filesystem::temp_directory_path(error) / name).string() + "-XXXXXX";
        char* made = mkdtemp(&pattern[0]);
        if (made == nullptr) {
            return std::string();
        }
        if (!engine::isFailureLine(made)) {
            return std::string(made) + "/";
        }
        std::filesystem::remove(made, error);
    }
    return std::string();
}

bool isExpected(const StrictLog& log, const std::string& line) {
    for (const std::string& expected : log.expectedLines) {
        if (expected == line) {
            return true;
        }
    }
    for (const std::string& prefix : log.expectedPrefixes) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    for (const std::regex& pattern : log.expectedPatterns) {
        if (std::regex_match(line, pattern)) {
            return true;
        }
    }
    return false;
}

// The crash reporter stand-in writes into the current folder unless told otherwise;
// a test program run by hand from an empty folder must leave it empty.
void giveCrashReporterAFolder() {
    static std::string folder;
    if (std::getenv("KVR_CRASHLYTICS_DIR") != nullptr || !folder.empty()) {
        return;
    }
    folder = makeFolder("kvr-test-crash");
    setenv("KVR_CRASHLYTICS_DIR", folder.c_str(), 0);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
}

class TestEnvironmentListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        currentFolder() = makeFolder("kvr-test");
        engine::FileUtils::setDefaultWritablePath(currentFolder());
        engine::FileUtils::getInstance()->setWritablePath(currentFolder());
        engine::Clock::setSource({});
        engine::Clock::setZoneOffsetSource({});
        engine::Random::presentation().seed(engine::Random::kDefaultSeed);
        engine::Random::simulation().seed(engine::Random::kDefaultSeed);
        {
            StrictLog& log = strictLog();
            std::lock_guard<std::mutex> lock(log.mutex);
            log.failureLines.clear();
            log.expectedLines.clear();
            log.expectedPatterns.clear();
            log.expectedPrefixes.clear();
            log.armed = true;
        }
        _previousSink = engine::setLogSink([](const std::string& line) {
            TestEnvironment::noteLine(line);
            std::fprintf(stderr, "%s\n", line.c_str());
        });
    }

    // Listeners end in reverse order, so this runs before the result is printed and
    // a failure added here still counts for the test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::AutoreleasePool::getInstance()->clear();
        engine::SingletonRegistry::resetAll();
        engine::AutoreleasePool::getInstance()->clear();
        engine::Clock::setSource({});
        engine::Clock::setZoneOffsetSource({});
        engine::setLogSink(std::move(_previousSink));
        reportUnexpectedLines();
        std::error_code ignored;
        std::filesystem::remove_all(currentFolder(), ignored);
        currentFolder().clear();
        engine::FileUtils::setDefaultWritablePath(std::string());
    }

    static void reportUnexpectedLines() {
        std::vector<std::string> unexpected;
        {
            StrictLog& log = strictLog();
            std::lock_guard<std::mutex> lock(log.mutex);
            log.armed = false;
            for (const std::string& line : log.failureLines) {
                if (!isExpected(log, line)) {
                    unexpected.push_back(line);
                }
            }
        }
        for (const std::string& line : unexpected) {
            ADD_FAILURE() << "unexpected failure line in the log (declare it with LogCapture::expect()):\n  " << line;
        }
    }

    engine::LogSink _previousSink;
};

const bool kRegistered = [] {
    giveCrashReporterAFolder();
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestEnvironmentListener());
    return true;
}();

} // namespace

std::string TestEnvironment::writablePath() { return currentFolder(); }

void TestEnvironment::noteLine(const std::string& line) {
    if (!engine::isFailureLine(line)) {
        return;
    }
    StrictLog& log = strictLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    if (log.armed) {
        log.failureLines.push_back(line);
    }
}

void TestEnvironment::expectLine(const std::string& line) {
    StrictLog& log = strictLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.expectedLines.push_back(line);
}

void TestEnvironment::expectPattern(const std::regex& pattern) {
    StrictLog& log = strictLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.expectedPatterns.push_back(pattern);
}

void TestEnvironment::expectPrefix(const std::string& prefix) {
    StrictLog& log = strictLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.expectedPrefixes.push_back(prefix);
}
