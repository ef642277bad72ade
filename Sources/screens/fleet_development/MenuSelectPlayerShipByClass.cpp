#include "screens/fleet_development/MenuSelectPlayerShipByClass.h"

#include "engine/Director.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"

#include <new>

namespace {

const engine::Color4B kVeil(25, 25, 25, 128);

} // namespace

MenuSelectPlayerShipByClass* MenuSelectPlayerShipByClass::create(int shipClass) {
    auto* overlay = new (std::nothrow) MenuSelectPlayerShipByClass();
    if (overlay && overlay->init(shipClass)) {
        overlay->autorelease();
        return overlay;
    }
    delete overlay;
    return nullptr;
}

bool MenuSelectPlayerShipByClass::init(int shipClass) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kVeil, window.width, window.height)) {
        return false;
    }
    const VariantVector ships =
        GamePlayer::getInstance()->getPlayerBuiltFreeShipsByClass(static_cast<EShipClass>(shipClass), true);
    for (const Variant& ship : ships) {
        if (ship.getType() == Variant::Type::MAP) {
            _shipIDs.push_back(Helper::getMapInt(ship.asValueMap(), "ID"));
        }
    }
    return true;
}

std::string MenuSelectPlayerShipByClass::getDescription() const { return "MenuSelectPlayerShipByClass"; }

bool MenuSelectPlayerShipByClass::backButtonPressed() {
    btnCloseTapped();
    return true;
}

void MenuSelectPlayerShipByClass::btnShipTouched(int shipID) {
    KVLog("btnShipTouched shipID:%d", shipID);
    GamePlayer::getInstance()->setActiveShip(shipID);
    // The callback may outlive the overlay, which leaves its parent now.
    const std::function<void()> chosen = callback;
    btnCloseTapped();
    if (chosen) {
        chosen();
    }
}

void MenuSelectPlayerShipByClass::btnCloseTapped() { removeFromParentAndCleanup(true); }
