/*
 * Adds a ship check and an optional royal countdown to the base button. init() picks either the
 * level lock or the start-in box, then starts the countdown if asked to. A tap passes the ship
 * test in tapped() before the base's joinBattle() makes its own check. The timer works on the
 * section that addRoyalTimer() creates, so it is scheduled only after that.
 */
#include "screens/start/MenuModeOnlineButtonExpert.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/MenuLayoutBox.h"

#include <new>

namespace {

constexpr int kLockLevel = 15;
constexpr int kStartInSeconds = 60;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

MenuModeOnlineButtonExpert* MenuModeOnlineButtonExpert::create(bool showRoyalTimer) {
    auto* button = new (std::nothrow) MenuModeOnlineButtonExpert();
    if (button && button->init(showRoyalTimer)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool MenuModeOnlineButtonExpert::init(bool showRoyalTimer) {
    if (!MenuModeOnlineButton::init(kImage)) {
        return false;
    }
    _showRoyalTimer = showRoyalTimer;
    addChild(createSectionName("LS_MENU_MODE_ONLINE_BEGINNER"));
    // Lock and start-in box exclude each other: at level 14 the lock is added, from 15 on the
    // start-in box is.
    if (!createSectionLevelLock(kLockLevel, engine::Vec2(0.5f, 0.3f))) {
        addChild(createSectionStartIn(kStartInSeconds));
    }
    if (_showRoyalTimer) {
        addRoyalTimer();
    }
    addClickEventListener([this](engine::Ref*) { tapped(); });
    return true;
}

std::string MenuModeOnlineButtonExpert::getDescription() const { return "MenuModeOnlineButtonExpert"; }

// Both class and grade must fit: a destroyer of grade 3 passes, one of grade 4 does not, and a
// class not listed here fails at any grade.
bool MenuModeOnlineButtonExpert::isBeginnerShip(int shipType) {
    Zarezaduv* data = Zarezaduv::getInstance();
    switch (data->getShipClass(shipType)) {
    case SHIP_CLASS_DD:
    case SHIP_CLASS_CL:
    case SHIP_CLASS_CA:
    case SHIP_CLASS_DD_VARIANT:
    case SHIP_CLASS_CL_VARIANT:
    case SHIP_CLASS_CA_VARIANT:
        return data->getShipGrade(shipType) < kMaxGradeExclusive;
    default:
        return false;
    }
}

// The countdown tells how long until the royal hour opens; it is the opens-in
// section, so it never reads "open" while the royal battle is closed.
void MenuModeOnlineButtonExpert::addRoyalTimer() {
    const GameServer* server = GameServer::getInstance();
    MenuLayoutBox* section = createSectionOpenIn(server->getTimeToRoyalBattleOpen());
    // Moves the row from the base's lower right corner to the upper right one.
    section->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    section->setPositionNormalized(engine::Vec2(0.95f, 0.95f));
    addChild(section);
    // The hour may already be open at creation. The button is then off at once, and the first tick
    // asks for the rebuild.
    if (server->isRoyalBattleOpen()) {
        section->setVisible(false);
        setEnabled(false);
    }
    schedule([this](float) { updateTimer(); }, kTimerInterval, kTimerKey);
}

void MenuModeOnlineButtonExpert::updateTimer() {
    const GameServer* server = GameServer::getInstance();
    const bool open = server->isRoyalBattleOpen();
    _openInSection->setVisible(!open);
    if (!open) {
        _openInTimeLabel->setString(Helper::SecondsToTimeString(server->getTimeToRoyalBattleOpen()));
        // The new time can differ in width from the old one, so the row is laid out again.
        _openInSection->forceDoLayout();
        return;
    }
    // While the hour is open this repeats at each tick until the mode screen is on top and
    // rebuilds, which also undoes a switch-on by a reconnection in between.
    setEnabled(false);
    resetTopModeScreen();
}

void MenuModeOnlineButtonExpert::tapped() {
    GamePlayer* player = GamePlayer::getInstance();
    // The type is derived from the active ship's ID. An unfit ship ends here with a message,
    // before any join request.
    if (!isBeginnerShip(player->getPlayerShipType(player->getActiveShipID()))) {
        GameLogic::getInstance()->showMenuMessage(localized("LS_BEGINNER_SHIP_REQUIRED"), localized("LS_ATTENTION"), {},
                                                  {}, true);
        return;
    }
    joinBattle(kBattleType);
}
