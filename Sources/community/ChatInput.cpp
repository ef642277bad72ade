#include "community/ChatInput.h"

#include "foundation/GameLogic.h"

#include <algorithm>
#include <new>

ChatInput* ChatInput::_instance = nullptr;

ChatInput* ChatInput::create() {
    auto* input = new (std::nothrow) ChatInput();
    if (input && input->init()) {
        input->autorelease();
        return input;
    }
    delete input;
    return nullptr;
}

ChatInput::ChatInput() { _instance = this; }

ChatInput::~ChatInput() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string ChatInput::getDescription() const { return "ChatInput"; }

// The line's lower edge sits on the keyboard's upper edge, never below the work area.
void ChatInput::softKeyboardAppeared(bool shown, const engine::Rect& rect) {
    _keyboardShown = shown;
    const float bottom = GameLogic::getScreenWorkArea().getMinY();
    setPositionY(shown ? std::max(bottom, rect.getMaxY()) : bottom);
}
