// The player's own private message in a chat list, on the right, with its recipient.
// For now it only places itself; its bubbles come with the message widgets. Engine
// thread; reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessageFromPlayer.h"

class ChatMessageFromPlayerPrivate : public ChatMessageFromPlayer {
public:
    // Autoreleased, or null without a message.
    static ChatMessageFromPlayerPrivate* create(ChatMessageData* message) {
        return createKind<ChatMessageFromPlayerPrivate>(message);
    }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_RIGHT; }

protected:
    friend class ChatMessage;
    ChatMessageFromPlayerPrivate() = default;
};
