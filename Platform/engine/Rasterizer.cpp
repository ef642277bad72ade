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
    int maxX = -1; // inclusive
    int maxY = -1;
};

PixelSpan spanOf(const AffineTransform& transform, const Rect& rect, int width, int height) {
    const Rect box = transform.apply(rect);
    PixelSpan span;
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

uint8_t scale255(int value, int factor) { return static_cast<uint8_t>((value * factor + 127) / 255); }

// Straight-alpha "over" of one source pixel onto the target.
void blend(uint8_t* dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 0) {
        return;
    }
    const int inverse = 255 - a;
    dst[0] = static_cast<uint8_t>((r * a + dst[0] * inverse + 127) / 255);
    dst[1] = static_cast<uint8_t>((g * a + dst[1] * inverse + 127) / 255);
    dst[2] = static_cast<uint8_t>((b * a + dst[2] * inverse + 127) / 255);
    dst[3] = static_cast<uint8_t>(a + (dst[3] * inverse + 127) / 255);
}

// One axis of a nine-slice: a node coordinate over `length` to a picture coordinate
// over `source`, with fixed borders `low` and `high` and a stretched middle.
float unslice(float v, float length, float source, float low, float high) {
    if (low <= 0.0f && high <= 0.0f) {
        return length > 0.0f ? v * source / length : 0.0f;
    }
    const float middle = length - low - high;
    if (middle <= 0.0f) {
        // Too small for its borders: both borders shrink by the same factor.
        const float factor = length / (low + high);
        return v < low * factor ? v / factor : source - (length - v) / factor;
    }
    if (v < low) {
        return v;
    }
    if (v > length - high) {
        return source - (length - v);
    }
    const float sourceMiddle = source - low - high;
    return low + (v - low) * sourceMiddle / middle;
}

int wrap(int v, int size, TextureWrap mode) {
    if (mode == TextureWrap::REPEAT) {
        const int m = v % size;
        return m < 0 ? m + size : m;
    }
    return std::min(std::max(v, 0), size - 1);
}

} // namespace

void Rasterizer::clear(RenderTexture& target, const Color4B& color) {
    std::vector<uint8_t>& pixels = target.targetPixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
}

void Rasterizer::drawQuad(RenderTexture& target, const SpriteQuad& quad) {
    const Image* image = quad.texture ? quad.texture->getImage() : nullptr;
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
    const bool sliced = centre.size.width > 0.0f || centre.size.height > 0.0f;
    const float left = sliced ? centre.getMinX() : 0.0f;
    const float right = sliced ? source.width - centre.getMaxX() : 0.0f;
    const float top = sliced ? centre.getMinY() : 0.0f;
    const float bottom = sliced ? source.height - centre.getMaxY() : 0.0f;
    const float trimmedW = quad.textureRect.size.width;
    const float trimmedH = quad.textureRect.size.height;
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
            if (p.x < 0.0f || p.y < 0.0f || p.x >= quad.contentSize.width || p.y >= quad.contentSize.height) {
                continue;
            }
            const float sx = unslice(p.x, quad.contentSize.width, source.width, left, right);
            const float sy = unslice(p.y, quad.contentSize.height, source.height, bottom, top);
            const float u = (sx - trimOrigin.x) / trimmedW;
            const float v = (sy - trimOrigin.y) / trimmedH;
            if (u < 0.0f || v < 0.0f || u >= 1.0f || v >= 1.0f) {
                continue; // trimmed away: transparent
            }
            const float tx =
                quad.rotated ? quad.textureRect.getMinX() + v * trimmedH : quad.textureRect.getMinX() + u * trimmedW;
            const float ty = quad.rotated ? quad.textureRect.getMinY() + u * trimmedW
                                          : quad.textureRect.getMinY() + (1.0f - v) * trimmedH;
            const int ix = wrap(static_cast<int>(std::floor(tx)), imageW, params.wrapS);
            const int iy = wrap(static_cast<int>(std::floor(ty)), imageH, params.wrapT);
            const unsigned char* texel = texels + (static_cast<size_t>(iy) * imageW + ix) * 4u;
            uint8_t* dst = &pixels[(static_cast<size_t>(py) * width + px) * 4u];
            blend(dst, scale255(texel[0], quad.color.r), scale255(texel[1], quad.color.g),
                  scale255(texel[2], quad.color.b), scale255(texel[3], quad.opacity));
        }
    }
}

void Rasterizer::drawMask(RenderTexture& target, const CoverageMask& mask) {
    if (mask.width <= 0 || mask.height <= 0 ||
        mask.coverage.size() < static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height)) {
        return;
    }
    const int width = target.getPixelsWide();
    const int height = target.getPixelsHigh();
    const Rect area(0.0f, 0.0f, static_cast<float>(mask.width), static_cast<float>(mask.height));
    const PixelSpan span = spanOf(mask.transform, area, width, height);
    const AffineTransform toMask = mask.transform.inverted();
    const int alpha = scale255(mask.color.a, mask.opacity);
    std::vector<uint8_t>& pixels = target.targetPixels();
    for (int py = span.minY; py <= span.maxY; ++py) {
        for (int px = span.minX; px <= span.maxX; ++px) {
            const Vec2 p = toMask.apply(Vec2(px + 0.5f, py + 0.5f));
            if (p.x < 0.0f || p.y < 0.0f || p.x >= mask.width || p.y >= mask.height) {
                continue;
            }
            const int mx = static_cast<int>(p.x);
            const int my = mask.height - 1 - static_cast<int>(p.y);
            const uint8_t cover = mask.coverage[static_cast<size_t>(my) * mask.width + mx];
            uint8_t* dst = &pixels[(static_cast<size_t>(py) * width + px) * 4u];
            blend(dst, mask.color.r, mask.color.g, mask.color.b, scale255(cover, alpha));
        }
    }
}

} // namespace engine
