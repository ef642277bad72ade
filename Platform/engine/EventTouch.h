// A touch event: one phase for one or more touches. Created on the stack by the
// GLView for one dispatch. Engine thread.
#pragma once

#include "engine/Event.h"

#include <vector>

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, const std::vector<Touch*>& touches)
        : Event(Type::TOUCH), _code(code), _touches(touches) {}

    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

} // namespace engine
