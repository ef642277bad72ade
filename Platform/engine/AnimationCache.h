// The named animations a game builds once and plays many times. An animation can
// also be described by a property list: "frame_names" (the names of sprite frames
// already in the SpriteFrameCache, in playing order) and "Delay" (seconds a frame).
// One instance, created on first use; destroyInstance() empties it. Engine thread
// only.
#pragma once

#include "engine/Value.h"

#include <string>
#include <unordered_map>

namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Retains the animation; one of an existing name is replaced.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has that name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    size_t getAnimationCount() const { return _animations.size(); }

    // Builds the animation the dictionary describes, played once, and adds it under
    // `name`. Frame names the frame cache does not know are left out; null (nothing
    // added) when none of them is known.
    Animation* addAnimationWithDictionary(const ValueMap& dictionary, const std::string& name);

private:
    AnimationCache() = default;
    ~AnimationCache();

    std::unordered_map<std::string, Animation*> _animations;
};

} // namespace engine
