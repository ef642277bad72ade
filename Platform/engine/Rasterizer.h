// The software rasteriser behind render targets: fills target pixels from sprite
// quads (nearest sampling of the texture's decoded pixels, frame rectangle, turned
// and trimmed frames, nine-slice stretching, any affine transform, colour and
// opacity) and from coverage masks, blending over what is there or adding to it;
// from triangles with a colour per corner, and from placeholder boxes (a flat box
// with its name written in a tiny built-in block font). A pixel is drawn when its
// centre falls inside the shape. Stateless; engine thread.
#pragma once

#include "engine/Renderer.h"

namespace engine {

class RenderTexture;

class Rasterizer {
public:
    static void clear(RenderTexture& target, const Color4B& color);
    static void drawQuad(RenderTexture& target, const SpriteQuad& quad);
    static void drawMask(RenderTexture& target, const CoverageMask& mask);
    static void drawTriangle(RenderTexture& target, const ColouredTriangle& triangle);
    static void drawBox(RenderTexture& target, const PlaceholderBox& box);
};

} // namespace engine
