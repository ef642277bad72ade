// The callback of a dialog or a menu button: it receives the dialog or the pressed
// node. Shared by the application controller's popups and the UI toolkit.
#pragma once

#include <functional>

namespace engine {
class Node;
}

using MenuCallback = std::function<void(engine::Node*)>;
