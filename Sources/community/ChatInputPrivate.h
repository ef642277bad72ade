// The input for a private message to one player, optionally quoting a message.
// For now it records the recipient and quote; the edit box and sending come with the
// chat input. Engine thread; node on the topmost node.
#pragma once

#include "community/ChatInput.h"

class ChatMessageData;

class ChatInputPrivate : public ChatInput {
public:
    // The new input on screen (the old one goes), or null without a topmost node.
    static ChatInputPrivate* create(int recipientPlayerID, ChatMessageData* quote);

    std::string getDescription() const override;
    int getRecipientPlayerID() const { return _recipientPlayerID; }

private:
    friend class ChatInput;
    ChatInputPrivate() = default;

    int _recipientPlayerID = 0;
};
