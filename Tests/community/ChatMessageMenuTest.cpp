#include "community/ChatMessageMenu.h"
#include "PackageLines.h"

#include "TempDir.h"
#include "community/ChatInput.h"
#include "community/ChatInputAdmin.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/ChatMessage.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The message menu and the chat inputs on a running scene, with a device clock the test moves.
class ChatMessageMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        PackageLines::expectNoChatResources();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        micros() = int64_t{1700000000} * 1000000;
        engine::Clock::setSource([] { return micros(); });
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::createWithRect("t", engine::Rect(0, 0, 1280, 720)));
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0.0f);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        engine::Clock::setSource({});
    }

    static int64_t& micros() {
        static int64_t now = 0;
        return now;
    }

    static ChatMessageData* message(int id) {
        return ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, id, "t", false, ChatPlayer(), ChatPlayer(), 0, 0);
    }

    TempDir writable;
    engine::Scene* scene = nullptr;
};

TEST_F(ChatMessageMenuTest, AMenuNeedsAPanelAndAMessageAndIsTheOnlyOne) {
    ChatMessage* widget = ChatMessage::create(message(7));
    EXPECT_EQ(ChatMessageMenu::create(widget, false, false), nullptr) << "no chat panel";
    ChatView* panel = ChatView::create();
    scene->addChild(panel);
    ChatMessageMenu* first = ChatMessageMenu::create(widget, true, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ChatMessageMenu::_instance, first);
    EXPECT_EQ(first->getMessage()->getMessageID(), 7);
    EXPECT_TRUE(first->isTouchOnQuote());
    ChatMessageMenu* second = ChatMessageMenu::create(widget, false, true);
    EXPECT_EQ(ChatMessageMenu::_instance, second);
    EXPECT_EQ(first->getParent(), nullptr) << "the open one went";
    ChatMessageMenu::closeIfExist();
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr);
}

TEST_F(ChatMessageMenuTest, InputsRecordWhatTheyWereOpenedForAndOneReplacesAnother) {
    ChatMessageData* quote = message(9);
    ChatInputPublic* open = ChatInputPublic::create(CHAT_CHANNEL_LANGUAGE, quote);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(ChatInput::_instance, open);
    EXPECT_EQ(open->getChannel(), CHAT_CHANNEL_LANGUAGE);
    EXPECT_EQ(open->getQuote(), quote);
    ChatInputPrivate* whisper = ChatInputPrivate::create(52, nullptr);
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->getRecipientPlayerID(), 52);
    EXPECT_EQ(whisper->getParent(), scene);
    EXPECT_EQ(ChatInput::_instance, whisper);
    EXPECT_EQ(ChatInputAdmin::create(nullptr), nullptr) << "a complaint needs its message";
    ChatInputAdmin* complaint = ChatInputAdmin::create(quote);
    ASSERT_NE(complaint, nullptr);
    EXPECT_EQ(complaint->getReportedMessage(), quote);
}

TEST_F(ChatMessageMenuTest, AnInputThatWentJustNowWasAliveATenthOfASecondAgo) {
    ChatInputPublic* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(input, nullptr);
    engine::AutoreleasePool::getInstance()->clear();
    ChatInput::closeIfExist();
    EXPECT_EQ(ChatInput::_instance, nullptr);
    EXPECT_TRUE(ChatInput::wasAliveAtTimeAgo(0.1f));
    micros() += 100000;
    EXPECT_TRUE(ChatInput::wasAliveAtTimeAgo(0.1f));
    micros() += 1000;
    EXPECT_FALSE(ChatInput::wasAliveAtTimeAgo(0.1f));
}

} // namespace
