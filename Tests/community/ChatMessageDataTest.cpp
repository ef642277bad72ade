/*
 * Checks how chat messages are built from their three sources, namely a server notice, a regular
 * message with two players, and a history record, and which facts are derived from them
 * afterwards. The create functions return autoreleased objects, so the tests use plain pointers
 * that stay valid until the pool is cleared, normally in TearDown(). Localized texts come from the
 * fixture tables, which the fixture has to point to before the localization system is first used.
 * The player's profile, the options and the clock feed the results as well, so tests set them
 * before building or querying a message.
 */
#include "community/ChatMessageData.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the tests localization tables from the fixture directory and releases the messages they
// create.
class ChatMessageDataTest : public ::testing::Test {
protected:
    // The fixture tables are the package's: "LS_ATTENTION" reads "Attention".
    void SetUp() override {
        PackageLines::expectNoPackage();
        // The fixture table contains a line that does not parse. Its log line has to be announced
        // before anything loads the table.
        LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
        // Dropping the instance forces the next use to load its tables anew, by which time the
        // resource root below points to the fixtures.
        LocalizationSystem::destroyInstance();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(KVR_FIXTURES_DIR) + "/");
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        // Removes the instance that holds the fixture texts, so that later code loads its own
        // tables.
        LocalizationSystem::destroyInstance();
    }
};

TEST_F(ChatMessageDataTest, AServerMessageHasNoPlayersAndTranslatesWhenAsked) {
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // Both rows pass the same key. Only the flag decides whether it is looked up, so a notice that
    // merely contains a key can be shown as it stands.
    const struct {
        bool localized;
        const char* text;
    } cases[] = {{true, "Attention"}, {false, "LS_ATTENTION"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.localized);
        ChatMessageData* message =
            ChatMessageData::createServer(CHAT_CHANNEL_LANGUAGE, 7, "LS_ATTENTION", row.localized);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getType(), CHAT_MESSAGE_SERVER);
        EXPECT_EQ(message->getChannel(), CHAT_CHANNEL_LANGUAGE);
        EXPECT_EQ(message->getChannelCode(), 7);
        EXPECT_EQ(message->getMessageID(), 0);
        EXPECT_EQ(message->getText(), row.text);
        EXPECT_EQ(message->getSender().getID(), 0);
        EXPECT_EQ(message->getSender().getClanIcon(), -1) << "the empty player";
        EXPECT_EQ(message->getRecipient().getID(), 0);
        EXPECT_EQ(message->getQuote(), nullptr);
    }
}

TEST_F(ChatMessageDataTest, ARegularMessageKeepsItsOwnCopiesOfThePlayers) {
    // The players are on the heap so that they can be destroyed before the checks. A message that
    // kept references to them would then read freed memory.
    auto sender = std::make_unique<ChatPlayer>(VariantMap{{"ID", 41}, {"Name", "Ada"}});
    auto recipient = std::make_unique<ChatPlayer>(VariantMap{{"ID", 52}, {"Name", "Bo"}});
    ChatMessageData* message =
        ChatMessageData::createRegular(CHAT_CHANNEL_PRIVATE, 4, 901, "hi", false, *sender, *recipient, 3, 1);
    sender.reset();
    recipient.reset();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getType(), CHAT_MESSAGE_REGULAR);
    EXPECT_EQ(message->getMessageID(), 901);
    EXPECT_EQ(message->getSender().getName(), "Ada");
    EXPECT_EQ(message->getRecipient().getName(), "Bo");
    EXPECT_EQ(message->getClanID(), 3);
    EXPECT_EQ(message->getStatus(), 1);
}

TEST_F(ChatMessageDataTest, AQuoteLivesAsLongAsTheMessageThatHoldsIt) {
    ChatMessageData* message =
        ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 2, "yes", false, ChatPlayer(), ChatPlayer(), 0, 0);
    ChatMessageData* quote = ChatMessageData::createData(
        CHAT_MESSAGE_REGULAR, VariantMap{{"ID", 1}, {"Message", "really?"}, {"PlayerID", 8}, {"Name", "Cy"}});
    // Takes a reference of the test's own, because clearing the pool would otherwise free the
    // message. The quote gets no such reference and survives only through the message that holds
    // it.
    message->retain();
    message->setQuote(quote);
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_NE(message->getQuote(), nullptr);
    EXPECT_EQ(message->getQuote()->getText(), "really?");
    EXPECT_EQ(message->getQuote()->getSender().getName(), "Cy");
    // Balances the retain() above; the pool has already given up its reference, so this is the
    // last one.
    message->release();
}

// A history record of the given id quoting `depth` further records below it.
VariantMap nestedRecord(int id, int depth) {
    // Ids count upwards with the depth: nestedRecord(1, 2) is record 1 quoting 2 quoting 3, so a
    // test can tell from the id which level it has reached.
    VariantMap record{{"ID", id}, {"Message", "m" + std::to_string(id)}, {"Channel", 1}};
    // The innermost record has no "Quote" key at all, which is what ends the chain.
    if (depth > 0) {
        record["Quote"] = nestedRecord(id + 1, depth - 1);
    }
    return record;
}

TEST_F(ChatMessageDataTest, AHistoryRecordBuildsTheCardsTranslationAndTime) {
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // Freezes the time, because a record carries its age and not a date. Without "RelTime" the
    // message is dated now.
    engine::Clock::setSource([] { return int64_t{1'700'000'000} * 1'000'000; });
    GamePlayer::getInstance()->getProfile()["TranslateLang"] = "de";
    // The sender's fields have no prefix except in "PlayerID", while the recipient's begin with
    // "Recipient", so both players fit into one flat record.
    const VariantMap sender{{"PlayerID", 41},    {"Name", "Ada"},  {"Icon", 6},     {"Paid", 1},
                            {"ClanName", "Sea"}, {"ClanIcon", 12}, {"ClanRole", 2}, {"ClanJoinUnlockTime", 99}};
    struct Row {
        const char* what;
        VariantMap extra;
        int recipientID;
        const char* recipientName;
        int recipientPaid;
        const char* translation;
        int64_t time;
    };
    // A recipient name without an id is ignored and yields the empty player. A paid flag sent as
    // true reads as 1. Of the two translations only the one for "de" is taken. An age of 3600
    // seconds gives 1700000000 - 3600 = 1699996400.
    const Row rows[] = {
        {"no recipient", {{"RecipientName", "ghost"}}, 0, "", 0, "", 1'700'000'000},
        {"a recipient, paid as a bool",
         {{"RecipientPlayerID", 52}, {"RecipientName", "Bo"}, {"RecipientIcon", 3}, {"RecipientPaid", true}},
         52,
         "Bo",
         1,
         "",
         1'700'000'000},
        {"a translation under the player's language",
         {{"Lang_de", "Hallo"}, {"Lang_fr", "Salut"}},
         0,
         "",
         0,
         "Hallo",
         1'700'000'000},
        {"written a while ago", {{"RelTime", 3600}}, 0, "", 0, "", 1'700'000'000 - 3600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VariantMap record = sender;
        record.insert({{"Channel", 101}, {"ID", 900}, {"Message", "hi"}, {"ClanID", 7}, {"Status", 2}, {"Deleted", 1}});
        // Assignment rather than insert(), so a row could also override one of the common fields
        // set just above.
        for (const auto& entry : row.extra) {
            record[entry.first] = entry.second;
        }
        ChatMessageData* message = ChatMessageData::createData(CHAT_MESSAGE_REGULAR, record);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getChannelCode(), 101);
        EXPECT_EQ(static_cast<int>(message->getChannel()), 101) << "the raw code until the store files it";
        EXPECT_EQ(message->getMessageID(), 900);
        EXPECT_EQ(message->getSender().getID(), 41);
        EXPECT_EQ(message->getSender().getClanIcon(), 12);
        EXPECT_EQ(message->getSender().getClanJoinUnlockTime(), 99);
        EXPECT_EQ(message->getRecipient().getID(), row.recipientID);
        EXPECT_EQ(message->getRecipient().getName(), row.recipientName);
        EXPECT_EQ(message->getRecipient().getPaid(), row.recipientPaid);
        EXPECT_EQ(message->getClanID(), 7);
        EXPECT_EQ(message->getStatus(), 2);
        EXPECT_EQ(message->getDeleted(), 1);
        EXPECT_EQ(message->getTranslatedText(), row.translation);
        EXPECT_EQ(message->getTime(), row.time);
        EXPECT_EQ(message->getQuote(), nullptr);
    }
    engine::Clock::setSource({});
}

TEST_F(ChatMessageDataTest, QuotesNestAtMostFourLevelsBelowAMessage) {
    LogCapture log;
    // The rows lie below, at and beyond the limit. Depth 4 is kept whole and logs nothing; depth 6
    // loses its two innermost quotes and logs once.
    const struct {
        int depth;
        int kept;
        bool logged;
    } rows[] = {{1, 1, false}, {4, 4, false}, {6, 4, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.depth);
        // The log is shared by the rows, so it is emptied to make the count below belong to this
        // row alone.
        log.clear();
        ChatMessageData* message = ChatMessageData::createData(CHAT_MESSAGE_REGULAR, nestedRecord(1, row.depth));
        int kept = 0;
        for (const ChatMessageData* quote = message->getQuote(); quote; quote = quote->getQuote()) {
            ++kept;
            // The first quote has id 2, the next 3 and so on. This shows that the quotes nearest
            // the message are kept and the cut falls at the far end.
            EXPECT_EQ(quote->getMessageID(), 1 + kept);
        }
        EXPECT_EQ(kept, row.kept);
        EXPECT_EQ(log.count("ChatMessageData::createData() -> deeper quotes ignored below [5]"), row.logged ? 1u : 0u);
    }
}

TEST_F(ChatMessageDataTest, EveryKeyOfALocalizedTextIsReplacedAndTheWordsBetweenStay) {
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // Covers a key at the start and at the end of a sentence, a text that is only a key, one
    // without keys, and the same key twice, which a single replacement would leave half done.
    const struct {
        const char* text;
        const char* shown;
    } rows[] = {
        {"LS_ATTENTION pirates near LS_LOADING", "Attention pirates near Loading..."},
        {"LS_OK", "OK"},
        {"no keys here", "no keys here"},
        {"LS_OK LS_OK", "OK OK"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ChatMessageData* message = ChatMessageData::createServer(CHAT_CHANNEL_GLOBAL, 0, row.text, true);
        EXPECT_EQ(message->getText(), row.shown);
    }
}

TEST_F(ChatMessageDataTest, MineTranslationShownAndComplaintFollowTheirRules) {
    // Ownership is decided by comparing the sender's id with this profile id, so player 8 is "me"
    // in the messages below.
    GamePlayer::getInstance()->getProfile()["ID"] = 8;
    const ChatPlayer me(8, "Me", 0, 0, "", -1, 0, 0);
    const ChatPlayer other(52, "Bo", 0, 0, "", -1, 0, 0);
    ChatMessageData* privateMine =
        ChatMessageData::createRegular(CHAT_CHANNEL_PRIVATE, 4, 1, "x", false, me, other, 0, 0);
    EXPECT_TRUE(privateMine->isMine());
    EXPECT_TRUE(privateMine->isMinePrivate());
    ChatMessageData* publicMine =
        ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 2, "x", false, me, ChatPlayer(), 0, 0);
    EXPECT_TRUE(publicMine->isMine());
    EXPECT_FALSE(publicMine->isMinePrivate());
    // Being the recipient is not enough: a message sent to player 8 by player 52 is not player 8's
    // own.
    EXPECT_FALSE(ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 3, "x", false, other, me, 0, 0)->isMine());

    // Showing a translation takes both a translated text and the option. With the text in place,
    // switching the option off is enough to hide it.
    publicMine->setTranslatedText("y");
    EXPECT_TRUE(publicMine->showTranslate());
    Options::GetInstance()->SetOption(Options::STORE_SHOW_TRANSLATE, false);
    EXPECT_FALSE(publicMine->showTranslate());
    EXPECT_FALSE(privateMine->showTranslate()) << "no translation";

    ChatMessageData* complaint =
        ChatMessageData::createRegular(CHAT_CHANNEL_ADMIN, 3, 4, "spam", false, me, ChatPlayer(), 0, 0);
    EXPECT_EQ(complaint->getComplaint(), nullptr) << "no quote";
    // A complaint is an admin channel message that quotes one from elsewhere. This quote has
    // channel 3, the admin channel, so it does not qualify.
    complaint->setQuote(ChatMessageData::createData(CHAT_MESSAGE_REGULAR, VariantMap{{"Channel", 3}, {"ID", 5}}));
    EXPECT_EQ(complaint->getComplaint(), nullptr) << "a quote of the admin channel itself";
    ChatMessageData* reported =
        ChatMessageData::createData(CHAT_MESSAGE_REGULAR, VariantMap{{"Channel", 1}, {"ID", 6}});
    // Replaces the earlier quote. getComplaint() then returns the quoted message itself, as the
    // pointer comparison shows.
    complaint->setQuote(reported);
    EXPECT_EQ(complaint->getComplaint(), reported);
    // The same message may be quoted by two others at once. Here the quote is a valid one, so the
    // null result comes from the global channel of the message that holds it.
    publicMine->setQuote(reported);
    EXPECT_EQ(publicMine->getComplaint(), nullptr) << "only under the admin channel";
}

} // namespace
