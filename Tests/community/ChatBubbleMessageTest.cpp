#include "community/ChatBubbleMessage.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatBubbleMessageTest, TextsUpTo419WideStayOnOneLineAndWiderOnesWrapAt420) {
    struct Case {
        float oneLine;
        bool wraps;
        float width;
    };
    const Case cases[] = {{12.0f, false, 12.0f},  {419.0f, false, 419.0f}, {419.5f, false, 419.5f},
                          {420.0f, true, 420.0f}, {421.0f, true, 420.0f},  {2000.0f, true, 420.0f}};
    for (const Case& row : cases) {
        EXPECT_EQ(ChatBubbleMessage::wraps(row.oneLine), row.wraps) << row.oneLine;
        EXPECT_EQ(ChatBubbleMessage::labelWidth(row.oneLine), row.width) << row.oneLine;
    }
}

TEST(ChatBubbleMessageTest, TheTextIsMeasuredWithItsLocal24HourTime) {
    engine::Clock::setZoneOffsetSource([](int64_t) { return 3 * 3600; });
    const int64_t utc2105 = 1735678800 + 5 * 60; // 2024-12-31 21:05 UTC, 00:05 local
    EXPECT_EQ(ChatBubbleMessage::timeText(utc2105), "00:05");
    EXPECT_EQ(ChatBubbleMessage::measuredText("ahoy", utc2105 - 12 * 3600), "ahoy 12:05");
}

} // namespace
