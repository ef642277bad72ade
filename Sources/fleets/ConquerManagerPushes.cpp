// The persistent handlers, the updates and the observers of ConquerManager. Every
// handler checks the keys it needs before it changes anything: a message without one
// is logged and dropped whole, and nobody hears of it.
#include "fleets/ConquerManager.h"

#include "fleets/ConquerManagerDelegate.h"
#include "fleets/MenuFleetSelectMembers.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/ServerReply.h"
#include "ui/MenuSceneLayer.h"

#include <algorithm>
#include <functional>

namespace {

GamePlayer* player() { return GamePlayer::getInstance(); }

ClanManager* clans() { return player()->getClanManager(); }

// Sender 0 stands for the server, so it must not match a player whose own ID is still 0.
bool isPlayer(int playerID) { return playerID != 0 && playerID == player()->getPlayerID(); }

// Clan 0 means no clan. Without the first test, a player outside any clan would take a push with
// clanID 0 for one about his own clan.
bool isPlayerClan(int clanID) { return clanID != 0 && clanID == clans()->getClanID(); }

int senderOf(const VariantMap& push) { return Helper::getMapInt(push, "senderID"); }

} // namespace

void ConquerManager::registerResponseHandlers() {
    GameServer* server = GameServer::getInstance();
    // Wraps each member function in a lambda that holds this as a bare pointer, so the
    // registrations must not outlive the manager. A new push needs a line below and a handler
    // taking the push map.
    auto add = [this, server](const char* name, void (ConquerManager::*handler)(const VariantMap&)) {
        server->addResponseHandler(
            name, this, [this, handler](const VariantMap& push) { (this->*handler)(push); }, true);
    };
    add("upgradeCity", &ConquerManager::handleUpgradeCity);
    add("setCityManager", &ConquerManager::handleSetCityManager);
    add("moveCityResourcesToClan", &ConquerManager::handleMoveCityResourcesToClan);
    add("setCityProduceResources", &ConquerManager::handleSetCityProduceResources);
    add("setCityDefenderPlayerShip", &ConquerManager::handleSetCityDefenderPlayerShip);
    add("placeCityDefenderShip", &ConquerManager::handlePlaceCityDefenderShip);
    // Has no command of the same name in ConquerManager: the server sends it unasked, as it does
    // the start and completion pushes below.
    add("updateCitiesProduceResources", &ConquerManager::handleUpdateCitiesProduceResources);
    add("declareWar", &ConquerManager::handleDeclareWar);
    add("setWarMember", &ConquerManager::handleSetWarMember);
    add("startWarBattle", &ConquerManager::handleStartWarBattle);
    add("completeWarBattle", &ConquerManager::handleCompleteWarBattle);
    add("completeWar", &ConquerManager::handleCompleteWar);
    add("declarePillage", &ConquerManager::handleDeclarePillage);
    add("setPillageMember", &ConquerManager::handleSetPillageMember);
    add("startPillageBattle", &ConquerManager::handleStartPillageBattle);
    add("completePillageBattle", &ConquerManager::handleCompletePillageBattle);
    add("completePillage", &ConquerManager::handleCompletePillage);
}

// ---- Observers.

void ConquerManager::registerDelegate(ConquerManagerDelegate* delegate) {
    if (delegate == nullptr) {
        return;
    }
    // Removing first keeps each observer in the list once: registering again moves it to the end
    // rather than having it called twice. The pointer is merely stored, which matters because the
    // base constructor calls this before the derived screen is built.
    unregisterDelegate(delegate);
    _delegates.push_back(delegate);
}

void ConquerManager::unregisterDelegate(ConquerManagerDelegate* delegate) {
    // Compares pointers without using them, so it may be called from the observer's destructor. A
    // pointer that is not in the list changes nothing.
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

// Observers open and close screens while they are told (a completion pops one), so the
// broadcast walks the list as it stood when it began and calls only those still in it:
// one removed meanwhile is not called again, one added is first called next time.
template <typename Call> void ConquerManager::forEachDelegate(const Call& call) {
    // Walking _delegates itself would break as soon as a callback registers or removes an
    // observer, since both can invalidate the vector's iterators.
    const std::vector<ConquerManagerDelegate*> snapshot = _delegates;
    for (ConquerManagerDelegate* delegate : snapshot) {
        // Suppose A, B and C are registered and A's callback destroys B and creates D. The
        // snapshot still holds B, but it is no longer found here and is skipped, so its dead
        // pointer is not followed. C is called, and D waits for the next broadcast.
        if (std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end()) {
            call(delegate);
        }
    }
}

void ConquerManager::broadcastCountryChanged(int countryID, const std::string& reason, int senderID) {
    // Capturing by reference is enough in these broadcasts because the calls are made before
    // forEachDelegate returns; nothing is queued.
    forEachDelegate([&](ConquerManagerDelegate* delegate) { delegate->cwCountryChanged(countryID, reason, senderID); });
}

void ConquerManager::broadcastCityChanged(int countryID, int cityID, const std::string& reason, int senderID) {
    forEachDelegate(
        [&](ConquerManagerDelegate* delegate) { delegate->cwCityChanged(countryID, cityID, reason, senderID); });
}

// The maps and lists are copied first: an observer may change the stored ones.
void ConquerManager::broadcastCityDefenderShipChanged(int countryID, int cityID, int playerID,
                                                      const VariantMap& defenderShip, const std::string& reason,
                                                      int senderID) {
    const VariantMap copy = defenderShip;
    forEachDelegate([&](ConquerManagerDelegate* delegate) {
        delegate->cwCityDefenderShipChanged(countryID, cityID, playerID, copy, reason, senderID);
    });
}

void ConquerManager::broadcastCityDefenderShipsChanged(int countryID, int cityID, const VariantVector& defenderShips,
                                                       const std::string& reason, int senderID) {
    const VariantVector copy = defenderShips;
    forEachDelegate([&](ConquerManagerDelegate* delegate) {
        delegate->cwCityDefenderShipsChanged(countryID, cityID, copy, reason, senderID);
    });
}

void ConquerManager::broadcastWarChanged(const VariantMap& war, const std::string& reason, int senderID) {
    const VariantMap copy = war;
    forEachDelegate([&](ConquerManagerDelegate* delegate) { delegate->cwWarChanged(copy, reason, senderID); });
}

void ConquerManager::broadcastPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) {
    const VariantMap copy = pillage;
    forEachDelegate([&](ConquerManagerDelegate* delegate) { delegate->cwPillageChanged(copy, reason, senderID); });
}

// ---- Updates. The given maps may be stored ones, so each is copied before it replaces.

void ConquerManager::updateCountry(const VariantMap& country, const std::string& reason, int senderID) {
    // An empty map means the push carried no state for this country. Callers rely on this and pass
    // an optional entry without testing it.
    if (country.empty()) {
        return;
    }
    const VariantMap copy = country; // NOLINT(performance-unnecessary-copy-initialization)
    const int countryID = Helper::getMapInt(copy, "ID");
    // The stored country is replaced whole, so a key that the new map lacks is gone afterwards. A
    // country not held is neither added nor announced.
    VariantMap* stored = findCountryMutable(countryID);
    if (stored == nullptr) {
        return;
    }
    *stored = copy;
    broadcastCountryChanged(countryID, reason, senderID);
}

void ConquerManager::updateCity(const VariantMap& city, const std::string& reason, int senderID) {
    if (city.empty()) {
        return;
    }
    const VariantMap copy = city; // NOLINT(performance-unnecessary-copy-initialization)
    const int cityID = Helper::getMapInt(copy, "ID");
    int countryID = 0;
    // The search also fills in countryID, which the broadcast needs and the city map is not asked
    // for. As with a country, the new map replaces the whole city, its DefenderShips included;
    // changeCity is the way to alter single keys.
    VariantMap* stored = findCityByIDMutable(cityID, countryID);
    if (stored == nullptr) {
        return;
    }
    *stored = copy;
    broadcastCityChanged(countryID, cityID, reason, senderID);
}

void ConquerManager::updateCityDefenderShip(int countryID, int cityID, int playerID, const VariantMap& defender,
                                            const std::string& reason, int senderID) {
    VariantMap* city = findCityMutable(countryID, cityID);
    if (city == nullptr) {
        return;
    }
    const VariantMap copy = defender; // NOLINT(performance-unnecessary-copy-initialization)
    Variant& list = (*city)["DefenderShips"];
    // The list may be absent or of another type, and then there is nothing to search.
    if (list.getType() == Variant::Type::VECTOR) {
        for (Variant& entry : list.asValueVector()) {
            // Entries are matched by the player who owns the ship, and the first match is replaced
            // in its place. With ships of players 7 and 9, a new entry for 9 changes the second
            // and leaves the first. A player who is not listed is not added, but the change is
            // still announced.
            if (entry.getType() == Variant::Type::MAP && getCityDefenderPlayerID(entry.asValueMap()) == playerID) {
                entry = Variant(copy);
                break;
            }
        }
    }
    broadcastCityDefenderShipChanged(countryID, cityID, playerID, copy, reason, senderID);
}

void ConquerManager::updateCityDefenderShips(int countryID, int cityID, const VariantVector& defenders,
                                             const std::string& reason, int senderID) {
    VariantMap* city = findCityMutable(countryID, cityID);
    if (city == nullptr) {
        return;
    }
    const VariantVector copy = defenders; // NOLINT(performance-unnecessary-copy-initialization)
    (*city)["DefenderShips"] = Variant(copy);
    // The list is replaced, not merged, so an empty one leaves the city without defenders.
    // Observers are given the copy rather than the stored list.
    broadcastCityDefenderShipsChanged(countryID, cityID, copy, reason, senderID);
}

// Serves both _wars and _pillages, which is why a pillage's ID is read with getWarID: the two
// kinds of map must keep their ID under the same key. The result tells whether an entry was found.
bool ConquerManager::updateAttack(VariantVector& attacks, const VariantMap& attack, bool remove) {
    const int id = getWarID(attack);
    for (auto it = attacks.begin(); it != attacks.end(); ++it) {
        if (it->getType() != Variant::Type::MAP || getWarID(it->asValueMap()) != id) {
            continue;
        }
        // With IDs 4, 6 and 8 held, an update for 6 with remove leaves 4 and 8; without remove,
        // the entry for 6 is replaced and the order stays.
        if (remove) {
            attacks.erase(it);
        } else {
            *it = Variant(attack);
        }
        // Leaving at once is required after the erase, which makes the iterator invalid. It also
        // means that one entry at most is changed.
        return true;
    }
    return false;
}

void ConquerManager::updateWar(const VariantMap& war, bool remove, const std::string& reason, int senderID) {
    if (war.empty()) {
        return;
    }
    // The caller may pass _lastWar or a stored entry. The copy keeps the data whole while the list
    // changes and the observers run.
    const VariantMap copy = war; // NOLINT(performance-unnecessary-copy-initialization)
    // The result is not used: a war not in the list is announced without being added. Adding is
    // left to handleDeclareWar.
    updateAttack(_wars, copy, remove);
    broadcastWarChanged(copy, reason, senderID);
}

void ConquerManager::updatePillage(const VariantMap& pillage, bool remove, const std::string& reason, int senderID) {
    if (pillage.empty()) {
        return;
    }
    const VariantMap copy = pillage; // NOLINT(performance-unnecessary-copy-initialization)
    updateAttack(_pillages, copy, remove);
    broadcastPillageChanged(copy, reason, senderID);
}

// ---- City pushes.

void ConquerManager::handleUpgradeCity(const VariantMap& push) {
    if (!ServerReply::hasKeys("upgradeCity", push, {"senderID", "clanID", "clanSteel"})) {
        return;
    }
    const bool ownClan = isPlayerClan(Helper::getMapInt(push, "clanID"));
    int steel = 0;
    // The count is read and tested before anything changes, so a bad value drops the push with
    // both the steel and the city untouched. For another clan's city the steel is of no interest
    // and is not read.
    if (ownClan && !ServerReply::readCount("ConquerManager::handleUpgradeCity()", push, "clanSteel", steel)) {
        return;
    }
    if (ownClan) {
        // Stored before the city is updated, so that an observer told of the upgrade already sees
        // the reduced steel.
        clans()->getClan()["Steel"] = steel;
    }
    updateCity(Helper::getMapMap(push, "city"), "upgradeCity", senderOf(push));
}

void ConquerManager::handleSetCityManager(const VariantMap& push) {
    if (!ServerReply::hasKeys("setCityManager", push, {"senderID", "managerID", "cityID"})) {
        return;
    }
    changeCity(push, "setCityManager", [&push](VariantMap& city) {
        city["ManagerID"] = Helper::getMapInt(push, "managerID");
        // The old manager's details go first, as the push may come without new ones. Otherwise the
        // city would show the new ID beside the previous manager's data.
        city.erase("Manager");
        if (push.count("manager") != 0) {
            city["Manager"] = Variant(Helper::getMapMap(push, "manager"));
        }
    });
}

void ConquerManager::handleMoveCityResourcesToClan(const VariantMap& push) {
    if (!ServerReply::hasKeys("moveCityResourcesToClan", push, {"senderID", "cityID"})) {
        return;
    }
    static const char* const kResources[] = {"Gold", "Steel", "Fuel", "Debris", "Crew", "CrewPoints"};
    const int senderID = senderOf(push);
    changeCity(push, "moveCityResourcesToClan", [&push](VariantMap& city) {
        const VariantMap& moved = Helper::getMapMap(push, "city");
        for (const char* key : kResources) {
            // The amounts are those left in the city after the move, so they replace the stored
            // ones; nothing is subtracted here.
            city[key] = Helper::getMapInt(moved, key);
        }
    });
    const VariantMap& clan = Helper::getMapMap(push, "clan");
    const int clanID = clans()->getClanID();
    // The city above belongs to the map everyone sees and is updated for any clan. The clan's
    // balances concern its own members, so others stop here.
    if (!isPlayerClan(Helper::getMapInt(clan, "ID"))) {
        return;
    }
    clans()->setClanResourcesLocal(Helper::getMapInt(clan, "Gold"), Helper::getMapInt(clan, "Steel"),
                                   Helper::getMapInt(clan, "Fuel"), Helper::getMapInt(clan, "Debris"),
                                   Helper::getMapInt(clan, "Crew"), Helper::getMapInt(clan, "CrewPoints"));
    // A copy again, because an observer may change the clan while it is being told about it.
    const VariantMap stored = clans()->getClan();
    clans()->broadcastClanChanged(clanID, stored, "moveCityResourcesToClan", senderID);
}

void ConquerManager::handleSetCityProduceResources(const VariantMap& push) {
    if (!ServerReply::hasKeys("setCityProduceResources", push,
                              {"senderID", "cityID", "produceDebris", "produceCrewPoints"})) {
        return;
    }
    changeCity(push, "setCityProduceResources", [&push](VariantMap& city) {
        city["ProdDebris"] = Helper::getMapBool(push, "produceDebris");
        city["ProdCrewPoints"] = Helper::getMapBool(push, "produceCrewPoints");
    });
}

// A city the copy does not hold is left alone and nobody hears of it.
void ConquerManager::changeCity(const VariantMap& push, const std::string& reason,
                                const std::function<void(VariantMap&)>& change) {
    const int cityID = Helper::getMapInt(push, "cityID");
    int countryID = 0;
    VariantMap* city = findCityByIDMutable(cityID, countryID);
    if (city == nullptr) {
        return;
    }
    // The change is made in place and before the broadcast, so observers read the new values. The
    // city pointer must not be used after the broadcast, since an observer may alter the stored
    // data.
    change(*city);
    broadcastCityChanged(countryID, cityID, reason, senderOf(push));
}

// A ship moved from one city to another changes both lists, the old one first.
void ConquerManager::handleSetCityDefenderPlayerShip(const VariantMap& push) {
    const char* const name = "setCityDefenderPlayerShip";
    if (!ServerReply::hasKeys(name, push, {"senderID", "cityID"})) {
        return;
    }
    const int oldCityID = Helper::getMapInt(push, "oldCityID");
    // Checked before either city is touched. If the list were found missing later, one city could
    // already have changed and the ship would show in the wrong place.
    if (oldCityID != 0 && !ServerReply::hasKeys(name, push, {"oldCityDefenderShips"})) {
        return;
    }
    const int senderID = senderOf(push);
    const Zarezaduv* data = Zarezaduv::getInstance();
    // For a ship moved from city 12 to city 15, city 12 gets its list and its broadcast first,
    // then city 15. An oldCityID of 0 means the ship came from no other city, and only one list
    // changes.
    if (oldCityID != 0) {
        updateCityDefenderShips(data->getCWCountryIDByCityID(oldCityID), oldCityID,
                                Helper::getMapVector(push, "oldCityDefenderShips"), name, senderID);
    }
    const int cityID = Helper::getMapInt(push, "cityID");
    updateCityDefenderShips(data->getCWCountryIDByCityID(cityID), cityID,
                            Helper::getMapVector(push, "cityDefenderShips"), name, senderID);
}

void ConquerManager::handlePlaceCityDefenderShip(const VariantMap& push) {
    if (!ServerReply::hasKeys("placeCityDefenderShip", push, {"senderID", "cityID"})) {
        return;
    }
    const int cityID = Helper::getMapInt(push, "cityID");
    const VariantMap& defender = Helper::getMapMap(push, "defenderShip");
    // The push names no separate player: the owner is read from the defender map and picks the
    // entry to replace.
    updateCityDefenderShip(Zarezaduv::getInstance()->getCWCountryIDByCityID(cityID), cityID,
                           getCityDefenderPlayerID(defender), defender, "placeCityDefenderShip", senderOf(push));
}

void ConquerManager::handleUpdateCitiesProduceResources(const VariantMap& push) {
    if (!ServerReply::hasKeys("updateCitiesProduceResources", push, {"cityStates"})) {
        return;
    }
    const VariantVector states = Helper::getMapVector(push, "cityStates");
    for (const Variant& state : states) {
        if (state.getType() == Variant::Type::MAP) {
            // Each city gets a broadcast of its own, with sender 0 because no player caused the
            // change. Cities that are not held are passed over and the rest still go through.
            updateCity(state.asValueMap(), "updateCitiesProduceResources", 0);
        }
    }
}

// ---- War pushes.

// The declaring player's gold comes with the push (the server took the cost); it is
// set only from a count that is there.
void ConquerManager::handleDeclareWar(const VariantMap& push) {
    const char* const name = "declareWar";
    if (!ServerReply::hasKeys(name, push, {"senderID"})) {
        return;
    }
    const int senderID = senderOf(push);
    const bool fromPlayer = isPlayer(senderID);
    const VariantMap& war = Helper::getMapMap(push, "war");
    int gold = 0;
    // All tests stand together before the first change. The declaring player needs a readable gold
    // count, and a push with a war needs its clans. Another player's declaration is therefore
    // accepted without gold.
    if ((fromPlayer && (!ServerReply::hasKeys(name, push, {"gold"}) ||
                        !ServerReply::readCount("ConquerManager::handleDeclareWar()", push, "gold", gold))) ||
        (!war.empty() && !ServerReply::hasKeys(name, push, {"clans"}))) {
        return;
    }
    // Done before the test for an empty war, so the player's balance is kept right even when the
    // push brings no war.
    if (fromPlayer) {
        player()->setGoldLocal(gold);
    }
    if (war.empty()) {
        return;
    }
    _wars.emplace_back(war);
    // The clans are stored before the broadcast, so that a screen showing the new war can already
    // look up both sides.
    updateClans(Helper::getMapMap(push, "clans"));
    broadcastWarChanged(war, name, senderID);
}

void ConquerManager::handleSetWarMember(const VariantMap& push) {
    if (!ServerReply::hasKeys("setWarMember", push, {"senderID"})) {
        return;
    }
    // The push brings the whole war, not just the changed member, and it replaces the stored one.
    // A push without a war ends in updateWar, which returns on an empty map.
    updateWar(Helper::getMapMap(push, "war"), false, "setWarMember", senderOf(push));
}

// The push is the war map itself.
void ConquerManager::handleStartWarBattle(const VariantMap& push) {
    if (!ServerReply::hasKeys("startWarBattle", push, {"senderID"})) {
        return;
    }
    // The senderID key sits in the same map, so it is stored along with the war.
    updateWar(push, false, "startWarBattle", senderOf(push));
}

void ConquerManager::handleCompleteWarBattle(const VariantMap& push) {
    if (!ServerReply::hasKeys("completeWarBattle", push, {"war"})) {
        return;
    }
    _lastWar = Helper::getMapMap(push, "war");
    // One battle is over but the war goes on, so the entry is replaced and stays in the list.
    // _lastWarAttackerWon keeps its earlier value and has meaning only when _lastWarCompleted is
    // true.
    _lastWarCompleted = false;
    updateWar(_lastWar, false, "completeWarBattle", 0);
}

void ConquerManager::handleCompleteWar(const VariantMap& push) {
    const char* const name = "completeWar";
    if (!ServerReply::hasKeys(name, push, {"war", "attackerWon", "defenderCityID", "attackerClanID"})) {
        return;
    }
    const bool ownAttack = isPlayerClan(Helper::getMapInt(push, "attackerClanID"));
    // The unlock time matters to the attacking clan alone, so it is demanded only there. A missing
    // or non-numeric value drops the push before the last war or any list changes.
    if (ownAttack && !ServerReply::hasNumberKeys(name, "ConquerManager::handleCompleteWar()", push,
                                                 {"defenderCityUnlockTimeForAttackerClan"})) {
        return;
    }
    _lastWar = Helper::getMapMap(push, "war");
    _lastWarCompleted = true;
    _lastWarAttackerWon = Helper::getMapBool(push, "attackerWon");
    if (ownAttack) {
        // Kept by city ID, and only for the player's own attacks. A later war on the same city
        // overwrites the earlier time.
        _cityUnlockTimeForFleet[Helper::getMapInt(push, "defenderCityID")] =
            Helper::getMapInt(push, "defenderCityUnlockTimeForAttackerClan");
    }
    // The country goes first, so that observers told of the war's end find the city's new state.
    // The result fields above are set before either broadcast for the same reason.
    updateCountry(Helper::getMapMap(push, "countryState"), name, 0);
    updateWar(_lastWar, true, name, 0);
    popSelectMembersScreen();
}

// ---- Pillage pushes.

void ConquerManager::handleDeclarePillage(const VariantMap& push) {
    const char* const name = "declarePillage";
    const char* const handler = "ConquerManager::handleDeclarePillage()";
    if (!ServerReply::hasKeys(name, push, {"senderID", "clanID"})) {
        return;
    }
    const int senderID = senderOf(push);
    const bool fromPlayer = isPlayer(senderID);
    const bool ownClan = isPlayerClan(Helper::getMapInt(push, "clanID"));
    const VariantMap& pillage = Helper::getMapMap(push, "pillage");
    int gold = 0;
    // Three separate demands. The player who declared needs gold, a member of the clan named in
    // the push needs the pillage wait, and a push with a pillage needs its clans. A clanmate of
    // the declarer thus needs the wait but no gold.
    if ((fromPlayer &&
         (!ServerReply::hasKeys(name, push, {"gold"}) || !ServerReply::readCount(handler, push, "gold", gold))) ||
        (ownClan && !ServerReply::hasNumberKeys(name, handler, push, {"clanTimeToUnlockPillage"})) ||
        (!pillage.empty() && !ServerReply::hasKeys(name, push, {"clans"}))) {
        return;
    }
    if (fromPlayer) {
        player()->setGoldLocal(gold);
    }
    // The wait belongs to the whole clan, so it is set for each member and not just for the one
    // who declared.
    if (ownClan) {
        clans()->setClanTimeToUnlockPillageLocal(Helper::getMapInt(push, "clanTimeToUnlockPillage"));
    }
    if (pillage.empty()) {
        return;
    }
    _pillages.emplace_back(pillage);
    updateClans(Helper::getMapMap(push, "clans"));
    broadcastPillageChanged(pillage, name, senderID);
}

void ConquerManager::handleSetPillageMember(const VariantMap& push) {
    // A push without a pillage changes nothing, because updatePillage returns on an empty map.
    updatePillage(Helper::getMapMap(push, "pillage"), false, "setPillageMember", senderOf(push));
}

void ConquerManager::handleStartPillageBattle(const VariantMap& push) {
    // The push is the pillage map itself, as with the start of a war battle.
    updatePillage(push, false, "startPillageBattle", senderOf(push));
}

void ConquerManager::handleCompletePillageBattle(const VariantMap& push) {
    const char* const name = "completePillageBattle";
    if (!ServerReply::hasKeys(name, push, {"pillage"})) {
        return;
    }
    _lastPillage = Helper::getMapMap(push, "pillage");
    _lastPillageCompleted = false;
    // Each pillage battle may bring a new state of the city, which is stored before the pillage is
    // announced. Without a cityState the call does nothing.
    updateCity(Helper::getMapMap(push, "cityState"), name, 0);
    updatePillage(_lastPillage, false, name, 0);
}

void ConquerManager::handleCompletePillage(const VariantMap& push) {
    const char* const name = "completePillage";
    if (!ServerReply::hasKeys(name, push, {"pillage", "attackerWon"})) {
        return;
    }
    _lastPillage = Helper::getMapMap(push, "pillage");
    _lastPillageCompleted = true;
    _lastPillageAttackerWon = Helper::getMapBool(push, "attackerWon");
    updateCountry(Helper::getMapMap(push, "countryState"), name, 0);
    // Removed from _pillages here, while _lastPillage keeps the final map and result for a screen
    // that shows them afterwards.
    updatePillage(_lastPillage, true, name, 0);
    popSelectMembersScreen();
}

// Whatever war or kind it assigns: its members are no longer wanted once one ends.
void ConquerManager::popSelectMembersScreen() {
    GameLogic* logic = GameLogic::getInstanceIfExists();
    MenuSceneLayer* top = logic ? logic->getTopSceneLayer() : nullptr;
    // Only the top screen is looked at; a member selection covered by another screen stays. A
    // dynamic_cast of null gives null, so this one test also covers a missing GameLogic or an
    // empty scene, and logic is valid inside.
    if (dynamic_cast<MenuFleetSelectMembers*>(top) != nullptr) {
        logic->popSceneLayer(true, true);
    }
}
