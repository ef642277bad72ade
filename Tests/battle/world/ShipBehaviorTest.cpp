/*
 * Exercises the default steering of a computer ship and checks what it writes back: power, desired
 * angle and move target. The steering tests put ships, boxes or torpedoes at known points, call a
 * move step or a single force calculation by hand, and compare the result with values worked out
 * from the distances. Two tests check instead which behavior the factory gives a ship class. The
 * ship cache's own tick is not run here, so contact lists are filled by hand where a test needs
 * them.
 */
#include "battle/world/ShipBehavior.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletTorpedo.h"
#include "battle/world/CollisionMap.h"
#include "battle/world/ShipBehaviorBattleHeavy.h"
#include "battle/world/ShipBehaviorBattleLight.h"
#include "battle/world/ShipBehaviorCarrier.h"
#include "battle/world/ShipBehaviorLandAAW.h"
#include "battle/world/ShipBehaviorLandHeavy.h"
#include "battle/world/ShipBehaviorLandLight.h"
#include "battle/world/ShipBehaviorSubmarine.h"
#include "battle/world/ShipBehaviorTransport.h"
#include "battle/world/ShipBehavorTorpedoBoat.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace {

using engine::Vec2;
using engine::Vec3;

// The defaults alone: it sails and does nothing else.
class PlainBehavior : public ShipBehavior {
public:
    PlainBehavior(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}
    void update(float dt) override { updateMove(dt); }
};

class ShipBehaviorTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        // Far edges, so that only the cases that want an edge push get one.
        scene->worldBounds = engine::Rect(-10000, -10000, 20000, 20000);
    }

    // Angle 0 faces +y and angles are in degrees. The ship gets no behavior here; a test adds one
    // with plain() or createBehavior().
    Ship* makeAt(int serial, int team, const Vec2& position, float angle) {
        Ship* ship = scene->shipCache->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        ship->setAngle(angle);
        return ship;
    }

    // The vector owns the behavior. The returned pointer stays valid when the vector grows,
    // because growing moves the unique_ptr and not the object; it ends with behaviors.clear() or
    // the fixture.
    PlainBehavior* plain(Ship* ship) {
        behaviors.push_back(std::make_unique<PlainBehavior>(scene, ship));
        return behaviors.back().get();
    }

    // Far beyond any watch distance: the torpedo runs for the whole test.
    static constexpr float kTorpedoRange = 100000.0f;

    // A torpedo of team 1 at `from` running at `velocity` units a second.
    void torpedo(const Vec2& from, const Vec2& velocity) {
        // The cache takes a direction and a speed, so the velocity is split: (60, 0) becomes
        // direction (1, 0) at speed 60. A zero velocity has no direction to give.
        scene->bulletCache->createTorpedo(Vec3(from.x, from.y, 0), velocity.getNormalized(), velocity.length(),
                                          kTorpedoRange, 100, 1, -1);
    }

    std::vector<std::unique_ptr<PlainBehavior>> behaviors;
};

// A path given to createBehavior must reach the behavior it makes. Serial 1008 has a class without
// a behavior, so the ship's pointer stays null.
TEST_F(ShipBehaviorTest, TheFactoryPicksTheKindOfTheClassAndNoneForTheGarrison) {
    Ship* destroyer = makeAt(1001, 0, Vec2(), 0);
    destroyer->createBehavior({Vec2(0, 500)});
    ASSERT_NE(destroyer->getBehavior(), nullptr);
    EXPECT_EQ(destroyer->getBehavior()->getPathPoints().size(), 1u);
    Ship* garrison = makeAt(1008, 0, Vec2(500, 0), 0);
    garrison->createBehavior();
    EXPECT_EQ(garrison->getBehavior(), nullptr);
}

TEST_F(ShipBehaviorTest, TheFactoryTableGivesEveryClassItsKind) {
    struct Case {
        EShipClass shipClass;
        const std::type_info* kind;
    };
    const Case cases[] = {
        {SHIP_CLASS_DD, &typeid(ShipBehaviorBattleLight)},
        {SHIP_CLASS_CL, &typeid(ShipBehaviorBattleLight)},
        {SHIP_CLASS_CA, &typeid(ShipBehaviorBattleHeavy)},
        {SHIP_CLASS_BB, &typeid(ShipBehaviorBattleHeavy)},
        {SHIP_CLASS_CV, &typeid(ShipBehaviorCarrier)},
        {SHIP_CLASS_SS, &typeid(ShipBehaviorSubmarine)},
        {SHIP_CLASS_APA, &typeid(ShipBehaviorTransport)},
        {SHIP_CLASS_LGA, &typeid(ShipBehaviorLandHeavy)},
        {SHIP_CLASS_LGL, &typeid(ShipBehaviorLandLight)},
        {SHIP_CLASS_AAW, &typeid(ShipBehaviorLandAAW)},
        {SHIP_CLASS_AIRF, &typeid(ShipBehaviorCarrier)},
        {SHIP_CLASS_TORP, &typeid(ShipBehavorTorpedoBoat)},
        {SHIP_CLASS_GARR, nullptr},
        {SHIP_CLASS_DD_VARIANT, &typeid(ShipBehaviorBattleLight)},
        {SHIP_CLASS_CL_VARIANT, &typeid(ShipBehaviorBattleLight)},
        {SHIP_CLASS_CA_VARIANT, &typeid(ShipBehaviorBattleHeavy)},
        {SHIP_CLASS_BB_VARIANT, &typeid(ShipBehaviorBattleHeavy)},
        {SHIP_CLASS_CV_VARIANT, &typeid(ShipBehaviorCarrier)},
        {SHIP_CLASS_SS_VARIANT, &typeid(ShipBehaviorSubmarine)},
        {SHIP_CLASS_MAX, nullptr},
    };
    // Ties the table to the enum: its 20 rows must equal SHIP_CLASS_MAX + 1, so a class added
    // before SHIP_CLASS_MAX fails here until it has a row.
    ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), static_cast<size_t>(SHIP_CLASS_MAX) + 1) << "every class, and one past";
    Ship* ship = makeAt(1001, 0, Vec2(), 0);
    for (const Case& c : cases) {
        // Rewrites the class of one ship instead of looking for a serial of each class; the check
        // below proves that the value was taken.
        ship->loadDefaultData(VariantMap{{"Class", Variant(static_cast<int>(c.shipClass))}});
        ASSERT_EQ(ship->getShipClass(), c.shipClass);
        std::unique_ptr<ShipBehavior> behavior(ShipBehavior::create(scene, ship));
        if (!c.kind) {
            EXPECT_EQ(behavior, nullptr) << "class " << c.shipClass;
        } else {
            // Must end the test on null, because typeid of a dereferenced null pointer throws. The
            // comparison then asks for the exact type, where a dynamic_cast would also accept a
            // derived one.
            ASSERT_NE(behavior, nullptr) << "class " << c.shipClass;
            EXPECT_EQ(typeid(*behavior), *c.kind) << "class " << c.shipClass;
        }
    }
}

TEST_F(ShipBehaviorTest, ABlockedStoppedShipBacksOffAtHalfAsternForSevenSeconds) {
    std::vector<uint16_t> samples(5 * 5 * 4, 0xFF);
    for (int x = 0; x < 5; ++x) {
        for (int c = 0; c < 4; ++c) {
            samples[static_cast<size_t>((2 * 5 + x) * 4 + c)] = 0;
        }
    }
    ASSERT_TRUE(writeFile(resources.file("land_collision.png"), writeRgbaPng(5, 5, samples)));
    delete scene->collisionMap;
    scene->collisionMap = new CollisionMap(resources.file("land_collision.png"), engine::Size(2000, 500));

    Ship* ship = makeAt(1001, 0, Vec2(0, 0), 0);
    PlainBehavior* behavior = plain(ship);
    // The first step meets the obstacle and starts the timer at its full 7 seconds; the countdown
    // begins with the next step.
    behavior->updateMove(0.1f);
    ASSERT_TRUE(ship->isBlockedAhead());
    EXPECT_EQ(ship->getPower(), -50) << "full astern, clamped";
    EXPECT_FLOAT_EQ(behavior->getBackOffTimer(), 7.0f);
    // 69 steps of 0.1 s take 6.9 of the 7 seconds, which leaves about 0.1 for the last step. The
    // sum of float steps is not exact, hence the tolerance below.
    for (int i = 0; i < 69; ++i) {
        behavior->updateMove(0.1f);
    }
    EXPECT_EQ(ship->getPower(), -50) << "still only backing off";
    EXPECT_GT(behavior->getBackOffTimer(), 0.0f);
    behavior->updateMove(0.1f);
    EXPECT_NEAR(behavior->getBackOffTimer(), 0.0f, 1e-4f) << "seven seconds in all";
}

TEST_F(ShipBehaviorTest, ShipsAheadAndMapEdgesPushByTheCubeOfTheirNearness) {
    struct Case {
        Vec2 other;
        float push;
    };
    // 500 / r cubed: 8 at 250, 1 at 500; a ship astern (beyond 150 degrees) pushes nothing.
    for (const Case& c : {Case{Vec2(0, 250), 8.0f}, Case{Vec2(0, 500), 1.0f}, Case{Vec2(0, -250), 0.0f}}) {
        Ship* ship = makeAt(1001, 0, Vec2(0, 0), 0);
        Ship* other = makeAt(1002, 1, c.other, 0);
        const Vec2 force = plain(ship)->calculateRepulseFromCollisionShips();
        EXPECT_NEAR(force.x, 0.0f, 1e-4f);
        // The push points away from the ship ahead, so it is negative in y: at 250 it is (500 /
        // 250)^3 = 8 downwards.
        EXPECT_NEAR(force.y, c.other.y > 0 ? -c.push : 0.0f, 1e-3f) << c.other.y;
        // Both go before the next case, or their hulls would add pushes to its sum.
        scene->shipCache->deleteShipByID(other->getLocalID());
        scene->shipCache->deleteShipByID(ship->getLocalID());
    }
    struct EdgeCase {
        float inside;
        float push;
    };
    // Here the scale is 800: 100 inside gives (800 / 100)^3 = 512, 800 inside gives 1, and at 900
    // the edge is out of reach. With y at 0 the top and bottom edges are 10000 away and add
    // nothing.
    for (const EdgeCase& c : {EdgeCase{100, 512}, EdgeCase{800, 1}, EdgeCase{900, 0}}) {
        Ship* ship = makeAt(1001, 0, Vec2(-10000 + c.inside, 0), 0);
        const Vec2 force = plain(ship)->calculateRepulseFromCollisionShips();
        EXPECT_NEAR(force.x, c.push, 1e-3f) << "away from the left edge, " << c.inside << " inside";
        EXPECT_NEAR(force.y, 0.0f, 1e-4f);
        scene->shipCache->deleteShipByID(ship->getLocalID());
    }
}

TEST_F(ShipBehaviorTest, OnlyATorpedoHittingBetweenOneAndTwentySecondsTurnsTheShipAtFlankSpeed) {
    struct Case {
        float speed;
        bool evades;
    };
    // From 300 abeam: about 0.5 s at 600, 5 s at 60, 25 s at 12.
    for (const Case& c : {Case{600, false}, Case{12, false}, Case{60, true}}) {
        // A new scene drops the torpedo of the previous case. It also brings its own bounds, so
        // the far edges have to be set again.
        makeScene();
        scene->worldBounds = engine::Rect(-10000, -10000, 20000, 20000);
        Ship* ship = makeAt(1001, 0, Vec2(0, 0), 0);
        ship->setPower(100);
        ship->setSpeed(1.0f);
        ship->setDesiredAngle(0);
        torpedo(Vec2(-300, 0), Vec2(c.speed, 0));
        PlainBehavior* behavior = plain(ship);
        behavior->updateMoveWithPotential(0.1f);
        if (c.evades) {
            EXPECT_EQ(ship->getPower(), 200) << c.speed;
            EXPECT_NEAR(ship->getDesiredAngle(), 270.0f, 0.01f) << "a right angle away from its line";
        } else {
            EXPECT_EQ(ship->getPower(), 100) << c.speed;
            EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 0.0f) << c.speed;
        }
        // These behaviors were built with this pass's scene and ship, which the next makeScene()
        // replaces.
        behaviors.clear();
    }
}

TEST_F(ShipBehaviorTest, WithNothingInSightAShipKeepsOneRandomTargetUntilItIsReached) {
    Ship* ship = makeAt(1001, 0, Vec2(0, 0), 0);
    PlainBehavior* behavior = plain(ship);
    behavior->updateMove(0.1f);
    ASSERT_TRUE(ship->hasTargetMove());
    EXPECT_EQ(ship->getPower(), 100);
    const Vec2 first = ship->getTargetMovePoint();
    EXPECT_LE(std::fabs(first.x), 10000.0f);
    EXPECT_LE(std::fabs(first.y), 10000.0f);
    for (int i = 0; i < 50; ++i) {
        behavior->updateMove(0.1f);
    }
    EXPECT_EQ(ship->getTargetMovePoint(), first) << "re-planned twice, the target kept";
    // Clearing the target stands for reaching it. 21 steps, 2.1 s, are enough for the next
    // planning to come round and draw a new one.
    ship->resetTargetMove();
    for (int i = 0; i < 21; ++i) {
        behavior->updateMove(0.1f);
    }
    ASSERT_TRUE(ship->hasTargetMove());
    EXPECT_NE(ship->getTargetMovePoint(), first);
}

TEST_F(ShipBehaviorTest, ContactsPullOnlyWhileTheMovePullIsShorterThanOne) {
    Ship* ship = makeAt(1001, 0, Vec2(0, 0), 0);
    ship->setViewDistance(1000);
    ship->setSpeed(1.0f);
    Ship* enemy = makeAt(1002, 1, Vec2(500, 0), 0);
    // Enters the enemy in team 0's contact list by hand, since no cache tick runs to fill it.
    scene->shipCache->getTeamContactVisibleShips(0).push_back(enemy->getLocalID());
    PlainBehavior* behavior = plain(ship);

    ship->setTargetMove(Vec2(0, 1000));
    behavior->updateMoveWithPotential(0.1f);
    EXPECT_NEAR(behavior->getAttraction().x, 0.0f, 1e-4f) << "the move target's pull of 5 alone";
    EXPECT_NEAR(behavior->getAttraction().y, 5.0f, 1e-4f);

    ship->resetTargetMove();
    behavior->updateMoveWithPotential(0.1f);
    EXPECT_NEAR(behavior->getAttraction().x, std::sqrt(2.0f), 1e-3f) << "sqrt(1000) / sqrt(500) towards it";
    EXPECT_NEAR(behavior->getAttraction().y, 0.0f, 1e-4f);
}

TEST_F(ShipBehaviorTest, OnlyTheNearestBoxTwoHundredOrMoreAwayPulls) {
    Ship* ship = makeAt(1001, 0, Vec2(0, 0), 0);
    PlainBehavior* behavior = plain(ship);
    scene->shipCache->createFloatingBox(Vec3(0, 150, 0));
    EXPECT_EQ(behavior->calculateAttractionFloatingBox(5000), Vec2()) << "150 away: about to be picked up";
    scene->shipCache->createFloatingBox(Vec3(0, 400, 0));
    // At 250 this box is nearer than the one at 400, whose pull would be (5000 / 400)^2 = 156.25
    // upwards; the box at 150 stays out of the choice.
    scene->shipCache->createFloatingBox(Vec3(0, -250, 0));
    const Vec2 pull = behavior->calculateAttractionFloatingBox(5000);
    EXPECT_NEAR(pull.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pull.y, -400.0f, 1e-2f) << "(5000 / 250)^2 towards the nearer one";
}

// A distance of zero gives no direction, and dividing by it would put NaN into the sums and then
// into the desired angle. The twin covers visible contacts, the radar point radar contacts.
TEST_F(ShipBehaviorTest, ObjectsOnTheShipsOwnPointLeaveItsHeadingFinite) {
    Ship* ship = makeAt(1001, 0, Vec2(0, 0), 30);
    ship->setSpeed(1.0f);
    ship->setDesiredAngle(30);
    Ship* twin = makeAt(1002, 1, Vec2(0, 0), 0);
    scene->shipCache->getTeamContactVisibleShips(0).push_back(twin->getLocalID());
    scene->shipCache->getTeamContactRadarPoints(0).push_back(Vec2(0, 0));
    PlainBehavior* behavior = plain(ship);
    behavior->updateMoveWithPotential(0.1f);
    EXPECT_TRUE(std::isfinite(ship->getDesiredAngle()));
    EXPECT_TRUE(std::isfinite(behavior->getRepulsion().x) && std::isfinite(behavior->getRepulsion().y));
    EXPECT_TRUE(std::isfinite(behavior->getAttraction().x) && std::isfinite(behavior->getAttraction().y));
}

} // namespace
