/*
 * Checks the ship panel on its own, created for one type at a fixed size without the list around
 * it. What the panel offers depends on the ship's data, the captain's and command centre's levels,
 * and whether the ship is already owned. Those are set before the panel is created, and the tests
 * then read its bottom bar, parameter table and tutorial arrow. The arrow's timing is tested by
 * running a counted number of frames.
 */
#include "screens/fleet_development/MenuResearchShipInfo.h"

#include "ResearchFixture.h"
#include "engine/Label.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/ButtonTextRed.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

namespace {

const engine::Size kPanel(520.0f, 640.0f);

class MenuResearchShipInfoTest : public ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Command centre 3 and captain 5 are the levels that the battleship cases below name as
        // required. One less of either, 2 or 4, replaces the button with a text.
        commandCentre()["Level"] = 3;
        captain(0)["Level"] = 5;
    }

    MenuResearchShipInfo* open(int shipType) { return hold(MenuResearchShipInfo::create(shipType, kPanel)); }
};

// Creation succeeds even without ship data. The result is a panel without children, and the
// setters and the arrow call must then cope with there being no buttons.
TEST_F(MenuResearchShipInfoTest, ATypeWithoutDataGivesAnEmptyPanel) {
    MenuResearchShipInfo* info = open(999);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->getChildren().empty());
    EXPECT_TRUE(info->getBaseData().empty());
    EXPECT_TRUE(info->getFullData().empty());
    EXPECT_EQ(info->getBuildButton(), nullptr);
    EXPECT_EQ(info->getSellButton(), nullptr);
    int taps = 0;
    info->setBuildTouchFunction([&taps](engine::Ref*) { ++taps; });
    info->setSellTouchFunction([&taps](engine::Ref*) { ++taps; });
    info->showTutorialArrows(true, 4.0f);
    EXPECT_EQ(info->getTutorialArrow(), nullptr);
}

TEST_F(MenuResearchShipInfoTest, RowsShowTheBaseValueBesideTheFullyDevelopedOne) {
    MenuResearchShipInfo* info = open(kDestroyer);
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->getFullData().empty());
    EXPECT_EQ(info->getBaseValue("DP_Default"), 1000);
    // Only the direction is checked, so the test does not depend on how much hull full development
    // adds.
    EXPECT_GT(info->getFullValue("DP_Default"), info->getBaseValue("DP_Default")) << "strength 10 adds hull";
    ASSERT_NE(info->getParameters(), nullptr);
    // The expected texts go through the table's own formatter, so the test follows the number
    // format instead of fixing it.
    const std::string hull = ShipParameterTable::formatValue(info->getBaseValue("DP_Default"));
    const std::string full = ShipParameterTable::formatValue(info->getFullValue("DP_Default"));
    EXPECT_TRUE(showsText(info->getParameters(), hull));
    EXPECT_TRUE(showsText(info->getParameters(), " / "));
    EXPECT_TRUE(showsText(info->getParameters(), full));
    ASSERT_NE(info->getSellButton(), nullptr);
    // The sell button belongs to the parameter table and not to the bottom bar, which leaves the
    // bar to building alone.
    EXPECT_EQ(info->getSellButton()->getParent(), info->getParameters());
}

TEST_F(MenuResearchShipInfoTest, TheBottomBarBuildsForGoldOrSteelOrSaysWhatIsMissing) {
    // A case with a button names its resource and has no text; a case without one names the
    // missing level. Captain 4 gives "5 LS_NATION_LEVEL", so the text shows the level needed and
    // not the present one.
    const struct {
        int type;
        int captainLevel;
        int centreLevel;
        bool button;
        int resource;
        const char* text;
    } cases[] = {
        {kDestroyer, 5, 3, true, RESOURCE_STEEL, nullptr},
        {kCruiser, 5, 3, true, RESOURCE_GOLD, nullptr},
        {kBattleship, 4, 3, false, 0, "5 LS_NATION_LEVEL"},
        {kBattleship, 5, 2, false, 0, "3 LS_COMMAND_CENTER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The levels must be set before open(), which builds the bar for the case.
        captain(0)["Level"] = c.captainLevel;
        commandCentre()["Level"] = c.centreLevel;
        MenuResearchShipInfo* info = open(c.type);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getBuildButton() != nullptr, c.button);
        if (c.button) {
            EXPECT_EQ(info->getBuildButton()->getResourceType(), c.resource);
            EXPECT_EQ(info->getBuildButton()->getPrice(), info->getPrice());
            EXPECT_EQ(info->isGold(), c.resource == RESOURCE_GOLD);
        } else {
            EXPECT_TRUE(showsText(info->getBottomBar(), c.text));
        }
        info->removeFromParent();
    }
}

TEST_F(MenuResearchShipInfoTest, AnOwnedShipIsInServiceAndHasNoBuildButton) {
    // The ship is added before the panel opens, and the assertion makes sure that the type really
    // counts as owned.
    player()->createShip(0, 11, kDestroyer, "", 60);
    ASSERT_TRUE(player()->hasPlayerShipType(kDestroyer));
    MenuResearchShipInfo* info = open(kDestroyer);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getBuildButton(), nullptr);
    EXPECT_TRUE(showsText(info->getBottomBar(), "LS_SHIPINFO_SERVICE"));
    // Without a build button this call has nothing to attach to and must simply return.
    info->setBuildTouchFunction([](engine::Ref*) {});
    info->showTutorialArrows(true, 4.0f);
    EXPECT_FALSE(info->getTutorialArrow()->isVisible()) << "no button to point at";
}

TEST_F(MenuResearchShipInfoTest, TheTutorialArrowShowsForItsTimeAndAgainRestartsIt) {
    MenuResearchShipInfo* info = open(kDestroyer);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getBuildButton(), nullptr);
    EXPECT_FALSE(info->getTutorialArrow()->isVisible());
    info->showTutorialArrows(true, 4.0f);
    EXPECT_TRUE(info->getTutorialArrow()->isVisible());
    // 30 frames of 0.1 s are 3 s. The second call comes before the first 4 s are over and has to
    // cancel that timer, or the arrow would vanish 1 s later.
    frames(30, 0.1f);
    info->showTutorialArrows(true, 4.0f);
    frames(30, 0.1f);
    EXPECT_TRUE(info->getTutorialArrow()->isVisible()) << "6 s after the first call, 3 s after the second";
    // Another 1.2 s make 4.2 s since the second call, just past its 4 s.
    frames(12, 0.1f);
    EXPECT_FALSE(info->getTutorialArrow()->isVisible());
    info->showTutorialArrows(true, 0.0f);
    // 6 s is longer than the 4 s used above, so a timer left over from the earlier calls would
    // show itself here.
    frames(60, 0.1f);
    EXPECT_TRUE(info->getTutorialArrow()->isVisible()) << "no time, no hide";
    info->showTutorialArrows(false, 0.0f);
    EXPECT_FALSE(info->getTutorialArrow()->isVisible());
}

} // namespace
