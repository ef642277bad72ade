// The fleet search through the fixture layout: when typing and return send the
// search, one search at a time with a stale reply dropped, the entries and what a tap
// on one opens, a refused search, the bookmark badge and the switch to the bookmarks,
// and a join in a fleet popup closing the search.
#include "fleets/MenuFleetSearch.h"

#include "FleetListFixture.h"
#include "engine/UIEditBox.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleetBookmarks.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuMemberClanIcon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every test starts with a freshly opened search. Server answers are played by hand and time moves
// only through frames(), so a test decides whether the reply or the delay comes first.
class MenuFleetSearchTest : public FleetListFixture {
protected:
    void SetUp() override {
        FleetListFixture::SetUp();
        // A skip in the base class leaves only the base SetUp, so it has to be asked for here.
        // Without the return the search would be opened in a fixture that isn't set up.
        if (IsSkipped()) {
            return;
        }
        search = openList(MenuFleetSearch::create());
        // A fatal failure here ends SetUp before the edit box is read through a null pointer, and
        // the test body then doesn't run.
        ASSERT_NE(search, nullptr);
        box = search->getEditBox();
    }

    // Typing, as the keyboard reports it: the whole new text.
    void type(const std::string& text) {
        // The box gets the text first and the delegate is then called by hand, so the box and the
        // reported text agree.
        box->setText(text);
        search->editBoxTextChanged(box, text);
    }

    void pressReturn(const std::string& text) {
        // The return callback passes no text, only the box, so the box must hold the text before
        // the call.
        box->setText(text);
        search->editBoxReturn(box);
    }

    // The search for `filter` answered with the fleets `ids`.
    void searchFor(const std::string& filter, const std::vector<int>& ids) {
        // Works only if the filter can go out at once: at least two bytes long, different from the
        // last one requested, and with no other search out. Otherwise the check of the filter in
        // flight fails.
        pressReturn(filter);
        EXPECT_EQ(search->getFilterInFlight(), filter);
        LogCapture::expect("handleClansByNameFilterReceived() -> 0");
        answer("requestClansByNameFilter", found(ids));
    }

    // The entries have labels of the same name, so the popup's own node is looked up through
    // listNode() first.
    std::string count() const { return text(listNode(search, "MEMBERS_COUNT"), "MEMBERS_COUNT"); }

    MenuFleetSearch* search = nullptr;
    engine::ui::EditBox* box = nullptr;
};

TEST_F(MenuFleetSearchTest, OpensAtOnceWithAnEmptyListAndTheBoxSetUp) {
    EXPECT_TRUE(search->isPresented());
    EXPECT_EQ(MenuFleetSearch::_instance, search);
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(entryIDs(search).empty());
    EXPECT_EQ(box->getMaxLength(), 18);
    EXPECT_EQ(box->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getDelegate(), search);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u);
}

TEST_F(MenuFleetSearchTest, TypingSendsOneSearchASecondAfterTheLastChange) {
    // A single byte is below the minimum, so even 1.5 seconds of waiting send nothing.
    type("a");
    frames(15, 0.1f);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "one byte sends nothing";
    type("ab");
    frames(5, 0.1f);
    // Half a second after "ab" the text changes again, which starts the delay anew. After nine
    // more frames 1.4 seconds have passed since "ab" but only 0.9 since "abc", so nothing may be
    // out yet.
    type("abc");
    frames(9, 0.1f);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "0.9 s after the last change";
    // Two more frames make 1.1 seconds since the last change. Checking at 0.9 and 1.1 stays clear
    // of rounding in the added steps of 0.1.
    frames(2, 0.1f);
    ASSERT_EQ(waiting("requestClansByNameFilter"), 1u);
    EXPECT_EQ(search->getFilterInFlight(), "abc");
    LogCapture::expect("handleClansByNameFilterReceived() -> 0");
    answer("requestClansByNameFilter", found({5, 3, 8}));
    EXPECT_EQ(entryIDs(search), (std::vector<int>{5, 3, 8})) << "in the server's order";
    EXPECT_EQ(count(), "3");
    EXPECT_EQ(search->getShownCount(), 3);
    frames(20, 0.1f);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "only once";
}

TEST_F(MenuFleetSearchTest, ReturnSendsAtOnceAndTheLastFilterAgainSendsNothing) {
    pressReturn("x");
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "one byte";
    searchFor("iron", {4});
    // A filter equal to the last requested one is skipped on both ways in, by return and by
    // typing, even though its reply has long arrived.
    pressReturn("iron");
    type("iron");
    frames(15, 0.1f);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "the last requested filter";
    // Typing already made "iro" the current filter and started its delay. Return then finds
    // nothing new and doesn't shorten the wait, so the search goes out after the full second.
    type("iro");
    pressReturn("iro");
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "already the filter, waiting for its delay";
    frames(11, 0.1f);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 1u);
}

TEST_F(MenuFleetSearchTest, AFilterEnteredWhileASearchIsOutIsSentAfterItsReplyWhichIsDropped) {
    pressReturn("ir");
    ASSERT_EQ(waiting("requestClansByNameFilter"), 1u);
    // The new filter is remembered but not sent. From here the wanted filter, "iron", and the one
    // in flight, "ir", differ, and that difference is how the reply is known to be stale.
    pressReturn("iron");
    EXPECT_EQ(waiting("requestClansByNameFilter"), 1u) << "one search at a time";
    EXPECT_EQ(search->getFilter(), "iron");
    EXPECT_EQ(search->getFilterInFlight(), "ir");

    LogCapture::expect("handleClansByNameFilterReceived() -> 0");
    answer("requestClansByNameFilter", found({1, 2, 3}));
    EXPECT_TRUE(entryIDs(search).empty()) << "the reply to the old filter is dropped";
    // No frame runs between the reply and this check: the waiting filter is sent from the reply's
    // handling, without another delay.
    ASSERT_EQ(waiting("requestClansByNameFilter"), 1u) << "the newest filter goes out";
    EXPECT_EQ(search->getFilterInFlight(), "iron");
    answer("requestClansByNameFilter", found({7}));
    EXPECT_EQ(entryIDs(search), (std::vector<int>{7}));
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u);
}

TEST_F(MenuFleetSearchTest, ARefusedSearchKeepsTheListAndAMissingListCountsAsEmpty) {
    searchFor("ab", {1, 2});
    LogCapture::expect("handleClansByNameFilterReceived() -> 2");
    pressReturn("abc");
    // The refusal carries a fleet list on purpose. Fleet 9 must not appear, because a result other
    // than 0 means the list isn't read at all.
    answer("requestClansByNameFilter", VariantMap{{"Result", 2}, {"Clans", found({9}).at("Clans")}});
    EXPECT_EQ(entryIDs(search), (std::vector<int>{1, 2}));
    EXPECT_EQ(count(), "2");

    pressReturn("abcd");
    // Success without a list is different from a refusal: it counts as no fleets found and clears
    // the old entries.
    answer("requestClansByNameFilter", VariantMap{{"Result", 0}});
    EXPECT_TRUE(entryIDs(search).empty());
    EXPECT_EQ(count(), "0");
}

TEST_F(MenuFleetSearchTest, AnEntryShowsTheFleetAndOpensItsPopupWhileTheListStays) {
    // Fleet 4 differs from the plain summary in type, members and rating, and it is sent second.
    // Its number therefore shows as 2: entries are numbered from 1 in the server's order, not by
    // fleet ID.
    VariantMap invited = summary(4);
    invited["Type"] = 1;
    invited["MembersCount"] = 12;
    invited["Rating"] = 1750;
    pressReturn("fleet");
    LogCapture::expect("handleClansByNameFilterReceived() -> 0");
    answer("requestClansByNameFilter",
           VariantMap{{"Result", 0}, {"Clans", VariantVector{Variant(summary(6)), Variant(invited)}}});
    // An entry's tag is its fleet ID, so the lookup doesn't depend on the position in the list.
    engine::Node* entry = search->getEntryBox()->getChildByTag(4);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(text(entry, "FLEET_NUMBER"), "2");
    EXPECT_EQ(text(entry, "FLEETNAME"), "Fleet 4");
    EXPECT_EQ(text(entry, "FLEETNAMESHORT"), "F4");
    EXPECT_EQ(text(entry, "FLEETTYPE"), LocalizationSystem::getInstance()->getLocalizedString("LS_CLAN_TYPE_INVITE"));
    EXPECT_EQ(text(entry, "FLEETRATING"), "1750");
    EXPECT_EQ(text(entry, "MEMBERS_COUNT"), "12/50");
    engine::Node* holder = Helper::findNodeByName(entry, "FLEETICON");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* emblem = dynamic_cast<MenuMemberClanIcon*>(holder->getChildren().front());
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->getEmblemID(), 3);
    EXPECT_EQ(text(search->getEntryBox()->getChildByTag(6), "FLEET_NUMBER"), "1");
    EXPECT_EQ(count(), "2") << "the popup's count, not an entry's";

    tap(entry);
    ASSERT_NE(MenuFleet::_instance, nullptr);
    EXPECT_EQ(MenuFleet::_instance->getParent(), GameLogic::getInstance()->getTopmost());
    EXPECT_EQ(MenuFleet::_instance->getLocalZOrder(), MenuFleet::kPopupZ);
    // The popup opens at once and asks for the fleet's data. It has the fleet only after this
    // answer.
    answerClanInfo(fleet(4));
    EXPECT_EQ(MenuFleet::_instance->getClanID(), 4);
    EXPECT_FALSE(search->isClosing());
}

TEST_F(MenuFleetSearchTest, AnEntryWithoutAFleetIDOpensNothing) {
    VariantMap nameless = summary(0);
    pressReturn("zero");
    LogCapture::expect("handleClansByNameFilterReceived() -> 0");
    answer("requestClansByNameFilter", VariantMap{{"Result", 0}, {"Clans", VariantVector{Variant(nameless)}}});
    ASSERT_EQ(entryIDs(search), (std::vector<int>{0}));
    // Fleet ID 0 is still listed, but a tap on it must stop before a popup is made or a request
    // sent.
    tap(search->getEntryBox()->getChildren().front());
    EXPECT_EQ(MenuFleet::_instance, nullptr);
    EXPECT_EQ(waiting("requestClanInfo"), 0u);
}

TEST_F(MenuFleetSearchTest, TypingDoesNotStopTheSlide) {
    type("abc");
    // One short frame keeps the slide unfinished. Starting the typing delay must leave the other
    // running actions of the scene alone, or the popup would stop halfway in.
    frames(1, 0.1f);
    EXPECT_NE(search->getPsdScene()->getNumberOfRunningActions(), 0u) << "the slide in still runs";
}

TEST_F(MenuFleetSearchTest, TheBadgeFollowsTheBookmarksAndTheButtonSwitches) {
    auto* badge = dynamic_cast<ButtonSimple*>(listNode(search, "#button_bookmarks"));
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->labelNumberLimit);
    EXPECT_EQ(badge->getLabelNumber(), 0);
    bookmarks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The badge is read only after 1.1 seconds of frames, which gives it time to follow the new
    // bookmarks. With its number limit off it shows 12 as it is.
    frames(11, 0.1f);
    EXPECT_EQ(badge->getLabelNumber(), 12) << "in full";

    tap(listNode(search, "#button_bookmarks"));
    EXPECT_TRUE(search->isClosing());
    ASSERT_NE(MenuFleetBookmarks::_instance, nullptr);
    EXPECT_EQ(MenuFleetBookmarks::_instance->getParent(), GameLogic::getInstance()->getTopmost());
    EXPECT_EQ(waiting("requestClansByIDs"), 1u);
}

TEST_F(MenuFleetSearchTest, AJoinInAFleetPopupOpenedFromTheSearchClosesTheSearch) {
    searchFor("open", {4});
    tap(search->getEntryBox()->getChildByTag(4));
    MenuFleet* popup = MenuFleet::_instance;
    ASSERT_NE(popup, nullptr);
    answerClanInfo(fleet(4));
    tap(popup, "#button_join");
    // The reply to the join lists the player as an Ensign of fleet 4, so the popup now shows his
    // own fleet and the search behind it has no more use.
    reply("clanJoin",
          VariantMap{{"result", 0}, {"clan", fleet(4, {member(kPlayerID, CLAN_ROLE_ENSIGN)})}, {"clanRole", 1}});
    // A closed menu is deleted only when the pool lets go of it, and _instance turns null at that
    // point. Without the clear the check could still find the old pointer.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(MenuFleetSearch::_instance, nullptr);
    EXPECT_TRUE(popup->isOwnClan());
}

TEST_F(MenuFleetSearchTest, AClosedSearchLeavesNoRequestBehind) {
    pressReturn("late");
    ASSERT_EQ(waiting("requestClansByNameFilter"), 1u);
    // Leaves two things pending at the moment of removal: a request already out and a typing delay
    // for the next filter.
    type("later");
    search->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(MenuFleetSearch::_instance, nullptr);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "its reply is dropped";
    // Runs past the one second delay, so a delay that had outlived the search would show up here
    // as a new request.
    frames(15, 0.1f);
    EXPECT_EQ(waiting("requestClansByNameFilter"), 0u) << "and its delay went with it";
}

} // namespace
