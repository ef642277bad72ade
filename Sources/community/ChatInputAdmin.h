// The input for a complaint to the moderators about a reported message: whatever the
// panel shows, it goes to the admin channel with the reported message as its quote.
// Engine thread; node on the topmost node.
#pragma once

#include "community/ChatInput.h"

class ChatMessageData;

class ChatInputAdmin : public ChatInput {
public:
    static constexpr const char* kPlaceholder = "LS_CHAT_INPUT_ABUSE_REASON";

    // The new input on screen (the old one goes), or null without a message, with a
    // default player name or without a topmost node.
    static ChatInputAdmin* create(ChatMessageData* reportedMessage);

    std::string getDescription() const override;
    ChatMessageData* getReportedMessage() const { return getQuote(); }
    void onTouchSend(const std::string& text) override;

protected:
    using ChatInput::init;
    virtual bool init(ChatMessageData* reportedMessage);

private:
    friend class ChatInput;
    ChatInputAdmin() = default;
};
