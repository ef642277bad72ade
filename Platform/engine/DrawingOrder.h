// The order in which a node tree is drawn, for those who must agree with it without
// drawing: touch dispatch (topmost first), pictures and node lookups. Children of
// both lists merge by local z-order, protected ones before regular ones of the same
// z-order; children below z 0 come before their parent. A tree's cameras draw it one
// after the other, lower depth first. Stateless; engine thread.
#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Node;

class DrawingOrder {
public:
    // The node's children of both lists in drawing order.
    static std::vector<Node*> children(const Node* node);
    // Every node of the tree under `root` (root included) with its rank: 0 is drawn
    // first.
    static std::unordered_map<const Node*, int> ranks(const Node* root);
    // A scene's default camera and the cameras among the root's children, lower depth
    // first (stable); not retained.
    static std::vector<Camera*> cameras(const Node* root);
    // The camera of `cameras` that draws the node last (the highest depth that sees
    // it); null when none does.
    static Camera* lastCameraOf(const std::vector<Camera*>& cameras, const Node* node);

private:
    static void collect(const Node* node, std::unordered_map<const Node*, int>& ranks);
};

} // namespace engine
