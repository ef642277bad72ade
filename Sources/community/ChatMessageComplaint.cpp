/*
 * Builds the row of a complaint: the avatar goes in before the column, which takes the name
 * bubble, the text bubbles and then the reported message. A null return means the frame gave no
 * row, and nothing has been added by then.
 */
#include "community/ChatMessageComplaint.h"

#include "community/ChatMessageData.h"
#include "ui/MenuLayoutBox.h"

std::string ChatMessageComplaint::getDescription() const { return "ChatMessageComplaint"; }

engine::Node* ChatMessageComplaint::createContent() {
    ChatMessageData* message = getMessage();
    const Frame frame = createFrame(5.0f, MenuLayoutBox::HLeft, false);
    if (!frame.row) {
        return nullptr;
    }
    MenuLayoutBox* row = frame.row;
    MenuLayoutBox* column = frame.column;
    const engine::Color3B white(255, 255, 255);
    column->addChild(
        createNameBubble(message->getSender().getName(), "Roboto-Bold", kNameFontSize, getSenderNameColor(), white));
    addBubblesMessage(column, white, false);
    // getComplaint() picks the reported message out of the quote. The block is registered only
    // after it has joined the column, so a complaint without a block registers none.
    if (engine::Node* block = createComplaint(message->getComplaint())) {
        column->addChild(block);
        setComplaintBlock(block);
    }
    row->addChild(createAvatar(message->getSender()));
    row->addChild(column);
    return row;
}
