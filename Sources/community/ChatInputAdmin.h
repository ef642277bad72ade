// The input for a complaint to the moderators about a reported message. For now it
// records the reported message; the edit box and sending come with the chat input.
// Engine thread; node on the topmost node.
#pragma once

#include "community/ChatInput.h"

class ChatMessageData;

class ChatInputAdmin : public ChatInput {
public:
    // The new input on screen (the old one goes), or null without a topmost node or message.
    static ChatInputAdmin* create(ChatMessageData* reportedMessage);

    std::string getDescription() const override;
    ChatMessageData* getReportedMessage() const { return getQuote(); }

private:
    friend class ChatInput;
    ChatInputAdmin() = default;
};
