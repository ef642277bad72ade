// The battle data of a logged league battle, as the server's reply carries it, through
// the league manager's whole path: inflation with its 16 MiB cap, the binary value map,
// and the summary popup's reading of the teams, their players and the kill events. Any
// bytes open a popup with a decoded map or nothing; none crashes or allocates beyond
// the cap (run with -malloc_limit_mb above 16).
#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "fleets/MenuWofLogBattle.h"
#include "fleets/WofManager.h"
#include "foundation/Helper.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

// What the summary popup reads of one side: its players by ship and its totals.
void readTeam(const VariantMap& team, std::map<int, VariantMap>& players) {
    for (const Variant& entry : Helper::getMapVector(team, "players")) {
        if (entry.getType() == Variant::Type::MAP) {
            const VariantMap& player = entry.asValueMap();
            Helper::getMapString(player, "name");
            Helper::getMapString(player, "shipName");
            Helper::getMapInt(player, "shipType");
            Helper::getMapInt(player, "icon");
            Helper::getMapBool(player, "paid");
            Helper::getMapInt(player, "clanRole");
            players[Helper::getMapInt(player, "shipID")] = player;
        }
    }
    Helper::getMapInt(team, "shipDamage");
    Helper::getMapInt(team, "numKilledShips");
}

void readBattle(const VariantMap& battle) {
    std::map<int, VariantMap> players;
    readTeam(Helper::getMapMap(battle, "teamA"), players);
    readTeam(Helper::getMapMap(battle, "teamB"), players);
    Helper::getMapInt(battle, "time");
    for (const Variant& entry : Helper::getMapVector(battle, "events")) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& event = entry.asValueMap();
        if (Helper::getMapString(event, "type") != "shipKill") {
            continue;
        }
        const auto sunk = players.find(Helper::getMapInt(event, "shipID"));
        if (sunk != players.end()) {
            Helper::getMapInt(sunk->second, "team");
            players.find(Helper::getMapInt(event, "shipIDWho"));
            Helper::getMapInt(event, "time");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const VariantMap reply{{"data", std::string(reinterpret_cast<const char*>(data), size)}};
    const VariantMap log{{"ID", 1}};
    WofManager::onWofLogBattleData(WOF_BATTLE_EXPERT, log, 1, reply);
    if (const MenuWofLogBattle* popup = MenuWofLogBattle::_instance) {
        FUZZ_CHECK(!popup->getBattleData().empty());
        readBattle(popup->getBattleData());
    }
    // The popup has no scene to join, so the pool lets it go.
    engine::AutoreleasePool::getInstance()->clear();
    FUZZ_CHECK(MenuWofLogBattle::_instance == nullptr);
    return 0;
}
