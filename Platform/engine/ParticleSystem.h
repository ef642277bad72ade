// A particle emitter, reduced to its state: whether it emits, for how long, how its
// particles follow the node (position type), whether it removes itself when done.
// Headless: no particles are simulated yet; the life cycle (reset, stop, finish
// after the duration, auto-removal, paused emission, time advanced by hand) is
// real, and the emitter parameters of a particle file are read and kept.
// Reference counted; engine thread.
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
    // More particles than any emitter of the game; a file asking for more gets none.
    static constexpr int kMaxTotalParticles = 10000;

    // Autoreleased. Active from the start.
    static ParticleSystem* create();
    static ParticleSystem* createWithTotalParticles(int total);
    // The emitter a particle file describes (a property list of the designer's
    // keys); null with a log line when the file is missing or empty.
    static ParticleSystem* create(const std::string& plistFile);

    bool init() override;
    bool initWithFile(const std::string& plistFile);
    // The particle file the emitter was read from; empty for one built in code.
    const std::string& getFile() const { return _file; }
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

    // Emitter parameters; kept for a renderer, nothing is simulated with them yet.
    void setTextureFile(const std::string& file) { _textureFile = file; }
    const std::string& getTextureFile() const { return _textureFile; }
    void setBlendAdditive(bool additive) { _blendAdditive = additive; }
    bool isBlendAdditive() const { return _blendAdditive; }
    // Emission direction in degrees, and its variance.
    void setAngle(float degrees) { _angle = degrees; }
    float getAngle() const { return _angle; }
    void setAngleVar(float degrees) { _angleVar = degrees; }
    float getAngleVar() const { return _angleVar; }
    // Seconds a particle lives.
    void setLife(float seconds) { _life = seconds; }
    float getLife() const { return _life; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSize() const { return _startSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSize() const { return _endSize; }
    // Particles a second.
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColor() const { return _startColor; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    // The constant acceleration of the particles (a drift, for smoke in the wind).
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }

    // A paused emitter emits nothing and its duration does not run; the particles
    // already out go on.
    void pauseEmissions() { _emissionPaused = true; }
    void resumeEmissions() { _emissionPaused = false; }
    bool isEmissionPaused() const { return _emissionPaused; }
    // Advances the emitter by hand (as the scheduler does each frame), to fill it
    // as if it had run for a while.
    void advance(float dt) { update(dt); }
    // Seconds the emitter has run while emitting, over its whole life.
    float getEmittedTime() const { return _emittedTime; }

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
    std::string _file;
    bool _emissionPaused = false;
    float _emittedTime = 0.0f;
    Color4F _startColorVar;
    Vec2 _gravity;
    std::string _textureFile;
    bool _blendAdditive = false;
    float _angle = 0.0f;
    float _angleVar = 0.0f;
    float _life = 0.0f;
    float _speed = 0.0f;
    float _startSize = 0.0f;
    float _endSize = 0.0f;
    float _emissionRate = 0.0f;
    Color4F _startColor;
    Color4F _endColor;
};

} // namespace engine
