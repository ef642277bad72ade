#include "community/ChatMessageData.h"

#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"

#include <new>

ChatMessageData* ChatMessageData::create(ChatMessageType type, ChatChannel channel, int channelCode, int messageID,
                                         const std::string& text, bool localized, const ChatPlayer& sender,
                                         const ChatPlayer& recipient, int clanID, int status) {
    auto* message = new (std::nothrow) ChatMessageData();
    if (!message) {
        return nullptr;
    }
    message->_type = type;
    message->_channel = channel;
    message->_channelCode = channelCode;
    message->_messageID = messageID;
    message->_text = localized ? LocalizationSystem::getInstance()->getLocalizedString(text) : text;
    message->_localized = localized;
    message->_sender = sender;
    message->_recipient = recipient;
    message->_clanID = clanID;
    message->_status = status;
    message->autorelease();
    return message;
}

ChatMessageData* ChatMessageData::createRegular(ChatChannel channel, int channelCode, int messageID,
                                                const std::string& text, bool localized, const ChatPlayer& sender,
                                                const ChatPlayer& recipient, int clanID, int status) {
    return create(CHAT_MESSAGE_REGULAR, channel, channelCode, messageID, text, localized, sender, recipient, clanID,
                  status);
}

ChatMessageData* ChatMessageData::createServer(ChatChannel channel, int channelCode, const std::string& text,
                                               bool localized) {
    return create(CHAT_MESSAGE_SERVER, channel, channelCode, 0, text, localized, ChatPlayer(), ChatPlayer(), 0, 0);
}

// A quoted message keeps the raw channel code as its channel.
ChatMessageData* ChatMessageData::createData(ChatMessageType type, const VariantMap& data) {
    const ChatPlayer sender(Helper::getMapInt(data, "PlayerID"), Helper::getMapString(data, "Name"),
                            Helper::getMapInt(data, "Icon"), Helper::getMapInt(data, "Paid"),
                            Helper::getMapString(data, "ClanName"), Helper::getMapInt(data, "ClanIcon"),
                            Helper::getMapInt(data, "ClanRole"), Helper::getMapInt(data, "ClanJoinUnlockTime"));
    const int recipientID = Helper::getMapInt(data, "RecipientPlayerID");
    const ChatPlayer recipient =
        recipientID == 0 ? ChatPlayer()
                         : ChatPlayer(recipientID, Helper::getMapString(data, "RecipientName"),
                                      Helper::getMapInt(data, "RecipientIcon"),
                                      Helper::getMapBool(data, "RecipientPaid") ? 1 : 0, std::string(), -1, 0, 0);
    const int channelCode = Helper::getMapInt(data, "Channel");
    ChatMessageData* message =
        create(type, static_cast<ChatChannel>(channelCode), channelCode, Helper::getMapInt(data, "ID"),
               Helper::getMapString(data, "Message"), Helper::getMapBool(data, "Localized"), sender, recipient,
               Helper::getMapInt(data, "ClanID"), Helper::getMapInt(data, "Status"));
    auto quote = data.find("Quote");
    if (message && quote != data.end() && quote->second.getType() == Variant::Type::MAP) {
        message->setQuote(createData(type, quote->second.asValueMap()));
    }
    return message;
}

ChatMessageData::~ChatMessageData() { setQuote(nullptr); }

void ChatMessageData::setQuote(ChatMessageData* quote) {
    if (quote == _quote) {
        return;
    }
    if (quote) {
        quote->retain();
    }
    if (_quote) {
        _quote->release();
    }
    _quote = quote;
}
