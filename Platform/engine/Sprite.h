// A node that shows a picture: a whole texture, a rectangle of one, or a sprite
// frame of a loaded atlas. Its content size is the picture's (the untrimmed size
// for a frame). Headless: nothing is drawn; the texture, rectangle, frame, flips
// and blend function stay readable. Reference counted; engine thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

struct SpriteQuad;

class GLProgram;
class SpriteFrame;
class Texture2D;

// Source and destination factors, with GL's numbers (as layouts store them).
struct BlendFunc {
    unsigned int src = 1;     // one
    unsigned int dst = 0x303; // one minus source alpha

    static constexpr unsigned int ONE = 1;
    static constexpr unsigned int SRC_ALPHA = 0x302;
    static constexpr unsigned int ONE_MINUS_SRC_ALPHA = 0x303;
    static constexpr unsigned int DST_COLOR = 0x306;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

class Sprite : public Node {
public:
    // Autoreleased, or null (with a log line) when the image or the frame is missing.
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // The whole image of the file; a missing file keeps the current picture and logs.
    virtual void setTexture(const std::string& filename);
    // The whole texture (null: no picture).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }

    // The part of the texture shown, in pixels; the content size follows.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    // A missing frame keeps the current picture and logs.
    virtual void setSpriteFrame(const std::string& frameName);
    // The frame last set, or null when the picture came from a texture.
    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The name of the frame last set by name ("" otherwise).
    const std::string& getSpriteFrameName() const { return _spriteFrameName; }
    // The file or frame name last asked for and not found, until a picture is set;
    // a whole-scene picture shows a placeholder box with it in the sprite's place.
    const std::string& getMissingArtName() const { return _missingArtName; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Offset of the trimmed picture inside the untrimmed size, from the frame.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // The picture stretches over the content size. With a centre rectangle (in
    // pixels of the untrimmed picture, y from the top) it is drawn in nine slices:
    // only the centre stretches, the borders keep their size. A zero rectangle
    // stretches the whole picture.
    void setCenterRect(const Rect& rect) { _centerRect = rect; }
    const Rect& getCenterRect() const { return _centerRect; }

    // Whether the picture is drawn through the engine's grayscale shader (kept,
    // not applied here).
    void setGrayscaleEnabled(bool enabled) { _grayscale = enabled; }
    bool isGrayscaleEnabled() const { return _grayscale; }

    // A custom shader program the picture is drawn through (retained; kept, not
    // compiled or applied here). Null: the engine's default.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const { return _glProgram; }

    // Queues the picture for the current render target (a placeholder for missing
    // art while a whole-scene picture is drawn).
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    // The quad that shows the picture through `transform`; its texture is null
    // when the sprite has none.
    SpriteQuad makeQuad(const AffineTransform& transform) const;

    std::string getDescription() const override;

protected:
    Sprite() = default;

private:
    void retainTexture(Texture2D* texture);

    Texture2D* _texture = nullptr;
    SpriteFrame* _spriteFrame = nullptr;
    std::string _spriteFrameName;
    std::string _missingArtName;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc;
    Rect _centerRect;
    bool _grayscale = false;
    GLProgram* _glProgram = nullptr;
};

} // namespace engine
