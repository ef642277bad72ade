/*
 * Starts a member icon from the local account's picture and paid mark, then adds a tap that opens
 * the profile and a timer that passes the current picture to setIcon. The account is read anew on
 * each tick and tap, so no player pointer is kept.
 */
#include "ui/MenuPlayerIcon.h"

#include "community/MenuProfile.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"

#include <new>

MenuPlayerIcon* MenuPlayerIcon::create(float size) {
    auto* icon = new (std::nothrow) MenuPlayerIcon();
    if (icon && icon->init(size)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool MenuPlayerIcon::init(float size) {
    GamePlayer* player = GamePlayer::getInstance();
    if (!MenuMemberIcon::init(player->getIcon(), player->getPaid(), size)) {
        return false;
    }
    addTouchFunction([this](engine::Ref*) { openProfile(); });
    schedule([this](float) { updateIconBig(); }, kUpdateInterval, "updateIconBig");
    return true;
}

std::string MenuPlayerIcon::getDescription() const { return "MenuPlayerIcon"; }

void MenuPlayerIcon::updateIconBig() { setIcon(GamePlayer::getInstance()->getIcon()); }

void MenuPlayerIcon::openProfile() {
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    MenuProfile* profile = MenuProfile::create(GamePlayer::getInstance()->getPlayerID());
    // Without a topmost node or a profile the tap shows nothing.
    if (top && profile) {
        top->addChild(profile, kProfileZ);
    }
}
