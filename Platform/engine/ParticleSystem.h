// A quad particle emitter in gravity mode: it emits at its rate while active, moves
// its particles (speed, gravity, radial and tangential acceleration), blends their
// size, colour and spin over their life and writes one quad per live particle. Its
// life cycle (reset, stop, finish after the duration, removal once stopped and
// empty, paused emission, time advanced by hand) and the emitter parameters of a
// particle file are kept. A subclass may override `update` and the quad writing.
// Headless: the quads are kept, nothing is drawn. Draws come from the presentation
// stream. Reference counted; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/TrianglesCommand.h"

#include <string>
#include <vector>

namespace engine {

// One live particle. `startPos` is where the emitter stood at its birth (world
// point for free particles, node position for relative ones).
struct Particle {
    Vec2 pos;
    Vec2 startPos;
    Color4F color;
    Color4F deltaColor;
    float size = 0.0f;
    float deltaSize = 0.0f;
    float rotation = 0.0f;
    float deltaRotation = 0.0f;
    float timeToLive = 0.0f;
    Vec2 dir;
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;
};

struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F bl;
    V3F_C4B_T2F br;
    V3F_C4B_T2F tl;
    V3F_C4B_T2F tr;
};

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
    // The emitter a particle file describes (a property list of the designer's
    // keys); null with a log line when the file is missing or empty.
    static ParticleSystem* create(const std::string& plistFile);
    // More particles than any emitter of the game: more are not kept.
    static constexpr int kMaxParticles = 10000;
    // An end size of this value keeps each particle at its start size.
    static constexpr float kStartSizeEqualToEndSize = -1.0f;

    bool init() override;
    // init with a pool of `total` particles.
    virtual bool initWithTotalParticles(int total);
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
    // Clamped to 0..kMaxParticles; live particles beyond it go.
    void setTotalParticles(int total);
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    // Emitter parameters (gravity mode).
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
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    float getLifeVar() const { return _lifeVar; }
    void setSpeedVar(float speed) { _speedVar = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setStartSizeVar(float size) { _startSizeVar = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setEndSizeVar(float size) { _endSizeVar = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    // Acceleration away from the emitter (negative: towards it), and its variance.
    void setRadialAccel(float accel) { _radialAccel = accel; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccelVar(float accel) { _radialAccelVar = accel; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccelVar(float accel) { _tangentialAccelVar = accel; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    // Where particles are born in the node, and half the extent of that area per axis.
    void setSourcePosition(const Vec2& point) { _sourcePosition = point; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setPosVar(const Vec2& spread) { _posVar = spread; }
    const Vec2& getPosVar() const { return _posVar; }
    // Degrees a particle is turned at its birth and at its end, with their variances.
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpinVar(float degrees) { _startSpinVar = degrees; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpinVar(float degrees) { _endSpinVar = degrees; }
    float getEndSpinVar() const { return _endSpinVar; }
    // Premultiplied colours: the quads' colours carry their alpha.
    void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    // The live particles, the first getParticleCount() of the pool.
    int getParticleCount() const { return _particleCount; }
    const Particle& getParticle(int index) const { return _particles[static_cast<size_t>(index)]; }
    // One quad per live particle, written by updateParticleQuads().
    const V3F_C4B_T2F_Quad& getQuad(int index) const { return _quads[static_cast<size_t>(index)]; }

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

    // Writes the quads of the live particles from their positions, sizes, spins and
    // colours; run at the end of every update.
    virtual void updateParticleQuads();
    // Where a particle is drawn in the node, after its position type.
    Vec2 getParticleDrawPosition(const Particle& particle) const;
    // The four corners of a particle of `size` at `point` turned by `rotation` degrees.
    static void updatePosWithParticle(V3F_C4B_T2F_Quad& quad, const Vec2& point, float size, float rotation);
    static void setQuadColor(V3F_C4B_T2F_Quad& quad, const Color4B& color);
    V3F_C4B_T2F_Quad& quadAt(int index) { return _quads[static_cast<size_t>(index)]; }

private:
    void emitParticles(float dt);
    void addParticle();
    void updateParticles(float dt);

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
    float _lifeVar = 0.0f;
    float _speedVar = 0.0f;
    float _startSizeVar = 0.0f;
    float _endSizeVar = 0.0f;
    Color4F _endColorVar;
    float _radialAccel = 0.0f;
    float _radialAccelVar = 0.0f;
    float _tangentialAccel = 0.0f;
    float _tangentialAccelVar = 0.0f;
    Vec2 _sourcePosition;
    Vec2 _posVar;
    float _startSpin = 0.0f;
    float _startSpinVar = 0.0f;
    float _endSpin = 0.0f;
    float _endSpinVar = 0.0f;
    bool _opacityModifyRGB = false;
    float _emitCounter = 0.0f;
    int _particleCount = 0;
    std::vector<Particle> _particles;
    std::vector<V3F_C4B_T2F_Quad> _quads;
};

} // namespace engine
