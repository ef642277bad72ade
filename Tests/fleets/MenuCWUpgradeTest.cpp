/*
 * Checks the city upgrade popup: the level shown next, the production of both levels, and when the
 * upgrade button may be used. The tests change the clan's steel or the city's level in the
 * fixture's state, open the popup and read its labels, button and log. Steel changed while the
 * popup is open needs a frame of kButtonSeconds before the button is checked again.
 */
#include "fleets/MenuCWUpgrade.h"

#include "CWManagementFixture.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuCWUpgradeTest : public CWManagementFixture {
protected:
    // Passes on a null popup when create() fails, so callers assert on the result. The single
    // frame has a zero step: the popup gets its first pass without using up any of the button's
    // interval.
    static MenuCWUpgrade* open(int cityID = 11) {
        MenuCWUpgrade* popup = MenuCWUpgrade::create(1, cityID);
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
            frames(1, 0.0f);
        }
        return popup;
    }
};

TEST_F(MenuCWUpgradeTest, TheNextLevelStopsAtTheLast) {
    EXPECT_EQ(MenuCWUpgrade::getNextLevel(1), 2);
    EXPECT_EQ(MenuCWUpgrade::getNextLevel(9), 10);
    // Level 10 is the last and answers with itself, not with 11.
    EXPECT_EQ(MenuCWUpgrade::getNextLevel(10), 10);
}

TEST_F(MenuCWUpgradeTest, BothLevelsShowTheirProduction) {
    enterCity(CLAN_ROLE_MEMBER);
    MenuCWUpgrade* popup = open();
    ASSERT_NE(popup, nullptr);
    PsdScene* layout = popup->getPsdScene();
    EXPECT_EQ(text(layout, "LEVEL_CURR_VALUE"), "9");
    EXPECT_EQ(text(layout, "LEVEL_NEXT_VALUE"), "10");
    const struct {
        const char* label;
        const char* current;
        const char* next;
    } cases[] = {{"GOLD_VALUE", "7", "8"}, {"STEEL_VALUE", "10", "11"}, {"FUEL_VALUE", "0", "1"},
                 {"CREW_VALUE", "3", "4"}, {"DEBRIS_VALUE", "5", "6"},  {"CREW_POINT_VALUE", "4", "5"}};
    for (const auto& c : cases) {
        // Both levels use the same label names, so each search starts from that level's own node.
        EXPECT_EQ(text(layout->getChildByNameRecursive("LEVEL_CURR_RES"), c.label), c.current) << c.label;
        EXPECT_EQ(text(layout->getChildByNameRecursive("LEVEL_NEXT_RES"), c.label), c.next) << c.label;
    }
}

TEST_F(MenuCWUpgradeTest, TheButtonFollowsTheFleetsSteelEverySecond) {
    enterCity(CLAN_ROLE_MEMBER);
    // One below the cost of 1000: the button must be off and the cost coloured as short. Exactly
    // 1000, set further down, is already enough.
    clans()->getClan()["Steel"] = 999;
    MenuCWUpgrade* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::ui::Widget* button = popup->getUpgradeButton();
    ASSERT_NE(button, nullptr);
    engine::Node* value = Helper::findNodeByName(button, "VALUE");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(label(value), "1000");
    EXPECT_EQ(colour(value), MenuCWUpgrade::kCostShort);

    clans()->getClan()["Steel"] = 1000;
    frames(1, MenuCWUpgrade::kButtonSeconds);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(colour(value), MenuCWUpgrade::kCostCovered);

    LogCapture log;
    tap(button);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_FALSE(log.contains("upgradeCity() -> insufficient steel"));
}

TEST_F(MenuCWUpgradeTest, AtTheLastLevelTheUpgradeIsRefusedAndNothingIsSent) {
    // City 11 starts at the last level. With 100000 steel the cost cannot be the reason for the
    // refusal, which leaves the level.
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) { cityIn(state, 0, 11)["Level"] = 10; });
    clans()->getClan()["Steel"] = 100000;
    MenuCWUpgrade* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->getPsdScene(), "LEVEL_CURR_VALUE"), "10");
    EXPECT_EQ(text(popup->getPsdScene(), "LEVEL_NEXT_VALUE"), "10");
    LogCapture::expect("upgradeCity() -> last level reached");
    LogCapture log;
    tap(popup->getUpgradeButton());
    EXPECT_TRUE(log.contains("upgradeCity() -> last level reached"));
    EXPECT_TRUE(popup->isClosing());
}

} // namespace
