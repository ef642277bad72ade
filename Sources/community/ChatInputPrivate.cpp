#include "community/ChatInputPrivate.h"

ChatInputPrivate* ChatInputPrivate::create(int recipientPlayerID, ChatMessageData* quote) {
    ChatInputPrivate* input = openKind<ChatInputPrivate>(quote);
    if (input) {
        input->_recipientPlayerID = recipientPlayerID;
    }
    return input;
}

std::string ChatInputPrivate::getDescription() const { return "ChatInputPrivate"; }
