// A filled ring segment: the rudder's turn arc and the engine pad's over-speed arc.
// The ring runs from `radiusStart` to `radiusEnd` around the node's origin, from
// `angleStart` over a signed `length` (counter-clockwise when positive), with an
// optional edge line at each end. Its geometry lives in a child draw node and is
// rebuilt only when a parameter really changes, since the pads set their values
// every frame. Owned by its pad (reference counted); engine thread.
#pragma once

#include "engine/DrawNode.h"
#include "engine/Node.h"
#include "engine/Types.h"

class UIArcSprite : public engine::Node {
public:
    // Lengths up to this (about 2.3 degrees) draw nothing.
    static constexpr float kMinimumLength = 0.04f;

    // Angles in degrees; autoreleased, or null.
    static UIArcSprite* create(float radiusStart, float radiusEnd, int segments, float angleStartDegrees,
                               float lengthDegrees, const engine::Color4F& color);
    std::string getDescription() const override;

    void setRadiusEnd(float radius);
    void setArcColor(const engine::Color4F& color);
    // Degrees, signed; more than half a turn either way is logged and drawn anyway.
    void setLength(float degrees);
    // Switches the edge lines on; a call with the radii already set changes nothing.
    void addLineEdges(float from, float to, const engine::Color4F& color);

    float getRadiusStart() const { return _radiusStart; }
    float getRadiusEnd() const { return _radiusEnd; }
    int getSegments() const { return _segments; }
    float getAngleStart() const { return _angleStart; }
    float getLength() const { return _length; }
    const engine::Color4F& getArcColor() const { return _arcColor; }
    bool hasLineEdges() const { return _hasLineEdges; }
    const engine::Color4F& getEdgeColor() const { return _edgeColor; }
    engine::DrawNode* getDrawNode() const { return _drawNode; }

private:
    using engine::Node::init;
    UIArcSprite() = default;
    bool init(float radiusStart, float radiusEnd, int segments, float angleStartDegrees, float lengthDegrees,
              const engine::Color4F& color);
    void updateGeometry();
    void drawEdge(float angle);

    float _radiusStart = 100.0f;
    float _radiusEnd = 0.0f;
    int _segments = 1;
    float _angleStart = 0.0f;
    float _length = 0.0f;
    engine::Color4F _arcColor;
    engine::DrawNode* _drawNode = nullptr;
    bool _hasLineEdges = false;
    float _edgeRadiusFrom = 0.0f;
    float _edgeRadiusTo = 0.0f;
    engine::Color4F _edgeColor;
};
