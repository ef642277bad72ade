#include "fleets/WofManager.h"

#include "engine/SingletonRegistry.h"
#include "foundation/Helper.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

WofManager* WofManager::_instance = nullptr;

WofManager* WofManager::getInstance() {
    if (_instance == nullptr) {
        _instance = new WofManager();
        engine::SingletonRegistry::noteCreated(&WofManager::destroyInstance);
    }
    return _instance;
}

void WofManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

void WofManager::updateWar(const VariantMap& war, bool clear, const std::string& reason, int senderID) {
    ClanManager* clans = GamePlayer::getInstance()->getClanManager();
    if (!clanParticipatesInWar(clans->getClanID(), war)) {
        return;
    }
    // Copies: the fleet updates below may run code that replaces the war.
    const VariantMap clanA = Helper::getMapMap(war, "ClanA");
    const VariantMap clanB = Helper::getMapMap(war, "ClanB");
    _war = clear ? VariantMap() : war;
    clans->updateClan(clanA, reason, senderID);
    clans->updateClan(clanB, reason, senderID);
}

bool WofManager::clanParticipatesInWar(int clanID, const VariantMap& war) {
    return clanID != 0 && !war.empty() &&
           (Helper::getMapInt(war, "ClanAID") == clanID || Helper::getMapInt(war, "ClanBID") == clanID);
}

void WofManager::requestWofState(GameServerDelegate* owner, const std::function<void(const VariantMap&)>& callback) {
    GameServer* server = GameServer::getInstance();
    server->sendProfileCommand("requestWofState", VariantMap(), this,
                               [this](const VariantMap& reply) { _war = Helper::getMapMap(reply, "war"); });
    if (callback) {
        server->addResponseHandler("requestWofState", owner, callback, false);
    }
}

void WofManager::wofSetWarMember(int playerID, int shipID) {
    _warMemberAssignments.push_back(WarMemberAssignment{playerID, shipID});
}
