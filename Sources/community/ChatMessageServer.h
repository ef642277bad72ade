// A server notice in a chat list, centred; it takes no touches. For now it only places
// itself; its bubbles come with the message widgets. Engine thread; reference-counted
// node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessageServer : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessageServer* create(ChatMessageData* message) { return createKind<ChatMessageServer>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_CENTER; }

protected:
    friend class ChatMessage;
    ChatMessageServer() = default;
};
