/*
 * Runs ShipCache, the registry of ships, aircraft, boxes, salvos and smoke clouds, inside a battle
 * scene that is built anew for the fixture. Tests create objects directly or from server state
 * maps, drive them with fixedUpdate() for game ticks and update() for frame time, and then read
 * the registry and what reached its neighbours: the blast cache, the HUD, the 2D world, the camera
 * and the log. Local IDs are handed out in creation order, so many expectations rest on the order
 * of the make() calls. Sprite atlases are absent unless a test writes them, and they have to exist
 * before the ship or debris that uses them is created.
 */
#include "battle/world/ShipCache.h"

#include "../BattleFixture.h"
#include "../HudMessages.h"
#include "../MapFiles.h"
#include "../TickProbes.h"
#include "LogCapture.h"
#include "battle/scene/Aircraft.h"
#include "battle/scene/BlastCache.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/SmokeCloud.h"
#include "battle/world/BattleObject.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ShipBuff.h"
#include "engine/ActionManager.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;
using tick_probes::entry;
using tick_probes::ticksRun;
using tick_probes::withBuff;

// Sinking a ship and creating a smoke cloud both log a missing asset here, since no test supplies
// the effect or the cloud atlas. Tests that do either open a LogCapture first and most check for
// these texts, which have to match the engine's wording exactly.
constexpr const char* kSinkEffectMissing = "createAndRunEffectCSB() -> effect [QVBattle/Battle_ShipSunk.csb] not found";
constexpr const char* kCloudAtlasMissing =
    "SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/ui_battle.plist]";

// Shared setup for the tests below: a scene, a shortcut to its ship cache, and helpers that create
// ships, send ticks and write small atlases.
class ShipCacheTest : public BattleFixture {
protected:
    // The base setup has to come first, because makeScene() builds on it. A failed assertion here
    // makes gtest skip the test body, so no test runs with ships still null.
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    // The returned pointer belongs to a ship held by the cache. Tests that look a ship up after it
    // has left read its local ID beforehand, so the pointer is not needed once the ship is
    // deleted. The position is set after creation; without one the ship stands at the origin.
    Ship* make(int team, int serial = 1001, const Vec2& position = Vec2()) {
        Ship* ship = ships->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    // One tick with a frame of ships by server id.
    void tick(const VariantMap& frameShips, bool skipped) {
        // Keys of frameShips are server IDs written as strings, such as "40", not local IDs. An
        // empty map still sends a "ships" entry with nothing in it. With skipped set, the call is
        // a re-run tick of a catch-up instead of a normal one.
        ships->fixedUpdate(0.1f, VariantMap{{"ships", Variant(frameShips)}}, skipped);
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_battle_registry.sql"};
    }

    // Frames named f00, f01 ... in order, 2 pixels apart in the image.
    void writeAtlas(const std::string& name, int frames) {
        // Padding to two digits keeps the order by name equal to the order by number for up to 100
        // frames. Beyond that "f100" sorts before "f11", which does not matter to the 361-frame
        // atlas below, as its test depends on the frame count alone.
        std::vector<std::string> names;
        for (int i = 0; i < frames; ++i) {
            names.push_back((i < 10 ? "f0" : "f") + std::to_string(i));
        }
        // The image is two pixels wide per frame, so frame i starts at x = 2 * i. frameIndex()
        // relies on this width to turn a texture rectangle back into a frame number; change both
        // together.
        map_files::png(resources, name + ".png", frames * 2, 2);
        resources.write(name + ".plist", map_files::atlas(names));
    }

    // The sprites the sinking put on the 2D world (its batches aside).
    std::vector<engine::Sprite*> sinkSprites() const {
        std::vector<engine::Sprite*> sprites;
        for (engine::Node* child : scene->worldLayer2d->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The z order tells the sinking's sprites from other sprites on the same layer. The
            // result keeps the order of the layer's children, and callers count on it: the sinking
            // animation comes first, the wreck second.
            if (sprite && sprite->getLocalZOrder() == ShipCache::kZSinkSprites) {
                sprites.push_back(sprite);
            }
        }
        return sprites;
    }

    // Reverses the layout of writeAtlas(): a rectangle starting at x = 70 is frame 35.
    static int frameIndex(const engine::Sprite* sprite) {
        return static_cast<int>(sprite->getTextureRect().origin.x / 2.0f);
    }

    // Borrowed from the scene, which holds the cache; the fixture does not free it.
    ShipCache* ships = nullptr;
};

// A local ID is never reused after a deletion: with 0 and 1 taken and 0 deleted, the next ship
// gets 2. getShips() then holds two ships although the highest ID is 2, so its size is no bound
// for IDs. The loop tries the values just outside the range, -1 and 3, and one far beyond.
TEST_F(ShipCacheTest, LocalIDsCountUpAndADeletedSlotStaysEmpty) {
    EXPECT_EQ(make(0)->getLocalID(), 0);
    EXPECT_EQ(make(0)->getLocalID(), 1);
    LogCapture log;
    ships->deleteShipByID(0);
    EXPECT_TRUE(log.contains(kSinkEffectMissing)) << "an alive ship sinks";
    EXPECT_EQ(ships->getShipByID(0), nullptr);
    EXPECT_EQ(make(0)->getLocalID(), 2);
    EXPECT_EQ(ships->getShips().size(), 2u);
    EXPECT_EQ(ships->getTeamShips(0), (std::vector<int>{1, 2}));
    for (int id : {-1, 3, 99}) {
        EXPECT_EQ(ships->getShipByID(id), nullptr) << id;
    }
}

// Before the first move team 0 holds {0, 2} and team 1 holds {1}. The moved ship is appended, not
// sorted in by ID, so team 1 becomes {1, 0}. Moving ship 1 to the team it is already in takes it
// out and appends it again, without listing it twice.
TEST_F(ShipCacheTest, ATeamChangeMovesTheShipToTheEndOfItsNewTeam) {
    make(0);
    make(1);
    make(0);
    EXPECT_EQ(ships->getTeamCount(), 2);
    ships->setShipTeam(0, 1);
    EXPECT_EQ(ships->getTeamShips(0), (std::vector<int>{2}));
    EXPECT_EQ(ships->getTeamShips(1), (std::vector<int>{1, 0}));
    EXPECT_EQ(ships->getShipByID(0)->getTeam(), 1);
    EXPECT_EQ(ships->getTeamCount(), 2);
    ships->setShipTeam(1, 1);
    EXPECT_EQ(ships->getTeamShips(1), (std::vector<int>{0, 1})) << "its own team again: to the end";
    LogCapture log;
    // Ship 7 does not exist, and the call has to give up before it makes room for team 3;
    // otherwise the team count checked next would grow.
    ships->setShipTeam(7, 3);
    EXPECT_TRUE(log.contains("setShipTeam() -> ship with ID[7] not found"));
    EXPECT_EQ(ships->getTeamCount(), 2);
}

TEST_F(ShipCacheTest, ServerShipsAreFoundByUserAndServerID) {
    VariantMap state = shipState(1001, 40, 1);
    state["userID"] = Variant(5);
    state["DBID"] = Variant(77);
    Ship* ship = ships->createShipServer(state);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ships->getShipIDByUserID(5), ship->getLocalID());
    // Lookups that return an ID answer -1 for a miss, and lookups that return a ship answer null.
    // Passing that -1 on, as getShipByServerID() and deleteShipByID() are given below, has to find
    // and remove nothing.
    EXPECT_EQ(ships->getShipIDByUserID(6), -1);
    EXPECT_EQ(ships->getShipByServerID(40), ship);
    EXPECT_EQ(ships->getShipIDByServerID(41), -1);
    EXPECT_EQ(ships->getShipByServerID(-1), nullptr);
    EXPECT_EQ(ship->getAccountShipID(), 77);
    EXPECT_EQ(ship->getName(), "ship_dd_1001") << "an empty name takes the type's name key";
    EXPECT_FALSE(ShipCache::isPlayerShip(ship)) << "no local user in a room";
    ships->deleteShipByID(-1);
    EXPECT_EQ(ships->getShips().size(), 1u);
}

// Four victims separate the conditions: a ship and a land unit (type 1007) last hit by the player,
// a ship last hit by someone else, and a disabled ship last hit by the player. The first two raise
// separate counters, the third is shown without being counted, and the fourth is neither shown nor
// counted.
TEST_F(ShipCacheTest, SinkingsCountOnlyAliveShipsLastHitByThePlayer) {
    Ship* player = make(0);
    scene->setPlayerShipID(player->getLocalID());
    Ship* byPlayer = make(1);
    Ship* landByPlayer = make(1, 1007);
    Ship* byOther = make(1);
    Ship* dead = make(1);
    byPlayer->setLastAttacker(player->getLocalID(), 0, 0);
    landByPlayer->setLastAttacker(player->getLocalID(), 0, 0);
    byOther->setLastAttacker(dead->getLocalID(), 1, 0);
    dead->setLastAttacker(player->getLocalID(), 0, 0);
    dead->setEnabled(false);
    // The heading is set so that the recorded sink can be checked to carry the ship's own angle,
    // not a default of 0.
    byPlayer->setAngle(350);

    LogCapture log;
    ships->deleteShipByID(byPlayer->getLocalID());
    EXPECT_EQ(ships->getShipsSunkByPlayer(), 1);
    ASSERT_EQ(scene->blastCache->getSinks().size(), 1u);
    EXPECT_FLOAT_EQ(scene->blastCache->getSinks()[0].angle, 350.0f);
    EXPECT_FLOAT_EQ(scene->blastCache->getSinks()[0].length, 100.0f);
    ships->deleteShipByID(landByPlayer->getLocalID());
    EXPECT_EQ(ships->getLandUnitsSunkByPlayer(), 1);
    EXPECT_EQ(ships->getShipsSunkByPlayer(), 1);
    ships->deleteShipByID(byOther->getLocalID());
    EXPECT_EQ(ships->getShipsSunkByPlayer(), 1);
    EXPECT_EQ(scene->blastCache->getSinks().size(), 3u) << "sunk by another: shown, not counted";
    // The ID is kept because it is used again after the ship has gone, both for the lookup and for
    // a second deletion, which has to pass quietly over the empty slot.
    const int deadID = dead->getLocalID();
    ships->deleteShipByID(deadID);
    EXPECT_EQ(scene->blastCache->getSinks().size(), 3u) << "a ship already sunk plays nothing";
    EXPECT_EQ(ships->getShipsSunkByPlayer(), 1);
    EXPECT_EQ(ships->getShipByID(deadID), nullptr);
    EXPECT_TRUE(log.contains(kSinkEffectMissing));
    ships->deleteShipByID(deadID);
}

// Follows one death through a normal tick: health below zero takes the ship out of the registry,
// its team list and the search for targets, while the kill counter, sink animation, HUD message
// and damage number are each produced once.
TEST_F(ShipCacheTest, ASunkShipLeavesTheBattleInTheTickWithItsSinkingOnce) {
    Ship* player = make(0);
    scene->setPlayerShipID(player->getLocalID());
    Ship* enemy = make(1, 1001, Vec2(300, 0));
    const int enemyID = enemy->getLocalID();
    ASSERT_EQ(ships->findClosestEnemyShip(player), enemy);
    // The hit opens a salvo record on the target and names the player as the shooter. The salvo is
    // still open when the ship dies, so the tick has to show its total of 120 at the hit's
    // position and then free the record.
    enemy->addBullet(120, 1, player->getLocalID(), 0, Vec3(310, 5, 2), 0.0f);
    const int salvoID = enemy->getLastSalvoID();
    ASSERT_NE(ships->getSalvoByID(salvoID), nullptr);
    enemy->setHealth(-5.0f);

    LogCapture log;
    tick(VariantMap(), false);
    EXPECT_EQ(ships->getShipByID(enemyID), nullptr) << "gone from the registry after the tick";
    EXPECT_EQ(ships->getShips().size(), 1u);
    EXPECT_TRUE(ships->getTeamShips(1).empty());
    EXPECT_EQ(ships->findClosestEnemyShip(player), nullptr) << "never a target again";
    EXPECT_EQ(ships->getShipsSunkByPlayer(), 1);
    EXPECT_EQ(scene->blastCache->getSinks().size(), 1u);
    EXPECT_EQ(hud_messages::killedMessages(scene->guiLayer).size(), 1u);
    EXPECT_EQ(ships->getSalvoByID(salvoID), nullptr) << "its killing salvo is freed";
    ASSERT_EQ(scene->blastCache->getFlyings().size(), 1u) << "and its number shown";
    EXPECT_EQ(scene->blastCache->getFlyings()[0].value, 120);
    EXPECT_EQ(scene->blastCache->getFlyings()[0].type, 1);
    EXPECT_EQ(scene->blastCache->getFlyings()[0].position, Vec3(310, 5, 2));
    EXPECT_TRUE(log.contains(kSinkEffectMissing));

    // Further ticks and whole seconds of frame time give a leftover of the dead ship the chance to
    // act again. Any repeat would raise one of the four counts checked after the loop.
    for (int i = 0; i < 3; ++i) {
        tick(VariantMap(), false);
        ships->update(1.0f);
    }
    EXPECT_EQ(ships->getShipsSunkByPlayer(), 1) << "counted once";
    EXPECT_EQ(scene->blastCache->getSinks().size(), 1u);
    EXPECT_EQ(hud_messages::killedMessages(scene->guiLayer).size(), 1u);
    EXPECT_EQ(scene->blastCache->getFlyings().size(), 1u);
}

// For a ship created from server state, a frame with negative health and "killed" set records the
// reported death but neither sinks nor flags it. The second tick has no entry for the ship and
// still leaves it in place, so absence from a frame is not a removal either.
TEST_F(ShipCacheTest, AServerDrivenShipStaysUntilTheServerRemovesIt) {
    Ship* ship = ships->createShipServer(shipState(1001, 40, 1));
    ASSERT_FALSE(ship->isClientSimulated());
    LogCapture log;
    tick(VariantMap{{"40",
                     Variant(VariantMap{{"ID", Variant(40)}, {"health", Variant(-500)}, {"killed", Variant(true)}})}},
         false);
    ASSERT_EQ(ships->getShipByServerID(40), ship) << "its frames say when it goes";
    EXPECT_TRUE(ship->isDeathReported());
    EXPECT_TRUE(ship->isAlive());
    EXPECT_FALSE(ship->isDeleteFlag());
    tick(VariantMap(), false);
    EXPECT_EQ(ships->getShipByServerID(40), ship);
    EXPECT_TRUE(scene->blastCache->getSinks().empty());
}

// Two hits by the same shooter stay in separate salvos because the fourth argument differs, 0 and
// 3. Their IDs are read before the deletion, which shows the numbers in the order the salvos were
// opened and frees both records.
TEST_F(ShipCacheTest, ADeletedShipShowsEachOpenSalvoOnceAndFreesIt) {
    Ship* shooter = make(0);
    Ship* target = make(1, 1001, Vec2(100, 0));
    target->addBullet(40, 0, shooter->getLocalID(), 0, Vec3(100, 0, 0), 0.0f);
    target->addBullet(60, 2, shooter->getLocalID(), 3, Vec3(100, 0, 0), 0.0f);
    const int first = target->getSalvo(shooter->getLocalID(), 0)->id;
    const int second = target->getSalvo(shooter->getLocalID(), 3)->id;
    LogCapture log;
    ships->deleteShipByID(target->getLocalID());
    EXPECT_EQ(ships->getSalvoByID(first), nullptr);
    EXPECT_EQ(ships->getSalvoByID(second), nullptr);
    ASSERT_EQ(scene->blastCache->getFlyings().size(), 2u);
    EXPECT_EQ(scene->blastCache->getFlyings()[0].value, 40);
    EXPECT_EQ(scene->blastCache->getFlyings()[1].value, 60);
    EXPECT_EQ(scene->blastCache->getFlyings()[1].type, 2);
    ships->update(1.0f);
    EXPECT_EQ(scene->blastCache->getFlyings().size(), 2u) << "shown once";
}

TEST_F(ShipCacheTest, SinkAnimationsFollowTheHeadingInFortyDegreeSectors) {
    struct Case {
        float heading;
        int index;
    };
    // The sectors are centred on multiples of 40 degrees, so the first runs from 340 through 0 to
    // just under 20. 19 gives 0 and 20 gives 1; 180 gives 5, since 180 / 40 + 0.5 = 5; 339 is
    // still in sector 8, while 350 wraps round to 0.
    for (const Case& c : {Case{350, 0}, Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{180, 5}, Case{339, 8}}) {
        EXPECT_EQ(ShipCache::getSinkAnimationIndex(c.heading), c.index) << c.heading;
    }
}

TEST_F(ShipCacheTest, ASinkingPlaysTheHeadingsAnimationOnceAndLeavesTheWreck) {
    // Both atlases are written before the ship is created, because its sink animations are already
    // filled when make() returns. 18 frames over nine headings give two frames for each animation;
    // 36 debris frames give one for every ten degrees.
    writeAtlas("qv/dd_1109/qvsink", 18);
    writeAtlas("qv/dd_1109/qvdebris", 36);
    Ship* ship = make(1, 1109, Vec2(100, 50));
    ASSERT_EQ(ship->getSinkAnimations().size(), 9u);
    EXPECT_EQ(ship->getSinkAnimations()[1]->getFrames().size(), 2u) << "nine runs of 18 / 9 frames";
    ship->setAngle(350);
    ships->deleteShipByID(ship->getLocalID());

    const std::vector<engine::Sprite*> sprites = sinkSprites();
    ASSERT_EQ(sprites.size(), 2u);
    engine::Sprite* sinking = sprites[0];
    engine::Sprite* wreck = sprites[1];
    const Vec2 isometric = scene->camera->worldToIsometry(Vec2(100, 50));
    // With two frames to a heading, animation 0 starts at frame 0 and animation 1 would start at
    // frame 2, so the frame on show tells which one was picked.
    EXPECT_EQ(frameIndex(sinking), 0) << "heading 350 plays animation 0";
    EXPECT_FLOAT_EQ(sinking->getScaleX(), 2.0f);
    EXPECT_EQ(sinking->getAnchorPoint(), Vec2(0.5f, 0.4f));
    EXPECT_EQ(sinking->getPosition(), isometric);
    // 350 / 10 + 0.5 = 35.5, cut to 35, the last of the 36 debris frames.
    EXPECT_EQ(frameIndex(wreck), 35) << "350 / (360 / 36) + 0.5";
    EXPECT_EQ(wreck->getPosition(), isometric);

    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    // The test steps the action manager by hand, so the sprite is resumed first in order that the
    // updates reach it. After 0.3 s the second of the two frames shows; 0.5 s in total is past the
    // end, when the sinking sprite has to remove itself and leave the wreck alone.
    actions->resumeTarget(sinking);
    actions->update(0.3f);
    EXPECT_EQ(frameIndex(sinking), 1);
    actions->update(0.2f);
    EXPECT_EQ(sinkSprites(), std::vector<engine::Sprite*>{wreck}) << "played once, then gone";
}

// The width of a sector is 360 / frames in whole degrees, and a result equal to the frame count
// wraps to 0. With 7 frames a sector is 51 degrees: 359 / 51 + 0.5 is about 7.5, cut to 7, which
// wraps to 0. With 36 frames, 355 gives 36 and wraps as well. 361 frames would make the width 0,
// so that count, like 0 frames, is answered with -1.
TEST_F(ShipCacheTest, DebrisFramesFollowTheHeadingInWholeDegreeSectors) {
    struct Case {
        float heading;
        int frames;
        int index;
    };
    const Case cases[] = {{0, 36, 0},  {4, 36, 0},    {5, 36, 1},    {355, 36, 0}, {350, 36, 35}, {180, 7, 4},
                          {359, 7, 0}, {90, 360, 90}, {-20, 36, 35}, {10, 1, 0},   {10, 361, -1}, {10, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShipCache::getDebrisFrameIndex(c.heading, c.frames), c.index) << c.heading << " of " << c.frames;
    }
}

// Goes through the ways to get no picture in turn: a type without a sprite folder, a type whose
// atlas has not been written yet, too few sink frames and too many debris frames. The order
// matters, since each atlas written stays in place for the checks after it.
TEST_F(ShipCacheTest, NoWreckWithoutItsAtlasOrWithMoreFramesThanDegrees) {
    EXPECT_EQ(ships->createModelDebris(1001, 0), nullptr) << "no sprite folder";
    EXPECT_EQ(ships->createModelDebris(1109, 0), nullptr) << "no batch";
    EXPECT_EQ(ships->getSimpleFramesAnimation("qv/dd_1109/", "qvsink"), nullptr);
    // Eight frames cannot be split over nine headings, so the ship is created with no sink
    // animations at all instead of a partial set.
    writeAtlas("qv/dd_1109/qvsink", 8);
    EXPECT_TRUE(make(1, 1109)->getSinkAnimations().empty()) << "fewer frames than headings";
    writeAtlas("qv/dd_1109/qvdebris", 361);
    LogCapture::expect("ShipCache::createModelDebris() -> more frames than degrees in [qv/dd_1109/qvdebris: 361]");
    LogCapture log;
    EXPECT_EQ(ships->createModelDebris(1109, 90), nullptr);
    EXPECT_TRUE(
        log.contains("ShipCache::createModelDebris() -> more frames than degrees in [qv/dd_1109/qvdebris: 361]"));
}

TEST_F(ShipCacheTest, ASimpleFramesAnimationRunsAllFramesOnceAndRestores) {
    writeAtlas("thing/floating_box/qvwave", 3);
    engine::Animation* animation = ships->getSimpleFramesAnimation("thing/floating_box/", "qvwave");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_TRUE(animation->getRestoreOriginalFrame());
}

TEST_F(ShipCacheTest, AircraftStayUntilTheNextTickAndUnknownTypesRegisterNothing) {
    // The plane's "shipID" of 3 is the carrier's server ID. The carrier is created first so that
    // it can be resolved, and the aircraft then stores the carrier's local ID.
    Ship* carrier = ships->createShipServer(shipState(1005, 3, 0));
    // Server positions arrive as hundredths and angles as thousandths: x = 100 becomes 1 and z =
    // 5000 becomes 50. The angle -45000 becomes -45 degrees, which is brought into the range of a
    // full turn as 315.
    VariantMap plane{{"TRVQ", Variant(6101)}, {"type", Variant(2)}, {"shipID", Variant(3)},
                     {"team", Variant(0)},    {"ID", Variant(11)},  {"x", Variant(100)},
                     {"y", Variant(200)},     {"z", Variant(5000)}, {"angle", Variant(-45000)}};
    Aircraft* aircraft = ships->createAircraftServer(plane);
    ASSERT_NE(aircraft, nullptr);
    // The aircraft is entered in the carrier's slot by hand, so that the check after the deletion
    // has an entry that must disappear.
    carrier->getAircraftControl()->getSlot(0).aircraftIDs.push_back(aircraft->getLocalID());
    EXPECT_EQ(aircraft->getLocalID(), 0);
    EXPECT_EQ(aircraft->getServerID(), 11);
    EXPECT_FALSE(aircraft->isClientSimulated());
    EXPECT_EQ(aircraft->getCarrierID(), carrier->getLocalID());
    EXPECT_EQ(aircraft->getPosition(), Vec3(1, 2, 50));
    EXPECT_FLOAT_EQ(aircraft->getAngle(), 315.0f);
    EXPECT_EQ(ships->getTeamAircraft(0), (std::vector<int>{0}));

    LogCapture log;
    // Two refusals follow, an unknown type and a missing key. Neither may add an aircraft or use
    // up an ID, which the next plane proves by getting local ID 1.
    plane["type"] = Variant(9);
    EXPECT_EQ(ships->createAircraftServer(plane), nullptr);
    EXPECT_TRUE(log.contains("ShipCache::createAircraftServer() -> ignored, unknown type [9]"));
    plane.erase("angle");
    plane["type"] = Variant(1);
    EXPECT_EQ(ships->createAircraftServer(plane), nullptr);
    EXPECT_TRUE(
        log.contains("ServerReply::hasKeys() -> [ShipCache::createAircraftServer()] ignored, missing key [angle]"));
    EXPECT_EQ(ships->getAircrafts().size(), 1u);
    EXPECT_EQ(ships->createAircraft(0, 2, nullptr, 1, -1)->getLocalID(), 1) << "no id taken by a refused plane";

    // Unlike a ship, a deleted aircraft stays in the registry until the next fixedUpdate(). That
    // tick takes it out of the lookup, its team list and the carrier's slot; the other plane
    // belongs to team 1 and remains.
    ships->deleteAircraftByID(0);
    EXPECT_EQ(ships->getAircraftByID(0), aircraft) << "findable until the next tick";
    ships->fixedUpdate(0.1f, VariantMap(), false);
    EXPECT_EQ(ships->getAircraftByID(0), nullptr);
    EXPECT_EQ(ships->getAircrafts().size(), 1u);
    EXPECT_TRUE(ships->getTeamAircraft(0).empty());
    EXPECT_TRUE(carrier->getAircraftControl()->getSlot(0).aircraftIDs.empty()) << "its carrier's slot lets it go";
    ships->setAircraftTeam(0, 1);
    EXPECT_TRUE(log.contains("setAircraftTeam()-> aircraft with ID[0] not found"));
}

TEST_F(ShipCacheTest, BoxesCountFromOneAndSalvosFromZero) {
    LogCapture log;
    BattleObject* box = ships->createFloatingBoxServer(
        VariantMap{{"ID", Variant(8)}, {"x", Variant(150)}, {"y", Variant(-250)}, {"z", Variant(0)}});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getID(), 1);
    EXPECT_EQ(box->getServerID(), 8);
    EXPECT_EQ(box->getWorldPosition(), Vec3(1.5f, -2.5f, 0));
    EXPECT_EQ(ships->getFloatingBoxByID(1), box);
    EXPECT_EQ(ships->getFloatingBoxByID(0), nullptr);
    EXPECT_EQ(ships->createParachuteBox(Vec3())->getID(), 1) << "each kind counts apart";
    // The state has no "z", so no box is built, and the next one created gets ID 2, showing that
    // the refused box took no number.
    EXPECT_EQ(ships->createFloatingBoxServer(VariantMap{{"ID", Variant(9)}, {"x", Variant(0)}, {"y", Variant(0)}}),
              nullptr);
    EXPECT_TRUE(
        log.contains("ServerReply::hasKeys() -> [ShipCache::createFloatingBoxServer()] ignored, missing key [z]"));
    EXPECT_EQ(ships->createFloatingBox(Vec3())->getID(), 2);

    // The frame names the box by its server ID 8, although its local ID is 1. The box left over is
    // the second one, created locally.
    ships->fixedUpdate(
        0.1f, VariantMap{{"floatingBoxes", Variant(VariantMap{{"8", Variant(VariantMap{{"delete", Variant(true)}})}})}},
        false);
    EXPECT_EQ(ships->getFloatingBoxByID(1), nullptr) << "the server's delete removes it after the tick";
    EXPECT_EQ(ships->getFloatingBoxes().size(), 1u);

    EXPECT_EQ(ships->getSalvoByID(-1), nullptr);
    EXPECT_EQ(ships->createSalvo(1, 0, 1)->id, 0);
    Salvo* second = ships->createSalvo(2, 1, 0);
    EXPECT_EQ(second->id, 1);
    EXPECT_EQ(ships->getSalvoByID(1), second);
    // Deleting the first record must not shift the others: the pointer taken for salvo 1 has to
    // stay valid and be found under the same ID.
    ships->deleteSalvoByID(0);
    EXPECT_EQ(ships->getSalvoByID(0), nullptr);
    EXPECT_EQ(ships->getSalvoByID(1), second) << "other records stay where they are";
}

TEST_F(ShipCacheTest, IncompleteServerStatesBuildNothingAndTakeNoID) {
    LogCapture log;
    VariantMap state = shipState(1001, 1, 0);
    state.erase("maxSpeed");
    EXPECT_EQ(ships->createShipServer(state), nullptr);
    EXPECT_TRUE(
        log.contains("ServerReply::hasKeys() -> [ShipCache::createShipServer()] ignored, missing key [maxSpeed]"));
    VariantMap noName = shipState(1001, 1, 0);
    noName.erase("playerName");
    EXPECT_EQ(ships->createShipServer(noName), nullptr);
    EXPECT_TRUE(
        log.contains("ServerReply::hasKeys() -> [ShipCache::createShipServer()] ignored, missing key [playerName]"));
    EXPECT_TRUE(ships->getShips().empty());

    // Required keys and optional ones are told apart here: without "fire" and "maxSpeedDefault"
    // the ship is still built. Its local ID of 0 also shows that the two refused states above took
    // no number.
    VariantMap noFire = shipState(1001, 2, 0);
    noFire.erase("fire");
    noFire.erase("maxSpeedDefault");
    Ship* ship = ships->createShipServer(noFire);
    ASSERT_NE(ship, nullptr) << "the component maps may be missing";
    EXPECT_EQ(ship->getLocalID(), 0);
}

TEST_F(ShipCacheTest, AServerShipOfATeamOutsideTheRangeIsNotCreated) {
    // Covers both ends of the int range and the first value on either side of the allowed teams, 0
    // to kMaxTeam. Each round opens its own LogCapture, so a line logged for an earlier team
    // cannot satisfy a later check.
    const int teams[] = {INT_MAX, 2000000000, ShipCache::kMaxTeam + 1, -1, INT_MIN};
    for (int team : teams) {
        LogCapture log;
        EXPECT_EQ(ships->createShipServer(shipState(1001, 1, team)), nullptr) << team;
        EXPECT_TRUE(
            log.contains("ShipCache::createShipServer() -> ignored, team out of range [" + std::to_string(team) + "]"));
    }
    VariantMap named = shipState(1001, 1, 0);
    named["team"] = Variant("blue");
    LogCapture log;
    EXPECT_EQ(ships->createShipServer(named), nullptr) << "a team that is no number is not team 0";
    EXPECT_TRUE(log.contains("ShipCache::createShipServer() -> ignored, wrong kind [team]"));
    EXPECT_TRUE(ships->getShips().empty());
    EXPECT_EQ(ships->getTeamCount(), 0);
    // The highest allowed team is accepted. The team count follows the highest team number in use,
    // not the number of teams with ships, so a single ship in team kMaxTeam makes it kMaxTeam + 1.
    ASSERT_NE(ships->createShipServer(shipState(1001, 2, ShipCache::kMaxTeam)), nullptr);
    EXPECT_EQ(ships->getTeamCount(), ShipCache::kMaxTeam + 1);
}

// Fills the registry to its limit, then checks that refusals are collected and reported as one
// line with their number instead of one line each.
TEST_F(ShipCacheTest, ShipsAndAircraftPastTheCapsAreNotCreatedWithOneLine) {
    for (size_t i = 0; i < ShipCache::kMaxShips; ++i) {
        ASSERT_NE(make(static_cast<int>(i % 2)), nullptr);
    }
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ships->createShipServer(shipState(1001, 5000 + i, 0)), nullptr);
    }
    EXPECT_EQ(ships->getShipCount(), ShipCache::kMaxShips);
    ships->fixedUpdate(0.1f, VariantMap(), false);
    EXPECT_EQ(log.count("ShipCache::fixedUpdate() -> ships over the limit of 1024 not created [3]"), 1u);
    // The first tick reported the three refusals and reset the counter. A second tick without new
    // refusals must add no line, so the total stays at one.
    ships->fixedUpdate(0.1f, VariantMap(), false);
    EXPECT_EQ(log.count("ShipCache::fixedUpdate() -> ships over the limit of 1024 not created [3]"), 1u)
        << "counted anew each frame";

    Ship* carrier = ships->getShips().front();
    for (size_t i = 0; i < ShipCache::kMaxAircraft; ++i) {
        ASSERT_NE(ships->createAircraft(6101, 2, carrier, 0, static_cast<int>(i)), nullptr);
    }
    EXPECT_EQ(ships->createAircraft(6101, 2, carrier, 0, -1), nullptr);
    EXPECT_EQ(ships->getAircraftCount(), ShipCache::kMaxAircraft);
    // Reports straight away, with the given text as the prefix. The count of 1 stands for the
    // single aircraft refused after the last tick.
    ships->reportRefusals("test");
    EXPECT_EQ(log.count("test -> aircraft over the limit of 8192 not created [1]"), 1u);
}

// The arguments are points, the ship hit and the shooter. The player's 10 count for the player and
// the team, and the mate's 5 for the team alone, giving 15; the enemy's 7 go to the other side.
// The hit on a mate and the hit on unknown ship 42 are worth nothing, hence their large value of
// 100, which would stand out in any total.
TEST_F(ShipCacheTest, AttackPointsGoToThePlayersTeamOrTheEnemy) {
    Ship* player = make(0);
    Ship* mate = make(0);
    Ship* enemy = make(1);
    scene->setPlayerShipID(player->getLocalID());
    ships->addAttackPoints(10, enemy->getLocalID(), player->getLocalID());
    ships->addAttackPoints(5, enemy->getLocalID(), mate->getLocalID());
    ships->addAttackPoints(7, player->getLocalID(), enemy->getLocalID());
    ships->addAttackPoints(100, mate->getLocalID(), player->getLocalID());
    ships->addAttackPoints(100, 42, player->getLocalID());
    EXPECT_EQ(ships->getPlayerAttackPoints(), 10);
    EXPECT_EQ(ships->getPlayerTeamAttackPoints(), 15);
    EXPECT_EQ(ships->getEnemyTeamAttackPoints(), 7);
    EXPECT_EQ(ships->getEnemyShipsCount(0, true), 1);
    make(1, 1007);
    EXPECT_EQ(ships->getEnemyShipsCount(0, true), 2);
    EXPECT_EQ(ships->getEnemyShipsCount(0, false), 1) << "a land unit is no ship";
}

// ---- Ticks.

TEST_F(ShipCacheTest, AnEmptyFrameStillAdvancesEveryShip) {
    // withBuff() gives the ship the probe that ticksRun() reads, so the test can count how many
    // ticks each ship really ran.
    Ship* a = withBuff(make(0));
    Ship* b = withBuff(make(1));
    ships->fixedUpdate(0.1f, VariantMap(), false);
    for (Ship* ship : {a, b}) {
        EXPECT_EQ(ticksRun(ship), 1);
        // -1 is the value before any frame has been applied, which separates a plain tick from one
        // that took server data.
        EXPECT_EQ(ship->getMaxOverTicks(), -1) << "no frame applied";
    }
    b->setDeleteFlag(true);
    LogCapture log;
    ships->fixedUpdate(0.1f, VariantMap(), false);
    EXPECT_EQ(ships->getShips().size(), 1u) << "a ship flagged for deletion goes in the tick";
    EXPECT_EQ(ticksRun(a), 2);
}

TEST_F(ShipCacheTest, TheCatchUpRollsEachNamedShipBackOnceThenAdvancesIt) {
    // A ship's roll-back winds nothing back (it takes the frame's state as it comes):
    // what shows is which frames each ship took and which ticks it ran again.
    Ship* a = withBuff(ships->createShipServer(shipState(1001, 1, 0)));
    Ship* b = withBuff(ships->createShipServer(shipState(1001, 2, 1)));
    Ship* c = withBuff(ships->createShipServer(shipState(1001, 3, 1)));
    // The test plays the part of the catch-up's driver: it sets how many ticks remain, clears the
    // record of ships already rolled back, and then lowers the count by one for each later re-run
    // tick that carries entries.
    scene->skippedTickCount = 3;
    ships->skippedFramesClear();
    tick(VariantMap(), true);
    EXPECT_EQ(ticksRun(a) + ticksRun(b), 0) << "an empty catch-up touches nobody";
    EXPECT_EQ(a->getMaxOverTicks(), -1);

    // The second argument of entry() is the value that comes back from getMaxOverTicks(), so the
    // numbers 11, 12, 21 and 22 show which frame a ship took last. The first frame naming a ship
    // is applied without a tick; later ones are applied and the ship also advances.
    tick(VariantMap{{"1", Variant(entry(1, 11))}}, true);
    EXPECT_EQ(a->getMaxOverTicks(), 11) << "the first re-run tick naming it gives it the frame";
    EXPECT_EQ(ticksRun(a), 0) << "without a tick";
    scene->skippedTickCount = 2;
    tick(VariantMap{{"1", Variant(entry(1, 12))}, {"2", Variant(entry(2, 21))}}, true);
    EXPECT_EQ(ticksRun(a), 1) << "then advanced with the re-run ticks";
    EXPECT_EQ(a->getMaxOverTicks(), 12);
    EXPECT_EQ(b->getMaxOverTicks(), 21) << "first named in the second re-run tick";
    EXPECT_EQ(ticksRun(b), 0);
    scene->skippedTickCount = 1;
    tick(VariantMap{{"2", Variant(entry(2, 22))}}, true);
    EXPECT_EQ(ticksRun(b), 1);
    EXPECT_EQ(b->getMaxOverTicks(), 22);
    EXPECT_EQ(ticksRun(c), 0) << "never named, never touched";
    EXPECT_EQ(c->getMaxOverTicks(), -1);

    LogCapture log;
    tick(VariantMap{{"9", Variant(entry(9))}}, false);
    EXPECT_EQ(log.indexOfPrefix("fixedUpdateShips()"), -1) << "the normal pass ignores unknown ships";
    LogCapture::expect("ShipCache::fixedUpdate() -> entries naming unknown objects ignored [100000]");
    VariantMap unknown;
    // The IDs 100 to 100099 match none of the ships 1 to 3. The whole log is compared, so a single
    // extra line among the 100000 entries would fail the test.
    for (int id = 100; id < 100100; ++id) {
        unknown[std::to_string(id)] = entry(id);
    }
    tick(unknown, true);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"ShipCache::fixedUpdate() -> entries naming unknown objects ignored [100000]"})
        << "one line for the frame, not one an entry";
}

// The cloud at the origin has a radius of 300, so all three ships at distance 100 lie inside it.
// The ordinary ship and the surfaced submarine are hidden, but the garrison (type 1008) is not,
// nor is the submarine once it dives to periscope depth.
TEST_F(ShipCacheTest, SmokeCloudsHideShipsAndGoWhenFinished) {
    LogCapture log;
    Ship* ship = make(0, 1001, Vec2(100, 0));
    SmokeCloud* cloud = ships->createSmokeCloud(Vec2());
    EXPECT_TRUE(log.contains(kCloudAtlasMissing));
    EXPECT_FLOAT_EQ(cloud->getRadius(), 300.0f);
    EXPECT_TRUE(ships->isShipInSmokes(ship));
    Ship* garrison = make(0, 1008, Vec2(100, 0));
    EXPECT_FALSE(ships->isShipInSmokes(garrison));
    Ship* submarine = make(0, 1006, Vec2(100, 0));
    EXPECT_TRUE(ships->isShipInSmokes(submarine));
    submarine->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    EXPECT_FALSE(ships->isShipInSmokes(submarine)) << "below the surface";
    // isShipInSmokes() works out its answer on the spot, while isInSmoke() reads a flag kept on
    // the ship. That flag is refreshed by fixedUpdate(), so a tick is needed before it can be
    // checked.
    ships->fixedUpdate(0.1f, VariantMap(), false);
    EXPECT_TRUE(ship->isInSmoke());

    // 200 rounds of 0.1 s make 20 s, enough for the cloud to finish. The ship has not moved, so
    // its flag clears only because the cloud is gone.
    for (int i = 0; i < 200; ++i) {
        ships->update(0.1f);
        ships->fixedUpdate(0.1f, VariantMap(), false);
    }
    EXPECT_TRUE(ships->getSmokeClouds().empty());
    EXPECT_FALSE(ship->isInSmoke());
}

// ---- Visibility.

TEST_F(ShipCacheTest, OwnShipsAndAirfieldsAreAlwaysSeenOthersOnlyInSightAndOutOfSmoke) {
    // The enemies stand at 900 and 1100, on either side of a sight range of 1000, and both within
    // the radar range of 2000. The garrison and the friendly submarine are 5000 away, so distance
    // cannot be what makes them visible.
    Ship* observer = make(0);
    Ship* near = make(1, 1001, Vec2(900, 0));
    Ship* far = make(1, 1001, Vec2(1100, 0));
    Ship* garrison = make(1, 1008, Vec2(5000, 0));
    Ship* submarine = make(0, 1006, Vec2(-5000, 0));
    submarine->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    EXPECT_TRUE(ships->isShipVisibleForTeam(0, observer->getLocalID()));
    EXPECT_TRUE(ships->isShipVisibleForTeam(0, submarine->getLocalID())) << "its own team, deep";
    EXPECT_TRUE(ships->isShipVisibleForTeam(0, near->getLocalID()));
    EXPECT_FALSE(ships->isShipVisibleForTeam(0, far->getLocalID()));
    EXPECT_TRUE(ships->isShipVisibleForTeam(0, garrison->getLocalID())) << "class 12 is seen by all";
    EXPECT_TRUE(ships->isShipVisibleRadarForTeam(0, far->getLocalID())) << "radar 2000";
    EXPECT_FALSE(ships->isShipVisibleRadarForTeam(0, garrison->getLocalID())) << "no echo of land";

    LogCapture log;
    // The cloud reaches from 600 to 1200 and covers both enemy ships. The tick comes first to
    // update their smoke flags, then update() runs the contact pass. The nearer ship is still
    // listed as a seen contact (kind 0) and the farther one as a radar echo (kind 2).
    ships->createSmokeCloud(Vec2(900, 0));
    ships->fixedUpdate(0.1f, VariantMap(), false);
    ships->update(0.1f);
    EXPECT_FALSE(ships->isShipVisibleForTeam(0, near->getLocalID())) << "hidden in smoke";
    const std::vector<SContact>& contacts = ships->getTeamContact(0);
    ASSERT_EQ(contacts.size(), 2u) << "the garrison is out of sight and gives no echo";
    EXPECT_EQ(contacts[0].shipID, near->getLocalID());
    EXPECT_EQ(contacts[0].kind, 0) << "still a seen contact";
    EXPECT_EQ(contacts[1].shipID, far->getLocalID());
    EXPECT_EQ(contacts[1].kind, 2);
    EXPECT_EQ(ships->getTeamContactVisibleShips(0), (std::vector<int>{near->getLocalID()}));
    EXPECT_EQ(ships->getTeamContactRadarPoints(0).size(), 1u);
    EXPECT_TRUE(log.contains(kCloudAtlasMissing));
}

// At periscope depth the submarine is a sonar contact, kind 1, without being visible; at deep
// depth it is neither. It is also team 1's only unit, so once it is deep that team has no working
// radar, even for a point 400 away.
TEST_F(ShipCacheTest, PeriscopeDepthIsHeardAndDeepIsNeither) {
    make(0);
    Ship* submarine = make(1, 1006, Vec2(400, 0));
    submarine->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    EXPECT_TRUE(ships->isShipVisibleSonarForTeam(0, submarine->getLocalID()));
    EXPECT_FALSE(ships->isShipVisibleForTeam(0, submarine->getLocalID()));
    ships->update(0.1f);
    ASSERT_EQ(ships->getTeamContact(0).size(), 1u);
    EXPECT_EQ(ships->getTeamContact(0)[0].kind, 1);
    EXPECT_EQ(ships->getTeamContactSonarShips(0), (std::vector<int>{submarine->getLocalID()}));

    submarine->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    EXPECT_FALSE(ships->isShipVisibleSonarForTeam(0, submarine->getLocalID()));
    EXPECT_FALSE(ships->isShipVisibleForTeam(0, submarine->getLocalID()));
    EXPECT_FALSE(ships->isPointVisibleByRadar(Vec2(), 1)) << "a submerged radar finds nothing";
}

TEST_F(ShipCacheTest, UnconfirmedContactsAgeByFrameTimeInTheHistory) {
    make(0);
    Ship* enemy = make(1, 1001, Vec2(500, 0));
    ships->update(0.1f);
    ASSERT_EQ(ships->getTeamContactVisibleShips(0).size(), 1u);
    enemy->setWorldPosition(Vec2(9000, 0));
    ships->update(0.5f);
    EXPECT_EQ(ships->getTeamContactVisibleShips(0).size(), 1u) << "no pass within the second";
    ships->update(0.6f);
    ASSERT_EQ(ships->getTeamContactHistory(0).size(), 1u);
    // The pass adds the 0.6 s of its own frame, not the 1.1 s since the previous pass. Nine more
    // updates of 1 s bring the age to 9.6, and the tenth to 10.6, past the limit of ten.
    EXPECT_FLOAT_EQ(ships->getTeamContactHistory(0)[0].age, 0.6f) << "aged by the frame's time only";
    EXPECT_EQ(ships->getTeamContactHistory(0)[0].position, Vec2(500, 0));
    EXPECT_TRUE(ships->getTeamContactVisibleShips(0).empty());
    for (int pass = 0; pass < 9; ++pass) {
        ships->update(1.0f);
    }
    EXPECT_EQ(ships->getTeamContactHistory(0).size(), 1u) << "age 9.6";
    ships->update(1.0f);
    EXPECT_TRUE(ships->getTeamContact(0).empty()) << "past ten seconds";
    EXPECT_NEAR(ships->getTime(), 11.2f, 1e-4f);
}

// Density is full up to 800, four fifths of the view distance of 1000, and then falls in a
// straight line: at 900 it is (1000 - 900) / 200 = 0.5. From 1000 on it stays at 0 and does not go
// negative.
TEST_F(ShipCacheTest, FogDensityFadesOverTheLastFifthOfTheViewDistance) {
    make(0);
    struct Case {
        float distance;
        float density;
    };
    for (const Case& c : {Case{0, 1}, Case{800, 1}, Case{900, 0.5f}, Case{1000, 0}, Case{1200, 0}}) {
        EXPECT_NEAR(ships->getFogOfWarDensity(Vec2(c.distance, 0), 0), c.density, 1e-4f) << c.distance;
    }
    EXPECT_EQ(ships->getFogOfWarDensity(Vec2(), 1), 0.0f) << "a team without observers";
}

TEST_F(ShipCacheTest, OffScreenHitsShakeTheScreenOnceInEightSeconds) {
    Options::GetInstance()->SetOption(Options::STORE_SCREEN_SHAKING, Variant(true));
    // Both ships are far from the camera, which is moved to the origin, so a hit on either counts
    // as off screen. The only difference left between them is which one is the player's.
    Ship* player = make(0, 1001, Vec2(100000, 0));
    Ship* other = make(0, 1001, Vec2(100000, 0));
    scene->setPlayerShipID(player->getLocalID());
    scene->camera->setDesiredPosition(Vec2());
    ships->shipHitted(other);
    EXPECT_FALSE(scene->camera->isShaking()) << "only the player's ship";
    ships->shipHitted(player);
    EXPECT_TRUE(scene->camera->isShaking());
    // Stopping the shake by hand clears the camera's state, so the checks below see only a shake
    // started by a later hit.
    scene->camera->stopShaking();
    ships->update(3.0f);
    ships->shipHitted(player);
    EXPECT_FALSE(scene->camera->isShaking()) << "3 s later";
    // This makes 8.1 s since the shake but only 5.1 s since the hit that was ignored. The shake
    // that follows therefore also shows that an ignored hit does not restart the wait.
    ships->update(5.1f);
    ships->shipHitted(player);
    EXPECT_TRUE(scene->camera->isShaking()) << "after 8 s";
}

} // namespace
