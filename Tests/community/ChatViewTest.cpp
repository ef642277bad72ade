#include "community/ChatView.h"

#include "community/ChatInput.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/GLView.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatViewTest, OneViewAtATimeStartingClosed) {
    EXPECT_EQ(ChatView::_instance, nullptr);
    ChatView* view = ChatView::create();
    view->retain();
    EXPECT_EQ(ChatView::_instance, view);
    EXPECT_TRUE(view->isClosed());
    view->open();
    EXPECT_FALSE(view->isClosed());
    view->reloadAllChannels();
    EXPECT_EQ(view->getReloadCount(), 1);
    view->release();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ChatView::_instance, nullptr);
}

TEST(ChatViewTest, NoPanelIsMadeWithoutAChatButtonAndAnExistingOneIsReused) {
    EXPECT_EQ(ChatView::getOrCreateInstance(), nullptr);
    EXPECT_EQ(ChatView::_instance, nullptr);
    ChatView* view = ChatView::create();
    view->retain();
    EXPECT_EQ(ChatView::getOrCreateInstance(), view);
    view->open(true);
    EXPECT_TRUE(view->isOpened());
    EXPECT_FALSE(view->isClosed());
    view->open(false);
    EXPECT_FALSE(view->isOpened());
    EXPECT_TRUE(view->isClosed());
    view->release();
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(ChatInputTest, TheLineSitsOnTheKeyboardAndReturnsToTheBottom) {
    engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithRect("t", engine::Rect(0, 0, 800, 600)));
    ChatInput* input = ChatInput::create();
    input->retain();
    EXPECT_EQ(ChatInput::_instance, input);
    input->softKeyboardAppeared(true, engine::Rect(0, 0, 800, 260));
    EXPECT_TRUE(input->isKeyboardShown());
    EXPECT_EQ(input->getPositionY(), 260.0f);
    input->softKeyboardAppeared(false, engine::Rect());
    EXPECT_EQ(input->getPositionY(), 0.0f);
    input->release();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ChatInput::_instance, nullptr);
    engine::Director::destroyInstance();
}

} // namespace
