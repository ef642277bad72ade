// The chat transport: the chat's requests (messages, deletions, history, moderation)
// and the chat pushes turned into message records for the chat store. A banned player
// sends and deletes nothing on the public channels; the ban line in the chat tells him
// why each time he tries.
#include "server/GameServer.h"

#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatPlayer.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "server/ServerReply.h"

#include <string>
#include <utility>

namespace {

constexpr int kSecondsPerHour = 3600;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

ChatMessageCache* cache() { return ChatMessageCache::getInstance(); }

// A record of each server message goes to the admin channel only for staff.
bool isStaff() { return GamePlayer::getInstance()->getStatus() > 0; }

// The push's player card, or the empty player when the push has none.
ChatPlayer playerOf(const VariantMap& params, const char* key) {
    return params.count(key) ? ChatPlayer(Helper::getMapMap(params, key)) : ChatPlayer();
}

// The quote is taken only when the push holds a map under that key; an absent quote or one of
// another type leaves the message without one, and a null message is passed over. The quoted
// message becomes a record of its own, built as a regular message from that map.
void attachQuote(ChatMessageData* message, const VariantMap& params) {
    auto quote = params.find("quote");
    if (message && quote != params.end() && quote->second.getType() == Variant::Type::MAP) {
        message->setQuote(ChatMessageData::createData(CHAT_MESSAGE_REGULAR, quote->second.asValueMap()));
    }
}

// One player's message as the push carries it; the sender card holds the fleet and
// staff level too.
ChatMessageData* createPlayerMessage(const VariantMap& params, ChatChannel channel, int number, bool withRecipient) {
    const VariantMap& sender = Helper::getMapMap(params, "sender");
    // The channel and number come from the calling handler, not from the sender card. With
    // withRecipient false a "recipient" card in the push is ignored and the record gets the empty
    // player.
    ChatMessageData* message =
        ChatMessageData::createRegular(channel, number, Helper::getMapInt(params, "id"),
                                       Helper::getMapString(params, "message"), Helper::getMapBool(params, "localized"),
                                       ChatPlayer(sender), withRecipient ? playerOf(params, "recipient") : ChatPlayer(),
                                       Helper::getMapInt(sender, "ClanID"), Helper::getMapInt(sender, "Status"));
    attachQuote(message, params);
    return message;
}

void pushPlayerMessage(const char* command, const VariantMap& params, ChatChannel channel, int number,
                       bool withRecipient) {
    // A push lacking the sender card or the text is dropped before any record is built. The other
    // fields, such as "id", "localized" and "quote", are not checked here.
    if (!ServerReply::hasKeys(command, params, {"sender", "message"})) {
        return;
    }
    cache()->pushMessage(createPlayerMessage(params, channel, number, withRecipient));
}

void deleteMessage(const char* command, const VariantMap& params, ChatChannel channel) {
    if (!ServerReply::hasKeys(command, params, {"id"})) {
        return;
    }
    // The id goes together with its channel, so each deletion push has to name the channel its
    // message was stored under.
    cache()->handleDeleteMessage(channel, Helper::getMapInt(params, "id"));
}

// The parameters shared by the public and private sends. The quote id is sent on every message,
// whatever its value. The fleet's send builds its own map because its text travels under "text".
VariantMap messageParams(const std::string& text, int quoteID) {
    return VariantMap{{"message", Variant(text)}, {"quoteID", Variant(quoteID)}};
}

} // namespace

// ---- The ban.

// A negative remainder is no ban either.
bool GameServer::bannedInChat() {
    // The remaining time is in seconds. The check has a side effect: while the ban lasts, each
    // call adds another line to the chat, so callers ask once per attempt and do not use it as a
    // plain query.
    const int left = GamePlayer::getInstance()->getBanTimeLeft();
    if (left <= 0) {
        return false;
    }
    // Rounded up to whole hours, so a running ban never shows as 0: 1 second gives 1, 3600 gives
    // 1, 3601 gives 1 + 1 = 2. Adding the remainder's hour after the division also keeps large
    // values from overflowing, which adding 3599 first could do.
    const int hours = left / kSecondsPerHour + (left % kSecondsPerHour != 0 ? 1 : 0);
    const std::string text =
        localized("LS_CHAT_BANNED_FOR") + " " + std::to_string(hours) + " " + localized("LS_HOURS");
    ChatMessageCache* store = cache();
    // The line is stored locally on the channel now open and nothing goes to the server. The text
    // is already translated, hence false where the notices in handleServerMessage pass true.
    store->pushMessage(ChatMessageData::createServer(static_cast<ChatChannel>(store->getChannel()), 0, text, false));
    return true;
}

// ---- Sending.

void GameServer::sendGlobalMessage(const std::string& text, int quoteID) {
    // Sending puts nothing in the store. The record is made when a "globalMessage" push arrives
    // and handleGlobalMessage handles it.
    if (!bannedInChat()) {
        sendChatCommand("globalMessage", messageParams(text, quoteID));
    }
}

void GameServer::sendLanguageMessage(const std::string& chatLang, const std::string& text, int quoteID) {
    if (bannedInChat()) {
        return;
    }
    VariantMap params = messageParams(text, quoteID);
    params["chatLang"] = Variant(chatLang);
    sendChatCommand("languageMessage", std::move(params));
}

void GameServer::sendAdminMessage(const std::string& text, int quoteID) {
    if (!bannedInChat()) {
        sendChatCommand("adminMessage", messageParams(text, quoteID));
    }
}

// The fleet's own chat stays open to a player banned from the public ones.
void GameServer::sendClanMessage(const std::string& text, int quoteID) {
    // This goes out as a profile command with the text under "text", unlike the other sends, which
    // are chat commands with "message".
    sendProfileCommand("sendClanMessage", VariantMap{{"text", Variant(text)}, {"quoteID", Variant(quoteID)}});
}

void GameServer::sendPrivateMessage(const std::string& text, int recipientPlayerID, int quoteID) {
    if (bannedInChat()) {
        return;
    }
    VariantMap params = messageParams(text, quoteID);
    params["recipientPlayerID"] = Variant(recipientPlayerID);
    sendChatCommand("privateMessage", std::move(params));
}

void GameServer::sendChatMessage(int channel, const std::string& text, int quoteID) {
    // The private channel has no case, since a private message needs a recipient that these
    // arguments cannot carry. It falls to the default and sends nothing; use sendPrivateMessage
    // instead.
    switch (channel) {
    case CHAT_CHANNEL_GLOBAL:
        sendGlobalMessage(text, quoteID);
        break;
    case CHAT_CHANNEL_LANGUAGE:
        sendLanguageMessage(GamePlayer::getInstance()->getChatLang(), text, quoteID);
        break;
    case CHAT_CHANNEL_CLAN:
        sendClanMessage(text, quoteID);
        break;
    case CHAT_CHANNEL_ADMIN:
        sendAdminMessage(text, quoteID);
        break;
    default:
        break;
    }
}

// ---- Deleting.

void GameServer::deleteGlobalMessage(int msgID) {
    // The stored message stays until the server's push of the same name reaches
    // handleDeleteGlobalMessage; the other deletions work the same way.
    if (!bannedInChat()) {
        sendChatCommand("deleteGlobalMessage", VariantMap{{"msgID", Variant(msgID)}});
    }
}

void GameServer::deleteLanguageMessage(const std::string& chatLang, int msgID) {
    if (!bannedInChat()) {
        sendChatCommand("deleteLanguageMessage",
                        VariantMap{{"chatLang", Variant(chatLang)}, {"msgID", Variant(msgID)}});
    }
}

void GameServer::deletePrivateMessage(int msgID) {
    if (!bannedInChat()) {
        sendChatCommand("deletePrivateMessage", VariantMap{{"msgID", Variant(msgID)}});
    }
}

void GameServer::deleteClanMessage(int msgID) {
    // Deleting passes through the ban check and the chat command, while sending to the fleet does
    // neither.
    if (!bannedInChat()) {
        sendChatCommand("deleteClanMessage", VariantMap{{"msgID", Variant(msgID)}});
    }
}

void GameServer::deleteChatMessage(int channel, int msgID) {
    switch (channel) {
    case CHAT_CHANNEL_GLOBAL:
        deleteGlobalMessage(msgID);
        break;
    case CHAT_CHANNEL_LANGUAGE:
        deleteLanguageMessage(GamePlayer::getInstance()->getChatLang(), msgID);
        break;
    case CHAT_CHANNEL_CLAN:
        deleteClanMessage(msgID);
        break;
    // Unlike sending, deleting a private message needs only its id, so this channel can be served
    // here.
    case CHAT_CHANNEL_PRIVATE:
        deletePrivateMessage(msgID);
        break;
    default:
        break;
    }
}

// ---- History and moderation.

void GameServer::requestGlobalMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback) {
    // History requests skip the ban check, so a banned player can still read. No response name is
    // given, so the callback waits under the command's own name, and a repeated request by the
    // same owner replaces the callback still waiting.
    sendChatCommand("requestGlobalMessages", VariantMap{{"lastMsgID", Variant(lastMsgID)}}, owner, std::move(callback));
}

void GameServer::requestAdminMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback) {
    sendChatCommand("requestAdminMessages", VariantMap{{"lastMsgID", Variant(lastMsgID)}}, owner, std::move(callback));
}

void GameServer::requestPrivateMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback) {
    sendChatCommand("requestPrivateMessages", VariantMap{{"lastMsgID", Variant(lastMsgID)}}, owner,
                    std::move(callback));
}

void GameServer::requestLanguageMessages(const std::string& chatLang, int lastMsgID, GameServerDelegate* owner,
                                         ResponseCallback callback) {
    // The language is not part of the name the callback waits under. If one owner asks for two
    // languages in a row, the second callback takes the place of the first.
    sendChatCommand("requestLanguageMessages",
                    VariantMap{{"chatLang", Variant(chatLang)}, {"lastMsgID", Variant(lastMsgID)}}, owner,
                    std::move(callback));
}

void GameServer::requestClanMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback) {
    // Fleet history goes through the profile command, as the fleet's sends do.
    sendProfileCommand("requestClanMessages", VariantMap{{"lastMsgID", Variant(lastMsgID)}}, owner,
                       std::move(callback));
}

void GameServer::banPlayerInChat(int playerID) {
    // Only the player's id is sent; the length of the ban is not chosen here.
    sendChatCommand("banPlayerInChat", VariantMap{{"playerID", Variant(playerID)}});
}

// ---- Message pushes.

void GameServer::handleGlobalMessage(const VariantMap& params) {
    pushPlayerMessage("globalMessage", params, CHAT_CHANNEL_GLOBAL, 1, false);
}

void GameServer::handleLanguageMessage(const VariantMap& params) {
    // The number comes from the push's own "channel" field, where the other player channels use a
    // fixed one. It does not select the chat channel, which is always the language one.
    pushPlayerMessage("languageMessage", params, CHAT_CHANNEL_LANGUAGE, Helper::getMapInt(params, "channel"), false);
}

void GameServer::handleAdminMessage(const VariantMap& params) {
    pushPlayerMessage("adminMessage", params, CHAT_CHANNEL_ADMIN, 3, false);
}

void GameServer::handlePrivateMessage(const VariantMap& params) {
    // The recipient card is kept here so that the record names both sides of the conversation.
    pushPlayerMessage("privateMessage", params, CHAT_CHANNEL_PRIVATE, 4, true);
}

// A server message reaches the global, language and (for staff) admin channels; with a
// sender it reads as that player's message, without one as a localised notice.
void GameServer::handleServerMessage(const VariantMap& params) {
    const bool staff = isStaff();
    if (params.count("sender")) {
        for (ChatChannel channel : {CHAT_CHANNEL_GLOBAL, CHAT_CHANNEL_LANGUAGE, CHAT_CHANNEL_ADMIN}) {
            // Each channel needs a record of its own, because the record is created with its
            // channel.
            ChatMessageData* message = createPlayerMessage(params, channel, 0, true);
            if (channel != CHAT_CHANNEL_ADMIN || staff) {
                cache()->pushMessage(message);
            }
        }
        // Leaving here keeps a player's message from being added a second time as a notice.
        return;
    }
    // The text may come under either spelling; "message" wins when both are present.
    const std::string text =
        params.count("message") ? Helper::getMapString(params, "message") : Helper::getMapString(params, "Message");
    for (ChatChannel channel : {CHAT_CHANNEL_GLOBAL, CHAT_CHANNEL_LANGUAGE, CHAT_CHANNEL_ADMIN}) {
        if (channel != CHAT_CHANNEL_ADMIN || staff) {
            // The notice is added twice for an ordinary player and three times for staff, one
            // record per channel.
            cache()->pushMessage(ChatMessageData::createServer(channel, 0, text, true));
        }
    }
}

// ---- Deletion pushes.

void GameServer::handleDeleteGlobalMessage(const VariantMap& params) {
    deleteMessage("deleteGlobalMessage", params, CHAT_CHANNEL_GLOBAL);
}

void GameServer::handleDeleteLanguageMessage(const VariantMap& params) {
    deleteMessage("deleteLanguageMessage", params, CHAT_CHANNEL_LANGUAGE);
}

void GameServer::handleDeletePrivateMessage(const VariantMap& params) {
    deleteMessage("deletePrivateMessage", params, CHAT_CHANNEL_PRIVATE);
}

void GameServer::handleDeleteClanMessage(const VariantMap& params) {
    deleteMessage("deleteClanMessage", params, CHAT_CHANNEL_CLAN);
}
