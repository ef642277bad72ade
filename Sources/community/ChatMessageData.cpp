/*
 * Makes chat messages from single values or from history records, and all ways of making one pass
 * through create(). A record's message is first stamped with the present time, then moved back by
 * the record's age, given its translation and deletion mark, and finally its quote, which is built
 * by the same code one level deeper. Each message owns one reference to its quote, taken in
 * setQuote() and given back by the destructor.
 */
#include "community/ChatMessageData.h"

#include "engine/Clock.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <new>

namespace {

constexpr const char* kKeyPrefix = "LS_";
constexpr const char* kTranslationPrefix = "Lang_";
// The admin channel's code: a quote with another code is a reported message.
constexpr int kAdminChannelCode = 3;

} // namespace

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
    message->_text = localized ? localizeKeys(text) : text;
    message->_localized = localized;
    message->_sender = sender;
    message->_recipient = recipient;
    message->_clanID = clanID;
    message->_status = status;
    // Decided once against the player logged in now; a later change of account does not alter
    // existing messages.
    message->_isMine = sender.getID() == GamePlayer::getInstance()->getPlayerID();
    message->_isMinePrivate = message->_isMine && recipient.getID() != 0;
    message->setTime(engine::Clock::nowSeconds());
    // The caller gets no reference of its own and must retain a message it wants to keep.
    message->autorelease();
    return message;
}

// Each key runs from "LS_" to the next space; the search goes on after the inserted text.
std::string ChatMessageData::localizeKeys(const std::string& text) {
    const LocalizationSystem* strings = LocalizationSystem::getInstance();
    std::string result = text;
    size_t start = result.find(kKeyPrefix);
    while (start != std::string::npos) {
        // Only a space ends a key, so punctuation behind it belongs to it. In "Hi LS_A bye" start
        // is 3 and space is 7, which gives the 4 characters "LS_A"; without a space the key runs
        // to the end of the text.
        const size_t space = result.find(' ', start);
        const size_t length = (space == std::string::npos ? result.size() : space) - start;
        const std::string localized = strings->getLocalizedString(result.substr(start, length));
        result.replace(start, length, localized);
        // Searching again from start would never end if a localised string itself contained "LS_".
        start = result.find(kKeyPrefix, start + localized.size());
    }
    return result;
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

ChatMessageData* ChatMessageData::createData(ChatMessageType type, const VariantMap& data) {
    return createData(type, data, kMaxQuoteDepth);
}

// A quoted message keeps the raw channel code as its channel.
ChatMessageData* ChatMessageData::createData(ChatMessageType type, const VariantMap& data, int quotesLeft) {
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
    if (!message) {
        return nullptr;
    }
    // Only the translation for the current language is kept, under a key such as "Lang_en", so
    // after a change of language the message has to be made again from its record.
    message->_translatedText =
        Helper::getMapString(data, kTranslationPrefix + GamePlayer::getInstance()->getTranslateLang());
    // RelTime is the message's age in seconds: with 1000 stamped by create() and a RelTime of 60,
    // the time becomes 940. Without the key it stays at the moment of creation.
    message->setTime(message->_time - Helper::getMapInt(data, "RelTime"));
    message->_deleted = Helper::getMapInt(data, "Deleted");
    const VariantMap& quote = Helper::getMapMap(data, "Quote");
    if (quote.empty()) {
        return message;
    }
    // Bounds the recursion whatever the record holds. The outer message starts with 4 and each
    // quote gets one less, so the fourth quote has 0 left and loses its own quote but is itself
    // kept.
    if (quotesLeft <= 0) {
        KVLog("ChatMessageData::createData() -> deeper quotes ignored below [%d]", message->_messageID);
        return message;
    }
    // The new quote is autoreleased, so the reference taken by setQuote() is what keeps it alive.
    // If it could not be created, the message simply has no quote.
    message->setQuote(createData(CHAT_MESSAGE_REGULAR, quote, quotesLeft - 1));
    return message;
}

ChatMessageData::~ChatMessageData() { setQuote(nullptr); }

void ChatMessageData::setQuote(ChatMessageData* quote) {
    if (quote == _quote) {
        return;
    }
    // Retain comes before release because the new quote may be held only by the old one, as when a
    // quote is replaced by its own quote; releasing first could destroy it.
    if (quote) {
        quote->retain();
    }
    if (_quote) {
        _quote->release();
    }
    _quote = quote;
}

// Both forms of the time are set here together, so later changes must come through this method to
// keep them in step.
void ChatMessageData::setTime(int64_t seconds) {
    _time = seconds;
    engine::Clock::localTime(seconds, _localTime);
}

// The option is read on each call, so switching it takes effect without touching the messages.
bool ChatMessageData::showTranslate() const {
    return !_translatedText.empty() && Options::GetInstance()->GetOptionBool(Options::STORE_SHOW_TRANSLATE);
}

// Compares the channel this message is filed under with the server's code of the quote. In the
// admin channel a quote with code 0 is returned as the reported message, while one with code 3 is
// an ordinary reply and gives null.
ChatMessageData* ChatMessageData::getComplaint() const {
    if (_channel == CHAT_CHANNEL_ADMIN && _quote && _quote->_channelCode != kAdminChannelCode) {
        return _quote;
    }
    return nullptr;
}
