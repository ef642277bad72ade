/*
 * Sends a text to the channel fixed at set-up, with the id of any quoted message, and then scrolls
 * that channel's list if a chat panel exists.
 */
#include "community/ChatInputPublic.h"

#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "server/GameServer.h"

ChatInputPublic* ChatInputPublic::create(ChatChannel channel, ChatMessageData* quote) {
    return createKind<ChatInputPublic>(channel, quote);
}

bool ChatInputPublic::init(ChatChannel channel, ChatMessageData* quote) {
    if (!ChatInput::init(kPlaceholder)) {
        return false;
    }
    addQuote(quote);
    _channel = channel;
    return true;
}

std::string ChatInputPublic::getDescription() const { return "ChatInputPublic"; }

// The message reaches the list when the server pushes it back.
void ChatInputPublic::onTouchSend(const std::string& text) {
    // A missing quote goes out as id 0; the send itself does not depend on the panel.
    GameServer::getInstance()->sendChatMessage(_channel, text, getQuote() ? getQuote()->getMessageID() : 0);
    if (ChatView::_instance) {
        ChatView::_instance->scrollToBottom(_channel);
    }
}
