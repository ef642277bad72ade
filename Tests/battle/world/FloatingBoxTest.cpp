// Floating boxes: who collects a local box, what the server's frame does to one, and
// the three looping sprites that follow it.
#include "battle/world/FloatingBox.h"

#include "../BattleFixture.h"
#include "../BoxRewards.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;
using engine::Vec3;

// Serial numbers handed to createShip() and shipState(). The submarine gets its own because the
// first test needs a ship that can change its submarine state and depth.
constexpr int kDestroyer = 1001;
constexpr int kSubmarine = 1006;

// Gives a test a fresh battle scene and its ship cache. Ships and boxes are both made through that
// one cache, which is how a box comes to find the ships near it.
class FloatingBoxTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The scene must be checked first, because the next line reads its ship cache through the
        // pointer.
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
        box_rewards::expectRewardBuffLines();
    }

    // Creates the ship through the cache and only then moves it, so it is registered before it has
    // its final position. The cache keeps it; callers just borrow the pointer.
    Ship* shipAt(int serial, const Vec2& position) {
        Ship* ship = ships->createShip(serial, 0, 0, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    // Writes an image and a plist under one base name, with two frames so that there is something
    // to animate. The name is a resource path without its extension.
    void writeAtlas(const std::string& name) {
        map_files::png(resources, name + ".png", 4, 2);
        resources.write(name + ".plist", map_files::atlas({"f00", "f01"}));
    }

    // Borrowed from the scene. After another makeScene() it has to be read again, as the test with
    // two ships does.
    ShipCache* ships = nullptr;
};

TEST_F(FloatingBoxTest, OnlyAnAliveShipOnTheSurfaceCollectsTheBox) {
    struct Case {
        const char* what;
        ESubmarineState state;
        float depth;
        bool alive;
        bool collects;
    } cases[] = {
        {"surfaced", SUBMARINE_SURFACED, 0.0f, true, true},
        {"at periscope depth", SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth, true, false},
        {"deep", SUBMARINE_DEEP, 40.0f, true, false},
        {"sunk", SUBMARINE_SURFACED, 0.0f, false, false},
    };
    // Running total over the rows, since they share one scene: it becomes 1 at the surfaced row
    // and must stay 1 through the other three.
    long announced = 0;
    float x = 0.0f;
    for (const Case& c : cases) {
        // Rows lie 1000 units apart, so the ships and uncollected boxes of earlier rows stay out
        // of reach. In the first row the box is at x = 1000 and the submarine at 1015, which is
        // close enough to touch.
        x += 1000.0f;
        BattleObject* box = ships->createFloatingBox(Vec3(x, 0, 0));
        Ship* submarine = shipAt(kSubmarine, Vec2(x + 15.0f, 0));
        submarine->setSubmarineState(c.state, c.depth);
        // The sunk row differs from the surfaced one in this flag alone, so it shows that being
        // disabled is enough to leave the box lying.
        submarine->setEnabled(c.alive);
        box->update(0.1f);
        EXPECT_EQ(box->isRemoved(), c.collects) << c.what;
        announced += c.collects ? 1 : 0;
        EXPECT_EQ(box_rewards::announced(scene), announced) << c.what;
    }
}

TEST_F(FloatingBoxTest, OfTwoShipsTouchingTheBoxTheFirstInTheRegistrysOrderGetsIt) {
    struct Case {
        const char* what;
        bool playerFirst;
        long announced;
    } cases[] = {{"the player's ship first", true, 0}, {"the player's ship second", false, 1}};
    for (const Case& c : cases) {
        // A new scene for each case drops the ships and the announcement of the previous one. The
        // cache pointer belongs to the old scene, so it is fetched again.
        makeScene();
        ships = scene->shipCache;
        BattleObject* box = ships->createFloatingBox(Vec3(300, 300, 0));
        Ship* first = shipAt(kDestroyer, Vec2(300, 300));
        Ship* second = shipAt(kDestroyer, Vec2(300, 310));
        // Both ships touch the box, at 0 and 10 units, and the first one created takes it. Moving
        // the player's ID between them changes only the announcement count: 0 when the player's
        // ship is first, 1 when it is second.
        scene->playerShipID = (c.playerFirst ? first : second)->getLocalID();
        box->update(0.1f);
        EXPECT_TRUE(box->isRemoved()) << c.what;
        EXPECT_EQ(box_rewards::announced(scene), c.announced) << c.what << ": only another ship announces its box";
    }
}

TEST_F(FloatingBoxTest, AServerBoxIsNeverCollectedLocallyButFollowsTheServer) {
    BattleObject* box = ships->createFloatingBoxServer(
        VariantMap{{"ID", Variant(8)}, {"x", Variant(0)}, {"y", Variant(0)}, {"z", Variant(0)}});
    ASSERT_NE(box, nullptr);
    // The ship has server ID 3, which the second frame below names as the collector.
    ships->createShipServer(shipState(kDestroyer, 3, 0));
    box->update(0.1f);
    EXPECT_FALSE(box->isRemoved()) << "a ship over it does not take it";

    // Builds a server frame with one entry for the box. The entries are keyed by the server's ID
    // written as text, hence "8" for the box created with ID 8.
    const auto frame = [](const VariantMap& entry) {
        return VariantMap{{"floatingBoxes", Variant(VariantMap{{"8", Variant(entry)}})}};
    };
    ships->fixedUpdate(0.1f, frame(VariantMap{{"shipID", Variant(77)}}), false);
    EXPECT_EQ(box_rewards::announced(scene), 0) << "no such ship";
    ships->fixedUpdate(0.1f, frame(VariantMap{{"shipID", Variant(3)}}), false);
    EXPECT_EQ(box_rewards::announced(scene), 1);
    EXPECT_EQ(ships->getFloatingBoxByID(box->getID()), box) << "the box stays until the server ends it";
    ships->fixedUpdate(0.1f, frame(VariantMap{{"delete", Variant(true)}}), false);
    EXPECT_TRUE(ships->getFloatingBoxes().empty());
}

TEST_F(FloatingBoxTest, ThreeLoopingSpritesFollowTheBoxAndHideWithIt) {
    for (const char* name : {"qvbody", "qvqvw", "qvwave"}) {
        // The atlases have to exist before the box is created, because its sprites are expected
        // right afterwards.
        writeAtlas(std::string(FloatingBox::kFolder) + name);
    }
    // The cache returns a BattleObject, while the sprite getters belong to FloatingBox.
    auto* box = static_cast<FloatingBox*>(ships->createFloatingBox(Vec3(100, 50, 0)));
    ASSERT_NE(box->getBody(), nullptr);
    ASSERT_NE(box->getShadow(), nullptr);
    ASSERT_NE(box->getWave(), nullptr);
    EXPECT_EQ(box->getBody()->getParent(), scene->worldLayer2d);
    EXPECT_EQ(box->getBody()->getLocalZOrder(), FloatingBox::kZBody);
    EXPECT_EQ(box->getShadow()->getLocalZOrder(), FloatingBox::kZShadow);
    EXPECT_EQ(box->getBody()->getAnchorPoint(), Vec2(0.5f, 0.4f));
    EXPECT_FLOAT_EQ(box->getShadow()->getScale(), 2.0f);
    EXPECT_EQ(box->getWave()->getBlendFunc(), (engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE}))
        << "the ring of waves is added";
    EXPECT_EQ(box->getBody()->getNumberOfRunningActions(), 1u) << "the animation loops";

    box->setWorldPosition(Vec3(400, 200, 0));
    // The sprites hang in the 2D layer, so they are expected at the projected point and not at the
    // world position itself.
    const Vec2 point = scene->camera->worldToIsometry(Vec3(400, 200, 0));
    for (const engine::Sprite* sprite : {box->getBody(), box->getShadow(), box->getWave()}) {
        EXPECT_EQ(sprite->getPosition(), point);
        EXPECT_TRUE(sprite->isVisible());
    }
    box->setEnabled(false);
    for (const engine::Sprite* sprite : {box->getBody(), box->getShadow(), box->getWave()}) {
        EXPECT_FALSE(sprite->isVisible());
    }

    engine::Sprite* body = const_cast<engine::Sprite*>(box->getBody());
    // The extra reference keeps the sprite alive past its box, so that its parent can still be
    // read at the end.
    body->retain();
    // This only marks the box; the cache's next fixedUpdate() deletes it.
    box->setRemoved(true);
    ships->fixedUpdate(0.1f, VariantMap(), false);
    // The test's scene is not running, so its nodes' actions wait until resumed.
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    actions->resumeTarget(body);
    // A step of zero length is enough to carry out the sprite's pending removal.
    actions->update(0.0f);
    EXPECT_EQ(body->getParent(), nullptr) << "the deleted box takes its sprites out of the scene";
    body->release();
}

} // namespace
