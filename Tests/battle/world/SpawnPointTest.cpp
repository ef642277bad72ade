/*
 * Checks how a spawn point is read from map data, exported and drawn. Map objects reach load() as
 * VariantMaps in map pixels, and the results are compared in world coordinates through the
 * fixture's map and camera. Points built straight from a position and an angle cover the export
 * and the drawing without load().
 */
#include "battle/world/SpawnPoint.h"

#include "../PlainMapFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/world/LevelMap.h"
#include "engine/DrawNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::DrawNode;
using engine::Vec2;

class SpawnPointTest : public PlainMapFixture {
protected:
    // The object sits at (100, 50) and the points are offsets from it, so an offset of (0, 0)
    // lands on (100, 50) itself.
    static VariantMap line(const std::vector<Vec2>& points) {
        return withPoints("polylinePoints", "path", 100, 50, points);
    }
};

TEST_F(SpawnPointTest, AnObjectGivesItsMiddleAndItsRotProperty) {
    SpawnPoint point;
    // The middle is (100 + 20 / 2, 50 + 10 / 2) = (110, 55) in map pixels. The angle arrives as
    // the text "90" and must come out as a number.
    EXPECT_TRUE(point.load(map.get(), VariantMap{{"name", Variant("a")},
                                                 {"x", Variant(100)},
                                                 {"y", Variant(50)},
                                                 {"width", Variant(20)},
                                                 {"height", Variant(10)},
                                                 {"rot", Variant("90")}}));
    EXPECT_EQ(point.getName(), "a");
    EXPECT_EQ(point.getPosition(), map->mapToWorld(Vec2(110, 55)));
    EXPECT_EQ(point.getRotation(), 90.0f);

    SpawnPoint plain;
    EXPECT_TRUE(plain.load(map.get(), VariantMap{{"name", Variant("b")}, {"x", Variant(10)}, {"y", Variant(10)}}));
    EXPECT_EQ(plain.getRotation(), 0.0f) << "no rot, no rotation";
    EXPECT_EQ(plain.getPosition(), map->mapToWorld(Vec2(10, 10)));
}

TEST_F(SpawnPointTest, APolylineGivesItsFirstPointFacingTheSecondAndNoName) {
    SpawnPoint one;
    EXPECT_TRUE(one.load(map.get(), line({Vec2(0, 0)})));
    EXPECT_EQ(one.getPosition(), map->mapToWorld(Vec2(100, 50)));
    EXPECT_EQ(one.getRotation(), 0.0f);
    EXPECT_EQ(one.getName(), "");

    SpawnPoint two;
    EXPECT_TRUE(two.load(map.get(), line({Vec2(0, 0), Vec2(0, -10)})));
    // The file's y axis points down, so the step (0, -10) is (0, 10) once flipped. The heading is
    // taken after the camera's isometric conversion, and 57.29578 turns radians into degrees.
    const Vec2 direction = battle->camera->isometryToWorld(Vec2(0, 10));
    EXPECT_NEAR(two.getRotation(), std::atan2(direction.y, direction.x) * 57.29578f, 1e-3f);
    EXPECT_EQ(two.getName(), "");

    SpawnPoint empty;
    EXPECT_TRUE(empty.load(map.get(), line({})));
    EXPECT_EQ(empty.getName(), "path") << "a polyline without points is read as a plain object";
    EXPECT_EQ(empty.getPosition(), map->mapToWorld(Vec2(100, 50)));
}

TEST_F(SpawnPointTest, ExportsFourEntries) {
    const SpawnPoint point(Vec2(3, 4), 45.0f);
    const VariantMap data = point.exportData();
    EXPECT_EQ(data.size(), 4u);
    EXPECT_EQ(data.at("name").asString(), "");
    EXPECT_EQ(data.at("x").asFloat(), 3.0f);
    EXPECT_EQ(data.at("y").asFloat(), 4.0f);
    EXPECT_EQ(data.at("rot").asFloat(), 45.0f);
}

TEST_F(SpawnPointTest, DrawsADiscAndAHeadingLine) {
    DrawNode* node = DrawNode::create();
    const engine::Color4F fill(0, 0, 1, 1);
    const engine::Color4F stroke(0, 1, 0, 1);
    SpawnPoint(Vec2(10, 20), 90.0f).draw(node, battle->camera, fill, stroke);
    const std::vector<DrawNode::Shape>& shapes = node->getShapes();
    ASSERT_EQ(shapes.size(), 2u);
    const Vec2 centre = battle->camera->worldToScreen(Vec2(10, 20));
    EXPECT_EQ(shapes[0].kind, DrawNode::Kind::SOLID_CIRCLE);
    EXPECT_EQ(shapes[0].radius, 20.0f);
    EXPECT_EQ(shapes[0].segments, 20u);
    EXPECT_EQ(shapes[0].points[0], centre);
    EXPECT_EQ(shapes[1].kind, DrawNode::Kind::LINE);
    // A heading of 90 degrees points straight up the screen for one radius, 20. The cosine of 90
    // degrees is not exactly zero in floats, hence the tolerance.
    EXPECT_NEAR(shapes[1].points[1].x, centre.x, 1e-3f);
    EXPECT_NEAR(shapes[1].points[1].y, centre.y + 20.0f, 1e-3f);
}

} // namespace
