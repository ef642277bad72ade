/*
 * Tests the nodes of a drawing rank table against a name path or a tag and keeps the match with
 * the highest camera index, then the highest rank. A second entry point carries a point of a node
 * through world space and a camera to frame pixels, choosing the camera again from the whole tree.
 * Cameras and ranks are gathered anew on each call, so results follow the tree as it stands.
 */
#include "engine/NodeLocator.h"

#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/GLView.h"
#include "engine/Node.h"

namespace engine {

namespace {

// The node must not be null; one without a parent is its own root.
const Node* rootOf(const Node* node) {
    while (node->getParent()) {
        node = node->getParent();
    }
    return node;
}

} // namespace

bool NodeLocator::matchesPath(const Node* node, const std::vector<std::string>& path, int tag) {
    if (tag != kInvalidTag && node->getTag() != tag) {
        return false;
    }
    if (path.empty()) {
        return tag != kInvalidTag;
    }
    if (node->getName() != path.back()) {
        return false;
    }
    // The nearest ancestor carrying each earlier name, walking up: a subsequence
    // match, so unnamed or other nodes between them do not matter.
    size_t next = path.size() - 1;
    // Each ancestor uses up at most one name, so a name given twice needs two ancestors. For
    // {"menu", "ok"}, next starts at 1 and falls to 0 at the first "menu" above.
    for (const Node* ancestor = node->getParent(); ancestor && next > 0; ancestor = ancestor->getParent()) {
        if (ancestor->getName() == path[next - 1]) {
            --next;
        }
    }
    return next == 0;
}

// Also false when root is not reached; visibility above root is not looked at.
bool NodeLocator::isDrawnUnder(const Node* node, const Node* root) {
    for (const Node* walk = node; walk; walk = walk->getParent()) {
        if (!walk->isVisible()) {
            return false;
        }
        if (walk == root) {
            return true;
        }
    }
    return false;
}

Node* NodeLocator::find(Node* root, const std::vector<std::string>& path, int tag) {
    if (!root || (path.empty() && tag == kInvalidTag)) {
        return nullptr;
    }
    const std::vector<Camera*> cameras = DrawingOrder::cameras(root);
    const std::unordered_map<const Node*, int> ranks = DrawingOrder::ranks(root);
    Node* best = nullptr;
    int bestCamera = -1;
    int bestRank = -1;
    for (const auto& item : ranks) {
        const Node* node = item.first;
        if (!matchesPath(node, path, tag) || !isDrawnUnder(node, root)) {
            continue;
        }
        int cameraIndex = 0;
        if (!cameras.empty()) {
            const Camera* camera = DrawingOrder::lastCameraOf(cameras, node);
            if (!camera) {
                continue;
            }
            // Ends only because the camera came out of this same list.
            while (cameras[static_cast<size_t>(cameraIndex)] != camera) {
                ++cameraIndex;
            }
        }
        // The camera outweighs the rank: camera 1 with rank 3 beats camera 0 with rank 40. The map
        // has no useful order, so this comparison alone picks the winner.
        if (cameraIndex > bestCamera || (cameraIndex == bestCamera && item.second > bestRank)) {
            best = const_cast<Node*>(node);
            bestCamera = cameraIndex;
            bestRank = item.second;
        }
    }
    return best;
}

bool NodeLocator::touchPoint(const Node* node, const Vec2* localPoint, Vec2& framePixels) {
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!node || !view) {
        return false;
    }
    const Size& size = node->getContentSize();
    const Vec2 local = localPoint ? *localPoint : Vec2(size.width / 2.0f, size.height / 2.0f);
    Vec2 design = node->getNodeToWorldTransform().apply(local);
    // With no camera for the node, the world point itself goes to the view.
    if (const Camera* camera = DrawingOrder::lastCameraOf(DrawingOrder::cameras(rootOf(node)), node)) {
        design = camera->getPlaneToWindowTransform().apply(design);
    }
    framePixels = view->convertToFrame(design);
    return true;
}

} // namespace engine
