/*
 * Turns the player's orders into named commands with a parameter map and sends them to the game
 * server. Most orders are dropped until isReady holds, while ready and exit go out regardless. Aim
 * and anti-air orders are also applied to the local fire control, so the player sees them without
 * waiting for an answer. Ships are known locally by one ID and to the server by another, so orders
 * naming a ship translate it first. Headings are collected in pendingShipParams and sent by update
 * at a limited rate.
 */
#include "battle/scene/GameControllerServer.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/BattleObject.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "server/GameServer.h"

#include <cfloat>
#include <cmath>

namespace {

// Null without a scene, so the lookups below can be called at any time.
ShipCache* registry() {
    BattleScene* scene = BattleScene::_instance;
    return scene ? scene->shipCache : nullptr;
}

// Unlike the offline controller's lookup, this does not ask whether the ship is alive.
Ship* playerShip() {
    ShipCache* ships = registry();
    return ships ? ships->getPlayerShip() : nullptr;
}

// Takes the local ID; what goes to the server is the getServerID of the ship found.
Ship* shipByLocalID(int shipID) {
    ShipCache* ships = registry();
    return ships ? ships->getShipByID(shipID) : nullptr;
}

// Guards the two arrays in setTarget, which are indexed by weapon class.
bool isWeaponClass(EWeaponClass weapon) { return isWeaponClassIndex(weapon); }

VariantMap slotParams(int slot) { return VariantMap{{"slot", Variant(slot)}}; }

VariantMap pointParams(const engine::Vec2& point) {
    return VariantMap{{"x", Variant(static_cast<double>(point.x))}, {"y", Variant(static_cast<double>(point.y))}};
}

} // namespace

GameControllerServer::GameControllerServer() : GameController(TYPE_SERVER) {
    // The first aim of every class always goes out.
    lastSentAngle.fill(FLT_MAX);
    // With FLT_MAX stored, an aim of 90 differs by far more than any sensible threshold, so the
    // check in setTarget lets it through.
    lastSentDistance.fill(FLT_MAX);
    KVLog("GameControllerServer create (%p)", static_cast<void*>(this));
}

GameControllerServer::~GameControllerServer() { KVLog("GameControllerServer destroy (%p)", static_cast<void*>(this)); }

// The flag alone is not enough, since orders may still arrive when the scene is gone.
bool GameControllerServer::isReady() const { return battleReady && BattleScene::_instance != nullptr; }

void GameControllerServer::send(const std::string& command, const VariantMap& params) {
    GameServer::getInstance()->sendGameCommand(command, params);
}

void GameControllerServer::ready() {
    // Not held back by isReady, because this message is sent before the battle may run. It carries
    // the stored anti-air choice, so the server starts with the player's setting.
    const bool manual = Options::GetInstance()->GetOption(Options::STORE_MANUAL_AAW_MODE).asBool();
    send("ready", VariantMap{{"shipControlSimple", Variant(0)}, {"aawManual", Variant(manual ? 1 : 0)}});
}

void GameControllerServer::exit() {
    // Sent even when the battle is not ready, so that leaving while waiting is possible. Once
    // exitRequested is set, the call also ends the battle locally with the result screen.
    send("exit");
    if (exitRequested) {
        finishWithResultScreen();
    }
}

void GameControllerServer::setShipAngle(float angle) {
    if (isReady()) {
        // Kept as whole thousandths of a degree: 45.5 becomes 45500, and further decimals are cut
        // off. A newer heading overwrites the waiting one, so only the latest is sent by update.
        pendingShipParams["desiredAngle"] = static_cast<int32_t>(angle * 1000.0f);
    }
}

void GameControllerServer::setShipPower(int power) {
    if (isReady()) {
        // Sent at once, unlike the heading, which waits for update.
        send("set_p", VariantMap{{"value", Variant(power)}});
    }
}

void GameControllerServer::setSubmarineState(int state) {
    if (isReady()) {
        send("set_ss", VariantMap{{"value", Variant(state)}});
    }
}

// Smoke, repair and firework need no parameters; the command name says it all. The two strikes
// below add the target point.
void GameControllerServer::setUseSmoke() {
    if (isReady()) {
        send("set_use_s");
    }
}

void GameControllerServer::setUseRepair() {
    if (isReady()) {
        send("set_use_r");
    }
}

void GameControllerServer::setUseFirework() {
    if (isReady()) {
        send("set_use_fw");
    }
}

void GameControllerServer::setUseNuclear(const engine::Vec2& point) {
    if (isReady()) {
        send("set_use_nuc", pointParams(point));
    }
}

void GameControllerServer::setUseAirstrike(const engine::Vec2& point) {
    if (isReady()) {
        send("set_use_as", pointParams(point));
    }
}

void GameControllerServer::setRestoreTargetShip(int slot, int shipID) {
    if (!isReady()) {
        return;
    }
    // An unknown ship has no server ID to send, so the order is logged and dropped.
    Ship* target = shipByLocalID(shipID);
    if (!target) {
        KVLog("setRestoreTargetShip() -> target ship with ID '%i' not found", shipID);
        return;
    }
    send("r_target_ship", VariantMap{{"slot", Variant(slot)}, {"shipID", Variant(target->getServerID())}});
}

void GameControllerServer::setRestoreStop(int slot) {
    if (isReady()) {
        send("r_stop", slotParams(slot));
    }
}

// The aim shows at once on the player's ship; the server hears of it only when it
// moved enough since the last send of that class.
void GameControllerServer::setTarget(EWeaponClass weapon, float angle, float distance) {
    Ship* ship = playerShip();
    // The weapon class must be checked before it is used as an array index below.
    if (!isReady() || !ship || !isWeaponClass(weapon)) {
        return;
    }
    KVLog("GameControllerServer::setTarget weapon[%d]", static_cast<int>(weapon));
    if (ComponentFireControl* fire = ship->getFireControl()) {
        fire->setTarget(weapon, angle, distance, true);
    }
    const auto index = static_cast<size_t>(weapon);
    // Both changes must be small to skip the send; a large change in either is enough. The
    // comparison is with the last aim sent, not the last one set, so a slow drift adds up and is
    // sent in the end.
    if (std::fabs(angle - lastSentAngle[index]) < kMinAimAngleChange &&
        std::fabs(distance - lastSentDistance[index]) < kMinAimDistanceChange) {
        return;
    }
    send("set_t", VariantMap{{"weapClass", Variant(static_cast<int>(weapon))},
                             {"angle", Variant(static_cast<double>(angle))},
                             {"distance", Variant(static_cast<double>(distance))}});
    // Stored only after a send; updating it on skipped aims would let a slow turn go unreported.
    lastSentAngle[index] = angle;
    lastSentDistance[index] = distance;
}

void GameControllerServer::setTargetShipID(EWeaponClass weapon, int shipID) {
    if (!isReady()) {
        return;
    }
    KVLog("-->GameControllerServer::setTargetShipID weap [%d] id [%d]", static_cast<int>(weapon), shipID);
    Ship* target = shipByLocalID(shipID);
    // A missing ship is sent as -1 rather than dropped, unlike in setRestoreTargetShip, so the
    // server still gets the command.
    send("set_ts", VariantMap{{"shipID", Variant(target ? target->getServerID() : -1)},
                              {"weapon", Variant(static_cast<int>(weapon))}});
}

void GameControllerServer::setTurretFire(int turret) {
    Ship* ship = playerShip();
    ComponentFireControl* fire = ship ? ship->getFireControl() : nullptr;
    ComponentTurret* mount = fire ? fire->getTurret(turret) : nullptr;
    // A turret that cannot be found locally sends nothing, since the aim in the message is read
    // from it.
    if (!isReady() || !mount) {
        return;
    }
    // The message carries the turret's current aim along with its index, and no shot is made
    // locally here.
    send("set_f", VariantMap{{"turret", Variant(turret)},
                             {"wyaw", Variant(static_cast<double>(mount->getTargetWorldYaw()))},
                             {"pitch", Variant(static_cast<double>(mount->getElevation()))},
                             {"distance", Variant(static_cast<double>(mount->getTargetDistance()))},
                             {"aaw", Variant(mount->isAAWMode() ? 1 : 0)}});
}

void GameControllerServer::setDiableAutoGuns(bool disable) {
    if (isReady()) {
        send("set_ad", VariantMap{{"disable", Variant(disable)}});
    }
}

void GameControllerServer::setAAWMode(bool on) {
    if (!isReady()) {
        return;
    }
    Ship* ship = playerShip();
    // The local switch is skipped if the ship or its fire control is absent, but the server is
    // told in any case.
    if (ComponentFireControl* fire = ship ? ship->getFireControl() : nullptr) {
        fire->setAAWMode(on);
    }
    KVLog("GameControllerServer::setAAWMode %d", on ? 1 : 0);
    send("set_aaw", VariantMap{{"aaw", Variant(on ? 1 : 0)}});
}

void GameControllerServer::setAAWManual(bool manual) {
    if (!isReady()) {
        return;
    }
    Ship* ship = playerShip();
    if (ComponentFireControl* fire = ship ? ship->getFireControl() : nullptr) {
        // Only the burst height is reset locally; the manual flag itself goes to the server.
        fire->setAAWHeight(kManualAAWHeight);
    }
    KVLog("GameControllerServer::setAAWManual %i", manual ? 1 : 0);
    send("set_aawman", VariantMap{{"manual", Variant(manual ? 1 : 0)}});
}

void GameControllerServer::setAircraftStart(int slot, int planeType, int count) {
    if (isReady()) {
        send("air_start", VariantMap{{"slot", Variant(slot)}, {"type", Variant(planeType)}, {"count", Variant(count)}});
    }
}

void GameControllerServer::setAircraftStartCancel(int slot) {
    if (isReady()) {
        send("air_cancel", slotParams(slot));
    }
}

void GameControllerServer::setAircraftTakeoff(int slot) {
    if (isReady()) {
        send("air_takeoff", slotParams(slot));
    }
}

void GameControllerServer::setAircraftReturn(int slot) {
    if (isReady()) {
        send("air_return", slotParams(slot));
    }
}

void GameControllerServer::setAircraftUseCommandWeapon(int slot) {
    if (isReady()) {
        send("air_usecmdweap", slotParams(slot));
    }
}

void GameControllerServer::setAircraftTargetPoint(int slot, const engine::Vec2& point) {
    if (!isReady()) {
        return;
    }
    // Built on the shared x and y map, then the slot is added to the same map.
    VariantMap params = pointParams(point);
    params["slot"] = Variant(slot);
    send("air_target_point", params);
}

void GameControllerServer::setAircraftTargetShip(int slot, int shipID) {
    // An ID of -1 is dropped silently, while any other ID without a ship is logged below.
    if (!isReady() || shipID == -1) {
        return;
    }
    Ship* target = shipByLocalID(shipID);
    if (!target) {
        KVLog("setAircraftTargetShip() -> target ship with ID '%i' not found", shipID);
        return;
    }
    send("air_target_ship", VariantMap{{"slot", Variant(slot)}, {"shipID", Variant(target->getServerID())}});
}

void GameControllerServer::setAircraftTargetBox(int slot, int boxID) {
    if (!isReady() || boxID == 0) {
        return;
    }
    ShipCache* ships = registry();
    // The box is looked up only to confirm that it exists. Its ID is then sent unchanged, with no
    // translation as for ships.
    if (!ships || !ships->getFloatingBoxByID(boxID)) {
        KVLog("setAircraftTargetBox() -> target boxs with ID '%i' not found", boxID);
        return;
    }
    send("air_tb", VariantMap{{"slot", Variant(slot)}, {"boxID", Variant(boxID)}});
}

void GameControllerServer::sendSignalLamp(ESignalLampMessage message) {
    if (isReady()) {
        send("sl", VariantMap{{"type", Variant(static_cast<int>(message))}});
    }
}

void GameControllerServer::update(float dt) {
    if (!isReady()) {
        return;
    }
    // The clock advances only while the battle is ready, so the interval is measured in battle
    // time.
    battleClock += dt;
    // After a pause longer than the interval, a new heading leaves on the next update. During
    // steady turning, the headings in between are merged into one message per interval.
    if (pendingShipParams.empty() || battleClock - lastParamsSendTime <= kShipParamsInterval) {
        return;
    }
    VariantMap params;
    // The waiting values are plain integers and must be wrapped in Variant for sending.
    for (const auto& entry : pendingShipParams) {
        params[entry.first] = Variant(entry.second);
    }
    // Emptied so that the same heading is not sent again at the next interval.
    pendingShipParams.clear();
    send("set_ship_params", params);
    lastParamsSendTime = battleClock;
}
