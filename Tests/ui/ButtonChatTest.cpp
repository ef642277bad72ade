// The chat button: its place, the panel it opens and closes, the unread badge from the
// chat store, hiding without chat, and the long touch that switches notifications.
#include "ui/ButtonChat.h"

#include "PriceFixture.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "engine/Label.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Runs a live ButtonChat in the fixture's scene and reads the outcome from the button, the
// ChatView singleton, the ChatMessageCache and the children of the topmost node. Tests that need a
// working button call enableChat before addButton, because a button added without chat hides
// itself. Touches go in through the GL view as they would from a device, and frames() then moves
// time on so that slides, refreshes and fades can happen. The cache is shared state, so it is
// destroyed both before and after a test.
class ButtonChatTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this check the
        // set-up would go on with a fixture that is not ready.
        if (IsSkipped()) {
            return;
        }
        // The singleton outlives a test, and messages left in it would spoil the badge test, which
        // expects to start from 0.
        ChatMessageCache::destroyInstance();
        addFrames({ButtonChat::kOffImage, ButtonChat::kOnImage});
        LogCapture::expect(std::regex(R"(preloadSound\(\) -> file '.*' not found)"));
        // The badge's atlas is not loaded here; its number is what counts.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithSpriteFrameName|SpriteFrameCache::getSpriteFrameByName)\(\) -> frame not found \[menu_button_label\.png\])"));
        LogCapture::expect(std::regex(
            R"(SpriteFrameCache::addSpriteFramesWithFile\(\) -> file not found \[menu/menu_buttons_def\.plist\])"));
        PackageLines::expectNoChatResources();
    }
    void TearDown() override {
        ChatMessageCache::destroyInstance();
        PriceFixture::TearDown();
    }

    // The level is written first so that updateEnabled already finds it when it decides whether
    // chat is on.
    static void enableChat() {
        captain(0)["Level"] = 3;
        ChatMessageCache::getInstance()->updateEnabled();
    }

    // Ten frames of 0.1 s give the button about a second in the scene before a test looks at it or
    // touches it.
    ButtonChat* addButton() {
        ButtonChat* button = ButtonChat::create();
        // A fatal ASSERT is possible only in a function that returns void, so this helper has to
        // use EXPECT.
        EXPECT_NE(button, nullptr);
        scene->addChild(button);
        frames(10, 0.1f);
        return button;
    }

    // Takes the GL view's handler as a member pointer, so that begin and end go through the same
    // code and hit the same point, the middle of the node in world space.
    static void touch(void (engine::GLView::*phase)(int, const int[], const float[], const float[]),
                      engine::Node* node) {
        const engine::Vec2 at = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        int id = 3;
        float x = at.x;
        // Node coordinates grow upwards and touch coordinates downwards, so y is flipped over a
        // height of 720: a node centred at 680 is touched at 40.
        float y = 720 - at.y;
        (director()->getOpenGLView()->*phase)(1, &id, &x, &y);
    }
    static void tap(engine::Node* node) {
        touch(&engine::GLView::handleTouchesBegin, node);
        touch(&engine::GLView::handleTouchesEnd, node);
    }
    // Holds the touch for 15 frames of 0.1 s, 1.5 s in all, before letting go. A tap runs no
    // frames between its two phases, and that is the whole difference between the two gestures
    // here.
    static void longTouch(engine::Node* node) {
        touch(&engine::GLView::handleTouchesBegin, node);
        frames(15, 0.1f);
        touch(&engine::GLView::handleTouchesEnd, node);
    }

    // Looks only at direct children of the topmost node and compares the whole text. Null means
    // that no such toast is up, which the tests also use to see that one has gone.
    engine::Label* toast(const std::string& text) const {
        for (engine::Node* child : top()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == text) {
                return label;
            }
        }
        return nullptr;
    }

    static ChatMessageData* message(ChatChannel channel, int id) {
        return ChatMessageData::createRegular(channel, channel, id, "text", false,
                                              ChatPlayer(5, "P", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
    }
};

TEST_F(ButtonChatTest, SitsLeftOfTheOptionsButtonAndListsItselfOldestFirst) {
    enableChat();
    ButtonChat* first = addButton();
    // This one is not added to the scene, so its place in the list shows that creation alone
    // registers a button.
    ButtonChat* second = ButtonChat::create();
    const engine::Rect work = GameLogic::getScreenWorkArea();
    // ButtonOptions sits 20 from the right edge at the same height, which leaves 140 between the
    // two positions.
    EXPECT_EQ(first->getPosition(), engine::Vec2(work.getMaxX() - 160.0f, work.getMaxY() - 40.0f));
    EXPECT_EQ(first->getWorkArea(), work);
    EXPECT_EQ(first->getName(), "ButtonChat");
    EXPECT_FALSE(first->toggleOnTouch);
    ASSERT_EQ(ButtonChat::_instances.size(), 2u);
    EXPECT_EQ(ButtonChat::_instances.front(), first);
    EXPECT_EQ(ButtonChat::_instances.back(), second);
}

TEST_F(ButtonChatTest, ATapOpensThePanelOnTheTopmostNodeAndTheNextClosesIt) {
    LogCapture::expect("btnChatTapped ");
    enableChat();
    ButtonChat* button = addButton();
    EXPECT_EQ(ChatView::_instance, nullptr) << "no panel before it is needed";

    tap(button);
    ChatView* view = ChatView::_instance;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), top());
    EXPECT_EQ(view->getLocalZOrder(), ChatView::kZ);
    EXPECT_EQ(view->getMode(), ChatView::kModeBarIn) << "it slides in";
    EXPECT_FALSE(button->getToggleState()) << "the tap itself does not flip the toggle";
    // Eleven frames make 1.1 s, enough for the slide to finish and for a refresh to copy the
    // panel's state into the toggle.
    frames(11, 0.1f);
    EXPECT_TRUE(view->isOpened());
    EXPECT_TRUE(button->getToggleState()) << "the next refresh follows the panel";

    tap(button);
    EXPECT_EQ(ChatView::_instance, view) << "the same panel";
    EXPECT_EQ(view->getMode(), ChatView::kModeCollapsing);
    frames(11, 0.1f);
    EXPECT_TRUE(view->isClosed());
    // The panel is closed by now, and this further 1.1 s gives the button a refresh that sees it
    // closed.
    frames(11, 0.1f);
    EXPECT_FALSE(button->getToggleState());
}

TEST_F(ButtonChatTest, TheBadgeCountsTheUnreadMessagesOfTheChannelsTheAccountHas) {
    enableChat();
    ButtonChat* button = addButton();
    EXPECT_EQ(button->getLabelNumber(), 0);
    ChatMessageCache* cache = ChatMessageCache::getInstance();
    cache->pushMessage(message(CHAT_CHANNEL_GLOBAL, 1));
    cache->pushMessage(message(CHAT_CHANNEL_GLOBAL, 2));
    EXPECT_EQ(button->getLabelNumber(), 2) << "a live message refreshes the badge at once";
    cache->pushMessage(message(CHAT_CHANNEL_ADMIN, 1));
    EXPECT_EQ(cache->getUnreadCount(CHAT_CHANNEL_ADMIN), 1);
    EXPECT_EQ(cache->getUnreadedCount(), 2) << "the admin channel is for staff only";
    // The 2 global and 3 private messages make 5, with the admin one left out; clearing the global
    // channel below takes its 2 away and leaves 3.
    cache->setUnreadedCount(CHAT_CHANNEL_PRIVATE, 3);
    EXPECT_EQ(button->getLabelNumber(), 5);
    cache->clearMessages(CHAT_CHANNEL_GLOBAL);
    EXPECT_EQ(button->getLabelNumber(), 3);
}

TEST_F(ButtonChatTest, WithoutChatTheButtonHidesAndTheRefreshDoesNotShowItAgain) {
    ButtonChat* button = addButton();
    EXPECT_FALSE(button->isVisible());
    // Chat comes on only after the button has hidden itself, and the 1.1 s that follow include
    // time for a refresh, which must leave the visibility alone.
    enableChat();
    frames(11, 0.1f);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(ButtonChatTest, ALongTouchSwitchesNotificationsAndShowsAToastOnly) {
    LogCapture::expect("btnChatLongTapped");
    enableChat();
    ButtonChat* button = addButton();
    // Sets the starting value explicitly, so that the first long touch has to switch from on to
    // off whatever the stored option was.
    Options::GetInstance()->SetOption(Options::STORE_CHAT_NOTIFY, true);

    // The release at the end of a long touch must not count as a tap as well, hence the checks
    // below that no panel opened and the toggle stayed put.
    longTouch(button);
    EXPECT_FALSE(Options::GetInstance()->GetOptionBool(Options::STORE_CHAT_NOTIFY));
    engine::Label* off = toast("LS_CHAT_NOTIFICATION_OFF");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->getLocalZOrder(), ButtonChat::kToastZ);
    EXPECT_EQ(ChatView::_instance, nullptr) << "no panel";
    EXPECT_FALSE(button->getToggleState()) << "no flip";

    longTouch(button);
    EXPECT_TRUE(Options::GetInstance()->GetOptionBool(Options::STORE_CHAT_NOTIFY));
    ASSERT_NE(toast("LS_CHAT_NOTIFICATION_ON"), nullptr);
    frames(25, 0.1f);
    EXPECT_EQ(toast("LS_CHAT_NOTIFICATION_ON"), nullptr) << "the toast fades away";
    EXPECT_EQ(toast("LS_CHAT_NOTIFICATION_OFF"), nullptr);
}

} // namespace
