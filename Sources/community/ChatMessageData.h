// One chat message: its channel and the server's channel code, id, text, sender and
// recipient cards, the author's fleet and staff level, and the message it quotes.
// For now the fields the server pushes fill; the store and the chat view read them.
// A reference-counted engine object: create* return it autoreleased and the store
// retains what it keeps. Engine thread only.
#pragma once

#include "community/ChatChannel.h"
#include "community/ChatMessageType.h"
#include "community/ChatPlayer.h"
#include "engine/Ref.h"
#include "foundation/Variant.h"

#include <string>

class ChatMessageData : public engine::Ref {
public:
    static ChatMessageData* create(ChatMessageType type, ChatChannel channel, int channelCode, int messageID,
                                   const std::string& text, bool localized, const ChatPlayer& sender,
                                   const ChatPlayer& recipient, int clanID, int status);
    static ChatMessageData* createRegular(ChatChannel channel, int channelCode, int messageID, const std::string& text,
                                          bool localized, const ChatPlayer& sender, const ChatPlayer& recipient,
                                          int clanID, int status);
    // A notice of the server (or of the client, as the chat ban line): no players.
    static ChatMessageData* createServer(ChatChannel channel, int channelCode, const std::string& text, bool localized);
    // A message in its history-record form (a quoted message has that form too).
    static ChatMessageData* createData(ChatMessageType type, const VariantMap& data);
    ~ChatMessageData() override;

    // Retains the new quote and releases the old one.
    void setQuote(ChatMessageData* quote);

    ChatMessageType getType() const { return _type; }
    ChatChannel getChannel() const { return _channel; }
    int getChannelCode() const { return _channelCode; }
    int getMessageID() const { return _messageID; }
    const std::string& getText() const { return _text; }
    bool isLocalized() const { return _localized; }
    const ChatPlayer& getSender() const { return _sender; }
    const ChatPlayer& getRecipient() const { return _recipient; }
    int getClanID() const { return _clanID; }
    int getStatus() const { return _status; }
    ChatMessageData* getQuote() const { return _quote; }

private:
    ChatMessageData() = default;

    ChatMessageType _type = CHAT_MESSAGE_REGULAR;
    ChatChannel _channel = CHAT_CHANNEL_GLOBAL;
    int _channelCode = 0;
    int _messageID = 0;
    std::string _text;
    bool _localized = false;
    ChatPlayer _sender;
    ChatPlayer _recipient;
    int _clanID = 0;
    int _status = 0;
    ChatMessageData* _quote = nullptr;
};
