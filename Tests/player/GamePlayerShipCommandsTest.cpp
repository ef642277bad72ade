/*
 * Checks the player's ship commands: choosing, renaming, buying, finishing, building and
 * dismantling. A test puts ships into a captain's slot, calls a command and asks waitsFor whether
 * a request is now pending. The server's part is played by playReply, or by calling a handle
 * method directly where no request was sent. Afterwards the captain's stored maps, the log and
 * sometimes an open screen are read back. Pending requests live in the shared GameServer, so tests
 * that loop over cases replace that server before each row.
 */
#include "player/GamePlayer.h"

#include "EquipmentScreenLayout.h"
#include "LogCapture.h"
#include "LoggedInPlayerFixture.h"
#include "PackageLines.h"
#include "engine/Clock.h"
#include "foundation/Helper.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/harbour/MenuHarbour.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int64_t kNow = kPlayerTestNow;
// Fixture ships: 1 (destroyer, "BuildTime" 30, default value 500), 40 (battleship,
// "BuildTime" 600, value set per test), 103 (carrier, "Carrier 103").
constexpr int kDestroyer = 1;
constexpr int kBattleship = 40;
constexpr int kCarrier = 103;

class GamePlayerShipCommandsTest : public LoggedInPlayerFixture {
protected:
    // The ship commands rebuild the open harbour's card, and a dismantle can open the
    // harbour, on a package without the harbour's resources and game service settings.
    void SetUp() override {
        LoggedInPlayerFixture::SetUp();
        PackageLines::expectNoHarbourResources();
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
    }

    // Reads the stored choice of the captain in slot 0. That captain must exist, because the
    // pointer is followed unchecked. A result of 0 stands for no chosen ship.
    static int activeShipID() { return Helper::getMapInt(*player()->getCaptain(0), "ActiveShipID"); }
};

// ---- Active ship.

TEST_F(GamePlayerShipCommandsTest, AnotherNationsShipSelectsNoShipAndTheScreensAlwaysHear) {
    giveBuiltShip(0, 11, kDestroyer);
    player()->createShip(0, 12, kBattleship, "", 60);
    // Writing zero here does not mark the ship as built. "Built" stays false until something asks
    // about the ship, and below that is the selection itself.
    player()->getPlayerShip(12)->operator[]("TimeLeft") = 0;
    // Ship 31 belongs to the captain of slot 3, while slot 0 is the active one.
    giveBuiltShip(3, 31, kCarrier);
    MenuHarbour harbour;
    // Every change gives the harbour a new shipyard card; the old ones are kept alive
    // here so that a new card cannot take an old one's address.
    std::vector<engine::Node*> cards;
    // Answers whether the harbour shows a card that was not seen before, and remembers it. A
    // missing card and an already recorded one both give false, so each call stands for one
    // rebuild since the previous call.
    const auto newCard = [&harbour, &cards]() {
        engine::Node* card = harbour.getShipyardButton();
        if (!card || std::find(cards.begin(), cards.end(), card) != cards.end()) {
            return false;
        }
        // This reference is given back by the release loop at the end of the test.
        card->retain();
        cards.push_back(card);
        return true;
    };

    player()->setActiveShip(12);
    EXPECT_EQ(activeShipID(), 12);
    EXPECT_TRUE(newCard());
    // Choosing it completed the ship whose time had run out.
    EXPECT_TRUE(Helper::getMapBool(*player()->getPlayerShip(12), "Built"));
    // Choosing the ship that is already active still has to rebuild the card, so the notification
    // must not depend on the ID having changed.
    player()->setActiveShip(12);
    EXPECT_TRUE(newCard());
    // The foreign ship is not merely ignored: the earlier choice of 12 is cleared to 0, and the
    // harbour is told about that too.
    player()->setActiveShip(31);
    EXPECT_EQ(activeShipID(), 0);
    EXPECT_TRUE(newCard());
    // "activeShip" waits for no reply.
    EXPECT_FALSE(waitsFor("activeShip"));

    // Without an active captain the command stops before it reaches the harbour. The harbour then
    // still shows the card recorded last, which newCard reports as false.
    player()->setActiveCaptain(-1);
    player()->setActiveShip(11);
    EXPECT_FALSE(newCard());
    for (engine::Node* card : cards) {
        card->release();
    }
}

// ---- Renaming.

TEST_F(GamePlayerShipCommandsTest, RenameCostsGoldOnlyTheFirstTimeAndNeverForTheSameName) {
    giveBuiltShip(0, 11, kCarrier);
    player()->setActiveShip(11);
    // Nine gold is too little for a first rename, yet the same nine must be enough for the second
    // row, where the ship already counts as renamed.
    player()->setGoldLocal(9);
    // "renamed" is the flag stored before the call. "sent" is expected both as the return value
    // and as a pending request. A null "log" means that no line is looked for.
    struct Case {
        bool renamed;
        const char* name;
        bool sent;
        const char* log;
    };
    // The ship has no custom name, so it shows its type's name, "Carrier 103". The last row
    // therefore tests the comparison with the displayed name. The accepted "Hornet" row does not
    // disturb it, because no reply is played and the name stays as it was.
    const Case cases[] = {
        {false, "Hornet", false, "renameActiveShip() -> insufficient gold"},
        {true, "Hornet", true, nullptr},
        {true, "Carrier 103", false, "renameActiveShip() -> ship already has same name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.renamed ? " renamed" : " not renamed"));
        // A new server has no pending requests. Without this, the request sent by the second row
        // would still be waiting in the third and make its waitsFor true.
        GameServer::end();
        GameServer::getInstance()->_loggedIn = true;
        player()->getActiveShip()->operator[]("Renamed") = c.renamed;
        // Captured anew for each row, so that a line logged by an earlier row cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(player()->renameActiveShip(c.name), c.sent);
        EXPECT_EQ(waitsFor("renameShip"), c.sent);
        if (c.log) {
            EXPECT_TRUE(log.contains(c.log));
        }
    }
}

TEST_F(GamePlayerShipCommandsTest, TheRenameReplyStoresTheNameTheFlagAndTheGold) {
    giveBuiltShip(0, 11, kCarrier);
    player()->setActiveShip(11);
    player()->setGoldLocal(50);
    installEquipmentLayout(package);
    // The screen has to be open before the reply is played, since the last check is that the
    // handler updates a screen already on display.
    OpenEquipmentScreen equipment;
    ASSERT_NE(equipment.screen, nullptr);
    ASSERT_TRUE(player()->renameActiveShip("Hornet"));
    // "gold" is the new total and not the price: 50 before the reply, 40 stored after it.
    playReply("renameShip", VariantMap{{"slot", 0}, {"gold", 40}, {"shipID", 11}, {"shipName", "Hornet"}});
    EXPECT_EQ(player()->getActiveShipName(), "Hornet");
    // The reply stores the flag as an integer, while the rename test above writes a bool. Both
    // forms have to read as renamed.
    EXPECT_EQ(Helper::getMapInt(*player()->getActiveShip(), "Renamed"), 1);
    EXPECT_TRUE(player()->isActiveShipRenamed());
    EXPECT_EQ(player()->getGold(), 40);
    EXPECT_EQ(equipment.text("#button_name", "SHIPNAME"), "Hornet") << "the open screen shows the new name";
}

// ---- Buying and finishing.

TEST_F(GamePlayerShipCommandsTest, TheBuyReplyCreatesTheShipWithItsDataBuildTime) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    EXPECT_TRUE(player()->buyShip(kDestroyer, "Swift"));
    // The reply gives totals for gold and steel but no build time. The handler has to look that up
    // by ship type, which yields 30 for type 1.
    playReply("buyShip", VariantMap{{"slot", 0},
                                    {"gold", 70},
                                    {"steel", 300},
                                    {"shipType", kDestroyer},
                                    {"shipName", "Swift"},
                                    {"shipID", 11}});
    const VariantMap* ship = player()->getPlayerShip(11);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(Helper::getMapInt(*ship, "BuildTime"), 30);
    EXPECT_EQ(Helper::getMapString(*ship, "Name"), "Swift");
    EXPECT_EQ(player()->getGold(), 70);
    EXPECT_EQ(player()->getSteel(), 300);

    LogCapture log;
    // Ownership is judged by type, so a different name does not help. The refusal happens locally,
    // before a request is made.
    EXPECT_FALSE(player()->buyShip(kDestroyer, "Again"));
    EXPECT_TRUE(log.contains("buyShip() -> ship with type[1] already bought"));
}

// Both replies would set gold and steel to 1 if they got through, so the untouched 100 shows that
// the checks come before the first write.
TEST_F(GamePlayerShipCommandsTest, ABuyReplyForAnOwnedTypeOrAnotherSlotChangesNothing) {
    giveBuiltShip(0, 11, kDestroyer);
    player()->setGoldLocal(100);
    player()->setSteelLocal(100);
    const VariantMap owned{{"slot", 0},      {"gold", 1},   {"steel", 1}, {"shipType", kDestroyer},
                           {"shipName", ""}, {"shipID", 12}};
    const VariantMap otherSlot{{"slot", 3},      {"gold", 1},   {"steel", 1}, {"shipType", kBattleship},
                               {"shipName", ""}, {"shipID", 12}};
    // The first reply fails because type 1 is owned, although ship ID 12 is new. The second fails
    // because slot 3 is not active. getShip searches all captains, so a null result also rules out
    // a ship added to slot 3.
    for (const VariantMap& params : {owned, otherSlot}) {
        player()->handleBuyShip(params);
        EXPECT_EQ(player()->getGold(), 100);
        EXPECT_EQ(player()->getSteel(), 100);
        EXPECT_EQ(player()->getShip(12), nullptr);
    }
}

TEST_F(GamePlayerShipCommandsTest, FinishingABuiltShipIsRefusedAndTheReplyRaisesOneEvent) {
    giveBuiltShip(0, 11, kDestroyer);
    player()->createShip(0, 12, kBattleship, "", 600);
    // Ship 11 is complete already, so there is nothing to finish. Ship 12 still has its full 600
    // to go and is accepted.
    EXPECT_FALSE(player()->finishShipBuilding(11));
    ASSERT_TRUE(player()->finishShipBuilding(12));
    playReply("finishShipBuilding", VariantMap{{"slot", 0}, {"shipID", 12}, {"gold", 5}});
    EXPECT_TRUE(player()->isShipBuilt(12));
    EXPECT_EQ(player()->getShipTimeLeft(12), 0);
    EXPECT_EQ(player()->getGold(), 5);
    const VariantVector& events = Helper::getMapVector(*player()->getCaptain(0), "GameEvents");
    // The completion must be recorded once. isShipBuilt was asked just before and can itself
    // complete a ship whose time ran out, so it must not add a second event here.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Helper::getMapInt(events[0].asValueMap(), "type"), 2);
    EXPECT_EQ(Helper::getMapInt(events[0].asValueMap(), "shipType"), kBattleship);
}

TEST_F(GamePlayerShipCommandsTest, BuildingWithoutACardIsRefused) {
    LogCapture log;
    // The captain holds no ship cards at this point. The command looks for a card by ship type and
    // gives up locally when it finds none.
    EXPECT_FALSE(player()->buildShip(kBattleship));
    EXPECT_TRUE(log.contains("buildShip() -> shipCard with shipType[40] not found"));
    EXPECT_FALSE(waitsFor("buildShip"));
}

TEST_F(GamePlayerShipCommandsTest, TheBuildReplyCreatesTheShipAndUsesUpItsCard) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    (*player()->getCaptain(0))["ShipCards"] = VariantVector{Variant(VariantMap{{"ID", 7}, {"Type", kBattleship}}),
                                                            Variant(VariantMap{{"ID", 8}, {"Type", kCarrier}})};
    // The command finds the card by its type, 40, whereas the reply names the spent card by its
    // ID, 7.
    ASSERT_TRUE(player()->buildShip(kBattleship));
    const VariantMap reply{{"slot", 0},           {"gold", 40},   {"steel", 90},    {"shipType", kBattleship},
                           {"shipName", "Anvil"}, {"shipID", 12}, {"shipCardID", 7}};
    playReply("buildShip", reply);
    const VariantMap* ship = player()->getPlayerShip(12);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(Helper::getMapInt(*ship, "Type"), kBattleship);
    EXPECT_EQ(Helper::getMapInt(*ship, "BuildTime"), 600);
    // The ship starts with all of its build time left: building from a card begins construction
    // and does not deliver a finished ship.
    EXPECT_EQ(Helper::getMapInt(*ship, "TimeLeft"), 600);
    EXPECT_EQ(Helper::getMapString(*ship, "Name"), "Anvil");
    EXPECT_FALSE(player()->hasShipCard(kBattleship));
    EXPECT_TRUE(player()->hasShipCard(kCarrier));
    EXPECT_EQ(player()->getGold(), 40);
    EXPECT_EQ(player()->getSteel(), 90);

    // A reply that names a ship the player already has changes nothing.
    LogCapture log;
    // Ship ID 12 is taken, but the type, the card and the amounts are new. Had the check come
    // after the writes, card 8 would be gone and the gold would be 1.
    player()->handleBuildShip(VariantMap{{"slot", 0},
                                         {"gold", 1},
                                         {"steel", 1},
                                         {"shipType", kCarrier},
                                         {"shipName", "Copy"},
                                         {"shipID", 12},
                                         {"shipCardID", 8}});
    EXPECT_TRUE(log.contains("handleBuildShip() -> player already has ship [12]"));
    EXPECT_EQ(player()->getPlayerShipsCount(), 1);
    EXPECT_TRUE(player()->hasShipCard(kCarrier));
    EXPECT_EQ(player()->getGold(), 40);
}

TEST_F(GamePlayerShipCommandsTest, TheLocalNameGoesToTheActiveShipOnly) {
    giveBuiltShip(0, 11, kDestroyer);
    giveBuiltShip(0, 12, kBattleship);
    // Adding ships does not choose one, so this name has no target and must not fall to the first
    // ship in the list.
    player()->setActiveShipName("Nobody");
    EXPECT_EQ(Helper::getMapString(*player()->getPlayerShip(11), "Name"), "");
    player()->setActiveShip(12);
    player()->setActiveShipName("Anvil");
    EXPECT_EQ(Helper::getMapString(*player()->getPlayerShip(12), "Name"), "Anvil");
    EXPECT_EQ(Helper::getMapString(*player()->getPlayerShip(11), "Name"), "");
    // Setting the name locally leaves the "Renamed" flag alone; that flag comes with the server's
    // rename reply.
    EXPECT_FALSE(player()->isActiveShipRenamed());
}

TEST_F(GamePlayerShipCommandsTest, AStorePurchaseForAnotherNationGoesToThatCaptain) {
    // Unlike the buy reply, which is dropped for a slot that is not active, a store purchase is
    // delivered to the slot it names. Its keys differ as well: "ID", "type" and "name".
    player()->handlePurchaseShip(VariantMap{{"slot", 3}, {"ID", 31}, {"type", kBattleship}, {"name", "Big"}});
    ASSERT_EQ(player()->getShips(3)->size(), 1u);
    EXPECT_EQ(Helper::getMapInt(player()->getShips(3)->at(0).asValueMap(), "BuildTime"), 600);
    EXPECT_EQ(player()->getPlayerShipsCount(), 0);
}

// ---- Dismantling.

TEST_F(GamePlayerShipCommandsTest, DismantlingNeedsTwoBuiltFreeShipsAndAValueBeyondFour) {
    LogCapture::expect("disassemblyShip() -> Ship cannot be disassembled shipID[12]");
    struct Case {
        int value;
        bool sent;
    };
    // The sign of the value does not matter. Both 4 and -4 are refused, while 5 and -5 pass.
    const Case cases[] = {{4, false}, {-4, false}, {0, false}, {5, true}, {-5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        patchDatabase("UPDATE SHIP SET ValueDefault = " + std::to_string(c.value) + " WHERE Serial_TRVQ = 40;");
        GameServer::end();
        GameServer::getInstance()->_loggedIn = true;
        // Starting from an empty list gives each row exactly the ships 11 and 12. Otherwise copies
        // with the same IDs would pile up from row to row.
        player()->getCaptain(0)->operator[]("Ships") = VariantVector();
        giveBuiltShip(0, 11, kDestroyer);
        giveBuiltShip(0, 12, kBattleship);
        player()->disassemblyShip(12);
        EXPECT_EQ(waitsFor("disassemblyShip"), c.sent);
    }
    // The last row left a pending request, which has to go, and a value of -5, which is enough. So
    // the refusal below can only come from ship 12 being the single built ship.
    GameServer::end();
    GameServer::getInstance()->_loggedIn = true;
    player()->getCaptain(0)->operator[]("Ships") = VariantVector();
    giveBuiltShip(0, 12, kBattleship);
    LogCapture log;
    player()->disassemblyShip(12);
    EXPECT_TRUE(log.contains("disassemblyShip() -> only one built ship left"));
    EXPECT_FALSE(waitsFor("disassemblyShip"));
}

TEST_F(GamePlayerShipCommandsTest, TheDismantleReplyMovesTheActiveShipAndWritesOnlyListedPositions) {
    PackageLines::expectNoShipyardResources();
    giveBuiltShip(0, 11, kDestroyer);
    // The repair time keeps ship 12 from becoming the replacement for the active ship.
    giveBuiltShip(0, 12, kDestroyer)["RepairTime"] = 20;
    giveBuiltShip(0, 13, kDestroyer);
    player()->setActiveShip(13);
    VariantMap& captain = *player()->getCaptain(0);
    // Position 4 lies beyond the three defender IDs of the reply, so its 77 must survive. Writing
    // zeros to the unlisted positions would erase it.
    captain["Defenders"].asValueMap()["Ships"].asValueVector()[4].asValueMap()["ID"] = 77;
    // The server lists six marauder ids, but only three defender ids.
    player()->handleDisassemblyShip(VariantMap{
        {"slot", 0},
        {"steel", 250},
        {"shipID", 13},
        {"marauderIDs", VariantVector{Variant(0), Variant(0), Variant(11), Variant(0), Variant(0), Variant(0)}},
        {"defenderIDs", VariantVector{Variant(0), Variant(0), Variant(0)}}});
    EXPECT_EQ(player()->getShip(13), nullptr);
    EXPECT_EQ(player()->getSteel(), 250);
    // Positions count from 0, and ship 11 is the third marauder ID, hence 2.
    EXPECT_EQ(player()->getMarauderShipSlot(0, 11), 2);
    EXPECT_EQ(player()->getDefenderShipSlot(0, 77), 4);
    // 12 is under repair and 11 now raids: no ship qualifies.
    EXPECT_EQ(activeShipID(), 0);
    // Handling the reply has brought up the shipyard, which is why its missing resources were
    // announced at the start.
    ASSERT_NE(MenuShipyard::_instance, nullptr);
}

} // namespace
