// A one-bit hit mask of a node: the node is rendered once into an off-screen
// picture of its content size and every pixel whose alpha is above a threshold
// becomes a set bit. Buttons whose shape is not their rectangle ask it whether a
// touch hit them. Row 0 is the node's bottom edge, so bit (x, y) is the node-space
// point (x, y). Reference counted, owned by the button that asks it; engine thread.
#pragma once

#include "engine/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

class BitMap : public engine::Ref {
public:
    // Null when the node has no area or nothing could be read back.
    static BitMap* create(engine::Node* node, uint8_t alphaThreshold);
    bool init(engine::Node* node, uint8_t alphaThreshold);

    // 1 for a set bit inside the mask; 0 elsewhere, outside included.
    int getPixel(int x, int y) const;
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // The mask to the debug log, bottom row first: "0" for a set bit.
    void print() const;

protected:
    BitMap() = default;

private:
    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<bool> _bits;
};
