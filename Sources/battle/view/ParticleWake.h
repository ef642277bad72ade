// An emitter of foam particles drawn into the water's wake layer: the splashes and
// holes of blasts, the foam of launchers, surfacing submarines and sinking ships,
// and the wakes behind ships. It carries the emitter settings its callers give it
// (width, variances, spin, radial acceleration, position spread). For now the
// settings are kept and the emitter's life cycle runs (the engine's particle
// state): no particle is simulated or drawn. Added to the battle's wake layer by
// its creator; engine thread.
#pragma once

#include "engine/ParticleSystem.h"
#include "engine/Types.h"

#include <string>

class BattleScene;

class ParticleWake : public engine::ParticleSystem {
public:
    static constexpr int kTotalParticles = 50;
    static constexpr const char* kTexture = "water/wake.png";

    // Autoreleased, or null.
    static ParticleWake* create(BattleScene* scene);
    std::string getDescription() const override;
    BattleScene* getScene() const { return _scene; }

    void setWidth(float width) { _width = width; }
    float getWidth() const { return _width; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    float getLifeVar() const { return _lifeVar; }
    void setStartSizeVar(float size) { _startSizeVar = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setEndSizeVar(float size) { _endSizeVar = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setSpeedVar(float speed) { _speedVar = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setRadialAccel(float accel) { _radialAccel = accel; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccelVar(float accel) { _radialAccelVar = accel; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    // Half the extent of the area particles are born in, per axis.
    void setPosVar(const engine::Vec2& spread) { _posVar = spread; }
    const engine::Vec2& getPosVar() const { return _posVar; }
    // Degrees a particle turns from its birth to its end, with their variances.
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpinVar(float degrees) { _startSpinVar = degrees; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpinVar(float degrees) { _endSpinVar = degrees; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setStartColorVar(const engine::Color4F& color) { _startColorVar = color; }
    const engine::Color4F& getStartColorVar() const { return _startColorVar; }
    void setEndColorVar(const engine::Color4F& color) { _endColorVar = color; }
    const engine::Color4F& getEndColorVar() const { return _endColorVar; }

protected:
    ParticleWake() = default;
    bool initWake(BattleScene* scene);

private:
    BattleScene* _scene = nullptr;
    float _width = 0.0f;
    float _lifeVar = 0.0f;
    float _startSizeVar = 0.0f;
    float _endSizeVar = 0.0f;
    float _speedVar = 0.0f;
    float _radialAccel = 0.0f;
    float _radialAccelVar = 0.0f;
    engine::Vec2 _posVar;
    float _startSpin = 0.0f;
    float _startSpinVar = 0.0f;
    float _endSpin = 0.0f;
    float _endSpinVar = 0.0f;
    engine::Color4F _startColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color4F _endColorVar{0.0f, 0.0f, 0.0f, 0.0f};
};
