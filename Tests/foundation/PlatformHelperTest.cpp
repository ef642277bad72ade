// PlatformHelper in a process without a Java VM (tools, these unit tests): the quiet
// stand-ins answer. The Java side itself is tested in the JVM tests.
#include "foundation/PlatformHelper.h"

#include "LogCapture.h"

#include "foundation/GameLogic.h"
#include "foundation/android/PlatformHelperImp.h"

#include <gtest/gtest.h>

namespace {

// setBuildNumber() and the flag on the GameLogic singleton change state that outlives a test
// object, so TearDown puts both back; otherwise a later test in the same process could start with
// build 57 or with the flag still true.
class PlatformHelperTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformHelper::init(); }
    void TearDown() override {
        PlatformHelper::setBuildNumber(1);
        GameLogic::getInstance()->_keepSessionOnResume = false;
    }
};

TEST_F(PlatformHelperTest, CaseMappingOfTheShippedScripts) {
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
    };
    // Each row maps the same mixed text both ways. One fixed distance between the cases is not
    // enough: Ё and ё lie outside the main Cyrillic runs, and Ł and ł are neighbouring code points
    // while Ó and ó are 0x20 apart.
    const Case cases[] = {
        {"Kirov", "kirov", "KIROV"},
        {"Привет Ёж", "привет ёж", "ПРИВЕТ ЁЖ"},
        {"Élan Ärger", "élan ärger", "ÉLAN ÄRGER"},
        {"Σοφία", "σοφία", "ΣΟΦΊΑ"},
        {"Łódź", "łódź", "ŁÓDŹ"},
        // Outside those scripts, and bytes that are no letters, stay as they are.
        {"😀 日本 1", "😀 日本 1", "😀 日本 1"},
        // An overlong form of "A" (C1 81) is not turned into a letter.
        {"\xC1\x81", "\xC1\x81", "\xC1\x81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlatformHelper::toLowerCase(c.text), c.lower);
        EXPECT_EQ(PlatformHelper::toUpperCase(c.text), c.upper);
    }
}

TEST_F(PlatformHelperTest, RegularExpressionsSearchOrMatchTheWholeText) {
    EXPECT_TRUE(PlatformHelper::regexContains("a Bad word", "bad", true));
    EXPECT_FALSE(PlatformHelper::regexContains("a Bad word", "bad", false));
    EXPECT_TRUE(PlatformHelper::regexMatches("abc123", "[a-z]+[0-9]+", false));
    EXPECT_FALSE(PlatformHelper::regexMatches("abc123!", "[a-z]+[0-9]+", false));
    // Capturing starts only here, so index 0 means that the bad pattern's own line is the first
    // one logged. The broken pattern counts as no match.
    LogCapture log;
    EXPECT_FALSE(PlatformHelper::regexMatches("x", "bad([", false));
    EXPECT_EQ(log.indexOfPrefix("PlatformHelper::regexMatches() -> bad pattern [bad([]"), 0);
}

TEST_F(PlatformHelperTest, EverythingElseGivesEmptyAnswersQuietly) {
    LogCapture log;
    PlatformHelper::setBuildNumber(57);
    EXPECT_EQ(PlatformHelper::getBuildNumber(), 57);
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1terminalID", "fallback"), "fallback");
    PlatformHelper::setKeychainValue("srv1terminalID", "t");
    // The value set just before is dropped: reading still gives the caller's fallback, not "t".
    // The build number above is kept.
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1terminalID", "fallback"), "fallback");
    EXPECT_EQ(PlatformHelper::getBundleID(), "");
    EXPECT_EQ(PlatformHelper::getDeviceInfo(), "");
    EXPECT_EQ(PlatformHelper::sealValue("pw"), "");
    EXPECT_FALSE(PlatformHelper::stringContainsEmoji("😀"));
    EXPECT_TRUE(PlatformHelper::addSkipBackupAttributeToItemAtPath("/tmp"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlatformHelperTest, ADialogStillKeepsTheSessionAndItsButtonRunsTheHandler) {
    int presses = 0;
    // Showing the dialog sets the flag but does not run the handler. The handler holds a reference
    // to presses, so the click has to come while this test is running.
    PlatformHelper::showDialog("Title", "Text", [&presses] { ++presses; });
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
    PlatformHelperImp::getInstance()->dialogButtonClick();
    EXPECT_EQ(presses, 1);
}

} // namespace
