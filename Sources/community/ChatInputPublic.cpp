#include "community/ChatInputPublic.h"

ChatInputPublic* ChatInputPublic::create(ChatChannel channel, ChatMessageData* quote) {
    ChatInputPublic* input = openKind<ChatInputPublic>(quote);
    if (input) {
        input->_channel = channel;
    }
    return input;
}

std::string ChatInputPublic::getDescription() const { return "ChatInputPublic"; }
