// Listens to key presses and releases (the back key, above all). Created by
// create(); registered with a fixed priority or bound to a node. Engine thread.
#pragma once

#include "engine/EventKeyboard.h"
#include "engine/EventListener.h"

#include <functional>

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* kListenerID = "__keyboard";

    using Callback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    // Autoreleased.
    static EventListenerKeyboard* create();

    Callback onKeyPressed;
    Callback onKeyReleased;

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

protected:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, kListenerID) {}
    void onEvent(Event* event) override;
};

} // namespace engine
