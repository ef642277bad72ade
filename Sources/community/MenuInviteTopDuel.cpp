/*
 * Shows a duel invitation as a column of the inviter's row, a dividing line, the duel title and
 * the accept countdown. init() copies the invitation's data into the banner, because the key is
 * needed again when the player confirms. accept() is the guarded way in: it confirms through
 * onConfirmTouch() and then closes the banner.
 */
#include "community/MenuInviteTopDuel.h"

#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <algorithm>

namespace {

const engine::Size kMinSize(300.0f, 50.0f);
constexpr float kColumnSpacing = 4.0f;
constexpr float kTextWrap = 400.0f;

} // namespace

bool MenuInviteTopDuel::init(const std::string& inviteKey, int inviterID, const std::string& name, int icon, int paid,
                             int fleetID, const std::string& fleetName, int fleetIcon) {
    if (!MenuInviteTop::init(kBackground, kMinSize)) {
        return false;
    }
    // The fleet's id, name and icon are just kept for the getters; the content below draws none of
    // them.
    _inviteKey = inviteKey;
    _inviterID = inviterID;
    _name = name;
    _icon = icon;
    _paid = paid;
    _fleetID = fleetID;
    _fleetName = fleetName;
    _fleetIcon = fleetIcon;

    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(kColumnSpacing);
    content->setReverseSortMode(true);
    content->setCascadeOpacityEnabled(true);
    engine::Node* row =
        createInviterRow(icon, paid, "LS_ONLINE_INVITE_TO_PLAY", kTextWrap, name, engine::Color4B(255, 255, 255, 255));
    MenuLabelStyle::Style style;
    style.size = 32.0f;
    style.colour = engine::Color4B(253, 245, 193, 255);
    style.outline = false;
    style.shadow = engine::Size(2.0f, -2.0f);
    engine::Label* title = MenuLabelStyle::createLabel(
        LocalizationSystem::getInstance()->getLocalizedString("LS_MENU_MODE_ONLINE_DUEL"), style);
    engine::Label* countdown = createAcceptLabel();
    setCountdown(countdown, 0);
    content->addChild(row);
    // The line takes the wider of its neighbours: a row of 380 and a title of 300 give 380.
    content->addChild(
        createDelimiterLineHorizontalBlack(std::max(row->getContentSize().width, title->getContentSize().width)));
    content->addChild(title);
    content->addChild(countdown);
    showContent(content, kLifetime);
    return true;
}

void MenuInviteTopDuel::onConfirmTouch() {
    KVLog("Confirm join to duel with playerID[%d]", _inviterID);
    GameLogic::getInstance()->confirmDuelInvite(_inviteKey);
}

void MenuInviteTopDuel::accept() {
    // With touch disabled the call does nothing, so no key is sent and the banner isn't closed
    // from here.
    if (!isTouchEnabled()) {
        return;
    }
    onConfirmTouch();
    closeDown();
}
