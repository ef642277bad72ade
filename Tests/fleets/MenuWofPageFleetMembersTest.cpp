// The league screen's members page through the fixture layout: the list and its
// filters against the counts of all members, the role caps and the player's own row in
// the member menu, the days a row shows, the removal dialog that keeps the member it
// was opened for, role change notices, a fleet leave and the online refresh.
#include "fleets/MenuWofPageFleetMembers.h"

#include "LeagueScreenFixture.h"
#include "ProfileLayouts.h"
#include "community/MenuProfile.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test opens a page with openMembers(), which also answers the page's member request. The
// static helpers then read rows by their tags and press buttons through their callbacks.
class MenuWofPageFleetMembersTest : public LeagueScreenFixture {
protected:
    // The fleet chapter's members page of a screen opened for a player of `role`, with
    // the member list the server gives (the player among them).
    MenuWofPageFleetMembers* openMembers(EClanRole role, VariantVector members) {
        enterFleet(role, 1);
        // The player goes in last and is the one member online by default, so an unfiltered list
        // ends with kPlayerID and the online count starts at 1.
        members.push_back(Variant(fleetMember(kPlayerID, role, true)));
        MenuWof* screen = open(0);
        if (!screen) {
            return nullptr;
        }
        // The ASSERT macros return without a value and can't be used in this function. A failed
        // cast is recorded by the EXPECT, and the null result stops the caller at its own
        // ASSERT_NE.
        auto* page = dynamic_cast<MenuWofPageFleetMembers*>(screen->getCurrChapter()->getPage(0));
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(waiting("requestClanMembersAll"), 1u);
        reply("requestClanMembersAll", VariantMap{{"members", members}});
        return page;
    }

    // Builds one member as the server's reply holds it. Times are given as ages and turned into
    // absolute times: kDay / 2 gives a join time half a day back. A seenAgo of 0 is the exception
    // and stores 0, for a member never seen. The rating follows from the ID, so 510 has 610.
    static VariantMap fleetMember(int id, int role, bool online = false, int joinedAgo = 30 * kDay, int seenAgo = 0) {
        return VariantMap{{"ID", id},
                          {"Name", "Member " + std::to_string(id)},
                          {"ClanRole", role},
                          {"Online", online},
                          {"ClanJoinTime", now() - joinedAgo},
                          {"LastLogin", seenAgo == 0 ? 0 : now() - seenAgo},
                          {"Rating", 100 + id},
                          {"RatingRoyal", 7}};
    }

    // IDs run on from firstID, so many(600, 4, 4) gives 600 to 603, each with role 4. In these
    // tests role 1 is an Ensign, 2 a Member, 3 an Officer and 4 a CoLeader.
    static VariantVector many(int firstID, int count, int role) {
        VariantVector members;
        for (int i = 0; i < count; ++i) {
            members.push_back(Variant(fleetMember(firstID + i, role)));
        }
        return members;
    }

    // A row carries its member's ID as its tag, so the result shows both who passed the filters
    // and in what order.
    static std::vector<int> listedIDs(MenuWofPageFleetMembers* page) {
        std::vector<int> ids;
        for (ButtonSimple* row : page->getMemberButtons()) {
            ids.push_back(row->getTag());
        }
        return ids;
    }

    static std::string roleCount(MenuWofPageFleetMembers* page, EClanRole role) {
        return labelText(page->getRoleToggle(role), "COUNT");
    }

    static std::string days(int count) {
        return std::to_string(count) + " " + LocalizationSystem::getInstance()->getLocalizedString("LS_DAYS");
    }

    // Runs the row's callback directly, whatever the row's enabled state. ASSERT_NE needs a void
    // function, and its failure ends this helper but not the test that called it.
    static void tapRow(MenuWofPageFleetMembers* page, int playerID) {
        ButtonSimple* row = page->getMemberButtonByPlayerID(playerID);
        ASSERT_NE(row, nullptr) << playerID;
        row->getClickCallback()(row);
    }

    static void tap(ButtonSimple* button) {
        ASSERT_NE(button, nullptr);
        button->getClickCallback()(button);
    }
};

TEST_F(MenuWofPageFleetMembersTest, TheListFollowsTheFiltersWhileTheCountsCountEveryMember) {
    // The roles come in neither rising nor falling order, so the first check also shows that the
    // list keeps the order of the reply instead of sorting by role.
    VariantVector members = {Variant(fleetMember(510, 3)), Variant(fleetMember(511, 4)), Variant(fleetMember(512, 2))};
    MenuWofPageFleetMembers* page = openMembers(CLAN_ROLE_HEAD, members);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(listedIDs(page), (std::vector<int>{510, 511, 512, kPlayerID}));
    EXPECT_EQ(labelText(page->getMemberButtonByPlayerID(510), "NAME"), "Member 510");
    EXPECT_EQ(labelText(page->getMemberButtonByPlayerID(510), "NUMBER_RATING"), "610");
    EXPECT_EQ(labelText(page->getOnlineToggle(), "COUNT"), "1");

    // Officers and CoLeaders: both roles show.
    flip(page->getRoleToggle(CLAN_ROLE_OFFICER));
    flip(page->getRoleToggle(CLAN_ROLE_CO_LEADER));
    EXPECT_EQ(listedIDs(page), (std::vector<int>{510, 511}));
    EXPECT_TRUE(page->getRoleToggle(CLAN_ROLE_OFFICER)->getToggleState());
    flip(page->getRoleToggle(CLAN_ROLE_OFFICER));
    flip(page->getRoleToggle(CLAN_ROLE_CO_LEADER));
    EXPECT_EQ(listedIDs(page).size(), 4u) << "no role chosen shows every role";

    // Nobody online but the player; with the player offline too the list is empty.
    GameServer::getInstance()->handleSetPlayerOnline(VariantMap{{"playerID", kPlayerID}, {"online", false}});
    // Two steps of one second let the page's refresh copy the new online state into its member
    // records before the filter reads them.
    frames(2, 1.0f);
    flip(page->getOnlineToggle());
    EXPECT_TRUE(page->getOnlineToggle()->getToggleState());
    EXPECT_TRUE(listedIDs(page).empty());
    EXPECT_EQ(labelText(page->getOnlineToggle(), "COUNT"), "0");
    // No row is shown at this point, yet the role counts still cover four members: a filter
    // decides what is listed, not what is counted.
    EXPECT_EQ(roleCount(page, CLAN_ROLE_OFFICER), "1/20");
    EXPECT_EQ(roleCount(page, CLAN_ROLE_CO_LEADER), "1/4");
    EXPECT_EQ(roleCount(page, CLAN_ROLE_MEMBER), "1");
    EXPECT_EQ(roleCount(page, CLAN_ROLE_HEAD), "1");
    EXPECT_EQ(roleCount(page, CLAN_ROLE_ENSIGN), "0");
}

TEST_F(MenuWofPageFleetMembersTest, TheMemberMenuKeepsTheRoleCapsAndTheRanks) {
    // Each case gives the player's role, the other members and the row tapped, then the expected
    // state of the three buttons. The caps are 4 CoLeaders and 20 Officers, and a step that would
    // take a role past its cap is closed.
    const struct {
        const char* name;
        EClanRole me;
        VariantVector fleet;
        int chosen;
        bool up, down, remove;
    } cases[] = {
        {"the Head on one of 4 CoLeaders", CLAN_ROLE_HEAD, many(600, 4, 4), 600, false, true, true},
        {"an Officer under 4 CoLeaders", CLAN_ROLE_HEAD,
         [] {
             // The lambda is called on the spot to build a mixed list. 600 to 603 fill the four
             // CoLeader places, so Officer 700 can go down but not up.
             VariantVector list = many(600, 4, 4);
             list.push_back(Variant(fleetMember(700, 3)));
             return list;
         }(),
         700, false, true, true},
        {"20 Officers: a Member stays", CLAN_ROLE_HEAD,
         [] {
             VariantVector list = many(600, 20, 3);
             list.push_back(Variant(fleetMember(700, 2)));
             return list;
         }(),
         700, false, false, true},
        {"20 Officers: a CoLeader stays", CLAN_ROLE_HEAD,
         [] {
             // The cap holds on the way down too: as an Officer, CoLeader 700 would be the
             // twenty-first.
             VariantVector list = many(600, 20, 3);
             list.push_back(Variant(fleetMember(700, 4)));
             return list;
         }(),
         700, false, false, true},
        {"a CoLeader on a CoLeader", CLAN_ROLE_CO_LEADER, many(600, 1, 4), 600, false, true, false},
        {"the Head on an Ensign", CLAN_ROLE_HEAD, many(600, 1, 1), 600, false, false, true},
        {"an Officer on a Member", CLAN_ROLE_OFFICER, many(600, 1, 2), 600, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWofPageFleetMembers* page = openMembers(c.me, c.fleet);
        ASSERT_NE(page, nullptr);
        tapRow(page, c.chosen);
        ASSERT_TRUE(page->getMemberMenu()->isVisible());
        EXPECT_EQ(page->getSelectedMember(), c.chosen);
        EXPECT_EQ(labelText(page->getMemberMenu(), "MEMBERNAME"), "Member " + std::to_string(c.chosen));
        // The three rights are separate. A CoLeader may demote another CoLeader but not remove
        // them, an Ensign can only be removed by the Head, and an Officer sees the menu with the
        // three buttons off.
        EXPECT_EQ(page->getIncreaseButton()->isEnabled(), c.up);
        EXPECT_EQ(page->getDecreaseButton()->isEnabled(), c.down);
        EXPECT_EQ(page->getRemoveButton()->isEnabled(), c.remove);
    }
}

TEST_F(MenuWofPageFleetMembersTest, ThePlayersOwnRowDisablesEveryRoleButton) {
    installProfileLayouts(package.path());
    MenuWofPageFleetMembers* page = openMembers(CLAN_ROLE_HEAD, many(600, 1, 2));
    ASSERT_NE(page, nullptr);
    tapRow(page, kPlayerID);
    ASSERT_TRUE(page->getMemberMenu()->isVisible());
    EXPECT_FALSE(page->getIncreaseButton()->isEnabled());
    EXPECT_FALSE(page->getDecreaseButton()->isEnabled());
    EXPECT_FALSE(page->getRemoveButton()->isEnabled());
    // The profile opens on top and the menu stays; the close button hides it.
    tap(page->getProfileButton());
    ASSERT_NE(MenuProfile::_instance, nullptr);
    EXPECT_EQ(MenuProfile::_instance->getPlayerID(), kPlayerID);
    EXPECT_EQ(MenuProfile::_instance->getParent(), GameLogic::getInstance()->getTopmost());
    EXPECT_EQ(MenuProfile::_instance->getLocalZOrder(), MenuWofChapter::kPopupZ);
    EXPECT_TRUE(page->getMemberMenu()->isVisible());
    // The search starts at the member menu so that it finds this menu's own close button while the
    // profile is open on top.
    tap(Helper::findNodeByName<ButtonSimple>(page->getMemberMenu(), "#button_close"));
    EXPECT_FALSE(page->getMemberMenu()->isVisible());
}

TEST_F(MenuWofPageFleetMembersTest, ARowShowsTheEnsignDaysLeftOrTheDaysSinceTheLastLogin) {
    // An Ensign's days fit a seven-day period rounded down: half a day in leaves 6.5 and shows 6,
    // a full day leaves 6, and a long absence doesn't matter. A Member's absence shows from
    // exactly three days: 3 * kDay - 3600 shows nothing, 3 * kDay shows 3.
    const struct {
        const char* name;
        int role;
        int joinedAgo;
        int seenAgo;
        std::string shown;
    } cases[] = {
        {"an Ensign of half a day", 1, kDay / 2, 10 * kDay, days(6)},
        {"an Ensign of a day, long away", 1, kDay, 9 * kDay, days(6)},
        {"an Ensign past the period", 1, 8 * kDay, 0, ""},
        {"a Member 2 days 23 hours away", 2, 30 * kDay, 3 * kDay - 3600, ""},
        {"a Member exactly 3 days away", 2, 30 * kDay, 3 * kDay, days(3)},
        {"a Member never seen", 2, 30 * kDay, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWofPageFleetMembers* page =
            openMembers(CLAN_ROLE_HEAD, {Variant(fleetMember(600, c.role, false, c.joinedAgo, c.seenAgo))});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(labelText(page->getMemberButtonByPlayerID(600), "ENSIGNDAYS"), c.shown);
    }
}

TEST_F(MenuWofPageFleetMembersTest, TheRemovalDialogStaysWithTheMemberItWasOpenedFor) {
    MenuWofPageFleetMembers* page = openMembers(CLAN_ROLE_HEAD, many(600, 2, 2));
    ASSERT_NE(page, nullptr);
    tapRow(page, 600);
    tap(page->getRemoveButton());
    EXPECT_FALSE(page->getMemberMenu()->isVisible());
    auto* dialog = onTopmost<MenuMessage>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), MenuWofChapter::kPopupZ);
    // The list fetched again and another member chosen before the confirmation.
    page->prepare();
    // This answers the fetch that prepare() started. The reply leaves the player out, so the new
    // list holds 600 and 601 alone.
    reply("requestClanMembersAll", VariantMap{{"members", many(600, 2, 2)}});
    tapRow(page, 601);
    EXPECT_EQ(page->getSelectedMember(), 601);
    EXPECT_TRUE(page->getMemberMenu()->isVisible()) << "the new choice keeps its menu";
}

TEST_F(MenuWofPageFleetMembersTest, PromotionAndDemotionCloseTheMenuAndARoleNoticeUpdatesTheRow) {
    MenuWofPageFleetMembers* page = openMembers(CLAN_ROLE_HEAD, many(600, 1, 2));
    ASSERT_NE(page, nullptr);
    tapRow(page, 600);
    tap(page->getIncreaseButton());
    EXPECT_FALSE(page->getMemberMenu()->isVisible());
    EXPECT_EQ(Helper::getMapInt(page->getMemberByID(600), "ClanRole"), 2) << "nothing changes before the notice";
    // The notice carries role 3 for member 600. It updates the record and also rebuilds the
    // counts: Officers go from 0 to 1 and Members from 1 to 0.
    reply("setClanMemberRole",
          VariantMap{{"senderID", kPlayerID}, {"clanID", kOwnFleet}, {"memberPlayerID", 600}, {"memberClanRole", 3}});
    EXPECT_EQ(Helper::getMapInt(page->getMemberByID(600), "ClanRole"), 3);
    EXPECT_EQ(roleCount(page, CLAN_ROLE_OFFICER), "1/20");
    EXPECT_EQ(roleCount(page, CLAN_ROLE_MEMBER), "0");
    // A notice for somebody not listed changes nothing.
    reply("setClanMemberRole",
          VariantMap{{"senderID", kPlayerID}, {"clanID", kOwnFleet}, {"memberPlayerID", 999}, {"memberClanRole", 3}});
    EXPECT_EQ(listedIDs(page).size(), 2u);
}

TEST_F(MenuWofPageFleetMembersTest, EverySecondTheOnlineMarksFollowTheServerWithoutRefiltering) {
    MenuWofPageFleetMembers* page = openMembers(CLAN_ROLE_HEAD, many(600, 2, 2));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(shown(page->getMemberButtonByPlayerID(600), "ONLINE"));
    GameServer::getInstance()->handleSetPlayerOnline(VariantMap{{"playerID", 600}, {"online", true}});
    frames(2, 1.0f);
    EXPECT_TRUE(shown(page->getMemberButtonByPlayerID(600), "ONLINE"));
    EXPECT_FALSE(shown(page->getMemberButtonByPlayerID(600), "OFFLINE"));
    EXPECT_TRUE(Helper::getMapBool(page->getMemberByID(600), "Online"));
    // The player and member 600 are both online by now, but the refresh touches records and marks
    // without counting again.
    EXPECT_EQ(labelText(page->getOnlineToggle(), "COUNT"), "1") << "counts wait for the next rebuild";
}

TEST_F(MenuWofPageFleetMembersTest, LeavingTheFleetFetchesTheMembersAgain) {
    MenuWofPageFleetMembers* page = openMembers(CLAN_ROLE_HEAD, many(600, 2, 2));
    ASSERT_NE(page, nullptr);
    // The first request has been answered, so one found after the next call must come from that
    // call.
    EXPECT_EQ(waiting("requestClanMembersAll"), 0u);
    page->clanChanged(kOwnFleet, clans()->getClan(), "clanLeave", 600);
    EXPECT_EQ(waiting("requestClanMembersAll"), 1u);
    // The reply replaces the old list and isn't merged into it: 601 and the player are missing
    // here, and the list ends up as 600 alone.
    reply("requestClanMembersAll", VariantMap{{"members", many(600, 1, 2)}});
    EXPECT_EQ(listedIDs(page), (std::vector<int>{600}));
    page->clanChanged(kOwnFleet, clans()->getClan(), "clanInfo", 600);
    EXPECT_EQ(waiting("requestClanMembersAll"), 0u);
}

} // namespace
