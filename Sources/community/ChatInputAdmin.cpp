#include "community/ChatInputAdmin.h"

ChatInputAdmin* ChatInputAdmin::create(ChatMessageData* reportedMessage) {
    if (!reportedMessage) {
        return nullptr;
    }
    ChatInputAdmin* input = openKind<ChatInputAdmin>(reportedMessage);
    return input;
}

std::string ChatInputAdmin::getDescription() const { return "ChatInputAdmin"; }
