/*
 * Runs the radar pad frame by frame around a player's destroyer at (1000, 250) with a radar range
 * of 1000. The ray turns clockwise from west at 90 degrees a second, a sweep of 4 s, and paints a
 * dot as it passes a contact. A separate check, made once a second, looks for torpedoes about to
 * hit and raises the alert on the HUD. Since dots and warnings come out of the pad's updates, the
 * tests are timed by counting frames.
 */
#include "battle/view/RadarPad.h"

#include "PadFixture.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletTorpedo.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

class RadarPadTest : public PadFixture {
protected:
    void SetUp() override {
        PadFixture::SetUp();
        player = makePlayer(kDestroyer, Vec2(1000, 250), 0.0f);
        player->setRadarRange(1000.0f);
        pad = show(RadarPad::create(scene));
        ASSERT_NE(pad, nullptr);
        frame(0.05f);
    }

    // An enemy the team has on radar at `radarPoint`.
    Ship* contact(const Vec2& radarPoint, int team = 1) {
        Ship* ship = scene->shipCache->createShip(kDestroyer, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(radarPoint);
        // The radar position is part of the team's state and is sent in hundredths: a y of 1250
        // goes out as 125000.
        ship->applyTeamState(VariantMap{{"radarVisible", Variant(true)},
                                        {"radarX", Variant(static_cast<int>(std::lround(radarPoint.x * 100.0f)))},
                                        {"radarY", Variant(static_cast<int>(std::lround(radarPoint.y * 100.0f)))}});
        return ship;
    }

    // Picks the dots out of the pad's other children by name. The pointers are not retained and a
    // faded dot is removed, so the list has to be fetched again after running frames.
    std::vector<engine::Node*> dots() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : pad->getChildren()) {
            if (child->getName() == RadarPad::kDotName) {
                found.push_back(child);
            }
        }
        return found;
    }

    // The seconds since the ray started from west, pointing north at 1 s.
    void runTo(float seconds) {
        // The time is absolute, counted from the start of the ray, so calls go forward and one for
        // a time already reached does nothing. Rounding keeps 1.05 / 0.05 at 21 frames even if the
        // float quotient falls just short.
        const int until = static_cast<int>(std::lround(seconds / 0.05f));
        while (framesRun < until) {
            frame(0.05f);
            ++framesRun;
        }
    }

    Ship* player = nullptr;
    RadarPad* pad = nullptr;
    // Frames of 0.05 s, the first one in SetUp.
    int framesRun = 1;
};

TEST_F(RadarPadTest, AContactOnTheRimIsPaintedAndOneBeyondIsNot) {
    contact(Vec2(1000, 1250));
    contact(Vec2(1000, 1251));
    // The ray moves 4.5 degrees a frame. It is looked at one frame before north (85.5) and one
    // after (94.5), since float steps may put the frame at 1 s on either side of 90.
    runTo(0.95f);
    EXPECT_TRUE(dots().empty());
    runTo(1.05f);
    ASSERT_EQ(dots().size(), 1u);
    // Painted along the ray, at the rim of the scope, in red.
    const Vec2 at = dots()[0]->getPosition();
    EXPECT_NEAR(at.x, pad->getScopeCenter().x, 1e-3f);
    EXPECT_NEAR(at.y, pad->getScopeCenter().y + RadarPad::kScopeRadius, 1e-3f);
    EXPECT_EQ(dots()[0]->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_NEAR(pad->getRay()->getRotation(), 94.5f, 1e-3f) << "a frame past north";
}

TEST_F(RadarPadTest, EachContactIsPaintedOncePerSweepAndANewOneBehindTheRayWaits) {
    contact(Vec2(1000, 750), 0)->setCriticalLevel(1);
    runTo(1.1f);
    ASSERT_EQ(dots().size(), 1u);
    EXPECT_EQ(dots()[0]->getColor(), engine::Color3B(0, 255, 0)) << "a friend";
    EXPECT_FLOAT_EQ(dots()[0]->getScaleX(), 0.3f) << "the star of a critical ship";
    // Comes up at 1.2 s where the ray passed at 1.11 s.
    runTo(1.2f);
    const float a = 100.0f * 3.14159265f / 180.0f;
    // A point 100 degrees on from west, just east of north, at half the radar's range. The ray is
    // already at 108 degrees, so it meets this contact next at about 5.11 s.
    contact(Vec2(1000, 250) + Vec2(-std::cos(a), std::sin(a)) * 500.0f);
    runTo(4.9f);
    ASSERT_EQ(dots().size(), 1u) << "nothing more in this sweep";
    EXPECT_LT(dots()[0]->getOpacity(), 255) << "the first dot fades";
    runTo(5.3f);
    // The first contact is painted again at about 5 s and the new one at about 5.11 s. A third dot
    // here would mean that the one from the first sweep had outlived its fade.
    ASSERT_EQ(dots().size(), 2u) << "both in the next sweep; the first dot is gone";
    for (engine::Node* dot : dots()) {
        EXPECT_EQ(dot->getOpacity(), 255);
    }
}

TEST_F(RadarPadTest, ATorpedoIsWarnedOfBetweenOneAndTwentySecondsBeforeItHits) {
    struct Case {
        Vec2 from;
        float speed;
        int team;
        bool warns;
    } cases[] = {
        {{900, 250}, 200.0f, 1, false}, // hits in 0.5 s
        {{900, 250}, 20.0f, 1, true},   // in 5 s
        {{900, 250}, 20.0f, 0, false},  // our own
        {{450, 250}, 50.0f, 1, false},  // 550 away: not watched
    };
    // The torpedoes run east towards the ship. The last one would hit after 550 / 50 = 11 s, well
    // within the time limits, so its distance alone rules it out.
    for (const Case& c : cases) {
        BulletTorpedo* torpedo =
            scene->bulletCache->createTorpedo(Vec3(c.from.x, c.from.y, 0), Vec2(1, 0), c.speed, 3000, 100, c.team, -1);
        ASSERT_NE(torpedo, nullptr);
        EXPECT_EQ(pad->isIncomingTorpedos(), c.warns) << c.speed << " from " << c.from.x;
        // Taken out of play so that the next case is judged by its own torpedo.
        torpedo->setFree();
    }
    scene->bulletCache->createTorpedo(Vec3(900, 250, 0), Vec2(1, 0), 20.0f, 3000, 100, 1, -1);
    runTo(1.2f);
    EXPECT_TRUE(pad->isTorpedoWarning()) << "the once-a-second check";
}

TEST_F(RadarPadTest, SubmergedTheRayStopsButTorpedoWarningsGoOn) {
    // This makes the submarine the scene's player ship; the pad, created while the destroyer was
    // the player, follows the change.
    Ship* boat = makePlayer(kSubmarine, Vec2(1000, 250), 0.0f);
    boat->setRadarRange(1000.0f);
    boat->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    ASSERT_TRUE(boat->isSubmerged());
    contact(Vec2(1000, 750));
    const float angle = pad->getRayAngle();
    scene->bulletCache->createTorpedo(Vec3(900, 250, 0), Vec2(1, 0), 20.0f, 3000, 100, 1, -1);
    // Longer than a whole sweep of 4 s, so a turning ray would have passed the contact to the
    // north. The angle can be compared exactly because nothing is added to it.
    runTo(4.5f);
    EXPECT_EQ(pad->getRayAngle(), angle);
    EXPECT_TRUE(dots().empty());
    EXPECT_TRUE(pad->isTorpedoWarning());
}

TEST_F(RadarPadTest, ATapCentresTheCameraUnlessTheHudIsTransparent) {
    ASSERT_NE(scene->camera, nullptr);
    const Vec2 before = scene->camera->getDesiredPosition();
    pad->setTransparent(true);
    EXPECT_EQ(pad->getOpacity(), 50) << "at once";
    pad->radarTapped();
    EXPECT_EQ(scene->camera->getDesiredPosition(), before);
    pad->setTransparent(false);
    EXPECT_EQ(pad->getOpacity(), 255);
    pad->radarTapped();
    const Vec2 centred = scene->camera->getDesiredPosition();
    EXPECT_NE(centred, before);
    scene->camera->setDesiredPosition(before);
    // The camera may adjust a position it is given, so the expected value is made by the same
    // setter, starting from the same place as before the tap.
    scene->camera->setDesiredPosition(player->getPosition());
    EXPECT_EQ(centred, scene->camera->getDesiredPosition()) << "the camera's own take of the ship's position";
}

TEST_F(RadarPadTest, ALongTouchTogglesTheHudsTransparencyAndATorpedoRaisesItsAlert) {
    ASSERT_NE(scene->guiLayer, nullptr);
    // Called directly, without holding a finger down. The state lives in the GUI layer, which is
    // why the second call can switch it back.
    pad->longTouchAction();
    EXPECT_TRUE(scene->guiLayer->isTransparentUI());
    pad->longTouchAction();
    EXPECT_FALSE(scene->guiLayer->isTransparentUI());
    scene->bulletCache->createTorpedo(Vec3(900, 250, 0), Vec2(1, 0), 20.0f, 3000, 100, 1, -1);
    runTo(1.2f);
    EXPECT_TRUE(scene->guiLayer->getAlertLabel(GUI_ALERT_TORPEDO)->isVisible());
}

TEST_F(RadarPadTest, WithoutTheRayPictureThereIsNoRadar) {
    // The pad made in SetUp is not affected; the missing picture makes the next create give null
    // instead of a pad without a ray. The fixture adds the picture again for the following test.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("ui_radar_ray.png");
    EXPECT_EQ(RadarPad::create(scene), nullptr);
}

} // namespace
