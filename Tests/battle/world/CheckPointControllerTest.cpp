/*
 * Checks the guide that leads the player's ship along a route of points with a marker, an edge
 * arrow and a hint on the HUD. Each test places the ship or picks a screen position for a single
 * point, calls Update by hand and reads the three nodes. The camera turns the chosen screen
 * position into a world point, so expected positions can be written in screen units. What is shown
 * follows from the next point ahead of the ship; without one, everything is hidden.
 */
#include "battle/world/CheckPointController.h"

#include "../BattleFixture.h"
#include "PngWriter.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Ship.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

class CheckPointControllerTest : public BattleFixture {
protected:
    void SetUp() override {
        // Two by two pixels with four channels make the 16 samples. The pictures are written
        // before the scene and any guide exist, so the guide's sprites find them.
        const std::vector<unsigned char> png = writeRgbaPng(2, 2, std::vector<uint16_t>(16, 255));
        for (const char* name : {"tutorial/tutorial_check_point.png", "tutorial/tutorial_check_arrow.png"}) {
            resources.write(name, std::string(png.begin(), png.end()));
        }
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ship = scene->createShip(1001, 0, "player", SpawnPoint(Vec2(), 0));
        ASSERT_NE(ship, nullptr);
        scene->setPlayerShipID(ship->getLocalID());
    }

    // A guide to one point at that screen position, along the way from the ship.
    std::unique_ptr<CheckPointController> guideToScreenPoint(const Vec2& screen) const {
        const Vec2 point = scene->camera->screenToWorld(screen);
        // The route's direction runs from the ship to the point, so the point lies straight ahead
        // and is chosen as long as it is more than 50 units away.
        return std::make_unique<CheckPointController>(scene, std::vector<Vec2>{point}, point - ship->getPosition());
    }

    Ship* ship = nullptr;
};

TEST_F(CheckPointControllerTest, TheNextPointIsTheNearestMoreThanFiftyAheadAlongTheRoute) {
    const std::vector<Vec2> points = {Vec2(30, 0), Vec2(80, 0), Vec2(200, 0)};
    // The direction has length 5, not 1. Distances must still come out in world units: unscaled,
    // the point 30 ahead would count as 150 and be chosen from x = 0.
    CheckPointController guide(scene, points, Vec2(5, 0));
    // (ship's x, next point): behind the ship or within 50 ahead is never chosen.
    const struct {
        float x;
        int next;
    } cases[] = {{0, 1}, {-100, 0}, {30, 2}, {149, 2}, {150, -1}, {400, -1}};
    for (const auto& c : cases) {
        // The ship stands 500 units to the side of the route, which must not matter: only the way
        // along the direction counts.
        ship->setWorldPosition(Vec2(c.x, 500));
        EXPECT_EQ(guide.GetClosestPointIndex(), c.next) << c.x;
    }
}

TEST_F(CheckPointControllerTest, AnOnScreenPointShowsTheMarkerWithTheHintBelowIt) {
    auto guide = guideToScreenPoint(Vec2(300, 400));
    EXPECT_EQ(guide->getMarker()->getParent(), scene->guiLayer);
    EXPECT_EQ(guide->getArrow()->getLocalZOrder(), 10);
    EXPECT_EQ(guide->getLabel()->getString(), "LS_TUT_MOVE_TO_POINT");
    EXPECT_EQ(guide->getLabel()->getSystemFontName(), "Roboto-Bold");
    EXPECT_FALSE(guide->getMarker()->isVisible()) << "hidden until the first update";
    EXPECT_EQ(guide->getMarker()->getNumberOfRunningActions(), 1u) << "blinking";

    guide->Update(0.1f);
    EXPECT_TRUE(guide->getMarker()->isVisible());
    EXPECT_TRUE(guide->getLabel()->isVisible());
    EXPECT_FALSE(guide->getArrow()->isVisible());
    EXPECT_NEAR(guide->getMarker()->getPosition().x, 300.0f, 0.01f);
    EXPECT_NEAR(guide->getMarker()->getPosition().y, 400.0f, 0.01f);
    EXPECT_EQ(guide->getLabel()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The hint's centre sits 30 below the marker: 400 - 30 = 370.
    EXPECT_NEAR(guide->getLabel()->getPosition().y, 370.0f, 0.01f);
}

TEST_F(CheckPointControllerTest, AnOffScreenPointGetsAnArrowAtTheEdgeWithTheHintOnTheScreenSide) {
    // (screen point, arrow rotation, arrow position, label anchor, label position)
    const struct {
        Vec2 screen;
        float rotation;
        Vec2 arrow;
        Vec2 anchor;
        Vec2 label;
    } cases[] = {
        {Vec2(3000, 360), 0.0f, Vec2(1280, 360), Vec2(1, 0.5f), Vec2(1260, 360)},
        {Vec2(640, 2500), -90.0f, Vec2(640, 720), Vec2(0.5f, 1), Vec2(640, 700)},
    };
    for (const auto& c : cases) {
        auto guide = guideToScreenPoint(c.screen);
        guide->Update(0.1f);
        engine::Sprite* arrow = guide->getArrow();
        ASSERT_TRUE(arrow->isVisible()) << c.rotation;
        // The anchor stays at the middle of the picture's right side for every direction; the
        // rotation alone turns the arrow.
        EXPECT_EQ(arrow->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_NEAR(arrow->getRotation(), c.rotation, 0.01f);
        EXPECT_NEAR(arrow->getPosition().distance(c.arrow), 0.0f, 0.05f) << c.rotation;
        EXPECT_NEAR(guide->getLabel()->getAnchorPoint().distance(c.anchor), 0.0f, 1e-4f) << c.rotation;
        EXPECT_NEAR(guide->getLabel()->getPosition().distance(c.label), 0.0f, 0.05f) << c.rotation;
        EXPECT_TRUE(guide->getMarker()->isVisible());
    }
}

TEST_F(CheckPointControllerTest, TheGuideHidesPastTheLastPointWithoutAShipAndWhileDisabled) {
    auto guide = guideToScreenPoint(Vec2(300, 400));
    guide->Update(0.1f);
    ASSERT_TRUE(guide->getMarker()->isVisible());
    // Disabling hides the nodes at once, without an Update. Enabling shows them again only through
    // the next Update.
    guide->SetEnabled(false);
    EXPECT_FALSE(guide->getMarker()->isVisible());
    EXPECT_FALSE(guide->getLabel()->isVisible());
    guide->Update(0.1f);
    EXPECT_FALSE(guide->getMarker()->isVisible()) << "frozen";
    guide->SetEnabled(true);
    guide->Update(0.1f);
    ASSERT_TRUE(guide->getMarker()->isVisible());

    const Vec2 start = ship->getPosition();
    // The ship now stands on the only point, so nothing is left more than 50 ahead.
    ship->setWorldPosition(scene->camera->screenToWorld(Vec2(300, 400)));
    guide->Update(0.1f);
    EXPECT_FALSE(guide->getMarker()->isVisible()) << "past the last point";
    EXPECT_FALSE(guide->getLabel()->isVisible());
    EXPECT_FALSE(guide->getArrow()->isVisible());

    // Back at the start the point is ahead again, so only the missing ship can hide the guide in
    // the checks below.
    ship->setWorldPosition(start);
    scene->setPlayerShipID(-1);
    EXPECT_EQ(guide->GetClosestPointIndex(), -1);
    guide->Update(0.1f);
    EXPECT_FALSE(guide->getMarker()->isVisible()) << "no player's ship";
}

TEST_F(CheckPointControllerTest, DeletingTheGuideTakesItsNodesOffTheHud) {
    auto guide = guideToScreenPoint(Vec2(300, 400));
    ASSERT_NE(scene->guiLayer, nullptr);
    const size_t withGuide = scene->guiLayer->getChildren().size();
    guide.reset();
    // Three nodes leave: marker, arrow and hint.
    EXPECT_EQ(scene->guiLayer->getChildren().size(), withGuide - 3);
}

} // namespace
