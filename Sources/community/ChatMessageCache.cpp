#include "community/ChatMessageCache.h"

#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "engine/SingletonRegistry.h"

#include <algorithm>

namespace {

bool isChannel(int channel) { return channel >= 0 && channel < ChatMessageCache::kChannelCount; }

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
}

const std::vector<ChatMessageData*>& ChatMessageCache::getMessages(int channel) const {
    static const std::vector<ChatMessageData*> kNone;
    return channel < 0 || channel >= kChannelCount ? kNone : _messages[static_cast<size_t>(channel)];
}

void ChatMessageCache::clearMessages(int channel) {
    if (channel < 0 || channel >= kChannelCount) {
        return;
    }
    for (ChatMessageData* message : _messages[static_cast<size_t>(channel)]) {
        message->release();
    }
    _messages[static_cast<size_t>(channel)].clear();
}

void ChatMessageCache::destroyInstance() {
    if (!_instance) {
        return;
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        _instance->clearMessages(channel);
    }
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
