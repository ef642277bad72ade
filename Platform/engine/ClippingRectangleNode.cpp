/*
 * Builds autoreleased clipping nodes; the version without arguments passes an empty Rect to the
 * other one.
 */
#include "engine/ClippingRectangleNode.h"

#include <new>

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect()); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    auto* node = new (std::nothrow) ClippingRectangleNode();
    if (node && node->init()) {
        node->setClippingRegion(clippingRegion);
        node->autorelease();
        return node;
    }
    // Reached with null, which delete ignores, or with a node whose init() failed.
    delete node;
    return nullptr;
}

std::string ClippingRectangleNode::getDescription() const { return "ClippingRectangleNode"; }

} // namespace engine
