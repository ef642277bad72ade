#include "battle/view/GameCamera.h"

#include "../BattleFixture.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Camera.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class GameCameraTest : public BattleFixture {
protected:
    GameCamera* camera() { return scene->camera; }
};

TEST_F(GameCameraTest, TheRenderCameraDrawsTheThreeDWorldBeforeTheDefaultOne) {
    makeScene();
    const engine::Camera* render = camera()->getCamera();
    EXPECT_EQ(render->getType(), engine::Camera::Type::ORTHOGRAPHIC);
    EXPECT_EQ(render->getCameraFlag(), 2);
    EXPECT_EQ(render->getDepth(), -1);
    EXPECT_EQ(render->getNearPlane(), -2048.0f);
    EXPECT_EQ(render->getFarPlane(), 2048.0f);
    EXPECT_EQ(camera()->getViewSize(), engine::Size(1280, 720));
    EXPECT_EQ(camera()->getAttachedShipID(), -1);
}

TEST_F(GameCameraTest, PitchIsClampedAndSetsTheAxes) {
    makeScene();
    const struct {
        float asked;
        float kept;
    } cases[] = {{-5, 0}, {95, 80}, {60, 60}};
    for (const auto& c : cases) {
        camera()->setPitchAngle(c.asked);
        EXPECT_FLOAT_EQ(camera()->getPitchAngle(), c.kept) << c.asked;
    }
    camera()->setPitchAngle(0);
    EXPECT_EQ(camera()->getAxisUp(), engine::Vec3(0, 1, 0));
    EXPECT_EQ(camera()->getAxisForward().z, -1.0f);
}

TEST_F(GameCameraTest, AtSixtyDegreesTheSeaShowsAtHalfItsDepth) {
    makeScene();
    const Vec2 world = camera()->isometryToWorld(Vec2(10, 10));
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.y, 20.0f, 1e-4f);
    const Vec2 isometric = camera()->worldToIsometry(Vec2(10, 20));
    EXPECT_NEAR(isometric.x, 10.0f, 1e-4f);
    EXPECT_NEAR(isometric.y, 10.0f, 1e-4f);
    const Vec2 raised = camera()->worldToIsometry(engine::Vec3(0, 0, 10));
    EXPECT_NEAR(raised.y, 10.0f * 0.8660254f, 1e-4f) << "height lifts a point up the screen";
}

TEST_F(GameCameraTest, ScreenAndWorldConvertBothWaysAtSeaLevel) {
    makeScene();
    scene->createMap("strait", false);
    camera()->setDesiredPosition(Vec2(130, -75));
    for (const Vec2& p : {Vec2(0, 0), Vec2(300, -200), Vec2(-512.5f, 333), Vec2(990, 700)}) {
        const Vec2 back = camera()->screenToWorld(camera()->worldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f) << p.x << "," << p.y;
        EXPECT_NEAR(back.y, p.y, 1e-2f) << p.x << "," << p.y;
    }
    const Vec2 centre = camera()->worldToScreen(camera()->getDesiredPosition());
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    EXPECT_EQ(camera()->screenToView(Vec2(640, 360)), Vec2(0, 0));
}

TEST_F(GameCameraTest, TheDesiredPositionStaysWhereTheViewFitsTheBounds) {
    makeScene();
    scene->createMap("strait", false);
    // The 1280 x 720 view covers 1280 x 1440 of sea: x may move 360 either way, y not at all.
    camera()->setDesiredPosition(Vec2(5000, 5000));
    EXPECT_NEAR(camera()->getDesiredPosition().x, 360.0f, 1e-2f);
    EXPECT_NEAR(camera()->getDesiredPosition().y, 0.0f, 1e-2f);
    camera()->setDesiredPosition(Vec2(-100, 0));
    EXPECT_NEAR(camera()->getDesiredPosition().x, -100.0f, 1e-3f);
    EXPECT_NEAR(scene->worldLayer2d->getPositionX(), 640.0f + 100.0f, 1e-2f)
        << "the 2D world moves so that isometric points line up";
}

TEST_F(GameCameraTest, FollowingAShipKeepsTheOffsetAndStopsWhenItGoesOrTheCameraIsFree) {
    makeScene();
    scene->createMap("strait", false);
    Ship* ship = scene->createShip(101, 0, "one", SpawnPoint(Vec2(100, 0), 90));
    camera()->attachToShip(ship->getLocalID());
    EXPECT_TRUE(camera()->isAttachedToShip());
    EXPECT_NEAR(camera()->getDesiredPosition().x, 100.0f, 1e-3f);
    camera()->setDesiredPosition(Vec2(50, 0));
    camera()->attachToShip(ship->getLocalID());
    EXPECT_NEAR(camera()->getDesiredPosition().x, 50.0f, 1e-3f) << "the same ship is not centred again";
    ship->setWorldPosition(Vec2(130, 0));
    camera()->update(0.1f);
    EXPECT_NEAR(camera()->getDesiredPosition().x, 80.0f, 1e-3f) << "the ship's movement is followed";

    scene->shipCache->deleteShipByID(ship->getLocalID());
    camera()->update(0.1f);
    EXPECT_FALSE(camera()->isAttachedToShip());
    EXPECT_EQ(camera()->getAttachedShipID(), -1);

    Ship* other = scene->createShip(101, 0, "two", SpawnPoint(Vec2(0, 0), 90));
    Options::GetInstance()->GetOption(Options::STORE_FREE_CAMERA) = Variant(true);
    camera()->attachToShip(other->getLocalID());
    EXPECT_FALSE(camera()->isAttachedToShip()) << "a free camera follows nothing";
}

TEST_F(GameCameraTest, AShakeIsRecordedAndRunsOut) {
    makeScene();
    camera()->startShaking();
    EXPECT_TRUE(camera()->isShaking());
    for (int i = 0; i < 16; ++i) {
        camera()->update(0.1f);
    }
    EXPECT_FALSE(camera()->isShaking());
}

} // namespace
