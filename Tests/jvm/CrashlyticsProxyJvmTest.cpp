/*
 * Runs CrashlyticsProxy::logError against a JVM and compares the calls recorded there, and the
 * captured log lines, with what each case expects. An activity is installed before each test; the
 * helper's activity and the recorded calls outlive a test, so they are reset after it.
 */
#include "foundation/android/CrashlyticsProxy.h"

#include "JvmEnvironment.h"
#include "LogCapture.h"

#include "engine/JniHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// An AppActivity object (never started) as the JNI helper's activity.
class CrashlyticsProxyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(JvmEnvironment::useBareActivity()); }
    // The exception check comes first, so it sees what the test left and not an effect of the
    // clean-up.
    void TearDown() override {
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::clearRecordedCalls();
    }
};

TEST_F(CrashlyticsProxyTest, LogErrorHandsTheTextToTheActivity) {
    // The empty text must still arrive, recorded as the bare prefix "crashlyticsLogError:". The
    // emoji matters because JNI's own modified UTF-8 writes it as two 3-byte surrogates, not as
    // these 4 bytes.
    const std::vector<std::string> texts = {
        "Device: test phone; OS 14; build 512", "",
        "\xD0\x9A\xD0\xBE\xD1\x80\xD0\xB0\xD0\xB1\xD0\xBB\xD1\x8C", // "Корабль": Cyrillic, 2 bytes each
        "name \xF0\x9F\x9A\xA2 and \xE2\x9A\x93", // an emoji (4 bytes, a surrogate pair in Java), a 3-byte sign
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE("text [" + text + "]");
        // Without this the second text would be compared with two recorded calls.
        JvmEnvironment::clearRecordedCalls();
        LogCapture log;
        CrashlyticsProxy::logError(text.c_str());
        EXPECT_EQ(JvmEnvironment::recordedCalls(), std::vector<std::string>{"crashlyticsLogError:" + text});
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(CrashlyticsProxyTest, ANullTextIsIgnored) {
    CrashlyticsProxy::logError(nullptr);
    EXPECT_TRUE(JvmEnvironment::recordedCalls().empty());
}

TEST_F(CrashlyticsProxyTest, WithoutAnActivityNothingIsCalled) {
    JvmEnvironment::resetJniHelper();
    LogCapture log;
    CrashlyticsProxy::logError("report");
    EXPECT_TRUE(JvmEnvironment::recordedCalls().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CrashlyticsProxyTest, AnActivityOfAnotherClassIsNotCalled) {
    jobject plain = JvmEnvironment::newObject("engine/EngineActivity");
    ASSERT_NE(plain, nullptr);
    engine::JniHelper::setActivity(plain);
    // The test's own reference goes before the call, so logError depends on what the helper holds.
    JvmEnvironment::env()->DeleteLocalRef(plain);
    LogCapture log;
    CrashlyticsProxy::logError("report");
    EXPECT_TRUE(JvmEnvironment::recordedCalls().empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"CrashlyticsProxy::logError() -> the activity is not an "
                                                    "[ru/dremolin/kvr/AppActivity]"});
}

TEST_F(CrashlyticsProxyTest, LogErrorFromAThreadTheJvmDoesNotKnowReachesTheActivity) {
    // A std::thread starts unattached, with no JNIEnv of its own. The join makes sure the call has
    // ended before the records are read.
    std::thread worker([] { CrashlyticsProxy::logError("from the engine thread"); });
    worker.join();
    EXPECT_EQ(JvmEnvironment::recordedCalls(), std::vector<std::string>{"crashlyticsLogError:from the engine thread"});
}

} // namespace
