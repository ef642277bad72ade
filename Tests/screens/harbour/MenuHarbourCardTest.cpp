/*
 * Builds harbour cards from lock records made by the fixture's lock() and checks what their
 * labels, avatar and prices show. The tests read the card through its getters, call its tap
 * callback directly instead of sending a touch, and feed it a second record through updateData()
 * to see the shown values change.
 */
#include "screens/harbour/MenuHarbourCard.h"

#include "HarbourListFixture.h"
#include "LogCapture.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuMemberIcon.h"
#include "ui/NumberPriceShort.h"

#include <gtest/gtest.h>

namespace {

class MenuHarbourCardTest : public HarbourListFixture {};

TEST_F(MenuHarbourCardTest, TheAgeReadsJustNowForAMinuteThenTheTimeAgo) {
    // The limit is inclusive: 60 seconds still reads "just now" at font size 14, while 61 turns to
    // whole minutes at size 18.
    const struct {
        int elapsed;
        const char* shown;
        float fontSize;
    } cases[] = {{0, "just now", 14.0f}, {60, "just now", 14.0f}, {61, "1m ago", 18.0f}, {7200, "2h 0m ago", 18.0f}};
    for (const auto& c : cases) {
        MenuHarbourCard* card = MenuHarbourCard::create(lock(4, {{"ElapsedTime", c.elapsed}}), {});
        ASSERT_NE(card, nullptr) << c.elapsed;
        EXPECT_EQ(card->getAgeLabel()->getString(), c.shown) << c.elapsed;
        EXPECT_EQ(card->getAgeLabel()->getSystemFontSize(), c.fontSize) << c.elapsed;
    }
}

TEST_F(MenuHarbourCardTest, TheCardShowsTheOwnerAndIsTaggedWithTheLock) {
    LogCapture log;
    MenuHarbourCard* tapped = nullptr;
    MenuHarbourCard* card = MenuHarbourCard::create(lock(44, {{"ProtectionTimeLeft", 30}}),
                                                    [&tapped](MenuHarbourCard* from) { tapped = from; });
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(log.contains("MenuHarbourCard::updateData() -> protectionTimeLeft:30s"));
    EXPECT_EQ(card->getTag(), 44);
    EXPECT_EQ(card->getContentSize(), engine::Size(320.0f, 100.0f));
    EXPECT_EQ(card->getNameBubble()->getText(), "Owner 44");
    EXPECT_EQ(card->getAvatar()->getIconID(), 3);
    EXPECT_EQ(card->getAvatar()->getPaid(), 1);
    EXPECT_EQ(card->getFuelPrice()->getPrice(), 800);
    EXPECT_EQ(card->getSteelPrice()->getPrice(), 1500);
    card->getClickCallback()(card);
    EXPECT_EQ(tapped, card);

    // This Player map names no Paid value, so the avatar is expected to fall to 0 rather than keep
    // the 1 of the first record.
    card->updateData(lock(44, {{"Fuel", 12000}, {"Player", VariantMap{{"Name", "Renamed"}, {"Icon", 8}}}}));
    EXPECT_EQ(card->getNameBubble()->getText(), "Renamed");
    EXPECT_EQ(card->getAvatar()->getIconID(), 8);
    EXPECT_EQ(card->getAvatar()->getPaid(), 0);
    EXPECT_EQ(card->getFuelPrice()->getPrice(), 12000);
}

} // namespace
