/*
 * Checks how the behaviour of carriers and airfields commands aircraft: ordering circling bombers
 * at an enemy, following up a lost target, and filling free slots from stock. Each test sets up
 * the deck's slots and stock, steps the behaviour by hand and reads the orders from the planes,
 * slots and ship. The planes themselves are not updated by these tests, so their states change
 * through the behaviour's orders or by being set directly.
 */
#include "battle/world/ShipBehaviorCarrier.h"

#include "ShipBehaviorKindsFixture.h"
#include "battle/scene/Aircraft.h"
#include "battle/world/ComponentAircraftControl.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ShipBehaviorCarrierTest : public ShipBehaviorKindsFixture {
protected:
    // The slot holding planes of `type`, or -1.
    static int slotOf(const ComponentAircraftControl* deck, int type) {
        for (int slot = 0; slot < deck->getAircraftSlots(); ++slot) {
            // An empty slot has a type value too, so the count is checked before the type is
            // trusted.
            if (deck->getSlotCount(slot) > 0 && deck->getSlot(slot).type == type) {
                return slot;
            }
        }
        return -1;
    }

    // Dive bombers of slot 0 circling over the deck.
    Aircraft* circlingBombers(Ship* carrier) {
        // Creation may give null, which is passed on for the caller to assert.
        Aircraft* plane = scene->shipCache->createAircraft(6101, ShipBehaviorCarrier::kSlotDiveBomber, carrier, 0, -1);
        if (plane) {
            plane->setState(ShipBehaviorCarrier::kStateCirclingShip);
            AircraftSlot& slot = carrier->getAircraftControl()->getSlot(0);
            slot.type = ShipBehaviorCarrier::kSlotDiveBomber;
            // The slot lists its planes by local ID; this entry ties the plane to the deck. The
            // caller sets the number of slots first, since slot 0 is taken to exist.
            slot.aircraftIDs.push_back(plane->getLocalID());
        }
        return plane;
    }
};

TEST_F(ShipBehaviorCarrierTest, ALostTargetIsAttackedAtItsLastPlaceForTwentySecondsThenTheBombersReturn) {
    Ship* carrier = makeAt(1005, 0, Vec2(0, 0));
    auto* behavior = dynamic_cast<ShipBehaviorCarrier*>(carrier->getBehavior());
    ASSERT_NE(behavior, nullptr);
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    ASSERT_NE(deck, nullptr);
    deck->setAircraftSlots(2);
    Aircraft* bomber = circlingBombers(carrier);
    ASSERT_NE(bomber, nullptr);
    Ship* enemy = makeAt(1001, 1, Vec2(0, 400));

    behavior->update(0.1f);
    ASSERT_TRUE(behavior->hasAttackTarget());
    EXPECT_EQ(behavior->getAttackTargetID(), enemy->getLocalID());
    EXPECT_EQ(bomber->getTargetShipID(), enemy->getLocalID());
    EXPECT_EQ(bomber->getState(), AIR_STATE_TARGET);

    // Far out of sight. The place to attack must stay at (0, 400), where the enemy was last seen,
    // and not follow it here.
    enemy->setWorldPosition(Vec2(0, 9000));
    bomber->setState(ShipBehaviorCarrier::kStateCirclingShip);
    for (int i = 0; i < 150; ++i) {
        behavior->update(0.1f);
    }
    EXPECT_TRUE(behavior->hasAttackTarget()) << "15 s out of sight";
    // With the ship lost the ID is -1 while the attack target still stands, now as a point; an ID
    // of -1 alone does not mean there is no target.
    EXPECT_EQ(behavior->getAttackTargetID(), -1);
    EXPECT_EQ(bomber->getState(), AIR_STATE_MOVE) << "sent at the last place";
    EXPECT_FLOAT_EQ(bomber->getTargetPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(bomber->getTargetPoint().y, 400.0f);

    // Six more seconds after the first 15 make 21, just past the twenty-second limit.
    for (int i = 0; i < 60; ++i) {
        // It circles again wherever it was sent.
        bomber->setState(ShipBehaviorCarrier::kStateCirclingShip);
        behavior->update(0.1f);
    }
    EXPECT_FALSE(behavior->hasAttackTarget());
    EXPECT_EQ(bomber->getState(), AIR_STATE_RETURN);
}

TEST_F(ShipBehaviorCarrierTest, WithoutATargetACarrierLaunchesAScoutAndAStrikeIntoFreeSlots) {
    Ship* carrier = makeAt(1005, 0, Vec2(0, 0));
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    deck->setAircraftSlots(2);
    deck->setAircraftStock(ShipBehaviorCarrier::kSlotScout, 1);
    deck->setAircraftStock(ShipBehaviorCarrier::kSlotDiveBomber, 5);
    carrier->getBehavior()->update(0.1f);
    const int strike = slotOf(deck, ShipBehaviorCarrier::kSlotDiveBomber);
    ASSERT_GE(strike, 0);
    // Three of the five bombers in stock go up, which leaves two.
    EXPECT_EQ(deck->getSlotCount(strike), 3) << "three dive bombers at most";
    EXPECT_EQ(deck->getAircraftStock(ShipBehaviorCarrier::kSlotDiveBomber), 2);
    const int search = slotOf(deck, ShipBehaviorCarrier::kSlotScout);
    ASSERT_GE(search, 0);
    EXPECT_EQ(deck->getSlotCount(search), 1) << "one scout";
}

TEST_F(ShipBehaviorCarrierTest, AnAirfieldDirectsItsPlanesButStaysWhereACarrierSails) {
    struct Case {
        int serial;
        bool sails;
    };
    for (const Case& c : {Case{1210, false}, Case{1005, true}}) {
        // The flag doubles as a factor: the airfield stands at x 0 and the carrier at x 3000, so
        // the two units, both in the same scene, do not overlap.
        Ship* base = makeAt(c.serial, 0, Vec2(3000.0f * static_cast<float>(c.sails), 0));
        ASSERT_NE(dynamic_cast<ShipBehaviorCarrier*>(base->getBehavior()), nullptr) << c.serial;
        ComponentAircraftControl* deck = base->getAircraftControl();
        deck->setAircraftSlots(2);
        deck->setAircraftStock(ShipBehaviorCarrier::kSlotScout, 1);
        base->getBehavior()->update(0.1f);
        EXPECT_GE(slotOf(deck, ShipBehaviorCarrier::kSlotScout), 0) << c.serial << " launches a scout";
        EXPECT_EQ(base->hasTargetMove(), c.sails) << c.serial << " heads for a random point only when it sails";
    }
}

} // namespace
