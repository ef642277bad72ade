// The player search through the fixture layout: when typing and return send the
// search, one search at a time with a stale reply dropped, the filters and the
// switch to the favourites.
#include "community/MenuProfileSearch.h"

#include "ProfileFixture.h"
#include "community/MenuProfileBookmarks.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The popup is opened once in SetUp() and shared with the helpers through search and box. Text can
// arrive in two ways: type() reports a change, while setting the box directly leaves the popup
// unaware until pressReturn().
class MenuProfileSearchTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // A skip raised in the base SetUp() only returns from that function, so it has to be
        // checked here before anything is opened.
        if (IsSkipped()) {
            return;
        }
        search = open(MenuProfileSearch::create());
        // A fatal failure in SetUp() keeps the test body from running, so the tests use search and
        // box without a null check.
        ASSERT_NE(search, nullptr);
        box = search->getEditBox();
    }

    static VariantMap row(int id, bool online) {
        return VariantMap{{"ID", id}, {"Name", "p" + std::to_string(id)}, {"Online", online}};
    }

    static VariantMap found(const VariantVector& rows) { return VariantMap{{"Result", 0}, {"Players", rows}}; }

    // Typing, as the keyboard reports it: the whole new text.
    void type(const std::string& text) {
        // The box is updated before the callback, so both the box and the reported text agree
        // whichever one the popup reads.
        box->setText(text);
        search->editBoxTextChanged(box, text);
    }

    // Return hands over only the box, so the text must be read from it.
    void pressReturn() { search->editBoxReturn(box); }

    std::string count() const { return text(search->getPsdScene(), "MEMBERS_COUNT"); }
    size_t rows() const { return search->getRowBox()->getChildrenCount(); }

    MenuProfileSearch* search = nullptr;
    engine::ui::EditBox* box = nullptr;
};

TEST_F(MenuProfileSearchTest, OpensAtOnceWithAnEmptyListAndTheBoxSetUp) {
    EXPECT_TRUE(search->isPresented());
    EXPECT_EQ(MenuProfileSearch::_instance, search);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(rows(), 0u);
    EXPECT_EQ(box->getMaxLength(), 18);
    EXPECT_EQ(box->getDelegate(), search);
    EXPECT_EQ(search->getRowBox()->getSpacing(), 10.0f);
}

TEST_F(MenuProfileSearchTest, TypingSendsOneSearchASecondAfterTheLastChange) {
    type("a");
    frames(15, 0.1f);
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 0u) << "one byte sends nothing";
    type("ab");
    frames(5, 0.1f);
    // The second change comes 0.5 s after the first and must restart the delay. At the check 0.9 s
    // later, 1.4 s have passed since "ab", so a delay that was not restarted would already have
    // sent it.
    type("abc");
    frames(9, 0.1f);
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 0u) << "0.9 s after the last change";
    frames(2, 0.1f);
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 1u);
    EXPECT_EQ(search->getFilterInFlight(), "abc");
    answer("requestPlayersByNameFilter", found({row(1, true), row(2, false)}));
    EXPECT_EQ(rows(), 2u);
    EXPECT_EQ(count(), "2");
    frames(20, 0.1f);
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 0u) << "only once";
}

TEST_F(MenuProfileSearchTest, ReturnSendsAtOnceAndTheSameFilterAgainSendsNothing) {
    // The minimum length holds for return as well: one byte sends nothing.
    box->setText("x");
    pressReturn();
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 0u);
    type("ned");
    pressReturn();
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 0u) << "already the filter, waiting for its delay";
    frames(11, 0.1f);
    ASSERT_EQ(waiting("requestPlayersByNameFilter"), 1u);
    answer("requestPlayersByNameFilter", found({row(1, true)}));

    // Set without a change report, so "nelson" is new to the popup when return arrives and goes
    // out without the delay.
    box->setText("nelson");
    pressReturn();
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 1u) << "at once";
    answer("requestPlayersByNameFilter", found({row(1, true)}));
    // Neither the delay nor return may repeat a filter that was already requested and answered.
    type("nelson");
    pressReturn();
    frames(15, 0.1f);
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 0u) << "the last requested filter";
}

TEST_F(MenuProfileSearchTest, TheOnlineFilterSurvivesANewResult) {
    box->setText("ab");
    pressReturn();
    answer("requestPlayersByNameFilter", found({row(1, true), row(2, false), row(3, true)}));
    // Players 1 and 3 are online, so two rows remain, and the label counts the rows shown rather
    // than those found.
    flip(search, "#toggle_online");
    EXPECT_EQ(rows(), 2u);
    EXPECT_EQ(count(), "2");
    box->setText("abc");
    pressReturn();
    answer("requestPlayersByNameFilter", found({row(4, false), row(5, true)}));
    EXPECT_TRUE(toggle(search, "#toggle_online")->getToggleState());
    EXPECT_FALSE(toggle(search, "#toggle_all")->getToggleState());
    ASSERT_EQ(rows(), 1u);
    EXPECT_NE(search->getRowBox()->getChildByTag(5), nullptr);
    // Player 4 was kept although hidden, so both rows come back without another search.
    flip(search, "#toggle_all");
    EXPECT_EQ(rows(), 2u);
}

TEST_F(MenuProfileSearchTest, ARefusedSearchLeavesTheList) {
    box->setText("ab");
    pressReturn();
    answer("requestPlayersByNameFilter", found({row(1, true)}));
    box->setText("abc");
    pressReturn();
    // A refusal keeps the row of the earlier search, unlike the favourites popup, which empties
    // its list.
    answer("requestPlayersByNameFilter", VariantMap{{"Result", 2}});
    EXPECT_EQ(rows(), 1u);
}

TEST_F(MenuProfileSearchTest, AFilterEnteredWhileASearchIsOutIsSentAfterItsReplyWhichIsDropped) {
    box->setText("dr");
    pressReturn();
    ASSERT_EQ(waiting("requestPlayersByNameFilter"), 1u);
    box->setText("drake");
    pressReturn();
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 1u) << "one search at a time";
    // Two values are kept apart: the filter wanted now and the one the pending request was sent
    // with. When they differ as the reply arrives, the reply is dropped and the wanted filter is
    // sent.
    EXPECT_EQ(search->getFilter(), "drake");
    EXPECT_EQ(search->getFilterInFlight(), "dr");

    answer("requestPlayersByNameFilter", found({row(1, true), row(2, true), row(3, true)}));
    EXPECT_EQ(rows(), 0u) << "the reply to the old filter is dropped";
    ASSERT_EQ(waiting("requestPlayersByNameFilter"), 1u) << "the newest filter goes out";
    EXPECT_EQ(search->getFilterInFlight(), "drake");
    answer("requestPlayersByNameFilter", found({row(7, true)}));
    ASSERT_EQ(rows(), 1u);
    EXPECT_NE(search->getRowBox()->getChildByTag(7), nullptr);
    EXPECT_EQ(waiting("requestPlayersByNameFilter"), 0u);
}

TEST_F(MenuProfileSearchTest, TypingDoesNotStopTheSlide) {
    type("abc");
    frames(1, 0.1f);
    // The slide is an action on the scene node, so restarting the typing delay must not stop the
    // actions running there.
    EXPECT_NE(search->getPsdScene()->getNumberOfRunningActions(), 0u) << "the slide in still runs";
}

TEST_F(MenuProfileSearchTest, TheBadgeFollowsTheFavouritesAndTheButtonSwitches) {
    auto* badge = dynamic_cast<ButtonSimple*>(node(search, "#button_bookmarks"));
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->labelNumberLimit);
    VariantVector many;
    for (int id = 1; id <= 12; ++id) {
        many.push_back(Variant(id));
    }
    player()->getProfile()["FavoritePlayers"] = many;
    // Nothing tells the popup about the new list; 1.1 s of frames let it notice the twelve
    // favourites by itself.
    frames(11, 0.1f);
    EXPECT_EQ(badge->getLabelNumber(), 12);
    tap(search, "#button_bookmarks");
    EXPECT_TRUE(search->isClosing());
    ASSERT_NE(MenuProfileBookmarks::_instance, nullptr);
    // The favourites popup sends its own request as soon as it opens, here for the twelve IDs.
    EXPECT_EQ(waiting("requestPlayersByIDs"), 1u);
}

} // namespace
