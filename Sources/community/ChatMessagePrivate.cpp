/*
 * Fills the frame from createFrame() with the sender's marks and name, the message bubbles and the
 * avatar; the bubbles stay white whatever the sender's paid value or status.
 */
#include "community/ChatMessagePrivate.h"

#include "community/ChatMessageData.h"
#include "ui/MenuLayoutBox.h"

std::string ChatMessagePrivate::getDescription() const { return "ChatMessagePrivate"; }

engine::Node* ChatMessagePrivate::createContent() {
    ChatMessageData* message = getMessage();
    const Frame frame = createFrame(5.0f, MenuLayoutBox::HLeft, true);
    // The row stands for the whole frame: once it is there, the column and header are used without
    // tests of their own.
    if (!frame.row) {
        return nullptr;
    }
    MenuLayoutBox* row = frame.row;
    MenuLayoutBox* column = frame.column;
    MenuLayoutBox* header = frame.header;
    const engine::Color3B white(255, 255, 255);
    if (message->getStatus() >= 1) {
        header->addChild(createNameBubble(localized("LS_CHAT_ADMIN_MARK"), "Roboto-Regular", kMarkFontSize,
                                          engine::Color4B(0, 0, 0, 255), white));
    }
    header->addChild(
        createNameBubble(message->getSender().getName(), "Roboto-Bold", kNameFontSize, getSenderNameColor(), white));
    header->addChild(createNameBubble(localized("LS_CHAT_PRIVATE_MARK"), "Roboto-Regular", kMarkFontSize,
                                      engine::Color4B(0, 0, 0, 255), kPrivateMarkColor));
    addBubblesMessage(column, white, true);
    // Added before the column, so the avatar comes first in the row; ChatMessageFromPlayerPrivate
    // uses the opposite order.
    row->addChild(createAvatar(message->getSender()));
    row->addChild(column);
    return row;
}
