#include "community/ChatMessageCache.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ChatMessageCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        GamePlayer::getInstance(); // the account the store reads, with an empty profile
    }
    void TearDown() override {
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // An open chat view, kept until the end of the test.
    static ChatView* openView() {
        ChatView* view = ChatView::create();
        view->open();
        return view;
    }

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

    static void setCaptainLevel(int slot, int level) {
        VariantMap& profile = GamePlayer::getInstance()->getProfile();
        if (profile["Caps"].getType() != Variant::Type::MAP) {
            profile["Caps"] = VariantMap();
        }
        VariantMap captain = GamePlayer::createCaptainImp(slot);
        captain["Level"] = level;
        profile["Caps"].asValueMap()[std::to_string(slot)] = captain;
    }

    TempDir writable;

    static ChatMessageCache* cache() { return ChatMessageCache::getInstance(); }

    static ChatMessageData* message(ChatChannel channel, int id, int senderID = 5) {
        return ChatMessageData::createRegular(channel, channel, id, "text", false,
                                              ChatPlayer(senderID, "P", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
    }

    static std::vector<int> ids(int channel) {
        std::vector<int> found;
        for (const ChatMessageData* held : cache()->getMessages(channel)) {
            found.push_back(held->getMessageID());
        }
        return found;
    }
};

TEST_F(ChatMessageCacheTest, AMessageIsFiledUnderItsOwnChannelAndHeldByTheStore) {
    ChatMessageData* first = message(CHAT_CHANNEL_LANGUAGE, 10);
    cache()->pushMessage(first);
    cache()->pushMessage(message(CHAT_CHANNEL_LANGUAGE, 11));
    cache()->pushMessage(message(CHAT_CHANNEL_ADMIN, 12));
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ids(CHAT_CHANNEL_LANGUAGE), (std::vector<int>{10, 11}));
    EXPECT_EQ(ids(CHAT_CHANNEL_ADMIN), (std::vector<int>{12}));
    EXPECT_TRUE(ids(CHAT_CHANNEL_GLOBAL).empty());
    EXPECT_EQ(first->getText(), "text") << "still alive after the pool drained";
}

TEST_F(ChatMessageCacheTest, AMessageFromAnIgnoredPlayerIsDropped) {
    cache()->setPlayerIgnored(66, true);
    ChatMessageData* ignored = message(CHAT_CHANNEL_GLOBAL, 1, 66);
    cache()->pushMessage(ignored);
    EXPECT_TRUE(ids(CHAT_CHANNEL_GLOBAL).empty());
    EXPECT_EQ(ignored->getReferenceCount(), 1u) << "the store took no reference";
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 0);
    cache()->setPlayerIgnored(66, false);
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 2, 66));
    EXPECT_EQ(ids(CHAT_CHANNEL_GLOBAL), (std::vector<int>{2}));
}

TEST_F(ChatMessageCacheTest, UnreadCountsGrowUnlessTheOpenChatShowsTheChannel) {
    ChatView* view = ChatView::create();
    view->retain();
    cache()->setChannel(CHAT_CHANNEL_GLOBAL);

    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 30)); // closed view
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 1);

    view->open();
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 31)); // shown: read at once
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 1);
    EXPECT_EQ(cache()->getLastReadID(CHAT_CHANNEL_GLOBAL), 31);

    cache()->pushMessage(message(CHAT_CHANNEL_CLAN, 5)); // another channel
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_CLAN), 1);

    view->close();
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 29)); // older than the last read one
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 1);
    view->release();
}

TEST_F(ChatMessageCacheTest, TheUnreadTotalCountsOnlyTheChannelsTheAccountHas) {
    fill();
    EXPECT_EQ(cache()->getUnreadedCount(), 3) << "global, language and private; no staff, no fleet";
    cache()->setUnreadedCount(CHAT_CHANNEL_LANGUAGE, 4);
    EXPECT_EQ(cache()->getUnreadedCount(), 6);
    // A staff account has the admin channel; without a fleet still no fleet channel.
    GamePlayer::getInstance()->getProfile()["Status"] = Variant(1);
    cache()->translateLangChanged();
    EXPECT_EQ(cache()->getUnreadedCount(), 0) << "the language change dropped every message";
    cache()->setUnreadedCount(CHAT_CHANNEL_ADMIN, 2);
    cache()->setUnreadedCount(CHAT_CHANNEL_CLAN, 5);
    EXPECT_EQ(cache()->getUnreadedCount(), 2);
    cache()->clearMessages(CHAT_CHANNEL_ADMIN);
    EXPECT_EQ(cache()->getUnreadedCount(), 0);
    LogCapture::expect("ChatMessageCache::setUnreadedCount() -> invalid channel [5]");
    cache()->setUnreadedCount(5, 9);
    EXPECT_EQ(cache()->getUnreadedCount(), 0);
}

TEST_F(ChatMessageCacheTest, ADeletionRemovesOnlyThatMessageOfThatChannel) {
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 1));
    cache()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 2));
    cache()->pushMessage(message(CHAT_CHANNEL_PRIVATE, 2));
    cache()->handleDeleteMessage(CHAT_CHANNEL_GLOBAL, 2);
    cache()->handleDeleteMessage(CHAT_CHANNEL_GLOBAL, 99);
    EXPECT_EQ(ids(CHAT_CHANNEL_GLOBAL), (std::vector<int>{1}));
    EXPECT_EQ(ids(CHAT_CHANNEL_PRIVATE), (std::vector<int>{2}));
}

TEST_F(ChatMessageCacheTest, AChannelOutsideTheFiveIsLoggedAndChangesNothing) {
    LogCapture log;
    ChatMessageData* stray = ChatMessageData::createServer(static_cast<ChatChannel>(7), 7, "x", false);
    cache()->pushMessage(stray);
    cache()->handleDeleteMessage(9, 1);
    EXPECT_TRUE(log.contains("ChatMessageCache::pushMessage() -> invalid channel [7]"));
    EXPECT_TRUE(log.contains("ChatMessageCache::handleDeleteMessage() -> invalid channel [9]"));
    EXPECT_EQ(stray->getReferenceCount(), 1u);
    EXPECT_TRUE(cache()->getMessages(7).empty());
    EXPECT_EQ(cache()->getUnreadCount(7), 0);
}

// ---- The account.

TEST_F(ChatMessageCacheTest, AnotherPlayerEmptiesTheStoreAndReloadsTheOpenView) {
    fill();
    ChatView* view = openView();
    cache()->playerChanged();
    EXPECT_EQ(total(), 0u);
    EXPECT_EQ(cache()->getUnreadCount(CHAT_CHANNEL_GLOBAL), 0);
    EXPECT_EQ(view->getReloadCount(), 1);
}

TEST_F(ChatMessageCacheTest, ChatOpensAboveCaptainLevelTwoAndPutsTheViewAwayWhenItCloses) {
    ChatView* view = openView();
    setCaptainLevel(3, 2);
    cache()->updateEnabled();
    EXPECT_FALSE(cache()->isEnabled());
    EXPECT_FALSE(view->isClosed()) << "chat was not open before: nothing to put away";
    setCaptainLevel(6, 3);
    cache()->updateEnabled();
    EXPECT_TRUE(cache()->isEnabled());
    setCaptainLevel(6, 1);
    cache()->updateEnabled();
    EXPECT_FALSE(cache()->isEnabled());
    EXPECT_TRUE(view->isClosed());
}

TEST_F(ChatMessageCacheTest, HistoryIsAskedOfTheServerByChannelAndTheStoreOwnsTheAnswer) {
    PackageLines::expectNoPackage();
    GameServer* server = GameServer::getInstance();
    server->_loggedIn = true;
    const char* requests[] = {"requestGlobalMessages", "requestLanguageMessages", "requestClanMessages",
                              "requestAdminMessages", "requestPrivateMessages"};
    for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
        SCOPED_TRACE(requests[channel]);
        cache()->requestMessages(channel, 120);
        const auto waiting = server->getResponses(requests[channel]);
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting[0].delegate, cache());
        server->onExtensionResponse(nullptr, requests[channel], VariantMap{{"messages", VariantVector()}});
        EXPECT_EQ(cache()->getHistoryAnswers(channel), 1);
    }
    cache()->requestMessages(5, 0);
    cache()->requestMessages(-1, 0);
    size_t registered = 0;
    for (const char* request : requests) {
        registered += server->getResponses(request).size();
    }
    EXPECT_EQ(registered, 0u) << "no request for a channel outside the five";
    server->_loggedIn = false;
}

TEST_F(ChatMessageCacheTest, TranslationAndLanguageChangesReloadTheOpenView) {
    ChatView* view = openView();
    cache()->showTranslateChanged();
    EXPECT_EQ(view->getReloadCount(), 1);
    fill();
    cache()->translateLangChanged();
    EXPECT_EQ(total(), 0u);
    EXPECT_EQ(view->getReloadCount(), 2);
    fill();
    cache()->chatLangChanged();
    EXPECT_EQ(total(), 0u);
    EXPECT_EQ(view->getReloadCount(), 3);
}

} // namespace
