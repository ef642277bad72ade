// The registry's target, collision and aiming queries. The battle ship types see
// 1000 units, hear by sonar 500 and find by radar 2000; 1001 is a destroyer 100 long
// and 40 wide, 1002 a light cruiser 140 by 20, 1006 a submarine 80 by 10 and 8 deep,
// 1101 and 1104 a destroyer and a battleship both 10 wide.
#include "battle/world/ShipCache.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/scene/Aircraft.h"
#include "battle/world/BattleObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr const char* kCloudAtlasMissing =
    "SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/ui_battle.plist]";

// Works on the scene's ShipCache through a borrowed pointer. Sight and hearing are judged at the
// moment of a query, so ships can be placed and asked about without a tick; after making smoke or
// deleting aircraft the tests do run one.
class ShipCacheQueriesTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    // Loads the ballistics script as well, from which the gun lead tests take their flight times.
    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_battle_registry.sql", "kvr_dbase_ballistics.sql"};
    }

    // The team comes first here and the serial second. Heading 0 points to +y, 90 to -x.
    Ship* make(int team, int serial, const Vec2& position, float heading = 0.0f) {
        Ship* ship = ships->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        ship->setAngle(heading);
        return ship;
    }

    Ship* submarine(int team, const Vec2& position, ESubmarineState state, float depth) {
        Ship* boat = make(team, 1006, position);
        boat->setSubmarineState(state, depth);
        return boat;
    }

    // A cloud at `centre`, taken into the ships' smoke flags by one tick.
    void smokeAt(const Vec2& centre) {
        LogCapture::expect(kCloudAtlasMissing);
        ships->createSmokeCloud(centre);
        ships->fixedUpdate(0.1f, VariantMap(), false);
    }

    Aircraft* plane(int type, int team, int state, const Vec2& position) {
        Aircraft* aircraft = ships->createAircraft(6001, type, nullptr, team, -1);
        aircraft->setState(state);
        // The height of 100 does not enter the search distance: a plane 999 away on the map is
        // found, though in space it would be 1004 away.
        aircraft->setPosition(Vec3(position.x, position.y, 100.0f));
        return aircraft;
    }

    ShipCache* ships = nullptr;
};

// ---- Target searches.

TEST_F(ShipCacheQueriesTest, ASearcherInSmokeFindsNothing) {
    Ship* searcher = make(0, 1001, Vec2());
    make(1, 1001, Vec2(400, 0));
    plane(0, 1, 4, Vec2(300, 0));
    EXPECT_NE(ships->findClosestEnemyShip(searcher), nullptr);
    EXPECT_NE(ships->findClosestEnemyAircraft(searcher), nullptr);
    smokeAt(Vec2(-100, 0));
    ASSERT_TRUE(searcher->isInSmoke());
    EXPECT_EQ(ships->findClosestEnemyShip(searcher), nullptr);
    EXPECT_EQ(ships->findClosestEnemyAircraft(searcher), nullptr);
    EXPECT_EQ(ships->findClosestEnemyShip(nullptr), nullptr);
    searcher->setEnabled(false);
    EXPECT_EQ(ships->findClosestEnemyShip(searcher), nullptr) << "sunk";
}

TEST_F(ShipCacheQueriesTest, OnlyEnemiesTheTeamSeesOrHearsAreFoundNearestFirst) {
    Ship* searcher = make(0, 1001, Vec2());
    make(0, 1001, Vec2(50, 0));
    Ship* unseen = make(1, 1001, Vec2(3000, 0));
    EXPECT_EQ(ships->findClosestEnemyShip(searcher), nullptr) << "the only enemy is out of sight and hearing";
    make(2, 1001, Vec2(0, 4000));
    Ship* far = make(1, 1001, Vec2(900, 0));
    Ship* nearer = make(2, 1001, Vec2(0, -800));
    EXPECT_EQ(ships->findClosestEnemyShip(searcher), nearer);
    // An ally beside the unseen one brings it into the team's sight.
    make(0, 1001, Vec2(2500, 0));
    EXPECT_EQ(ships->findClosestEnemyShip(searcher), nearer) << "seen by the team, but farther";
    // With the two near enemies gone the one at 3000 is the closest seen: the ally at 2500 is 500
    // from it, within its view of 1000. The searcher itself could not see it.
    nearer->setEnabled(false);
    far->setEnabled(false);
    EXPECT_EQ(ships->findClosestEnemyShip(searcher), unseen);
}

// Whatever order the registry holds them in, a hidden nearer enemy (a deep submarine:
// neither seen nor heard) never keeps a seen one from being chosen, and a choice
// sitting on the searcher gives way to any later seen one.
TEST_F(ShipCacheQueriesTest, TheNearestSeenEnemyWinsWhereverHiddenOnesStand) {
    struct Enemy {
        Vec2 position;
        bool hidden;
    };
    struct Case {
        const char* name;
        std::vector<Enemy> enemies;
        int chosen;
    };
    const std::vector<Case> cases = {
        {"hidden first", {{Vec2(100, 0), true}, {Vec2(300, 0), false}}, 1},
        {"hidden last", {{Vec2(300, 0), false}, {Vec2(100, 0), true}}, 0},
        {"hidden between", {{Vec2(300, 0), false}, {Vec2(100, 0), true}, {Vec2(0, 200), false}}, 2},
        {"on the searcher", {{Vec2(0, 0), false}, {Vec2(500, 0), false}, {Vec2(0, 100), true}}, 1},
        {"hidden nearest of four",
         {{Vec2(50, 0), true}, {Vec2(400, 0), false}, {Vec2(-250, 0), false}, {Vec2(10, 0), true}},
         2},
        {"only hidden", {{Vec2(50, 0), true}, {Vec2(80, 0), true}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ship* searcher = make(0, 1001, Vec2());
        std::vector<Ship*> enemies;
        for (const Enemy& enemy : c.enemies) {
            enemies.push_back(enemy.hidden ? submarine(1, enemy.position, SUBMARINE_DEEP, Ship::kDeepDepth)
                                           : make(1, 1001, enemy.position));
            const int id = enemies.back()->getLocalID();
            // Proves the setup before the search: hidden ones must be unknown to team 0 by sight
            // and sonar, the others known by one of them.
            ASSERT_EQ(ships->isShipVisibleForTeam(0, id) || ships->isShipVisibleSonarForTeam(0, id), !enemy.hidden);
        }
        // In the four-ship case the hidden ones at 50 and 10 are passed over and 250 beats 400, so
        // index 2 wins. On the searcher's own point the ship at distance 0 loses to the one at
        // 500.
        EXPECT_EQ(ships->findClosestEnemyShip(searcher),
                  c.chosen < 0 ? nullptr : enemies[static_cast<size_t>(c.chosen)]);
        // The cases share one scene, so this one's ships are switched off before the next begins.
        for (Ship* enemy : enemies) {
            enemy->setEnabled(false);
        }
        searcher->setEnabled(false);
    }
}

TEST_F(ShipCacheQueriesTest, TheGunSearchSkipsSubmergedShipsAndShipsInSmoke) {
    Ship* searcher = make(0, 1001, Vec2());
    Ship* boat = submarine(1, Vec2(200, 0), SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    Ship* hidden = make(1, 1002, Vec2(0, -400));
    Ship* open = make(1, 1001, Vec2(900, 0));
    // This cloud takes in the cruiser, 250 from its centre, and not the searcher, 650 away; a
    // searcher in smoke would find nothing.
    smokeAt(Vec2(0, -650));
    ASSERT_TRUE(hidden->isInSmoke());
    ASSERT_FALSE(searcher->isInSmoke());
    EXPECT_EQ(ships->findClosestEnemyShip(searcher), boat) << "heard by sonar";
    // The boat at 200 is submerged and the cruiser at 400 is in smoke, so the gun search goes on
    // to the ship at 900.
    EXPECT_EQ(ships->findClosestEnemyShipForGuns(searcher), open);
    EXPECT_EQ(ships->findClosestEnemyShipByClasses(searcher, {SHIP_CLASS_CL}), hidden) << "heard in the smoke";
    EXPECT_EQ(ships->findClosestEnemyShipByClasses(searcher, {SHIP_CLASS_BB}), nullptr);
}

TEST_F(ShipCacheQueriesTest, AircraftCountOnlyInFlightAndNeverTransportsOrHeavyBombers) {
    Ship* searcher = make(0, 1001, Vec2());
    struct Case {
        int type;
        int team;
        int state;
        float distance;
        bool found;
    };
    // States 4 and 9 are the ends of the range that counts, with 3 and 10 just outside it. Types 4
    // and 5 are not found in flight either, and the distance must be below 1000: 999 counts, 1000
    // does not.
    const Case cases[] = {
        {0, 1, 4, 500, true},   {3, 1, 9, 500, true},   {1, 1, 6, 999, true},  {0, 1, 3, 500, false},
        {0, 1, 10, 500, false}, {0, 1, 0, 500, false},  {4, 1, 5, 500, false}, {5, 1, 5, 500, false},
        {0, 0, 5, 500, false},  {0, 1, 5, 1000, false},
    };
    for (const Case& c : cases) {
        Aircraft* aircraft = plane(c.type, c.team, c.state, Vec2(0, c.distance));
        EXPECT_EQ(ships->findClosestEnemyAircraft(searcher) == aircraft, c.found)
            << "type " << c.type << " team " << c.team << " state " << c.state << " at " << c.distance;
        ships->deleteAircraftByID(aircraft->getLocalID());
        // The deletion is followed by a tick, so that the plane is gone before the next case.
        ships->fixedUpdate(0.1f, VariantMap(), false);
    }
    plane(0, 1, 4, Vec2(0, 800));
    Aircraft* near = plane(0, 1, 4, Vec2(0, -300));
    plane(0, 1, 4, Vec2(0, 600));
    EXPECT_EQ(ships->findClosestEnemyAircraft(searcher), near);
}

TEST_F(ShipCacheQueriesTest, TheClosestFloatingBoxIsNeverNearerThanTheMinimum) {
    ships->createFloatingBox(Vec3(150, 0, 0));
    ships->createFloatingBox(Vec3(0, 400, 0));
    BattleObject* at250 = ships->createFloatingBox(Vec3(-250, 0, 0));
    BattleObject* at200 = ships->createFloatingBox(Vec3(0, -200, 0));
    EXPECT_EQ(ships->getClosestFloatingBox(Vec2(), 200), at200) << "200 is not below the minimum";
    EXPECT_EQ(ships->getClosestFloatingBox(Vec2(), 201), at250);
    EXPECT_EQ(ships->getClosestFloatingBox(Vec2(), 500), nullptr);
}

TEST_F(ShipCacheQueriesTest, ATouchBesideTheBowSelectsAVisibleShipOnly) {
    scene->setPlayerTeam(0);
    make(0, 1001, Vec2());
    // 140 long heading up the map: the bow is at (500, 70).
    Ship* enemy = make(1, 1002, Vec2(500, 0));
    // The touch radius is twice the breadth plus 10, measured from the keel line: 2 * 20 + 10 = 50
    // for this cruiser. The keel ends at the bow, (500, 70), so (505, 70) is 5 away and (500, 121)
    // is 51.
    EXPECT_EQ(ships->findShipByTouch(Vec2(505, 70)), enemy->getLocalID());
    EXPECT_EQ(ships->findShipByTouch(Vec2(500, 121)), -1) << "51 beyond the bow";
    EXPECT_EQ(ships->findShipByTouch(Vec2(549, 0)), enemy->getLocalID()) << "within 2 x 20 + 10 of the keel";

    make(1, 1002, Vec2(3000, 0));
    // A garrison is seen by every team; 60 wide, it is touched within 130 of its keel.
    Ship* garrison = make(1, 1008, Vec2(3060, 0));
    // The point lies within 50 of the unseen cruiser's bow and also within 130 of the garrison.
    // The search stops at the first ship touched, and as that one is unseen it reports nothing.
    EXPECT_EQ(ships->findShipByTouch(Vec2(3005, 70)), -1) << "the unseen enemy is touched first";
    EXPECT_EQ(ships->findShipByTouch(Vec2(3150, 0)), garrison->getLocalID());
    Ship* ally = make(0, 1001, Vec2(-3000, 0));
    EXPECT_EQ(ships->findShipByTouch(Vec2(-3000, 60)), ally->getLocalID()) << "allies are always seen";
    EXPECT_EQ(ships->findShipByTouch(Vec2(0, 5000)), -1);
}

TEST_F(ShipCacheQueriesTest, AFloatingBoxIsTouchedWhenEnabledAndNearerThanEighty) {
    // No box is reported as 0, where the ship search uses -1.
    EXPECT_EQ(ships->findFloatingBoxByTouch(Vec2()), 0);
    BattleObject* off = ships->createFloatingBox(Vec3(10, 0, 0));
    off->setEnabled(false);
    // 80 is just out of reach and 79 just within; the nearer box at 10 is switched off and must
    // not hide the one at 79.
    ships->createFloatingBox(Vec3(0, 80, 0));
    BattleObject* near = ships->createFloatingBox(Vec3(0, -79, 0));
    EXPECT_EQ(ships->findFloatingBoxByTouch(Vec2()), near->getID());
    near->setEnabled(false);
    EXPECT_EQ(ships->findFloatingBoxByTouch(Vec2()), 0);
}

TEST_F(ShipCacheQueriesTest, AFriendInTheSectorIsWithinRangeAndHalfTheAngle) {
    Ship* ship = make(0, 1001, Vec2());
    make(1, 1001, Vec2(0, 50));
    Ship* ally = make(0, 1001, Vec2(50, 100));
    // The ally lies 26.57 degrees off straight up, 111.8 away.
    EXPECT_TRUE(ships->isFriendlyShipInSector(ship, Vec2(0, 1), 112, 54));
    // An angle of 54 allows 27 degrees to each side and takes in 26.57; 53 allows 26.5 and does
    // not.
    EXPECT_FALSE(ships->isFriendlyShipInSector(ship, Vec2(0, 1), 112, 53)) << "outside half the angle";
    EXPECT_FALSE(ships->isFriendlyShipInSector(ship, Vec2(0, 1), 111, 90)) << "out of range";
    EXPECT_FALSE(ships->isFriendlyShipInSector(ship, Vec2(0, -1), 500, 90)) << "the enemy does not count";
    ally->setEnabled(false);
    // The enemy at (0, 50) still lies in this sector and does not count as a friend, nor does the
    // asking ship itself.
    EXPECT_FALSE(ships->isFriendlyShipInSector(ship, Vec2(0, 1), 112, 54)) << "sunk";
}

// ---- Collisions.

TEST_F(ShipCacheQueriesTest, ShellsPassOverASubmergedBoatAndTorpedoesHitItAtPeriscopeDepth) {
    Ship* boat = submarine(1, Vec2(), SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    const Vec3 from(-100, 0, 2);
    const Vec3 to(100, 0, 2);
    Vec3 hit;
    // The segment crosses the boat at mid-length from the left, 2 above the zero level. The last
    // argument is the ID of a ship to pass over, -1 for none.
    EXPECT_EQ(ships->findShipCollisionByBullet(hit, from, to, -1), nullptr);
    EXPECT_EQ(ships->findShipCollisionByTorpedo(hit, from, to, -1), boat);
    EXPECT_FLOAT_EQ(hit.x, -5.0f) << "the hull's side";
    boat->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    EXPECT_EQ(ships->findShipCollisionByTorpedo(hit, from, to, -1), nullptr) << "deep";
    boat->setSubmarineState(SUBMARINE_SURFACED, 0);
    EXPECT_EQ(ships->findShipCollisionByBullet(hit, from, to, -1), boat);
    EXPECT_EQ(ships->findShipCollisionByBullet(hit, from, to, boat->getLocalID()), nullptr) << "its own shell";

    EXPECT_TRUE(ships->isInsideShip2D(Vec2(0, 30), -1));
    EXPECT_FALSE(ships->isInsideShip2D(Vec2(0, 30), boat->getLocalID()));
    boat->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    EXPECT_FALSE(ships->isInsideShip2D(Vec2(0, 30), -1)) << "submerged";
}

TEST_F(ShipCacheQueriesTest, AMineReachesLightHullsTwiceTheirBreadth) {
    Ship* destroyer = make(1, 1101, Vec2());
    // Against this light hull a mine counts the full breadth of 10 plus its radius of 10; the
    // plain circle test below takes the half breadth, 5 + 10 = 15.
    EXPECT_EQ(ships->findShipCollisionByMine(Vec2(18, 0), 10, 0), destroyer) << "18 <= 10 + 10";
    EXPECT_EQ(ships->findShipCollisionByMine(Vec2(18, 0), 10, 1), nullptr) << "its own team's mine";
    EXPECT_EQ(ships->findShipCollisionByCircle(Vec2(18, 0), 10, 0), nullptr) << "18 > 5 + 10";
    EXPECT_EQ(ships->findShipCollisionByCircle(Vec2(14, 0), 10, 0), destroyer);
    destroyer->setEnabled(false);
    // The same breadth on a heavy class gets the half breadth from a mine too. 15 is the exact
    // limit and still hits.
    Ship* battleship = make(1, 1104, Vec2());
    EXPECT_EQ(ships->findShipCollisionByMine(Vec2(18, 0), 10, 0), nullptr) << "18 > 5 + 10";
    EXPECT_EQ(ships->findShipCollisionByMine(Vec2(15, 0), 10, 0), battleship);
    Ship* deep = submarine(1, Vec2(500, 0), SUBMARINE_DEEP, Ship::kDeepDepth);
    EXPECT_EQ(ships->findShipCollisionByMine(Vec2(500, 0), 10, 0), nullptr);
    EXPECT_EQ(ships->findShipCollisionByCircle(Vec2(500, 0), 10, 0), nullptr);
    deep->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    EXPECT_EQ(ships->findShipCollisionByCircle(Vec2(500, 0), 10, 0), deep);
}

TEST_F(ShipCacheQueriesTest, ABlastHitsAlivesShipsOfItsTeamOrOfEveryTeam) {
    Ship* ours = make(0, 1001, Vec2());
    Ship* theirs = make(1, 1001, Vec2(100, 0), 90);
    Ship* sunk = make(1, 1001, Vec2(0, 60));
    // A sunk ship is left out although the circle would reach it: its hull's nearest point, (20,
    // 10), is 18 from (35, 0).
    sunk->setEnabled(false);
    make(1, 1001, Vec2(0, 400));
    // Heading 90 lays the enemy's 100 along x: its stern is at x 50.
    EXPECT_EQ(ships->findAllShipsHitRadius(Vec2(35, 0), 20, -1), (std::vector<Ship*>{ours, theirs}));
    // The last argument is the team to be hit, -1 for every team. The lists come in creation
    // order, on which the comparison depends.
    EXPECT_EQ(ships->findAllShipsHitRadius(Vec2(35, 0), 20, 1), (std::vector<Ship*>{theirs}));
    EXPECT_EQ(ships->findAllShipsHitRadius(Vec2(28, 0), 10, -1), (std::vector<Ship*>{ours}));
    EXPECT_TRUE(ships->isShipInCircle(theirs, Vec2(35, 0), 20));
    EXPECT_FALSE(ships->isShipInCircle(sunk, Vec2(0, 60), 20));
    EXPECT_FALSE(ships->isShipInCircle(nullptr, Vec2(), 20));
}

TEST_F(ShipCacheQueriesTest, GeometryOfCirclesSegmentsAndBoxes) {
    struct CircleCase {
        Vec2 offset;
        float radius;
        bool meets;
    };
    // A rectangle 20 wide (x) and 40 long (y).
    const CircleCase circles[] = {{Vec2(0, 0), 1, true},    {Vec2(15, 0), 5, true},     {Vec2(15.1f, 0), 5, false},
                                  {Vec2(0, -25), 5, true},  {Vec2(0, 25.1f), 5, false}, {Vec2(13, 24), 5, true},
                                  {Vec2(14, 24), 5, false}, {Vec2(-13, -24), 5, true}};
    // The half sizes are 10 and 20. From (13, 24) the nearest corner is 3 and 4 away, a distance
    // of exactly 5; from (14, 24) it is 4 and 4, about 5.66. Touching counts as meeting.
    for (const CircleCase& c : circles) {
        EXPECT_EQ(ShipCache::isIntersectCircleAARect(c.offset, c.radius, 40, 20), c.meets)
            << c.offset.x << "," << c.offset.y << " r " << c.radius;
    }
    struct SegmentCase {
        Vec2 p;
        float distance;
    };
    const SegmentCase segments[] = {{Vec2(-3, 4), 5}, {Vec2(13, 4), 5}, {Vec2(5, -2), 2}, {Vec2(0, 0), 0}};
    for (const SegmentCase& c : segments) {
        EXPECT_FLOAT_EQ(ShipCache::distancePointToSegment(c.p, Vec2(), Vec2(10, 0)), c.distance) << c.p.x;
    }
    EXPECT_FLOAT_EQ(ShipCache::distancePointToSegment(Vec2(3, 4), Vec2(), Vec2()), 5.0f) << "a point segment";
    const Vec3 boxMin(-5, -20, 0);
    const Vec3 boxMax(5, 20, 8);
    // At 90 degrees the 20 half length lies along x: 19 to the left is inside, 19 below is past
    // the half breadth of 5.
    EXPECT_TRUE(ShipCache::isInsideBox2D(Vec2(100, 100), 90, boxMin, boxMax, Vec2(81, 100))) << "turned to -x";
    EXPECT_FALSE(ShipCache::isInsideBox2D(Vec2(100, 100), 90, boxMin, boxMax, Vec2(100, 81)));
    EXPECT_FALSE(ShipCache::isInsideBox2D(Vec2(), 0, boxMin, boxMax, Vec2(5, 0))) << "the edge is outside";
}

// ---- Aiming.

TEST_F(ShipCacheQueriesTest, TheLeadPointMeetsTheTargetAndIsRealWithoutAWayOrASpeed) {
    Ship* target = make(1, 1001, Vec2(100, 0));
    target->setSpeed(1.0f);
    // Crossing at half the projectile's speed: fired 30 degrees ahead.
    SLeadingResult lead = ShipCache::getLeadingTargetPoint(Vec2(), 2.0f, target, 0.0f);
    EXPECT_TRUE(lead.found);
    // The meeting time t solves (2t)^2 = 100^2 + t^2, so t = 100 / sqrt(3) = 57.7, and the target
    // has then moved 57.7 up from y 0.
    EXPECT_NEAR(lead.time, 100.0f / std::sqrt(3.0f), 1e-3);
    EXPECT_NEAR(lead.point.x, 100.0f, 1e-3);
    EXPECT_NEAR(lead.point.y, lead.time, 1e-3) << "where the target is by then";
    lead = ShipCache::getLeadingTargetPoint(Vec2(), 2.0f, target, 10.0f);
    // The time is the flight alone; the target also moves during the delay of 10 before it.
    EXPECT_NEAR(lead.point.y, lead.time + 10.0f, 1e-3) << "fired after the delay";

    target->setSpeed(2.0f);
    // Straight astern of the target with equal speeds the gap of 50 never closes. The result is
    // still marked found, with a huge time in place of a meeting.
    lead = ShipCache::getLeadingTargetPoint(Vec2(100, -50), 2.0f, target, 0.0f);
    EXPECT_TRUE(lead.found);
    EXPECT_FLOAT_EQ(lead.time, 1000000.0f) << "running away at the projectile's speed";

    struct Case {
        Vec2 from;
        float speed;
    };
    // No way to go, no speed and a negative speed: each must fall back to the target's position,
    // so that the caller still gets a real point.
    for (const Case& c : {Case{Vec2(100, 0), 2.0f}, Case{Vec2(), 0.0f}, Case{Vec2(), -1.0f}}) {
        lead = ShipCache::getLeadingTargetPoint(c.from, c.speed, target, 0.0f);
        EXPECT_FALSE(lead.found) << c.speed;
        EXPECT_EQ(lead.point, Vec2(100, 0)) << "the target's present position";
        EXPECT_EQ(lead.time, 0.0f);
    }
    lead = ShipCache::getLeadingTargetPoint(Vec2(), 2.0f, nullptr, 0.0f);
    EXPECT_FALSE(lead.found);
}

TEST_F(ShipCacheQueriesTest, TheGunLeadMovesTheTargetOnForTheShellsFlightTime) {
    // Gun 4031 of the ballistics fixture: 0.15 s to 100 units.
    Ship* target = make(1, 1001, Vec2(100, 0));
    target->setSpeed(2.0f);
    const SLeadingResult lead = ShipCache::getLeadingTargetPointGun(Vec2(), 4031, target);
    // found stays false even for a good gun solution, so the caller has to look at time, here 0.15
    // s; the target moves 2 * 0.15 = 0.3 meanwhile.
    EXPECT_FALSE(lead.found) << "judged by its time";
    EXPECT_FLOAT_EQ(lead.time, 0.15f);
    EXPECT_FLOAT_EQ(lead.point.x, 100.0f);
    EXPECT_FLOAT_EQ(lead.point.y, 0.3f);
}

TEST_F(ShipCacheQueriesTest, TheGunLeadIsEmptyForASubmergedOrTouchingTarget) {
    Ship* boat = submarine(1, Vec2(300, 0), SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    Ship* close = make(1, 1001, Vec2(0.5f, 0));
    // The cast gives the list one element type; a bare nullptr would keep it from being deduced.
    for (const Ship* target : {boat, close, static_cast<Ship*>(nullptr)}) {
        const SLeadingResult lead = ShipCache::getLeadingTargetPointGun(Vec2(), 4012, target);
        EXPECT_FALSE(lead.found);
        EXPECT_EQ(lead.point, Vec2());
        EXPECT_EQ(lead.time, 0.0f);
    }
}

TEST_F(ShipCacheQueriesTest, ATorpedoHitsAShipAheadInTimeAndNeverOneBehindTheLauncher) {
    // Stopped, broadside on: heading 90 lays the hull along x across the torpedo's path.
    Ship* ahead = make(1, 1001, Vec2(0, 200), 90);
    Ship* behind = make(1, 1001, Vec2(0, -200), 90);
    // 200 at speed 10 takes 20 s, within the limit of 30 and beyond the 19 tried next.
    SLeadingResult hit = ShipCache::getHitPointForTorpedo(Vec2(), Vec2(0, 1), 10.0f, 30.0f, ahead);
    EXPECT_TRUE(hit.found);
    EXPECT_EQ(hit.point, Vec2(0, 200));
    EXPECT_FLOAT_EQ(hit.time, 20.0f);
    EXPECT_FALSE(ShipCache::getHitPointForTorpedo(Vec2(), Vec2(0, 1), 10.0f, 19.0f, ahead).found) << "too late";
    EXPECT_FALSE(ShipCache::getHitPointForTorpedo(Vec2(), Vec2(0, 1), 10.0f, 30.0f, behind).found);
    EXPECT_FALSE(ShipCache::getHitPointForTorpedo(Vec2(), Vec2(0, 1), 0.0f, 30.0f, ahead).found) << "not running";
    // Moving 10 a second towards -x: by the time the torpedo arrives it has passed.
    ahead->setSpeed(10.0f);
    // In 20 s the ship moves 200 to -x, and its hull then spans -250 to -150, clear of x 0. A
    // torpedo from x -200 meets it.
    EXPECT_FALSE(ShipCache::getHitPointForTorpedo(Vec2(), Vec2(0, 1), 10.0f, 30.0f, ahead).found);
    hit = ShipCache::getHitPointForTorpedo(Vec2(-200, 0), Vec2(0, 1), 10.0f, 30.0f, ahead);
    EXPECT_TRUE(hit.found) << "aimed where it will be";
    ahead->setSpeed(0.0f);

    Ship* shooter = make(0, 1001, Vec2());
    // The shooter stands at the launch point, so its own ID is passed to keep it out of the
    // search.
    EXPECT_EQ(ships->getHitShipForTorpedoFire(Vec2(), Vec2(0, 1), 10.0f, 60.0f, shooter->getLocalID()), ahead);
    EXPECT_EQ(ships->getHitShipForTorpedoFire(Vec2(), Vec2(0, -1), 10.0f, 60.0f, shooter->getLocalID()), behind);
    Ship* nearer = make(0, 1001, Vec2(0, 100), 90);
    EXPECT_EQ(ships->getHitShipForTorpedoFire(Vec2(), Vec2(0, 1), 10.0f, 60.0f, shooter->getLocalID()), nearer)
        << "the first hit, of any team";
    nearer->setEnabled(false);
    submarine(1, Vec2(0, 150), SUBMARINE_DEEP, Ship::kDeepDepth)->setAngle(90);
    make(1, 1007, Vec2(0, 120), 90);
    // Three hulls lie across the line at 100, 120 and 150; all are passed and the torpedo reaches
    // the ship at 200.
    EXPECT_EQ(ships->getHitShipForTorpedoFire(Vec2(), Vec2(0, 1), 10.0f, 60.0f, shooter->getLocalID()), ahead)
        << "sunk, deep and land units are passed";
}

} // namespace
