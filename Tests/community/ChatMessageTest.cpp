/*
 * Checks chat message widgets at three levels: static rules that need no widget, widgets built
 * without a window, and widgets touched inside the open chat panel. The plain tests call the rules
 * with tables of rows, so a failure names the row that broke. ChatMessageWidgetTest builds widgets
 * straight from message data and inspects their bubbles, sizes and hit areas.
 * ChatMessageGestureTest sends touches through the GL view and looks at which popup singleton
 * appears. The tests share process-wide singletons, so the ones that touch them point the writable
 * path at a temporary directory first and destroy the singletons afterwards.
 */
#include "community/ChatMessage.h"
#include "PackageLines.h"

#include "ChatPanelFixture.h"
#include "community/ChatInput.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/ChatMessageMenu.h"
#include "community/ChatScrollView.h"
#include "community/ChatView.h"
#include "engine/GLView.h"
#include "ui/ButtonChat.h"

#include "community/ChatBubbleMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageComplaint.h"
#include "community/ChatMessageData.h"
#include "community/ChatMessageFromPlayer.h"
#include "community/ChatMessageNewDayDelimiter.h"
#include "community/ChatMessagePublic.h"
#include "community/ChatMessageQuote.h"
#include "community/ChatMessageServer.h"
#include "community/ChatTranslatedMessage.h"
#include "engine/Label.h"
#include "player/GamePlayer.h"

#include "TempDir.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Options 0, 1 and 2 select 16, 20 and 26. A value outside that range, such as 3 or -1, falls back
// to 20, the size of option 1.
TEST(ChatMessageTest, TheChatFontOptionSetsTheMessageTextSize) {
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    struct Case {
        int option;
        int size;
    };
    const Case cases[] = {{0, 16}, {1, 20}, {2, 26}, {3, 20}, {-1, 20}};
    for (const Case& row : cases) {
        Options::GetInstance()->SetOption(Options::STORE_CHAT_FONT_SIZE, row.option);
        EXPECT_EQ(ChatMessage::getMessageTextFontSize(), row.size) << row.option;
    }
    // The last row leaves -1 in the options, so the singleton is dropped before another test can
    // read it.
    Options::destroyInstance();
}

// stepDrag adds up the moves of one touch and answers after each of them. Reaching 100 to the
// right quotes, so 50 + 49 is still MOVE and 50 + 50 is QUOTE. Vertically the limit must be
// exceeded: 15 + 6 = 21 cancels, while exactly 20 up does not and the swipe can still reach 100.
TEST(ChatMessageTest, ARightwardDragQuotesAt100AndAVerticalOneOver20Cancels) {
    using Step = ChatMessage::DragStep;
    struct Move {
        float dx;
        float dy;
        Step step;
    };
    struct Case {
        const char* what;
        std::vector<Move> moves;
        bool tap;
    };
    // In the leftward row, adding the lengths 80 and 99 would give 179 and a quote, so the
    // expected MOVE shows that leftward travel earns nothing. The wobble row ends 3 right and 5 up
    // or down from its start and still counts as a tap.
    const Case cases[] = {
        {"99 px right then release returns", {{50, 0, Step::MOVE}, {49, 0, Step::MOVE}}, false},
        {"100 px right quotes", {{50, 0, Step::MOVE}, {50, 0, Step::QUOTE}}, false},
        {"leftward movement does not count", {{-80, 0, Step::MOVE}, {99, 0, Step::MOVE}}, false},
        {"21 px down cancels", {{30, 15, Step::MOVE}, {10, 6, Step::CANCEL}}, false},
        {"20 px up still swipes", {{30, -20, Step::MOVE}, {70, 0, Step::QUOTE}}, false},
        {"a small wobble is a tap", {{6, 4, Step::MOVE}, {-3, -9, Step::MOVE}}, true},
        {"no movement is a tap", {}, true},
    };
    for (const Case& row : cases) {
        // A new Drag per row, because stepDrag keeps the running state in it and distance left
        // from one row would shift the next.
        ChatMessage::Drag drag;
        for (const Move& move : row.moves) {
            EXPECT_EQ(ChatMessage::stepDrag(drag, move.dx, move.dy), move.step) << row.what;
        }
        // isTap judges the same Drag after the last move, as at release. The row without moves
        // shows that a fresh Drag already counts as a tap.
        EXPECT_EQ(ChatMessage::isTap(drag), row.tap) << row.what;
    }
}

TEST(ChatMessageTest, StaffNamesAreRedAndAPlayerKeepsOneColour) {
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    const ChatPlayer bo(52, "Bo", 0, 0, "", -1, 0, 0);
    // Builds a new message and a new widget per call, so two equal colours cannot come from one
    // shared widget. The status goes in as the last argument: 1 gives the red staff name, 0 an
    // ordinary player's colour.
    auto widget = [&bo](int status) {
        return ChatMessage::create(
            ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 5, "t", false, bo, ChatPlayer(), 0, status));
    };
    EXPECT_EQ(widget(1)->getSenderNameColor(), engine::Color4B(220, 20, 20, 255));
    const engine::Color4B colour = widget(0)->getSenderNameColor();
    EXPECT_EQ(widget(0)->getSenderNameColor(), colour);
    // The colour belongs to the player ID in the cache, not to the widget, which is why two
    // widgets for player 52 agree.
    EXPECT_EQ(colour, ChatMessageCache::getInstance()->getPlayerNameColor(52));
    // The pool is emptied first, so that autoreleased widgets and messages go while the cache and
    // the options still exist.
    engine::AutoreleasePool::getInstance()->clear();
    ChatMessageCache::destroyInstance();
    Options::destroyInstance();
}

// Codes 1 to 4 are the fixed channels, and language channels start at 100, with the language index
// added: 100 gives the code of language 0. Codes that fit neither group, such as 0, 99, negative
// ones or 100000, give UNKNOWN.
TEST(ChatMessageTest, AChannelCodeNamesItsChannelOrTheLanguage) {
    const std::pair<int, std::string> cases[] = {
        {1, "LS_CHAT_GLOBAL"}, {2, "LS_CHAT_CLAN"}, {3, "LS_CHAT_ADMIN"}, {4, "LS_CHAT_PRIVATE_MARK"},
        {0, "UNKNOWN"},        {99, "UNKNOWN"},     {-5, "UNKNOWN"},      {100, LocalizationSystem::getLangCode(0)},
        {100000, "UNKNOWN"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(ChatMessage::getChannelName(code), name) << code;
    }
    // For 101 the test asks just that a second language exists, without tying itself to which one
    // it is.
    EXPECT_NE(ChatMessage::getChannelName(101), "UNKNOWN");
}

TEST(ChatMessageTest, ADeletedMessageShowsOnlyTheNoteExceptToStaffInTheAdminChannel) {
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    struct Case {
        const char* what;
        ChatChannel channel;
        int deleted;
        int viewerStatus;
        bool text;
        bool note;
    };
    // Text and note appear together in a single row: deleted, in the admin channel, viewed by
    // staff. Changing the channel or the viewer's status hides the text, and a kept message has no
    // note.
    const Case cases[] = {
        {"a player, deleted", CHAT_CHANNEL_GLOBAL, 1, 0, false, true},
        {"staff, deleted in the global channel", CHAT_CHANNEL_GLOBAL, 1, 1, false, true},
        {"a player, deleted in the admin channel", CHAT_CHANNEL_ADMIN, 1, 0, false, true},
        {"staff, deleted in the admin channel", CHAT_CHANNEL_ADMIN, 1, 2, true, true},
        {"staff, kept in the admin channel", CHAT_CHANNEL_ADMIN, 0, 2, true, false},
        {"a player, kept", CHAT_CHANNEL_GLOBAL, 0, 0, true, false},
    };
    for (const Case& row : cases) {
        ChatMessageData* message =
            ChatMessageData::createRegular(row.channel, 1, 5, "t", false, ChatPlayer(), ChatPlayer(), 0, 0);
        message->setDeleted(row.deleted);
        // Without a translated text there would be nothing for the translation flag to show, so
        // the message gets one before the bubbles are chosen.
        message->setTranslatedText("tr");
        const ChatMessage::Bubbles bubbles = ChatMessage::chooseBubbles(*message, row.viewerStatus);
        EXPECT_EQ(bubbles.text, row.text) << row.what;
        // Compared with row.text on purpose: the translation is shown and hidden together with the
        // original, so a deleted message does not leak through its translation.
        EXPECT_EQ(bubbles.translation, row.text) << row.what << ": translations are shown by default";
        EXPECT_EQ(bubbles.deletedNote, row.note) << row.what;
    }
    engine::AutoreleasePool::getInstance()->clear();
    Options::destroyInstance();
}

// Message widgets built headless, without the chat atlas.
class ChatMessageWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        PackageLines::expectNoChatResources();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        // The local player gets ID 8, the ID of `me`, so that `bo` with 52 counts as somebody
        // else.
        GamePlayer::getInstance()->getProfile()["ID"] = 8;
    }
    void TearDown() override {
        // Clearing the pool comes before the singletons are destroyed, so that widgets and
        // messages waiting in it are released while those still exist.
        engine::AutoreleasePool::getInstance()->clear();
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        Options::destroyInstance();
    }

    // An ordinary message with no recipient and status 0. The caller does not release it; the pool
    // emptied in TearDown takes care of that.
    static ChatMessageData* from(const ChatPlayer& sender, ChatChannel channel, int id, const std::string& text) {
        return ChatMessageData::createRegular(channel, channel, id, text, false, sender, ChatPlayer(), 0, 0);
    }

    // The bubbles under `node`, in display order.
    static std::vector<ChatBubbleMessage*> bubbles(engine::Node* node) {
        std::vector<ChatBubbleMessage*> found;
        // A widget without content passes null here, which gives an empty list.
        if (!node) {
            return found;
        }
        // The search stops at a bubble, so whatever is nested inside one, such as its quote, is
        // not listed separately.
        if (auto* bubble = dynamic_cast<ChatBubbleMessage*>(node)) {
            found.push_back(bubble);
            return found;
        }
        for (engine::Node* child : node->getChildren()) {
            for (ChatBubbleMessage* bubble : bubbles(child)) {
                found.push_back(bubble);
            }
        }
        return found;
    }

    // Half the content size is the centre in the node's own space; the conversion then applies the
    // node's position and those of its parents. The hit tests below take their points in world
    // space.
    static engine::Vec2 worldCentre(const engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2.0f, node->getContentSize().height / 2.0f));
    }

    const ChatPlayer bo{52, "Bo", 3, 0, "", -1, 0, 0};
    const ChatPlayer me{8, "Me", 1, 0, "", -1, 0, 0};
    // A member, not a local of SetUp, so the directory lasts through TearDown, which runs before
    // the fixture is destroyed.
    TempDir writable;
};

// Covers the same rule as chooseBubbles, but on the bubbles that a finished widget really holds,
// including their order and fonts.
TEST_F(ChatMessageWidgetTest, ADeletedMessageShowsTheItalicNoteOnlyAndStaffInTheAdminChannelAlsoTheText) {
    struct Case {
        const char* what;
        ChatChannel channel;
        int viewerStatus;
        std::vector<std::string> texts;
    };
    const std::string note = "LS_CHAT_MESSAGE_WAS_DELETED";
    const Case cases[] = {
        {"a player", CHAT_CHANNEL_GLOBAL, 0, {note}},
        {"staff outside the admin channel", CHAT_CHANNEL_GLOBAL, 1, {note}},
        {"a player in the admin channel", CHAT_CHANNEL_ADMIN, 0, {note}},
        {"staff in the admin channel", CHAT_CHANNEL_ADMIN, 1, {"spam spam", note}},
    };
    for (const Case& row : cases) {
        // Here the viewer's status comes from the profile and is not passed in, so it has to be
        // set before the widget is created.
        GamePlayer::getInstance()->getProfile()["Status"] = row.viewerStatus;
        ChatMessageData* message = from(bo, row.channel, 5, "spam spam");
        message->setDeleted(1);
        ChatMessagePublic* widget = ChatMessagePublic::create(message);
        ASSERT_NE(widget, nullptr) << row.what;
        std::vector<std::string> texts;
        for (ChatBubbleMessage* bubble : bubbles(widget->getContent())) {
            texts.push_back(bubble->getTextLabel()->getString());
            // The label is expected to hold the localization key itself, which makes the key
            // enough to tell the note from the message text.
            const bool isNote = bubble->getTextLabel()->getString() == note;
            EXPECT_EQ(bubble->getTextLabel()->getSystemFontName(), isNote ? "Roboto-Italic" : "Roboto-Regular")
                << row.what;
        }
        EXPECT_EQ(texts, row.texts) << row.what;
        // The main bubble is the one with the message text. With just the note in the list there
        // is none, so callers must expect null from getMainBubble for a deleted message.
        EXPECT_EQ(widget->getMainBubble() != nullptr, row.texts.size() > 1) << row.what << ": the text bubble";
    }
}

TEST_F(ChatMessageWidgetTest, AWidgetIsItsContentPlus20AndOnlyMessagesOfPlayersTakeTouches) {
    ChatMessagePublic* widget = ChatMessagePublic::create(from(bo, CHAT_CHANNEL_GLOBAL, 5, "hi"));
    ASSERT_NE(widget->getContent(), nullptr);
    // The margin is 20 in total for width and for height, whatever the content measures.
    EXPECT_EQ(widget->getContentSize(), widget->getContent()->getContentSize() + engine::Size(20, 20));
    EXPECT_TRUE(widget->isTouchEnabled());
    EXPECT_TRUE(widget->isSwallowTouches()) << "not the panel's";

    ChatMessageServer* notice =
        ChatMessageServer::create(ChatMessageData::createServer(CHAT_CHANNEL_GLOBAL, 0, "x", false));
    EXPECT_FALSE(notice->isTouchEnabled());
    EXPECT_EQ(bubbles(notice->getContent()).size(), 1u) << "the text bubble under the server's name";
    EXPECT_FALSE(ChatMessageNewDayDelimiter::create(300)->isTouchEnabled());

    // The base class builds no content. Its size is then 0 + 20 both ways, so code that handles a
    // plain ChatMessage has to allow for a null getContent.
    ChatMessage* bare = ChatMessage::create(from(bo, CHAT_CHANNEL_GLOBAL, 6, "hi"));
    EXPECT_EQ(bare->getContent(), nullptr);
    EXPECT_EQ(bare->getContentSize(), engine::Size(20, 20)) << "an empty content keeps the bare margin";
}

// The same widget can contain several touch targets. Each check takes the centre of one part and
// makes sure that it hits that part and not its neighbour.
TEST_F(ChatMessageWidgetTest, ATouchOnTheQuoteOrTheComplaintBlockIsToldApart) {
    ChatMessageData* quoted = from(me, CHAT_CHANNEL_GLOBAL, 3, "the quoted message");
    ChatMessageData* answer = from(bo, CHAT_CHANNEL_GLOBAL, 4, "the answer");
    // The quote is attached before the widget is created, since the bubbles are built from the
    // data at that moment.
    answer->setQuote(quoted);
    ChatMessagePublic* widget = ChatMessagePublic::create(answer);
    ASSERT_NE(widget->getMainBubble(), nullptr);
    ASSERT_NE(widget->getMainBubble()->getQuote(), nullptr);
    EXPECT_TRUE(widget->isTouchOnQuote(worldCentre(widget->getMainBubble()->getQuote())));
    // The label sits in the same bubble as the quote, so touching the bubble alone must not count
    // as touching the quote.
    EXPECT_FALSE(widget->isTouchOnQuote(worldCentre(widget->getMainBubble()->getTextLabel())));
    EXPECT_FALSE(widget->isTouchOnComplaint(worldCentre(widget->getMainBubble()->getQuote())));

    // A message in the admin channel that quotes another one is a complaint: getComplaint is set,
    // and the quoted message appears in a block of its own instead of inside the main bubble.
    ChatMessageData* complaint = from(me, CHAT_CHANNEL_ADMIN, 9, "rude");
    complaint->setQuote(from(bo, CHAT_CHANNEL_GLOBAL, 7, "the rude words"));
    ASSERT_NE(complaint->getComplaint(), nullptr);
    ChatMessageFromPlayer* own = ChatMessageFromPlayer::create(complaint);
    ASSERT_NE(own->getComplaintBlock(), nullptr);
    EXPECT_EQ(own->getMainBubble()->getQuote(), nullptr) << "the reported message is no quote";
    EXPECT_TRUE(own->isTouchOnComplaint(worldCentre(own->getComplaintBlock())));
    EXPECT_FALSE(own->isTouchOnComplaint(worldCentre(own->getMainBubble())));
    std::vector<std::string> texts;
    // The complaint block contains one bubble, with the words of the reported message and not the
    // text "rude" written by the one who complains.
    for (ChatBubbleMessage* bubble : bubbles(own->getComplaintBlock())) {
        texts.push_back(bubble->getTextLabel()->getString());
    }
    EXPECT_EQ(texts, std::vector<std::string>{"the rude words"});

    // The same data is now shown by the class used for complaints from others. It is created
    // directly here, so the sender does not matter.
    ChatMessageComplaint* theirs = ChatMessageComplaint::create(complaint);
    ASSERT_NE(theirs->getComplaintBlock(), nullptr);
    EXPECT_TRUE(theirs->isTouchOnComplaint(worldCentre(theirs->getComplaintBlock())));
    EXPECT_FALSE(theirs->isTouchOnQuote(worldCentre(theirs->getComplaintBlock())));
}

TEST_F(ChatMessageWidgetTest, ANewTranslationOrDeletionOfTheMessageOrItsQuoteRebuildsTheWidget) {
    // Set explicitly, so that the growth checked below does not depend on the default of the
    // option.
    Options::GetInstance()->SetOption(Options::STORE_SHOW_TRANSLATE, true);
    ChatMessageData* quoted = from(me, CHAT_CHANNEL_GLOBAL, 3, "the quoted message");
    ChatMessageData* answer = from(bo, CHAT_CHANNEL_GLOBAL, 4, "the answer");
    answer->setQuote(quoted);
    ChatMessagePublic* widget = ChatMessagePublic::create(answer);
    // A copy of the size, taken before the rebuild, as the widget's own size is about to change.
    const engine::Size size = widget->getContentSize();

    // ID 99 is neither the message nor its quote, so the widget reports that the update does not
    // concern it.
    EXPECT_FALSE(widget->onUpdateMessage(99));
    // The data changes first and the widget is told afterwards: the call carries just an ID, and
    // the rebuild reads the new text from the message the widget holds.
    answer->setTranslatedText("la respuesta");
    EXPECT_TRUE(widget->onUpdateMessage(4));
    EXPECT_GT(widget->getContentSize().height, size.height);
    // The rebuild has to apply the margin again, or the list would stack the widget at its old
    // height.
    EXPECT_EQ(widget->getContentSize(), widget->getContent()->getContentSize() + engine::Size(20, 20));

    quoted->setDeleted(1);
    // ID 3 is the quoted message, not the widget's own 4; a widget has to react to both.
    EXPECT_TRUE(widget->onDeleteMessage(3));
    // The bubble is fetched again after the rebuild, because a pointer taken earlier could refer
    // to a bubble that has been replaced.
    ASSERT_NE(widget->getMainBubble()->getQuote(), nullptr);
    EXPECT_TRUE(widget->getMainBubble()->getQuote()->isDeleted());
}

// A message in the open chat panel, touched through the window.
class ChatMessageGestureTest : public ChatPanelFixture {
protected:
    void SetUp() override {
        ChatPanelFixture::SetUp();
        // A skip in the base SetUp ends that function but not this one. It returns before the
        // panel is made, so `view` would still be null below.
        if (IsSkipped()) {
            return;
        }
        view->open(true);
        // Fifteen steps of 0.1 give the opening 1.5 to finish before the mode is checked and
        // touches are sent.
        frames(15, 0.1f);
        ASSERT_EQ(view->getMode(), ChatView::kModeOpen);
    }

    // The widget of a new message from another player in the shown list.
    ChatMessage* show(int id) {
        ChatMessageData* message =
            ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, id, "a message to quote", false,
                                           ChatPlayer(52, "Bo", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
        // Adding at the end makes the new message the last item, which is what back() picks up
        // below.
        view->addMessages(CHAT_CHANNEL_GLOBAL, {message}, true);
        ChatScrollView* list = view->getList(CHAT_CHANNEL_GLOBAL);
        // Null if the list is missing or empty, so the tests assert the result before they drag
        // it.
        return list && !list->getItems().empty() ? list->getItems().back() : nullptr;
    }

    // Down on the widget's centre, moves by the steps, up where the last one ended.
    static void drag(ChatMessage* widget, const std::vector<engine::Vec2>& steps) {
        // The start is worked out once, from where the widget is now. During the drag the point
        // moves by the steps alone, although the widget itself follows the finger. Empty steps
        // make a tap.
        engine::Vec2 at = widget->convertToWorldSpace(
            engine::Vec2(widget->getContentSize().width / 2.0f, widget->getContentSize().height / 2.0f));
        finger(&engine::GLView::handleTouchesBegin, at);
        for (const engine::Vec2& step : steps) {
            at = at + step;
            finger(&engine::GLView::handleTouchesMove, at);
        }
        finger(&engine::GLView::handleTouchesEnd, at);
    }
};

TEST_F(ChatMessageGestureTest, ADragRightOf99ReturnsAnd100OpensTheInputQuotingTheMessage) {
    ChatMessage* widget = show(31);
    ASSERT_NE(widget, nullptr);
    const engine::Vec2 home = widget->getPosition();
    // Three moves of 33 make 99, one short of a quote.
    drag(widget, {{33, 0}, {33, 0}, {33, 0}});
    EXPECT_EQ(ChatInput::_instance, nullptr) << "99 px";
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr) << "no tap either";
    // Checked before a frame runs, while the widget is still displaced. The return is an
    // animation, so the position matches `home` after the frames below and not at release.
    EXPECT_NE(widget->getPosition(), home) << "followed the finger";
    frames(10, 0.1f);
    EXPECT_EQ(widget->getPosition(), home) << "slid back";

    drag(widget, {{50, 0}, {50, 0}});
    // The cast gives null both when no input is open and when one of another kind is, so the
    // assertion below covers both.
    auto* input = dynamic_cast<ChatInputPublic*>(ChatInput::_instance);
    ASSERT_NE(input, nullptr) << "100 px";
    EXPECT_EQ(input->getChannel(), CHAT_CHANNEL_GLOBAL);
    // The same message object is expected, not one with equal contents.
    EXPECT_EQ(input->getQuote(), widget->getMessage());
    frames(10, 0.1f);
    EXPECT_EQ(widget->getPosition(), home);
}

TEST_F(ChatMessageGestureTest, AVerticalMoveOfMoreThan20CancelsTheSwipe) {
    ChatMessage* widget = show(32);
    ASSERT_NE(widget, nullptr);
    // The two moves of 11 add up to 22, which is over 20 and cancels. The 100 to the right that
    // follows must not revive the swipe, and the release must not count as a tap either.
    drag(widget, {{10, 0}, {0, -11}, {0, -11}, {50, 0}, {50, 0}});
    EXPECT_EQ(ChatInput::_instance, nullptr);
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr);
}

TEST_F(ChatMessageGestureTest, ATapOpensTheMessageMenuAndTheNextTapClosesIt) {
    ChatMessage* widget = show(33);
    ASSERT_NE(widget, nullptr);
    // No steps: down and up at the same point.
    drag(widget, {});
    ASSERT_NE(ChatMessageMenu::_instance, nullptr);
    EXPECT_EQ(ChatMessageMenu::_instance->getMessage(), widget->getMessage());
    frames(10, 0.1f);
    drag(widget, {});
    // One frame without elapsed time lets the closing take effect, so the menu must be gone
    // without waiting for an animation.
    frames(1, 0.0f);
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr);
}

// On the private channel a quote answers the other player of the conversation, also
// when the quoted message is the player's own.
TEST_F(ChatMessageGestureTest, OnThePrivateChannelTheQuoteGoesToTheOtherPlayer) {
    GamePlayer::getInstance()->getProfile()["ID"] = 8;
    view->setChannel(CHAT_CHANNEL_PRIVATE);
    const ChatPlayer me(8, "Me", 0, 0, "", -1, 0, 0);
    const ChatPlayer other(77, "Al", 0, 0, "", -1, 0, 0);
    struct Case {
        const char* what;
        ChatPlayer sender;
        ChatPlayer recipient;
    };
    // The local player is 8 and the other is 77, once as sender and once as recipient. Both rows
    // must address 77, which taking the sender every time would get wrong in the second row.
    const Case cases[] = {{"their message", other, me}, {"the player's own message", me, other}};
    int id = 60;
    for (const Case& row : cases) {
        // The increment gives the rows the IDs 61 and 62, so the second message is not taken for
        // the first.
        ChatMessageData* message = ChatMessageData::createRegular(CHAT_CHANNEL_PRIVATE, 4, ++id, "private words", false,
                                                                  row.sender, row.recipient, 0, 0);
        view->addMessages(CHAT_CHANNEL_PRIVATE, {message}, true);
        ChatMessage* widget = view->getList(CHAT_CHANNEL_PRIVATE)->getItems().back();
        drag(widget, {{50, 0}, {50, 0}});
        auto* input = dynamic_cast<ChatInputPrivate*>(ChatInput::_instance);
        ASSERT_NE(input, nullptr) << row.what;
        EXPECT_EQ(input->getRecipientPlayerID(), 77) << row.what;
        EXPECT_EQ(input->getQuote(), message) << row.what;
        // The input is a singleton. If it stayed open, the next row could find the old one and
        // pass without opening its own.
        ChatInput::closeIfExist();
        frames(10, 0.1f);
    }
}

} // namespace
