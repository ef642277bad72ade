// The input for a message to a public channel (global, language, fleet or admin),
// optionally quoting a message. For now it records its channel and quote; the edit
// box and sending come with the chat input. Engine thread; node on the topmost node.
#pragma once

#include "community/ChatChannel.h"
#include "community/ChatInput.h"

class ChatMessageData;

class ChatInputPublic : public ChatInput {
public:
    // The new input on screen (the old one goes), or null without a topmost node.
    static ChatInputPublic* create(ChatChannel channel, ChatMessageData* quote);

    std::string getDescription() const override;
    ChatChannel getChannel() const { return _channel; }

private:
    friend class ChatInput;
    ChatInputPublic() = default;

    ChatChannel _channel = CHAT_CHANNEL_GLOBAL;
};
