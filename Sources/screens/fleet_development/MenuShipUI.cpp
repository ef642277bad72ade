/*
 * Shows one ship of the account with its foam and a status text, and keeps that status current by
 * polling. On each timer tick updateState copies the ship's condition, fuel and remaining times
 * into fields, readShipStatus picks one status from them and from the fleets, and setShipStatus
 * touches the display only if it changed. The sprite and the label therefore have to exist before
 * the first updateState. Nothing here changes the account.
 */
#include "screens/fleet_development/MenuShipUI.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/PlatformHelper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr const char* kStatusFont = "Roboto-Bold";
constexpr float kStatusFontSize = 40.0f;
constexpr int kStatusOutline = 2;
const engine::Color4B kStatusColour(0, 0, 0, 255);
const engine::Color4B kStatusOutlineColour(255, 255, 255, 255);
const engine::Color3B kHeldColour(100, 100, 100);

GamePlayer* player() { return GamePlayer::getInstance(); }

// Times divide the progress of a page, so they are never below one second.
int atLeastOne(int seconds) { return seconds < 2 ? 1 : seconds; }

} // namespace

MenuShipUI* MenuShipUI::create(int shipID) {
    auto* page = new (std::nothrow) MenuShipUI();
    if (page && page->init(shipID)) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

// The status value is the index into the table, so the keys have to stay in the order of the
// ShipStatus values. The seven entries cover 0 to 6; a value below or above gives an empty string.
// The result is a key, not yet the text to show.
std::string MenuShipUI::shipStatusToString(ShipStatus status) {
    static const char* const kKeys[] = {"",
                                        "LS_UNDER_CONSTRUCTION",
                                        "LS_SHIP_RESTORING",
                                        "LS_SHIP_SUNKEN",
                                        "LS_SHIP_IN_MARAUDER_FLEET",
                                        "LS_SHIP_IN_DEFENDER_FLEET",
                                        "LS_SHIP_IN_GUARD_CWCITY"};
    const int index = static_cast<int>(status);
    if (index < 0 || index >= static_cast<int>(sizeof(kKeys) / sizeof(kKeys[0]))) {
        return std::string();
    }
    return kKeys[index];
}

MenuShipUI::~MenuShipUI() = default;

std::string MenuShipUI::getDescription() const { return "MenuShipUI"; }

bool MenuShipUI::init(int shipID) {
    if (!engine::Node::init()) {
        return false;
    }
    _shipID = shipID;
    const int shipType = player()->getPlayerShipType(shipID);
    // Read before the class and the restore time, which both come from this map. A map without a
    // class gives SHIP_CLASS_MAX.
    _shipData = Zarezaduv::getInstance()->getShipDataShort(shipType);
    _shipClass = static_cast<EShipClass>(Helper::getMapInt(_shipData, "Class", SHIP_CLASS_MAX));
    // A build time of 0, or a restore time missing from the data, becomes 1.
    _buildTime = atLeastOne(player()->getShipBuildTime(shipID));
    _restoreTime = atLeastOne(Helper::getMapInt(_shipData, "RestoreTime"));
    createShipSprite(shipType);
    _statusLabel = engine::Label::createWithSystemFont("", kStatusFont, kStatusFontSize);
    _statusLabel->setTextColor(kStatusColour);
    _statusLabel->enableOutline(kStatusOutlineColour, kStatusOutline);
    addChild(_statusLabel, 1);
    // The timer first fires after a full interval, so this call gives the page its right status at
    // once.
    updateState();
    schedule([this](float) { updateState(); }, kUpdateStateInterval, kUpdateStateKey);
    return true;
}

void MenuShipUI::createShipSprite(int shipType) {
    const std::string folder = Zarezaduv::getInstance()->getAssetShipUIFolder(shipType);
    _shipSprite = engine::Sprite::create(folder + "Image.png");
    // An empty sprite stands in for a missing picture, because the foam and setShipStatus use
    // _shipSprite without a null check.
    if (!_shipSprite) {
        _shipSprite = engine::Sprite::create();
    }
    _shipSprite->setRotation(kShipRotation);
    addChild(_shipSprite);
    addFoam(folder, shipType);
}

// The two foam pictures take turns, one shown while the other is hidden.
void MenuShipUI::addFoam(const std::string& folder, int shipType) {
    engine::Sprite* first = engine::Sprite::create(folder + "Foam01.png");
    engine::Sprite* second = engine::Sprite::create(folder + "Foam02.png");
    // The animation needs both pictures. If either is missing, none is added and the page carries
    // on without foam, after a log entry and an error dialog.
    if (!first || !second) {
        char text[96];
        std::snprintf(text, sizeof(text), "Foam texture not found for ship (TRVQ[%i])", shipType);
        KVLog("%s", text);
        PlatformHelper::showDialog("Error", text, {});
        return;
    }
    const engine::Size size = _shipSprite->getContentSize();
    for (engine::Sprite* foam : {first, second}) {
        foam->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        // As children of the ship, the foam sprites turn with its rotation and sit at its centre.
        _shipSprite->addChild(foam);
    }
    second->setVisible(false);
    // Both loops last two intervals and start together, so they stay in step. After one interval
    // the first picture hides and the second shows; after two they change back. The second starts
    // hidden to fit this.
    first->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kFoamInterval), engine::Hide::create(),
                                  engine::DelayTime::create(kFoamInterval), engine::Show::create()})));
    second->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kFoamInterval), engine::Show::create(),
                                  engine::DelayTime::create(kFoamInterval), engine::Hide::create()})));
}

// The fields have to be refreshed before readShipStatus, which decides from the stored times and
// condition rather than asking the account again.
void MenuShipUI::updateState() {
    GamePlayer* account = player();
    _condition = static_cast<float>(account->getShipConditionPercent(_shipID));
    _fuel = static_cast<float>(account->getShipFuelPercent(_shipID));
    // For a built ship the time left is set to 0 without asking for it, so it can never show as
    // under construction.
    _buildTimeLeft = account->isShipBuilt(_shipID) ? 0 : account->getShipTimeLeft(_shipID);
    _repairTimeLeft = account->getShipRepairTime(_shipID);
    setShipStatus(readShipStatus());
}

// The first that holds wins: a ship under construction may also be in no fleet, and a
// worn ship in a fleet shows the fleet.
ShipStatus MenuShipUI::readShipStatus() const {
    GamePlayer* account = player();
    const int slot = account->getSlot();
    // Times of 0 or below count as finished, here and for the repair below.
    if (_buildTimeLeft >= 1) {
        return SHIP_STATUS_UNDER_CONSTRUCTION;
    }
    if (_repairTimeLeft >= 1) {
        return SHIP_STATUS_RESTORING;
    }
    if (account->isMarauderShip(slot, _shipID)) {
        return SHIP_STATUS_IN_MARAUDER_FLEET;
    }
    if (account->isDefenderShip(slot, _shipID)) {
        return SHIP_STATUS_IN_DEFENDER_FLEET;
    }
    if (ConquerManager::getInstance()->isCityDefenderPlayerShip(_shipID)) {
        return SHIP_STATUS_IN_GUARD_CWCITY;
    }
    // Reached only by a ship that is neither being built or repaired nor in a fleet or city guard,
    // so a low condition shows as sunken only then.
    if (_condition < kSunkenConditionPercent) {
        return SHIP_STATUS_SUNKEN;
    }
    return SHIP_STATUS_NONE;
}

void MenuShipUI::setShipStatus(ShipStatus status) {
    // A new page starts at none with an empty label and a bright ship.
    if (status == _shipStatus) {
        // Most ticks end here, which spares the label from being set again with the same text.
        return;
    }
    _shipStatus = status;
    _statusLabel->setString(LocalizationSystem::getInstance()->getLocalizedString(shipStatusToString(status)));
    // Every status other than none dims the ship: it becomes partly transparent and is tinted dark
    // grey, so that the status text stands out. Returning to none restores full opacity and the
    // picture's own colours.
    const bool held = status != SHIP_STATUS_NONE;
    _shipSprite->setOpacity(held ? kHeldOpacity : 255);
    _shipSprite->setColor(held ? kHeldColour : engine::Color3B(255, 255, 255));
}
