/*
 * Works out the order in which a node tree and its cameras are drawn, without drawing. children()
 * merges a node's two lists, and ranks() numbers the tree by recursing through collect() in that
 * order. cameras() sorts by depth, and lastCameraOf() relies on that sorting.
 */
#include "engine/DrawingOrder.h"

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

std::vector<Node*> DrawingOrder::children(const Node* node) {
    // A copy of the pointers, so sorting leaves the node's own lists alone. Protected children go
    // in first because the stable sort keeps that order for equal z.
    std::vector<Node*> all = node->getProtectedChildren();
    all.insert(all.end(), node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(all.begin(), all.end(),
                     [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    return all;
}

std::unordered_map<const Node*, int> DrawingOrder::ranks(const Node* root) {
    std::unordered_map<const Node*, int> result;
    if (root) {
        collect(root, result);
    }
    return result;
}

void DrawingOrder::collect(const Node* node, std::unordered_map<const Node*, int>& ranks) {
    const std::vector<Node*> ordered = children(node);
    size_t i = 0;
    for (; i < ordered.size() && ordered[i]->getLocalZOrder() < 0; ++i) {
        collect(ordered[i], ranks);
    }
    // The count before insertion is the rank; this needs the right side evaluated first, as C++17
    // guarantees. With A at z -1 and B at z 0, A gets 0, the parent 1 and B 2.
    ranks[node] = static_cast<int>(ranks.size());
    for (; i < ordered.size(); ++i) {
        collect(ordered[i], ranks);
    }
}

std::vector<Camera*> DrawingOrder::cameras(const Node* root) {
    std::vector<Camera*> result;
    if (!root) {
        return result;
    }
    if (const auto* scene = dynamic_cast<const Scene*>(root)) {
        if (Camera* camera = scene->getDefaultCamera()) {
            result.push_back(camera);
        }
    }
    for (Node* child : root->getChildren()) {
        if (auto* camera = dynamic_cast<Camera*>(child)) {
            result.push_back(camera);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Camera* l, const Camera* r) { return l->getDepth() < r->getDepth(); });
    return result;
}

Camera* DrawingOrder::lastCameraOf(const std::vector<Camera*>& cameras, const Node* node) {
    // Searched from the back, so among equal depths the later camera wins.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->isVisibleTo(node)) {
            return *it;
        }
    }
    return nullptr;
}

} // namespace engine
