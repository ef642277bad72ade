// One chat message: its channel and the server's channel code, id, text (localisation
// keys already replaced), translation, sender and recipient cards, the author's fleet
// and staff level, whether a moderator deleted it, when it was written, and the
// message it quotes. A reference-counted engine object: create* return it
// autoreleased; the chat store, the message lists, a quoting message and an open
// message menu each retain what they keep. Engine thread only.
#pragma once

#include "community/ChatChannel.h"
#include "community/ChatMessageType.h"
#include "community/ChatPlayer.h"
#include "engine/Ref.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <ctime>
#include <string>

class ChatMessageData : public engine::Ref {
public:
    // The quotes a history record may nest below the message it makes; deeper ones are
    // dropped (the lists show one quote, a complaint the reported message and its quote).
    static constexpr int kMaxQuoteDepth = 4;

    // With `localized`, every "LS_" key in the text (up to the next space) is replaced by
    // its localised string. Written now, by the player when the sender is the player.
    static ChatMessageData* create(ChatMessageType type, ChatChannel channel, int channelCode, int messageID,
                                   const std::string& text, bool localized, const ChatPlayer& sender,
                                   const ChatPlayer& recipient, int clanID, int status);
    static ChatMessageData* createRegular(ChatChannel channel, int channelCode, int messageID, const std::string& text,
                                          bool localized, const ChatPlayer& sender, const ChatPlayer& recipient,
                                          int clanID, int status);
    // A notice of the server (or of the client, as the chat ban line): no players.
    static ChatMessageData* createServer(ChatChannel channel, int channelCode, const std::string& text, bool localized);
    // A message in its history-record form (a quoted message has that form too), with
    // at most kMaxQuoteDepth quotes below it. Missing keys read as 0, false or empty.
    static ChatMessageData* createData(ChatMessageType type, const VariantMap& data);
    ~ChatMessageData() override;

    // Retains the new quote and releases the old one.
    void setQuote(ChatMessageData* quote);
    // When it was written, in Unix seconds; the local calendar breakdown follows.
    void setTime(int64_t seconds);
    void setChannel(ChatChannel channel) { _channel = channel; }
    void setTranslatedText(const std::string& text) { _translatedText = text; }
    void setDeleted(int deleted) { _deleted = deleted; }

    // A translation exists and the player wants translations shown.
    bool showTranslate() const;
    // Filed under the admin channel and quoting a message of another channel: the
    // reported message. Else null.
    ChatMessageData* getComplaint() const;

    ChatMessageType getType() const { return _type; }
    ChatChannel getChannel() const { return _channel; }
    int getChannelCode() const { return _channelCode; }
    int getMessageID() const { return _messageID; }
    const std::string& getText() const { return _text; }
    bool isLocalized() const { return _localized; }
    const std::string& getTranslatedText() const { return _translatedText; }
    const ChatPlayer& getSender() const { return _sender; }
    const ChatPlayer& getRecipient() const { return _recipient; }
    int getClanID() const { return _clanID; }
    int getStatus() const { return _status; }
    bool isMine() const { return _isMine; }
    bool isMinePrivate() const { return _isMinePrivate; }
    int getDeleted() const { return _deleted; }
    int64_t getTime() const { return _time; }
    const std::tm& getLocalTime() const { return _localTime; }
    ChatMessageData* getQuote() const { return _quote; }

private:
    ChatMessageData() = default;

    static ChatMessageData* createData(ChatMessageType type, const VariantMap& data, int quotesLeft);
    static std::string localizeKeys(const std::string& text);

    ChatMessageType _type = CHAT_MESSAGE_REGULAR;
    ChatChannel _channel = CHAT_CHANNEL_GLOBAL;
    int _channelCode = 0;
    int _messageID = 0;
    std::string _text;
    bool _localized = false;
    std::string _translatedText;
    ChatPlayer _sender;
    ChatPlayer _recipient;
    int _clanID = 0;
    int _status = 0;
    bool _isMine = false;
    bool _isMinePrivate = false;
    int _deleted = 0;
    int64_t _time = 0;
    std::tm _localTime{};
    ChatMessageData* _quote = nullptr;
};
