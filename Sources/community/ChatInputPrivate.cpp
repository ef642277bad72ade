/*
 * Sends a private text to one player with the id of any quoted message, then scrolls a chat panel
 * list to its bottom. The set-up stores the recipient and the list's channel, and sending reads
 * both.
 */
#include "community/ChatInputPrivate.h"

#include "community/ChatChannel.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "server/GameServer.h"

ChatInputPrivate* ChatInputPrivate::create(int recipientPlayerID, ChatMessageData* quote) {
    return createKind<ChatInputPrivate>(recipientPlayerID, quote);
}

bool ChatInputPrivate::init(int recipientPlayerID, ChatMessageData* quote) {
    if (!ChatInput::init(kPlaceholder)) {
        return false;
    }
    addQuote(quote);
    _recipientPlayerID = recipientPlayerID;
    // Read once, so a later channel switch in the panel does not change which list scrolls.
    _shownChannel = ChatView::_instance ? ChatView::_instance->getShownChannel() : CHAT_CHANNEL_PRIVATE;
    return true;
}

std::string ChatInputPrivate::getDescription() const { return "ChatInputPrivate"; }

// The message reaches the list when the server pushes it back.
void ChatInputPrivate::onTouchSend(const std::string& text) {
    // Id 0 means no quote.
    GameServer::getInstance()->sendPrivateMessage(text, _recipientPlayerID,
                                                  getQuote() ? getQuote()->getMessageID() : 0);
    if (ChatView::_instance) {
        ChatView::_instance->scrollToBottom(_shownChannel);
    }
}
