// Searchlights and sight on night maps, engine sounds, sonar and radar markers and
// icons over a ship (Ship, ShipPresentation.cpp).
#include "battle/world/Ship.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "WavFile.h"
#include "battle/view/GameCamera.h"
#include "battle/view/Projector.h"
#include "battle/view/ProjectorBehaviourRotation.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The serial, not a flag, decides the kind of ship: the same createShip() call gives a ship with
// two searchlights for 1001 and a boat that can dive for 1006.
constexpr int kDestroyer = 1001;
constexpr int kSubmarine = 1006;
constexpr float kPi = 3.14159265358979f;

// Every effect the fixture writes shares this text. The finite duration matters: 0.5 s is short
// enough for the radar test to end an echo with a single update(1.0f).
std::string particleFile() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           " <key>duration</key><real>0.5</real>\n <key>maxParticles</key><integer>10</integer>\n"
           " <key>particleLifespan</key><real>1</real>\n</dict>\n</plist>\n";
}

class ShipPresentationTest : public BattleFixture {
protected:
    // The effect files are written before the scene and its ships exist, so a ship finds its sonar
    // and radar plists whenever it comes to load them. makeScene() must succeed before shipCache
    // can be read, hence the ASSERT.
    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* name : {"ship_sonar", "ship_sonar_body", "ship_radar"}) {
            resources.write(std::string("pd_particle/") + name + ".plist", particleFile());
        }
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    // The position is set after creation, so nothing done inside createShip() can depend on it.
    // The ship is registered with the cache; a test uses the pointer without deleting it.
    Ship* make(int serial, int team, const Vec2& position) {
        Ship* ship = ships->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    // The world-layer children made after `before`, at the markers' z.
    std::vector<engine::ParticleSystem*> radarEchoes() const {
        std::vector<engine::ParticleSystem*> echoes;
        for (engine::Node* child : scene->worldLayer2d->getChildren()) {
            // The layer also holds nodes that are not particle systems, which the cast turns to
            // null, and sonar effects, which the file name sorts out. What is left is the radar
            // echoes in child order.
            auto* echo = dynamic_cast<engine::ParticleSystem*>(child);
            if (echo && echo->getFile() == "pd_particle/ship_radar.plist") {
                echoes.push_back(echo);
            }
        }
        return echoes;
    }

    ShipCache* ships = nullptr;
};

// The night flag is set between the first ship and the next two, so the day ship keeps its full
// 1000 while the later destroyer starts with lights on and half of that, 500. The same ships then
// serve for the visibility check.
TEST_F(ShipPresentationTest, OnANightMapSearchlightsHalveTheSight) {
    Ship* day = make(kDestroyer, 0, Vec2(100, 100));
    EXPECT_FALSE(day->isProjectorsEnabled());
    EXPECT_FLOAT_EQ(day->getCurrentViewDistance(), 1000.0f);
    ships->setNightMap(true);
    Ship* night = make(kDestroyer, 0, Vec2(100, 500));
    Ship* boat = make(kSubmarine, 0, Vec2(100, 900));
    EXPECT_TRUE(night->isProjectorsEnabled());
    EXPECT_FLOAT_EQ(night->getCurrentViewDistance(), 500.0f);
    ASSERT_EQ(night->getSearchlights().size(), 2u);
    for (const Projector* light : night->getSearchlights()) {
        EXPECT_TRUE(light->IsEnabled());
        EXPECT_FLOAT_EQ(light->GetRayDistance(), 500.0f);
        // The sweep is read through the light's behaviour. Its arc is exact, 60 degrees to either
        // side, but its period is only bounded to 5 to 9, so a test must not count on one value.
        const auto* sweep = dynamic_cast<const ProjectorBehaviourRotation*>(light->GetBehaviour().get());
        ASSERT_NE(sweep, nullptr);
        EXPECT_FLOAT_EQ(sweep->getMinAngle(), -kPi / 3.0f);
        EXPECT_FLOAT_EQ(sweep->getMaxAngle(), kPi / 3.0f);
        EXPECT_GE(sweep->getPeriod(), 5.0f);
        EXPECT_LE(sweep->getPeriod(), 9.0f);
    }
    for (const Projector* light : boat->getSearchlights()) {
        EXPECT_FALSE(light->IsEnabled()) << "a submarine shows no light";
    }
    // An enemy 700 away is seen by day, not by night.
    ships->setNightMap(false);
    // The day ship is the one that decides here: the enemy is 700 away from it, inside 1000 but
    // outside 500. The night destroyer at (100, 500) is about 806 away, beyond its own 500, and so
    // cannot spoil the second check.
    Ship* enemy = make(kDestroyer, 1, Vec2(800, 100));
    EXPECT_TRUE(ships->isShipVisibleForTeam(0, enemy->getLocalID()));
    // No update runs between the two visibility questions, so the answer has to follow the sight
    // distance of the moment and not a result kept from the last tick.
    day->setProjectorsEnabled(true);
    EXPECT_FALSE(ships->isShipVisibleForTeam(0, enemy->getLocalID()));
    night->setEnabled(false);
    EXPECT_FALSE(night->getSearchlights()[0]->IsEnabled()) << "a sunk ship's lights go out";
}

// Half of the breadth of 40 is 20, so around y = 200 the lamps stand at 180 and 220 with x
// unchanged. Each looks away from the hull: 270 degrees points to smaller y from the lamp at 180,
// 90 degrees to larger y from the one at 220.
TEST_F(ShipPresentationTest, SearchlightsStandAtTheSidesAndFollowTheShip) {
    ships->setNightMap(true);
    Ship* ship = make(kDestroyer, 0, Vec2(300, 200));
    ship->setAngle(90);
    // One lateUpdate() both carries the lights along with the ship and advances their sweep, so
    // its 0.25 s is read back below as the sweep's time.
    ship->lateUpdate(0.25f);
    const std::vector<Projector*>& lights = ship->getSearchlights();
    // Heading 90: the beam direction (cos, sin) is (0, 1); the breadth is 40.
    EXPECT_NEAR(lights[0]->GetPos().x, 300.0f, 1e-3);
    EXPECT_NEAR(lights[0]->GetPos().y, 180.0f, 1e-3);
    EXPECT_NEAR(lights[1]->GetPos().y, 220.0f, 1e-3);
    EXPECT_NEAR(lights[0]->GetAngle(), 270.0f * kPi / 180.0f, 1e-4);
    EXPECT_NEAR(lights[1]->GetAngle(), 90.0f * kPi / 180.0f, 1e-4);
    const auto* sweep = dynamic_cast<const ProjectorBehaviourRotation*>(lights[1]->GetBehaviour().get());
    ASSERT_NE(sweep, nullptr);
    EXPECT_FLOAT_EQ(sweep->getTime(), 0.25f) << "the beam swept for the frame";
}

// Setting the power only plans the loop; lateUpdate() starts it and mutes or unmutes it, and
// setPower(0) ends it at once. An ID of 0 means that no loop is running.
TEST_F(ShipPresentationTest, TheEngineLoopFollowsTheStartAndEndsWithTheStop) {
    resources.write("sounds/ship_engine/OMSE_044_02.ogg", wavfile::make(8000, 8000));
    // This ship is not asked anything, but it is the viewer of team 0: the enemy begins about 1970
    // away from it, out of sight, and is later moved to 50 away.
    Ship* own = make(kDestroyer, 0, Vec2(100, 100));
    Ship* enemy = make(kDestroyer, 1, Vec2(1900, 900));
    scene->runTime = 20.0f;
    enemy->setPower(50);
    EXPECT_FLOAT_EQ(enemy->getEngineSoundStart(), 21.0f);
    enemy->lateUpdate(0.0f);
    EXPECT_EQ(enemy->getEngineSoundID(), 0u) << "the loop waits a second";
    // The planned start is 20 + 1 = 21, and a run time of exactly 21 is already enough.
    scene->runTime = 21.0f;
    enemy->lateUpdate(0.0f);
    // The ID is copied because setPower(0) clears it on the ship, and the last check still has to
    // look for that sound among the effects.
    const uint32_t loop = enemy->getEngineSoundID();
    ASSERT_NE(loop, 0u);
    // A reference to the live table, so the later checks see the sound being unmuted and then
    // removed without fetching it again. Out of sight the loop stays in the table, merely muted.
    const auto& effects = AudioManager::getInstance()->getEffects();
    ASSERT_EQ(effects.count(loop), 1u);
    EXPECT_TRUE(effects.at(loop).muted) << "out of sight";
    enemy->setWorldPosition(Vec2(150, 100));
    enemy->lateUpdate(0.0f);
    EXPECT_FALSE(effects.at(loop).muted);
    enemy->setPower(0);
    EXPECT_EQ(enemy->getEngineSoundID(), 0u);
    EXPECT_EQ(effects.count(loop), 0u);
    (void)own;
}

// None of these sound files is written, so the complaint about a missing file shows which one was
// asked for. Going from 0 to 30 asks for the 01 file and going back to 0 for the 03 file, each
// from the folder of the ship's kind.
TEST_F(ShipPresentationTest, SubmarinesAndShipsHaveEnginesOfTheirOwn) {
    // Under the camera the start and stop sounds are loud enough to be looked for.
    const Vec2 underCamera(scene->camera->position.x, scene->camera->position.y);
    Ship* boat = make(kSubmarine, 0, underCamera);
    Ship* ship = make(kDestroyer, 0, underCamera);
    LogCapture log;
    ship->setPower(30);
    ship->setPower(0);
    EXPECT_TRUE(log.contains("preloadSound() -> file 'sounds/ship_engine/OMSE_044_01.ogg' not found"));
    EXPECT_TRUE(log.contains("preloadSound() -> file 'sounds/ship_engine/OMSE_044_03.ogg' not found"));
    boat->setPower(30);
    boat->setPower(0);
    EXPECT_TRUE(log.contains("preloadSound() -> file 'sounds/sub_engine/OMSE_045_01.ogg' not found"));
    EXPECT_TRUE(log.contains("preloadSound() -> file 'sounds/sub_engine/OMSE_045_03.ogg' not found"));
}

TEST_F(ShipPresentationTest, AHeardShipPingsAndASubmergedOneShowsItsHullToASubmergedPlayer) {
    Ship* own = make(kSubmarine, 0, Vec2(100, 100));
    // The HUD's depth pad of the player's boat finds no bubble picture in the test
    // resources.
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_bubble_20.png]");
    // The expected HUD message has to be announced before this call, which is what brings the
    // depth pad up.
    scene->setPlayerShipID(own->getLocalID());
    Ship* enemy = make(kSubmarine, 1, Vec2(400, 100));
    enemy->setAngle(30);
    // Depth counts as a shift down the world's y axis: at 12 the markers belong at 100 - 12 = 88,
    // the point worked out below.
    enemy->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    ASSERT_NE(enemy->getSonarEffect(), nullptr);
    ASSERT_NE(enemy->getSonarBodyEffect(), nullptr);
    EXPECT_EQ(enemy->getSonarEffect()->getLocalZOrder(), 9);
    EXPECT_FLOAT_EQ(enemy->getSonarEffect()->getScaleY(), 0.5f);
    // The flattening sits on the parent node and the rotation on the effect inside it, so the hull
    // shape turns first and is squashed to the isometric view afterwards. Both on one node would
    // not keep that order.
    EXPECT_FLOAT_EQ(enemy->getSonarBodyNode()->getScaleY(), 0.5f);
    EXPECT_EQ(enemy->getSonarBodyEffect()->getParent(), enemy->getSonarBodyNode());
    EXPECT_TRUE(enemy->getSonarEffect()->isEmissionPaused());

    scene->runTime = 20.0f;
    enemy->lateUpdate(0.0f);
    ASSERT_TRUE(enemy->isSonarVisible());
    const Vec2 point = scene->camera->worldToIsometry(Vec2(400, 88));
    EXPECT_FALSE(enemy->getSonarEffect()->isEmissionPaused()) << "the player is surfaced";
    EXPECT_EQ(enemy->getSonarEffect()->getPosition(), point);
    EXPECT_TRUE(enemy->getSonarBodyEffect()->isEmissionPaused());

    // Only the player's own state changes here, and the enemy's markers swap: the ping stops and
    // the hull shape takes over at the same point. Its rotation is the heading with the sign
    // turned, 30 giving -30.
    own->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    enemy->lateUpdate(0.0f);
    EXPECT_TRUE(enemy->getSonarEffect()->isEmissionPaused());
    EXPECT_FALSE(enemy->getSonarBodyEffect()->isEmissionPaused());
    EXPECT_EQ(enemy->getSonarBodyNode()->getPosition(), point);
    EXPECT_FLOAT_EQ(enemy->getSonarBodyEffect()->getRotation(), -30.0f);

    enemy->setWorldPosition(Vec2(1900, 900));
    enemy->lateUpdate(0.0f);
    EXPECT_TRUE(enemy->getSonarEffect()->isEmissionPaused()) << "out of hearing";
    EXPECT_TRUE(enemy->getSonarBodyEffect()->isEmissionPaused());
}

// Being on radar is worked out in lateUpdate(), so a refresh before it makes no echo even though
// the enemy's position is already set. At 1400 the enemy lies beyond a destroyer's 1000 of plain
// sight.
TEST_F(ShipPresentationTest, ARadarRefreshEchoesOnlyShipsOnRadar) {
    make(kDestroyer, 0, Vec2(100, 100));
    Ship* enemy = make(kDestroyer, 1, Vec2(1500, 100));
    scene->runTime = 20.0f;
    enemy->refreshRadarEffect();
    EXPECT_TRUE(radarEchoes().empty()) << "not yet on radar";
    enemy->lateUpdate(0.0f);
    ASSERT_TRUE(enemy->isRadarVisible());
    enemy->refreshRadarEffect();
    const std::vector<engine::ParticleSystem*> echoes = radarEchoes();
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0]->getPosition(), scene->camera->worldToIsometry(Vec2(1500, 100)));
    EXPECT_EQ(echoes[0]->getLocalZOrder(), 9);
    EXPECT_FLOAT_EQ(echoes[0]->getScaleY(), 0.5f);
    // One second runs past the 0.5 s duration and the echo leaves the layer. The pointer in echoes
    // must not be used after this, so the layer is searched anew.
    echoes[0]->update(1.0f);
    EXPECT_TRUE(radarEchoes().empty()) << "one shot";
}

// The icon has two phases run by the action manager: a rise of 80 over the given 2 seconds at full
// opacity, then a short fade that ends with the bubble taking itself out of the layer.
TEST_F(ShipPresentationTest, AnIconRisesOverTheShipAndFadesAway) {
    map_files::png(resources, "icons.png", 40, 20);
    resources.write("icons.plist", map_files::atlas({"menu_bubble_20.png", "skill_icon.png"}));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("icons.plist");
    Ship* ship = make(kDestroyer, 0, Vec2(500, 300));
    const size_t before = scene->worldLayer2d->getChildrenCount();
    ship->addIconOnShip("skill_icon.png", 2.0f);
    ASSERT_EQ(scene->worldLayer2d->getChildrenCount(), before + 1);
    // The count has just grown by one, so the last child is the new bubble.
    engine::Node* bubble = scene->worldLayer2d->getChildren().back();
    EXPECT_EQ(bubble->getLocalZOrder(), 100);
    EXPECT_EQ(bubble->getContentSize(), engine::Size(36, 36));
    ASSERT_EQ(bubble->getChildrenCount(), 1u);
    // The icon is scaled to 32 whatever its picture's size, which leaves 4 of the bubble's 36 as
    // border.
    EXPECT_FLOAT_EQ(bubble->getChildren()[0]->getContentSize().width * bubble->getChildren()[0]->getScaleX(), 32.0f);
    const Vec2 start = scene->camera->worldToIsometry(Vec2(500, 300)) + Vec2(0, 40);
    EXPECT_EQ(bubble->getPosition(), start);
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    // The test steps the actions by hand; a target that is still paused would be passed over by
    // update() and the bubble would stay where it is.
    actions->resumeTarget(bubble);
    actions->update(2.0f);
    EXPECT_NEAR(bubble->getPosition().y, start.y + 80.0f, 1e-3);
    // The sideways drift is only limited to 20 either way, so no exact x may be expected.
    EXPECT_LE(std::fabs(bubble->getPosition().x - start.x), 20.0f);
    EXPECT_EQ(bubble->getOpacity(), 255);
    actions->update(0.6f);
    EXPECT_EQ(scene->worldLayer2d->getChildrenCount(), before) << "faded and gone";
}

} // namespace
