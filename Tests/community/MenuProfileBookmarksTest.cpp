// The favourites popup through the fixture layout: hidden until the reply, the rows
// and the two filters, the count label, the check every second and the switch to the
// search.
#include "community/MenuProfileBookmarks.h"

#include "ProfileFixture.h"
#include "community/MenuProfileSearch.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

namespace {

// The helpers build reply maps in the shape the popup reads, and they set the account's own
// favourites list. A test first fixes the favourites, then opens the popup, then hands it a reply
// through answer(), because the popup stays hidden until that reply.
class MenuProfileBookmarksTest : public ProfileFixture {
protected:
    // The values derive from the ID, so a label filled from the wrong field shows up: ID 3 gives a
    // rating of 30 and a royal rating of 3. A ClanID of 0 means no fleet although ClanName is
    // still filled, so the fleet mark has to follow the ID and not the name.
    static VariantMap row(int id, bool online, int clanID = 0) {
        return VariantMap{{"ID", id},           {"Name", "p" + std::to_string(id)},
                          {"Online", online},   {"Rating", 10 * id},
                          {"RatingRoyal", id},  {"ClanID", clanID},
                          {"ClanName", "Fleet"}};
    }

    static VariantMap players(const VariantVector& rows) { return VariantMap{{"Result", 0}, {"Players", rows}}; }

    // Replaces the list in the local account's profile without telling the popup. Called before
    // opening, it sets what is asked for; called later, it is the change the popup must notice by
    // itself.
    void favourites(const std::vector<int>& ids) {
        VariantVector list;
        for (int id : ids) {
            list.push_back(Variant(id));
        }
        player()->getProfile()["FavoritePlayers"] = list;
    }

    static std::string count(MenuPopupPsd* popup) { return text(popup->getPsdScene(), "MEMBERS_COUNT"); }
};

TEST_F(MenuProfileBookmarksTest, ListsTheFavouritesOnceTheReplyArrives) {
    favourites({3, 4, 5});
    MenuProfileBookmarks* popup = open(MenuProfileBookmarks::create());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isPresented());
    // The first number counts listed rows, not stored favourites: three are stored, yet it reads 0
    // until the reply.
    EXPECT_EQ(count(popup), "0/20");
    EXPECT_EQ(popup->getRowBox()->getChildrenCount(), 0u);
    answer("requestPlayersByIDs", players({row(3, true, 8), row(4, false), row(5, true)}));
    EXPECT_TRUE(popup->isPresented());
    EXPECT_EQ(count(popup), "3/20");
    ASSERT_EQ(popup->getRowBox()->getChildrenCount(), 3u);
    EXPECT_TRUE(toggle(popup, "#toggle_all")->getToggleState());
    EXPECT_FALSE(toggle(popup, "#toggle_online")->getToggleState());

    // No new reply is given here, so the filter must work on the rows already received: of 3, 4
    // and 5 only 4 is offline, which leaves two.
    flip(popup, "#toggle_online");
    EXPECT_EQ(count(popup), "2/20");
    ASSERT_EQ(popup->getRowBox()->getChildrenCount(), 2u);
    EXPECT_TRUE(toggle(popup, "#toggle_online")->getToggleState());
    EXPECT_FALSE(toggle(popup, "#toggle_all")->getToggleState());
}

TEST_F(MenuProfileBookmarksTest, ARowShowsThePlayerAndOpensTheProfile) {
    favourites({3, 4});
    MenuProfileBookmarks* popup = open(MenuProfileBookmarks::create());
    ASSERT_NE(popup, nullptr);
    VariantMap staff = row(3, true, 8);
    staff["Status"] = 1;
    answer("requestPlayersByIDs", players({staff, row(4, false)}));
    ASSERT_EQ(popup->getRowBox()->getChildrenCount(), 2u);
    // Rows carry the player ID as their tag, which is how a test finds one without relying on its
    // position.
    engine::Node* first = popup->getRowBox()->getChildByTag(3);
    engine::Node* second = popup->getRowBox()->getChildByTag(4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(first, "NAME"), "p3");
    EXPECT_EQ(text(first, "NUMBER_RATING"), "30");
    EXPECT_EQ(text(first, "NUMBER_ROYAL"), "3");
    EXPECT_EQ(text(first, "FLEETNAME"), "Fleet");
    // The two players are opposites in staff level, fleet and online state, so both outcomes of
    // the four marks are covered.
    const struct {
        engine::Node* row;
        const char* name;
        bool visible;
    } marks[] = {{first, "ADMIN_MARK", true}, {first, "FLEET", true},        {first, "ONLINE", true},
                 {first, "OFFLINE", false},   {second, "ADMIN_MARK", false}, {second, "FLEET", false},
                 {second, "ONLINE", false},   {second, "OFFLINE", true}};
    for (const auto& mark : marks) {
        EXPECT_EQ(Helper::getChildByNameRecursive(mark.row, mark.name)->isVisible(), mark.visible)
            << mark.row->getTag() << " " << mark.name;
    }
    auto* name = dynamic_cast<engine::Label*>(Helper::getChildByNameRecursive(second, "NAME"));
    EXPECT_NE(name->getTextColor(), engine::Color4B(255, 255, 255, 255)) << "neither staff nor paid: grey";

    tap(second);
    ASSERT_NE(MenuProfile::_instance, nullptr);
    EXPECT_EQ(MenuProfile::_instance->getPlayerID(), 4);
    EXPECT_EQ(MenuProfile::_instance->getParent(), GameLogic::getInstance()->getTopmost());
    EXPECT_FALSE(popup->isClosing()) << "the list stays open";
}

TEST_F(MenuProfileBookmarksTest, ARefusedReplyShowsAnEmptyList) {
    favourites({3});
    MenuProfileBookmarks* popup = open(MenuProfileBookmarks::create());
    ASSERT_NE(popup, nullptr);
    // The refused reply still contains a player, so an empty list shows that Result decides and
    // not the presence of Players.
    answer("requestPlayersByIDs", VariantMap{{"Result", 1}, {"Players", VariantVector{Variant(row(3, true))}}});
    EXPECT_TRUE(popup->isPresented());
    EXPECT_EQ(count(popup), "0/20");
    EXPECT_EQ(popup->getRowBox()->getChildrenCount(), 0u);
}

TEST_F(MenuProfileBookmarksTest, AChangedFavouritesCountAsksAgainWithinASecond) {
    favourites({3});
    MenuProfileBookmarks* popup = open(MenuProfileBookmarks::create());
    ASSERT_NE(popup, nullptr);
    answer("requestPlayersByIDs", players({row(3, true)}));
    // Leaves the default filter on purpose, so that the return to every player after the new reply
    // can be seen.
    flip(popup, "#toggle_online");
    // Three frames of 0.5 s make 1.5 s, enough for the check that runs every second to come round.
    frames(3, 0.5f);
    EXPECT_EQ(waiting("requestPlayersByIDs"), 0u) << "nothing changed";

    favourites({3, 6});
    frames(3, 0.5f);
    EXPECT_EQ(waiting("requestPlayersByIDs"), 1u);
    // The count remembered is that of the last request, now 2, and the next check compares against
    // it.
    EXPECT_EQ(popup->getRequestedCount(), 2);
    answer("requestPlayersByIDs", players({row(3, true), row(6, false)}));
    EXPECT_EQ(count(popup), "2/20");
    EXPECT_TRUE(toggle(popup, "#toggle_all")->getToggleState()) << "back to every player";
}

TEST_F(MenuProfileBookmarksTest, AReplyMissingAPlayerDoesNotAskEverySecond) {
    // Two IDs are asked for and one comes back. The check must compare the favourites with the
    // requested count, 2 against 2; compared with the single row received, it would ask again
    // every second.
    favourites({3, 9});
    MenuProfileBookmarks* popup = open(MenuProfileBookmarks::create());
    ASSERT_NE(popup, nullptr);
    answer("requestPlayersByIDs", players({row(3, true)}));
    EXPECT_EQ(count(popup), "1/20");
    frames(4, 1.0f);
    EXPECT_EQ(waiting("requestPlayersByIDs"), 0u);
}

TEST_F(MenuProfileBookmarksTest, TheSearchButtonSwitchesToTheSearch) {
    MenuProfileBookmarks* popup = open(MenuProfileBookmarks::create());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MenuProfileBookmarks::_instance, popup);
    // The request has had no reply yet, so the switch must work while the list is still waiting.
    tap(popup, "#button_search");
    EXPECT_TRUE(popup->isClosing());
    ASSERT_NE(MenuProfileSearch::_instance, nullptr);
    EXPECT_EQ(MenuProfileSearch::_instance->getParent(), GameLogic::getInstance()->getTopmost());
}

} // namespace
