#include "engine/EventListenerKeyboard.h"

#include <new>

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    if (listener) {
        listener->autorelease();
    }
    return listener;
}

void EventListenerKeyboard::onEvent(Event* event) {
    if (event->getType() != Event::Type::KEYBOARD) {
        return;
    }
    auto* key = static_cast<EventKeyboard*>(event);
    // Copies: the callback may remove this listener and reset its members.
    Callback callback = key->isPressed() ? onKeyPressed : onKeyReleased;
    if (callback) {
        callback(key->getKeyCode(), event);
    }
}

} // namespace engine
