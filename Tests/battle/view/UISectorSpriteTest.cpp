/*
 * Checks the filled slice that `UISectorSprite` draws as a single polygon, by reading the shapes
 * its draw node recorded. Length is signed, negative being clockwise, and slices that are too
 * short draw nothing. Setters redraw only on a changed value.
 */
#include "battle/view/UISectorSprite.h"

#include "LogCapture.h"
#include "engine/DrawNode.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

const Color4F kBlue(0, 0.3f, 1, 0.3f);

TEST(UISectorSpriteTest, TheSliceIsOnePolygonFromTheCentreRoundTheRim) {
    UISectorSprite* sector = UISectorSprite::create(50, 32, 270, -180, kBlue);
    ASSERT_NE(sector, nullptr);
    EXPECT_EQ(sector->getContentSize(), engine::Size(100, 50));
    const std::vector<DrawNode::Shape>& shapes = sector->getDrawNode()->getShapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].kind, DrawNode::Kind::SOLID_POLY);
    EXPECT_EQ(shapes[0].borderWidth, 0.0f);
    EXPECT_EQ(shapes[0].fillColor, kBlue);
    // The centre and the 33 rim points that bound 32 segments make 34.
    ASSERT_EQ(shapes[0].points.size(), 34u);
    EXPECT_EQ(shapes[0].points[0], Vec2(0, 0));
    EXPECT_NEAR(shapes[0].points[1].y, -50.0f, 1e-4f) << "starts straight down";
    // Rim point 16 of 32 is halfway: 270 - 90 = 180 degrees, which is (-50, 0).
    EXPECT_NEAR(shapes[0].points[17].x, -50.0f, 1e-3f) << "clockwise through the left";
    EXPECT_NEAR(shapes[0].points[33].y, 50.0f, 1e-3f);
}

TEST(UISectorSpriteTest, ShortSlicesDrawNothingAndOnlyMoreThanHalfATurnForwardIsLogged) {
    LogCapture log;
    UISectorSprite* sector = UISectorSprite::create(50, 32, 270, -180, kBlue);
    sector->setLength(-2.29f);
    EXPECT_TRUE(sector->getDrawNode()->getShapes().empty());
    sector->setLength(-200);
    EXPECT_EQ(sector->getDrawNode()->getShapes().size(), 1u);
    EXPECT_TRUE(log.lines().empty()) << "a backward slice is not logged";
    sector->setLength(200);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UISectorSprite degrees > 180  200"});
}

TEST(UISectorSpriteTest, OnlyAChangedParameterRebuilds) {
    UISectorSprite* sector = UISectorSprite::create(50, 32, 270, -90, kBlue);
    DrawNode* node = sector->getDrawNode();
    // The dot is a marker beside the polygon. Two shapes mean that nothing was cleared, and a
    // rebuild leaves only the new polygon.
    node->drawDot(Vec2(), 1, Color4F());
    sector->setLength(-90);
    sector->setSectorColor(kBlue);
    EXPECT_EQ(node->getShapes().size(), 2u) << "nothing rebuilt";
    sector->setSectorColor(Color4F(1, 0, 0, 0.3f));
    ASSERT_EQ(node->getShapes().size(), 1u);
    EXPECT_EQ(node->getShapes()[0].fillColor, Color4F(1, 0, 0, 0.3f));
}

} // namespace
