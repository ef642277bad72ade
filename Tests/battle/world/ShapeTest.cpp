/*
 * Checks that map objects given in file pixels become the right kind of shape in world units, and
 * that each shape then tests points, exports and draws itself as expected. The tests build an
 * object as a property map, pass it to the map's createShape and compare the result with values
 * converted by the same map and camera, so no expectation hard-codes the view's scale. Polygons
 * and polylines keep their points as offsets from their position, while contains takes a world
 * point.
 */
#include "battle/world/Shape.h"

#include "../PlainMapFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/world/BoxShape.h"
#include "battle/world/EllipseShape.h"
#include "battle/world/LevelMap.h"
#include "battle/world/PolygonShape.h"
#include "battle/world/PolylineShape.h"
#include "engine/DrawNode.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::DrawNode;
using engine::Vec2;

// Builds a rectangle object in file pixels. Here x and y are a corner, so the shape made from it
// is centred half a width and half a height further on.
VariantMap rect(const char* type, float x, float y, float width, float height) {
    return VariantMap{{"name", Variant("r")}, {"type", Variant(type)},   {"x", Variant(x)},
                      {"y", Variant(y)},      {"width", Variant(width)}, {"height", Variant(height)}};
}

class ShapeTest : public PlainMapFixture {
protected:
    static VariantMap withPoints(const char* key, float x, float y, const std::vector<Vec2>& points) {
        return PlainMapFixture::withPoints(key, "p", x, y, points);
    }
    // Converts a size or an offset from file pixels to world units; a place on the map goes
    // through mapToWorld instead.
    Vec2 iso(const Vec2& p) const { return battle->camera->isometryToWorld(p); }
};

TEST_F(ShapeTest, ABoxIsCentredOnItsRectangleAndItsEdgeIsOutside) {
    std::unique_ptr<Shape> shape = map->createShape(rect("box", 100, 100, 50, 20));
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->getType(), SHAPE_BOX);
    const auto* box = static_cast<const BoxShape*>(shape.get());
    EXPECT_EQ(box->getName(), "r");
    // The corner (100, 100) plus half of 50 by 20 gives the centre (125, 110).
    EXPECT_EQ(box->getPosition(), map->mapToWorld(Vec2(125, 110)));
    EXPECT_EQ(box->getSize(), iso(Vec2(50, 20)));
    EXPECT_EQ(box->getCenter(), Vec2());
    const Vec2 half = box->getSize() * 0.5f;
    const Vec2 centre = box->getPosition();
    EXPECT_TRUE(box->contains(centre));
    // At 0.99 of the half size on both axes the point is in, and at exactly the half size on one
    // axis it is out, so the comparison has to be strict.
    EXPECT_TRUE(box->contains(centre + half * 0.99f));
    EXPECT_FALSE(box->contains(centre + Vec2(half.x, 0))) << "the edge is outside";
    EXPECT_FALSE(box->contains(centre - Vec2(0, half.y)));
}

TEST_F(ShapeTest, AnEllipseHoldsItsBoundary) {
    // Both type names give the same kind of shape; a circle is an ellipse with equal halves.
    for (const char* type : {"ellipse", "circle"}) {
        std::unique_ptr<Shape> shape = map->createShape(rect(type, 0, 0, 40, 40));
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(shape->getType(), SHAPE_ELLIPSE);
        const auto* ellipse = static_cast<const EllipseShape*>(shape.get());
        EXPECT_EQ(ellipse->getPosition(), map->mapToWorld(Vec2(20, 20)));
        const Vec2 half = ellipse->getHalfSize();
        EXPECT_EQ(half, iso(Vec2(20, 20)));
        const Vec2 centre = ellipse->getPosition();
        EXPECT_TRUE(ellipse->contains(centre + Vec2(half.x, 0))) << "the boundary is inside";
        EXPECT_TRUE(ellipse->contains(centre - Vec2(0, half.y)));
        // At 0.75 of the half size on both axes the squares add up to 0.5625 + 0.5625 = 1.125,
        // above 1, so the point is out although a box of this size would hold it.
        EXPECT_FALSE(ellipse->contains(centre + half * 0.75f)) << "the rectangle's corner is outside";
    }
}

TEST_F(ShapeTest, APolygonTestsItsBoundingBoxFirstThenItsOutline) {
    // A right triangle: (0,0), (100,0), (0,-100) in file pixels (y down).
    std::unique_ptr<Shape> shape =
        map->createShape(withPoints("points", 100, 100, {Vec2(0, 0), Vec2(100, 0), Vec2(0, -100)}));
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->getType(), SHAPE_POLYGON);
    const auto* polygon = static_cast<const PolygonShape*>(shape.get());
    EXPECT_EQ(polygon->getPosition(), map->mapToWorld(Vec2(100, 100)));
    EXPECT_EQ(polygon->getPoints()[1], iso(Vec2(100, 0)));
    EXPECT_EQ(polygon->getPoints()[2], iso(Vec2(0, 100))) << "file y points down, map y up";
    EXPECT_EQ(polygon->getBBoxMin(), Vec2(0, 0));
    EXPECT_EQ(polygon->getBBoxMax(), iso(Vec2(100, 100)));
    // This is the centre of the bounding box, (50, 50), and not the mean of the three corners,
    // which would be near (33, 33).
    EXPECT_EQ(polygon->getCenter(), iso(Vec2(50, 50)));
    const Vec2 at = polygon->getPosition();
    // In file pixels the slanted side is x + y = 100: (20, 20) adds up to 40 and is inside, while
    // (80, 80) adds up to 160 and is outside.
    EXPECT_TRUE(polygon->contains(at + iso(Vec2(20, 20))));
    EXPECT_FALSE(polygon->contains(at + iso(Vec2(80, 80)))) << "inside the box, outside the triangle";
    EXPECT_FALSE(polygon->contains(at + iso(Vec2(101, 0)))) << "right of the box";
    EXPECT_FALSE(polygon->contains(at + iso(Vec2(20, -1))));
    const std::vector<Vec2> world = polygon->getWorldPoints();
    ASSERT_EQ(world.size(), 3u);
    EXPECT_EQ(world[1], at + iso(Vec2(100, 0)));
}

TEST_F(ShapeTest, APolygonWithoutPointsDoesNotLoad) {
    // An object that can't become a shape gives null, so a caller has to test the result before
    // using it.
    EXPECT_EQ(map->createShape(rect("polygon", 0, 0, 10, 10)), nullptr) << "a rectangle typed polygon";
    EXPECT_EQ(map->createShape(withPoints("points", 0, 0, {})), nullptr) << "an empty point list";
    EXPECT_EQ(map->createShape(withPoints("polylinePoints", 0, 0, {})), nullptr);
    EXPECT_EQ(map->createShape(VariantMap()), nullptr);
    // The value 4 selects no kind of shape, and create answers null for it instead of falling back
    // to another kind.
    EXPECT_EQ(Shape::create(battle, static_cast<EShapeType>(4)), nullptr);
}

TEST_F(ShapeTest, APolylineContainsNothing) {
    std::unique_ptr<Shape> shape =
        map->createShape(withPoints("polylinePoints", 0, 0, {Vec2(0, 0), Vec2(100, 0), Vec2(0, -100)}));
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->getType(), SHAPE_POLYLINE);
    // Even the shape's own position, which is also its first point, is not contained: a line has
    // no inside.
    EXPECT_FALSE(shape->contains(shape->getPosition()));
    EXPECT_FALSE(shape->contains(shape->getPosition() + iso(Vec2(10, 10))));
}

TEST_F(ShapeTest, SetPointsRecomputesTheBoundingBox) {
    PolygonShape polygon(battle);
    // The x values -4, 6 and 0 give the range -4 to 6, the y values 2, -8 and 10 give -8 to 10,
    // and the middle of both is (1, 1).
    polygon.setPoints({Vec2(-4, 2), Vec2(6, -8), Vec2(0, 10)});
    EXPECT_EQ(polygon.getBBoxMin(), Vec2(-4, -8));
    EXPECT_EQ(polygon.getBBoxMax(), Vec2(6, 10));
    EXPECT_EQ(polygon.getCenter(), Vec2(1, 1));
    // An empty list has no smallest or largest point, so the box and centre must go back to zero
    // and not keep the values of the previous points.
    polygon.setPoints({});
    EXPECT_EQ(polygon.getBBoxMin(), Vec2());
    EXPECT_EQ(polygon.getBBoxMax(), Vec2());
    EXPECT_EQ(polygon.getCenter(), Vec2());
}

TEST_F(ShapeTest, EachKindExportsItsOwnKeys) {
    struct Case {
        VariantMap object;
        // Keys expected on top of the six that every kind exports.
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {rect("box", 0, 0, 10, 10), {"sizex", "sizey"}},
        {rect("ellipse", 0, 0, 10, 10), {"halfx", "halfy"}},
        {withPoints("points", 0, 0, {Vec2(0, 0), Vec2(5, 0), Vec2(0, -5)}),
         {"points", "minPointx", "minPointy", "maxPointx", "maxPointy"}},
        {withPoints("polylinePoints", 0, 0, {Vec2(0, 0), Vec2(5, 0)}),
         {"points", "minPointx", "minPointy", "maxPointx", "maxPointy"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Shape> shape = map->createShape(c.object);
        ASSERT_NE(shape, nullptr);
        const VariantMap data = shape->exportData();
        std::vector<std::string> keys = {"type", "name", "posx", "posy", "centerx", "centery"};
        keys.insert(keys.end(), c.extra.begin(), c.extra.end());
        // An equal size together with each expected key being found means that none is missing and
        // none is extra: 8 keys for a box or an ellipse, 11 for a polygon or a polyline.
        EXPECT_EQ(data.size(), keys.size()) << shape->getType();
        for (const std::string& key : keys) {
            EXPECT_EQ(data.count(key), 1u) << key;
        }
        EXPECT_EQ(data.at("type").asInt(), static_cast<int>(shape->getType()));
        EXPECT_EQ(data.at("posx").asFloat(), shape->getPosition().x);
    }
    std::unique_ptr<Shape> polygon = map->createShape(cases[2].object);
    const VariantVector points = polygon->exportData().at("points").asValueVector();
    ASSERT_EQ(points.size(), 3u);
    // The exported point is the converted offset, neither the file's (5, 0) nor a point with the
    // position added.
    EXPECT_EQ(points[1].asValueMap().at("x").asFloat(), static_cast<PolygonShape*>(polygon.get())->getPoints()[1].x)
        << "the stored world offsets";
}

TEST_F(ShapeTest, DebugDrawingIsInScreenCoordinates) {
    GameCamera* camera = battle->camera;
    const engine::Color4F colour(1, 0, 0, 1);
    DrawNode* node = DrawNode::create();
    // Turns a length in file pixels into a screen length: a zoom of 2 would draw 20 pixels as 10.
    const float k = 1.0f / camera->getScale();

    // The shape is a temporary destroyed at the end of this statement, so the node has to hold its
    // own record of what was drawn.
    map->createShape(rect("box", 100, 100, 40, 20))->draw(node, camera, colour);
    std::unique_ptr<Shape> ellipse = map->createShape(rect("ellipse", 0, 0, 40, 20));
    ellipse->draw(node, camera, colour);
    std::unique_ptr<Shape> polygon =
        map->createShape(withPoints("points", 0, 0, {Vec2(0, 0), Vec2(10, 0), Vec2(0, -10)}));
    polygon->draw(node, camera, colour);
    map->createShape(withPoints("polylinePoints", 0, 0, {Vec2(0, 0), Vec2(10, 0)}))->draw(node, camera, colour);
    PolygonShape empty(battle);
    empty.draw(node, camera, colour);

    // Entries follow the order of the draw calls, so 0 to 3 are the box, ellipse, polygon and
    // polyline; the fifth call adds nothing.
    const std::vector<DrawNode::Shape>& shapes = node->getShapes();
    ASSERT_EQ(shapes.size(), 4u) << "a shape without points draws nothing";
    EXPECT_EQ(shapes[0].kind, DrawNode::Kind::SOLID_RECT);
    const Vec2 centre = camera->worldToScreen(map->mapToWorld(Vec2(120, 110)));
    // Half of the 40 by 20 box. The first recorded point is the centre minus this extent, the
    // second the centre plus it.
    const Vec2 extent = Vec2(20, 10) * k;
    EXPECT_NEAR(shapes[0].points[0].x, (centre - extent).x, 1e-3f);
    EXPECT_NEAR(shapes[0].points[1].y, (centre + extent).y, 1e-3f);
    EXPECT_EQ(shapes[1].kind, DrawNode::Kind::SOLID_CIRCLE);
    EXPECT_EQ(shapes[1].segments, 30u);
    // The ellipse is drawn as a unit circle stretched by its half axes, so its size is in the two
    // scales and not in the radius.
    EXPECT_EQ(shapes[1].radius, 1.0f);
    EXPECT_NEAR(shapes[1].scaleX, 20.0f * k, 1e-3f);
    EXPECT_NEAR(shapes[1].scaleY, 10.0f * k, 1e-3f);
    EXPECT_EQ(shapes[2].kind, DrawNode::Kind::SOLID_POLY);
    ASSERT_EQ(shapes[2].points.size(), 3u);
    const Vec2 anchor = camera->worldToScreen(polygon->getPosition());
    EXPECT_NEAR(shapes[2].points[1].x, anchor.x + 10.0f * k, 1e-3f);
    EXPECT_EQ(shapes[3].kind, DrawNode::Kind::POLY);
    // Closing the line would draw a side from the last point back to the first that the map object
    // does not have.
    EXPECT_FALSE(shapes[3].closed);
}

} // namespace
