/*
 * Turns a list of points into a triangle ribbon and queues it for drawing. An update runs three
 * stages: points with directions and offsets, then untinted vertices, then a tinted copy that is
 * uploaded. A later change of color or opacity repeats just the last stage from the untinted
 * vertices, so tints do not compound. The indices are written once at creation, and drawing picks
 * how many of them to use from the point count.
 */
#include "battle/view/UIPolyPath.h"

#include "engine/Renderer.h"
#include "foundation/KVLog.h"

#include <cmath>
#include <new>

namespace {

constexpr int kVertexBytes = static_cast<int>(sizeof(UIPolyPath::Vertex));
// Twelve indices are four triangles, two on each side of the centre line. 126 points and two cap
// rows make 128 rows with 127 gaps, and 1524 / 12 = 127.
constexpr int kSegments = UIPolyPath::kIndexCapacity / 12;

// A zero-length input gives a zero vector instead of a division by zero, so coincident points
// simply add no direction.
engine::Vec2 unit(const engine::Vec2& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? engine::Vec2(v.x / length, v.y / length) : engine::Vec2();
}

} // namespace

UIPolyPath* UIPolyPath::create() {
    auto* path = new (std::nothrow) UIPolyPath();
    if (path && path->init()) {
        path->autorelease();
        return path;
    }
    delete path;
    return nullptr;
}

bool UIPolyPath::init() {
    if (!engine::Node::init()) {
        return false;
    }
    _vertexBuffer = std::make_unique<engine::VertexBuffer>(kVertexBytes, kVertexCapacity);
    _indexBuffer = std::make_unique<engine::IndexBuffer>(kIndexCapacity);
    buildIndices();
    // Must follow the layout of Vertex: two position floats at byte 0, then four color floats from
    // byte 8.
    std::vector<engine::VertexStream> streams{{"position", 0, 2}, {"color", 8, 4}};
    // The primitive gets raw pointers while this node owns the buffers. Its member is declared
    // after theirs, so it is destroyed before them.
    _primitive = std::make_unique<engine::Primitive>(engine::Primitive::Type::TRIANGLES, _vertexBuffer.get(),
                                                     _indexBuffer.get(), std::move(streams));
    _vertices.reserve(kVertexCapacity);
    _pathPoints.reserve(kMaxPoints);
    return true;
}

std::string UIPolyPath::getDescription() const { return "UIPolyPath"; }

void UIPolyPath::buildIndices() {
    std::array<uint16_t, kIndexCapacity> indices{};
    engine::fillRibbonIndices(indices.data(), kSegments);
    _indexBuffer->updateIndices(indices.data(), kIndexCapacity, 0);
}

void UIPolyPath::updatePolyPath(const std::vector<PathPoint>& points, float widthScaleY) {
    int count = static_cast<int>(points.size());
    if (count > kMaxPoints) {
        if (!_hasLoggedOverflow) {
            KVLog("UIPolyPath::updatePolyPath() -> too many points [%d], drawing the first %d", count, kMaxPoints);
            _hasLoggedOverflow = true;
        }
        count = kMaxPoints;
    }
    // Draw and the tint setters test this clamped count, so it has to describe the vertices built
    // below.
    _pointCount = count;
    buildPathPoints(points, count, widthScaleY);
    buildVertices();
    updateVerticesForRender();
}

// Gives each point a direction along the path and an offset across it. An end point takes the
// direction of its one segment; an inner point takes the normalized sum of both unit directions,
// so segment lengths carry no weight. For (0, 0), (10, 0), (10, 5) the middle point gets about
// (0.707, 0.707). A lone point keeps a zero direction and offset, so its ribbon has no area.
void UIPolyPath::buildPathPoints(const std::vector<PathPoint>& points, int count, float widthScaleY) {
    _pathPoints.clear();
    for (int i = 0; i < count; ++i) {
        const PathPoint& point = points[static_cast<size_t>(i)];
        engine::Vec2 direction;
        if (count > 1) {
            const engine::Vec2 in =
                i > 0 ? unit(point.position - points[static_cast<size_t>(i - 1)].position) : engine::Vec2();
            const engine::Vec2 out =
                i + 1 < count ? unit(points[static_cast<size_t>(i + 1)].position - point.position) : engine::Vec2();
            if (i == 0) {
                direction = out;
            } else if (i + 1 == count) {
                direction = in;
            } else {
                const engine::Vec2 sum = in + out;
                // Where the path folds straight back, the two directions cancel out and the
                // outgoing one stands in.
                direction = sum.x == 0.0f && sum.y == 0.0f ? out : unit(sum);
            }
        }
        const float half = point.width * 0.5f;
        // The direction turned a quarter counter-clockwise, times half the width. Direction (1,
        // 0), width 4 and scale 0.5 give (0, 1).
        const engine::Vec2 offset(-direction.y * half, direction.x * half * widthScaleY);
        _pathPoints.push_back(PathPointInternal{point.position, point.color, point.width, direction, offset});
    }
}

void UIPolyPath::buildVertices() {
    _vertices.clear();
    if (_pathPoints.empty()) {
        return;
    }
    const engine::Color4F clear(0.0f, 0.0f, 0.0f, 0.0f);
    const PathPointInternal& first = _pathPoints.front();
    // The cap row lies one full width before the first point: at (0, 0) with direction (1, 0) and
    // width 4 it is centred on (-4, 0). The side runs -1, 0, 1 to match the vertex order of the
    // point rows.
    for (int j = 0; j < 3; ++j) {
        const float side = static_cast<float>(j - 1);
        _vertices.push_back(Vertex{first.position - first.direction * first.width + first.offset * side, clear});
    }
    for (const PathPointInternal& point : _pathPoints) {
        // The edge keeps the point's rgb and loses just its alpha, so the ribbon fades out without
        // shifting towards black.
        engine::Color4F edge = point.color;
        edge.a = 0.0f;
        _vertices.push_back(Vertex{point.position - point.offset, edge});
        _vertices.push_back(Vertex{point.position, point.color});
        _vertices.push_back(Vertex{point.position + point.offset, edge});
    }
    const PathPointInternal& last = _pathPoints.back();
    for (int j = 0; j < 3; ++j) {
        const float side = static_cast<float>(j - 1);
        _vertices.push_back(Vertex{last.position + last.direction * last.width + last.offset * side, clear});
    }
}

void UIPolyPath::updateVerticesForRender() {
    const float r = static_cast<float>(_pathColor.r) / 255.0f;
    const float g = static_cast<float>(_pathColor.g) / 255.0f;
    const float b = static_cast<float>(_pathColor.b) / 255.0f;
    const float a = static_cast<float>(_pathOpacity) / 255.0f;
    const size_t count = _vertices.size();
    for (size_t i = 0; i < count; ++i) {
        const Vertex& vertex = _vertices[i];
        _renderVertices[i] = Vertex{vertex.position, engine::Color4F(vertex.color.r * r, vertex.color.g * g,
                                                                     vertex.color.b * b, vertex.color.a * a)};
    }
    // Uploads the whole array. Entries past the current vertices may still hold an earlier, longer
    // path; the index count set in draw limits what is used.
    _vertexBuffer->updateVertices(_renderVertices.data(), kVertexCapacity, 0);
}

void UIPolyPath::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    if (opacity != _pathOpacity) {
        _pathOpacity = opacity;
        if (_pointCount > 0) {
            updateVerticesForRender();
        }
    }
}

void UIPolyPath::setColor(const engine::Color3B& color) {
    engine::Node::setColor(color);
    if (!(color == _pathColor)) {
        _pathColor = color;
        if (_pointCount > 0) {
            updateVerticesForRender();
        }
    }
}

void UIPolyPath::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t /*flags*/) {
    if (!renderer || _pointCount == 0 || !isVisible()) {
        return;
    }
    _primitive->setStart(0);
    // n points and two cap rows make n + 1 segments of 12 indices. The maximum of 126 points gives
    // 1524, exactly kIndexCapacity.
    _primitive->setCount(_pointCount * 12 + 12);
    engine::PrimitiveCommand command;
    command.globalZOrder = getGlobalZOrder();
    command.primitive = _primitive.get();
    command.type = _primitive->getType();
    command.start = _primitive->getStart();
    command.count = _primitive->getCount();
    command.blend = _isAdditive
                        ? engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE}
                        : engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
    command.program = engine::kShaderPositionColor;
    command.transform = transform;
    renderer->addPrimitiveCommand(command);
}
