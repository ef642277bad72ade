/*
 * Keeps a map from name to animation in which each entry holds one reference: adding retains,
 * while replacing, removing and destroying the cache release. getAnimation() hands out the pointer
 * without retaining it, so a caller that needs the animation beyond the entry's life must retain
 * it. Property lists become animations made of frames found in SpriteFrameCache and are stored
 * through the same addAnimation().
 */
#include "engine/AnimationCache.h"

#include "engine/Animation.h"
#include "engine/SingletonRegistry.h"
#include "engine/SpriteFrameCache.h"

#include <vector>

namespace engine {

namespace {
AnimationCache* g_cache = nullptr;
} // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!g_cache) {
        g_cache = new AnimationCache();
        SingletonRegistry::noteCreated(&AnimationCache::destroyInstance);
    }
    return g_cache;
}

void AnimationCache::destroyInstance() {
    AnimationCache* cache = g_cache;
    // Cleared before the delete, so getInstance() cannot return the cache while its destructor
    // runs.
    g_cache = nullptr;
    delete cache;
}

AnimationCache::~AnimationCache() {
    for (auto& entry : _animations) {
        entry.second->release();
    }
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        return;
    }
    // Retained before the old entry is released: when the same animation is added again under its
    // name, the release could otherwise delete it.
    animation->retain();
    auto it = _animations.find(name);
    if (it != _animations.end()) {
        it->second->release();
        it->second = animation;
        return;
    }
    _animations.emplace(name, animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = _animations.find(name);
    if (it == _animations.end()) {
        return;
    }
    it->second->release();
    _animations.erase(it);
}

Animation* AnimationCache::addAnimationWithDictionary(const ValueMap& dictionary, const std::string& name) {
    auto names = dictionary.find("frame_names");
    auto delay = dictionary.find("Delay");
    if (names == dictionary.end() || names->second.getType() != Value::Type::VECTOR) {
        return nullptr;
    }
    SpriteFrameCache* frameCache = SpriteFrameCache::getInstance();
    std::vector<SpriteFrame*> frames;
    for (const Value& frameName : names->second.asValueVector()) {
        if (SpriteFrame* frame = frameCache->findSpriteFrame(frameName.asString())) {
            frames.push_back(frame);
        }
    }
    if (frames.empty()) {
        return nullptr;
    }
    // Without a "Delay" the frames get a delay of 0, and the animation has no length.
    const float delayPerUnit = delay == dictionary.end() ? 0.0f : delay->second.asFloat();
    Animation* animation = Animation::createWithSpriteFrames(frames, delayPerUnit, 1);
    addAnimation(animation, name);
    return animation;
}

} // namespace engine
