/*
 * Wraps a callback in an autoreleased listener and passes it the custom events the dispatcher
 * delivers under its name.
 */
#include "engine/EventListenerCustom.h"

#include "engine/EventCustom.h"

#include <new>

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName), _callback(std::move(callback)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    auto* listener = new (std::nothrow) EventListenerCustom(eventName, std::move(callback));
    if (listener) {
        listener->autorelease();
    }
    return listener;
}

void EventListenerCustom::onEvent(Event* event) {
    // The type is checked before the cast, because a keyboard event also arrives here if the name
    // equals the keyboard listeners' id.
    if (_callback && event->getType() == Event::Type::CUSTOM) {
        _callback(static_cast<EventCustom*>(event));
    }
}

} // namespace engine
