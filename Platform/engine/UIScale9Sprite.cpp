/*
 * Creates nine-slice sprites from a file, a frame or a frame name through one shared routine,
 * which differs only in the initialiser it is handed.
 */
#include "engine/UIScale9Sprite.h"

#include <new>

namespace engine {
namespace ui {

// Runs the given initialiser on a new sprite and deletes the sprite if that fails, so callers get
// either a finished object or null.
template <typename Init> Scale9Sprite* Scale9Sprite::build(const Rect& capInsets, Init init) {
    auto* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite && init(sprite)) {
        // Recorded right after the initialiser, since a later setPreferredSize overwrites the
        // content size.
        sprite->_originalSize = sprite->getContentSize();
        sprite->setCapInsets(capInsets);
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return build(capInsets, [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return build(capInsets, [&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return build(capInsets, [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}

std::string Scale9Sprite::getDescription() const { return "Scale9Sprite"; }

} // namespace ui
} // namespace engine
