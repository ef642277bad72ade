// The fleet search and the fleet bookmark list on the wire: a player without
// bookmarks asks for no fleet, typed text goes out once a second after the last
// change, and a fleet bookmarked meanwhile is asked for by its id.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "ProfileLayouts.h"

#include "engine/Director.h"
#include "engine/UIEditBox.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuFleetBookmarks.h"
#include "fleets/MenuFleetSearch.h"
#include "fleets/WofManager.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Steps the clock by hand to test when the fleet lists send their requests. SetUp installs the
// layouts and logs in, open() puts a popup on the topmost node so that it runs, and step() moves
// time on. The tests read requests() before and after the delay, to see both that nothing goes out
// early and what goes out in the end.
class MenuFleetSearchRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        installProfileLayouts(package.path());
        logIn();
    }

    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    // Hands the popup back even when it is null, so the caller can stop with its own assertion.
    template <typename Popup> Popup* open(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) {
            logic->getTopmost()->addChild(popup, MenuFleetList::kPopupZ);
        }
        return popup;
    }
};

TEST_F(MenuFleetSearchRoundTripTest, WithoutBookmarksTheListAsksForNoFleetAndThenForABookmarkedOne) {
    MenuFleetBookmarks* list = open(MenuFleetBookmarks::create());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(requests(),
              (Lines{R"(cmd_profile room=none {clanIDs: SFS_ARRAY [], cmd: UTF_STRING "requestClansByIDs"})"}));
    // Added behind the open list's back: no call tells the popup, which has to notice the new
    // bookmark by itself.
    player->getClanManager()->getFavoriteClans().push_back(Variant(12));
    // Twelve steps of 0.1 s make 1.2 s, enough to pass a one-second interval.
    for (int i = 0; i < 12; ++i) {
        step(0.1f);
    }
    EXPECT_EQ(requests(),
              (Lines{R"(cmd_profile room=none {clanIDs: SFS_ARRAY [INT 12], cmd: UTF_STRING "requestClansByIDs"})"}));
}

TEST_F(MenuFleetSearchRoundTripTest, TypedTextGoesOutOnceASecondAfterTheLastChange) {
    MenuFleetSearch* search = open(MenuFleetSearch::create());
    ASSERT_NE(search, nullptr);
    engine::ui::EditBox* box = search->getEditBox();
    for (const char* text : {"i", "ir", "iro", "iron"}) {
        box->setText(text);
        // The box's text and the change notice are given separately, as the test calls the
        // listener itself.
        search->editBoxTextChanged(box, text);
        step(0.2f);
    }
    // The four changes fall at 0, 0.2, 0.4 and 0.6 s, and it is now 0.8 s, just 0.2 s after the
    // last one.
    EXPECT_TRUE(requests().empty());
    // Another 1.2 s brings the time since "iron" to 1.4 s. One request is expected, with the full
    // text and none of the shorter ones.
    for (int i = 0; i < 6; ++i) {
        step(0.2f);
    }
    EXPECT_EQ(
        requests(),
        (Lines{
            R"(cmd_profile room=none {cmd: UTF_STRING "requestClansByNameFilter", nameFilter: UTF_STRING "iron"})"}));
}

} // namespace
