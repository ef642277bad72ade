// The scout's box runs and spotting runs.
#include "battle/scene/AircraftScout.h"

#include "AircraftKindFixture.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/world/BattleObject.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using engine::Vec2;
using engine::Vec3;

class AircraftScoutTest : public AircraftKindFixture {
protected:
    // A scout high up at the origin, sent on to (0, 3000) and then for a box at (400, 0).
    AircraftScout* scoutAfterBox(BattleObject*& box, Ship* carrier = nullptr) {
        // The cast holds because the registry picks the plane's class from the type, not from the
        // data row.
        auto* scout = static_cast<AircraftScout*>(flying(AIRCRAFT_SCOUT, kScout, Vec3(0, 0, 300), 0, carrier));
        // The plain move order comes first so that the scout has an ordinary flight to fall back
        // on when the box order ends.
        scout->setStateMoveTo(Vec2(0, 3000), false);
        box = ships->createFloatingBox(Vec3(400, 0, 0));
        scout->setStateTargetBox(box->getID());
        return scout;
    }
};

TEST_F(AircraftScoutTest, ABoxTakenBeforeTheScoutArrivesIsGivenUp) {
    LogCapture::expect(std::regex("move low \\d+"));
    // A ship collected it (the registry removes it) or another scout lifted it (disabled).
    for (const bool collected : {true, false}) {
        // Each round makes its own box and scout, so the first round's loss of a box cannot affect
        // the second.
        BattleObject* box = nullptr;
        AircraftScout* scout = scoutAfterBox(box);
        ASSERT_EQ(scout->getState(), AIR_STATE_TARGET);
        tick();
        EXPECT_LT(scout->getTargetPoint().z, 20.0f) << "it goes down to skim the sea";
        // Read after the first tick, when the point is already low. Giving up must leave x and y
        // as they are here and change only the height.
        const Vec3 aim = scout->getTargetPoint();
        if (collected) {
            box->setRemoved(true);
        } else {
            box->setEnabled(false);
        }
        // The scout notices the loss in its own update, so a tick is needed before the checks. The
        // box pointer is not used after it, because in the first round the registry removes the
        // box.
        tick();
        EXPECT_EQ(scout->getTargetBoxID(), 0) << collected;
        EXPECT_FALSE(scout->hasBox()) << collected;
        EXPECT_EQ(scout->getState(), AIR_STATE_MOVE) << collected;
        EXPECT_NEAR(scout->getTargetPoint().x, aim.x, 1e-3f) << "on to its own point " << collected;
        EXPECT_NEAR(scout->getTargetPoint().y, aim.y, 1e-3f) << collected;
        EXPECT_FLOAT_EQ(scout->getTargetPoint().z, 300.0f) << "at cruise height " << collected;
    }
}

TEST_F(AircraftScoutTest, ALowScoutOverABoxLiftsItAndFliesHome) {
    Ship* carrier = shipAt(Vec2(0, -2000), 0, 1005);
    BattleObject* box = nullptr;
    AircraftScout* scout = scoutAfterBox(box, carrier);
    // Placed 10 units short of the box and 10 above the sea, so one direct updateSpecial() is
    // enough for the pick-up and no approach has to be flown.
    scout->setWorldPosition(Vec3(390, 0, 10));
    scout->updateSpecial(0.1f);
    EXPECT_TRUE(scout->hasBox());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(scout->getState(), AIR_STATE_RETURN);
    // From here on the scout carries the box, and both a move order and a new box order must
    // bounce off: the state stays Return and the target id stays that of the box on board, not 77.
    scout->setStateMoveTo(Vec2(1000, 1000), true);
    EXPECT_EQ(scout->getState(), AIR_STATE_RETURN) << "a scout with a box takes no move order";
    scout->setStateTargetBox(77);
    EXPECT_EQ(scout->getTargetBoxID(), box->getID());
}

TEST_F(AircraftScoutTest, AScoutShotDownWithABoxPutsItBackIntoTheSea) {
    Ship* carrier = shipAt(Vec2(0, -2000), 0, 1005);
    BattleObject* box = nullptr;
    AircraftScout* scout = scoutAfterBox(box, carrier);
    scout->setWorldPosition(Vec3(395, 0, 10));
    scout->updateSpecial(0.1f);
    ASSERT_TRUE(scout->hasBox());
    // A height of -1 is below the sea, which ends the fall. updateDown() then deletes the plane
    // and sets the box down at the plane's x and y, but at height 0 and not at -1.
    scout->setWorldPosition(Vec3(700, 50, -1));
    scout->updateDown();
    EXPECT_TRUE(scout->isDeleteFlag());
    EXPECT_FALSE(scout->hasBox());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FLOAT_EQ(box->getWorldPosition().x, 700.0f);
    EXPECT_FLOAT_EQ(box->getWorldPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(box->getWorldPosition().z, 0.0f);
}

TEST_F(AircraftScoutTest, ASpottingScoutCirclesItsShipAtOneShipLength) {
    Ship* ship = shipAt(Vec2(300, 200));
    auto* scout = static_cast<AircraftScout*>(flying(AIRCRAFT_SCOUT, kScout, Vec3(0, 0, 300)));
    scout->setStateTargetShip(ship->getLocalID());
    // One update copies the ship's position into the routing point and its length into the radius,
    // while the state stays Target.
    scout->updateSpecial(0.1f);
    EXPECT_FLOAT_EQ(scout->getRoutingPoint().x, 300.0f);
    EXPECT_FLOAT_EQ(scout->getRoutingPoint().y, 200.0f);
    EXPECT_FLOAT_EQ(scout->getRoutingRadius(), ship->getLength());
    EXPECT_EQ(scout->getState(), AIR_STATE_TARGET);
    ships->deleteShipByID(ship->getLocalID());
    // The scout holds an id and no pointer, so after the ship is gone the next update can find
    // nothing and sets the id to -1.
    scout->updateSpecial(0.1f);
    EXPECT_EQ(scout->getTargetShipID(), -1);
}

// The scout's one charge: a type-1 shell of its charge data dropped flat at its speed
// where it flies, its own hits; the scout then returns. Over land it keeps the charge.
TEST_F(AircraftScoutTest, ItsChargeDropsFlatWhereItFliesAndSendsItHome) {
    // The carrier matters for more than the way home: the charge names it, not the plane, as its
    // shooter.
    Ship* carrier = shipAt(Vec2(0, -2000), 0, 1005);
    auto* scout = static_cast<AircraftScout*>(flying(AIRCRAFT_SCOUT, kScout, Vec3(100, 200, 40), 0, carrier, 90.0f));
    ASSERT_EQ(scout->getCommandWeapons(), 1);
    scout->useCommandWeapon();
    EXPECT_EQ(scout->getCommandWeapons(), 0);
    EXPECT_EQ(scout->getState(), AIR_STATE_RETURN);
    const std::vector<Bullet*> live = scene->bulletCache->getBulletsInUse();
    ASSERT_EQ(live.size(), 1u);
    // The checked cast proves the shell's class and gives access to its path points, whose first
    // vertical speed must be 0 for a flat drop.
    const auto* charge = dynamic_cast<const BulletZarezaduv*>(live[0]);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->getShellType(), 1);
    EXPECT_EQ(charge->getCalibre(), 100);
    EXPECT_FLOAT_EQ(charge->getDamage(), 30.0f);
    EXPECT_EQ(charge->getStartPosition(), Vec3(100, 200, 40));
    EXPECT_FLOAT_EQ(charge->getSpeed(), scout->getSpeed());
    EXPECT_EQ(charge->getTeam(), 0);
    EXPECT_EQ(charge->getShooterID(), carrier->getLocalID());
    EXPECT_TRUE(charge->isFromAircraft());
    EXPECT_TRUE(charge->isCheckCollision()) << "the client decides its hits";
    ASSERT_FALSE(charge->getPoints().empty());
    EXPECT_FLOAT_EQ(charge->getPoints().front().vh, 0.0f) << "dropped flat";
    // With the counter at 0 a second use does nothing, so the number of live shells stays 1.
    scout->useCommandWeapon();
    EXPECT_EQ(scene->bulletCache->getBulletsInUse().size(), 1u) << "one charge only";

    // The land map replaces the scene's map for everything after it, so it comes after the drop
    // over the sea. A fresh scout is needed too, as the first has no charge left; the one live
    // shell counted below is still the first scout's.
    landEverywhere();
    auto* overLand = static_cast<AircraftScout*>(flying(AIRCRAFT_SCOUT, kScout, Vec3(100, 200, 40), 0, carrier));
    overLand->useCommandWeapon();
    EXPECT_EQ(overLand->getCommandWeapons(), 1);
    EXPECT_EQ(scene->bulletCache->getBulletsInUse().size(), 1u);
}

} // namespace
