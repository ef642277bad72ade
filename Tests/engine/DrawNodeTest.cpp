/*
 * Checks what a DrawNode records for each draw call and how a ProgressTimer takes its size and
 * limits its percentage. Nothing is rendered: the shapes are read back with getShapes(), in the
 * order of the calls. Each test ends by destroying the director, so the next one starts with a
 * fresh one.
 */
#include "engine/DrawNode.h"

#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4F;
using engine::Vec2;

TEST(DrawNodeTest, ShapesAreRecordedInOrderWithTheLineWidthOfTheirTime) {
    engine::DrawNode* node = engine::DrawNode::create();
    node->setLineWidth(2);
    node->drawSolidCircle(Vec2(5, 5), 20, 0, 16, 1, 0.5f, Color4F(0, 0, 1, 1));
    // The width is stored with each shape when it is drawn. Changing it to 1 here leaves the
    // circle at 2 and affects only the shapes that follow.
    node->setLineWidth(1);
    node->drawLine(Vec2(0, 0), Vec2(10, 0), Color4F(1, 1, 0, 1));
    node->drawPolygon({{0, 0}, {1, 0}, {0, 1}}, Color4F(1, 0, 0, 1), 0, Color4F());
    node->drawTriangle(Vec2(0, 0), Vec2(4, 0), Vec2(0, 3), Color4F(0, 1, 0, 0.5f));
    // The lines below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(node->getShapes().size(), 4u);
    const engine::DrawNode::Shape& circle = node->getShapes()[0];
    EXPECT_EQ(circle.kind, engine::DrawNode::Kind::SOLID_CIRCLE);
    EXPECT_EQ(circle.radius, 20.0f);
    EXPECT_EQ(circle.segments, 16u);
    EXPECT_EQ(circle.scaleY, 0.5f);
    EXPECT_EQ(circle.borderWidth, 2.0f);
    EXPECT_EQ(node->getShapes()[1].points, (std::vector<Vec2>{{0, 0}, {10, 0}}));
    EXPECT_EQ(node->getShapes()[1].borderWidth, 1.0f);
    EXPECT_TRUE(node->getShapes()[2].closed);
    const engine::DrawNode::Shape& triangle = node->getShapes()[3];
    EXPECT_EQ(triangle.kind, engine::DrawNode::Kind::TRIANGLE);
    EXPECT_EQ(triangle.points, (std::vector<Vec2>{{0, 0}, {4, 0}, {0, 3}}));
    EXPECT_EQ(triangle.fillColor, Color4F(0, 1, 0, 0.5f));
    node->clear();
    EXPECT_TRUE(node->getShapes().empty());

    // Shapes drawn after a clear start afresh, whatever was drawn before in their place.
    node->drawLine(Vec2(1, 1), Vec2(2, 2), Color4F(1, 1, 1, 1));
    node->drawLine(Vec2(3, 3), Vec2(4, 4), Color4F(1, 1, 1, 1));
    ASSERT_EQ(node->getShapes().size(), 2u);
    // The circle stood in this place before the clear, with radius 20, 16 segments and scaleY 0.5.
    // A line sets none of these, so the defaults must show and nothing of the circle may shine
    // through.
    const engine::DrawNode::Shape& line = node->getShapes()[0];
    EXPECT_EQ(line.kind, engine::DrawNode::Kind::LINE);
    EXPECT_EQ(line.points, (std::vector<Vec2>{{1, 1}, {2, 2}}));
    EXPECT_EQ(line.radius, 0.0f);
    EXPECT_EQ(line.segments, 0u);
    EXPECT_EQ(line.scaleY, 1.0f);
    EXPECT_FALSE(line.closed);
    EXPECT_EQ(node->getShapes()[1].points, (std::vector<Vec2>{{3, 3}, {4, 4}}));
    EXPECT_FALSE(node->getShapes()[1].closed);
    engine::Director::destroyInstance();
}

TEST(ProgressTimerTest, PercentageIsClampedAndTheSpriteGivesTheSize) {
    // A timer has nothing to show without a sprite, so the caller gets null back and has to expect
    // it.
    EXPECT_EQ(engine::ProgressTimer::create(nullptr), nullptr);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect(engine::Rect(0, 0, 128, 16));
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    EXPECT_EQ(timer->getContentSize(), engine::Size(128, 16));
    EXPECT_EQ(timer->getType(), engine::ProgressTimer::Type::RADIAL);
    // Values outside 0 to 100 land on the nearer end: 140 becomes 100 and -1 becomes 0.
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100.0f);
    timer->setPercentage(-1);
    EXPECT_EQ(timer->getPercentage(), 0.0f);
    engine::Director::destroyInstance();
}

} // namespace
