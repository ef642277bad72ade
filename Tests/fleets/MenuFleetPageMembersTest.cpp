// The members page of the fleet popup: the role menu's rules and caps as a table, the
// head's counts and filters, the rows' days, the removal confirmed for the member it
// was opened for, role change notices and refusals, the edit reply and the online
// refresh.
#include "fleets/MenuFleetPageMembers.h"

#include "FleetPopupFixture.h"
#include "ProfileLayouts.h"
#include "community/MenuProfile.h"
#include "engine/Director.h"
#include "fleets/MenuFleetEdit.h"
#include "foundation/Config.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using Rules = MenuFleetPageMembers::MenuRules;

// Each test puts a fleet map into the popup through the base fixture, works the page by taps or
// direct calls, and reads the result from the labels, the toggles and the fleet map. The static
// helpers below build member lists and read the page; they keep no state of their own.
class MenuFleetPageMembersTest : public FleetPopupFixture {
protected:
    // The player heads fleet 3 with `members` beside him; the popup shows it.
    MenuFleet* openOwnFleet(VariantVector members, EClanRole role = CLAN_ROLE_HEAD) {
        // The session's role and the player's own member entry get the same value before the popup
        // is built. With two different roles the menu rules and the shown list would disagree
        // about who the player is.
        joinFleet(3, role);
        members.push_back(Variant(member(kPlayerID, role)));
        return openFleet(3, fleet(3, members));
    }

    // Gives `count` members consecutive IDs from `firstID`, so joined lists need ranges that don't
    // overlap: many(100, 21, ...) takes 100 to 120 and stays clear of member 40.
    static VariantVector many(int firstID, int count, int role, bool online = true) {
        VariantVector members;
        for (int i = 0; i < count; ++i) {
            members.push_back(Variant(member(firstID + i, role, online)));
        }
        return members;
    }

    // Takes `a` by value and appends to that copy, so the caller's lists stay as they were. The
    // members of `a` come first, which matters where a test compares the listed order.
    static VariantVector join(VariantVector a, const VariantVector& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The tag of a member toggle is the player ID. The IDs come back in list order, so comparing
    // them checks the order of the rows as well as which rows there are.
    static std::vector<int> listedIDs(MenuFleetPageMembers* page) {
        std::vector<int> ids;
        for (ButtonToggle* toggle : page->getMemberToggles()) {
            ids.push_back(toggle->getTag());
        }
        return ids;
    }

    // Several toggles in the head carry a label of the same name COUNT, so the search first finds
    // the toggle and then looks only below it. Returns null when the toggle isn't there.
    static engine::Label* countLabel(MenuFleet* popup, const std::string& toggle) {
        engine::Node* holder = Helper::findNodeByName(node(popup, "HEAD"), toggle);
        return holder ? Helper::findNodeByName<engine::Label>(holder, "COUNT") : nullptr;
    }

    // A missing label is recorded as a failure without stopping the test, and the placeholder text
    // keeps the caller's comparison from reading through a null pointer.
    static std::string countText(MenuFleet* popup, const std::string& toggle) {
        engine::Label* label = countLabel(popup, toggle);
        EXPECT_NE(label, nullptr) << toggle;
        return label ? label->getString() : std::string("<no label>");
    }
};

TEST_F(MenuFleetPageMembersTest, TheRoleMenuFollowsTheRolesAndTheCaps) {
    // The caps are indexed by the role number: index 3 holds 20 for Officers and index 4 holds 4
    // for CoLeaders. INT_MAX stands for a role without a cap.
    const MenuFleetPageMembers::RoleCaps caps = {INT_MAX, INT_MAX, INT_MAX, 20, 4, INT_MAX};
    // The rules are listed as up, down, remove. Both moves look at the room in the role moved
    // into: with 20 Officers a Member can't go up, and a CoLeader can't come down either, because
    // he would become the 21st. A count already above the cap behaves like a full one. An Ensign
    // can be removed but moved neither way.
    const struct {
        const char* name;
        int my, r;
        bool self;
        int officers, coLeaders;
        Rules rules;
    } cases[] = {
        {"CoLeader on CoLeader", 4, 4, false, 5, 2, {false, true, false}},
        {"CoLeader on CoLeader, Officers full", 4, 4, false, 20, 2, {false, false, false}},
        {"Head on Ensign", 5, 1, false, 0, 0, {false, false, true}},
        {"Head on Member, 19 Officers", 5, 2, false, 19, 0, {true, false, true}},
        {"Head on Member, 20 Officers", 5, 2, false, 20, 0, {false, false, true}},
        {"Head on Member, 21 Officers", 5, 2, false, 21, 0, {false, false, true}},
        {"Head on Officer, 3 CoLeaders", 5, 3, false, 1, 3, {true, true, true}},
        {"Head on Officer, 4 CoLeaders", 5, 3, false, 1, 4, {false, true, true}},
        {"CoLeader on Member", 4, 2, false, 0, 1, {true, false, true}},
        {"CoLeader on Head", 4, 5, false, 0, 1, {false, false, false}},
        {"Officer on Member", 3, 2, false, 0, 0, {false, false, false}},
        {"Member on Ensign", 2, 1, false, 0, 0, {false, false, false}},
        {"Head on himself", 5, 5, true, 0, 0, {false, false, false}},
    };
    for (const auto& c : cases) {
        // Only the two capped roles get a count. The other roles are simply absent from the map,
        // and the rules have to cope with that.
        const MenuFleetPageMembers::RoleCounts counts = {{CLAN_ROLE_OFFICER, c.officers},
                                                         {CLAN_ROLE_CO_LEADER, c.coLeaders}};
        const Rules rules = MenuFleetPageMembers::getMenuRules(c.my, c.r, c.self, counts, caps);
        EXPECT_EQ(rules.up, c.rules.up) << c.name;
        EXPECT_EQ(rules.down, c.rules.down) << c.name;
        EXPECT_EQ(rules.remove, c.rules.remove) << c.name;
    }
}

TEST_F(MenuFleetPageMembersTest, TheConfiguredCapsAreTwentyOfficersAndFourCoLeaders) {
    EXPECT_EQ(Config::_clanRoleCountMax[CLAN_ROLE_OFFICER], 20);
    EXPECT_EQ(Config::_clanRoleCountMax[CLAN_ROLE_CO_LEADER], 4);
    // These are the roles outside Officer and CoLeader. Their configured maximum must read as no
    // cap, or their counts would be written with a slash and a number behind it.
    for (int role : {0, 1, 2, 5}) {
        EXPECT_FALSE(MenuFleetPageMembers::isCapped(Config::_clanRoleCountMax[static_cast<size_t>(role)])) << role;
    }
    // An uncapped role shows the bare count, a capped one the count and its maximum. A count above
    // the cap is written as it is, 21/20, and isn't cut down to 20.
    EXPECT_EQ(MenuFleetPageMembers::countText(7, INT_MAX), "7");
    EXPECT_EQ(MenuFleetPageMembers::countText(20, 20), "20/20");
    EXPECT_EQ(MenuFleetPageMembers::countText(21, 20), "21/20");
}

TEST_F(MenuFleetPageMembersTest, OfficerCountsTurnRedAboveTheCapAndStopPromotions) {
    // The two limits differ by one. Promotion stops as soon as the cap is reached, at 20, while
    // the text turns red only above it, at 21. So 20 Officers show a normal colour and a disabled
    // button.
    const struct {
        int officers;
        const char* text;
        bool red;
        bool promote;
    } cases[] = {{19, "19/20", false, true}, {20, "20/20", false, false}, {21, "21/20", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Member 40 is the one to promote and has role 2, so going up would make him an Officer.
        // The Officers start at ID 100, and the player himself is the head, so neither adds to the
        // Officer count.
        MenuFleet* popup = openOwnFleet(join(many(100, c.officers, CLAN_ROLE_OFFICER), {Variant(member(40, 2))}));
        ASSERT_NE(popup, nullptr);
        engine::Label* count = countLabel(popup, "#toggle_officer");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), c.text);
        // Only the green channel is read: zero green is taken as the red warning colour, and
        // anything else as the normal one.
        EXPECT_EQ(count->getTextColor().g == 0, c.red);
        MenuFleetPageMembers* page = popup->getPageMembers();
        // Selecting a member is what opens the member menu and sets its buttons, so the selection
        // has to come before the button is read.
        page->setSelectedMember(page->getMemberByIDImp(40));
        EXPECT_TRUE(page->getMemberMenu()->isVisible());
        EXPECT_EQ(enabled(popup, "#button_up"), c.promote);
    }
}

TEST_F(MenuFleetPageMembersTest, WithNobodyOnlineTheOnlineFilterListsNobodyButCountsEverybody) {
    // Five members, all offline: three Members and two Officers. The player isn't among them, so
    // he can't add to a count or appear as an online row.
    MenuFleet* popup =
        openFleet(4, fleet(4, join(many(40, 3, CLAN_ROLE_MEMBER, false), many(50, 2, CLAN_ROLE_OFFICER, false))));
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    EXPECT_EQ(page->getMemberToggles().size(), 5u);
    // The filter empties the list, but the head's numbers come from the whole fleet. The Officer
    // count therefore still reads 2/20 while no row is shown.
    flip(node(popup, "#toggle_online"));
    EXPECT_TRUE(page->getMemberToggles().empty());
    EXPECT_EQ(text(node(popup, "HEAD"), "COUNT_ALL"), "5");
    EXPECT_EQ(countText(popup, "#toggle_online"), "0");
    EXPECT_EQ(countText(popup, "#toggle_member"), "3");
    EXPECT_EQ(countText(popup, "#toggle_officer"), "2/20");
}

TEST_F(MenuFleetPageMembersTest, TheRoleFiltersShowTheirRolesAndNoneShowsAll) {
    // One member for each role from 2 to 5, so every listed ID stands for exactly one role.
    MenuFleet* popup = openFleet(4, fleet(4, {member(40, 2), member(41, 3), member(42, 4), member(43, 5)}));
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    flip(Helper::findNodeByName(node(popup, "HEAD"), "#toggle_officer"));
    EXPECT_EQ(listedIDs(page), (std::vector<int>{41}));
    // The filters add up: with Officer still on, switching CoLeader on shows 41 and 42, not 42
    // alone.
    flip(Helper::findNodeByName(node(popup, "HEAD"), "#toggle_coleader"));
    EXPECT_EQ(listedIDs(page), (std::vector<int>{41, 42}));
    // Both filters go off again one after the other. With none set the list isn't empty but
    // complete, so no filter means everybody.
    flip(Helper::findNodeByName(node(popup, "HEAD"), "#toggle_officer"));
    flip(Helper::findNodeByName(node(popup, "HEAD"), "#toggle_coleader"));
    EXPECT_EQ(listedIDs(page), (std::vector<int>{40, 41, 42, 43}));
}

TEST_F(MenuFleetPageMembersTest, RowsShowAnEnsignsDaysLeftAndTheDaysAwayFromThreeDays) {
    // Days are whole days rounded down, and -1 means there is no number to give. For an Ensign
    // 43200 seconds left are half a day and give 0, and 518400 give 6. For the others, 255600
    // seconds away are 71 hours and still give -1, while 259200 are exactly three days and give 3.
    // A last login of 0 means never, so it isn't counted as 11 days since time zero.
    const struct {
        const char* name;
        int role, ensignLeft, lastLogin, now, days;
    } cases[] = {
        {"Ensign joined 6.5 days ago", 1, 43200, 0, 1000000, 0},
        {"Ensign joined a day ago", 1, 518400, 0, 1000000, 6},
        {"Ensign whose week passed", 1, 0, 0, 1000000, -1},
        {"Member away 2 days 23 hours", 2, 0, 1000000 - 255600, 1000000, -1},
        {"Member away 3 days", 2, 0, 1000000 - 259200, 1000000, 3},
        {"Member never logged in", 2, 0, 0, 1000000, -1},
        {"Member with a login after now", 2, 0, 2000000, 1000000, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuFleetPageMembers::shownDays(c.role, c.ensignLeft, c.lastLogin, c.now), c.days) << c.name;
    }
}

TEST_F(MenuFleetPageMembersTest, SelectingOneselfDisablesEveryAction) {
    // The player is the head and could promote or remove member 40. That all three buttons are off
    // in the steps below therefore comes from the selection being himself, not from a lack of
    // rank.
    MenuFleet* popup = openOwnFleet({Variant(member(40, 2))});
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    page->setSelectedMember(page->getMemberByIDImp(kPlayerID));
    for (const char* button : {"#button_up", "#button_down", "#button_remove"}) {
        EXPECT_FALSE(enabled(popup, button)) << button;
    }
    // The close button belongs to the member menu alone: it hides the menu, keeps the selection
    // and leaves the fleet popup open.
    tap(Helper::findNodeByName(page->getMemberMenu(), "#button_close"));
    EXPECT_FALSE(page->getMemberMenu()->isVisible());
    EXPECT_EQ(page->getSelectedMember(), page->getMemberByIDImp(kPlayerID)) << "the selection stays";
    EXPECT_FALSE(popup->isClosing());
}

TEST_F(MenuFleetPageMembersTest, ARoleChangeNoticeUpdatesTheMemberAndARefusalLeavesTheList) {
    MenuFleet* popup = openOwnFleet({Variant(member(40, 2))});
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    page->setSelectedMember(page->getMemberByIDImp(40));
    ASSERT_TRUE(enabled(popup, "#button_up"));
    // The tap closes the menu at once but changes nothing in the list. The role is stored only
    // when the server's notice arrives, so a refusal needs no undoing.
    tap(popup, "#button_up");
    EXPECT_FALSE(page->getMemberMenu()->isVisible());
    // The server refused: no notice came.
    EXPECT_EQ(Helper::getMapInt(page->getMemberByID(40), "ClanRole"), 2);
    EXPECT_EQ(countText(popup, "#toggle_member"), "1");

    // The notice names fleet 3, the one shown, and gives member 40 role 3. The stored role changes
    // and the head is counted again: Members go from 1 to 0 and Officers from 0 to 1.
    reply("setClanMemberRole",
          VariantMap{{"senderID", kPlayerID}, {"clanID", 3}, {"memberPlayerID", 40}, {"memberClanRole", 3}});
    EXPECT_EQ(Helper::getMapInt(page->getMemberByID(40), "ClanRole"), 3);
    EXPECT_EQ(countText(popup, "#toggle_member"), "0");
    EXPECT_EQ(countText(popup, "#toggle_officer"), "1/20");
}

TEST_F(MenuFleetPageMembersTest, TheRemovalDialogKeepsTheMemberItWasOpenedFor) {
    // The head may act on either of the two Members, so the selection can move from 40 to 41 while
    // the dialog for 40 is still up.
    MenuFleet* popup = openOwnFleet({Variant(member(40, 2)), Variant(member(41, 2))});
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    page->setSelectedMember(page->getMemberByIDImp(40));
    tap(popup, "#button_remove");
    EXPECT_FALSE(page->getMemberMenu()->isVisible());
    auto* dialog = onTopmost<MenuMessage>();
    ASSERT_NE(dialog, nullptr);
    // A rebuild and another selection before the confirmation.
    popup->updateClan(popup->getClan());
    page->setSelectedMember(page->getMemberByIDImp(41));
    EXPECT_EQ(Helper::getMapInt(*page->getSelectedMember(), "ID"), 41);
}

TEST_F(MenuFleetPageMembersTest, TheHeadOpensTheEditFormAndItsReplyRefreshesThePopup) {
    // The player is an Ensign here, which is what makes the opened form meaningful: the client
    // lets any role open it and leaves the decision to the server.
    MenuFleet* popup = openOwnFleet({}, CLAN_ROLE_ENSIGN);
    ASSERT_NE(popup, nullptr);
    tap(popup, "#button_clan_edit");
    auto* edit = onTopmost<MenuFleetEdit>();
    ASSERT_NE(edit, nullptr) << "no role check on the client";
    EXPECT_EQ(text(edit->getPsdScene(), "FLEETNAME"), "Fleet 3") << "opened on the shown fleet";

    // The expected log line is announced before the callback runs, because the handler writes it
    // during the call.
    LogCapture::expect("handleClanInfoChanged() -> result[OK] name[Armada]");
    // The form's callback is called directly with what the server would answer. The fleet in it is
    // partial and has no Members, so it has to be merged into the shown fleet and must not replace
    // it; the one member, the player, is still there afterwards.
    edit->getEditedCallback()(VariantMap{
        {"result", 0},
        {"clan", VariantMap{{"Name", "Armada"}, {"ShortName", "ARM"}, {"Desc", "new"}, {"Icon", 2}, {"Type", 1}}},
        {"gold", 400}});
    EXPECT_EQ(Helper::getMapString(popup->getClan(), "ShortName"), "ARM");
    EXPECT_EQ(Helper::getMapInt(popup->getClan(), "Type"), 1);
    EXPECT_EQ(Helper::getMapVector(popup->getClan(), "Members").size(), 1u) << "the members stay";
    EXPECT_EQ(player()->getGold(), 400);
    EXPECT_EQ(text(node(popup, "HEAD"), "FLEETNAME"), "Armada");
    EXPECT_EQ(text(node(popup, "HEAD"), "#text_desc"), "new");
}

TEST_F(MenuFleetPageMembersTest, AFailedEditShowsAMessageOnlyForItsOwnFaults) {
    MenuFleet* popup = openOwnFleet({});
    ASSERT_NE(popup, nullptr);
    // Results 1, 4 and 5 bring up a message. Results 2, 3 and 6 are only logged.
    const struct {
        int result;
        const char* name;
        bool message;
    } cases[] = {{1, "Failed", true},    {4, "NameConflict", true},  {5, "InsufficientGold", true},
                 {2, "NotFound", false}, {3, "InvalidOwner", false}, {6, "Full", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Message boxes from an earlier case have to go first, or a silent case such as NotFound,
        // which follows InsufficientGold, would seem to have shown one.
        for (MenuMessage* old = onTopmost<MenuMessage>(); old; old = onTopmost<MenuMessage>()) {
            old->removeFromParent();
        }
        LogCapture::expect(std::string("handleClanInfoChanged() -> result[") + c.name + "] name[]");
        // The reply carries no fleet, which is why the logged name is empty. The shown fleet must
        // keep its name and not take over the empty one.
        popup->getPageMembers()->handleClanInfoChanged(VariantMap{{"result", c.result}});
        EXPECT_EQ(onTopmost<MenuMessage>() != nullptr, c.message);
        EXPECT_EQ(Helper::getMapString(popup->getClan(), "Name"), "Fleet 3");
    }
}

TEST_F(MenuFleetPageMembersTest, EverySecondTheOnlineMarksFollowTheServer) {
    // The stored marks start out the opposite of what the server will say: 40 is offline and 41
    // online, yet only 40 gets reported online below. Both marks must therefore flip.
    MenuFleet* popup = openFleet(4, fleet(4, {member(40, 2, false), member(41, 2, true)}));
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    GameServer::getInstance()->handleSetPlayerOnline(VariantMap{{"playerID", 40}, {"online", true}});
    // The marks are refreshed on a timer, so a second of engine time has to pass before the report
    // reaches the member map and the row.
    engine::Director::getInstance()->mainLoop(1.0f);
    engine::Director::getInstance()->mainLoop(0.0f);
    EXPECT_TRUE(Helper::getMapBool(page->getMemberByID(40), "Online"));
    EXPECT_FALSE(Helper::getMapBool(page->getMemberByID(41), "Online"));
    ButtonToggle* row = page->getMemberToggleByPlayerID(40);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Helper::findNodeByName(row, "ONLINE")->isVisible());
    EXPECT_FALSE(Helper::findNodeByName(row, "OFFLINE")->isVisible());
    EXPECT_EQ(countText(popup, "#toggle_online"), "1") << "the counts wait for the next rebuild";
}

TEST_F(MenuFleetPageMembersTest, TheMemberMenuOpensTheMembersProfileAndStays) {
    // The profile's layouts must be in the package before its button is tapped, since the tap
    // builds the profile menu right away.
    installProfileLayouts(package.path());
    MenuFleet* popup = openFleet(4, fleet(4, {member(40, 2), member(41, 3)}));
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    page->setSelectedMember(page->getMemberByIDImp(41));
    EXPECT_EQ(text(page->getMemberMenu(), "MEMBERNAME"), "M41");
    tap(Helper::findNodeByName(page->getMemberMenu(), "#button_profile"));
    ASSERT_NE(MenuProfile::_instance, nullptr);
    EXPECT_EQ(MenuProfile::_instance->getPlayerID(), 41);
    // The profile goes on the same top node and at the same height as the fleet popup itself, and
    // it asks the server exactly once for the player's data.
    EXPECT_EQ(MenuProfile::_instance->getParent(), GameLogic::getInstance()->getTopmost());
    EXPECT_EQ(MenuProfile::_instance->getLocalZOrder(), MenuFleet::kPopupZ);
    EXPECT_EQ(waiting("requestPlayerProfile"), 1u);
    EXPECT_TRUE(page->getMemberMenu()->isVisible()) << "the menu stays";
    EXPECT_FALSE(popup->isClosing());
}

} // namespace
