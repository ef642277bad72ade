/*
 * Replaces the time and zone sources of Clock with lambdas and checks seconds, calendar fields and
 * formatted text against fixed moments. Both sources are static state shared by the whole process,
 * so a test sets them before asking Clock and the fixture clears them afterwards. Clearing a
 * source brings back the system clock or the library's zone.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <limits>
#include <string>

namespace {

using engine::Clock;

class ClockTest : public ::testing::Test {
protected:
    // Without this reset the next test would run on an injected source, and the lambdas that
    // capture loop variables by reference would outlive them.
    void TearDown() override {
        Clock::setSource(nullptr);
        Clock::setZoneOffsetSource(nullptr);
    }
};

TEST_F(ClockTest, SecondsComeFromTheInjectedMicroseconds) {
    struct Case {
        int64_t micros;
        int64_t seconds;
    };
    // Division rounds down, not towards zero: 999999 microseconds past a second still belong to
    // that second, and -1 microsecond is second -1, where plain integer division would give 0.
    const Case cases[] = {
        {1700000000999999, 1700000000}, {1700000001000000, 1700000001}, {0, 0}, {-1, -1}, {-1000000, -1},
    };
    for (const Case& row : cases) {
        Clock::setSource([&row] { return row.micros; });
        EXPECT_EQ(Clock::nowMicroseconds(), row.micros) << row.micros;
        EXPECT_EQ(Clock::nowSeconds(), row.seconds) << row.micros;
    }
}

TEST_F(ClockTest, EmptySourceRestoresTheSystemClock) {
    // Five microseconds count as second 0, so a source that stayed in place would fail the lower
    // bound below.
    Clock::setSource([] { return int64_t(5); });
    Clock::setSource(nullptr);
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = Clock::nowSeconds();
    EXPECT_GE(now, before);
    // The margin allows for a slow run between the two readings of the clock.
    EXPECT_LE(now, before + 5);
}

TEST_F(ClockTest, LocalTimeIsWrittenInTheInjectedZone) {
    struct Case {
        int64_t seconds;
        int offset;
        const char* text;
    };
    // 1700000000 is 14 November 2023, 22:13:20 UTC.
    const Case cases[] = {
        {1700000000, 0, "14/11/2023 22:13"},
        {1700000000, 3 * 3600, "15/11/2023 01:13"}, // past midnight east of UTC
        {1700000000, -5 * 3600, "14/11/2023 17:13"},
        {0, 0, "01/01/1970 00:00"},
    };
    for (const Case& row : cases) {
        // The offset is in seconds east of UTC. For the second case 22:13 plus 3 hours is 25:13,
        // which becomes 01:13 on the next day.
        Clock::setZoneOffsetSource([&row](int64_t) { return row.offset; });
        EXPECT_EQ(Clock::formatLocalTime(row.seconds, "%d/%m/%Y %H:%M"), row.text) << row.offset;
    }
}

TEST_F(ClockTest, TheLocalBreakdownFollowsTheInjectedZone) {
    std::tm local{};
    Clock::setZoneOffsetSource([](int64_t) { return 3 * 3600; });
    ASSERT_TRUE(Clock::localTime(1700000000, local));
    // tm_year counts from 1900, so 2023 is 123. tm_yday counts from 0: the ten months before
    // November have 304 days, and 14 more lead to the 15th, giving 318.
    EXPECT_EQ(local.tm_year, 123);
    EXPECT_EQ(local.tm_yday, 318) << "15 November, past midnight east of UTC";
    EXPECT_EQ(local.tm_hour, 1);
    EXPECT_EQ(local.tm_min, 13);
}

TEST_F(ClockTest, EmptyZoneSourceRestoresTheLibraryZone) {
    // An offset is set first so that clearing it has something to undo.
    Clock::setZoneOffsetSource([](int64_t) { return 3600; });
    Clock::setZoneOffsetSource(nullptr);
    const std::time_t when = 1700000000;
    std::tm local{};
    // The expected text comes from the C library on the same machine, so the test holds in
    // whatever zone it runs.
    ASSERT_NE(localtime_r(&when, &local), nullptr);
    char expected[64];
    const size_t length = std::strftime(expected, sizeof(expected), "%d/%m/%Y %H:%M", &local);
    EXPECT_EQ(Clock::formatLocalTime(1700000000, "%d/%m/%Y %H:%M"), std::string(expected, length));
}

TEST_F(ClockTest, ATimeWithoutACalendarDateIsWrittenEmpty) {
    // Far outside any calendar, past a 32-bit time_t, and an offset that would overflow.
    const int64_t times[] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                             int64_t{1} << 40};
    // Both paths are tried, the library's conversion and the injected offset. For the largest
    // time, adding 3600 would overflow, so this has to be noticed before the addition.
    for (bool injected : {false, true}) {
        // The explicit std::function gives both branches a common type, which a lambda and nullptr
        // do not have.
        Clock::setZoneOffsetSource(injected ? std::function<int(int64_t)>([](int64_t) { return 3600; }) : nullptr);
        for (int64_t seconds : times) {
            std::tm local{};
            const bool known = Clock::localTime(seconds, local);
            const std::string text = Clock::formatLocalTime(seconds, "%d/%m/%Y %H:%M");
            // 2^40 seconds is roughly 34,800 years, a date that a 64-bit time_t can hold, so the
            // failure checks are skipped. With a 32-bit time_t the value does not fit and they
            // apply.
            if (seconds == (int64_t{1} << 40) && sizeof(std::time_t) == 8) {
                EXPECT_TRUE(known) << "a 64-bit time_t holds year 36812";
                continue;
            }
            EXPECT_FALSE(known) << seconds << " injected " << injected;
            EXPECT_EQ(text, "") << seconds << " injected " << injected;
            // The structure was zeroed before the call, so a year of 0 shows that a failed
            // conversion leaves no partial date in it.
            EXPECT_EQ(local.tm_year, 0);
        }
    }
}

} // namespace
