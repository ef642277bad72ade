/*
 * Checks that CrashlyticsProxy passes log lines and key values on to a reporter library loaded at
 * run time. init() loads the library, each forwarded call ends as one line in crashlytics.log in
 * the folder named by the environment, and the tests read that file back. The folder must be set
 * before init(). When loading fails, or after reset(), calls are dropped without an error.
 */
#include "foundation/android/CrashlyticsProxy.h"

#include "LogCapture.h"
#include "TempDir.h"

#include "foundation/KVLog.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The crash reporter stand-in writes into the folder named by KVR_CRASHLYTICS_DIR,
// read when the reporter starts; each test gets a fresh folder.
class CrashlyticsProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A reporter still running from an earlier test would go on writing into the folder it
        // read when it started.
        CrashlyticsProxy::reset();
        // The final 1 replaces a value inherited from the shell. setenv copies the text, so the
        // pointer need not outlive the call.
        setenv("KVR_CRASHLYTICS_DIR", dir.path().c_str(), 1);
    }
    void TearDown() override {
        CrashlyticsProxy::reset();
        unsetenv("KVR_CRASHLYTICS_DIR");
    }

    std::string report() const { return dir.read("crashlytics.log"); }
    // The file appears with the first line written, so its absence proves that nothing was
    // received; report() alone is not used for that.
    bool reportExists() const { return std::ifstream(dir.file("crashlytics.log")).good(); }

    TempDir dir;
};

TEST_F(CrashlyticsProxyTest, TheStandInLibraryReceivesLogLinesAndKeys) {
    LogCapture log;
    CrashlyticsProxy::init();
    // Asserted because an inert proxy would make every later check fail for the same reason.
    ASSERT_TRUE(CrashlyticsProxy::isActive());
    CrashlyticsProxy::log("GameServer::onConnection() -> success[1]");
    CrashlyticsProxy::setValue("SupportID", "K-1042");
    // Empty text is still forwarded and leaves "log " with its trailing space, whereas a null
    // pointer is dropped.
    CrashlyticsProxy::log("");
    EXPECT_EQ(report(), "log GameServer::onConnection() -> success[1]\n"
                        "set SupportID=K-1042\n"
                        "log \n");
    // Neither a successful init() nor the forwarding itself adds lines to the program's own log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CrashlyticsProxyTest, KVLogLinesTravelWithTheCrashReport) {
    CrashlyticsProxy::init();
    LogCapture log;
    // One call reaches both the program's log and the reporter, with the format already filled in.
    KVLog("Config::setDebugLevel() -> %i", 3);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Config::setDebugLevel() -> 3"});
    EXPECT_EQ(report(), "log Config::setDebugLevel() -> 3\n");
}

TEST_F(CrashlyticsProxyTest, NullTextsAndKeysAreIgnored) {
    // The proxy must be active here, or the calls would be dropped for that reason and not because
    // of the nulls.
    CrashlyticsProxy::init();
    CrashlyticsProxy::log(nullptr);
    CrashlyticsProxy::setValue(nullptr, "value");
    CrashlyticsProxy::setValue("key", nullptr);
    CrashlyticsProxy::logError(nullptr);
    EXPECT_FALSE(reportExists());
}

TEST_F(CrashlyticsProxyTest, EachCallStaysOneLine) {
    CrashlyticsProxy::init();
    // Line breaks arrive as a backslash and a letter, and a backslash is doubled so that the two
    // cannot be confused. The equals sign in the value below stays as it is.
    CrashlyticsProxy::log("first\nsecond\r\\end");
    CrashlyticsProxy::setValue("multi\nline", "a=b");
    EXPECT_EQ(report(), "log first\\nsecond\\r\\\\end\n"
                        "set multi\\nline=a=b\n");
}

TEST_F(CrashlyticsProxyTest, AMissingLibraryOrEntryPointLeavesTheProxyInert) {
    LogCapture::expect("CrashlyticsProxy::init() -> library not loaded [libcrashlytics-missing.so]");
    LogCapture::expect("CrashlyticsProxy::init() -> entry point missing [libz.so.1]");
    struct Case {
        const char* library;
        const char* logLine;
    };
    const Case cases[] = {
        {"libcrashlytics-missing.so", "CrashlyticsProxy::init() -> library not loaded [libcrashlytics-missing.so]"},
        // A real library without the reporter's entry points.
        {"libz.so.1", "CrashlyticsProxy::init() -> entry point missing [libz.so.1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        LogCapture log;
        // The second pass needs no reset(), since a failed init() leaves the proxy inactive.
        CrashlyticsProxy::init(c.library);
        EXPECT_FALSE(CrashlyticsProxy::isActive());
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.logLine});
        CrashlyticsProxy::log("lost");
        CrashlyticsProxy::setValue("SupportID", "1");
        CrashlyticsProxy::logError("no activity either");
        EXPECT_FALSE(reportExists());
    }
}

TEST_F(CrashlyticsProxyTest, AfterResetNothingIsForwarded) {
    CrashlyticsProxy::init();
    CrashlyticsProxy::log("before");
    CrashlyticsProxy::reset();
    EXPECT_FALSE(CrashlyticsProxy::isActive());
    CrashlyticsProxy::log("after");
    CrashlyticsProxy::setValue("SupportID", "2");
    // The line sent before reset() stays in the file, and nothing follows it.
    EXPECT_EQ(report(), "log before\n");
}

TEST_F(CrashlyticsProxyTest, LinesFromSeveralThreadsStayWhole) {
    CrashlyticsProxy::init();
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    // Long lines make it more likely that overlapping writes show up as a broken line.
    const std::string text = "Worker::run() -> " + std::string(300, 'x');
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // The text is captured by reference, which holds because the threads are joined before it
        // goes out of scope.
        workers.emplace_back([&text] {
            for (int i = 0; i < kLines; ++i) {
                CrashlyticsProxy::log(text.c_str());
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::istringstream lines(report());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ASSERT_EQ(line, "log " + text) << "line " << count;
        ++count;
    }
    // Lost lines would leave the others whole, so the total of 4 times 200, or 800, is checked as
    // well.
    EXPECT_EQ(count, kThreads * kLines);
}

} // namespace
