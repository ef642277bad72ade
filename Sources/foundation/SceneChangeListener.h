// An observer of screen changes: the application controller calls onSceneChange
// with the node that has become current (a screen layer or a scene), in the order
// the listeners were added. Implementers (chat views, banners, message boxes) add
// themselves with GameLogic::addSceneChangeListener and remove themselves with
// deleteSceneChangeListener before they go away. Engine thread only.
#pragma once

namespace engine {
class Node;
}

class SceneChangeListener {
public:
    virtual ~SceneChangeListener() = default;

    virtual void onSceneChange(engine::Node* node) = 0;
};
