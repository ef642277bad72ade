/*
 * Checks the parts of Helper that need no node tree: typed access to value maps, time zone and
 * duration handling, text formatting and parsing, file names, images and downloads. Most tests run
 * a table of inputs with their expected results through one function. The download tests start a
 * small HTTP server on a thread of its own, and the replies reach the callbacks only while
 * runFramesUntil drives the engine's scheduler. Clock, time zone and engine singletons are state
 * of the whole process, so the fixture sets them before each test and puts them back after it.
 */
#include "foundation/Helper.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "foundation/LocalizationSystem.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace {

using Lines = std::vector<std::string>;

// Every test runs with a fixed device clock, its own resource folder holding a tiny
// strings table, and the process time zone, engine singletons and HTTP client restored
// afterwards.
class HelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        // getenv returns a pointer that a later setenv can make stale, so the text is copied. The
        // flag keeps an unset TZ apart from an empty one, since the two are restored differently.
        const char* tz = std::getenv("TZ");
        _hadZone = tz != nullptr;
        _savedZone = tz ? tz : "";
        // Mid-January, away from any daylight-saving change.
        engine::Clock::setSource([] { return int64_t{1705312800} * 1000000; });
        // Helper keeps the zone it first worked out, so a value from an earlier test has to be
        // dropped here.
        Helper::resetTimeZone();

        dir.write("localizable/en/Localizable.strings", "\"LS_TIME_SHORT_SECONDS\" = \"s\";\n"
                                                        "\"LS_TIME_SHORT_MINUTES\" = \"m\";\n"
                                                        "\"LS_TIME_SHORT_HOURS\" = \"h\";\n"
                                                        "\"LS_TIME_SHORT_DAYS\" = \"d\";\n");
        dir.write("name_filter.txt", "");
        dir.write("bad_filter.txt", "");
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(dir.path());
        // File lookups are cached; without the purge, a name found in a former test's folder could
        // still resolve to it. The localization instance goes next, so that its next use reads the
        // table written above.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        LocalizationSystem::destroyInstance();
    }

    void TearDown() override {
        // The HTTP client goes before the director, whose scheduler delivers its callbacks.
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        engine::FileUtils::destroyInstance();
        if (_hadZone) {
            setenv("TZ", _savedZone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Changing the variable alone does not oblige the C library to notice; tzset makes it read
        // TZ again.
        tzset();
        Helper::resetTimeZone();
        engine::Clock::setSource(nullptr);
    }

    // Both steps are needed: setenv alone would leave Helper with the zone it has already kept.
    static void setZone(const char* posixZone) {
        setenv("TZ", posixZone, 1);
        Helper::resetTimeZone();
    }

    // Runs engine frames until `done` reaches `expected` or a generous safety limit;
    // the callbacks arrive on this (the engine) thread.
    static void runFramesUntil(const std::atomic<int>& done, int expected) {
        // The steady clock runs on its own, unaffected by the fixed engine clock. Reaching the
        // limit is not reported here, so callers check the counter themselves afterwards.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (done.load() < expected && std::chrono::steady_clock::now() < limit) {
            engine::Director::getInstance()->getScheduler()->update(0.0f);
            // The short pause leaves processor time to the network threads between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    TempDir dir;

private:
    bool _hadZone = false;
    std::string _savedZone;
};

// ---- Accessors ----

TEST_F(HelperTest, AccessorsConvertByTheValueRules) {
    struct Case {
        const char* name;
        Variant value;
        int asInt;
        float asFloat;
        bool asBool;
        std::string asString;
    };
    // As a bool, the strings "0" and "false" are false while "no" is true, although it reads as 0
    // in a number. Fractions are cut toward zero, so -2.9 becomes -2. A byte turns into its
    // character as text. Empty values and containers give 0, false or an empty string and not the
    // default, because the key is there.
    const Case cases[] = {
        {"string with trailing letters", Variant("42abc"), 42, 42.0f, true, "42abc"},
        {"string 0", Variant("0"), 0, 0.0f, false, "0"},
        {"string false", Variant("false"), 0, 0.0f, false, "false"},
        {"string no", Variant("no"), 0, 0.0f, true, "no"},
        {"string 2.75", Variant("2.75"), 2, 2.75f, true, "2.75"},
        {"double 2.9", Variant(2.9), 2, 2.9f, true, "2.8999999999999999"},
        {"double -2.9", Variant(-2.9), -2, -2.9f, true, "-2.8999999999999999"},
        {"float 1.5", Variant(1.5f), 1, 1.5f, true, "1.5000000"},
        {"true", Variant(true), 1, 1.0f, true, "true"},
        {"false", Variant(false), 0, 0.0f, false, "false"},
        {"integer -5", Variant(-5), -5, -5.0f, true, "-5"},
        {"integer 2", Variant(2), 2, 2.0f, true, "2"},
        {"byte 65", Variant(static_cast<unsigned char>(65)), 65, 65.0f, true, "A"},
        {"unsigned 7", Variant(7u), 7, 7.0f, true, "7"},
        {"none", Variant(), 0, 0.0f, false, ""},
        {"vector", Variant(VariantVector{Variant(1)}), 0, 0.0f, false, ""},
        {"map", Variant(VariantMap{{"a", Variant(1)}}), 0, 0.0f, false, ""},
    };
    for (const Case& c : cases) {
        const VariantMap map = {{"k", c.value}};
        // The defaults passed here differ from every expected result, and the bool default is the
        // opposite of it, so an accessor that wrongly fell back to its default would be noticed.
        EXPECT_EQ(Helper::getMapInt(map, "k", 99), c.asInt) << c.name;
        EXPECT_FLOAT_EQ(Helper::getMapFloat(map, "k", 99.0f), c.asFloat) << c.name;
        EXPECT_EQ(Helper::getMapBool(map, "k", !c.asBool), c.asBool) << c.name;
        EXPECT_EQ(Helper::getMapString(map, "k", "default"), c.asString) << c.name;
    }
}

TEST_F(HelperTest, AMissingKeyGivesTheDefault) {
    const VariantMap map = {{"present", Variant(3)}};
    EXPECT_EQ(Helper::getMapInt(map, "missing", 0), 0);
    EXPECT_EQ(Helper::getMapInt(map, "missing", -7), -7);
    EXPECT_FLOAT_EQ(Helper::getMapFloat(map, "missing", 2.5f), 2.5f);
    EXPECT_TRUE(Helper::getMapBool(map, "missing", true));
    EXPECT_EQ(Helper::getMapString(map, "missing", "none"), "none");
    // Addresses are compared, not contents: the caller must get the very object it passed as the
    // default, not an equal empty copy.
    EXPECT_EQ(&Helper::getMapMap(map, "missing", engine::ValueMapNull), &engine::ValueMapNull);
    EXPECT_EQ(&Helper::getMapVector(map, "missing", engine::ValueVectorNull), &engine::ValueVectorNull);
}

// The references point into the map, so they hold only as long as the map and that entry do. A key
// whose value is of another kind counts like a missing one and gives the default.
TEST_F(HelperTest, ContainerAccessorsReturnReferencesIntoTheMapOrTheDefault) {
    const VariantMap map = {{"caps", Variant(VariantMap{{"0", Variant(1)}})},
                            {"ships", Variant(VariantVector{Variant(5)})},
                            {"number", Variant(4)}};
    const VariantMap& caps = Helper::getMapMap(map, "caps", engine::ValueMapNull);
    EXPECT_EQ(&caps, &map.at("caps").asValueMap()) << "no copy";
    const VariantVector& ships = Helper::getMapVector(map, "ships", engine::ValueVectorNull);
    EXPECT_EQ(&ships, &map.at("ships").asValueVector()) << "no copy";

    // A default of its own shows that the caller's object comes back and not the shared null map.
    const VariantMap ownDefault = {{"d", Variant(1)}};
    EXPECT_EQ(&Helper::getMapMap(map, "number", ownDefault), &ownDefault);
    EXPECT_EQ(&Helper::getMapMap(map, "ships", ownDefault), &ownDefault);
    EXPECT_EQ(&Helper::getMapVector(map, "caps", engine::ValueVectorNull), &engine::ValueVectorNull);
}

TEST_F(HelperTest, ConvertsVectors) {
    EXPECT_EQ(Helper::toValueVector({3, -1}), (VariantVector{Variant(3), Variant(-1)}));
    // Elements convert by the same rules as the accessors: "7" is parsed, 2.5 is cut to 2 and true
    // becomes 1.
    EXPECT_EQ(Helper::toIntVector({Variant("7"), Variant(2.5), Variant(true)}), (std::vector<int>{7, 2, 1}));
    EXPECT_EQ(Helper::toStringVector({Variant(7), Variant(false), Variant("x")}),
              (std::vector<std::string>{"7", "false", "x"}));
}

TEST_F(HelperTest, NamesTheKinds) {
    // The position in this array is the numeric value of the kind, so a kind inserted into the
    // enum shifts the rows after it. The last index, 11, lies past the known kinds and must give
    // UNKNOWN.
    const char* const names[] = {"NONE",    "BYTE",   "INTEGER", "UNSIGNED", "FLOAT",       "DOUBLE",
                                 "BOOLEAN", "STRING", "VECTOR",  "MAP",      "INT_KEY_MAP", "UNKNOWN"};
    for (int kind = 0; kind <= 11; ++kind) {
        EXPECT_EQ(Helper::toString(static_cast<Variant::Type>(kind)), names[kind]) << "kind " << kind;
    }
}

TEST_F(HelperTest, PrintsValueTreesToTheEngineLog) {
    LogCapture log;
    // The level is printed in two digits, followed by two spaces and one more per level. Children
    // are one level deeper, and vector elements use their index as the name.
    Helper::printValue(Variant(VariantVector{Variant(4), Variant(5)}), 1, "ids");
    EXPECT_EQ(log.lines(), (Lines{"01   ids:<vector>", "02    0:4", "02    1:5"}));

    log.clear();
    // The frame counts both entries, yet only one is printed, as an entry without a value gives no
    // line. That also keeps the result independent of the map's iteration order.
    Helper::printValueMap({{"m", Variant(VariantIntMap{{7, Variant("x")}})}, {"gone", Variant()}});
    EXPECT_EQ(log.lines(),
              (Lines{"----------[2]---------->", "01   m:<map>", "02    7:x", "<---------[2]-----------"}));
}

// ---- Time ----

TEST_F(HelperTest, CurrentTimeReadsTheEngineClock) {
    // One microsecond short of the next second: the time is cut to whole seconds, not rounded.
    engine::Clock::setSource([] { return int64_t{1700000000} * 1000000 + 999999; });
    EXPECT_EQ(Helper::GetCurrentTime(), 1700000000);
}

TEST_F(HelperTest, TheTimeZoneIsInWholeHoursTruncatedTowardZero) {
    struct Case {
        const char* posixZone; // POSIX writes offsets west of UTC as positive
        int hours;
    };
    // The sign is turned round, so "XST-3" means three hours ahead of UTC. Half hours are dropped
    // toward zero: 5:30 gives 5, and 3:30 behind gives -3 and not -4.
    const Case cases[] = {{"UTC0", 0}, {"XST-3", 3}, {"IST-5:30", 5}, {"NST+3:30", -3}, {"AAA+10", -10}};
    for (const Case& c : cases) {
        setZone(c.posixZone);
        EXPECT_EQ(Helper::getTimeZone(), c.hours) << c.posixZone;
    }
}

TEST_F(HelperTest, TheTimeZoneIsKeptAfterTheFirstCall) {
    setZone("XST-3");
    EXPECT_EQ(Helper::getTimeZone(), 3);
    // setenv is used directly here, without the reset that setZone makes, so the zone of 3 must
    // still hold.
    setenv("TZ", "AAA+10", 1);
    EXPECT_EQ(Helper::getTimeZone(), 3);
    // 2 - 3 = -1, which wraps to 23. The zone now in TZ would have given 12.
    EXPECT_EQ(Helper::hoursToGmt(2), 23);
}

TEST_F(HelperTest, NormalizesHoursIntoTheDay) {
    // The remainder of a negative number is negative in C++, so a plain % 24 would turn -25 into
    // -1; the result has to be brought back into 0 to 23.
    const int cases[][2] = {{-1, 23}, {49, 1}, {0, 0}, {24, 0}, {-25, 23}, {23, 23}};
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::normalizeHours(c[0]), c[1]) << c[0];
    }
    setZone("UTC0");
    EXPECT_EQ(Helper::hoursToGmt(5), 5);
}

// ---- Text ----

TEST_F(HelperTest, DurationsUseTheShortUnitWords) {
    struct Case {
        int seconds;
        const char* text;
    };
    // At most two units are shown, and the rest is dropped: 200000 seconds are 2 days and 27200
    // left over, which is 7 whole hours. A zero second unit stays visible, as in "1h 0m". Negative
    // values stay in seconds.
    const Case cases[] = {
        {-5, "-5s"},     {0, "0s"},          {59, "59s"},      {60, "1m"},       {3599, "59m"},
        {3600, "1h 0m"}, {86399, "23h 59m"}, {86400, "1d 0h"}, {90000, "1d 1h"}, {200000, "2d 7h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::SecondsToTimeString(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(HelperTest, ShortNumbers) {
    struct Case {
        int n;
        const char* text;
    };
    // Thousands are cut, so 999999 stays at 999K. From one million up to ten million two decimals
    // are rounded, which is how 9999999 becomes "10.00M"; from ten million on, whole millions are
    // cut again. Negative numbers are not shortened.
    const Case cases[] = {{999, "999"},      {-5000, "-5000"},   {1000, "1K"},       {1500, "1K"},
                          {999999, "999K"},  {1000000, "1.00M"}, {1234567, "1.23M"}, {9999999, "10.00M"},
                          {10000000, "10M"}, {12345678, "12M"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::toStringShort(c.n), c.text) << c.n;
    }
}

TEST_F(HelperTest, ThousandsAreGroupedWithSpaces) {
    struct Case {
        int n;
        const char* text;
    };
    // No space may stand between the minus sign and the first group, as -100 and -123456 show.
    // INT_MIN is included because its positive counterpart does not fit into an int.
    const Case cases[] = {{1234567, "1 234 567"}, {999, "999"}, {-123456, "-123 456"},      {-100, "-100"},
                          {1000, "1 000"},        {0, "0"},     {INT_MIN, "-2 147 483 648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::IntToThousandString(c.n), c.text) << c.n;
    }
}

TEST_F(HelperTest, TrimsOnlySpaces) {
    EXPECT_EQ(Helper::trimString("  a "), "a");
    EXPECT_EQ(Helper::trimString("   "), "");
    // Tabs and line breaks are not spaces here and stay at both ends.
    EXPECT_EQ(Helper::trimString("\ta b\n"), "\ta b\n");
}

// The limit counts characters, not bytes: two of the letters take four bytes, and cutting after
// two bytes would leave only one. A limit at or above the length returns the text unchanged.
TEST_F(HelperTest, TruncatesByCodePoints) {
    const std::string word = "\xD0\x9A\xD0\xB8\xD1\x82"; // "Кит": three letters, six bytes
    EXPECT_EQ(Helper::truncateString(word, 2), "\xD0\x9A\xD0\xB8");
    EXPECT_EQ(Helper::truncateString(word, 3), word);
    EXPECT_EQ(Helper::truncateString(word, 10), word);
    EXPECT_EQ(Helper::truncateString("a\xF0\x9F\x9A\xA2z", 2), "a\xF0\x9F\x9A\xA2") << "a four-byte character";
    EXPECT_EQ(Helper::truncateString("abc", 0), "");
}

// The bytes of the Cyrillic letters must pass through untouched; changing them one by one could
// break the UTF-8 sequence.
TEST_F(HelperTest, ChangesTheCaseOfAsciiLettersOnly) {
    EXPECT_EQ(Helper::toLowerCaseString("AbZ-\xD0\x9A"), "abz-\xD0\x9A");
    EXPECT_EQ(Helper::toUpperCaseString("abz-\xD0\xBA"), "ABZ-\xD0\xBA");
}

TEST_F(HelperTest, TokenizeDropsEmptyPieces) {
    struct Case {
        const char* text;
        const char* delimiter;
        std::vector<std::string> pieces;
    };
    // A delimiter of several characters is matched as a whole. An empty delimiter cannot split
    // anything, so the whole text comes back as one piece.
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}}, {",a,", ",", {"a"}}, {"", ",", {}}, {"one;;two;;", ";;", {"one", "two"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::Tokenize(c.text, c.delimiter), c.pieces) << c.text;
    }
    EXPECT_EQ(Helper::tokenize(U"x\u041Ay\u041A\u041A", U"\u041A"), (std::vector<std::u32string>{U"x", U"y"}));
}

TEST_F(HelperTest, ParsesKeyValueText) {
    // Each line is split at its first separator, so the value "x=y" keeps its own. Quotes are
    // taken off, even an opening one that is never closed, while spaces are kept on both sides.
    // Lines without a separator are skipped, and a repeated key takes the later value.
    const std::string text = "key=value\n"
                             "\"quoted\"=x=y\n"
                             "no separator\n"
                             "\n"
                             "spaced = kept \n"
                             "open=\"to the end\n"
                             "key=later\n";
    const std::unordered_map<std::string, std::string> expected = {
        {"key", "later"}, {"quoted", "x=y"}, {"spaced ", " kept "}, {"open", "to the end"}};
    EXPECT_EQ(Helper::parseKeyValueText(text, "=", "\n"), expected);
}

// ---- Files ----

TEST_F(HelperTest, OutsideNamesMustStayInsideTheirFolder) {
    // Only a component that is exactly two dots counts as a step upward, so "a..b.png" and "..png"
    // pass. Backslashes separate like slashes, and a drive letter makes a name absolute. The last
    // row gives its length explicitly, because a plain literal would end at the zero byte.
    const std::pair<std::string, bool> cases[] = {
        {"bb.png", true},
        {"sub/bb.png", true},
        {"a..b.png", true},
        {"..png", true},
        {"", false},
        {"/etc/passwd", false},
        {"\\share\\x", false},
        {"C:\\x.png", false},
        {"../x", false},
        {"a/../../b", false},
        {"a\\..\\b", false},
        {"..", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::isNameInsideFolder(c.first), c.second) << c.first;
    }
}

TEST_F(HelperTest, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    // The scheme has to stand at the very start and be followed by a colon and two slashes: a
    // leading space, a missing pair of slashes or a longer scheme such as "httpsx" is refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://any.example/news?lang=en", true},
        {"http://10.0.0.7:8080/", true},
        {"javascript:alert(document.cookie)", false},
        {"file:///data/data/app/options.plist", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"data:text/html,<script>x</script>", false},
        {"market://details?id=x", false},
        {" https://lead.example", false},
        {"http:host.example", false},
        {"httpsx://host.example", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::isWebAddress(c.first), c.second) << c.first;
    }
}

TEST_F(HelperTest, ListsAFolderWithoutItselfAndItsParent) {
    LogCapture::expect("engine::FileUtils -> file not found [missing]");
    dir.write("packs/a.txt", "a");
    dir.write("packs/sub/b.txt", "b");
    std::vector<std::string> files = Helper::listFiles("packs//");
    // The order in which a folder is read is not defined, so the names are sorted before
    // comparing.
    std::sort(files.begin(), files.end());
    const std::string root = dir.path() + "packs/";
    // Results are full paths with the doubled slash reduced to one. A subfolder ends in a slash
    // and its contents are not listed.
    EXPECT_EQ(files, (std::vector<std::string>{root + "a.txt", root + "sub/"}));
    EXPECT_TRUE(Helper::listFiles("missing").empty());
    EXPECT_TRUE(Helper::listFiles(dir.path() + "packs/a.txt").empty()) << "a file is no folder";
}

// A PNG file written by hand (signature, IHDR, one zlib IDAT, IEND): 8-bit RGBA,
// filter 0 on every row, pixel bytes counting up from 0.
std::string pngBytes(int width, int height) {
    // PNG stores its numbers with the most significant byte first; the cast keeps the lowest eight
    // bits of each shift.
    auto be32 = [](std::string& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += static_cast<char>(v >> shift);
        }
    };
    // The length counts the data alone, while the checksum covers the type and the data. Mixing
    // these up would make readers reject the chunk.
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        const std::string typed = std::string(type, 4) + data;
        out += typed;
        be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
    };
    std::string header;
    be32(header, static_cast<uint32_t>(width));
    be32(header, static_cast<uint32_t>(height));
    // The explicit length of 5 keeps the zero bytes, at which a plain literal would stop.
    header += std::string("\x08\x06\x00\x00\x00", 5); // depth 8, RGBA, deflate, filter 0, no interlace
    std::string raw;
    unsigned char next = 0;
    for (int y = 0; y < height; ++y) {
        // Every row starts with its filter byte, which is not part of the pixels and does not
        // advance the counter.
        raw += '\0';
        for (int x = 0; x < width * 4; ++x) {
            raw += static_cast<char>(next++);
        }
    }
    // compressBound gives the largest size that can be needed. compress then writes the real size
    // back into the same variable, and the string is shortened to it.
    uLongf packedSize = compressBound(raw.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    packed.resize(packedSize);

    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

TEST_F(HelperTest, CreatesImagesFromPngFiles) {
    LogCapture::expect("Image::initWithImageFile() -> cannot read [ui/missing.png]");
    dir.write("ui/flag.png", pngBytes(3, 2));
    dir.write("ui/broken.png", "not a png at all");

    engine::Image* image = Helper::createImage("ui/flag.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getReferenceCount(), 1u) << "the caller owns the one reference";
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    // 3 * 2 pixels of four bytes make 24, without the filter bytes. Byte 5 holding the value 5
    // shows that the pixels arrived in order.
    ASSERT_EQ(image->getDataLen(), 24);
    EXPECT_EQ(image->getData()[5], 5);
    image->release();

    LogCapture log;
    // Not switched back here: TearDown destroys this FileUtils instance, and the setting with it.
    engine::FileUtils::getInstance()->setPopupNotify(false);
    EXPECT_EQ(Helper::createImage(""), nullptr);
    EXPECT_EQ(Helper::createImage("ui/missing.png"), nullptr);
    EXPECT_EQ(Helper::createImage("ui/broken.png"), nullptr);
    EXPECT_NE(log.indexOf("Image::initWithImageFile() -> not a readable image [ui/broken.png]"), -1);
}

// ---- Downloads ----

// A one-thread HTTP/1.1 server on 127.0.0.1 that answers each path with a fixed
// status and body and remembers the request targets it saw.
class LoopbackHttpServer {
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back. The socket is
    // listening before the thread starts, so a client can connect as soon as the constructor
    // returns.
    LoopbackHttpServer() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_socket, 8);
        _thread = std::thread([this] { serve(); });
    }
    // shutdown makes the waiting accept fail, which ends serve(). Joining first would wait
    // forever, and the thread must be finished before the members it uses are destroyed.
    ~LoopbackHttpServer() {
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }

    // May be called while the server is running, so the table is changed under the lock that
    // serve() takes.
    void answer(const std::string& path, int status, const std::string& body) {
        std::lock_guard<std::mutex> lock(_mutex);
        _answers[path] = {status, body};
    }
    std::string url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(_port) + target; }
    // Returns a copy made under the lock, so the caller can read it while the server adds more.
    Lines targets() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _targets;
    }

private:
    // Handles one connection after another until accept fails. The answer is looked up by the path
    // without its query, whereas the full target is remembered; an unknown path gets a 404 with a
    // short body.
    void serve() {
        for (;;) {
            const int client = accept(_socket, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            std::string request;
            char buffer[1024];
            // The header may arrive in several pieces, so reading goes on until the blank line
            // that ends it.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) {
                    break;
                }
                request.append(buffer, static_cast<size_t>(n));
            }
            // In "GET /x?a=1 HTTP/1.1" the target starts at index 4 and runs to the next space,
            // giving "/x?a=1"; the path is then "/x".
            const size_t start = request.find(' ') + 1;
            const std::string target = request.substr(start, request.find(' ', start) - start);
            const std::string path = target.substr(0, target.find('?'));
            std::pair<int, std::string> reply{404, "missing"};
            {
                // The lock is held only for the lookup, not while sending, so a slow client does
                // not block answer() or targets().
                std::lock_guard<std::mutex> lock(_mutex);
                _targets.push_back(target);
                if (_answers.count(path)) {
                    reply = _answers[path];
                }
            }
            const std::string response = "HTTP/1.1 " + std::to_string(reply.first) +
                                         " X\r\nContent-Length: " + std::to_string(reply.second.size()) +
                                         "\r\nConnection: close\r\n\r\n" + reply.second;
            // The client may already have closed the connection; without this flag, writing to it
            // could end the test process with SIGPIPE.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    int _socket = -1;
    int _port = 0;
    std::thread _thread;
    // Mutable so that the const targets() can lock it.
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _answers;
    Lines _targets;
};

TEST_F(HelperTest, DeliversTheBodyOnSuccess) {
    LoopbackHttpServer server;
    server.answer("/status.txt", 200, "KVBuildNumber=42");
    // The code 201 counts as success just like 200, and the body starts with a zero byte to show
    // that it is not treated as a C string.
    server.answer("/pack.bin", 201, std::string("\0\x01\x02", 3));
    std::atomic<int> done{0};
    bool textOk = false, dataOk = false;
    std::string text;
    engine::Data data;
    const std::thread::id engineThread = std::this_thread::get_id();
    bool onEngineThread = true;

    // The callbacks write to local variables by reference, so the test has to wait for both before
    // it returns. The thread check is combined with the earlier result, and one call on the wrong
    // thread is enough to fail it.
    Helper::loadStringFromUrl(server.url("/status.txt"), [&](bool success, const std::string& body) {
        textOk = success;
        text = body;
        onEngineThread = onEngineThread && std::this_thread::get_id() == engineThread;
        ++done;
    });
    Helper::loadDataFromUrl(server.url("/pack.bin"), [&](bool success, engine::Data&& body) {
        dataOk = success;
        data = std::move(body);
        onEngineThread = onEngineThread && std::this_thread::get_id() == engineThread;
        ++done;
    });
    runFramesUntil(done, 2);

    ASSERT_EQ(done.load(), 2);
    EXPECT_TRUE(onEngineThread);
    EXPECT_TRUE(textOk);
    EXPECT_EQ(text, "KVBuildNumber=42");
    EXPECT_TRUE(dataOk);
    ASSERT_EQ(data.getSize(), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getBytes()), 3), std::string("\0\x01\x02", 3));
}

TEST_F(HelperTest, AFailedDownloadLogsTheUrlWithoutItsQuery) {
    LogCapture::expect("loadDataFromUrl(http://127.0.0.1/broken) -> response code:500");
    LoopbackHttpServer server;
    LogCapture log;
    std::atomic<int> done{0};
    std::vector<bool> results;
    std::vector<size_t> bodySizes;
    Helper::loadStringFromUrl(server.url("/user/info?access_token=SECRET&openid=1"),
                              [&](bool success, const std::string& body) {
                                  results.push_back(success);
                                  bodySizes.push_back(body.size());
                                  ++done;
                              });
    // The first download is finished before the second begins, which fixes the order of the
    // results and of the log lines.
    runFramesUntil(done, 1);
    server.answer("/broken", 500, "oops");
    Helper::loadDataFromUrl(server.url("/broken#frag"), [&](bool success, engine::Data&& body) {
        results.push_back(success);
        bodySizes.push_back(static_cast<size_t>(body.getSize()));
        ++done;
    });
    runFramesUntil(done, 2);

    ASSERT_EQ(done.load(), 2);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    // The server did send a body with each error, but a failed download hands over an empty one.
    EXPECT_EQ(bodySizes, (std::vector<size_t>{0, 0}));
    EXPECT_EQ(server.targets()[0], "/user/info?access_token=SECRET&openid=1") << "the request itself is whole";
    // The logged address loses its port, query and fragment and keeps only the scheme, host and
    // path.
    EXPECT_EQ(log.lines(), (Lines{"loadStringFromUrl(http://127.0.0.1/user/info) -> response code:404",
                                  "loadDataFromUrl(http://127.0.0.1/broken) -> response code:500"}));
}

TEST_F(HelperTest, NoServerIsAFailureWithCodeZero) {
    // A port that was free a moment ago: nothing listens there.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    close(probe);

    LogCapture log;
    std::atomic<int> done{0};
    // Starts as true, so only a callback that reports failure can make the check below pass.
    bool ok = true;
    Helper::loadStringFromUrl("http://user:pw@127.0.0.1:" + std::to_string(port) + "/x?t=1",
                              [&](bool success, const std::string&) {
                                  ok = success;
                                  ++done;
                              });
    runFramesUntil(done, 1);
    ASSERT_EQ(done.load(), 1);
    EXPECT_FALSE(ok);
    // The code is 0 because no HTTP status ever arrived. The user name and password are left out
    // of the line, like the port and the query.
    EXPECT_EQ(log.lines(), Lines{"loadStringFromUrl(http://127.0.0.1/x) -> response code:0"});
}

TEST_F(HelperTest, RequestsStillQueuedAtShutdownGetNoResponse) {
    LoopbackHttpServer server;
    LogCapture log;
    std::atomic<int> calls{0};
    bool anySuccess = false;
    // The worker is busy with the first request while the client goes away.
    server.answer("/slow", 200, "ok");
    // Far more requests than can be finished at once, so that some are still waiting when the
    // client is destroyed.
    for (int i = 0; i < 20; ++i) {
        Helper::loadStringFromUrl(server.url("/slow"), [&](bool success, const std::string&) {
            anySuccess = anySuccess || success;
            ++calls;
        });
    }
    engine::HttpClient::destroyInstance();
    // The callbacks of the requests that were cut off still come through the scheduler, so frames
    // have to run after the client is gone.
    runFramesUntil(calls, 20);
    EXPECT_EQ(calls.load(), 20) << "every request is answered exactly once";
    EXPECT_NE(log.indexOf("loadStringFromUrl() -> no response"), -1);
}

} // namespace
