// A filled pie slice around the node's origin: the depth pad's oxygen gauge. The
// slice starts at `angleStart` and runs over a signed `length` (counter-clockwise
// when positive). Its polygon lives in a child draw node and is rebuilt only when a
// parameter really changes, since the pad sets it every frame. Owned by its pad
// (reference counted); engine thread.
#pragma once

#include "engine/DrawNode.h"
#include "engine/Node.h"
#include "engine/Types.h"

class UISectorSprite : public engine::Node {
public:
    // Lengths up to this (about 2.3 degrees) draw nothing.
    static constexpr float kMinimumLength = 0.04f;

    // Angles in degrees; autoreleased, or null.
    static UISectorSprite* create(float radius, int segments, float angleStartDegrees, float lengthDegrees,
                                  const engine::Color4F& color);
    std::string getDescription() const override;

    // Degrees, signed.
    void setLength(float degrees);
    void setSectorColor(const engine::Color4F& color);

    float getRadius() const { return _radius; }
    int getSegments() const { return _segments; }
    float getAngleStart() const { return _angleStart; }
    float getLength() const { return _length; }
    const engine::Color4F& getSectorColor() const { return _sectorColor; }
    engine::DrawNode* getDrawNode() const { return _drawNode; }

private:
    using engine::Node::init;
    UISectorSprite() = default;
    bool init(float radius, int segments, float angleStartDegrees, float lengthDegrees, const engine::Color4F& color);
    void updateGeometry();

    float _radius = 0.0f;
    int _segments = 1;
    float _angleStart = 0.0f;
    float _length = 0.0f;
    engine::Color4F _sectorColor;
    engine::DrawNode* _drawNode = nullptr;
};
