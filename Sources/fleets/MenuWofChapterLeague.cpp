/*
 * Runs the join button and the choice of page for the leagues that fleets join by button. A
 * derived constructor adds its pages, the war page last, and then calls finishConstruction. After
 * that the timer and the join event keep the button current, and war events choose the page.
 */
#include "fleets/MenuWofChapterLeague.h"

#include "fleets/WofManager.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"

MenuWofChapterLeague::MenuWofChapterLeague(MenuWof* owner, engine::Node* node, ButtonToggle* toggle, EClanLeague league)
    : MenuWofChapter(owner, node, toggle, league) {}

void MenuWofChapterLeague::finishConstruction() {
    _btnJoin = dynamic_cast<ButtonSimple*>(findInTop("#button_join"));
    if (_btnJoin) {
        _btnJoin->addClickEventListener([this](engine::Ref* sender) { btnJoinTapped(sender); });
    }
    updateBtnJoin();
    selectDefaultPage();
}

void MenuWofChapterLeague::updateBtnJoin() {
    if (_btnJoin) {
        _btnJoin->setVisible(isJoinShownNow());
    }
}

void MenuWofChapterLeague::selectDefaultPage() {
    const bool war = WofManager::getInstance()->getWarLeague() == _league;
    // The war page is the last one: index 2 of Expert's three pages, 3 of Master's four.
    setCurrPage(war ? getPageCount() - 1 : 0);
}

void MenuWofChapterLeague::updateSecond(float dt) {
    MenuWofChapter::updateSecond(dt);
    updateBtnJoin();
}

void MenuWofChapterLeague::clanJoinedToLeague(int clanID, int senderID, EClanLeague league) {
    MenuWofChapter::clanJoinedToLeague(clanID, senderID, league);
    // Another fleet's joining does not alter the player's right to join, so the button is left
    // alone.
    if (clanID != 0 && clanID == GamePlayer::getInstance()->getClanManager()->getClanID()) {
        updateBtnJoin();
    }
    // Any fleet entering this league rebuilds the current page, even when it is not the player's.
    if (league == _league) {
        prepare();
    }
}

void MenuWofChapterLeague::wofWarChanged(const VariantMap& war, const std::string& reason, int) {
    // Other reasons leave the page the player has chosen; switching on each war update would keep
    // pulling them away from it.
    const bool switching = reason == "wofDeclareWar" || reason == "wofRejectWar" || reason == "wofCompleteWar";
    if (switching && WofManager::clanParticipatesInWar(GamePlayer::getInstance()->getClanManager()->getClanID(), war)) {
        selectDefaultPage();
    }
}
