// An off-screen picture that nodes can be drawn into: RGBA pixels, rows kept from
// the bottom up as a GL frame buffer holds them. Between begin() (or
// beginWithClear()) and end(), visited nodes queue their pictures for this texture;
// Renderer::render() hands them over and the texture keeps them; reading the
// pixels (pixels(), newImage()) rasterises what it keeps. A clear makes what came
// before it invisible, so the texture keeps only the commands from its last clear
// on: a target redrawn every frame and never read costs its recording, not its
// fills. The pixels are allocated on the first read. Reference counted; engine
// thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"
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
    ~RenderTexture() override;

    // Row 0 is the bottom row. Rasterises the commands kept so far first.
    std::vector<uint8_t>& pixels();
    const std::vector<uint8_t>& pixels() const;
    // Commands handed over and not yet rasterised.
    size_t getKeptCommandCount() const { return _kept.size(); }
    // The renderer hands over a queued picture.
    void keepCommand(TargetCommand&& command);
    // The pixels as they are, for the rasteriser drawing into them.
    std::vector<uint8_t>& targetPixels();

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
    void rasteriseKept() const;
    static void releaseKept(std::vector<TargetCommand>& commands);

    int _width = 0;
    int _height = 0;
    bool _begun = false;
    // Reading is logically const: the picture is the same, only its fills are late.
    mutable std::vector<uint8_t> _pixels;
    mutable std::vector<TargetCommand> _kept;
    Sprite* _sprite = nullptr;
    TexParams _texParams;
    bool _keepMatrix = false;
};

} // namespace engine
