// Another player's message in a chat list, on the left: the sender's avatar, a header
// with the staff mark, the name and the fleet, and the bubbles with their quote. Engine
// thread; reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessagePublic : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessagePublic* create(ChatMessageData* message) { return createKind<ChatMessagePublic>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_LEFT; }
    engine::Node* createContent() override;

protected:
    friend class ChatMessage;
    ChatMessagePublic() = default;
};
