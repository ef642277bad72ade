/*
 * Runs ShipTrigger::Update() by hand on ships placed at chosen world points, then compares the
 * listener's reports, in order and as short strings, and the set of ship ids the trigger keeps.
 * Each test builds its own trigger on the scene that SetUp() makes, and no frames run in between,
 * so just the explicit Update() calls produce reports. A test that wants reports has to set
 * _enabled first. Emptying the recorder between updates ties each expectation to the updates since
 * the last one.
 */
#include "missions/ShipTrigger.h"

#include "../battle/BattleFixture.h"
#include "battle/world/BoxShape.h"
#include "battle/world/PolylineShape.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "missions/ShipTriggerListener.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

class Recorder : public ShipTriggerListener {
public:
    void shipTriggerShipEnterred(ShipTrigger*, Ship* ship) override { add("entered", ship); }
    void shipTriggerShipInside(ShipTrigger*, Ship* ship) override { add("inside", ship); }
    void shipTriggerShipExited(ShipTrigger*, Ship* ship) override { add("exited", ship); }

    // Hands over the events and leaves the list empty in one step, so a report already checked
    // can't satisfy a later expectation.
    std::vector<std::string> take() { return std::exchange(events, {}); }

private:
    void add(const char* what, Ship* ship) { events.push_back(std::string(what) + " " + ship->getName()); }
    std::vector<std::string> events;
};

class ShipTriggerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        battle = makeScene();
    }

    // A box of 200 x 200 world units around the origin.
    Shape* box() const {
        auto* shape = new BoxShape(battle);
        // The box starts at -100 and is 200 wide, so it spans -100 to 100 on both axes.
        shape->load(
            nullptr,
            VariantMap{{"x", Variant(-100)}, {"y", Variant(-100)}, {"width", Variant(200)}, {"height", Variant(200)}});
        return shape;
    }

    BattleScene* battle = nullptr;
    Recorder recorder;
};

TEST_F(ShipTriggerTest, AShipEntersStaysAndLeavesOnce) {
    ShipTrigger trigger(battle, "gate", box(), &recorder);
    trigger._enabled = true;
    Ship* ship = battle->createShip(101, 0, "a", SpawnPoint(Vec2(0, 0), 0));
    ASSERT_NE(ship, nullptr);
    trigger.Update(0.1f);
    // The update that notices the entry reports "inside" as well, so a listener gets two calls for
    // a new ship, "entered" first.
    EXPECT_EQ(recorder.take(), std::vector<std::string>({"entered a", "inside a"}));
    trigger.Update(0.1f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>({"inside a"}));
    // 500 is well past the edge at 100. The exit is reported by the next Update(), not by the move
    // itself.
    ship->setWorldPosition(Vec2(500, 0));
    trigger.Update(0.1f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>({"exited a"}));
    trigger.Update(0.1f);
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_TRUE(trigger.getShipsInside().empty());
}

TEST_F(ShipTriggerTest, NothingIsReportedUntilEnabled) {
    ShipTrigger trigger(battle, "gate", box(), &recorder);
    // The ship stands in the middle of the box, so the missing reports and the empty set come from
    // the trigger not being enabled.
    battle->createShip(101, 0, "a", SpawnPoint(Vec2(0, 0), 0));
    trigger.Update(0.1f);
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_TRUE(trigger.getShipsInside().empty());
}

TEST_F(ShipTriggerTest, SunkShipsAreSkippedAndStayCountedInside) {
    ShipTrigger trigger(battle, "gate", box(), &recorder);
    trigger._enabled = true;
    Ship* sunk = battle->createShip(101, 0, "sunk", SpawnPoint(Vec2(0, 0), 0));
    Ship* alive = battle->createShip(101, 1, "alive", SpawnPoint(Vec2(10, 0), 0));
    trigger.Update(0.1f);
    // Drops the entry reports of both ships; the check below is about the second update alone.
    recorder.take();
    sunk->setEnabled(false);
    // For a live ship this move out of the box would give an exit. The disabled ship gives none,
    // and its id stays in the set.
    sunk->setWorldPosition(Vec2(900, 0));
    trigger.Update(0.1f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>({"inside alive"}));
    EXPECT_EQ(trigger.getShipsInside().count(sunk->getLocalID()), 1u) << "no exit for a ship that sank";
    EXPECT_TRUE(alive->isAlive());
}

TEST_F(ShipTriggerTest, APolylineTriggerNeverReports) {
    auto* line = new PolylineShape(battle);
    // The line runs straight through the ship's position, and even so Contains() is false for that
    // point, so no entry can follow.
    line->setPoints({Vec2(-100, 0), Vec2(100, 0)});
    ShipTrigger trigger(battle, "line", line, &recorder);
    trigger._enabled = true;
    battle->createShip(101, 0, "a", SpawnPoint(Vec2(0, 0), 0));
    trigger.Update(0.1f);
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_FALSE(trigger.Contains(Vec2(0, 0)));
}

TEST_F(ShipTriggerTest, WithoutAListenerTheSetStillFollowsTheShips) {
    ShipTrigger trigger(battle, "quiet", box());
    trigger._enabled = true;
    Ship* ship = battle->createShip(101, 0, "a", SpawnPoint(Vec2(0, 0), 0));
    trigger.Update(0.1f);
    EXPECT_EQ(trigger.getShipsInside().count(ship->getLocalID()), 1u);
    EXPECT_TRUE(trigger.Contains(Vec2(99, 99)));
    // The far edge doesn't belong to the box: 99 is inside, 100 is already outside.
    EXPECT_FALSE(trigger.Contains(Vec2(100, 0)));
}

// Deletes a chosen ship from within the trigger's own callback, while Update() is still going
// through the ships.
class Sinker : public Recorder {
public:
    Sinker(BattleScene* scene, int victim) : _scene(scene), _victim(victim) {}
    void shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) override {
        // Records first, because the record reads the ship's name and the deletion may hit the
        // very ship that entered.
        Recorder::shipTriggerShipEnterred(trigger, ship);
        _scene->shipCache->deleteShipByID(_victim);
    }

private:
    BattleScene* _scene;
    int _victim;
};

TEST_F(ShipTriggerTest, AShipDeletedByTheListenerIsSkippedInTheSameUpdate) {
    Ship* first = battle->createShip(101, 0, "a", SpawnPoint(Vec2(0, 0), 0));
    Ship* second = battle->createShip(101, 0, "b", SpawnPoint(Vec2(10, 0), 0));
    // Both ships are in the box. The entry of "a" deletes "b" before its turn, so "b" must neither
    // be reported nor get into the set, and "a" must still get its "inside".
    Sinker sinker(battle, second->getLocalID());
    ShipTrigger trigger(battle, "gate", box(), &sinker);
    trigger._enabled = true;
    trigger.Update(0.1f);
    EXPECT_EQ(sinker.take(), std::vector<std::string>({"entered a", "inside a"}));
    EXPECT_EQ(trigger.getShipsInside(), std::set<int>({first->getLocalID()}));
}

} // namespace
