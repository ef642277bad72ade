// A server notice in a chat list, centred: the server's name above a text bubble. It
// takes no touches. Engine thread; reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessageServer : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessageServer* create(ChatMessageData* message) { return createKind<ChatMessageServer>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_CENTER; }
    engine::Node* createContent() override;

protected:
    friend class ChatMessage;
    ChatMessageServer() = default;
    bool acceptsTouches() const override { return false; }
};
