/*
 * Keeps a piece of a texture as a node and turns it into quads for the renderer. The file and
 * texture variants of creation meet in initWithTexture(), the sprite frame variants in
 * setSpriteFrame(), and both paths settle the texture, the rectangle and the content size. draw()
 * later reads that state and emits a quad, a placeholder box for art that was not found, or
 * nothing. The sprite holds one reference each to its texture, frame and program, so these fields
 * change only together with a retain or release.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <new>
#include <utility>

namespace engine {

namespace {

// Shared end of the factories. A sprite that initialises is autoreleased, so a caller who wants to
// keep it must retain it; one that fails is deleted and null returned. A failed allocation skips
// init, and deleting null does nothing.
template <typename Init> Sprite* build(Sprite* sprite, Init init) {
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Texture2D* loadTexture(const std::string& filename) {
    return Director::getInstance()->getTextureCache()->addImage(filename);
}

} // namespace

Sprite* Sprite::create() {
    return build(new (std::nothrow) Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return build(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return build(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return build(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return build(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return build(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return build(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite::~Sprite() {
    if (_spriteFrame) {
        _spriteFrame->release();
    }
    if (_texture) {
        _texture->release();
    }
    // Goes through the setter, which releases the held program.
    setGLProgram(nullptr);
}

void Sprite::setGLProgram(GLProgram* program) {
    if (program == _glProgram) {
        return;
    }
    if (program) {
        program->retain();
    }
    if (_glProgram) {
        _glProgram->release();
    }
    _glProgram = program;
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = loadTexture(filename);
    if (!texture) {
        log("Sprite::initWithFile() -> image not found [%s]", filename.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = loadTexture(filename);
    if (!texture) {
        log("Sprite::initWithFile() -> image not found [%s]", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // A null texture is accepted: the sprite is created with an empty rectangle and draws nothing.
    const Rect rect = texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!init()) {
        return false;
    }
    retainTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite::initWithSpriteFrame() -> null frame");
        return false;
    }
    if (!init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(frameName);
    // A missing frame fails the whole init, so the factory returns null. setSpriteFrame() by name
    // instead keeps the sprite and notes the name.
    if (!frame) {
        log("Sprite::initWithSpriteFrameName() -> frame not found [%s]", frameName.c_str());
        return false;
    }
    if (!initWithSpriteFrame(frame)) {
        return false;
    }
    _spriteFrameName = frameName;
    return true;
}

void Sprite::retainTexture(Texture2D* texture) {
    // Done before the comparison below, so that setting the texture already held also clears the
    // name. A null texture leaves the name in place.
    if (texture) {
        _missingArtName.clear();
    }
    if (texture == _texture) {
        return;
    }
    if (texture) {
        texture->retain();
    }
    if (_texture) {
        _texture->release();
    }
    _texture = texture;
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = loadTexture(filename);
    if (!texture) {
        log("Sprite::setTexture() -> image not found [%s]", filename.c_str());
        // The current texture stays, and draw() uses this name only while there is none.
        _missingArtName = filename;
        return;
    }
    setTexture(texture);
}

void Sprite::setTexture(Texture2D* texture) {
    // Without a frame, makeQuad() takes the untrimmed size from the rectangle.
    if (_spriteFrame) {
        _spriteFrame->release();
        _spriteFrame = nullptr;
    }
    _spriteFrameName.clear();
    retainTexture(texture);
    setTextureRect(texture ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The node takes the untrimmed size, not that of the rectangle: a frame trimmed to 40x30 from art
// of 64x64 still makes a 64x64 node, so layout does not shift with the trimming.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite::setSpriteFrame() -> null frame");
        return;
    }
    // Retained before the old one is released, since both may be the same frame and the release
    // could otherwise destroy it.
    frame->retain();
    if (_spriteFrame) {
        _spriteFrame->release();
    }
    _spriteFrame = frame;
    // A frame passed by pointer leaves no name; the callers that looked it up by name store it
    // after this returns, as it would be wiped here.
    _spriteFrameName.clear();
    retainTexture(frame->getTexture());
    _offsetPosition = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(frameName);
    if (!frame) {
        log("Sprite::setSpriteFrame() -> frame not found [%s]", frameName.c_str());
        _missingArtName = frameName;
        return;
    }
    setSpriteFrame(frame);
    _spriteFrameName = frameName;
}

// Compares texture and rectangle rather than pointers, so a different frame object for the same
// region counts as displayed. A sprite that holds no frame gives false even if its texture
// matches.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && _spriteFrame && frame->getTexture() == _texture && frame->getRect() == _rect;
}

std::string Sprite::getDescription() const { return "Sprite"; }

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    // Boxes appear only while the renderer is in scene-drawing mode, which ScenePicture::draw()
    // switches on; otherwise a sprite without a texture leaves no trace.
    if (renderer && !_texture && !_missingArtName.empty() && renderer->isDrawingScene()) {
        PlaceholderBox box;
        box.size = getContentSize();
        box.transform = transform;
        box.name = _missingArtName;
        renderer->addBox(std::move(box));
        return;
    }
    if (!renderer || !_texture) {
        return;
    }
    renderer->addQuad(makeQuad(transform));
}

SpriteQuad Sprite::makeQuad(const AffineTransform& transform) const {
    SpriteQuad quad;
    quad.texture = _texture;
    quad.textureRect = _rect;
    quad.rotated = _rectRotated;
    // With a frame the rectangle may be smaller than the original art, and the offset set along
    // with it goes with this size.
    quad.untrimmedSize = _spriteFrame ? _spriteFrame->getOriginalSize() : _rect.size;
    quad.offset = _offsetPosition;
    quad.contentSize = getContentSize();
    quad.centreRect = _centerRect;
    quad.transform = transform;
    if (_flippedX || _flippedY) {
        // Mirror inside the content rectangle.
        const AffineTransform mirror(_flippedX ? -1.0f : 1.0f, 0.0f, 0.0f, _flippedY ? -1.0f : 1.0f,
                                     _flippedX ? quad.contentSize.width : 0.0f,
                                     _flippedY ? quad.contentSize.height : 0.0f);
        // The mirror stands on the right and so acts on local points first. For a width of 100, a
        // flip in x takes 10 to -10 + 100 = 90, which keeps the picture in its place.
        quad.transform = transform * mirror;
    }
    quad.color = getDisplayedColor();
    quad.opacity = getDisplayedOpacity();
    // Only the destination factor decides; the source factor is not looked at.
    quad.additive = _blendFunc.dst == BlendFunc::ONE;
    return quad;
}

} // namespace engine
