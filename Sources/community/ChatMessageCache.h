// The chat message store: the messages of the five channels as they arrive (each
// held by one reference), the channel the chat shows, the unread counts, the ignore
// list, whether chat is open to the player and which of the admin and fleet channels
// the account has, and the translation switches that make an open chat view reload
// its channels. It owns the history requests it sends. For now the history answers
// are only counted, a translation from the server is kept only as the last one, the
// fleet messages kept in the account are not loaded into the fleet channel, and there
// is no notification strip to refresh: they come with the chat screens. Its updates
// refresh the first live chat button (badge, visibility). One instance, created on
// first use; engine thread.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"

#include <array>
#include <set>
#include <string>
#include <vector>

class ChatMessageData;

class ChatMessageCache : public GameServerDelegate {
public:
    static ChatMessageCache* getInstance();

    // Makes an open chat view reload all its channels.
    void showTranslateChanged();

    // ---- The account.
    // Another account (or the same one anew): the messages go, chat and the admin and
    // fleet channels are evaluated again and an open chat view reloads.
    void playerChanged();
    // Chat is open once any captain is above level 2; when it closes, an open chat
    // view is put away.
    void updateEnabled();
    bool isEnabled() const { return _enabled; }
    bool isAdminChannelEnabled() const { return _adminChannelEnabled; }
    bool isClanChannelEnabled() const { return _clanChannelEnabled; }

    // Asks the server for the channel's messages after `lastMsgID`; a channel outside 0 to 4
    // asks nothing.
    void requestMessages(int channel, int lastMsgID);
    int getHistoryAnswers(int channel) const;

    int getTranslateChangedCount() const { return _translateChangedCount; }

    // The translation or chat language changed: the cached messages are dropped and an
    // open chat view reloads (a new translation language also re-reads the channels).
    void translateLangChanged();
    void chatLangChanged();
    // A translation the server sent for one message of a channel (fleet: channel 2).
    void handleTranslateChatMessage(int channel, int msgID, const std::string& langKey, const std::string& text);
    void handleTranslateClanMessage(int msgID, const std::string& langKey, const std::string& text);

    int getTranslateLangChangedCount() const { return _translateLangChangedCount; }
    int getChatLangChangedCount() const { return _chatLangChangedCount; }
    // The last translation handed in: channel, message id, key and text.
    int getLastTranslatedChannel() const { return _lastTranslatedChannel; }
    int getLastTranslatedID() const { return _lastTranslatedID; }
    const std::string& getLastTranslatedKey() const { return _lastTranslatedKey; }
    const std::string& getLastTranslatedText() const { return _lastTranslatedText; }

    // ---- Messages that arrive live.
    static constexpr int kChannelCount = 5;
    // Files the message under its own channel; the store keeps a reference to it.
    void pushMessage(ChatMessageData* message);
    // The channel's messages, oldest first; empty for a channel outside 0 to 4.
    const std::vector<ChatMessageData*>& getMessages(int channel) const;
    // Drops the channel's messages; none of them is unread any more.
    void clearMessages(int channel);

    // Test only: drops the store and its references (the next getInstance() makes a new one).
    static void destroyInstance();

    // The channel the chat shows; kept in the options while the app is in the background.
    void setChannel(int channel) { _channel = channel; }
    int getChannel() const { return _channel; }
    // Removes the channel's message with that id; an id not held changes nothing.
    void handleDeleteMessage(int channel, int msgID);
    // Messages from an ignored sender are dropped on arrival.
    bool isPlayerIgnored(int playerID) const { return _ignoredPlayers.count(playerID) != 0; }
    void setPlayerIgnored(int playerID, bool ignored);
    // Messages that arrived above the channel's last read id while it was not shown.
    int getUnreadCount(int channel) const;
    void setUnreadedCount(int channel, int count);
    // The unread messages of the channels the account has: the chat button's badge.
    int getUnreadedCount() const;
    int getLastReadID(int channel) const;

private:
    // Opens on the channel that was shown when the application last went to the background.
    ChatMessageCache();

    void clearAllMessages();
    void releaseMessages(int channel);
    bool isChannelEnabled(int channel) const;
    static void refreshChatButton();
    void updateChannels();
    static void reloadOpenView();
    void handleRequestMessages(int channel, const VariantMap& reply);

    static ChatMessageCache* _instance;
    int _translateChangedCount = 0;
    int _translateLangChangedCount = 0;
    int _chatLangChangedCount = 0;
    int _lastTranslatedChannel = -1;
    int _lastTranslatedID = 0;
    std::string _lastTranslatedKey;
    std::string _lastTranslatedText;
    std::array<std::vector<ChatMessageData*>, kChannelCount> _messages;
    int _channel = 0;
    std::set<int> _ignoredPlayers;
    std::array<int, kChannelCount> _unreadCount{};
    std::array<int, kChannelCount> _lastReadID{};
    std::array<int, kChannelCount> _historyAnswers{};
    bool _enabled = false;
    bool _adminChannelEnabled = false;
    bool _clanChannelEnabled = false;
};
