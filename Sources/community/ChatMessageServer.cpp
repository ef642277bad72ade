/*
 * Stacks a server notice: a bubble with the localised server name, then the message's own bubbles.
 * Without a column it returns null before any bubble is made.
 */
#include "community/ChatMessageServer.h"

#include "ui/MenuLayoutBoxVerticalReverse.h"

std::string ChatMessageServer::getDescription() const { return "ChatMessageServer"; }

engine::Node* ChatMessageServer::createContent() {
    auto* column = MenuLayoutBoxVerticalReverse::create(5.0f);
    if (!column) {
        return nullptr;
    }
    column->addChild(createNameBubble(localized("LS_CHAT_SENDER_SERVER"), "Roboto-Bold", kNameFontSize,
                                      engine::Color4B(255, 100, 100, 255), engine::Color3B(255, 255, 255)));
    addBubblesMessage(column, engine::Color3B(255, 255, 255), false);
    return column;
}
