#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using engine::Clock;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::setSource(nullptr); }
};

TEST_F(ClockTest, SecondsComeFromTheInjectedMicroseconds) {
    struct Case {
        int64_t micros;
        int64_t seconds;
    };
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
    Clock::setSource([] { return int64_t(5); });
    Clock::setSource(nullptr);
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = Clock::nowSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
}

} // namespace
