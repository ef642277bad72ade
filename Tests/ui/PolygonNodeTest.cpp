/*
 * Checks that a polygon node needs more than two points, and that it accepts a point only when
 * both its content rectangle and its outline hold it.
 */
#include "ui/PolygonNode.h"

#include "engine/DrawNode.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(PolygonNodeTest, ContainsPointsInsideBothItsRectangleAndItsPolygon) {
    EXPECT_EQ(PolygonNode::create({Vec2(0, 0), Vec2(10, 0)}, engine::Color4F(1, 1, 1, 1)), nullptr);
    // A triangle that reaches beyond its 10 x 10 content rectangle.
    PolygonNode* polygon = PolygonNode::create({Vec2(0, 0), Vec2(20, 0), Vec2(0, 10)}, engine::Color4F(1, 0, 0, 1));
    ASSERT_NE(polygon, nullptr);
    polygon->setContentSize(engine::Size(10, 10));
    struct Case {
        Vec2 point;
        bool inside;
    };
    // The slanted edge is x/20 + y/10 = 1. (8, 8) gives 1.2, so it is outside the triangle; (15,
    // 1) gives 0.85 but lies right of the 10 wide rectangle; (9.5, 4.5) gives 0.925 and passes
    // both.
    for (const Case& c : {Case{Vec2(0, 0), true}, Case{Vec2(2, 3), true}, Case{Vec2(8, 8), false},
                          Case{Vec2(15, 1), false}, Case{Vec2(-1, 1), false}, Case{Vec2(9.5f, 4.5f), true}}) {
        EXPECT_EQ(polygon->contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    ASSERT_EQ(polygon->getDrawNode()->getShapes().size(), 1u);
    EXPECT_TRUE(polygon->getDrawNode()->getShapes()[0].closed);
    EXPECT_EQ(polygon->getDrawNode()->getLineWidth(), 2.0f);
    EXPECT_TRUE(polygon->getChildren().empty()) << "the outline is a protected child";
}

} // namespace
