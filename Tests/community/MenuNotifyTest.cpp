// The chat notification strip: notices in turn with their fades and the strip's
// resizing, the 8 s display, the mute swipe, the tap that opens the chat panel, the
// staff name colour and the cut text.
#include "community/MenuNotify.h"

#include "../ui/PriceFixture.h"
#include "community/ChatMessageCache.h"
#include "community/ChatView.h"
#include "community/MenuNotifyMessage.h"
#include "engine/ClippingRectangleNode.h"
#include "engine/Label.h"
#include "ui/ButtonChat.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class MenuNotifyTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The cache outlives a single test, so it is dropped here and again in TearDown. Messages,
        // colours and the enabled state then start afresh.
        ChatMessageCache::destroyInstance();
        PackageLines::expectNoChatResources();
        addFrames({ButtonChat::kOffImage, ButtonChat::kOnImage});
        strip = MenuNotify::getOrCreateInstance();
        ASSERT_NE(strip, nullptr);
    }
    void TearDown() override {
        ChatMessageCache::destroyInstance();
        PriceFixture::TearDown();
    }

    // Always the same sender, so tests differ only in text and status. The default status 0 is an
    // ordinary player.
    void add(const std::string& text, int status = 0) { strip->addMessage(9, "Ann", 1, 0, status, text); }

    // A finger on the strip's middle that goes `dx` to the left, then lifts.
    void swipe(float dx) {
        // Read once before the touch begins. The strip follows the finger, so a centre read later
        // would already have moved.
        const engine::Vec2 at = centreOf(strip);
        finger(&engine::GLView::handleTouchesBegin, at);
        finger(&engine::GLView::handleTouchesMove, engine::Vec2(at.x - dx, at.y));
        finger(&engine::GLView::handleTouchesEnd, engine::Vec2(at.x - dx, at.y));
    }
    void tap() {
        // Begin and end at the same point with no move between them, which is what sets a tap
        // apart from a swipe.
        const engine::Vec2 at = centreOf(strip);
        finger(&engine::GLView::handleTouchesBegin, at);
        finger(&engine::GLView::handleTouchesEnd, at);
    }
    // Takes the touch phase as a pointer to a member function, so begin, move and end share one
    // conversion of coordinates.
    static void finger(void (engine::GLView::*phase)(int, const int[], const float[], const float[]),
                       const engine::Vec2& at) {
        int id = 2;
        float x = at.x;
        // Touches count y from the window's top, nodes from its bottom: a node at 600 is touched
        // at 120.
        float y = 720 - at.y;
        (director()->getOpenGLView()->*phase)(1, &id, &x, &y);
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    // A screen with chat and its button, and a notice slid in.
    void openWithAChatButton() {
        // The level has to be set before updateEnabled(), which decides from the player's state
        // whether chat is on.
        captain(0)["Level"] = 3;
        ChatMessageCache::getInstance()->updateEnabled();
        scene->addChild(ButtonChat::create());
        add("Hello");
        // One second, the time a notice needs to slide in.
        frames(10, 0.1f);
    }

    // Borrowed: the strip belongs to the node it sits on.
    MenuNotify* strip = nullptr;
};

TEST_F(MenuNotifyTest, StartsClosedAtHomeOnTheTopmostNode) {
    EXPECT_EQ(MenuNotify::_instance, strip);
    EXPECT_EQ(strip->getParent(), GameLogic::getInstance()->getTopmost());
    EXPECT_EQ(strip->getLocalZOrder(), MenuNotify::kZ);
    // The anchor is on the left edge, so x = -380 puts a strip 380 wide just outside the window.
    EXPECT_EQ(strip->getPosition(), engine::Vec2(-380.0f, 720.0f - 120.0f));
    EXPECT_EQ(strip->getContentSize(), engine::Size(380.0f, 90.0f));
    EXPECT_EQ(strip->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_FALSE(strip->isOpen());
    EXPECT_EQ(MenuNotify::getOrCreateInstance(), strip) << "one strip";
}

TEST_F(MenuNotifyTest, TwoMessagesTwoSecondsApartTakeTurnsAndTheStripClosesEightSecondsAfterTheSecond) {
    add("Hi");
    MenuNotifyMessage* first = strip->getCurrentMessage();
    ASSERT_NE(first, nullptr);
    // The first notice is removed after its fade, and its parent and opacity are still read around
    // then.
    first->retain();
    const float firstWidth = first->getContentSize().width;
    EXPECT_TRUE(strip->isOpen());
    EXPECT_EQ(strip->getContentSize().width, firstWidth + 20.0f) << "the first notice sizes the strip at once";
    // Starts its own width to the left, at half the strip's height of 90, and ends at x 0.
    EXPECT_EQ(first->getPosition(), engine::Vec2(-firstWidth, 45.0f));
    frames(10, 0.1f);
    EXPECT_NEAR(first->getPositionX(), 0.0f, 1e-3f) << "slid in by its width in 1 s";
    // The open strip rests 5 points past the window's left edge, not flush with it.
    EXPECT_NEAR(strip->getPositionX(), -5.0f, 1e-3f);
    frames(10, 0.1f);

    add("A much longer line of chat that needs a wider strip");
    MenuNotifyMessage* second = strip->getCurrentMessage();
    ASSERT_NE(second, nullptr);
    const float secondWidth = second->getContentSize().width;
    ASSERT_GT(secondWidth, firstWidth);
    // 0.3 s after the second message, within the 0.5 s wait, so the old notice must still be
    // opaque.
    frames(3, 0.1f);
    EXPECT_EQ(first->getOpacity(), 255) << "the old notice waits 0.5 s before it fades";
    EXPECT_NEAR(strip->getContentSize().width, secondWidth + 20.0f, 1e-3f) << "a wider notice widens at once";
    // Now a full second: 0.5 s of waiting and 0.5 s of fading.
    frames(7, 0.1f);
    EXPECT_EQ(first->getParent(), nullptr) << "faded in 0.5 s and gone";
    first->release();

    // 1.0 + 6.9 = 7.9 s after the second message, and 9.9 s after the first. The strip would be
    // shut by now if the second had not restarted the 8 s.
    frames(69, 0.1f);
    EXPECT_TRUE(strip->isOpen()) << "7.9 s after the second";
    frames(2, 0.1f);
    EXPECT_FALSE(strip->isOpen());
    // 0.3 s is enough for the move out, which takes 0.25 s.
    frames(3, 0.1f);
    EXPECT_NEAR(strip->getPositionX(), -strip->getContentSize().width, 1e-3f) << "moved out in 0.25 s";
}

TEST_F(MenuNotifyTest, ANarrowerNoticeNarrowsTheStripOneAndAHalfSecondsLater) {
    add("A much longer line of chat that needs a wider strip");
    const float wide = strip->getContentSize().width;
    frames(20, 0.1f);
    add("Hi");
    const float narrow = strip->getCurrentMessage()->getContentSize().width + 20.0f;
    ASSERT_LT(narrow, wide);
    // 1.4 s, just before the narrowing starts. Until then the strip keeps its full width, so the
    // longer notice is not cut while it fades.
    frames(14, 0.1f);
    EXPECT_EQ(strip->getContentSize().width, wide) << "1.4 s later";
    // 1.9 s in all, past the wait of 1.5 s and the 0.25 s of resizing.
    frames(5, 0.1f);
    EXPECT_NEAR(strip->getContentSize().width, narrow, 1e-3f) << "then 0.25 s to the new width";
}

TEST_F(MenuNotifyTest, ASwipeOfMoreThanThirtyPointsMutesForTenMinutesAndThirtySnapsBack) {
    add("Hello");
    frames(10, 0.1f);
    const float open = strip->getPositionX();

    // Exactly on the limit, which does not mute: only a swipe of more than 30 points does.
    swipe(30.0f);
    EXPECT_TRUE(strip->isOpen()) << "30 points is not enough";
    EXPECT_NEAR(strip->getPositionX(), open - 30.0f, 1e-3f) << "it followed the finger";
    frames(8, 0.1f);
    EXPECT_NEAR(strip->getPositionX(), open, 1e-3f) << "snapped back in 0.8 s";
    EXPECT_EQ(strip->getMuteTime(), 0.0f);

    swipe(31.0f);
    EXPECT_FALSE(strip->isOpen());
    EXPECT_EQ(strip->getMuteTime(), 600.0f);
    frames(5, 0.1f);
    // A message that arrives during the mute is dropped, not kept for later, so there is no
    // current notice.
    add("Dropped while muted");
    EXPECT_EQ(strip->getCurrentMessage(), nullptr);
    EXPECT_FALSE(strip->isOpen());
    // With the 5 frames before it this makes 6001 frames, or 600.1 s, just past the mute of 600 s.
    frames(5996, 0.1f);
    add("Shown again");
    EXPECT_NE(strip->getCurrentMessage(), nullptr) << "the mute ran out";
    EXPECT_TRUE(strip->isOpen());
    frames(10, 0.1f);
    tap();
    EXPECT_FALSE(strip->isOpen()) << "the swipe that muted it does not make the next tap a swipe";
}

TEST_F(MenuNotifyTest, ATapOpensTheChatPanelAndPutsTheStripAway) {
    openWithAChatButton();

    tap();
    ASSERT_NE(ChatView::_instance, nullptr);
    EXPECT_EQ(ChatView::_instance->getMode(), ChatView::kModeBarIn);
    EXPECT_FALSE(strip->isOpen());
    // 0.3 s covers the fade of 0.25 s.
    frames(3, 0.1f);
    EXPECT_EQ(strip->getOpacity(), 0) << "faded out in 0.25 s";
    // After a tap the strip fades instead of sliding, yet it must still end at home, ready for the
    // next notice.
    EXPECT_EQ(strip->getPosition(), strip->getHomePosition());
}

TEST_F(MenuNotifyTest, OpeningTheChatAnotherWayClosesTheStripWithinAFrame) {
    openWithAChatButton();
    strip->update(0.0f);
    ChatView* view = ChatView::getOrCreateInstance();
    ASSERT_NE(view, nullptr);
    // Opened directly and not by a tap on the strip, so the strip has to notice the chat by itself
    // while frames run.
    view->open(true);
    frames(3, 0.1f);
    // Shows that the chat is really opening; otherwise a closed strip would say nothing about the
    // cause.
    ASSERT_EQ(view->getMode(), ChatView::kModeExpanding);
    EXPECT_FALSE(strip->isOpen());
}

TEST_F(MenuNotifyTest, StaffAreNamedInDarkRedAndOthersInTheirChatColour) {
    struct Case {
        int status;
        bool staff;
    };
    // Status 0 is an ordinary player, 1 and 3 are staff. Staff get a fixed colour, while others
    // get the one the chat cache holds for their player ID.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}}) {
        MenuNotifyMessage* notice = MenuNotifyMessage::creatChatMessage(9, "Ann", 1, 0, c.status, "Hi");
        ASSERT_NE(notice, nullptr);
        const engine::Color4B expected =
            c.staff ? engine::Color4B(180, 10, 10, 255) : ChatMessageCache::getInstance()->getPlayerNameColor(9);
        const engine::Color4B colour = notice->getNameLabel()->getTextColor();
        // Red, green and blue are compared one by one; the alpha is left out.
        EXPECT_EQ(colour.r, expected.r) << "status " << c.status;
        EXPECT_EQ(colour.g, expected.g) << "status " << c.status;
        EXPECT_EQ(colour.b, expected.b) << "status " << c.status;
    }
}

TEST_F(MenuNotifyTest, ALongTextIsCutAtTheBoxAndTheMarkSitsInTheCorner) {
    MenuNotifyMessage* notice = MenuNotifyMessage::creatChatMessage(
        9, "Ann", 1, 0, 0,
        "A very long message that goes on and on, far past the two short lines a notice has room for, "
        "and then some more words still");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getTextBox()->getClippingRegion(), engine::Rect(0.0f, 0.0f, 280.0f, 44.0f));
    // The label keeps all its wrapped lines. The clipping box of 280 by 44 hides what does not
    // fit, so the text itself is not shortened.
    EXPECT_GT(notice->getTextLabel()->getStringNumLines(), 2) << "wrapped inside the box, cut by it";
    EXPECT_LE(notice->getContentSize().width, 380.0f);
    engine::Label* more = notice->getMoreMark();
    EXPECT_EQ(more->getString(), "...");
    EXPECT_EQ(more->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    // Anchored at its lower right corner, so the mark ends 5 points from the right edge and 3
    // above the bottom. In a notice 380 wide that is x = 375.
    EXPECT_EQ(more->getPosition(), engine::Vec2(notice->getContentSize().width - 5.0f, 3.0f));

    MenuNotifyMessage* shortOne = MenuNotifyMessage::creatChatMessage(9, "Ann", 1, 0, 0, "Hi");
    // The box shrinks to a short text, so 280 is an upper limit and not a fixed width.
    EXPECT_LT(shortOne->getTextBox()->getClippingRegion().size.width, 280.0f) << "as wide as its one line";
}

TEST_F(MenuNotifyTest, ItFollowsScreenChangesToTheNewNode) {
    engine::Scene* next = engine::Scene::create();
    strip->onSceneChange(next);
    EXPECT_EQ(strip->getParent(), next);
    EXPECT_EQ(strip->getLocalZOrder(), MenuNotify::kZ);
    // A change to no node is ignored, and the strip stays on the last one it was given.
    strip->onSceneChange(nullptr);
    EXPECT_EQ(strip->getParent(), next);
    strip->onSceneChange(scene);
    EXPECT_EQ(strip->getParent(), scene);
}

} // namespace
