// Another player's message in a chat list, on the left, under the sender's card. For
// now it only places itself; its bubbles come with the message widgets. Engine thread;
// reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessagePublic : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessagePublic* create(ChatMessageData* message) { return createKind<ChatMessagePublic>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_LEFT; }

protected:
    friend class ChatMessage;
    ChatMessagePublic() = default;
};
