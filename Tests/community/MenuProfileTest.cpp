// The profile popup through the fixture layout: what it shows of the reply, the nation
// pages, ships, favourites, the own profile's buttons, the staff actions and the
// replies that reach it later.
#include "community/MenuProfile.h"

#include "FixtureLayouts.h"
#include "PackageLines.h"
#include "ProfileFixture.h"
#include "community/MenuChangeIcon.h"
#include "community/MenuEditName.h"
#include "community/MenuProfileBookmarks.h"
#include "community/MenuProfileSearch.h"
#include "community/MenuRating.h"
#include "engine/UILoadingBar.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuFleetCreate.h"
#include "fleets/MenuFleetSearch.h"
#include "player/ClanManager.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuBlackListWarning.h"
#include "ui/MenuLayoutTable.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// The builders make a complete profile reply that a test alters in the one field it is about,
// usually Caps, which holds the nations. Popups opened from the profile are looked up on the
// topmost node.
class MenuProfileTest : public ProfileFixture {
protected:
    // One entry of Caps. The four statistic values differ from one another, so a label bound to
    // the wrong field is caught. A level of 0 stands for a nation that was not played.
    static VariantMap nation(int level, const VariantVector& ships = {}) {
        return VariantMap{{"Level", level},
                          {"Statistic", VariantMap{{"OnlinePlayedBattles", 12},
                                                   {"OnlineWinsBattles", 7},
                                                   {"OnlineLostBattles", 5},
                                                   {"OnlineRatingWinLoose", 140}}},
                          {"Ships", ships}};
    }

    // The third upgrade is always 0 here, so the mounted total a row shows is simply mountedA +
    // mountedB.
    static VariantMap ship(int id, const std::string& name, int mountedA, int mountedB) {
        return VariantMap{{"ID", id},
                          {"Type", 1},
                          {"Name", name},
                          {"UpgradeA_Current", mountedA},
                          {"UpgradeB_Current", mountedB},
                          {"UpgradeC_Current", 0}};
    }

    // Another player, online, in no fleet, who played nations 1 (level 2) and 3 (level 5).
    static VariantMap other(int id = 41) {
        // The keys of Caps count from 0 while nation numbers count from 1: key "0" is nation 1 and
        // key "2" is nation 3. No ClanID is given, which reads as no fleet.
        return VariantMap{{"ID", id},
                          {"Name", "Drake"},
                          {"Online", 1},
                          {"Rating", 1200},
                          {"BestRating", 1500},
                          {"RatingRoyal", 300},
                          {"BestRatingRoyal", 310},
                          {"Caps", VariantMap{{"0", nation(2)}, {"2", nation(5)}}}};
    }

    // Returns the first child of the wanted type, or null if there is none. With two popups of one
    // type open it finds the earlier child, so a test that needs a fresh one must remove the old
    // one first.
    template <typename T> T* onTopmost() {
        for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuProfileTest, StaysHiddenUntilTheReplyThenShowsIt) {
    MenuProfile* profile = open(MenuProfile::create(41));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(MenuProfile::_instance, profile);
    EXPECT_FALSE(profile->isPresented());
    EXPECT_EQ(waiting("requestPlayerProfile"), 1u);
    answer("requestPlayerProfile", other());
    EXPECT_TRUE(profile->isPresented());
    engine::Node* root = profile->getPsdScene();
    EXPECT_EQ(text(root, "PLAYERNAME"), "Drake");
    // The label joins the current and the best value, so both fields of the reply have to reach
    // it.
    EXPECT_EQ(text(root, "NUMBER_RATING"), "1200 / 1500");
    EXPECT_EQ(text(root, "NUMBER_ROYAL"), "300 / 310");
    EXPECT_TRUE(shown(profile, "ONLINE"));
    EXPECT_FALSE(shown(profile, "OFFLINE"));
    // Level 5 under key "2" beats level 2 under key "0", and the key plus one gives nation 3. The
    // statistic page opens for that nation.
    EXPECT_EQ(profile->getCurrentNation(), 3);
    EXPECT_EQ(text(root, "BATTLES_COUNT"), "12");
    EXPECT_EQ(text(root, "WINS_COUNT"), "7");
    EXPECT_EQ(text(root, "LOST_COUNT"), "5");
    EXPECT_EQ(text(root, "RATING_WINLOST"), "140");
    EXPECT_TRUE(shown(profile, "STATISTIC"));
    EXPECT_FALSE(shown(profile, "#tableH_top_ships"));
    EXPECT_TRUE(toggle(profile, "#toggle_statistic")->getToggleState());
    // The toggles are numbered like the keys, so #toggle_0 belongs to nation 1.
    EXPECT_EQ(text(node(profile, "#toggle_0"), "LEVEL"), "2");
    EXPECT_FALSE(Helper::getChildByNameRecursive(node(profile, "#toggle_1"), "LEVEL")->isVisible()) << "not played";
    EXPECT_FALSE(toggle(profile, "#toggle_1")->isEnabled());
}

TEST_F(MenuProfileTest, AProfileWithoutAPlayedNationShowsNoneAndTheLayoutsStatistic) {
    VariantMap reply = other();
    // Two forms of a nation that was not played: one with level 0 and one with no fields at all.
    // Both must leave the toggle disabled.
    reply["Caps"] = VariantMap{{"0", nation(0)}, {"1", VariantMap()}};
    MenuProfile* profile = openProfile(41, reply);
    ASSERT_NE(profile, nullptr);
    // 0 means that no nation is chosen, which is why the nation numbers start at 1.
    EXPECT_EQ(profile->getCurrentNation(), 0);
    for (const char* name : {"#toggle_0", "#toggle_1", "#toggle_2"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(toggle(profile, name)->isEnabled());
        EXPECT_FALSE(toggle(profile, name)->getToggleState());
    }
    EXPECT_TRUE(shown(profile, "STATISTIC"));
    EXPECT_EQ(text(profile->getPsdScene(), "BATTLES_COUNT"), "battles") << "the layout's own text";
}

TEST_F(MenuProfileTest, TheBestNationIsTheHighestLevelAndTheLowestNumberOnATie) {
    // In the fourth row keys "5" and "0" share level 6, so nations 6 and 1 tie and 1 wins, while
    // the level 4 of key "4" is out. In the last row the key "x" is no number and is passed over
    // despite its level 9, leaving key "2" and nation 3.
    const struct {
        VariantMap caps;
        int best;
    } cases[] = {
        {VariantMap(), 0},
        {VariantMap{{"0", nation(0)}, {"3", nation(0)}}, 0},
        {VariantMap{{"1", nation(4)}, {"4", nation(4)}}, 2},
        {VariantMap{{"4", nation(4)}, {"5", nation(6)}, {"0", nation(6)}}, 1},
        {VariantMap{{"6", nation(1)}}, 7},
        {VariantMap{{"x", nation(9)}, {"2", nation(1)}}, 3},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        // The choice depends on the reply alone, so it is tested without opening a popup.
        EXPECT_EQ(MenuProfile::chooseBestNation(VariantMap{{"Caps", cases[i].caps}}), cases[i].best) << "row " << i;
    }
}

TEST_F(MenuProfileTest, ButtonsFollowWhoIsShownAndTheLocalAccount) {
    // The rules turn plain facts into the set of visible controls and need no popup or account.
    // The base case is another player who is online, in no fleet, with no staff level on either
    // side.
    SProfileFacts stranger;
    stranger.online = true;
    // Changes a copy of the base case, so no check is influenced by the one before it.
    auto with = [&](auto change) {
        SProfileFacts facts = stranger;
        change(facts);
        return MenuProfile::getButtonRules(facts);
    };
    const SProfileButtons otherOnline = with([](SProfileFacts&) {});
    EXPECT_TRUE(otherOnline.online && !otherOnline.offline);
    EXPECT_TRUE(otherOnline.duel && otherOnline.duelEnabled && otherOnline.privateMessage && otherOnline.bookmark);
    EXPECT_FALSE(otherOnline.join || otherOnline.create || otherOnline.products || otherOnline.invite);
    EXPECT_FALSE(otherOnline.admin || otherOnline.adminMark || otherOnline.premiumMark || otherOnline.fleet);

    const SProfileButtons offline = with([](SProfileFacts& f) { f.online = false; });
    // For an offline player the duel button stays visible and is only disabled; visibility and use
    // are separate rules.
    EXPECT_TRUE(offline.offline && offline.duel && !offline.duelEnabled);

    const SProfileButtons own = with([](SProfileFacts& f) {
        f.local = true;
        f.online = false;
    });
    EXPECT_TRUE(own.online) << "the own profile is always online";
    EXPECT_FALSE(own.duel || own.privateMessage || own.bookmark || own.invite);
    EXPECT_TRUE(own.join && own.create && own.products);
    // A fleet of one's own takes away joining and founding and shows the fleet button instead.
    const SProfileButtons ownInFleet = with([](SProfileFacts& f) {
        f.local = true;
        f.clanID = 9;
    });
    EXPECT_FALSE(ownInFleet.join || ownInFleet.create);
    EXPECT_TRUE(ownInFleet.fleet);

    // An invitation needs three things at once: the shown player has no fleet, the local player
    // has one, and the local role is at least 3. Role 3 passes and role 2 fails; role 5 does not
    // help without a local fleet, nor when the shown player is already in fleet 8.
    const struct {
        int shownClan, localClan, localRole;
        bool invite;
    } invites[] = {{0, 5, 3, true}, {0, 5, 5, true}, {0, 5, 2, false}, {0, 0, 5, false}, {8, 5, 5, false}};
    for (const auto& row : invites) {
        const SProfileButtons rules = with([&](SProfileFacts& f) {
            f.clanID = row.shownClan;
            f.localClanID = row.localClan;
            f.localClanRole = row.localRole;
        });
        EXPECT_EQ(rules.invite, row.invite) << row.shownClan << " " << row.localClan << " " << row.localRole;
    }

    EXPECT_TRUE(with([](SProfileFacts& f) { f.status = 1; }).adminMark);
    EXPECT_TRUE(with([](SProfileFacts& f) { f.premiumDays = 3; }).premiumMark);
    // Staff controls depend on the local account's level, while the staff mark depends on the
    // level of the player shown. The next check sets the shown player's level to 2 and expects no
    // controls.
    EXPECT_TRUE(with([](SProfileFacts& f) { f.localStatus = 1; }).admin);
    EXPECT_FALSE(with([](SProfileFacts& f) { f.status = 2; }).admin) << "the shown player's staff level gives nothing";
}

TEST_F(MenuProfileTest, TheOwnProfileOffersNameFleetAndNoPlayerControls) {
    VariantMap reply = other(kLocalID);
    // The reply says offline, yet ONLINE must be shown, because the own profile overrules that
    // field.
    reply["Online"] = 0;
    MenuProfile* profile = openProfile(kLocalID, reply);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isLocal());
    for (const char* name : {"#button_duel", "#button_private", "#toggle_bookmark", "#button_invite", "OFFLINE"}) {
        EXPECT_FALSE(shown(profile, name)) << name;
    }
    for (const char* name : {"#button_join", "#button_create", "ONLINE", "#toggle_products"}) {
        EXPECT_TRUE(shown(profile, name)) << name;
    }
    tap(profile, "#button_create");
    auto* create = onTopmost<MenuFleetCreate>();
    ASSERT_NE(create, nullptr);
    // The founding popup shares the topmost node with the profile, so its z order decides that it
    // is drawn above it.
    EXPECT_EQ(create->getLocalZOrder(), MenuProfile::kPopupZ);
    tap(profile, "#button_join");
    EXPECT_NE(MenuFleetSearch::_instance, nullptr);
}

TEST_F(MenuProfileTest, AnEnteredNameIsSentOnlyWhenItDiffers) {
    MenuProfile* profile = openProfile(kLocalID, other(kLocalID));
    PackageLines::expectNoNameEntryResources();
    ASSERT_NE(profile, nullptr);
    tap(profile, "#button_name");
    MenuEditName* entry = MenuEditName::_instance;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getName(), "menuChangeName");
    EXPECT_EQ(entry->getMaxLength(), 18);
    // "Local" is the account's name, while the reply called the player "Drake". The comparison
    // must therefore use the account, or this entry would be sent as a change.
    entry->resultOK("Local");
    EXPECT_EQ(waiting("changePlayerName"), 0u) << "the unchanged name";

    tap(profile, "#button_name");
    ASSERT_NE(MenuEditName::_instance, nullptr);
    // The entry is fetched from _instance again after the second tap, since the pointer from the
    // first round belongs to an entry that has already been confirmed.
    MenuEditName::_instance->resultOK("Nelson");
    EXPECT_EQ(waiting("changePlayerName"), 1u);
}

TEST_F(MenuProfileTest, TheOwnAvatarButtonOpensTheAvatarScreen) {
    MenuProfile* own = openProfile(kLocalID, other(kLocalID));
    ASSERT_NE(own, nullptr);
    PackageLines::expectNoIconScreenResources();
    // One pattern accepts the three kinds of log line about a file that was not found, whatever
    // its path. It is registered before the tap that opens the screen.
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image|engine::FileUtils -> file) not found \[.*\])"));
    tap(own, "#button_icon");
    EXPECT_NE(dynamic_cast<MenuChangeIcon*>(GameLogic::getInstance()->getTopSceneLayer()), nullptr);
}

TEST_F(MenuProfileTest, TappingTheShownNationKeepsItAndItsPages) {
    VariantMap reply = other();
    // The two nations own different ships, so the tag of the single row tells which nation the
    // page was built for. Nation 3 with its level 5 is shown first, with ship 6.
    reply["Caps"] = VariantMap{{"0", nation(2, {ship(5, "a", 1, 1)})}, {"2", nation(5, {ship(6, "b", 0, 0)})}};
    MenuProfile* profile = openProfile(41, reply);
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(profile->getShipButtons().size(), 1u);
    // The pointer is kept to compare identity: a rebuilt page would hold another button even if it
    // looked the same.
    ButtonSimple* row = profile->getShipButtons()[0];
    ButtonToggle* third = toggle(profile, "#toggle_2");
    // A tap on a toggle that is on would normally switch it off. For the shown nation it must stay
    // on, or no nation would appear chosen.
    flip(profile, "#toggle_2");
    EXPECT_TRUE(third->getToggleState());
    EXPECT_EQ(profile->getShipButtons()[0], row) << "not rebuilt";

    flip(profile, "#toggle_0");
    EXPECT_EQ(profile->getCurrentNation(), 1);
    EXPECT_FALSE(third->getToggleState());
    EXPECT_TRUE(toggle(profile, "#toggle_0")->getToggleState());
    ASSERT_EQ(profile->getShipButtons().size(), 1u);
    EXPECT_EQ(profile->getShipButtons()[0]->getTag(), 5);
}

TEST_F(MenuProfileTest, TabsShowOnePageEach) {
    MenuProfile* profile = openProfile(41, other());
    ASSERT_NE(profile, nullptr);
    // The statistic page is the one open at the start, so it comes last; that way every flip in
    // the loop really changes the page.
    const struct {
        const char* tab;
        const char* page;
    } tabs[] = {{"#toggle_fleet", "#tableH_top_ships"},
                {"#toggle_achievements", "#tableH_top_achievements"},
                {"#toggle_statistic", "STATISTIC"}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.tab);
        flip(profile, tab.tab);
        for (const char* page : {"STATISTIC", "#tableH_top_ships", "#tableH_top_achievements"}) {
            // Compared as strings, because the two names come from separate literals whose
            // addresses need not be equal.
            EXPECT_EQ(shown(profile, page), std::string(page) == tab.page) << page;
        }
        for (const auto& each : tabs) {
            // Comparing the pointers is enough here, since both sides come from the same table and
            // are equal only for the same row.
            EXPECT_EQ(toggle(profile, each.tab)->getToggleState(), each.tab == tab.tab) << each.tab;
        }
    }
}

TEST_F(MenuProfileTest, ShipRowsCountMountedLevelsAndMarkMoreThanEight) {
    VariantMap reply = other();
    // The two ships lie on either side of the limit: 3 + 5 gives 8, which is still plain, and 4 +
    // 5 gives 9, which pulses in red.
    reply["Caps"] = VariantMap{{"0", nation(3, {ship(11, "Plain", 3, 5), ship(12, "Full", 4, 5)})}};
    MenuProfile* profile = openProfile(41, reply);
    ASSERT_NE(profile, nullptr);
    const std::vector<ButtonSimple*>& rows = profile->getShipButtons();
    ASSERT_EQ(rows.size(), 2u);
    auto* table = dynamic_cast<MenuLayoutTable*>(node(profile, "#tableH_top_ships"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getItems().size(), 2u);
    const struct {
        int tag;
        const char* name;
        const char* mount;
        bool pulsing;
    } expected[] = {{11, "Plain", "8", false}, {12, "Full", "9", true}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i]->getTag(), expected[i].tag);
        EXPECT_EQ(text(rows[i], "CUSTOMNAME"), expected[i].name);
        EXPECT_EQ(text(rows[i], "MOUNT"), expected[i].mount);
        auto* mount = dynamic_cast<engine::Label*>(Helper::getChildByNameRecursive(rows[i], "MOUNT"));
        // The pulse is looked up by its action tag, so a running action of another kind would not
        // be taken for it.
        EXPECT_EQ(mount->getActionByTag(MenuProfile::kMountActionTag) != nullptr, expected[i].pulsing);
        EXPECT_EQ(mount->getTextColor() == engine::Color4B(255, 0, 0, 255), expected[i].pulsing);
        EXPECT_FALSE(rows[i]->isEnabled()) << "only the staff mode makes rows tappable";
    }
    // The pulse changes the scale over time, so a few frames must pass before the label is larger
    // than normal.
    frames(3, 0.1f);
    auto* pulsing = Helper::getChildByNameRecursive(rows[1], "MOUNT");
    EXPECT_GT(pulsing->getScale(), 1.0f);
}

TEST_F(MenuProfileTest, AchievementRowsShowStarsAndTheProgressOfTheUnfinishedOnes) {
    VariantMap played = nation(5);
    // Achievement 1 is complete with a value of 1, so its number and bar are hidden. Achievement
    // 10 stands at 20 of 50 and keeps both. A reward level of 1 lights the first star only.
    played["Achievements"] = VariantMap{{"1", VariantMap{{"Value", 1}, {"RewardLevel", 1}}},
                                        {"10", VariantMap{{"Value", 20}, {"RewardLevel", 1}}}};
    VariantMap reply = other();
    reply["Caps"] = VariantMap{{"0", played}};
    MenuProfile* profile = openProfile(41, reply);
    ASSERT_NE(profile, nullptr);
    auto* table = dynamic_cast<MenuLayoutTable*>(node(profile, "#tableH_top_achievements"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getItems().size(), 2u);
    engine::Node* finished = table->getItems()[0];
    engine::Node* running = table->getItems()[1];
    EXPECT_EQ(text(finished, "TITLE"), "LS_ACH_FIRST_WIN");
    EXPECT_FALSE(Helper::getChildByNameRecursive(finished, "VALUE")->isVisible()) << "completed";
    EXPECT_FALSE(Helper::getChildByNameRecursive(finished, "#progressH")->isVisible());
    EXPECT_TRUE(Helper::getChildByNameRecursive(running, "VALUE")->isVisible());
    EXPECT_EQ(text(running, "VALUE"), "20/50");
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(Helper::getChildByNameRecursive(running, "#progressH"));
    ASSERT_NE(bar, nullptr);
    // 20 / 50 is 40 percent, the same two numbers the label shows.
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f);
    EXPECT_TRUE(Helper::getChildByNameRecursive(running, "STAR1")->isVisible());
    EXPECT_FALSE(Helper::getChildByNameRecursive(running, "STAR2")->isVisible());
    EXPECT_FALSE(dynamic_cast<ButtonSimple*>(running)->isEnabled());
}

TEST_F(MenuProfileTest, ASecondProfileClosesTheFirst) {
    MenuProfile* first = openProfile(41, other());
    ASSERT_NE(first, nullptr);
    // The second profile has had no reply yet, so the first is closed on opening and not when the
    // new data arrives. _instance must already name the new one.
    MenuProfile* second = open(MenuProfile::create(42));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isClosing());
    EXPECT_EQ(MenuProfile::_instance, second);
}

TEST_F(MenuProfileTest, FavouritesToggleAndStopAtTwenty) {
    MenuProfile* profile = openProfile(41, other());
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(shown(profile, "#toggle_bookmark"));
    flip(profile, "#toggle_bookmark");
    EXPECT_TRUE(player()->isPlayerInFavorites(41));
    EXPECT_TRUE(toggle(profile, "#toggle_bookmark")->getToggleState());
    // The number on the favourites button follows the toggle at once, with no frames run in
    // between.
    EXPECT_EQ(dynamic_cast<ButtonSimple*>(node(profile, "#button_bookmarks"))->getLabelNumber(), 1);
    flip(profile, "#toggle_bookmark");
    EXPECT_FALSE(player()->isPlayerInFavorites(41));
    EXPECT_FALSE(toggle(profile, "#toggle_bookmark")->getToggleState());

    VariantVector twenty;
    // The IDs 1000 to 1019 fill the list exactly and leave out 41, so the next flip is an attempt
    // to add and not to remove.
    for (int id = 1000; id < 1020; ++id) {
        twenty.push_back(Variant(id));
    }
    player()->getProfile()["FavoritePlayers"] = twenty;
    flip(profile, "#toggle_bookmark");
    EXPECT_FALSE(player()->isPlayerInFavorites(41)) << "a 21st is not added";
    EXPECT_EQ(player()->getFavoritePlayers().size(), 20u);
    // The toggle must fall back to off after the refused addition, or it would show a favourite
    // that is not stored.
    EXPECT_FALSE(toggle(profile, "#toggle_bookmark")->getToggleState());
    EXPECT_EQ(dynamic_cast<ButtonSimple*>(node(profile, "#button_bookmarks"))->getLabelNumber(), 20);
}

TEST_F(MenuProfileTest, StaffActionsShowOnlyForStaffAndARefusalChangesNothing) {
    MenuProfile* plain = openProfile(41, other());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(shown(plain, "#toggle_admin"));
    // The button is tapped although the staff toggle is hidden, so it is the command that must
    // check the staff level, not just the layout.
    tap(plain, "#button_admin_reset_name");
    EXPECT_EQ(waiting("resetPlayerName"), 0u) << "no staff, no command";

    // The level is set before the next profile opens, because the controls shown are chosen from
    // it.
    player()->getProfile()["Status"] = 1;
    VariantMap reply = other();
    reply["Caps"] = VariantMap{{"0", nation(3, {ship(11, "Custom", 0, 0)})}};
    MenuProfile* profile = openProfile(41, reply);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(shown(profile, "#toggle_admin"));
    EXPECT_FALSE(shown(profile, "ADMINMENU"));
    flip(profile, "#toggle_admin");
    EXPECT_TRUE(shown(profile, "ADMINMENU"));

    // The expected log line is registered before the tap, since the tap is what writes it.
    LogCapture::expect("resetPlayerName(41)");
    tap(profile, "#button_admin_reset_name");
    EXPECT_EQ(waiting("resetPlayerName"), 1u);
    // Renaming ships is a mode of its own: only while it is on are the rows enabled and their
    // reset mark visible, and a tap on a row then sends the command.
    flip(profile, "#toggle_ship_names");
    ButtonSimple* row = profile->getShipButtons().at(0);
    EXPECT_TRUE(row->isEnabled());
    EXPECT_TRUE(Helper::getChildByNameRecursive(row, "RESETNAME")->isVisible());
    tap(row);
    EXPECT_EQ(waiting("resetShipName"), 1u);
    // The server refuses both by not answering: the profile keeps what it showed.
    frames(5, 1.0f);
    EXPECT_EQ(text(profile->getPsdScene(), "PLAYERNAME"), "Drake");
    EXPECT_EQ(text(row, "CUSTOMNAME"), "Custom");

    // The reply names the ship by ID, which matches the row's tag. The two replies come in the
    // opposite order to the commands, so they must not depend on each other.
    answer("resetShipName", VariantMap{{"shipID", 11}});
    EXPECT_EQ(text(row, "CUSTOMNAME"), "");
    // The reply's ID decides what is renamed: 41 is the profile shown but not the local account,
    // so only the label changes.
    answer("resetPlayerName", VariantMap{{"ID", 41}, {"Name", "p41"}});
    EXPECT_EQ(text(profile->getPsdScene(), "PLAYERNAME"), "p41");
    EXPECT_EQ(player()->getName(), "Local") << "another player's reset leaves the account's name";

    tap(profile, "#button_admin_blacklist");
    EXPECT_NE(onTopmost<MenuBlackListWarning>(), nullptr);
}

TEST_F(MenuProfileTest, AResetOfTheLocalNameRenamesTheAccount) {
    // Level 2 counts as staff just as level 1 does in the test before.
    player()->getProfile()["Status"] = 2;
    MenuProfile* profile = openProfile(kLocalID, other(kLocalID));
    ASSERT_NE(profile, nullptr);
    LogCapture::expect("resetPlayerName(77)");
    tap(profile, "#button_admin_reset_name");
    // This time the ID is the local one, 77, so the same reply must change both the account's name
    // and the label.
    answer("resetPlayerName", VariantMap{{"ID", kLocalID}, {"Name", "p77"}});
    EXPECT_EQ(player()->getName(), "p77");
    EXPECT_EQ(text(profile->getPsdScene(), "PLAYERNAME"), "p77");
}

TEST_F(MenuProfileTest, AFleetFoundedFromTheProfileRefillsIt) {
    MenuProfile* profile = openProfile(kLocalID, other(kLocalID));
    ASSERT_NE(profile, nullptr);
    tap(profile, "#button_create");
    auto* create = onTopmost<MenuFleetCreate>();
    ASSERT_NE(create, nullptr);
    LogCapture::expect("handleClanCreate() -> result[OK] name[Armada]");
    // The callback is called directly with a reply, so the test covers what the profile does with
    // it and not the founding form.
    create->getCreatedCallback()(
        VariantMap{{"result", 0},
                   {"clan", VariantMap{{"ID", 9}, {"Name", "Armada"}, {"ShortName", "ARM"}, {"Icon", 3}}},
                   {"clanRole", 5},
                   {"gold", 120}});
    EXPECT_EQ(player()->getGold(), 120);
    // The new fleet is written into the profile's own data. The button rules then see a ClanID of
    // 9 instead of 0, which swaps the founding button for the fleet button without a new profile
    // request.
    EXPECT_EQ(Helper::getMapInt(profile->getProfile(), "ClanID"), 9);
    EXPECT_TRUE(shown(profile, "#button_fleet"));
    EXPECT_FALSE(shown(profile, "#button_create"));
    EXPECT_EQ(text(profile->getPsdScene(), "FLEETNAME"), "Armada");
    EXPECT_EQ(text(profile->getPsdScene(), "FLEETNAMESHORT"), "ARM");
    tap(profile, "#button_fleet");
    auto* fleet = onTopmost<MenuFleet>();
    ASSERT_NE(fleet, nullptr);
    // The fleet popup loads its data with a request of its own, which is answered before its fleet
    // ID is read.
    answer("requestClanInfo", VariantMap{{"clan", VariantMap{{"ID", 9}, {"Name", "Armada"}, {"ShortName", "ARM"}}}});
    EXPECT_EQ(fleet->getClanID(), 9);
}

TEST_F(MenuProfileTest, AFoundingReplyWithoutAUsableGoldKeepsTheAccountsGold) {
    MenuProfile* profile = openProfile(kLocalID, other(kLocalID));
    ASSERT_NE(profile, nullptr);
    // A known amount that is not zero, so a missing or unreadable gold field treated as 0 would be
    // noticed.
    player()->setGoldLocal(300);
    tap(profile, "#button_create");
    auto* create = onTopmost<MenuFleetCreate>();
    ASSERT_NE(create, nullptr);
    const VariantMap clan{{"ID", 9}, {"Name", "Armada"}, {"ShortName", "ARM"}, {"Icon", 3}};
    LogCapture::expect("handleClanCreate() -> result[OK] name[Armada]");
    create->getCreatedCallback()(VariantMap{{"result", 0}, {"clan", clan}, {"clanRole", 5}});
    EXPECT_EQ(player()->getGold(), 300) << "no gold in the reply";
    LogCapture::expect("handleClanCreate() -> result[OK] name[Armada]");
    // Gold of the wrong kind is logged and left out, but the rest of the reply still counts: the
    // founding is reported as OK and the fleet ID 9 is kept.
    LogCapture::expect("handleClanCreate() -> ignored, wrong kind [gold]");
    create->getCreatedCallback()(VariantMap{{"result", 0}, {"clan", clan}, {"clanRole", 5}, {"gold", "many"}});
    EXPECT_EQ(player()->getGold(), 300) << "gold of another kind";
    EXPECT_EQ(Helper::getMapInt(profile->getProfile(), "ClanID"), 9);
}

TEST_F(MenuProfileTest, AFailedFoundingShowsAMessageOnlyForItsOwnFaults) {
    // Results 1, 4 and 5 concern the founding itself and bring up a message; the others are only
    // logged. 17 stands for a number without a name of its own and is logged as Unknown.
    const struct {
        int result;
        const char* name;
        bool message;
    } cases[] = {{1, "Failed", true},    {4, "NameConflict", true},  {5, "InsufficientGold", true},
                 {2, "NotFound", false}, {3, "InvalidOwner", false}, {6, "Full", false},
                 {17, "Unknown", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuProfile* profile = openProfile(kLocalID, other(kLocalID));
        ASSERT_NE(profile, nullptr);
        // Clears messages left by an earlier case, searching again after each removal until none
        // is found. Without this, a message from "InsufficientGold" would make the silent
        // "NotFound" case fail.
        for (MenuMessage* old = onTopmost<MenuMessage>(); old; old = onTopmost<MenuMessage>()) {
            old->removeFromParent();
        }
        // The name is empty because a failed reply carries no clan.
        LogCapture::expect(std::string("handleClanCreate() -> result[") + c.name + "] name[]");
        profile->handleClanCreated(VariantMap{{"result", c.result}});
        EXPECT_EQ(onTopmost<MenuMessage>() != nullptr, c.message);
        // No failure may leave a fleet in the profile, whether it shows a message or not.
        EXPECT_EQ(Helper::getMapInt(profile->getProfile(), "ClanID"), 0);
    }
}

TEST_F(MenuProfileTest, AnInvitationWaitsForTheFleetLockToEnd) {
    // The local fleet 5 and role 4 meet the rule for inviting, so the button is visible and only
    // the lock stands in the way.
    player()->getClanManager()->getClan()["ID"] = 5;
    player()->getProfile()["ClanRole"] = 4;
    VariantMap reply = other();
    // The lock ends one hour after the time the tests run at, so it is still active when the
    // button is tapped.
    reply["ClanJoinUnlockTime"] = static_cast<int>(kPlayerTestNow) + 3600;
    MenuProfile* profile = openProfile(41, reply);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(shown(profile, "#button_invite"));
    tap(profile, "#button_invite");
    EXPECT_NE(onTopmost<MenuMessage>(), nullptr) << "the remaining time is shown";
}

TEST_F(MenuProfileTest, TheListButtonsOpenTheirPopupsOnTheTopmostNode) {
    // The rating popup needs a layout that is installed just for this test, before anything tries
    // to open it.
    installFixtureLayouts(package.path(), {"menu_rating"});
    MenuProfile* profile = openProfile(41, other());
    ASSERT_NE(profile, nullptr);
    tap(profile, "#button_rating");
    auto* rating = onTopmost<MenuRating>();
    ASSERT_NE(rating, nullptr);
    // From the profile the rating opens on type 0.
    EXPECT_EQ(rating->getRatingType(), 0);
    tap(profile, "#button_search");
    EXPECT_NE(onTopmost<MenuProfileSearch>(), nullptr);
    tap(profile, "#button_bookmarks");
    EXPECT_NE(onTopmost<MenuProfileBookmarks>(), nullptr);
    // Unlike the search and the favourites, which close when they switch to one another, the
    // profile stays open beneath the popups it opens.
    EXPECT_FALSE(profile->isClosing());
}

TEST_F(MenuProfileTest, AReplyAfterTheProfileClosedIsDropped) {
    MenuProfile* profile = open(MenuProfile::create(41));
    ASSERT_NE(profile, nullptr);
    profile->removeFromParent();
    // Removal from the parent may leave a reference in the autorelease pool. Clearing the pool
    // drops it, so the popup is really gone before _instance is checked.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(MenuProfile::_instance, nullptr);
    // The pending request must go with the popup: nothing is left waiting, so no late reply can be
    // delivered to a profile that no longer exists.
    EXPECT_EQ(waiting("requestPlayerProfile"), 0u);
}

} // namespace
