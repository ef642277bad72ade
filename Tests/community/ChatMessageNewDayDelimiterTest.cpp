/*
 * Checks the line that separates chat days: how many calendar days lie between two times, which
 * text that gives, and that a separator on screen updates itself after midnight. The first tests
 * feed fixed times to static functions, while the last one runs a real scene frame by frame. The
 * fixture replaces both the clock and the time zone, so results do not depend on the machine. The
 * constants are in seconds but the clock runs in microseconds, hence the factor of 1000000
 * wherever now() is set.
 */
#include "community/ChatMessageNewDayDelimiter.h"
#include "PackageLines.h"

#include "TempDir.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Unix seconds of local (here UTC) times around the turn of the leap year 2024.
constexpr int64_t kLeapYearEveNoon = 1735646400; // 2024-12-31 12:00
constexpr int64_t kLeapYearEve2359 = 1735689540; // 2024-12-31 23:59
// Two minutes after the previous constant, yet on another day and in another year.
constexpr int64_t kNewYear0001 = 1735689660;     // 2025-01-01 00:01
// Adding this keeps the time of day, because the zone offset is fixed at 0 and no clock change can
// fall in between.
constexpr int64_t kDay = 86400;
constexpr int64_t kPlainYearEveNoon = 1704024000; // 2023-12-31 12:00
constexpr int64_t kLeapDayNoon = 1709208000;      // 2024-02-29 12:00

// Goes through the engine clock and so depends on the zone offset that SetUp installs. Call it
// from test bodies, not from static initialisers.
std::tm local(int64_t seconds) {
    std::tm out{};
    engine::Clock::localTime(seconds, out);
    return out;
}

class ChatMessageNewDayDelimiterTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        PackageLines::expectNoChatResources();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        // A constant offset of 0 makes local time equal UTC, which the dates noted at the
        // constants rely on.
        engine::Clock::setZoneOffsetSource([](int64_t) { return 0; });
        now() = kLeapYearEveNoon * 1000000;
        engine::Clock::setSource([] { return now(); });
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Static, so that the capture-free lambda given to the clock can reach it, and so that the
    // value outlives the single fixture object.
    static int64_t& now() {
        static int64_t micros = 0;
        return micros;
    }

    TempDir writable;
};

TEST_F(ChatMessageNewDayDelimiterTest, DaysAgoCountsCalendarDaysAcrossYearsAndLeapDays) {
    struct Case {
        const char* what;
        int64_t today;
        int64_t then;
        int days;
    };
    // Counted are changes of date, not spans of 24 hours: two minutes over midnight already give
    // 1. Crossing New Year has to use the length of the old year, 366 days for 2024 and 365 for
    // 2023. Over the leap day, 28 February to 1 March 2024 gives 2; 28 December to 4 January gives
    // 7. A later date gives a negative count.
    const Case cases[] = {
        {"same instant", kLeapYearEveNoon, kLeapYearEveNoon, 0},
        {"same day, earlier", kLeapYearEve2359, kLeapYearEveNoon, 0},
        {"two minutes over midnight", kNewYear0001, kLeapYearEve2359, 1},
        {"31 December of a leap year seen on 1 January", kLeapYearEveNoon + kDay, kLeapYearEveNoon, 1},
        {"31 December of a plain year seen on 1 January", kPlainYearEveNoon + kDay, kPlainYearEveNoon, 1},
        {"over the leap day", kLeapDayNoon + kDay, kLeapDayNoon - kDay, 2},
        {"a whole leap year", kLeapYearEveNoon, kPlainYearEveNoon, 366},
        {"a week over new year", kLeapYearEveNoon + 4 * kDay, kLeapYearEveNoon - 3 * kDay, 7},
        {"a message from the future", kLeapYearEveNoon, kLeapYearEveNoon + kDay, -1},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(ChatMessageNewDayDelimiter::daysAgo(local(row.today), local(row.then)), row.days) << row.what;
    }
}

TEST_F(ChatMessageNewDayDelimiterTest, SameDayComparesTheLocalDate) {
    EXPECT_TRUE(ChatMessageNewDayDelimiter::isSameDay(local(kLeapYearEveNoon), local(kLeapYearEve2359)));
    EXPECT_FALSE(ChatMessageNewDayDelimiter::isSameDay(local(kLeapYearEve2359), local(kNewYear0001)));
    // 1 January 2024 against 1 January 2025: day and month agree, so only comparing the year keeps
    // them apart.
    EXPECT_FALSE(ChatMessageNewDayDelimiter::isSameDay(local(kPlainYearEveNoon + kDay), local(kNewYear0001)))
        << "1 January of another year";
}

TEST_F(ChatMessageNewDayDelimiterTest, TheTextNamesTodayYesterdayThenTheWeekdayAndTheDate) {
    EXPECT_EQ(ChatMessageNewDayDelimiter::dayText(0, kLeapYearEveNoon, "en"), "LS_CHAT_TODAY");
    // A negative count, which daysAgo returns for a message dated tomorrow, reads as today.
    EXPECT_EQ(ChatMessageNewDayDelimiter::dayText(-1, kLeapYearEveNoon, "en"), "LS_CHAT_TODAY");
    EXPECT_EQ(ChatMessageNewDayDelimiter::dayText(1, kLeapYearEveNoon, "en"), "LS_CHAT_YESTERDAY");
    // From two days on the text depends on the date, so the test only rules out the two special
    // keys.
    for (int days : {2, 6, 7, 30}) {
        const std::string text = ChatMessageNewDayDelimiter::dayText(days, kLeapYearEveNoon, "en");
        EXPECT_NE(text, "LS_CHAT_TODAY") << days;
        EXPECT_NE(text, "LS_CHAT_YESTERDAY") << days;
    }
}

TEST_F(ChatMessageNewDayDelimiterTest, ASeparatorMadeYesterdayReadsYesterdayAfterMidnightByItself) {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("t", engine::Rect(0, 0, 1280, 720)));
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // One frame lets the scene start running before the separator is added.
    director->mainLoop(0.0f);

    // 23:59:30, half a minute after the message time set below and still the same day.
    now() = (kLeapYearEve2359 + 30) * 1000000;
    ChatMessageNewDayDelimiter* separator = ChatMessageNewDayDelimiter::create(500.0f);
    ASSERT_NE(separator, nullptr);
    scene->addChild(separator);
    separator->setTime(kLeapYearEve2359);
    EXPECT_EQ(separator->getText(), "LS_CHAT_TODAY");
    // The separator is 20 units wider than the width passed in, and 40 high.
    EXPECT_EQ(separator->getContentSize(), engine::Size(520.0f, 40.0f));
    EXPECT_EQ(separator->getMessage(), nullptr);

    // 00:01:30 on the next day. setTime is not called again, so a new text can only come from the
    // separator's own update.
    now() = (kNewYear0001 + 30) * 1000000;
    // The two frames add up to 1.1 s of frame time, giving a periodic refresh the chance to run;
    // moving the clock alone would not update the node.
    director->mainLoop(0.5f);
    director->mainLoop(0.6f);
    EXPECT_EQ(separator->getText(), "LS_CHAT_YESTERDAY") << "no new message came";
}

} // namespace
