// The base of everything the EventDispatcher delivers. Created by whoever dispatches
// it, usually on the stack, and alive only during the dispatch. Engine thread.
#pragma once

namespace engine {

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // Listeners after the current one do not get the event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    Type _type;
    bool _stopped = false;
};

} // namespace engine
