// The plane model and its flight states, ticked through the registry. Game data
// (kvr_dbase_battle.sql): scout 6101 flies 15 units a second with 10 s of arming and
// 300 s of fuel; the strike bomber 6080 needs no arming. The carrier 1005 is 250 long.
#include "battle/scene/Aircraft.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "WavFile.h"
#include "battle/scene/BlastCache.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/DrawNode.h"
#include "foundation/AudioManager.h"
#include "missions/MissionStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kScout = 6101;
constexpr int kStrikeBomber = 6080;

// The smaller angle between two headings.
float angleBetween(float a, float b) {
    // The remainder keeps headings that lie several turns apart comparable. A difference above 180
    // is the long way round: 355 against 5 differs by 350, which comes back as 10.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

// A plane of no particular kind, whose tick poses the tests may set directly.
class ProbePlane : public Aircraft {
public:
    // Built directly instead of through the registry, so a registry tick does not reach it: a test
    // calls update() or fixedUpdate() itself. The null passed to init() means no carrier.
    explicit ProbePlane(BattleScene* scene) : Aircraft(scene, kScout) { init(nullptr); }
    int getType() const override { return AIRCRAFT_SCOUT; }
    // Sets the two headings between which update() blends, so a test can place the plane at any
    // point of a turn without flying it there.
    void setTickAngles(float previous, float current) {
        _prevAngle = previous;
        _currAngle = current;
    }
    // Writes the field without a check, so that a zero or tiny radius reaches the routing code
    // exactly as given.
    void setRoutingRadius(float radius) { _routingRadius = radius; }
};

// The plane hooks of a mission stage, as the planes call them.
struct RecordingStage : MissionStage {
    // The record belongs to the test, while the stage that fills it belongs to the scene. A
    // damaged row holds the plane's id, the damage and the attacker's id; a killed row holds the
    // plane's id and the attacker's.
    struct Calls {
        std::vector<std::vector<float>> damaged;
        std::vector<std::vector<int>> killed;
    };
    RecordingStage(BattleScene* owner, Calls* calls) : MissionStage(owner), _calls(calls) {}
    void aircraftDamaged(int aircraftID, float damage, int attackerID) override {
        // The ids are turned into floats so that one row can carry them beside the damage. Small
        // ids like the ones here convert exactly, so the rows can be compared with ==.
        _calls->damaged.push_back({static_cast<float>(aircraftID), damage, static_cast<float>(attackerID)});
    }
    void aircraftKilled(int aircraftID, int attackerID) override { _calls->killed.push_back({aircraftID, attackerID}); }
    void shipHit(int, int, int, float) override {}
    void shipKilled(int, int, int, bool) override {}
    void shipUsedArmament(int, int) override {}
    void doGameFinish(bool, const std::string&) override {}
    // Borrowed from the test, not owned: both plane hooks write through it, so the record has to
    // be alive whenever a plane is hit.
    Calls* _calls;
};

class AircraftTest : public BattleFixture {
protected:
    // The base set-up has to run first, then the scene, then the shortcut to its ship cache. A
    // test that makes a second scene must fetch `ships` again, or it keeps using the registry of
    // the first one.
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    // Places a carrier through the registry and then moves it, so it has a local id that planes
    // can refer to. Heading 0 points along +y, so astern is -y.
    Ship* carrierAt(const Vec2& position, float heading = 0.0f) {
        Ship* ship = ships->createShip(1005, 0, 0, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        ship->setAngle(heading);
        return ship;
    }

    // A null carrier gives a plane whose carrier id is -1. The last argument is the server id, and
    // -1 leaves the plane without one.
    Aircraft* plane(Ship* carrier, int trvq = kScout, int type = AIRCRAFT_SCOUT) {
        return ships->createAircraft(trvq, type, carrier, 0, -1);
    }

    // Each step is 0.1 s with an empty frame, so tick(100) is ten seconds of flight. Only the
    // registry advances; the scene's own clock stays where it is.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ships->fixedUpdate(0.1f, VariantMap(), false);
        }
    }

    ShipCache* ships = nullptr;
};

TEST_F(AircraftTest, TheModelComesFromTheRowAndTheCarriersAirAbilities) {
    Aircraft* bomber = plane(nullptr, kStrikeBomber, AIRCRAFT_HEAVY_BOMBER);
    EXPECT_EQ(bomber->getName(), "Strike bomber");
    EXPECT_FLOAT_EQ(bomber->getHealth(), 400.0f);
    EXPECT_FLOAT_EQ(bomber->getBaseSpeed(), 15.0f);
    // The turning radius is 50, so the rate is speed over radius in radians, 15 / 50 = 0.3 a
    // second, turned into about 17.2 degrees a second.
    EXPECT_FLOAT_EQ(bomber->getTurnRate(), 15.0f / 50.0f * 57.29578f);
    EXPECT_EQ(bomber->getFuelTicks(), 6000);
    EXPECT_EQ(bomber->getCarrierID(), -1);
    EXPECT_FLOAT_EQ(bomber->getReadyPercent(), 100.0f) << "no arming time reads ready, not a division by zero";
    EXPECT_EQ(plane(nullptr, 0)->getFuelPercent(), 0.0f) << "no fuel reads empty";

    Ship* carrier = carrierAt(Vec2(0, 0));
    // The abilities are set before the plane is created, and each is a fraction of the row's
    // value: speed 15 * 1.2 = 18, arming 100 ticks less a quarter = 75, fuel 3000 ticks * 1.1 =
    // 3300. Launch time is the one that shortens its value.
    carrier->setAbility(ABILITY_AIR_SPEED, 0.2f);
    carrier->setAbility(ABILITY_AIR_LAUNCH_TIME, 0.25f);
    carrier->setAbility(ABILITY_AIR_SIGHT_RANGE, 0.5f);
    carrier->setAbility(ABILITY_AIR_FUEL, 0.1f);
    Aircraft* scout = plane(carrier);
    EXPECT_FLOAT_EQ(scout->getBaseSpeed(), 18.0f);
    EXPECT_EQ(scout->getReadyTimeTicks(), 75);
    EXPECT_FLOAT_EQ(scout->getSightRange(), 1200.0f);
    EXPECT_EQ(scout->getFuelTicks(), 3300);
    EXPECT_EQ(scout->getCarrierID(), carrier->getLocalID());
    EXPECT_EQ(scout->getTeam(), carrier->getTeam());
    EXPECT_EQ(scout->getShortTypeName(), "LS_AIRCRAFT_TYPE_SHORT_SCOUT");
    EXPECT_EQ(bomber->getShortTypeName(), "UNKNOWN");
}

TEST_F(AircraftTest, APlaneStraightAboveOrBelowItsTargetClimbsOrDivesVertically) {
    // With the target at height 100, equal height at the same place leaves no direction and must
    // read pitch 0 at normal speed. The heights 110 and 120 are seen from 10 units aside: 10 down
    // over 10 across is -45 degrees, 20 down over 10 is -63.43.
    struct Case {
        float height;
        float pitch;
        float speedFactor;
    } cases[] = {{100, 0, 1}, {50, 90, 0.5f}, {150, -90, 2}, {110, -45, 1}, {120, -63.434948f, 1.5f}};
    Aircraft* bomber = plane(nullptr, kStrikeBomber, AIRCRAFT_HEAVY_BOMBER);
    for (const Case& c : cases) {
        bomber->setWorldPosition(Vec3(c.height == 110 || c.height == 120 ? 10 : 0, 0, c.height));
        // Pitch and speed are read without a tick in between, so the target has to be set after
        // the plane is moved; setting it is what brings both up to date.
        bomber->setTargetPoint(Vec3(0, 0, 100));
        EXPECT_NEAR(bomber->getPitch(), c.pitch, 1e-3f) << c.height;
        EXPECT_FLOAT_EQ(bomber->getSpeed(), 15.0f * c.speedFactor) << c.height;
    }
}

TEST_F(AircraftTest, HeadingInterpolationTakesTheShortWayThroughNorth) {
    ProbePlane probe(scene);
    probe.setTickAngles(350.0f, 10.0f);
    scene->fixedTime = 0.0f;
    const float fractions[] = {0.25f, 0.5f, 0.75f};
    const float expected[] = {355.0f, 0.0f, 5.0f};
    for (int i = 0; i < 3; ++i) {
        // update() blends by the part of a tick that the clock has run past fixedTime. The way
        // from 350 to 10 is 20 degrees, so a quarter of a tick gives 355; a plain blend of the two
        // numbers would pass through 180 instead.
        scene->clockTime = fractions[i] * BattleScene::kTickSeconds;
        probe.update(0.0f);
        // Compared as an angle, because a result a hair below north reads almost 360 and would be
        // far from 0 as a number.
        EXPECT_NEAR(angleBetween(probe.getAngle(), expected[i]), 0.0f, 1e-3f) << fractions[i];
        EXPECT_GE(probe.getAngle(), 0.0f);
        EXPECT_LT(probe.getAngle(), 360.0f);
    }
}

TEST_F(AircraftTest, APlaneWithoutACarrierNeitherReturnsNorFallsForALostCarrier) {
    Aircraft* bomber = plane(nullptr, kStrikeBomber, AIRCRAFT_HEAVY_BOMBER);
    bomber->setWorldPosition(Vec3(0, 0, 300));
    bomber->setStateMoveTo(Vec2(0, 5000), true);
    // Two seconds at 15 a second is about 30 units, so the bound of 20 on y further down leaves
    // room for the speed to vary.
    tick(20);
    EXPECT_EQ(bomber->getState(), AIR_STATE_MOVE);
    bomber->setStateReturn();
    EXPECT_EQ(bomber->getState(), AIR_STATE_MOVE);
    EXPECT_FALSE(bomber->isLowFuel());
    EXPECT_GT(bomber->getPosition().y, 20.0f) << "it flies towards the point";
}

TEST_F(AircraftTest, PlanesOfASlotArmInTurnAndTakeOffHalfASecondApart) {
    Ship* carrier = carrierAt(Vec2(0, 0));
    Aircraft* planes[3];
    for (int k = 0; k < 3; ++k) {
        planes[k] = plane(carrier);
        // The slot index decides the plane's place in the queue and on the deck: plane k starts
        // arming when the one before it is ready, so it is ready at tick (k + 1) * 100.
        planes[k]->setSlotIndex(k);
    }
    int readyAt[3] = {-1, -1, -1};
    for (int t = 1; t <= 300; ++t) {
        tick();
        for (int k = 0; k < 3; ++k) {
            // Only the first tick in the state is kept; the check for a negative entry stops later
            // ticks from overwriting it.
            if (readyAt[k] < 0 && planes[k]->getState() == AIR_STATE_READY) {
                readyAt[k] = t;
            }
        }
    }
    EXPECT_EQ(readyAt[0], 100);
    EXPECT_EQ(readyAt[1], 200);
    EXPECT_EQ(readyAt[2], 300);
    EXPECT_FLOAT_EQ(planes[2]->getReadyPercent(), 100.0f);
    EXPECT_EQ(planes[1]->getPositionOnDeck().y, -20.0f) << "one deck spacing astern of the leader";

    // All three get the order between the same two ticks, so the spread of the launch ticks comes
    // from the slot index alone: 0.5 s, or five ticks, for each place.
    for (Aircraft* aircraft : planes) {
        aircraft->setStateLaunch();
    }
    int launchAt[3] = {-1, -1, -1};
    for (int t = 1; t <= 20; ++t) {
        tick();
        for (int k = 0; k < 3; ++k) {
            if (launchAt[k] < 0 && planes[k]->getState() == AIR_STATE_LAUNCH) {
                launchAt[k] = t;
            }
        }
    }
    EXPECT_EQ(launchAt[0], 1) << "the leader at the first tick after the order";
    EXPECT_EQ(launchAt[1], 5) << "0.5 s after the order";
    EXPECT_EQ(launchAt[2], 10) << "1 s after the order";
}

TEST_F(AircraftTest, ALaunchedPlaneCirclesItsCarrierAndAMoveOrderNearTheCircleKeepsItCircling) {
    Ship* carrier = carrierAt(Vec2(0, 0));
    Aircraft* scout = plane(carrier);
    tick(100);
    scout->setStateLaunch();
    // The comparison relies on the order of the state constants: those up to AIR_STATE_LAUNCH
    // cover the time on the deck and the roll. The limit of 200 ticks turns a plane that never
    // gets away into a failed assertion instead of an endless loop.
    for (int t = 0; t < 200 && scout->getState() <= AIR_STATE_LAUNCH; ++t) {
        tick();
    }
    ASSERT_EQ(scout->getState(), AIR_STATE_ROUTING_SHIP);
    EXPECT_FLOAT_EQ(scout->getRoutingRadius(), 250.0f);
    EXPECT_GE(scout->getPosition().y, 125.0f) << "it rolled half a ship length";

    scout->setStateRoutingPoint(Vec2(1000, 0), 300);
    // The new point lies about 36 units from the centre of the circle, so the order moves the
    // circle there and keeps its height of 300. The point 970 units away, given next, makes the
    // plane leave the circle.
    scout->setStateMoveTo(Vec2(1030, 20), false);
    EXPECT_EQ(scout->getState(), AIR_STATE_ROUTING_POINT);
    EXPECT_EQ(scout->getRoutingPoint(), Vec3(1030, 20, 300));
    EXPECT_FLOAT_EQ(scout->getRoutingRadius(), 150.0f);

    scout->setStateMoveTo(Vec2(2000, 0), false);
    EXPECT_EQ(scout->getState(), AIR_STATE_MOVE);
    EXPECT_TRUE(scout->isTargetPointSet());
}

TEST_F(AircraftTest, LowFuelIsStickyAndLeavesOnlyTheWayHome) {
    Ship* carrier = carrierAt(Vec2(0, 0));
    Aircraft* scout = plane(carrier);
    // Setting the state directly puts the plane in the air without arming or take-off, so it still
    // has its full 300 s of fuel.
    scout->setState(AIR_STATE_MOVE);
    // At 15 a second 300 s reach 4500 units. From 4400 only 100 are left over, less than the
    // reserve asks for, so one tick is enough to turn the plane back.
    scout->setWorldPosition(Vec3(0, 4400, 300));
    scout->setStateMoveTo(Vec2(0, 9000), false);
    tick();
    ASSERT_TRUE(scout->isLowFuel()) << "4400 away plus the reserve is beyond 300 s at 15 a second";
    EXPECT_EQ(scout->getState(), AIR_STATE_RETURN);

    scout->setStateMoveTo(Vec2(0, 9000), true);
    scout->setStateRoutingPoint(Vec2(0, 9000), 100);
    scout->setStateTargetShip(carrier->getLocalID() + 1);
    EXPECT_EQ(scout->getState(), AIR_STATE_RETURN);
    EXPECT_EQ(scout->getTargetShipID(), -1);

    // From 100 units away the fuel would easily do, so a flag worked out afresh at each tick would
    // clear here.
    scout->setWorldPosition(Vec3(0, 100, 300));
    tick();
    EXPECT_TRUE(scout->isLowFuel()) << "never clears";
}

TEST_F(AircraftTest, ATinyOrZeroRoutingRadiusStillGivesAFiniteCircle) {
    LogCapture log;
    ProbePlane probe(scene);
    probe.setWorldPosition(Vec3(10, 0, 300));
    probe.setState(AIR_STATE_ROUTING_POINT);
    probe.setRoutingRadius(0.0f);
    // A zero radius cannot give a turn rate, so the routing step logs it and carries on with 150.
    probe.fixedUpdate(0.1f);
    EXPECT_TRUE(log.contains("Aircraft::updateRoutingPoint() -> routing radius 0"));
    EXPECT_FLOAT_EQ(probe.getRoutingRadius(), 150.0f);

    // This radius is tiny but not zero, so the fallback for zero does not cover it. Five ticks
    // give a NaN or an infinite value time to spread into position and heading.
    probe.setRoutingRadius(0.01f);
    for (int i = 0; i < 5; ++i) {
        probe.fixedUpdate(0.1f);
    }
    EXPECT_TRUE(std::isfinite(probe.getPosition().x) && std::isfinite(probe.getPosition().y));
    EXPECT_TRUE(std::isfinite(probe.getAngle()));
}

TEST_F(AircraftTest, AShotDownPlaneFallsIntoTheSeaAndIsDeleted) {
    Aircraft* bomber = plane(nullptr, kStrikeBomber, AIRCRAFT_HEAVY_BOMBER);
    bomber->setWorldPosition(Vec3(0, 0, 20));
    bomber->setStateMoveTo(Vec2(0, 5000), true);
    // A hit of zero must change nothing. The 500 that follows is more than the 400 of health and
    // brings the plane down.
    bomber->addDamage(0.0f, 3);
    EXPECT_FLOAT_EQ(bomber->getHealth(), 400.0f);
    bomber->addDamage(500.0f, 3);
    EXPECT_TRUE(bomber->isDamaged());
    const int id = bomber->getLocalID();
    // The plane is looked up by id at every step because a tick may delete it, which leaves
    // `bomber` dangling. The limit of 400 ticks gives it 40 s to fall from 20 units.
    for (int t = 0; t < 400 && ships->getAircraftByID(id); ++t) {
        tick();
        if (Aircraft* falling = ships->getAircraftByID(id)) {
            EXPECT_EQ(falling->getState(), AIR_STATE_DOWN);
        }
    }
    EXPECT_EQ(ships->getAircraftByID(id), nullptr);
    ASSERT_EQ(scene->blastCache->getBlasts().size(), 1u);
    EXPECT_EQ(scene->blastCache->getBlasts()[0].type, 14) << "a splash in the sea";
}

TEST_F(AircraftTest, AShotDownPlaneBurnsInTheWorldUntilItIsDeleted) {
    // The particle file has to exist before the hit, since the fire is created while the damage is
    // applied.
    resources.write("pd_particle/ship_damaged_2.plist",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>maxParticles</key><integer>20</integer></dict></plist>\n");
    Aircraft* bomber = plane(nullptr, kStrikeBomber, AIRCRAFT_HEAVY_BOMBER);
    bomber->setWorldPosition(Vec3(0, 0, 20));
    EXPECT_EQ(bomber->getFireEffect(), nullptr);
    bomber->addDamage(500.0f, 3);
    engine::Node* fire = bomber->getFireEffect();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getParent(), scene->worldLayer2d);
    EXPECT_EQ(fire->getLocalZOrder(), 100);
    // The extra reference keeps the node alive after the plane lets go of it, so that its parent
    // can still be read. The release() at the end balances it.
    fire->retain();
    const int id = bomber->getLocalID();
    for (int t = 0; t < 400 && ships->getAircraftByID(id); ++t) {
        tick();
    }
    EXPECT_EQ(ships->getAircraftByID(id), nullptr);
    EXPECT_EQ(fire->getParent(), nullptr) << "the fire goes with the plane";
    fire->release();
}

TEST_F(AircraftTest, ARecalledPlaneLandsOnItsCarrierAndRejoinsTheStock) {
    Ship* carrier = carrierAt(Vec2(0, 0));
    ComponentAircraftControl* deck = carrier->getAircraftControl();
    // Starting the slot takes the scout out of the stock, which then reads 0; the landing at the
    // end has to bring it back to 1.
    deck->setSlotStart(0, AIRCRAFT_SCOUT, 1, {}, -1);
    ASSERT_EQ(deck->getSlotCount(0), 1);
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_SCOUT), 0);
    const int id = deck->getSlot(0).aircraftIDs[0];
    tick(100);
    deck->setSlotTakeoff(0);
    for (int t = 0; t < 200 && deck->getSlotState(0) != AIR_STATE_ROUTING_SHIP; ++t) {
        tick();
    }
    ASSERT_EQ(deck->getSlotState(0), AIR_STATE_ROUTING_SHIP);
    // Ten more seconds on the circle, so that the recall meets a plane in steady flight and not
    // one that has just left the deck.
    tick(100);

    deck->setSlotReturn(0);
    std::vector<int> states;
    for (int t = 0; t < 3000 && ships->getAircraftByID(id); ++t) {
        // The state is read before each tick and noted only when it changes. The tick that removes
        // the plane is therefore never followed by a read, and the list holds the order of the
        // phases and not their length.
        const int state = ships->getAircraftByID(id)->getState();
        if (states.empty() || states.back() != state) {
            states.push_back(state);
        }
        tick();
    }
    EXPECT_EQ(states, (std::vector<int>{AIR_STATE_RETURN, AIR_STATE_LANDING})) << "home, then down on the deck";
    EXPECT_EQ(ships->getAircraftByID(id), nullptr) << "the plane touched down";
    EXPECT_EQ(deck->getSlotCount(0), 0);
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_SCOUT), 1) << "back on board";
}

TEST_F(AircraftTest, APlaneWhoseCarrierIsGoneFallsAndLosesItsDeck) {
    Ship* carrier = carrierAt(Vec2(0, 0));
    Aircraft* scout = plane(carrier);
    EXPECT_FLOAT_EQ(scout->getShipDeckHeight(), carrier->getHullDepth() / 0.86f);
    scout->setState(AIR_STATE_MOVE);
    scout->setWorldPosition(Vec3(0, 500, 300));
    scout->setStateMoveTo(Vec2(0, 3000), false);
    // Deleting the ship leaves the plane's state alone. The deck queries fall back at once, to a
    // zero position and a height of 10, but the plane starts to fall only at the next tick.
    ships->deleteShipByID(carrier->getLocalID());
    EXPECT_EQ(scout->getPositionOnDeck(), Vec3());
    EXPECT_FLOAT_EQ(scout->getShipDeckHeight(), 10.0f);
    EXPECT_FALSE(scout->checkLowFuel()) << "no way home to measure";
    scout->setStateReturn();
    EXPECT_EQ(scout->getState(), AIR_STATE_MOVE) << "no carrier to return to";
    tick();
    EXPECT_EQ(scout->getState(), AIR_STATE_DOWN);
    EXPECT_FLOAT_EQ(scout->getTargetPoint().z, -10.0f) << "it dives towards a point below the sea";
    EXPECT_LT(scout->getPitch(), -30.0f);
}

TEST_F(AircraftTest, DamageAndTheKillAreReportedToTheMissionStage) {
    RecordingStage::Calls calls;
    MissionStage::registerStage(
        "Recording", [&calls](BattleScene* owner, const VariantMap&) { return new RecordingStage(owner, &calls); });
    ASSERT_NE(makeScene("Recording"), nullptr);
    // The factory holds a reference to the local record, so it is removed as soon as the scene has
    // its stage; a later scene could otherwise call it after the record is gone.
    MissionStage::clearRegisteredStages();
    ships = scene->shipCache;
    Aircraft* bomber = plane(nullptr, kStrikeBomber, AIRCRAFT_HEAVY_BOMBER);
    const float id = static_cast<float>(bomber->getLocalID());
    // A negative hit is not reported. The 150 leaves 250 of health, and the 300 is reported in
    // full although it is more than what remained.
    bomber->addDamage(-5.0f, 4);
    bomber->addDamage(150.0f, 4);
    bomber->addDamage(300.0f, 7);
    EXPECT_EQ(calls.damaged, (std::vector<std::vector<float>>{{id, 150.0f, 4.0f}, {id, 300.0f, 7.0f}}));
    EXPECT_EQ(calls.killed, (std::vector<std::vector<int>>{{bomber->getLocalID(), 7}})) << "once, by the last hit";
    EXPECT_EQ(bomber->getLastAttackerID(), 7);
}

TEST_F(AircraftTest, TheEngineSoundLoopsFromTheTakeOffOrderAndEndsWithThePlane) {
    Ship* carrier = carrierAt(Vec2(0, 0));
    Aircraft* scout = plane(carrier);
    scout->update(0.0f);
    EXPECT_EQ(scout->getFlySound(), -1) << "silent while arming";

    scout->setStateLaunch();
    scout->update(0.0f);
    EXPECT_EQ(scout->getFlySound(), -1) << "no sound file, no channel";
    // All four numbered files are written, so the sound is found whichever of them the plane
    // picks.
    for (int number = 1; number <= 4; ++number) {
        resources.write("sounds/air_fly/OMSE_021_0" + std::to_string(number) + ".ogg", wavfile::lasting(500));
    }
    scout->update(0.5f);
    EXPECT_EQ(scout->getFlySound(), -1) << "not asked again every frame";
    scout->update(0.5f);
    const int channel = scout->getFlySound();
    ASSERT_GT(channel, 0) << "a second later it tries again";
    scout->update(1.0f);
    EXPECT_EQ(scout->getFlySound(), channel) << "one loop for the whole flight";
    AudioManager* audio = AudioManager::getInstance();
    EXPECT_EQ(audio->getEffects().count(static_cast<uint32_t>(channel)), 1u);

    // The channel number was kept beforehand, because the plane cannot be asked for it once it has
    // been deleted.
    ships->deleteAircraftByID(scout->getLocalID());
    tick();
    EXPECT_EQ(audio->getEffects().count(static_cast<uint32_t>(channel)), 0u) << "the loop stops with the plane";
}

TEST_F(AircraftTest, TheDebugOverlayRingsTheTargetPointAndThePlane) {
    Aircraft* bomber = plane(nullptr, kStrikeBomber, AIRCRAFT_HEAVY_BOMBER);
    bomber->setWorldPosition(Vec3(100, 200, 300));
    bomber->setTargetPoint(Vec3(400, 800, 300));
    engine::DrawNode* overlay = engine::DrawNode::create();
    bomber->drawSpecial(overlay);
    const std::vector<engine::DrawNode::Shape>& shapes = overlay->getShapes();
    ASSERT_EQ(shapes.size(), 2u);
    // Listed in drawing order, as the shapes are compared by index: the target point in white,
    // then the plane itself in green.
    const struct {
        Vec3 point;
        engine::Color4F colour;
    } expected[] = {{Vec3(400, 800, 300), engine::Color4F(1, 1, 1, 1)},
                    {Vec3(100, 200, 300), engine::Color4F(0, 1, 0, 1)}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shapes[i].kind, engine::DrawNode::Kind::CIRCLE) << i;
        ASSERT_FALSE(shapes[i].points.empty()) << i;
        EXPECT_EQ(shapes[i].points[0], scene->camera->worldToScreen(expected[i].point)) << i;
        EXPECT_FLOAT_EQ(shapes[i].radius, 25.0f) << i << ": half the turning radius";
        EXPECT_EQ(shapes[i].segments, 12u) << i;
        EXPECT_EQ(shapes[i].borderColor, expected[i].colour) << i;
    }
}

} // namespace
