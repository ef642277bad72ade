// The fleet pushes, updateClan and the observers of ClanManager.
#include "player/ClanManager.h"

#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatPlayer.h"
#include "community/MenuInviteTopFleet.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "fleets/ConquerManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/ClanManagerDelegate.h"
#include "player/GamePlayer.h"
#include "server/ServerReply.h"

#include <algorithm>

namespace {

constexpr int kBannerZ = 15;

// These numbers are compared directly with the push's "eventType", so they must stay equal to what
// the server sends; reordering the names must not change them.
enum ClanEventType { CLAN_EVENT_JOINED = 1, CLAN_EVENT_LEFT = 2, CLAN_EVENT_INVITE_SENT = 3 };

std::string localized(const char* key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

// The ten pushes and the bookmark reply are registered as persistent, so each handler serves every
// later message of its name. The lambdas keep a raw pointer to the manager and can only be called
// while it lives.
void ClanManager::registerResponseHandlers() {
    GameServer* server = GameServer::getInstance();
    auto add = [this, server](const char* name, void (ClanManager::*handler)(const VariantMap&)) {
        server->addResponseHandler(
            name, this, [this, handler](const VariantMap& push) { (this->*handler)(push); }, true);
    };
    add("clanLeave", &ClanManager::handleClanLeave);
    add("clanInvite", &ClanManager::handleClanInvite);
    add("clanJoinToLeague", &ClanManager::handleClanJoinToLeague);
    add("setClanMemberRole", &ClanManager::handleSetClanMemberRole);
    // These three messages have the same shape, a sender and an updated fleet map, so they share
    // handleClanUpdate. The name is copied into a string held by each lambda, because observers
    // get it as the reason of the change.
    for (const char* name : {"upgradeClan", "distributeClanResources", "setClanBattleHour"}) {
        const std::string reason = name;
        server->addResponseHandler(
            name, this, [this, reason](const VariantMap& push) { handleClanUpdate(reason, push); }, true);
    }
    add("addClanInventoryItems", &ClanManager::handleAddClanInventoryItems);
    add("clanMessage", &ClanManager::handleClanMessage);
    add("clanEvent", &ClanManager::handleClanEvent);
    // The replies of the bookmark command (see addFavoriteClan).
    add("addFavoriteClan", &ClanManager::handleAddFavoriteClan);
}

// The map is copied first: it may be the stored fleet itself, which the update replaces.
void ClanManager::updateClan(const VariantMap& clan, const std::string& reason, int senderID) {
    if (clan.empty()) {
        return;
    }
    const VariantMap copy = clan; // NOLINT(performance-unnecessary-copy-initialization)
    const int clanID = Helper::getMapInt(copy, "ID");
    // Id 0 means no fleet. Without the first test, a map with ID 0 would match a player who has no
    // fleet and be stored as their own.
    if (clanID != 0 && clanID == getClanID()) {
        setClanLocal(copy);
    }
    // The account is written before this call and the broadcast, so an observer that reads the
    // manager instead of its arguments already sees the new state. Maps of other fleets also get
    // this far, so an observer has to compare clanID before treating the change as its own.
    ConquerManager::getInstance()->updateClan(copy);
    broadcastClanChanged(clanID, copy, reason, senderID);
}

// ---- Observers.

void ClanManager::registerDelegate(ClanManagerDelegate* delegate) {
    // Keeps null out of the list, since broadcasts call the entries without testing them.
    if (delegate == nullptr) {
        return;
    }
    unregisterDelegate(delegate);
    _delegates.push_back(delegate);
}

// Keeps the order of the remaining observers and does nothing for a pointer that is not in the
// list. ClanManagerDelegate's destructor comes through here, possibly in the middle of a
// broadcast.
void ClanManager::unregisterDelegate(ClanManagerDelegate* delegate) {
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

// An observer may register or unregister others, or itself, while it is being told:
// the broadcast walks a copy of the list and calls only those still registered, so an
// observer destroyed meanwhile is never touched.
template <typename Call> void ClanManager::forEachDelegate(const Call& call) {
    const std::vector<ClanManagerDelegate*> snapshot = _delegates;
    for (ClanManagerDelegate* delegate : snapshot) {
        // Only the pointer value is compared, so a destroyed observer is not read. With A, B and C
        // registered, if A's call destroys B, the list becomes A, C and the walk skips B and goes
        // on to C. If A registers D instead, D is not in the copy and hears only of the next
        // change.
        if (std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end()) {
            call(delegate);
        }
    }
}

void ClanManager::broadcastClanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) {
    // handleClanLeave passes the account's own map, which an observer may change while it is being
    // told. The copy gives every observer of this broadcast the same contents.
    const VariantMap copy = clan;
    forEachDelegate([&](ClanManagerDelegate* delegate) { delegate->clanChanged(clanID, copy, reason, senderID); });
}

void ClanManager::broadcastClanJoinedToLeague(int clanID, int senderID, EClanLeague league) {
    forEachDelegate([&](ClanManagerDelegate* delegate) { delegate->clanJoinedToLeague(clanID, senderID, league); });
}

void ClanManager::broadcastClanMemberRoleChanged(int clanID, int senderID, int memberPlayerID, EClanRole role) {
    forEachDelegate([&](ClanManagerDelegate* delegate) {
        delegate->clanMemberRoleChanged(clanID, senderID, memberPlayerID, role);
    });
}

// ---- Pushes.

void ClanManager::handleClanLeave(const VariantMap& push) {
    if (!ServerReply::hasKeys("clanLeave", push, {"result", "playerID"})) {
        return;
    }
    const int playerID = Helper::getMapInt(push, "playerID");
    // The stored fleet is cleared only when the leave succeeded (result 0) and the player who left
    // is this one. Another member's departure leaves the account's map as it is.
    if (Helper::getMapInt(push, "result") == 0 && playerID == _owner->getPlayerID()) {
        setClanLocal(VariantMap());
    }
    // Sent for other members and for failed results too, with the leaving player as sender. The id
    // and map are read after the clearing above, so on the player's own leave observers get the
    // state without the fleet, not the id of the one just left.
    broadcastClanChanged(getClanID(), getClan(), "clanLeave", playerID);
}

void ClanManager::handleClanInvite(const VariantMap& push) {
    if (!ServerReply::hasKeys("clanInvite", push, {"inviteKey", "inviter", "clan"})) {
        return;
    }
    const VariantMap& inviter = Helper::getMapMap(push, "inviter");
    const VariantMap& clan = Helper::getMapMap(push, "clan");
    engine::Node* banner = MenuInviteTopFleet::create(
        Helper::getMapString(push, "inviteKey"), Helper::getMapInt(inviter, "ID"),
        Helper::getMapString(inviter, "Name"), Helper::getMapInt(inviter, "Icon"), Helper::getMapInt(inviter, "Paid"),
        Helper::getMapInt(clan, "ID"), Helper::getMapString(clan, "Name"), Helper::getMapInt(clan, "Icon"));
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    // The invitation is shown only when there is a topmost node to hold it; with none, the push
    // has no visible effect.
    if (top && banner) {
        top->addChild(banner, kBannerZ);
    }
}

void ClanManager::handleClanJoinToLeague(const VariantMap& push) {
    if (!ServerReply::hasKeys("clanJoinToLeague", push, {"senderID", "clanID"})) {
        return;
    }
    const int senderID = Helper::getMapInt(push, "senderID");
    const int clanID = Helper::getMapInt(push, "clanID");
    const std::string reason = Helper::getMapString(push, "reason");
    const auto league = static_cast<EClanLeague>(Helper::getMapInt(push, "league"));
    // An empty reason means the fleet has joined. Otherwise the reason names a refusal, and
    // neither the stored league nor the observers are touched.
    if (reason.empty()) {
        if (clanID != 0 && clanID == getClanID()) {
            // Written before the broadcast, so observers that ask the manager for the league get
            // the new one.
            getClan()["League"] = Variant(static_cast<int>(league));
        }
        broadcastClanJoinedToLeague(clanID, senderID, league);
        return;
    }
    // A refusal concerns only the player who sent the request. If another member's attempt fails
    // with "noPlace", this client shows nothing.
    if (senderID != _owner->getPlayerID()) {
        return;
    }
    const char* text = reason == "noPlace"              ? "LS_MASTER_ALREADY_STARTED"
                       : reason == "insufficientRating" ? "LS_INSUFFICIENT_EXPERT_RATING"
                                                        : nullptr;
    // A reason other than the two known ones shows no message.
    if (text) {
        GameLogic::getInstance()->showMenuMessage(localized(text), localized("LS_ATTENTION"));
    }
}

// The account's own role is not touched: it comes with the player's next profile.
void ClanManager::handleSetClanMemberRole(const VariantMap& push) {
    if (!ServerReply::hasKeys("setClanMemberRole", push, {"senderID", "clanID", "memberPlayerID", "memberClanRole"})) {
        return;
    }
    broadcastClanMemberRoleChanged(Helper::getMapInt(push, "clanID"), Helper::getMapInt(push, "senderID"),
                                   Helper::getMapInt(push, "memberPlayerID"),
                                   static_cast<EClanRole>(Helper::getMapInt(push, "memberClanRole")));
}

void ClanManager::handleClanUpdate(const std::string& name, const VariantMap& push) {
    if (!ServerReply::hasKeys(name, push, {"senderID"})) {
        return;
    }
    // An empty fleet map ends in updateClan, without a change or a broadcast.
    updateClan(Helper::getMapMap(push, "clan"), name, Helper::getMapInt(push, "senderID"));
}

void ClanManager::handleAddClanInventoryItems(const VariantMap& push) {
    if (!ServerReply::hasKeys("addClanInventoryItems", push, {"inventoryItems"})) {
        return;
    }
    // The pushed list replaces the stored one and is not appended: with five items stored, a push
    // of two leaves two. Observers are not told.
    getProfile()["ClanInventoryItems"] = Variant(VariantVector(Helper::getMapVector(push, "inventoryItems")));
}

// A message without its sender, id, text or the sender's fleet is dropped: filled
// with defaults it would show as a message of nobody in no fleet.
void ClanManager::handleClanMessage(const VariantMap& push) {
    if (!ServerReply::hasKeys("clanMessage", push, {"Sender", "ID", "Text"})) {
        return;
    }
    const VariantMap& sender = Helper::getMapMap(push, "Sender");
    // The fleet id sits inside the sender's map, so it needs a second check once the outer keys
    // are known to be there.
    if (!ServerReply::hasKeys("clanMessage", sender, {"ClanID"})) {
        return;
    }
    ChatMessageData* message =
        ChatMessageData::createRegular(CHAT_CHANNEL_CLAN, kClanChatChannel, Helper::getMapInt(push, "ID"),
                                       Helper::getMapString(push, "Text"), Helper::getMapBool(push, "Localized"),
                                       ChatPlayer(sender), ChatPlayer(), Helper::getMapInt(sender, "ClanID"), 0);
    if (!message) {
        return;
    }
    auto quote = push.find("Quote");
    // The quote is optional, and a value of another type is ignored while the message itself is
    // kept. It is attached before the push to the cache, so the cache receives the finished
    // message.
    if (quote != push.end() && quote->second.getType() == Variant::Type::MAP) {
        message->setQuote(ChatMessageData::createData(CHAT_MESSAGE_REGULAR, quote->second.asValueMap()));
    }
    ChatMessageCache::getInstance()->pushMessage(message);
}

void ClanManager::handleClanEvent(const VariantMap& push) {
    engine::log("handleClanEvent");
    if (!ServerReply::hasKeys("clanEvent", push, {"eventType", "player"})) {
        return;
    }
    const VariantMap& player = Helper::getMapMap(push, "player");
    // Tells whether the event is about this player, which decides the wording of a join and
    // whether a sent invitation is shown at all.
    const bool mine = Helper::getMapInt(player, "ID") == _owner->getPlayerID();
    std::string text;
    switch (Helper::getMapInt(push, "eventType")) {
    case CLAN_EVENT_JOINED:
        // The player's own join names the fleet. For another member the text carries no name; that
        // member is passed as the message's sender below.
        text =
            mine ? localized("LS_YOU_JOINED_CLAN") + " " + Helper::getMapString(Helper::getMapMap(push, "clan"), "Name")
                 : localized("LS_JOINED_CLAN");
        break;
    case CLAN_EVENT_LEFT:
        text = localized("LS_PLAYER_LEFT_OUR_CLAN");
        break;
    case CLAN_EVENT_INVITE_SENT:
        // Only the member who sent the invitation gets this line; for the others the event ends
        // here.
        if (!mine) {
            return;
        }
        text = localized("LS_YOU_SENT_INVITE_TO_PLAYER") + " " +
               Helper::getMapString(Helper::getMapMap(push, "invitePlayer"), "Name");
        break;
    default:
        // An unknown event type is dropped, as it would otherwise put an empty line in the chat.
        return;
    }
    // The text is composed on the client, so the message has id 0 where handleClanMessage passes
    // the id from the push. It goes into the same fleet channel and cache as the members' own
    // messages.
    ChatMessageData* message =
        ChatMessageData::createRegular(CHAT_CHANNEL_CLAN, kClanChatChannel, 0, text, false, ChatPlayer(player),
                                       ChatPlayer(), Helper::getMapInt(player, "ClanID"), 0);
    if (message) {
        ChatMessageCache::getInstance()->pushMessage(message);
    }
}
