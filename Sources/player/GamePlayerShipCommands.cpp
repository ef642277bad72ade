// The commands that buy, build, finish, dismantle, choose and rename ships, and the
// handlers of their replies.
#include "player/GamePlayer.h"

#include "engine/Types.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "screens/fleet_development/MenuResearchList.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/fleet_development/MenuShopShip.h"
#include "screens/harbour/MenuHarbour.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"
#include "ui/MenuMessage.h"

#include <algorithm>

namespace {

// Upper bound on the fleet positions written from a reply. Shorter id lists are logged while
// dismantling.
constexpr int kPositionCount = 6;
// Ships whose default value lies within this distance of 0 cannot be dismantled.
constexpr int kMinDisassemblyValue = 4;
constexpr int kShopMessageZOrder = 1000;
constexpr float kShipyardTransition = 1.0f;
constexpr int kShipBuiltEvent = 2;

// The construction time of a ship type, -1 when the game data lacks the type.
int shipBuildTime(int type) {
    // Asks for the single field needed. An empty row stands for an unknown type, which the buy and
    // build handlers reject and handlePurchaseShip() turns into 0.
    const VariantMap row = Zarezaduv::getInstance()->getShipDataFields(type, {"BuildTime"});
    return row.empty() ? -1 : Helper::getMapInt(row, "BuildTime");
}

void updateOpenShipyardShips() {
    if (MenuShipyard::_instance != nullptr) {
        MenuShipyard::_instance->updatePlayerShips();
    }
}

// A shorter list leaves the positions it does not reach as they are.
void logShortPositionList(const char* listKey, const VariantVector& ids) {
    if (ids.size() < kPositionCount) {
        KVLog("GamePlayer::handleDisassemblyShip() -> short %s list [%d]", listKey, static_cast<int>(ids.size()));
    }
}

} // namespace

// Copies the fleet line-ups of a reply into the captain. `check` is called for each list before it
// is written, so that the caller can report on it, but it returns nothing and cannot stop the
// write.
void GamePlayer::applyFleetPositions(const VariantMap& reply,
                                     void (*check)(const char* listKey, const VariantVector& ids)) {
    VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return;
    }
    // Pairs the key in the reply with the key in the captain's map.
    const std::pair<const char*, const char*> fleets[] = {{"marauderIDs", "Marauders"}, {"defenderIDs", "Defenders"}};
    for (const auto& [replyKey, listKey] : fleets) {
        // A fleet whose key is absent from the reply keeps its present positions.
        if (reply.count(replyKey) != 0) {
            const VariantVector& ids = Helper::getMapVector(reply, replyKey);
            check(listKey, ids);
            writePositionIDs(*captain, listKey, ids);
        }
    }
}

// Overwrites the "ID" of the existing position maps and leaves their other fields alone. It
// neither adds nor removes positions, and does nothing when the captain lacks the list.
void GamePlayer::writePositionIDs(VariantMap& captain, const char* listKey, const VariantVector& ids) {
    VariantMap* list = childMap(captain, listKey);
    VariantVector* positions = list ? childVector(*list, "Ships") : nullptr;
    if (positions == nullptr) {
        return;
    }
    // The smallest of the three sizes keeps both indexes in range: 4 ids for 6 positions write the
    // first 4, and 8 ids for 6 positions write 6. The cast gives std::min three values of one
    // type.
    const size_t count = std::min({ids.size(), positions->size(), static_cast<size_t>(kPositionCount)});
    for (size_t i = 0; i < count; ++i) {
        if ((*positions)[i].getType() == Variant::Type::MAP) {
            (*positions)[i].asValueMap()["ID"] = ids[i].asInt();
        }
    }
}

// ---- Buying and building.

bool GamePlayer::buyShip(int type, const std::string& name) {
    KVLog("buyShip() -> %d", type);
    if (hasPlayerShipType(type)) {
        KVLog("buyShip() -> ship with type[%i] already bought", type);
        return false;
    }
    sendAccountCommand(
        "buyShip", VariantMap{{"slot", Variant(getSlot())}, {"shipType", Variant(type)}, {"shipName", Variant(name)}},
        &GamePlayer::handleBuyShip);
    return true;
}

void GamePlayer::handleBuyShip(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("buyShip", reply, {"gold", "steel", "shipType", "shipName"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleBuyShip()", reply, {"gold", "steel", "shipType", "shipID"})) {
        return;
    }
    const int type = Helper::getMapInt(reply, "shipType");
    // Checked again because the ship may have been added between the request and its reply.
    // Returning here also leaves steel and gold as they are.
    if (hasPlayerShipType(type)) {
        KVLog("handleBuyShip() -> player already has ship");
        return;
    }
    // The build time is looked up before anything is changed, so a type without game data leaves
    // no half-applied purchase.
    const int buildTime = shipBuildTime(type);
    if (buildTime < 0) {
        KVLog("handleBuyShip() -> ship data for type[%i] is empty", type);
        return;
    }
    // The ship's ID and name come from the reply, while its build time comes from the local game
    // data.
    createShip(getSlot(), Helper::getMapInt(reply, "shipID"), type, Helper::getMapString(reply, "shipName"), buildTime);
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    setGoldLocal(Helper::getMapInt(reply, "gold"));
    applyAchievementsFromParams(reply);
    // The message is shown when the shop screen exists. The purchase itself is already stored by
    // then and does not depend on it.
    if (MenuShopShip::_instance != nullptr) {
        if (MenuMessage* message = MenuMessage::create("", "LS_CREATED_SHIP_RENAME_FOR_FREE_ONE", "LS_OK", nullptr)) {
            message->setKeepAcrossScenes(true);
            MenuShopShip::_instance->addChild(message, kShopMessageZOrder);
        }
    }
    updateOpenShipyardShips();
}

// Like buyShip(), but it needs a ship card of the type and takes the ship's name from the
// localized game data instead of from the caller. True means that the command was sent.
bool GamePlayer::buildShip(int type) {
    KVLog("buildShip() -> %i", type);
    if (hasPlayerShipType(type)) {
        KVLog("buildShip() -> ship with type[%i] already built", type);
        return false;
    }
    if (!hasShipCard(type)) {
        KVLog("buildShip() -> shipCard with shipType[%i] not found", type);
        return false;
    }
    const std::string name =
        LocalizationSystem::getInstance()->getLocalizedString(Zarezaduv::getInstance()->getShipName(type));
    sendAccountCommand(
        "buildShip", VariantMap{{"slot", Variant(getSlot())}, {"shipType", Variant(type)}, {"shipName", Variant(name)}},
        &GamePlayer::handleBuildShip);
    return true;
}

void GamePlayer::handleBuildShip(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("buildShip", reply, {"gold", "steel", "shipType", "shipName"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleBuildShip()", reply,
                                 {"gold", "steel", "shipType", "shipID", "shipCardID"})) {
        return;
    }
    const int shipID = Helper::getMapInt(reply, "shipID");
    const int type = Helper::getMapInt(reply, "shipType");
    // The duplicate test here goes by ship ID, where handleBuyShip() goes by type. A reply for a
    // ship that is already present uses up no card.
    if (hasPlayerShip(shipID)) {
        KVLog("handleBuildShip() -> player already has ship [%i]", shipID);
        return;
    }
    const int buildTime = shipBuildTime(type);
    if (buildTime < 0) {
        KVLog("handleBuildShip() -> ship data for type[%i] is empty", type);
        return;
    }
    createShip(getSlot(), shipID, type, Helper::getMapString(reply, "shipName"), buildTime);
    // The card is removed by the ID in the reply, so with several cards of one type the one named
    // there goes. This comes after the checks, so a rejected reply keeps the card.
    deleteShipCardByID(Helper::getMapInt(reply, "shipCardID"));
    setGoldLocal(Helper::getMapInt(reply, "gold"));
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    applyAchievementsFromParams(reply);
    updateOpenShipyardShips();
    // The open card list is told by type, after the card has left the model.
    if (MenuResearchList::_instance != nullptr) {
        MenuResearchList::_instance->handleDeleteShipCard(type);
    }
}

// Adds a ship from a purchase record. The record names its own slot, so the ship can belong to a
// captain other than the active one.
void GamePlayer::handlePurchaseShip(const VariantMap& purchase) {
    if (!ServerReply::hasNumbers("GamePlayer::handlePurchaseShip()", purchase, {"slot", "type", "ID"})) {
        return;
    }
    const int slot = Helper::getMapInt(purchase, "slot");
    const int type = Helper::getMapInt(purchase, "type");
    // An unknown type gives -1, which is raised to 0, so the ship is still created, with no build
    // time. The buy and build handlers drop the reply in that case.
    createShip(slot, Helper::getMapInt(purchase, "ID"), type, Helper::getMapString(purchase, "name"),
               std::max(shipBuildTime(type), 0));
    const VariantMap& state = Helper::getMapMap(purchase, "state");
    // The state is applied when it is present and the purchase is for the active slot. For another
    // slot the ship is created, but the open shipyard is not refreshed.
    if (!state.empty() && slot == getSlot()) {
        handleShipUpdateState(state, true);
        updateOpenShipyardShips();
    }
}

// ---- Construction with gold.

bool GamePlayer::finishShipBuilding(int shipID) {
    if (isShipBuilt(shipID)) {
        KVLog("finishShipBuilding() -> ship already built");
        return false;
    }
    sendAccountCommand("finishShipBuilding", VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(shipID)}},
                       &GamePlayer::handleFinishShipBuilding);
    return true;
}

void GamePlayer::handleFinishShipBuilding(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("finishShipBuilding", reply, {"gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleFinishShipBuilding()", reply, {"gold", "shipID"})) {
        return;
    }
    if (VariantMap* ship = getPlayerShip(Helper::getMapInt(reply, "shipID"))) {
        // The event is added while "Built" still holds its old value, so a ship that was finished
        // before the reply came does not raise a second one.
        if (!Helper::getMapBool(*ship, "Built")) {
            addShipBuiltEvent(getSlot(), Helper::getMapInt(*ship, "Type"));
        }
        (*ship)["Built"] = true;
        (*ship)["TimeLeft"] = 0;
    }
    // Stored even when the ship is no longer found, since the total in the reply holds either way.
    setGoldLocal(Helper::getMapInt(reply, "gold"));
}

// ---- Dismantling.

void GamePlayer::disassemblyShip(int shipID) {
    KVLog("disassemblyShip() -> %i", shipID);
    if (!hasPlayerShip(shipID)) {
        KVLog("disassemblyShip() -> ship ID[%i] not found", shipID);
        return;
    }
    // Keeps at least one built free ship for the player: with 2 of them the request may go on,
    // with 1 it stops.
    if (getPlayerBuiltFreeShips().size() <= 1) {
        KVLog("disassemblyShip() -> only one built ship left");
        return;
    }
    const int value = Zarezaduv::getInstance()->getShipCost(getPlayerShipType(shipID));
    // The range includes both ends: values from -4 to 4 are refused, while 5 and -5 pass.
    if (value >= -kMinDisassemblyValue && value <= kMinDisassemblyValue) {
        KVLog("disassemblyShip() -> Ship cannot be disassembled shipID[%i]", shipID);
        return;
    }
    sendAccountCommand("disassemblyShip", VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(shipID)}},
                       &GamePlayer::handleDisassemblyShip);
}

void GamePlayer::handleDisassemblyShip(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("disassemblyShip", reply, {"steel", "marauderIDs", "defenderIDs"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleDisassemblyShip()", reply, {"gold", "steel", "shipID"})) {
        return;
    }
    const int gold = Helper::getMapInt(reply, "gold");
    // A gold value of 0 leaves the local balance untouched, whereas steel is overwritten whatever
    // its value.
    if (gold != 0) {
        setGoldLocal(gold);
    }
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    const int shipID = Helper::getMapInt(reply, "shipID");
    // Noted before the deletion, while the active ship ID can still be compared with the ship
    // being removed.
    const bool wasActive = shipID == getActiveShipID();
    deleteShip(getSlot(), shipID);
    // The line-ups are rewritten after the ship is gone, with the position IDs that the reply
    // gives for both fleets.
    applyFleetPositions(reply, logShortPositionList);
    // A new active ship is chosen after the deletion, so the dismantled ship can no longer be
    // picked.
    if (wasActive) {
        setActiveShip(getPlayerLastBuiltFreeShipID(0));
    }
    // A new shipyard scene is opened last, once ships, fleets and active ship have their final
    // values.
    if (MenuShipyard* shipyard = MenuShipyard::create()) {
        GameLogic::getInstance()->transitionToSceneLayer(shipyard, kShipyardTransition, engine::Color3B(255, 255, 255));
    }
}

// ---- The active ship and its name.

void GamePlayer::setActiveShip(int shipID) {
    VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return;
    }
    // An ID that does not belong to the active captain becomes 0, which is stored and sent as no
    // active ship.
    const int id = getActiveCaptainShip(shipID) != nullptr ? shipID : 0;
    if (id != 0) {
        isShipBuilt(id);
    }
    // Stored and sent when the ID differs from the current one, so choosing the same ship again
    // causes no traffic. The screens below are refreshed in both cases.
    if (Helper::getMapInt(*captain, "ActiveShipID") != id) {
        (*captain)["ActiveShipID"] = id;
        GameServer::getInstance()->sendProfileCommand(
            "activeShip", VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(id)}});
    }
    if (MenuShopShip::_instance != nullptr) {
        MenuShopShip::_instance->updateInfo();
    }
    if (MenuHarbour::_instance != nullptr) {
        MenuHarbour::_instance->activeShipChanged();
    }
}

// Asks the server to rename the active ship. False means that nothing was sent: no active ship,
// the same name, or too little gold. The name changes in handleRenameShip().
bool GamePlayer::renameActiveShip(const std::string& name) {
    const VariantMap* ship = getActiveShip();
    if (ship == nullptr) {
        return false;
    }
    if (getActiveShipName() == name) {
        KVLog("renameActiveShip() -> ship already has same name");
        return false;
    }
    // The first rename of a ship is free.
    if (!Helper::getMapBool(*ship, "Renamed") && getGold() < kRenameShipGold) {
        KVLog("renameActiveShip() -> insufficient gold");
        return false;
    }
    sendAccountCommand(
        "renameShip",
        VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(getActiveShipID())}, {"shipName", Variant(name)}},
        &GamePlayer::handleRenameShip);
    return true;
}

void GamePlayer::handleRenameShip(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("renameShip", reply, {"gold", "shipName"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleRenameShip()", reply, {"gold", "shipID"})) {
        return;
    }
    // The ship is found by the ID in the reply, so the name reaches the right ship even if another
    // became active in the meantime.
    if (VariantMap* ship = getPlayerShip(Helper::getMapInt(reply, "shipID"))) {
        (*ship)["Name"] = Helper::getMapString(reply, "shipName");
        (*ship)["Renamed"] = 1;
        if (MenuEquipment::_instance != nullptr) {
            MenuEquipment::_instance->updateShipInfo();
        }
    }
    // Gold is updated whether or not the ship was found, and the shipyard is refreshed after both
    // changes.
    setGoldLocal(Helper::getMapInt(reply, "gold"));
    if (MenuShipyard::_instance != nullptr) {
        MenuShipyard::_instance->updateActiveShip();
    }
}

// Changes the name in the local model and refreshes the equipment screen. Unlike
// renameActiveShip(), it sends no command, costs nothing and does not set "Renamed".
void GamePlayer::setActiveShipName(const std::string& name) {
    VariantMap* ship = getActiveShip();
    if (ship == nullptr) {
        return;
    }
    (*ship)["Name"] = name;
    if (MenuEquipment::_instance != nullptr) {
        MenuEquipment::_instance->updateShipInfo();
    }
}

// ---- Neighbouring parts of the account model.

void GamePlayer::addShipBuiltEvent(int slot, int shipType) {
    addGameEvent(slot, VariantMap{{"type", Variant(kShipBuiltEvent)}, {"shipType", Variant(shipType)}});
}
