/*
 * Builds a frame list that holds one reference per entry, taken as the list is filled and given
 * back in the destructor.
 */
#include "engine/Animation.h"

#include "engine/SpriteFrame.h"

#include <algorithm>
#include <new>

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    auto* animation = new (std::nothrow) Animation();
    if (!animation) {
        return nullptr;
    }
    for (SpriteFrame* frame : frames) {
        if (frame) {
            // A frame listed twice is retained twice, which matches the release per entry in the
            // destructor.
            frame->retain();
            animation->_frames.push_back(frame);
        }
    }
    // A negative delay becomes 0, so getDuration() never goes below 0.
    animation->_delayPerUnit = std::max(0.0f, delayPerUnit);
    animation->setLoops(loops);
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : _frames) {
        frame->release();
    }
}

} // namespace engine
