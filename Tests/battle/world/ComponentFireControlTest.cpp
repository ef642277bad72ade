// A ship's fire control: mounts from the ship's data, groups, firing a class, the
// player's orders through the controller, target tracking, anti-air lead, strikes and
// the server's fire frames. Ships' data are given as maps so each test shows its mounts.
#include "battle/world/ComponentFireControl.h"

#include "../WeaponsFixture.h"
#include "LogCapture.h"
#include "battle/scene/Aircraft.h"
#include "battle/scene/Bullet.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>

namespace {

using engine::Vec2;
using engine::Vec3;

// One mount of a ship's data: weapon, drive flag, and optionally control and mount flags.
struct Mount {
    int weapon;
    // For a gun, 0 puts the mount in the primary group and 1 in the secondary group. The default 2
    // serves torpedoes, mines and tests that do not ask for a gun's group.
    int driveFlag = 2;
    // In the drawing test 0 is a forward mount and 1 an aft one.
    int controlFlag = 0;
    // 0 is the centre line, 1 port and 2 starboard.
    int mountFlag = 0;
    // Counts from 0 while the ship's height keys count from 1: layer 0 reads "LayerH1" and layer 2
    // reads "LayerH3".
    int floorLayer = 0;
};

class ComponentFireControlTest : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        // Many tests here fire real weapons, so log lines that name a firing sound are declared as
        // expected for the whole class.
        LogCapture::expect(std::regex(R"(.*sounds/(gun|torpedo|mine)_fire/OMSE_0\d\d_0\d\.ogg.*)"));
    }

    // Mounts at the ship's position (layer y = half the length) that turn freely.
    static VariantMap shipData(const Ship* ship, const std::vector<Mount>& mounts, const VariantMap& extra = {}) {
        // The extra keys are copied first and the mount keys written over them. A "No_of_Mount"
        // passed in extra is therefore replaced by the real number of mounts.
        VariantMap data = extra;
        data["No_of_Mount"] = Variant(static_cast<int>(mounts.size()));
        for (size_t i = 0; i < mounts.size(); ++i) {
            // Keys count from 1 and turrets from 0: the first mount is written as "CodeWeapon1"
            // and read back with getTurret(0).
            const std::string k = std::to_string(i + 1);
            data["CodeWeapon" + k] = Variant(mounts[i].weapon);
            data["DriveFlag" + k] = Variant(mounts[i].driveFlag);
            data["ControlFlag" + k] = Variant(mounts[i].controlFlag);
            data["MountFlag" + k] = Variant(mounts[i].mountFlag);
            data["FloorLayer" + k] = Variant(mounts[i].floorLayer);
            data["LayerY" + k] = Variant(static_cast<int>(ship->getLength() * 0.5f));
            data["DriveLimit" + k + "b"] = Variant(360);
            data["AngleLimit" + k + "b"] = Variant(360);
        }
        return data;
    }

    // Makes a fire control for the given mounts and keeps it in the fixture, so the returned
    // pointer stays good for the whole test, even when more controls are added. The tests drive it
    // by calling update() themselves.
    ComponentFireControl* control(Ship* ship, const std::vector<Mount>& mounts, const VariantMap& extra = {}) {
        controls.emplace_back(ComponentFireControl::create(ship, shipData(ship, mounts, extra)));
        return controls.back().get();
    }

    // Owns the controls. As a member of the derived class it is destroyed before the members of
    // the base fixture.
    std::vector<std::unique_ptr<ComponentFireControl>> controls;
};

// ---- Mounts and groups.

TEST_F(ComponentFireControlTest, MountsTakeTheEquippedWeapons) {
    Ship* destroyer = make(kDestroyer);
    // Mount 1 has drive flag 0 and is the one that takes the primary weapon. Its own code 1234 has
    // to give way to an equipped kGun, but an equipped weapon of 0 means none and leaves 1234 in
    // place.
    const std::vector<Mount> mounts = {Mount{kGun, 1}, Mount{1234, 0}};
    EXPECT_EQ(control(destroyer, mounts, {{"PRIMARY_WEAPON_TRVQ", Variant(kGun)}})->getTurret(1)->getWeaponTRVQ(),
              kGun);
    EXPECT_EQ(control(destroyer, mounts, {{"PRIMARY_WEAPON_TRVQ", Variant(0)}})->getTurret(1)->getWeaponTRVQ(), 1234);

    Ship* carrier = make(kCarrier);
    // On the carrier the secondary weapon goes to all three mounts, whatever their drive flag, and
    // the primary weapon in the data is not used at all.
    ComponentFireControl* fire =
        control(carrier, {Mount{kGun, 0}, Mount{kGun, 2}, Mount{kGun, 1}},
                {{"SECONDARY_TRVQ", Variant(kDualPurposeGun)}, {"PRIMARY_WEAPON_TRVQ", Variant(kHedgehog)}});
    for (const ComponentTurret* turret : fire->getTurrets()) {
        EXPECT_EQ(turret->getWeaponTRVQ(), kDualPurposeGun) << "mount " << turret->getIndex();
    }
}

TEST_F(ComponentFireControlTest, AMountStandsOnItsDeckLayer) {
    Ship* destroyer = make(kDestroyer);
    // Both mounts differ in the floor layer alone. The height must arrive twice: as a number in
    // the mount's data and as z of its local position.
    ComponentFireControl* fire = control(destroyer, {Mount{kGun, 2, 0, 0, 0}, Mount{kGun, 2, 0, 0, 2}},
                                         {{"LayerH1", Variant(7)}, {"LayerH3", Variant(15)}});
    EXPECT_EQ(fire->getTurret(0)->getData().layerHeight, 7);
    EXPECT_FLOAT_EQ(fire->getTurret(0)->getLocalPosition().z, 7.0f);
    EXPECT_EQ(fire->getTurret(1)->getData().layerHeight, 15);
    // One past the last mount gives null, so callers can test an index by asking for the turret.
    EXPECT_EQ(fire->getTurret(2), nullptr);
}

TEST_F(ComponentFireControlTest, EveryMountOfTheDataIsKeptUpToABoundFarAboveAnyShip) {
    Ship* destroyer = make(kDestroyer);
    ComponentFireControl* fire = control(destroyer, std::vector<Mount>(24, Mount{kGun}));
    ASSERT_EQ(fire->getTurrets().size(), 24u) << "no cap at 20";
    EXPECT_EQ(fire->getTurret(23)->getIndex(), 23);
    EXPECT_EQ(fire->getTurret(23)->getWeaponTRVQ(), kGun);

    LogCapture log;
    // The control is made directly because control() would replace the count with the number of
    // mounts it is given. The data claims 100000 mounts and describes none; 256 are made, and the
    // log names the number that was asked for.
    controls.emplace_back(ComponentFireControl::create(destroyer, VariantMap{{"No_of_Mount", Variant(100000)}}));
    const ComponentFireControl* broken = controls.back().get();
    EXPECT_EQ(broken->getTurrets().size(), 256u);
    EXPECT_TRUE(log.contains("ComponentFireControl::createTurrets() -> too many mounts, kept 256 [100000]"));
}

TEST_F(ComponentFireControlTest, GroupsHoldTheirClassesAndAntiAirGunsTwice) {
    Ship* destroyer = make(kDestroyer);
    // The dual-purpose gun has drive flag 1 and is listed in two groups, as a secondary gun and as
    // anti-air. Both groups point to the same turret, so it has one reload and one aim.
    ComponentFireControl* fire =
        control(destroyer, {Mount{kGun, 0}, Mount{kDualPurposeGun, 1}, Mount{kTorpedoes3}, Mount{kMines}});
    EXPECT_EQ(fire->getTurretGroup(WEAPON_CLASS_PRIMARY_GUN).size(), 1u);
    ASSERT_EQ(fire->getTurretGroup(WEAPON_CLASS_SECONDARY_GUN).size(), 1u);
    ASSERT_EQ(fire->getTurretGroup(WEAPON_CLASS_ANTI_AIR).size(), 1u);
    EXPECT_EQ(fire->getTurretGroup(WEAPON_CLASS_ANTI_AIR)[0], fire->getTurret(1));
    EXPECT_TRUE(fire->hasTurretGroup(WEAPON_CLASS_SECONDARY_TORPEDO));
    EXPECT_TRUE(fire->hasTurretGroup(WEAPON_CLASS_MINE));
    EXPECT_EQ(fire->getWeaponGroupCount(), 4) << "primary guns, torpedoes, mines, anti-air; not secondary guns";
    // A class outside the range gets an empty group, not an access past the end.
    EXPECT_TRUE(fire->getTurretGroup(13).empty());
    // A class without mounts must be told apart from one that is not loaded: the reload share is
    // then -1, while a loaded gun reads 1. The range for such a class is 0.
    EXPECT_FLOAT_EQ(fire->getReadyReloadPercentToFire(WEAPON_CLASS_PRIMARY_GUN), 1.0f);
    EXPECT_FLOAT_EQ(fire->getReadyReloadPercentToFire(WEAPON_CLASS_HEDGEHOG), -1.0f);
    EXPECT_FLOAT_EQ(fire->getMaximumRange(WEAPON_CLASS_HEDGEHOG), 0.0f);
    EXPECT_FLOAT_EQ(fire->getMuzzleSpeed(WEAPON_CLASS_SECONDARY_TORPEDO), 50.0f);
}

// ---- Firing.

TEST_F(ComponentFireControlTest, ASubmarineFiresOnlyTorpedoesBelowTheSurface) {
    Ship* boat = make(kSubmarine);
    // The control has no mounts, so the answers come from the ship's state and the weapon class
    // alone.
    ComponentFireControl* fire = control(boat, {});
    const int classes[] = {1, 2, 3, 4, 5, 6, 7, 9};
    boat->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    // Checked first because the rest means nothing if the boat does not really count as submerged
    // at this depth.
    ASSERT_EQ(boat->getRealSubmarineState(), SUBMARINE_PERISCOPE);
    for (int weaponClass : classes) {
        // Below the surface classes 2, 3 and 6 may fire and the other listed ones may not. On the
        // surface all of the listed classes may.
        const bool torpedo = weaponClass == 2 || weaponClass == 3 || weaponClass == 6;
        EXPECT_EQ(fire->isShipCanFire(weaponClass), torpedo) << "class " << weaponClass;
    }
    boat->setSubmarineState(SUBMARINE_SURFACED, 0.0f);
    for (int weaponClass : classes) {
        EXPECT_TRUE(fire->isShipCanFire(weaponClass)) << "surfaced, class " << weaponClass;
    }
}

TEST_F(ComponentFireControlTest, OneRequestFiresOneLauncherButEveryGun) {
    Ship* boat = make(kSubmarine);
    // Each launcher holds three torpedoes. All three launchers are loaded, yet one request gives
    // three shots, and they all carry turret index 0.
    ComponentFireControl* torpedoes = control(boat, {Mount{kTorpedoes3}, Mount{kTorpedoes3}, Mount{kTorpedoes3}});
    torpedoes->update(0.1f);
    EXPECT_TRUE(torpedoes->setFire(WEAPON_CLASS_PRIMARY_TORPEDO));
    ASSERT_EQ(launches().size(), 3u);
    for (const Shot& torpedo : launches()) {
        EXPECT_EQ(torpedo.bullet->getTurretIndex(), 0);
    }

    Ship* destroyer = make(kDestroyer);
    ComponentFireControl* guns = control(destroyer, {Mount{kGun, 0}, Mount{kGun, 0}});
    guns->update(0.1f);
    EXPECT_TRUE(guns->setFire(WEAPON_CLASS_PRIMARY_GUN));
    // The list of launches runs on from the boat: 3 torpedoes, then 2 mounts with 2 shots each,
    // makes 7. Shots 3 and 4 belong to gun mount 0, and shots 5 and 6 to mount 1.
    ASSERT_EQ(launches().size(), 7u);
    EXPECT_EQ(launches()[3].bullet->getTurretIndex(), 0);
    EXPECT_EQ(launches()[5].bullet->getTurretIndex(), 1);
    EXPECT_FALSE(guns->setFire(WEAPON_CLASS_HEDGEHOG)) << "no such mounts";
}

TEST_F(ComponentFireControlTest, HeldSecondaryTorpedoesDoNotFire) {
    ComponentFireControl* fire = control(make(kDestroyer), {Mount{kTorpedoes3}});
    fire->update(0.1f);
    // A request refused by the hold must not cost the load. After the hold is lifted the same
    // launcher fires at once, with no further update in between.
    fire->setHoldSecondaryTorpedoes(true);
    EXPECT_FALSE(fire->setFire(WEAPON_CLASS_SECONDARY_TORPEDO));
    EXPECT_TRUE(launches().empty());
    fire->setHoldSecondaryTorpedoes(false);
    EXPECT_TRUE(fire->setFire(WEAPON_CLASS_SECONDARY_TORPEDO));
    EXPECT_EQ(launches().size(), 3u);
}

// ---- The player's orders.

TEST_F(ComponentFireControlTest, ThePlayersAimWaitsForTheController) {
    Ship* destroyer = make(kDestroyer);
    destroyer->setPlayer(true);
    ComponentFireControl* fire = control(destroyer, {Mount{kGun, 0}});
    // The last argument says whether the order is already confirmed. With false, the player's ship
    // passes the aim to the controller and changes nothing itself; with no controller yet, the aim
    // is simply dropped.
    fire->setTarget(WEAPON_CLASS_PRIMARY_GUN, 45.0f, 300.0f, false);
    EXPECT_FLOAT_EQ(fire->getTargetAngle(WEAPON_CLASS_PRIMARY_GUN), 0.0f) << "without a controller nothing happens";

    // From here on there is a controller to receive the orders. It records them and does not send
    // them back, so the component's own angle must still be 0 after the next call.
    RecordingController controller;
    fire->setTarget(WEAPON_CLASS_PRIMARY_GUN, 45.0f, 300.0f, false);
    EXPECT_FLOAT_EQ(fire->getTargetAngle(WEAPON_CLASS_PRIMARY_GUN), 0.0f);
    ASSERT_EQ(controller.aims.size(), 1u);
    EXPECT_EQ(controller.aims[0].weaponClass, 1);
    EXPECT_FLOAT_EQ(controller.aims[0].angle, 45.0f);

    // With true the aim is taken directly, as when the controller hands the order back. Both the
    // class's stored angle and the turret's wanted yaw must follow.
    fire->setTarget(WEAPON_CLASS_PRIMARY_GUN, 45.0f, 300.0f, true);
    EXPECT_FLOAT_EQ(fire->getTargetAngle(WEAPON_CLASS_PRIMARY_GUN), 45.0f);
    EXPECT_FLOAT_EQ(fire->getTurret(0)->getTargetYaw(), 45.0f);

    // Comes before the next two orders, which are checked at the controller: a target change and
    // the switch for automatic guns. setPlayer() above was enough for the aim.
    scene->setPlayerShipID(destroyer->getLocalID());
    fire->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, 4);
    fire->setDisableAutoGuns(true);
    EXPECT_EQ(controller.targets, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(controller.autoGunsDisabled, std::vector<bool>{true});
}

// ---- Targets.

TEST_F(ComponentFireControlTest, ANewPrimaryTargetIsAimedAtBeforeTheGunsFire) {
    Ship* destroyer = make(kDestroyer);
    Ship* enemy = make(kDestroyer, 1, Vec2(0.0f, 800.0f));
    ComponentFireControl* fire = control(destroyer, {Mount{kGun, 0}, Mount{kGun, 0}});
    // Setting the target marks it as changed. The first update turns the guns to it and clears the
    // mark without firing, since the mounts would otherwise shoot along their old aim. The second
    // update fires 2 mounts with 2 shots each, 4 in all.
    fire->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, enemy->getLocalID());
    fire->update(0.1f);
    EXPECT_TRUE(launches().empty()) << "the first frame only aims";
    EXPECT_FALSE(fire->isTargetShipChanged(WEAPON_CLASS_PRIMARY_GUN));
    EXPECT_NEAR(fire->getTargetPoint(WEAPON_CLASS_PRIMARY_GUN).y, 800.0f, 1.0f);
    fire->update(0.1f);
    EXPECT_EQ(launches().size(), 4u) << "both mounts fire on the next";
}

TEST_F(ComponentFireControlTest, TargetsThatAreGoneOrInSmokeAreDropped) {
    Ship* destroyer = make(kDestroyer);
    ComponentFireControl* fire = control(destroyer, {Mount{kGun, 0}});
    Ship* enemy = make(kDestroyer, 1, Vec2(0.0f, 800.0f));
    // Three classes get a target although the ship has a primary gun alone, so the check of
    // targets does not depend on having mounts. Ship 99 does not exist, the second target is the
    // ship itself, and the third is an enemy 800 away that may stay.
    fire->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, 99);
    fire->setTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO, destroyer->getLocalID());
    fire->setTargetShipID(WEAPON_CLASS_HEDGEHOG, enemy->getLocalID());
    fire->update(0.1f);
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN), -1) << "no such ship";
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO), -1) << "itself";
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_HEDGEHOG), enemy->getLocalID()) << "seen";
    // Dropping a target is a change too, so the mark is still set after the update that reset the
    // id to -1.
    EXPECT_TRUE(fire->isTargetShipChanged(WEAPON_CLASS_PRIMARY_GUN));
    // A target that was accepted is checked again at each update, so the ship is dropped as soon
    // as it is disabled.
    enemy->setEnabled(false);
    fire->update(0.1f);
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_HEDGEHOG), -1) << "sunk";
}

TEST_F(ComponentFireControlTest, TheAntiAirLeadCountsTheLag) {
    struct Case {
        float height;
        float pitch;
        int fuse;
        Vec2 aim;
    };
    // The lag is kept in a shared singleton, so it is set once, ahead of both cases.
    GameServer::getInstance()->_lastLag = 250;
    // At speed 40 the lead is 50 units, or 1.25 s of flight with the lag included. In level flight
    // the aim is 500 + 50 = 550. At a pitch of 30 degrees the lead splits into 50 * cos 30 = 43.3
    // forward and 50 * sin 30 = 25 up, so the fuse is 200 + 25 = 225. The first plane flies at 30,
    // and its fuse is raised to 50.
    const Case cases[] = {{30.0f, 0.0f, 50, Vec2(0.0f, 550.0f)}, {200.0f, 30.0f, 225, Vec2(0.0f, 543.3f)}};
    for (const Case& c : cases) {
        Ship* destroyer = make(kDestroyer);
        ComponentFireControl* fire = control(destroyer, {Mount{kDualPurposeGun, 1}});
        // The automatic guns are switched off, yet the lead is still worked out and passed to the
        // turret as its fuse height.
        fire->setDisableAutoGuns(true);
        fire->setAAWMode(true);
        Aircraft* plane = ships->createAircraft(6001, 0, nullptr, 1, -1);
        plane->setState(4);
        plane->setPosition(Vec3(0.0f, 500.0f, c.height));
        plane->setPitch(c.pitch);
        plane->setSpeed(40.0f);
        fire->update(0.01f);
        EXPECT_EQ(fire->getAAWHeight(), c.fuse) << "at height " << c.height;
        const Vec2 aim = fire->getTargetPoint(WEAPON_CLASS_ANTI_AIR);
        EXPECT_NEAR(aim.x, c.aim.x, 0.1f);
        EXPECT_NEAR(aim.y, c.aim.y, 0.1f);
        EXPECT_EQ(fire->getTurret(0)->getAAWHeight(), c.fuse);
        // Takes the plane out of play, so the next case's control finds its own plane and not this
        // one.
        plane->setDeleteFlag(true);
        plane->setState(0);
    }
}

TEST_F(ComponentFireControlTest, SecondaryGunsOpenFireOnTheirOwnAFrameAfterAiming) {
    Ship* destroyer = make(kDestroyer);
    // No target is given to the guns. They find this ship by themselves, as it is on the other
    // team and within reach.
    make(kDestroyer, 1, Vec2(0.0f, 800.0f));
    ComponentFireControl* fire = control(destroyer, {Mount{kGun, 1}});
    // Even a long step of 1 s only picks the target and aims. The shots come with the next update,
    // two from the one mount.
    fire->update(1.0f);
    EXPECT_TRUE(launches().empty()) << "a new target is aimed at first";
    EXPECT_NEAR(fire->getTargetPoint(WEAPON_CLASS_SECONDARY_GUN).y, 800.0f, 1.0f);
    fire->update(0.1f);
    EXPECT_EQ(launches().size(), 2u);

    // Another ship with the same gun and the same enemy. Switched off, the guns do not even choose
    // a target, so the id stays at -1, and the total stays at the two shots already fired.
    ComponentFireControl* quiet = control(make(kDestroyer), {Mount{kGun, 1}});
    quiet->setDisableAutoGuns(true);
    quiet->update(1.0f);
    quiet->update(0.1f);
    EXPECT_EQ(launches().size(), 2u) << "disabled guns stay silent";
    EXPECT_EQ(quiet->getTargetShipID(WEAPON_CLASS_SECONDARY_GUN), -1);
}

TEST_F(ComponentFireControlTest, MountsAreDrawnAboveOrBelowTheHullByHeading) {
    struct Case {
        float heading;
        std::vector<int> levels;
    };
    // Mounts: forward centre, aft centre, port, starboard.
    const Case cases[] = {{0.0f, {41, 72, 73, 74}}, {90.0f, {89, 58, 87, 26}}, {180.0f, {89, 58, 87, 86}}};
    for (const Case& c : cases) {
        Ship* destroyer = make(kDestroyer, 0, Vec2(), c.heading);
        // All four mounts stand on the same spot, so the control and mount flags decide the level,
        // not the position.
        ComponentFireControl* fire = control(
            destroyer, {Mount{kGun, 0, 0, 0}, Mount{kGun, 0, 1, 0}, Mount{kGun, 0, 0, 1}, Mount{kGun, 0, 0, 2}});
        // The levels are set by the update. A step of 0 is enough and lets no time pass.
        fire->update(0.0f);
        for (size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(fire->getTurrets()[i]->getGraphicsSortLevel(), c.levels[i])
                << "heading " << c.heading << " mount " << i;
        }
    }
}

// ---- Strikes.

TEST_F(ComponentFireControlTest, StrikeTimersStartAtTheirTotalsWithAFifthOfSpread) {
    // The totals are random, so twenty controls are tried against the bounds: 180 * 1.2 = 216 for
    // the air strike and 300 * 1.2 = 360 for the nuclear one, with the upper bound left out.
    for (int i = 0; i < 20; ++i) {
        ComponentFireControl* fire = control(make(kDestroyer), {});
        EXPECT_GE(fire->getAirStrikeTotal(), 180.0f);
        EXPECT_LT(fire->getAirStrikeTotal(), 216.0f);
        EXPECT_GE(fire->getNuclearTotal(), 300.0f);
        EXPECT_LT(fire->getNuclearTotal(), 360.0f);
        // The timer starts as a copy of the total and runs down, so the share that is done starts
        // at 0. An exact comparison is right because nothing has been calculated with the copy
        // yet.
        EXPECT_EQ(fire->getAirStrikeTimer(), fire->getAirStrikeTotal());
        EXPECT_FLOAT_EQ(fire->getAirStrikePercent(), 0.0f);
    }
}

TEST_F(ComponentFireControlTest, AnAirStrikeSendsFiveBombersAndTheStrike) {
    Ship* carrier = make(kCarrier, 1, Vec2(100.0f, 100.0f));
    ComponentFireControl* fire = control(carrier, {});
    // Serves twice: as the number of planes before the strike and as the id of its first bomber.
    // The second use holds because ids count up from 0 and no plane is removed here.
    const size_t planes = ships->getAircrafts().size();
    fire->setAirStrike(Vec2(100.0f, 600.0f));
    ASSERT_EQ(ships->getAircrafts().size(), planes + 5);
    const Aircraft* leader = ships->getAircraftByID(static_cast<int>(planes));
    EXPECT_EQ(leader->getTeam(), 1) << "the bombers fly for the ship that called them";
    // The target lies straight ahead in y, from (100, 100) to (100, 600), so the flight direction
    // is (0, 1) and the angle is 0.
    EXPECT_FLOAT_EQ(leader->getAngle(), 0.0f);
    EXPECT_FLOAT_EQ(leader->getPosition().z, leader->getMaxHeight());
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].position, Vec3(100.0f, 600.0f, 0.0f)) << "a strike starts at its target";
    EXPECT_NEAR(launches()[0].direction.y, 1.0f, 1e-6f);
    EXPECT_EQ(launches()[0].team, 1);

    // A strike on the ship's own position flies along its heading.
    carrier->setAngle(90.0f);
    // Ship and target are the same point, so there is no direction between them to use. The ship's
    // heading of 90 takes its place.
    fire->setNuclear(carrier->getPosition());
    ASSERT_EQ(launches().size(), 2u);
    EXPECT_NEAR(ships->getAircrafts().back()->getAngle(), 90.0f, 1e-3f);
    // A nuclear strike starts at its target and goes off at its impact point.
    EXPECT_EQ(launches()[1].position, Vec3(100.0f, 100.0f, 0.0f));
    // The launch is recorded at the target, but the bullet itself already stands at its impact
    // point, between 100 and 300 away from the aim. The small margins in the two checks allow for
    // float rounding.
    const Vec3 impact = launches()[1].bullet->getPosition();
    const float mistake = Vec2(impact.x - 100.0f, impact.y - 100.0f).length();
    EXPECT_GE(mistake, 99.999f) << "the strike lands off its aim";
    EXPECT_LT(mistake, 300.001f);
    EXPECT_FLOAT_EQ(fire->getNuclearTimer(), fire->getNuclearTotal());
}

// ---- Server frames.

TEST_F(ComponentFireControlTest, FrameShotsShowAndCreateTheServersBullets) {
    // What is shown depends on the player's team, not on the ship that fired: both mines come from
    // the same mount, and just the one with team 0 appears.
    scene->setPlayerTeam(0);
    Ship* enemy = make(kDestroyer, 1);
    ComponentFireControl* fire = control(enemy, {Mount{kMines}});
    const VariantMap otherMine{{"beh", Variant(1)}, {"team", Variant(1)}, {"ID", Variant(7)}};
    const VariantMap ownMine{{"beh", Variant(1)},  {"team", Variant(0)}, {"ID", Variant(8)},
                             {"x", Variant(1250)}, {"y", Variant(-300)}, {"z", Variant(100)}};
    const VariantVector shots{
        Variant(VariantMap{{"index", Variant(0)},
                           {"bullets", Variant(VariantVector{Variant(otherMine), Variant(ownMine)})}}),
        Variant(VariantMap{{"index", Variant(5)}})};
    LogCapture log;
    fire->applyServerFrame(VariantMap{{"turrets", Variant(shots)}});
    EXPECT_TRUE(log.contains("Error: EXT_CMD_FIRE nTurret is NIL! index 5"));
    const std::vector<Bullet*> mines = scene->bulletCache->getBulletsInUse();
    ASSERT_EQ(mines.size(), 1u) << "another team's mine stays hidden";
    const Bullet* mine = mines[0];
    EXPECT_EQ(mine->getServerID(), 8);
    EXPECT_EQ(mine->getSalvoIndex(), 1);
    EXPECT_FALSE(mine->isCheckCollision());
    EXPECT_EQ(mine->getPosition(), Vec3(12.5f, -3.0f, 1.0f));
    EXPECT_FALSE(fire->getTurret(0)->isReloaded()) << "the shot restarts the reload";
}

TEST_F(ComponentFireControlTest, FrameAimsAndTargetsCheckTheirClass) {
    Ship* enemy = make(kDestroyer, 1);
    ComponentFireControl* fire = control(enemy, {Mount{kGun, 0}});
    // Aim and target each name their own class, 1 and 3 here, so one frame can serve two groups.
    // Angle and distance come in thousandths: 30000 is 30 degrees and 500000 is 500.
    fire->applyServerFrame(VariantMap{{"weapClass", Variant(1)},
                                      {"targAngle", Variant(30000)},
                                      {"targDist", Variant(500000)},
                                      {"targShipID", Variant(4242)},
                                      {"targWeapClass", Variant(3)}});
    EXPECT_FLOAT_EQ(fire->getTargetAngle(WEAPON_CLASS_PRIMARY_GUN), 30.0f);
    EXPECT_FLOAT_EQ(fire->getTargetDistance(WEAPON_CLASS_PRIMARY_GUN), 500.0f);
    // Server id 4242 matches no ship, so the target becomes -1, but the class is still marked as
    // changed.
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO), -1) << "an unknown server id";
    EXPECT_TRUE(fire->isTargetShipChanged(WEAPON_CLASS_SECONDARY_TORPEDO));

    // One value above the range and one below it. The aim and the target are checked apart from
    // each other, so a single frame has to leave both log lines.
    for (int weaponClass : {13, -1}) {
        LogCapture log;
        fire->applyServerFrame(VariantMap{
            {"weapClass", Variant(weaponClass)}, {"targShipID", Variant(1)}, {"targWeapClass", Variant(weaponClass)}});
        EXPECT_TRUE(log.contains("ComponentFireControl::applyServerFrame() -> weapon class out of range ignored [" +
                                 std::to_string(weaponClass) + "]"));
        EXPECT_TRUE(
            log.contains("ComponentFireControl::applyServerFrame() -> target weapon class out of range ignored [" +
                         std::to_string(weaponClass) + "]"));
    }
}

TEST_F(ComponentFireControlTest, AStrikeCommandWithoutATotalShowsTheStrikeReady) {
    ComponentFireControl* fire = control(make(kCarrier, 1), {});
    const VariantMap bomber{{"dx", Variant(0)}, {"dy", Variant(1000)}, {"tx", Variant(50000)},  {"ty", Variant(20000)},
                            {"sx", Variant(0)}, {"sy", Variant(0)},    {"trvq", Variant(6080)}, {"team", Variant(1)}};
    // The command has a "timer" but no "timerTotal". The share that is done cannot then be divided
    // out, so it must read 1 and not NaN.
    const VariantMap strike{{"name", Variant("airStrike")},
                            {"timer", Variant(120)},
                            {"bullet", Variant(VariantMap{{"beh", Variant(5)},
                                                          {"ID", Variant(31)},
                                                          {"team", Variant(1)},
                                                          {"damage", Variant(0)},
                                                          {"x", Variant(50000)},
                                                          {"y", Variant(20000)},
                                                          {"z", Variant(0)},
                                                          {"dx", Variant(0)},
                                                          {"dy", Variant(1000)}})},
                            {"aircrafts", Variant(VariantVector{Variant(bomber)})}};
    const size_t planes = ships->getAircrafts().size();
    fire->applyServerFrame(VariantMap{{"commands", Variant(VariantVector{Variant(strike)})}});
    EXPECT_FLOAT_EQ(fire->getAirStrikeTimer(), 120.0f);
    EXPECT_FLOAT_EQ(fire->getAirStrikePercent(), 1.0f);
    EXPECT_FALSE(std::isnan(fire->getAirStrikePercent()));
    // The planes come from the frame's list, here one, and not from the fixed five of a strike
    // ordered locally. Its target x of 50000 is in hundredths and becomes 500.
    ASSERT_EQ(ships->getAircrafts().size(), planes + 1);
    EXPECT_EQ(ships->getAircrafts().back()->getTargetPoint().x, 500.0f);

    fire->applyServerFrame(VariantMap{
        {"commands", Variant(VariantVector{Variant(VariantMap{
                         {"name", Variant("nuclear")}, {"timer", Variant(30)}, {"timerTotal", Variant(120)}})})}});
    // With a total given, the share is 1 - 30 / 120 = 0.75.
    EXPECT_FLOAT_EQ(fire->getNuclearPercent(), 0.75f);
}

} // namespace
