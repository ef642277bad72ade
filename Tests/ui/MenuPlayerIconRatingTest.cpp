// The local player's avatar beside both ratings, the royal one on top.
#include "ui/MenuPlayerIconRating.h"

#include "AccountWidgetFixture.h"
#include "ui/MenuPlayerIcon.h"
#include "ui/MenuPlayerRating.h"
#include "ui/MenuPlayerRatingRoyal.h"

#include <gtest/gtest.h>

namespace {

using MenuPlayerIconRatingTest = AccountWidgetFixture;

TEST_F(MenuPlayerIconRatingTest, TheIconRatingPutsTheRoyalRatingAboveTheRating) {
    MenuPlayerIconRating* box = show(MenuPlayerIconRating::create());
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getIcon()->getScale(), 0.8f);
    EXPECT_GT(box->getRatingRoyalBox()->getPosition().y, box->getRatingBox()->getPosition().y);
}

} // namespace
