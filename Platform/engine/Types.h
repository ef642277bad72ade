// Small value types the node tree and the view are measured in: points, sizes,
// rectangles, colours and the 2D affine transforms between node spaces. Plain
// values; any thread.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A 2D point or vector, starting at zero. Equality compares the floats exactly, with no tolerance,
// so results of different calculations may differ by rounding and compare unequal.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    constexpr Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    constexpr Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    constexpr Vec2 operator-() const { return Vec2(-x, -y); }
    constexpr Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // There is no check for zero, so the caller must make sure that s is not zero.
    constexpr Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root, which is enough for comparing lengths: (3, 4) gives 25 here and 5
    // from length().
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z component of the 3D cross product. It is positive when o lies counter-clockwise from
    // this vector with y pointing up, as (1, 0) x (0, 1) = 1, and zero when the two are parallel.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Radians from the +x axis, as atan2(y, x).
    float getAngle() const { return std::atan2(y, x); }
    // The unit vector of the same direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        const float len = length();
        // The test avoids dividing zero by zero. (3, 4) has length 5 and becomes (0.6, 0.8).
        return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
    }

    // Intersects the line through A and B with the line through C and D. On success
    // the crossing is A + s (B - A) = C + t (D - C); false for parallel lines and for
    // a degenerate one (a segment of zero length), leaving s and t untouched.
    static bool isLineIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, float* s, float* t) {
        // For A (0, 0), B (4, 0), C (2, -1), D (2, 1): ab = (4, 0), cd = (0, 2), the denominator
        // is 8 and ac = (2, -1). Then s = 4 / 8 and t = 4 / 8, and both lines give the crossing
        // (2, 0).
        const Vec2 ab = B - A;
        const Vec2 cd = D - C;
        if (ab == Vec2() || cd == Vec2()) {
            return false;
        }
        const float denominator = ab.cross(cd);
        // Only an exact zero counts as parallel; nearly parallel lines pass and can give very
        // large s and t.
        if (denominator == 0.0f) {
            return false;
        }
        const Vec2 ac = C - A;
        // Either output may be null when the caller does not need it.
        if (s) {
            *s = ac.cross(cd) / denominator;
        }
        if (t) {
            *t = ac.cross(ab) / denominator;
        }
        // True speaks of the endless lines. The segments themselves cross only if s and t both lie
        // in 0..1, which the caller has to test.
        return true;
    }
};

// Lets the factor stand on the left as well, as in 2.0f * v.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

// The 3D counterpart of Vec2, with the same zero start and exact comparison.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

    constexpr Vec3 operator+(const Vec3& o) const { return Vec3(x + o.x, y + o.y, z + o.z); }
    constexpr Vec3 operator-(const Vec3& o) const { return Vec3(x - o.x, y - o.y, z - o.z); }
    constexpr Vec3 operator-() const { return Vec3(-x, -y, -z); }
    constexpr Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vec3& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
};

// A width and height with no check on sign: subtracting a larger size gives negative sides.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return Size(width * s, height * s); }
    constexpr Size operator+(const Size& o) const { return Size(width + o.width, height + o.height); }
    constexpr Size operator-(const Size& o) const { return Size(width - o.width, height - o.height); }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

// An origin and a size, with the far edges computed on demand, so changing the origin moves the
// whole rectangle. The tests below expect sides that are not negative: with a negative width the
// maximum x falls below the minimum and no point is inside.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2.0f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2.0f; }
    // Edges count as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as intersecting.
    constexpr bool intersectsRect(const Rect& o) const {
        // Two boxes are apart if one ends before the other begins on either axis; anything else
        // intersects. A box ending at x = 2 and one starting at x = 2 are not apart, as 2 < 2 is
        // false.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const {
        // (0, 0, 2, 2) with (5, 1, 1, 4) gives the corners (0, 0) and (6, 5), so (0, 0, 6, 5). An
        // empty rectangle still counts as a point at its origin: starting a union from Rect()
        // always takes in (0, 0).
        const float minX = std::fmin(getMinX(), o.getMinX());
        const float minY = std::fmin(getMinY(), o.getMinY());
        const float maxX = std::fmax(getMaxX(), o.getMaxX());
        const float maxY = std::fmax(getMaxY(), o.getMaxY());
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

// x' = a x + c y + tx, y' = b x + d y + ty: what node transforms are made of
// (translation, rotation, scale; no skew is ever set).
struct AffineTransform {
    // (a, b) is where the x unit vector goes, (c, d) where the y unit vector goes, and (tx, ty)
    // where the origin lands. The defaults make the identity.
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float aa, float bb, float cc, float dd, float x, float y)
        : a(aa), b(bb), c(cc), d(dd), tx(x), ty(y) {}

    static constexpr AffineTransform identity() { return AffineTransform(); }

    constexpr Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // The axis-aligned box around the transformed corners.
    Rect apply(const Rect& r) const {
        // All four corners are needed, since a rotation can make any of them the outermost. A
        // quarter turn (a = 0, b = 1, c = -1, d = 0) sends (0, 0, 4, 2) to corners with x in -2..0
        // and y in 0..4, so the box is (-2, 0, 2, 4).
        const Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY()));
        const Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
        const Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
        const Vec2 p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
        const float minX = std::fmin(std::fmin(p1.x, p2.x), std::fmin(p3.x, p4.x));
        const float maxX = std::fmax(std::fmax(p1.x, p2.x), std::fmax(p3.x, p4.x));
        const float minY = std::fmin(std::fmin(p1.y, p2.y), std::fmin(p3.y, p4.y));
        const float maxY = std::fmax(std::fmax(p1.y, p2.y), std::fmax(p3.y, p4.y));
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    // This transform applied after `first`: (this * first)(p) = this(first(p)).
    constexpr AffineTransform operator*(const AffineTransform& first) const {
        // Order matters. Scaling by 2 after a shift of (3, 0) gives tx = 2 * 3 = 6, so (1, 0) goes
        // to (8, 0); the other way round tx stays 3 and the point goes to (5, 0).
        return AffineTransform(a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d,
                               b * first.c + d * first.d, a * first.tx + c * first.ty + tx,
                               b * first.tx + d * first.ty + ty);
    }
    // A transform that scales a side to zero has no inverse; the identity stands in.
    AffineTransform inverted() const {
        const float determinant = a * d - b * c;
        // Only an exact zero is caught. A caller cannot tell this fallback from the inverse of a
        // real identity, so it must check the scale itself if that matters.
        if (determinant == 0.0f) {
            return AffineTransform();
        }
        const float inv = 1.0f / determinant;
        // The offset is the old one taken back through the inverted matrix. For scale 2 and tx = 6
        // the determinant is 4, the new a is 0.25 * 2 = 0.5 and the new tx is 0.25 * (0 - 2 * 6) =
        // -3, so 8 returns to 1.
        return AffineTransform(inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty));
    }
};

struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
};

// Alpha starts at 0, so a default colour is fully transparent black, not opaque.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Components in 0..1.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Maps 0..255 onto 0..1: 255 becomes 1 and 51 becomes 0.2. Explicit, so byte colours never
    // turn into float ones unnoticed. The constructor above takes its values as they are, without
    // clamping.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

} // namespace engine
