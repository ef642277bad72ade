/*
 * Lays out a fleet invitation in three parts, the inviter, the fleet and the accept countdown,
 * with a dividing line between neighbours. init() keeps the ids and the key beside the displayed
 * data, and onConfirmTouch() hands them to the clan manager, so joining needs nothing but the
 * banner itself.
 */
#include "community/MenuInviteTopFleet.h"

#include "engine/Label.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <algorithm>

namespace {

const engine::Size kMinSize(300.0f, 50.0f);
const engine::Color3B kTint(253, 245, 193);
constexpr float kColumnSpacing = 4.0f;
constexpr float kTextWrap = 320.0f;

} // namespace

bool MenuInviteTopFleet::init(const std::string& inviteKey, int inviterID, const std::string& inviterName,
                              int inviterIcon, int inviterPaid, int clanID, const std::string& clanName, int clanIcon) {
    if (!MenuInviteTop::init(kBackground, kMinSize)) {
        return false;
    }
    // Comes after the base init, which is given the background's name and must have succeeded.
    getBackgroundNode()->setColor(kTint);
    _inviteKey = inviteKey;
    _inviterID = inviterID;
    _inviterName = inviterName;
    _inviterIcon = inviterIcon;
    _inviterPaid = inviterPaid;
    _clanID = clanID;
    _clanName = clanName;
    _clanIcon = clanIcon;

    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(kColumnSpacing);
    content->setReverseSortMode(true);
    content->setCascadeOpacityEnabled(true);
    engine::Node* row = createInviterRow(inviterIcon, inviterPaid, "LS_MEMBER_INVITED_YOU_INTO_CLAN", kTextWrap,
                                         inviterName, engine::Color4B(0, 0, 0, 255));
    engine::Node* fleet = createFleetIconAndName(clanIcon, clanName);
    const float width = std::max(row->getContentSize().width, fleet->getContentSize().width);
    engine::Label* countdown = createAcceptLabel();
    setCountdown(countdown, 0);
    content->addChild(row);
    content->addChild(createDelimiterLineHorizontalBlack(width));
    content->addChild(fleet);
    content->addChild(createDelimiterLineHorizontalBlack(width));
    content->addChild(countdown);
    showContent(content, kLifetime);
    return true;
}

void MenuInviteTopFleet::onConfirmTouch() {
    // Fleet, inviter and key have to come from the same invitation; init() stores them together.
    GamePlayer::getInstance()->getClanManager()->clanJoin(_clanID, _inviterID, _inviteKey, nullptr, {});
}
