#include "community/ChatScrollView.h"
#include "PackageLines.h"

#include "TempDir.h"
#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChatScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        list = ChatScrollView::create(nullptr, CHAT_CHANNEL_GLOBAL);
        list->retain();
    }
    void TearDown() override {
        list->release();
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::AutoreleasePool::getInstance()->clear();
    }

    static ChatMessageData* message(int id) {
        return ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, id, "t", false, ChatPlayer(), ChatPlayer(), 0, 0);
    }

    std::vector<int> ids() const {
        std::vector<int> found;
        for (const ChatMessage* widget : list->getItems()) {
            found.push_back(widget->getMessage()->getMessageID());
        }
        return found;
    }

    TempDir writable;
    ChatScrollView* list = nullptr;
};

TEST_F(ChatScrollViewTest, WidgetsKeepTheirMessagesInOrderUntilCleared) {
    ChatMessageData* kept = message(3);
    list->addMessages({kept, message(4)}, true);
    list->addMessages({message(1), message(2)}, false);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(kept->getMessageID(), 3) << "held by its widget";
    list->clearMessages();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getChildrenCount(), 0u);
}

TEST_F(ChatScrollViewTest, PagingAsksForThePageOlderThanTheFirstMessageWithAnID) {
    GameServer::getInstance()->_loggedIn = true;
    list->addMessages({ChatMessageData::createServer(CHAT_CHANNEL_GLOBAL, 0, "notice", false), message(40)}, true);
    list->updateMessagesRequesting();
    EXPECT_EQ(ChatMessageCache::getInstance()->getRequestedLastMsgID(CHAT_CHANNEL_GLOBAL), 40);
    GameServer::getInstance()->_loggedIn = false;
}

TEST_F(ChatScrollViewTest, PositionAndSizeFollowTheSizeFactor) {
    list->setPosMinMax(engine::Vec2(0, 0), engine::Vec2(100, 200));
    list->setSizeMinMax(engine::Size(370, 80), engine::Size(510, 600));
    list->setKFactor(0.5f);
    EXPECT_EQ(list->getPosition(), engine::Vec2(50, 100));
    EXPECT_EQ(list->getContentSize().width, 440.0f);
    EXPECT_EQ(list->getContentSize().height, 340.0f);
}

} // namespace
