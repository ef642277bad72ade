// A piece of code run at its place in the drawing order, for what no other command
// does (saving and restoring the graphics state around a node's own draws). A node
// keeps its commands and re-initialises them in every draw. Headless: the renderer
// runs the function when the command is added, so the graphics state it reads and
// writes follows the order of the commands. Engine thread only.
#pragma once

#include <functional>

namespace engine {

class CustomCommand {
public:
    void init(float globalZOrder, std::function<void()> func);

    float getGlobalZOrder() const { return _globalZOrder; }
    const std::function<void()>& getFunc() const { return _func; }

private:
    float _globalZOrder = 0.0f;
    std::function<void()> _func;
};

} // namespace engine
