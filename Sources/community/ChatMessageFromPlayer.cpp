/*
 * Builds the content of the player's own message as one column, choosing a single colour for all
 * its bubbles and adding the reported message's block when there is a complaint.
 */
#include "community/ChatMessageFromPlayer.h"

#include "community/ChatMessageData.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

namespace {

const engine::Color3B kBrightColor(220, 255, 230);
const engine::Color3B kPlainColor(180, 180, 180);

} // namespace

std::string ChatMessageFromPlayer::getDescription() const { return "ChatMessageFromPlayer"; }

// ChatMessageFromPlayerPrivate also calls this and puts the returned column inside its own frame.
engine::Node* ChatMessageFromPlayer::createContent() {
    ChatMessageData* message = getMessage();
    auto* column = MenuLayoutBoxVerticalReverse::create(2.0f);
    if (!column) {
        return nullptr;
    }
    column->setHAlign(MenuLayoutBox::HRight);
    // Either condition is enough: paid 0 with status 1 gives the green, paid 0 with status 0 the
    // grey.
    const bool bright = message->getSender().getPaid() != 0 || message->getStatus() > 0;
    ChatMessageData* reported = message->getComplaint();
    addBubblesMessage(column, bright ? kBrightColor : kPlainColor, !reported);
    if (reported) {
        engine::Node* block = createComplaint(reported);
        column->addChild(block);
        setComplaintBlock(block);
    }
    return column;
}
