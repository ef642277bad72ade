// The crews of the player's ships: sailor questions, crew levels, ability factors and
// the crew commands with the handlers of their replies.
#include "player/GamePlayer.h"

#include "engine/Log.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "server/ServerReply.h"

#include <algorithm>

namespace {

// This level is not written into a sailor's "Level". It exists as an answer of
// getSailorLevelWithMaster() while the master time runs.
constexpr int kMasterLevel = 4;

// Accepts null so that the result of a lookup can be passed straight in; a missing sailor then
// reads as 0.
int sailorInt(const VariantMap* sailor, const char* key) {
    return sailor != nullptr ? Helper::getMapInt(*sailor, key) : 0;
}

bool sailorBool(const VariantMap* sailor, const char* key) {
    return sailor != nullptr && Helper::getMapBool(*sailor, key);
}

// Used before a type from the profile serves as an index, since the arrays per type have exactly
// kSailorTypeCount entries.
bool isSailorType(int type) { return type >= 0 && type < GamePlayer::kSailorTypeCount; }

// "BattleXP" reached the experience its level needs; a level the server sent outside the
// sailor's "XPLevels" never is ready.
bool isReady(const VariantMap& sailor) {
    const int level = Helper::getMapInt(sailor, "Level");
    const VariantVector& xpLevels = Helper::getMapVector(sailor, "XPLevels");
    // The level is the index into "XPLevels", so two entries cover levels 0 and 1, and level 2
    // already lies outside.
    if (level < 0 || level >= static_cast<int>(xpLevels.size())) {
        KVLog("GamePlayer::isSailorReadyForTraining() -> level out of range [%d]", level);
        return false;
    }
    // Reaching the threshold exactly is enough. With "XPLevels" 100, 250 and level 1, a "BattleXP"
    // of 250 is ready and 249 is not.
    return Helper::getMapInt(sailor, "BattleXP") >= xpLevels[static_cast<size_t>(level)].asInt();
}

// The sailor a crew command is for; a missing one is logged under the command's name.
VariantMap* commandSailor(GamePlayer& player, const char* command, int shipID, int type) {
    VariantMap* sailor = player.getPlayerShipSailor(shipID, type);
    if (sailor == nullptr) {
        KVLog("%s(shipID[%i] sailorType[%i]) -> sailor not found", command, shipID, type);
    }
    return sailor;
}

// The game data row of a sailor type in the class of a player's ship.
VariantMap sailorRow(GamePlayer& player, int shipID, int type) {
    Zarezaduv* data = Zarezaduv::getInstance();
    // The row is found in steps: the ship's type gives its class, and the class with the sailor
    // type gives the row. Ships of one class therefore share their promotion prices.
    return data->getSailorData(data->getShipClass(player.getPlayerShipType(shipID)), type);
}

std::string localized(const char* key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

// ---- Questions.

VariantVector* GamePlayer::getPlayerShipSailors(int shipID) {
    VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return nullptr;
    }
    // find() keeps a mere question from adding an empty "Sailors" entry to the ship.
    auto sailors = ship->find("Sailors");
    if (sailors == ship->end() || sailors->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    // The pointer leads into the stored ship, so changes made through it are changes to the
    // player's crew.
    return &sailors->second.asValueVector();
}

// Searches by "Team" and not by place in the list: with teams stored as 2, 0, 1, type 0 finds the
// second entry. With duplicates the first one wins.
VariantMap* GamePlayer::getPlayerShipSailor(int shipID, int type) {
    VariantVector* sailors = getPlayerShipSailors(shipID);
    if (sailors == nullptr) {
        return nullptr;
    }
    for (Variant& entry : *sailors) {
        // The type test must stand first, because asValueMap() may be called on a map entry alone.
        if (entry.getType() == Variant::Type::MAP && Helper::getMapInt(entry.asValueMap(), "Team") == type) {
            return &entry.asValueMap();
        }
    }
    return nullptr;
}

int GamePlayer::getPlayerShipSailorsReadyCount(int shipID) {
    const VariantVector* sailors = getPlayerShipSailors(shipID);
    if (sailors == nullptr) {
        return 0;
    }
    int count = 0;
    for (const Variant& entry : *sailors) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& sailor = entry.asValueMap();
        // The level is compared first, so sailors above expert never reach isReady(). There a
        // level without an entry in "XPLevels" would be logged each time the count is asked for.
        if (Helper::getMapInt(sailor, "Level") <= kSailorExpertLevel && isReady(sailor)) {
            ++count;
        }
    }
    return count;
}

// Answers from experience alone. The limit on the last level is a separate test in
// upgradeSailor(), and a missing sailor counts as not ready.
bool GamePlayer::isSailorReadyForTraining(int shipID, int type) {
    const VariantMap* sailor = getPlayerShipSailor(shipID, type);
    return sailor != nullptr && isReady(*sailor);
}

int GamePlayer::getSailorLevelWithMaster(const VariantMap* sailor) {
    const int level = sailorInt(sailor, "Level");
    // Master is a state with a time limit on top of the last level: with "MasterTimeLeft" at 1 or
    // more the answer is 4, and at 0 the sailor reads as kSailorLastLevel again. A null sailor
    // gives 0.
    if (level == kSailorLastLevel && sailorInt(sailor, "MasterTimeLeft") >= 1) {
        return kMasterLevel;
    }
    return level;
}

// The result is indexed by sailor type and has kSailorTypeCount entries even when the ship has no
// crew; types without a sailor stay at 0.
std::vector<int> GamePlayer::getPlayerShipSailorLevels(int shipID, bool withoutTraining) {
    std::vector<int> levels(kSailorTypeCount, 0);
    const VariantVector* sailors = getPlayerShipSailors(shipID);
    if (sailors == nullptr) {
        return levels;
    }
    // Kept apart from the levels because 0 is also a real result, so a 0 in the list could not
    // tell whether a type has been handled.
    std::vector<bool> seen(kSailorTypeCount, false);
    for (const Variant& entry : *sailors) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& sailor = entry.asValueMap();
        const int team = Helper::getMapInt(sailor, "Team");
        if (!isSailorType(team)) {
            KVLog("GamePlayer::getPlayerShipSailorLevels() -> shipID[%i] sailor type out of range [%i]", shipID, team);
            continue;
        }
        // Like every lookup, the first sailor of a type counts.
        if (seen[static_cast<size_t>(team)]) {
            continue;
        }
        seen[static_cast<size_t>(team)] = true;
        // Both values must agree. A sailor whose "Training" flag is still set but whose "TimeLeft"
        // has reached 0 counts as out of training.
        const bool inTraining = sailorBool(&sailor, "Training") && sailorInt(&sailor, "TimeLeft") > 0;
        // The condition reads as (withoutTraining && inTraining). A level 2 sailor with 60 left on
        // the training gives 0 when trainees are to be left out, and 2 otherwise.
        levels[static_cast<size_t>(team)] = withoutTraining && inTraining ? 0 : getSailorLevelWithMaster(&sailor);
    }
    return levels;
}

// Passes false so that sailors in training count with the level they have now.
int GamePlayer::getShipSailorLevelMax(int shipID) {
    const std::vector<int> levels = getPlayerShipSailorLevels(shipID, false);
    // The list comes back with an entry per sailor type, so max_element() has something to point
    // to. The outer max() keeps a negative stored level from becoming the answer.
    return std::max(0, *std::max_element(levels.begin(), levels.end()));
}

int GamePlayer::getSailorMasterTimeLeft(int shipID, int type) {
    return sailorInt(getPlayerShipSailor(shipID, type), "MasterTimeLeft");
}

// Looks at the flag alone, without "TimeLeft", so it can still say true where
// getPlayerShipSailorLevels() already treats the training as over.
bool GamePlayer::isSailorTraining(int shipID, int type) {
    return sailorBool(getPlayerShipSailor(shipID, type), "Training");
}

bool GamePlayer::isSailorsTraining(int shipID) {
    const VariantVector* sailors = getPlayerShipSailors(shipID);
    if (sailors == nullptr) {
        return false;
    }
    return std::any_of(sailors->begin(), sailors->end(), [](const Variant& entry) {
        return entry.getType() == Variant::Type::MAP && Helper::getMapBool(entry.asValueMap(), "Training");
    });
}

// ---- Ability factors.

std::vector<float> GamePlayer::getShipAbilityFactors(int shipID, const std::vector<int>& levels) {
    // Starts with a zero for each ability, and the early returns below hand back this full list,
    // so callers can index it by ability even for an unknown ship.
    std::vector<float> factors(Zarezaduv::kAbilityCount, 0.0f);
    const int type = getPlayerShipType(shipID);
    // Type 0 is how a ship that cannot be resolved shows up here; there is no class to look up for
    // it.
    if (type == 0) {
        return factors;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    const EShipClass shipClass = data->getShipClass(type);
    // SHIP_CLASS_MAX marks a type without a class and must not go on into the ability lookup
    // below.
    if (shipClass == SHIP_CLASS_MAX) {
        return factors;
    }
    // A list of the wrong length is logged but still used. Entries beyond the last sailor type are
    // ignored, since the inner loop ends at kSailorTypeCount.
    if (levels.size() != static_cast<size_t>(kSailorTypeCount)) {
        KVLog("GamePlayer::getShipAbilityFactors() -> %d crew levels, missing ones read as level 0",
              static_cast<int>(levels.size()));
    }
    for (int ability = 0; ability < Zarezaduv::kAbilityCount; ++ability) {
        float factor = 0.0f;
        for (int team = 0; team < kSailorTypeCount; ++team) {
            const int level = team < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(team)] : 0;
            // Each team adds its default for the ability, scaled by the efficiency of its level.
            // If two teams had defaults 10 and 4 and efficiencies 0.5 and 1, they would add 5 and
            // 4, and the factor would be 9.
            factor +=
                data->getSailorAbilityDefault(shipClass, team, ability) * Zarezaduv::getSailorLevelEfficiency(level);
        }
        factors[static_cast<size_t>(ability)] = factor;
    }
    return factors;
}

std::vector<float> GamePlayer::getPlayerShipAbilityFactors(int shipID) {
    // Passing true makes sailors in training count as level 0, so a ship's factors drop while its
    // crew trains.
    return getShipAbilityFactors(shipID, getPlayerShipSailorLevels(shipID, true));
}

// ---- Sailor values of a battle result.

void GamePlayer::updateSailors(int shipID, const VariantVector& sailors) {
    // The mission handlers call this with the crew list of their reply. It writes into the stored
    // crew and leaves the saving to them; an empty list changes nothing.
    for (const Variant& entry : sailors) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& values = entry.asValueMap();
        // An entry that fails is skipped by itself, and the remaining sailors of the list are
        // still updated.
        if (!ServerReply::hasNumbers("GamePlayer::updateSailors()", values,
                                     {"Team", "Level", "BattleXP", "TimeLeft", "MasterTimeLeft"})) {
            continue;
        }
        const int type = Helper::getMapInt(values, "Team");
        // Looked up among the stored crew, so a sailor the ship does not have is logged and not
        // added from the server's values.
        VariantMap* sailor = getPlayerShipSailor(shipID, type);
        if (sailor == nullptr) {
            KVLog("updateSailors() -> shipID[%i] sailorType[%i] sailor not found", shipID, type);
            continue;
        }
        // A value the result lacks keeps the stored one; only the master time has a default.
        (*sailor)["Level"] = Helper::getMapInt(values, "Level", sailorInt(sailor, "Level"));
        (*sailor)["BattleXP"] = Helper::getMapInt(values, "BattleXP", sailorInt(sailor, "BattleXP"));
        (*sailor)["TimeLeft"] = Helper::getMapInt(values, "TimeLeft", sailorInt(sailor, "TimeLeft"));
        (*sailor)["Training"] = Helper::getMapBool(values, "Training", sailorBool(sailor, "Training"));
        (*sailor)["MasterTimeLeft"] = Helper::getMapInt(values, "MasterTimeLeft");
    }
}

// ---- Training.

void GamePlayer::upgradeSailor(int shipID, int type, int fuelCost) {
    const VariantMap* sailor = getPlayerShipSailor(shipID, type);
    if (sailor == nullptr) {
        return;
    }
    // Tested before isReady(), because a sailor at the end of the ladder has nothing left to train
    // for, whatever experience is stored.
    if (sailorInt(sailor, "Level") == kSailorLastLevel) {
        KVLog("upgradeSailor() -> Sailor has a last level");
        return;
    }
    // The cost serves this comparison alone and is not part of the command. The balance after the
    // upgrade comes from the reply, so nothing is deducted here.
    if (getFuel() < fuelCost) {
        KVLog("upgradeSailor() -> insufficient oil");
        return;
    }
    if (!isReady(*sailor)) {
        engine::log("upgradeSailor() -> sailor not ready for training");
        return;
    }
    sendAccountCommand("upgradeSailor", VariantMap{{"shipID", Variant(shipID)}, {"sailorType", Variant(type)}},
                       &GamePlayer::handleUpgradeSailor);
}

void GamePlayer::handleUpgradeSailor(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("upgradeSailor", reply, {"sailorState", "fuel"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleUpgradeSailor()", reply, {"fuel"})) {
        return;
    }
    // The sailor's new values come as a nested map and pass through the same function as in
    // handleAddSailorCrewXP(); the fuel lies beside that map in the reply.
    handleSailorUpdateState(Helper::getMapMap(reply, "sailorState"), true);
    setFuelLocal(Helper::getMapInt(reply, "fuel"));
    applyAchievementsFromParams(reply);
}

// True means that the sailor exists and the command was passed on, not that the training has
// ended. The crew changes once handleFinishSailorUpgrade() accepts the reply.
bool GamePlayer::finishSailorUpgrade(int shipID, int type) {
    if (commandSailor(*this, "finishSailorUpgrade", shipID, type) == nullptr) {
        return false;
    }
    sendAccountCommand(
        "finishSailorUpgrade",
        VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(shipID)}, {"sailorType", Variant(type)}},
        &GamePlayer::handleFinishSailorUpgrade);
    return true;
}

void GamePlayer::handleFinishSailorUpgrade(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("finishSailorUpgrade", reply, {"sailorType", "gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleFinishSailorUpgrade()", reply, {"shipID", "sailorType", "gold"})) {
        return;
    }
    const int shipID = Helper::getMapInt(reply, "shipID");
    const int type = Helper::getMapInt(reply, "sailorType");
    // If the sailor is not found, just the crew part is left out; the gold from the reply is still
    // taken over below.
    if (VariantMap* sailor = getPlayerShipSailor(shipID, type)) {
        // Only a training finished early for gold raises the event here; one that ran out
        // is announced by the sailor's state from the server.
        if (sailorBool(sailor, "Training") && sailorInt(sailor, "TimeLeft") > 0) {
            // Raised before the two writes below, which clear the very values the test above looks
            // at. The level is passed on as stored and is not increased here.
            addSailorLevelUpEvent(getSlot(), getPlayerShipType(shipID), type, sailorInt(sailor, "Level"));
        }
        (*sailor)["Training"] = false;
        (*sailor)["TimeLeft"] = 0;
    }
    setGoldLocal(Helper::getMapInt(reply, "gold"));
}

// ---- Promotions.

void GamePlayer::promoteSailorToExpert(int shipID, int type) {
    const VariantMap* sailor = commandSailor(*this, "promoteSailorToExpert", shipID, type);
    if (sailor == nullptr) {
        return;
    }
    // Experts and every level above them are refused, so this command applies to sailors below
    // expert.
    if (sailorInt(sailor, "Level") >= kSailorExpertLevel) {
        KVLog("promoteSailorToExpert() -> sailor already promoted");
        return;
    }
    const VariantMap row = sailorRow(*this, shipID, type);
    // The price comes from the game data row and a balance equal to it passes. This only spares
    // the server a hopeless request: the command does not carry the price, and the gold is set
    // from the reply.
    if (getGold() < Helper::getMapInt(row, "PromotionCost")) {
        KVLog("promoteSailorToExpert() -> insufficient gold");
        return;
    }
    sendAccountCommand(
        "promoteSailorToExpert",
        VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(shipID)}, {"sailorType", Variant(type)}},
        &GamePlayer::handlePromoteSailorToExpert);
}

void GamePlayer::handlePromoteSailorToExpert(const VariantMap& reply) {
    if (!ServerReply::hasKeys("promoteSailorToExpert", reply, {"sailorType", "battleXP", "succeeded", "gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handlePromoteSailorToExpert()", reply,
                                 {"shipID", "sailorType", "battleXP", "gold"})) {
        return;
    }
    const int shipID = Helper::getMapInt(reply, "shipID");
    const int type = Helper::getMapInt(reply, "sailorType");
    VariantMap* sailor = getPlayerShipSailor(shipID, type);
    // A reply can arrive in good form and still report no success; the sailor then keeps level,
    // experience and training. The gold is taken over in both cases.
    if (sailor != nullptr && Helper::getMapBool(reply, "succeeded")) {
        (*sailor)["Level"] = kSailorExpertLevel;
        (*sailor)["BattleXP"] = Helper::getMapInt(reply, "battleXP");
        (*sailor)["Training"] = false;
        (*sailor)["TimeLeft"] = 0;
        // Ship type and sailor type go with the event. The training was ended just above, so no
        // later finish of it raises a second event through handleFinishSailorUpgrade().
        addSailorLevelUpEvent(getSlot(), getPlayerShipType(shipID), type, kSailorExpertLevel);
    }
    setGoldLocal(Helper::getMapInt(reply, "gold"));
    GameLogic::getInstance()->showMenuMessage(localized("LS_SAILOR_CHANGED_TO_EXPERT_DESC"),
                                              localized("LS_SAILOR_INFO_TITLE"), {}, {}, true);
}

void GamePlayer::promoteSailorToMaster(int shipID, int type) {
    const VariantMap* sailor = commandSailor(*this, "promoteSailorToMaster", shipID, type);
    if (sailor == nullptr) {
        return;
    }
    // An expert is still refused: the sailor must have been trained beyond that level before the
    // promotion to master is open.
    if (sailorInt(sailor, "Level") <= kSailorExpertLevel) {
        KVLog("promoteSailorToMaster() -> max sailor level not reached");
        return;
    }
    const VariantMap row = sailorRow(*this, shipID, type);
    // Three prices stand in the same row, and each is compared by itself. The command goes out
    // when all are covered, with an exact match being enough; nothing is deducted locally.
    if (getCrewPoints() < Helper::getMapInt(row, "MasterCost")) {
        KVLog("promoteSailorToMaster() -> insufficient crew points");
        return;
    }
    if (getSteel() < Helper::getMapInt(row, "MasterCostSteel")) {
        KVLog("promoteSailorToMaster() -> insufficient steel");
        return;
    }
    if (getFuel() < Helper::getMapInt(row, "MasterCostFuel")) {
        KVLog("promoteSailorToMaster() -> insufficient fuel");
        return;
    }
    sendAccountCommand(
        "promoteSailorToMaster",
        VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(shipID)}, {"sailorType", Variant(type)}},
        &GamePlayer::handlePromoteSailorToMaster);
}

void GamePlayer::handlePromoteSailorToMaster(const VariantMap& reply) {
    if (!ServerReply::hasKeys("promoteSailorToMaster", reply, {"sailorType", "masterTimeLeft", "crewPoints"}) ||
        !ServerReply::hasNumbers("GamePlayer::handlePromoteSailorToMaster()", reply,
                                 {"shipID", "sailorType", "masterTimeLeft", "steel", "oil", "crewPoints"})) {
        return;
    }
    const int masterTimeLeft = Helper::getMapInt(reply, "masterTimeLeft");
    // "Level" stays as it is. The running time alone makes getSailorLevelWithMaster() report a
    // sailor of the last level as master.
    if (VariantMap* sailor =
            getPlayerShipSailor(Helper::getMapInt(reply, "shipID"), Helper::getMapInt(reply, "sailorType"))) {
        (*sailor)["MasterTimeLeft"] = masterTimeLeft;
    }
    // Steel and fuel are not among the keys demanded above, so each balance is changed only if the
    // reply carries it.
    if (reply.count("steel")) {
        setSteelLocal(Helper::getMapInt(reply, "steel"));
    }
    // This reply names the fuel balance "oil", while the other crew replies call it "fuel"; both
    // end in the same setter.
    if (reply.count("oil")) {
        setFuelLocal(Helper::getMapInt(reply, "oil"));
    }
    setCrewPointsLocal(Helper::getMapInt(reply, "crewPoints"));
    GameLogic::getInstance()->showMenuMessage(localized("LS_SAILOR_PROMOTED_TO_MASTER_FOR") + ":" +
                                                  Helper::SecondsToTimeString(masterTimeLeft),
                                              localized("LS_SAILOR_INFO_TITLE"), {}, {}, true);
}

// ---- The captain's crew experience moved to a sailor.

void GamePlayer::addSailorCrewXP(int shipID, int type, int crewXP) {
    // An amount of 0 or less is dropped without a log line, before the sailor is even looked up.
    if (crewXP < 1) {
        return;
    }
    if (commandSailor(*this, "addSailorCrewXP", shipID, type) == nullptr) {
        return;
    }
    // The request is cut to what the captain has: with 300 crew experience, asking for 500 moves
    // 300.
    const int amount = std::min(getCrewXP(), crewXP);
    // The price is worked out for the cut amount, which is also the one sent, so a player is not
    // turned away for gold that the surplus would have cost.
    if (getGold() < Zarezaduv::getInstance()->crewXPToGold(amount)) {
        KVLog("addSailorCrewXP() -> insufficent gold");
        return;
    }
    sendAccountCommand(
        "addSailorCrewXP",
        VariantMap{{"shipID", Variant(shipID)}, {"sailorType", Variant(type)}, {"crewXP", Variant(amount)}},
        &GamePlayer::handleAddSailorCrewXP);
}

// Sailor, remaining crew experience and gold are taken from one reply after all tests have passed,
// so a rejected reply cannot move the experience halfway.
void GamePlayer::handleAddSailorCrewXP(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("addSailorCrewXP", reply, {"gold", "crewXP", "sailorState"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleAddSailorCrewXP()", reply, {"gold", "crewXP"})) {
        return;
    }
    handleSailorUpdateState(Helper::getMapMap(reply, "sailorState"), true);
    setCrewXPLocal(Helper::getMapInt(reply, "crewXP"));
    setGoldLocal(Helper::getMapInt(reply, "gold"));
}
