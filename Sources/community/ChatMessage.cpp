#include "community/ChatMessage.h"

#include "community/ChatMessageData.h"

#include <new>

ChatMessage* ChatMessage::create(ChatMessageData* message) {
    if (!message) {
        return nullptr;
    }
    auto* widget = new (std::nothrow) ChatMessage();
    if (widget && widget->init()) {
        message->retain();
        widget->_message = message;
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

ChatMessage::~ChatMessage() {
    if (_message) {
        _message->release();
    }
}

std::string ChatMessage::getDescription() const { return "ChatMessage"; }
