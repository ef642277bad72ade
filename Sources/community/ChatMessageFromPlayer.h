// The player's own message in a chat list, on the right. For now it only places itself;
// its bubbles come with the message widgets. Engine thread; reference-counted node
// owned by its ChatScrollView.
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

protected:
    friend class ChatMessage;
    ChatMessageFromPlayer() = default;
};
