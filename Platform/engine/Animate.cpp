/*
 * Maps the action's progress to a frame index and sets that frame on the sprite when the index
 * changes. startWithTarget() looks up the sprite and, if the animation asks for it, retains what
 * the sprite shows; stop() puts that back and then drops the references. The animation stays
 * retained from create() to the destructor.
 */
#include "engine/Animate.h"

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <new>

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        return nullptr;
    }
    auto* action = new (std::nothrow) Animate();
    if (!action) {
        return nullptr;
    }
    animation->retain();
    action->_animation = animation;
    // Covers all runs: 4 frames of 0.1 seconds played 3 times take 1.2 seconds.
    action->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    action->autorelease();
    return action;
}

Animate::~Animate() {
    releaseOriginal();
    if (_animation) {
        _animation->release();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _currentFrame = -1;
    _sprite = dynamic_cast<Sprite*>(target);
    // A start that follows another without stop() may still hold an earlier picture, so that one
    // is released before a new one is kept.
    releaseOriginal();
    if (_sprite && _animation->getRestoreOriginalFrame()) {
        keepOriginal(_sprite);
    }
}

void Animate::stop() {
    // Restoring needs both the sprite and the kept references, so it has to come before the two
    // lines that drop them.
    if (_sprite && _animation->getRestoreOriginalFrame()) {
        restoreOriginal();
    }
    releaseOriginal();
    _sprite = nullptr;
    ActionInterval::stop();
}

void Animate::update(float progress) {
    const std::vector<SpriteFrame*>& frames = _animation->getFrames();
    if (!_sprite || frames.empty()) {
        return;
    }
    const size_t count = frames.size();
    // Frames are not empty here and loops are at least 1, so units - 1 below cannot wrap around.
    const size_t units = count * _animation->getLoops();
    // The last step lands on the last frame even where the product rounds down.
    const size_t unit =
        progress >= 1.0f ? units - 1 : std::min(units - 1, static_cast<size_t>(progress * static_cast<float>(units)));
    // With 4 frames and 2 loops there are 8 units: progress 0.7 gives unit 5, which is index 1 in
    // the second run.
    const int index = static_cast<int>(unit % count);
    if (index != _currentFrame) {
        _currentFrame = index;
        _sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
    }
}

void Animate::keepOriginal(Sprite* sprite) {
    if (SpriteFrame* frame = sprite->getSpriteFrame()) {
        frame->retain();
        _originalFrame = frame;
        return;
    }
    if (Texture2D* texture = sprite->getTexture()) {
        texture->retain();
        _originalTexture = texture;
    }
    _originalRect = sprite->getTextureRect();
    _originalRotated = sprite->isTextureRectRotated();
    _originalSize = sprite->getContentSize();
}

void Animate::restoreOriginal() {
    if (_originalFrame) {
        _sprite->setSpriteFrame(_originalFrame);
        return;
    }
    // The texture is null here when the sprite had none at the start.
    _sprite->setTexture(_originalTexture);
    _sprite->setTextureRect(_originalRect, _originalRotated, _originalSize);
}

void Animate::releaseOriginal() {
    if (_originalFrame) {
        _originalFrame->release();
        _originalFrame = nullptr;
    }
    if (_originalTexture) {
        _originalTexture->release();
        _originalTexture = nullptr;
    }
}

} // namespace engine
