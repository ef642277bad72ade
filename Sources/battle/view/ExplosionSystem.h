// The debris of a ship's blast or sinking: a set number of fragment sprites thrown
// out of a world point with speed, gravity and radial acceleration read from a
// parameter property list ("particles/explosion_system.plist", the sinking's
// "particles/explosion_system_big.plist"). Each fragment plays a looping animation
// while it flies and splashes as a one-shot impact of the blast visuals where it
// falls below the water line. The blast visuals (BlastCache) create it, set its
// world point and make it their child; it runs on while the battle is paused and
// removes itself once it has stopped emitting and its last fragment has splashed.
// A system of "duration" -1 never stops emitting by time, so it stays in its parent
// until the parent goes. Engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"
#include "engine/Value.h"

#include <string>
#include <vector>

class BattleScene;
class ExplosionFragment;

class ExplosionSystem : public engine::Node {
public:
    // "duration" of a system that emits without a time limit.
    static constexpr float kDurationInfinity = -1.0f;
    // More fragments than any blast of the game throws; a file asking for more gets this many.
    static constexpr int kMaxFragments = 1000;
    // Animation names kept of each list; a list from a pack cannot grow what we hold.
    static constexpr size_t kMaxAnimationNames = 64;

    // Null (logged) when the file is missing or empty, or the node cannot be made.
    static ExplosionSystem* create(BattleScene* scene, const std::string& file);
    ~ExplosionSystem() override;

    // The world point of the explosion; the creator sets it before the first update.
    void setWorldPosition(const engine::Vec3& position) { _sourcePosition = position; }
    const engine::Vec3& getWorldPosition() const { return _sourcePosition; }
    const std::string& getFile() const { return _file; }

    // Throws the next fragment; false once all are out.
    bool addParticle();
    bool isFull() const { return _particleCount == _totalParticles; }
    void stopSystem();
    // Emits again from the start; the fragments thrown so far are hidden.
    void resetSystem();
    void update(float dt) override;

    bool isActive() const { return _isActive; }
    float getDuration() const { return _duration; }
    float getEmissionRate() const { return _emissionRate; }
    int getTotalParticles() const { return _totalParticles; }
    int getParticleCount() const { return _particleCount; }
    int getAliveCount() const { return _aliveCount; }
    const std::vector<ExplosionFragment*>& getFragments() const { return _fragments; }

protected:
    ExplosionSystem() = default;
    bool init(BattleScene* scene, const std::string& file, const engine::ValueMap& parameters);

private:
    using engine::Node::init;
    void readParameters(const engine::ValueMap& parameters);
    void createFragments();
    const std::string* pickName(const std::vector<std::string>& names) const;
    void initParticle(int index);
    void updateFlying(int index, float dt, const engine::Vec3& scaledSource);
    engine::Vec3 drawnPoint(const ExplosionFragment* fragment, const engine::Vec3& scaledSource) const;
    void switchToImpact(int index, const engine::Vec3& scaledSource);
    engine::Vec2 toIsometry(const engine::Vec3& point) const;

    BattleScene* _scene = nullptr;
    std::string _file;
    std::vector<std::string> _fragmentAnimNames;
    std::vector<std::string> _impactAnimNames;
    std::vector<ExplosionFragment*> _fragments;
    engine::Vec3 _sourcePosition;
    bool _isActive = false;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    engine::Vec3 _posVar;
    float _angleVar = 0.0f;
    engine::Vec3 _gravity;
    float _speed = 0.0f;
    float _speedVar = 0.0f;
    float _radialAccel = 0.0f;
    float _radialAccelVar = 0.0f;
    int _totalParticles = 0;
    int _particleCount = 0;
    int _aliveCount = 0;
    float _emissionRate = 0.0f;
    float _emitCounter = 0.0f;
};
