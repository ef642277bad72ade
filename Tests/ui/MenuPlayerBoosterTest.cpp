// The local player's boosts: whole days left, and an expired one collapsing so that
// the row closes up.
#include "ui/MenuPlayerBooster.h"

#include "AccountWidgetFixture.h"
#include "ui/MenuPlayerBoosters.h"

#include <gtest/gtest.h>

namespace {

class MenuPlayerBoosterTest : public AccountWidgetFixture {
protected:
    static void setTimeLeft(const char* boost, int seconds) {
        // The reference points into the live profile, so a value that is no map yet is replaced in
        // place before asValueMap() is used. Later calls find the map and leave the boosts set
        // earlier alone.
        Variant& left = player()->getProfile()["ModifiersTimeLeft"];
        if (left.getType() != Variant::Type::MAP) {
            left = Variant(VariantMap());
        }
        left.asValueMap()[boost] = seconds;
    }
};

TEST_F(MenuPlayerBoosterTest, APartOfADayCountsAsAWholeDay) {
    struct Case {
        // Days are the seconds divided by 86400 and rounded up, with nothing below zero: 86400 is
        // exactly 1, one second more starts day 2, and -5 still gives 0.
        int seconds;
        int days;
    } cases[] = {{43200, 1}, {86400, 1}, {86401, 2}, {1, 1}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        setTimeLeft("CaptainBoost", c.seconds);
        MenuPlayerBooster* booster = MenuPlayerBooster::create(GamePlayer::CaptainBoost);
        ASSERT_NE(booster, nullptr);
        EXPECT_EQ(booster->getDays(), c.days) << c.seconds;
        if (c.days > 0) {
            EXPECT_EQ(texts(booster), std::vector<std::string>{std::to_string(c.days)});
            EXPECT_EQ(booster->getContentSize(), engine::Size(20, 15)) << "half the 40x30 icon";
        } else {
            EXPECT_TRUE(booster->getChildren().empty());
            EXPECT_EQ(booster->getContentSize(), engine::Size());
        }
    }
}

TEST_F(MenuPlayerBoosterTest, AnExpiredBoostCollapsesAndTheRowClosesUp) {
    setTimeLeft("StarterBoost", 3 * 86400);
    setTimeLeft("CaptainBoost", 43200);
    setTimeLeft("DailyBonus", 86400);
    MenuPlayerBoosters* row = show(MenuPlayerBoosters::create());
    ASSERT_NE(row, nullptr);
    // The three running boosts are 20 wide each. The empty crew boost adds no width but keeps its
    // gap of 4, so the row is 60 + 12 = 72.
    EXPECT_FLOAT_EQ(row->getContentSize().width, 3 * 20 + 3 * 4) << "three boosts and the empty crew boost";

    setTimeLeft("CaptainBoost", 0);
    // 1.1 seconds pass, enough for a refresh that comes once a second. The gaps stay, so 72
    // shrinks to 52.
    frames(11, 0.1f);
    EXPECT_NEAR(row->getContentSize().width, 2 * 20 + 3 * 4, 0.5f);
    EXPECT_EQ(texts(row), (std::vector<std::string>{"3", "1"}));
}

} // namespace
