// Another player's complaint in the admin channel, on the left: the sender's avatar,
// name and text, and the block of the reported message below. Engine thread;
// reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessageComplaint : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessageComplaint* create(ChatMessageData* message) { return createKind<ChatMessageComplaint>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_LEFT; }
    engine::Node* createContent() override;
    // The reported message is not a quote: a touch on it is on the complaint.
    bool isTouchOnQuote(const engine::Vec2&) const override { return false; }

protected:
    friend class ChatMessage;
    ChatMessageComplaint() = default;
};
