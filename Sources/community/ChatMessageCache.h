// The chat message store: the messages of the five channels as they arrive (each
// held by one reference), the channel the chat shows, the unread counts, the ignore
// list, and the translation switches that make an open chat view reload its
// channels. History loading and the notification strip come with the chat screens.
// One instance, created on first use; engine thread.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

class ChatMessageData;

class ChatMessageCache {
public:
    static ChatMessageCache* getInstance();

    // Makes an open chat view reload all its channels.
    void showTranslateChanged();

    int getTranslateChangedCount() const { return _translateChangedCount; }

    // The translation or chat language changed: the cached messages are dropped.
    void translateLangChanged() { ++_translateLangChangedCount; }
    void chatLangChanged() { ++_chatLangChangedCount; }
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
    int getLastReadID(int channel) const;

private:
    // Opens on the channel that was shown when the application last went to the background.
    ChatMessageCache();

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
};
