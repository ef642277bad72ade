#include "community/ChatInput.h"

#include "community/ChatMessageData.h"
#include "engine/Clock.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"

#include <algorithm>
#include <new>

ChatInput* ChatInput::_instance = nullptr;
int64_t ChatInput::_deletionTime = 0;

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
    setQuote(nullptr);
    if (_instance == this) {
        _instance = nullptr;
    }
    _deletionTime = engine::Clock::nowMicroseconds();
}

void ChatInput::closeIfExist() {
    if (_instance) {
        _instance->close();
    }
}

void ChatInput::close() { removeFromParent(); }

void ChatInput::setQuote(ChatMessageData* quote) {
    if (quote) {
        quote->retain();
    }
    if (_quote) {
        _quote->release();
    }
    _quote = quote;
}

bool ChatInput::show(ChatInput* input) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!input || !topmost) {
        return false;
    }
    topmost->addChild(input, kZ);
    return true;
}

bool ChatInput::wasAliveAtTimeAgo(float seconds) {
    if (_deletionTime == 0) {
        return false;
    }
    const double ago = static_cast<double>(engine::Clock::nowMicroseconds() - _deletionTime) / 1e6;
    return ago <= static_cast<double>(seconds);
}

std::string ChatInput::getDescription() const { return "ChatInput"; }

// The line's lower edge sits on the keyboard's upper edge, never below the work area.
void ChatInput::softKeyboardAppeared(bool shown, const engine::Rect& rect) {
    _keyboardShown = shown;
    const float bottom = GameLogic::getScreenWorkArea().getMinY();
    setPositionY(shown ? std::max(bottom, rect.getMaxY()) : bottom);
}

std::string ChatInput::getQuotePreviewText(const std::string& text) {
    const std::string preview = Helper::truncateString(text, kQuotePreviewLength);
    return preview == text ? text : preview + "...";
}
