// A rough picture of a node tree for a person to look at: the tree is visited
// into an off-screen target of the asked size, the window's design size spanning
// it, so sprites, nine-slice sprites and labels draw as they do into any render
// target, and for the time of the picture draw-node shapes, triangles commands,
// progress timers and placeholder boxes for missing art draw too. Not a phone's
// renderer: no shader runs. Engine thread only.
#pragma once

namespace engine {

class Image;
class Node;

class ScenePicture {
public:
    // A new image (one reference, the caller's) with rows from the top; null, with
    // a log line, for a null root or a size a render target refuses.
    static Image* draw(Node* root, int width, int height);
    // The running scene at the window's frame size; null without one.
    static Image* drawRunningScene();
};

} // namespace engine
