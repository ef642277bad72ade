/*
 * Keeps the name and fleet line in step with the local account by polling. init builds the base
 * content from the current values and starts a short one-off delay that leads into a repeating
 * timer. updateName compares the account with what is shown and replaces only the part that
 * differs.
 */
#include "ui/MenuPlayerName.h"

#include "engine/Label.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

#include <new>

MenuPlayerName* MenuPlayerName::create() {
    auto* box = new (std::nothrow) MenuPlayerName();
    if (box && box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool MenuPlayerName::init() {
    GamePlayer* player = GamePlayer::getInstance();
    ClanManager* clan = player->getClanManager();
    if (!MenuMemberName::init(player->getName(), clan ? clan->getClanIcon() : 0,
                              static_cast<EClanRole>(player->getClanRole()), clan ? clan->getClanName() : "")) {
        return false;
    }
    // The first check comes after 0.5 s and itself starts the 2 s timer, so later checks fall near
    // 2.5 s, 4.5 s and so on.
    scheduleOnce(
        [this](float) {
            updateName();
            schedule([this](float) { updateName(); }, kUpdateInterval, "updateName");
        },
        kFirstUpdateDelay, "updateNameFirst");
    return true;
}

std::string MenuPlayerName::getDescription() const { return "MenuPlayerName"; }

void MenuPlayerName::updateName() {
    GamePlayer* player = GamePlayer::getInstance();
    if (_nameLabel->getString() != player->getName()) {
        _nameLabel->setString(player->getName());
        forceDoLayout();
    }
    ClanManager* clan = player->getClanManager();
    const int clanIcon = clan ? clan->getClanIcon() : 0;
    const std::string clanName = clan ? clan->getClanName() : "";
    // _clanIcon and _clanName describe the line on screen, so equal values mean there is nothing
    // to rebuild.
    if (clanIcon == _clanIcon && clanName == _clanName) {
        return;
    }
    if (engine::Node* old = getChildByName(kClanChildName)) {
        removeChild(old);
    }
    // Stored even when no new line can be built; otherwise every later tick would see a difference
    // and try again.
    _clanIcon = clanIcon;
    _clanName = clanName;
    if (engine::Node* line = createClanContent(clanIcon, _clanRole, clanName)) {
        // The child name lets the next change find and remove this line.
        addChild(line, kClanZ, kClanChildName);
    }
    if (auto* box = dynamic_cast<MenuLayoutBox*>(getParent())) {
        box->forceDoLayout();
    }
}
