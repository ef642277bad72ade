/*
 * Wraps the column built by ChatMessageFromPlayer in a frame whose header and avatar show the
 * recipient, since the sender is the player.
 */
#include "community/ChatMessageFromPlayerPrivate.h"

#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "ui/MenuLayoutBox.h"

std::string ChatMessageFromPlayerPrivate::getDescription() const { return "ChatMessageFromPlayerPrivate"; }

engine::Node* ChatMessageFromPlayerPrivate::createContent() {
    const ChatPlayer& recipient = getMessage()->getRecipient();
    const Frame frame = createFrame(5.0f, MenuLayoutBox::HRight, true);
    if (!frame.row) {
        return nullptr;
    }
    MenuLayoutBox* row = frame.row;
    MenuLayoutBox* column = frame.column;
    MenuLayoutBox* header = frame.header;
    header->addChild(createNameBubble(localized("LS_CHAT_PRIVATE_MARK"), "Roboto-Regular", kMarkFontSize,
                                      engine::Color4B(0, 0, 0, 255), kPrivateMarkColor));
    header->addChild(createNameBubble(recipient.getName(), "Roboto-Bold", kNameFontSize,
                                      ChatMessageCache::getInstance()->getPlayerNameColor(recipient.getID()),
                                      engine::Color3B(255, 255, 255)));
    // The class name in the call is needed: createContent() is virtual, and an unqualified call
    // would run this method again without end.
    column->addChild(ChatMessageFromPlayer::createContent());
    row->addChild(column);
    // Added after the column, the reverse of ChatMessagePrivate, so the avatar lands on the
    // opposite side of the bubbles.
    row->addChild(createAvatar(recipient));
    return row;
}
