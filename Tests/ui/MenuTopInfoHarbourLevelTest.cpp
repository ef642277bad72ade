// The harbour level on its flag: the short level word below twenty, the burst on a
// rise, the flag rebuilt when the paid state changes.
#include "ui/MenuTopInfoHarbourLevel.h"

#include "AccountWidgetFixture.h"
#include "HudLayouts.h"
#include "PackageLines.h"
#include "foundation/GameLogic.h"
#include "screens/start/MenuSelectNation.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

namespace {

// Sets the captain's level or the player's paid state, lets the widget on the flag follow over
// some frames and checks its label, its burst and the flag button itself. The widget is never told
// about a change, so each change is followed by about a second of frames. The last test goes one
// step further and follows the flag's click to the screen it opens.
class MenuTopInfoHarbourLevelTest : public AccountWidgetFixture {
protected:
    static void setLevel(int level, int xp) {
        captain(0)["Level"] = level;
        captain(0)["XP"] = xp;
    }
};

TEST_F(MenuTopInfoHarbourLevelTest, TheShortLevelWordStopsAtLevelTwenty) {
    // 19 and 20 are the two sides of the limit: 19 still carries the short word and 20 stands
    // alone.
    EXPECT_EQ(MenuTopInfoHarbourLevel::levelText(19), "19 Lv.");
    EXPECT_EQ(MenuTopInfoHarbourLevel::levelText(20), "20");
    EXPECT_EQ(MenuTopInfoHarbourLevel::levelText(1), "1 Lv.");

    setLevel(19, 0);
    MenuTopInfoHarbourLevel* level = show(MenuTopInfoHarbourLevel::create());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLabel()->getString(), "19 Lv.");
    EXPECT_EQ(level->getContentSize(), engine::Size(60, 40)) << "the flag's size";
    setLevel(20, 0);
    frames(11, 0.1f);
    EXPECT_EQ(level->getLabel()->getString(), "20");
    EXPECT_EQ(burstsOn(level->getLabel()), 1);
}

TEST_F(MenuTopInfoHarbourLevelTest, APaidStateChangeRebuildsTheFlag) {
    player()->setPaidLocal(0);
    MenuTopInfoHarbourLevel* level = show(MenuTopInfoHarbourLevel::create());
    // The name serves as a mark on the old button. A rebuilt flag comes without it, so the empty
    // name below proves a new object, and the single child proves that the old flag was taken
    // away.
    level->getFlag()->setName("unpaid");
    player()->setPaidLocal(1);
    frames(11, 0.1f);
    EXPECT_EQ(level->getFlag()->getName(), "");
    EXPECT_EQ(level->getChildren().size(), 1u);
}

TEST_F(MenuTopInfoHarbourLevelTest, ATapOnTheFlagLeadsToTheNationSelection) {
    // The layout has to be in place before the click, because the nation screen is built from it
    // in the frames that follow.
    installHudLayouts(package.file(""), {"menu_select_nation"});
    PackageLines::expectNoNationScreenResources();
    MenuTopInfoHarbourLevel* level = show(MenuTopInfoHarbourLevel::create());
    ASSERT_TRUE(level->getFlag()->isTouchEnabled());
    // The callback is called directly and skips the touch handling, which is why the test first
    // asserts that the flag accepts touches.
    level->getFlag()->getClickCallback()(level->getFlag());
    frames(15, 0.1f);
    // The cast gives null for any other layer on top, so this checks which screen was opened and
    // not just that one was.
    EXPECT_NE(dynamic_cast<MenuSelectNation*>(GameLogic::getInstance()->getTopSceneLayer()), nullptr);
}

} // namespace
