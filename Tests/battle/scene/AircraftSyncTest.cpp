// Server-driven planes following the server's start state and frame entries.
#include "battle/scene/Aircraft.h"

#include "AircraftKindFixture.h"
#include "battle/scene/AircraftDiveBomber.h"
#include "battle/scene/AircraftScout.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/world/BattleObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

// Gives a braced list a definite type, so that records can be nested inside Variant(...).
VariantMap map(std::initializer_list<std::pair<const std::string, Variant>> items) { return VariantMap(items); }

class AircraftSyncTest : public AircraftKindFixture {
protected:
    // A server plane of server id 40 at (10, 20, 300), heading 90.
    Aircraft* serverPlane(int type = AIRCRAFT_SCOUT, int trvq = kScout) {
        // Positions come in hundredths and angles in thousandths: x 1000 is 10, and 450000 is 450
        // degrees, one full turn more than 90.
        Aircraft* plane = ships->createAircraftServer(map({{"TRVQ", Variant(trvq)},
                                                           {"type", Variant(type)},
                                                           {"shipID", Variant(-5)},
                                                           {"team", Variant(1)},
                                                           {"ID", Variant(40)},
                                                           {"x", Variant(1000)},
                                                           {"y", Variant(2000)},
                                                           {"z", Variant(30000)},
                                                           {"angle", Variant(450000)}}));
        return plane;
    }

    // A record with every field the partial record is later checked against. Positions and the
    // radius are in hundredths, while angle, pitch and speed are in thousandths: 15000 is a radius
    // of 150, but 18000 is a speed of 18. The ship id under target is the server's, and no ship
    // here has it.
    static VariantMap fullSync() {
        return map({{"state", Variant(AIR_STATE_MOVE)},
                    {"x", Variant(50000)},
                    {"y", Variant(60000)},
                    {"z", Variant(25000)},
                    {"angle", Variant(-30000)},
                    {"pitch", Variant(5000)},
                    {"speed", Variant(18000)},
                    {"target", Variant(map({{"x", Variant(100000)},
                                            {"y", Variant(0)},
                                            {"z", Variant(30000)},
                                            {"set", Variant(true)},
                                            {"shipID", Variant(777)}}))},
                    {"routing", Variant(map({{"x", Variant(1)}, {"radius", Variant(15000)}}))}});
    }
};

TEST_F(AircraftSyncTest, TheStartStateSetsTheServerIdPoseAndHeadingInRange) {
    Aircraft* plane = serverPlane();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->getServerID(), 40);
    EXPECT_FALSE(plane->isClientSimulated());
    EXPECT_FLOAT_EQ(plane->getPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(plane->getPosition().z, 300.0f);
    EXPECT_FLOAT_EQ(plane->getAngle(), 90.0f) << "450 degrees come into [0, 360)";
    // The sync state keeps the raw server number; only the plane's own angle is brought into
    // range.
    EXPECT_EQ(plane->getSyncState().angle, 450000);
}

TEST_F(AircraftSyncTest, LowFuelKilledAndDeleteCountByTheirPresenceAlone) {
    Aircraft* plane = serverPlane();
    // The values are false or 0 on purpose: a handler that read them instead of looking for the
    // key would leave the plane unchanged and fail here.
    plane->applyServerFrame(map({{"lowFuel", Variant(false)}}));
    EXPECT_TRUE(plane->isLowFuel());
    EXPECT_FALSE(plane->isDamaged());
    plane->applyServerFrame(map({{"killed", Variant(false)}}));
    EXPECT_TRUE(plane->isDamaged());
    // A kill sets the health to -1 and marks the plane damaged, yet does not delete it; that takes
    // the separate delete key.
    EXPECT_FLOAT_EQ(plane->getHealth(), -1.0f);
    EXPECT_FALSE(plane->isDeleteFlag());
    plane->applyServerFrame(map({{"delete", Variant(0)}}));
    EXPECT_TRUE(plane->isDeleteFlag());
}

TEST_F(AircraftSyncTest, ALaunchFromTheServerRefillsTheFuel) {
    Aircraft* plane = serverPlane();
    plane->setState(AIR_STATE_MOVE);
    // Three seconds of flight burn some fuel. The assertion after the loop makes sure of it, since
    // a refill of a full tank would prove nothing.
    for (int i = 0; i < 30; ++i) {
        plane->fixedUpdate(0.1f);
    }
    ASSERT_LT(plane->getFuelPercent(), 100.0f);
    plane->applyServerFrame(map({{"airState", Variant(AIR_STATE_LAUNCH)}}));
    EXPECT_EQ(plane->getState(), AIR_STATE_LAUNCH);
    EXPECT_FLOAT_EQ(plane->getFuelPercent(), 100.0f);
}

TEST_F(AircraftSyncTest, StatesOutsideTheTableAreIgnored) {
    LogCapture::expect("Aircraft::applyServerFrame() -> airState out of range, kept [11]");
    LogCapture::expect("Aircraft::applyServerFrame() -> airState out of range, kept [-1]");
    LogCapture::expect("Aircraft::updateSyncState() -> state out of range, kept [11]");
    Aircraft* plane = serverPlane();
    // A valid state other than the start state, so that a rejected number which reset the plane
    // would be noticed.
    plane->applyServerFrame(map({{"airState", Variant(AIR_STATE_ROUTING_POINT)}}));
    plane->applyServerFrame(map({{"airState", Variant(11)}}));
    EXPECT_EQ(plane->getState(), AIR_STATE_ROUTING_POINT);
    plane->applyServerFrame(map({{"airState", Variant(-1)}}));
    EXPECT_EQ(plane->getState(), AIR_STATE_ROUTING_POINT);
    // A state can come in two ways, as airState in the entry or as state in the sync record, and
    // each has its own range check and message. Here the second way first sets Target, which the
    // bad 11 must then leave alone, while x = 700 from the same record still moves the plane to 7.
    plane->applyServerFrame(map({{"sync", Variant(map({{"state", Variant(AIR_STATE_TARGET)}}))}}));
    plane->applyServerFrame(map({{"sync", Variant(map({{"state", Variant(11)}, {"x", Variant(700)}}))}}));
    EXPECT_EQ(plane->getState(), AIR_STATE_TARGET);
    EXPECT_FLOAT_EQ(plane->getPosition().x, 7.0f) << "the rest of the record applies";
}

TEST_F(AircraftSyncTest, APartialSyncRecordKeepsTheLastRecordsOtherValues) {
    Aircraft* plane = serverPlane();
    plane->applyServerFrame(map({{"sync", Variant(fullSync())}}));
    EXPECT_EQ(plane->getState(), AIR_STATE_MOVE);
    EXPECT_FLOAT_EQ(plane->getAngle(), -30.0f) << "the record's heading is taken as it comes";
    EXPECT_FLOAT_EQ(plane->getRoutingRadius(), 150.0f);
    EXPECT_EQ(plane->getTargetShipID(), -1) << "no ship has server id 777";
    // Half a second of free flight takes the plane away from the record's pose. The assertion
    // after it guards the test: if y were still 600, the later check could not tell a restored
    // value from an untouched one.
    for (int i = 0; i < 5; ++i) {
        plane->fixedUpdate(0.1f);
    }
    ASSERT_NE(plane->getPosition().y, 600.0f) << "it flew on by itself";
    // Only x is sent, yet y goes back to 600. A missing key stands for the last record's value and
    // not for where the plane has flown since, so the whole pose is applied again from the merged
    // record. The same holds for the target and the routing point, where 1 hundredth is 0.01.
    plane->applyServerFrame(map({{"sync", Variant(map({{"x", Variant(51000)}}))}}));
    EXPECT_FLOAT_EQ(plane->getPosition().x, 510.0f);
    EXPECT_FLOAT_EQ(plane->getPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(plane->getPosition().z, 250.0f);
    EXPECT_FLOAT_EQ(plane->getAngle(), -30.0f);
    EXPECT_FLOAT_EQ(plane->getPitch(), 5.0f);
    EXPECT_FLOAT_EQ(plane->getSpeed(), 18.0f);
    EXPECT_FLOAT_EQ(plane->getTargetPoint().x, 1000.0f);
    EXPECT_TRUE(plane->isTargetPointSet());
    EXPECT_FLOAT_EQ(plane->getRoutingPoint().x, 0.01f);
}

TEST_F(AircraftSyncTest, UnknownShipAndPlaneIdsBecomeNoneAndTheEntryGoesOn) {
    Ship* ship = ships->createShipServer(shipState(1001, 12, 0));
    ASSERT_NE(ship, nullptr);
    Aircraft* plane = serverPlane();
    // Server id 12 is turned into the ship's local id. Both fields are filled first so that the -1
    // below is seen as a reset and not as a value never set.
    plane->applyServerFrame(map({{"targetShipID", Variant(12)}, {"routingShipID", Variant(12)}}));
    EXPECT_EQ(plane->getTargetShipID(), ship->getLocalID());
    EXPECT_EQ(plane->getRoutingShipID(), ship->getLocalID());
    // None of the ids 99, 98 and 97 is known. Target and routing ship become -1, and the fields
    // beside them still count: radius 12345 is 123.45, health 5050 is 50.5, and y 200 is 2.
    plane->applyServerFrame(
        map({{"targetShipID", Variant(99)},
             {"leaderID", Variant(98)},
             {"routingShipID", Variant(97)},
             {"index", Variant(2)},
             {"routingRadius", Variant(12345)},
             {"health", Variant(5050)},
             {"targetPoint", Variant(map({{"x", Variant(100)}, {"y", Variant(200)}, {"z", Variant(30000)}}))}}));
    EXPECT_EQ(plane->getTargetShipID(), -1);
    EXPECT_EQ(plane->getRoutingShipID(), -1);
    EXPECT_EQ(plane->getSlotIndex(), 2);
    EXPECT_FLOAT_EQ(plane->getRoutingRadius(), 123.45f);
    EXPECT_FLOAT_EQ(plane->getHealth(), 50.5f);
    EXPECT_FLOAT_EQ(plane->getTargetPoint().y, 2.0f);
}

TEST_F(AircraftSyncTest, APointWithoutAllThreeCoordinatesIsLeftOut) {
    LogCapture::expect("ServerReply::hasKeys() -> [Aircraft::applyServerFrame() targetPoint] ignored, missing key [z]");
    Aircraft* plane = serverPlane();
    // Without z the point is dropped as a whole, so x stays 0 and does not become 1. The index in
    // the same entry is still applied.
    plane->applyServerFrame(
        map({{"targetPoint", Variant(map({{"x", Variant(100)}, {"y", Variant(200)}}))}, {"index", Variant(3)}}));
    EXPECT_FLOAT_EQ(plane->getTargetPoint().x, 0.0f);
    EXPECT_EQ(plane->getSlotIndex(), 3);
}

TEST_F(AircraftSyncTest, WindingBackLowersTheCounterOfTheCurrentStateOnly) {
    Aircraft* plane = serverPlane();
    plane->setState(AIR_STATE_ARMING);
    for (int i = 0; i < 5; ++i) {
        plane->fixedUpdate(0.1f);
    }
    // 5 ticks less 3 leave 2. Going back 10 more stops at 0 and does not reach -8.
    plane->rollbackTicks(3);
    EXPECT_EQ(plane->getArmingTicks(), 2);
    plane->rollbackTicks(10);
    EXPECT_EQ(plane->getArmingTicks(), 0) << "never below 0";
    plane->setState(AIR_STATE_MOVE);
    for (int i = 0; i < 5; ++i) {
        plane->fixedUpdate(0.1f);
    }
    // The state at the time of the call picks the counter: in Move the flown ticks go from 5 to 3,
    // and the arming ticks are left alone.
    plane->rollbackTicks(2);
    EXPECT_EQ(plane->getFlownTicks(), 3);
    EXPECT_EQ(plane->getArmingTicks(), 0);
}

TEST_F(AircraftSyncTest, ServerBombsAreThePlanesOnlyFlyAndKeepTheirServerId) {
    // The cast holds because the registry builds the class that belongs to the type passed in.
    auto* bomber = static_cast<AircraftDiveBomber*>(serverPlane(AIRCRAFT_DIVE_BOMBER, kDiveBomber));
    // A bomb dropped at 250 along +y, its pitch and muzzle speed in thousandths.
    const auto drop = [bomber](int id, int pitch, int muzzle) {
        // Position is in hundredths, so z 25000 is 250. The direction is in thousandths, so (0,
        // 1000) is the unit vector along +y.
        bomber->applyServerFrame(
            map({{"bullets", Variant(VariantVector{Variant(map({{"ID", Variant(id)},
                                                                {"x", Variant(100)},
                                                                {"y", Variant(200)},
                                                                {"z", Variant(25000)},
                                                                {"dirX", Variant(0)},
                                                                {"dirY", Variant(1000)},
                                                                {"pitch", Variant(pitch)},
                                                                {"muzzle", Variant(muzzle)}}))})}}));
    };
    drop(4321, -45999, 1999);
    const std::vector<Bullet*> live = scene->bulletCache->getBulletsInUse();
    ASSERT_EQ(live.size(), 1u);
    Bullet* bomb = live.front();
    EXPECT_EQ(bomb->getServerID(), 4321);
    EXPECT_TRUE(bomb->isFromAircraft());
    // The server decides what its bombs hit, so the copy flown here does no collision check of its
    // own.
    EXPECT_FALSE(bomb->isCheckCollision());
    EXPECT_FLOAT_EQ(bomb->getStartPosition().z, 250.0f);
    EXPECT_FLOAT_EQ(bomb->getSpeed(), 1.0f) << "1999 thousandths are a whole 1";

    // The angle in whole degrees too, truncated towards 0: -45.999 flies at -45.
    drop(4322, -45999, 200999);
    // The newest bullet is expected at the back of the list. The server id is asserted before
    // anything else is read, so a change of that order stops the test instead of measuring the
    // first bomb.
    const auto* aimed = dynamic_cast<const BulletZarezaduv*>(scene->bulletCache->getBulletsInUse().back());
    ASSERT_NE(aimed, nullptr);
    ASSERT_EQ(aimed->getServerID(), 4322);
    EXPECT_FLOAT_EQ(aimed->getSpeed(), 200.0f);
    // The launch angle is worked back from the first path point, atan2 of vertical over horizontal
    // speed, with 57.2957795 = 180 / pi. The tolerance of 0.01 rules out both -45.999 and a
    // rounded -46.
    const SZarezaduvPoint launch = aimed->getPoints().front();
    EXPECT_NEAR(std::atan2(launch.vh, launch.vx) * 57.2957795f, -45.0f, 0.01f);
}

TEST_F(AircraftSyncTest, ServerTorpedoesAndChargesComeWithTheKindsNumbers) {
    // There is no pitch or muzzle speed in this entry. The speed of 50 checked below has to come
    // from the torpedo bomber's own data.
    const VariantMap shot = map({{"ID", Variant(77)},
                                 {"x", Variant(100)},
                                 {"y", Variant(200)},
                                 {"z", Variant(100)},
                                 {"dirX", Variant(1000)},
                                 {"dirY", Variant(0)}});
    // The bare 7 stands beside a good entry to show that a wrong element is passed over without
    // losing the others.
    const VariantMap frame = map({{"bullets", Variant(VariantVector{Variant(shot), Variant(7)})}});
    serverPlane(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber)->applyServerFrame(frame);
    std::vector<Bullet*> live = scene->bulletCache->getBulletsInUse();
    ASSERT_EQ(live.size(), 1u) << "the entry that is no map is skipped";
    EXPECT_EQ(live[0]->getBehaviour(), Bullet::BULLET_TORPEDO);
    EXPECT_FLOAT_EQ(live[0]->getSpeed(), 50.0f);
    EXPECT_TRUE(live[0]->isFromAircraft());
    EXPECT_EQ(live[0]->getServerID(), 77);
    LogCapture log;
    // The same entry gives another weapon, as the plane's class decides what a server bullet
    // becomes: a torpedo before, a type-1 charge now. The position logged is 100, 200 and 100
    // hundredths.
    serverPlane(AIRCRAFT_SCOUT, kScout)->applyServerFrame(frame);
    EXPECT_TRUE(log.contains("AircraftScout -> server bullet: serverID:77 pos=[1.0 2.0 1.0]"));
    live = scene->bulletCache->getBulletsInUse();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[1]->getShellType(), 1);
    // A charge dropped by a scout flown on the client checks its own hits; one sent by the server
    // does not.
    EXPECT_FALSE(live[1]->isCheckCollision());
}

TEST_F(AircraftSyncTest, AServerScoutsPickUpHidesTheBox) {
    auto* scout = static_cast<AircraftScout*>(serverPlane());
    BattleObject* box = ships->createFloatingBox(Vec3(10, 10, 0));
    // These keys set only the scout's own fields. Hiding the box in the sea is the work of
    // pickupBoxID, sent next.
    scout->applyServerFrame(map({{"hasBox", Variant(true)}, {"targetBoxID", Variant(box->getID())}}));
    EXPECT_TRUE(scout->hasBox());
    EXPECT_EQ(scout->getTargetBoxID(), box->getID());
    scout->applyServerFrame(map({{"pickupBoxID", Variant(box->getID())}}));
    EXPECT_FALSE(box->isEnabled());
    // No box has id 55. The call has no check after it: the point is that an unknown id passes
    // without harm.
    scout->applyServerFrame(map({{"pickupBoxID", Variant(55)}}));
}

TEST_F(AircraftSyncTest, BackInSightAfterFadingOutTheTrailsWaitTwoSeconds) {
    Aircraft* plane = serverPlane();
    // No lateUpdate() runs in this test, so alpha never starts to fall. The plane is seen again
    // before it has faded out, and so the two-second delay is not set.
    plane->applyServerFrame(map({{"team", Variant(map({{"visible", Variant(false)}}))}}));
    EXPECT_FALSE(plane->isVisible());
    plane->applyServerFrame(map({{"team", Variant(map({{"visible", Variant(true)}}))}}));
    EXPECT_TRUE(plane->isVisible());
    EXPECT_FLOAT_EQ(plane->getFadeDelay(), 0.0f) << "not faded out yet: no delay";
    // A team record without the visible key leaves the flag as it was, unlike keys such as killed,
    // which act by being present.
    plane->applyServerFrame(map({{"team", Variant(VariantMap())}}));
    EXPECT_TRUE(plane->isVisible()) << "no key keeps the flag";
}

} // namespace
