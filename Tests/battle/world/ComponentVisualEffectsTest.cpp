/*
 * Checks the wakes, funnel smoke and fires that a ship shows, by changing the ship and reading
 * back the particle nodes of its effects. Most tests set speed, power, health or diving state and
 * then call update(0.0f), since these effects follow the ship's present state and need no time to
 * pass. Sight is different: it is worked out in the ship's lateUpdate(), and the fading runs as
 * actions that the test advances itself. Expected places go through the scene's camera, because
 * the effects are placed in screen coordinates while ships move in world coordinates.
 */
#include "battle/world/ComponentVisualEffects.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ParticleSystemQuadPause.h"
#include "battle/view/ParticleWake.h"
#include "battle/view/Water3D.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kDestroyer = 1001;
constexpr int kLightCruiser = 1002;
constexpr int kBattleship = 1004;
constexpr int kSubmarine = 1006;
constexpr int kBattery = 1007;
constexpr int kGarrison = 1008;
constexpr int kTransport = 1009;

// A particle file of the designer's keys with a duration and a rate of its own.
std::string particleFile(float duration, float rate) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           " <key>duration</key><real>" +
           std::to_string(duration) + "</real>\n <key>emissionRate</key><real>" + std::to_string(rate) +
           "</real>\n <key>maxParticles</key><integer>40</integer>\n"
           " <key>particleLifespan</key><real>2</real>\n</dict>\n</plist>\n";
}

// Adds the fire particle files and a scene to BattleFixture. Ships are made through the scene's
// ship cache and taken away through it, so the tests hold plain pointers.
class ComponentVisualEffectsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* name : {"ship_damaged_big_smoke", "ship_damaged_big_fire", "ship_damaged_1", "ship_damaged_2",
                                 "ship_damaged_3"}) {
            // Written before the scene and any ship exist, so that a ship which starts to burn
            // finds its files.
            resources.write(std::string("pd_particle/") + name + ".plist", particleFile(-1.0f, 10.0f));
        }
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use the
        // scene without checking it.
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    // The default position of (500, 300) is written into many expected values below; changing it
    // here means changing them too.
    Ship* make(int serial, int team = 0, const Vec2& position = Vec2(500, 300)) {
        Ship* ship = ships->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    Vec2 screen(const Vec2& world) const { return scene->camera->worldToIsometry(world); }

    // Keeps the order of getFires(), so a comparison checks which fires burn and also their order.
    static std::vector<std::string> fireFiles(const ComponentVisualEffects* effects) {
        std::vector<std::string> files;
        for (const engine::ParticleSystem* fire : effects->getFires()) {
            files.push_back(fire->getFile());
        }
        return files;
    }

    ShipCache* ships = nullptr;
};

TEST_F(ComponentVisualEffectsTest, WakesBrightenWithSpeedAndPointAstern) {
    Ship* ship = make(kDestroyer);
    ship->setAngle(0);
    ComponentVisualEffects* effects = ship->getVisualEffects();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(effects->getFrontWake(), nullptr);
    EXPECT_FLOAT_EQ(effects->getFrontWake()->getWidth(), 40.0f + 60.0f) << "breadth + 60";
    EXPECT_EQ(effects->getFrontWake()->getParent(), scene->water->getWakeNode());
    EXPECT_EQ(effects->getFrontWake()->getLocalZOrder(), 2);
    // Intensity is the speed without its sign divided by 8, at most 1: 4 and -4 give 0.5, and 12
    // gives 1. Sailing astern turns the wake by 180, from 270 to 450, which is not wrapped. A
    // stopped ship keeps the forward angle but has its front wake on the side used for sailing
    // astern.
    struct Case {
        float speed;
        float intensity;
        float angle;
        float bowSide;
    };
    // Heading 0 sails along +y: the wake points down the map (90 + 180), astern up it.
    const Case cases[] = {{0, 0, 270, -1}, {4, 0.5f, 270, 1}, {8, 1, 270, 1}, {12, 1, 270, 1}, {-4, 0.5f, 450, -1}};
    // All cases use the same ship, so each update() also has to undo what the case before it left
    // behind.
    for (const Case& c : cases) {
        ship->setSpeed(c.speed);
        effects->update(0.0f);
        const engine::Color4F& front = effects->getFrontWake()->getParticles()->getStartColor();
        const engine::Color4F& back = effects->getBackWake()->getParticles()->getEndColor();
        EXPECT_FLOAT_EQ(front.r, c.intensity) << c.speed;
        EXPECT_FLOAT_EQ(front.a, c.intensity) << c.speed;
        EXPECT_FLOAT_EQ(back.g, c.intensity) << c.speed;
        // The end colour of the back wake brightens with speed, but its alpha stays 0, so the
        // particles always fade out.
        EXPECT_FLOAT_EQ(back.a, 0.0f) << c.speed;
        EXPECT_NEAR(effects->getFrontWake()->getParticles()->getAngle(), c.angle, 1e-3) << c.speed;
        EXPECT_NEAR(effects->getBackWake()->getParticles()->getAngle(), c.angle, 1e-3) << c.speed;
        // The front wake lies 0.8 * 50 = 40 units from the ship's centre, on the side it is moving
        // to: y = 340 ahead and 260 astern.
        const Vec2 front2 = screen(Vec2(500, 300 + c.bowSide * 0.8f * 50.0f));
        EXPECT_NEAR(effects->getFrontWake()->getParticles()->getPosition().x, front2.x, 1e-3) << c.speed;
        // The wake's particles use a y twice that of the screen, so the camera's result has to be
        // doubled.
        EXPECT_NEAR(effects->getFrontWake()->getParticles()->getPosition().y, 2.0f * front2.y, 1e-3) << c.speed;
        // The back wake stays 25 units behind the centre whichever way the ship sails.
        const Vec2 back2 = screen(Vec2(500, 300 - 25.0f));
        EXPECT_NEAR(effects->getBackWake()->getParticles()->getPosition().y, 2.0f * back2.y, 1e-3) << c.speed;
    }
}

TEST_F(ComponentVisualEffectsTest, OnlyShipsWithFunnelsSmoke) {
    struct Case {
        int serial;
        bool smoke;
    };
    for (const Case& c : {Case{kDestroyer, true}, Case{kTransport, true}, Case{kSubmarine, false},
                          Case{kBattery, false}, Case{kGarrison, false}}) {
        // A ship without funnels has a null smoke pointer, so code that uses it must check first.
        ParticleSystemQuadPause* smoke = make(c.serial)->getVisualEffects()->getFunnelSmoke();
        EXPECT_EQ(smoke != nullptr, c.smoke) << c.serial;
        if (smoke) {
            EXPECT_EQ(smoke->getTotalParticles(), 150);
            EXPECT_EQ(smoke->getTextureFile(), "particles/particleTexture.png");
            EXPECT_FLOAT_EQ(smoke->getStartColorVar().r, 0.02f);
            EXPECT_FLOAT_EQ(smoke->getEndColor().a, 0.0f);
            EXPECT_TRUE(smoke->isEmissionPaused()) << "a ship starts with its engine stopped";
            // The smoke hangs in the world layer, unlike the wakes, which belong to the water's
            // own node.
            EXPECT_EQ(smoke->getParent(), scene->worldLayer2d);
            EXPECT_EQ(smoke->getLocalZOrder(), 100);
        }
    }
}

TEST_F(ComponentVisualEffectsTest, SmokeStartsAtElevenPercentPowerAndDriftsWithTheHeading) {
    Ship* ship = make(kDestroyer);
    ship->setAngle(0);
    ComponentVisualEffects* effects = ship->getVisualEffects();
    ParticleSystemQuadPause* smoke = effects->getFunnelSmoke();
    ASSERT_NE(smoke, nullptr);
    // Ten is the last power without smoke and eleven the first with it, so the two calls pin both
    // sides of the limit.
    ship->setPower(10);
    effects->update(0.0f);
    EXPECT_TRUE(smoke->isEmissionPaused());
    ship->setPower(11);
    effects->update(0.0f);
    EXPECT_FALSE(smoke->isEmissionPaused());
    // At power 11 the rate of 0.55 and the size of 5.5 match 0.05 and 0.5 for each point of power.
    EXPECT_FLOAT_EQ(smoke->getEmissionRate(), 0.55f);
    EXPECT_FLOAT_EQ(smoke->getStartSize(), 5.5f);
    EXPECT_EQ(smoke->getGravity(), Vec2(30, 0)) << "30 x the heading's y";
    // The smoke rises 20 units behind the ship's centre, at y = 280, and is then lifted by 20 on
    // the screen. The lift is added after the projection.
    EXPECT_EQ(smoke->getPosition(), screen(Vec2(500, 280)) + Vec2(0, 20));
    // The sign counts, not the amount: 50 would be more than enough ahead.
    ship->setPower(-50);
    effects->update(0.0f);
    EXPECT_TRUE(smoke->isEmissionPaused()) << "astern the funnels do not show";
}

TEST_F(ComponentVisualEffectsTest, BadlyDamagedShipsBurnByTheirClassUntilRepaired) {
    struct Case {
        int serial;
        std::vector<std::string> files;
    };
    // The lists are in the order in which the fires are made, which for the cruiser runs from 3
    // down to 1.
    const Case cases[] = {
        {kLightCruiser,
         {"pd_particle/ship_damaged_3.plist", "pd_particle/ship_damaged_2.plist", "pd_particle/ship_damaged_1.plist"}},
        {kBattleship, {"pd_particle/ship_damaged_big_smoke.plist", "pd_particle/ship_damaged_big_fire.plist"}},
    };
    for (const Case& c : cases) {
        Ship* ship = make(c.serial);
        ComponentVisualEffects* effects = ship->getVisualEffects();
        // Together with the 0.26 below this encloses the limit, at about a quarter of the full
        // health.
        ship->setHealth(ship->getTotalHealth() * 0.24f);
        effects->update(0.0f);
        EXPECT_EQ(fireFiles(effects), c.files) << c.serial;
        for (const engine::ParticleSystem* fire : effects->getFires()) {
            EXPECT_EQ(fire->getParent(), scene->worldLayer2d);
            EXPECT_EQ(fire->getPosition(), screen(Vec2(500, 300)) + Vec2(0, 10));
        }
        // update() runs every frame, so a ship that already burns must not get another set of
        // fires.
        effects->update(0.0f);
        EXPECT_EQ(effects->getFires().size(), c.files.size()) << "made once";
        // Taken while the fires burn. The later count must be lower by exactly their number, which
        // shows that they left the layer and not only the list.
        const size_t before = scene->worldLayer2d->getChildrenCount();
        ship->setHealth(ship->getTotalHealth() * 0.26f);
        effects->update(0.0f);
        EXPECT_TRUE(effects->getFires().empty()) << c.serial;
        EXPECT_EQ(scene->worldLayer2d->getChildrenCount(), before - c.files.size());
    }
}

TEST_F(ComponentVisualEffectsTest, ASubmergedBoatBurnsOnlyOnceItSurfaces) {
    Ship* boat = make(kSubmarine);
    // Health is already low enough for a fire, so only the diving state holds it back. The state
    // is looked at again in each update(), and the fires start without any new damage.
    boat->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    ComponentVisualEffects* effects = boat->getVisualEffects();
    boat->setHealth(boat->getTotalHealth() * 0.2f);
    effects->update(0.0f);
    EXPECT_TRUE(effects->getFires().empty());
    boat->setSubmarineState(SUBMARINE_SURFACED, 0.0f);
    effects->update(0.0f);
    EXPECT_EQ(effects->getFires().size(), 3u);
}

TEST_F(ComponentVisualEffectsTest, MissingFireFilesAreLookedForOnceABout) {
    // Takes away one of the cruiser's three files before the ship is made; the other two fires
    // must still burn.
    std::filesystem::remove(resources.file("pd_particle/ship_damaged_2.plist"));
    Ship* ship = make(kLightCruiser);
    ship->setHealth(ship->getTotalHealth() * 0.2f);
    LogCapture log;
    // Without a note that the file was already tried, each of the three frames would look for it
    // and log again.
    for (int frame = 0; frame < 3; ++frame) {
        ship->getVisualEffects()->update(0.0f);
    }
    int missing = 0;
    for (const std::string& line : log.lines()) {
        // The comparison yields 0 or 1, so this counts the matching lines.
        missing += line == "ParticleSystem::initWithFile() -> file not found [pd_particle/ship_damaged_2.plist]";
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(ship->getVisualEffects()->getFires().size(), 2u);
}

TEST_F(ComponentVisualEffectsTest, AShipLeavingSightFadesItsWakesAndSmokeOutOverTwoSeconds) {
    // This ship of team 0 provides the sight. The enemy is about 447 units away at first, about
    // 1970 after its move, and 50 when it comes back.
    make(kDestroyer, 0, Vec2(100, 100));
    Ship* enemy = make(kDestroyer, 1, Vec2(500, 300));
    ComponentVisualEffects* effects = enemy->getVisualEffects();
    enemy->lateUpdate(0.0f);
    EXPECT_TRUE(effects->isShown());
    scene->runTime = 20.0f;
    enemy->setWorldPosition(Vec2(1900, 900));
    enemy->lateUpdate(0.0f);
    ASSERT_FALSE(enemy->isVisible());
    EXPECT_FALSE(effects->isShown());
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    std::vector<engine::Node*> nodes{effects->getFrontWake()->getParticles(), effects->getBackWake()->getParticles(),
                                     effects->getFunnelSmoke()};
    // The actions are resumed by hand, because the action manager does not advance those of a
    // paused node.
    for (engine::Node* node : nodes) {
        actions->resumeTarget(node);
    }
    actions->update(1.0f);
    // Half of the two seconds has passed, so the opacity is half of 255; the tolerance covers the
    // rounding of 127.5.
    EXPECT_NEAR(effects->getFrontWake()->getParticles()->getOpacity(), 127, 1);
    actions->update(1.0f);
    for (engine::Node* node : nodes) {
        EXPECT_EQ(node->getOpacity(), 0) << node->getDescription();
    }
    enemy->setWorldPosition(Vec2(150, 100));
    enemy->lateUpdate(0.0f);
    EXPECT_TRUE(effects->isShown()) << "back in sight";
}

TEST_F(ComponentVisualEffectsTest, DisablingHidesTheWakesAndSmoke) {
    Ship* ship = make(kDestroyer);
    // The ship passes its state on to the effects, which hide their nodes but keep them, so
    // enabling the ship again needs no new ones.
    ship->setEnabled(false);
    ComponentVisualEffects* effects = ship->getVisualEffects();
    EXPECT_FALSE(effects->isEnabled());
    EXPECT_FALSE(effects->getFrontWake()->isVisible());
    EXPECT_FALSE(effects->getBackWake()->isVisible());
    EXPECT_FALSE(effects->getFunnelSmoke()->isVisible());
    ship->setEnabled(true);
    EXPECT_TRUE(effects->getFunnelSmoke()->isVisible());
}

TEST_F(ComponentVisualEffectsTest, APastWakeIsTenSecondsOfSailingInHalfSecondSteps) {
    Ship* ship = make(kDestroyer);
    ship->setAngle(0);
    ComponentVisualEffects* effects = ship->getVisualEffects();
    effects->createWakeInPastTimeWithSpeed(6.0f);
    ParticleWake* wake = effects->getFrontWake();
    // Steps of half a second from 10 s ago up to now, both ends included, make 21 steps, so the
    // time emitted is 10.5 s and not 10.
    EXPECT_FLOAT_EQ(wake->getParticles()->getEmittedTime(), 21 * 0.5f);
    // Speed 6 would give 6 / 8 = 0.75 in update(); the wake laid for the past is drawn at full
    // strength.
    EXPECT_FLOAT_EQ(wake->getParticles()->getStartColor().a, 1.0f);
    EXPECT_NEAR(wake->getParticles()->getAngle(), 270.0f, 1e-3);
    // The last step stands where the ship's bow is now.
    const Vec2 bow = screen(Vec2(500, 300 + 40));
    EXPECT_NEAR(wake->getParticles()->getPosition().x, bow.x, 1e-3);
    EXPECT_NEAR(wake->getParticles()->getPosition().y, 2.0f * bow.y, 1e-3);
    // A negative speed lays the wake for sailing astern, with the same angle of 450 that update()
    // gives.
    effects->createWakeInPastTimeWithSpeed(-3.0f);
    EXPECT_NEAR(wake->getParticles()->getAngle(), 450.0f, 1e-3);
}

TEST_F(ComponentVisualEffectsTest, ResetMakesNewEffectsAndDeletingRemovesThem) {
    Ship* ship = make(kDestroyer);
    ParticleWake* oldWake = ship->getVisualEffects()->getFrontWake();
    // Retained so that the wake outlives the reset and its parent can be read afterwards. It also
    // keeps its address from being used again, without which comparing the pointers would prove
    // nothing.
    oldWake->retain();
    // Disabled before the reset, to show that the new effects take over the ship's state instead
    // of starting enabled.
    ship->setEnabled(false);
    ship->resetVisualControl();
    ASSERT_NE(ship->getVisualEffects(), nullptr);
    EXPECT_NE(ship->getVisualEffects()->getFrontWake(), oldWake);
    EXPECT_FALSE(ship->getVisualEffects()->isEnabled()) << "enabled as the ship is alive";
    EXPECT_EQ(oldWake->getParent(), nullptr) << "the old wakes left";
    // Fetched again, since the reset replaced the effects and pointers taken from the old ones no
    // longer belong to the ship.
    ParticleWake* newWake = ship->getVisualEffects()->getFrontWake();
    newWake->retain();
    EXPECT_EQ(newWake->getParent(), scene->water->getWakeNode());
    // The ship and its effects are gone after this line; only the reference taken above keeps the
    // wake readable.
    ships->deleteShipByID(ship->getLocalID());
    EXPECT_EQ(newWake->getParent(), nullptr);
    oldWake->release();
    newWake->release();
}

} // namespace
