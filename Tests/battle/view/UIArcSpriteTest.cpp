/*
 * Checks the ring segment that `UIArcSprite` builds in its draw node, by reading back the recorded
 * shapes. Angles go in as degrees, counted anticlockwise from +x, and a negative length runs
 * clockwise. The setters rebuild the shapes only when a value changes, which the tests detect with
 * a marker dot that a rebuild wipes out. Arcs that are too short draw nothing, while arcs beyond
 * half a turn are drawn and logged.
 */
#include "battle/view/UIArcSprite.h"

#include "LogCapture.h"
#include "engine/DrawNode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

const Color4F kCyan(0.1f, 0.9f, 0.9f, 0.8f);

size_t countKind(const DrawNode* node, DrawNode::Kind kind) {
    size_t n = 0;
    for (const DrawNode::Shape& shape : node->getShapes()) {
        n += shape.kind == kind ? 1 : 0;
    }
    return n;
}

// A dot no rebuild would draw: gone after the next clear of the draw node.
void markDrawNode(UIArcSprite* arc) { arc->getDrawNode()->drawDot(Vec2(), 1.0f, Color4F()); }
// Meaningful only after `markDrawNode`: without the dot the count is zero and the answer is true
// whether or not anything was rebuilt.
bool wasRebuilt(const UIArcSprite* arc) { return countKind(arc->getDrawNode(), DrawNode::Kind::DOT) == 0; }

// The arguments are inner radius 30, outer radius 102, 32 segments, start 90 and length 90
// degrees. That gives 32 * 2 = 64 triangles and a content size of 2 * 102 = 204 each way.
TEST(UIArcSpriteTest, TheRingIsTwoTrianglesASegmentBetweenItsRadii) {
    UIArcSprite* arc = UIArcSprite::create(30, 102, 32, 90, 90, kCyan);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->getContentSize(), engine::Size(204, 204));
    EXPECT_EQ(arc->getDrawNode()->getParent(), arc);
    EXPECT_EQ(arc->getDrawNode()->getLineWidth(), 2.0f);
    const std::vector<DrawNode::Shape>& shapes = arc->getDrawNode()->getShapes();
    ASSERT_EQ(shapes.size(), 64u);
    EXPECT_EQ(countKind(arc->getDrawNode(), DrawNode::Kind::TRIANGLE), 64u);
    // The first triangle: outer 0, outer 1, inner 0, starting straight up.
    EXPECT_NEAR(shapes[0].points[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(shapes[0].points[0].y, 102.0f, 1e-4f);
    EXPECT_NEAR(shapes[0].points[2].y, 30.0f, 1e-4f);
    EXPECT_EQ(shapes[0].fillColor, kCyan);
    // The last triangle ends on the far edge, at 180 degrees.
    EXPECT_NEAR(shapes[63].points[2].x, -30.0f, 1e-3f);
    EXPECT_NEAR(shapes[63].points[1].x, -102.0f, 1e-3f);
}

TEST(UIArcSpriteTest, ShortArcsDrawNothingAndHalfATurnEitherWayIsLoggedButDrawn) {
    LogCapture log;
    UIArcSprite* arc = UIArcSprite::create(30, 90, 36, 0, 90, kCyan);
    struct Case {
        float degrees;
        bool draws;
    };
    // 0.04 radians is 2.29 degrees.
    const Case cases[] = {{2.29f, false}, {-2.29f, false}, {0.0f, false}, {2.3f, true}, {-2.3f, true}, {180.0f, true}};
    for (const Case& c : cases) {
        arc->setLength(c.degrees);
        EXPECT_EQ(!arc->getDrawNode()->getShapes().empty(), c.draws) << c.degrees;
    }
    EXPECT_TRUE(log.lines().empty());

    arc->setLength(-200);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UIArcSprite degrees > 180 -200"});
    const std::vector<DrawNode::Shape>& shapes = arc->getDrawNode()->getShapes();
    // 36 segments give 72 triangles, so the long arc keeps its full segment count.
    ASSERT_EQ(shapes.size(), 72u);
    // Clockwise from +x: the first outer step goes below the axis.
    EXPECT_LT(shapes[0].points[1].y, 0.0f);
    // The length is kept in radians and is not clamped: -200 degrees reads back as about -3.49.
    EXPECT_NEAR(arc->getLength(), -200.0f * 0.017453292f, 1e-6f);
}

TEST(UIArcSpriteTest, EdgeLinesBracketTheRingAndKeepTheirFirstColour) {
    UIArcSprite* arc = UIArcSprite::create(30, 90, 4, 0, 90, kCyan);
    const Color4F white(1, 1, 1, 1);
    arc->addLineEdges(20, 100, white);
    const std::vector<DrawNode::Shape>& shapes = arc->getDrawNode()->getShapes();
    // Four segments make 8 triangles, and the two edge lines make 10. One line comes before the
    // ring and one after it, which is why the checks below can use `front` and `back`.
    ASSERT_EQ(shapes.size(), 10u);
    EXPECT_EQ(shapes.front().kind, DrawNode::Kind::LINE);
    EXPECT_EQ(shapes.back().kind, DrawNode::Kind::LINE);
    EXPECT_NEAR(shapes.front().points[1].x, 100.0f, 1e-4f);
    EXPECT_NEAR(shapes.back().points[1].y, 100.0f, 1e-4f) << "the far edge at 90 degrees";

    markDrawNode(arc);
    // With both radii unchanged the call has no effect, so the new colour is dropped too. Moving
    // the outer end from 100 to 110 below is what lets red through.
    arc->addLineEdges(20, 100, Color4F(1, 0, 0, 1));
    EXPECT_FALSE(wasRebuilt(arc));
    EXPECT_EQ(arc->getEdgeColor(), white);
    arc->addLineEdges(20, 110, Color4F(1, 0, 0, 1));
    EXPECT_TRUE(wasRebuilt(arc));
    EXPECT_EQ(arc->getDrawNode()->getShapes().front().borderColor, Color4F(1, 0, 0, 1));
}

TEST(UIArcSpriteTest, OnlyAChangedParameterRebuilds) {
    LogCapture log;
    UIArcSprite* arc = UIArcSprite::create(30, 90, 36, 115, -50, Color4F(1, 0, 0, 0.3f));
    struct Step {
        const char* name;
        void (*apply)(UIArcSprite*);
        bool rebuilds;
    };
    // The order of the rows matters, because they all act on one arc and each starts from the
    // values the previous one left. The length of -205 counts as a change in its first row, coming
    // from -25, and as none in the next.
    const Step steps[] = {
        {"same length", [](UIArcSprite* a) { a->setLength(-50); }, false},
        {"same colour", [](UIArcSprite* a) { a->setArcColor(Color4F(1, 0, 0, 0.3f)); }, false},
        {"same radius", [](UIArcSprite* a) { a->setRadiusEnd(90); }, false},
        {"new length", [](UIArcSprite* a) { a->setLength(-25); }, true},
        {"new colour", [](UIArcSprite* a) { a->setArcColor(Color4F(0, 1, 0, 0.3f)); }, true},
        {"new radius", [](UIArcSprite* a) { a->setRadiusEnd(95); }, true},
        {"length beyond half a turn, unchanged", [](UIArcSprite* a) { a->setLength(95 - 300); }, true},
        {"again", [](UIArcSprite* a) { a->setLength(95 - 300); }, false},
    };
    for (const Step& step : steps) {
        markDrawNode(arc);
        step.apply(arc);
        EXPECT_EQ(wasRebuilt(arc), step.rebuilds) << step.name;
    }
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"UIArcSprite degrees > 180 -205", "UIArcSprite degrees > 180 -205"}))
        << "the message is given on every call, the drawing only on a change";
}

} // namespace
