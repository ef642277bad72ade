// Parachute boxes: a local one sinks to the sea and becomes a floating box there; a
// server's one sinks until the server lands it.
#include "battle/world/ParachuteBox.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;
using engine::Vec3;

// Gives every test a battle scene and its ship cache, through which boxes are created, moved by
// update and cleared away by fixedUpdate.
class ParachuteBoxTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    ShipCache* ships = nullptr;
};

TEST_F(ParachuteBoxTest, ABoxDroppedAt300LandsAfterTenSecondsAsAFloatingBoxAtTheSamePoint) {
    // The image and atlas files are written before the box is created, so that its body and shadow
    // have frames to load; both are asserted right after creation.
    for (const char* name : {"qvbody", "qvqvw"}) {
        map_files::png(resources, std::string(ParachuteBox::kFolder) + name + ".png", 2, 2);
        resources.write(std::string(ParachuteBox::kFolder) + name + ".plist", map_files::atlas({"f00"}));
    }
    auto* parachute = static_cast<ParachuteBox*>(ships->createParachuteBox(Vec3(120, -40, 300)));
    ASSERT_NE(parachute->getBody(), nullptr);
    ASSERT_NE(parachute->getShadow(), nullptr);
    // Ninety-nine steps of 0.1 s: falling from 300 to 3 is 297 units in 9.9 s, or 30 units a
    // second.
    for (int frame = 1; frame < 100; ++frame) {
        ships->update(0.1f);
    }
    EXPECT_NEAR(parachute->getWorldPosition().z, 3.0f, 1e-3f);
    EXPECT_TRUE(ships->getFloatingBoxes().empty()) << "still in the air after 9.9 s";
    EXPECT_EQ(parachute->getBody()->getPosition(), scene->camera->worldToIsometry(parachute->getWorldPosition()));
    EXPECT_EQ(parachute->getShadow()->getPosition(), scene->camera->worldToIsometry(Vec3(120, -40, 0)))
        << "the shadow stays on the sea";

    // The hundredth step takes off the last 3 units, and the floating box appears within that same
    // update.
    ships->update(0.1f);
    ASSERT_EQ(ships->getFloatingBoxes().size(), 1u);
    const Vec3 landed = ships->getFloatingBoxes().front()->getWorldPosition();
    EXPECT_FLOAT_EQ(landed.x, 120.0f);
    EXPECT_FLOAT_EQ(landed.y, -40.0f);
    EXPECT_NEAR(landed.z, 0.0f, 1e-3f);
    EXPECT_EQ(ships->getFloatingBoxes().front()->getServerID(), 0) << "a local box";
    EXPECT_TRUE(parachute->isRemoved());
    ships->update(0.1f);
    EXPECT_EQ(ships->getFloatingBoxes().size(), 1u) << "a removed parachute lands once";
    // update leaves the removed parachute in its list, so the pointer could still be read above;
    // after fixedUpdate the list is empty.
    ships->fixedUpdate(0.1f, VariantMap(), false);
    EXPECT_TRUE(ships->getParachuteBoxes().empty());
}

TEST_F(ParachuteBoxTest, AServersParachuteSinksUntilTheServerLandsIt) {
    // Server coordinates are hundredths of a world unit: the landing below turns 100 and 200 into
    // 1 and 2, so z 3000 starts at 30.
    BattleObject* parachute = ships->createParachuteBoxServer(
        VariantMap{{"ID", Variant(5)}, {"x", Variant(0)}, {"y", Variant(0)}, {"z", Variant(3000)}});
    ASSERT_NE(parachute, nullptr);
    for (int frame = 0; frame < 20; ++frame) {
        ships->update(0.1f);
    }
    // Two seconds at 30 units a second bring 30 down to about -30: reaching the sea does not land
    // a server's box.
    EXPECT_LT(parachute->getWorldPosition().z, 0.0f);
    EXPECT_TRUE(ships->getFloatingBoxes().empty());
    EXPECT_FALSE(parachute->isRemoved());

    const VariantMap landing{
        {"floatingBox",
         Variant(VariantMap{{"ID", Variant(9)}, {"x", Variant(100)}, {"y", Variant(200)}, {"z", Variant(0)}})},
        {"delete", Variant(true)}};
    // The key is the parachute's server ID as text; its entry both creates floating box 9 and
    // deletes the parachute.
    ships->fixedUpdate(0.1f, VariantMap{{"parachuteBoxes", Variant(VariantMap{{"5", Variant(landing)}})}}, false);
    ASSERT_EQ(ships->getFloatingBoxes().size(), 1u);
    EXPECT_EQ(ships->getFloatingBoxes().front()->getServerID(), 9);
    EXPECT_EQ(ships->getFloatingBoxes().front()->getWorldPosition(), Vec3(1, 2, 0));
    EXPECT_TRUE(ships->getParachuteBoxes().empty());
}

} // namespace
