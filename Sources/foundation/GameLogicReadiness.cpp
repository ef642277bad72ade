// The readiness of a ship before it goes into a battle, and the popups that repair or
// refuel one ship or all of them, or finish a running repair for gold. The account
// sends the commands; the controller owns the replies it waits for.
#include "foundation/GameLogic.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "server/GameServer.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceLayout.h"
#include "ui/MenuSimple.h"

namespace {

constexpr float kRepairingBoxWidth = 520.0f;
constexpr float kRepairingBoxHeight = 200.0f;
constexpr float kRepairingTextWidth = 500.0f;
constexpr float kFinishButtonHeight = 50.0f;
constexpr float kInfoSpacing = 40.0f;
constexpr float kInfoTextWidth = 480.0f;
constexpr float kInfoFontSize = 28.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

GamePlayer* player() { return GamePlayer::getInstance(); }

// The icon beside the explanation of a price popup. A missing frame leaves the text alone.
engine::Node* createServiceInfo(const std::string& icon, const std::string& textKey) {
    MenuLayoutBox* box = MenuLayoutBox::create(MenuLayoutBox::Horizontal, kInfoSpacing);
    if (!box) {
        return nullptr;
    }
    // The icon comes out of the shared frame cache, so the popup methods below call
    // loadServiceAtlas() before they build this row.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(icon)) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(icon)) {
            sprite->setName("ICON");
            box->addChild(sprite);
        }
    }
    engine::Label* text = engine::Label::createWithSystemFont(
        localized(textKey), "Roboto-Regular", kInfoFontSize, engine::Size(kInfoTextWidth, 0.0f),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    if (text) {
        text->setTextColor(engine::Color4B(0, 0, 0, 255));
        text->setName("TEXT");
        box->addChild(text);
    }
    // Either child may be absent: the caller gets the box with whatever could be made, and null
    // only when the box itself failed.
    return box;
}

} // namespace

// ---- Checks.

ShipValidationState GameLogic::checkShipValid(const VariantMap& ship) {
    // The tests run from the most basic obstacle down and the first match wins, so an unbuilt ship
    // is reported as NotBuilt whatever its fuel. When no test matches, the state keeps the code it
    // was constructed with.
    ShipValidationState state;
    if (!Helper::getMapBool(ship, "Built")) {
        state.code = ShipValidationState::NotBuilt;
    } else if (GameServer::getInstance()->getServerSeconds() <
               static_cast<int64_t>(Helper::getMapInt(ship, "RepairStartTime")) +
                   Helper::getMapInt(ship, "RepairTime")) {
        // The repair ends at start plus length, in server seconds: with a start of 1000 and a
        // length of 300 the ship is repairing at 1299 and passes on to the condition test at 1300.
        // The start is widened to 64 bits first so that the sum cannot overflow an int.
        state.code = ShipValidationState::Repairing;
    } else if (Helper::getMapInt(ship, "Condition") < kMinConditionPercent) {
        // The limit itself is good enough: 19 percent is low, 20 passes. Fuel below works the same
        // way, with 4 low and 5 passing.
        state.code = ShipValidationState::LowCondition;
    } else if (Helper::getMapInt(ship, "Fuel") < kMinFuelPercent) {
        state.code = ShipValidationState::LowFuel;
    }
    return state;
}

std::string GameLogic::getShipValidText(ShipValidationState state) {
    switch (state.code) {
    case ShipValidationState::NotBuilt:
        return localized("LS_UNDER_CONSTRUCTION");
    case ShipValidationState::Repairing:
        return localized("LS_SHIP_RESTORING");
    case ShipValidationState::LowCondition:
        return localized("LS_LOW_CONDITION");
    case ShipValidationState::LowFuel:
        return localized("LS_LOW_FUEL");
    // Every code without a text of its own ends here, which is how a ready ship gets the empty
    // string.
    default:
        return std::string();
    }
}

bool GameLogic::checkShipServiceEnabled(int shipID, bool show) {
    // Only exactly 0 means unlocked; any other value blocks the ship and is printed as the time
    // left.
    const int seconds = player()->getShipTimeToServiceUnlock(shipID);
    if (seconds == 0) {
        return true;
    }
    if (show) {
        // The method is static, so it reaches the message box through getInstance(). The last
        // argument keeps the message up across a change of scene.
        getInstance()->showMenuMessage(localized("LS_SHIP_SERVICE_UNVAILABLE") + " " +
                                           Helper::SecondsToTimeString(seconds),
                                       localized("LS_SHIP_SERVICE"), {}, {}, true);
    }
    return false;
}

bool GameLogic::checkShipConditionAndFuel(int shipID, bool show) {
    // The lock is tested first because neither a repair nor a refuel can be offered while it runs.
    // With `show` set it has already told the player, so nothing more is raised here.
    if (!checkShipServiceEnabled(shipID, show)) {
        return false;
    }
    GamePlayer* account = player();
    // Repair comes before fuel, and one call raises at most one popup. A ship at 15 percent
    // condition and 3 percent fuel gets the repair popup; the reply to that repair calls this
    // method again, which then offers the refuel.
    if (account->isShipRepaired(shipID) && account->getShipConditionPercent(shipID) >= kMinConditionPercent) {
        if (account->getShipFuelPercent(shipID) >= kMinFuelPercent) {
            return true;
        }
        if (show) {
            getInstance()->showShipRefuelPopup(shipID);
        }
        return false;
    }
    if (show) {
        getInstance()->showShipRepairPopup(shipID);
    }
    return false;
}

// ---- Popups.

namespace {

// Puts a popup on the topmost node in place of the one of its name; false when there
// is nowhere to show it.
bool showPopup(engine::Node* popup, const char* name) {
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    // A popup whose create() failed arrives here as null, so callers may pass the result on
    // unchecked.
    if (!top || !popup) {
        KVLog("GameLogic::showPopup() -> cannot show [%s]", name);
        return false;
    }
    // The single-ship and all-ships popups of a kind share one name, so opening either replaces
    // the other.
    top->removeChildByName(name);
    top->addChild(popup, GameLogic::kOverlayZ, name);
    return true;
}

void loadServiceAtlas() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(GameLogic::kServicePopupAtlas);
}

void showFullMessage(const char* name, const std::string& titleKey, const std::string& textKey) {
    MenuMessage* message = MenuMessage::create(titleKey, textKey, "LS_OK", {});
    // The message is touched again only once it has been attached to the topmost node.
    if (message && showPopup(message, name)) {
        message->setKeepAcrossScenes(true);
    }
}

} // namespace

void GameLogic::showShipRepairPopup(int shipID) {
    // The lock is checked again here because this method is public and can be called without
    // checkShipConditionAndFuel(). Ship 0 is ignored silently.
    if (shipID == 0 || !checkShipServiceEnabled(shipID, true)) {
        return;
    }
    loadServiceAtlas();
    const int repairLeft = player()->getShipRepairTime(shipID);
    // There are three outcomes: a running repair offers to finish it for gold, a cost below 1 says
    // there is nothing to restore, and anything else offers the repair for steel.
    if (repairLeft > 0) {
        MenuSimple* box = MenuSimple::create(engine::Size(kRepairingBoxWidth, kRepairingBoxHeight));
        if (!box) {
            return;
        }
        box->setLayerDarkEnabled(true);
        box->createHeaderWithText("LS_SHIP_UNAVAILABLE");
        box->createContentWithText("LS_SHIP_REPAIRING", engine::Size(kRepairingTextWidth, 0.0f));
        // The price is worked out once, from the seconds left when the box opens;
        // finishShipRepair() is given the ship but not this amount.
        ButtonPriceWhite* finish = ButtonPriceWhite::create(localized("LS_FINISH"), RESOURCE_GOLD,
                                                            Zarezaduv::getInstance()->timeToGold(repairLeft));
        if (finish) {
            finish->setScale9Enabled(true);
            finish->setContentSize(engine::Size(finish->getContentSize().width, kFinishButtonHeight));
            finish->addClickEventListener([this, box, shipID](engine::Ref*) {
                box->close();
                player()->finishShipRepair(shipID, this, [shipID](const VariantMap&) {
                    // Going on only when the ship is really repaired keeps an unsuccessful finish
                    // from bringing the same box straight back.
                    if (player()->isShipRepaired(shipID)) {
                        checkShipConditionAndFuel(shipID, true);
                    }
                });
            });
            box->addBottom(finish, 1);
        }
        showPopup(box, kRepairPopupName);
        return;
    }
    const int cost = player()->getRepairCostForShip(shipID);
    if (cost < 1) {
        showFullMessage(kRepairPopupName, "LS_SHIP_RESTORE_TITLE", "LS_SHIP_RESTORE_OK");
        return;
    }
    MenuPriceLayout* popup = MenuPriceLayout::create(
        "LS_SHIP_RESTORE_TITLE", createServiceInfo("menu_eq_icon_repair.png", "LS_SHIP_RESTORE_INFO"),
        "LS_SHIP_RESTORE", RESOURCE_STEEL, cost, [this, shipID](engine::Node*) {
            // The cost may have changed while the popup was open.
            player()->repairShip(shipID, player()->getRepairCostForShip(shipID), this,
                                 [this, shipID](const VariantMap&) {
                                     // With the shipyard on top the follow-up check is skipped, so
                                     // no refuel popup appears over it. An empty layer stack gives
                                     // null, which counts as not being in the shipyard.
                                     if (dynamic_cast<MenuShipyard*>(getTopSceneLayer()) == nullptr) {
                                         checkShipConditionAndFuel(shipID, true);
                                     }
                                 });
        });
    showPopup(popup, kRepairPopupName);
}

void GameLogic::showShipRefuelPopup(int shipID) {
    if (shipID == 0 || !checkShipServiceEnabled(shipID, true)) {
        return;
    }
    loadServiceAtlas();
    const int cost = player()->getRefuelCostForShip(shipID);
    if (cost < 1) {
        showFullMessage(kRefuelPopupName, "LS_SHIP_REFUEL_TITLE", "LS_SHIP_REFUEL_FULL");
        return;
    }
    MenuPriceLayout* popup = MenuPriceLayout::create(
        "LS_SHIP_REFUEL_TITLE", createServiceInfo("menu_eq_icon_refuel.png", "LS_SHIP_REFUEL_INFO"), "LS_SHIP_REFUEL",
        RESOURCE_FUEL, cost, [this, shipID](engine::Node*) {
            // The cost is asked for again at the press, as for the repair, so the amount sent can
            // differ from the one displayed.
            player()->refuelShip(shipID, player()->getRefuelCostForShip(shipID), this, [shipID](const VariantMap&) {
                // Without this test, refuelling a ship that still needs repair would lead straight
                // into the repair popup.
                if (player()->isShipRepaired(shipID)) {
                    checkShipConditionAndFuel(shipID, true);
                }
            });
        });
    showPopup(popup, kRefuelPopupName);
}

void GameLogic::showAllShipsRepairPopup() {
    const int total = player()->getRepairCostForAllServiceEnabledShips();
    // A small total ends the call without any message: 9 shows nothing, 10 shows the popup.
    if (total < kMinAllShipsCost) {
        return;
    }
    loadServiceAtlas();
    // Unlike the single-ship popup, confirming sends no amount and starts no readiness check
    // afterwards.
    MenuPriceLayout* popup = MenuPriceLayout::create(
        "LS_SHIP_RESTORE_TITLE", createServiceInfo("menu_repair_all.png", "LS_ALL_SHIPS_REPAIR_INFO"),
        "LS_SHIP_RESTORE", RESOURCE_STEEL, total, [](engine::Node*) { player()->repairAllShips(); });
    showPopup(popup, kRepairPopupName);
}

void GameLogic::showAllShipsRefuelPopup() {
    // This follows the all-ships repair step for step, with fuel as the resource and the refuel
    // popup's name, so it can stand beside an open repair popup.
    const int total = player()->getRefuelCostForAllServiceEnabledShips();
    if (total < kMinAllShipsCost) {
        return;
    }
    loadServiceAtlas();
    MenuPriceLayout* popup = MenuPriceLayout::create(
        "LS_ALL_SHIPS_REFUEL_TITLE", createServiceInfo("menu_refuel_all_button.png", "LS_ALL_SHIPS_REFUEL_INFO"),
        "LS_ALL_SHIPS_REFUEL_BUTTON", RESOURCE_FUEL, total, [](engine::Node*) { player()->refuelAllShips(); });
    showPopup(popup, kRefuelPopupName);
}
