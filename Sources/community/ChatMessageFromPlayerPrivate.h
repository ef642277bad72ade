// The player's own private message in a chat list, on the right: the private mark and
// the recipient's name above the bubbles, the recipient's avatar beside them. Engine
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
    engine::Node* createContent() override;

protected:
    friend class ChatMessage;
    ChatMessageFromPlayerPrivate() = default;
};
