// What a plane shows: fading, parking, frames, marks and trails. The player's team is 0.
#include "battle/scene/Aircraft.h"

#include "../MapFiles.h"
#include "../WeaponsFixture.h"
#include "AircraftKindFixture.h"
#include "battle/scene/BulletPath.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using engine::Vec2;
using engine::Vec3;

class AircraftSpritesTest : public AircraftKindFixture {
protected:
    // A server plane of team 1 in the air at (10, 20, 300).
    Aircraft* serverPlane() {
        // Positions arrive in hundredths, so 1000, 2000 and 30000 become 10, 20 and 300.
        Aircraft* plane = ships->createAircraftServer(VariantMap{{"TRVQ", Variant(kScout)},
                                                                 {"type", Variant(AIRCRAFT_SCOUT)},
                                                                 {"shipID", Variant(-5)},
                                                                 {"team", Variant(1)},
                                                                 {"ID", Variant(40)},
                                                                 {"x", Variant(1000)},
                                                                 {"y", Variant(2000)},
                                                                 {"z", Variant(30000)},
                                                                 {"angle", Variant(0)}});
        // The state is set by hand because the engine trail, which the fading test looks at,
        // starts with Move.
        plane->setState(AIR_STATE_MOVE);
        return plane;
    }

    // Passes on only the visibility flag, as the server's team record would. The sprites and the
    // fade react in the next lateUpdate(), so a test has to run a frame before it looks.
    static void seen(Aircraft* plane, bool visible) {
        plane->applyTeamState(VariantMap{{"visible", Variant(visible)}});
    }

    // Runs the display side alone, in steps of 0.1 s. No fixedUpdate() is called, so the plane
    // does not fly on and alpha values can be worked out from the number of frames.
    static void frames(Aircraft* plane, int n) {
        for (int i = 0; i < n; ++i) {
            plane->lateUpdate(0.1f);
        }
    }
};

// With 18 frames each covers 20 degrees of heading, with 36 each covers 10, and the index wraps:
// 350 and 355 give 0. A table of 90 holds 18 headings of 5 pitches from -90 to +90 in steps of 45,
// so heading 20 at level flight is 1 x 5 + 2 = 7, and a pitch of 120 is held at the last step. The
// table of 40 uses the same layout: heading 160 gives 8 x 5 + 2 = 42, past its end, so the result
// is -1, as for an empty table or a NaN.
TEST_F(AircraftSpritesTest, FramesFollowHeadingAndPitchAndNeverLeaveTheTable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int frames;
        float heading;
        float pitch;
        int index;
    } cases[] = {
        {18, 0, 0, 0},    {18, 350, 0, 0}, {18, 30, 0, 2},  {18, -30, 0, 17}, {36, 355, 0, 0},  {36, 14, 0, 1},
        {36, -25, 0, 34}, {90, 0, 90, 4},  {90, 0, 120, 4}, {90, 0, -90, 0},  {90, 20, 0, 7},   {90, -45, -45, 86},
        {40, 160, 0, -1}, {40, 20, 0, 7},  {0, 0, 0, -1},   {18, nan, 0, -1}, {90, 0, nan, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Aircraft::getFrameIndex(c.heading, c.pitch, c.frames), c.index)
            << c.frames << " frames, heading " << c.heading << ", pitch " << c.pitch;
    }
}

TEST_F(AircraftSpritesTest, AnUnseenServerPlaneHidesFadesItsTrailsAndIsParked) {
    Aircraft* plane = serverPlane();
    frames(plane, 1);
    ASSERT_TRUE(plane->getTeamMark()->isVisible());
    ASSERT_EQ(plane->getTrails().size(), 1u) << "the engine trail from Move on";
    seen(plane, false);
    // Fading out takes 0.05 a frame, or 0.5 a second, and the trails take the same factor. The
    // mark does not fade but goes in the first frame.
    frames(plane, 1);
    EXPECT_FALSE(plane->getTeamMark()->isVisible()) << "hidden at once";
    EXPECT_NEAR(plane->getAlpha(), 0.95f, 1e-5f);
    EXPECT_NEAR(plane->getTrails()[0].path->getAlphaScale(), 0.95f, 1e-5f);
    // With the frame above this makes 20 frames, 20 x 0.05 = 1, so alpha is down to 0.
    frames(plane, 19);
    EXPECT_NEAR(plane->getAlpha(), 0.0f, 1e-5f);
    // Once faded out, the plane is parked far off the map at (100000, 100000), at its maximum
    // height.
    frames(plane, 1);
    EXPECT_FLOAT_EQ(plane->getPosition().x, 100000.0f);
    EXPECT_FLOAT_EQ(plane->getPosition().y, 100000.0f);
    EXPECT_FLOAT_EQ(plane->getPosition().z, plane->getMaxHeight());

    // The two-second delay is set by the flag itself, before any frame runs, because the plane had
    // faded out completely.
    seen(plane, true);
    EXPECT_FLOAT_EQ(plane->getFadeDelay(), 2.0f);
    frames(plane, 1);
    EXPECT_TRUE(plane->getTeamMark()->isVisible()) << "the sprites show at once";
    EXPECT_FLOAT_EQ(plane->getAlpha(), 0.0f) << "the trails wait";
    // 1 + 19 frames use up the 2 seconds of delay, and alpha has not moved yet.
    frames(plane, 19);
    EXPECT_FLOAT_EQ(plane->getAlpha(), 0.0f);
    // At 0.02 a frame, 10 or 11 frames of fading give 0.20 or 0.22. The tolerance lets the delay
    // end one frame early or late, since steps of 0.1 do not add up exactly in floats.
    frames(plane, 11);
    EXPECT_NEAR(plane->getAlpha(), 0.2f, 0.021f) << "then fade in at 0.2 a second";
    EXPECT_GT(plane->getAlpha(), 0.15f);
}

TEST_F(AircraftSpritesTest, APlaneOfThePlayersSideIsAlwaysSeenAndItsMarksFollowTheState) {
    Ship* carrier = shipAt(Vec2(0, -2000), 0, 1005);
    // The plane counts as the player's own through this carrier, which is why it shows no team
    // mark.
    carrier->setPlayer(true);
    Aircraft* plane = flying(AIRCRAFT_SCOUT, kScout, Vec3(0, 0, 300), 0, carrier);
    ASSERT_TRUE(plane->isOwnPlane());
    plane->setStateMoveTo(Vec2(0, 1000), true);
    plane->lateUpdate(0.1f);
    EXPECT_TRUE(plane->isVisible());
    EXPECT_FALSE(plane->getTeamMark()->isVisible()) << "no team mark on the player's own planes";
    EXPECT_TRUE(plane->getTargetMark()->isVisible());
    EXPECT_FALSE(plane->getMoveLine()->isVisible()) << "only for a selected plane";
    EXPECT_FALSE(plane->getSlotPanel()->isVisible());
    // Selection alone shows nothing; the line and the slot panel appear with the next
    // lateUpdate().
    plane->setSelected(true);
    plane->lateUpdate(0.1f);
    EXPECT_TRUE(plane->getMoveLine()->isVisible());
    EXPECT_EQ(plane->getMoveLine()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(plane->getSlotPanel()->isVisible());
    EXPECT_FALSE(plane->getAAWMark()->isVisible()) << "outside anti-aircraft mode";
    // The plane is still selected here, so it is the state that hides both the target mark and the
    // line.
    plane->setState(AIR_STATE_ROUTING_POINT);
    plane->lateUpdate(0.1f);
    EXPECT_FALSE(plane->getTargetMark()->isVisible());
    EXPECT_FALSE(plane->getMoveLine()->isVisible());
    // No frame runs between this call and the checks: setHealth() itself brings the bar's length
    // and colour up to date.
    plane->setHealth(plane->getMaxHealth() * 0.2f);
    EXPECT_FLOAT_EQ(plane->getHealthBar()->getPercentage(), 20.0f);
    EXPECT_EQ(plane->getHealthBar()->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(AircraftSpritesTest, APlaneWithoutGraphicsFliesWithoutBodyAndShadow) {
    // The capture has to exist before the plane does, because the missing graphics are reported
    // while the plane is created.
    LogCapture log;
    Aircraft* plane = flying(AIRCRAFT_FIGHTER, kFighter, Vec3(0, 0, 300));
    EXPECT_TRUE(log.contains("Not found graphics for TRVQ [6102]"));
    EXPECT_EQ(plane->getBodySprite(), nullptr);
    EXPECT_EQ(plane->getShadowSprite(), nullptr);
    EXPECT_EQ(plane->getBodyFrame(), nullptr);
    // Drawing and flying must both cope with null sprites. At heading 0 the plane moves along +y,
    // which the last check relies on.
    plane->lateUpdate(0.1f);
    tick();
    EXPECT_GT(plane->getPosition().y, 0.0f);
}

TEST_F(AircraftSpritesTest, TheMoveLineRunsFromTheTargetPointToThePlaneInTheColourOfItsState) {
    Aircraft* plane = flying(AIRCRAFT_SCOUT, kScout, Vec3(30, 40, 300));
    plane->setSelected(true);
    // Map offsets of 300 and 400 give the line a slant, so a mix-up of its two ends or of the axes
    // would show in the rotation.
    plane->setTargetPoint(Vec3(330, 440, 300));
    const struct Case {
        EAirState state;
        engine::Color3B colour;
    } cases[] = {{AIR_STATE_MOVE, engine::Color3B(255, 255, 255)},
                 {AIR_STATE_RETURN, engine::Color3B(255, 255, 0)},
                 {AIR_STATE_TARGET, engine::Color3B(255, 0, 0)}};
    for (const Case& c : cases) {
        plane->setState(c.state);
        plane->lateUpdate(0.1f);
        engine::Sprite* line = plane->getMoveLine();
        ASSERT_TRUE(line->isVisible()) << c.state;
        EXPECT_EQ(line->getColor(), c.colour) << c.state;
        // The line sprite sits at the target end and is stretched to the other end by its texture
        // width. Its far end is the point at height 0 below the plane. The rotation is the negated
        // atan2 angle in degrees, 57.29578 being 180 / pi.
        const Vec2 from = scene->camera->worldToIsometry(plane->getVisualTargetPoint());
        const Vec2 to = scene->camera->worldToIsometry(Vec3(plane->getPosition().x, plane->getPosition().y, 0));
        EXPECT_NEAR(line->getPosition().x, from.x, 1e-3f) << c.state;
        EXPECT_NEAR(line->getPosition().y, from.y, 1e-3f) << c.state;
        EXPECT_NEAR(line->getTextureRect().size.width, std::hypot(to.x - from.x, to.y - from.y), 1e-2f) << c.state;
        EXPECT_NEAR(line->getRotation(), -std::atan2(to.y - from.y, to.x - from.x) * 57.29578f, 1e-2f) << c.state;
    }
    // The plane is still selected and has a target point, but Launch is not a state with a line.
    plane->setState(AIR_STATE_LAUNCH);
    plane->lateUpdate(0.1f);
    EXPECT_FALSE(plane->getMoveLine()->isVisible());
}

// The player's ship carries one dual-purpose mount, so the HUD can switch to
// anti-aircraft mode.
class AircraftSpritesAAWTest : public AircraftSpritesTest {
protected:
    static constexpr int kDualPurposeGun = 4032;

    std::vector<std::string> gameDataFiles() const override { return weaponGameDataFiles(); }

    // The ship has to be created first, since the scene knows the player's ship by its local id.
    // The returned fire control is the switch for anti-aircraft mode, which the test then reads
    // back through the HUD layer.
    ComponentFireControl* playerFireControl() {
        Ship* player = shipAt(Vec2(0, -2000), 0);
        scene->setPlayerShipID(player->getLocalID());
        player->getFireControl()->addTurret(new ComponentTurret(player, freeMountData(player, kDualPurposeGun)));
        return player->getFireControl();
    }
};

TEST_F(AircraftSpritesAAWTest, InAntiAircraftModeEveryPlaneInSightStandsOnItsGroundMark) {
    ComponentFireControl* fire = playerFireControl();
    // A sea large enough for the view to zoom out to twice the window.
    scene->camera->setWorldBounds(engine::Rect(-8192, -8192, 16384, 16384));
    scene->camera->setScale(2.0f);
    Aircraft* own = flying(AIRCRAFT_SCOUT, kScout, Vec3(100, 0, 300));
    Aircraft* enemy = serverPlane();
    own->lateUpdate(0.1f);
    EXPECT_FALSE(own->getAAWMark()->isVisible()) << "outside anti-aircraft mode";
    EXPECT_FALSE(own->getAAWHeightLine()->isVisible());

    // Turning the mode on changes no plane by itself; each plane needs its own lateUpdate() to
    // show the mark.
    fire->setAAWMode(true);
    ASSERT_TRUE(scene->guiLayer->isAAWMode());
    own->lateUpdate(0.1f);
    enemy->lateUpdate(0.1f);
    ASSERT_TRUE(own->getAAWMark()->isVisible());
    ASSERT_TRUE(enemy->getAAWMark()->isVisible());
    EXPECT_EQ(own->getAAWMark()->getColor(), engine::Color3B(0, 255, 0)) << "the player's side";
    EXPECT_EQ(enemy->getAAWMark()->getColor(), engine::Color3B(255, 0, 0));
    const Vec2 ground = scene->camera->worldToIsometry(Vec3(100, 0, 0));
    EXPECT_NEAR(own->getAAWMark()->getPosition().x, ground.x, 1e-3f);
    EXPECT_NEAR(own->getAAWMark()->getPosition().y, ground.y, 1e-3f);
    // The line starts at the ground mark and a rotation of -90 turns it upright. A height of 300
    // is 300 x 0.86 = 258 units on the screen plane; the line is drawn at the camera's scale of 2,
    // so its texture width is half of that, 129.
    engine::Sprite* line = own->getAAWHeightLine();
    EXPECT_TRUE(line->isVisible());
    EXPECT_NEAR(line->getPosition().x, ground.x, 1e-3f);
    EXPECT_NEAR(line->getPosition().y, ground.y, 1e-3f);
    EXPECT_FLOAT_EQ(line->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(line->getRotation(), -90.0f);
    EXPECT_NEAR(line->getTextureRect().size.width, 300.0f * 0.86f / 2.0f, 1e-3f) << "up to the plane";
    EXPECT_EQ(line->getOpacity(), 200);
    EXPECT_EQ(line->getColor(), engine::Color3B(200, 200, 200));

    // The mark follows the visibility flag and not alpha, so it is gone after one frame although
    // the fade has only begun.
    seen(enemy, false);
    enemy->lateUpdate(0.1f);
    EXPECT_FALSE(enemy->getAAWMark()->isVisible()) << "only planes the player's side sees";
    EXPECT_FALSE(enemy->getAAWHeightLine()->isVisible());
    fire->setAAWMode(false);
    own->lateUpdate(0.1f);
    EXPECT_FALSE(own->getAAWMark()->isVisible());
}

class AircraftSpritesGraphicsTest : public AircraftSpritesTest {
protected:
    // The second file adds the sprite rows that tie a plane's data to its atlas names; without
    // them a plane has neither body nor shadow.
    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_aircraft_sprites.sql"};
    }

    // Writes an image and a frame list under the same base name, with 2 pixels of width per frame.
    // Numbers below 10 get a leading zero, so the names sort in frame order for up to 100 frames.
    // Call it before the plane is created, which is when the batches are looked up.
    void writeAtlas(const std::string& name, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back("f" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        }
        map_files::png(resources, name + ".png", count * 2, 2);
        resources.write(name + ".plist", map_files::atlas(names));
    }

    // Returns the frame list that the batch carries as its user data. It is a reference into that
    // batch and not a copy, so frames can be compared by pointer. The name must be that of an
    // atlas the test has written.
    const ShipBatchCache::FrameList& batchFrames(const std::string& name) {
        return *static_cast<const ShipBatchCache::FrameList*>(ships->getBatch(name, 0)->getUserData());
    }
};

TEST_F(AircraftSpritesGraphicsTest, AMissingShadowAtlasFallsBackToTheSharedShadow) {
    writeAtlas("air/scout/qvbody", 90);
    writeAtlas("AircraftShadow/qvbody", 18);
    Aircraft* plane = flying(AIRCRAFT_SCOUT, kScout, Vec3(0, 0, 300), 0, nullptr, 20.0f);
    ASSERT_NE(plane->getBodySprite(), nullptr);
    ASSERT_NE(plane->getShadowSprite(), nullptr);
    // This blend multiplies the sea by the shadow instead of covering it: a black shadow of alpha
    // a leaves the sea at 1 - a of its brightness.
    EXPECT_EQ(plane->getShadowSprite()->getBlendFunc(),
              (engine::BlendFunc{engine::BlendFunc::DST_COLOR, engine::BlendFunc::ONE_MINUS_SRC_ALPHA}));
    plane->setPitch(90.0f);
    EXPECT_EQ(plane->getBodyFrame(), batchFrames("air/scout/qvbody")[9]) << "heading 20 pitch +90: 1 x 5 + 4";
    // The shadow table has 18 headings and no pitches, so the climb to +90 that moves the body to
    // frame 9 leaves the shadow at frame 1.
    EXPECT_EQ(plane->getShadowFrame(), batchFrames("AircraftShadow/qvbody")[1]);
    plane->lateUpdate(0.1f);
    EXPECT_TRUE(plane->getBodySprite()->isVisible());
    EXPECT_EQ(plane->getBodySprite()->getSpriteFrame(), batchFrames("air/scout/qvbody")[9]);
}

TEST_F(AircraftSpritesGraphicsTest, AHeadingOutsideATableOfAnOddSizeKeepsTheFrameShown) {
    writeAtlas("air/scout/qvbody", 40);
    writeAtlas("AircraftShadow/qvbody", 18);
    Aircraft* plane = flying(AIRCRAFT_SCOUT, kScout, Vec3(0, 0, 300), 0, nullptr, 20.0f);
    ASSERT_NE(plane->getBodySprite(), nullptr);
    // This frame puts index 1 x 5 + 2 = 7 on the sprite. Without it there would be no shown frame
    // to keep later.
    plane->lateUpdate(0.1f);
    ASSERT_EQ(plane->getBodySprite()->getSpriteFrame(), batchFrames("air/scout/qvbody")[7]);
    plane->setAngle(160.0f);
    EXPECT_EQ(plane->getBodyFrame(), nullptr) << "index 42 lies outside 40 frames";
    // With no frame for the body, lateUpdate() leaves the sprite's old one in place. The shadow
    // looks in its own table of 18 and does turn, to 160 / 20 = 8.
    plane->lateUpdate(0.1f);
    EXPECT_EQ(plane->getBodySprite()->getSpriteFrame(), batchFrames("air/scout/qvbody")[7]);
    EXPECT_EQ(plane->getShadowSprite()->getSpriteFrame(), batchFrames("AircraftShadow/qvbody")[8]);
}

} // namespace
