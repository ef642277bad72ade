/*
 * Checks that typed values stored under keys come back from memory, from disk, converted to
 * another type, or as the caller's default. Setters change only memory; the file in the writable
 * folder of FileUtils appears with flush(). Destroying the instance and asking for a new one plays
 * the part of a restart, since the new one has only the file to read.
 */
#include "engine/UserDefault.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is a singleton, so it is dropped first to keep values of an earlier test out
        // of this one.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        // The writable path names a folder that belongs to this fixture object, so it must not
        // outlive the test.
        FileUtils::destroyInstance();
    }

    TempDir dir;
    LogCapture log;
};

TEST_F(UserDefaultTest, ValuesSurviveAFlushAndARestart) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("token", "abc");
    store->setIntegerForKey("launches", 3);
    store->setBoolForKey("music", true);
    store->setFloatForKey("volume", 0.7f);
    // A key deleted before the flush must not reach the file; the read after the restart gets its
    // default, -1.
    store->setIntegerForKey("gone", 1);
    store->deleteValueForKey("gone");
    EXPECT_FALSE(dir.exists(UserDefault::kFileName));
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(dir.exists("UserDefault.plist"));
    EXPECT_FALSE(dir.exists("UserDefault.plist.tmp"));

    UserDefault::destroyInstance();
    // The old pointer died with the instance and has to be fetched again.
    store = UserDefault::getInstance();
    EXPECT_EQ(store->getStringForKey("token", "none"), "abc");
    EXPECT_EQ(store->getIntegerForKey("launches", 0), 3);
    EXPECT_TRUE(store->getBoolForKey("music", false));
    // The comparison is exact, so the float must survive being written and read without any
    // rounding loss.
    EXPECT_EQ(store->getFloatForKey("volume", 0.0f), 0.7f);
    EXPECT_EQ(store->getIntegerForKey("gone", -1), -1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaultOtherKindsAreConverted) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getStringForKey("missing", "fallback"), "fallback");
    EXPECT_EQ(store->getIntegerForKey("missing", 0), 0);
    EXPECT_EQ(store->getIntegerForKey("missing", 9), 9);
    EXPECT_TRUE(store->getBoolForKey("missing", true));
    EXPECT_EQ(store->getFloatForKey("missing", 2.5f), 2.5f);

    store->setStringForKey("number", "42abc");
    EXPECT_EQ(store->getIntegerForKey("number", 0), 42);
    // A stored 0 counts as a value: it reads as false even though the default is true.
    store->setIntegerForKey("count", 0);
    EXPECT_FALSE(store->getBoolForKey("count", true));
    EXPECT_EQ(store->getStringForKey("count", ""), "0");
}

TEST_F(UserDefaultTest, LoadsFromTheWritableFolderOfItsFirstUse) {
    UserDefault* store = UserDefault::getInstance(); // created before the folder is known
    TempDir later;
    later.write("UserDefault.plist", "<plist version=\"1.0\"><dict><key>k</key><string>v</string></dict></plist>");
    FileUtils::getInstance()->setWritablePath(later.path());
    // The file is read at this first access, not in getInstance(); loading at creation would have
    // looked in the fixture's empty folder and missed the key.
    EXPECT_EQ(store->getStringForKey("k", ""), "v");
}

TEST_F(UserDefaultTest, BrokenFileStartsEmptyWithALogLine) {
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*kvr-test-\w+/UserDefault\.plist\])re"));
    // The key has no value and the plist element is never closed, so the whole file is rejected
    // and the default comes back.
    dir.write("UserDefault.plist", "<plist><dict><key>k</key></dict>");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("k", "default"), "default");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"engine::FileUtils::getValueMapFromFile() -> bad property list [" +
                                                     dir.file("UserDefault.plist") + "]"}));
}

} // namespace
