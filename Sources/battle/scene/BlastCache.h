// The battle's blast visuals: impacts, splashes, explosions, hit marks, flying
// numbers and sinkings. For now an empty node that counts its frame updates and
// records the sinkings, surfacings, flying numbers, flying texts and blasts it is
// asked for without drawing them. Child of the battle's
// 2D world at z 21; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <string>
#include <vector>

class BattleScene;
class Bullet;

class BlastCache : public engine::Node {
public:
    static BlastCache* create(BattleScene* scene);

    // A sinking ship's foam and debris at a world point, along its heading.
    struct Sink {
        engine::Vec3 position;
        float angle = 0.0f;
        float length = 0.0f;
        float breadth = 0.0f;
    };

    // A rising number or text at a world point. Number types: 1 yellow, 2 and more
    // the critical-hit font; positive numbers are green. Text types: 1 yellow, 2 red,
    // else white.
    struct Flying {
        engine::Vec3 position;
        int value = 0;
        std::string text;
        int type = 0;
        bool positive = false;
    };

    void update(float dt) override;
    void createFlyingNumber(const engine::Vec3& position, int value, int type);
    void createFlyingNumberPositive(const engine::Vec3& position, int value);
    void createFlyingText(const engine::Vec3& position, const std::string& text, int type);
    const std::vector<Flying>& getFlyings() const { return _flyings; }
    void createSink(const engine::Vec3& position, float angle, float length, float breadth);
    const std::vector<Sink>& getSinks() const { return _sinks; }
    // The foam where a submarine surfaces, recorded like a sinking.
    void createEmersionSubmarine(const engine::Vec2& position, float angle, float length, float breadth);
    const std::vector<Sink>& getEmersions() const { return _emersions; }
    int getUpdateCount() const { return _updates; }
    // The blast of a kind at a world point; `bullet` may be null. For now blasts and
    // launcher foam are only recorded: the splash and explosion visuals are not drawn.
    struct Blast {
        engine::Vec3 position;
        int type = 0;
        const Bullet* bullet = nullptr;
    };
    struct WakeRecord {
        engine::Vec2 point;
        float size = 0.0f;
        float life = 0.0f;
    };
    void blastFrom(const engine::Vec3& position, int type, const Bullet* bullet);
    const std::vector<Blast>& getBlasts() const { return _blasts; }
    void createWaveWake(const engine::Vec2& point, float size, float life);
    const std::vector<WakeRecord>& getWakes() const { return _wakes; }
    // Fireworks launched from a world point.
    void createFireworks(const engine::Vec3& position);

protected:
    using engine::Node::init;
    BlastCache() = default;
    bool init(BattleScene* scene);

private:
    BattleScene* _scene = nullptr;
    int _updates = 0;
    std::vector<Blast> _blasts;
    std::vector<Sink> _sinks;
    std::vector<Flying> _flyings;
    std::vector<Sink> _emersions;
    std::vector<WakeRecord> _wakes;
};
