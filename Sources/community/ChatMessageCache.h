// The chat message store: the messages of the five channels (each held by one
// reference of the store), the channel the chat shows, per-channel unread counts
// against the read marks kept in the options, the history requests, the name colours
// of senders and the ignore list, and whether chat is open to the player and which
// of the admin and fleet channels the account has. It talks to the chat panel, the
// notification strip and the newest chat button only through ChatStoreLinks, and
// reads the engine's clock and presentation random stream, so it runs without a
// scene graph. One instance, created on first use, alive until the process ends;
// engine thread only.
#pragma once

#include "engine/Types.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class ChatMessageData;
class ChatPanel;
class ChatStoreLinks;

class ChatMessageCache : public GameServerDelegate {
public:
    static constexpr int kChannelCount = 5;
    // History requests of one channel are at least this far apart.
    static constexpr int kRequestGapSeconds = 2;

    static ChatMessageCache* getInstance();
    // Test only: drops the store and its references (the next getInstance() makes a new one).
    static void destroyInstance();
    ~ChatMessageCache() override;

    // Where the store finds the panel, the strip and the chat button; null gives back
    // the scene's. The store does not own them.
    void setLinks(ChatStoreLinks* links);

    // ---- The account.
    // Another account (or the same one anew): everything goes, chat and the admin and
    // fleet channels are evaluated again, the account's fleet chat is loaded, history
    // requests still out are forgotten and an open panel reloads.
    void playerChanged();
    // Chat is open once any captain is above level 2; when it closes, the panel is put away.
    void updateEnabled();
    // The translation language changed: the messages go, the channels are evaluated
    // again and the panel reloads. Name colours and the ignore list stay.
    void translateLangChanged();
    // The chat language changed: the messages go and the panel reloads.
    void chatLangChanged();
    // The switch for showing translations changed: the panel reloads.
    void showTranslateChanged();
    bool isEnabled() const { return _chatEnabled; }
    // Global, language and private always; admin for staff, fleet for fleet members.
    bool isChannelEnabled(int channel) const;

    // ---- Messages.
    // Files a live message under its own channel, or under `channel`; a message of an
    // ignored sender is dropped. May raise a notice on the strip.
    void pushMessage(ChatMessageData* message);
    void pushMessage(int channel, ChatMessageData* message);
    // History records (newest first) become messages, filed oldest first at the end or
    // in front of the channel's messages.
    void addChatMessages(int channel, const VariantVector& list, bool atEnd);
    // Files the messages (oldest first); read at once when the open panel shows the channel.
    void addMessages(int channel, const std::vector<ChatMessageData*>& messages, bool atEnd);
    // The channel's messages, oldest first; empty for a channel outside 0 to 4.
    const std::vector<ChatMessageData*>& getMessages(int channel) const;

    // ---- History.
    // Asks for the newest page (0) or the page older than `lastMsgID`: one request of a
    // channel at a time, at least kRequestGapSeconds apart, and only when it can be sent.
    void requestMessages(int channel, int lastMsgID);
    // A reply's page: the newest page replaces the channel, an older one goes in front.
    void handleMessagesReceived(int channel, const VariantVector& list);
    // The page the channel waits for: 0 the newest, an id the older page; -1 none.
    int getRequestedLastMsgID(int channel) const;

    // ---- Moderation and translation.
    // Marks the message with that id (and quotes of it) deleted.
    void handleDeleteMessage(int channel, int msgID);
    // A translation for the player's translation language, of the messages (and quotes)
    // with that id; another language's is ignored.
    void handleTranslateChatMessage(int channel, int msgID, const std::string& langKey, const std::string& langValue);
    void handleTranslateClanMessage(int msgID, const std::string& langKey, const std::string& langValue);

    // ---- Clearing.
    void clearMessages(int channel);
    void clearAllMessages();
    // Every channel cleared, the name colours and the ignore list forgotten.
    void reset();

    // ---- Unread counts and read marks.
    // The unread messages of the channels the account has: the chat button's badge.
    int getUnreadedCount() const;
    int getUnreadCount(int channel) const;
    void setUnreadedCount(int channel, int count);
    void addUnreadedCount(int channel, int count);
    // The newest message with an id becomes the channel's read mark; nothing is unread.
    void updateLastReadMsgID(int channel);
    int getLastReadMsgID(int channel) const;
    void setLastReadMsgID(int channel, int msgID);

    // The channel the panel shows; kept in the options while the app is in the background.
    void setChannel(int channel);
    int getChannel() const { return _currentChannel; }

    // The same colour for a player until reset().
    engine::Color4B getPlayerNameColor(int playerID);
    bool isPlayerIgnored(int playerID) const { return _ignoredPlayers.count(playerID) != 0; }
    void addPlayerToIgnore(int playerID) { _ignoredPlayers.insert(playerID); }

private:
    struct Channel {
        bool enabled = true;
        std::vector<ChatMessageData*> messages;
        int unreadCount = 0;
        // The page waited for, -1 none. Behind a stale request it waits to be sent.
        int requestedLastMsgID = -1;
        int64_t requestTime = 0;
        // A request sent before the channel was cleared is still unanswered; its reply
        // is dropped, and no other request of the channel goes out until it came.
        bool staleRequestOut = false;
    };

    // Opens on the channel that was shown when the application last went to the background.
    ChatMessageCache();

    Channel* channelAt(int channel, const char* method);
    const Channel* channelAt(int channel) const;
    ChatPanel* findPanel();
    void refreshChatButton();
    void updateChannels();
    void loadClanChat();
    void reloadPanel();
    void forgetRequests();
    bool sendRequest(int channel, int lastMsgID);
    void handleRequestReply(int channel, const VariantMap& reply);
    void dropMessages(int channel);
    void notify(int channel, const ChatMessageData* message);
    void updateMessages(int channel, int msgID, void (*apply)(ChatMessageData*, const std::string&),
                        const std::string& value);
    bool translationMatches(const char* method, const std::string& langKey) const;

    static ChatMessageCache* _instance;
    std::unique_ptr<ChatStoreLinks> _sceneLinks;
    ChatStoreLinks* _links = nullptr;
    bool _chatEnabled = false;
    std::array<Channel, kChannelCount> _channels;
    int _currentChannel = 0;
    std::unordered_map<int, engine::Color4B> _playerNameColors;
    std::set<int> _ignoredPlayers;
};
