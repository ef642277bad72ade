// The ratings popup through the fixture layout: its five pages and their toggles, the
// rows of the player lists with their "..." gaps and tree icons, the fleet rows of the
// leagues, the reward rows, the season clock, one request per page, and the rows'
// taps that open a profile or a fleet.
#include "community/MenuRating.h"

#include "FixtureLayouts.h"
#include "ProfileFixture.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleet.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Times in these tests are in seconds.
constexpr int kHour = 3600;

// A page's request waits under its command name: waiting() counts such requests and answer() gives
// one its reply. Tests can therefore look at a page before its data arrives, after it, or with no
// reply at all.
class MenuRatingTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Must come before a popup is created, since the tests find its pages, lists and toggles
        // by the node names in this layout.
        installFixtureLayouts(package.path(), {"menu_rating"});
        // The rows' avatars and fleet emblems have no pictures here.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(avatar|clanmark)_[0-9]+\.png\])"));
        // The league pages read their reward constants, which this world sets only where a test does.
        LogCapture::expect(std::regex(R"(Config::get\((Expert|Master)SeasonRewardTop(1|2|3|45)\) -> key not found)"));
    }

    // Builds one row of a player reply. "ID" carries the place, not the player; the player is
    // "PlayerID", which defaults to 100 + place. Place 10 thus becomes player 110, so a mix-up of
    // the two shows in a test.
    static Variant playerEntry(int place, int rating, int playerID = 0) {
        return Variant(VariantMap{{"ID", place},
                                  {"PlayerID", playerID == 0 ? 100 + place : playerID},
                                  {"Name", "P" + std::to_string(place)},
                                  {"Icon", 1},
                                  {"Paid", 0},
                                  {"ClanName", "Fleet of " + std::to_string(place)},
                                  {"Rating", rating}});
    }

    // Turns a list of places into reply entries that all have a rating of 10. A negative number
    // gives a plain string instead of a map, to feed the popup a malformed entry.
    static VariantVector places(std::initializer_list<int> list) {
        VariantVector entries;
        for (int place : list) {
            entries.push_back(place < 0 ? Variant("not a map") : playerEntry(place, 10));
        }
        return entries;
    }

    MenuRating* openRating(int type) { return open(MenuRating::create(type)); }

    // Searches below the page's own node, because the list has the same node name on each page the
    // tests read.
    static MenuLayoutBox* list(MenuRating* popup, const std::string& page) {
        return Helper::findNodeByName<MenuLayoutBox>(node(popup, page), "#layoutV_top");
    }

    // The list's rows top to bottom.
    static std::vector<ButtonSimple*> rows(MenuRating* popup, const std::string& page) {
        std::vector<ButtonSimple*> found;
        MenuLayoutBox* box = list(popup, page);
        // An ASSERT cannot be used in a function that returns a value, so a missing list is
        // recorded here and an empty result is returned.
        EXPECT_NE(box, nullptr) << page;
        if (!box) {
            return found;
        }
        for (engine::Node* child : box->getChildren()) {
            // Children of other types are passed over, so an index in the result counts rows only.
            if (auto* row = dynamic_cast<ButtonSimple*>(child)) {
                found.push_back(row);
            }
        }
        return found;
    }

    // A missing node is recorded as a failure besides returning false. Without that,
    // EXPECT_FALSE(visibleIn(...)) would pass on a misspelled name.
    static bool visibleIn(engine::Node* root, const std::string& name) {
        engine::Node* found = Helper::findNodeByName(root, name);
        EXPECT_NE(found, nullptr) << name;
        return found && found->isVisible();
    }

    // The row must be a direct child of the page's REWARD node, since names as short as "1" could
    // also turn up elsewhere in the layout. Returns null when either is missing.
    static engine::Node* rewardRow(MenuRating* popup, const std::string& page, const std::string& row) {
        engine::Node* reward = Helper::findNodeByName(node(popup, page), "REWARD");
        return reward ? reward->getChildByName(row) : nullptr;
    }

    static engine::Node* cup(MenuRating* popup, const std::string& page) {
        return Helper::findNodeByName(node(popup, page), "CUP");
    }

    // Gives WofManager a season through a server reply. Both arguments are offsets in seconds from
    // the current server time, so a negative startIn means a season that has already begun. Call
    // it before opening the popup whose clock is to be checked.
    static void setSeason(int startIn, int finishIn) {
        const int now = GameServer::getInstance()->getServerTime();
        WofManager::getInstance()->requestWofState(nullptr, {});
        deliverReply("requestWofState",
                     VariantMap{{"season", VariantMap{{"StartTime", now + startIn}, {"FinishTime", now + finishIn}}}});
    }

    template <typename T> static T* onTopmost() { return childOnTopmost<T>(); }
};

TEST_F(MenuRatingTest, ThePlayerListShowsAGapRowWherePlacesAreMissing) {
    // The expected rows are indices into ratings, with kGapRow for a "..." row. In the first case
    // the step from place 3 to place 10 puts a single gap row between indices 2 and 3, however
    // many places are missing.
    const struct {
        const char* name;
        VariantVector ratings;
        std::vector<int> rows;
    } cases[] = {
        {"places 1, 2, 3, 10, 11", places({1, 2, 3, 10, 11}), {0, 1, 2, MenuRating::kGapRow, 3, 4}},
        {"a list that starts late", places({4, 5}), {MenuRating::kGapRow, 0, 1}},
        {"a repeated or lower place is left out", places({1, 1, 3, 2, 4}), {0, MenuRating::kGapRow, 2, 4}},
        {"an entry without a place, and one that is no map", places({0, -1, 1}), {2}},
        {"nothing", VariantVector(), {}},
    };
    // The repeated case 1, 1, 3, 2, 4 goes like this: index 0 is kept, index 1 is no higher and is
    // dropped, index 2 jumps from 1 to 3 and gets a gap row before it, index 3 is lower than 3 and
    // is dropped, and index 4 follows 3 directly. That gives 0, gap, 2, 4. A list that starts at 4
    // opens with a gap because place 1 is expected first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MenuRating::getListRows(c.ratings), c.rows);
    }

    MenuRating* popup = openRating(RATING_TYPE_PLAYER);
    ASSERT_NE(popup, nullptr);
    answer("requestRatingsDefault", VariantMap{{"timeToReset", 30 * kHour}, {"ratings", places({1, 2, 3, 10, 11})}});
    const std::vector<ButtonSimple*> shownRows = rows(popup, "PLAYER");
    // Five entries and one gap row. The count is asserted because the loop below uses it to index
    // expected.
    ASSERT_EQ(shownRows.size(), 6u);
    const char* const expected[] = {"1", "2", "3", "...", "10", "11"};
    for (size_t i = 0; i < shownRows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(shownRows[i], "PLACE"), expected[i]);
    }
    ButtonSimple* gap = shownRows[3];
    EXPECT_FALSE(gap->isTouchEnabled()) << "the gap row does not react to taps";
    EXPECT_TRUE(visibleIn(gap, "PLACE"));
    // The gap row has the same parts as a player row, so those with nothing to show have to be
    // hidden.
    for (const char* part : {"TREEICON", "ICONBACK", "NAME", "FLEETNAME", "RATING"}) {
        EXPECT_FALSE(visibleIn(gap, part)) << part;
    }
    // The tag holds the player's ID, 100 + 10, and not the place or the row index.
    EXPECT_EQ(shownRows[4]->getTag(), 110);
    EXPECT_EQ(text(shownRows[4], "NAME"), "P10");
    EXPECT_EQ(text(shownRows[4], "FLEETNAME"), "Fleet of 10");
    EXPECT_EQ(text(shownRows[4], "RATING"), "10");
}

// The icon needs both a place from 1 to 3 and a rating above zero. Place 2 fails on its rating of
// 0, and place 4 fails on its place although its rating of 900 is the highest.
TEST_F(MenuRatingTest, OnlyTheFirstThreePlacesWithARatingShowTheTreeIcon) {
    MenuRating* popup = openRating(RATING_TYPE_ROYAL);
    ASSERT_NE(popup, nullptr);
    LogCapture log;
    answer("requestRatingsRoyal", VariantMap{{"timeToReset", kHour},
                                             {"ratings", VariantVector{playerEntry(1, 500), playerEntry(2, 0),
                                                                       playerEntry(3, 1), playerEntry(4, 900)}}});
    EXPECT_TRUE(log.contains("updatePageRoyal resp"));
    const std::vector<ButtonSimple*> shownRows = rows(popup, "ROYAL");
    ASSERT_EQ(shownRows.size(), 4u);
    const bool tree[] = {true, false, true, false};
    for (size_t i = 0; i < shownRows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(visibleIn(shownRows[i], "TREEICON"), tree[i]);
    }
}

TEST_F(MenuRatingTest, TheSeasonClockShowsWholeDaysOrTheTimeToTheStart) {
    const struct {
        int seconds, days;
    } cases[] = {{30 * kHour, 1}, {50 * kHour, 2}, {1, 1}, {0, 1}, {9 * 24 * kHour + 5, 9}};
    // Days are rounded down but never below 1: 30 hours are 1.25 days and give 1, 50 hours give 2,
    // and 9 days and 5 seconds give 9. One second and zero seconds both give 1.
    for (const auto& c : cases) {
        EXPECT_EQ(MenuRating::getSeasonDays(c.seconds), c.days) << c.seconds;
    }

    // The player rating runs until its reset.
    MenuRating* popup = openRating(RATING_TYPE_PLAYER);
    ASSERT_NE(popup, nullptr);
    // The player page takes its clock from timeToReset in the ratings reply, so until then it has
    // no time to show.
    EXPECT_TRUE(visibleIn(cup(popup, "PLAYER"), "CLOSED")) << "until the reply";
    answer("requestRatingsDefault", VariantMap{{"timeToReset", 50 * kHour}});
    EXPECT_TRUE(visibleIn(cup(popup, "PLAYER"), "OPEN"));
    EXPECT_FALSE(visibleIn(cup(popup, "PLAYER"), "CLOSED"));
    EXPECT_EQ(text(cup(popup, "PLAYER"), "DAYS"), "2");

    // A league season that starts in two hours.
    setSeason(2 * kHour, 10 * 24 * kHour);
    // The league pages take their clock from the season held by WofManager, so this part needs no
    // ratings reply.
    popup = openRating(RATING_TYPE_LEAGUE_EXPERT);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(visibleIn(cup(popup, "EXPERT"), "OPEN"));
    EXPECT_TRUE(visibleIn(cup(popup, "EXPERT"), "CLOSED"));
    // Before the start the text counts down to StartTime, not to FinishTime ten days away.
    EXPECT_EQ(text(cup(popup, "EXPERT"), "TIMETOOPEN"), Helper::SecondsToTimeString(2 * kHour));

    // A running season with 30 hours left.
    setSeason(-kHour, 30 * kHour);
    popup = openRating(RATING_TYPE_LEAGUE_MASTER);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(visibleIn(cup(popup, "MASTER"), "OPEN"));
    EXPECT_EQ(text(cup(popup, "MASTER"), "DAYS"), "1");
}

TEST_F(MenuRatingTest, RewardRowsAreNamedByTheirPlacesAndShowTheirGold) {
    EXPECT_EQ(MenuRating::getRewardRowName(1, 1), "1");
    // A range of one place is named by that place alone; a wider one joins both ends with an
    // underscore, which must match the row names in the layout.
    EXPECT_EQ(MenuRating::getRewardRowName(4, 5), "4_5");
    // Replaces the table before the popup opens and reads it. Judging by the cases below, type 0
    // feeds the PLAYER page and type 2 the ROYAL page. The entry for place 2 has no gold, to test
    // a row that must be hidden.
    patchDatabase("DROP TABLE REWARD;"
                  "CREATE TABLE REWARD (Type INTEGER, PlaceFrom INTEGER, PlaceTo INTEGER, Gold INTEGER);"
                  "INSERT INTO REWARD VALUES (0, 1, 1, 1000);"
                  "INSERT INTO REWARD VALUES (0, 2, 2, 0);"
                  "INSERT INTO REWARD VALUES (0, 4, 10, 100);"
                  "INSERT INTO REWARD VALUES (0, 11, 20, 50);"
                  "INSERT INTO REWARD VALUES (2, 1, 1, 700);");
    MenuRating* popup = openRating(RATING_TYPE_PLAYER);
    ASSERT_NE(popup, nullptr);
    // Set once the game data is open: opening it reads the constants afresh.
    for (auto& level : Config::_configs) {
        // Written into each entry of _configs, so the result does not depend on which one the
        // lookup picks.
        level[ConfigKey::ExpertSeasonRewardTop1] = 3000;
        level[ConfigKey::ExpertSeasonRewardTop2] = 2000;
        level[ConfigKey::ExpertSeasonRewardTop3] = 0;
        level[ConfigKey::ExpertSeasonRewardTop45] = 400;
    }
    const struct {
        const char* page;
        const char* row;
        bool shown;
        const char* count;
    } cases[] = {
        {"PLAYER", "1", true, "1000"}, {"PLAYER", "2", false, "0"},    {"PLAYER", "4_10", true, "100"},
        {"ROYAL", "1", true, "700"},   {"EXPERT", "1", true, "3000"},  {"EXPERT", "2", true, "2000"},
        {"EXPERT", "3", false, "0"},   {"EXPERT", "4_5", true, "400"}, {"CW", "1", false, "0"},
        {"CW", "2", false, "0"},       {"CW", "3", false, "0"},        {"CW", "4_5", false, "0"},
    };
    // Visits the other pages only after the constants are set, since the EXPERT rows are expected
    // to show those values.
    for (int type : {RATING_TYPE_ROYAL, RATING_TYPE_LEAGUE_EXPERT, RATING_TYPE_LEAGUE_CONQUEROR}) {
        popup->setCurrPage(type);
    }
    // A row without gold is hidden, yet its COUNT is still set to "0". The conqueror page has no
    // reward in this setup, so its four rows all end that way.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.row);
        engine::Node* row = rewardRow(popup, c.page, c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isVisible(), c.shown);
        EXPECT_EQ(text(row, "COUNT"), c.count);
    }
}

TEST_F(MenuRatingTest, TheConquerorPageListsFleetsOnTheExpertTemplateWithItsOwnKeys) {
    MenuRating* popup = openRating(RATING_TYPE_LEAGUE_CONQUEROR);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRatingType(), RATING_TYPE_LEAGUE_CONQUEROR);
    // The fleet carries expert and conqueror values side by side, 9 and 11 against 1 and 900.
    // Reading the expert keys on this page would therefore show up in NUMBER and FLEETRATING.
    answer("requestRatingsLeagueConqueror",
           VariantMap{{"ratings", VariantVector{Variant(VariantMap{
                                      {"ID", 12},
                                      {"Name", "Sea Wolves"},
                                      {"Icon", 3},
                                      {"PlaceExpert", 9},
                                      {"RatingExpert", 11},
                                      {"PlaceConqueror", 1},
                                      {"RatingConqueror", 900},
                                      {"Head", VariantMap{{"Name", "Admiral Gray"}, {"Icon", 2}, {"Paid", 1}}}})}}});
    const std::vector<ButtonSimple*> shownRows = rows(popup, "CW");
    ASSERT_EQ(shownRows.size(), 1u);
    ButtonSimple* row = shownRows[0];
    // The tag is the fleet's ID, here 12, while the place goes into NUMBER.
    EXPECT_EQ(row->getTag(), 12);
    EXPECT_EQ(text(row, "NUMBER"), "1");
    EXPECT_EQ(text(row, "FLEETRATING"), "900");
    EXPECT_EQ(text(row, "FLEETNAME"), "Sea Wolves");
    EXPECT_EQ(text(row, "ADMIRALNAME"), "Admiral Gray");

    tap(row);
    auto* fleet = onTopmost<MenuFleet>();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->getLocalZOrder(), MenuRating::kPopupZ);
    EXPECT_EQ(waiting("requestClanInfo"), 1u) << "the tapped fleet is asked for";

    // A reply without a list empties the page.
    popup = openRating(RATING_TYPE_LEAGUE_MASTER);
    ASSERT_NE(popup, nullptr);
    // The reply has no "ratings" key at all, which must count as an empty list.
    answer("requestRatingsLeagueMaster", VariantMap());
    EXPECT_TRUE(rows(popup, "MASTER").empty());
}

TEST_F(MenuRatingTest, APlayerRowOpensThatPlayersProfile) {
    MenuRating* popup = openRating(RATING_TYPE_PLAYER);
    ASSERT_NE(popup, nullptr);
    // Player 41 is at place 1, so the profile opens with the right ID only if it comes from
    // PlayerID and not from the place.
    answer("requestRatingsDefault", VariantMap{{"ratings", VariantVector{playerEntry(1, 10, 41)}}});
    const std::vector<ButtonSimple*> shownRows = rows(popup, "PLAYER");
    ASSERT_EQ(shownRows.size(), 1u);
    tap(shownRows[0]);
    auto* profile = onTopmost<MenuProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getPlayerID(), 41);
    EXPECT_EQ(profile->getLocalZOrder(), MenuRating::kPopupZ);
}

TEST_F(MenuRatingTest, EachPageIsRequestedOnceWhateverTheSwitching) {
    MenuRating* popup = openRating(RATING_TYPE_PLAYER);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(node(popup, "PLAYER")->isVisible());
    EXPECT_TRUE(toggle(popup, "#toggle_player")->getToggleState());
    for (const char* page : {"ROYAL", "EXPERT", "MASTER", "CW"}) {
        EXPECT_FALSE(node(popup, page)->isVisible()) << page;
    }
    // Opening the popup asks for the shown page only; the others wait for their first visit.
    for (const char* command : {"requestRatingsRoyal", "requestRatingsLeagueExpert", "requestRatingsLeagueMaster",
                                "requestRatingsLeagueConqueror"}) {
        EXPECT_EQ(waiting(command), 0u) << command;
    }
    // Answering takes the request off the waiting list, so any count above zero later on means a
    // new request.
    answer("requestRatingsDefault", VariantMap{{"ratings", places({1, 2})}});

    flipToggle(toggle(popup, "#toggle_royal"));
    EXPECT_EQ(popup->getRatingType(), RATING_TYPE_ROYAL);
    EXPECT_FALSE(node(popup, "PLAYER")->isVisible());
    EXPECT_FALSE(toggle(popup, "#toggle_player")->getToggleState());
    EXPECT_TRUE(node(popup, "ROYAL")->isVisible());
    EXPECT_TRUE(toggle(popup, "#toggle_royal")->getToggleState());
    answer("requestRatingsRoyal", VariantMap{{"ratings", places({1})}});

    // Three switches between pages that already have their data; a popup that asked again on each
    // visit would leave requests waiting.
    flipToggle(toggle(popup, "#toggle_player"));
    flipToggle(toggle(popup, "#toggle_royal"));
    flipToggle(toggle(popup, "#toggle_player"));
    EXPECT_EQ(waiting("requestRatingsDefault"), 0u);
    EXPECT_EQ(waiting("requestRatingsRoyal"), 0u);
    EXPECT_EQ(rows(popup, "PLAYER").size(), 2u) << "the first reply's rows stay";

    // A tap on the shown page's toggle keeps it on.
    flipToggle(toggle(popup, "#toggle_player"));
    EXPECT_TRUE(toggle(popup, "#toggle_player")->getToggleState());
    EXPECT_TRUE(node(popup, "PLAYER")->isVisible());

    flipToggle(toggle(popup, "#toggle_expert"));
    // The expert page had not been visited before, so its first showing still sends its one
    // request.
    EXPECT_EQ(waiting("requestRatingsLeagueExpert"), 1u);
}

TEST_F(MenuRatingTest, TheListsAreTallScrollViewsAndAnUnknownPageShowsNone) {
    // The expectation is set before the popup is made, because the unknown page is reported while
    // it opens.
    LogCapture::expect("MenuRating::setCurrPage() -> unknown page [9]");
    MenuRating* popup = openRating(9);
    ASSERT_NE(popup, nullptr);
    // The rejected 9 is not kept: the type stays at -1, meaning no page.
    EXPECT_EQ(popup->getRatingType(), -1);
    EXPECT_EQ(popup->getPage(9), nullptr);
    for (const char* page : {"PLAYER", "ROYAL", "EXPERT", "MASTER", "CW"}) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(node(popup, page)->isVisible());
        auto* view = Helper::findNodeByName<engine::ui::ScrollView>(node(popup, page), "#scrollV_#fullHeight");
        ASSERT_NE(view, nullptr);
        // The height holds for all five lists although no page was ever shown, so it cannot depend
        // on a page switch.
        EXPECT_FLOAT_EQ(view->getContentSize().height, MenuRating::kScrollHeight);
    }
    for (const char* command : {"requestRatingsDefault", "requestRatingsRoyal", "requestRatingsLeagueExpert"}) {
        EXPECT_EQ(waiting(command), 0u) << command;
    }
    // Both ends are tried: a type past the last page, and the -1 that stands for no page. An empty
    // command means there is nothing to request.
    EXPECT_EQ(MenuRating::getRequestCommand(9), "");
    EXPECT_EQ(MenuRating::getRequestCommand(-1), "");
}

TEST_F(MenuRatingTest, ALongListIsCutAndALongerListThanTheViewScrollsFromTheTop) {
    MenuRating* popup = openRating(RATING_TYPE_PLAYER);
    ASSERT_NE(popup, nullptr);
    VariantVector ratings;
    // The places run from 1 to 250 without a break, so no gap row adds to the count compared with
    // kMaxRows.
    for (int place = 1; place <= 250; ++place) {
        ratings.push_back(playerEntry(place, 1));
    }
    LogCapture log;
    answer("requestRatingsDefault", VariantMap{{"ratings", ratings}});
    // The number in the log line is the length of the list received, not the number of rows kept.
    EXPECT_TRUE(log.contains("MenuRating::fillPlayerList() -> list cut [250]"));
    EXPECT_EQ(rows(popup, "PLAYER").size(), MenuRating::kMaxRows);
    MenuLayoutBox* box = list(popup, "PLAYER");
    auto* view = Helper::findParentNodeWithType<engine::ui::ScrollView>(box);
    ASSERT_NE(view, nullptr);
    // Scrolling needs an inner container taller than the view.
    EXPECT_GT(view->getInnerContainerSize().height, view->getContentSize().height);
    EXPECT_FLOAT_EQ(box->getAnchorPoint().y, 1.0f);
    // Heights count from the bottom, so a box anchored at its top edge and placed at the
    // container's full height starts with the first row at the top.
    EXPECT_FLOAT_EQ(box->getPositionY(), view->getInnerContainerSize().height);
}

TEST_F(MenuRatingTest, AReplyAfterThePopupClosedIsDropped) {
    MenuRating* popup = openRating(RATING_TYPE_PLAYER);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(waiting("requestRatingsDefault"), 1u);
    popup->removeFromParent();
    // Drops references still held by the autorelease pool, so the popup is destroyed here and not
    // at some later frame. The pointer must not be used after this.
    engine::AutoreleasePool::getInstance()->clear();
    // Closing the popup also withdraws its open request.
    EXPECT_EQ(waiting("requestRatingsDefault"), 0u);
    // Nothing is checked after this call: the test passes if the late reply does not reach the
    // destroyed popup.
    deliverReply("requestRatingsDefault", VariantMap{{"ratings", places({1})}});
}

} // namespace
