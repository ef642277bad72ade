// Helper: 2D and 3D geometry and colour conversions.
#include "foundation/Helper.h"

#include "engine/Random.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Single-precision values, so angles computed here are compared with limits of the same type.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.0f * kPi;
// Degrees to radians as the game's tables were computed with.
constexpr float kDegreesToRadians = 0.017453292f;

} // namespace

engine::Vec2 Helper::RectIntersectWithRay(const engine::Rect& rect, const engine::Vec2& origin,
                                          const engine::Vec2& direction) {
    // The corners run around the rectangle, so corner i and corner (i + 1) % 4 always bound one
    // edge, with the last edge closing back to corner 0.
    const engine::Vec2 corners[4] = {
        engine::Vec2(rect.getMinX(), rect.getMinY()), engine::Vec2(rect.getMaxX(), rect.getMinY()),
        engine::Vec2(rect.getMaxX(), rect.getMaxY()), engine::Vec2(rect.getMinX(), rect.getMaxY())};
    // `t` counts in lengths of `direction`, which need not be normalised. The smallest positive
    // value over the four edges is the exit point for an origin inside the rectangle. With a
    // rectangle from 0 to 10 on both axes, origin (5, 5) and direction (1, 0), the right edge
    // gives 5, the left one -5 is skipped, and the result is (10, 5).
    float t = FLT_MAX;
    for (int i = 0; i < 4; ++i) {
        float alongEdge = 0.0f;
        float alongRay = 0.0f;
        if (engine::Vec2::isLineIntersect(corners[i], corners[(i + 1) % 4], origin, origin + direction, &alongEdge,
                                          &alongRay) &&
            alongRay > 0.0f && alongRay < t) {
            t = alongRay;
        }
    }
    return origin + direction * t;
}

// Adds up the signed angles under which the edges are seen from the point. Around an inside point
// of a simple polygon they make a full turn, outside they cancel to about 0, so pi separates the
// two. From the centre of a square each edge adds pi/2, 2 pi in all. The absolute value makes the
// winding direction irrelevant.
bool Helper::polygonContains(const std::vector<engine::Vec2>& points, const engine::Vec2& point) {
    const size_t count = points.size();
    if (count < 3) {
        return false;
    }
    float sum = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const engine::Vec2 a = points[i] - point;
        const engine::Vec2 b = points[(i + 1) % count] - point;
        // The angle of a near-zero vector means nothing, so a point on a vertex is answered before
        // getAngle is used.
        if (a.lengthSquared() < FLT_EPSILON || b.lengthSquared() < FLT_EPSILON) {
            return true;
        }
        sum += NormalizeAngle(b.getAngle() - a.getAngle());
    }
    return std::fabs(sum) > kPi;
}

bool Helper::InBox2D(const engine::Vec2& point, const engine::Vec2& min, const engine::Vec2& max) {
    // Points on the border are outside, and a box whose min and max are swapped contains nothing.
    return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
}

bool Helper::GetIntersection2D(float d1, float d2, const engine::Vec2& p1, const engine::Vec2& p2, engine::Vec2& out) {
    // A product of 0 means that an end touches the line, which counts as no crossing. Past this
    // test the signs differ, so the division below has a non-zero divisor.
    if (d1 * d2 >= 0.0f || d1 == d2) {
        return false;
    }
    // The share of the way from p1 to p2 at which the distance reaches 0. For d1 = -1 and d2 = 3
    // it is 1 / 4.
    const float f = -d1 / (d2 - d1);
    out = p1 + (p2 - p1) * f;
    return true;
}

float Helper::NormalizeAngle(float angle) {
    // fmod keeps the sign of its argument and leaves a value between -2 pi and 2 pi, so one
    // correction by a full turn is enough. An angle of 4 becomes about -2.28.
    float a = std::fmod(angle, kTwoPi);
    if (a < -kPi) {
        a += kTwoPi;
    } else if (a > kPi) {
        a -= kTwoPi;
    }
    return a;
}

engine::Vec2 Helper::GetRandomPointOnCircle(const engine::Vec2& centre, float radius) {
    return GetRandomPointOnCircle(centre, radius, engine::Random::presentation());
}

engine::Vec2 Helper::GetRandomPointOnCircle(const engine::Vec2& centre, float radius, engine::Random& random) {
    // One draw per point. On a shared stream the number of draws shifts every later result, so it
    // must stay the same wherever a sequence has to repeat.
    const float theta = random.nextFloat01() * kTwoPi;
    return centre + engine::Vec2(std::cos(theta), std::sin(theta)) * radius;
}

engine::Vec2 Helper::GetRandomPointOnDisk(const engine::Vec2& centre, float radius) {
    return GetRandomPointOnDisk(centre, radius, engine::Random::presentation());
}

engine::Vec2 Helper::GetRandomPointOnDisk(const engine::Vec2& centre, float radius, engine::Random& random) {
    // Two draws in a fixed order, angle first and distance second; swapping them changes the
    // points a given stream yields. Half of the points land within half the radius, which is only
    // a quarter of the area.
    const float theta = random.nextFloat01() * kTwoPi;
    const float distance = random.nextFloat01() * radius;
    return centre + engine::Vec2(std::cos(theta), std::sin(theta)) * distance;
}

// Rounds down also below zero, where a bare cast would cut toward zero: -0.5 gives -1. The floored
// value must fit an int.
int Helper::FloorInt(float x) { return static_cast<int>(std::floor(x)); }

engine::Vec3 Helper::yawPitchToDir(float yaw, float pitch) {
    const float y = yaw * kDegreesToRadians;
    const float p = pitch * kDegreesToRadians;
    // The result has length 1. Pitch 0 gives +z whatever the yaw, and pitch 90 with yaw 0 gives
    // +x.
    return engine::Vec3(std::cos(y) * std::sin(p), std::sin(y) * std::sin(p), std::cos(p));
}

bool Helper::GetIntersection(float d1, float d2, const engine::Vec3& p1, const engine::Vec3& p2, engine::Vec3& out) {
    // Same rule as in GetIntersection2D: touching ends do not count, and `out` is written only on
    // success.
    if (d1 * d2 >= 0.0f || d1 == d2) {
        return false;
    }
    const float f = -d1 / (d2 - d1);
    out = p1 + (p2 - p1) * f;
    return true;
}

// Leaves out the axis the face is perpendicular to, because rounding can put the crossing point
// slightly off that plane and a strict test there would reject it. An axis other than 1 to 3 is
// never inside.
bool Helper::InBox(const engine::Vec3& p, const engine::Vec3& min, const engine::Vec3& max, int axis) {
    switch (axis) {
    case 1:
        return p.z > min.z && p.z < max.z && p.y > min.y && p.y < max.y;
    case 2:
        return p.z > min.z && p.z < max.z && p.x > min.x && p.x < max.x;
    case 3:
        return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
    default:
        return false;
    }
}

bool Helper::GetIntersectionLineWithBox(const engine::Vec3& min, const engine::Vec3& max, const engine::Vec3& l1,
                                        const engine::Vec3& l2, engine::Vec3& out) {
    // Quick rejection: with both ends beyond the same side, the segment cannot reach the box.
    if ((l2.x < min.x && l1.x < min.x) || (l2.x > max.x && l1.x > max.x) || (l2.y < min.y && l1.y < min.y) ||
        (l2.y > max.y && l1.y > max.y) || (l2.z < min.z && l1.z < min.z) || (l2.z > max.z && l1.z > max.z)) {
        return false;
    }
    // Past this point each face is tried with the ends' signed distances to its plane. For min.x =
    // 0 and ends at x = -2 and 6, the crossing lies a quarter of the way along. `out` is written
    // before the face test, so it may have changed even when the function returns false.
    if (l1.x > min.x && l1.x < max.x && l1.y > min.y && l1.y < max.y && l1.z > min.z && l1.z < max.z) {
        out = l1;
        return true;
    }
    // The faces in a fixed order; the first hit wins even when another is nearer.
    return (GetIntersection(l1.x - min.x, l2.x - min.x, l1, l2, out) && InBox(out, min, max, 1)) ||
           (GetIntersection(l1.y - min.y, l2.y - min.y, l1, l2, out) && InBox(out, min, max, 2)) ||
           (GetIntersection(l1.z - min.z, l2.z - min.z, l1, l2, out) && InBox(out, min, max, 3)) ||
           (GetIntersection(l1.x - max.x, l2.x - max.x, l1, l2, out) && InBox(out, min, max, 1)) ||
           (GetIntersection(l1.y - max.y, l2.y - max.y, l1, l2, out) && InBox(out, min, max, 2)) ||
           (GetIntersection(l1.z - max.z, l2.z - max.z, l1, l2, out) && InBox(out, min, max, 3));
}

engine::Color4F Helper::normalizeColor(const engine::Color4F& colour) {
    // Each channel is clamped on its own and not scaled with the others: (2, 0.5, 0) becomes (1,
    // 0.5, 0).
    return engine::Color4F(std::clamp(colour.r, 0.0f, 1.0f), std::clamp(colour.g, 0.0f, 1.0f),
                           std::clamp(colour.b, 0.0f, 1.0f), std::clamp(colour.a, 0.0f, 1.0f));
}

engine::Color4B Helper::toColor4B(uint32_t rgba) {
    // For 0x80FF0010 this gives red 0x10, green 0x00, blue 0xFF and alpha 0x80.
    return engine::Color4B(static_cast<uint8_t>(rgba & 0xFF), static_cast<uint8_t>((rgba >> 8) & 0xFF),
                           static_cast<uint8_t>((rgba >> 16) & 0xFF), static_cast<uint8_t>((rgba >> 24) & 0xFF));
}

engine::Vec3 Helper::toVec3(const engine::Color3B& colour) {
    // The float divisor keeps the fraction, which integer division would drop: 51 becomes 0.2 and
    // 255 becomes 1.
    return engine::Vec3(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f);
}
