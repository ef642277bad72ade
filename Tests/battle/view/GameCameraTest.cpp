/*
 * Checks how the battle camera maps between sea, isometric layer and screen, and what moves or
 * limits its view. Tests that need a map or ships use the scene's camera; those on zoom limits,
 * gliding, springing back and scripted moves build one without a scene and feed it bounds
 * directly. Requested positions and scales pass through clamps that depend on pitch, window and
 * bounds, so these are set first. Time passes only through explicit update() calls, which carry
 * out the following, gliding, bouncing and shaking.
 */
#include "battle/view/GameCamera.h"

#include "../BattleFixture.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/NodeLocator.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

class GameCameraTest : public BattleFixture {
protected:
    // Usable only after makeScene(), which the tests call themselves.
    GameCamera* camera() { return scene->camera; }

    // A camera of its own at pitch 60 over a large open sea, centred on the origin.
    static void openSea(GameCamera& free) {
        free.setPitchAngle(60);
        // The bounds come before the position, because the position is clamped against them. With
        // a 1280 wide view, x can then reach 4096 - 640 = 3456 either way.
        free.setWorldBounds(engine::Rect(-4096, -4096, 8192, 8192));
        free.setDesiredPosition(Vec2(0, 0));
    }

    static constexpr float kFrame = 1.0f / 30.0f;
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
        // The allowed pitch runs from 0 to 80 degrees, and a value outside it is moved to the
        // nearer end, not refused.
        camera()->setPitchAngle(c.asked);
        EXPECT_FLOAT_EQ(camera()->getPitchAngle(), c.kept) << c.asked;
    }
    // At pitch 0 the view looks straight down: up on the screen is +y of the world and forward is
    // -z.
    camera()->setPitchAngle(0);
    EXPECT_EQ(camera()->getAxisUp(), engine::Vec3(0, 1, 0));
    EXPECT_EQ(camera()->getAxisForward().z, -1.0f);
}

TEST_F(GameCameraTest, AtSixtyDegreesTheSeaShowsAtHalfItsDepth) {
    makeScene();
    // Depth shrinks by cos 60 = 0.5 on the way to the isometric plane, so an isometric y of 10
    // comes from a world y of 20, while x is unchanged.
    const Vec2 world = camera()->isometryToWorld(Vec2(10, 10));
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.y, 20.0f, 1e-4f);
    const Vec2 isometric = camera()->worldToIsometry(Vec2(10, 20));
    EXPECT_NEAR(isometric.x, 10.0f, 1e-4f);
    EXPECT_NEAR(isometric.y, 10.0f, 1e-4f);
    // Height adds z * sin 60 to the isometric y, here 10 * 0.866 = 8.66.
    const Vec2 raised = camera()->worldToIsometry(engine::Vec3(0, 0, 10));
    EXPECT_NEAR(raised.y, 10.0f * 0.8660254f, 1e-4f) << "height lifts a point up the screen";
}

TEST_F(GameCameraTest, ScreenAndWorldConvertBothWaysAtSeaLevel) {
    makeScene();
    scene->createMap("strait", false);
    camera()->setDesiredPosition(Vec2(130, -75));
    // Some of these points lie outside the window. The conversions do not clamp, so they must come
    // back just the same. A screen point has no height, hence the round trip holds for points at
    // height 0.
    for (const Vec2& p : {Vec2(0, 0), Vec2(300, -200), Vec2(-512.5f, 333), Vec2(990, 700)}) {
        const Vec2 back = camera()->screenToWorld(camera()->worldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f) << p.x << "," << p.y;
        EXPECT_NEAR(back.y, p.y, 1e-2f) << p.x << "," << p.y;
    }
    // The position is read back and not assumed, since this map leaves the view no room in y and
    // the -75 asked for above is not kept. Whatever is kept must appear in the middle of the 1280
    // x 720 window.
    const Vec2 centre = camera()->worldToScreen(camera()->getDesiredPosition());
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    EXPECT_EQ(camera()->screenToView(Vec2(640, 360)), Vec2(0, 0));
}

// The engine's camera, as the battle camera sets it, shows a point of the 3D world where
// worldToScreen says: a touch aimed at a node of that world lands on it.
TEST_F(GameCameraTest, TheRenderCameraShowsTheThreeDWorldWhereWorldToScreenPutsIt) {
    makeScene();
    scene->createMap("strait", false);
    camera()->setScale(1.5f);
    // x = 700 is beyond the 360 this map allows, so the clamp changes it. The comparison below
    // still holds, because both paths read the same camera after clamping.
    camera()->setDesiredPosition(Vec2(700, 300));
    engine::Node* buoy = engine::Node::create();
    buoy->setName("buoy");
    buoy->setPosition(Vec2(900, 420));
    scene->addToWorld3d(buoy, 0, false);
    ASSERT_EQ(engine::NodeLocator::find(scene, {"buoy"}, engine::kInvalidTag), buoy);
    Vec2 frame;
    ASSERT_TRUE(engine::NodeLocator::touchPoint(buoy, nullptr, frame));
    const Vec2 screen = camera()->worldToScreen(Vec2(900, 420));
    // Frame pixels run down from the top; screen points up from the bottom.
    EXPECT_NEAR(frame.x, screen.x, 1e-2f);
    EXPECT_NEAR(frame.y, 720.0f - screen.y, 1e-2f);
}

TEST_F(GameCameraTest, TheDesiredPositionStaysWhereTheViewFitsTheBounds) {
    makeScene();
    scene->createMap("strait", false);
    // The 1280 x 720 view covers 1280 x 1440 of sea: x may move 360 either way, y not at all.
    camera()->setDesiredPosition(Vec2(5000, 5000));
    // A reach of 360 either way means 1280 + 2 * 360 = 2000 units of sea in x. In y the 720 high
    // window divided by cos 60 takes 1440, which uses up the map.
    EXPECT_NEAR(camera()->getDesiredPosition().x, 360.0f, 1e-2f);
    EXPECT_NEAR(camera()->getDesiredPosition().y, 0.0f, 1e-2f);
    camera()->setDesiredPosition(Vec2(-100, 0));
    EXPECT_NEAR(camera()->getDesiredPosition().x, -100.0f, 1e-3f);
    // The layer is shifted against the view: half the window, 640, minus the view's x of -100
    // gives 740.
    EXPECT_NEAR(scene->worldLayer2d->getPositionX(), 640.0f + 100.0f, 1e-2f)
        << "the 2D world moves so that isometric points line up";
}

TEST_F(GameCameraTest, FollowingAShipKeepsTheOffsetAndStopsWhenItGoesOrTheCameraIsFree) {
    makeScene();
    scene->createMap("strait", false);
    Ship* ship = scene->createShip(101, 0, "one", SpawnPoint(Vec2(100, 0), 90));
    // Attaching to a new ship centres the view on it.
    camera()->attachToShip(ship->getLocalID());
    EXPECT_TRUE(camera()->isAttachedToShip());
    EXPECT_NEAR(camera()->getDesiredPosition().x, 100.0f, 1e-3f);
    // Moving the view while attached changes the offset to the ship, now 50 - 100 = -50. Attaching
    // to the same ship again must keep that offset, and the ship's move to 130 then takes the view
    // to 80.
    camera()->setDesiredPosition(Vec2(50, 0));
    camera()->attachToShip(ship->getLocalID());
    EXPECT_NEAR(camera()->getDesiredPosition().x, 50.0f, 1e-3f) << "the same ship is not centred again";
    ship->setWorldPosition(Vec2(130, 0));
    camera()->update(0.1f);
    EXPECT_NEAR(camera()->getDesiredPosition().x, 80.0f, 1e-3f) << "the ship's movement is followed";

    scene->shipCache->deleteShipByID(ship->getLocalID());
    // The camera holds an ID and finds out during update() that the ship is gone. It then drops
    // the attachment and the ID goes back to -1.
    camera()->update(0.1f);
    EXPECT_FALSE(camera()->isAttachedToShip());
    EXPECT_EQ(camera()->getAttachedShipID(), -1);

    Ship* other = scene->createShip(101, 0, "two", SpawnPoint(Vec2(0, 0), 90));
    camera()->attachToShip(other->getLocalID());
    ASSERT_TRUE(camera()->isAttachedToShip());
    // GetOption() gives access to the stored value, so the assignment changes the option itself.
    // The attach that follows must look at this option before it treats a known ship as nothing to
    // do, or the camera would stay attached.
    Options::GetInstance()->GetOption(Options::STORE_FREE_CAMERA) = Variant(true);
    camera()->attachToShip(other->getLocalID());
    EXPECT_FALSE(camera()->isAttachedToShip()) << "a free camera follows nothing, not even the same ship";
    EXPECT_EQ(camera()->getAttachedShipID(), -1);
}

TEST_F(GameCameraTest, TheZoomLimitLetsTheViewOutToTwiceTheWindowOrToTheMapsEdge) {
    // The window is installed before the camera is built, so that the limits below are worked out
    // for 1024 x 768.
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("test", engine::Rect(0, 0, 1024, 768)));
    GameCamera free(nullptr);
    free.setPitchAngle(60);
    // At pitch 60 the window covers 1024 x 1536 of sea at scale 1, 2048 x 3072 at 2.
    const struct {
        engine::Rect bounds;
        // The smallest of 2, width / 1024 and height / 1536. For 1500 x 4096 that is 1500 / 1024 =
        // 1.46, and for 4096 x 1000 it is 1000 / 1536 = 0.65.
        float limit;
        float asked;
        // The asked scale clamped between 1 and the limit, whichever of them is larger. With a
        // limit of 0.78 a request of 0.5 is raised to 0.78 and one of 3 is lowered to 1, while 0.7
        // fits between 0.65 and 1 and stays.
        float kept;
    } cases[] = {
        {{0, 0, 4096, 4096}, 2.0f, 3.0f, 2.0f},
        {{0, 0, 4096, 4096}, 2.0f, 0.5f, 1.0f},
        {{0, 0, 1500, 4096}, 1500.0f / 1024.0f, 1.8f, 1500.0f / 1024.0f},
        {{0, 0, 800, 4096}, 800.0f / 1024.0f, 0.5f, 800.0f / 1024.0f},
        {{0, 0, 800, 4096}, 800.0f / 1024.0f, 3.0f, 1.0f},
        {{0, 0, 4096, 1000}, 1000.0f / 1536.0f, 0.7f, 0.7f},
    };
    for (const auto& c : cases) {
        // One camera serves all rows, so the bounds must be set before the scale, which is clamped
        // by the limit they give.
        free.setWorldBounds(c.bounds);
        EXPECT_NEAR(free.getMaxScale(), c.limit, 1e-4f) << c.bounds.size.width << " x " << c.bounds.size.height;
        free.setScale(c.asked);
        EXPECT_NEAR(free.getScale(), c.kept, 1e-4f) << c.bounds.size.width << " asked " << c.asked;
    }
    free.setWorldBounds(engine::Rect(0, 0, 4096, 4096));
    // 1 / 0.5 = 2, which is just the limit for these bounds.
    free.setSceneScale(0.5f);
    EXPECT_NEAR(free.getScale(), 2.0f, 1e-5f) << "the pinch works in the inverse scale";
}

TEST_F(GameCameraTest, AFlickGlidesAndSlowsUntilItStops) {
    GameCamera free(nullptr);
    openSea(free);
    free.velocity = Vec2(300, -60);
    float x = 0.0f;
    int frames = 0;
    while ((free.velocity.x != 0.0f || free.velocity.y != 0.0f) && frames < 1000) {
        // update() moves the view by the speed it finds and slows it afterwards, so the old
        // velocity is needed to predict both. From 300 the first frame moves x by 10 and leaves
        // 300 * (1 - 4 / 30) = 260.
        const Vec2 before = free.velocity;
        free.update(kFrame);
        ++frames;
        x += before.x * kFrame;
        EXPECT_NEAR(free.getDesiredPosition().x, x, 1e-2f) << "frame " << frames;
        if (std::fabs(before.x) >= GameCamera::kMinSpeed) {
            EXPECT_NEAR(free.velocity.x, before.x * (1.0f - 4.0f * kFrame), 1e-4f) << "frame " << frames;
        } else {
            EXPECT_EQ(free.velocity.x, 0.0f) << "under 1 unit per second the glide stops at once";
        }
    }
    EXPECT_LT(frames, 1000);
    // The glide covers about 75 units in x, far from the edges of this sea, so the spring must not
    // have come into play.
    EXPECT_FALSE(free.getBounceEdges());

    free.velocity = Vec2(300, 0);
    // The drag must discard the velocity before it is applied: x stays at the sum the glide
    // reached.
    free.isDragging = true;
    free.update(kFrame);
    EXPECT_EQ(free.velocity, Vec2(0, 0)) << "a finger on the sea holds the view";
    EXPECT_NEAR(free.getDesiredPosition().x, x, 1e-2f);
}

TEST_F(GameCameraTest, ReleasedInTheMarginTheViewSpringsBackNeverFasterThanTheCap) {
    GameCamera free(nullptr);
    openSea(free);
    // The 1280 x 720 view covers 1280 x 1440 of sea; the margin is 200 x 400 wide.
    const engine::Rect inner = free.getBounceBounds();
    EXPECT_NEAR(inner.getMinX(), -4096.0f + 200.0f + 640.0f, 1e-2f);
    EXPECT_NEAR(inner.getMinY(), -4096.0f + 400.0f + 720.0f, 1e-2f);
    EXPECT_EQ(free.getBounceDist(Vec2(0, 0)), Vec2(0, 0));
    // The distance points back towards the inner bounds: positive past the left edge, negative
    // past the top one, and zero inside.
    EXPECT_GT(free.getBounceDist(Vec2(-4000, 0)).x, 0.0f);
    EXPECT_LT(free.getBounceDist(Vec2(0, 4000)).y, 0.0f);

    // Asking for -5000 ends at the hard limit of -3456, which is 200 units outside the inner edge
    // at -3256. The first update therefore starts the bounce.
    free.setDesiredPosition(Vec2(-5000, 0));
    const float start = free.getDesiredPosition().x;
    EXPECT_NEAR(start, -4096.0f + 640.0f, 1e-2f) << "the hard clamp holds the view on the map";
    free.update(kFrame);
    EXPECT_TRUE(free.getBounceEdges());
    float last = free.getDesiredPosition().x;
    for (int i = 0; i < 300; ++i) {
        free.update(kFrame);
        EXPECT_LE(std::fabs(free.velocity.x), GameCamera::kMaxBounceSpeed) << "frame " << i;
        // x may only grow, so the view neither swings back out nor overshoots and returns during
        // these ten seconds.
        EXPECT_GE(free.getDesiredPosition().x, last) << "frame " << i;
        last = free.getDesiredPosition().x;
    }
    EXPECT_GT(last, inner.getMinX()) << "back inside the inner bounds";
    EXPECT_FALSE(free.getBounceEdges());
}

TEST_F(GameCameraTest, AScriptedMoveOverridesDragFollowAndZoom) {
    GameCamera free(nullptr);
    openSea(free);
    // This speed is there to be thrown away: if the scripted move did not cancel it, the next
    // update would carry the view 500 / 30 = 16.7 units.
    free.velocity = Vec2(500, 0);
    free.runAction(engine::MoveTo::create(1.0f, Vec2(300, 0)));
    // While the move runs, these three calls must have no effect, so position and scale keep their
    // starting values.
    free.setDesiredPosition(Vec2(-900, 0));
    free.addDesiredPosition(Vec2(40, 40));
    free.setScale(2.0f);
    EXPECT_EQ(free.getDesiredPosition(), Vec2(0, 0));
    EXPECT_EQ(free.getScale(), 1.0f);
    free.update(kFrame);
    EXPECT_EQ(free.velocity, Vec2(0, 0)) << "no inertia during a scripted move";
    // 40 frames of 1/30 s make 1.33 s, enough to finish the one-second move. Each pass advances
    // the action first and then gives the camera its frame.
    for (int i = 0; i < 40; ++i) {
        engine::Director::getInstance()->getActionManager()->update(kFrame);
        free.update(kFrame);
    }
    EXPECT_NEAR(free.getDesiredPosition().x, 300.0f, 1e-2f) << "the action moved the view";
    free.stopAction();
    // After stopAction() the setters work again, and -900 lies well within the bounds.
    free.setDesiredPosition(Vec2(-900, 0));
    EXPECT_NEAR(free.getDesiredPosition().x, -900.0f, 1e-2f);
}

TEST_F(GameCameraTest, AShakeSwingsTheViewSidewaysAndDiesOutAfterItsDuration) {
    makeScene();
    scene->createMap("strait", false);
    camera()->setDesiredPosition(Vec2(0, 0));
    camera()->startShaking();
    EXPECT_TRUE(camera()->isShaking());
    // A step of zero applies the shake without moving its clock.
    camera()->update(0.0f);
    EXPECT_EQ(camera()->getShakeOffset(), Vec2(6, 0)) << "full amplitude at t = 0";
    EXPECT_NEAR(camera()->position.x, 6.0f, 1e-4f) << "the view itself moves";
    camera()->update(1.0f / 12.0f);
    // The second, empty update shows the swing at t = 1/12 s. Half a period turns the cosine to
    // -1, and the fade of 1 - 0.0833 / 1.5 = 0.944 enters squared, which gives about -5.35.
    camera()->update(0.0f);
    const float fade = 1.0f - (1.0f / 12.0f) / 1.5f;
    EXPECT_NEAR(camera()->getShakeOffset().x, -6.0f * fade * fade, 1e-3f) << "half a period of 6 Hz later";
    // 1.6 s more takes the shake past its 1.5 s.
    for (int i = 0; i < 16; ++i) {
        camera()->update(0.1f);
    }
    EXPECT_FALSE(camera()->isShaking());
    EXPECT_EQ(camera()->getShakeOffset(), Vec2(0, 0));
    camera()->update(0.1f);
    EXPECT_EQ(camera()->getShakeOffset(), Vec2(0, 0));
    // The offset is added to the view and not built up in it, so the view ends exactly where it
    // was before the shake.
    EXPECT_NEAR(camera()->position.x, 0.0f, 1e-4f);
}

} // namespace
