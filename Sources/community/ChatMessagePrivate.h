// A private message to the player in a chat list, on the left: the sender's avatar, a
// header with the staff mark, the name and the private mark, and white bubbles with
// their quote. Engine thread; reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessagePrivate : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessagePrivate* create(ChatMessageData* message) { return createKind<ChatMessagePrivate>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_LEFT; }
    engine::Node* createContent() override;

protected:
    friend class ChatMessage;
    ChatMessagePrivate() = default;
};
