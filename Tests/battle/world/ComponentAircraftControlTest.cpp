// The flight deck: stock, models and slots from the game data and the server, slot
// starts with their deck columns, cancel, the slot orders, the V formation, the slot
// queries, landing planes and the server's "air" commands. Game data
// (kvr_dbase_battle.sql): the carrier 1005 is 250 long and 34 wide and carries 1
// scout, 2 fighters, 3 torpedo and 4 dive bombers (models 6101 to 6104) in 2 slots; the
// airfield 1210 (kvr_dbase_behaviours.sql) is 200 long with 1 scout. Planes arm in 10 s.
#include "battle/world/ComponentAircraftControl.h"

#include "../BattleFixture.h"
#include "../BoxRewards.h"
#include "LogCapture.h"
#include "battle/scene/Aircraft.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/BattleObject.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kCarrier = 1005;
constexpr int kAirfield = 1210;
// The data loaded here is not relied on for its deck: the test that uses it sets slots, model and
// stock by hand, so being under water is the one reason left for a refused start.
constexpr int kSubmarine = 1006;

// The name is written after the keys are copied, so a "name" among the keys would be replaced by
// the argument.
VariantMap command(const std::string& name, std::initializer_list<std::pair<const std::string, Variant>> keys) {
    VariantMap entry(keys);
    entry["name"] = Variant(name);
    return entry;
}

// Builds the value that stands under "air" in a ship's frame. A test can hand it straight to the
// deck or wrap it and go through the ship. The order of the commands is kept, and it matters: the
// deck works through them in turn, and one of them can end the rest.
VariantMap airFrame(std::initializer_list<VariantMap> commands) {
    VariantVector list;
    for (const VariantMap& entry : commands) {
        list.push_back(Variant(entry));
    }
    return VariantMap{{"commands", Variant(list)}};
}

class ComponentAircraftControlTest : public BattleFixture {
protected:
    // The base set-up has to run before makeScene(). A failed ASSERT here is fatal, so gtest skips
    // the test body and no test runs with a null ships pointer.
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_behaviours.sql"};
    }

    // An offline ship: it simulates its own planes.
    Ship* offline(int serial = kCarrier, const Vec2& position = Vec2()) {
        Ship* ship = ships->createShip(serial, 0, 0, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    // A ship of an online battle: the server decides for its planes.
    Ship* online(int serverID = 3) { return ships->createShipServer(shipState(kCarrier, serverID, 0)); }

    // Gives one entry for each listed id in slot order, so planes[0] is the leader. Call it before
    // a cancel, which empties the list. After a tick that removes planes, call it again, because
    // old pointers may then be stale.
    std::vector<Aircraft*> planesOf(const ComponentAircraftControl* deck, int slot) const {
        std::vector<Aircraft*> planes;
        for (int id : deck->getSlot(slot).aircraftIDs) {
            planes.push_back(ships->getAircraftByID(id));
        }
        return planes;
    }

    // One step is 0.1 s with an empty server frame, so tick(100) is the 10 s that a plane needs to
    // arm. Planes marked for deletion leave the cache and their slot during such a step, not at
    // the moment they are marked.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ships->fixedUpdate(0.1f, VariantMap(), false);
        }
    }

    ShipCache* ships = nullptr;
};

// The deck is made without a ship, so these rules must hold without ship data. Before
// setAircraftSlots() there are no slots at all, yet getSlot() still has to return a reference to
// something that reads as empty.
TEST_F(ComponentAircraftControlTest, TheSlotCountIsClampedAndSlotIndicesStayInRange) {
    std::unique_ptr<ComponentAircraftControl> deck(ComponentAircraftControl::create(nullptr));
    ASSERT_NE(deck, nullptr);
    EXPECT_FLOAT_EQ(deck->getDeckSpacing(), 20.0f);
    EXPECT_EQ(deck->getSlot(3).type, AircraftSlot::kNoType) << "a deck without slots answers an empty slot";
    EXPECT_EQ(deck->getSlotState(0), ComponentAircraftControl::kNoPlaneState);
    EXPECT_EQ(deck->getFirstFreeSlot(), -1);

    // The count is held between 0 and 6: 9 becomes 6 and -1 becomes 0, while 2 and 6 pass
    // unchanged.
    const struct {
        int requested;
        int kept;
    } cases[] = {{2, 2}, {6, 6}, {9, 6}, {-1, 0}, {0, 0}};
    for (const auto& c : cases) {
        deck->setAircraftSlots(c.requested);
        EXPECT_EQ(deck->getAircraftSlots(), c.kept) << c.requested;
    }
    // The last case left no slots, so two are made again before the index checks.
    deck->setAircraftSlots(2);
    // Addresses are compared because two empty slots would be equal in value. An index is pulled
    // to the nearest end: with two slots, 5 gives slot 1 and -4 gives slot 0.
    EXPECT_EQ(&deck->getSlot(5), &deck->getSlot(1));
    EXPECT_EQ(&deck->getSlot(-4), &deck->getSlot(0));
    deck->getSlot(1).aircraftIDs = {3, 4, 3};
    // Index 7 is pulled to slot 1 here as well, so an out-of-range slot still changes the last
    // one. Of {3, 4, 3} the front 3 goes and {4, 3} stays.
    deck->deleteAircraftFromSlot(7, 3);
    EXPECT_EQ(deck->getSlot(1).aircraftIDs, (std::vector<int>{4, 3})) << "the first occurrence only";
}

TEST_F(ComponentAircraftControlTest, StockModelsAndSlotsComeFromTheShipDataThenTheServersStartState) {
    ComponentAircraftControl* deck = offline()->getAircraftControl();
    // Six kinds are checked although the carrier has planes of four. The last two must read 0 for
    // both stock and model, not some leftover value.
    const int stock[] = {1, 2, 3, 4, 0, 0};
    const int models[] = {6101, 6102, 6103, 6104, 0, 0};
    for (int type = 0; type < ComponentAircraftControl::kAircraftTypes; ++type) {
        EXPECT_EQ(deck->getAircraftStock(type), stock[type]) << type;
        EXPECT_EQ(deck->getAircraftSerial(type), models[type]) << type;
    }
    EXPECT_EQ(deck->getAircraftSlots(), 2);

    deck->applyInitialState(VariantMap());
    EXPECT_EQ(deck->getAircraftSlots(), 2) << "an empty start state changes nothing";

    // The two lists differ in length on purpose: seven models and three counts. They are applied
    // together for the indices both have, here 0 to 2, so model 6204 at index 3 is not taken and
    // 6104 stays with its stock of 4. A 0 inside that range is a real value: kind 1 loses its
    // model.
    deck->applyInitialState(
        VariantMap{{"slots", Variant(3)},
                   {"aircraftTRVQs", Variant(Helper::toValueVector({6201, 0, 6203, 6204, 6205, 6206, 6207}))},
                   {"aircraftCounts", Variant(Helper::toValueVector({5, 0, 7}))}});
    EXPECT_EQ(deck->getAircraftSlots(), 3);
    EXPECT_EQ(deck->getAircraftSerial(0), 6201);
    EXPECT_EQ(deck->getAircraftSerial(1), 0);
    EXPECT_EQ(deck->getAircraftStock(2), 7);
    EXPECT_EQ(deck->getAircraftSerial(3), 6104) << "beyond the shorter list nothing changes";
    EXPECT_EQ(deck->getAircraftStock(3), 4);

    // With "slots" as the only key, the count goes through the same lower bound as a direct call,
    // so -1 ends as 0.
    deck->applyInitialState(VariantMap{{"slots", Variant(-1)}});
    EXPECT_EQ(deck->getAircraftSlots(), 0) << "a negative slot count from the server is no slot";
}

// The ship's lateUpdate() drives the deck's clock, and a start copies the clock into its slot:
// 0.25 + 0.25 gives a startTime of 0.5.
TEST_F(ComponentAircraftControlTest, TheDeckClockRunsWithTheShipsFramesAndDatesEachStart) {
    Ship* carrier = offline();
    carrier->lateUpdate(0.25f);
    carrier->lateUpdate(0.25f);
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    EXPECT_FLOAT_EQ(deck->getTime(), 0.5f);
    deck->setSlotStart(1, AIRCRAFT_FIGHTER, 2, {}, -1);
    EXPECT_FLOAT_EQ(deck->getSlot(1).startTime, 0.5f);
}

TEST_F(ComponentAircraftControlTest, TheFirstStartBoundsTheDeckSpacingByTheShipsLength) {
    struct Case {
        int serial;
        float spacing;
    };
    // The airfield gives (200 / 2 - 10) / 5 = 18, below the limit. The carrier gives (250 / 2 -
    // 10) / 5 = 23, which is cut to 20. Each case makes a new ship because the spacing is worked
    // out at a deck's first start; until then both read 20.
    for (const Case& c : {Case{kAirfield, 18.0f}, Case{kCarrier, 20.0f}}) {
        ComponentAircraftControl* deck = offline(c.serial)->getAircraftControl();
        EXPECT_FLOAT_EQ(deck->getDeckSpacing(), 20.0f) << c.serial;
        deck->setSlotStart(0, AIRCRAFT_SCOUT, 1, {}, -1);
        EXPECT_EQ(deck->getSlotCount(0), 1) << c.serial;
        EXPECT_FLOAT_EQ(deck->getDeckSpacing(), c.spacing) << c.serial << ": (length / 2 - 10) / 5, never above 20";
    }
}

TEST_F(ComponentAircraftControlTest, SlotsTakeTheCentreThenBothSidesThenAStaggeredColumn) {
    Ship* carrier = offline();
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    // The carrier's data gives two slots, and four are needed to reach the staggered column. The
    // last argument -1 of each start leaves the choice of column to the deck.
    deck->setAircraftSlots(4);
    deck->setSlotStart(0, AIRCRAFT_SCOUT, 1, {}, -1);
    deck->setSlotStart(1, AIRCRAFT_FIGHTER, 1, {}, -1);
    deck->setSlotStart(2, AIRCRAFT_TORPEDO_BOMBER, 1, {}, -1);
    deck->setSlotStart(3, AIRCRAFT_DIVE_BOMBER, 2, {}, -1);

    // The deck's width of 34 is split into seven columns of about 4.86. A slot's sideways offset
    // is its shift index times that width, so shift 2 stands about 9.71 to one side and shift -2
    // as far to the other.
    const float column = 34.0f / 7.0f;
    const struct {
        int shift;
        Vec2 offset;
    } expected[] = {{0, Vec2()}, {2, Vec2(2 * column, 0)}, {-2, Vec2(-2 * column, 0)}, {1, Vec2(column, -10)}};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(deck->getSlot(slot).shiftIndex, expected[slot].shift) << slot;
        EXPECT_FLOAT_EQ(deck->getSlot(slot).deckOffset.x, expected[slot].offset.x) << slot;
        EXPECT_FLOAT_EQ(deck->getSlot(slot).deckOffset.y, expected[slot].offset.y) << slot;
    }
    // Four columns are handed out, in the order 0, 2, -2, 1. With all of them taken the answer is
    // -1, which means none and is not a column.
    EXPECT_EQ(deck->getFirstFreeShiftIndex(), -1);

    // Planes of a slot stand behind each other at the deck spacing of 20. The slot's own offset of
    // -10 comes first, so the second plane is at -10 - 20 = -30.
    const std::vector<Aircraft*> staggered = planesOf(deck, 3);
    ASSERT_EQ(staggered.size(), 2u);
    EXPECT_FLOAT_EQ(staggered[0]->getPositionOnDeck().y, -10.0f) << "half a spacing astern";
    EXPECT_FLOAT_EQ(staggered[1]->getPositionOnDeck().y, -30.0f) << "and one spacing more";
    EXPECT_EQ(staggered[1]->getSlot(), 3);
    EXPECT_EQ(staggered[1]->getSlotIndex(), 1);
    EXPECT_EQ(staggered[1]->getState(), AIR_STATE_ARMING);
    EXPECT_EQ(staggered[1]->getCarrierID(), carrier->getLocalID());
    // Stock is taken at the start, not at takeoff: 4 - 2 leaves 2 while both planes are still
    // arming.
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_DIVE_BOMBER), 2);
    EXPECT_EQ(deck->getSlot(3).type, AIRCRAFT_DIVE_BOMBER);

    // Slot 1 held shift 2. Shifts 0, -2 and 1 stay taken, so 2 is the first free one again.
    deck->setSlotStartCancel(1);
    EXPECT_EQ(deck->getFirstFreeShiftIndex(), 2) << "a cancelled slot gives its column back";
}

// The id list is used as a whole or not at all: one id for two planes leaves both at -1. Once the
// list is long enough, each plane is judged by its own id, so with {-5, 22} the first keeps -5 and
// is simulated here while the second follows the server.
TEST_F(ComponentAircraftControlTest, ServerIDsCountOnlyWhenThereIsOneForEveryPlane) {
    struct Case {
        const char* what;
        std::vector<int> ids;
        std::vector<int> serverIDs;
        std::vector<bool> simulated;
    } cases[] = {
        {"no ids", {}, {-1, -1}, {true, true}},
        {"one id each", {21, 22}, {21, 22}, {false, false}},
        {"too few", {21}, {-1, -1}, {true, true}},
        {"a negative id", {-5, 22}, {-5, 22}, {true, false}},
    };
    for (const Case& c : cases) {
        ComponentAircraftControl* deck = online()->getAircraftControl();
        deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 2, c.ids, 0);
        const std::vector<Aircraft*> planes = planesOf(deck, 0);
        ASSERT_EQ(planes.size(), 2u) << c.what;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(planes[i]->getServerID(), c.serverIDs[i]) << c.what << " " << i;
            EXPECT_EQ(planes[i]->isClientSimulated(), c.simulated[i]) << c.what << " " << i;
        }
    }
}

TEST_F(ComponentAircraftControlTest, AStartIsRefusedWithoutModelStockOrFreeSlotAndUnderWater) {
    Ship* carrier = offline();
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    // Three torpedo bombers fill slot 0, which makes the busy case possible and sets the number of
    // planes that every refused start has to leave at 3.
    deck->setSlotStart(0, AIRCRAFT_TORPEDO_BOMBER, 3, {}, -1);
    // A model of 0 means the kind cannot be flown, even with two fighters in stock.
    deck->setAircraftSerial(AIRCRAFT_FIGHTER, 0);
    // Each case breaks one rule: the fighter's model is 0, two scouts are asked for with one in
    // stock, slot 0 still has flying planes, kind 6 is past the last kind 5, and a start of 0
    // planes is no start.
    struct Case {
        const char* what;
        int slot;
        int type;
        int count;
    } cases[] = {
        {"no model", 1, AIRCRAFT_FIGHTER, 1},      {"too few in stock", 1, AIRCRAFT_SCOUT, 2},
        {"slot busy", 0, AIRCRAFT_DIVE_BOMBER, 1}, {"no kind", 1, 6, 1},
        {"no plane", 1, AIRCRAFT_DIVE_BOMBER, 0},
    };
    for (const Case& c : cases) {
        deck->setSlotStart(c.slot, c.type, c.count, {}, -1);
        EXPECT_EQ(ships->getAircrafts().size(), 3u) << c.what;
        EXPECT_EQ(deck->getSlot(0).type, AIRCRAFT_TORPEDO_BOMBER) << c.what;
        EXPECT_EQ(deck->getSlot(1).type, AircraftSlot::kNoType) << c.what;
    }
    // A refused start must not touch the stock either. The dive bombers were refused twice and the
    // scouts once, and both still have their full numbers.
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_DIVE_BOMBER), 4);
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_SCOUT), 1);

    Ship* submarine = offline(kSubmarine);
    ComponentAircraftControl* subDeck = submarine->getAircraftControl();
    subDeck->setAircraftSlots(1);
    subDeck->setAircraftSerial(AIRCRAFT_SCOUT, 6101);
    subDeck->setAircraftStock(AIRCRAFT_SCOUT, 2);
    submarine->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    // The two starts differ in the id list alone. An empty list is a local launch and is refused
    // at periscope depth; the list {31} marks a launch the server has already decided, and the
    // depth is not held against it.
    subDeck->setSlotStart(0, AIRCRAFT_SCOUT, 1, {}, -1);
    EXPECT_EQ(subDeck->getSlotCount(0), 0) << "no local launch under water";
    subDeck->setSlotStart(0, AIRCRAFT_SCOUT, 1, {31}, -1);
    EXPECT_EQ(subDeck->getSlotCount(0), 1) << "the server's launch is its own decision";
}

TEST_F(ComponentAircraftControlTest, ASlotWhosePlanesAreAllOnTheirWayOutStartsAtOnce) {
    ComponentAircraftControl* deck = offline()->getAircraftControl();
    deck->setSlotStart(0, AIRCRAFT_TORPEDO_BOMBER, 2, {}, -1);
    // A copy, not a reference: the slot's list changes below, and the old ids are needed for
    // comparison.
    const std::vector<int> old = deck->getSlot(0).aircraftIDs;
    // The plane is marked for deletion but stays listed until a tick. One of the two still flies,
    // so the slot counts as busy and the next start must leave the list as it is.
    ships->deleteAircraftByID(old[0]);
    deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 1, {}, -1);
    EXPECT_EQ(deck->getSlot(0).aircraftIDs, old) << "one plane still flies";

    // Now both listed planes are on their way out. The slot is taken as free without waiting for
    // the tick that removes them, and the new plane replaces the old ids in the list.
    ships->deleteAircraftByID(old[1]);
    deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 1, {}, -1);
    ASSERT_EQ(deck->getSlotCount(0), 1);
    EXPECT_NE(deck->getSlot(0).aircraftIDs[0], old[0]);
    EXPECT_NE(deck->getSlot(0).aircraftIDs[0], old[1]);
    EXPECT_EQ(deck->getSlot(0).type, AIRCRAFT_DIVE_BOMBER);
    // The old planes go in this tick, after the slot has already been filled again. Their removal
    // may take away their own ids alone; emptying the whole slot at this point would lose the new
    // dive bomber.
    tick();
    EXPECT_EQ(deck->getSlotCount(0), 1) << "removing the old planes leaves the new one listed";
}

TEST_F(ComponentAircraftControlTest, CancellingASlotGivesItsPlanesBackAndEndsThemOnlyOffline) {
    struct Case {
        const char* what;
        bool offline;
    };
    for (const Case& c : {Case{"offline", true}, Case{"online", false}}) {
        ComponentAircraftControl* deck = (c.offline ? offline() : online())->getAircraftControl();
        // Moves the deck's clock directly, so the start time differs from the 0 that a cancelled
        // slot must show again.
        deck->update(2.5f);
        deck->setSlotStart(1, AIRCRAFT_TORPEDO_BOMBER, 3, {}, -1);
        EXPECT_FLOAT_EQ(deck->getSlot(1).startTime, 2.5f) << c.what;
        EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 0) << c.what;
        // The pointers are taken before the cancel because it empties the list. No tick runs in
        // between, so they can still be read afterwards.
        const std::vector<Aircraft*> planes = planesOf(deck, 1);

        deck->setSlotStartCancel(1);
        EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 3) << c.what;
        EXPECT_EQ(deck->getSlot(1).type, AircraftSlot::kNoType) << c.what;
        EXPECT_TRUE(deck->getSlot(1).aircraftIDs.empty()) << c.what;
        EXPECT_FLOAT_EQ(deck->getSlot(1).startTime, 0.0f) << c.what;
        // The kind of battle decides here, not the kind of plane: the online planes were started
        // without ids and are simulated on the client, yet the cancel leaves them alone.
        for (const Aircraft* plane : planes) {
            EXPECT_EQ(plane->isDeleteFlag(), c.offline) << c.what;
        }
        // The stock grows by the number of planes listed. After the first cancel that number is 0,
        // so 3 stays 3; a slot that kept its planes or kind could give them back twice.
        deck->setSlotStartCancel(1);
        EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 3) << c.what << ": an empty slot gives nothing";
    }
}

TEST_F(ComponentAircraftControlTest, SlotOrdersReachEveryPlaneAndTakeoffAndReturnOnlyOffline) {
    Ship* target = offline(1001, Vec2(0, 2000));
    struct Case {
        const char* what;
        bool offline;
    };
    for (const Case& c : {Case{"offline", true}, Case{"online", false}}) {
        ComponentAircraftControl* deck = (c.offline ? offline() : online())->getAircraftControl();
        deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 2, {}, -1);
        const std::vector<Aircraft*> planes = planesOf(deck, 0);
        EXPECT_EQ(deck->getSlotTargetShip(0), -1) << c.what;

        // Target and selection are passed on in both kinds of battle. Takeoff changes a plane's
        // state offline; online the planes stay in arming, since that step belongs to the server.
        deck->setSlotTargetShip(0, target->getLocalID());
        deck->setSlotSelected(0, true);
        deck->setSlotTakeoff(0);
        for (const Aircraft* plane : planes) {
            EXPECT_EQ(plane->getTargetShipID(), target->getLocalID()) << c.what;
            EXPECT_TRUE(plane->isSelected()) << c.what;
            EXPECT_EQ(plane->getState(), c.offline ? AIR_STATE_WAIT_FOR_LAUNCH : AIR_STATE_ARMING) << c.what;
        }
        EXPECT_EQ(deck->getSlotTargetShip(0), target->getLocalID()) << c.what;
        EXPECT_FALSE(deck->canSlotUseCommandWeapon(0)) << c.what << ": the base plane has no command weapon";

        // The state is set by hand so that the return order meets planes in flight, without
        // running the launch.
        for (Aircraft* plane : planes) {
            plane->setState(AIR_STATE_MOVE);
        }
        deck->setSlotReturn(0);
        EXPECT_EQ(planes[1]->getState(), c.offline ? AIR_STATE_RETURN : AIR_STATE_MOVE) << c.what;
        EXPECT_EQ(deck->getSlotState(0), planes[1]->getState()) << c.what << ": the last plane's state";
    }
}

TEST_F(ComponentAircraftControlTest, ASlotSentToAPointFliesInAVBehindItsLeader) {
    ComponentAircraftControl* deck = offline()->getAircraftControl();
    deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 4, {}, -1);
    std::vector<Aircraft*> planes = planesOf(deck, 0);
    for (Aircraft* plane : planes) {
        plane->setState(AIR_STATE_ROUTING_POINT);
        plane->setWorldPosition(Vec3(0, 0, 300));
    }
    // A wrong slot index is planted here. The order must number the planes again by their place in
    // the list, so this plane has to read 2 afterwards.
    planes[2]->setSlotIndex(7);
    deck->setSlotTargetPoint(0, Vec2(0, 1000));

    // The planes fly from (0, 0) towards (0, 1000), so behind means a smaller y. Planes 1 and 2
    // are 20 back and 20 to either side; plane 3 opens the next row at 40 back and 40 to the side.
    // Each keeps its own height of 300.
    const Vec2 points[] = {Vec2(0, 1000), Vec2(20, 980), Vec2(-20, 980), Vec2(40, 960)};
    for (size_t i = 0; i < planes.size(); ++i) {
        EXPECT_EQ(planes[i]->getTargetPoint(), Vec3(points[i].x, points[i].y, 300)) << i;
        EXPECT_EQ(planes[i]->getState(), AIR_STATE_MOVE) << i;
        EXPECT_EQ(planes[i]->getSlotIndex(), static_cast<int>(i)) << i;
        EXPECT_EQ(planes[i]->getLeaderID(), i == 0 ? -1 : planes[0]->getLocalID()) << i;
    }

    ships->deleteAircraftByID(planes[0]->getLocalID());
    tick();
    planes = planesOf(deck, 0);
    ASSERT_EQ(planes.size(), 3u);
    // After the tick the list starts with a plane that exists. An id that no plane has is put in
    // front to get a slot whose first entry leads nowhere; the whole order is then dropped, and
    // the old second plane keeps its point (20, 980).
    deck->getSlot(0).aircraftIDs.insert(deck->getSlot(0).aircraftIDs.begin(), 999);
    deck->setSlotTargetPoint(0, Vec2(500, 0));
    EXPECT_EQ(planes[0]->getTargetPoint(), Vec3(20, 980, 300)) << "a slot whose leader is gone stays";
}

TEST_F(ComponentAircraftControlTest, SlotQueriesSkipPlanesThatAreGoneButCountThemListed) {
    // The ship stands away from the origin so that an empty slot's position, Vec2(), cannot be
    // confused with the ship's own.
    ComponentAircraftControl* deck = offline(kCarrier, Vec2(100, 200))->getAircraftControl();
    EXPECT_FLOAT_EQ(deck->getSlotReadyPercentage(0), 0.0f);
    EXPECT_FLOAT_EQ(deck->getSlotFuelPercentage(0), 0.0f);
    EXPECT_EQ(deck->getSlotPosition(0), Vec2());
    EXPECT_EQ(deck->getFirstFreeSlot(), 0);

    deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 2, {}, -1);
    EXPECT_EQ(deck->getFirstFreeSlot(), 1);
    tick(100);
    // The two planes add up to 100, divided by the two listed ids. With a third id listed below,
    // the same 100 is divided by three.
    EXPECT_FLOAT_EQ(deck->getSlotReadyPercentage(0), 50.0f) << "the leader is ready, the second half way";
    EXPECT_FLOAT_EQ(deck->getSlotFuelPercentage(0), 100.0f);
    const std::vector<Aircraft*> planes = planesOf(deck, 0);
    // The slot's position is the mean of its planes without their height: x is (100 + 300) / 2 and
    // y is (300 + 100) / 2, both 200.
    planes[0]->setWorldPosition(Vec3(100, 300, 0));
    planes[1]->setWorldPosition(Vec3(300, 100, 0));
    EXPECT_EQ(deck->getSlotPosition(0), Vec2(200, 200));

    // No plane has id 999. It adds nothing to a sum but counts in the divisor, so the mean
    // position moves from 200 to 400 / 3 on both axes.
    deck->getSlot(0).aircraftIDs.push_back(999);
    EXPECT_FLOAT_EQ(deck->getSlotReadyPercentage(0), 100.0f / 3.0f);
    EXPECT_EQ(deck->getSlotPosition(0), Vec2(400.0f / 3.0f, 400.0f / 3.0f));
    EXPECT_EQ(deck->getSlotState(0), ComponentAircraftControl::kNoPlaneState) << "the last listed plane is gone";
    // Fuel is read from the first listed plane and the state from the last, so an unknown id in
    // front is enough to bring the fuel from 100 to 0.
    deck->getSlot(0).aircraftIDs.insert(deck->getSlot(0).aircraftIDs.begin(), 998);
    EXPECT_FLOAT_EQ(deck->getSlotFuelPercentage(0), 0.0f) << "the first listed plane is gone";
}

TEST_F(ComponentAircraftControlTest, ALandedPlaneGoesBackToTheStockAndAScoutsBoxToTheShip) {
    box_rewards::expectRewardBuffLines();
    Ship* carrier = offline();
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    deck->setSlotStart(0, AIRCRAFT_SCOUT, 1, {}, -1);
    deck->setSlotStart(1, AIRCRAFT_DIVE_BOMBER, 1, {}, -1);
    BattleObject* box = ships->createFloatingBox(Vec3(5000, 5000, 0));
    Aircraft* scout = planesOf(deck, 0)[0];
    // The frame is just a way to put the box on the scout; the ship itself is offline. The box
    // lies far from the carrier and no tick runs, so the landing is what credits it.
    scout->applyServerFrame(VariantMap{{"hasBox", Variant(true)}, {"targetBoxID", Variant(box->getID())}});

    deck->aircraftReturned(0, scout->getLocalID());
    EXPECT_EQ(box_rewards::announced(scene), 1) << "the carrier collected the box";
    EXPECT_TRUE(box->isRemoved());
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_SCOUT), 1);
    EXPECT_EQ(deck->getSlotCount(0), 0);

    // The stock goes 4 - 1 + 1 = 4. The number of announced rewards stays at 1, so this landing
    // credits nothing.
    deck->aircraftReturned(1, planesOf(deck, 1)[0]->getLocalID());
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_DIVE_BOMBER), 4);
    EXPECT_EQ(box_rewards::announced(scene), 1) << "a bomber carries no box";
}

// The landing first runs as usual, giving the box to the ship and the plane to the stock (0 + 1).
// The server's count of 4 is then written over the result. In the other order the stock would end
// at 5.
TEST_F(ComponentAircraftControlTest, AReturnedScoutOfTheServerCreditsItsBoxBeforeTheStockIsSet) {
    Ship* carrier = online();
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    deck->setSlotStart(0, AIRCRAFT_SCOUT, 1, {61}, 0);
    BattleObject* box = ships->createFloatingBoxServer(
        VariantMap{{"ID", Variant(8)}, {"x", Variant(0)}, {"y", Variant(0)}, {"z", Variant(0)}});
    ships->getAircraftByServerID(61)->applyServerFrame(
        VariantMap{{"hasBox", Variant(true)}, {"targetBoxID", Variant(box->getID())}});
    const VariantMap returned = airFrame({command(
        "returned", {{"ID", Variant(61)}, {"slot", Variant(0)}, {"type", Variant(0)}, {"count", Variant(4)}})});
    carrier->applyServerFrame(VariantMap{{"air", Variant(returned)}});
    EXPECT_EQ(box_rewards::announced(scene), 1);
    EXPECT_TRUE(box->isRemoved());
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_SCOUT), 4);

    // The id is read before the tick because the box may not outlive it. The check below therefore
    // asks the cache by id and does not touch the pointer.
    const int boxID = box->getID();
    ships->fixedUpdate(0.1f, VariantMap(), false);
    EXPECT_EQ(ships->getFloatingBoxByID(boxID), nullptr) << "the registry lets the box go after the tick";
}

TEST_F(ComponentAircraftControlTest, TheServersCommandsFillCommandAndEmptyTheSlots) {
    Ship* carrier = online();
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    // The number of planes comes from the length of "aircrafts", here two; "count" is the stock
    // that remains and replaces the deck's own 3 - 2 = 1. The name "spin" is unknown and must not
    // disturb the slot.
    carrier->applyServerFrame(VariantMap{
        {"air",
         Variant(airFrame({command("start", {{"slot", Variant(1)},
                                             {"type", Variant(2)},
                                             {"shiftIndex", Variant(3)},
                                             {"aircrafts", Variant(Helper::toValueVector({21, 22}))},
                                             {"count", Variant(0)}}),
                           command("spin", {{"slot", Variant(1)}}), command("takeoff", {{"slot", Variant(1)}})}))}});
    const std::vector<Aircraft*> planes = planesOf(deck, 1);
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(planes[1]->getServerID(), 22);
    EXPECT_FALSE(planes[1]->isClientSimulated());
    EXPECT_EQ(deck->getSlot(1).shiftIndex, 3);
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 0) << "the server's count, not 3 - 2";
    EXPECT_EQ(planes[0]->getState(), AIR_STATE_ARMING) << "the server's planes take off by their frames";

    // The server's "ID" is matched to the plane with server id 21, and that plane alone leaves the
    // slot. The stock becomes the sent 5 and is not added to.
    deck->applyServerFrame(airFrame({command(
        "returned", {{"ID", Variant(21)}, {"slot", Variant(1)}, {"type", Variant(2)}, {"count", Variant(5)}})}));
    EXPECT_EQ(deck->getSlot(1).aircraftIDs, (std::vector<int>{planes[1]->getLocalID()}));
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 5);

    // A cancel carries no count, so the deck reckons for itself: 5 in stock plus the one plane
    // still listed makes 6.
    deck->applyServerFrame(airFrame({command("cancel", {{"slot", Variant(1)}})}));
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 6);
    EXPECT_EQ(deck->getSlotCount(1), 0);
    EXPECT_FALSE(planes[1]->isDeleteFlag()) << "the server ends its own planes";
}

TEST_F(ComponentAircraftControlTest, AnUnknownReturnedPlaneEndsTheFramesCommands) {
    ComponentAircraftControl* deck = online()->getAircraftControl();
    deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 1, {41}, 0);
    LogCapture log;
    // The handling stops at the unknown id 99. Its count of 9 is not taken either, so the stock
    // stays at 4 - 1 = 3 and plane 41 stays in slot 0.
    deck->applyServerFrame(airFrame(
        {command("returned", {{"ID", Variant(99)}, {"slot", Variant(0)}, {"type", Variant(3)}, {"count", Variant(9)}}),
         command("cancel", {{"slot", Variant(0)}})}));
    EXPECT_TRUE(log.contains("applyServerFrame() -> aircraft with serverID:99 not found"));
    EXPECT_EQ(deck->getSlotCount(0), 1) << "the cancel after it is not handled";
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_DIVE_BOMBER), 3);
}

TEST_F(ComponentAircraftControlTest, ServerKindsOutsideTheSixAreSkipped) {
    ComponentAircraftControl* deck = online()->getAircraftControl();
    deck->setSlotStart(0, AIRCRAFT_DIVE_BOMBER, 1, {41}, 0);
    LogCapture log;
    // Unlike an unknown plane, an unknown kind skips its own command and the loop goes on. The
    // "returned" for plane 41 is skipped too, so the plane is still listed when the cancel comes,
    // and the stock goes 3 + 1 = 4.
    deck->applyServerFrame(airFrame(
        {command("start", {{"slot", Variant(1)},
                           {"type", Variant(9)},
                           {"shiftIndex", Variant(2)},
                           {"aircrafts", Variant(Helper::toValueVector({51}))},
                           {"count", Variant(3)}}),
         command("returned", {{"ID", Variant(41)}, {"slot", Variant(0)}, {"type", Variant(-1)}, {"count", Variant(3)}}),
         command("cancel", {{"slot", Variant(0)}})}));
    EXPECT_TRUE(log.contains("ComponentAircraftControl::applyServerFrame() -> ignored, unknown type [9]"));
    EXPECT_TRUE(log.contains("ComponentAircraftControl::applyServerFrame() -> ignored, unknown type [-1]"));
    EXPECT_EQ(deck->getSlotCount(1), 0);
    // The one plane is 41: none was made for 51, and an online cancel does not end the plane it
    // takes off the slot.
    EXPECT_EQ(ships->getAircrafts().size(), 1u);
    EXPECT_EQ(deck->getSlotCount(0), 0) << "the next command is handled";
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_DIVE_BOMBER), 4);
}

} // namespace
