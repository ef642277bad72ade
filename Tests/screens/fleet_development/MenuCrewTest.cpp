// The crew screen on the fixture carrier, driven frame by frame by the test's clock:
// the slots and panels, selecting a team, the once-a-second refresh with its button
// rules, and the dialogs the buttons open.
#include "screens/fleet_development/MenuCrew.h"

#include "CrewFixture.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "screens/fleet_development/MenuCrewPanel.h"
#include "screens/fleet_development/MenuSailorCrewXP.h"
#include "screens/fleet_development/MenuSailorInfo.h"
#include "screens/fleet_development/MenuSailorMaster.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSailor.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayerDark.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPrice.h"
#include "ui/MenuPriceTextFuel.h"

#include <gtest/gtest.h>

namespace {

// Holds the screen under test. A test prepares the account first, then calls open, selects a team
// and lets time pass with second or frames; the helpers use the screen without a null check, so
// open must have succeeded.
class MenuCrewTest : public CrewFixture {
protected:
    // Gives back the reference taken in open, and does so before the base class takes down the
    // scene and account. A test that never opened the screen has nothing to release.
    void TearDown() override {
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        CrewFixture::TearDown();
    }

    // The screen on top of the controller's stack, held by the test as well.
    MenuCrew* open() {
        screen = MenuCrew::create();
        EXPECT_NE(screen, nullptr);
        if (screen) {
            // The extra reference keeps the pointer valid for the checks and for TearDown,
            // whatever the controller does with its layers.
            screen->retain();
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            // The controller starts a pushed screen's clock at the next frame.
            frames(2, 0.0f);
        }
        return screen;
    }

    // Calls the click handler directly instead of sending a touch. Slots are stored in team order,
    // so the team number is the index.
    void select(int team) { screen->teamSlotClick(screen->getSlots()[static_cast<size_t>(team)]); }

    // One refresh of the screen: a second of game time.
    static void second() { frames(1, 1.0f); }

    // Finds the first direct child of the wanted type. Deeper nodes are not searched, so a dialog
    // counts only if it was added to the screen itself.
    template <typename T> T* screenChild() const {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    struct Shown {
        bool crewXP, train, finish, expert, master;
    };
    // A button that the rules leave out is a null pointer, not a hidden node, so presence is read
    // from the getters. The order matches the struct, which lets the case tables list the five
    // flags in a row.
    Shown shown() const {
        return Shown{screen->getCrewXPButton() != nullptr, screen->getTrainButton() != nullptr,
                     screen->getFinishButton() != nullptr, screen->getExpertButton() != nullptr,
                     screen->getMasterButton() != nullptr};
    }

    MenuCrew* screen = nullptr;
};

TEST_F(MenuCrewTest, OpensOnTheActiveShipWithASlotAndAHiddenPanelPerTeam) {
    // The capture has to exist before open, since the line it looks for is logged while the screen
    // starts.
    LogCapture log;
    captain()["CrewPoints"] = 12;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(log.contains("MenuCrew runScene"));
    EXPECT_EQ(MenuCrew::_instance, screen);
    EXPECT_EQ(screen->getType(), MenuCrew::kType);
    EXPECT_EQ(screen->getShipID(), kShipID);
    EXPECT_EQ(screen->getShipClass(), 4);
    EXPECT_EQ(screen->getTrainPercent(), 75);
    ASSERT_EQ(screen->getSlots().size(), static_cast<size_t>(kTeams));
    ASSERT_EQ(screen->getPanels().size(), static_cast<size_t>(kTeams));
    for (int team = 0; team < kTeams; ++team) {
        ButtonSailor* slot = screen->getSlots()[static_cast<size_t>(team)];
        EXPECT_EQ(slot->getTag(), team);
        EXPECT_EQ(slot->sailorType, team);
        EXPECT_FALSE(screen->getPanels()[static_cast<size_t>(team)]->isVisible()) << team;
    }
    ButtonSailor* first = screen->getSlots()[0];
    EXPECT_EQ(first->getLevel(), 0);
    // At level 0 the slot needs XPLevels[0] = 300 experience, has no training time of its own and
    // shows the 600 s of the next step.
    EXPECT_EQ(first->xpRequired, kXPLevel0);
    EXPECT_EQ(first->trainingTime, 0);
    EXPECT_EQ(first->nextTrainingTime, 600);
    EXPECT_EQ(first->upgradeCost, 75) << "100 fuel at the ship's 75 %";
    EXPECT_EQ(first->promotionCost, 150);
    EXPECT_EQ(first->masterCost, 50);
    EXPECT_EQ(screen->getPanels()[0]->getXPTotal(), kXPLevel0);
    EXPECT_EQ(screen->getCrewPointsLabel()->getString(), "12");
    ASSERT_NE(screen->getInfoPanel(), nullptr);
    EXPECT_EQ(screen->getInfoPanel(), screen->getChildByName("info"));
    EXPECT_EQ(screen->getSelectedSlot(), nullptr);
    EXPECT_EQ(screen->getButtonsBox(), nullptr);

    captain()["CrewPoints"] = 13;
    // Two frames of 0.6 s make 1.2 s, enough to pass the once-a-second refresh and to finish the
    // slide of the welcome panel.
    frames(2, 0.6f);
    EXPECT_EQ(screen->getCrewPointsLabel()->getString(), "13") << "the refresh reads the account";
    EXPECT_EQ(screen->getInfoPanel()->getPosition(), engine::Vec2()) << "the welcome panel has slid in";
}

TEST_F(MenuCrewTest, TappingTheSelectedSlotChangesNothingAndAnotherSwapsThePanels) {
    ASSERT_NE(open(), nullptr);
    select(1);
    MenuCrewPanel* first = screen->getPanels()[1];
    EXPECT_EQ(screen->getSelectedIndex(), 1);
    EXPECT_TRUE(screen->getSlots()[1]->isHighlighted());
    EXPECT_TRUE(first->isVisible());
    // The pointer is kept to tell a rebuild from no change: a second tap on the same team must
    // leave the very same box in place.
    MenuLayoutBox* buttons = screen->getButtonsBox();
    ASSERT_NE(buttons, nullptr);
    // The slide has to be over before the second tap, or a running action could not be told apart
    // from one the tap started.
    frames(2, 0.6f);
    EXPECT_EQ(first->getPosition(), engine::Vec2());
    EXPECT_LT(screen->getInfoPanel()->getPositionY(), 0.0f) << "the welcome panel slid out";

    select(1);
    EXPECT_EQ(screen->getButtonsBox(), buttons) << "the same slot again rebuilds nothing";
    EXPECT_EQ(first->getPosition(), engine::Vec2()) << "and moves no panel";
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);

    select(4);
    MenuCrewPanel* second = screen->getPanels()[4];
    EXPECT_EQ(screen->getSelectedIndex(), 4);
    EXPECT_FALSE(screen->getSlots()[1]->isHighlighted());
    EXPECT_TRUE(screen->getSlots()[4]->isHighlighted());
    // No frame has run since the tap, so both slides are still pending: one action on each panel,
    // with the new one still below the screen.
    EXPECT_EQ(first->getNumberOfRunningActions(), 1u) << "the old panel slides out";
    EXPECT_EQ(second->getNumberOfRunningActions(), 1u) << "the new one slides in";
    EXPECT_LT(second->getPositionY(), 0.0f);
    frames(2, 0.6f);
    EXPECT_EQ(second->getPosition(), engine::Vec2());
    // A hidden panel rests one full screen height, 720, below its shown position.
    EXPECT_FLOAT_EQ(first->getPositionY(), -720.0f);
}

TEST_F(MenuCrewTest, ATeamFinishingItsTrainingLosesFinishAndGainsCrewXPWithinASecond) {
    // Level 1, no experience, in training with 30 s left. The crew XP is there from the start but
    // gives no button until the training ends.
    setSailor(2, 1, 0, true, 30);
    setCrewXP(50);
    ASSERT_NE(open(), nullptr);
    select(2);
    ASSERT_TRUE(shown().finish);
    EXPECT_FALSE(shown().crewXP);
    // The button is built with a fixed first price; the price for the time left comes with the
    // first refresh.
    EXPECT_EQ(screen->getFinishButton()->getPrice(), MenuCrew::kFinishPriceAtFirst);
    second();
    ASSERT_TRUE(shown().finish);
    EXPECT_EQ(screen->getFinishButton()->getPrice(), 1) << "the refresh priced the 30 s left";

    // Changes the account behind the screen's back, so only the refresh can notice. The team then
    // has 0 of 900 experience at level 1, which brings crew XP and expert in place of finish.
    sailor(2)["Training"] = false;
    sailor(2)["TimeLeft"] = 0;
    second();
    EXPECT_FALSE(shown().finish);
    EXPECT_TRUE(shown().crewXP) << "experience below the next level and crew XP in the account";
    EXPECT_TRUE(shown().expert);
    EXPECT_FALSE(shown().train);
}

TEST_F(MenuCrewTest, CrewXPOfExactlyTenBuildsTheButtonEnabledAndTheRefreshDisablesIt) {
    setCrewXP(10);
    ASSERT_NE(open(), nullptr);
    select(0);
    ButtonSimple* crewXP = screen->getCrewXPButton();
    ASSERT_NE(crewXP, nullptr);
    // A frame of zero length moves no time forward, so this state is the one from building the
    // button, before any refresh.
    frames(1, 0.0f);
    EXPECT_TRUE(crewXP->isEnabled());
    second();
    // The same pointer shows that the refresh switched the existing button off instead of building
    // a new one. 11 is the first amount it accepts, and the label follows the account too.
    EXPECT_EQ(screen->getCrewXPButton(), crewXP) << "the rules give the same answer";
    EXPECT_FALSE(crewXP->isEnabled()) << "the refresh asks for more than 10";
    setCrewXP(11);
    second();
    EXPECT_TRUE(crewXP->isEnabled());
    auto* label = dynamic_cast<engine::Label*>(crewXP->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "11");
}

TEST_F(MenuCrewTest, EachTeamStateShowsItsButtonsBesideInfo) {
    setCrewXP(50);
    setSailor(0, 2, 100);            // level 2, not ready
    setSailor(1, 3, 0, false, 0, 0); // level 3, no master time
    // Stored as level 3, but one second of master time is enough for the slot to report level 4
    // and offer none of the five buttons.
    setSailor(2, 3, 0, false, 0, 1); // a master
    // 900 experience is exactly what level 1 needs, so reaching the limit counts as ready. Team 4
    // is left as the fixture made it, a recruit short of experience.
    setSailor(3, 1, kXPLevel1);      // ready
    const struct {
        int team;
        int level;
        Shown buttons;
    } cases[] = {
        {0, 2, {true, false, false, false, false}},  {1, 3, {false, false, false, false, true}},
        {2, 4, {false, false, false, false, false}}, {3, 1, {false, true, false, false, false}},
        {4, 0, {true, false, false, true, false}},
    };
    ASSERT_NE(open(), nullptr);
    for (const auto& c : cases) {
        // All rows share one screen, so this also checks that selecting a team removes the buttons
        // of the one before.
        select(c.team);
        EXPECT_EQ(screen->getSelectedSlot()->getLevel(), c.level) << "team " << c.team;
        ASSERT_NE(screen->getInfoButton(), nullptr);
        const Shown s = shown();
        EXPECT_EQ(s.crewXP, c.buttons.crewXP) << "team " << c.team;
        EXPECT_EQ(s.train, c.buttons.train) << "team " << c.team;
        EXPECT_EQ(s.finish, c.buttons.finish) << "team " << c.team;
        EXPECT_EQ(s.expert, c.buttons.expert) << "team " << c.team;
        EXPECT_EQ(s.master, c.buttons.master) << "team " << c.team;
    }
}

TEST_F(MenuCrewTest, ListsShorterThanTheLevelGiveNothingNeededAndAreLoggedOnce) {
    LogCapture log;
    setSailor(5, 2, 0);
    // Level 2 has no entry in this one-element list, so the needed experience falls back to 0.
    // TimeLevels is untouched, and the next training time is still read as 2400.
    sailor(5)["XPLevels"] = VariantVector{Variant(300)};
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(log.contains("MenuCrew::createTeamSlots() -> sailor level out of range of its lists [team 5 level 2]"));
    EXPECT_EQ(screen->getSlots()[5]->xpRequired, 0);
    EXPECT_EQ(screen->getSlots()[5]->nextTrainingTime, 2400);
    select(5);
    // Selecting the team and refreshing go over the same short list again; the count of 1 shows
    // that neither repeats the log line.
    second();
    EXPECT_EQ(log.count("MenuCrew::createTeamSlots() -> sailor level out of range of its lists [team 5 level 2]"), 1u);
}

TEST_F(MenuCrewTest, TrainingAskForTheFuelAndSendsTheCommandOnlyWhileConnected) {
    setResources(0, 500, 0);
    // Level 1 with the full 900 experience is ready, which is what brings up the train button. Its
    // price comes from TrainCost2: 200 * 75 / 100 = 150.
    setSailor(3, 1, kXPLevel1);
    ASSERT_NE(open(), nullptr);
    select(3);
    ASSERT_NE(screen->getTrainButton(), nullptr);
    EXPECT_EQ(screen->getTrainButton()->getPrice(), 150) << "200 fuel at 75 %";
    screen->btnTrainTapped();
    auto* dialog = screenChild<MenuPriceTextFuel>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), MenuCrew::kDialogZ);
    // Pressing the dialog's price button is what sends upgradeSailor; tapping train only opens the
    // dialog.
    dialog->getPriceButton()->btnTouched();
    EXPECT_TRUE(waitsFor("upgradeSailor"));

    GameServer::getInstance()->_loggedIn = false;
    second();
    second();
    EXPECT_FALSE(screen->getTrainButton()->isEnabled()) << "no actions while the server is away";
    // Called directly, the handler runs although the button is disabled, so it has to check the
    // connection itself. It answers with a message box.
    screen->btnTrainTapped();
    auto* message = screenChild<MenuMessage>();
    ASSERT_NE(message, nullptr);
}

TEST_F(MenuCrewTest, TheButtonsOpenTheirDialogsOnTheScreenOnceEach) {
    setCrewXP(50);
    setResources(1000, 1000, 1000);
    // Level 3 without master time is the one state that offers the master button, used in the
    // second half.
    setSailor(1, 3, 0);
    ASSERT_NE(open(), nullptr);
    select(0);
    screen->btnCrewXPTapped();
    // The second tap comes while the dialog is still open. Afterwards the dialog must still be
    // found under its name.
    screen->btnCrewXPTapped();
    ASSERT_NE(dynamic_cast<MenuSailorCrewXP*>(screen->getChildByName("sailorCrewXP")), nullptr);
    screen->btnPromoteToExpertTapped();
    auto* expert = dynamic_cast<MenuPrice*>(screen->getChildByName("getExpert"));
    ASSERT_NE(expert, nullptr);
    expert->getPriceButton()->btnTouched();
    EXPECT_TRUE(waitsFor("promoteSailorToExpert"));
    screen->btnInfoTapped();
    EXPECT_NE(screenChild<MenuSailorInfo>(), nullptr);

    select(1);
    ASSERT_NE(screen->getMasterButton(), nullptr);
    screen->btnPromoteToMasterTapped();
    screen->btnPromoteToMasterTapped();
    EXPECT_NE(dynamic_cast<MenuSailorMaster*>(screen->getChildByName("promoteToMaster")), nullptr);
    // A lookup by name returns only the first match and would miss a second dialog, so the
    // children are counted by type.
    int masters = 0;
    for (engine::Node* child : screen->getChildren()) {
        masters += dynamic_cast<MenuSailorMaster*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(masters, 1) << "a second tap replaces the dialog";
}

} // namespace

namespace {

// Runs the same screen with the tutorial in play. The tests set the step in the profile before
// open, because the screen picks its target while it opens.
class MenuCrewTutorialTest : public MenuCrewTest {
protected:
    void SetUp() override {
        MenuCrewTest::SetUp();
        // The veil's hint shows the nation's admiral, whose picture the package lacks.
        LogCapture::expect(std::regex(
            R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image) not found \[admiral_\d+\.png\])"));
    }

    // The veil darkens the screen except for its excluded widgets, and the first of these is the
    // one the player is pointed to. Null means there is no veil or it leaves nothing out.
    engine::ui::Widget* veiledWidget() const {
        MenuLayerDark* veil = screen->getTutorialLayerDark();
        return veil && !veil->getExcludeWidgets().empty() ? veil->getExcludeWidgets().front() : nullptr;
    }
};

TEST_F(MenuCrewTutorialTest, TheCrewStepsPointAtTheFirstReadySlotAndThenAtItsTrainButton) {
    player()->getProfile()["TutorialStep"] = 5;
    // Two recruits are ready with 300 of 300 experience, so the test shows that the lower slot
    // wins. Selecting it moves the veil's opening from the slot to the train button.
    setSailor(3, 0, kXPLevel0);
    setSailor(4, 0, kXPLevel0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(veiledWidget(), screen->getSlots()[3]) << "LS_TUT_CREW_START_TRAINING on the first ready slot";
    select(3);
    ASSERT_NE(screen->getTrainButton(), nullptr);
    EXPECT_EQ(veiledWidget(), screen->getTrainButton());
}

TEST_F(MenuCrewTutorialTest, ACrewStepWithoutReadyTeamsMovesOnAndPointsBack) {
    // No team has been made ready, so there is nothing to train. The step goes from 13 to 14 by
    // itself, which keeps the player from being stuck, and the back button becomes the target.
    player()->getProfile()["TutorialStep"] = 13;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(player()->getTutorialStep(), 14);
    EXPECT_EQ(veiledWidget(), static_cast<engine::ui::Widget*>(screen->getButtonBack()));
}

TEST_F(MenuCrewTutorialTest, AfterTheTutorialAnArrowShowsTheFirstReadyRecruit) {
    // Team 2 is ready and comes first in slot order but is already level 1, so the arrow must pass
    // it over for team 5 at level 0. The fixture's step 20 means no veil is shown.
    setSailor(2, 1, kXPLevel1);
    setSailor(5, 0, kXPLevel0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getTutorialLayerDark(), nullptr);
    ASSERT_NE(screen->getTutorialArrow(), nullptr);
    // The slot's position is converted to scene coordinates before the comparison. Only x is
    // compared, since the arrow stands above the slot.
    const engine::Vec2 slot = Helper::getNodePosOnScene(screen->getSlots()[5]);
    EXPECT_FLOAT_EQ(screen->getTutorialArrow()->getPositionX(), slot.x)
        << "above the level-0 slot, not the level-1 one";
}

} // namespace
