/*
 * Feeds server state messages to a player and checks what the stored captain takes, keeps or
 * refuses. Many tests go through push, which hands the message to GameServer as if it had just
 * arrived, so the slot and key checks run on the way to the handlers. Others call a handler
 * directly and look at its writes alone. Results are read back mainly from the captain of slot 0,
 * its ship 11 and that ship's single sailor. The recurring questions are what happens to a key
 * that is left out and to a value of the wrong kind.
 */
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "PlayerFixture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

namespace {

constexpr int kShipID = 11;
constexpr int kShipType = 1;
// The "type" of the event that a finished equipment line adds to the captain's "GameEvents".
constexpr int kEquipmentUpgraded = 3;

// Gives the account captains in slots 0 and 3, and slot 0 one unfinished ship with one sailor. The
// helpers return references into the stored maps, so tests can both prepare and read the state
// through them.
class GamePlayerStatePushesTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // A skip raised in the base SetUp does not end this function. Without the return, the
        // lines below would run on an account that was not prepared.
        if (IsSkipped()) {
            return;
        }
        giveCaptains({0, 3});
        // The active-slot push rebuilds the harbour on a package without its resources.
        PackageLines::expectNoHarbourResources();
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
        player()->createShip(0, kShipID, kShipType, "", 60);
        // Replaces the default crew with one sailor of team 2, so that sailor() can take entry 0.
        // Its values are not zero, which lets a test tell a kept value from a defaulted one.
        ship()["Sailors"] = VariantVector{Variant(VariantMap{
            {"Team", 2}, {"Level", 1}, {"Training", true}, {"TimeLeft", 50}, {"MasterTimeLeft", 9}, {"BattleXP", 70}})};
    }

    // Some tests start a scene or set a timer in these shared objects. They are destroyed here,
    // before the base clears its own part, so that the next test starts with new ones.
    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        PlayerFixture::TearDown();
    }

    static VariantMap& ship() { return *player()->getPlayerShip(kShipID); }
    static VariantMap& sailor() { return ship()["Sailors"].asValueVector()[0].asValueMap(); }
    // Buildings are stored in the order of their types, which start at 1, so type 1 is entry 0. A
    // type below 1 or beyond the list must not be passed.
    static VariantMap& building(int type) { return captain()["Buildings"].asValueVector()[type - 1].asValueMap(); }

    // Takes the route of an arriving message, including the choice of handler by name. A handler
    // called directly does not go through the checks that come before it.
    static void push(const std::string& name, const VariantMap& params) {
        GameServer::getInstance()->onExtensionResponse(nullptr, name, params);
    }

    // Builds a ship state with the keys a push needs. Entries in "extra" are added or replace the
    // defaults, so {"Fuel", "full"} turns the 40 into a string and leaves the rest valid.
    static VariantMap shipState(VariantMap extra = VariantMap()) {
        VariantMap state{{"ID", kShipID}, {"TimeLeft", 5},   {"Built", true},
                         {"Fuel", 40},    {"Condition", 60}, {"RepairTime", 7}};
        for (const auto& entry : extra) {
            state[entry.first] = entry.second;
        }
        return state;
    }

    // Counts lines that match in full, where a test needs to know how often something was logged
    // and not just whether it was.
    static int countLines(const LogCapture& log, const std::string& line) {
        const auto lines = log.lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// ---- Ships, lines and sailors.

TEST_F(GamePlayerStatePushesTest, AStatePushForAnotherSlotOrWithoutActiveNationChangesNothing) {
    // Slot 3 has a captain but is not the active one. The ship keeps the fuel of 100 it was
    // created with.
    push("ShipUpdateState", VariantMap{{"Slot", 3}, {"ShipState", shipState()}});
    EXPECT_EQ(Helper::getMapInt(ship(), "Fuel"), 100);
    player()->setActiveCaptain(-1);
    // -1 is also the value for no active captain. The two being equal must not make the push count
    // as one for the active slot.
    push("ShipUpdateState", VariantMap{{"Slot", -1}, {"ShipState", shipState()}});
    player()->setActiveCaptain(0);
    EXPECT_EQ(Helper::getMapInt(ship(), "Fuel"), 100);
    // The same state with the right slot is accepted, which shows that the slot alone caused the
    // two refusals.
    push("ShipUpdateState", VariantMap{{"Slot", 0}, {"ShipState", shipState()}});
    EXPECT_EQ(Helper::getMapInt(ship(), "Fuel"), 40);
}

TEST_F(GamePlayerStatePushesTest, APushOrStateWithoutARequiredKeyIsLoggedAndIgnored) {
    LogCapture log;
    push("ShipUpdateState", VariantMap{{"Slot", 0}});
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [ShipUpdateState] ignored, missing key [ShipState]"));
    VariantMap state = shipState();
    // Here the outer message is complete and a key inside the ship state is missing. The log names
    // the same push but the inner key.
    state.erase("Fuel");
    push("ShipUpdateState", VariantMap{{"Slot", 0}, {"ShipState", state}});
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [ShipUpdateState] ignored, missing key [Fuel]"));
    // The state carried a time of 5. The stored 60 shows that the keys are checked before the
    // first value is written.
    EXPECT_EQ(Helper::getMapInt(ship(), "TimeLeft"), 60);
    // This state lacks nearly everything, yet the log complains about the unknown ship. The ship
    // is looked up before the other keys are required.
    push("ShipUpdateState", VariantMap{{"Slot", 0}, {"ShipState", VariantMap{{"ID", 99}}}});
    EXPECT_TRUE(log.contains("handleShipUpdateStates() -> shipID[99] not found"));
}

TEST_F(GamePlayerStatePushesTest, AShipStateRestartsTheShipsClockAndDefaultsOnlyTheServiceUnlock) {
    ship()["TimeToServiceUnlock"] = 30;
    // An old time stamp, so that the restart of the clock is visible. The new time left is only
    // meaningful together with the moment it was received.
    ship()["Time"] = 5;
    ship()["UpgradeA"] = 2;
    player()->handleShipUpdateState(shipState(), false);
    EXPECT_EQ(Helper::getMapInt(ship(), "Time"), static_cast<int>(kPlayerTestNow));
    EXPECT_EQ(Helper::getMapInt(ship(), "TimeLeft"), 5);
    EXPECT_TRUE(Helper::getMapBool(ship(), "Built"));
    EXPECT_EQ(Helper::getMapInt(ship(), "Condition"), 60);
    EXPECT_EQ(Helper::getMapInt(ship(), "RepairTime"), 7);
    // The state does not mention this key. The handler takes that as 0 and does not keep the 30.
    EXPECT_EQ(Helper::getMapInt(ship(), "TimeToServiceUnlock"), 0);
    // Equipment lines stay as they were, because this state carries none.
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA"), 2);
}

// Line A of the ship type has three items.
TEST_F(GamePlayerStatePushesTest, AnEquipmentStateWithoutLevelsKeepsThemAndOverwritesTheRest) {
    ship()["UpgradeA"] = 2;
    ship()["UpgradeA_Current"] = 1;
    // Neither "Level" nor "CurrentLevel" is sent, so the stored 2 and 1 must remain while the
    // times and the flag are replaced.
    player()->handleEquipmentUpdateState(
        VariantMap{{"ShipID", kShipID}, {"Line", 0}, {"TimeLeft", 30}, {"BuildTime", 90}, {"Built", false}}, false);
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA"), 2);
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA_Current"), 1);
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA_TimeLeft"), 30);
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA_BuildTime"), 90);
    EXPECT_FALSE(Helper::getMapBool(ship(), "UpgradeA_Built"));
    player()->handleEquipmentUpdateState(
        VariantMap{
            {"ShipID", kShipID}, {"Line", 0}, {"TimeLeft", 0}, {"Built", true}, {"Level", 3}, {"CurrentLevel", 3}},
        false);
    // Level 3 is the last of the three items and is still accepted.
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA"), 3);
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA_Current"), 3);
    // "BuildTime" was left out this time and falls from 90 to 0. Levels are kept when missing, but
    // the build time is not.
    EXPECT_EQ(Helper::getMapInt(ship(), "UpgradeA_BuildTime"), 0);
}

// Line A has three items, line B none: a level the game data does not give the line
// changes nothing.
TEST_F(GamePlayerStatePushesTest, AnEquipmentStateWithALevelOutsideTheLinesItemsIsDropped) {
    // The rows fail for one reason each: a level above the three items, an item in use below zero
    // although level 3 itself is valid, and a level on a line that has no items.
    const struct {
        int line;
        int level;
        int current;
        const char* log;
    } cases[] = {
        {0, 4, 3, "GamePlayer::handleEquipmentUpdateState() -> level 4 in use 3 outside the items of line [0]"},
        {0, 3, -1, "GamePlayer::handleEquipmentUpdateState() -> level 3 in use -1 outside the items of line [0]"},
        {1, 1, 0, "GamePlayer::handleEquipmentUpdateState() -> level 1 in use 0 outside the items of line [1]"},
    };
    // The item lookup may log its own line about a level it cannot find. The pattern covers the
    // different lines and levels of the cases.
    LogCapture::expect(
        std::regex(R"(Zarezaduv::getEquipmentItemFromLines\(\) -> no item at level \[line \d level -?\d items \d\])"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        LogCapture::expect(c.log);
        LogCapture log;
        player()->handleEquipmentUpdateState(VariantMap{{"ShipID", kShipID},
                                                        {"Line", c.line},
                                                        {"TimeLeft", 0},
                                                        {"Built", true},
                                                        {"Level", c.level},
                                                        {"CurrentLevel", c.current}},
                                             false);
        EXPECT_TRUE(log.contains(c.log));
        const std::string prefix = GamePlayer::getEquipmentLinePrefix(c.line);
        // Both values stay at 0. In the second row this means that the valid level 3 is not stored
        // either, because the pair is judged as a whole.
        EXPECT_EQ(Helper::getMapInt(ship(), prefix), 0);
        EXPECT_EQ(Helper::getMapInt(ship(), prefix + "_Current"), 0);
    }
}

TEST_F(GamePlayerStatePushesTest, ASailorStateDefaultsTheMasterTimeButKeepsBattleXPAndLevel) {
    // The "Type" of the state is matched against the "Team" of the sailors, which is 2 here.
    player()->handleSailorUpdateState(
        VariantMap{{"ShipID", kShipID}, {"Type", 2}, {"TimeLeft", 0}, {"Training", false}}, false);
    // The stored 9 becomes 0 because the key is missing, while the 70 battle XP and level 1 below
    // are kept in the same situation.
    EXPECT_EQ(Helper::getMapInt(sailor(), "MasterTimeLeft"), 0);
    EXPECT_EQ(Helper::getMapInt(sailor(), "BattleXP"), 70);
    EXPECT_EQ(Helper::getMapInt(sailor(), "Level"), 1);
    EXPECT_FALSE(Helper::getMapBool(sailor(), "Training"));
    player()->handleSailorUpdateState(
        VariantMap{
            {"ShipID", kShipID}, {"Type", 2}, {"TimeLeft", 0}, {"Training", false}, {"Level", 2}, {"BattleXP", 5}},
        false);
    EXPECT_EQ(Helper::getMapInt(sailor(), "Level"), 2);
    EXPECT_EQ(Helper::getMapInt(sailor(), "BattleXP"), 5);
    LogCapture log;
    // The ship exists but has no sailor of team 6. The handler logs that and adds no sailor.
    player()->handleSailorUpdateState(
        VariantMap{{"ShipID", kShipID}, {"Type", 6}, {"TimeLeft", 0}, {"Training", false}}, false);
    EXPECT_TRUE(log.contains("handleSailorUpdateState() -> sailor not found (shipID[11] sailorType[6])"));
}

// One snapshot covers the ship with its lines, so the finished line is one event.
TEST_F(GamePlayerStatePushesTest, AShipPushWithItsLinesRaisesTheEventOfAFinishedLineOnce) {
    // Line A is being upgraded: level 1 is stored but not yet built. The push below reports it as
    // built, and this change is what raises the event.
    ship()["UpgradeA"] = 1;
    ship()["UpgradeA_Built"] = false;
    // No level is sent, so the event has to report the stored level 1.
    const VariantMap line{{"ShipID", kShipID}, {"Line", 0}, {"TimeLeft", 0}, {"Built", true}};
    push("ShipsUpdateState",
         VariantMap{{"Slot", 0},
                    {"ShipsState", VariantVector{Variant(shipState({{"Equipments", VariantVector{Variant(line)}}}))}}});
    const VariantVector events = Helper::getMapVector(captain(), "GameEvents");
    // The push turns the ship itself from unfinished to built as well, yet the list holds just the
    // one event for the line.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Helper::getMapInt(events[0].asValueMap(), "type"), kEquipmentUpgraded);
    EXPECT_EQ(Helper::getMapInt(events[0].asValueMap(), "level"), 1);
}

// ---- Buildings and defence weapons.

TEST_F(GamePlayerStatePushesTest, OnlyProducingBuildingsTakeTheProducedAmounts) {
    // Types 2, 4 and 6 are the producing ones. Types 7 and 8 receive the same message but must not
    // store its amounts.
    const struct {
        int type;
        bool producing;
    } cases[] = {{8, false}, {4, true}, {2, true}, {6, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        push("BuildingUpdateState", VariantMap{{"Slot", 0},
                                               {"BuildingState", VariantMap{{"Type", c.type},
                                                                            {"ElapsedTime", 12},
                                                                            {"Level", 2},
                                                                            {"Built", false},
                                                                            {"Produced", 300},
                                                                            {"RealProduced", 250}}}});
        const VariantMap& b = building(c.type);
        EXPECT_EQ(Helper::getMapInt(b, "ElapsedTime"), 12);
        EXPECT_EQ(Helper::getMapInt(b, "Level"), 2);
        EXPECT_FALSE(Helper::getMapBool(b, "Built", true));
        // The fallback of -1 separates a missing key from a stored 0. A building that produces
        // nothing must not get the key at all.
        EXPECT_EQ(Helper::getMapInt(b, "Produced", -1), c.producing ? 300 : -1);
        EXPECT_EQ(Helper::getMapInt(b, "RealProduced", -1), c.producing ? 250 : -1);
    }
}

TEST_F(GamePlayerStatePushesTest, DefenceWeaponPushesWriteTheWeaponAndSkipUnknownTypes) {
    // Type 12 has no weapon entry and is passed over. The valid weapon in the same list is still
    // written.
    push(
        "DefenceWeaponsUpdateState",
        VariantMap{{"Slot", 0},
                   {"DefenceWeaponsState",
                    VariantVector{Variant(VariantMap{{"Type", 3}, {"TimeLeft", 20}, {"Level", 1}, {"Built", false}}),
                                  Variant(VariantMap{{"Type", 12}, {"TimeLeft", 1}, {"Level", 1}, {"Built", true}})}}});
    // Weapons are stored by type starting at 1, so type 3 is entry 2.
    const VariantMap& weapon = captain()["Defenders"].asValueMap()["Weapons"].asValueVector()[2].asValueMap();
    EXPECT_EQ(Helper::getMapInt(weapon, "TimeLeft"), 20);
    EXPECT_EQ(Helper::getMapInt(weapon, "Level"), 1);
    EXPECT_FALSE(Helper::getMapBool(weapon, "Built", true));
    // The same weapon now goes from unfinished to built, this time through the push for a single
    // weapon.
    push("DefenceWeaponUpdateState",
         VariantMap{{"Slot", 0},
                    {"DefenceWeaponState", VariantMap{{"Type", 3}, {"TimeLeft", 0}, {"Level", 1}, {"Built", true}}}});
    const VariantVector events = Helper::getMapVector(captain(), "GameEvents");
    // One event in total: the first push left weapon 3 unfinished, and the unknown type 12 raised
    // none although it was marked as built.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Helper::getMapInt(events[0].asValueMap(), "defWeaponType"), 3);
}

// ---- The active slot.

TEST_F(GamePlayerStatePushesTest, TheActiveSlotsCaptainIsWrittenStraightAndSaved) {
    // "Debris" is missing from the state below. The stored 40 makes it visible whether a missing
    // key is kept or set to 0.
    captain()["Debris"] = 40;
    captain()["Quests"] = VariantVector{Variant(1)};
    // The captain's own values come together with lists of ship, building and weapon states, so
    // one message passes through several handlers. The steel of 999999 must arrive exactly as
    // sent.
    const VariantMap state{
        {"Steel", 999999},
        {"Oil", 30},
        {"RangePoints", 10},
        {"CrewPoints", 4},
        {"CrewXP", 3},
        {"XP", 20},
        {"Level", 1},
        {"ActiveShipID", kShipID},
        {"Quests", VariantVector{Variant(7)}},
        {"shipsUpdateState", VariantVector{Variant(shipState())}},
        {"buildingsUpdateState",
         VariantVector{Variant(VariantMap{{"Type", 1}, {"ElapsedTime", 3}, {"Level", 2}, {"Built", false}})}},
        {"defenceWeaponsUpdateState", VariantVector()}};
    LogCapture log;
    push("activeSlot", VariantMap{{"slot", 0}, {"captain", state}});
    EXPECT_EQ(player()->getConfirmedSlot(), 0);
    EXPECT_EQ(Helper::getMapInt(captain(), "Steel"), 999999);
    EXPECT_EQ(Helper::getMapInt(captain(), "Debris", -1), 40) << "a key left out is no zero";
    EXPECT_TRUE(log.contains("GamePlayer::handleActiveSlot() -> captain without [Debris], stored values kept"));
    EXPECT_EQ(Helper::getMapInt(captain(), "ActiveShipID"), kShipID);
    EXPECT_EQ(Helper::getMapInt(ship(), "Fuel"), 40);
    EXPECT_EQ(Helper::getMapInt(building(1), "Level"), 2);
    // The list of quests is replaced and not extended: {1} becomes {7}.
    EXPECT_EQ(Helper::getMapVector(captain(), "Quests").size(), 1u);
    EXPECT_EQ(Helper::getMapVector(captain(), "Quests")[0].asInt(), 7);
    // Writes a save that is still waiting, so that the cache file can be checked at once.
    player()->flushProfile();
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(GamePlayer::getCacheFilePath()));

    // Another slot's captain is not written.
    push("activeSlot", VariantMap{{"slot", 3}, {"captain", state}});
    // The confirmed slot follows the message even though slot 3 is not active. The captain's
    // values are a separate matter and are not written for that slot.
    EXPECT_EQ(player()->getConfirmedSlot(), 3);
    EXPECT_EQ(Helper::getMapInt(captain(3), "Steel"), 0);
}

TEST_F(GamePlayerStatePushesTest, APartialActiveSlotCaptainKeepsEveryKeyItLeavesOut) {
    // Each value differs from zero, so a key wrongly set to 0 would show up.
    const std::pair<const char*, int> stored[] = {{"Steel", 800},     {"Oil", 90},       {"Debris", 12},
                                                  {"RangePoints", 6}, {"CrewPoints", 4}, {"CrewXP", 3},
                                                  {"XP", 15},         {"Level", 2},      {"ActiveShipID", kShipID}};
    for (const auto& value : stored) {
        captain()[value.first] = value.second;
    }
    // The three lists are empty but present, which leaves the plain values as the missing part.
    const VariantMap state{{"Oil", 30},
                           {"XP", 0},
                           {"shipsUpdateState", VariantVector()},
                           {"buildingsUpdateState", VariantVector()},
                           {"defenceWeaponsUpdateState", VariantVector()}};
    LogCapture log;
    const int saves = player()->getSaveProfileCount();
    push("activeSlot", VariantMap{{"slot", 0}, {"captain", state}});
    // The missing keys are collected into a single line, in a fixed order, instead of one line per
    // key.
    EXPECT_EQ(log.count("GamePlayer::handleActiveSlot() -> captain without "
                        "[Steel,Debris,RangePoints,CrewPoints,CrewXP,Level,ActiveShipID], stored values kept"),
              1u);
    EXPECT_EQ(Helper::getMapInt(captain(), "Oil"), 30) << "a key that is there is written straight";
    // Only absence protects a stored value. XP is sent as 0 and therefore replaces the 15.
    EXPECT_EQ(Helper::getMapInt(captain(), "XP", -1), 0) << "a zero that is sent is a zero";
    for (const auto& value : stored) {
        if (std::string(value.first) != "Oil" && std::string(value.first) != "XP") {
            EXPECT_EQ(Helper::getMapInt(captain(), value.first), value.second) << value.first;
        }
    }
    // Even a partial captain changes the profile, so it must lead to a save.
    EXPECT_GT(player()->getSaveProfileCount(), saves);
}

TEST_F(GamePlayerStatePushesTest, AnActiveSlotCaptainWithAValueOfTheWrongKindKeepsTheCaptain) {
    captain()["Steel"] = 800;
    captain()["Oil"] = 90;
    captain()["XP"] = 15;
    // Only "Steel" is wrong. The valid oil and XP show whether kinds are checked before the first
    // write or one by one along the way.
    const VariantMap state{{"Steel", "lots"},
                           {"Oil", 30},
                           {"XP", 20},
                           {"shipsUpdateState", VariantVector()},
                           {"buildingsUpdateState", VariantVector()},
                           {"defenceWeaponsUpdateState", VariantVector()}};
    LogCapture log;
    push("activeSlot", VariantMap{{"slot", 0}, {"captain", state}});
    EXPECT_TRUE(log.contains("GamePlayer::handleActiveSlot() -> ignored, wrong kind [Steel]"));
    EXPECT_EQ(Helper::getMapInt(captain(), "Steel"), 800);
    EXPECT_EQ(Helper::getMapInt(captain(), "Oil"), 90) << "the captain is taken whole or not at all";
    EXPECT_EQ(Helper::getMapInt(captain(), "XP"), 15);
}

TEST_F(GamePlayerStatePushesTest, StatesWithAValueOfTheWrongKindKeepWhatTheAccountHolds) {
    LogCapture::expect("GamePlayer::handleBanPlayerInChat() -> ignored, wrong kind [timeLeft]");
    LogCapture::expect("GamePlayer::handleShipUpdateState() -> ignored, wrong kind [Condition]");
    LogCapture::expect("GamePlayer::handleShipUpdateState() -> ignored, wrong kind [Fuel]");
    // 55 differs both from the 100 of a new ship and from the 40 in the state, so neither a reset
    // nor a write can go unnoticed.
    ship()["Fuel"] = 55;
    LogCapture log;
    push("ShipUpdateState", VariantMap{{"Slot", 0}, {"ShipState", shipState({{"Fuel", "full"}})}});
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"GamePlayer::handleShipUpdateState() -> ignored, wrong kind [Fuel]"});
    EXPECT_EQ(Helper::getMapInt(ship(), "Fuel"), 55);
    // A null value counts as the wrong kind and not as a left-out key. The fuel in this state is a
    // valid 40, but the ship still keeps 55.
    push("ShipUpdateState", VariantMap{{"Slot", 0}, {"ShipState", shipState({{"Condition", Variant()}})}});
    EXPECT_EQ(Helper::getMapInt(ship(), "Fuel"), 55);

    building(1)["Level"] = 3;
    push("BuildingUpdateState",
         VariantMap{{"Slot", 0},
                    {"BuildingState", VariantMap{{"Type", 1}, {"ElapsedTime", 0}, {"Level", "top"}, {"Built", true}}}});
    EXPECT_EQ(Helper::getMapInt(building(1), "Level"), 3);
    EXPECT_TRUE(log.contains("GamePlayer::handleBuildingUpdateState() -> ignored, wrong kind [Level]"));

    // The comparison below is with the complete list of lines, so the lines logged so far have to
    // go first.
    log.clear();
    push("banPlayerInChat", VariantMap{{"timeLeft", VariantMap()}});
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"GamePlayer::handleBanPlayerInChat() -> ignored, wrong kind [timeLeft]"});
}

TEST_F(GamePlayerStatePushesTest, AnAssaultResultWithAValueOfTheWrongKindChangesNothing) {
    LogCapture::expect("GamePlayer::handleFinishHarbourOnlineBattle() -> ignored, wrong kind [fuel]");
    captain()["Steel"] = 500;
    ship()["Fuel"] = 60;
    LogCapture log;
    // A wrong value among the result's own keys stops everything: the valid steel of 1200 is not
    // stored and 500 remains.
    player()->handleFinishHarbourOnlineBattle(VariantMap{{"steel", 1200}, {"fuel", "full"}, {"xp", 40}, {"level", 1}});
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"GamePlayer::handleFinishHarbourOnlineBattle() -> ignored, wrong kind [fuel]"});
    EXPECT_EQ(player()->getSteel(), 500);

    log.clear();
    // Now the nation's values are valid and only the entry of one ship is wrong. Steel is written,
    // while the ship's fuel stays at 60.
    player()->handleFinishHarbourOnlineBattle(
        VariantMap{{"steel", 1200},
                   {"fuel", 300},
                   {"xp", 40},
                   {"level", 1},
                   {"attackerShips", VariantVector{Variant(VariantMap{{"ID", kShipID}, {"fuelPercent", "x"}})}}});
    EXPECT_TRUE(log.contains("GamePlayer::handleFinishHarbourOnlineBattle() -> ignored, wrong kind [fuelPercent]"));
    EXPECT_EQ(player()->getSteel(), 1200) << "the result is the nation's; one bad ship keeps only its own values";
    EXPECT_EQ(player()->getShipFuelPercent(kShipID), 60);
}

TEST_F(GamePlayerStatePushesTest, ActiveSlotChecksTheRatingRewardsOnceAndOpensTheHarbourEachTime) {
    PackageLines::expectNoRatingRewardResources();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    // A frame of zero length lets the director take up the scene without moving the time forward
    // for the delayed check.
    engine::Director::getInstance()->mainLoop(0.0f);
    player()->getProfile()["LastRatingGold"] = 50;
    // Any value other than 0 will do, since the push has to reset the timer.
    GameLogic::getInstance()->_battleJoinTimer = 9.0f;
    LogCapture log;
    // Counts the lines that begin with the dialog's creation message. rfind with position 0 can
    // match at the start only, so the rest of the line may differ.
    const auto rewardDialogs = [&log] {
        const auto lines = log.lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.rfind("MenuRatingReward create (", 0) == 0; });
    };
    push("activeSlot", VariantMap{{"slot", 0}});
    EXPECT_EQ(GameLogic::getInstance()->_battleJoinTimer, 0.0f);
    // The second push arrives before the delayed check of the first has run, so two checks could
    // be waiting if nothing prevented it.
    push("activeSlot", VariantMap{{"slot", 0}});
    // The check waits 1.5 s.
    engine::Director::getInstance()->mainLoop(1.0f);
    // One second has passed, less than the 1.5 the check waits for.
    EXPECT_EQ(rewardDialogs(), 0);
    // Eight frames of half a second add 4 seconds, 5 in all. That is enough time for a second
    // dialog to appear if there were one.
    for (int frame = 0; frame < 8; ++frame) {
        engine::Director::getInstance()->mainLoop(0.5f);
    }
    EXPECT_EQ(countLines(log, "handleActiveSlot() -> slot:0"), 2);
    EXPECT_EQ(countLines(log, "MenuHarbour from activeSlot handler"), 2);
    // Both pushes were handled and opened the harbour, but the reward is shown once.
    EXPECT_EQ(rewardDialogs(), 1);
}

TEST_F(GamePlayerStatePushesTest, WithoutActiveCaptainActiveSlotOnlyStoresItsSlotAndTheBanIsAlwaysKept) {
    player()->setActiveCaptain(-1);
    LogCapture log;
    // The confirmed slot is stored even without an active captain. The captain in the same message
    // is not written, although slot 0 exists.
    push("activeSlot", VariantMap{{"slot", 0}, {"captain", VariantMap{{"Steel", 5}}}});
    EXPECT_EQ(player()->getConfirmedSlot(), 0);
    EXPECT_FALSE(log.contains("MenuHarbour from activeSlot handler"));
    EXPECT_EQ(Helper::getMapInt(captain(), "Steel"), 0);
    // The ban belongs to the account and not to a captain, so it must be stored with no captain
    // active.
    push("banPlayerInChat", VariantMap{{"timeLeft", 3601}});
    EXPECT_EQ(player()->getBanTimeLeft(), 3601);
}

// ---- The harbour assault result.

TEST_F(GamePlayerStatePushesTest, TheAssaultResultKeepsAConditionItDoesNotSendAndTellsTheOpenScreens) {
    // Both screens have to exist before the result is handled, because the handler passes it on to
    // screens that are already there.
    MenuHarbourBattle battle;
    MenuHarbourFleet fleet;
    // The fleet screen's battle-log button, without the rest of the screen; its badge
    // has no picture in the account's fixture.
    fleet.battleLogButton = ButtonSimple::create();
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_label.png]");
    // The result below sends fuel but no condition for this ship. Since 70 is not the default of
    // 100, a reset would be noticed.
    ship()["Condition"] = 70;
    const VariantMap result{
        {"steel", 1200},
        {"fuel", 300},
        {"xp", 40},
        {"level", 1},
        {"HANewBattles", 2},
        {"statistic", VariantMap{{"Battles", 5}}},
        {"quests", VariantVector{Variant(3)}},
        {"attackerShips", VariantVector{Variant(VariantMap{{"ID", kShipID}, {"fuelPercent", 35}})}}};
    player()->handleFinishHarbourOnlineBattle(result);
    EXPECT_EQ(player()->getSteel(), 1200);
    EXPECT_EQ(player()->getFuel(), 300);
    EXPECT_EQ(player()->getXP(), 40);
    EXPECT_EQ(Helper::getMapInt(captain(), "HANewBattles"), 2);
    // "Statistic" and "Quests" are stored under capitalised keys, while the result sends them in
    // lower case.
    EXPECT_EQ(Helper::getMapInt(Helper::getMapMap(captain(), "Statistic"), "Battles"), 5);
    EXPECT_EQ(Helper::getMapVector(captain(), "Quests").size(), 1u);
    EXPECT_EQ(player()->getShipFuelPercent(kShipID), 35);
    EXPECT_EQ(player()->getShipConditionPercent(kShipID), 70);
    EXPECT_TRUE(battle.isScheduled(MenuHarbourBattle::kFinishTimerKey)) << "the assault screen shows its result";
    // The list of used ships is not part of the message as sent. It is made from the IDs in
    // "attackerShips".
    EXPECT_EQ(Helper::getMapVector(battle.resultData, "playerUsedShips"), (VariantVector{Variant(kShipID)}));
    // The badge shows the 2 from "HANewBattles".
    EXPECT_EQ(fleet.battleLogButton->getLabelNumber(), 2);
}

} // namespace
