// The crew team panel: its icons from the present level to master, the arrows between
// them, the master time, and the setters that only the first icon follows.
#include "screens/fleet_development/MenuCrewPanel.h"

#include "CrewFixture.h"
#include "engine/Label.h"
#include "engine/LayerGradient.h"
#include "ui/ButtonSailor.h"

#include <gtest/gtest.h>

namespace {

class MenuCrewPanelTest : public CrewFixture {
protected:
    // Builds a panel for the carrier's class 4 with 100 battle experience and no training. The 100
    // matters later, as it is what the icons after the first keep. EXPECT is used because ASSERT
    // can't be used in a function that returns a value.
    static MenuCrewPanel* panel(int level, int team = 1) {
        MenuCrewPanel* created = MenuCrewPanel::createWith(kShipID, 4, team, level, 100, false);
        EXPECT_NE(created, nullptr);
        return created;
    }

    // The arrows are the children of the node named DrawNode. A panel without that node counts as
    // having none, so a single icon passes whether or not the node exists.
    static size_t arrows(MenuCrewPanel* panel) {
        engine::Node* lines = panel->getChildByName("DrawNode");
        return lines ? lines->getChildren().size() : 0;
    }
};

TEST_F(MenuCrewPanelTest, ATeamShowsOneIconPerLevelUpToMasterWithArrowsBetween) {
    const struct {
        int level;
        size_t icons;
    } cases[] = {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}};
    // The icons run from the given level to level 4, so their number is 5 - level, with one arrow
    // fewer. Five icons span 800, which puts the first at 640 - 4 * 100 = 240; a single one sits
    // at 640.
    for (const auto& c : cases) {
        MenuCrewPanel* p = panel(c.level);
        ASSERT_EQ(p->getSailors().size(), c.icons) << "level " << c.level;
        EXPECT_EQ(arrows(p), c.icons - 1) << "level " << c.level;
        for (size_t i = 0; i < c.icons; ++i) {
            ButtonSailor* icon = p->getSailors()[i];
            EXPECT_EQ(icon->getLevel(), c.level + static_cast<int>(i));
            EXPECT_EQ(icon->isActive(), i == 0) << "only the present level is lit";
            EXPECT_FALSE(icon->isTouchEnabled());
        }
        // Centred on the 1280-wide window, 200 apart.
        EXPECT_FLOAT_EQ(p->getSailors().front()->getPositionX(), 640.0f - static_cast<float>(c.icons - 1) * 100.0f);
    }
    // At level 3 the second icon is the master's, so the 250% is read from the level after the
    // present one.
    MenuCrewPanel* expert = panel(3);
    auto* efficiency = dynamic_cast<engine::Label*>(expert->getSailors()[1]->getChildByName("efficiency"));
    ASSERT_NE(efficiency, nullptr);
    EXPECT_EQ(efficiency->getString(), "250%");
    auto* teamName = dynamic_cast<engine::Label*>(expert->getChildByName("teamName"));
    ASSERT_NE(teamName, nullptr);
    EXPECT_EQ(teamName->getString(), "LS_TEAM_1");
}

TEST_F(MenuCrewPanelTest, AMasterShowsItsTimeLeftOnItsOnlyIcon) {
    // The account keeps a master as level 3 with master time left; the panel is told level 4 by
    // its caller.
    setSailor(1, 3, 0, false, 0, 3600);
    MenuCrewPanel* master = panel(4);
    ASSERT_EQ(master->getSailors().size(), 1u);
    EXPECT_EQ(arrows(master), 0u);
    engine::Node* strip = nullptr;
    // The strip hangs one level below the icon's own children, so each child is searched and the
    // first match kept. If none is found the cast of null stays null and the ASSERT stops the test
    // before the strip is used.
    for (engine::Node* child : master->getSailors()[0]->getChildren()) {
        if (!strip) {
            strip = child->getChildByName("masterTime");
        }
    }
    ASSERT_NE(dynamic_cast<engine::LayerGradient*>(strip), nullptr);
    auto* time = dynamic_cast<engine::Label*>(strip->getChildByName("time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), Helper::SecondsToTimeString(3600));
    // The account still holds 3600 s for this team, so it is the panel's level, not the stored
    // time, that decides whether a strip is shown.
    MenuCrewPanel* expert = panel(3);
    for (ButtonSailor* icon : expert->getSailors()) {
        for (engine::Node* child : icon->getChildren()) {
            EXPECT_EQ(child->getChildByName("masterTime"), nullptr) << "no time below master";
        }
    }
}

TEST_F(MenuCrewPanelTest, TheSameLevelKeepsTheIconsAndANewOneRebuildsThem) {
    MenuCrewPanel* p = panel(1);
    // This is a copy of the list, so it still holds the old pointers after setLevel has replaced
    // the panel's icons.
    const std::vector<ButtonSailor*> before = p->getSailors();
    p->setLevel(1);
    EXPECT_EQ(p->getSailors(), before);
    p->setLevel(2);
    ASSERT_EQ(p->getSailors().size(), 3u);
    EXPECT_NE(p->getSailors().front(), before.front());
    EXPECT_EQ(p->getSailors().front()->getLevel(), 2);
    EXPECT_EQ(arrows(p), 2u);
    EXPECT_EQ(before.front()->getParent(), nullptr) << "the old icons are gone";
}

TEST_F(MenuCrewPanelTest, OnlyTheFirstIconFollowsProgress) {
    MenuCrewPanel* p = panel(0);
    // The setters store the values in the panel, and updateProgress runs before the icons are
    // checked. Later icons stand for levels not yet reached, so they keep the 100 experience from
    // creation and show no training, time or required experience.
    p->setXPTotal(300);
    p->setBattleXP(150);
    p->setTrainingTime(600);
    p->setTimeLeft(200.0f);
    p->setTraining(true);
    p->updateProgress();
    EXPECT_EQ(p->getXPTotal(), 300);
    EXPECT_EQ(p->getTrainingTime(), 600);
    EXPECT_FLOAT_EQ(p->getTimeLeft(), 200.0f);
    ButtonSailor* first = p->getSailors()[0];
    EXPECT_EQ(first->xpCollected, 150);
    EXPECT_TRUE(first->training);
    for (size_t i = 1; i < p->getSailors().size(); ++i) {
        ButtonSailor* icon = p->getSailors()[i];
        EXPECT_EQ(icon->xpCollected, 100) << i;
        EXPECT_FALSE(icon->training) << i;
        EXPECT_EQ(icon->xpRequired, 0) << i;
        EXPECT_FLOAT_EQ(icon->trainingTimeLeft, 0.0f) << i;
    }
}

} // namespace
