// An event identified by name, with an optional pointer the sender passes along
// (not owned, valid during the dispatch only). Engine thread.
#pragma once

#include "engine/Event.h"

#include <string>

namespace engine {

// Sent after the graphics context was lost and made again: programs and what they
// were given must be set up anew.
constexpr const char* EVENT_RENDERER_RECREATED = "event_renderer_recreated";

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}

    const std::string& getEventName() const { return _eventName; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _eventName;
    void* _userData = nullptr;
};

} // namespace engine
