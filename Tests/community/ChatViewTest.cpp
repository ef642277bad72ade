// The chat panel: its tabs and widths, the slide and size tweens through the seven
// states, the swipe that closes it, the tap that opens the input, private messages
// begun from elsewhere, the store's updates and the screens it follows.
#include "community/ChatView.h"

#include "ChatPanelFixture.h"
#include "community/ChatChannel.h"
#include "community/ChatInput.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatScrollView.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "foundation/Options.h"
#include "screens/start/MenuLoading.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Touches go through the engine's own GLView handlers, so the panel meets them as it would meet a
// real finger. Tweens advance with the time handed to frames(count, seconds), which lets a test
// stop between two states and look at the panel halfway.
class ChatViewTest : public ChatPanelFixture {
protected:
    // Opened and run until fully open.
    void openFully() {
        // Fifteen frames of 0.1 s make 1.5 s, enough for the slide and the growth together: the
        // private message test below finds the panel still expanding after 1.2 s and open after
        // 1.5 s.
        view->open(true);
        frames(15, 0.1f);
        // A failed ASSERT returns from this helper alone, so the calling test still runs on.
        ASSERT_EQ(view->getMode(), ChatView::kModeOpen);
    }

    // A tab carries its channel number as its tag, so the tags in the order of getTabs() give both
    // the set of channels and their order.
    static std::vector<int> tabChannels(ChatView* panel) {
        std::vector<int> channels;
        for (ButtonToggle* tab : panel->getTabs()) {
            channels.push_back(tab->getTag());
        }
        return channels;
    }

    // The height stays at 360, half of the 720 points of the screen, so a drag made with these
    // three is purely horizontal and its length is the difference of the x values.
    static void down(float x) { finger(&engine::GLView::handleTouchesBegin, engine::Vec2(x, 360.0f)); }
    static void move(float x) { finger(&engine::GLView::handleTouchesMove, engine::Vec2(x, 360.0f)); }
    static void up(float x) { finger(&engine::GLView::handleTouchesEnd, engine::Vec2(x, 360.0f)); }
    // A tap on the panel, and the frame after it (which lets a closed input go).
    static void tapPanel() {
        // Both ends of the tap share one x, so it has no travel that could count as a drag. The
        // frame that follows has zero length and moves no tween.
        down(250.0f);
        up(250.0f);
        frames(1, 0.0f);
    }

    // Just the channel and the id vary. The id is what updateMessage() and updateMessageDeleted()
    // later name the message by, so messages of one channel need different ids.
    static ChatMessageData* message(ChatChannel channel, int id) {
        return ChatMessageData::createRegular(channel, channel, id, "text", false,
                                              ChatPlayer(5, "P", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
    }
};

TEST_F(ChatViewTest, StartsClosedAsAHiddenBarOnTheTopmostNode) {
    EXPECT_EQ(ChatView::_instance, view);
    EXPECT_EQ(view->getParent(), GameLogic::getInstance()->getTopmost());
    EXPECT_EQ(view->getLocalZOrder(), ChatView::kZ);
    EXPECT_TRUE(view->isClosed());
    EXPECT_FALSE(view->isOpened());
    EXPECT_FALSE(view->isVisible());
    // With the anchor at its right edge and x at 0, the 370 wide bar spans -370 to 0, wholly left
    // of the screen. Opening moves the anchor to 0 and not the position.
    EXPECT_EQ(view->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
    EXPECT_EQ(view->getKFactor(), 0.0f);
    EXPECT_EQ(view->getContentSize(), engine::Size(370.0f, 80.0f));
    EXPECT_EQ(view->getPosition(), engine::Vec2(0.0f, 720.0f - 140.0f));
    EXPECT_FALSE(view->getTitleStrip()->isVisible());
    EXPECT_FALSE(view->getBottomStrip()->isVisible());
    EXPECT_EQ(ChatView::getOrCreateInstance(), view) << "one panel";
}

TEST_F(ChatViewTest, WithoutAChatButtonNoPanelIsMadeAndAGoneOneClearsItsInstance) {
    view->removeFromParent();
    // Emptying the pool drops references still waiting there, so that the panel is really gone
    // before its instance pointer is read.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ChatView::_instance, nullptr);
    // The button may go only after the panel: while a panel exists, getOrCreateInstance() hands
    // that one back and the missing button would not show.
    button->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ChatView::getOrCreateInstance(), nullptr);
    EXPECT_EQ(ChatView::_instance, nullptr);
}

// The steps are uneven: the clan tab adds 130 points to the 510 of the three basic tabs, and the
// admin tab adds 160 more, which makes 800.
TEST_F(ChatViewTest, TheFullWidthGrowsWithTheTabsInTheirOrder) {
    struct Case {
        int status;
        int clanID;
        float width;
        std::vector<int> tabs;
    };
    const Case cases[] = {
        {0, 0, 510.0f, {CHAT_CHANNEL_LANGUAGE, CHAT_CHANNEL_PRIVATE, CHAT_CHANNEL_GLOBAL}},
        {0, 7, 640.0f, {CHAT_CHANNEL_LANGUAGE, CHAT_CHANNEL_PRIVATE, CHAT_CHANNEL_GLOBAL, CHAT_CHANNEL_CLAN}},
        {1,
         7,
         800.0f,
         {CHAT_CHANNEL_LANGUAGE, CHAT_CHANNEL_PRIVATE, CHAT_CHANNEL_GLOBAL, CHAT_CHANNEL_CLAN, CHAT_CHANNEL_ADMIN}},
    };
    for (const Case& c : cases) {
        // One panel goes through the three cases, so they also show that it can be rebuilt in
        // place. The profile is edited directly, hence the store is told first and the panel
        // reloaded after it.
        player()->getProfile()["Status"] = c.status;
        VariantMap clan;
        clan["ID"] = c.clanID;
        player()->getProfile()["Clan"] = clan;
        store()->playerChanged();
        view->reloadAllChannels();
        EXPECT_EQ(view->getSizeMax(), engine::Size(c.width, 720.0f)) << c.tabs.size() << " tabs";
        EXPECT_EQ(tabChannels(view), c.tabs) << c.tabs.size() << " tabs";
        EXPECT_EQ(view->getTitleStrip()->getContentSize().width, c.width);
        EXPECT_EQ(view->getBottomStrip()->getChildByName("line")->getContentSize().width, c.width);
    }
}

TEST_F(ChatViewTest, OpeningSlidesTheBarInThenGrowsAndClosingRunsItBack) {
    view->open(true);
    EXPECT_EQ(view->getMode(), ChatView::kModeBarIn);
    EXPECT_TRUE(view->isVisible());
    // Two frames make 0.2 s, short of the 0.25 s slide, so the anchor is caught between 1 and 0.
    // The next two bring it to 0.4 s, when the slide is over and the growth has begun.
    frames(2, 0.1f);
    EXPECT_GT(view->getAnchorPoint().x, 0.0f);
    EXPECT_LT(view->getAnchorPoint().x, 1.0f) << "sliding in";
    frames(2, 0.1f);
    EXPECT_EQ(view->getAnchorPoint().x, 0.0f) << "in after 0.25 s";
    EXPECT_EQ(view->getMode(), ChatView::kModeExpanding);
    // Opened is already true while the panel still grows; code that needs the full size has to ask
    // for kModeOpen instead.
    EXPECT_TRUE(view->isOpened());
    frames(5, 0.1f);
    EXPECT_GT(view->getKFactor(), 0.0f);
    EXPECT_LT(view->getKFactor(), 1.0f);
    EXPECT_FALSE(view->getTitleStrip()->isVisible()) << "the strips wait for the full size";
    // These frames bring the total to 1.5 s since open(true), the same time openFully() allows.
    frames(6, 0.1f);
    EXPECT_EQ(view->getMode(), ChatView::kModeOpen);
    EXPECT_EQ(view->getKFactor(), 1.0f);
    EXPECT_EQ(view->getContentSize(), engine::Size(510.0f, 720.0f));
    // The bar began with its centre at y 580 and ends at 360. With the anchor at (0, 0.5) a height
    // of 720 then fills the screen from bottom to top.
    EXPECT_EQ(view->getPosition(), engine::Vec2(GameLogic::getScreenWorkArea().origin.x, 360.0f));
    EXPECT_TRUE(view->getTitleStrip()->isVisible());
    EXPECT_TRUE(view->getBottomStrip()->isVisible());
    frames(2, 0.1f);
    EXPECT_EQ(view->getTitleStrip()->getPosition(), engine::Vec2(0.0f, 720.0f)) << "at the top in 0.15 s";
    EXPECT_EQ(view->getBottomStrip()->getPosition(), engine::Vec2(0.0f, 0.0f));

    view->open(true);
    EXPECT_EQ(view->getMode(), ChatView::kModeOpen) << "open again does nothing";
    view->open(false);
    // Between the two ends the panel is neither opened nor closed: isOpened() turns false with the
    // call, while isClosed() waits until the panel has shrunk.
    EXPECT_EQ(view->getMode(), ChatView::kModeCollapsing);
    EXPECT_FALSE(view->isOpened());
    EXPECT_FALSE(view->isClosed());
    // Half a second leaves the collapse unfinished, so the next open(true) has to turn it round
    // from a partial size.
    frames(5, 0.1f);
    view->open(true);
    EXPECT_EQ(view->getMode(), ChatView::kModeExpanding) << "re-opening while collapsing grows again";
    frames(15, 0.1f);
    view->open(false);
    // After 1.1 s the size is back at the bar's. The anchor and the visibility are checked 0.3 s
    // later, since the bar has yet to slide out.
    frames(11, 0.1f);
    EXPECT_TRUE(view->isClosed());
    EXPECT_EQ(view->getKFactor(), 0.0f);
    frames(3, 0.1f);
    EXPECT_EQ(view->getAnchorPoint().x, 1.0f) << "slid out in 0.25 s";
    EXPECT_FALSE(view->isVisible());
}

// No frame runs between the calls and the checks, so show() has to set mode, size, anchor and
// strips itself and leave nothing to a tween.
TEST_F(ChatViewTest, ShowPutsThePanelOpenOrAwayAtOnce) {
    view->show(true);
    EXPECT_EQ(view->getMode(), ChatView::kModeOpen);
    EXPECT_EQ(view->getKFactor(), 1.0f);
    EXPECT_EQ(view->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->areStripsShown());
    view->show(false);
    EXPECT_EQ(view->getMode(), ChatView::kModeClosed);
    EXPECT_EQ(view->getKFactor(), 0.0f);
    EXPECT_EQ(view->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->areStripsShown());
}

TEST_F(ChatViewTest, ALeftwardDragFollowsPastFiftyAndClosesAHundredFurther) {
    openFully();
    const float x = view->getPositionX();
    down(400.0f);
    move(350.0f);
    EXPECT_EQ(view->getPositionX(), x) << "50 points do nothing";
    // The finger has travelled 70 points from 400, and the panel moves by what exceeds the first
    // 50, which is 20.
    move(330.0f);
    EXPECT_EQ(view->getPositionX(), x - 20.0f) << "past 50 it follows";
    up(330.0f);
    EXPECT_EQ(view->getMode(), ChatView::kModeOpen);
    frames(4, 0.1f);
    // After 0.4 s of the 0.8 s way back the panel must still be off its place, which tells a tween
    // from a jump. The final check allows a small tolerance for float rounding.
    EXPECT_NE(view->getPositionX(), x);
    frames(4, 0.1f);
    EXPECT_NEAR(view->getPositionX(), x, 1e-3f) << "snapped back in 0.8 s";

    down(400.0f);
    move(340.0f);
    // From 400 to 250 is 150 points, the 50 that are ignored plus 100 more. The mode changes
    // during the move, before the finger is lifted.
    move(250.0f);
    EXPECT_EQ(view->getMode(), ChatView::kModeSwipeClose) << "100 points further it goes";
    EXPECT_FALSE(view->isOpened());
    up(250.0f);
    // A swiped panel is gone within 0.3 s and its size factor is back at 0, so the next opening
    // starts from the bar again.
    frames(3, 0.1f);
    EXPECT_TRUE(view->isClosed());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->getKFactor(), 0.0f);
    EXPECT_EQ(view->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
}

TEST_F(ChatViewTest, TheOpenChannelRaisesNoBadgeAndAnotherDoes) {
    openFully();
    // The channel is chosen before the messages arrive, because the badge depends on which channel
    // is shown when a message comes in.
    view->setChannel(CHAT_CHANNEL_GLOBAL);
    store()->pushMessage(message(CHAT_CHANNEL_GLOBAL, 11));
    store()->pushMessage(message(CHAT_CHANNEL_LANGUAGE, 12));
    EXPECT_EQ(view->getTab(CHAT_CHANNEL_GLOBAL)->getLabelNumber(), 0);
    EXPECT_EQ(view->getTab(CHAT_CHANNEL_LANGUAGE)->getLabelNumber(), 1);
}

TEST_F(ChatViewTest, ATabShowsItsChannelAndOnlyThePrivateOneHidesTheInvitation) {
    // The logged numbers are the tab tags in the order of the taps: 4 is the private channel and 0
    // the global one.
    LogCapture::expect("btnChannelTapped() -> 4");
    LogCapture::expect("btnChannelTapped() -> 0");
    openFully();
    view->btnChannelTapped(view->getTab(CHAT_CHANNEL_PRIVATE));
    EXPECT_EQ(view->getShownChannel(), CHAT_CHANNEL_PRIVATE);
    // Panel and store each keep a current channel, and a tap has to change both.
    EXPECT_EQ(store()->getChannel(), CHAT_CHANNEL_PRIVATE);
    EXPECT_TRUE(view->getTab(CHAT_CHANNEL_PRIVATE)->getToggleState());
    EXPECT_TRUE(view->getList(CHAT_CHANNEL_PRIVATE)->isVisible());
    EXPECT_FALSE(view->getBottomStrip()->getChildByName("text")->isVisible());
    view->btnChannelTapped(view->getTab(CHAT_CHANNEL_GLOBAL));
    EXPECT_FALSE(view->getTab(CHAT_CHANNEL_PRIVATE)->getToggleState());
    EXPECT_FALSE(view->getList(CHAT_CHANNEL_PRIVATE)->isVisible());
    EXPECT_TRUE(view->getList(CHAT_CHANNEL_GLOBAL)->isVisible());
    EXPECT_TRUE(view->getBottomStrip()->getChildByName("text")->isVisible());
}

TEST_F(ChatViewTest, ScreenChangesMoveThePanelClosedExceptToTheLoadingScreen) {
    openFully();
    engine::Scene* next = engine::Scene::create();
    // The scene is never run by the director, so the test holds it itself until the release at the
    // end.
    next->retain();
    view->onSceneChange(next);
    EXPECT_EQ(view->getParent(), next);
    EXPECT_EQ(view->getLocalZOrder(), ChatView::kZ);
    EXPECT_TRUE(view->isClosed());
    // A null scene is ignored, and the panel stays on the scene it moved to last.
    view->onSceneChange(nullptr);
    EXPECT_EQ(view->getParent(), next);

    PackageLines::expectNoLoadingResources();
    MenuLoading* loading = MenuLoading::create(false);
    ASSERT_NE(loading, nullptr);
    view->onSceneChange(loading);
    EXPECT_EQ(view->getParent(), next) << "left behind";
    // The panel is taken off before the test gives up its hold on the scene that carries it.
    view->removeFromParent();
    next->release();
}

TEST_F(ChatViewTest, ATapWritesOnTheShownChannelButNotOnThePrivateOneNorRightAfterAnInputWent) {
    // Later than any input an earlier test closed on the real clock.
    int64_t now = int64_t{4000000000} * 1000000;
    // The source returns microseconds. The lambda reads the variable by reference, so adding to it
    // moves the clock without setting a new source.
    engine::Clock::setSource([&now]() { return now; });
    openFully();
    view->setChannel(CHAT_CHANNEL_PRIVATE);
    tapPanel();
    EXPECT_EQ(ChatInput::_instance, nullptr) << "the private channel is written to from a profile";

    view->setChannel(CHAT_CHANNEL_GLOBAL);
    tapPanel();
    auto* input = dynamic_cast<ChatInputPublic*>(ChatInput::_instance);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getChannel(), CHAT_CHANNEL_GLOBAL);
    EXPECT_EQ(input->getQuote(), nullptr);

    // The input from the tap before is still up. This tap closes it and must not open another with
    // the same touch.
    tapPanel();
    EXPECT_EQ(ChatInput::_instance, nullptr) << "a tap that closes the input opens none";
    now += 50000;
    tapPanel();
    EXPECT_EQ(ChatInput::_instance, nullptr) << "0.05 s after the input went";
    // The 0.06 s added here and the 0.05 s before make 0.11 s since the input went; the wait ends
    // somewhere between those two moments.
    now += 60000;
    tapPanel();
    EXPECT_NE(ChatInput::_instance, nullptr) << "0.11 s after";

    down(400.0f);
    // Seventy points are past the 50 where a drag begins, so lifting the finger does not count as
    // a tap and no new input follows.
    move(330.0f);
    up(330.0f);
    frames(1, 0.0f);
    EXPECT_EQ(ChatInput::_instance, nullptr) << "a drag puts the input away";
}

TEST_F(ChatViewTest, APrivateMessageBegunOnAClosedPanelWaitsUntilThePanelIsFullyOpen) {
    // On a closed panel the call does three things: it starts the opening, selects the private
    // channel at once and keeps player 77 until the panel is open.
    view->beginWritingPrivateMessage(77);
    EXPECT_EQ(view->getMode(), ChatView::kModeBarIn);
    EXPECT_EQ(view->getShownChannel(), CHAT_CHANNEL_PRIVATE);
    EXPECT_EQ(ChatInput::_instance, nullptr);
    frames(12, 0.1f);
    ASSERT_EQ(view->getMode(), ChatView::kModeExpanding);
    EXPECT_EQ(ChatInput::_instance, nullptr) << "not before the panel is fully open";
    frames(3, 0.1f);
    ASSERT_EQ(view->getMode(), ChatView::kModeOpen);
    auto* input = dynamic_cast<ChatInputPrivate*>(ChatInput::_instance);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getRecipientPlayerID(), 77);
    frames(5, 0.1f);
    // The same pointer after five more frames proves that the kept request was used up; otherwise
    // a further input could replace this one.
    EXPECT_EQ(ChatInput::_instance, input) << "shown once and kept";

    // No frames follow this call, so the input for 78 has to take the place of the one for 77
    // within it.
    view->beginWritingPrivateMessage(78);
    input = dynamic_cast<ChatInputPrivate*>(ChatInput::_instance);
    ASSERT_NE(input, nullptr) << "an open panel shows it at once";
    EXPECT_EQ(input->getRecipientPlayerID(), 78);
}

TEST_F(ChatViewTest, TheStoresUpdatesReachTheChannelsListAndAChannelWithoutATabIgnoresThem) {
    LogCapture log;
    ChatScrollView* list = view->getList(CHAT_CHANNEL_GLOBAL);
    ASSERT_NE(list, nullptr);
    // The panel is never opened in this test: its lists exist and take updates while it is closed.
    // The count is kept as a base, since the list need not start empty.
    const size_t items = list->getItems().size();
    ChatMessageData* shown = message(CHAT_CHANNEL_GLOBAL, 5);
    view->addMessages(CHAT_CHANNEL_GLOBAL, {shown}, true);
    ASSERT_EQ(list->getItems().size(), items + 2) << "the message and the separator of its day";
    // The separator stands before the message it introduces, so the last item is the message's own
    // widget.
    ChatMessage* widget = list->getItems().back();
    const float height = widget->getContentSize().height;

    Options::GetInstance()->SetOption(Options::STORE_SHOW_TRANSLATE, true);
    // The list's message is the very object the test holds. Changing it is not enough, as the
    // widget is refreshed by the update call that follows, which finds it by channel and id.
    shown->setTranslatedText("translated");
    view->updateMessage(CHAT_CHANNEL_GLOBAL, 5);
    EXPECT_GT(widget->getContentSize().height, height) << "the translation bubble joined";
    shown->setDeleted(1);
    view->updateMessageDeleted(CHAT_CHANNEL_GLOBAL, 5);
    EXPECT_EQ(widget->getMainBubble(), nullptr) << "only the deletion note is left";
    EXPECT_TRUE(log.contains("ChatView::updateMessage ch:0 [5]"));
    EXPECT_TRUE(log.contains("ChatView::updateMessageDeleted ch:0 [5]"));
    view->setUnreadedCount(CHAT_CHANNEL_GLOBAL, 4);
    EXPECT_EQ(view->getTab(CHAT_CHANNEL_GLOBAL)->getLabelNumber(), 4);

    // The player here has no admin tab, which the calls below rely on: they have to pass without
    // creating a list or touching the global one.
    ASSERT_EQ(view->getTab(CHAT_CHANNEL_ADMIN), nullptr);
    view->addMessages(CHAT_CHANNEL_ADMIN, {message(CHAT_CHANNEL_ADMIN, 7)}, true);
    view->updateMessage(CHAT_CHANNEL_ADMIN, 7);
    view->setUnreadedCount(CHAT_CHANNEL_ADMIN, 2);
    view->clearMessages(9);
    EXPECT_EQ(view->getList(CHAT_CHANNEL_ADMIN), nullptr);
    EXPECT_EQ(list->getItems().size(), items + 2) << "nothing reached another list";
    view->clearMessages(CHAT_CHANNEL_GLOBAL);
    EXPECT_TRUE(list->getItems().empty());
}

// Pulling the open list past its oldest message asks the store for the page before it.
TEST_F(ChatViewTest, APullPastTheTopOfTheOpenListAsksForOlderMessages) {
    openFully();
    ChatScrollView* list = view->getList(CHAT_CHANNEL_GLOBAL);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isBounceEnabled()) << "bouncing while fully open";
    // The newest page came, a while ago.
    store()->handleMessagesReceived(CHAT_CHANNEL_GLOBAL, VariantVector());
    // A lambda without captures can read a static variable. It is assigned on a line of its own
    // because a static initialiser would run just once.
    static int64_t seconds = 0;
    // One second more than the gap the cache keeps between requests, so the pull is not refused
    // for coming too early.
    seconds = engine::Clock::nowSeconds() + ChatMessageCache::kRequestGapSeconds + 1;
    engine::Clock::setSource([] { return seconds * 1000000; });
    view->addMessages(CHAT_CHANNEL_GLOBAL, {message(CHAT_CHANNEL_GLOBAL, 41), message(CHAT_CHANNEL_GLOBAL, 42)}, true);
    // A negative id means that no older page has been asked for yet, so the 41 found later comes
    // from the pull.
    ASSERT_LT(store()->getRequestedLastMsgID(CHAT_CHANNEL_GLOBAL), 0);
    down(250.0f);
    // Nine moves take the finger from 360 down to 200, 160 points in all. The x stays at 250, so
    // the panel does not take it for a closing swipe.
    for (float y = 360.0f; y >= 200.0f; y -= 20.0f) {
        finger(&engine::GLView::handleTouchesMove, engine::Vec2(250.0f, y));
    }
    finger(&engine::GLView::handleTouchesEnd, engine::Vec2(250.0f, 200.0f));
    EXPECT_EQ(store()->getRequestedLastMsgID(CHAT_CHANNEL_GLOBAL), 41) << "older than the first message with an id";
    EXPECT_EQ(list->getInnerContainerPosition().y, 0.0f) << "the short list settles at the bottom";

    view->close();
    frames(15, 0.1f);
    EXPECT_FALSE(list->isBounceEnabled());
}

} // namespace
