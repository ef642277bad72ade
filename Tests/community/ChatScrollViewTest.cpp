/*
 * Tests the scrolling list that turns message data into widgets, stacks them and puts a separator
 * at the start of a day. Messages go in through addMessages, at the end or in front, and the tests
 * read the result back as a row of IDs with separators among them. Paging involves two more
 * singletons: the list supplies the ID to ask from, while ChatMessageCache records the request and
 * counts the stored messages. The separator rule and the choice of widget class are also tested
 * alone, through static functions. The clock's time and zone are replaced where days or request
 * gaps matter.
 */
#include "community/ChatScrollView.h"
#include "PackageLines.h"

#include "TempDir.h"
#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatMessageNewDayDelimiter.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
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
        PackageLines::expectNoChatResources();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        list = ChatScrollView::create(nullptr, CHAT_CHANNEL_GLOBAL);
        // The fixture holds its own reference, because a test clears the autorelease pool halfway
        // and would otherwise lose the list.
        list->retain();
    }
    void TearDown() override {
        list->release();
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Sets no time, so messages made here all fall on the same day and share one separator.
    static ChatMessageData* message(int id) {
        return ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, id, "t", false, ChatPlayer(), ChatPlayer(), 0, 0);
    }

    // A day separator among the ids.
    static constexpr int kSeparator = -1;

    // A separator is a widget without a message, which is how it is recognised here and why code
    // that walks the items must expect null from getMessage.
    std::vector<int> ids() const {
        std::vector<int> found;
        for (const ChatMessage* widget : list->getItems()) {
            found.push_back(widget->getMessage() ? widget->getMessage()->getMessageID() : kSeparator);
        }
        return found;
    }

    TempDir writable;
    ChatScrollView* list = nullptr;
};

TEST_F(ChatScrollViewTest, WidgetsKeepTheirMessagesInOrderUntilCleared) {
    ChatMessageData* kept = message(3);
    list->addMessages({kept, message(4)}, true);
    // The second batch goes in front but keeps its own order. The separator above 3 gives way to
    // one above 1, since both batches belong to the same day.
    list->addMessages({message(1), message(2)}, false);
    // Drops the pool's references. Whatever is still usable afterwards is held by the list or its
    // widgets.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ids(), (std::vector<int>{kSeparator, 1, 2, 3, 4})) << "one day, one separator";
    EXPECT_EQ(kept->getMessageID(), 3) << "held by its widget";
    list->clearMessages();
    EXPECT_TRUE(list->getItems().empty());
    // Clearing must also detach the widgets from the container, not just empty the list of items.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ChatScrollViewTest, DaySeparatorsComeBetweenDaysAndAnOlderPageJoinsTheDayBelowIt) {
    // With a zone offset of 0 the days change at midnight UTC, so the results do not depend on the
    // machine's zone.
    engine::Clock::setZoneOffsetSource([](int64_t) { return 0; });
    // Midnight at the start of 3 December: the constant is the 1st, plus two days of 86400
    // seconds.
    const int64_t dec3 = 1733011200 + 2 * 86400;
    auto at = [](int id, int64_t time) {
        ChatMessageData* data = message(id);
        data->setTime(time);
        return data;
    };
    list->setSizeMinMax(engine::Size(370, 80), engine::Size(510, 600));
    // One minute before and one minute after midnight, so two minutes apart but on different days.
    list->addMessages({at(10, dec3 + 86400 - 60), at(11, dec3 + 86400 + 60)}, true);
    EXPECT_EQ(ids(), (std::vector<int>{kSeparator, 10, kSeparator, 11})) << "23:59 and 00:01 of the next day";
    EXPECT_EQ(list->getItems()[2]->getTime(), dec3 + 86400 + 60) << "the separator takes its first message's time";

    list->addMessages({at(12, dec3 + 86400 + 3600)}, true);
    EXPECT_EQ(ids(), (std::vector<int>{kSeparator, 10, kSeparator, 11, 12})) << "same day: no separator";

    // Message 8 is from the 2nd and 9 from the 3rd, the day of the separator now at the top. That
    // separator is removed and a new one goes above 9, so 9 and 10 share it.
    list->addMessages({at(8, dec3 - 86400), at(9, dec3 + 60)}, false);
    EXPECT_EQ(ids(), (std::vector<int>{kSeparator, 8, kSeparator, 9, 10, kSeparator, 11, 12}))
        << "the page's last message joins the day below it";
    float height = 0.0f;
    for (const ChatMessage* item : list->getItems()) {
        height += item->getContentSize().height;
    }
    EXPECT_EQ(list->getContentHeight(), height);
    const float separator = ChatMessageNewDayDelimiter::kLineHeight + ChatMessageNewDayDelimiter::kMargin;
    // Positions are centres: 255 is half of the width 510, and the first separator lies half its
    // height below the top of the content.
    EXPECT_EQ(list->getItems()[0]->getPosition(), engine::Vec2(255, height - separator / 2))
        << "stacked from the top of the content";

    LogCapture::expect("ChatScrollView::addMessages() -> message missing [channel 0]");
    // A null message is logged and skipped, and adds neither a widget nor a separator to the 8
    // items.
    list->addMessages({nullptr}, true);
    EXPECT_EQ(list->getItems().size(), 8u);
}

TEST_F(ChatScrollViewTest, EachMessageGetsTheWidgetOfItsKindPlacedBySide) {
    GamePlayer::getInstance()->getProfile()["ID"] = 8;
    const ChatPlayer me(8, "Me", 0, 0, "", -1, 0, 0);
    const ChatPlayer other(52, "Bo", 0, 0, "", -1, 0, 0);
    ChatMessageData* complaint =
        ChatMessageData::createRegular(CHAT_CHANNEL_ADMIN, 3, 4, "spam", false, other, ChatPlayer(), 0, 0);
    // The quote is what turns a message in the admin channel into a complaint.
    complaint->setQuote(ChatMessageData::createData(CHAT_MESSAGE_REGULAR, VariantMap{{"Channel", 1}, {"ID", 6}}));
    ChatMessageData* ownComplaint =
        ChatMessageData::createRegular(CHAT_CHANNEL_ADMIN, 3, 5, "spam", false, me, ChatPlayer(), 0, 0);
    // Same quote, but sent by the local player. The expected kind is then ChatMessageFromPlayer,
    // so the sender outweighs the complaint when the class is chosen.
    ownComplaint->setQuote(complaint->getQuote());
    struct Case {
        ChatMessageData* message;
        const char* kind;
        ChatMessage::Alignment alignment;
    };
    // Own messages stand on the right, those of others on the left and server notices in the
    // centre. The private channel has its own class for either side.
    const Case cases[] = {
        {ChatMessageData::createServer(CHAT_CHANNEL_GLOBAL, 0, "notice", false), "ChatMessageServer",
         ChatMessage::ALIGN_CENTER},
        {ChatMessageData::createRegular(CHAT_CHANNEL_PRIVATE, 4, 1, "x", false, me, other, 0, 0),
         "ChatMessageFromPlayerPrivate", ChatMessage::ALIGN_RIGHT},
        {ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 2, "x", false, me, ChatPlayer(), 0, 0),
         "ChatMessageFromPlayer", ChatMessage::ALIGN_RIGHT},
        {ownComplaint, "ChatMessageFromPlayer", ChatMessage::ALIGN_RIGHT},
        {complaint, "ChatMessageComplaint", ChatMessage::ALIGN_LEFT},
        {ChatMessageData::createRegular(CHAT_CHANNEL_PRIVATE, 4, 3, "x", false, other, me, 0, 0), "ChatMessagePrivate",
         ChatMessage::ALIGN_LEFT},
        {ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 7, "x", false, other, ChatPlayer(), 0, 0),
         "ChatMessagePublic", ChatMessage::ALIGN_LEFT},
    };
    for (const Case& row : cases) {
        ChatMessage* widget = ChatScrollView::createChatMessageClassByData(row.message);
        ASSERT_NE(widget, nullptr) << row.kind;
        EXPECT_EQ(widget->getDescription(), row.kind);
        EXPECT_EQ(widget->getAlignment(), row.alignment) << row.kind;
        EXPECT_EQ(widget->getMessage(), row.message) << row.kind;
    }
    EXPECT_EQ(ChatScrollView::createChatMessageClassByData(nullptr), nullptr);
}

TEST_F(ChatScrollViewTest, PagingAsksForThePageOlderThanTheFirstMessageWithAnID) {
    GameServer::getInstance()->_loggedIn = true;
    // The notice comes first in the list but has no ID to page from, so the search must go past it
    // to message 40.
    list->addMessages({ChatMessageData::createServer(CHAT_CHANNEL_GLOBAL, 0, "notice", false), message(40)}, true);
    list->updateMessagesRequesting();
    EXPECT_EQ(ChatMessageCache::getInstance()->getRequestedLastMsgID(CHAT_CHANNEL_GLOBAL), 40);
    GameServer::getInstance()->_loggedIn = false;
}

TEST_F(ChatScrollViewTest, With500StoredMessagesPullingPastTheTopLoadsNothingMore) {
    GameServer::getInstance()->_loggedIn = true;
    // Static, so that the lambda can read it without a capture and the value is still there if the
    // clock is asked after the test.
    static int64_t seconds = 1700000000;
    // The source returns microseconds, hence the factor of 1000000.
    engine::Clock::setSource([] { return seconds * 1000000; });
    std::vector<ChatMessageData*> stored;
    for (int id = 1; id <= 500; ++id) {
        stored.push_back(message(id));
    }
    // Stores 1 to 499 and keeps the last one back, so that the limit can be reached with a single
    // message later. Message 600 is in the list alone: the limit counts the cache, while the
    // requested ID comes from the list.
    ChatMessageCache::getInstance()->addMessages(CHAT_CHANNEL_GLOBAL, {stored.begin(), stored.end() - 1}, true);
    list->addMessages({message(600)}, true);
    list->updateMessagesRequesting();
    EXPECT_EQ(ChatMessageCache::getInstance()->getRequestedLastMsgID(CHAT_CHANNEL_GLOBAL), 600) << "499 stored";

    // An empty answer finishes the first request, so that it is no longer pending when the list
    // asks again.
    ChatMessageCache::getInstance()->handleMessagesReceived(CHAT_CHANNEL_GLOBAL, VariantVector());
    ChatMessageCache::getInstance()->addMessages(CHAT_CHANNEL_GLOBAL, {stored.back()}, true);
    // Moves past the minimum gap between requests. Otherwise the gap could block the second
    // request and the limit would go untested.
    seconds += ChatMessageCache::kRequestGapSeconds + 1;
    LogCapture::expect("ChatScrollView::updateMessagesRequesting() -> chatMessageCache.getMessage(0).size > 500!");
    list->updateMessagesRequesting();
    // -1 means that no request is recorded: with exactly 500 stored the list does not ask again.
    EXPECT_EQ(ChatMessageCache::getInstance()->getRequestedLastMsgID(CHAT_CHANNEL_GLOBAL), -1);
    GameServer::getInstance()->_loggedIn = false;
}

TEST_F(ChatScrollViewTest, PositionAndSizeFollowTheSizeFactor) {
    list->setPosMinMax(engine::Vec2(0, 0), engine::Vec2(100, 200));
    list->setSizeMinMax(engine::Size(370, 80), engine::Size(510, 600));
    // Position and size are interpolated between minimum and maximum. At 0.5 the width is 370 +
    // 140 / 2 = 440 and the height 80 + 520 / 2 = 340.
    list->setKFactor(0.5f);
    EXPECT_EQ(list->getPosition(), engine::Vec2(50, 100));
    EXPECT_EQ(list->getContentSize().width, 440.0f);
    EXPECT_EQ(list->getContentSize().height, 340.0f);
}

// Local days by their number in a month, at noon UTC with the zone at UTC.
std::tm day(int dayOfDecember2024, int hour = 12, int minute = 0) {
    std::tm out{};
    engine::Clock::setZoneOffsetSource([](int64_t) { return 0; });
    // Day 1 adds nothing to the constant, hence the - 1. For example, day(4, 0, 1) is the constant
    // plus 3 * 86400 + 60 seconds.
    engine::Clock::localTime(1733011200 + (dayOfDecember2024 - 1) * 86400 + hour * 3600 + minute * 60, out);
    return out;
}

TEST_F(ChatScrollViewTest, SeparatorsOpenEachDayAndJoinTheDayAlreadyShown) {
    struct Case {
        const char* what;
        std::vector<std::tm> batch;
        bool atEnd;
        bool emptyList;
        std::tm first;
        std::tm last;
        bool dropFirst;
        // Indexes into the batch, each naming the message that gets a separator in front of it;
        // they are not positions in the list.
        std::vector<size_t> separators;
    };
    // An appended batch is compared with the last day shown, a prepended one with the first. Days
    // 1, 2, 2 put before day 2 need separators at 0 and 1, and the old first separator is dropped.
    // Days 1, 1 before day 2 end on another day, so the old one stays.
    const Case cases[] = {
        {"a first page", {day(3), day(3), day(4)}, true, true, {}, {}, false, {0, 2}},
        {"23:59 and 00:01 of the next day", {day(3, 23, 59), day(4, 0, 1)}, true, true, {}, {}, false, {0, 1}},
        {"append on the same day", {day(5, 18)}, true, false, day(1), day(5, 9), false, {}},
        {"append on a new day", {day(6), day(6)}, true, false, day(1), day(5), false, {0}},
        {"append over midnight", {day(5, 23, 59), day(6, 0, 1)}, true, false, day(1), day(5), false, {1}},
        {"prepend ending on the first separator's day",
         {day(1), day(2), day(2)},
         false,
         false,
         day(2),
         day(9),
         true,
         {0, 1}},
        {"prepend of older days", {day(1), day(1)}, false, false, day(2), day(9), false, {0}},
        {"nothing new", {}, true, false, day(1), day(2), false, {}},
    };
    for (const Case& row : cases) {
        // Null pointers stand for an empty list, in which case the first message of the batch gets
        // a separator without a comparison.
        const ChatScrollView::SeparatorPlan plan = ChatScrollView::planSeparators(
            row.batch, row.atEnd, row.emptyList ? nullptr : &row.first, row.emptyList ? nullptr : &row.last);
        EXPECT_EQ(plan.dropFirstItem, row.dropFirst) << row.what;
        EXPECT_EQ(plan.separatorsBefore, row.separators) << row.what;
    }
}

TEST_F(ChatScrollViewTest, TheContentIsAtLeastTheListsHeightAndItsPositionStaysWithinIt) {
    list->setSizeMinMax(engine::Size(370, 80), engine::Size(510, 600));
    list->setKFactor(1.0f);
    EXPECT_EQ(list->getContentSize(), engine::Size(510, 600));
    std::vector<ChatMessageData*> page;
    // Forty messages are enough to exceed the list's height of 600, which the assertion below
    // confirms before anything is scrolled.
    for (int id = 1; id <= 40; ++id) {
        page.push_back(message(id));
    }
    list->addMessages(page, true);
    const float height = list->getContentHeight();
    ASSERT_GT(height, 600.0f);
    EXPECT_EQ(list->getInnerContainerSize(), engine::Size(510, height));
    EXPECT_EQ(list->getInnerContainerPosition().y, 0.0f) << "the newest message in view";
    const ChatMessage* first = list->getItems().front();
    EXPECT_EQ(first->getPositionY(), height - first->getContentSize().height / 2.0f) << "stacked from the top";

    // The other end of the range: at 600 - height the top of the content meets the top of the
    // list, while 0 shows the bottom.
    list->setInnerContainerPosition(engine::Vec2(0, 600 - height));
    // The list shrinks to a height of 340, so the lowest allowed position becomes 340 - height.
    // The current 600 - height still lies between that and 0, and so must not change.
    list->setKFactor(0.5f);
    EXPECT_EQ(list->getInnerContainerPosition().y, 600 - height) << "a new size keeps the position";
    list->clearMessages();
    // The list itself is now 440 by 340, yet the empty content measures 510 by 600: its minimum
    // comes from the largest size of the list, not from the current one.
    EXPECT_EQ(list->getInnerContainerSize(), engine::Size(510, 600));
    EXPECT_EQ(list->getInnerContainerPosition().y, 0.0f) << "brought back inside the empty content";
}

} // namespace
