// A soft-edged ribbon along a polyline: the rudder's predicted path in the battle
// world and the lag chart's line. Each point gives three vertices across the ribbon
// (transparent edge, centre, transparent edge) and a transparent cap closes each end;
// the ribbon draws itself with one primitive command over fixed buffers made at
// creation, so an update allocates nothing and uploads the vertices once. Owned by
// whoever adds it (reference counted); engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Primitive.h"
#include "engine/Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class UIPolyPath : public engine::Node {
public:
    // Three vertices a point and six cap vertices fit 384 vertices with 126 points;
    // 127 segments of 12 indices fill 1524 indices.
    static constexpr int kVertexCapacity = 384;
    static constexpr int kIndexCapacity = 1524;
    static constexpr int kMaxPoints = 126;

    struct PathPoint {
        engine::Vec2 position;
        engine::Color4F color;
        float width = 1.0f;
    };

    struct PathPointInternal {
        engine::Vec2 position;
        engine::Color4F color;
        float width = 1.0f;
        engine::Vec2 direction;
        engine::Vec2 offset;
    };

    struct Vertex {
        engine::Vec2 position;
        engine::Color4F color;
    };

    // Autoreleased, or null.
    static UIPolyPath* create();
    std::string getDescription() const override;

    // Rebuilds the ribbon; an empty list leaves nothing to draw. `widthScaleY` squashes
    // the y part of every width offset (1 for a flat ribbon). More than kMaxPoints
    // points are cut to the first kMaxPoints.
    void updatePolyPath(const std::vector<PathPoint>& points, float widthScaleY);
    void setOpacity(uint8_t opacity) override;
    void setColor(const engine::Color3B& color) override;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

    void setAdditive(bool additive) { _isAdditive = additive; }
    bool isAdditive() const { return _isAdditive; }
    int getPointCount() const { return _pointCount; }
    const std::vector<Vertex>& getVertices() const { return _vertices; }
    const std::vector<PathPointInternal>& getPathPoints() const { return _pathPoints; }
    const Vertex* getRenderVertices() const { return _renderVertices.data(); }
    const engine::VertexBuffer* getVertexBuffer() const { return _vertexBuffer.get(); }
    const engine::IndexBuffer* getIndexBuffer() const { return _indexBuffer.get(); }
    const engine::Primitive* getPrimitive() const { return _primitive.get(); }

private:
    using engine::Node::init;
    UIPolyPath() = default;
    bool init() override;
    void buildIndices();
    void buildPathPoints(const std::vector<PathPoint>& points, int count, float widthScaleY);
    void buildVertices();
    void updateVerticesForRender();

    bool _isAdditive = true;
    std::array<Vertex, kVertexCapacity> _renderVertices{};
    std::vector<Vertex> _vertices;
    int _pointCount = 0;
    std::unique_ptr<engine::VertexBuffer> _vertexBuffer;
    std::unique_ptr<engine::IndexBuffer> _indexBuffer;
    std::unique_ptr<engine::Primitive> _primitive;
    std::vector<PathPointInternal> _pathPoints;
    engine::Color3B _pathColor{255, 255, 255};
    uint8_t _pathOpacity = 255;
    // A caller that passes too many points is told once, not every frame.
    bool _hasLoggedOverflow = false;
};

static_assert(sizeof(UIPolyPath::Vertex) == 24, "the vertex buffer's layout is 2 + 4 floats");
