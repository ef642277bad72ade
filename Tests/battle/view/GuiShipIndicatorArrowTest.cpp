/*
 * Checks the arrow that stands at the screen's edge for a ship out of view: its place, its
 * rotation, the side its labels and bubble take, and when it hides or leaves. The fixture
 * registers the arrow's frame, arrowAt() puts a ship in the world and hangs its arrow on the HUD
 * layer, and the tests then call update(), which works out visibility and placement from the
 * ship's current position.
 */
#include "battle/view/GuiShipIndicatorArrow.h"

#include "RunningBattleFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/UIPSDBubbleText.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vec2;

// A battle over an open sea, the camera on the origin, with a 40 x 20 arrow frame.
class GuiShipIndicatorArrowTest : public RunningBattleFixture {
protected:
    void SetUp() override {
        RunningBattleFixture::SetUp();
        openSea();
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(
            std::string(KVR_FIXTURES_DIR) + "/engine/picture.png");
        ASSERT_NE(texture, nullptr);
        // The frame's size gives the insets expected below: half of 40 is the 20 at the left edge,
        // half of 20 is the 10 at the bottom.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 20)), "target_arrow.png");
    }

    // The HUD layer holds the arrow once it is added, so callers can use the raw pointer. A null
    // from create() is passed on for the test to check.
    GuiShipIndicatorArrow* arrowAt(const Vec2& position, int team) {
        Ship* ship = scene->createShip(101, team, "Ajax", SpawnPoint(position, 0));
        GuiShipIndicatorArrow* arrow = GuiShipIndicatorArrow::create(scene, ship->getLocalID());
        if (arrow) {
            scene->guiLayer->addChild(arrow, 11);
        }
        return arrow;
    }
};

TEST_F(GuiShipIndicatorArrowTest, AShipFarLeftPutsTheArrowOnTheLeftEdgeWithItsClassToTheRight) {
    // Screen point (-2360, 400): far to the left, slightly above the centre.
    GuiShipIndicatorArrow* arrow = arrowAt(Vec2(-3000, 80), 0);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getColour(), engine::Color3B(10, 250, 10));
    EXPECT_EQ(arrow->getArrow()->getColor(), engine::Color3B(10, 250, 10));
    arrow->update(kFrame);
    ASSERT_TRUE(arrow->isVisible());
    EXPECT_NEAR(arrow->getPositionX(), 20.0f, 1e-3f) << "inset by the arrow's half width";
    // The world offset (-3000, 80) is (-3000, 40) on screen, since heights are halved. Cutting
    // that line at x = 20 takes 620/3000 of it, so y = 360 + 40 * 0.2067, about 368.27.
    const float p = -3000.0f - 0.0f;
    const float y = 360.0f + 40.0f * ((20.0f - 640.0f) / p);
    EXPECT_NEAR(arrow->getPositionY(), y, 1e-2f) << "on the line from the centre to the ship";
    EXPECT_GT(arrow->getLayout()->getPositionX(), 40.0f) << "the labels sit on the screen side";
    // Passing x before y measures the angle clockwise from straight up: atan2(-620, 8.27) is about
    // -89.2 degrees, almost exactly left.
    EXPECT_NEAR(arrow->getArrow()->getRotation(), std::atan2(-620.0f, 40.0f * 620.0f / 3000.0f) * 57.29578f, 1e-2f);
    ASSERT_NE(arrow->getClassLabel(), nullptr);
    EXPECT_EQ(arrow->getClassLabel()->getParent(), arrow->getLayout());
}

TEST_F(GuiShipIndicatorArrowTest, TheArrowHidesWhileItsShipIsOnScreenAndLeavesWithIt) {
    GuiShipIndicatorArrow* arrow = arrowAt(Vec2(100, 0), 0);
    arrow->update(kFrame);
    EXPECT_FALSE(arrow->isVisible());
    // The update after the ship's deletion takes the arrow off its parent; without this extra
    // reference the node could be freed before getParent() is read.
    arrow->retain();
    scene->shipCache->deleteShipByID(arrow->getShipID());
    arrow->update(kFrame);
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
    EXPECT_EQ(GuiShipIndicatorArrow::create(scene, 999), nullptr);
}

TEST_F(GuiShipIndicatorArrowTest, ABubbleNextToAnArrowBelowTheScreenSitsAboveIt) {
    GuiShipIndicatorArrow* arrow = arrowAt(Vec2(0, -3000), 0);
    arrow->showMessage("Help", 10.0f);
    EXPECT_EQ(arrow->getMessage(), "Help");
    arrow->update(kFrame);
    ASSERT_TRUE(arrow->isVisible());
    EXPECT_NEAR(arrow->getPositionX(), 640.0f, 1e-3f);
    EXPECT_NEAR(arrow->getPositionY(), 10.0f, 1e-3f) << "inset by the arrow's half height";
    EXPECT_NEAR(arrow->getArrow()->getRotation(), 180.0f, 1e-3f) << "pointing down";
    EXPECT_GT(arrow->getLayout()->getPositionY(), 20.0f);
    EXPECT_GT(arrow->getBubble()->getPositionY(), arrow->getLayout()->getPositionY()) << "the bubble beyond the labels";
}

} // namespace
