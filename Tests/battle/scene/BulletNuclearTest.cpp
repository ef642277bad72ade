// Nuclear strikes: where they land, the damage and buffs of their rings, the aircraft
// they bring down and what the caller's team sees.
#include "battle/scene/BulletNuclear.h"

#include "BulletFixture.h"
#include "battle/scene/Aircraft.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Salvo.h"
#include "battle/world/ShipBuff.h"
#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kBattleship = 1004;
constexpr int kSubmarine = 1006;
// Half the breadths of the battleship and the submarine: a ship heading 0 at
// x = d + half breadth has its hull d units from the origin.
constexpr float kBattleshipHalfBreadth = 16.0f;
constexpr float kSubmarineHalfBreadth = 5.0f;
constexpr uint32_t kSeed = 4242u;

class BulletNuclearTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        LogCapture::expect(std::regex(R"(.*(pd_particle/smoke shell_0[23]\.plist|sounds/ship_sunk_all\.ogg).*)"));
        LogCapture::expect(std::regex(R"(.*not found \[thing/nuke/top.*\])"));
    }

    // Steps the pool to just past the detonation.
    void detonate(BulletNuclear* strike) {
        pool->update(7.95f);
        ASSERT_FALSE(strike->isEffectDone());
        engine::Random::simulation().seed(kSeed);
        pool->update(0.1f);
        ASSERT_TRUE(strike->isEffectDone());
    }

    static std::map<int, float> buffSeconds(const Ship* ship) {
        std::map<int, float> seconds;
        for (const ShipBuff* buff : ship->getBuffs()) {
            seconds[buff->getID()] = buff->getDuration();
        }
        return seconds;
    }

    std::vector<engine::DrawNode*> markers() const {
        std::vector<engine::DrawNode*> found;
        for (engine::Node* child : scene->worldLayer2d->getChildren()) {
            if (auto* node = dynamic_cast<engine::DrawNode*>(child)) {
                found.push_back(node);
            }
        }
        return found;
    }
};

TEST_F(BulletNuclearTest, ItMissesItsTargetByTheGivenDistanceAndDirection) {
    BulletNuclear* strike = pool->createNuclear(Vec2(100, 100), 200, 90, 0, -1);
    EXPECT_NEAR(strike->getPosition().x, -100.0f, 1e-3f) << "heading 90 points to -x";
    EXPECT_NEAR(strike->getPosition().y, 100.0f, 1e-3f);
    EXPECT_EQ(strike->getStartPosition(), Vec3(100, 100, 0));
    EXPECT_EQ(strike->getWeaponClass(), 12);
    EXPECT_EQ(strike->getCalibre(), 5000);
    EXPECT_EQ(strike->getShellType(), 10);
    EXPECT_FLOAT_EQ(strike->getDamage(), 50000.0f);
    EXPECT_TRUE(strike->isScheduled("sound")) << "kept silent";

    const VariantMap described{{"beh", Variant(6)},    {"ID", Variant(9)},   {"team", Variant(1)},
                               {"damage", Variant(0)}, {"x", Variant(1000)}, {"y", Variant(-2000)},
                               {"z", Variant(0)},      {"dx", Variant(0)},   {"dy", Variant(0)}};
    Bullet* server = pool->createServerBullet(described);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->getPosition(), Vec3(10, -20, 0)) << "without a miss it lands on its target";
}

// The rings glide from the target to the impact point; with no miss they stay put.
TEST_F(BulletNuclearTest, TheCallersTeamSeesThreeRingsGlideToTheImpactPoint) {
    for (float miss : {0.0f, 300.0f}) {
        const size_t before = markers().size();
        pool->createNuclear(Vec2(0, 0), miss, 0, 0, -1);
        const std::vector<engine::DrawNode*> rings = markers();
        ASSERT_EQ(rings.size(), before + 3) << "miss " << miss;
        engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
        for (size_t i = before; i < rings.size(); ++i) {
            EXPECT_EQ(rings[i]->getOpacity(), 40);
            actions->resumeTarget(rings[i]);
        }
        EXPECT_FLOAT_EQ(rings[before]->getShapes()[0].radius, 800.0f);
        EXPECT_FLOAT_EQ(rings[before + 2]->getShapes()[0].radius, 50.0f);
        actions->update(7.5f);
        const Vec2 impact = scene->camera->worldToIsometry(Vec2(0, miss));
        for (size_t i = before; i < rings.size(); ++i) {
            EXPECT_NEAR(rings[i]->getPosition().x, impact.x, 1e-3f) << "miss " << miss;
            EXPECT_NEAR(rings[i]->getPosition().y, impact.y, 1e-3f) << "miss " << miss;
        }
    }
    const size_t shown = markers().size();
    pool->createNuclear(Vec2(0, 0), 0, 0, 1, -1);
    EXPECT_EQ(markers().size(), shown) << "an enemy's strike shows no rings";
}

// Damage by ring with the buffs each ring gives, read against the same random
// stream: one draw r per ship, then the damage rule's spread draw. A ship's
// reduce-damage ability counts in the outer rings; the rings dealing the whole
// health sink the ship whatever it is, booking the health it had.
TEST_F(BulletNuclearTest, EachRingDealsItsShareOfTheTotalHealthWithItsBuffs) {
    struct Case {
        const char* what;
        int serial;
        bool submerged;
        float distance;
        float share;   // of the total health, before the damage rule's spread; 0: no hit
        bool outright; // the whole health, nothing reduced
        bool randomR;  // the share is further multiplied by r
        bool subShare; // 0.5 x (0.5 + 0.5 r)
        std::map<int, float> buffs;
    };
    LogCapture::expect(std::regex(R"(.*sounds/ship_sunk_ss\.ogg.*)"));
    const Case cases[] = {
        {"surfaced within 50", kBattleship, false, 49, 1.0f, true, false, false, {}},
        {"surfaced at 449", kBattleship, false, 449, 0.3f, false, false, false, {{25, 60}, {13, 30}, {18, 40}}},
        {"surfaced at 451", kBattleship, false, 451, 0.3f, false, true, false, {{25, 30}, {13, 30}, {18, 20}}},
        {"submerged at 449", kSubmarine, true, 449, 1.0f, true, false, false, {}},
        {"submerged at 700", kSubmarine, true, 700, 1.0f, false, false, true, {{18, 40}}},
        {"beyond 800", kBattleship, false, 801, 0.0f, false, false, false, {}},
    };
    for (const float reduce : {0.0f, 0.2f, 0.5f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", reduce-damage " + std::to_string(reduce));
            scene->bulletCache->clear();
            const float half = c.serial == kSubmarine ? kSubmarineHalfBreadth : kBattleshipHalfBreadth;
            Ship* ship = make(1, c.serial, Vec2(c.distance + half, 0));
            ship->setAbility(ABILITY_REDUCE_DAMAGE, reduce);
            if (c.submerged) {
                ship->setSubmarineState(SUBMARINE_DEEP, 30.0f);
                ASSERT_TRUE(ship->isSubmerged());
            }
            const float total = ship->getTotalHealth();
            const float health = ship->getHealth();
            detonate(pool->createNuclear(Vec2(0, 0), 0, 0, 0, -1));

            engine::Random mirror(kSeed);
            const float r = mirror.nextFloat01();
            const float spread = 1.0f + 0.1f * (mirror.nextFloat01() * 2.0f - 1.0f);
            float damage = total * c.share * (c.randomR ? r : 1.0f) * (c.subShare ? 0.5f * (0.5f + 0.5f * r) : 1.0f);
            damage = std::min(damage * (1.0f - reduce) * spread, total);
            const Salvo* salvo = scene->shipCache->getSalvoByID(ship->getLastSalvoID());
            if (c.share == 0.0f) {
                EXPECT_EQ(salvo, nullptr);
            } else if (c.outright) {
                ASSERT_NE(salvo, nullptr);
                EXPECT_EQ(salvo->damage, static_cast<int>(health)) << "the health it had";
                EXPECT_EQ(ship->getHealth(), -1.0f) << "destroyed outright";
            } else {
                ASSERT_NE(salvo, nullptr);
                EXPECT_NEAR(salvo->damage, static_cast<int>(damage), 1);
                EXPECT_GT(ship->getHealth(), 0.0f);
            }
            EXPECT_EQ(buffSeconds(ship), c.buffs);
            scene->shipCache->deleteShipByID(ship->getLocalID());
        }
    }
}

// Planes of every team within 800 units go down; heavy bombers (type 5) fly on.
TEST_F(BulletNuclearTest, ItBringsDownThePlanesAroundItExceptHeavyBombers) {
    auto plane = [this](int type, const Vec3& position) {
        Aircraft* aircraft = scene->shipCache->createAircraft(6102, type, nullptr, type == 3 ? 0 : 1, -1);
        aircraft->setWorldPosition(position);
        return aircraft;
    };
    Aircraft* near = plane(2, Vec3(300, 0, 100));
    Aircraft* thrown = plane(2, Vec3(600, 0, 100));
    Aircraft* own = plane(3, Vec3(0, -200, 100));
    Aircraft* heavy = plane(5, Vec3(100, 0, 100));
    Aircraft* far = plane(2, Vec3(0, 900, 100));
    const int heavyState = heavy->getState();
    const int farState = far->getState();
    // Both hunt a ship far off; the one beyond 450 is first sent away from the blast,
    // which takes it off that ship, and then falls.
    const int hunted = make(1, kBattleship, Vec2(5000, 0))->getLocalID();
    near->setStateTargetShip(hunted);
    thrown->setStateTargetShip(hunted);
    detonate(pool->createNuclear(Vec2(0, 0), 0, 0, 0, -1));
    EXPECT_EQ(near->getTargetShipID(), hunted) << "falls where it was heading";
    EXPECT_FALSE(near->isTargetPointSet());
    EXPECT_EQ(thrown->getTargetShipID(), -1) << "sent 1000 out first";
    EXPECT_TRUE(thrown->isTargetPointSet());
    EXPECT_EQ(near->getState(), AIR_STATE_DOWN);
    EXPECT_EQ(own->getState(), AIR_STATE_DOWN) << "the caller's team too";
    EXPECT_EQ(thrown->getState(), AIR_STATE_DOWN);
    EXPECT_EQ(heavy->getState(), heavyState);
    EXPECT_EQ(far->getState(), farState);
}

TEST_F(BulletNuclearTest, AServerStrikeShowsItsBlastButDealsNoDamage) {
    Ship* ship = make(1, kBattleship, Vec2(0, 0));
    BulletNuclear* strike = pool->createNuclear(Vec2(0, 0), 0, 0, 1, -1);
    pool->setServerBullet(strike, 5);
    detonate(strike);
    EXPECT_EQ(ship->getLastSalvoID(), -1) << "no hit";
    EXPECT_TRUE(ship->getBuffs().empty());
}

// The main explosion comes half a second after the detonation, from a node of its
// own: clearing the pool in between (a stage rebuilt) frees the strike, and the
// explosion still goes off without it.
TEST_F(BulletNuclearTest, TheExplosionGoesOffAfterThePoolIsClearedInItsHalfSecond) {
    BulletNuclear* strike = pool->createNuclear(Vec2(0, 0), 0, 0, 0, -1);
    detonate(strike);
    ASSERT_FALSE(scene->camera->isShaking());
    pool->clear();
    engine::AutoreleasePool::getInstance()->clear();
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (engine::Node* child : scene->worldLayer2d->getChildren()) {
        actions->resumeTarget(child);
    }
    actions->update(0.6f);
    EXPECT_TRUE(scene->camera->isShaking()) << "the main explosion";
}

} // namespace
