// The chat transport without Java: the ban line, the routing by channel as far as the
// ban check shows it, the history requests' registrations, and the chat pushes turned
// into records of the chat store. What reaches the wire is tested in the JVM suite.
#include "PackageLines.h"
#include "server/GameServer.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// SetUp() gives the player this ID, so a private push addressed to it can be told from the empty
// player, whose ID is 0.
constexpr int kSelfID = 41;
const char* const kBanText = "LS_CHAT_BANNED_FOR 2 LS_HOURS";

// An owner of history callbacks.
struct Owner : GameServerDelegate {};

// The session, the player and the chat cache are process-wide singletons, so each test builds them
// anew and drops them afterwards. No connection is opened: requests are called directly, pushes
// are handed to the session's own handler, and the results are read from the cache.
class GameServerChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        // The old instances go before the profile and the login flag are written, since both live
        // inside instances that would otherwise be thrown away with them.
        GamePlayer::destroyInstance();
        GameServer::end();
        ChatMessageCache::destroyInstance();
        // Assigning a whole map leaves out BanTimeLeft and Status, so a test starts with a player
        // who is neither banned nor staff until it says otherwise.
        player()->getProfile() = VariantMap{{"ID", kSelfID}, {"ChatLang", "de"}};
        // Set by hand in place of a login. Without it a history request registers nothing, as
        // NothingIsSentOrAwaitedWhileNotLoggedIn shows.
        server()->_loggedIn = true;
    }

    void TearDown() override {
        server()->_loggedIn = false;
        ChatMessageCache::destroyInstance();
        GameServer::end();
        GamePlayer::destroyInstance();
        LocalizationSystem::destroyInstance();
        // Cleared last, so that objects the singletons left in the pool do not live on into the
        // next test.
        engine::AutoreleasePool::getInstance()->clear();
    }

    static GameServer* server() { return GameServer::getInstance(); }
    static GamePlayer* player() { return GamePlayer::getInstance(); }
    static ChatMessageCache* cache() { return ChatMessageCache::getInstance(); }

    // Writes through the profile reference, so the next ban check sees the new value. Zero and
    // negative seconds mean no ban.
    static void ban(int seconds) { player()->getProfile()["BanTimeLeft"] = seconds; }

    // Takes the same way in as an answer to a request: the command name picks the handler, which
    // has finished when this returns. The tests can therefore look at the cache at once, without
    // running frames.
    static void push(const std::string& command, const VariantMap& params) {
        server()->onExtensionResponse(nullptr, command, params);
    }

    static const std::vector<ChatMessageData*>& messages(int channel) { return cache()->getMessages(channel); }

    // Table tests call this at the start of a row; otherwise the records of the row before would
    // count towards the expected sizes.
    static void clearAll() {
        for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
            cache()->clearMessages(channel);
        }
    }

    // Used next to a check of one channel: one message there and a total of 1 prove that the other
    // channels got nothing.
    static size_t total() {
        size_t count = 0;
        for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
            count += messages(channel).size();
        }
        return count;
    }

    TempDir writable;
};

// ---- The ban.

TEST_F(GameServerChatTest, TheBanLineCountsStartedHoursOnTheChatsCurrentChannel) {
    // Hours are rounded up. 3601 seconds are one hour and one second, so the line says 2, while
    // exactly 3600 still says 1 and a single second also counts as 1.
    const struct {
        int seconds;
        const char* text; // null: not banned
    } cases[] = {
        {3601, "LS_CHAT_BANNED_FOR 2 LS_HOURS"},
        {7200, "LS_CHAT_BANNED_FOR 2 LS_HOURS"},
        {3600, "LS_CHAT_BANNED_FOR 1 LS_HOURS"},
        {1, "LS_CHAT_BANNED_FOR 1 LS_HOURS"},
        {0, nullptr},
        {-30, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.seconds);
        cache()->clearMessages(CHAT_CHANNEL_LANGUAGE);
        // The ban line goes to the channel the cache has selected, so the selection must be made
        // before the check.
        cache()->setChannel(CHAT_CHANNEL_LANGUAGE);
        ban(row.seconds);
        // The query has a side effect: for a banned player it also writes the line into the chat.
        // It is called once per row, which is why exactly one message is expected below.
        EXPECT_EQ(server()->bannedInChat(), row.text != nullptr);
        if (!row.text) {
            EXPECT_EQ(total(), 0u);
            continue;
        }
        ASSERT_EQ(messages(CHAT_CHANNEL_LANGUAGE).size(), 1u);
        const ChatMessageData* line = messages(CHAT_CHANNEL_LANGUAGE).front();
        EXPECT_EQ(line->getText(), row.text);
        EXPECT_EQ(line->getType(), CHAT_MESSAGE_SERVER);
        // The line is made on the client and carries code 0, not the number of the channel it
        // appears on. Its text is already put together around the hour count, so it is not marked
        // as a key still to be localized.
        EXPECT_EQ(line->getChannelCode(), 0);
        EXPECT_FALSE(line->isLocalized());
        EXPECT_EQ(total(), 1u);
    }
}

// The ban line is the visible trace of a ban check, so counting it tells which calls ask for the
// ban. No channel is selected here; a new cache starts on the global one, and the line is looked
// for there whatever channel the call names.
TEST_F(GameServerChatTest, OnlyThePublicSendsAndTheDeletionsMeetTheBan) {
    ban(7200);
    // The clan and admin channels are opposites: a send to the clan skips the check but a deletion
    // there meets it, while a send to the admin channel is checked and a deletion there does
    // nothing. Keep this in mind before merging the routes.
    const struct {
        const char* what;
        std::function<void()> call;
        bool checked;
    } cases[] = {
        {"send global", [] { server()->sendChatMessage(CHAT_CHANNEL_GLOBAL, "hi", 0); }, true},
        {"send language", [] { server()->sendChatMessage(CHAT_CHANNEL_LANGUAGE, "hi", 0); }, true},
        {"send fleet", [] { server()->sendChatMessage(CHAT_CHANNEL_CLAN, "hi", 0); }, false},
        {"send admin", [] { server()->sendChatMessage(CHAT_CHANNEL_ADMIN, "hi", 0); }, true},
        {"send on the private channel: no such route", [] { server()->sendChatMessage(CHAT_CHANNEL_PRIVATE, "hi", 0); },
         false},
        {"send private", [] { server()->sendPrivateMessage("hi", 52, 0); }, true},
        {"delete global", [] { server()->deleteChatMessage(CHAT_CHANNEL_GLOBAL, 3); }, true},
        {"delete language", [] { server()->deleteChatMessage(CHAT_CHANNEL_LANGUAGE, 3); }, true},
        {"delete fleet", [] { server()->deleteChatMessage(CHAT_CHANNEL_CLAN, 3); }, true},
        {"delete admin: nothing", [] { server()->deleteChatMessage(CHAT_CHANNEL_ADMIN, 3); }, false},
        {"delete private", [] { server()->deleteChatMessage(CHAT_CHANNEL_PRIVATE, 3); }, true},
        {"ban a player", [] { server()->banPlayerInChat(52); }, false},
        {"history", [] { server()->requestGlobalMessages(0, nullptr, {}); }, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        cache()->clearMessages(CHAT_CHANNEL_GLOBAL);
        row.call();
        // An ASSERT, because front() on an empty vector would be undefined behaviour.
        ASSERT_EQ(messages(CHAT_CHANNEL_GLOBAL).size(), row.checked ? 1u : 0u);
        if (row.checked) {
            EXPECT_EQ(messages(CHAT_CHANNEL_GLOBAL).front()->getText(), kBanText);
        }
    }
}

// ---- History.

TEST_F(GameServerChatTest, HistoryRequestsWaitForTheirAnswerUnderTheCommandName) {
    // The callbacks hold a reference to `answered`, and the registrations hold the address of
    // `owner`. Both are locals, so the answers are delivered before the test returns.
    Owner owner;
    std::vector<std::string> answered;
    // The name is captured by value because the parameter is gone when the callback runs; the
    // vector is captured by reference so that the callbacks share one list.
    auto callbackFor = [&answered](const std::string& name) {
        return [&answered, name](const VariantMap&) { answered.push_back(name); };
    };
    // The ban is active during the requests, so the empty cache at the end also proves that
    // loading history does not ask for it.
    ban(7200);
    server()->requestGlobalMessages(10, &owner, callbackFor("global"));
    server()->requestAdminMessages(10, &owner, callbackFor("admin"));
    server()->requestPrivateMessages(10, &owner, callbackFor("private"));
    server()->requestLanguageMessages("de", 10, &owner, callbackFor("language"));
    server()->requestClanMessages(10, &owner, callbackFor("fleet"));
    // Same order as the requests above, since `answered` is compared in order and each push should
    // wake just the callback registered under its name.
    const char* names[] = {"requestGlobalMessages", "requestAdminMessages", "requestPrivateMessages",
                           "requestLanguageMessages", "requestClanMessages"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Stored as a copy before the push below, so the checks do not depend on what answering
        // does to the list of waiting requests.
        const std::vector<GameServer::Response> waiting = server()->getResponses(name);
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting.front().delegate, &owner);
        // An empty message list still counts as an answer and adds no records, which keeps the
        // final total at 0.
        push(name, VariantMap{{"messages", VariantVector()}});
    }
    EXPECT_EQ(answered, (std::vector<std::string>{"global", "admin", "private", "language", "fleet"}));
    EXPECT_EQ(total(), 0u) << "a banned player still loads the history";
}

TEST_F(GameServerChatTest, NothingIsSentOrAwaitedWhileNotLoggedIn) {
    server()->_loggedIn = false;
    Owner owner;
    // A real owner and callback are passed, so an empty list means that the request stopped before
    // registering, not that there was nothing to register.
    server()->requestGlobalMessages(0, &owner, [](const VariantMap&) {});
    EXPECT_TRUE(server()->getResponses("requestGlobalMessages").empty());
}

// ---- Message pushes.

TEST_F(GameServerChatTest, EachMessagePushBecomesARecordOnItsChannelWithItsNumber) {
    // ClanID and Status belong to the sender's map but are read back from the record itself. The
    // quote uses "ID" and "Message", whereas the push around it uses "id" and "message".
    const VariantMap sender{{"ID", 8}, {"Name", "Cy"}, {"ClanID", 900}, {"Status", 2}, {"ClanIcon", 6}};
    const VariantMap recipient{{"ID", kSelfID}, {"Name", "Me"}};
    const VariantMap base{{"sender", sender},
                          {"recipient", recipient},
                          {"id", 77},
                          {"message", "ahoy"},
                          {"quote", VariantMap{{"ID", 70}, {"Message", "earlier"}}}};
    const struct {
        const char* command;
        // Only the language push takes its number from the parameters: with "channel" 7 the record
        // has code 7, without the key it has 0. The other commands have fixed numbers: 1, 3 and 4.
        int channelKey; // the language push's own channel number; -1 for none
        ChatChannel channel;
        int number;
        bool keepsRecipient;
    } cases[] = {
        {"globalMessage", -1, CHAT_CHANNEL_GLOBAL, 1, false},
        {"languageMessage", 7, CHAT_CHANNEL_LANGUAGE, 7, false},
        {"languageMessage", -1, CHAT_CHANNEL_LANGUAGE, 0, false},
        {"adminMessage", -1, CHAT_CHANNEL_ADMIN, 3, false},
        {"privateMessage", -1, CHAT_CHANNEL_PRIVATE, 4, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        clearAll();
        // A fresh copy for each row, so the "channel" key added for one language push does not
        // leak into the next row, which tests its absence.
        VariantMap params = base;
        if (row.channelKey >= 0) {
            params["channel"] = row.channelKey;
        }
        push(row.command, params);
        ASSERT_EQ(messages(row.channel).size(), 1u);
        EXPECT_EQ(total(), 1u);
        const ChatMessageData* record = messages(row.channel).front();
        EXPECT_EQ(record->getType(), CHAT_MESSAGE_REGULAR);
        EXPECT_EQ(record->getChannelCode(), row.number);
        EXPECT_EQ(record->getMessageID(), 77);
        EXPECT_EQ(record->getText(), "ahoy");
        EXPECT_FALSE(record->isLocalized());
        EXPECT_EQ(record->getSender().getName(), "Cy");
        EXPECT_EQ(record->getSender().getClanIcon(), 6);
        EXPECT_EQ(record->getClanID(), 900);
        EXPECT_EQ(record->getStatus(), 2);
        // The recipient is in the parameters of each row, but only the private message keeps it;
        // the others end up with the empty player, ID 0.
        EXPECT_EQ(record->getRecipient().getID(), row.keepsRecipient ? kSelfID : 0);
        ASSERT_NE(record->getQuote(), nullptr);
        EXPECT_EQ(record->getQuote()->getText(), "earlier");
    }
}

TEST_F(GameServerChatTest, APrivateMessageWithoutRecipientHasTheEmptyPlayer) {
    // The least that is accepted: a sender and a text. The recipient, the id and the quote are
    // optional and fall back to the values checked below.
    push("privateMessage", VariantMap{{"sender", VariantMap{{"ID", 8}}}, {"message", "psst"}});
    ASSERT_EQ(messages(CHAT_CHANNEL_PRIVATE).size(), 1u);
    const ChatMessageData* record = messages(CHAT_CHANNEL_PRIVATE).front();
    EXPECT_EQ(record->getRecipient().getID(), 0);
    // The empty player's clan icon is -1, not 0 like its ID, so the two fields need different
    // tests for "none".
    EXPECT_EQ(record->getRecipient().getClanIcon(), -1);
    EXPECT_EQ(record->getMessageID(), 0) << "a missing id reads as 0";
    EXPECT_EQ(record->getQuote(), nullptr);
}

TEST_F(GameServerChatTest, AMessagePushWithoutSenderOrTextIsLoggedAndIgnored) {
    const struct {
        const char* command;
        VariantMap params;
        // The keys are checked in the order sender, message, and the first one missing is named.
        // That is why the empty map reports the sender and says nothing of the text.
        const char* line;
    } cases[] = {
        {"globalMessage", VariantMap{{"message", "x"}, {"id", 1}},
         "ServerReply::hasKeys() -> [globalMessage] ignored, missing key [sender]"},
        {"privateMessage", VariantMap{{"sender", VariantMap{{"ID", 8}}}},
         "ServerReply::hasKeys() -> [privateMessage] ignored, missing key [message]"},
        {"languageMessage", VariantMap(), "ServerReply::hasKeys() -> [languageMessage] ignored, missing key [sender]"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        LogCapture log;
        push(row.command, row.params);
        EXPECT_TRUE(log.contains(row.line));
        EXPECT_EQ(total(), 0u);
    }
}

TEST_F(GameServerChatTest, AServerMessageReachesTheAdminChannelOnlyForStaff) {
    // The push comes in two forms. With a sender it becomes a regular message with its id; with
    // nothing but "Message" it becomes a server line whose text is a key to localize.
    const VariantMap withSender{
        {"sender", VariantMap{{"ID", 1}, {"Name", "Admiralty"}}}, {"id", 5}, {"message", "storm ahead"}};
    const VariantMap notice{{"Message", "LS_SERVER_RESTART"}};
    const struct {
        int status;
        const VariantMap* params;
        size_t adminRecords;
    } cases[] = {{0, &withSender, 0}, {1, &withSender, 1}, {0, &notice, 0}, {2, &notice, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.status) + (row.params == &notice ? " notice" : " sender"));
        clearAll();
        // Written before the push, because the status held at delivery decides about the admin
        // copy: 0 gets none, 1 and 2 get one.
        player()->getProfile()["Status"] = row.status;
        push("serverMessage", *row.params);
        EXPECT_EQ(messages(CHAT_CHANNEL_GLOBAL).size(), 1u);
        EXPECT_EQ(messages(CHAT_CHANNEL_LANGUAGE).size(), 1u);
        EXPECT_EQ(messages(CHAT_CHANNEL_ADMIN).size(), row.adminRecords);
        // Global and language get one record each, so status 1 gives 3 in total. The sum also
        // shows that the clan and private channels stay empty.
        EXPECT_EQ(total(), 2u + row.adminRecords);
        for (int channel : {CHAT_CHANNEL_GLOBAL, CHAT_CHANNEL_LANGUAGE}) {
            const ChatMessageData* record = messages(channel).front();
            EXPECT_EQ(record->getChannelCode(), 0);
            if (row.params == &notice) {
                EXPECT_EQ(record->getType(), CHAT_MESSAGE_SERVER);
                EXPECT_EQ(record->getText(), "LS_SERVER_RESTART") << "\"Message\" stands in for \"message\"";
                EXPECT_TRUE(record->isLocalized());
            } else {
                EXPECT_EQ(record->getType(), CHAT_MESSAGE_REGULAR);
                EXPECT_EQ(record->getMessageID(), 5);
                EXPECT_EQ(record->getText(), "storm ahead");
                EXPECT_EQ(record->getSender().getName(), "Admiralty");
            }
        }
    }
}

// ---- Deletion pushes.

TEST_F(GameServerChatTest, EachDeletionPushMarksTheMessageOfItsOwnChannel) {
    const struct {
        const char* command;
        ChatChannel channel;
    } cases[] = {{"deleteGlobalMessage", CHAT_CHANNEL_GLOBAL},
                 {"deleteLanguageMessage", CHAT_CHANNEL_LANGUAGE},
                 {"deletePrivateMessage", CHAT_CHANNEL_PRIVATE},
                 {"deleteClanMessage", CHAT_CHANNEL_CLAN}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        // Each channel holds a message with the same id 9, so a deletion that searched the wrong
        // channel, or more than its own, would mark a second record.
        for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
            cache()->clearMessages(channel);
            cache()->pushMessage(ChatMessageData::createRegular(static_cast<ChatChannel>(channel), channel, 9, "x",
                                                                false, ChatPlayer(), ChatPlayer(), 0, 0));
        }
        push(row.command, VariantMap{{"id", 9}});
        for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
            ASSERT_EQ(messages(channel).size(), 1u) << "channel " << channel;
            // Deleting sets a mark and leaves the record in the list: the size stays 1 and
            // getDeleted() goes from 0 to 1.
            EXPECT_EQ(messages(channel)[0]->getDeleted(), channel == row.channel ? 1 : 0) << "channel " << channel;
        }
        LogCapture log;
        push(row.command, VariantMap());
        EXPECT_TRUE(
            log.contains(std::string("ServerReply::hasKeys() -> [") + row.command + "] ignored, missing key [id]"));
    }
}

} // namespace
