#include "community/ChatMessageCache.h"

#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "engine/SingletonRegistry.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonChat.h"

#include <algorithm>

namespace {

bool isChannel(int channel) { return channel >= 0 && channel < ChatMessageCache::kChannelCount; }

// Chat opens to players who have taken a captain past the first levels.
constexpr int kChatMinCaptainLevel = 3;

} // namespace

ChatMessageCache* ChatMessageCache::_instance = nullptr;

ChatMessageCache::ChatMessageCache() {
    const int stored = Options::GetInstance()->GetOption(Options::STORE_CHAT_CHANNEL).asInt();
    _channel = isChannel(stored) ? stored : 0;
}

ChatMessageCache* ChatMessageCache::getInstance() {
    if (!_instance) {
        _instance = new ChatMessageCache();
        engine::SingletonRegistry::noteCreated(&ChatMessageCache::destroyInstance);
    }
    return _instance;
}

void ChatMessageCache::showTranslateChanged() {
    ++_translateChangedCount;
    KVLog("ChatMessageCache::showTranslateChanged()");
    reloadOpenView();
}

void ChatMessageCache::playerChanged() {
    clearAllMessages();
    updateEnabled();
    updateChannels();
    reloadOpenView();
}

void ChatMessageCache::translateLangChanged() {
    ++_translateLangChangedCount;
    clearAllMessages();
    updateChannels();
    reloadOpenView();
}

void ChatMessageCache::chatLangChanged() {
    ++_chatLangChangedCount;
    clearAllMessages();
    reloadOpenView();
}

void ChatMessageCache::updateEnabled() {
    const bool enabled = GamePlayer::getInstance()->hasNationsWithMinLevel(kChatMinCaptainLevel);
    if (_enabled && !enabled && ChatView::_instance) {
        ChatView::_instance->close();
    }
    _enabled = enabled;
    refreshChatButton();
}

void ChatMessageCache::updateChannels() {
    GamePlayer* player = GamePlayer::getInstance();
    _adminChannelEnabled = player->getStatus() > 0;
    ClanManager* clan = player->getClanManager();
    _clanChannelEnabled = clan != nullptr && clan->getClanID() != 0;
}

void ChatMessageCache::reloadOpenView() {
    if (ChatView::_instance) {
        ChatView::_instance->reloadAllChannels();
    }
}

void ChatMessageCache::refreshChatButton() {
    if (!ButtonChat::_instances.empty()) {
        ButtonChat::_instances.front()->updateState(0.0f);
    }
}

void ChatMessageCache::clearAllMessages() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        releaseMessages(channel);
    }
    _unreadCount.fill(0);
}

void ChatMessageCache::requestMessages(int channel, int lastMsgID) {
    if (!isChannel(channel)) {
        return;
    }
    GameServer* server = GameServer::getInstance();
    auto answer = [this, channel](const VariantMap& reply) { handleRequestMessages(channel, reply); };
    switch (channel) {
    case CHAT_CHANNEL_GLOBAL:
        server->requestGlobalMessages(lastMsgID, this, answer);
        break;
    case CHAT_CHANNEL_LANGUAGE:
        server->requestLanguageMessages(GamePlayer::getInstance()->getChatLang(), lastMsgID, this, answer);
        break;
    case CHAT_CHANNEL_CLAN:
        server->requestClanMessages(lastMsgID, this, answer);
        break;
    case CHAT_CHANNEL_ADMIN:
        server->requestAdminMessages(lastMsgID, this, answer);
        break;
    default:
        server->requestPrivateMessages(lastMsgID, this, answer);
        break;
    }
}

void ChatMessageCache::handleRequestMessages(int channel, const VariantMap& /*reply*/) {
    ++_historyAnswers[static_cast<size_t>(channel)];
}

int ChatMessageCache::getHistoryAnswers(int channel) const {
    return isChannel(channel) ? _historyAnswers[static_cast<size_t>(channel)] : 0;
}

void ChatMessageCache::handleTranslateChatMessage(int channel, int msgID, const std::string& langKey,
                                                  const std::string& text) {
    _lastTranslatedChannel = channel;
    _lastTranslatedID = msgID;
    _lastTranslatedKey = langKey;
    _lastTranslatedText = text;
}

void ChatMessageCache::handleTranslateClanMessage(int msgID, const std::string& langKey, const std::string& text) {
    handleTranslateChatMessage(2, msgID, langKey, text);
}

void ChatMessageCache::pushMessage(ChatMessageData* message) {
    if (!message) {
        return;
    }
    const int channel = message->getChannel();
    if (!isChannel(channel)) {
        KVLog("ChatMessageCache::pushMessage() -> invalid channel [%d]", channel);
        return;
    }
    if (isPlayerIgnored(message->getSender().getID())) {
        return;
    }
    message->retain();
    const size_t index = static_cast<size_t>(channel);
    _messages[index].push_back(message);
    const bool shown = ChatView::_instance && !ChatView::_instance->isClosed() && _channel == channel;
    if (shown) {
        _lastReadID[index] = std::max(_lastReadID[index], message->getMessageID());
    } else if (message->getMessageID() > _lastReadID[index]) {
        ++_unreadCount[index];
    }
    refreshChatButton();
}

const std::vector<ChatMessageData*>& ChatMessageCache::getMessages(int channel) const {
    static const std::vector<ChatMessageData*> kNone;
    return channel < 0 || channel >= kChannelCount ? kNone : _messages[static_cast<size_t>(channel)];
}

void ChatMessageCache::clearMessages(int channel) {
    if (!isChannel(channel)) {
        return;
    }
    releaseMessages(channel);
    _unreadCount[static_cast<size_t>(channel)] = 0;
    refreshChatButton();
}

void ChatMessageCache::releaseMessages(int channel) {
    for (ChatMessageData* message : _messages[static_cast<size_t>(channel)]) {
        message->release();
    }
    _messages[static_cast<size_t>(channel)].clear();
}

void ChatMessageCache::destroyInstance() {
    if (!_instance) {
        return;
    }
    _instance->clearAllMessages();
    delete _instance;
    _instance = nullptr;
}

void ChatMessageCache::handleDeleteMessage(int channel, int msgID) {
    if (!isChannel(channel)) {
        KVLog("ChatMessageCache::handleDeleteMessage() -> invalid channel [%d]", channel);
        return;
    }
    std::vector<ChatMessageData*>& messages = _messages[static_cast<size_t>(channel)];
    auto found = std::find_if(messages.begin(), messages.end(),
                              [msgID](const ChatMessageData* message) { return message->getMessageID() == msgID; });
    if (found == messages.end()) {
        return;
    }
    ChatMessageData* message = *found;
    messages.erase(found);
    message->release();
}

void ChatMessageCache::setPlayerIgnored(int playerID, bool ignored) {
    if (ignored) {
        _ignoredPlayers.insert(playerID);
    } else {
        _ignoredPlayers.erase(playerID);
    }
}

int ChatMessageCache::getUnreadCount(int channel) const {
    return isChannel(channel) ? _unreadCount[static_cast<size_t>(channel)] : 0;
}

int ChatMessageCache::getLastReadID(int channel) const {
    return isChannel(channel) ? _lastReadID[static_cast<size_t>(channel)] : 0;
}

void ChatMessageCache::setUnreadedCount(int channel, int count) {
    if (!isChannel(channel)) {
        KVLog("ChatMessageCache::setUnreadedCount() -> invalid channel [%d]", channel);
        return;
    }
    _unreadCount[static_cast<size_t>(channel)] = count;
    refreshChatButton();
}

// The global, language and private channels belong to every account; the admin and
// fleet channels only to staff and fleet members.
bool ChatMessageCache::isChannelEnabled(int channel) const {
    switch (channel) {
    case CHAT_CHANNEL_CLAN:
        return _clanChannelEnabled;
    case CHAT_CHANNEL_ADMIN:
        return _adminChannelEnabled;
    default:
        return isChannel(channel);
    }
}

int ChatMessageCache::getUnreadedCount() const {
    int total = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (isChannelEnabled(channel)) {
            total += _unreadCount[static_cast<size_t>(channel)];
        }
    }
    return total;
}
