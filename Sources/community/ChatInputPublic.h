// The input for a message to a public channel (global, language, fleet or admin),
// optionally quoting a message; after sending, the panel's list of that channel shows
// its newest message. Engine thread; node on the topmost node.
#pragma once

#include "community/ChatChannel.h"
#include "community/ChatInput.h"

class ChatMessageData;

class ChatInputPublic : public ChatInput {
public:
    static constexpr const char* kPlaceholder = "LS_CHAT_INPUT_PUBLIC_MESSAGE";

    // The new input on screen (the old one goes), or null with a default player name
    // or without a topmost node. `quote` may be null.
    static ChatInputPublic* create(ChatChannel channel, ChatMessageData* quote);

    std::string getDescription() const override;
    ChatChannel getChannel() const { return _channel; }
    void onTouchSend(const std::string& text) override;

protected:
    using ChatInput::init;
    virtual bool init(ChatChannel channel, ChatMessageData* quote);

private:
    friend class ChatInput;
    ChatInputPublic() = default;

    ChatChannel _channel = CHAT_CHANNEL_GLOBAL;
};
