/*
 * Lays out another player's message in a frame: a header of marks, name and clan details, the
 * bubbles below it and the avatar beside them. One flag, worked out from the sender's paid value
 * and the message's status, sets the shade of the name bubble, the message bubbles and the clan
 * name alike.
 */
#include "community/ChatMessagePublic.h"

#include "community/ChatMessageData.h"
#include "engine/Label.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberClanRole.h"

namespace {

const engine::Color3B kBrightColor(255, 255, 255);
const engine::Color3B kPlainColor(200, 200, 200);
constexpr float kEmblemSize = 24.0f;
constexpr float kRoleSize = 32.0f;

} // namespace

std::string ChatMessagePublic::getDescription() const { return "ChatMessagePublic"; }

engine::Node* ChatMessagePublic::createContent() {
    ChatMessageData* message = getMessage();
    const ChatPlayer& sender = message->getSender();
    const Frame frame = createFrame(6.0f, MenuLayoutBox::HLeft, true);
    if (!frame.row) {
        return nullptr;
    }
    MenuLayoutBox* row = frame.row;
    MenuLayoutBox* column = frame.column;
    MenuLayoutBox* header = frame.header;
    const bool staff = message->getStatus() >= 1;
    // Paid 0 with status 0 gives the grey of 200; a nonzero paid value or a status from 1 gives
    // white. Only the status adds the staff mark.
    const bool bright = sender.getPaid() != 0 || staff;
    if (staff) {
        header->addChild(createNameBubble(localized("LS_CHAT_ADMIN_MARK"), "Roboto-Regular", kMarkFontSize,
                                          engine::Color4B(0, 0, 0, 255), engine::Color3B(255, 255, 255)));
    }
    header->addChild(createNameBubble(sender.getName(), "Roboto-Bold", kNameFontSize, getSenderNameColor(),
                                      bright ? kBrightColor : kPlainColor));
    // A card without a fleet carries no emblem (0, or -1 for an empty card).
    if (sender.getClanIcon() > 0) {
        // Just the emblem is optional in this branch: if it cannot be made, the role and the clan
        // name still follow.
        if (MenuMemberClanIcon* emblem = MenuMemberClanIcon::create(sender.getClanIcon(), kEmblemSize)) {
            emblem->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            header->addChild(emblem);
        }
        header->addChild(MenuMemberClanRole::create(static_cast<EClanRole>(sender.getClanRole()), kRoleSize));
        engine::Label* fleet =
            engine::Label::createWithSystemFont(sender.getClanName(), "Roboto-Regular", kMarkFontSize);
        // Text uses a darker plain shade than the bubbles, 128 against 200.
        fleet->setTextColor(bright ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(128, 128, 128, 255));
        header->addChild(fleet);
    }
    addBubblesMessage(column, bright ? kBrightColor : kPlainColor, true);
    // The avatar goes in ahead of the column, which puts it first in the row.
    row->addChild(createAvatar(sender));
    row->addChild(column);
    return row;
}
