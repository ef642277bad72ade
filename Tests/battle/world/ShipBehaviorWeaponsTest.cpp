// The computer's secondary torpedoes, hedgehogs and the bow and stern torpedo lines,
// fired from real mounts (ShipBehavior).
#include "battle/world/ShipBehavior.h"

#include "../WeaponsFixture.h"
#include "LogCapture.h"
#include "battle/scene/BulletTorpedo.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace {

using engine::Vec2;

// Arms ships with real mounts and lets the behavior fire them. The tests call one weapon check at
// a time instead of the whole behavior update, so that no other weapon adds bullets to the counts.
class ShipBehaviorWeaponsTest : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        // The firing sounds are not in the test package.
        LogCapture::expect(
            std::regex(R"(preloadSound\(\) -> file 'sounds/(torpedo|gun)_fire/OMSE_0\d\d_0\d\.ogg' not found)"));
        LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[sounds/(torpedo|gun)_fire/.*\])"));
        scene->worldBounds = engine::Rect(-10000, -10000, 20000, 20000);
    }

    // A computer ship with one mount of that weapon, the mount's data shaped by `shape`.
    Ship* armed(int serial, int team, const Vec2& position, int weapon,
                const std::function<void(TurretData&)>& shape = nullptr) {
        Ship* ship = make(serial, team, position);
        TurretData data = mountData(ship, weapon);
        if (shape) {
            shape(data);
        }
        // The mount goes in before createBehavior(), so the behavior starts with the weapon
        // already in place.
        ship->getFireControl()->addTurret(new ComponentTurret(ship, data));
        ship->createBehavior();
        return ship;
    }

    // Runs `step` and the mounts' frame update for that many seconds of 0.1 s ticks.
    void run(Ship* ship, float seconds, const std::function<void(ShipBehavior*)>& step) {
        // The added 0.5 rounds to the nearest count, since a float product may fall just under a
        // whole number: 4.0 gives 40 ticks.
        for (int tick = 0; tick < static_cast<int>(seconds * 10.0f + 0.5f); ++tick) {
            step(ship->getBehavior());
            ship->getFireControl()->update(0.1f);
        }
    }

    // Counts by dynamic type, because the cache keeps torpedoes and other bullets in one list.
    int torpedoes() const {
        int count = 0;
        for (const Bullet* bullet : scene->bulletCache->getBullets()) {
            count += dynamic_cast<const BulletTorpedo*>(bullet) != nullptr ? 1 : 0;
        }
        return count;
    }

    int projectiles() const { return static_cast<int>(scene->bulletCache->getBullets().size()); }
};

TEST_F(ShipBehaviorWeaponsTest, SecondaryTorpedoesGoAtAnEnemyInReachWithNoFriendInTheWay) {
    struct Case {
        const char* name;
        Vec2 enemy;
        bool friendAhead;
        bool hold;
        int salvos;
    };
    const Case cases[] = {
        {"in reach", Vec2(0, 600), false, false, 1},
        {"a friend in the sector", Vec2(0, 600), true, false, 0},
        {"held", Vec2(0, 600), false, true, 0},
        {"out of reach", Vec2(0, 5000), false, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh scene removes the torpedoes and ships of the last case. The ships pointer and
        // the bounds belong to the old scene, so both are set again.
        makeScene();
        ships = scene->shipCache;
        scene->worldBounds = engine::Rect(-10000, -10000, 20000, 20000);
        Ship* ship = armed(kDestroyer, 0, Vec2(0, 0), kTorpedoes3);
        ASSERT_TRUE(ship->getFireControl()->hasTurretGroup(WEAPON_CLASS_SECONDARY_TORPEDO)) << c.name;
        make(kDestroyer, 1, c.enemy);
        if (c.friendAhead) {
            // Stands 45 degrees off the bow and 424 away, nearer than the enemy at 600, and so
            // blocks the salvo.
            make(kDestroyer, 0, Vec2(300, 300));
        }
        ship->getFireControl()->setHoldSecondaryTorpedoes(c.hold);
        // Four seconds: one salvo, then the three-second pause before the next try.
        run(ship, 4.0f, [](ShipBehavior* behavior) { behavior->checkTorpedos(0.1f); });
        // One salvo of this mount is three torpedoes.
        EXPECT_EQ(torpedoes(), 3 * c.salvos) << c.name;
    }
}

TEST_F(ShipBehaviorWeaponsTest, HedgehogsFireOnlyAtABoatAtPeriscopeDepth) {
    struct Case {
        ESubmarineState state;
        float depth;
        bool fires;
    };
    // The boat is 300 ahead in each case, so its depth state alone decides the result.
    for (const Case& c : {Case{SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth, true}, Case{SUBMARINE_SURFACED, 0, false},
                          Case{SUBMARINE_DEEP, Ship::kDeepDepth, false}}) {
        makeScene();
        ships = scene->shipCache;
        Ship* ship = armed(kDestroyer, 0, Vec2(0, 0), kHedgehog);
        ASSERT_TRUE(ship->getFireControl()->hasTurretGroup(WEAPON_CLASS_HEDGEHOG));
        Ship* boat = make(kSubmarine, 1, Vec2(0, 300));
        boat->setSubmarineState(c.state, c.depth);
        run(ship, 4.0f, [](ShipBehavior* behavior) { behavior->checkHedgeHog(0.1f); });
        EXPECT_EQ(projectiles() > 0, c.fires) << c.state;
    }
}

// The bow check must answer only to a ship ahead and the stern check only to one astern. On a
// submarine the same weapon counts as a primary torpedo, where the destroyer above has it as a
// secondary one.
TEST_F(ShipBehaviorWeaponsTest, BowAndSternTubesFireDownTheirLineOnlyAtAnEnemy) {
    struct Case {
        const char* name;
        int enemyTeam;
        Vec2 at;
        int bow;
        int stern;
    };
    const Case cases[] = {
        {"enemy ahead", 1, Vec2(0, 500), 3, 0},
        {"enemy astern", 1, Vec2(0, -500), 0, 3},
        {"friend ahead", 0, Vec2(0, 500), 0, 0},
        {"enemy abeam", 1, Vec2(500, 0), 0, 0},
    };
    for (const Case& c : cases) {
        makeScene();
        ships = scene->shipCache;
        Ship* boat = armed(kSubmarine, 0, Vec2(0, 0), kTorpedoes3);
        TurretData stern = mountData(boat, kTorpedoes3, 1);
        // This flag puts the second mount into the stern group, as the assertions below confirm;
        // the first mount stays the bow one.
        stern.controlFlag = 1;
        boat->getFireControl()->addTurret(new ComponentTurret(boat, stern));
        ASSERT_TRUE(boat->getFireControl()->hasTurretGroup(WEAPON_CLASS_PRIMARY_TORPEDO));
        ASSERT_TRUE(boat->getFireControl()->hasTurretGroup(WEAPON_CLASS_STERN_TORPEDO));
        // Broadside on: a torpedo meets the hull where the lines cross.
        make(kDestroyer, c.enemyTeam, c.at, 90.0f);
        // One tick with an empty step lets the mounts update once before the first firing check.
        run(boat, 0.1f, [](ShipBehavior*) {});
        run(boat, 1.0f, [](ShipBehavior* behavior) { behavior->updateTorpedoFront(0.1f); });
        EXPECT_EQ(torpedoes(), c.bow) << c.name << ": bow";
        // The launched torpedoes stay in the cache, so the second count includes the bow salvo: an
        // enemy ahead gives 3 and then still 3, an enemy astern 0 and then 3.
        run(boat, 1.0f, [](ShipBehavior* behavior) { behavior->updateTorpedoBack(0.1f); });
        EXPECT_EQ(torpedoes(), c.bow + c.stern) << c.name << ": stern";
    }
}

} // namespace
