/*
 * Stores a draw-order value and a function; each init() replaces both.
 */
#include "engine/CustomCommand.h"

#include <utility>

namespace engine {

void CustomCommand::init(float globalZOrder, std::function<void()> func) {
    _globalZOrder = globalZOrder;
    _func = std::move(func);
}

} // namespace engine
