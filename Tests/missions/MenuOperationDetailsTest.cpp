// The operation details over a running scene (OperationScreenFixture): a page per
// stage reached with the newest stage's reward, the page dots, the three ways out,
// the start button's gates, the choice of the ship that sails and the launch into the
// selected stage.
#include "missions/MenuOperationDetails.h"

#include "../foundation/GameLogicTestAccess.h"
#include "OperationScreenFixture.h"
#include "PackageLines.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerClient.h"
#include "engine/UIButton.h"
#include "engine/UIPageView.h"
#include "foundation/GameLogic.h"
#include "screens/fleet_development/MenuSelectPlayerShipByClass.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests read pages through their labels and buttons, and a launch through the scene that is
// shown or pending, because the battle arrives by a fade.
class MenuOperationDetailsTest : public OperationScreenFixture {
protected:
    void TearDown() override {
        // The timer lives in the GameLogic singleton and outlasts the test. Left running, it would
        // keep the start button off in the tests that follow.
        GameLogic::getInstance()->_battleJoinTimer = 0.0f;
        OperationScreenFixture::TearDown();
    }

    static engine::ui::Widget* page(MenuOperationDetails* details, int index) {
        return details->getPageView()->getPage(index);
    }

    // The first button under `node` whose normal picture is `image`, or null.
    static engine::ui::Button* findButton(engine::Node* node, const std::string& image) {
        // Searches depth first: a child is tested before its own children, and the first match
        // ends the search.
        for (engine::Node* child : node->getChildren()) {
            auto* button = dynamic_cast<engine::ui::Button*>(child);
            if (button && button->getNormalFile() == image) {
                return button;
            }
            if (engine::ui::Button* found = findButton(child, image)) {
                return found;
            }
        }
        return nullptr;
    }

    // The dialog is attached to the scene beneath the details, so it is looked up there and not on
    // the details.
    bool loadingShown() const { return stageScene->getChildByName(GameLogic::kLoadingName) != nullptr; }

    // The scene the launch fades to, or null.
    static BattleScene* launchedScene() {
        return dynamic_cast<BattleScene*>(GameLogicTestAccess::shownOrPendingScene(GameLogic::getInstance()));
    }

    // -1 means that there is no battle scene, or that its stage is not an operation stage. A real
    // stage index starts at 0, so the two cannot be confused.
    static int launchedStage() {
        BattleScene* scene = launchedScene();
        auto* stage = scene ? dynamic_cast<MissionOperationStage*>(scene->missionStage) : nullptr;
        return stage ? stage->getStage() : -1;
    }
};

TEST_F(MenuOperationDetailsTest, APageForEveryStageReachedAndTheRewardOnTheNewestOnly) {
    // `reached` counts the stages won. The next one gets a page as well, but there are only three
    // stages, so 0, 1, 2 and 3 give 1, 2, 3 and 3 pages. The last page is the current one, and
    // with all three won no page carries a reward.
    const struct {
        int reached;
        int pages;
        int current;
        int rewardPage;
    } cases[] = {{0, 1, 0, 0}, {1, 2, 1, 1}, {2, 3, 2, 2}, {3, 3, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("reached " + std::to_string(c.reached));
        // Progress has to be set before the details open, since the pages are built from it.
        setReached(kClass, c.reached);
        MenuOperationDetails* details = openDetails();
        ASSERT_NE(details, nullptr);
        ASSERT_EQ(details->getPageView()->getPages().size(), static_cast<size_t>(c.pages));
        EXPECT_EQ(details->getPageIndicators().size(), static_cast<size_t>(c.pages));
        EXPECT_EQ(details->getCurrentStage(), c.current);
        EXPECT_EQ(details->getSelectedIndicator(), c.current);
        EXPECT_EQ(details->getPageView()->getCurrentPageIndex(), c.current);
        EXPECT_EQ(details->getReachedStage(), c.reached);
        for (int i = 0; i < c.pages; ++i) {
            // A page shows either the reward or the completed text, never both and never neither.
            const bool reward = i == c.rewardPage;
            EXPECT_EQ(hasLabel(page(details, i), "LS_MISSION_DETAIL_REWARD"), reward) << i;
            EXPECT_EQ(hasLabel(page(details, i), "LS_OPERATION_COMPLETED"), !reward) << i;
            // The title counts class and stage from 1 while the text keys count from 0: class 1,
            // stage 0 reads "2-1" and takes the key LS_OP_1_0.
            EXPECT_TRUE(hasLabel(page(details, i), "2-" + std::to_string(i + 1))) << i;
            EXPECT_TRUE(hasLabel(page(details, i), "LS_OP_1_" + std::to_string(i))) << i;
        }
    }
}

TEST_F(MenuOperationDetailsTest, TheRewardShowsOnlyTheResourcesTheStagePays) {
    setReached(kClass, 1);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(hasLabel(page(details, 1), "8")) << "stage 1 pays 8 gold";
    // A resource that pays nothing is left out and not shown as 0.
    EXPECT_FALSE(hasLabel(page(details, 1), "0")) << "and no steel";
    // Stage 0 pays both resources, so both amounts must appear on its page. The details are opened
    // again to be built from the new progress.
    setReached(kClass, 0);
    details = openDetails();
    EXPECT_TRUE(hasLabel(page(details, 0), "40"));
    EXPECT_TRUE(hasLabel(page(details, 0), "6"));
}

TEST_F(MenuOperationDetailsTest, ThePageTargetsCountThePrimaryShipsPerSide) {
    // Only ships with Critical 1 count, which drops the DD with 2 and the BB with 0. Two CA of
    // team 1 and one CL of team 0 remain.
    const std::vector<VariantMap> ships{{{"Critical", 1}, {"Team", 1}, {"Class", "CA"}},
                                        {{"Critical", 1}, {"Team", 1}, {"Class", "CA"}},
                                        {{"Critical", 1}, {"Team", 0}, {"Class", "CL"}},
                                        {{"Critical", 2}, {"Team", 1}, {"Class", "DD"}},
                                        {{"Critical", 0}, {"Team", 1}, {"Class", "BB"}}};
    MenuLayoutBox* box = MenuOperationDetails::getMissionTargets(1, ships);
    ASSERT_NE(box, nullptr);
    // One line for each side. The own side comes first, although its ship stands after the enemy's
    // in the list.
    ASSERT_EQ(box->getChildrenCount(), 2u);
    auto* own = dynamic_cast<engine::Label*>(box->getChildren()[0]);
    auto* enemy = dynamic_cast<engine::Label*>(box->getChildren()[1]);
    ASSERT_TRUE(own && enemy);
    EXPECT_EQ(own->getString(), "LS_CLASS_NAME_SHORT_CL X 1");
    EXPECT_EQ(own->getTextColor(), engine::Color4B(64, 137, 64, 255));
    EXPECT_EQ(enemy->getString(), "LS_CLASS_NAME_SHORT_CA X 2");
    EXPECT_EQ(enemy->getTextColor(), engine::Color4B(141, 64, 64, 255));
}

TEST_F(MenuOperationDetailsTest, ThePageDotsSelectTheStageTheStartLaunches) {
    // With two stages won, the third page is open and dot 2 is lit.
    setReached(kClass, 2);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    const auto& dots = details->getPageIndicators();
    EXPECT_TRUE(dots[2]->isHighlighted());
    details->setPageIndicatorSelected(-1);
    EXPECT_EQ(details->getCurrentStage(), 2) << "a negative index is ignored";
    details->setPageIndicatorSelected(7);
    EXPECT_EQ(details->getCurrentStage(), 2) << "clamped to the last dot, the one selected";

    LogCapture log;
    // A tap on a dot moves the page view, the selected stage and the highlight together. The start
    // button launches the selected stage, so these must not drift apart.
    details->btnPageTapped(dots[0]);
    EXPECT_TRUE(log.contains("MenuOperationDetails: btnPageTapped 0"));
    EXPECT_EQ(details->getPageView()->getCurrentPageIndex(), 0);
    EXPECT_EQ(details->getCurrentStage(), 0);
    EXPECT_TRUE(dots[0]->isHighlighted());
    EXPECT_FALSE(dots[2]->isHighlighted());

    // A swipe reports the page; the container's own moves select nothing.
    details->getPageView()->setCurrentPageIndex(1);
    // The page view already stands on page 1, yet the selection stays at 0, because events of this
    // kind are left out.
    details->scrollViewEvent(details->getPageView(), MenuOperationDetails::kContainerMovedEvent);
    EXPECT_EQ(details->getCurrentStage(), 0);
    // The same page view with another event: now its current page is read and becomes the selected
    // stage.
    details->scrollViewEvent(details->getPageView(), 0);
    EXPECT_EQ(details->getCurrentStage(), 1);
    EXPECT_TRUE(log.contains("ScrollView 0 page 1"));
}

TEST_F(MenuOperationDetailsTest, AnOutsideTapTheCloseButtonAndTheBackKeyCloseAlike) {
    // Each way closes the details, so each round opens them anew.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE("way " + std::to_string(way));
        MenuOperationDetails* details = openDetails();
        ASSERT_NE(details, nullptr);
        engine::ui::Widget* first = page(details, 0);
        if (way == 0) {
            // The page's first child is a button as large as the window. The other parts are added
            // after it, so a tap that misses them lands here and closes the details.
            auto* outside = dynamic_cast<engine::ui::Button*>(first->getChildren()[0]);
            ASSERT_NE(outside, nullptr);
            EXPECT_EQ(outside->getContentSize(), engine::Director::getInstance()->getWinSize());
            outside->getClickCallback()(outside);
        } else if (way == 1) {
            engine::ui::Button* close = findButton(first, "menu_button_close.png");
            ASSERT_NE(close, nullptr);
            close->getClickCallback()(close);
        } else {
            // True tells the caller that the key has been dealt with.
            EXPECT_TRUE(details->backButtonPressed());
        }
        // No frame has run since the call, so closing takes effect at once and does not wait for
        // an animation.
        EXPECT_EQ(details->getParent(), nullptr);
    }
}

TEST_F(MenuOperationDetailsTest, TheStartButtonIsOffWhileAnOnlineBattleIsJoinedAndPointedAtByTheTutorial) {
    // The step must be set before the details open, as the arrow is already there when
    // openDetails() returns.
    GamePlayer::getInstance()->getProfile()["TutorialStep"] = Variant(16);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->getStartButton(), nullptr);
    EXPECT_EQ(details->getStartButton()->getChildrenCount() > 0, true) << "the tutorial arrow";
    // The button's state follows the join timer frame by frame, so frames must run before it is
    // read, here and again after the timer is set.
    frames(2);
    EXPECT_TRUE(details->getStartButton()->isEnabled());
    GameLogic::getInstance()->_battleJoinTimer = 5.0f;
    frames(1);
    EXPECT_FALSE(details->getStartButton()->isEnabled());

    GamePlayer::getInstance()->getProfile()["TutorialStep"] = Variant(17);
    // The button may have children of its own, so the arrow is shown by comparing the two counts
    // and not by expecting none.
    const size_t bare = openDetails()->getStartButton()->getChildrenCount();
    EXPECT_LT(bare, details->getStartButton()->getChildrenCount()) << "no arrow past the tutorial";
}

TEST_F(MenuOperationDetailsTest, TheTutorialStagesPerClassAndNoPhotoForAnUnknownClass) {
    // Indexed by ship class. -1 means that the class has no tutorial stage; classes 0, 5 and 4
    // have stages 0, 1 and 2.
    const int tutorial[] = {0, -1, -1, -1, 2, 1};
    for (int shipClass = 0; shipClass < 6; ++shipClass) {
        MenuOperationDetails* details = openDetails(shipClass);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->getTutorialMission(), tutorial[shipClass]) << shipClass;
    }
    LogCapture log;
    // 7 lies outside the classes 0 to 5 tried above. The result is null with a log line, so a
    // caller has to be ready for no picture.
    EXPECT_EQ(MenuOperationDetails::createClassSprite(7), nullptr);
    EXPECT_TRUE(log.contains("Error! Unknown nClass:7"));
}

TEST_F(MenuOperationDetailsTest, AnEarlierPageStartsTheLaunchSequenceOfThatStage) {
    setReached(kClass, 2);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    // Stage 2 is selected when the details open. Going back to the first dot makes sure the launch
    // follows the selection and not the progress.
    details->btnPageTapped(details->getPageIndicators()[0]);
    LogCapture log;
    details->btnStartTouched(details->getStartButton());
    // The dialog is up as soon as the handler returns, before any frame, so it covers the wait for
    // the battle.
    EXPECT_TRUE(loadingShown()) << "the loading dialog first";
    EXPECT_TRUE(details->isConditionCheckDone());
    // Ten frames stay inside the half second, and the six after them pass it.
    frames(10);
    EXPECT_EQ(launchedScene(), nullptr) << "half a second before the launch";
    frames(6);
    ASSERT_NE(launchedScene(), nullptr);
    EXPECT_EQ(launchedStage(), 0) << "the earlier page's stage is replayed";
    EXPECT_NE(dynamic_cast<GameControllerClient*>(GameController::_instance), nullptr) << "the offline controller";
    EXPECT_TRUE(GameLogicTestAccess::inTransition(GameLogic::getInstance())) << "a fade to the battle";
    // The order is read from the log: creating the stage and loading the alarm each leave a line,
    // and the positions of the two are compared.
    const int created = log.indexOf("MissionOperationStage() -> class:1 stageIndex:0");
    const int alarm = log.indexOf("preloadSound() -> file 'sounds/ui/battle_alarm.ogg' not found");
    // A line that is not found gives a negative position, and any alarm position from 0 up would
    // then pass the next check.
    ASSERT_GE(created, 0);
    EXPECT_GT(alarm, created) << "the alarm after the scene";
}

TEST_F(MenuOperationDetailsTest, TheOnlyShipOfTheClassSailsAndBecomesActive) {
    addShip(kDestroyerShipID, 1001);
    // The destroyer is made active first, so the cruiser can only be active at the end if the
    // start switched to it.
    GamePlayer::getInstance()->setActiveShip(kDestroyerShipID);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    // With a single ship of the class there is nothing to choose, so the start goes straight on to
    // the loading dialog.
    details->btnStartTouched(details->getStartButton());
    EXPECT_EQ(GamePlayer::getInstance()->getActiveShipID(), kAccountShipID);
    EXPECT_TRUE(loadingShown());
}

TEST_F(MenuOperationDetailsTest, SeveralShipsOfTheClassAreOfferedAndThePickedOneSails) {
    PackageLines::expectNoShipPickerResources();
    addShip(kDestroyerShipID, 1001);
    // The account now has two cruisers and a destroyer. The picker has to offer two ships, leaving
    // out the destroyer even though it is the active one.
    addShip(kSecondCruiserShipID, kPlayerSerial);
    GamePlayer::getInstance()->setActiveShip(kDestroyerShipID);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    details->btnStartTouched(details->getStartButton());
    MenuSelectPlayerShipByClass* picker = nullptr;
    for (engine::Node* child : details->getChildren()) {
        // Keeps the first picker found and passes over the other children.
        picker = picker ? picker : dynamic_cast<MenuSelectPlayerShipByClass*>(child);
    }
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getShipIDs().size(), 2u);
    // The launch waits for the choice. Picking a ship makes it active and goes on with the start,
    // without a second press of the button.
    EXPECT_FALSE(loadingShown());
    picker->btnShipTouched(kSecondCruiserShipID);
    EXPECT_EQ(GamePlayer::getInstance()->getActiveShipID(), kSecondCruiserShipID);
    EXPECT_TRUE(loadingShown());
}

TEST_F(MenuOperationDetailsTest, WithoutAShipOfTheClassNothingSails) {
    // The account has no ship of class 0. The start stops before it changes anything, so the
    // active ship stays as it was.
    MenuOperationDetails* details = openDetails(0);
    ASSERT_NE(details, nullptr);
    LogCapture log;
    details->btnStartTouched(details->getStartButton());
    EXPECT_TRUE(log.contains("Error player has not ships with class 0"));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(GamePlayer::getInstance()->getActiveShipID(), kAccountShipID);
}

TEST_F(MenuOperationDetailsTest, LowFuelOffersTheRefuelOnTheFirstStartAndSailsOnTheSecond) {
    (*GamePlayer::getInstance()->getPlayerShip(kAccountShipID))["Fuel"] = Variant(2);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    // The first start stops at the refuel offer, and the loading dialog must not appear yet.
    details->btnStartTouched(details->getStartButton());
    EXPECT_NE(stageScene->getChildByName(GameLogic::kRefuelPopupName), nullptr);
    EXPECT_FALSE(loadingShown());
    // The fuel has not changed in between. The offer is made once for these details, and the
    // second start goes on with the little fuel there is.
    details->btnStartTouched(details->getStartButton());
    EXPECT_TRUE(loadingShown());
}

TEST_F(MenuOperationDetailsTest, AShipUnderRepairIsOfferedTheRepairOnEveryStart) {
    (*GamePlayer::getInstance()->getPlayerShip(kAccountShipID))["RepairTime"] = Variant(60);
    MenuOperationDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    // Unlike low fuel, a ship under repair never gets past the check by pressing again: each start
    // brings the offer and no launch.
    for (int tap = 0; tap < 2; ++tap) {
        details->btnStartTouched(details->getStartButton());
        EXPECT_NE(stageScene->getChildByName(GameLogic::kRepairPopupName), nullptr) << tap;
        EXPECT_FALSE(loadingShown()) << tap;
    }
    // The check does not count as done while the repair is pending, so the next start will run it
    // again.
    EXPECT_FALSE(details->isConditionCheckDone());
}

} // namespace
