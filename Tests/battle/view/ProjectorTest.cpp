/*
 * Places searchlights on the battle's world layer and checks their sprites, the lit zone and the
 * link to a sweeping behaviour. Position, angle and ray distance together fix the zone's centre,
 * which point tests and the zone sprite both follow. The light and its behaviour refer to each
 * other, so replacing or clearing the behaviour must also undo the link back to the light.
 */
#include "battle/view/Projector.h"

#include "../BattleFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ProjectorBehaviourRotation.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::Vec2;

class ProjectorTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
    }
};

TEST_F(ProjectorTest, ALightStandsOnTheWorldWithItsBeamAndZone) {
    Projector light(scene);
    EXPECT_TRUE(light.IsEnabled());
    ASSERT_NE(light.GetLampSprite(), nullptr);
    EXPECT_EQ(light.GetLampSprite()->getParent(), scene->worldLayer2d);
    EXPECT_EQ(light.GetZoneSprite()->getParent(), scene->worldLayer2d);
    EXPECT_EQ(light.GetRaySprite()->getParent(), light.GetLampSprite()) << "the beam turns with the lamp";
    light.SetPos(Vec2(100, 50));
    light.SetRayDistance(400.0f);
    light.SetAngle(0.0f);
    EXPECT_EQ(light.GetLampSprite()->getPosition(), scene->camera->worldToIsometry(Vec2(100, 50)));
    // The zone lies the ray distance from the lamp along the beam: 100 + 400 = 500 at angle 0.
    EXPECT_NEAR(light.GetZonePos().x, 500.0f, 1e-3);
    EXPECT_NEAR(light.GetZonePos().y, 50.0f, 1e-3);
    EXPECT_EQ(light.GetZoneSprite()->getPosition(), scene->camera->worldToIsometry(light.GetZonePos()));
    EXPECT_FLOAT_EQ(light.GetZoneSprite()->getScaleY(), 0.5f);
    // The isometric view changes lengths, so the beam is stretched by the projected length of a
    // world unit in its direction.
    const Vec2 along = scene->camera->worldToIsometry(Vec2(1, 0));
    EXPECT_NEAR(light.GetRaySprite()->getScaleX(), along.length() * 400.0f / 645.0f, 1e-4);
}

TEST_F(ProjectorTest, SwitchingOnAnOnLightLeavesItsSpritesAlone) {
    Projector light(scene);
    // Hidden by hand as a telltale: if switching on an already lit light set its sprites again,
    // the zone would reappear.
    light.GetZoneSprite()->setVisible(false);
    light.SetEnabled(true);
    EXPECT_FALSE(light.GetZoneSprite()->isVisible()) << "no change, nothing touched";
    light.SetEnabled(false);
    EXPECT_FALSE(light.GetLampSprite()->isVisible());
    EXPECT_FALSE(light.GetRaySprite()->isVisible());
    light.SetEnabled(true);
    EXPECT_TRUE(light.GetLampSprite()->isVisible());
    EXPECT_TRUE(light.GetZoneSprite()->isVisible());
}

TEST_F(ProjectorTest, TheZoneEndsJustShortOfHalfItsWidth) {
    Projector light(scene);
    light.SetPos(Vec2(0, 0));
    light.SetRayDistance(300.0f);
    light.SetAngle(static_cast<float>(M_PI / 2.0));
    const Vec2 centre = light.GetZonePos();
    // The edge itself is outside: a distance of 126.5 fails and 126.49 passes.
    EXPECT_FALSE(light.IsPointInZone(centre + Vec2(126.5f, 0)));
    EXPECT_TRUE(light.IsPointInZone(centre + Vec2(126.49f, 0)));
    EXPECT_TRUE(light.IsPointInZone(centre));
}

TEST_F(ProjectorTest, ABehaviourSweepsOnlyWhileTheLightIsOnAndLetsGoWhenReplaced) {
    Projector light(scene);
    auto first = std::make_shared<ProjectorBehaviourRotation>(-1.0f, 1.0f, 4.0f);
    light.SetBehaviour(first);
    EXPECT_EQ(first->GetProjector(), &light);
    // One second of a four-second period puts the sine at 1, hence the upper angle of 1.
    light.Update(1.0f);
    EXPECT_NEAR(light.GetRayAngle(), 1.0f, 1e-5) << "a quarter period";
    light.SetEnabled(false);
    light.Update(1.0f);
    EXPECT_FLOAT_EQ(first->getTime(), 1.0f) << "a dark light does not sweep";
    auto second = std::make_shared<ProjectorBehaviourRotation>(0.0f, 0.5f, 2.0f);
    light.SetBehaviour(second);
    EXPECT_EQ(first->GetProjector(), nullptr);
    // The beam stands at 1.0, beyond the new sweep's upper angle of 0.5; the behaviour takes that
    // angle over when attached and does not clamp it.
    EXPECT_FLOAT_EQ(second->getCurrentAngle(), 1.0f) << "starts from the beam's offset";
    // The test still shares ownership of both behaviours, so a replaced one lives on and must not
    // keep pointing at the light.
    light.SetBehaviour(nullptr);
    EXPECT_EQ(second->GetProjector(), nullptr);
}

TEST_F(ProjectorTest, ADeletedLightTakesItsSpritesAway) {
    auto light = std::make_unique<Projector>(scene);
    const size_t before = scene->worldLayer2d->getChildrenCount();
    light.reset();
    // Two and not three: lamp and zone are the layer's own children, while the beam hangs on the
    // lamp and goes with it.
    EXPECT_EQ(scene->worldLayer2d->getChildrenCount(), before - 2);
}

} // namespace
