// The persistent handlers, the war update and the observers of WofManager. Every
// handler checks the keys it needs before it changes anything: a push without one is
// logged and dropped whole, and nobody hears of it.
#include "fleets/WofManager.h"

#include "engine/Types.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuCWCountry.h"
#include "fleets/MenuWof.h"
#include "fleets/WofManagerDelegate.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "player/ClanManager.h"
#include "player/EClanLeague.h"
#include "player/GamePlayer.h"
#include "server/ServerReply.h"

#include <algorithm>

namespace {

GamePlayer* player() { return GamePlayer::getInstance(); }

ClanManager* clans() { return player()->getClanManager(); }

bool isPlayer(int playerID) { return playerID != 0 && playerID == player()->getPlayerID(); }

int senderOf(const VariantMap& push) { return Helper::getMapInt(push, "senderID"); }

} // namespace

void WofManager::registerResponseHandlers() {
    GameServer* server = GameServer::getInstance();
    auto add = [this, server](const char* name, void (WofManager::*handler)(const VariantMap&)) {
        server->addResponseHandler(
            name, this, [this, handler](const VariantMap& push) { (this->*handler)(push); }, true);
    };
    add("wofSeasonSchedule", &WofManager::handleSeasonSchedule);
    add("wofSeasonStart", &WofManager::handleSeasonStart);
    add("wofSeasonFinish", &WofManager::handleSeasonFinish);
    add("wofStartMastersRound", &WofManager::handleStartMastersRound);
    add("wofDeclareWar", &WofManager::handleDeclareWar);
    add("wofRejectWar", &WofManager::handleRejectWar);
    add("wofSetWarMember", &WofManager::handleSetWarMember);
    add("wofStartWarBattle", &WofManager::handleStartWarBattle);
    add("wofCompleteWar", &WofManager::handleCompleteWar);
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

// ---- The war update.

void WofManager::updateWar(const VariantMap& war, bool clear, const std::string& reason, int senderID) {
    // A copy: the given map may be the stored war, and the updates below run code that
    // may replace it.
    const VariantMap pushed = war; // NOLINT(performance-unnecessary-copy-initialization)
    if (clanParticipatesInWar(clans()->getClanID(), pushed)) {
        _war = clear ? VariantMap() : pushed;
        clans()->updateClan(Helper::getMapMap(pushed, "ClanA"), reason, senderID);
        clans()->updateClan(Helper::getMapMap(pushed, "ClanB"), reason, senderID);
    }
    broadcastWarChanged(pushed, reason, senderID);
}

// ---- Season pushes.

void WofManager::updatePlayerClan(const VariantMap& push, const std::string& reason) {
    const VariantMap& clan = Helper::getMapMap(push, "clan");
    const int clanID = Helper::getMapInt(clan, "ID");
    if (clanID != 0 && clanID == clans()->getClanID()) {
        clans()->updateClan(clan, reason, senderOf(push));
    }
}

void WofManager::handleSeasonSchedule(const VariantMap& push) {
    if (!ServerReply::hasKeys("wofSeasonSchedule", push, {"senderID"})) {
        return;
    }
    _season = Helper::getMapMap(push, "season");
    broadcastSeasonChanged("wofSeasonSchedule", senderOf(push));
}

void WofManager::handleSeasonStart(const VariantMap& push) {
    const char* const name = "wofSeasonStart";
    if (!ServerReply::hasKeys(name, push, {"senderID"})) {
        return;
    }
    _season = Helper::getMapMap(push, "season");
    ConquerManager* conquer = ConquerManager::getInstance();
    conquer->updateClans(Helper::getMapMap(push, "countryClans"));
    conquer->updateCountry(Helper::getMapMap(push, "countryState"), name, senderOf(push));
    updatePlayerClan(push, name);
    broadcastSeasonChanged(name, senderOf(push));
}

// The conquest map shows the season's countries; when it is open the league screen
// takes its place.
void WofManager::handleSeasonFinish(const VariantMap& push) {
    if (!ServerReply::hasKeys("wofSeasonFinish", push, {"senderID"})) {
        return;
    }
    updatePlayerClan(push, "wofSeasonFinish");
    broadcastSeasonChanged("seasonFinish", senderOf(push));
    if (MenuCWCountry::_instance == nullptr) {
        return;
    }
    if (MenuWof* screen = MenuWof::create(CLAN_LEAGUE_NONE)) {
        GameLogic::getInstance()->transitionToSceneLayer(screen, kSeasonFinishFadeSeconds,
                                                         engine::Color3B(255, 255, 255));
    }
}

void WofManager::handleStartMastersRound(const VariantMap& push) {
    const char* const name = "wofStartMastersRound";
    if (!ServerReply::hasNumberKeys(name, "WofManager::handleStartMastersRound()", push,
                                    {"senderID", "round", "finishTime"})) {
        return;
    }
    const int round = Helper::getMapInt(push, "round");
    _season["MasterRound"] = round;
    _season["MasterRoundFinishTime"] = Helper::getMapInt(push, "finishTime");
    broadcastStartedMastersRound(senderOf(push), round);
}

// ---- War pushes.

// The declaring player's gold comes with the push (the server took the price): a push
// of the player's without it is dropped, and gold of another kind is not taken. A
// declaration without a war changes only the gold.
void WofManager::handleDeclareWar(const VariantMap& push) {
    const char* const name = "wofDeclareWar";
    if (!ServerReply::hasKeys(name, push, {"senderID"})) {
        return;
    }
    const int senderID = senderOf(push);
    if (isPlayer(senderID)) {
        if (!ServerReply::hasKeys(name, push, {"gold"})) {
            return;
        }
        int gold = 0;
        if (ServerReply::readCount("WofManager::handleDeclareWar()", push, "gold", gold)) {
            player()->setGoldLocal(gold);
        }
    }
    const VariantMap& war = Helper::getMapMap(push, "war");
    if (!war.empty()) {
        updateWar(war, false, name, senderID);
    }
}

void WofManager::handleWarPush(const char* name, const VariantMap& push, bool clear) {
    if (!ServerReply::hasKeys(name, push, {"senderID", "war"})) {
        return;
    }
    updateWar(Helper::getMapMap(push, "war"), clear, name, senderOf(push));
}

void WofManager::handleRejectWar(const VariantMap& push) { handleWarPush("wofRejectWar", push, true); }

void WofManager::handleSetWarMember(const VariantMap& push) { handleWarPush("wofSetWarMember", push, false); }

void WofManager::handleStartWarBattle(const VariantMap& push) { handleWarPush("wofStartWarBattle", push, false); }

void WofManager::handleCompleteWar(const VariantMap& push) { handleWarPush("wofCompleteWar", push, true); }
