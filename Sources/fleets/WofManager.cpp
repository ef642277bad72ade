#include "fleets/WofManager.h"

#include "engine/SingletonRegistry.h"
#include "fleets/WofManagerDelegate.h"
#include "foundation/Helper.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <algorithm>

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

// ---- Observers.

void WofManager::registerDelegate(WofManagerDelegate* delegate) {
    if (delegate == nullptr) {
        return;
    }
    unregisterDelegate(delegate);
    _delegates.push_back(delegate);
}

void WofManager::unregisterDelegate(WofManagerDelegate* delegate) {
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

// Observers open and close screens while they are told (the league screen's pages
// rebuild, notices push screens), so the broadcast walks the list as it stood when it
// began and calls only those still in it: one removed meanwhile is not called again,
// one added is first called next time.
template <typename Call> void WofManager::forEachDelegate(const Call& call) {
    const std::vector<WofManagerDelegate*> snapshot = _delegates;
    for (WofManagerDelegate* delegate : snapshot) {
        if (std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end()) {
            call(delegate);
        }
    }
}

void WofManager::broadcastSeasonChanged(const std::string& reason, int senderID) {
    forEachDelegate([&](WofManagerDelegate* delegate) { delegate->wofSeasonChanged(reason, senderID); });
}

// The war is copied first: an observer may change the stored one.
void WofManager::broadcastWarChanged(const VariantMap& war, const std::string& reason, int senderID) {
    const VariantMap copy = war;
    forEachDelegate([&](WofManagerDelegate* delegate) { delegate->wofWarChanged(copy, reason, senderID); });
}

void WofManager::broadcastStartedMastersRound(int senderID, int round) {
    forEachDelegate([&](WofManagerDelegate* delegate) { delegate->wofStartedMastersRound(senderID, round); });
}

// ---- The war.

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
