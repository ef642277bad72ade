#include "battle/view/Impact.h"

#include "engine/Animation.h"
#include "engine/AnimationCache.h"

#include <cmath>
#include <new>

Impact* Impact::create() {
    auto* impact = new (std::nothrow) Impact();
    if (impact && impact->init()) {
        impact->autorelease();
        return impact;
    }
    delete impact;
    return nullptr;
}

Impact::~Impact() {
    if (_animation) {
        _animation->release();
    }
}

void Impact::startImpact(const std::string& name, int loops) {
    // Assigning keeps the string's buffer once it has grown to the longest name.
    _name = name;
    ++_starts;
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
    if (animation && animation->getFrames().empty()) {
        animation = nullptr;
    }
    if (animation) {
        animation->retain();
    }
    if (_animation) {
        _animation->release();
    }
    _animation = animation;
    _loops = loops;
    _elapsed = 0.0f;
    _frameIndex = -1;
    if (!_animation) {
        setVisible(false);
        return;
    }
    setSpriteFrame(_animation->getFrames().front());
    _frameIndex = 0;
    setVisible(true);
}

void Impact::update(float dt) {
    if (!_animation) {
        return;
    }
    _elapsed += dt;
    const auto& frames = _animation->getFrames();
    const float runSeconds = _animation->getDuration();
    const int count = static_cast<int>(frames.size());
    if (runSeconds <= 0.0f) {
        setSpriteFrame(frames.back());
        if (_loops >= 0) {
            finish();
        }
        return;
    }
    const float runs = std::floor(_elapsed / runSeconds);
    if (_loops >= 0 && runs >= static_cast<float>(_loops < 1 ? 1 : _loops)) {
        finish();
        return;
    }
    const float inRun = _elapsed - runs * runSeconds;
    int index = static_cast<int>(inRun / _animation->getDelayPerUnit());
    index = index >= count ? count - 1 : index;
    if (index != _frameIndex) {
        _frameIndex = index;
        setSpriteFrame(frames[static_cast<size_t>(index)]);
    }
}

void Impact::finish() {
    _animation->release();
    _animation = nullptr;
    _frameIndex = -1;
    setVisible(false);
}
