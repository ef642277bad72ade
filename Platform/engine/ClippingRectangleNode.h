// A node that shows its children only inside a rectangle of its own space (the
// clipping region). Headless: the region is kept for a renderer and for tests, and
// nothing outside it is cut, since nothing is drawn on a screen. Reference counted;
// engine thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
public:
    // Autoreleased; clipping on, with an empty region until one is set.
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    std::string getDescription() const override;

    const Rect& getClippingRegion() const { return _clippingRegion; }
    void setClippingRegion(const Rect& clippingRegion) { _clippingRegion = clippingRegion; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }

protected:
    ClippingRectangleNode() = default;

private:
    Rect _clippingRegion;
    bool _clippingEnabled = true;
};

} // namespace engine
