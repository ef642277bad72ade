// The input for a private message to one player, optionally quoting a message. It
// remembers the channel the chat panel showed when it opened, whose list shows its
// newest message after sending. Engine thread; node on the topmost node.
#pragma once

#include "community/ChatInput.h"

class ChatMessageData;

class ChatInputPrivate : public ChatInput {
public:
    static constexpr const char* kPlaceholder = "LS_CHAT_INPUT_PRIVATE_MESSAGE";

    // The new input on screen (the old one goes), or null with a default player name
    // or without a topmost node. `quote` may be null.
    static ChatInputPrivate* create(int recipientPlayerID, ChatMessageData* quote);

    std::string getDescription() const override;
    int getRecipientPlayerID() const { return _recipientPlayerID; }
    // The panel's shown channel at opening (the private one without a panel).
    int getShownChannel() const { return _shownChannel; }
    void onTouchSend(const std::string& text) override;

protected:
    using ChatInput::init;
    virtual bool init(int recipientPlayerID, ChatMessageData* quote);

private:
    friend class ChatInput;
    ChatInputPrivate() = default;

    int _shownChannel = 0;
    int _recipientPlayerID = 0;
};
