/*
 * Pins down the geometry, angle, random-point and colour functions of Helper with small worked
 * inputs, several of them in case tables that print the failing input. The state shared between
 * tests is the engine's presentation random stream, so a test that relies on it seeds it first.
 * Expected random points are recomputed from a second generator with the same seed, which ties the
 * helpers to the number and order of their draws as well as to their formulas.
 */
#include "foundation/Helper.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = 3.14159265358979323846f;

TEST(HelperGeometryTest, RayLeavesTheRectangle) {
    struct Case {
        Vec2 origin;
        Vec2 direction;
        Vec2 exit;
    };
    const Rect rect(0, 0, 100, 50);
    // The exit is where the first side is met: from (10, 10) along (1, 1) the top is 40 away and
    // the right side 90, so the ray leaves at (50, 50). The direction need not be unit length, as
    // (-2, 0) shows.
    const Case cases[] = {
        {{50, 25}, {1, 0}, {100, 25}},
        {{50, 25}, {0, -1}, {50, 0}},
        {{50, 25}, {-2, 0}, {0, 25}},
        {{10, 10}, {1, 1}, {50, 50}},
    };
    for (const Case& c : cases) {
        const Vec2 exit = Helper::RectIntersectWithRay(rect, c.origin, c.direction);
        EXPECT_NEAR(exit.x, c.exit.x, 1e-4f) << c.direction.x << "," << c.direction.y;
        EXPECT_NEAR(exit.y, c.exit.y, 1e-4f) << c.direction.x << "," << c.direction.y;
    }
}

TEST(HelperGeometryTest, PolygonContainsByWindingAngle) {
    const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        Vec2 point;
        bool inside;
    };
    // Seen from the centre, each of the four edges spans 90 degrees and they add up to a full
    // turn; seen from (2, 2) the signed angles cancel to zero. The corner (1, 1) must count as
    // inside.
    const Case cases[] = {{{0.5f, 0.5f}, true}, {{2, 2}, false}, {{1, 1}, true}, {{-0.1f, 0.5f}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::polygonContains(square, c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // The point lies on the segment itself, yet two vertices enclose no area and must give false.
    EXPECT_FALSE(Helper::polygonContains({{0, 0}, {1, 1}}, Vec2(0.5f, 0.5f)));
    // The order of the vertices does not matter.
    EXPECT_TRUE(Helper::polygonContains({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, Vec2(0.5f, 0.5f)));
}

TEST(HelperGeometryTest, StrictBoxesAndSegmentCrossings) {
    EXPECT_TRUE(Helper::InBox2D(Vec2(1, 1), Vec2(0, 0), Vec2(2, 2)));
    EXPECT_FALSE(Helper::InBox2D(Vec2(2, 1), Vec2(0, 0), Vec2(2, 2))) << "an edge is outside";
    Vec2 out(9, 9);
    // The first two arguments act as signed distances of the end points from a line. With 1 and -1
    // the crossing is at 1 / (1 + 1) = 0.5 of the way, which is (1, 0).
    EXPECT_TRUE(Helper::GetIntersection2D(1, -1, Vec2(0, 0), Vec2(2, 0), out));
    EXPECT_EQ(out, Vec2(1, 0));
    out = Vec2(9, 9);
    EXPECT_FALSE(Helper::GetIntersection2D(1, 1, Vec2(0, 0), Vec2(2, 0), out));
    // An end point exactly on the line, at distance 0, does not count as a crossing.
    EXPECT_FALSE(Helper::GetIntersection2D(0, -1, Vec2(0, 0), Vec2(2, 0), out));
    EXPECT_EQ(out, Vec2(9, 9)) << "untouched on failure";
}

TEST(HelperGeometryTest, AnglesFloorsAndDirections) {
    struct Case {
        float angle;
        float normalized;
    };
    // Angles outside -pi to pi are brought back by a full turn: 3pi/2 - 2pi = -pi/2.
    const Case cases[] = {{3 * kPi / 2, -kPi / 2}, {-7.0f, -7.0f + 2 * kPi}, {0.5f, 0.5f}, {-3 * kPi / 2, kPi / 2}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Helper::NormalizeAngle(c.angle), c.normalized, 1e-4f) << c.angle;
    }
    EXPECT_NEAR(Helper::NormalizeAngle(-7.0f), -0.7168f, 1e-4f);
    // Rounding goes towards minus infinity, where a plain cast would turn -0.5 into 0; a whole
    // negative such as -3 must stay put.
    EXPECT_EQ(Helper::FloorInt(-0.5f), -1);
    EXPECT_EQ(Helper::FloorInt(2.7f), 2);
    EXPECT_EQ(Helper::FloorInt(-3.0f), -3);
    // Pitch is in degrees away from the z axis, so 90 lies flat along x, and at 0 the yaw has no
    // effect.
    const Vec3 east = Helper::yawPitchToDir(0, 90);
    EXPECT_NEAR(east.x, 1.0f, 1e-6f);
    EXPECT_NEAR(east.y, 0.0f, 1e-6f);
    EXPECT_NEAR(east.z, 0.0f, 1e-6f);
    for (float yaw : {0.0f, 45.0f, 200.0f}) {
        EXPECT_EQ(Helper::yawPitchToDir(yaw, 0), Vec3(0, 0, 1)) << yaw;
    }
}

TEST(HelperGeometryTest, RandomPointsLieOnTheCircleAndInTheDisk) {
    engine::Random::presentation().seed(11);
    for (int i = 0; i < 50; ++i) {
        const Vec2 onCircle = Helper::GetRandomPointOnCircle(Vec2(10, 20), 5);
        EXPECT_NEAR(onCircle.distance(Vec2(10, 20)), 5.0f, 1e-4f);
        const Vec2 inDisk = Helper::GetRandomPointOnDisk(Vec2(10, 20), 5);
        EXPECT_LE(inDisk.distance(Vec2(10, 20)), 5.0f + 1e-4f);
    }
    // The angle is drawn first, then the radius.
    engine::Random::presentation().seed(3);
    engine::Random copy(3);
    const float theta = copy.nextFloat01() * 2 * kPi;
    // The radius is linear in the second draw, so a draw of 0.5 gives 2. Another distribution or
    // an extra draw would move the expected point.
    const float radius = copy.nextFloat01() * 4;
    const Vec2 point = Helper::GetRandomPointOnDisk(Vec2(), 4);
    EXPECT_NEAR(point.x, std::cos(theta) * radius, 1e-5f);
    EXPECT_NEAR(point.y, std::sin(theta) * radius, 1e-5f);
}

TEST(HelperGeometryTest, RandomPointsOfAGivenStreamLeaveThePresentationStreamAlone) {
    engine::Random::presentation().seed(5);
    engine::Random stream(9);
    // Mirrors the stream draw for draw: one for the circle, then two for the disk. If the circle
    // helper drew more, the disk values below would no longer match.
    engine::Random copy(9);
    const Vec2 onCircle = Helper::GetRandomPointOnCircle(Vec2(1, 2), 7, stream);
    const float theta = copy.nextFloat01() * 2 * kPi;
    EXPECT_NEAR(onCircle.x, 1 + std::cos(theta) * 7, 1e-5f);
    EXPECT_NEAR(onCircle.y, 2 + std::sin(theta) * 7, 1e-5f);
    const Vec2 inDisk = Helper::GetRandomPointOnDisk(Vec2(), 4, stream);
    const float diskTheta = copy.nextFloat01() * 2 * kPi;
    const float radius = copy.nextFloat01() * 4;
    EXPECT_NEAR(inDisk.x, std::cos(diskTheta) * radius, 1e-5f);
    EXPECT_NEAR(inDisk.y, std::sin(diskTheta) * radius, 1e-5f);
    engine::Random untouched(5);
    // Equal only if neither call above advanced the presentation stream, which must still be at
    // its first number after seed 5.
    EXPECT_EQ(engine::Random::presentation().nextFloat01(), untouched.nextFloat01());
}

TEST(HelperGeometryTest, SegmentAgainstBox) {
    const Vec3 min(0, 0, 0);
    const Vec3 max(1, 1, 1);
    Vec3 out;
    // The segment runs from x = -1 to 2 and enters the box a third of the way along, at x = 0.
    EXPECT_TRUE(Helper::GetIntersectionLineWithBox(min, max, Vec3(-1, 0.5f, 0.5f), Vec3(2, 0.5f, 0.5f), out));
    EXPECT_EQ(out, Vec3(0, 0.5f, 0.5f));
    EXPECT_FALSE(Helper::GetIntersectionLineWithBox(min, max, Vec3(2, 2, 2), Vec3(3, 3, 3), out));
    EXPECT_TRUE(Helper::GetIntersectionLineWithBox(min, max, Vec3(0.5f, 0.5f, 0.5f), Vec3(5, 5, 5), out));
    EXPECT_EQ(out, Vec3(0.5f, 0.5f, 0.5f)) << "a start inside is the hit";
    // Faces are tried in a fixed order: the far x face (tried before the near y face's
    // partner) is not preferred, but the first hit in order is returned.
    EXPECT_TRUE(Helper::GetIntersectionLineWithBox(min, max, Vec3(0.5f, 2, 0.5f), Vec3(0.5f, -1, 0.5f), out));
    // The segment meets y = 1 after a third of its length and y = 0 after two thirds, so a caller
    // cannot take the result for the nearest hit.
    EXPECT_EQ(out, Vec3(0.5f, 0, 0.5f)) << "y = min is tried before y = max, though y = max is nearer";
    // Even the centre of the box is rejected when the axis number is 4.
    EXPECT_FALSE(Helper::InBox(Vec3(0.5f, 0.5f, 0.5f), min, max, 4));
    EXPECT_TRUE(Helper::InBox(Vec3(7, 0.5f, 0.5f), min, max, 1)) << "axis 1 ignores x";
}

TEST(HelperGeometryTest, ColourConversions) {
    EXPECT_EQ(Helper::toColor4B(0x80FF0000u), engine::Color4B(0, 0, 255, 128));
    // Four different bytes expose any swapped channel: alpha is the highest byte, then blue, green
    // and red.
    EXPECT_EQ(Helper::toColor4B(0x11223344u), engine::Color4B(0x44, 0x33, 0x22, 0x11));
    // Each channel is clamped to 0..1, alpha included.
    EXPECT_EQ(Helper::normalizeColor(engine::Color4F(-1, 0.5f, 2, 1.5f)), engine::Color4F(0, 0.5f, 1, 1));
    const Vec3 v = Helper::toVec3(engine::Color3B(255, 0, 51));
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    // 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(v.z, 0.2f);
}

} // namespace
