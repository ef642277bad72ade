/*
 * Keeps two countdown rows, one for each state of the royal battle, and shows the one that fits.
 * readTimer() is the single place where _open is refreshed, and it returns the seconds for that
 * same state, so init() and updateTimer() call it before they look at _open. Taps rely on the
 * state stored by the last call.
 */
#include "screens/start/MenuModeOnlineButtonRoyal.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "server/GameServer.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBox.h"

#include <new>

namespace {

const engine::Color4B kGrey(128, 128, 128, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

MenuModeOnlineButtonRoyal* MenuModeOnlineButtonRoyal::create() {
    auto* button = new (std::nothrow) MenuModeOnlineButtonRoyal();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool MenuModeOnlineButtonRoyal::init() {
    if (!MenuModeOnlineButton::init(kImage)) {
        return false;
    }
    engine::Label* name = createSectionName("LS_MENU_MODE_ONLINE_ROYAL");
    name->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    name->setPositionNormalized(engine::Vec2(0.9f, 0.85f));
    addChild(name);
    const int seconds = readTimer();
    // Only the switch-off is done here. When the hour is open the state from the base init()
    // stands, so a join request still waiting keeps the button off.
    if (!_open) {
        setEnabled(false);
    }
    // Both rows start with the same seconds, though the figure belongs only to the visible one.
    // updateTimer() rewrites a row's text in the same tick that shows it.
    addChild(createSectionEndIn(seconds));
    addChild(createSectionOpenIn(seconds));
    _endInSection->setVisible(_open);
    _openInSection->setVisible(!_open);
    addChild(createSectionChampion());
    schedule([this](float) { updateTimer(); }, kTimerInterval, kTimerKey);
    addClickEventListener([this](engine::Ref*) { tapped(); });
    return true;
}

std::string MenuModeOnlineButtonRoyal::getDescription() const { return "MenuModeOnlineButtonRoyal"; }

int MenuModeOnlineButtonRoyal::readTimer() {
    const GameServer* server = GameServer::getInstance();
    _open = server->isRoyalBattleOpen();
    return _open ? server->getTimeToRoyalBattleEnd() : server->getTimeToRoyalBattleOpen();
}

engine::Node* MenuModeOnlineButtonRoyal::createSectionChampion() {
    MenuLayoutBox* column = MenuLayoutBox::create(MenuLayoutBox::Vertical, 0.0f);
    column->setReverseSortMode(true);
    column->setHAlign(MenuLayoutBox::HLeft);
    MenuLabelStyle::Style caption;
    caption.size = 16.0f;
    caption.colour = kGrey;
    column->addChild(MenuLabelStyle::createLabel(localized("LS_RB_CHAMPION"), caption));
    // The champion is read once, while the button is built; the timer does not refresh it, so a
    // new name appears with the next rebuild.
    const std::string& champion = GameServer::getInstance()->_royalChampion;
    MenuLabelStyle::Style name;
    name.size = 18.0f;
    column->addChild(
        MenuLabelStyle::createLabel(champion.empty() ? localized("LS_RB_CHAMPION_UNKNOWN") : champion, name));
    column->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Anchored at its left edge, the column grows to the right with a longer name.
    column->setPositionNormalized(engine::Vec2(0.25f, 0.5f));
    return column;
}

void MenuModeOnlineButtonRoyal::updateTimer() {
    const std::string time = Helper::SecondsToTimeString(readTimer());
    _openInSection->setVisible(!_open);
    _endInSection->setVisible(_open);
    if (_open) {
        _endInTimeLabel->setString(time);
        _endInSection->forceDoLayout();
        return;
    }
    _openInTimeLabel->setString(time);
    _openInSection->forceDoLayout();
    // Reached at every tick while the battle is closed, so the rebuild is asked for again until
    // the mode screen is on top to do it.
    setEnabled(false);
    resetTopModeScreen();
}

void MenuModeOnlineButtonRoyal::tapped() {
    // The base's update() can switch the button on after a reconnection without looking at the
    // royal hour, so the state is tested here too.
    if (_open) {
        joinBattle(kBattleType);
    }
}
