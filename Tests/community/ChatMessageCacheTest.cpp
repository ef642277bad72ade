/*
 * Drives the chat store through pushed messages, profile changes and history replies, then reads
 * back what it holds and what the recording links were told. Live messages enter through
 * pushMessage(), while history takes two steps: requestMessages() registers the store with the
 * game server, and deliver() feeds a reply through that server. The store, the player and the
 * server are singletons, so the fixture tears them down around a test and puts the clock under the
 * test's control. Most history tests must call logIn() first, because a request made offline is
 * not sent. Time moves only when a test adds seconds to now().
 */
#include "community/ChatMessageCache.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "RecordingChatLinks.h"
#include "TempDir.h"
#include "community/ChatMessageData.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int64_t kNow = 1700000000;
// Indexed by channel number, so the order has to match ChatChannel; waiting() and deliver() both
// look up the request name here.
const char* const kRequests[] = {"requestGlobalMessages", "requestLanguageMessages", "requestClanMessages",
                                 "requestAdminMessages", "requestPrivateMessages"};

// Shared ground for the store tests: fresh singletons, a temporary writable directory, a settable
// clock, and links that record calls instead of showing anything.
class ChatMessageCacheTest : public ::testing::Test {
protected:
    // The old singletons go first, so that the player created near the end, and the store and
    // server created on first use, start without state from an earlier test.
    void SetUp() override {
        PackageLines::expectNoPackage();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        // The value is a function-local static and outlives a test, so time added by the previous
        // test has to be wound back here.
        now() = kNow;
        // The source reports microseconds while now() counts seconds, hence the factor: 1700000000
        // becomes 1700000000000000.
        engine::Clock::setSource([] { return now() * 1000000; });
        GamePlayer::getInstance(); // the account the store reads, with an empty profile
        links.install();
    }
    // The pool is drained last, after the store has been destroyed, which releases the messages
    // that were created here and held by nothing else.
    void TearDown() override {
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        // An empty source takes the test clock out again, so code that runs later does not read
        // the frozen time.
        engine::Clock::setSource({});
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Returned by reference so that a test can write now() += 5. Being static, it can also be read
    // by the captureless lambda that SetUp() installs.
    static int64_t& now() {
        static int64_t seconds = kNow;
        return seconds;
    }

    // Sets the flag directly, without a login exchange. The flag belongs to the current server
    // instance, so after GameServer::end() this has to be called again.
    static void logIn() { GameServer::getInstance()->_loggedIn = true; }

    // Puts one message in each channel, all with id 1 and sender 5. Tests that count or ignore
    // messages rely on both numbers.
    static void fill() {
        for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
            cache()->pushMessage(message(static_cast<ChatChannel>(channel), 1));
        }
    }

    static size_t total() {
        size_t count = 0;
        for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
            count += cache()->getMessages(channel).size();
        }
        return count;
    }

    // Creates the "Caps" map only when the profile has none, so captains in other slots survive.
    // Calling it with (3, 2) and then (6, 3) leaves two captains, while a second call for slot 6
    // replaces that captain.
    static void setCaptainLevel(int slot, int level) {
        VariantMap& profile = GamePlayer::getInstance()->getProfile();
        if (profile["Caps"].getType() != Variant::Type::MAP) {
            profile["Caps"] = VariantMap();
        }
        VariantMap captain = GamePlayer::createCaptainImp(slot);
        captain["Level"] = level;
        profile["Caps"].asValueMap()[std::to_string(slot)] = captain;
    }

    static ChatMessageCache* cache() { return ChatMessageCache::getInstance(); }

    // The channel doubles as the channel code, and the recipient is the empty player. The returned
    // message belongs to the autorelease pool, so a caller that clears the pool keeps a valid
    // pointer only if something else retained it.
    static ChatMessageData* message(ChatChannel channel, int id, int senderID = 5) {
        return ChatMessageData::createRegular(channel, channel, id, "text", false,
                                              ChatPlayer(senderID, "P", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
    }

    // "Channel" is 1 whatever channel the record is later delivered to. The tests still find the
    // records under the requested channel, so the store files history by the request and not by
    // this field.
    static VariantMap record(int id, int senderID = 5) {
        return VariantMap{{"ID", id}, {"PlayerID", senderID}, {"Message", "m" + std::to_string(id)}, {"Channel", 1}};
    }

    // A history reply: the records newest first, under the list key of the channel.
    static VariantMap page(int channel, std::initializer_list<int> newestFirst) {
        VariantVector list;
        for (int id : newestFirst) {
            list.push_back(Variant(record(id)));
        }
        return VariantMap{{channel == CHAT_CHANNEL_CLAN ? "messages" : "Messages", Variant(list)}};
    }

    // Counts the requests still awaiting a reply for the channel: 1 while a page is out, 0 once
    // deliver() has answered it.
    static size_t waiting(int channel) { return GameServer::getInstance()->getResponses(kRequests[channel]).size(); }

    // Goes through the server's own dispatch rather than calling the store, so the reply reaches
    // whichever delegate registered for that request name.
    static void deliver(int channel, const VariantMap& reply) {
        GameServer::getInstance()->onExtensionResponse(nullptr, kRequests[channel], reply);
    }

    // Keeps the stored order, so comparing the result checks the sequence of the messages as well
    // as their presence.
    static std::vector<int> ids(int channel) {
        std::vector<int> found;
        for (const ChatMessageData* held : cache()->getMessages(channel)) {
            found.push_back(held->getMessageID());
        }
        return found;
    }

    // gtest builds a new fixture object for each test, so the directory and the recorded calls
    // start out fresh every time.
    TempDir writable;
    RecordingChatLinks links;
};

TEST_F(ChatMessageCacheTest, AMessageIsFiledUnderItsOwnChannelAndHeldByTheStore) {
    ChatMessageData* first = message(CHAT_CHANNEL_LANGUAGE, 10);
    cache()->pushMessage(first);
    cache()->pushMessage(message(CHAT_CHANNEL_LANGUAGE, 11));
    cache()->pushMessage(message(CHAT_CHANNEL_ADMIN, 12));
    // The two-argument form overrides the channel the message was built with: this one is made for
    // the global channel but ends up under private, and its own channel is rewritten to match.
    cache()->pushMessage(CHAT_CHANNEL_PRIVATE, message(CHAT_CHANNEL_GLOBAL, 13));
    // Draining the pool drops the creation references. From here on the messages exist only
    // because the store retained them, which is what makes reading first below a real check.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ids(CHAT_CHANNEL_LANGUAGE), (std::vector<int>{10, 11}));
    EXPECT_EQ(ids(CHAT_CHANNEL_ADMIN), (std::vector<int>{12}));
    EXPECT_EQ(ids(CHAT_CHANNEL_PRIVATE), (std::vector<int>{13}));
    EXPECT_EQ(cache()->getMessages(CHAT_CHANNEL_PRIVATE)[0]->getChannel(), CHAT_CHANNEL_PRIVATE);
    EXPECT_TRUE(ids(CHAT_CHANNEL_GLOBAL).empty());
    EXPECT_EQ(first->getText(), "text") << "still alive after the pool drained";
    ASSERT_EQ(links.panel.added.size(), 4u) << "the panel was made and told before the store filed them";
    EXPECT_EQ(links.panel.added[3].channel, CHAT_CHANNEL_PRIVATE);
    EXPECT_TRUE(links.panel.added[3].atEnd);
}

TEST_F(ChatMessageCacheTest, TheIgnoreListDropsLivePushesOnly) {
    cache()->addPlayerToIgnore(66);
    ChatMessageData* ignored = message(CHAT_CHANNEL_GLOBAL, 1, 66);
    cache()->pushMessage(ignored);
    EXPECT_TRUE(ids(CHAT_CHANNEL_GLOBAL).empty());
    // The one remaining reference is the pool's, so a dropped message is freed when the pool
    // drains.
    EXPECT_EQ(ignored->getReferenceCount(), 1u) << "the store took no reference";
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 0);
    EXPECT_TRUE(cache()->isPlayerIgnored(66));
    // Records added as history skip the ignore check that pushMessage() applies, so sender 66
    // appears here although still on the list.
    cache()->addChatMessages(CHAT_CHANNEL_GLOBAL, VariantVector{Variant(record(2, 66))}, true);
    EXPECT_EQ(ids(CHAT_CHANNEL_GLOBAL), (std::vector<int>{2})) << "history bypasses the list";
    cache()->reset();
    EXPECT_FALSE(cache()->isPlayerIgnored(66));
}

TEST_F(ChatMessageCacheTest, UnreadCountsGrowUnlessTheOpenPanelShowsTheChannel) {
    links.hasPanel = true;
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 30)); // closed panel
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 1);

    // Opening the panel does not clear the count of 1 by itself in this test; the next push into
    // the shown channel brings it to 0 and moves the read mark to 31.
    links.panel.setOpen(true, CHAT_CHANNEL_GLOBAL);
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 31)); // shown: read at once
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 0);
    EXPECT_EQ(cache()->getLastReadMsgID(CHAT_CHANNEL_GLOBAL), 31);
    EXPECT_EQ(Options::GetInstance()->getLastReadMsgID(CHAT_CHANNEL_GLOBAL), 31) << "kept in the options";
    // Server notices carry id 0. If such an id were taken as the last read one, the mark would
    // fall from 31 to 0 and old messages would count as unread again.
    cache()->pushMessage(ChatMessageData::createServer(CHAT_CHANNEL_GLOBAL, 0, "notice", false));
    EXPECT_EQ(cache()->getLastReadMsgID(CHAT_CHANNEL_GLOBAL), 31) << "a notice has no id and moves no mark";

    // An open panel marks as read only the channel it shows; the fleet message still counts and
    // the panel is told the new number.
    cache()->pushMessage(message(CHAT_CHANNEL_CLAN, 5)); // another channel
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_CLAN), 1);
    EXPECT_EQ(links.panel.unreadCounts.back(), std::make_pair(static_cast<int>(CHAT_CHANNEL_CLAN), 1));

    links.panel.setOpen(false, CHAT_CHANNEL_GLOBAL);
    // With the mark at 31, id 29 counts as already read even though the panel is closed; id 32
    // further down is the first to raise the count again.
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 29)); // older than the last read one
    cache()->pushMessage(ChatMessageData::createServer(CHAT_CHANNEL_GLOBAL, 0, "notice", false));
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 0) << "neither an older id nor a notice counts";
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 32));
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 1);
}

TEST_F(ChatMessageCacheTest, TheUnreadTotalCountsOnlyTheChannelsTheAccountHas) {
    // Five messages are filed, one per channel, but two of those channels are not open to this
    // account, so the total is 3.
    fill();
    EXPECT_EQ(cache()->getUnreadedCount(), 3) << "global, language and private; no staff, no fleet";
    // Sets the channel's count outright instead of adding to it: 1 global + 4 language + 1 private
    // = 6.
    cache()->setUnreadedCount(CHAT_CHANNEL_LANGUAGE, 4);
    EXPECT_EQ(cache()->getUnreadedCount(), 6);
    EXPECT_GT(links.button.refreshes, 0) << "the chat button shows the new badge";
    // A staff account has the admin channel; without a fleet still no fleet channel.
    GamePlayer::getInstance()->getProfile()["Status"] = Variant(1);
    cache()->translateLangChanged();
    EXPECT_EQ(cache()->getUnreadedCount(), 0) << "the language change dropped every message";
    cache()->setUnreadedCount(CHAT_CHANNEL_ADMIN, 2);
    // The fleet count is left out of the total while the account has no fleet, so the sum stays at
    // the 2 of the admin channel.
    cache()->setUnreadedCount(CHAT_CHANNEL_CLAN, 5);
    EXPECT_EQ(cache()->getUnreadedCount(), 2);
    cache()->addUnreadedCount(CHAT_CHANNEL_ADMIN, 3);
    EXPECT_EQ(cache()->getUnreadedCount(), 5);
    // Clearing a channel also drops its unread count, here the 2 + 3 = 5 gathered above.
    cache()->clearMessages(CHAT_CHANNEL_ADMIN);
    EXPECT_EQ(cache()->getUnreadedCount(), 0);
    // The expectation is registered before the call that logs. Channels run from 0 to 4, so 5 is
    // the first number out of range.
    LogCapture::expect("ChatMessageCache::setUnreadedCount() -> invalid channel [5]");
    cache()->setUnreadedCount(5, 9);
    EXPECT_EQ(cache()->getUnreadedCount(), 0);
}

TEST_F(ChatMessageCacheTest, ADeletionMarksThatMessageAndItsQuotesOfThatChannel) {
    links.hasPanel = true;
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 1));
    // Message 3 quotes message 2 and is filed ahead of it, so the deletion has to look through the
    // whole channel and into quotes, not stop at the first match.
    ChatMessageData* quoting = message(CHAT_CHANNEL_GLOBAL, 3);
    quoting->setQuote(ChatMessageData::createData(CHAT_MESSAGE_REGULAR, record(2)));
    cache()->pushMessage(quoting);
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 2));
    cache()->pushMessage(message(CHAT_CHANNEL_PRIVATE, 2));
    cache()->handleDeleteMessage(CHAT_CHANNEL_GLOBAL, 2);
    // Id 99 matches nothing, and the checks below show that no other message gets marked because
    // of it.
    cache()->handleDeleteMessage(CHAT_CHANNEL_GLOBAL, 99);
    EXPECT_EQ(ids(CHAT_CHANNEL_GLOBAL), (std::vector<int>{1, 3, 2})) << "marked, not removed";
    const std::vector<ChatMessageData*>& global = cache()->getMessages(CHAT_CHANNEL_GLOBAL);
    EXPECT_EQ(global[0]->getDeleted(), 0);
    EXPECT_EQ(global[1]->getDeleted(), 0);
    EXPECT_EQ(global[1]->getQuote()->getDeleted(), 1) << "the quote of it";
    EXPECT_EQ(global[2]->getDeleted(), 1);
    EXPECT_EQ(cache()->getMessages(CHAT_CHANNEL_PRIVATE)[0]->getDeleted(), 0) << "another channel";
    EXPECT_EQ(links.panel.deleted.front(), std::make_pair(static_cast<int>(CHAT_CHANNEL_GLOBAL), 2));
}

TEST_F(ChatMessageCacheTest, ATranslationReachesQuotesAndAnotherLanguageIsIgnored) {
    links.hasPanel = true;
    // The store compares against "Lang_" plus this profile value, so "Lang_de" is accepted below
    // and "Lang_fr" is refused.
    GamePlayer::getInstance()->getProfile()["TranslateLang"] = "de";
    ChatMessageData* quoting = message(CHAT_CHANNEL_CLAN, 8);
    quoting->setQuote(ChatMessageData::createData(CHAT_MESSAGE_REGULAR, record(7)));
    cache()->pushMessage(quoting);
    cache()->pushMessage(message(CHAT_CHANNEL_CLAN, 7));
    // The same id 7 exists in two channels. Ids identify a message only within its channel, so the
    // fleet translation must leave this one alone.
    cache()->pushMessage(message(CHAT_CHANNEL_LANGUAGE, 7));

    LogCapture log;
    // A translation for another language can arrive after the player has switched. It is logged
    // and dropped, and the panel is not told of an update.
    cache()->handleTranslateClanMessage(7, "Lang_fr", "Salut");
    EXPECT_TRUE(log.contains("ChatMessageCache::handleTranslateClanMessage() -> lang key mismatch (langKey[Lang_fr] != "
                             "currLangKey[Lang_de])"));
    EXPECT_EQ(cache()->getMessages(CHAT_CHANNEL_CLAN)[1]->getTranslatedText(), "");
    EXPECT_TRUE(links.panel.updated.empty());

    cache()->handleTranslateClanMessage(7, "Lang_de", "Hallo");
    const std::vector<ChatMessageData*>& clan = cache()->getMessages(CHAT_CHANNEL_CLAN);
    EXPECT_EQ(clan[0]->getTranslatedText(), "");
    EXPECT_EQ(clan[0]->getQuote()->getTranslatedText(), "Hallo");
    EXPECT_EQ(clan[1]->getTranslatedText(), "Hallo");
    EXPECT_EQ(cache()->getMessages(CHAT_CHANNEL_LANGUAGE)[0]->getTranslatedText(), "") << "another channel";
    EXPECT_EQ(links.panel.updated.back(), std::make_pair(static_cast<int>(CHAT_CHANNEL_CLAN), 7));

    // This handler takes the channel as an argument, whereas handleTranslateClanMessage() is tied
    // to the fleet channel.
    cache()->handleTranslateChatMessage(CHAT_CHANNEL_LANGUAGE, 7, "Lang_de", "Moin");
    EXPECT_TRUE(log.contains("ChatMessageCache::handleTranslateChatMessage() -> channel[1] msgID[7] key[Lang_de] "
                             "value[Moin]"));
    EXPECT_EQ(cache()->getMessages(CHAT_CHANNEL_LANGUAGE)[0]->getTranslatedText(), "Moin");
}

TEST_F(ChatMessageCacheTest, AChannelOutsideTheFiveIsLoggedAndChangesNothing) {
    LogCapture log;
    // The cast makes a channel value beyond the five. The store has to check the range before
    // using it as an index, and must not retain the message.
    ChatMessageData* stray = ChatMessageData::createServer(static_cast<ChatChannel>(7), 7, "x", false);
    cache()->pushMessage(stray);
    cache()->handleDeleteMessage(9, 1);
    cache()->requestMessages(5, 0);
    EXPECT_TRUE(log.contains("ChatMessageCache::pushMessage() -> invalid channel [7]"));
    EXPECT_TRUE(log.contains("ChatMessageCache::handleDeleteMessage() -> invalid channel [9]"));
    EXPECT_TRUE(log.contains("ChatMessageCache::requestMessages() -> invalid channel [5]"));
    EXPECT_EQ(stray->getReferenceCount(), 1u);
    // Reading an unknown channel gives an empty list and a count of zero instead of failing.
    EXPECT_TRUE(cache()->getMessages(7).empty());
    EXPECT_EQ(cache()->getUnreadCount(7), 0);
}

// ---- The account.

TEST_F(ChatMessageCacheTest, AnotherPlayerEmptiesTheStoreLoadsTheFleetChatAndReloadsThePanel) {
    fill();
    cache()->addPlayerToIgnore(5);
    links.hasPanel = true;
    links.panel.setOpen(true, CHAT_CHANNEL_GLOBAL);
    VariantMap& profile = GamePlayer::getInstance()->getProfile();
    profile["Clan"] = VariantMap{{"ID", 77}};
    // The profile lists fleet messages newest first, like a history page, and the store turns them
    // round: 12, 11 becomes 11, 12.
    profile["ClanChatMessages"] = VariantVector{Variant(record(12)), Variant(record(11))};
    cache()->playerChanged();
    EXPECT_EQ(ids(CHAT_CHANNEL_CLAN), (std::vector<int>{11, 12})) << "the account's fleet chat, oldest first";
    // Only the two fleet messages remain; the five from fill() belonged to the previous account.
    EXPECT_EQ(total(), 2u);
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 0);
    EXPECT_FALSE(cache()->isPlayerIgnored(5));
    EXPECT_TRUE(cache()->isChannelEnabled(CHAT_CHANNEL_CLAN));
    EXPECT_FALSE(cache()->isChannelEnabled(CHAT_CHANNEL_ADMIN));
    EXPECT_EQ(links.panel.reloads, 1);
}

TEST_F(ChatMessageCacheTest, ChatOpensAboveCaptainLevelTwoAndPutsThePanelAwayWhenItCloses) {
    links.hasPanel = true;
    links.panel.setOpen(true);
    // Level 2 is just below the limit and level 3 is just above it. One captain at level 3 is
    // enough, even with the level 2 captain still in slot 3.
    setCaptainLevel(3, 2);
    cache()->updateEnabled();
    EXPECT_FALSE(cache()->isEnabled());
    EXPECT_TRUE(links.panel.shows.empty()) << "chat was not open before: nothing to put away";
    setCaptainLevel(6, 3);
    cache()->updateEnabled();
    EXPECT_TRUE(cache()->isEnabled());
    // Lowering the only captain above the limit turns chat off again. This change from on to off
    // is what hides the panel, and it does so once.
    setCaptainLevel(6, 1);
    cache()->updateEnabled();
    EXPECT_FALSE(cache()->isEnabled());
    EXPECT_EQ(links.panel.shows, (std::vector<bool>{false}));
}

TEST_F(ChatMessageCacheTest, TranslationAndLanguageChangesReloadTheOpenPanel) {
    links.hasPanel = true;
    // The reload counter runs on through the test, so the expected 1, 2 and 3 mean exactly one
    // reload per change.
    cache()->showTranslateChanged();
    EXPECT_EQ(links.panel.reloads, 1);
    fill();
    cache()->translateLangChanged();
    EXPECT_EQ(total(), 0u);
    EXPECT_EQ(links.panel.reloads, 2);
    fill();
    cache()->chatLangChanged();
    EXPECT_EQ(total(), 0u);
    EXPECT_EQ(links.panel.reloads, 3);
}

TEST_F(ChatMessageCacheTest, TheSameSenderKeepsItsColourUntilReset) {
    engine::Random::presentation().seed(11);
    const engine::Color4B first = cache()->getPlayerNameColor(41);
    // Twenty other senders are given colours between the lookups, so a colour redrawn or
    // overwritten along the way would show up as a mismatch.
    for (int draw = 0; draw < 20; ++draw) {
        cache()->getPlayerNameColor(100 + draw);
        const engine::Color4B again = cache()->getPlayerNameColor(41);
        EXPECT_EQ(again.r, first.r);
        EXPECT_EQ(again.g, first.g);
        EXPECT_EQ(again.b, first.b);
    }
    EXPECT_EQ(first.a, 255);
    cache()->reset();
    // The same seed replays the same draws, so player 52 receives the colour that 41 got first.
    // Colours follow the order of the draws, not the player id.
    engine::Random::presentation().seed(11);
    const engine::Color4B drawnAgain = cache()->getPlayerNameColor(52);
    EXPECT_EQ(drawnAgain.r, first.r) << "after the reset a player is drawn afresh";
    EXPECT_EQ(drawnAgain.g, first.g);
    EXPECT_EQ(drawnAgain.b, first.b);
}

// ---- Notices.

TEST_F(ChatMessageCacheTest, ANoticeNeedsAClosedPanelChatAShownButtonAndTheChannelsOption) {
    // The rows vary the conditions one at a time. "notify" governs the channels other than the
    // fleet's, while "disableClan" governs the fleet alone and works the other way round: true
    // silences it.
    const struct Row {
        const char* what;
        ChatChannel channel;
        bool chatEnabled;
        bool panelClosed;
        bool buttonShown;
        bool notify;
        bool disableClan;
        bool noticed;
    } rows[] = {
        {"global, all set", CHAT_CHANNEL_GLOBAL, true, true, true, true, false, true},
        {"global, notices off", CHAT_CHANNEL_GLOBAL, true, true, true, false, false, false},
        {"global, fleet notices off", CHAT_CHANNEL_GLOBAL, true, true, true, true, true, true},
        {"fleet, all set", CHAT_CHANNEL_CLAN, true, true, true, true, false, true},
        {"fleet, other notices off", CHAT_CHANNEL_CLAN, true, true, true, false, false, true},
        {"fleet, fleet notices off", CHAT_CHANNEL_CLAN, true, true, true, true, true, false},
        {"no chat", CHAT_CHANNEL_GLOBAL, false, true, true, true, false, false},
        {"panel open", CHAT_CHANNEL_GLOBAL, true, false, true, true, false, false},
        {"button hidden", CHAT_CHANNEL_PRIVATE, true, true, false, true, false, false},
    };
    links.hasPanel = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Slot 0 is overwritten in each round, so a row without chat really lowers the captain
        // from level 3 to 1 and the next row can raise it again.
        setCaptainLevel(0, row.chatEnabled ? 3 : 1);
        cache()->updateEnabled();
        // The panel opens on the language channel, which no row pushes to. An open panel therefore
        // suppresses the notice whatever channel it shows.
        links.panel.setOpen(!row.panelClosed, CHAT_CHANNEL_LANGUAGE);
        links.button.shown = row.buttonShown;
        Options::GetInstance()->SetOption(Options::STORE_CHAT_NOTIFY, row.notify);
        Options::GetInstance()->SetOption(Options::STORE_CHAT_DISABLE_NOTIFY_CLAN, row.disableClan);
        links.strip.notices.clear();
        // Id 40 is reused in every row, and rows after the first still get their notice, so a
        // notice does not depend on the id being new.
        ChatMessageData* pushed = ChatMessageData::createRegular(
            row.channel, row.channel, 40, "ahoy", false, ChatPlayer(9, "Cy", 4, 1, "", -1, 0, 0), ChatPlayer(), 0, 2);
        cache()->pushMessage(pushed);
        // Has to be an ASSERT, since the first notice is read right below and would not exist if
        // the count were wrong.
        ASSERT_EQ(links.strip.notices.size(), row.noticed ? 1u : 0u);
        if (row.noticed) {
            const RecordingChatStrip::Notice& notice = links.strip.notices[0];
            EXPECT_EQ(notice.playerID, 9);
            EXPECT_EQ(notice.name, "Cy");
            EXPECT_EQ(notice.icon, 4);
            EXPECT_EQ(notice.paid, 1);
            EXPECT_EQ(notice.status, 2);
            EXPECT_EQ(notice.text, "ahoy");
        }
    }
}

// ---- History.

TEST_F(ChatMessageCacheTest, HistoryIsAskedByChannelWithTheStoreAsOwnerAndTheReplyApplied) {
    logIn();
    for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
        SCOPED_TRACE(kRequests[channel]);
        // The clock stands still for the whole loop, yet all five requests go out: the waiting gap
        // is kept per channel, not for the store as a whole.
        cache()->requestMessages(channel, 0);
        const auto waitingFor = GameServer::getInstance()->getResponses(kRequests[channel]);
        ASSERT_EQ(waitingFor.size(), 1u);
        EXPECT_EQ(waitingFor[0].delegate, cache());
        // A requested id of 0 stands for the newest page and -1 for no request in flight, so the
        // two must not be confused.
        EXPECT_EQ(cache()->getRequestedLastMsgID(channel), 0);
        deliver(channel, page(channel, {21, 20}));
        EXPECT_EQ(ids(channel), (std::vector<int>{20, 21}));
        EXPECT_EQ(cache()->getRequestedLastMsgID(channel), -1);
    }
}

TEST_F(ChatMessageCacheTest, ANewestPageReplacesTheChannelAndAnOlderPageGoesInFront) {
    logIn();
    // Message 99 was there before the request. The newest page replaces the whole channel, so it
    // is gone afterwards.
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 99));
    cache()->requestMessages(CHAT_CHANNEL_GLOBAL, 0);
    deliver(CHAT_CHANNEL_GLOBAL, page(CHAT_CHANNEL_GLOBAL, {52, 51, 50}));
    EXPECT_EQ(ids(CHAT_CHANNEL_GLOBAL), (std::vector<int>{50, 51, 52}));
    // Without this step the second request would fall within the gap after the first and would not
    // be sent.
    now() += ChatMessageCache::kRequestGapSeconds;
    // Asking with the id of the oldest message held fetches the page before it, so 48 and 49 go in
    // front of 50.
    cache()->requestMessages(CHAT_CHANNEL_GLOBAL, 50);
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_GLOBAL), 50);
    deliver(CHAT_CHANNEL_GLOBAL, page(CHAT_CHANNEL_GLOBAL, {49, 48}));
    EXPECT_EQ(ids(CHAT_CHANNEL_GLOBAL), (std::vector<int>{48, 49, 50, 51, 52}));
    ASSERT_FALSE(links.panel.added.empty());
    EXPECT_FALSE(links.panel.added.back().atEnd);
    // The panel receives just the added page, already oldest first, with atEnd false so that it
    // can insert it above what it shows.
    EXPECT_EQ(links.panel.added.back().ids, (std::vector<int>{48, 49}));
}

TEST_F(ChatMessageCacheTest, ASecondRequestWhileOneIsOutOrWithinTwoSecondsSendsNothing) {
    logIn();
    LogCapture log;
    cache()->requestMessages(CHAT_CHANNEL_ADMIN, 0);
    EXPECT_TRUE(log.contains("ChatMessageCache::requestMessages() -> channel[3] lastMsgID 0"));
    // Five seconds is well past the gap, so the refusal that follows can only come from the
    // request still in flight.
    now() += 5;
    cache()->requestMessages(CHAT_CHANNEL_ADMIN, 30);
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_ADMIN), 0) << "one request in flight";
    EXPECT_EQ(waiting(CHAT_CHANNEL_ADMIN), 1u);
    cache()->requestMessages(CHAT_CHANNEL_ADMIN, 31);
    deliver(CHAT_CHANNEL_ADMIN, page(CHAT_CHANNEL_ADMIN, {31}));

    now() += 5;
    cache()->requestMessages(CHAT_CHANNEL_ADMIN, 31);
    deliver(CHAT_CHANNEL_ADMIN, page(CHAT_CHANNEL_ADMIN, {30}));
    // One second after the previous request nothing is sent; one more second makes exactly two,
    // and the request goes out. The limit itself is allowed.
    now() += 1;
    cache()->requestMessages(CHAT_CHANNEL_ADMIN, 30);
    EXPECT_EQ(waiting(CHAT_CHANNEL_ADMIN), 0u) << "the last request went out less than 2 s ago";
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_ADMIN), -1);
    now() += 1;
    cache()->requestMessages(CHAT_CHANNEL_ADMIN, 30);
    EXPECT_EQ(waiting(CHAT_CHANNEL_ADMIN), 1u);
    EXPECT_EQ(ids(CHAT_CHANNEL_ADMIN), (std::vector<int>{30, 31}));
}

TEST_F(ChatMessageCacheTest, ARequestWhileOfflineLeavesTheChannelIdle) {
    cache()->requestMessages(CHAT_CHANNEL_PRIVATE, 0);
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_PRIVATE), -1);
    logIn();
    // The clock has not moved since the offline attempt. That attempt must therefore have recorded
    // neither a request in flight nor a send time, or this one would be refused.
    cache()->requestMessages(CHAT_CHANNEL_PRIVATE, 0);
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_PRIVATE), 0) << "not stuck and not held back by the gap";
    EXPECT_EQ(waiting(CHAT_CHANNEL_PRIVATE), 1u);
}

TEST_F(ChatMessageCacheTest, AReplyWithoutItsListIsAnEmptyPage) {
    logIn();
    cache()->pushMessage(message(CHAT_CHANNEL_CLAN, 3));
    cache()->requestMessages(CHAT_CHANNEL_CLAN, 3);
    // The record sits under the key of the other channels, so the fleet channel finds no list. An
    // empty older page adds nothing, keeps message 3 and still ends the request.
    deliver(CHAT_CHANNEL_CLAN, VariantMap{{"Messages", VariantVector{Variant(record(2))}}});
    EXPECT_EQ(ids(CHAT_CHANNEL_CLAN), (std::vector<int>{3})) << "the fleet's list is under \"messages\"";
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_CLAN), -1);
    now() += ChatMessageCache::kRequestGapSeconds;
    cache()->requestMessages(CHAT_CHANNEL_CLAN, 0);
    // The request was for the newest page, so an empty reply replaces the channel with nothing.
    // The same empty page after an older request would have left it as it was.
    deliver(CHAT_CHANNEL_CLAN, VariantMap());
    EXPECT_TRUE(ids(CHAT_CHANNEL_CLAN).empty()) << "an empty newest page";
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_CLAN), -1);
}

TEST_F(ChatMessageCacheTest, AChatLanguageChangeWhileThePageIsOutNeverShowsTheOldLanguage) {
    logIn();
    links.hasPanel = true;
    cache()->requestMessages(CHAT_CHANNEL_LANGUAGE, 0);
    // The request for the old language cannot be called back. The store has to remember that the
    // reply on its way is outdated.
    cache()->chatLangChanged();
    EXPECT_EQ(links.panel.reloads, 1);
    // The reloaded panel asks for the new language's newest page at once.
    cache()->requestMessages(CHAT_CHANNEL_LANGUAGE, 0);
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_LANGUAGE), 0);
    EXPECT_EQ(waiting(CHAT_CHANNEL_LANGUAGE), 1u) << "only the old request is out";
    cache()->pushMessage(message(CHAT_CHANNEL_LANGUAGE, 50));

    deliver(CHAT_CHANNEL_LANGUAGE, page(CHAT_CHANNEL_LANGUAGE, {11, 10})); // the old language's page
    EXPECT_EQ(ids(CHAT_CHANNEL_LANGUAGE), (std::vector<int>{50}));
    // The store sends this request by itself on receiving the outdated page, with the clock
    // unmoved, so it is not held back by the gap.
    EXPECT_EQ(waiting(CHAT_CHANNEL_LANGUAGE), 1u) << "the new page was asked for";
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_LANGUAGE), 0);

    // Message 50 arrived by push and is also in this page. The merge goes by id, which leaves one
    // copy, in order after 49.
    deliver(CHAT_CHANNEL_LANGUAGE, page(CHAT_CHANNEL_LANGUAGE, {50, 49}));
    EXPECT_EQ(ids(CHAT_CHANNEL_LANGUAGE), (std::vector<int>{49, 50})) << "the pushed message shows once";
    EXPECT_EQ(cache()->getRequestedLastMsgID(CHAT_CHANNEL_LANGUAGE), -1);
}

TEST_F(ChatMessageCacheTest, ALoginForgetsTheRequestsOfTheLastSession) {
    logIn();
    cache()->requestMessages(CHAT_CHANNEL_GLOBAL, 0);
    // Ending the server discards the pending request, so its reply will never come, while the
    // store still believes it is in flight.
    GameServer::end();
    logIn();
    // Clears the request state along with the messages. Without it the next request would be
    // refused, both as a second one in flight and as falling within the gap.
    cache()->playerChanged();
    cache()->requestMessages(CHAT_CHANNEL_GLOBAL, 0);
    EXPECT_EQ(waiting(CHAT_CHANNEL_GLOBAL), 1u) << "the new session asks at once";
    deliver(CHAT_CHANNEL_GLOBAL, page(CHAT_CHANNEL_GLOBAL, {7}));
    EXPECT_EQ(ids(CHAT_CHANNEL_GLOBAL), (std::vector<int>{7}));
}

} // namespace
