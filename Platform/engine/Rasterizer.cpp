/*
 * Draws shapes into a render target's RGBA bytes by working backwards from the pixels. The draw
 * methods take a conservative block of target pixels from spanOf, test each pixel's centre against
 * the exact shape, work out a colour and hand it to blend, or to paint where a shape can be
 * additive. Quads, masks and boxes bring the centre into their own space with the inverted
 * transform, while triangles are tested directly in target coordinates. No state is kept between
 * calls except the target's pixels, so the order of calls decides what ends up on top.
 */
#include "engine/Rasterizer.h"

#include "engine/Image.h"
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The target pixels whose centres may fall inside `rect` mapped by `transform`.
struct PixelSpan {
    int minX = 0;
    int minY = 0;
    // With the maximum below the minimum, a default span makes the callers' loops run zero times.
    int maxX = -1; // inclusive
    int maxY = -1;
};

// The block is only a bound: floor and ceil may take in pixels outside a turned shape, so callers
// still test each centre. A box wholly beside the target gives a minimum above the maximum, which
// is an empty span.
PixelSpan spanOf(const AffineTransform& transform, const Rect& rect, int width, int height) {
    const Rect box = transform.apply(rect);
    PixelSpan span;
    // Converting a NaN or infinity to int is undefined, so such a box gives the empty span.
    if (!std::isfinite(box.getMinX()) || !std::isfinite(box.getMaxX()) || !std::isfinite(box.getMinY()) ||
        !std::isfinite(box.getMaxY())) {
        return span;
    }
    span.minX = static_cast<int>(std::max(0.0f, std::floor(box.getMinX())));
    span.minY = static_cast<int>(std::max(0.0f, std::floor(box.getMinY())));
    span.maxX = static_cast<int>(std::min(static_cast<float>(width - 1), std::ceil(box.getMaxX())));
    span.maxY = static_cast<int>(std::min(static_cast<float>(height - 1), std::ceil(box.getMaxY())));
    return span;
}

// Multiplies two values on the 0 to 255 scale, rounding to nearest. A factor of 255 changes
// nothing; 200 by 128 is 25727 / 255 = 100.
uint8_t scale255(int value, int factor) { return static_cast<uint8_t>((value * factor + 127) / 255); }

// Straight-alpha "over" of one source pixel onto the target.
void blend(uint8_t* dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 0) {
        return;
    }
    // The two weights add up to 255, so an opaque target stays opaque. Source 200 with alpha 128
    // over 100 gives (25600 + 12700 + 127) / 255 = 150, and alpha 128 + 127 = 255.
    const int inverse = 255 - a;
    dst[0] = static_cast<uint8_t>((r * a + dst[0] * inverse + 127) / 255);
    dst[1] = static_cast<uint8_t>((g * a + dst[1] * inverse + 127) / 255);
    dst[2] = static_cast<uint8_t>((b * a + dst[2] * inverse + 127) / 255);
    dst[3] = static_cast<uint8_t>(a + (dst[3] * inverse + 127) / 255);
}

// One axis of a nine-slice: a node coordinate over `length` to a picture coordinate
// over `source`, with fixed borders `low` and `high` and a stretched middle.
float unslice(float v, float length, float source, float low, float high) {
    // Without borders the whole axis is scaled evenly; the length test avoids dividing by zero.
    if (low <= 0.0f && high <= 0.0f) {
        return length > 0.0f ? v * source / length : 0.0f;
    }
    const float middle = length - low - high;
    if (middle <= 0.0f) {
        // Too small for its borders: both borders shrink by the same factor.
        const float factor = length / (low + high);
        // With length 10, source 30 and borders of 10, the factor is 0.5: v = 2 reads 4 from the
        // low border, and v = 8 reads 30 - 2 / 0.5 = 26 from the high one.
        return v < low * factor ? v / factor : source - (length - v) / factor;
    }
    // Borders keep their size, one node unit to one picture unit, with the high border measured
    // back from the far end.
    if (v < low) {
        return v;
    }
    if (v > length - high) {
        return source - (length - v);
    }
    // For length 100, source 30 and borders of 10, v = 50 falls in the middle and gives 10 + 40 *
    // 10 / 80 = 15.
    const float sourceMiddle = source - low - high;
    return low + (v - low) * sourceMiddle / middle;
}

// Adds the source, weighted by its alpha, to the target.
void add(uint8_t* dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    dst[0] = static_cast<uint8_t>(std::min(255, dst[0] + (r * a + 127) / 255));
    dst[1] = static_cast<uint8_t>(std::min(255, dst[1] + (g * a + 127) / 255));
    dst[2] = static_cast<uint8_t>(std::min(255, dst[2] + (b * a + 127) / 255));
    // Alpha takes the larger of the two values instead of the sum, while the colours above add up
    // and stop at 255.
    dst[3] = static_cast<uint8_t>(std::max<int>(dst[3], a));
}

void paint(uint8_t* dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool additive) {
    if (additive) {
        add(dst, r, g, b, a);
    } else {
        blend(dst, r, g, b, a);
    }
}

// Twice the signed area of the triangle a, b, p: zero when p is on the line through a and b, with
// opposite signs on its two sides.
float edge(const Vec2& a, const Vec2& b, const Vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Weighted mean of three corner values, for weights that sum to 1. The clamp keeps float rounding
// from pushing the result outside a byte.
uint8_t mix(float w0, float w1, float w2, uint8_t c0, uint8_t c1, uint8_t c2) {
    const float v = w0 * c0 + w1 * c1 + w2 * c2;
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, std::round(v))));
}

// The block font of placeholder names: 3 x 5 cells, rows from the top, bit 2 the
// left column. Letters are shown in capitals; other signs as a dot.
constexpr int kGlyphW = 3;
constexpr int kGlyphH = 5;
constexpr uint8_t kDigits[10][kGlyphH] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                          {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                          {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
constexpr uint8_t kLetters[26][kGlyphH] = {
    {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
    {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
    {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
    {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
    {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7}};
constexpr uint8_t kDot[kGlyphH] = {0, 0, 0, 0, 2};

// The result points at kGlyphH rows, so inked may index it with any y it has checked. The choice
// is made per byte, so a multi-byte UTF-8 character becomes several dots.
const uint8_t* glyphOf(char c) {
    if (c >= '0' && c <= '9') {
        return kDigits[c - '0'];
    }
    if (c >= 'a' && c <= 'z') {
        return kLetters[c - 'a'];
    }
    if (c >= 'A' && c <= 'Z') {
        return kLetters[c - 'A'];
    }
    return kDot;
}

// Whether the name's cell (x right, y down, in font pixels) is inked.
bool inked(const std::string& name, int x, int y) {
    // The extra column is the gap between characters: x = 5 is column 1 of the second character,
    // and x = 3 is a gap. Index and column are used only after the range check below, which also
    // rejects negative x.
    const int advance = kGlyphW + 1;
    const int index = x / advance;
    const int column = x % advance;
    if (x < 0 || y < 0 || y >= kGlyphH || index >= static_cast<int>(name.size()) || column >= kGlyphW) {
        return false;
    }
    // Column 0 is the highest of the three bits, hence the reversed shift.
    return (glyphOf(name[static_cast<size_t>(index)])[y] >> (kGlyphW - 1 - column)) & 1;
}

// Whether a node-space point lies in the part of the quad that is shown.
bool shown(const SpriteQuad& quad, const Vec2& p) {
    // A clip with neither width nor height means no clipping. The minimum edges are inside and the
    // maximum edges outside.
    const Rect& clip = quad.clip;
    if ((clip.size.width > 0.0f || clip.size.height > 0.0f) &&
        (p.x < clip.getMinX() || p.x >= clip.getMaxX() || p.y < clip.getMinY() || p.y >= clip.getMaxY())) {
        return false;
    }
    // Besides saving the atan2, this keeps a full reversed sweep whole: straight above the centre
    // the reversed angle is exactly 1, which the final comparison would reject.
    if (quad.sweep >= 1.0f) {
        return true;
    }
    const float dx = p.x - quad.sweepCentre.x;
    const float dy = p.y - quad.sweepCentre.y;
    // Clockwise from straight up, in turns.
    float turns = std::atan2(dx, dy) / (2.0f * 3.14159265358979f);
    // atan2 gives negative angles left of the centre. A point directly right is 0.25 turns; one
    // directly left is -0.25 and becomes 0.75.
    if (turns < 0.0f) {
        turns += 1.0f;
    }
    if (quad.sweepReversed) {
        turns = 1.0f - turns;
    }
    return turns < quad.sweep;
}

// Brings a texel index into 0 to size - 1, which needs a positive size. Modes other than REPEAT
// hold the edge texel.
int wrap(int v, int size, TextureWrap mode) {
    if (mode == TextureWrap::REPEAT) {
        // The C++ remainder keeps the sign of v: for v = -1 and size 4 it is -1, corrected to 3.
        const int m = v % size;
        return m < 0 ? m + size : m;
    }
    return std::min(std::max(v, 0), size - 1);
}

} // namespace

// Overwrites all four channels without blending, so a transparent colour really erases.
void Rasterizer::clear(RenderTexture& target, const Color4B& color) {
    std::vector<uint8_t>& pixels = target.targetPixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
}

// Each centre goes from node space through the nine-slice to the untrimmed picture, then to a
// fraction of the trimmed frame, and last to a texel. Going from target to texture leaves no holes
// when the quad is enlarged or turned.
void Rasterizer::drawQuad(RenderTexture& target, const SpriteQuad& quad) {
    const Image* image = quad.texture ? quad.texture->getImage() : nullptr;
    // The content and frame sizes are divisors further down, so empty ones must stop here, as must
    // a texture without decoded pixels.
    if (!image || !image->getData() || quad.contentSize.width <= 0.0f || quad.contentSize.height <= 0.0f ||
        quad.textureRect.size.width <= 0.0f || quad.textureRect.size.height <= 0.0f) {
        return;
    }
    const int width = target.getPixelsWide();
    const int height = target.getPixelsHigh();
    const PixelSpan span = spanOf(quad.transform, Rect(Vec2(), quad.contentSize), width, height);
    const AffineTransform toNode = quad.transform.inverted();
    const Size& source = quad.untrimmedSize;
    const Rect& centre = quad.centreRect;
    // An empty centre rectangle means plain stretching, with all four borders zero.
    const bool sliced = centre.size.width > 0.0f || centre.size.height > 0.0f;
    const float left = sliced ? centre.getMinX() : 0.0f;
    const float right = sliced ? source.width - centre.getMaxX() : 0.0f;
    // The centre rectangle is measured from the top of the picture but node y grows upwards, so
    // the unslice call for y takes bottom as its low border and top as its high one.
    const float top = sliced ? centre.getMinY() : 0.0f;
    const float bottom = sliced ? source.height - centre.getMaxY() : 0.0f;
    const float trimmedW = quad.textureRect.size.width;
    const float trimmedH = quad.textureRect.size.height;
    // The trimmed frame's lower left corner within the untrimmed picture. The offset is between
    // their centres: source width 100, trimmed width 60 and offset 5 give 25, so the frame covers
    // 25 to 85.
    const Vec2 trimOrigin((source.width - trimmedW) * 0.5f + quad.offset.x,
                          (source.height - trimmedH) * 0.5f + quad.offset.y);
    const TexParams& params = quad.texture->getTexParams();
    const unsigned char* texels = image->getData();
    const int imageW = image->getWidth();
    const int imageH = image->getHeight();
    std::vector<uint8_t>& pixels = target.targetPixels();
    for (int py = span.minY; py <= span.maxY; ++py) {
        for (int px = span.minX; px <= span.maxX; ++px) {
            const Vec2 p = toNode.apply(Vec2(px + 0.5f, py + 0.5f));
            // Maximum edges are excluded, so a centre lying exactly on the border of two adjoining
            // quads is drawn by one of them, not both.
            if (p.x < 0.0f || p.y < 0.0f || p.x >= quad.contentSize.width || p.y >= quad.contentSize.height ||
                !shown(quad, p)) {
                continue;
            }
            const float sx = unslice(p.x, quad.contentSize.width, source.width, left, right);
            const float sy = unslice(p.y, quad.contentSize.height, source.height, bottom, top);
            const float u = (sx - trimOrigin.x) / trimmedW;
            const float v = (sy - trimOrigin.y) / trimmedH;
            if (u < 0.0f || v < 0.0f || u >= 1.0f || v >= 1.0f) {
                continue; // trimmed away: transparent
            }
            // textureRect keeps the upright size even when the frame is stored turned, so a turned
            // 60 by 20 frame takes up 20 across and 60 down. There v runs along texture x and u
            // along texture y; an upright frame only needs v flipped, as image rows run downwards.
            const float tx =
                quad.rotated ? quad.textureRect.getMinX() + v * trimmedH : quad.textureRect.getMinX() + u * trimmedW;
            const float ty = quad.rotated ? quad.textureRect.getMinY() + u * trimmedW
                                          : quad.textureRect.getMinY() + (1.0f - v) * trimmedH;
            // The frame may reach beyond the image: with REPEAT and a width of 64, tx = 100 reads
            // column 36. Wrapping also keeps the read below within the texel data.
            const int ix = wrap(static_cast<int>(std::floor(tx)), imageW, params.wrapS);
            const int iy = wrap(static_cast<int>(std::floor(ty)), imageH, params.wrapT);
            const unsigned char* texel = texels + (static_cast<size_t>(iy) * imageW + ix) * 4u;
            uint8_t* dst = &pixels[(static_cast<size_t>(py) * width + px) * 4u];
            // The quad's colour tints the texel and its opacity scales the texel's alpha, before
            // either way of combining with the target.
            paint(dst, scale255(texel[0], quad.color.r), scale255(texel[1], quad.color.g),
                  scale255(texel[2], quad.color.b), scale255(texel[3], quad.opacity), quad.additive);
        }
    }
}

void Rasterizer::drawMask(RenderTexture& target, const CoverageMask& mask) {
    // Coverage holds one byte per mask pixel; a shorter buffer would be read past its end.
    if (mask.width <= 0 || mask.height <= 0 ||
        mask.coverage.size() < static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height)) {
        return;
    }
    const int width = target.getPixelsWide();
    const int height = target.getPixelsHigh();
    const Rect area(0.0f, 0.0f, static_cast<float>(mask.width), static_cast<float>(mask.height));
    const PixelSpan span = spanOf(mask.transform, area, width, height);
    const AffineTransform toMask = mask.transform.inverted();
    // Constant over the mask, so worked out once. Alpha 255 at opacity 128 gives 128, and a
    // coverage of 128 then leaves 64.
    const int alpha = scale255(mask.color.a, mask.opacity);
    std::vector<uint8_t>& pixels = target.targetPixels();
    for (int py = span.minY; py <= span.maxY; ++py) {
        for (int px = span.minX; px <= span.maxX; ++px) {
            const Vec2 p = toMask.apply(Vec2(px + 0.5f, py + 0.5f));
            if (p.x < 0.0f || p.y < 0.0f || p.x >= mask.width || p.y >= mask.height) {
                continue;
            }
            const int mx = static_cast<int>(p.x);
            // Coverage rows start at the top while y grows upwards: in a mask 10 high, p.y = 0.5
            // reads row 9. Truncation equals floor here because negative coordinates were skipped.
            const int my = mask.height - 1 - static_cast<int>(p.y);
            const uint8_t cover = mask.coverage[static_cast<size_t>(my) * mask.width + mx];
            uint8_t* dst = &pixels[(static_cast<size_t>(py) * width + px) * 4u];
            blend(dst, mask.color.r, mask.color.g, mask.color.b, scale255(cover, alpha));
        }
    }
}

void Rasterizer::drawTriangle(RenderTexture& target, const ColouredTriangle& triangle) {
    const Vec2& a = triangle.points[0];
    const Vec2& b = triangle.points[1];
    const Vec2& c = triangle.points[2];
    const float area = edge(a, b, c);
    // The area divides the weights below, so corners in a line or on one spot draw nothing.
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f) {
        return;
    }
    const int width = target.getPixelsWide();
    const int height = target.getPixelsHigh();
    const float minX = std::min({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y});
    const Rect bounds(minX, minY, std::max({a.x, b.x, c.x}) - minX, std::max({a.y, b.y, c.y}) - minY);
    const PixelSpan span = spanOf(AffineTransform::identity(), bounds, width, height);
    const Color4B* k = triangle.colors;
    std::vector<uint8_t>& pixels = target.targetPixels();
    for (int py = span.minY; py <= span.maxY; ++py) {
        for (int px = span.minX; px <= span.maxX; ++px) {
            const Vec2 p(px + 0.5f, py + 0.5f);
            // Each weight belongs to the corner opposite its edge. Dividing by the signed area
            // makes them positive inside for either winding. For (0,0), (4,0), (0,4) the area
            // value is 16, and p = (1.5, 0.5) gives 0.5, 0.375 and 0.125.
            const float w0 = edge(b, c, p) / area;
            const float w1 = edge(c, a, p) / area;
            const float w2 = 1.0f - w0 - w1;
            // A zero weight passes, so a centre exactly on an edge is painted.
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) {
                continue;
            }
            uint8_t* dst = &pixels[(static_cast<size_t>(py) * width + px) * 4u];
            paint(dst, mix(w0, w1, w2, k[0].r, k[1].r, k[2].r), mix(w0, w1, w2, k[0].g, k[1].g, k[2].g),
                  mix(w0, w1, w2, k[0].b, k[1].b, k[2].b), mix(w0, w1, w2, k[0].a, k[1].a, k[2].a), triangle.additive);
        }
    }
}

void Rasterizer::drawBox(RenderTexture& target, const PlaceholderBox& box) {
    if (box.size.width <= 0.0f || box.size.height <= 0.0f) {
        return;
    }
    const int width = target.getPixelsWide();
    const int height = target.getPixelsHigh();
    const PixelSpan span = spanOf(box.transform, Rect(Vec2(), box.size), width, height);
    const AffineTransform toNode = box.transform.inverted();
    // The name sits at the box's top left, one font pixel per node point (fewer when
    // the box is small), drawn in the box colour's opposite.
    const float cell = std::max(1.0f, std::min(box.size.height / (kGlyphH + 2), 4.0f));
    std::vector<uint8_t>& pixels = target.targetPixels();
    for (int py = span.minY; py <= span.maxY; ++py) {
        for (int px = span.minX; px <= span.maxX; ++px) {
            const Vec2 p = toNode.apply(Vec2(px + 0.5f, py + 0.5f));
            if (p.x < 0.0f || p.y < 0.0f || p.x >= box.size.width || p.y >= box.size.height) {
                continue;
            }
            // Subtracting 1 leaves a margin of one cell; the resulting -1 is rejected by inked.
            // Rows count down from the box's top: with height 28 and cell 4, p.y = 27 is margin
            // and p.y = 23 is row 0.
            const int fx = static_cast<int>(std::floor(p.x / cell)) - 1;
            const int fy = static_cast<int>(std::floor((box.size.height - p.y) / cell)) - 1;
            uint8_t* dst = &pixels[(static_cast<size_t>(py) * width + px) * 4u];
            if (inked(box.name, fx, fy)) {
                // The name is fully opaque whatever the box's alpha, so it stays readable on a
                // faint box. A long name is cut off at the box's edge, since pixels outside were
                // skipped.
                blend(dst, 255 - box.color.r, 255 - box.color.g, 255 - box.color.b, 255);
            } else {
                blend(dst, box.color.r, box.color.g, box.color.b, box.color.a);
            }
        }
    }
}

} // namespace engine
