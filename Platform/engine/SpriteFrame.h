// One picture inside a texture: the rectangle it occupies (in pixels), whether it
// is stored rotated, and how it sat in its untrimmed original (offset of the
// trimmed centre from the original's centre, and the original size). Sprites show
// frames; the SpriteFrameCache keeps them by name. Reference counted; engine thread.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // Autoreleased. The untrimmed size defaults to the rectangle's size.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    SpriteFrame() = default;

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
