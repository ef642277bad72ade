// The player's own message in a chat list, on the right: its bubbles (green for a paying
// player or staff, else grey) and, for a complaint, the block of the reported message.
// Engine thread; reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessageFromPlayer : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessageFromPlayer* create(ChatMessageData* message) {
        return createKind<ChatMessageFromPlayer>(message);
    }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_RIGHT; }
    engine::Node* createContent() override;

protected:
    friend class ChatMessage;
    ChatMessageFromPlayer() = default;
};
