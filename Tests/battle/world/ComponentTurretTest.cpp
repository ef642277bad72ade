// One weapon mount: reloading, turning within its limits, firing requests and the
// projectiles of each kind of shot. Gun 4031 turns 12.5 degrees a second, so one step
// of 0.1 s turns 1.25 degrees.
#include "battle/world/ComponentTurret.h"

#include "../MapFiles.h"
#include "../WeaponsFixture.h"
#include "LogCapture.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/Ship.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "foundation/Zarezaduv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace {

using engine::Vec2;

// Owns the mounts a test builds and steps them by hand through update(). Shots that leave a mount
// are read back from launches(), which keeps growing through a test, so a test that fires several
// times has to note the size beforehand.
class ComponentTurretTest : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        // The sample data have no shot sounds.
        LogCapture::expect(std::regex(R"(.*sounds/(gun|torpedo|mine)_fire/OMSE_0\d\d_0\d\.ogg.*)"));
    }

    // The returned pointer stays good when more mounts are added: the vector may move its
    // unique_ptrs, but not the turrets they point to.
    ComponentTurret* mount(Ship* ship, const TurretData& data) {
        mounts.push_back(std::make_unique<ComponentTurret>(ship, data));
        return mounts.back().get();
    }

    ComponentTurret* mount(Ship* ship, int weapon) { return mount(ship, mountData(ship, weapon)); }

    // Runs the mount for `seconds` in steps of 0.1 s, calling `each` after every step.
    template <typename F> static void run(ComponentTurret* turret, float seconds, F each) {
        // Rounded rather than cut off, because a product such as seconds * 10 may land just under
        // a whole number and would lose a step. One second gives 10 steps.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10.0f)); ++i) {
            turret->update(0.1f);
            each();
        }
    }
    static void run(ComponentTurret* turret, float seconds) {
        run(turret, seconds, [] {});
    }

    // As a member of the derived class this is destroyed before the members of WeaponsFixture.
    std::vector<std::unique_ptr<ComponentTurret>> mounts;
};

// ---- Weapon data and reload.

TEST_F(ComponentTurretTest, WeaponDataGiveClassAndParameters) {
    // The class follows from the mount and the ship as well as the weapon. The same kGun is
    // primary by default and secondary with driveFlag 1; the same kTorpedoes3 is secondary on the
    // destroyer, primary on the submarine and a stern tube there with controlFlag 1.
    Ship* destroyer = make(kDestroyer);
    ComponentTurret* gun = mount(destroyer, kGun);
    EXPECT_EQ(gun->getWeaponClass(), WEAPON_CLASS_PRIMARY_GUN);
    EXPECT_FALSE(gun->isLauncher());
    EXPECT_EQ(gun->getBarrelCount(), 2);
    EXPECT_FLOAT_EQ(gun->getReloadTime(), 6.5f);
    EXPECT_FLOAT_EQ(gun->getMuzzleSpeed(), 800.0f);
    EXPECT_EQ(gun->getFireSound(), "sounds/gun_fire/OMSE_001_01.ogg");
    // Before any aim is set, the mount is laid at half of its maximum range.
    EXPECT_FLOAT_EQ(gun->getTargetDistance(), gun->getMaximumRange() * 0.5f);

    TurretData secondary = mountData(destroyer, kGun, 1);
    secondary.driveFlag = 1;
    EXPECT_EQ(mount(destroyer, secondary)->getWeaponClass(), WEAPON_CLASS_SECONDARY_GUN);
    EXPECT_EQ(mount(destroyer, kHedgehog)->getWeaponClass(), WEAPON_CLASS_HEDGEHOG);

    ComponentTurret* torpedoes = mount(destroyer, kTorpedoes3);
    EXPECT_TRUE(torpedoes->isLauncher());
    EXPECT_EQ(torpedoes->getWeaponClass(), WEAPON_CLASS_SECONDARY_TORPEDO);
    // Torpedo speed is given in knots and used in world units a second: 40 becomes 50, a factor of
    // 1.25.
    EXPECT_FLOAT_EQ(torpedoes->getMuzzleSpeed(), 50.0f) << "40 knots";
    EXPECT_FLOAT_EQ(torpedoes->getRange(), 1200.0f);
    EXPECT_EQ(torpedoes->getFireSound(), "sounds/torpedo_fire/OMSE_010_01.ogg");
    EXPECT_EQ(mount(destroyer, kMines)->getWeaponClass(), WEAPON_CLASS_MINE);

    Ship* boat = make(kSubmarine);
    TurretData stern = mountData(boat, kTorpedoes3);
    stern.controlFlag = 1;
    EXPECT_EQ(mount(boat, kTorpedoes3)->getWeaponClass(), WEAPON_CLASS_PRIMARY_TORPEDO);
    EXPECT_EQ(mount(boat, stern)->getWeaponClass(), WEAPON_CLASS_STERN_TORPEDO);
    // The launcher is the one that gave OMSE_010_01 on the destroyer, so the last number of the
    // sound depends on more than the weapon.
    EXPECT_EQ(mount(boat, kTorpedoes3)->getFireSound(), "sounds/torpedo_fire/OMSE_010_03.ogg");
}

TEST_F(ComponentTurretTest, AReloadTimeOfZeroIsNeverReady) {
    ComponentTurret* gun = mount(make(kDestroyer), kGun);
    // Zero means that the mount never reloads, not that it reloads at once. The reload fraction
    // stays at 0 instead of dividing by zero.
    gun->applyInitialState(VariantMap{{"timeReload", Variant(0)}});
    // Checked after each of the 300 steps, well past the gun's usual 6.5 s. An ASSERT inside the
    // lambda leaves only the lambda, so a failure does not end the run.
    run(gun, 30.0f, [&] { ASSERT_FALSE(gun->isReady()); });
    EXPECT_FLOAT_EQ(gun->getReloadPercent(), 0.0f);
    EXPECT_FALSE(gun->isReloaded());
}

TEST_F(ComponentTurretTest, ASecondaryGunWaitsOneSecondLongerThanItsFractionShows) {
    Ship* destroyer = make(kDestroyer);
    TurretData data = mountData(destroyer, kGun);
    data.driveFlag = 1;
    ComponentTurret* gun = mount(destroyer, data);
    // The start state gives the reload time in hundredths of a second: 200 is 2 s.
    gun->applyInitialState(VariantMap{{"timeReload", Variant(200)}});
    EXPECT_FLOAT_EQ(gun->getReloadTime(), 2.0f);
    // The mount starts loaded, but a secondary gun is ready only after its extra second, so that
    // second has to pass before the first shot.
    gun->update(1.0f);
    ASSERT_TRUE(gun->isReady());
    gun->makeFireDirectly();
    EXPECT_FALSE(gun->isReady());

    // Two seconds fill the fraction to 1, and isReloaded() goes by the fraction alone. isReady()
    // also counts the extra second, so code that decides about firing must ask isReady().
    gun->update(2.0f);
    EXPECT_FLOAT_EQ(gun->getReloadPercent(), 1.0f);
    EXPECT_TRUE(gun->isReloaded());
    EXPECT_FALSE(gun->isReady()) << "2 s after the shot";
    gun->update(1.0f);
    EXPECT_TRUE(gun->isReady()) << "3 s after the shot";
}

TEST_F(ComponentTurretTest, AStartStateWeaponReplacesTheMountsWeapon) {
    ComponentTurret* turret = mount(make(kDestroyer), kGun);
    // Both keys come in one state: the reload time given there holds for the new weapon, in place
    // of that weapon's own value, and 500 becomes 5 s.
    turret->applyInitialState(VariantMap{{"weaponTRVQ", Variant(kTorpedoes3)}, {"timeReload", Variant(500)}});
    EXPECT_EQ(turret->getWeaponTRVQ(), kTorpedoes3);
    EXPECT_TRUE(turret->isLauncher());
    EXPECT_FLOAT_EQ(turret->getReloadTime(), 5.0f);
    EXPECT_TRUE(turret->isReloaded()) << "a mount starts loaded";
}

// ---- Turning.

TEST_F(ComponentTurretTest, AForwardMountNeverTurnsThroughItsStern) {
    // Yaws are in degrees from the bow, so the stern is at 180. Each case gives the first step,
    // which shows the direction chosen, and the arc that has to stay untouched on the way.
    struct Case {
        float from;
        float to;
        float firstStep;
        // The yaws strictly between these are never passed.
        float avoidedFrom;
        // The avoided arc ends half a degree inside the start and the aim, so standing on either
        // of them does not count as entering it.
        float avoidedTo;
    };
    // From 350 to 10 the short way leads over the bow, and the gun takes it: 350 + 1.25 = 351.25.
    // From 170 to 190 the short way would be 20 degrees over the stern, so the gun turns back, 170
    // - 1.25 = 168.75, and goes 340 degrees round by the bow.
    for (const Case& c : {Case{350.0f, 10.0f, 351.25f, 10.5f, 349.5f}, Case{170.0f, 190.0f, 168.75f, 170.5f, 189.5f}}) {
        ComponentTurret* gun = mount(make(kDestroyer), kGun);
        gun->setYaw(c.from);
        gun->setTarget(c.to, 500.0f);
        ASSERT_FLOAT_EQ(gun->getTargetYaw(), c.to);
        gun->update(0.1f);
        EXPECT_NEAR(gun->getYaw(), c.firstStep, 1e-3f) << c.from << " to " << c.to;
        bool throughZero = false;
        // The long way of 340 degrees takes 27.2 s at 12.5 degrees a second, so 40 s are enough
        // for both cases. The yaw is looked at after every step because the end position alone
        // would not tell which way the gun went.
        run(gun, 40.0f, [&] {
            const float yaw = gun->getYaw();
            EXPECT_FALSE(yaw > c.avoidedFrom && yaw < c.avoidedTo) << c.from << " to " << c.to << " at " << yaw;
            // The window around the bow is 2 degrees wide and a step is 1.25, so a gun passing the
            // bow cannot jump over it unseen.
            throughZero = throughZero || yaw < 1.0f || yaw > 359.0f;
        });
        EXPECT_TRUE(throughZero) << c.from << " to " << c.to;
        // The last step is cut to what is left, so the gun stops on its aim instead of swinging
        // around it.
        EXPECT_FLOAT_EQ(gun->getYaw(), c.to);
        EXPECT_TRUE(gun->isOnTarget());
    }
}

TEST_F(ComponentTurretTest, MountsAreHeldAtTheirTraverseLimits) {
    struct Case {
        int controlFlag;
        int mountFlag;
        int limitA;
        int limitB;
        float from;
        float wanted;
        float held;
    };
    // With mountFlag 3 the limits 30 and 150 hold on both sides, mirrored as 360 - 150 = 210 and
    // 360 - 30 = 330. A gun at 270 can therefore turn between 210 and 330 and is stopped at 210 on
    // its way to 200.
    const Case cases[] = {
        {1, 0, 120, 240, 180.0f, 300.0f, 240.0f}, // an aft gun
        {0, 3, 30, 150, 270.0f, 200.0f, 210.0f},  // both sides, leaving the rear arc forward
        {0, 3, 30, 150, 270.0f, 340.0f, 330.0f},  // ... and aft
        {0, 3, 30, 150, 90.0f, 160.0f, 150.0f},   // leaving the front arc
    };
    for (const Case& c : cases) {
        Ship* destroyer = make(kDestroyer);
        TurretData data = mountData(destroyer, kGun);
        data.controlFlag = c.controlFlag;
        data.mountFlag = c.mountFlag;
        // The drive and angle limits get the same values, so the result does not depend on which
        // pair stops the turn.
        data.driveLimitA = data.angleLimitA = c.limitA;
        data.driveLimitB = data.angleLimitB = c.limitB;
        ComponentTurret* gun = mount(destroyer, data);
        gun->setYaw(c.from);
        gun->setTarget(c.wanted, 500.0f);
        // The widest turn here is the 60 degrees from 180 to 240, which takes 4.8 s. After 20 s a
        // gun short of its aim is held, not late.
        run(gun, 20.0f);
        EXPECT_FLOAT_EQ(gun->getYaw(), c.held) << "towards " << c.wanted;
        // The mount stands still but is not on target, so standing still must not be taken for
        // being laid on the aim.
        EXPECT_FALSE(gun->isOnTarget()) << "towards " << c.wanted;
    }
}

TEST_F(ComponentTurretTest, ATorpedoMountAskedOutsideItsLimitsWantsTheNearestLimit) {
    struct Case {
        int controlFlag;
        int limitA;
        int limitB;
        float wanted;
        float limit;
    };
    // With controlFlag 0 the limits 60 and 300 enclose the arc over the bow, so 20 is allowed, 100
    // goes back to 60 and 250 goes up to 300. With controlFlag 1 the arc 150 to 210 lies over the
    // stern.
    const Case cases[] = {{0, 60, 300, 100.0f, 60.0f},
                          {0, 60, 300, 250.0f, 300.0f},
                          {0, 60, 300, 20.0f, 20.0f},
                          {1, 150, 210, 90.0f, 150.0f},
                          {1, 150, 210, 270.0f, 210.0f}};
    for (const Case& c : cases) {
        Ship* boat = make(kSubmarine);
        TurretData data = mountData(boat, kTorpedoes3);
        data.controlFlag = c.controlFlag;
        data.driveLimitA = c.limitA;
        data.driveLimitB = c.limitB;
        ComponentTurret* launcher = mount(boat, data);
        // There is no update() here: the aim itself is moved to the limit at once, before the
        // mount starts to turn.
        launcher->setTarget(c.wanted, 300.0f);
        EXPECT_FLOAT_EQ(launcher->getTargetYaw(), c.limit) << "asked for " << c.wanted;
    }
}

// ---- Fire requests.

TEST_F(ComponentTurretTest, ASubmarineAtPeriscopeDepthFiresTorpedoesButNotGuns) {
    // Both mounts are brought to readiness first, so that the gun's refusal can only come from the
    // depth of the boat.
    Ship* boat = make(kSubmarine);
    boat->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    ComponentTurret* gun = mount(boat, mountData(boat, kGun, 0));
    ComponentTurret* launcher = mount(boat, mountData(boat, kTorpedoes3, 1));
    // A submarine's gun is a secondary gun: one second more.
    gun->update(1.1f);
    launcher->update(0.1f);
    ASSERT_TRUE(gun->isReady());
    // A refusal returns false and launches nothing, unlike a request that has to wait, which
    // returns true.
    EXPECT_FALSE(gun->setFire());
    EXPECT_TRUE(launches().empty());
    EXPECT_TRUE(launcher->setFire());
    EXPECT_EQ(launches().size(), 3u);
}

TEST_F(ComponentTurretTest, BeyondItsRangeAGunWaitsAndALauncherFiresAtItsRange) {
    Ship* destroyer = make(kDestroyer);
    ComponentTurret* gun = mount(destroyer, kGun);
    // The range is read from the gun instead of written out, so the aim stays 500 too far when the
    // weapon data change.
    const float far = gun->getRange() + 500.0f;
    gun->setTarget(0.0f, far);
    gun->update(0.1f);
    EXPECT_FLOAT_EQ(gun->getTargetDistance(), far) << "not clamped";
    // True means that the request was accepted, not that a shot has left. Here it stays pending
    // because the aim is out of range.
    EXPECT_TRUE(gun->setFire());
    EXPECT_TRUE(gun->isFirePending());
    run(gun, 1.0f);
    EXPECT_TRUE(gun->isFirePending());
    EXPECT_TRUE(launches().empty());
    // The new aim is within range, yet the old request does not carry over to it: after
    // setTarget() a caller has to ask for fire again.
    gun->setTarget(0.0f, 1000.0f);
    EXPECT_FALSE(gun->isFirePending()) << "a new aim drops the request";

    ComponentTurret* launcher = mount(destroyer, kTorpedoes3);
    launcher->setTarget(0.0f, launcher->getRange() + 500.0f);
    // A launcher's aim is cut to one unit inside its range: with a range of 1200, an aim at 1700
    // becomes 1199. The request then does not have to wait.
    EXPECT_FLOAT_EQ(launcher->getTargetDistance(), launcher->getRange() - 1.0f);
    launcher->update(0.1f);
    EXPECT_TRUE(launcher->setFire());
    EXPECT_EQ(launches().size(), 3u);
}

TEST_F(ComponentTurretTest, APendingRequestFiresOnceTheMountIsOnTarget) {
    ComponentTurret* gun = mount(make(kDestroyer), kGun);
    gun->setTarget(10.0f, 1000.0f);
    // One step covers 1.25 of the 10 degrees and also lets the mount take note of its readiness,
    // so only the turn holds the shot back.
    gun->update(0.1f);
    ASSERT_FALSE(gun->isOnTarget());
    EXPECT_TRUE(gun->setFire());
    EXPECT_TRUE(gun->isFirePending());
    // Ten degrees take eight steps of 1.25, one above and seven of the ten made here. The pending
    // request then fires inside update(), with no second setFire().
    run(gun, 1.0f);
    EXPECT_FALSE(gun->isFirePending());
    ASSERT_EQ(launches().size(), 2u);
    // Firing from a pending request starts the reload just as a direct shot does.
    EXPECT_FALSE(gun->isReady());
}

TEST_F(ComponentTurretTest, ThePlayersMountFiresThroughTheController) {
    Ship* destroyer = make(kDestroyer);
    // Only this sets the mount apart from those in the other tests: its ship is now the player's.
    scene->setPlayerShipID(destroyer->getLocalID());
    RecordingController controller;
    ComponentTurret* gun = mount(destroyer, mountData(destroyer, kGun, 3));
    gun->update(0.1f);
    EXPECT_TRUE(gun->setFire());
    // The controller is given the index of the mount, the 3 passed to mountData(). No shell leaves
    // here, although setFire() reports success.
    EXPECT_EQ(controller.turretFires, std::vector<int>{3});
    EXPECT_TRUE(launches().empty());
}

// ---- Shots.

TEST_F(ComponentTurretTest, ShellsLeaveOneUnitApartWithTheirMarks) {
    Ship* destroyer = make(kDestroyer, 1, Vec2(100.0f, 200.0f), 90.0f);
    ComponentTurret* gun = mount(destroyer, mountData(destroyer, kGun, 2));
    gun->setTarget(90.0f, 800.0f);
    // Fires without asking for readiness, range or aim, so no update() is needed before it.
    gun->makeFireDirectly();
    ASSERT_EQ(launches().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Shot shell = launches()[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(shell.position.x, 100.0f);
        // Heading 90 points along -x, so the barrels lie side by side along y. Two shells one unit
        // apart around the ship's 200 start at 199.5 and 200.5.
        EXPECT_NEAR(shell.position.y, 200.0f + (i == 0 ? -0.5f : 0.5f), 1e-4f);
        // The aiming error may turn a shell by up to a quarter of a degree; the rest of the
        // tolerance is for rounding.
        EXPECT_NEAR(headingOf(shell.direction), 90.0f, 0.25f + 1e-3f);
        EXPECT_FLOAT_EQ(shell.speed, 800.0f);
        EXPECT_EQ(shell.team, 1);
        EXPECT_EQ(shell.shipID, destroyer->getLocalID());
        EXPECT_GT(shell.launch.vh, 0.0f) << "an elevated shot";
        // The salvo index numbers the shells within one shot, while the turret index names the
        // mount and is the same for both.
        EXPECT_EQ(shell.bullet->getSalvoIndex(), i);
        EXPECT_EQ(shell.bullet->getTurretIndex(), 2);
        EXPECT_EQ(shell.bullet->getWeaponClass(), WEAPON_CLASS_PRIMARY_GUN);
    }
    // Compared exactly, as an error worked out for each shell separately would show in different
    // launch speeds.
    EXPECT_EQ(launches()[0].launch.vx, launches()[1].launch.vx) << "one aiming error per shot";
    EXPECT_EQ(launches()[0].launch.vh, launches()[1].launch.vh) << "one aiming error per shot";
}

TEST_F(ComponentTurretTest, TorpedoesFanFiveDegreesApart) {
    struct Case {
        int launcher;
        std::vector<float> headings;
    };
    // The fan is centred on the ship's heading of 30: torpedo i of n leaves at 30 + 5 * (i - (n -
    // 1) / 2). Three torpedoes have one on the heading itself; with four, the middle two pass it
    // at 27.5 and 32.5.
    const Case cases[] = {{kTorpedoes3, {25.0f, 30.0f, 35.0f}}, {kTorpedoes4, {22.5f, 27.5f, 32.5f, 37.5f}}};
    for (const Case& c : cases) {
        // The launches of the first case are still in the list, so the second one starts counting
        // behind them.
        const size_t before = launches().size();
        Ship* destroyer = make(kDestroyer, 0, Vec2(), 30.0f);
        mount(destroyer, c.launcher)->makeFireDirectly();
        ASSERT_EQ(launches().size() - before, c.headings.size());
        for (size_t i = 0; i < c.headings.size(); ++i) {
            const Shot torpedo = launches()[before + i];
            EXPECT_NEAR(headingOf(torpedo.direction), c.headings[i], 1e-3f) << c.launcher << " #" << i;
            // The ship stands at the origin, so the length of the position is the distance from
            // the ship.
            EXPECT_NEAR(Vec2(torpedo.position.x, torpedo.position.y).length(), 10.0f, 1e-4f) << "10 ahead";
            EXPECT_FLOAT_EQ(torpedo.speed, 50.0f);
            EXPECT_FLOAT_EQ(torpedo.range, 1200.0f);
        }
    }
    // Counted over both cases: seven torpedoes in two salvos leave two rings.
    EXPECT_EQ(scene->blastCache->getWakes().size(), 2u) << "one wake ring a salvo";
}

TEST_F(ComponentTurretTest, AHedgehogPlacesItsChargesOnACircleAroundTheAim) {
    ComponentTurret* hedgehog = mount(make(kDestroyer), kHedgehog);
    hedgehog->setTargetDistance(200.0f);
    hedgehog->makeFireDirectly();
    ASSERT_EQ(launches().size(), 4u);
    // The circle has a radius of 50 around the aim 200 ahead. Its far and near points are at 250
    // and 150, and the two at the sides at about 206.2, turned by atan(50 / 200) = 14.036 degrees.
    const float side = std::sqrt(200.0f * 200.0f + 50.0f * 50.0f);
    const float distances[] = {250.0f, side, 150.0f, side};
    const float turns[] = {0.0f, -14.036f, 0.0f, 14.036f};
    Zarezaduv* data = Zarezaduv::getInstance();
    for (size_t i = 0; i < 4; ++i) {
        const Shot charge = launches()[i];
        // Each charge gets an elevation for its own distance. The expected launch is worked out
        // from the charge's own speed, calibre and height, so only distance and elevation are
        // under test.
        const SZarezaduvPoint expected = launchPointOf(data->getAngleFromDistances(distances[i], kHedgehog),
                                                       charge.speed, charge.bullet->getCalibre(), charge.position.z);
        EXPECT_FLOAT_EQ(charge.launch.vx, expected.vx) << i;
        EXPECT_FLOAT_EQ(charge.launch.vh, expected.vh) << i;
        // The turn to the left is negative and has to be wrapped to compare with a heading:
        // -14.036 becomes 345.964.
        EXPECT_NEAR(headingOf(launches()[i].direction), Ship::wrapAngle(turns[i]), 1e-2f) << i;
    }
    // Guards against expected values that are all alike: the far and the near charge must really
    // leave differently.
    EXPECT_NE(launches()[0].launch.vh, launches()[2].launch.vh);
}

TEST_F(ComponentTurretTest, AHedgehogAimedAtItsOwnPositionStaysFinite) {
    ComponentTurret* hedgehog = mount(make(kDestroyer), kHedgehog);
    // The ship is now the centre of the circle. A direction or an elevation worked out from a
    // distance of zero could become NaN or infinite and would spread into the flight of the
    // charge.
    hedgehog->setTargetDistance(0.0f);
    hedgehog->makeFireDirectly();
    ASSERT_EQ(launches().size(), 4u);
    for (const Shot& charge : launches()) {
        EXPECT_TRUE(std::isfinite(charge.direction.x) && std::isfinite(charge.direction.y));
        EXPECT_TRUE(std::isfinite(charge.launch.vx) && std::isfinite(charge.launch.vh));
    }
}

TEST_F(ComponentTurretTest, MinesTrailAsternThirtyUnitsApartWithASplash) {
    ComponentTurret* mines = mount(make(kDestroyer), kMines);
    mines->makeFireDirectly();
    // Mines are read from the bullet cache, as they are laid in the water and not looked up as
    // launches.
    const std::vector<Bullet*> dropped = scene->bulletCache->getBulletsInUse();
    ASSERT_EQ(dropped.size(), 2u);
    ASSERT_EQ(scene->blastCache->getBlasts().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Adding 30 for each mine undoes the spacing, so both must fall into the same band of 20
        // to 30. Mine 1 at y = -5, for example, gives 25.
        const float ahead = dropped[i]->getPosition().y + 30.0f * static_cast<float>(i);
        EXPECT_GE(ahead, 20.0f);
        EXPECT_LT(ahead, 30.0f);
        EXPECT_FLOAT_EQ(dropped[i]->getDamage(), 700.0f);
        EXPECT_EQ(dropped[i]->getSalvoIndex(), static_cast<int>(i));
        EXPECT_EQ(dropped[i]->getWeaponClass(), WEAPON_CLASS_MINE);
        EXPECT_EQ(scene->blastCache->getBlasts()[i].type, 13);
    }
}

TEST_F(ComponentTurretTest, AServerBulletKeepsTheServersIdAndDecidesNoHits) {
    Ship* destroyer = make(kDestroyer);
    ComponentTurret* gun = mount(destroyer, mountData(destroyer, kGun, 1));
    // The arguments are the server's ID, the position, the heading, the elevation and the salvo
    // index. The turret index is not passed; it comes from the mount.
    Bullet* shell = gun->createServerBullet(77, engine::Vec3(5.0f, 6.0f, 1.0f), 90.0f, 12.5f, 3);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->getServerID(), 77);
    EXPECT_FALSE(shell->isCheckCollision());
    EXPECT_EQ(shell->getSalvoIndex(), 3);
    EXPECT_EQ(shell->getTurretIndex(), 1);
    // The elevation of 12.5 degrees is used as it was sent, with no aiming error of this side
    // added, so the shell follows the path that the server gave.
    const SZarezaduvPoint expected = launchPointOf(12.5f, gun->getMuzzleSpeed(), shell->getCalibre(), 1.0f);
    EXPECT_FLOAT_EQ(launches().back().launch.vx, expected.vx);
    EXPECT_FLOAT_EQ(launches().back().launch.vh, expected.vh);
    EXPECT_NEAR(launches().back().direction.x, -1.0f, 1e-6f);

    // A mine has no flight, so heading and elevation may be zero; it still has to carry the
    // server's ID.
    Bullet* mine = mount(destroyer, kMines)->createServerBullet(78, engine::Vec3(), 0.0f, 0.0f, 0);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getServerID(), 78);
}

TEST_F(ComponentTurretTest, TheServersShotsCountAgainstItsLimitOnServerBullets) {
    Ship* destroyer = make(kDestroyer);
    ComponentTurret* gun = mount(destroyer, mountData(destroyer, kGun, 1));
    BulletCache* pool = scene->bulletCache;
    pool->setServerBulletLimit(1);
    Bullet* shell = gun->createServerBullet(77, engine::Vec3(5.0f, 6.0f, 1.0f), 90.0f, 12.5f, 0);
    ASSERT_NE(shell, nullptr);
    // The count is kept for each kind of bullet.
    EXPECT_EQ(pool->getServerBulletCount(Bullet::BULLET_ZAREZADUV), 1);

    // Announced before the call that logs it.
    LogCapture::expect("BulletCache::createServerBullet() -> too many server bullets, refused [2]");
    // At the limit the result is null and the count does not change, so callers must check the
    // pointer before they use it.
    EXPECT_EQ(gun->createServerBullet(79, engine::Vec3(5.0f, 6.0f, 1.0f), 90.0f, 12.5f, 1), nullptr);
    EXPECT_EQ(pool->getServerBulletCount(Bullet::BULLET_ZAREZADUV), 1);
    // Ending the shot lowers the count at once, without waiting for an update, and the next
    // request gets through.
    shell->setFree();
    EXPECT_EQ(pool->getServerBulletCount(Bullet::BULLET_ZAREZADUV), 0) << "an ended shot makes room";
    EXPECT_NE(gun->createServerBullet(80, engine::Vec3(5.0f, 6.0f, 1.0f), 90.0f, 12.5f, 1), nullptr);
}

// ---- Sprites.

TEST_F(ComponentTurretTest, SpritesShowTheFrameOfTheirTurnAndKeepOneTheAtlasLacks) {
    // 36 turret frames, but barrel frames for the first few headings only.
    for (const char* part : {"qvturret", "qvbarrel"}) {
        // Names run from f00 to f35; the zero is added below ten to keep two digits.
        std::vector<std::string> names;
        for (int i = 0; i < 36; ++i) {
            names.push_back((i < 10 ? "f0" : "f") + std::to_string(i));
        }
        const std::string name = std::string("guns/g4035/") + part;
        // The image is 72 wide for 36 frames, so each frame is 2 wide and frameOf() can get the
        // number back from the x of its rectangle.
        map_files::png(resources, name + ".png", 72, 2);
        resources.write(name + ".plist", map_files::atlas(names));
    }
    Ship* destroyer = make(kDestroyer);
    // The atlases have to be written before this line, because the mount has its sprites as soon
    // as it is made.
    ComponentTurret* gun = mount(destroyer, 4035);
    ASSERT_NE(gun->getTurretSprite(), nullptr);
    ASSERT_NE(gun->getBarrelSprite(), nullptr);
    const auto frameOf = [](const engine::Sprite* sprite) {
        return static_cast<int>(sprite->getSpriteFrame()->getRect().origin.x) / 2;
    };
    // Barrel frames come in steps of 10 degrees of elevation, eight for each heading, hence the
    // cap at 7. An elevation of 25 degrees would give step 2.
    const int elevationStep = std::min(static_cast<int>(gun->getElevation() / 10.0f), 7);

    gun->setYaw(20.0f);
    gun->updateSprites(engine::Vec3(), 200);
    EXPECT_EQ(frameOf(gun->getTurretSprite()), 2);
    // Yaw 20 is heading 2 of 36, so the barrel's frames start at 2 * 8 = 16.
    EXPECT_EQ(frameOf(gun->getBarrelSprite()), 16 + elevationStep);
    EXPECT_EQ(gun->getBarrelSprite()->getOpacity(), 200);

    gun->setYaw(90.0f);
    gun->updateSprites(engine::Vec3(), 255);
    EXPECT_EQ(frameOf(gun->getTurretSprite()), 9);
    // Yaw 90 is heading 9 and would need a barrel frame from 9 * 8 = 72 on, while the atlas ends
    // at 35. The barrel keeps its last frame and the turret still turns to frame 9.
    EXPECT_EQ(frameOf(gun->getBarrelSprite()), 16 + elevationStep) << "frame 72 and up is not in the atlas";
}

// ---- Aiming error.

TEST_F(ComponentTurretTest, TheAimingErrorFollowsItsCurve) {
    // The battleship's class data place the near and middle points both at 300.
    ComponentTurret* gun = mount(make(kBattleship), kGun);
    const float f = scene->getAccuracyFactor();
    // The errors below are those for a factor of 1, so any other factor stops the test here.
    ASSERT_FLOAT_EQ(f, 1.0f);
    struct Case {
        float distance;
        float error;
    };
    // The point at 300 is where two points of the curve coincide. Interpolating between them would
    // divide by a width of zero, which is why the result is also checked to be finite.
    for (const Case& c : {Case{100.0f, 8.0f}, Case{300.0f, 20.0f}, Case{750.0f, 35.0f}, Case{5000.0f, 50.0f}}) {
        const float error = gun->getMistakeFromDistance(c.distance);
        EXPECT_TRUE(std::isfinite(error));
        EXPECT_FLOAT_EQ(error, c.error) << c.distance;
    }
}

} // namespace
