/*
 * Opens the equipment screen on a real layout and checks its buttons, dialogs, labels and outgoing
 * server commands against the state of the active ship. A test writes levels, counts or prices
 * into the live player data, opens the screen, then taps through the screen's own handler and
 * looks for a popup, a message or a waiting command. Popups are looked up under the screen, plain
 * messages under the topmost layer. Data changed after opening shows up through a frame or
 * updateInfo(), so tests step time or refresh explicitly where needed.
 */
#include "screens/fleet_development/MenuEquipment.h"

#include "../../ui/PriceFixture.h"
#include "EquipmentScreenLayout.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "community/MenuEditName.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonEquipmentUpgrade.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPrice.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Fixture ships: 1 (destroyer; line A "FCS" with three items, B empty, C "Aircraft"
// with one, D to F without type; price 500) and 103 (carrier; lines A to F with 2, 3,
// 1, 2, 2 and 1 items).
constexpr int kDestroyer = 1;
// All six of its lines have items, which makes it the ship for filling up the slots; it also
// serves as the second ship in the fleet.
constexpr int kCarrier = 103;
// A second ship in the same fleet takes kShipID + 1.
constexpr int kShipID = 11;

using State = ButtonEquipmentUpgrade::State;

// Holds one screen at a time and offers shortcuts for preparing the ship, tapping buttons and
// reading texts. The static helpers work on the player data or the topmost layer; the others need
// open() to have succeeded.
class MenuEquipmentTest : public PriceFixture {
protected:
    // When the base class skips the test, its setup may have ended early, and googletest still
    // returns here, hence the check. Tutorial step 20 keeps the guided steps out of ordinary
    // tests; the tutorial test sets its own step.
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installEquipmentLayout(package);
        player()->getProfile()["TutorialStep"] = 20;
    }

    // The test's reference is given back before the base class takes its environment down, so the
    // screen is not held beyond it.
    void TearDown() override {
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        PriceFixture::TearDown();
    }

    // The active ship, built and in harbour.
    static VariantMap& giveActiveShip(int type, int shipID = kShipID) {
        // The ship must exist before it can be made active. The returned reference points into the
        // player's data, so later writes to it change what the screen reads.
        giveBuiltShip(0, shipID, type);
        player()->setActiveShip(shipID);
        return *player()->getPlayerShip(shipID);
    }

    // Writes to the active ship, so one has to be set first. Passing built as false means the top
    // level is still under construction: level 2 unbuilt leaves level 1 as the highest built one.
    // An open screen is not refreshed here.
    static void setLine(int line, int level, int current, bool built = true) {
        VariantMap& ship = *player()->getActiveShip();
        const std::string prefix = GamePlayer::getEquipmentLinePrefix(line);
        ship[prefix] = level;
        ship[prefix + "_Current"] = current;
        ship[prefix + "_Built"] = built;
    }

    // The screen on top of the controller's stack, held by the test as well.
    MenuEquipment* open() {
        // Tests that loop over cases call this repeatedly. The reference to the previous screen is
        // dropped first, and the new screen is pushed on top.
        if (screen) {
            screen->release();
        }
        screen = MenuEquipment::create();
        EXPECT_NE(screen, nullptr);
        if (screen) {
            // The extra reference keeps the pointer valid for the test even if the scene stack
            // lets go of the screen.
            screen->retain();
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            // The push makes the next two steps take no time.
            frames(2, 0.0f);
        }
        return screen;
    }

    // Hidden buttons are left out, so the length of the result is also the number of items the
    // line shows.
    std::vector<int> states(int line) const {
        std::vector<int> found;
        for (ButtonEquipmentUpgrade* button : screen->getLineButtons(line)) {
            if (button->getButton()->isVisible()) {
                found.push_back(button->getState());
            }
        }
        return found;
    }

    // Null when no message is up, which tests use to prove that an action was not refused.
    static MenuMessage* message() {
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    // False both for a different text and for no message at all.
    static bool messageSays(const std::string& key) {
        MenuMessage* shown = message();
        return shown && showsText(shown, key);
    }

    // Hands the button straight to the screen's handler, so touch handling and the enabled flag
    // play no part. A failed assertion in this helper leaves only the helper; the calling test
    // goes on.
    void tap(const std::string& name) {
        ButtonSimple* button = screen->getButton(name);
        ASSERT_NE(button, nullptr) << name;
        screen->buttonPsdTapped(button);
    }

    // Levels count from 1 and buttons from 0: level 2 is the button at index 1.
    void tapLevel(int line, int level) {
        screen->buttonPsdTapped(screen->getLineButtons(line)[static_cast<size_t>(level - 1)]->getButton());
    }

    // The text of the label `name` under the layout node `parent`.
    std::string text(const std::string& parent, const std::string& name) const {
        // The search starts at the parent because names such as VALUE occur under several nodes.
        // The placeholder keeps a missing label apart from an empty one.
        engine::Node* root = Helper::findNodeByName(screen->getPsdScene(), parent);
        auto* label = root ? Helper::findNodeByName<engine::Label>(root, name) : nullptr;
        return label ? label->getString() : std::string("<none>");
    }

    engine::Label* countLabel(const std::string& button) const {
        return Helper::findNodeByName<engine::Label>(screen->getButton(button), "VALUE");
    }

    // Owned through retain() in open(), and released by the next open() or by TearDown().
    MenuEquipment* screen = nullptr;
};

// Covers the state rule without a screen. Free slots matter for the level right after the built
// one: button 2 with built level 1 is Buyable with one slot and Locked with none. Button 3 stays
// Locked there despite three free slots, since level 2 is not built.
TEST_F(MenuEquipmentTest, TheLevelButtonStateFollowsMountedBuiltBoughtAndTheFreeSlots) {
    const struct {
        const char* name;
        int button;
        int level;
        int built;
        int current;
        int free;
        int state;
    } cases[] = {
        {"mounted", 1, 2, 2, 1, 3, State::Installed},
        {"built, not mounted", 2, 2, 2, 1, 3, State::Built},
        {"bought, building", 2, 2, 1, 1, 3, State::Building},
        {"next after the built level", 2, 1, 1, 1, 1, State::Buyable},
        {"next, but no free slot", 2, 1, 1, 1, 0, State::Locked},
        {"two above the built level", 3, 1, 1, 1, 3, State::Locked},
        {"first of an empty line", 1, 0, 0, 0, 1, State::Buyable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuEquipment::levelButtonState(c.button, c.level, c.built, c.current, c.free), c.state) << c.name;
    }
}

TEST_F(MenuEquipmentTest, LinesWithoutItemsStayHiddenAndEachItemShowsOneButton) {
    patchDatabase("UPDATE EQUIPMENT SET D_TYPE = 'Engine', D1_TRVQ = 3001, D1_Steel = 40, D2_TRVQ = 3002, "
                  "D2_Steel = 60 WHERE Serial_TRVQ = 1;");
    // The database is patched before the ship and screen exist, so line D has its two items when
    // the screen reads them.
    giveActiveShip(kDestroyer);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(MenuEquipment::_instance, screen);
    // Number of items per line A to F, with the two added to D. A count of 0 means the line's node
    // must be hidden too.
    const std::vector<size_t> shown = {3, 0, 1, 2, 0, 0};
    for (int line = 0; line < MenuEquipment::kLineCount; ++line) {
        EXPECT_EQ(screen->getLineNode(line)->isVisible(), shown[static_cast<size_t>(line)] > 0) << "line " << line;
        EXPECT_EQ(states(line).size(), shown[static_cast<size_t>(line)]) << "line " << line;
    }
    EXPECT_EQ(states(3), (std::vector<int>{State::Buyable, State::Locked}));
    // Index 1 is the second item, so the expected 60 comes from D2_Steel.
    EXPECT_EQ(screen->getLineButtons(3)[1]->getSteelPrice(), 60);
    EXPECT_FALSE(screen->getButton("#button_extra")->isVisible());
    EXPECT_EQ(screen->getFreeSlots(), 8);
    EXPECT_FALSE(screen->getButton("#button_unmount")->isEnabled()) << "nothing mounted";
}

// A mounted level takes as many slots as its number. Lines A, B and D use 2 + 3 + 2 = 7; with F at
// 1 none of the 8 is left, with F at 0 one is. That single slot turns the first item of line E
// from Locked to Buyable.
TEST_F(MenuEquipmentTest, WithoutAFreeSlotTheNextLevelIsLocked) {
    giveActiveShip(kCarrier);
    setLine(0, 2, 2);
    setLine(1, 3, 3);
    setLine(3, 2, 2);
    for (int current : {1, 0}) {
        SCOPED_TRACE("line F mounted " + std::to_string(current));
        setLine(5, current, current);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(screen->getFreeSlots(), 1 - current);
        EXPECT_EQ(text("MOUNT", "VALUE"), std::to_string(1 - current));
        EXPECT_EQ(states(4), (std::vector<int>{current == 1 ? State::Locked : State::Buyable, State::Locked}));
        // Line B has level 3 mounted, and the levels below the mounted one count as Installed as
        // well.
        EXPECT_EQ(states(1), (std::vector<int>{State::Installed, State::Installed, State::Installed}));
        EXPECT_TRUE(screen->getButton("#button_unmount")->isEnabled());
    }
}

// A level the line's items do not reach is not indexed: the line shows as not upgraded.
TEST_F(MenuEquipmentTest, ALevelAboveTheLinesItemsShowsTheLineAsNotUpgraded) {
    // Line C has a single item, so its valid levels are 0 and 1. The cases break that range by the
    // bought level, by the mounted level alone, and from below.
    giveActiveShip(kDestroyer);
    const struct {
        int level;
        int current;
        const char* log;
    } cases[] = {
        {5, 0, "MenuEquipment::updateUpgrades() -> line C level 5 mounted 0 outside its items [1]"},
        {1, 4, "MenuEquipment::updateUpgrades() -> line C level 1 mounted 4 outside its items [1]"},
        {-1, 0, "MenuEquipment::updateUpgrades() -> line C level -1 mounted 0 outside its items [1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        LogCapture::expect(c.log);
        setLine(2, c.level, c.current, false);
        // Created before open(), because the screen may already log while it is being built.
        LogCapture log;
        ASSERT_NE(open(), nullptr);
        frames(2, 0.5f);
        EXPECT_TRUE(log.contains(c.log));
        // The line falls back to level 0 as a whole: in the second case the bought level 1 is in
        // range, yet its button is offered for sale again.
        EXPECT_EQ(states(2), (std::vector<int>{State::Buyable}));
    }
}

// With level 2 bought, level 1 mounted and construction running, the built level is 1. Of 60
// seconds 15 remain, so (60 - 15) / 60 gives 75 percent.
TEST_F(MenuEquipmentTest, ARunningUpgradeShowsItsProgressAndTurnsBuiltWhenDone) {
    giveActiveShip(kDestroyer);
    setLine(0, 2, 1, false);
    VariantMap& ship = *player()->getActiveShip();
    ship["UpgradeA_BuildTime"] = 60;
    ship["UpgradeA_TimeLeft"] = 15;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(states(0), (std::vector<int>{State::Installed, State::Building, State::Locked}));
    ButtonEquipmentUpgrade* building = screen->getLineButtons(0)[1];
    EXPECT_FLOAT_EQ(building->getProgress(), 75.0f);
    EXPECT_EQ(building->getTimeLeft(), 15);

    // Just the flag changes, and a frame of zero length has to be enough for the screen to notice.
    // The built level rises to 2, which also unlocks level 3.
    ship["UpgradeA_Built"] = true;
    frames(1, 0.0f);
    EXPECT_EQ(states(0), (std::vector<int>{State::Installed, State::Built, State::Buyable}));
}

TEST_F(MenuEquipmentTest, OfflineOnlyOwnedLevelsOpenTheItemPopup) {
    // The item popup's picture is not in the package.
    LogCapture::expect(std::regex(R"(ERROR! Not found image menu_eq_popup_img_[a-z_]+\.png)"));
    giveActiveShip(kDestroyer);
    setLine(0, 1, 1);
    ASSERT_NE(open(), nullptr);
    // The connection is dropped after opening; the one-second frame gives the screen the chance to
    // take over the new state.
    GameServer::getInstance()->_loggedIn = false;
    frames(1, 1.0f);
    ASSERT_FALSE(screen->isServerLoggedIn());

    tapLevel(0, 2);
    EXPECT_TRUE(messageSays("LS_OFFLINE_CANT_UPGRADE"));
    EXPECT_EQ(screen->getChildByName(MenuEquipment::kItemPopupName), nullptr);
    // The tapped line is remembered even though the tap was refused.
    EXPECT_EQ(screen->getLastLine(), 0);

    // Without this the old message would still be found after the next tap and hide whether that
    // tap was accepted.
    GameLogic::getInstance()->getTopmost()->removeChildByName(GameLogic::kMessageName);
    tapLevel(0, 1);
    EXPECT_EQ(message(), nullptr);
    EXPECT_NE(screen->getChildByName(MenuEquipment::kItemPopupName), nullptr);
}

// Tests both sides of the price boundary: one gold short sends nothing and logs no purchase, the
// exact amount does both. The price is taken from the game's own conversion of 30 seconds.
TEST_F(MenuEquipmentTest, TappingARunningUpgradeOffersToFinishItForGold) {
    giveActiveShip(kDestroyer);
    setLine(0, 1, 0, false);
    VariantMap& ship = *player()->getActiveShip();
    ship["UpgradeA_BuildTime"] = 60;
    ship["UpgradeA_TimeLeft"] = 30;
    const int gold = Zarezaduv::getInstance()->timeToGold(30);
    ASSERT_NE(open(), nullptr);
    for (int have : {gold - 1, gold}) {
        SCOPED_TRACE("gold " + std::to_string(have));
        // Starts the pass with a new server object, so a command from the previous pass cannot
        // satisfy waitsFor(). The new object has to be marked as logged in again.
        GameServer::end();
        GameServer::getInstance()->_loggedIn = true;
        player()->setGoldLocal(have);
        tapLevel(0, 1);
        auto* popup = dynamic_cast<MenuPrice*>(screen->getChildByName(MenuEquipment::kFinishPopupName));
        ASSERT_NE(popup, nullptr);
        LogCapture log;
        screen->btnFinishUpgradeTapped();
        EXPECT_EQ(waitsFor("finishShipUpgrade"), have >= gold);
        EXPECT_EQ(log.contains("Buy upgrade slot [0] time [30] by gold [" + std::to_string(gold) + "]"), have >= gold);
    }
}

// 49 is the last refused level and 50 the first accepted one. The order of the loop matters, since
// a skill popup opened at 50 would still be there when 49 is checked.
TEST_F(MenuEquipmentTest, SkillsOpenFromCaptainLevelFifty) {
    giveActiveShip(kDestroyer);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(screen->getButton("#button_skill")->isVisible()) << "the destroyer class has a skill";
    for (int level : {49, 50}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // A refusal message left from the first pass would be mistaken for a second refusal.
        GameLogic::getInstance()->getTopmost()->removeChildByName(GameLogic::kMessageName);
        captain(0)["Level"] = level;
        tap("#button_skill");
        EXPECT_EQ(messageSays("LS_HA_NATION_LEVEL_REQUIRED"), level < 50);
        EXPECT_EQ(screen->getChildByName(MenuEquipment::kSkillPopupName) != nullptr, level >= 50);
    }
}

// The table is emptied before the screen opens, so the class lookup finds no skill and the button
// is hidden.
TEST_F(MenuEquipmentTest, AShipClassWithoutSkillsHidesTheSkillButton) {
    patchDatabase("DELETE FROM SKILL;");
    giveActiveShip(kDestroyer);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(screen->getButton("#button_skill")->isVisible());
}

// The refused prices include -10, so the size of the number without its sign does not decide. At
// price 5 the ship may go, provided a second one remains in the fleet.
TEST_F(MenuEquipmentTest, TakingAShipApartNeedsAFreePriceAndASecondShip) {
    const struct {
        const char* name;
        int price;
        int ships;
        const char* refusal;
    } cases[] = {
        {"price 4", 4, 2, "LS_PREMIUM_SHIP_CANNOT_DISASSEMBLY"},
        {"price -4", -4, 2, "LS_PREMIUM_SHIP_CANNOT_DISASSEMBLY"},
        {"price -10", -10, 2, "LS_PREMIUM_SHIP_CANNOT_DISASSEMBLY"},
        {"only ship", 5, 1, "LS_ONLY_ONE_SHIP_LEFT"},
        {"price 5", 5, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        patchDatabase("UPDATE SHIP SET ValueDefault = " + std::to_string(c.price) + " WHERE Serial_TRVQ = 1;");
        // The number of ships decides the outcome, so the fleet from the previous case must be
        // gone before this one is built.
        player()->getShips(0)->clear();
        giveActiveShip(kDestroyer);
        if (c.ships > 1) {
            giveBuiltShip(0, kShipID + 1, kCarrier);
        }
        ASSERT_NE(open(), nullptr);
        tap("#button_delete");
        // The confirmation belongs to the screen, whereas a refusal is a message on the topmost
        // layer. Exactly one of the two is expected.
        auto* confirm = dynamic_cast<MenuMessage*>(screen->getChildByName(MenuEquipment::kDisassemblyPopupName));
        if (c.refusal) {
            EXPECT_TRUE(messageSays(c.refusal));
            EXPECT_EQ(confirm, nullptr);
            GameLogic::getInstance()->getTopmost()->removeChildByName(GameLogic::kMessageName);
            continue;
        }
        ASSERT_NE(confirm, nullptr);
        // A ship priced at 5 gives back 1.
        EXPECT_EQ(Helper::findNodeByName<engine::Label>(confirm, "REFUND")->getString(), "1");
        confirm->getButton()->getClickCallback()(confirm->getButton());
        EXPECT_TRUE(waitsFor("disassemblyShip"));
    }
}

// The first rename goes straight to the name entry. Once the ship is marked as renamed, a gold
// dialog comes in between, and the entry opens after its price button is pressed.
TEST_F(MenuEquipmentTest, ASecondRenameCostsTenGoldAndAnUnchangedNameSendsNothing) {
    PackageLines::expectNoNameEntryResources();
    giveActiveShip(kDestroyer);
    player()->setGoldLocal(50);
    ASSERT_NE(open(), nullptr);
    tap("#button_name");
    EXPECT_EQ(screen->getChildByName(MenuEquipment::kRenamePopupName), nullptr) << "the first rename is free";
    ASSERT_NE(MenuEditName::_instance, nullptr);
    EXPECT_EQ(MenuEditName::_instance->getMaxLength(), MenuEquipment::kShipNameMaxLength);
    MenuEditName::_instance->setText("Hornet");
    MenuEditName::_instance->btnOKTapped();
    EXPECT_TRUE(waitsFor("renameShip"));

    // Throws away the command of the first rename, which would otherwise make the final check for
    // no command fail.
    GameServer::end();
    GameServer::getInstance()->_loggedIn = true;
    (*player()->getActiveShip())["Renamed"] = 1;
    tap("#button_name");
    auto* confirm = dynamic_cast<MenuPrice*>(screen->getChildByName(MenuEquipment::kRenamePopupName));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getPriceButton()->getPrice(), MenuEquipment::kRenameGold);
    EXPECT_EQ(confirm->getPriceButton()->getResourceType(), RESOURCE_GOLD);
    confirm->getPriceButton()->btnTouched();
    ASSERT_NE(MenuEditName::_instance, nullptr);
    // Entering the current name again must end without a request, even though the gold dialog was
    // accepted.
    MenuEditName::_instance->setText(player()->getActiveShipName());
    MenuEditName::_instance->btnOKTapped();
    EXPECT_FALSE(waitsFor("renameShip"));
}

// The three counters share their colours, but an empty strength counter stays steady: blinking
// shows as one running action on the label. The count of 3 comes last, so the screen left open for
// the timing checks starts without blinking.
TEST_F(MenuEquipmentTest, EmptySmokesAndRepairsBlinkRedAndEmptyStrengthIsRedOnly) {
    VariantMap& ship = giveActiveShip(kDestroyer);
    const struct {
        int count;
        engine::Color4B colour;
    } cases[] = {{0, engine::Color4B(255, 0, 0, 255)}, {3, engine::Color4B(255, 255, 255, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        ship["Smokes"] = c.count;
        ship["Repairs"] = c.count;
        ship["Strength"] = c.count;
        ASSERT_NE(open(), nullptr);
        for (const char* name : {"#button_smoke", "#button_repair", "#button_strength"}) {
            engine::Label* label = countLabel(name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->getString(), std::to_string(c.count)) << name;
            EXPECT_EQ(label->getTextColor(), c.colour) << name;
            const bool blinks = c.count == 0 && std::string(name) != "#button_strength";
            EXPECT_EQ(label->getNumberOfRunningActions(), blinks ? 1u : 0u) << name;
        }
    }
    // Three blinks in 2 s, then half a second shown.
    frames(1, 0.1f);
    EXPECT_TRUE(countLabel("#button_smoke")->isVisible()) << "a count of 3 does not blink";
    // Restarts the blinking on the open screen; updateInfo() has to be called because the count
    // was written behind its back.
    ship["Smokes"] = 0;
    screen->updateInfo();
    // At 0.1 seconds the label is in the hidden half of its first blink. Two more seconds bring it
    // to 2.1, past the three blinks and inside the half second in which it is shown.
    frames(1, 0.1f);
    EXPECT_FALSE(countLabel("#button_smoke")->isVisible());
    frames(1, 2.0f);
    EXPECT_TRUE(countLabel("#button_smoke")->isVisible());
}

// Opening a dialog must not send anything; the command follows once its price button is touched.
// Smoke and repair use the same popup name, so the command is what tells them apart.
TEST_F(MenuEquipmentTest, SmokesRepairsAndUnmountAllAreBoughtThroughTheirGoldDialogs) {
    giveActiveShip(kDestroyer);
    // Gives the unmount button a mounted item to act on.
    setLine(0, 1, 1);
    player()->setGoldLocal(100);
    ASSERT_NE(open(), nullptr);
    const struct {
        const char* button;
        const char* popup;
        const char* command;
        int price;
    } cases[] = {
        {"#button_smoke", MenuEquipment::kConsumablePopupName, "buyShipSmokes", MenuEquipment::kConsumableGold},
        {"#button_repair", MenuEquipment::kConsumablePopupName, "buyShipRepairs", MenuEquipment::kConsumableGold},
        {"#button_unmount", MenuEquipment::kUnmountPopupName, "resetShipCurrentUpgrades",
         MenuEquipment::kUnmountAllGold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        auto* dialog = dynamic_cast<MenuPrice*>(screen->getChildByName(c.popup));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPriceButton()->getPrice(), c.price);
        EXPECT_FALSE(waitsFor(c.command));
        dialog->getPriceButton()->btnTouched();
        EXPECT_TRUE(waitsFor(c.command));
    }
}

// The amounts are written directly into the data, so the screen must find them by its own timer.
// After half a second the old gold is still shown, and the second half completes the interval.
TEST_F(MenuEquipmentTest, GoldAndSteelAreShownAgainEverySecond) {
    giveActiveShip(kDestroyer);
    setResources(12345, 0, 1234567);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(text("storeGold", "VALUE"), Helper::IntToThousandString(1234567));
    EXPECT_EQ(text("storeSteel", "VALUE"), Helper::toStringShort(12345));
    player()->getProfile()["Gold"] = 7;
    captain(0)["Steel"] = 8;
    frames(1, 0.5f);
    EXPECT_EQ(text("storeGold", "VALUE"), Helper::IntToThousandString(1234567));
    frames(1, 0.5f);
    EXPECT_EQ(text("storeGold", "VALUE"), "7");
    EXPECT_EQ(text("storeSteel", "VALUE"), "8");
}

TEST_F(MenuEquipmentTest, TheNamesShowTheShipsOwnNameAndItsTypeName) {
    giveActiveShip(kDestroyer);
    ASSERT_NE(open(), nullptr);
    // The label is read right after the rename, with no frame or updateInfo() in between, so the
    // name has to reach it without either.
    player()->setActiveShipName("Swift");
    EXPECT_EQ(text("#button_name", "SHIPNAME"), "Swift");
    EXPECT_EQ(text("#button_name", "DATANAME"),
              LocalizationSystem::getInstance()->getLocalizedString(Zarezaduv::getInstance()->getShipName(kDestroyer)));
}

// Step 2 highlights the first button of line C. Once that line has a built level, refreshing the
// screen moves the tutorial to step 3 and a highlight stays up.
TEST_F(MenuEquipmentTest, TheTutorialGuidesLineCAndThenBackToTheHarbour) {
    giveActiveShip(kDestroyer);
    player()->getProfile()["TutorialStep"] = 2;
    ASSERT_NE(open(), nullptr);
    EXPECT_NE(screen->getTutorialLayerDark(), nullptr) << "line C's first button";
    EXPECT_EQ(player()->getTutorialStep(), 2);

    // Bought and built but not mounted is enough to advance the step.
    setLine(2, 1, 0);
    screen->updateInfo();
    EXPECT_EQ(player()->getTutorialStep(), 3) << "line C is built";
    EXPECT_NE(screen->getTutorialLayerDark(), nullptr);
}

// The first line in the order MainGun, Launcher, Oxygen, Aircraft, ... FCS: the
// destroyer's aircraft line C comes before its FCS line A.
TEST_F(MenuEquipmentTest, AfterTheTutorialAnArrowPointsAtTheFirstItemOfAShipWithoutEquipment) {
    giveActiveShip(kDestroyer);
    ASSERT_NE(open(), nullptr);
    engine::Node* arrow = screen->getChildByName(MenuEquipment::kTutorialArrowName);
    ASSERT_NE(arrow, nullptr);
    ButtonSimple* first = screen->getLineButtons(2)[0]->getButton();
    // The button sits deeper in the tree than the arrow, so its centre is taken through world
    // space into the screen's coordinates. The arrow is expected at the left edge, half a width
    // from the centre, and at middle height.
    const engine::Vec2 centre = screen->convertToNodeSpace(first->convertToWorldSpace(
        engine::Vec2(first->getContentSize().width * 0.5f, first->getContentSize().height * 0.5f)));
    EXPECT_FLOAT_EQ(arrow->getPositionX(), centre.x - first->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), centre.y);

    // Equipment on another line than the one pointed at also ends the hint, since the ship is no
    // longer without equipment.
    setLine(0, 1, 1);
    screen->updateInfo();
    EXPECT_EQ(screen->getChildByName(MenuEquipment::kTutorialArrowName), nullptr);
}

} // namespace
