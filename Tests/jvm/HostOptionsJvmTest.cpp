// The host's command line. Compiled here with the rest of the host's code that tests
// can reach without starting a second program.
#include "HostOptions.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An empty path stays empty: adding the slash would turn it into "/", the root folder. "/a"
// becomes "/a/", and "/a/" or the root itself is not given a second slash. The empty() test has to
// come first, as back() on an empty string is undefined.
std::string withSlash(std::string folder) { return folder.empty() || folder.back() == '/' ? folder : folder + "/"; }

// Puts a program name in slot 0, where a real argv has it, so the listed arguments start at index
// 1. The vector is a copy, so the insert leaves a caller's table row as it was. No null pointer
// closes the array, unlike main's argv: the count alone marks its end.
bool parse(HostOptions& options, std::vector<const char*> args) {
    args.insert(args.begin(), "kvr-host");
    return options.parse(static_cast<int>(args.size()), args.data());
}

TEST(HostOptionsTest, DefaultsRunFiveSecondsInRealTimeOnTheSampleData) {
    HostOptions options;
    ASSERT_TRUE(parse(options, {}));
    EXPECT_EQ(options.seconds, 5.0);
    EXPECT_FALSE(options.fast);
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.dataDir, std::string(KVR_SAMPLE_DIR) + "/");
    EXPECT_EQ(options.writableDir, HostOptions::defaultWritableDir());
    EXPECT_EQ(options.width, 1920);
    EXPECT_EQ(options.height, 1080);
}

TEST(HostOptionsTest, EveryOptionIsTaken) {
    HostOptions options;
    ASSERT_TRUE(parse(options, {"--seconds", "2.5", "--fast", "--data", "/data/kvr", "--writable", "/tmp/kvr/",
                                "--window", "2436x1125"}));
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_TRUE(options.fast);
    // The two folders differ in their last character on purpose: a missing slash is added, one
    // already there is not doubled.
    EXPECT_EQ(options.dataDir, "/data/kvr/");
    EXPECT_EQ(options.writableDir, "/tmp/kvr/");
    EXPECT_EQ(options.width, 2436);
    EXPECT_EQ(options.height, 1125);
}

TEST(HostOptionsTest, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // A message quotes the refused value, or the option's name when its value is missing or empty.
    // "5s" starts with a good number, so the whole text has to be read as one, and 99999999999
    // does not fit a 32-bit int.
    const Case cases[] = {
        {{"--frames"}, "unknown option [--frames]"},
        {{"--seconds"}, "missing value for [--seconds]"},
        {{"--seconds", "-1"}, "bad number of seconds [-1]"},
        {{"--seconds", "5s"}, "bad number of seconds [5s]"},
        {{"--seconds", "nan"}, "bad number of seconds [nan]"},
        {{"--window", "1920"}, "bad window size, expected WxH [1920]"},
        {{"--window", "1920x"}, "bad window size, expected WxH [1920x]"},
        {{"--window", "0x1080"}, "bad window size, expected WxH [0x1080]"},
        {{"--window", "-5x10"}, "bad window size, expected WxH [-5x10]"},
        {{"--window", "99999x10"}, "bad window size, expected WxH [99999x10]"},
        {{"--data", ""}, "empty folder for [--data]"},
        {{"--pictures", ""}, "empty folder for [--pictures]"},
        {{"--screenshot-every", "0"}, "bad number of frames [0]"},
        {{"--screenshot-every", "-3"}, "bad number of frames [-3]"},
        {{"--screenshot-every", "2.5"}, "bad number of frames [2.5]"},
        {{"--screenshot-every", "99999999999"}, "bad number of frames [99999999999]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        HostOptions options;
        EXPECT_FALSE(parse(options, c.args));
        EXPECT_EQ(options.error(), c.error);
    }
}

TEST(HostOptionsTest, PicturesGoIntoTheWritableFolderUnlessAFolderIsGiven) {
    HostOptions options;
    ASSERT_TRUE(parse(options, {"--writable", "/tmp/kvr"}));
    EXPECT_EQ(options.picturesDir, "/tmp/kvr/pictures/");
    // Zero is the value when the option is not given; the same 0 typed on the command line is
    // refused, as the table above shows.
    EXPECT_EQ(options.screenshotEvery, 0);

    HostOptions given;
    ASSERT_TRUE(parse(given, {"--pictures", "/tmp/shots", "--screenshot-every", "30"}));
    EXPECT_EQ(given.picturesDir, "/tmp/shots/");
    EXPECT_EQ(given.screenshotEvery, 30);
}

TEST(HostOptionsTest, FoldersGivenRelativeAreTakenFromTheCurrentFolder) {
    const std::string here = withSlash(std::filesystem::current_path().string());
    HostOptions options;
    // The paths are made absolute and their dots resolved. With /w/t as the current folder,
    // "run/./writable" becomes /w/t/run/writable/ and "../shots" becomes /w/shots/.
    ASSERT_TRUE(parse(options, {"--data", "sample", "--writable", "run/./writable", "--pictures", "../shots"}));
    EXPECT_EQ(options.dataDir, here + "sample/");
    EXPECT_EQ(options.writableDir, here + "run/writable/");
    EXPECT_EQ(options.picturesDir, withSlash(std::filesystem::current_path().parent_path().string()) + "shots/");
}

TEST(HostOptionsTest, TheWritableFolderFollowsTheCacheFolder) {
    const char* savedCache = std::getenv("XDG_CACHE_HOME");
    // The value is copied because setenv() may invalidate what getenv() returned. Later the old
    // pointer is only compared with null, to tell an unset variable from an empty one.
    const std::string cache = savedCache ? savedCache : "";
    setenv("XDG_CACHE_HOME", "/var/cache/me", 1);
    EXPECT_EQ(HostOptions::defaultWritableDir(), "/var/cache/me/kvr-host/");
    unsetenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        std::string expected = home;
        if (expected.back() != '/')
            expected += '/';
        EXPECT_EQ(HostOptions::defaultWritableDir(), expected + ".cache/kvr-host/");
    }
    // If the variable was not set at the start, the unsetenv() above has already restored that
    // state. The checks before this are EXPECTs, so a failed one still gets here.
    if (savedCache != nullptr) {
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
}

} // namespace
