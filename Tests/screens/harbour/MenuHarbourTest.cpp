/*
 * Opens the harbour screen on a fixture account and checks what it shows for a given account state
 * and what its buttons send or open. Tests write levels, buildings, fleets or the tutorial step
 * straight into the account and then call open(), or call updateUI() or onCurrent() on a harbour
 * already open so that it reads the account again. tap() runs a widget's callback directly, and
 * the outcome is read from the waiting requests, the pushed screen, the harbour's children or the
 * message box. Pictures and layouts absent from the test package have to be announced as expected
 * log lines before the code that looks for them runs.
 */
#include "screens/harbour/MenuHarbour.h"

#include "../../foundation/GameLogicTestAccess.h"
#include "../../ui/PriceFixture.h"
#include "FixtureLayouts.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "community/MenuRadio.h"
#include "community/MenuRating.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "fleets/ConquerManager.h"
#include "foundation/LocalizationSystem.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/harbour/MenuBuildingInfo.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "screens/harbour/MenuQuests.h"
#include "screens/start/MenuMode.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayerDark.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// A battleship of nation 1 in the fixture game data.
constexpr int kBattleship = 40;
// giveActiveShip() builds the ship under this id and then activates it by the same id, so the two
// calls must agree.
constexpr int kShipID = 11;

class MenuHarbourTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip in the base SetUp() returns only from that function, so it has to be checked here
        // before the package is used.
        if (IsSkipped()) {
            return;
        }
        const std::string effect = MenuHarbour::kBackgroundEffect;
        // copy_file() does not create folders, so the target's parent has to exist first.
        std::filesystem::create_directories(std::filesystem::path(package.file(effect)).parent_path());
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/" + effect, package.file(effect));
        // The first nation's command centre.
        std::filesystem::create_directories(package.file("building"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   package.file("building/command_US.png"));
        PackageLines::expectNoHarbourResources();
        // The building popups the taps open.
        PackageLines::expectNoBuildingInfoResources();
        addFrames({"menu_button_add.png",          "menu_button_add_sel.png",   "menu_button_research.png",
                   "menu_button_research_sel.png", "menu_transport.png",        "menu_transport_sel.png",
                   "menu_button_quest.png",        "menu_button_rating.png",    "menu_button_rating_sel.png",
                   "menu_button_ha.png",           "menu_button_ha_sel.png",    "menu_rounded_white.png",
                   "menu_rounded_yellow.png",      "menu_produced_button.png",  "menu_button_start.png",
                   "menu_button_start_sel.png",    "menu_button_store.png",     "menu_button_store_sel.png",
                   "menu_progress_bar_128.png",    "menu_progress_colb_128.png"});
    }

    // The harbour as the screen stack shows it.
    MenuHarbour* open() {
        MenuHarbour* harbour = MenuHarbour::create();
        if (harbour) {
            scene->addChild(harbour);
        }
        return harbour;
    }

    // Building types count from 1 and the list from 0, so type 3 is entry 2. The reference points
    // into the account itself, so what a test writes here is what the harbour reads at its next
    // refresh.
    static VariantMap& building(EBuildingType type) {
        return captain(0)["Buildings"].asValueVector()[type - 1].asValueMap();
    }

    static void setLevel(int level) { captain(0)["Level"] = level; }
    static void setTutorialStep(int step) { player()->getProfile()["TutorialStep"] = step; }

    static void giveActiveShip() {
        giveBuiltShip(0, kShipID, kBattleship);
        player()->setActiveShip(kShipID);
    }

    // Neither visibility nor the enabled state is checked, so a test can also tap a hidden button
    // and see whether its callback refuses by itself. A failed assertion leaves only this helper;
    // the calling test goes on.
    static void tap(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->getClickCallback());
        // As a touch does: the widget and its callback outlive the tap.
        widget->retain();
        // Copied, because a callback may remove its own button, as collecting steel does.
        const engine::ui::Widget::ClickCallback callback = widget->getClickCallback();
        callback(widget);
        widget->release();
    }

    // The widget the tutorial veil leaves open, or null without a veil.
    static engine::ui::Widget* highlighted(MenuHarbour* harbour) {
        // An empty list is treated like a missing veil, since front() on an empty list is
        // undefined. Only the first open widget is looked at.
        MenuLayerDark* veil = harbour->getTutorialLayerDark();
        return veil && !veil->getExcludeWidgets().empty() ? veil->getExcludeWidgets().front() : nullptr;
    }

    // Gives null when no message is up, which the tests use as proof that a tap was not refused.
    static MenuMessage* message() {
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    // A message box follows the screens until it is destroyed: the frame after its
    // removal it is gone for good.
    static void dismissMessage() {
        GameLogic::getInstance()->getTopmost()->removeChildByName(GameLogic::kMessageName);
        frames(1, 0.0f);
    }

    // Searches the node itself and then its children, depth first, for a label whose whole text
    // matches. A label reading "70" is found by "70" but not by "7".
    static bool shows(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) {
            return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (shows(child, text)) {
                return true;
            }
        }
        return false;
    }

    // Null as long as no screen has been pushed over the harbour.
    static MenuSceneLayer* pushed() { return GameLogic::getInstance()->getTopSceneLayer(); }

    static std::vector<MenuBuildingInfo*> infoPopups(MenuHarbour* harbour) {
        return childrenOf<MenuBuildingInfo>(harbour);
    }
};

TEST_F(MenuHarbourTest, PickUpsAppearFromFiftySteelAndFifteenFuel) {
    const struct {
        int steel;
        int oil;
        bool steelPickUp;
        bool fuelPickUp;
    } cases[] = {{49, 14, false, false}, {50, 14, true, false}, {49, 15, false, true}, {50, 15, true, true}};
    // The four cases stand one below and exactly at each threshold, 49/50 steel and 14/15 fuel, in
    // all combinations, so each pick-up is shown to depend on its own resource only.
    for (const auto& c : cases) {
        building(BUILDING_STEEL_PRODUCTION)["RealProduced"] = c.steel;
        building(BUILDING_OIL_PRODUCTION)["RealProduced"] = c.oil;
        MenuHarbour* harbour = open();
        ASSERT_NE(harbour, nullptr);
        EXPECT_EQ(harbour->getSteelPickUp() != nullptr, c.steelPickUp) << c.steel;
        EXPECT_EQ(harbour->getFuelPickUp() != nullptr, c.fuelPickUp) << c.oil;
        // A refresh never adds a second one.
        ButtonSimple* steel = harbour->getSteelPickUp();
        // Compares the pointer, so a pick-up that was removed and created again would fail too.
        harbour->updateUI(1.0f);
        EXPECT_EQ(harbour->getSteelPickUp(), steel);
        harbour->removeFromParent();
    }
}

TEST_F(MenuHarbourTest, CollectingSteelSendsTheAmountAndFloatsItAwayUntilTheNextRefresh) {
    building(BUILDING_STEEL_PRODUCTION)["RealProduced"] = 70;
    MenuHarbour* harbour = open();
    ButtonSimple* pickUp = harbour->getSteelPickUp();
    ASSERT_NE(pickUp, nullptr);
    // Read before the tap, because collecting takes the button away.
    const engine::Vec2 at = pickUp->getPosition();
    tap(pickUp);
    EXPECT_EQ(harbour->getSteelPickUp(), nullptr);
    EXPECT_TRUE(waitsFor("moveProducedSteelToDepot"));
    // The effect starts where the button stood and shows the amount.
    engine::Node* effect = nullptr;
    for (engine::Node* child : harbour->getBuildingsLayer()->getChildren()) {
        // The effect has no name to look up, so it is found as the child that is not a button and
        // shows the collected 70.
        if (!dynamic_cast<ButtonSimple*>(child) && shows(child, "70")) {
            effect = child;
        }
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPosition(), at);
    ASSERT_EQ(effect->getChildren().size(), 1u);
    engine::Node* amount = effect->getChildren().front();
    // The frame of zero length passes no time, so the amount is exactly one second into its flight
    // at the check below.
    frames(1, 0.0f);
    frames(1, 1.0f);
    // A second into its jump of 200 up and 100 high it is above where it started, and
    // half a second later it is gone.
    EXPECT_GT(amount->getPositionY(), 100.0f);
    // The extra reference keeps the effect alive after it leaves the layer, so its parent can
    // still be read.
    effect->retain();
    // 1.6 s in all, a little past the end of the animation at 1.5 s.
    frames(1, 0.6f);
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();
    // Until the reply, the account still holds the produced steel: the pick-up returns.
    harbour->updateUI(1.0f);
    EXPECT_NE(harbour->getSteelPickUp(), nullptr);
}

TEST_F(MenuHarbourTest, RangePointsShowWholePointsAndTheRestAsABarHiddenWhileUpgrading) {
    // 1234 splits at the hundreds: 12 whole points for the label and 34 left over, shown as 34
    // percent of the bar.
    captain(0)["RangePoints"] = 1234;
    MenuHarbour* harbour = open();
    ASSERT_NE(harbour->getRangeWidget(), nullptr);
    EXPECT_EQ(harbour->getRangeLabel()->getString(), "12");
    ASSERT_NE(harbour->getRangeProgress(), nullptr);
    EXPECT_FLOAT_EQ(harbour->getRangeProgress()->getPercentage(), 34.0f);
    EXPECT_TRUE(harbour->getRangeWidget()->isVisible());

    // A building whose Built flag is false is being upgraded, and that alone hides the widget; the
    // points themselves stay unchanged.
    building(BUILDING_RANGE)["Level"] = 2;
    building(BUILDING_RANGE)["Built"] = false;
    harbour->updateUI(1.0f);
    EXPECT_FALSE(harbour->getRangeWidget()->isVisible());
}

TEST_F(MenuHarbourTest, AnUpgradingBuildingShowsItsTimeAndBarAndTheLevelItWorksAt) {
    building(BUILDING_STEEL_DEPOT)["Level"] = 2;
    building(BUILDING_STEEL_DEPOT)["Built"] = false;
    building(BUILDING_STEEL_DEPOT)["TimeLeft"] = 300;
    MenuHarbour* harbour = open();
    const MenuHarbour::BuildingRecord& depot = harbour->getBuilding(BUILDING_STEEL_DEPOT);
    ASSERT_NE(depot.button, nullptr);
    EXPECT_EQ(depot.button->getTag(), BUILDING_STEEL_DEPOT);
    // Level 2 is the one under construction, so the label shows 1, the level the depot still works
    // at.
    EXPECT_EQ(depot.levelLabel->getString(), "LS_LEVEL 1");
    EXPECT_TRUE(depot.timeLabel->isVisible());
    // The expected text comes from the account's remaining time rather than from the 300 set
    // above, so both sides format the same value.
    EXPECT_EQ(depot.timeLabel->getString(),
              Helper::SecondsToTimeString(player()->getBuildingTimeLeft(0, BUILDING_STEEL_DEPOT)));
    ASSERT_NE(depot.progress, nullptr);
    EXPECT_TRUE(depot.progress->isVisible());

    const MenuHarbour::BuildingRecord& centre = harbour->getBuilding(BUILDING_COMMAND_CENTER);
    EXPECT_FALSE(centre.timeLabel->isVisible());
    EXPECT_FALSE(centre.progress->isVisible());
    // Each building stands at its fraction of the harbour picture.
    EXPECT_EQ(centre.button->getPosition(), engine::Vec2(0.28f * 2000.0f, 0.40f * 1000.0f));
    // The record for no building can be read like the others; it simply has no button.
    EXPECT_EQ(harbour->getBuilding(BUILDING_NONE).button, nullptr);
}

TEST_F(MenuHarbourTest, ThePictureCoversTheScreenAndCarriesTheNationsCommandCentre) {
    MenuHarbour* harbour = open();
    engine::Node* picture = harbour->getBackground();
    ASSERT_NE(picture, nullptr);
    // 720 / 1000 covers the height; 1440 points of width then cover 1280.
    EXPECT_FLOAT_EQ(harbour->getBackgroundScale(), 0.72f);
    EXPECT_EQ(harbour->getBuildingsLayer()->getParent(), picture);
    // The commander node must be gone from the picture, while the quay carries the command centre
    // as its only child.
    EXPECT_EQ(Helper::findNodeByName(picture, MenuHarbour::kCommanderNode), nullptr);
    engine::Node* quay = Helper::findNodeByName(picture, "quay");
    ASSERT_NE(quay, nullptr);
    ASSERT_EQ(quay->getChildren().size(), 1u);
    auto* centre = dynamic_cast<engine::Sprite*>(quay->getChildren().front());
    ASSERT_NE(centre, nullptr);
    // The same point as the command centre's button, 0.28 of 2000 and 0.40 of 1000, so the picture
    // and its button coincide.
    EXPECT_EQ(centre->getPosition(), engine::Vec2(560, 400));
    EXPECT_EQ(centre->getAnchorPoint(), engine::Vec2(0.5f, 0.2f));
    // The two-second animation loops and stays.
    frames(1, 0.0f);
    // Three seconds outlast one pass of the animation; an action still running afterwards shows
    // that it repeats.
    frames(3, 1.0f);
    EXPECT_EQ(picture->getParent(), harbour);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 1u);
}

TEST_F(MenuHarbourTest, ResearchWaitsForLevelTwentyFive) {
    // The research screen it opens, without its pictures.
    PackageLines::expectNoResearchResources();
    for (int level : {24, 25}) {
        setLevel(level);
        MenuHarbour* harbour = open();
        ButtonSimple* centre = harbour->getBuilding(BUILDING_RESEARCH_CENTER).button;
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->isVisible(), level >= 25) << level;
        // At level 24 the button is hidden but is tapped all the same, so its callback has to
        // refuse without opening a popup.
        tap(centre);
        EXPECT_EQ(infoPopups(harbour).size(), level >= 25 ? 1u : 0u) << level;

        tap(harbour->getResearchButton());
        MenuMessage* refused = message();
        if (level < 25) {
            ASSERT_NE(refused, nullptr);
            EXPECT_TRUE(shows(refused, "LS_RESEARCH_NATION_LEVEL_REQUIRED"));
            EXPECT_TRUE(shows(refused, "LS_RESEARCH_DISABLED"));
            // The message outlives the screen it was raised on, which is why it is dismissed by
            // hand below: left up, it would be taken for a refusal in the level 25 pass.
            EXPECT_TRUE(refused->isKeptAcrossScenes());
            EXPECT_EQ(pushed(), nullptr);
            dismissMessage();
        } else {
            EXPECT_EQ(refused, nullptr);
            EXPECT_NE(dynamic_cast<MenuResearch*>(pushed()), nullptr);
        }
        harbour->removeFromParent();
    }
}

TEST_F(MenuHarbourTest, TheHarbourAssaultWaitsForLevelFifty) {
    setLevel(49);
    MenuHarbour* harbour = open();
    tap(harbour->getHarbourAssaultButton());
    MenuMessage* refused = message();
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(shows(refused, "LS_HA_NATION_LEVEL_REQUIRED"));
    EXPECT_TRUE(shows(refused, "LS_HA_DISABLED"));
    EXPECT_EQ(pushed(), nullptr);
    dismissMessage();

    // The same harbour is used on without a refresh, so the level has to be read when the button
    // is tapped, not when the screen was built.
    setLevel(50);
    // The fleet screen has no map, atlases or battle resources in this package.
    PackageLines::expectNoHarbourFleetResources();
    tap(harbour->getHarbourAssaultButton());
    EXPECT_EQ(message(), nullptr);
    EXPECT_NE(dynamic_cast<MenuHarbourFleet*>(pushed()), nullptr);
}

TEST_F(MenuHarbourTest, OnlyTheFifthAndSixthNationsMoveResources) {
    // Slots 4 and 5 are the two sides of the lower edge. The captain is replaced before each
    // harbour opens, because the button is either created or left out.
    for (int slot : {0, 4, 5, 6}) {
        giveCaptains({slot});
        MenuHarbour* harbour = open();
        EXPECT_EQ(harbour->getTransportButton() != nullptr, slot == 5 || slot == 6) << slot;
        harbour->removeFromParent();
    }
}

TEST_F(MenuHarbourTest, WithoutAFreeShipTheFirstOccupiedPositionIsCleared) {
    // Marauders and defenders by position.
    const struct {
        std::vector<int> marauders;
        std::vector<int> defenders;
        const char* cleared;
    } cases[] = {
        {{0, 0, 13, 14, 15, 16}, {11, 12, 0, 0, 0, 0}, "setMarauderShip"},
        {{0, 0, 0, 14, 15, 16}, {11, 12, 13, 0, 0, 0}, "setDefenderShip"},
        {{0, 0, 0, 14, 15, 16}, {0, 0, 0, 11, 12, 13}, "setMarauderShip"},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 12, 13}, "setDefenderShip"},
    };
    // The rows fit a search by halves: marauders at positions 0 to 2, defenders at 0 to 2, then
    // marauders at 3 to 5 and defenders at 3 to 5. In the first row the marauders' 13 at position
    // 2 wins over the defenders' 11 at position 0; in the second the marauders' first half is
    // empty, so the defenders' 11 is next; in the third both first halves are empty and the
    // marauders' 14 goes; in the last only the defenders' 12 and 13 remain.
    for (const auto& c : cases) {
        // The captain owns exactly the ships of the two fleets.
        captain(0)["Ships"] = VariantVector();
        for (const std::vector<int>* fleet : {&c.marauders, &c.defenders}) {
            for (int id : *fleet) {
                // An id of 0 marks an empty position, not a ship.
                if (id != 0) {
                    giveBuiltShip(0, id, kBattleship);
                }
            }
        }
        const auto place = [](const char* fleet, const std::vector<int>& ids) {
            VariantVector positions;
            for (int id : ids) {
                // Empty positions are written too, with id 0, because a ship's place in the list
                // is its position in the fleet.
                positions.emplace_back(VariantMap{{"Type", Variant(0)}, {"ID", Variant(id)}});
            }
            captain(0)[fleet].asValueMap()["Ships"] = positions;
        };
        place("Marauders", c.marauders);
        place("Defenders", c.defenders);
        // Read before the harbour opens, as opening it is what triggers the clearing; asserted
        // later, it confirms that the row was set up as meant.
        const bool allAssigned = !player()->hasPlayerFreeShips();
        // Clears what earlier rows left waiting, so waitsFor() sees only the requests of this
        // harbour.
        restartSession();
        MenuHarbour* harbour = open();
        ASSERT_TRUE(allAssigned);
        const std::string other = std::string(c.cleared) == "setMarauderShip" ? "setDefenderShip" : "setMarauderShip";
        EXPECT_TRUE(waitsFor(c.cleared)) << c.cleared;
        // Only one fleet may be touched, so the other fleet's request must not be there.
        EXPECT_FALSE(waitsFor(other)) << c.cleared;
        harbour->removeFromParent();
    }
    // With a free ship nothing is touched.
    giveBuiltShip(0, 17, kBattleship);
    restartSession();
    MenuHarbour* harbour = open();
    EXPECT_FALSE(waitsFor("setMarauderShip"));
    EXPECT_FALSE(waitsFor("setDefenderShip"));
    harbour->removeFromParent();
}

TEST_F(MenuHarbourTest, WithoutAnActiveShipTheAddButtonIsHighlightedAtEveryStep) {
    // Several of these steps highlight something else once a ship is active, such as the sail
    // button at 1 or the steel at 11; the missing ship takes precedence over them all.
    for (int step : {0, 1, 5, 11, 16, 18, 25}) {
        setTutorialStep(step);
        MenuHarbour* harbour = open();
        EXPECT_EQ(highlighted(harbour), harbour->getAddButton()) << step;
        // Pointing at the add button must not move the tutorial on.
        EXPECT_EQ(player()->getTutorialStep(), step);
        harbour->removeFromParent();
    }
}

TEST_F(MenuHarbourTest, EachTutorialStepHighlightsItsWidget) {
    giveActiveShip();
    // Level 25 and 20 debris are the least that the research steps 17 and 18 accept.
    setLevel(25);
    captain(0)["Debris"] = 20;
    // The table names widgets instead of holding pointers, so each one is looked up after
    // onCurrent() has run for its step.
    enum Widget { None, Add, Sail, Shipyard, Achievements, Steel, Fuel, CommandCentre, Store, Research };
    const struct {
        int step;
        Widget widget;
    } cases[] = {{0, Add},       {1, Sail},     {2, Shipyard},  {3, Achievements}, {4, Sail},
                 {5, Shipyard},  {6, Shipyard}, {7, Sail},      {8, Shipyard},     {9, Sail},
                 {10, Shipyard}, {11, Steel},   {12, Fuel},     {13, Shipyard},    {14, CommandCentre},
                 {15, Store},    {16, None},    {17, Research}, {18, Research},    {19, None}};
    MenuHarbour* harbour = open();
    for (const auto& c : cases) {
        setTutorialStep(c.step);
        // One harbour serves all the steps: onCurrent() reads the step again and moves the
        // highlight.
        harbour->onCurrent();
        engine::ui::Widget* expected = nullptr;
        switch (c.widget) {
        case Add:
            expected = harbour->getAddButton();
            break;
        case Sail:
            expected = harbour->getSailButton();
            break;
        case Shipyard:
            expected = harbour->getShipyardButton();
            break;
        case Achievements:
            expected = harbour->getAchievementsButton();
            break;
        case Steel:
            expected = harbour->getSteelPickUp();
            break;
        case Fuel:
            expected = harbour->getFuelPickUp();
            break;
        case CommandCentre:
            expected = harbour->getBuilding(BUILDING_COMMAND_CENTER).button;
            break;
        case Store:
            expected = harbour->getButtonStore();
            break;
        case Research:
            expected = harbour->getResearchButton();
            break;
        case None:
            break;
        }
        // Without this check, a widget that does not exist would equal a highlight that does not
        // exist, and the step would pass for the wrong reason.
        if (c.widget != None) {
            ASSERT_NE(expected, nullptr) << c.step;
        }
        EXPECT_EQ(highlighted(harbour), expected) << c.step;
    }
    // Research is shown only from level 25 with 20 debris.
    for (auto [level, debris] : {std::pair{24, 20}, std::pair{25, 19}}) {
        // Each pair misses one of the two conditions by one and meets the other.
        setLevel(level);
        captain(0)["Debris"] = debris;
        setTutorialStep(17);
        harbour->onCurrent();
        EXPECT_EQ(highlighted(harbour), nullptr) << level << " " << debris;
    }
}

TEST_F(MenuHarbourTest, CollectingTheTutorialsSteelAdvancesTheStep) {
    giveActiveShip();
    setTutorialStep(11);
    MenuHarbour* harbour = open();
    ButtonSimple* steel = harbour->getSteelPickUp();
    ASSERT_EQ(highlighted(harbour), steel);
    tap(steel);
    EXPECT_EQ(player()->getTutorialStep(), 12);
    EXPECT_EQ(harbour->getSteelPickUp(), nullptr);
    // The highlight has moved on within the tap itself; no onCurrent() or refresh is needed in
    // between.
    EXPECT_EQ(highlighted(harbour), harbour->getFuelPickUp());
}

TEST_F(MenuHarbourTest, TheAchievementStepEndsOnceNoRewardIsLeft) {
    giveActiveShip();
    setTutorialStep(3);
    MenuHarbour* harbour = open();
    // At step 3 the harbour polls for unclaimed rewards under this key, and the poll has to stop
    // once the step is over.
    EXPECT_TRUE(harbour->isScheduled(MenuHarbour::kTutorialRewardsKey));
    // The fixture account has no reward to claim, so the first poll after a second already ends
    // the step.
    ASSERT_EQ(player()->getRewardsCount(), 0);
    frames(1, 0.0f);
    frames(1, 1.0f);
    EXPECT_EQ(player()->getTutorialStep(), 4);
    EXPECT_FALSE(harbour->isScheduled(MenuHarbour::kTutorialRewardsKey));
    EXPECT_EQ(highlighted(harbour), harbour->getSailButton());
}

TEST_F(MenuHarbourTest, TheFinalStepShowsTheAdmiralOnlyWhileTheHarbourStaysOpen) {
    PackageLines::expectNoRadioResources();
    giveActiveShip();
    setTutorialStep(16);
    {
        // Opened before the harbour so that it covers the whole life of the first one, including
        // the time after it closes.
        LogCapture log;
        MenuHarbour* harbour = open();
        EXPECT_EQ(highlighted(harbour), nullptr);
        ASSERT_FALSE(ButtonChat::_instances.empty());
        EXPECT_TRUE(ButtonChat::_instances.back()->isVisible());
        // Closed within the second.
        harbour->removeFromParent();
        // Lets the removed harbour be destroyed before the clock moves on.
        frames(1, 0.0f);
        EXPECT_EQ(MenuHarbour::_instance, nullptr);
        // 1.5 s runs past the one-second delay. A delayed call that outlived the harbour would
        // advance the step or log the missing radio.
        frames(3, 0.5f);
        EXPECT_EQ(player()->getTutorialStep(), 16);
        EXPECT_FALSE(log.contains("ETutorialStep::FinalAdmiral: getMenuRadio is null!"));
    }
    MenuHarbour* harbour = open();
    frames(1, 0.0f);
    // The same 1.5 s as above, this time with the harbour left open, so the only difference
    // between the two runs is the closing.
    frames(3, 0.5f);
    ASSERT_NE(MenuRadio::_instance, nullptr);
    engine::Node* admiral = MenuRadio::_instance->getChildByName("admiralMessage");
    ASSERT_NE(admiral, nullptr);
    EXPECT_TRUE(showsText(admiral, "LS_TUT_FINAL_MESSAGE"));
    EXPECT_EQ(player()->getTutorialStep(), 17);
    EXPECT_EQ(MenuHarbour::_instance, harbour);
}

TEST_F(MenuHarbourTest, TappingABuildingWithItsPopupOpenReplacesThePopup) {
    MenuHarbour* harbour = open();
    ButtonSimple* depot = harbour->getBuilding(BUILDING_OIL_DEPOT).button;
    tap(depot);
    ASSERT_EQ(infoPopups(harbour).size(), 1u);
    MenuBuildingInfo* first = infoPopups(harbour).front();
    // The first popup is examined before the next tap, which removes it.
    EXPECT_EQ(first->getType(), BUILDING_OIL_DEPOT);
    EXPECT_EQ(first->getName(), MenuHarbour::kBuildingInfoName);
    EXPECT_EQ(first->getLocalZOrder(), 15);
    tap(harbour->getBuilding(BUILDING_COMMAND_CENTER).button);
    const std::vector<MenuBuildingInfo*> now = infoPopups(harbour);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now.front()->getType(), BUILDING_COMMAND_CENTER);
}

TEST_F(MenuHarbourTest, TheWarCountdownShowsOnlyBeforeAPendingWarOfThePlayersFleet) {
    MenuHarbour* harbour = open();
    ASSERT_NE(harbour->getWarTimerBox(), nullptr);
    // The box exists from the start and is only hidden, so the countdown can be shown later
    // without rebuilding the screen.
    EXPECT_FALSE(harbour->getWarTimerBox()->isVisible());

    player()->getProfile()["Clan"] = VariantMap{{"ID", Variant(7)}};
    const int now = GameServer::getInstance()->getServerTime();
    // Three wars, of which one qualifies. The war in 60 s is the player's but has state 1, the one
    // in 120 s belongs to clan 8, and the one in 3600 s is both the player's and in state 0. Both
    // wrong ones come sooner, so a missing filter would show a shorter time.
    ConquerManager::getInstance()->onConquerWarState(VariantMap{
        {"countries", VariantVector()},
        {"wars",
         VariantVector{
             VariantMap{{"AttackerClanID", Variant(7)}, {"State", Variant(1)}, {"BattleTime", Variant(now + 60)}},
             VariantMap{{"AttackerClanID", Variant(7)}, {"State", Variant(0)}, {"BattleTime", Variant(now + 3600)}},
             VariantMap{{"AttackerClanID", Variant(8)}, {"State", Variant(0)}, {"BattleTime", Variant(now + 120)}}}}});
    harbour->updateCWBattleTimer();
    EXPECT_TRUE(harbour->getWarTimerBox()->isVisible());
    EXPECT_EQ(harbour->getWarTimerLabel()->getString(), Helper::SecondsToTimeString(3600));
}

TEST_F(MenuHarbourTest, TheColumnCountsReadyQuestsAndOpensTheQuestsAndRatingsOverTheHarbour) {
    // Quest 1 asks for 10.
    captain(0)["Quests"] = VariantVector{VariantMap{{"QuestID", 1}, {"Value", 10}, {"Reward", false}}};
    MenuHarbour* harbour = open();
    ASSERT_NE(harbour->getQuestsButton(), nullptr);
    // The value of 10 meets the goal and the reward is not yet taken, so the quest counts; once
    // Reward is true it no longer does.
    EXPECT_EQ(harbour->getQuestsButton()->getLabelNumber(), 1);
    captain(0)["Quests"].asValueVector()[0].asValueMap()["Reward"] = true;
    harbour->updateUI(1.0f);
    EXPECT_EQ(harbour->getQuestsButton()->getLabelNumber(), 0);

    // The quests window's own atlas is not in this package.
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/menu_achievements_def\.plist\])"));
    tap(harbour->getQuestsButton());
    ASSERT_NE(MenuQuests::_instance, nullptr);
    EXPECT_EQ(MenuQuests::_instance->getParent(), harbour);
    EXPECT_EQ(MenuQuests::_instance->getLocalZOrder(), 15);
    // The ratings popup's layout.
    installFixtureLayouts(package.path(), {"menu_rating"});
    tap(harbour->getRatingsButton());
    const std::vector<MenuRating*> ratings = childrenOf<MenuRating>(harbour);
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings.front()->getRatingType(), 0);
    EXPECT_EQ(ratings.front()->getLocalZOrder(), 15);
}

TEST_F(MenuHarbourTest, TheSailButtonOpensTheModeScreen) {
    MenuHarbour* harbour = open();
    // The mode screen has none of its pictures in this package.
    PackageLines::expectNoModeScreenResources();
    tap(harbour->getSailButton());
    EXPECT_NE(dynamic_cast<MenuMode*>(pushed()), nullptr);
}

} // namespace
