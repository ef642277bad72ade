/*
 * Checks how GamePlayer works out what changed for a captain between two moments. A test takes a
 * snapshot with getCaptainProfileForGameEvents, edits the live captain's maps, then hands the
 * snapshot to generateGameEvents and reads the events that were queued. The fixture puts one
 * captain into slot 0, and the tests write straight into that captain's maps instead of letting
 * time pass. The snapshot has to be taken before the edits, because the events come from the
 * difference between the two states.
 */
#include "player/GamePlayer.h"

#include "PlayerFixture.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kCaptainID = 42;
constexpr int kShipID = 11;
constexpr int kShipType = 1;

// Event types as the queue records them.
constexpr int kLevelUp = 0;
// Type 1 is left out because no test here expects it; it belongs to the ship unlock event.
constexpr int kShipBuilt = 2;
constexpr int kEquipmentUpgraded = 3;
constexpr int kCrewLevelUp = 4;
constexpr int kBuildingLevelUp = 5;
constexpr int kDefenceLevelUp = 6;

class GamePlayerEventDetectionTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        giveCaptains({0});
        captain()["ID"] = kCaptainID;
    }

    // The ship goes to the captain in slot 0 under kShipID, the ID by which ship() finds it again.
    static VariantMap& addShip(bool built) { return giveShip(0, kShipID, kShipType, built); }

    // Looks the ship up anew on each call and dereferences the result, so addShip must have run
    // first in the test.
    static VariantMap& ship() { return *player()->getPlayerShip(kShipID); }

    // Team is the value that an event later reports as sailorType. A masterTimeLeft above zero
    // marks a sailor who has become master, which the crew test expects to be reported as level 4.
    static VariantMap sailor(int team, int level, bool training, int masterTimeLeft = 0) {
        return VariantMap{{"Team", team},
                          {"Level", level},
                          {"Training", training},
                          {"MasterTimeLeft", masterTimeLeft},
                          {"TimeLeft", 0}};
    }

    // Table tests call this before each case; otherwise events from an earlier case would still be
    // queued and onlyEvent would count them.
    static void clearEvents() { captain()["GameEvents"] = VariantVector(); }

    // A wrong count fails the test but does not stop it, so an empty queue yields an empty map
    // here rather than a read past the end.
    static VariantMap onlyEvent() {
        const VariantVector queued = events();
        EXPECT_EQ(queued.size(), 1u);
        return queued.empty() ? VariantMap() : queued[0].asValueMap();
    }
};

TEST_F(GamePlayerEventDetectionTest, ASlotWithoutCaptainHasAnEmptySnapshotAndNoEvents) {
    EXPECT_TRUE(player()->getCaptainProfileForGameEvents(4).empty());
    const VariantMap snapshot = player()->getCaptainProfileForGameEvents(0);
    EXPECT_EQ(Helper::getMapInt(snapshot, "ID"), kCaptainID);
    EXPECT_EQ(Helper::getMapVector(snapshot, "DefWeapons").size(), 8u);
    // Slot 0 now differs from its snapshot, yet neither call below may report it: the first names
    // slot 4, which has no captain, and the second compares slot 0 with an empty snapshot.
    captain()["Level"] = 9;
    player()->generateGameEvents(4, snapshot);
    player()->generateGameEvents(0, VariantMap());
    EXPECT_TRUE(events().empty());
}

TEST_F(GamePlayerEventDetectionTest, AnEquipmentLineCountsWhenBuiltAndHigherOrNotBuiltBefore) {
    // Two ways lead to an event, and both need the line to be built now: level 2 to 3, or level 2
    // going from unbuilt to built. A higher level still under construction gives nothing, and
    // neither does a drop from 3 to 2.
    const struct {
        int oldLevel;
        bool oldBuilt;
        int newLevel;
        bool newBuilt;
        bool event;
    } cases[] = {
        {2, true, 3, true, true},  {2, true, 3, false, false},  {2, false, 2, true, true},
        {2, true, 2, true, false}, {3, false, 3, false, false}, {3, true, 2, true, false},
    };
    addShip(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldLevel) + (c.oldBuilt ? " built -> " : " building -> ") +
                     std::to_string(c.newLevel) + (c.newBuilt ? " built" : " building"));
        clearEvents();
        ship()["UpgradeC"] = c.oldLevel;
        ship()["UpgradeC_Built"] = c.oldBuilt;
        const VariantMap snapshot = player()->getCaptainProfileForGameEvents(0);
        ship()["UpgradeC"] = c.newLevel;
        ship()["UpgradeC_Built"] = c.newBuilt;
        player()->generateGameEvents(0, snapshot);
        if (!c.event) {
            EXPECT_TRUE(events().empty());
            continue;
        }
        const VariantMap event = onlyEvent();
        EXPECT_EQ(Helper::getMapInt(event, "type"), kEquipmentUpgraded);
        EXPECT_EQ(Helper::getMapInt(event, "shipType"), kShipType);
        EXPECT_EQ(Helper::getMapInt(event, "line"), 2);
        EXPECT_EQ(Helper::getMapInt(event, "level"), c.newLevel);
    }
}

// A ship that finished its construction in the snapshot's time is the harbour step's
// event; only one the snapshot did not have counts here.
TEST_F(GamePlayerEventDetectionTest, OnlyAShipAbsentFromTheSnapshotAndBuiltNowCounts) {
    const VariantMap empty = player()->getCaptainProfileForGameEvents(0);
    addShip(false);
    player()->generateGameEvents(0, empty);
    EXPECT_TRUE(events().empty());

    // This snapshot already holds the unbuilt ship, so setting Built afterwards must not raise an
    // event.
    const VariantMap underConstruction = player()->getCaptainProfileForGameEvents(0);
    ship()["Built"] = true;
    player()->generateGameEvents(0, underConstruction);
    EXPECT_TRUE(events().empty());

    // The ship is in the same state as in the call before. Only the older snapshot, taken when
    // there was no ship, turns it into an event.
    player()->generateGameEvents(0, empty);
    const VariantMap event = onlyEvent();
    EXPECT_EQ(Helper::getMapInt(event, "type"), kShipBuilt);
    EXPECT_EQ(Helper::getMapInt(event, "shipType"), kShipType);
}

TEST_F(GamePlayerEventDetectionTest, ACrewCountsOnceOutOfTrainingWithAHigherLevelOrAfterTraining) {
    const struct {
        const char* name;
        VariantMap before;
        VariantMap after;
        int level; // -1: no event
    } cases[] = {
        {"level rose", sailor(5, 1, false), sailor(5, 2, false), 2},
        {"still training although higher", sailor(5, 1, true), sailor(5, 2, true), -1},
        {"training ended at the same level", sailor(5, 2, true), sailor(5, 2, false), 2},
        {"nothing changed", sailor(5, 2, false), sailor(5, 2, false), -1},
        {"became master", sailor(5, 3, false), sailor(5, 3, false, 600), 4},
    };
    addShip(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEvents();
        // The sailor under test sits at index 1 behind a blank one, so an expected sailorType of 5
        // can only come from its Team and not from its position.
        ship()["Sailors"] = VariantVector{Variant(sailor(0, 0, false)), Variant(c.before)};
        const VariantMap snapshot = player()->getCaptainProfileForGameEvents(0);
        // A sailor beyond the snapshot's count is not compared.
        ship()["Sailors"] = VariantVector{Variant(sailor(0, 0, false)), Variant(c.after), Variant(sailor(6, 3, false))};
        player()->generateGameEvents(0, snapshot);
        if (c.level < 0) {
            EXPECT_TRUE(events().empty());
            continue;
        }
        const VariantMap event = onlyEvent();
        EXPECT_EQ(Helper::getMapInt(event, "type"), kCrewLevelUp);
        EXPECT_EQ(Helper::getMapInt(event, "sailorType"), 5);
        EXPECT_EQ(Helper::getMapInt(event, "level"), c.level);
    }
}

TEST_F(GamePlayerEventDetectionTest, CaptainBuildingAndDefenceLevelsFinishedMeanwhileEachGiveOneEvent) {
    captain()["Level"] = 3;
    VariantVector& buildings = captain()["Buildings"].asValueVector();
    // The building already carries level 2 in the snapshot but is unbuilt; below only Built
    // changes. Index 5 of the list is reported as buildingType 6, and index 1 of the weapons as
    // defWeaponType 2, as types start at one.
    buildings[5].asValueMap()["Level"] = 2;
    buildings[5].asValueMap()["Built"] = false;
    VariantMap& weapon = captain()["Defenders"].asValueMap()["Weapons"].asValueVector()[1].asValueMap();
    weapon["Level"] = 1;
    const VariantMap snapshot = player()->getCaptainProfileForGameEvents(0);
    captain()["Level"] = 4;
    captain()["Buildings"].asValueVector()[5].asValueMap()["Built"] = true;
    captain()["Defenders"].asValueMap()["Weapons"].asValueVector()[1].asValueMap()["Level"] = 2;

    player()->generateGameEvents(0, snapshot);
    const VariantVector queued = events();
    // Stops the test on a wrong count, since the lines below index three entries. They also fix
    // the order: captain, building, defence weapon.
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(Helper::getMapInt(queued[0].asValueMap(), "type"), kLevelUp);
    EXPECT_EQ(Helper::getMapInt(queued[0].asValueMap(), "level"), 4);
    EXPECT_EQ(Helper::getMapInt(queued[1].asValueMap(), "type"), kBuildingLevelUp);
    EXPECT_EQ(Helper::getMapInt(queued[1].asValueMap(), "buildingType"), 6);
    EXPECT_EQ(Helper::getMapInt(queued[1].asValueMap(), "level"), 2);
    EXPECT_EQ(Helper::getMapInt(queued[2].asValueMap(), "type"), kDefenceLevelUp);
    EXPECT_EQ(Helper::getMapInt(queued[2].asValueMap(), "defWeaponType"), 2);
    EXPECT_EQ(Helper::getMapInt(queued[2].asValueMap(), "level"), 2);
}

TEST_F(GamePlayerEventDetectionTest, AnotherCaptainInTheSlotGivesNoEventsAtAll) {
    const VariantMap snapshot = player()->getCaptainProfileForGameEvents(0);
    // With the same captain, the new built ship and the higher level would each give an event. The
    // changed ID alone has to suppress both, since the snapshot describes somebody else.
    addShip(true);
    captain()["Level"] = 10;
    captain()["ID"] = kCaptainID + 1;
    player()->generateGameEvents(0, snapshot);
    EXPECT_TRUE(events().empty());
}

} // namespace
