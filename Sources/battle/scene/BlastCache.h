// The battle's factory of impact and explosion visuals: water splashes of four
// sizes, land and ship hits, mine explosions, flak bursts, the foam of surfacing
// submarines, sinking ships and launchers, floating damage numbers and texts,
// fireworks and the HUD's hit marks of the player's primary guns. Impact
// animations play on a fixed ring of 500 sprites made once, in one additive batch
// in the 2D world; every other visual is a short-lived node that removes itself.
// A test can switch on a record of what it was asked for (setRecording). Owned by
// the battle scene, in its 2D world; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <string>
#include <vector>

class BattleScene;
class Bullet;
class Impact;
class ParticleWake;

namespace engine {
class SpriteBatchNode;
}

class BlastCache : public engine::Node {
public:
    // The impact ring: no battle shows more splashes at once.
    static constexpr int kImpactCount = 500;
    // The additive batch holds the particle atlas's frames.
    static constexpr int kBatchCapacity = 29;
    // The animations the impacts play, each described by "particles/" + name + ".plist".
    static const char* const kImpactAnimations[18];

    static BlastCache* create(BattleScene* scene);
    ~BlastCache() override;

    // The blast of a kind (EBlastType) at a world point; `bullet` may be null.
    void blastFrom(const engine::Vec3& position, int type, const Bullet* bullet);
    // Plays an impact animation on the next ring sprite at a screen-plane point.
    void createImpact(const std::string& name, const engine::Vec2& point, int loops);
    // Parts of blasts, at screen-plane points.
    void createWave(const engine::Vec2& point, float size, float life);
    void createHole(const engine::Vec2& point);
    void createBlastAAW(const engine::Vec2& point);
    // Foam where a submarine surfaces, at a world point along its heading.
    void createEmersionSubmarine(const engine::Vec2& position, float heading, float length, float breadth);
    // Foam and a big explosion where a ship sinks.
    void createSink(const engine::Vec3& position, float heading, float length, float breadth);
    // A launcher's foam at a screen-plane point.
    void createWaveWake(const engine::Vec2& point, float size, float life);
    // Rising numbers and texts over a world point. Number types: 1 yellow, 2 and
    // more the critical-hit font; positive numbers are green. Text types: 1 yellow,
    // 2 red, else white.
    void createFlyingNumber(const engine::Vec3& position, int value, int type);
    void createFlyingNumberPositive(const engine::Vec3& position, int value);
    void createFlyingText(const engine::Vec3& position, const std::string& text, int type);
    void createFireworks(const engine::Vec3& position);
    void update(float dt) override;

    const std::vector<Impact*>& getImpacts() const { return _impacts; }
    int getImpactIndex() const { return _impactIndex; }
    engine::SpriteBatchNode* getAdditiveBatchNode() const { return _additiveBatchNode; }

    // ---- The test record: what the cache was asked for, kept while recording is on.
    struct Blast {
        engine::Vec3 position;
        int type = 0;
        const Bullet* bullet = nullptr;
    };
    struct Sink {
        engine::Vec3 position;
        float angle = 0.0f;
        float length = 0.0f;
        float breadth = 0.0f;
    };
    struct Flying {
        engine::Vec3 position;
        int value = 0;
        std::string text;
        int type = 0;
        bool positive = false;
    };
    struct WakeRecord {
        engine::Vec2 point;
        float size = 0.0f;
        float life = 0.0f;
    };
    void setRecording(bool recording) { _recording = recording; }
    const std::vector<Blast>& getBlasts() const { return _blasts; }
    const std::vector<Sink>& getSinks() const { return _sinks; }
    const std::vector<Sink>& getEmersions() const { return _emersions; }
    const std::vector<Flying>& getFlyings() const { return _flyings; }
    const std::vector<WakeRecord>& getWakes() const { return _wakes; }

protected:
    using engine::Node::init;
    BlastCache() = default;
    bool init(BattleScene* scene);

private:
    void createAnimation(const std::string& name);
    void addHitMark(const engine::Vec3& position, const Bullet* bullet);
    engine::Vec2 toIsometry(const engine::Vec3& position) const;
    void addParticles(const char* file, const engine::Vec2& point);
    void addExplosion(const char* file, const engine::Vec3& position);
    // A foam emitter that emits `rate` particles a second for `seconds`, removing
    // itself when done; the caller adds it to the wake layer.
    ParticleWake* createFoam(const engine::Vec2& point, float seconds, float rate);
    void addFlying(engine::Node* node);

    BattleScene* _scene = nullptr;
    int _impactIndex = 0;
    std::vector<Impact*> _impacts;
    engine::SpriteBatchNode* _additiveBatchNode = nullptr;
    bool _recording = false;
    std::vector<Blast> _blasts;
    std::vector<Sink> _sinks;
    std::vector<Sink> _emersions;
    std::vector<Flying> _flyings;
    std::vector<WakeRecord> _wakes;
};
