// Another player's complaint in the admin channel: the complaint with the reported
// message below it, on the left. For now it only places itself; its bubbles come with
// the message widgets. Engine thread; reference-counted node owned by its
// ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

class ChatMessageComplaint : public ChatMessage {
public:
    // Autoreleased, or null without a message.
    static ChatMessageComplaint* create(ChatMessageData* message) { return createKind<ChatMessageComplaint>(message); }

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_LEFT; }

protected:
    friend class ChatMessage;
    ChatMessageComplaint() = default;
};
