// The fleet popup through the fixture layout: one open at a time, what the player's
// own fleet and another fleet offer, the rating buttons, the raid and duel rules, the
// battle window in device hours, bookmarks, the replies that refresh or close it.
#include "fleets/MenuFleet.h"

#include "DeviceZone.h"
#include "FixtureLayouts.h"
#include "FleetListLayouts.h"
#include "FleetPopupFixture.h"
#include "PackageLines.h"
#include "community/MenuRating.h"
#include "fleets/MenuFleetBattleHour.h"
#include "fleets/MenuFleetBookmarks.h"
#include "fleets/MenuFleetDistribution.h"
#include "fleets/MenuFleetPageHistory.h"
#include "fleets/MenuFleetSearch.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, which TEST_F
// takes from the class.
class MenuFleetTest : public FleetPopupFixture {};

TEST_F(MenuFleetTest, ASecondPopupClosesTheFirst) {
    MenuFleet* first = openFleet(3, fleet(3));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MenuFleet::_instance, first);
    MenuFleet* second = openFleet(4, fleet(4));
    ASSERT_NE(second, nullptr);
    // The first popup can still be asked here because closing is not immediate. The static
    // instance has already moved on to the second one.
    EXPECT_TRUE(first->isClosing());
    EXPECT_FALSE(second->isClosing());
    EXPECT_EQ(MenuFleet::_instance, second);
    EXPECT_EQ(second->getClanID(), 4);
}

TEST_F(MenuFleetTest, UntilTheReplyNoFleetIsShownAndBothPagesAreHidden) {
    // The empty map leaves the request for fleet 3 unanswered. The clan ID stays 0 until
    // answerClanInfo() delivers the fleet, which is how the time before the reply can be looked
    // at.
    MenuFleet* popup = openFleet(3, {});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getClanID(), 0);
    EXPECT_FALSE(popup->getPageMembers()->isActive());
    EXPECT_FALSE(popup->getPageHistory()->isActive());
    answerClanInfo(fleet(3));
    EXPECT_EQ(popup->getClanID(), 3);
    EXPECT_TRUE(popup->getPageMembers()->isActive());
    EXPECT_EQ(text(popup->findNode("#fullTopHeader"), "FLEETNAMESHORT"), "F3");
    // The history's list was rebuilt from no logs: the row template the layout holds is gone.
    engine::Node* history = Helper::findNodeByName(node(popup, "#scrollV_#fullHeight_history"), "#layoutV_top");
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->getChildren().empty());
}

TEST_F(MenuFleetTest, TheOwnFleetOffersLeavingAndPagesAnotherBookmarkingAndJoining) {
    // The join button needs two things at once: a player without a fleet and a fleet of type 0.
    // The third case changes only the type and the fourth only the player's fleet, so each
    // condition is tested alone.
    const struct {
        const char* name;
        int ownFleet; // 0: the player is in no fleet
        int shown;
        int type;
        bool bookmark, join, leave;
    } cases[] = {
        {"own fleet", 3, 3, 0, false, false, true},
        {"another, player without fleet, open", 0, 4, 0, true, true, false},
        {"another, player without fleet, by invitation", 0, 4, 1, true, false, false},
        {"another, player in a fleet", 3, 4, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty map stands for a player in no fleet. The fleet is set before the popup opens,
        // because what the popup offers depends on whether the fleet shown is the player's own.
        clans()->setClanLocal(c.ownFleet == 0 ? VariantMap() : fleet(c.ownFleet));
        VariantMap shownFleet = fleet(c.shown);
        shownFleet["Type"] = c.type;
        MenuFleet* popup = openFleet(c.shown, shownFleet);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->isOwnClan(), c.ownFleet == c.shown);
        EXPECT_EQ(shown(popup, "#toggle_bookmark"), c.bookmark);
        EXPECT_EQ(shown(popup, "#button_join"), c.join);
        EXPECT_EQ(shown(popup, "#button_leave"), c.leave);
        // Both tabs share the leave column of the table, since they appear under the same
        // condition as the leave button: the fleet is the player's own.
        EXPECT_EQ(shown(popup, "#toggle_list"), c.leave);
        EXPECT_EQ(shown(popup, "#toggle_history"), c.leave);
    }
}

TEST_F(MenuFleetTest, TheRatingButtonsFollowTheLeague) {
    const struct {
        int league;
        bool expert, master, cw;
    } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("league " + std::to_string(c.league));
        VariantMap clan = fleet(4);
        clan["League"] = c.league;
        MenuFleet* popup = openFleet(4, clan);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup, "#button_expert"), c.expert);
        EXPECT_EQ(shown(popup, "#button_master"), c.master);
        EXPECT_EQ(shown(popup, "#button_cw"), c.cw);
    }
}

TEST_F(MenuFleetTest, ARatingButtonShowsPlaceTrendAndRatingAndOpensItsRatings) {
    const struct {
        // A smaller place is better: from 5 to 3 is a rise and shows UP, from 3 to 5 shows DOWN,
        // and 4 to 4 shows neither arrow. Place 0 stands for no place, so the place and the rating
        // are left empty instead of showing "0".
        int place, old, rating;
        const char* placeText;
        const char* ratingText;
        bool up, down;
    } cases[] = {
        {0, 0, 0, "", "", false, false},
        {3, 5, 1200, "3", "1200", true, false},
        {5, 3, 900, "5", "900", false, true},
        {4, 4, 10, "4", "10", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.place) + " old " + std::to_string(c.old));
        VariantMap clan = fleet(4);
        // League 1 is needed for the expert button to be shown at all.
        clan["League"] = 1;
        clan["PlaceExpert"] = c.place;
        clan["PlaceOldExpert"] = c.old;
        clan["RatingExpert"] = c.rating;
        MenuFleet* popup = openFleet(4, clan);
        ASSERT_NE(popup, nullptr);
        engine::Node* button = node(popup, "#button_expert");
        EXPECT_EQ(text(button, "PLACE"), c.placeText);
        EXPECT_EQ(text(button, "NUMBER"), c.ratingText);
        EXPECT_EQ(Helper::findNodeByName(button, "UP")->isVisible(), c.up);
        EXPECT_EQ(Helper::findNodeByName(button, "DOWN")->isVisible(), c.down);
    }
    installFixtureLayouts(package.path(), {"menu_rating"});
    // The Expert page reads its reward constants, which this world does not set.
    LogCapture::expect(std::regex(R"(Config::get\(ExpertSeasonRewardTop(1|2|3|45)\) -> key not found)"));
    // The popups of the loop are out of scope here. The static instance is the one opened last,
    // with place 4.
    tap(MenuFleet::_instance, "#button_expert");
    auto* rating = onTopmost<MenuRating>();
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->getRatingType(), 2);
}

TEST_F(MenuFleetTest, TheRaidNeedsALeaderWithAShipAndARaidLeft) {
    // The limit is four raids: with 3 used a co-leader may still start one, with 4 used not. Ship
    // 0 means no active ship and refuses even the head. The last three rows have a ship and no
    // raids used, so the role alone refuses them.
    const struct {
        int role, ship, used;
        bool enabled;
    } cases[] = {
        {CLAN_ROLE_HEAD, 11, 0, true},    {CLAN_ROLE_CO_LEADER, 11, 3, true}, {CLAN_ROLE_CO_LEADER, 11, 4, false},
        {CLAN_ROLE_HEAD, 0, 0, false},    {CLAN_ROLE_MEMBER, 11, 0, false},   {CLAN_ROLE_OFFICER, 11, 0, false},
        {CLAN_ROLE_ENSIGN, 11, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuFleet::isRaidEnabled(c.role, c.ship, c.used), c.enabled)
            << "role " << c.role << " ship " << c.ship << " used " << c.used;
    }
    // The first argument tells whether the fleet is the player's own, the second whether a member
    // is selected.
    EXPECT_TRUE(MenuFleet::isRaidShown(true, false));
    EXPECT_FALSE(MenuFleet::isRaidShown(true, true)) << "a selected member hides it";
    EXPECT_FALSE(MenuFleet::isRaidShown(false, false)) << "only the own fleet raids";
}

TEST_F(MenuFleetTest, FourRaidsUsedShowFourOfFourAndDisableTheRaid) {
    joinFleet(3, CLAN_ROLE_HEAD);
    // Role and ship are both made valid, so the number of raids used is the one thing that can
    // disable the button.
    captain(0)["ActiveShipID"] = 11;
    const struct {
        int used;
        const char* count;
        bool enabled;
    } cases[] = {{4, "4/4", false}, {1, "1/4", true}};
    for (const auto& c : cases) {
        VariantMap clan = fleet(3);
        clan["LimitRaidsCount"] = c.used;
        MenuFleet* popup = openFleet(3, clan);
        ASSERT_NE(popup, nullptr);
        // A used-up limit disables the raid but does not hide it, so the player can still read
        // "4/4".
        EXPECT_TRUE(shown(popup, "#button_raid"));
        EXPECT_EQ(text(node(popup, "#button_raid"), "RAID_COUNT"), c.count);
        EXPECT_EQ(enabled(popup, "#button_raid"), c.enabled) << c.count;
    }
}

TEST_F(MenuFleetTest, TheDuelNeedsAnOnlineMemberOtherThanThePlayer) {
    const VariantMap online = member(40, CLAN_ROLE_MEMBER, true);
    const VariantMap offline = member(41, CLAN_ROLE_MEMBER, false);
    const VariantMap self = member(kPlayerID, CLAN_ROLE_MEMBER, true);
    // An ID of 0 is no real member and gets no duel, even when marked as online.
    const VariantMap none = member(0, CLAN_ROLE_MEMBER, true);
    EXPECT_TRUE(MenuFleet::isDuelShown(&online, kPlayerID));
    EXPECT_FALSE(MenuFleet::isDuelShown(&offline, kPlayerID));
    EXPECT_FALSE(MenuFleet::isDuelShown(&self, kPlayerID));
    EXPECT_FALSE(MenuFleet::isDuelShown(&none, kPlayerID));
    // A null member means that nobody is selected, as after a reply, and must be accepted as an
    // argument.
    EXPECT_FALSE(MenuFleet::isDuelShown(nullptr, kPlayerID));
}

TEST_F(MenuFleetTest, SelectingAMemberHidesTheRaidAndShowsTheDuelOnlyForAnotherOnlineMember) {
    joinFleet(3, CLAN_ROLE_HEAD);
    captain(0)["ActiveShipID"] = 11;
    // The player is in the list too, so that the third case below can select them by ID.
    MenuFleet* popup = openFleet(3, fleet(3, {member(40, CLAN_ROLE_MEMBER, true), member(41, CLAN_ROLE_MEMBER, false),
                                              member(kPlayerID, CLAN_ROLE_HEAD, true)}));
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    EXPECT_TRUE(shown(popup, "#button_raid"));
    EXPECT_FALSE(shown(popup, "#button_duel")) << "nobody is selected after a reply";
    const struct {
        int id;
        bool duel;
    } cases[] = {{40, true}, {41, false}, {kPlayerID, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The buttons are read right after the call, without a frame or a reply, so setting the
        // selection has to update them itself.
        page->setSelectedMember(page->getMemberByIDImp(c.id));
        EXPECT_FALSE(shown(popup, "#button_raid"));
        EXPECT_EQ(shown(popup, "#button_duel"), c.duel);
    }
    // Clearing the selection brings the raid back, so hiding it is not a one-way step.
    page->setSelectedMember(nullptr);
    EXPECT_TRUE(shown(popup, "#button_raid"));
    EXPECT_FALSE(shown(popup, "#button_duel"));
}

TEST_F(MenuFleetTest, TheBattleWindowIsShownInDeviceHours) {
    // In this POSIX notation the sign is reversed: "XXX-3" is three hours ahead of UTC. The start
    // becomes 22 + 3 = 25, which wraps to 1, and the window ends six hours later at 7, hence "1h -
    // 7h". The start hour was chosen so that the wrap past midnight is covered.
    DeviceZone zone("XXX-3");
    VariantMap clan = fleet(4);
    clan["BattleHour"] = 22;
    MenuFleet* popup = openFleet(4, clan);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(node(popup, "#toggle_timezone"), "VALUE"), "1h - 7h");
    EXPECT_FALSE(enabled(popup, "#toggle_timezone")) << "another fleet's hour is not the player's to set";
}

TEST_F(MenuFleetTest, OnlyTheHeadGetsTheDistribution) {
    const struct {
        EClanRole role;
        bool shown;
    } cases[] = {{CLAN_ROLE_HEAD, true}, {CLAN_ROLE_CO_LEADER, false}, {CLAN_ROLE_MEMBER, false}};
    for (const auto& c : cases) {
        // The role is set before the popup opens, so each pass builds its buttons for the role
        // under test.
        joinFleet(3, c.role);
        MenuFleet* popup = openFleet(3, fleet(3));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup, "#button_inventory"), c.shown) << c.role;
    }
    tap(MenuFleet::_instance, "#button_inventory");
    EXPECT_NE(onTopmost<MenuFleetDistribution>(), nullptr);
}

TEST_F(MenuFleetTest, TheBattleWindowOpensTheHourChoiceOnlyOutsideTheChangeLock) {
    // A co-leader may change the hour too, not just the head.
    joinFleet(3, CLAN_ROLE_CO_LEADER);
    MenuFleet* popup = openFleet(3, fleet(3));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(enabled(popup, "#toggle_timezone"));
    auto* toggle = dynamic_cast<ButtonToggle*>(node(popup, "#toggle_timezone"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->toggleOnTouch) << "it acts as a button";

    // An unlock time one hour ahead keeps the lock on. The same popup is used for both taps and
    // the fleet data is changed in between, so the lock must be checked at the tap and not
    // remembered from the opening.
    clans()->getClan()["BattleHourUnlockTime"] = GameServer::getInstance()->getServerTime() + 3600;
    flip(toggle);
    EXPECT_EQ(onTopmost<MenuFleetBattleHour>(), nullptr);

    // Zero lies in the past, which means there is no lock.
    clans()->getClan()["BattleHourUnlockTime"] = 0;
    flip(toggle);
    EXPECT_NE(onTopmost<MenuFleetBattleHour>(), nullptr);
}

TEST_F(MenuFleetTest, AReplyWithoutAFleetClosesTheFirstRequestButNotTheListTab) {
    // Here no fleet has been shown yet, so an empty reply leaves the popup with nothing to show
    // and it closes. In the second half fleet 3 is already shown, and the same empty reply must
    // leave it in place.
    MenuFleet* gone = openFleet(9, {});
    ASSERT_NE(gone, nullptr);
    answerClanInfo({});
    EXPECT_TRUE(gone->isClosing());

    joinFleet(3, CLAN_ROLE_MEMBER);
    MenuFleet* popup = openFleet(3, fleet(3, {member(40, CLAN_ROLE_MEMBER)}));
    ASSERT_NE(popup, nullptr);
    // Going to the members tab sends a new request, and the empty reply below answers that one.
    flip(node(popup, "#toggle_list"));
    answerClanInfo({});
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(popup->getClanID(), 3);
    // The one member from the first reply is still there: the empty reply did not clear the page.
    EXPECT_EQ(popup->getPageMembers()->getMembers().size(), 1u);
}

TEST_F(MenuFleetTest, OnlyAChangeOfTheShownFleetAsksForItAgain) {
    joinFleet(3, CLAN_ROLE_MEMBER);
    MenuFleet* popup = openFleet(3, fleet(3));
    ASSERT_NE(popup, nullptr);
    // Fleet 5 is not the one shown. The count of 0 also confirms that the request made on opening
    // has been answered, so the 1 further down can come only from the second change.
    popup->clanChanged(5, fleet(5), "clanUpdate", 0);
    EXPECT_EQ(waiting("requestClanInfo"), 0u);
    // The change already carries fleet data, yet the popup asks for the fleet again. The two
    // members appear with the reply to that request.
    popup->clanChanged(3, fleet(3), "clanUpdate", 0);
    EXPECT_EQ(waiting("requestClanInfo"), 1u);
    answerClanInfo(fleet(3, {member(40, CLAN_ROLE_MEMBER), member(41, CLAN_ROLE_MEMBER)}));
    EXPECT_EQ(popup->getPageMembers()->getMembers().size(), 2u);
}

TEST_F(MenuFleetTest, TheBookmarkToggleAddsAndRemovesUpToTwentyFleets) {
    MenuFleet* popup = openFleet(4, fleet(4));
    ASSERT_NE(popup, nullptr);
    auto* badge = dynamic_cast<ButtonSimple*>(node(popup, "#button_bookmarks"));
    ASSERT_NE(badge, nullptr);
    flip(node(popup, "#toggle_bookmark"));
    EXPECT_TRUE(clans()->isFavoriteClan(4));
    EXPECT_TRUE(dynamic_cast<ButtonToggle*>(node(popup, "#toggle_bookmark"))->getToggleState());
    EXPECT_EQ(badge->getLabelNumber(), 1);
    flip(node(popup, "#toggle_bookmark"));
    EXPECT_FALSE(clans()->isFavoriteClan(4));
    EXPECT_EQ(badge->getLabelNumber(), 0);

    // The list is filled directly, without the toggle. The IDs start at 100, so fleet 4 is not
    // among them and its refusal can only be due to the full list.
    for (int id = 100; id < 100 + MenuFleet::kMaxBookmarks; ++id) {
        clans()->getFavoriteClans().push_back(Variant(id));
    }
    flip(node(popup, "#toggle_bookmark"));
    EXPECT_FALSE(clans()->isFavoriteClan(4)) << "the twenty-first is refused";
    // The tap has already flipped the toggle, so a refusal has to set it back to off. Otherwise it
    // would show a bookmark that does not exist.
    EXPECT_FALSE(dynamic_cast<ButtonToggle*>(node(popup, "#toggle_bookmark"))->getToggleState());
    // The badge last showed 0 and the list was filled without it, so the refused tap must refresh
    // the number as well.
    EXPECT_EQ(badge->getLabelNumber(), MenuFleet::kMaxBookmarks);
}

TEST_F(MenuFleetTest, LeavingAsksForConfirmationFirst) {
    joinFleet(3, CLAN_ROLE_MEMBER);
    MenuFleet* popup = openFleet(3, fleet(3));
    ASSERT_NE(popup, nullptr);
    // The tap writes this line to the log, so it is announced beforehand.
    LogCapture::expect("btnLeaveClanTapped");
    tap(popup, "#button_leave");
    EXPECT_NE(onTopmost<MenuMessage>(), nullptr);
}

TEST_F(MenuFleetTest, AnAcceptedJoinShowsTheFleetAsTheOwnAndARefusalChangesNothing) {
    MenuFleet* popup = openFleet(4, fleet(4));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(shown(popup, "#button_join"));
    tap(popup, "#button_join");
    // A result other than 0 is a refusal, and it carries no fleet. The join button must stay
    // usable, since the test taps it again for the second reply.
    reply("clanJoin", VariantMap{{"result", 6}, {"clanRole", 0}});
    EXPECT_FALSE(popup->isOwnClan());
    EXPECT_TRUE(shown(popup, "#button_join"));

    tap(popup, "#button_join");
    // The accepted reply brings the fleet with the player already in it. The popup switches from
    // joining to leaving on that data, without being opened again.
    VariantMap joined = fleet(4, {member(kPlayerID, CLAN_ROLE_ENSIGN)});
    reply("clanJoin", VariantMap{{"result", 0}, {"clan", joined}, {"clanRole", 1}});
    EXPECT_TRUE(popup->isOwnClan());
    EXPECT_FALSE(shown(popup, "#button_join"));
    EXPECT_TRUE(shown(popup, "#button_leave"));
}

TEST_F(MenuFleetTest, TheSearchAndTheBookmarksButtonsOpenTheirListsOverThePopup) {
    installFleetListLayouts(package.path());
    MenuFleet* popup = openFleet(4, fleet(4));
    ASSERT_NE(popup, nullptr);
    tap(popup, "#button_search");
    auto* search = onTopmost<MenuFleetSearch>();
    ASSERT_NE(search, nullptr);
    // The lists are put on the top screen beside the popup, so their order there decides that they
    // appear over it.
    EXPECT_EQ(search->getLocalZOrder(), MenuFleet::kPopupZ);
    // The button is looked up inside the fleet popup, so the search list lying above does not get
    // in the way.
    tap(popup, "#button_bookmarks");
    auto* bookmarks = onTopmost<MenuFleetBookmarks>();
    ASSERT_NE(bookmarks, nullptr);
    EXPECT_EQ(bookmarks->getLocalZOrder(), MenuFleet::kPopupZ);
    EXPECT_EQ(waiting("requestClansByIDs"), 1u);
    EXPECT_FALSE(popup->isClosing());
}

TEST_F(MenuFleetTest, TheRaidJoinsAFleetRaidAndClosesThePopupOnlyWithAShipReadyToSail) {
    // The repair offer's art.
    PackageLines::expectNoPriceFrames();
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_eq_icon_repair.png]");
    joinFleet(3, CLAN_ROLE_HEAD);
    // This is a reference to the stored ship, so raising the condition further down changes the
    // ship that the next tap checks.
    VariantMap& ship = giveBuiltShip(0, 11, 131);
    ship["Condition"] = 19;
    ship["Fuel"] = 100;
    captain(0)["ActiveShipID"] = 11;
    MenuFleet* popup = openFleet(3, fleet(3));
    ASSERT_NE(popup, nullptr);
    // The raid button is enabled although the ship is worn. Enabling looks at role, ship and raids
    // used, while the condition is checked only at the tap.
    ASSERT_TRUE(enabled(popup, "#button_raid"));
    // The capture begins after the opening, so what it finds comes from the two taps.
    LogCapture log;
    tap(popup, "#button_raid");
    EXPECT_EQ(log.indexOfPrefix("joinToBattle()"), -1) << "a worn ship gets the repair offer";
    EXPECT_NE(GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kRepairPopupName), nullptr);
    EXPECT_FALSE(popup->isClosing());

    // The popup stayed open after the refusal, so the same button can be tapped again. With the
    // condition raised from 19 to 100, this tap joins the battle and closes the popup.
    ship["Condition"] = 100;
    tap(popup, "#button_raid");
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[6]"));
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuFleetTest, TheDuelInvitesTheSelectedMemberOnce) {
    joinFleet(3, CLAN_ROLE_MEMBER);
    MenuFleet* popup = openFleet(3, fleet(3, {member(40, CLAN_ROLE_MEMBER, true), member(kPlayerID, 2, true)}));
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    // The duel button appears for an online member other than the player, so member 40 has to be
    // selected before it can be tapped.
    page->setSelectedMember(page->getMemberByIDImp(40));
    ASSERT_TRUE(shown(popup, "#button_duel"));
    tap(popup, "#button_duel");
    EXPECT_EQ(onTopmost<MenuMessage>(), nullptr) << "the invitation went out";
    // A second invitation within the minute is refused with a message, which shows the
    // first one was sent.
    tap(popup, "#button_duel");
    EXPECT_NE(onTopmost<MenuMessage>(), nullptr);
}

TEST_F(MenuFleetTest, TheTabsSwitchBetweenTheMembersAndTheHistory) {
    joinFleet(3, CLAN_ROLE_MEMBER);
    MenuFleet* popup = openFleet(3, fleet(3));
    ASSERT_NE(popup, nullptr);
    // The two tabs exclude each other: turning one on turns the other's toggle off and hides its
    // page. The history is shown without a new request, while going back to the members sends one.
    flip(node(popup, "#toggle_history"));
    EXPECT_TRUE(popup->getPageHistory()->isActive());
    EXPECT_FALSE(popup->getPageMembers()->isActive());
    EXPECT_FALSE(dynamic_cast<ButtonToggle*>(node(popup, "#toggle_list"))->getToggleState());
    EXPECT_EQ(waiting("requestClanInfo"), 0u);
    flip(node(popup, "#toggle_list"));
    EXPECT_TRUE(popup->getPageMembers()->isActive());
    EXPECT_FALSE(popup->getPageHistory()->isActive());
    EXPECT_FALSE(dynamic_cast<ButtonToggle*>(node(popup, "#toggle_history"))->getToggleState());
    EXPECT_EQ(waiting("requestClanInfo"), 1u) << "the members tab asks for the fleet again";
}

TEST_F(MenuFleetTest, TheBattleWindowDuringTheChangeLockTellsWhenItCanBeChanged) {
    joinFleet(3, CLAN_ROLE_HEAD);
    MenuFleet* popup = openFleet(3, fleet(3));
    ASSERT_NE(popup, nullptr);
    // Two hours ahead keeps the lock on, so the tap has to explain the refusal with a message.
    clans()->getClan()["BattleHourUnlockTime"] = GameServer::getInstance()->getServerTime() + 7200;
    flip(node(popup, "#toggle_timezone"));
    auto* message = onTopmost<MenuMessage>();
    ASSERT_NE(message, nullptr);
    // The space belongs to the expected text, as it separates the sentence from the time that
    // follows it.
    const std::string lead =
        LocalizationSystem::getInstance()->getLocalizedString("LS_TIMEZONE_CAN_BE_CHANGED_AFTER") + " ";
    const std::vector<std::string> texts = textsUnder(message);
    // The text must begin with the sentence and be longer than it, so something has to follow. The
    // time itself is not compared, because it depends on the clock.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&lead](const std::string& text) {
        return text.size() > lead.size() && text.compare(0, lead.size(), lead) == 0;
    })) << "the text and the time left";
}

} // namespace
