// One sprite of the battle's impact ring: it plays a named animation of the
// engine's animation cache a number of times and hides again. It steps its frames
// itself from the per-frame update its owner calls, so that starting an impact
// allocates nothing. For now the sprite only changes frames: the impact's own
// blending and scaling are not built. Owned by the blast visuals' batch
// (BlastCache); engine thread.
#pragma once

#include "engine/Sprite.h"

#include <string>

namespace engine {
class Animation;
}

class Impact : public engine::Sprite {
public:
    static Impact* create();
    ~Impact() override;

    // Plays the cached animation `loops` times (forever when negative) from its
    // first frame and shows the sprite; an animation the cache lacks leaves the
    // sprite hidden.
    void startImpact(const std::string& name, int loops);
    void update(float dt) override;

    bool isPlaying() const { return _animation != nullptr; }
    // The name the impact was last started with.
    const std::string& getAnimationName() const { return _name; }
    float getElapsed() const { return _elapsed; }
    int getStartCount() const { return _starts; }

protected:
    Impact() = default;

private:
    void finish();

    engine::Animation* _animation = nullptr;
    std::string _name;
    int _loops = 1;
    float _elapsed = 0.0f;
    int _frameIndex = -1;
    int _starts = 0;
};
