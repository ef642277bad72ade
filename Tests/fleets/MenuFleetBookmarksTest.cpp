// The fleet bookmark list through the fixture layout: hidden until the reply, the
// entries in the reply's order and the bookmark count, a refused reply, the check
// every second that follows a bookmark removed in a fleet popup opened from the list,
// and the switch to the search.
#include "fleets/MenuFleetBookmarks.h"

#include "FleetListFixture.h"
#include "fleets/MenuFleetSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Replies are fed in by hand, so a test decides when the list leaves its hidden state and can
// count the requests still waiting for an answer.
class MenuFleetBookmarksTest : public FleetListFixture {
protected:
    static std::string count(MenuFleetBookmarks* list) { return text(list->getPsdScene(), "NUMBER_BOOKMARKS"); }

    // The log line is announced before the reply is delivered, because handling the reply writes
    // it. The number is that of the entries listed, which may be lower than the bookmarks asked
    // for.
    static void answerBookmarks(const VariantMap& reply, size_t shown) {
        LogCapture::expect("updateBookmarks() -> " + std::to_string(shown));
        answer("requestClansByIDs", reply);
    }
};

TEST_F(MenuFleetBookmarksTest, ListsTheBookmarksOnceTheReplyArrives) {
    bookmarks({8, 3, 5});
    MenuFleetBookmarks* list = openList(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(MenuFleetBookmarks::_instance, list);
    EXPECT_FALSE(list->isPresented()) << "hidden until the reply";
    EXPECT_EQ(list->getRequestedCount(), 3);
    answerBookmarks(found({3, 5, 8}), 3);
    EXPECT_TRUE(list->isPresented());
    EXPECT_EQ(count(list), "3/20");
    EXPECT_EQ(entryIDs(list), (std::vector<int>{3, 5, 8})) << "in the reply's order";
    EXPECT_EQ(list->getEntryBox()->getSpacing(), 10.0f);
    // Entries are tagged with the fleet ID, while the number shown is the position in the list:
    // fleet 8 comes third, so it reads 3.
    EXPECT_EQ(text(list->getEntryBox()->getChildByTag(8), "FLEET_NUMBER"), "3");
}

TEST_F(MenuFleetBookmarksTest, WithoutBookmarksItAsksForNoFleetAndShowsZero) {
    MenuFleetBookmarks* list = openList(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    // A request goes out even for zero bookmarks; its reply is what presents the list.
    EXPECT_EQ(list->getRequestedCount(), 0);
    answerBookmarks(found({}), 0);
    EXPECT_TRUE(list->isPresented());
    EXPECT_EQ(count(list), "0/20");
    EXPECT_TRUE(entryIDs(list).empty());
}

TEST_F(MenuFleetBookmarksTest, ARefusedReplyShowsAnEmptyListAndStillSlidesIn) {
    bookmarks({3});
    MenuFleetBookmarks* list = openList(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    VariantMap refused = found({3});
    // The reply still carries fleet 3, so an empty list proves that a non-zero Result is honoured
    // before the fleets are read.
    refused["Result"] = 1;
    answerBookmarks(refused, 0);
    EXPECT_TRUE(list->isPresented());
    EXPECT_TRUE(entryIDs(list).empty());
    EXPECT_EQ(count(list), "1/20") << "the bookmarks asked for";
}

TEST_F(MenuFleetBookmarksTest, ABookmarkRemovedInAFleetPopupOpenedFromTheListRebuildsItWithinASecond) {
    bookmarks({4, 5});
    MenuFleetBookmarks* list = openList(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    answerBookmarks(found({4, 5}), 2);
    // Three frames of half a second pass the one-second check at least once, with the bookmarks
    // unchanged.
    frames(3, 0.5f);
    EXPECT_EQ(waiting("requestClansByIDs"), 0u) << "nothing changed";

    tap(list->getEntryBox()->getChildByTag(4));
    MenuFleet* popup = MenuFleet::_instance;
    ASSERT_NE(popup, nullptr);
    answerClanInfo(fleet(4));
    flip(node(popup, "#toggle_bookmark"));
    ASSERT_FALSE(clans()->isFavoriteClan(4));
    EXPECT_FALSE(list->isClosing()) << "the list stays open under the fleet";

    // 1.2 seconds cover one check, so exactly one new request is waiting, now for the single
    // remaining fleet.
    frames(3, 0.4f);
    ASSERT_EQ(waiting("requestClansByIDs"), 1u);
    EXPECT_EQ(list->getRequestedCount(), 1);
    answerBookmarks(found({5}), 1);
    EXPECT_EQ(entryIDs(list), (std::vector<int>{5}));
    EXPECT_EQ(count(list), "1/20");
}

// The check has to compare the bookmarks with what was asked for, not with what was listed. Here
// two were asked for and one came back; comparing 2 with 1 would send a new request at every check
// for as long as the list is open.
TEST_F(MenuFleetBookmarksTest, AReplyMissingAFleetDoesNotAskEverySecond) {
    bookmarks({3, 9});
    MenuFleetBookmarks* list = openList(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    answerBookmarks(found({3}), 1);
    EXPECT_EQ(count(list), "2/20");
    frames(4, 1.0f);
    EXPECT_EQ(waiting("requestClansByIDs"), 0u);
}

TEST_F(MenuFleetBookmarksTest, TheSearchButtonSwitchesToTheSearch) {
    MenuFleetBookmarks* list = openList(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    tap(list->getPsdScene()->getChildByNameRecursive("#button_search"));
    EXPECT_TRUE(list->isClosing());
    ASSERT_NE(MenuFleetSearch::_instance, nullptr);
    EXPECT_EQ(MenuFleetSearch::_instance->getParent(), GameLogic::getInstance()->getTopmost());
    // The search takes the same parent and depth as a list popup, so it lies at the usual height
    // above the scene while the bookmarks close.
    EXPECT_EQ(MenuFleetSearch::_instance->getLocalZOrder(), MenuFleetList::kPopupZ);
}

TEST_F(MenuFleetBookmarksTest, AClosedListStopsAskingAndDropsItsReply) {
    bookmarks({3});
    MenuFleetBookmarks* list = openList(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    list->removeFromParent();
    // Emptying the pool drops references still held there, so the list is really destroyed and its
    // _instance pointer reset before the checks.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(MenuFleetBookmarks::_instance, nullptr);
    EXPECT_EQ(waiting("requestClansByIDs"), 0u);
    // The bookmarks now differ from those requested, so a check that outlived the list would show
    // up as a waiting request.
    bookmarks({3, 4});
    frames(3, 1.0f);
    EXPECT_EQ(waiting("requestClansByIDs"), 0u);
}

} // namespace
