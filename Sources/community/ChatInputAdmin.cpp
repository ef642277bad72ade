/*
 * Sends a complaint typed about a reported message to the admin channel, together with that
 * message's id taken from the quote held by the base class.
 */
#include "community/ChatInputAdmin.h"

#include "community/ChatChannel.h"
#include "community/ChatMessageData.h"
#include "server/GameServer.h"

ChatInputAdmin* ChatInputAdmin::create(ChatMessageData* reportedMessage) {
    if (!reportedMessage) {
        return nullptr;
    }
    return createKind<ChatInputAdmin>(reportedMessage);
}

bool ChatInputAdmin::init(ChatMessageData* reportedMessage) {
    if (!ChatInput::init(kPlaceholder)) {
        return false;
    }
    // The quote row needs the layout box that the base init builds.
    addQuote(reportedMessage);
    return true;
}

std::string ChatInputAdmin::getDescription() const { return "ChatInputAdmin"; }

void ChatInputAdmin::onTouchSend(const std::string& text) {
    const int reportedID = getQuote() ? getQuote()->getMessageID() : 0;
    GameServer::getInstance()->sendChatMessage(CHAT_CHANNEL_ADMIN, text, reportedID);
}
