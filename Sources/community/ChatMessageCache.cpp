/*
 * Holds the messages of the chat channels together with their unread counts, read marks and
 * history requests, and passes changes on to the panel, the chat button and the notice strip.
 * Server pushes, history pages and the fleet chat kept in the account all arrive in addMessages(),
 * which takes a reference to the messages, shows them, stores them oldest first and counts the
 * unread ones. dropMessages() is the way back out and gives those references up. A channel has at
 * most one history request out; clearing the channel marks that request stale, so that its reply
 * cannot fill the emptied list. The screen objects are looked up through replaceable links at each
 * use, since they may come and go.
 */
#include "community/ChatMessageCache.h"

#include "community/ChatButtonListener.h"
#include "community/ChatMessageData.h"
#include "community/ChatNoticeStrip.h"
#include "community/ChatPanel.h"
#include "community/ChatSceneLinks.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SingletonRegistry.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <algorithm>

namespace {

// The guard for every use of a channel number as an index into the channel array.
bool isChannel(int channel) { return channel >= 0 && channel < ChatMessageCache::kChannelCount; }

// Chat opens to players who have taken a captain past the first levels.
constexpr int kChatMinCaptainLevel = 3;

// Sender name colours, picked at random per player.
const engine::Color4B kNameColors[] = {
    engine::Color4B(0, 0, 0, 255),     engine::Color4B(32, 144, 32, 255), engine::Color4B(16, 16, 176, 255),
    engine::Color4B(16, 80, 144, 255), engine::Color4B(208, 96, 32, 255), engine::Color4B(144, 16, 208, 255),
    engine::Color4B(208, 16, 96, 255), engine::Color4B(70, 16, 208, 255), engine::Color4B(192, 16, 16, 255),
};
constexpr int kNameColorCount = static_cast<int>(sizeof(kNameColors) / sizeof(kNameColors[0]));

// The form in which the server names a translation's language: for the language "en" it is
// "Lang_en".
std::string currentTranslationKey() { return "Lang_" + GamePlayer::getInstance()->getTranslateLang(); }

} // namespace

ChatMessageCache* ChatMessageCache::_instance = nullptr;

ChatMessageCache::ChatMessageCache() : _sceneLinks(new ChatSceneLinks()), _links(_sceneLinks.get()) {
    const int stored = Options::GetInstance()->GetOption(Options::STORE_CHAT_CHANNEL).asInt();
    // The stored option may hold a number that is no channel; channel 0 is used then.
    _currentChannel = isChannel(stored) ? stored : 0;
    // Staff and fleet members only: closed until the account shows it has them.
    _channels[CHAT_CHANNEL_ADMIN].enabled = false;
    _channels[CHAT_CHANNEL_CLAN].enabled = false;
}

// Only gives up the references. The panel and the button are not told, unlike in dropMessages().
ChatMessageCache::~ChatMessageCache() {
    for (Channel& channel : _channels) {
        for (ChatMessageData* message : channel.messages) {
            message->release();
        }
    }
}

ChatMessageCache* ChatMessageCache::getInstance() {
    if (!_instance) {
        _instance = new ChatMessageCache();
        // Registers the teardown each time an instance is made, so an instance created after
        // destroyInstance() is covered too.
        engine::SingletonRegistry::noteCreated(&ChatMessageCache::destroyInstance);
    }
    return _instance;
}

void ChatMessageCache::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// The store keeps only a pointer to the given links, so they must live as long as they are set.
// Null goes back to the store's own links.
void ChatMessageCache::setLinks(ChatStoreLinks* links) { _links = links ? links : _sceneLinks.get(); }

// For methods that act on a channel: a bad number is logged under the caller's name and gives
// null. The const overload below stays silent and serves the plain queries.
ChatMessageCache::Channel* ChatMessageCache::channelAt(int channel, const char* method) {
    if (!isChannel(channel)) {
        KVLog("ChatMessageCache::%s() -> invalid channel [%d]", method, channel);
        return nullptr;
    }
    return &_channels[static_cast<size_t>(channel)];
}

const ChatMessageCache::Channel* ChatMessageCache::channelAt(int channel) const {
    return isChannel(channel) ? &_channels[static_cast<size_t>(channel)] : nullptr;
}

ChatPanel* ChatMessageCache::findPanel() { return _links->findPanel(); }

// Has no effect without a button; the button is only told that something changed and is given no
// values.
void ChatMessageCache::refreshChatButton() {
    if (ChatButtonListener* button = _links->findNewestButton()) {
        button->chatStoreChanged();
    }
}

void ChatMessageCache::reloadPanel() {
    if (ChatPanel* panel = findPanel()) {
        panel->reloadAllChannels();
    }
}

// ---- The account.

void ChatMessageCache::playerChanged() {
    // The old player's messages must go before updateChannels() puts the new player's fleet chat
    // in, or that would be cleared as well. The panel reloads last, when flags and lists are
    // final.
    reset();
    forgetRequests();
    updateEnabled();
    updateChannels();
    reloadPanel();
}

// After a login a reply to a request of the last session never comes.
void ChatMessageCache::forgetRequests() {
    // If a stale mark survived the login, requestMessages() would park each new request behind a
    // reply that never arrives, and the channel would load no history.
    for (Channel& channel : _channels) {
        channel.requestedLastMsgID = -1;
        channel.staleRequestOut = false;
    }
}

void ChatMessageCache::translateLangChanged() {
    // The messages held carry translations into the old language. The fleet chat is filled again
    // from the account by updateChannels(); other channels stay empty until messages arrive or are
    // requested.
    clearAllMessages();
    updateChannels();
    reloadPanel();
}

void ChatMessageCache::chatLangChanged() {
    clearAllMessages();
    reloadPanel();
}

// The setting affects only what is shown, so the messages stay as they are.
void ChatMessageCache::showTranslateChanged() { reloadPanel(); }

void ChatMessageCache::updateEnabled() {
    const bool enabled = GamePlayer::getInstance()->hasNationsWithMinLevel(kChatMinCaptainLevel);
    ChatPanel* panel = findPanel();
    // The panel is closed only when chat goes from enabled to disabled, which is why the old flag
    // is compared before it is overwritten.
    if (panel && _chatEnabled && !enabled) {
        panel->show(false);
    }
    _chatEnabled = enabled;
    refreshChatButton();
}

// The admin channel belongs to staff, the fleet channel to fleet members, who find
// the fleet's chat kept in the account.
void ChatMessageCache::updateChannels() {
    GamePlayer* player = GamePlayer::getInstance();
    _channels[CHAT_CHANNEL_ADMIN].enabled = player->getStatus() > 0;
    ClanManager* clan = player->getClanManager();
    _channels[CHAT_CHANNEL_CLAN].enabled = clan != nullptr && clan->getClanID() != 0;
    if (_channels[CHAT_CHANNEL_CLAN].enabled) {
        // The messages go in without a check for duplicates, so both callers empty the channels
        // first.
        addChatMessages(CHAT_CHANNEL_CLAN, clan->getClanChatMessages(), false);
    }
}

bool ChatMessageCache::isChannelEnabled(int channel) const {
    const Channel* held = channelAt(channel);
    return held != nullptr && held->enabled;
}

// ---- Messages.

void ChatMessageCache::pushMessage(ChatMessageData* message) {
    if (message) {
        pushMessage(message->getChannel(), message);
    }
}

void ChatMessageCache::pushMessage(int channel, ChatMessageData* message) {
    if (!message || !channelAt(channel, "pushMessage")) {
        return;
    }
    // Tested before anything else happens, so a message from an ignored player neither creates a
    // panel nor counts as unread.
    if (isPlayerIgnored(message->getSender().getID())) {
        return;
    }
    _links->getOrCreatePanel();
    addMessages(channel, {message}, true);
    // The notice comes after the message is stored and counted, so the list already holds it when
    // the notice appears.
    notify(channel, message);
}

// A notice on the strip only while the panel exists but is closed, chat is open, the
// chat button is shown and the player wants notices of that channel.
void ChatMessageCache::notify(int channel, const ChatMessageData* message) {
    ChatPanel* panel = findPanel();
    if (!panel || !_chatEnabled || !panel->isClosed()) {
        return;
    }
    ChatButtonListener* button = _links->findNewestButton();
    if (!button || !button->isChatButtonShown()) {
        return;
    }
    Options* options = Options::GetInstance();
    // The two options have opposite senses: the fleet one switches notices off, the other switches
    // them on. With both unset, fleet messages give a notice and the other channels do not.
    const bool wanted = channel == CHAT_CHANNEL_CLAN ? !options->GetOptionBool(Options::STORE_CHAT_DISABLE_NOTIFY_CLAN)
                                                     : options->GetOptionBool(Options::STORE_CHAT_NOTIFY);
    if (!wanted) {
        return;
    }
    ChatNoticeStrip* strip = _links->getOrCreateStrip();
    if (strip) {
        const ChatPlayer& sender = message->getSender();
        strip->addMessage(sender.getID(), sender.getName(), sender.getIcon(), sender.getPaid(), message->getStatus(),
                          message->getText());
    }
}

void ChatMessageCache::addChatMessages(int channel, const VariantVector& list, bool atEnd) {
    if (list.empty() || !channelAt(channel, "addChatMessages")) {
        return;
    }
    std::vector<ChatMessageData*> messages;
    messages.reserve(list.size());
    // Walked from the back, because the list comes newest first and the store keeps the oldest
    // first: records 30, 29, 28 go in as 28, 29, 30.
    for (auto record = list.rbegin(); record != list.rend(); ++record) {
        if (record->getType() != Variant::Type::MAP) {
            KVLog("ChatMessageCache::addChatMessages() -> record is not a map [%d]", channel);
            // A bad record costs only itself; the rest of the page is still added.
            continue;
        }
        if (ChatMessageData* message = ChatMessageData::createData(CHAT_MESSAGE_REGULAR, record->asValueMap())) {
            messages.push_back(message);
        }
    }
    addMessages(channel, messages, atEnd);
}

void ChatMessageCache::addMessages(int channel, const std::vector<ChatMessageData*>& messages, bool atEnd) {
    Channel* held = channelAt(channel, "addMessages");
    if (!held || messages.empty()) {
        return;
    }
    // The reference taken here is the store's own, given up in dropMessages() or the destructor.
    // The channel is set before the panel gets the messages.
    for (ChatMessageData* message : messages) {
        message->retain();
        message->setChannel(static_cast<ChatChannel>(channel));
    }
    ChatPanel* panel = _links->getOrCreatePanel();
    if (panel) {
        panel->addMessages(channel, messages, atEnd);
    }
    // With 28 to 30 held, an older page of 25 to 27 goes in front and a pushed 31 goes to the
    // back. Reading the newest message from the back relies on this order.
    held->messages.insert(atEnd ? held->messages.end() : held->messages.begin(), messages.begin(), messages.end());
    // What arrives in the list the player is looking at counts as read at once.
    if (panel && panel->isOpened() && panel->getShownChannel() == channel) {
        updateLastReadMsgID(channel);
        return;
    }
    // Only ids above the read mark count, so a page of old history adds nothing: with the mark at
    // 50, the ids 49, 51 and 52 add 2.
    const int lastRead = getLastReadMsgID(channel);
    const auto unread = std::count_if(messages.begin(), messages.end(),
                                      [lastRead](const ChatMessageData* m) { return m->getMessageID() > lastRead; });
    addUnreadedCount(channel, static_cast<int>(unread));
}

const std::vector<ChatMessageData*>& ChatMessageCache::getMessages(int channel) const {
    // Lives on after the call, so that an invalid channel can be answered with a reference to an
    // empty list.
    static const std::vector<ChatMessageData*> kNone;
    const Channel* held = channelAt(channel);
    return held ? held->messages : kNone;
}

// ---- History.

void ChatMessageCache::requestMessages(int channel, int lastMsgID) {
    Channel* held = channelAt(channel, "requestMessages");
    // Any value from 0 up means a request is already out or waiting, and a further one is dropped.
    // Only -1 means none, since 0 is itself a valid request.
    if (!held || held->requestedLastMsgID >= 0) {
        return;
    }
    // Counted from the last request sent, not from its reply. clearMessages() sets that time to 0,
    // which lifts the wait.
    if (engine::Clock::nowSeconds() - held->requestTime < kRequestGapSeconds) {
        return;
    }
    if (held->staleRequestOut) {
        // Sent once the stale reply is in, so the two replies cannot be mixed up.
        held->requestedLastMsgID = lastMsgID;
        return;
    }
    sendRequest(channel, lastMsgID);
}

// The request counts as out only when the server connection could send it.
bool ChatMessageCache::sendRequest(int channel, int lastMsgID) {
    GameServer* server = GameServer::getInstance();
    // The index is not checked here: requestMessages() has checked it, and a reply brings back the
    // same number.
    Channel& held = _channels[static_cast<size_t>(channel)];
    if (!server->_loggedIn) {
        // Left at a value from 0 up, this would block all later requests for the channel.
        held.requestedLastMsgID = -1;
        return false;
    }
    // Recorded before the server is called, because handleRequestReply() drops a reply when no
    // request is noted.
    held.requestedLastMsgID = lastMsgID;
    held.requestTime = engine::Clock::nowSeconds();
    KVLog("ChatMessageCache::requestMessages() -> channel[%i] lastMsgID %d", channel, lastMsgID);
    // The channel is captured with the request, so the reply goes to the right list even if the
    // player has moved to another channel by then.
    auto answer = [this, channel](const VariantMap& reply) { handleRequestReply(channel, reply); };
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
    return true;
}

// A reply without its list is an empty page. A reply to a request sent before the
// channel was cleared is dropped, and the request asked for meanwhile goes out now.
void ChatMessageCache::handleRequestReply(int channel, const VariantMap& reply) {
    Channel& held = _channels[static_cast<size_t>(channel)];
    // For example, a request for 120 is out, the channel is cleared and a request for 0 is parked.
    // The reply to 120 ends here, clears the mark and sends the request for 0, whose own reply is
    // then used.
    if (held.staleRequestOut) {
        held.staleRequestOut = false;
        const int waiting = held.requestedLastMsgID;
        held.requestedLastMsgID = -1;
        if (waiting >= 0) {
            sendRequest(channel, waiting);
        }
        return;
    }
    // Nothing is awaited, as after forgetRequests(), so a late reply is ignored.
    if (held.requestedLastMsgID < 0) {
        return;
    }
    // The fleet reply names its list with a small first letter, the others with a capital one.
    handleMessagesReceived(channel,
                           Helper::getMapVector(reply, channel == CHAT_CHANNEL_CLAN ? "messages" : "Messages"));
}

void ChatMessageCache::handleMessagesReceived(int channel, const VariantVector& list) {
    Channel* held = channelAt(channel, "handleMessagesReceived");
    if (!held) {
        return;
    }
    // A request for 0 replaces the whole list by the page received; any other id adds the page in
    // front of what is held. clearMessages() would be wrong here, since it would mark the request
    // being answered as stale and the next reply would be thrown away.
    if (held->requestedLastMsgID == 0) {
        dropMessages(channel);
    }
    addChatMessages(channel, list, false);
    // Reset only after the page is in, so a request made while it is being added is refused. An
    // empty page gets here too and frees the channel.
    held->requestedLastMsgID = -1;
}

int ChatMessageCache::getRequestedLastMsgID(int channel) const {
    const Channel* held = channelAt(channel);
    return held ? held->requestedLastMsgID : -1;
}

// ---- Moderation and translation.

void ChatMessageCache::updateMessages(int channel, int msgID, void (*apply)(ChatMessageData*, const std::string&),
                                      const std::string& value) {
    // Quotes are changed along with the message itself, as a quote holds its own copy of the state
    // shown. The search runs through the whole list because several messages may quote the same
    // one. Callers must have checked the channel.
    for (ChatMessageData* message : _channels[static_cast<size_t>(channel)].messages) {
        if (message->getMessageID() == msgID) {
            apply(message, value);
        }
        ChatMessageData* quote = message->getQuote();
        if (quote && quote->getMessageID() == msgID) {
            apply(quote, value);
        }
    }
}

void ChatMessageCache::handleDeleteMessage(int channel, int msgID) {
    if (!channelAt(channel, "handleDeleteMessage")) {
        return;
    }
    // The message stays in the list and is only marked, since staff may still read it. The panel
    // is told afterwards because its widgets rebuild from this data.
    updateMessages(
        channel, msgID, [](ChatMessageData* message, const std::string&) { message->setDeleted(1); }, std::string());
    if (ChatPanel* panel = findPanel()) {
        panel->updateMessageDeleted(channel, msgID);
    }
}

// Refuses a translation asked for before the player changed the language: "Lang_de" arriving while
// "Lang_en" is current is logged and dropped, so that lists do not mix languages.
bool ChatMessageCache::translationMatches(const char* method, const std::string& langKey) const {
    const std::string current = currentTranslationKey();
    if (langKey == current) {
        return true;
    }
    KVLog("ChatMessageCache::%s() -> lang key mismatch (langKey[%s] != currLangKey[%s])", method, langKey.c_str(),
          current.c_str());
    return false;
}

void ChatMessageCache::handleTranslateChatMessage(int channel, int msgID, const std::string& langKey,
                                                  const std::string& langValue) {
    KVLog("ChatMessageCache::handleTranslateChatMessage() -> channel[%i] msgID[%i] key[%s] value[%s]", channel, msgID,
          langKey.c_str(), langValue.c_str());
    if (!channelAt(channel, "handleTranslateChatMessage") ||
        !translationMatches("handleTranslateChatMessage", langKey)) {
        return;
    }
    updateMessages(
        channel, msgID, [](ChatMessageData* message, const std::string& text) { message->setTranslatedText(text); },
        langValue);
    if (ChatPanel* panel = findPanel()) {
        panel->updateMessage(channel, msgID);
    }
}

void ChatMessageCache::handleTranslateClanMessage(int msgID, const std::string& langKey, const std::string& langValue) {
    KVLog("ChatMessageCache::handleTranslateClanMessage() -> msgID[%i] key[%s] value[%s]", msgID, langKey.c_str(),
          langValue.c_str());
    if (!translationMatches("handleTranslateClanMessage", langKey)) {
        return;
    }
    updateMessages(
        CHAT_CHANNEL_CLAN, msgID,
        [](ChatMessageData* message, const std::string& text) { message->setTranslatedText(text); }, langValue);
    if (ChatPanel* panel = findPanel()) {
        panel->updateMessage(CHAT_CHANNEL_CLAN, msgID);
    }
}

// ---- Clearing.

// An unanswered request becomes stale, and the next request is not held back by the gap.
void ChatMessageCache::clearMessages(int channel) {
    Channel* held = channelAt(channel, "clearMessages");
    if (!held) {
        return;
    }
    dropMessages(channel);
    // If a stale request is already out, the noted id belongs to a parked request that was never
    // sent. It is simply forgotten, and the mark stays for the one reply still to come.
    if (held->requestedLastMsgID >= 0 && !held->staleRequestOut) {
        held->staleRequestOut = true;
    }
    held->requestedLastMsgID = -1;
    held->requestTime = 0;
}

// Empties the list but leaves the request state and the read mark alone, so that
// handleMessagesReceived() can use it in the middle of a reply.
void ChatMessageCache::dropMessages(int channel) {
    if (ChatPanel* panel = findPanel()) {
        panel->clearMessages(channel);
        panel->setUnreadedCount(channel, 0);
    }
    Channel& held = _channels[static_cast<size_t>(channel)];
    std::vector<ChatMessageData*> messages;
    // The store's list is already empty when the references are given up, so nothing can reach a
    // released message through it.
    messages.swap(held.messages);
    for (ChatMessageData* message : messages) {
        message->release();
    }
    held.unreadCount = 0;
    refreshChatButton();
}

void ChatMessageCache::clearAllMessages() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        clearMessages(channel);
    }
}

void ChatMessageCache::reset() {
    clearAllMessages();
    // The name colours and the ignore list belong to the account, so they go only here and not
    // when a language change clears the messages.
    _playerNameColors.clear();
    _ignoredPlayers.clear();
}

// ---- Unread counts and read marks.

int ChatMessageCache::getUnreadedCount() const {
    int total = 0;
    for (const Channel& channel : _channels) {
        // A closed channel keeps its own count but adds nothing to the total, as the player cannot
        // open it to read the messages.
        if (channel.enabled) {
            total += channel.unreadCount;
        }
    }
    return total;
}

int ChatMessageCache::getUnreadCount(int channel) const {
    const Channel* held = channelAt(channel);
    return held ? held->unreadCount : 0;
}

void ChatMessageCache::setUnreadedCount(int channel, int count) {
    Channel* held = channelAt(channel, "setUnreadedCount");
    if (!held) {
        return;
    }
    held->unreadCount = count;
    refreshChatButton();
    if (ChatPanel* panel = findPanel()) {
        panel->setUnreadedCount(channel, count);
    }
}

void ChatMessageCache::addUnreadedCount(int channel, int count) {
    // A count of 0 stops here and spares the button and the panel a needless update.
    if (count != 0 && channelAt(channel, "addUnreadedCount")) {
        setUnreadedCount(channel, getUnreadCount(channel) + count);
    }
}

// Server notices and fleet events carry no id and never move the mark.
void ChatMessageCache::updateLastReadMsgID(int channel) {
    const Channel* held = channelAt(channel, "updateLastReadMsgID");
    if (!held) {
        return;
    }
    auto newest = std::find_if(held->messages.rbegin(), held->messages.rend(),
                               [](const ChatMessageData* message) { return message->getMessageID() != 0; });
    // The mark only moves forward. With ids 40, 41 and 0 in the list the newest real id is 41: a
    // mark of 39 becomes 41, while a mark of 45 stays.
    if (newest != held->messages.rend() && (*newest)->getMessageID() > getLastReadMsgID(channel)) {
        setLastReadMsgID(channel, (*newest)->getMessageID());
    }
    // The count is cleared even when the mark did not move, for example when only messages without
    // an id came in.
    setUnreadedCount(channel, 0);
}

int ChatMessageCache::getLastReadMsgID(int channel) const {
    return isChannel(channel) ? Options::GetInstance()->getLastReadMsgID(channel) : 0;
}

void ChatMessageCache::setLastReadMsgID(int channel, int msgID) {
    if (channelAt(channel, "setLastReadMsgID")) {
        Options::GetInstance()->setLastReadMsgID(channel, msgID);
    }
}

void ChatMessageCache::setChannel(int channel) {
    if (channelAt(channel, "setChannel")) {
        _currentChannel = channel;
    }
}

engine::Color4B ChatMessageCache::getPlayerNameColor(int playerID) {
    auto known = _playerNameColors.find(playerID);
    if (known != _playerNameColors.end()) {
        return known->second;
    }
    // The colour is picked on first sight and then remembered, so a player keeps it across rebuilt
    // widgets until reset(). The last index is one less than the number of colours.
    const engine::Color4B color = kNameColors[engine::Random::presentation().nextInt(0, kNameColorCount - 1)];
    _playerNameColors.emplace(playerID, color);
    return color;
}
