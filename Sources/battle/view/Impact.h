// One sprite of the battle's impact ring: a splash, hit or fragment's splash that
// plays a cached animation a number of times, or for a long while, and then hides
// itself. The ring (BlastCache) makes 500 of them once, keeps them in its additive
// batch and reuses them; it steps every one from its own per-frame update, which
// plays the animation and counts the time left, so an impact is never scheduled by
// itself. Engine thread.
#pragma once

#include "engine/Sprite.h"

#include <string>

namespace engine {
class Action;
class Animation;
} // namespace engine

class Impact : public engine::Sprite {
public:
    // An animation played forever still hides after this long.
    static constexpr float kForeverSeconds = 100.0f;

    static Impact* create();
    ~Impact() override;

    // The animation of that name in the engine's animation cache; a name the cache
    // lacks leaves the impact hidden.
    void startImpact(const std::string& name, int repeats);
    // Plays `animation` `repeats` times, or until kForeverSeconds have passed when
    // `repeats` is negative, from its first frame, and shows the sprite.
    void startImpactWithAnimation(engine::Animation* animation, int repeats);
    // Hides the sprite and stops what it plays.
    void clearImpact();
    void update(float dt) override;

    bool isPlaying() const { return _play != nullptr; }
    // The name the impact was last started with.
    const std::string& getAnimationName() const { return _name; }
    // Seconds until it hides itself; below 0 while idle.
    float getRemaining() const { return _remaining; }

protected:
    Impact() = default;

private:
    engine::Action* _play = nullptr;
    std::string _name;
    float _remaining = 0.0f;
};
