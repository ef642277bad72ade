// A fading trail behind a moving object: a shell's tracer line, a torpedo's foam
// strip, a plane's smoke. Points are emitted at the head at a fixed rate, age, change
// colour and size and expire; the live ones become a line strip or a triangle strip
// soft at its edges. The owner moves the head and stops the trail; the trail then
// fades out and removes itself. Registered with the battle's pool (BulletCache),
// which keeps it alive; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Primitive.h"
#include "engine/Types.h"
#include "foundation/Variant.h"

#include <array>
#include <memory>

class BattleScene;

class BulletPath : public engine::Node {
public:
    // The ring of points and what it draws from.
    static constexpr int kMaxPoints = 64;
    static constexpr int kVertexCount = kMaxPoints * 3;
    static constexpr int kIndexCount = (kMaxPoints - 1) * 12;

    struct TailPoint {
        engine::Vec2 position;
        engine::Color4F color;
        engine::Color4F colorDelta;
        float size = 0.0f;
        float sizeDelta = 0.0f;
        float timeLeft = 0.0f;
    };

    struct Vertex {
        engine::Vec2 position;
        engine::Color4F color;
    };

    static BulletPath* create(BattleScene* scene, bool isWake);
    static BulletPath* createTracePath(BattleScene* scene) { return create(scene, false); }
    static BulletPath* createWakePath(BattleScene* scene) { return create(scene, true); }
    ~BulletPath() override;

    void startPath(const engine::Vec3& position, const VariantMap& parameters);
    void startDefaultTraceBullet(const engine::Vec3& position);
    void updatePathRootPosition(const engine::Vec3& position);
    void stopPath() { _emitting = false; }
    // Only points emitted from now on are shown or transparent.
    void setVisible(bool visible) override { _hidden = !visible; }
    void setLines(bool lines);
    void clearPath();
    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

    void setStartColor(const engine::Color4F& color) { _startColor = color; }
    void setEndColor(const engine::Color4F& color) { _endColor = color; }
    void setIsometric(bool isometric) { _isometric = isometric; }
    // Scales the opacity of every point drawn, as an owner fades out.
    void setAlphaScale(float scale) { _alphaScale = scale; }
    float getAlphaScale() const { return _alphaScale; }

    bool isWake() const { return _isWake; }
    bool isEmitting() const { return _emitting; }
    bool isHidden() const { return _hidden; }
    bool isLines() const { return _lines; }
    bool isAdditive() const { return _additive; }
    int getPointCount() const { return _pointCount; }
    float getLife() const { return _life; }
    float getEmissionRate() const { return _emissionRate; }
    float getStartSize() const { return _startSize; }
    float getEndSize() const { return _endSize; }
    const engine::Color4F& getStartColor() const { return _startColor; }
    const engine::Color4F& getEndColor() const { return _endColor; }
    // Newest first.
    const TailPoint& getPoint(int index) const;
    const engine::VertexBuffer* getVertexBuffer() const { return _vertexBuffer.get(); }
    const engine::IndexBuffer* getIndexBuffer() const { return _indexBuffer.get(); }
    const engine::Primitive* getPrimitive() const { return _primitive.get(); }

protected:
    using engine::Node::init;
    BulletPath() = default;
    bool init(BattleScene* scene, bool isWake);

private:
    // Starts emitting at `position` with two points, so that a strip exists at once.
    void begin(const engine::Vec3& position);
    void addNewPoint();
    engine::Vec2 project(const engine::Vec3& position) const;
    void updatePathPoints(float dt);
    void updateLinePath();
    void updatePolyPath();
    void recreateRenderResources();
    void recreatePrimitive();

    BattleScene* _scene = nullptr;
    bool _isWake = false;
    float _time = 0.0f;
    bool _emitting = false;
    bool _isometric = true;
    bool _lines = false;
    bool _additive = true;
    bool _hidden = false;
    engine::Vec3 _rootPosition;
    float _emissionRate = 1.0f;
    float _emissionTime = 0.0f;
    float _startSize = 50.0f;
    float _endSize = 10.0f;
    engine::Color4F _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color4F _endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float _alphaScale = 1.0f;
    float _life = 1.0f;
    int _pointCount = 0;
    // A ring: `_head` is the newest point, older ones follow it.
    std::array<TailPoint, kMaxPoints> _tailPoints{};
    int _head = 0;
    std::array<Vertex, kVertexCount> _vertices{};
    std::unique_ptr<engine::VertexBuffer> _vertexBuffer;
    std::unique_ptr<engine::IndexBuffer> _indexBuffer;
    std::unique_ptr<engine::Primitive> _primitive;
};
