// A particle emitter, reduced to its state: whether it emits, for how long, how its
// particles follow the node (position type), whether it removes itself when done.
// Headless: no particles are simulated yet; the life cycle (reset, stop, finish
// after the duration, auto-removal) is real. Reference counted; engine thread.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

class ParticleSystem : public Node {
public:
    // Free: particles stay where they were emitted; relative: they follow the
    // node's parent; grouped: they follow the node itself.
    enum class PositionType { FREE, RELATIVE, GROUPED };
    // A duration of this value emits forever.
    static constexpr float kDurationInfinity = -1.0f;

    // Autoreleased. Active from the start.
    static ParticleSystem* create();
    static ParticleSystem* createWithTotalParticles(int total);

    bool init() override;
    std::string getDescription() const override;
    void update(float dt) override;

    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }
    int getTotalParticles() const { return _totalParticles; }
    void setTotalParticles(int total) { _totalParticles = total; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    // Starts emitting again from the beginning.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return _active; }
    float getElapsed() const { return _elapsed; }
    int getResetCount() const { return _resetCount; }

protected:
    ParticleSystem() = default;

private:
    PositionType _positionType = PositionType::FREE;
    float _duration = kDurationInfinity;
    int _totalParticles = 0;
    bool _autoRemoveOnFinish = false;
    bool _active = true;
    float _elapsed = 0.0f;
    int _resetCount = 0;
};

} // namespace engine
