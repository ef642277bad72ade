/*
 * Lays a mesh of black vertices over the window and sets the alpha of each from how well the team
 * sees the world point beneath it. The mesh and its indices are built in init; after that update
 * rewrites only the colours, and draw hands the same arrays to the renderer. Each update gathers
 * the observers, projects the vertices into the world, drops observers out of reach, then computes
 * the densities.
 */
#include "battle/world/FogOfWar.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Primitive.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cfloat>
#include <new>

namespace {

// Whether a circle of sight may reach a point of the box: a margin above any
// rounding keeps every observer that the exact per-point rule could count.
bool reachesBox(const engine::Vec2& center, float range, const engine::Vec2& low, const engine::Vec2& high) {
    const float dx = std::max(std::max(low.x - center.x, center.x - high.x), 0.0f);
    const float dy = std::max(std::max(low.y - center.y, center.y - high.y), 0.0f);
    // The distances above are zero when the centre lies within the box on that axis. A range of
    // 100 is tested as 102, so the test may keep a useless observer but does not lose a useful
    // one.
    const float reach = range * 1.01f + 1.0f;
    return dx * dx + dy * dy <= reach * reach;
}

} // namespace

FogOfWar* FogOfWar::create(BattleScene* scene) {
    auto* fog = new (std::nothrow) FogOfWar();
    if (fog && fog->init(scene)) {
        fog->autorelease();
        return fog;
    }
    delete fog;
    return nullptr;
}

// The cells are a row higher than the window divides into, so the staggered grid
// still covers the top edge.
FogOfWar::FogOfWar() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _cellWidth = window.width / _gridSize.x;
    // For a window 700 high a cell is 50: the top row lies at 750 in even columns and at 725 in
    // the lowered odd ones, both above the edge.
    _cellHeight = window.height / (_gridSize.y - 1.0f);
}

FogOfWar::~FogOfWar() = default;

bool FogOfWar::init(BattleScene* scene) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _program = engine::kShaderPositionColor;
    calculateVertexPoints();
    scheduleUpdate();
    return true;
}

void FogOfWar::calculateVertexPoints() {
    _vertices.assign(static_cast<size_t>(_vertexCount), engine::V3F_C4B_T2F());
    for (int i = 0; i <= kColumns; ++i) {
        // Odd columns sit half a cell lower.
        const float shift = i % 2 == 1 ? _cellHeight * 0.5f : 0.0f;
        for (int j = 0; j <= kRows; ++j) {
            engine::V3F_C4B_T2F& vertex = _vertices[static_cast<size_t>(vertexIndex(i, j))];
            vertex.vertices =
                engine::Vec3(_cellWidth * static_cast<float>(i), _cellHeight * static_cast<float>(j) - shift, 0.0f);
            vertex.colors = engine::Color4B(0, 0, 0, 0);
        }
    }
    _indices.assign(static_cast<size_t>(_indexCount), 0);
    // The grid has 31 * 16 = 496 vertices, so each index fits in 16 bits.
    auto v = [](int column, int row) { return static_cast<uint16_t>(vertexIndex(column, row)); };
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            uint16_t* quad = &_indices[static_cast<size_t>(((r - 1) * kColumns + c) * 6)];
            // The diagonal follows the staggering, so it alternates with the column.
            if (c % 2 == 0) {
                const uint16_t six[6] = {v(c, r - 1), v(c + 1, r - 1), v(c + 1, r), v(c, r - 1), v(c + 1, r), v(c, r)};
                std::copy(six, six + 6, quad);
            } else {
                const uint16_t six[6] = {v(c, r - 1), v(c + 1, r - 1), v(c, r), v(c + 1, r - 1), v(c + 1, r), v(c, r)};
                std::copy(six, six + 6, quad);
            }
        }
    }
}

void FogOfWar::update(float /*dt*/) {
    if (!_scene || !_scene->camera || !_scene->shipCache) {
        return;
    }
    _scene->shipCache->collectFogObservers(_scene->playerTeam, _observers);
    // Runs parallel to the vertices: the same index means the same grid point in both loops.
    _worldPoints.resize(_vertices.size());
    engine::Vec2 low(FLT_MAX, FLT_MAX);
    engine::Vec2 high(-FLT_MAX, -FLT_MAX);
    for (size_t i = 0; i < _vertices.size(); ++i) {
        const engine::Vec2 world =
            _scene->camera->screenToWorld(engine::Vec2(_vertices[i].vertices.x, _vertices[i].vertices.y));
        _worldPoints[i] = world;
        low = engine::Vec2(std::min(low.x, world.x), std::min(low.y, world.y));
        high = engine::Vec2(std::max(high.x, world.x), std::max(high.y, world.y));
    }
    // Observers whose sight stops short of every point on the screen change nothing.
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [&low, &high](const ShipCache::FogObserver& observer) {
                                        return !reachesBox(observer.position, observer.range, low, high);
                                    }),
                     _observers.end());
    for (size_t i = 0; i < _vertices.size(); ++i) {
        const float seen = ShipCache::getFogOfWarDensity(_worldPoints[i], _observers);
        // A density of 0 gives alpha 120, 0.5 gives 60 and 1 gives 0. The density has to stay
        // within 0 to 1 for the cast to a byte to hold.
        _vertices[i].colors = engine::Color4B(0, 0, 0, static_cast<uint8_t>((1.0f - seen) * kFogAlpha));
    }
}

void FogOfWar::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) {
    if (!renderer) {
        return;
    }
    engine::TrianglesCommand::Triangles triangles;
    // These are raw pointers into the member vectors, so the vectors must keep their size while
    // the command is in use.
    triangles.verts = _vertices.data();
    triangles.indices = _indices.data();
    triangles.vertCount = _vertexCount;
    triangles.indexCount = _indexCount;
    const engine::BlendFunc nonPremultiplied{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
    _trianglesCommand.init(getGlobalZOrder(), nullptr, _program, nonPremultiplied, triangles, transform, flags);
    renderer->addTrianglesCommand(_trianglesCommand);
}
