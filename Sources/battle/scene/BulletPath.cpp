/*
 * Keeps a trail as a ring of up to 64 projected points, turned into vertices on each update and
 * drawn with one command. Starting a trail lays down two points; the owner then drags the newest
 * one along while update() emits more, ages them and drops the oldest. Once no points are left,
 * the trail takes itself out of its parent and the pool. A new trail has to be started before its
 * first update, because one without points is cleared there.
 */
#include "battle/scene/BulletPath.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GameCamera.h"
#include "engine/Renderer.h"
#include "foundation/Helper.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// The standard shell tracer: a short grey line, a point every 0.2 s.
constexpr float kTraceLife = 0.25f;
constexpr float kTraceEmissionRate = 5.0f;
constexpr engine::Color4F kTraceStartColor{0.8f, 0.8f, 0.8f, 0.8f};
constexpr engine::Color4F kTraceEndColor{0.8f, 0.8f, 0.8f, 0.0f};
// The camera halves vertical distances on screen.
constexpr float kIsometricScaleY = 0.5f;
constexpr int kVertexBytes = static_cast<int>(sizeof(BulletPath::Vertex));
static_assert(sizeof(BulletPath::Vertex) == 24, "two floats of position, four of colour");

// The change per second that leads from one colour to the other; `life` must not be zero. The
// tracer's alpha falls from 0.8 to 0 in 0.25 s, which gives -3.2.
engine::Color4F perSecond(const engine::Color4F& from, const engine::Color4F& to, float life) {
    return engine::Color4F((to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
                           (to.a - from.a) / life);
}
} // namespace

BulletPath* BulletPath::create(BattleScene* scene, bool isWake) {
    auto* path = new (std::nothrow) BulletPath();
    if (path && path->init(scene, isWake)) {
        path->autorelease();
        if (scene && scene->bulletCache) {
            scene->bulletCache->addBulletPath(path);
        }
        return path;
    }
    delete path;
    return nullptr;
}

BulletPath::~BulletPath() = default;

bool BulletPath::init(BattleScene* scene, bool isWake) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _isWake = isWake;
    recreateRenderResources();
    setLines(false);
    scheduleUpdate();
    return true;
}

void BulletPath::startPath(const engine::Vec3& position, const VariantMap& parameters) {
    _rootPosition = position;
    _additive = Helper::getMapBool(parameters, "Additive", true);
    setLines(Helper::getMapBool(parameters, "Lines", false));
    _emissionRate = Helper::getMapFloat(parameters, "EmissionRate", 5.0f);
    _life = Helper::getMapFloat(parameters, "Life", 1.0f);
    _startColor = engine::Color4F(
        Helper::getMapFloat(parameters, "ColorR", 1.0f), Helper::getMapFloat(parameters, "ColorG", 1.0f),
        Helper::getMapFloat(parameters, "ColorB", 1.0f), Helper::getMapFloat(parameters, "ColorA", 1.0f));
    // Missing end values fall back to the start colour read just above, with alpha 0, so a map
    // that names no end colour gives a plain fade.
    _endColor = engine::Color4F(Helper::getMapFloat(parameters, "EndColorR", _startColor.r),
                                Helper::getMapFloat(parameters, "EndColorG", _startColor.g),
                                Helper::getMapFloat(parameters, "EndColorB", _startColor.b),
                                Helper::getMapFloat(parameters, "EndColorA", 0.0f));
    // Lines have no width, so sizes count only for strips; setLines() has to run before this test.
    if (!_lines) {
        _startSize = Helper::getMapFloat(parameters, "StartSize", 50.0f);
        _endSize = Helper::getMapFloat(parameters, "EndSize", 10.0f);
    }
    begin(position);
}

void BulletPath::startDefaultTraceBullet(const engine::Vec3& position) {
    setLines(true);
    _life = kTraceLife;
    _emissionRate = kTraceEmissionRate;
    _startColor = kTraceStartColor;
    _endColor = kTraceEndColor;
    begin(position);
}

void BulletPath::begin(const engine::Vec3& position) {
    _rootPosition = position;
    setVisible(true);
    _emitting = true;
    _pointCount = 0;
    _time = 0.0f;
    // Both points start at the same place: the newer one follows the owner, the older one stays
    // behind as the far end of the trail.
    addNewPoint();
    addNewPoint();
}

engine::Vec2 BulletPath::project(const engine::Vec3& position) const {
    if (!_isometric) {
        return engine::Vec2(position.x, position.y);
    }
    return _scene && _scene->camera ? _scene->camera->worldToIsometry(position) : engine::Vec2(position.x, position.y);
}

void BulletPath::addNewPoint() {
    // A full ring refuses the new point rather than overwrite the oldest one, which may still be
    // visible.
    if (_pointCount >= kMaxPoints) {
        return;
    }
    // A point of no life expires at once instead of changing without end.
    const bool mortal = _life > 0.0f;
    TailPoint point;
    point.position = project(_rootPosition);
    point.color = _startColor;
    point.colorDelta = mortal ? perSecond(_startColor, _endColor, _life) : engine::Color4F();
    point.size = _startSize;
    point.sizeDelta = mortal ? (_endSize - _startSize) / _life : 0.0f;
    point.timeLeft = mortal ? _life : 0.0f;
    if (_hidden) {
        point.color.a = 0.0f;
    }
    // The head steps backwards, so older points follow it at rising indices: from slot 0 it moves
    // to slot 63, and the former head becomes index 1. Adding kMaxPoints first keeps the remainder
    // from going negative.
    _head = (_head + kMaxPoints - 1) % kMaxPoints;
    _tailPoints[static_cast<size_t>(_head)] = point;
    ++_pointCount;
}

const BulletPath::TailPoint& BulletPath::getPoint(int index) const {
    return _tailPoints[static_cast<size_t>((_head + index) % kMaxPoints)];
}

// Only the newest point follows the owner. Each call renews its colour and time, so it does not
// fade until addNewPoint() pushes it back to index 1; from then on it stays where it lies and
// ages.
void BulletPath::updatePathRootPosition(const engine::Vec3& position) {
    _rootPosition = position;
    if (_pointCount == 0) {
        return;
    }
    TailPoint& front = _tailPoints[static_cast<size_t>(_head)];
    front.position = project(position);
    front.color = _startColor;
    if (_hidden) {
        front.color.a = 0.0f;
    }
    front.timeLeft = std::max(_life, 0.0f);
}

void BulletPath::update(float dt) {
    if (!_scene || _scene->paused) {
        return;
    }
    _time += dt;
    // A rate of zero leaves just the points from begin() and must not reach the division.
    if (_emitting && _emissionRate != 0.0f) {
        const float interval = 1.0f / _emissionRate;
        // Time builds up only while there is room; otherwise a full ring would save up a burst of
        // points for the moment slots come free.
        if (_pointCount < kMaxPoints) {
            _emissionTime += dt;
        }
        // A long frame can emit several points: at 5 per second the interval is 0.2 s, so 0.5 s
        // gives two points and carries 0.1 s over.
        while (_pointCount < kMaxPoints && _emissionTime > interval) {
            addNewPoint();
            _emissionTime -= interval;
        }
    }
    updatePathPoints(dt);
    if (_pointCount == 0) {
        // This has to stay the last step, since clearPath() may destroy the object.
        clearPath();
    }
}

void BulletPath::updatePathPoints(float dt) {
    for (int i = 0; i < _pointCount; ++i) {
        TailPoint& point = _tailPoints[static_cast<size_t>((_head + i) % kMaxPoints)];
        // An expired point stays in the ring, transparent, while the segment to its newer
        // neighbour is still fading.
        if (point.timeLeft < 0.0f) {
            point.color.a = 0.0f;
        } else {
            point.color.r += point.colorDelta.r * dt;
            point.color.g += point.colorDelta.g * dt;
            point.color.b += point.colorDelta.b * dt;
            point.color.a = std::max(0.0f, point.color.a + point.colorDelta.a * dt);
            point.size += point.sizeDelta * dt;
        }
        point.timeLeft -= dt;
    }
    // The oldest point goes only when its neighbour has expired too, or the segment between them
    // would vanish while partly visible. One point goes per update, except that a single survivor
    // cannot form a segment and goes as well: 2 becomes 0.
    if (_pointCount > 1 && getPoint(_pointCount - 1).timeLeft <= 0.0f && getPoint(_pointCount - 2).timeLeft <= 0.0f) {
        --_pointCount;
        if (_pointCount == 1) {
            _pointCount = 0;
        }
    }
    if (_lines) {
        updateLinePath();
    } else {
        updatePolyPath();
    }
    // The whole array is uploaded. Entries beyond the live points are stale, and the count set in
    // draw() keeps them off the screen.
    _vertexBuffer->updateVertices(_vertices.data(), kVertexCount, 0);
}

void BulletPath::updateLinePath() {
    for (int i = 0; i < _pointCount; ++i) {
        const TailPoint& point = getPoint(i);
        Vertex& vertex = _vertices[static_cast<size_t>(i)];
        vertex.position = point.position;
        vertex.color = point.color;
        vertex.color.a *= _alphaScale;
    }
}

void BulletPath::updatePolyPath() {
    if (_pointCount < 2) {
        return;
    }
    const float scaleY = _isometric ? kIsometricScaleY : 1.0f;
    for (int i = 0; i < _pointCount; ++i) {
        const TailPoint& point = getPoint(i);
        // The direction runs between the neighbours on both sides, or to the one neighbour at
        // either end, which smooths bends. Points in the same place give a zero vector, hence no
        // width and no division by zero.
        engine::Vec2 d = getPoint(std::min(i + 1, _pointCount - 1)).position - getPoint(std::max(i - 1, 0)).position;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        d = length > 0.0f ? engine::Vec2(d.x / length, d.y / length) : engine::Vec2();
        const float half = point.size * 0.5f;
        // Perpendicular to the direction, half the size to each side. Size 10 along (1, 0) gives
        // (0, 5), flattened to (0, 2.5) in the isometric view.
        const engine::Vec2 offset(-d.y * half, d.x * half * scaleY);
        Vertex* three = &_vertices[static_cast<size_t>(i) * 3];
        three[0] = Vertex{point.position - offset, point.color};
        three[1] = Vertex{point.position, point.color};
        three[2] = Vertex{point.position + offset, point.color};
        three[0].color.a = 0.0f;
        three[1].color.a = point.color.a * _alphaScale;
        three[2].color.a = 0.0f;
    }
}

void BulletPath::recreateRenderResources() {
    // The primitive was given raw pointers to the buffers, so it goes before they are replaced.
    _primitive.reset();
    _vertexBuffer = std::make_unique<engine::VertexBuffer>(kVertexBytes, kVertexCount);
    _indexBuffer = std::make_unique<engine::IndexBuffer>(kIndexCount);
    std::array<uint16_t, kIndexCount> indices{};
    // Two neighbouring points span two rows of three vertices, joined by 4 triangles or 12
    // indices. The indices stay the same for the life of the buffer; draw() chooses how many to
    // use.
    engine::fillRibbonIndices(indices.data(), kMaxPoints - 1);
    _indexBuffer->updateIndices(indices.data(), kIndexCount, 0);
    recreatePrimitive();
}

void BulletPath::recreatePrimitive() {
    // The second numbers are byte offsets into Vertex: the colour follows two 4-byte floats. They
    // must change together with that struct.
    std::vector<engine::VertexStream> streams{{"position", 0, 2}, {"color", 8, 4}};
    if (_lines) {
        _primitive = std::make_unique<engine::Primitive>(engine::Primitive::Type::LINE_STRIP, _vertexBuffer.get(),
                                                         nullptr, std::move(streams));
    } else {
        _primitive = std::make_unique<engine::Primitive>(engine::Primitive::Type::TRIANGLES, _vertexBuffer.get(),
                                                         _indexBuffer.get(), std::move(streams));
    }
}

void BulletPath::setLines(bool lines) {
    if (lines == _lines && _primitive) {
        return;
    }
    _lines = lines;
    recreatePrimitive();
}

// Does not test _hidden: points emitted while hidden have alpha 0, and those emitted earlier
// finish their fade.
void BulletPath::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t /*flags*/) {
    if (!renderer || _pointCount < 2 || !_primitive) {
        return;
    }
    _primitive->setStart(0);
    // A line takes one vertex per point, a strip 12 indices per segment: 5 points make 4 segments
    // and 48 indices.
    _primitive->setCount(_lines ? _pointCount : 12 * (_pointCount - 1));
    engine::PrimitiveCommand command;
    command.primitive = _primitive.get();
    command.type = _primitive->getType();
    command.start = _primitive->getStart();
    command.count = _primitive->getCount();
    command.blend = _additive ? engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE}
                              : engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
    command.program = engine::kShaderPositionColor;
    command.transform = transform;
    renderer->addPrimitiveCommand(command);
}

// Ends the trail at once, without the fade that follows stopPath().
void BulletPath::clearPath() {
    _emitting = false;
    setVisible(false);
    _pointCount = 0;
    // The pool may hold the last reference.
    retain();
    removeFromParent();
    if (_scene && _scene->bulletCache) {
        _scene->bulletCache->deleteBulletPath(this);
    }
    release();
}
