// A private message to the player in a chat list, on the left. For now it only places
// itself; its bubbles come with the message widgets. Engine thread; reference-counted
// node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessagePrivate : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessagePrivate* create(ChatMessageData* message) { return createKind<ChatMessagePrivate>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_LEFT; }

protected:
    friend class ChatMessage;
    ChatMessagePrivate() = default;
};
