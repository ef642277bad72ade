// A key going down or up. Created on the stack by whoever reports the key (the
// platform glue, a test) for one dispatch. Engine thread.
#pragma once

#include "engine/Event.h"

namespace engine {

class EventKeyboard : public Event {
public:
    // The numbering is the platform glue's; only the keys the game reacts to are named.
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_BACK = 6,
        KEY_MENU = 15,
        KEY_ENTER = 35,
    };

    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), _keyCode(keyCode), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

} // namespace engine
