/*
 * Builds immutable frame records that share ownership of their texture: creation retains it and
 * the destructor releases it, so a frame keeps its texture alive.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"

#include <new>

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Treats the rectangle as untrimmed: no rotation, no offset, and an original size equal to its
    // own.
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new (std::nothrow) SpriteFrame();
    if (!frame) {
        return nullptr;
    }
    // A frame without a texture is allowed; the destructor makes the same test.
    if (texture) {
        texture->retain();
    }
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (_texture) {
        _texture->release();
    }
}

} // namespace engine
