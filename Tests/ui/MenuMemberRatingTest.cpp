// Ratings with their rank icon or crown and the best rating in thousands format, and
// the local player's versions that follow the account.
#include "ui/MenuMemberRating.h"

#include "AccountWidgetFixture.h"
#include "engine/Sprite.h"
#include "ui/MenuMemberRatingRoyal.h"
#include "ui/MenuPlayerRating.h"
#include "ui/MenuPlayerRatingRoyal.h"

#include <gtest/gtest.h>

namespace {

using MenuMemberRatingTest = AccountWidgetFixture;

std::string iconFrame(MenuLayoutBox* box) {
    // The icon has to be the first child. The box must not be empty, since front() on an empty
    // list is undefined; a first child that is not a sprite gives "".
    auto* icon = dynamic_cast<engine::Sprite*>(box->getChildren().front());
    return icon ? icon->getSpriteFrameName() : "";
}

TEST_F(MenuMemberRatingTest, ShowsTheRankIconAndBothNumbersInThousands) {
    MenuMemberRating* rating = MenuMemberRating::create(12345, 20000);
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(texts(rating), (std::vector<std::string>{"12 345", "/ 20 000"}));
    // The rank type counts from 0 while the picture names count from 1, so type 2 goes with
    // menu_rank_3.png.
    EXPECT_EQ(rating->getRankType(), 2);
    EXPECT_EQ(iconFrame(rating), "menu_rank_3.png");
    EXPECT_EQ(iconFrame(MenuMemberRating::create(99, 100)), "menu_rank_1.png");

    MenuMemberRatingRoyal* royal = MenuMemberRatingRoyal::create(950, 1200);
    EXPECT_EQ(texts(royal), (std::vector<std::string>{"950", "/ 1 200"}));
    EXPECT_EQ(iconFrame(royal), MenuMemberRatingRoyal::kCrownFrame);
}

TEST_F(MenuMemberRatingTest, ThePlayerRatingsFollowTheAccountAndKeepTheBestOfTheirCreation) {
    // These values have to be set before create(), because the best ratings are taken from the
    // account at that moment and kept.
    player()->setRating(120);
    player()->getProfile()["BestRating"] = 300;
    player()->setRatingRoyal(5);
    player()->setBestRatingRoyal(9);
    MenuPlayerRating* rating = show(MenuPlayerRating::create());
    MenuPlayerRatingRoyal* royal = show(MenuPlayerRatingRoyal::create());
    EXPECT_EQ(iconFrame(rating), "menu_rank_2.png");

    player()->setRating(600);
    player()->getProfile()["BestRating"] = 600;
    player()->setRatingRoyal(11);
    frames(11, 0.1f);
    // The current rating moves to 600 and changes the rank icon, but the best stays at 300
    // although the profile now says 600. The royal version behaves the same way, showing 11 over a
    // best of 9, with its crown unchanged.
    EXPECT_EQ(texts(rating), (std::vector<std::string>{"600", "/ 300"}));
    EXPECT_EQ(iconFrame(rating), "menu_rank_3.png");
    EXPECT_EQ(texts(royal), (std::vector<std::string>{"11", "/ 9"}));
    EXPECT_EQ(iconFrame(royal), MenuMemberRatingRoyal::kCrownFrame);
}

} // namespace
