// The harbour state the server pushes while the player is connected: ships with their
// equipment lines and sailors, buildings and defence weapons of the active captain, the
// nation slot the server considers active, the chat ban and the harbour assault result.
#include "player/GamePlayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"
#include "ui/MenuSceneLayer.h"

#include <type_traits>

namespace {

// In seconds, from the first activeSlot push to the check of the rating rewards.
constexpr float kRatingCheckDelay = 1.5f;

int mapInt(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

// The building types for which handleBuildingUpdateState() stores "Produced" and "RealProduced".
bool isProducing(int buildingType) { return buildingType == 2 || buildingType == 4 || buildingType == 6; }

// The state a push carries for the active slot, or null: a push for another slot (or
// while no nation is active) is dropped, and one without its keys is logged.
const Variant* stateFor(const char* push, const VariantMap& params, const char* key, Variant::Type type,
                        int activeSlot) {
    // Must come before the at() below, which would throw on a missing key.
    if (!ServerReply::hasKeys(push, params, {"Slot", key})) {
        return nullptr;
    }
    // The negative test is needed on its own: with no active nation the slot is below 0, and a
    // push that carries the same negative slot would otherwise match.
    if (activeSlot < 0 || mapInt(params, "Slot") != activeSlot) {
        return nullptr;
    }
    // The result points into the push itself and is good only while its handler runs.
    const Variant& state = params.at(key);
    // The caller reads the state as a map or a list without another look, so the kind has to be
    // settled here.
    if (state.getType() != type) {
        KVLog("GamePlayer::stateFor() -> [%s] ignored, [%s] of the wrong kind", push, key);
        return nullptr;
    }
    return &state;
}

// Follows a state push for the whole life of the account: the state under `key` goes,
// with its events, to `apply` when the push is for the active nation.
template <typename State>
void followStatePush(GamePlayer* player, const char* push, const char* key,
                     void (GamePlayer::*apply)(const State& state, bool withEvents)) {
    // The parameter type of the handler decides the kind of state expected: a VariantMap means one
    // item, anything else a list of them.
    constexpr bool isMap = std::is_same_v<State, VariantMap>;
    // The handler keeps push and key as plain pointers, so they have to be string literals or live
    // as long as the handler does.
    GameServer::getInstance()->addResponseHandler(
        push, player,
        [player, push, key, apply](const VariantMap& params) {
            const Variant::Type type = isMap ? Variant::Type::MAP : Variant::Type::VECTOR;
            // The slot is read when the push arrives, not at registration, so the filter follows a
            // change of nation.
            const Variant* state = stateFor(push, params, key, type, player->getSlot());
            if (state == nullptr) {
                return;
            }
            // The choice has to be made at compile time: apply accepts only one of the two kinds,
            // and the other call would not compile.
            if constexpr (isMap) {
                (player->*apply)(state->asValueMap(), true);
            } else {
                (player->*apply)(state->asValueVector(), true);
            }
        },
        true);
}

// Applies a state change to the active nation; with `withEvents` the game events it
// caused are queued after it, from a snapshot taken before it.
template <typename Apply> void applyWithEvents(GamePlayer& player, bool withEvents, Apply apply) {
    // Read once, so that the snapshot, the change and the events all concern the same nation.
    const int slot = player.getSlot();
    // Handlers that call each other pass false for the inner calls. The outermost one then takes a
    // single snapshot and compares once for the whole change; with true inside, the inner changes
    // would be reported by both levels.
    const VariantMap snapshot = withEvents ? player.getCaptainProfileForGameEvents(slot) : VariantMap();
    apply(slot);
    if (withEvents) {
        player.generateGameEvents(slot, snapshot);
    }
}

// Entries of another kind are passed over without a log line, and the rest are still applied.
template <typename Apply> void forEachMap(const VariantVector& states, Apply apply) {
    for (const Variant& state : states) {
        if (state.getType() == Variant::Type::MAP) {
            apply(state.asValueMap());
        }
    }
}

} // namespace

// ---- Registration: the pushes the account follows for its whole life, in this order.

void GamePlayer::registerResponseHandlers() {
    // The eight state pushes go through followStatePush(), which drops those for another nation
    // before the handler sees them. activeSlot and banPlayerInChat are registered directly because
    // they must arrive whatever nation is active; their handlers check the keys themselves.
    GameServer* server = GameServer::getInstance();
    server->addResponseHandler(
        "activeSlot", this, [this](const VariantMap& push) { handleActiveSlot(push); }, true);
    followStatePush(this, "ShipsUpdateState", "ShipsState", &GamePlayer::handleShipsUpdateState);
    followStatePush(this, "ShipUpdateState", "ShipState", &GamePlayer::handleShipUpdateState);
    followStatePush(this, "EquipmentUpdateState", "EquipmentState", &GamePlayer::handleEquipmentUpdateState);
    followStatePush(this, "SailorUpdateState", "SailorState", &GamePlayer::handleSailorUpdateState);
    followStatePush(this, "BuildingsUpdateState", "BuildingsState", &GamePlayer::handleBuildingsUpdateState);
    followStatePush(this, "BuildingUpdateState", "BuildingState", &GamePlayer::handleBuildingUpdateState);
    followStatePush(this, "DefenceWeaponsUpdateState", "DefenceWeaponsState",
                    &GamePlayer::handleDefenceWeaponsUpdateState);
    followStatePush(this, "DefenceWeaponUpdateState", "DefenceWeaponState",
                    &GamePlayer::handleDefenceWeaponUpdateState);
    server->addResponseHandler(
        "banPlayerInChat", this, [this](const VariantMap& push) { handleBanPlayerInChat(push); }, true);
}

// ---- Ships, equipment lines and sailors.

void GamePlayer::handleShipUpdateState(const VariantMap& state, bool withEvents) {
    const int shipID = mapInt(state, "ID");
    // The ship may belong to any nation, as the lookup falls back on the other captains' lists
    // when the active one lacks it.
    VariantMap* ship = getPlayerShip(shipID);
    if (!ship) {
        KVLog("handleShipUpdateStates() -> shipID[%i] not found", shipID);
        return;
    }
    // All checks come before the first write, so a rejected push leaves the ship, its equipment
    // and its sailors as they were. "TimeToServiceUnlock" is checked as a number but is not among
    // the required keys.
    if (!ServerReply::hasKeys("ShipUpdateState", state, {"TimeLeft", "Built", "Fuel", "Condition", "RepairTime"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleShipUpdateState()", state,
                                 {"TimeLeft", "Fuel", "Condition", "RepairTime", "TimeToServiceUnlock"})) {
        return;
    }
    applyWithEvents(*this, withEvents, [&](int) {
        // The harbour step counts the ship's time left from now.
        (*ship)["Time"] = Variant(Helper::GetCurrentTime());
        (*ship)["TimeLeft"] = Variant(mapInt(state, "TimeLeft"));
        (*ship)["Built"] = Variant(Helper::getMapBool(state, "Built"));
        (*ship)["Fuel"] = Variant(mapInt(state, "Fuel"));
        (*ship)["Condition"] = Variant(mapInt(state, "Condition"));
        (*ship)["RepairTime"] = Variant(mapInt(state, "RepairTime"));
        (*ship)["TimeToServiceUnlock"] = Variant(mapInt(state, "TimeToServiceUnlock"));
        // Each entry is applied by its own "ShipID", not by the ship around it, so the entries
        // have to carry that key. They pass through the same checks as a push of their own, and
        // one that fails does not undo the ship's values.
        forEachMap(Helper::getMapVector(state, "Equipments"),
                   [this](const VariantMap& equipment) { handleEquipmentUpdateState(equipment, false); });
        forEachMap(Helper::getMapVector(state, "Sailors"),
                   [this](const VariantMap& sailor) { handleSailorUpdateState(sailor, false); });
    });
}

// Each ship is checked on its own: an unknown or incomplete one is dropped while the others are
// applied. The events are worked out once, after the last ship.
void GamePlayer::handleShipsUpdateState(const VariantVector& states, bool withEvents) {
    applyWithEvents(*this, withEvents, [&](int) {
        forEachMap(states, [this](const VariantMap& state) { handleShipUpdateState(state, false); });
    });
}

void GamePlayer::handleEquipmentUpdateState(const VariantMap& state, bool withEvents) {
    const int shipID = mapInt(state, "ShipID");
    VariantMap* ship = getPlayerShip(shipID);
    if (!ship) {
        KVLog("handleEquipmentUpdateState() -> shipID[%i] not found", shipID);
        return;
    }
    if (!ServerReply::hasKeys("EquipmentUpdateState", state, {"Line", "TimeLeft", "Built"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleEquipmentUpdateState()", state,
                                 {"Line", "TimeLeft", "Level", "CurrentLevel", "BuildTime"})) {
        return;
    }
    const int line = mapInt(state, "Line");
    // The line becomes a letter in the stored keys, so it is checked before the prefix is made: -1
    // would give "Upgrade@" and create keys that no equipment line uses.
    if (line < 0 || line >= kEquipmentLineCount) {
        KVLog("handleEquipmentUpdateState() -> line[%i] out of range", line);
        return;
    }
    const std::string prefix = getEquipmentLinePrefix(line);
    // Both levels are optional and fall back on the stored ones. With a stored level of 3 and a
    // push that brings only a CurrentLevel of 2, the ship keeps 3 and uses 2.
    const int level = Helper::getMapInt(state, "Level", Helper::getMapInt(*ship, prefix));
    const int current = Helper::getMapInt(state, "CurrentLevel", Helper::getMapInt(*ship, prefix + "_Current"));
    // Only the levels the push brings are checked against the game data.
    const bool levelGiven = state.find("Level") != state.end();
    const bool currentGiven = state.find("CurrentLevel") != state.end();
    // The items depend on the ship's type, so the same level can be valid on one ship and not on
    // another.
    const VariantVector lines = Zarezaduv::getInstance()->getEquipmentItemLines(Helper::getMapInt(*ship, "Type"));
    // Level 0 is accepted without a lookup, as it is the value createShip() gives a line before
    // its first upgrade.
    const auto onLine = [&lines, line](int value) {
        return value == 0 || !Zarezaduv::getEquipmentItemFromLines(lines, line, value).empty();
    };
    // One level outside the line drops the whole push, including its times and "Built", so that
    // the ship never holds a mixture of old and new values.
    if ((levelGiven && !onLine(level)) || (currentGiven && !onLine(current))) {
        KVLog("GamePlayer::handleEquipmentUpdateState() -> level %i in use %i outside the items of line [%i]", level,
              current, line);
        return;
    }
    applyWithEvents(*this, withEvents, [&](int) {
        (*ship)[prefix] = Variant(level);
        (*ship)[prefix + "_Current"] = Variant(current);
        (*ship)[prefix + "_BuildTime"] = Variant(mapInt(state, "BuildTime"));
        (*ship)[prefix + "_TimeLeft"] = Variant(mapInt(state, "TimeLeft"));
        (*ship)[prefix + "_Built"] = Variant(Helper::getMapBool(state, "Built"));
    });
}

void GamePlayer::handleSailorUpdateState(const VariantMap& state, bool withEvents) {
    if (!ServerReply::hasKeys("SailorUpdateState", state, {"Type", "TimeLeft", "Training"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleSailorUpdateState()", state,
                                 {"Type", "TimeLeft", "Level", "MasterTimeLeft", "BattleXP"})) {
        return;
    }
    applyWithEvents(*this, withEvents, [&](int) {
        const int shipID = mapInt(state, "ShipID");
        const int type = mapInt(state, "Type");
        // A sailor is found by ship and type together, since sailors are kept per ship.
        if (VariantMap* sailor = getPlayerShipSailor(shipID, type)) {
            (*sailor)["Level"] = Variant(Helper::getMapInt(state, "Level", Helper::getMapInt(*sailor, "Level")));
            (*sailor)["TimeLeft"] = Variant(mapInt(state, "TimeLeft"));
            (*sailor)["Training"] = Variant(Helper::getMapBool(state, "Training"));
            (*sailor)["MasterTimeLeft"] = Variant(mapInt(state, "MasterTimeLeft"));
            // "BattleXP" is written only when sent, and "Level" above falls back on the stored
            // value, so a push about training alone does not wipe either. The times and the
            // training flag are always taken from the push.
            if (state.count("BattleXP") != 0) {
                (*sailor)["BattleXP"] = Variant(mapInt(state, "BattleXP"));
            }
        } else {
            KVLog("handleSailorUpdateState() -> sailor not found (shipID[%i] sailorType[%i])", shipID, type);
        }
    });
}

// ---- Buildings and defence weapons. Missing ones are skipped without a word: the
// server may describe more of the harbour than this captain has.

void GamePlayer::handleBuildingUpdateState(const VariantMap& state, bool withEvents) {
    // Checked in full before anything is written, so a building takes over either the whole push
    // or nothing of it.
    if (!ServerReply::hasKeys("BuildingUpdateState", state, {"Type", "ElapsedTime", "Level", "Built"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleBuildingUpdateState()", state,
                                 {"Type", "ElapsedTime", "Level", "Produced", "RealProduced"})) {
        return;
    }
    applyWithEvents(*this, withEvents, [&](int slot) {
        const int type = mapInt(state, "Type");
        // The account's own map: the lookup only hands it out read-only.
        if (auto* building = const_cast<VariantMap*>(getBuilding(slot, static_cast<EBuildingType>(type)))) {
            (*building)["ElapsedTime"] = Variant(mapInt(state, "ElapsedTime"));
            (*building)["Level"] = Variant(mapInt(state, "Level"));
            (*building)["Built"] = Variant(Helper::getMapBool(state, "Built"));
            // A push for type 4 stores both amounts, while for type 3 they are left out even if
            // the push contains them.
            if (isProducing(type)) {
                (*building)["Produced"] = Variant(mapInt(state, "Produced"));
                (*building)["RealProduced"] = Variant(mapInt(state, "RealProduced"));
            }
        }
    });
}

// One snapshot covers the whole list, and a building that fails its checks does not stop those
// after it.
void GamePlayer::handleBuildingsUpdateState(const VariantVector& states, bool withEvents) {
    applyWithEvents(*this, withEvents, [&](int) {
        forEachMap(states, [this](const VariantMap& state) { handleBuildingUpdateState(state, false); });
    });
}

void GamePlayer::handleDefenceWeaponUpdateState(const VariantMap& state, bool withEvents) {
    // Weapons are described by "TimeLeft" where buildings have "ElapsedTime", so the two handlers
    // need their own lists of keys.
    if (!ServerReply::hasKeys("DefenceWeaponUpdateState", state, {"Type", "TimeLeft", "Level", "Built"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleDefenceWeaponUpdateState()", state,
                                 {"Type", "TimeLeft", "Level"})) {
        return;
    }
    applyWithEvents(*this, withEvents, [&](int) {
        const auto type = static_cast<EDefenceWeaponType>(mapInt(state, "Type"));
        if (auto* weapon = const_cast<VariantMap*>(getDefenceWeapon(type))) {
            (*weapon)["TimeLeft"] = Variant(mapInt(state, "TimeLeft"));
            (*weapon)["Level"] = Variant(mapInt(state, "Level"));
            (*weapon)["Built"] = Variant(Helper::getMapBool(state, "Built"));
        }
    });
}

void GamePlayer::handleDefenceWeaponsUpdateState(const VariantVector& states, bool withEvents) {
    // The inner calls pass false, which leaves the events to this one comparison around the whole
    // list.
    applyWithEvents(*this, withEvents, [&](int) {
        forEachMap(states, [this](const VariantMap& state) { handleDefenceWeaponUpdateState(state, false); });
    });
}

// ---- The active slot, the chat ban and the harbour assault result.

void GamePlayer::handleActiveSlot(const VariantMap& push) {
    // Takes the server's word on the active nation in three steps: schedule the rating check,
    // merge the captain's state if one is attached, then open the harbour. A push without a
    // numeric slot does none of this.
    if (!ServerReply::hasNumberKeys("activeSlot", "GamePlayer::handleActiveSlot()", push, {"slot"})) {
        return;
    }
    const int slot = mapInt(push, "slot");
    KVLog("handleActiveSlot() -> slot:%i", slot);
    GameLogic* logic = GameLogic::getInstance();
    logic->_battleJoinTimer = 0.0f;
    // Only the first announcement since start offers the rating rewards.
    if (slot >= 0 && _confirmedSlot == -1 && isProfileUpgraded()) {
        logic->runAction(
            engine::Sequence::create({engine::DelayTime::create(kRatingCheckDelay), engine::CallFunc::create([] {
                                          // The callback runs after the delay, when the account
                                          // may be gone. It therefore asks for the instance again
                                          // instead of holding on to this one.
                                          if (GamePlayer* player = GamePlayer::getInstanceIfExists()) {
                                              player->checkRatingRewards();
                                          }
                                      })}));
    }
    // Set only after the test above, which relies on the old value. Starting from -1, the
    // announcements -1, 2, 2 schedule the check once, at the first 2, provided the profile is
    // upgraded.
    _confirmedSlot = slot;
    const auto captainPush = push.find("captain");
    // The captain's state is merged only if the server and the account agree on the slot;
    // otherwise it would be written to the wrong nation.
    if (slot == getSlot() && hasCaptain(slot) && captainPush != push.end() &&
        captainPush->second.getType() == Variant::Type::MAP) {
        const VariantMap& state = captainPush->second.asValueMap();
        // These keys may be absent, but those present have to be numbers. The three state lists
        // below are required.
        const std::initializer_list<const char*> numbers = {"Steel",  "Oil", "Debris", "RangePoints", "CrewPoints",
                                                            "CrewXP", "XP",  "Level",  "ActiveShipID"};
        if (ServerReply::hasKeys("activeSlot", state,
                                 {"shipsUpdateState", "buildingsUpdateState", "defenceWeaponsUpdateState"}) &&
            ServerReply::hasNumbers("GamePlayer::handleActiveSlot()", state, numbers)) {
            // Taken before the first write, so that a single comparison at the end covers the
            // numbers, ships, buildings, weapons and quests. The handlers called below get false
            // for that reason.
            const VariantMap snapshot = getCaptainProfileForGameEvents(slot);
            VariantMap& captain = *getCaptain(slot);
            // The push is a partial update: a key it leaves out keeps the stored value.
            std::string missing;
            // A push with "Steel" and "Oil" alone updates those two and lists the other seven in
            // the log. Writing the absent ones too would replace good values with defaults.
            for (const char* key : numbers) {
                if (state.count(key) != 0) {
                    captain[key] = Variant(mapInt(state, key));
                } else {
                    missing += missing.empty() ? key : std::string(",") + key;
                }
            }
            if (!missing.empty()) {
                KVLog("GamePlayer::handleActiveSlot() -> captain without [%s], stored values kept", missing.c_str());
            }
            // The numbers are already in place here, and the lists go through the same handlers as
            // separate pushes, with the same checks for each entry.
            handleShipsUpdateState(Helper::getMapVector(state, "shipsUpdateState"), false);
            handleBuildingsUpdateState(Helper::getMapVector(state, "buildingsUpdateState"), false);
            handleDefenceWeaponsUpdateState(Helper::getMapVector(state, "defenceWeaponsUpdateState"), false);
            // Quests are replaced as a whole, not merged one by one.
            if (state.count("Quests") != 0) {
                getCaptain(slot)->operator[]("Quests") = state.at("Quests");
            }
            // The batch lives to the end of this block, so it has to be created before the events
            // are generated for both calls below to fall within it.
            SaveBatch batch(*this);
            generateGameEvents(slot, snapshot);
            saveProfile();
        }
    }
    // Comes last, so the harbour is created from the updated state. It looks at the account's own
    // slot, not the pushed one, so the harbour also opens when the two differ or the captain's
    // state was left out.
    if (hasCaptain(getSlot())) {
        KVLog("MenuHarbour from activeSlot handler");
        if (MenuSceneLayer* harbour = MenuSceneLayer::create(MenuHarbour::kType)) {
            logic->transitionToSceneLayer(harbour, 1.0f, engine::Color3B(255, 255, 255));
        }
    }
}

// The ban is kept on the profile rather than on a captain, so it stays the same when the active
// nation changes.
void GamePlayer::handleBanPlayerInChat(const VariantMap& push) {
    if (ServerReply::hasNumberKeys("banPlayerInChat", "GamePlayer::handleBanPlayerInChat()", push, {"timeLeft"})) {
        _profile["BanTimeLeft"] = Variant(mapInt(push, "timeLeft"));
    }
}

void GamePlayer::handleFinishHarbourOnlineBattle(const VariantMap& result) {
    // The captain is tested first because the quests below are written through getCaptain()
    // without another check. "HANewBattles" has to be a number if present but is not required.
    if (!hasCaptain(getSlot()) ||
        !ServerReply::hasKeys("finishHarbourOnlineBattle", result, {"steel", "fuel", "xp", "level"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleFinishHarbourOnlineBattle()", result,
                                 {"steel", "fuel", "xp", "level", "HANewBattles"})) {
        return;
    }
    setSteelLocal(mapInt(result, "steel"));
    setFuelLocal(mapInt(result, "fuel"));
    setXPAndLevelLocal(mapInt(result, "xp"), mapInt(result, "level"));
    setHANewBattlesLocal(mapInt(result, "HANewBattles"));
    applyStatistic(Helper::getMapMap(result, "statistic"));
    applyAchievements(Helper::getMapVector(result, "achievements"));
    // A result without quests leaves the captain's as they are rather than emptying them.
    const auto quests = result.find("quests");
    // Quests of any kind other than a list are ignored too, and the stored ones stay.
    if (quests != result.end() && quests->second.getType() == Variant::Type::VECTOR) {
        getCaptain(getSlot())->operator[]("Quests") = quests->second;
    }
    // Each ship is checked by itself: a faulty entry is skipped, while the other ships and the
    // values set above still count.
    forEachMap(Helper::getMapVector(result, "attackerShips"), [this](const VariantMap& ship) {
        if (!ServerReply::hasNumberKeys("finishHarbourOnlineBattle", "GamePlayer::handleFinishHarbourOnlineBattle()",
                                        ship, {"fuelPercent"}) ||
            !ServerReply::hasNumbers("GamePlayer::handleFinishHarbourOnlineBattle()", ship,
                                     {"ID", "conditionPercent"})) {
            return;
        }
        const int shipID = mapInt(ship, "ID");
        setShipFuelPercentLocal(shipID, mapInt(ship, "fuelPercent"));
        // The condition is optional, unlike the fuel. A ship at 85 percent whose entry brings only
        // a fuelPercent of 40 gets the new fuel and has its 85 written back.
        setShipConditionPercentLocal(shipID,
                                     Helper::getMapInt(ship, "conditionPercent", getShipConditionPercent(shipID)));
    });
    // One save after all the changes and before the screens are told, so they find the account
    // already up to date.
    saveProfile();
    // Either screen may be closed at this point, so each is told only if its instance exists. The
    // battle screen is handed the result itself, the fleet screen only the notice.
    if (MenuHarbourBattle::_instance) {
        MenuHarbourBattle::_instance->handleFinishHarbourOnlineBattle(result);
    }
    if (MenuHarbourFleet::_instance) {
        MenuHarbourFleet::_instance->handleFinishHarbourOnlineBattle();
    }
}
