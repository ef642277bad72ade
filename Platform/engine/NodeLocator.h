// Finds a node of a drawn tree as a person pointing at the window would: by its name,
// a path of names where a name repeats, or a tag; only among the nodes that are drawn
// (the node and all its ancestors visible, seen by one of the tree's cameras), the one
// drawn last winning, so a popup's button is found over a same-named one under it.
// Then says where a touch on it lands in the window. Stateless; engine thread.
#pragma once

#include "engine/Types.h"

#include <string>
#include <vector>

namespace engine {

class Node;

class NodeLocator {
public:
    // The node under `root` (root included) whose name is the path's last and whose
    // ancestors carry the path's earlier names in that order (not necessarily as
    // parents); with a tag other than kInvalidTag the node also carries that tag, and
    // an empty path then asks for the tag alone. Null when no drawn node matches or
    // the query names nothing.
    static Node* find(Node* root, const std::vector<std::string>& path, int tag);

    // Where a touch on the node lands, in the window frame's pixels (origin at the
    // upper left, as the platform reports touches): the point in the node's own space
    // (its content box's centre when null) through the node's transform, the camera
    // that draws it last and the view's fitting of the design area. False without a
    // node or a view.
    static bool touchPoint(const Node* node, const Vec2* localPoint, Vec2& framePixels);

private:
    static bool matchesPath(const Node* node, const std::vector<std::string>& path, int tag);
    static bool isDrawnUnder(const Node* node, const Node* root);
};

} // namespace engine
