// An off-screen picture that nodes can be drawn into: RGBA pixels, rows kept from
// the bottom up as a GL frame buffer holds them. Between begin() (or
// beginWithClear()) and end(), visited nodes queue their pictures for this texture;
// Renderer::render() puts them into its pixels; newImage() reads them back.
// Reference counted; engine thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Texture2D.h"

#include <vector>

namespace engine {

class Image;
class Sprite;

class RenderTexture : public Node {
public:
    // Larger targets are refused rather than allocated.
    static constexpr int kMaxSide = 8192;

    // Autoreleased 32-bit RGBA target; null for a side below 1 or above kMaxSide.
    static RenderTexture* create(int width, int height);

    std::string getDescription() const override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // Row 0 is the bottom row.
    std::vector<uint8_t>& pixels() { return _pixels; }
    const std::vector<uint8_t>& pixels() const { return _pixels; }

    // A new image the caller owns (one reference) with the pixels drawn so far;
    // without flipping, its first row is the bottom row. Null when nothing can be
    // read.
    Image* newImage(bool flipImage = true) const;

    // The sprite that shows the picture: its colour, opacity, blending and shader
    // program are the picture's. A protected child, made with the target.
    Sprite* getSprite() const { return _sprite; }
    // Filtering and wrapping of the picture when it is sampled.
    void setTexParameters(const TexParams& params) { _texParams = params; }
    const TexParams& getTexParams() const { return _texParams; }
    // Kept: nodes drawn into the target keep the window's projection, so the
    // window's design points span the whole target whatever its pixel size.
    // Otherwise one point is one pixel.
    void setKeepMatrix(bool keep) { _keepMatrix = keep; }
    bool isKeepMatrix() const { return _keepMatrix; }
    // Node space of a node visited at the root of a drawing into this target, to
    // the target's pixels.
    AffineTransform getDrawTransform() const;

protected:
    RenderTexture() = default;
    bool initWithSize(int width, int height);

private:
    int _width = 0;
    int _height = 0;
    bool _begun = false;
    std::vector<uint8_t> _pixels;
    Sprite* _sprite = nullptr;
    TexParams _texParams;
    bool _keepMatrix = false;
};

} // namespace engine
