/*
 * Drives the member assignment screens for a war, a pillage and a league war against played server
 * replies, and checks rows, counters, ship limits and the stored assignment. A test first enters
 * the world with the state it needs, then creates a screen, which asks for the members that may be
 * assigned; the rows appear with that reply. Taps and picked ships then go through the screen into
 * its assignment and on to the manager of its kind. The screens share one current instance, which
 * the tap helper and the ships reply rely on, so creating a second screen changes who receives
 * them. Commands are judged by their effect on the screen and by the refusals found in the log.
 */
#include "fleets/MenuFleetSelectMembers.h"

#include "LogCapture.h"
#include "SelectMembersFixture.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleetSelectMembersCWPillage.h"
#include "fleets/MenuFleetSelectMembersCWWar.h"
#include "fleets/MenuFleetSelectMembersWof.h"
#include "fleets/MenuFleetSelectShip.h"
#include "fleets/MenuWofPage.h"
#include "fleets/WofManager.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// A league page that notes each rebuild.
class Page : public MenuWofPage {
public:
    // The page has no nodes behind it, so prepare() must not reach the base class; it only counts
    // how often a screen asked for a rebuild.
    Page() : MenuWofPage(nullptr, nullptr, nullptr, CLAN_LEAGUE_EXPERT) {}
    void prepare() override { ++prepared; }
    int prepared = 0;
};

} // namespace

class MenuFleetSelectMembersTest : public SelectMembersFixture {
protected:
    // The player (fleet 7, head) in the world, war 1 defended with the given entries,
    // and league war 5 of fleet 7 against fleet 8, pending.
    static void enterWar(const VariantVector& defenders, const VariantVector& attackers = {}) {
        // The first war is changed inside the state before the player enters with it, so the
        // managers read these entries from the start and no later update is needed.
        enterWorld(CLAN_ROLE_HEAD, [&](VariantMap& state) {
            VariantMap& war = state["wars"].asValueVector()[0].asValueMap();
            war["Defenders"] = defenders;
            war["Attackers"] = attackers;
        });
        // The league war is added after entering. The player's fleet 7 is its A side and its state
        // is 0, still pending, so members can be assigned to it.
        WofManager::getInstance()->updateWar(VariantMap{{"ID", 5}, {"State", 0}, {"ClanAID", 7}, {"ClanBID", 8}}, false,
                                             "test", 0);
    }

    // Null passes straight through, so the test's own check reports a screen that wasn't built.
    // Otherwise the screen is pushed and given one frame, and returned in its own type so that
    // creating and showing fit in one expression.
    template <typename Screen> static Screen* show(Screen* screen) {
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            frames(1);
        }
        return screen;
    }

    // With the defaults nobody is assigned yet and no ship class has a limit.
    static MenuFleetSelectMembersWof* showLeague(Page* page, int maximum, const VariantVector& assignment = {},
                                                 const MenuFleetSelectMembers::ClassCounts& limits = {}) {
        return show(MenuFleetSelectMembersWof::create(page, maximum, assignment, limits));
    }

    // The league manager's refusals of the member commands the screen gave it (what it
    // sends is followed on the wire by the league manager's round trip).
    size_t refusedByLeague() const {
        size_t refused = 0;
        for (const std::string& line : leagueLog.lines()) {
            // rfind with position 0 tests only the start of the line, so a line that merely
            // mentions the command further on isn't counted.
            refused += line.rfind("wofSetWarMember() -> ", 0) == 0 ? 1 : 0;
        }
        return refused;
    }

    // Listens for as long as the fixture lives, so refusedByLeague() counts every refusal since
    // the test began and not just those of the last step.
    LogCapture leagueLog;

    // Flips the toggle before calling the handler, so the handler sees the state the touch led to.
    // The call goes to the current instance, so the row has to belong to that screen.
    static void tap(ButtonToggle* row) {
        ASSERT_NE(row, nullptr);
        row->setToggleState(!row->getToggleState());
        MenuFleetSelectMembers::_instance->tglMemberTapped(row);
    }

    // The picker the ships reply put on the top screen, or null.
    static MenuFleetSelectShip* picker() {
        // The picker is a child of the top node, not of the screen, so it is searched there by its
        // type.
        engine::Node* top = GameLogic::getInstance()->getTopmost();
        for (engine::Node* child : top->getChildren()) {
            if (auto* found = dynamic_cast<MenuFleetSelectShip*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // A row's tag is the player ID, and the IDs keep the order of the rows.
    static std::vector<int> rowIDs(const MenuFleetSelectMembers* screen) {
        std::vector<int> ids;
        for (ButtonToggle* row : screen->getMemberRows()) {
            ids.push_back(row->getTag());
        }
        return ids;
    }

    // The league screens get a pointer to this page, so it lives in the fixture and outlasts the
    // steps of a test. Its count starts at zero for each one.
    Page page;
};

TEST_F(MenuFleetSelectMembersTest, WithoutLimitsTheLimitsStayHiddenAndThePickerLimitsNoClass) {
    enterWar({});
    auto* screen = showLeague(&page, 3);
    ASSERT_NE(screen, nullptr);
    playReply("requestClanMembersWithMinRole", VariantMap{{"members", VariantVector{member(502)}}});
    EXPECT_FALSE(screen->getLimitsNode()->isVisible());
    // Only asks the server for the member's ships. The picker appears with the reply, so it can't
    // be looked for before that.
    screen->showShipSelectionMenu(502);
    playReply("requestPlayerShips", VariantMap{{"ships", VariantVector{ship(6, 40)}}});
    ASSERT_NE(picker(), nullptr);
    // No limit is handed to the picker as the largest int, not as 0, because 0 means that no ship
    // of the class may be taken.
    EXPECT_EQ(picker()->getShipCountLimit(SHIP_CLASS_BB), std::numeric_limits<int>::max());
    EXPECT_EQ(picker()->getShipCountLimit(SHIP_CLASS_SS), std::numeric_limits<int>::max());
}

TEST_F(MenuFleetSelectMembersTest, APillageLimitsSubmarinesToTwoAndLeavesNoBattleshipOrCarrier) {
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) {
        // Member 502 is already in the pillage with a submarine. That takes one of the two places,
        // so the count starts at 1/2 and the assigned number at 1 / 3.
        state["pillages"].asValueVector()[0].asValueMap()["Attackers"] = VariantVector{entry(502, 6, 60)};
    });
    auto* screen = show(MenuFleetSelectMembersCWPillage::create(2));
    ASSERT_NE(screen, nullptr);
    playReply("requestClanMembersPillageFree", VariantMap{{"members", VariantVector{member(501), member(502)}}});
    engine::Node* limits = screen->getLimitsNode();
    EXPECT_TRUE(limits->isVisible());
    EXPECT_TRUE(shown(limits, "SS"));
    // A class with no room at all is hidden from the limits, although the picker below still gets
    // its limit of 0.
    EXPECT_FALSE(shown(limits, "BB"));
    EXPECT_FALSE(shown(limits, "CV"));
    EXPECT_EQ(labelText(limits, "COUNTSS"), "1/2");
    EXPECT_EQ(labelText(screen, "ASSIGNEDNUMBER"), "1 / 3");
    screen->showShipSelectionMenu(501);
    playReply("requestPlayerShips", VariantMap{{"ships", VariantVector{ship(9, 60)}}});
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->getShipCountLimit(SHIP_CLASS_BB), 0);
    EXPECT_EQ(picker()->getShipCountLimit(SHIP_CLASS_CV), 0);
    // The picker gets the places left, not the maximum: 2 allowed less the one of member 502
    // leaves 1 for member 501. Destroyers have no limit here.
    EXPECT_EQ(picker()->getShipCountLimit(SHIP_CLASS_SS), 1);
    EXPECT_EQ(picker()->getShipCountLimit(SHIP_CLASS_DD), std::numeric_limits<int>::max());
}

TEST_F(MenuFleetSelectMembersTest, AWarReadsTheAttackedCityLimitsAndTheSideOfThePlayersFleet) {
    // Fleet 7 defends, so the two defenders are its current assignment. Member 503 is on the
    // attackers' side and must start switched off although he is listed as free.
    enterWar({entry(502, 6, 41), entry(999, 8, 1)}, {entry(503, 9, 1)});
    auto* screen = show(MenuFleetSelectMembersCWWar::create(1));
    ASSERT_NE(screen, nullptr);
    playReply("requestClanMembersWarFree",
              VariantMap{{"members", VariantVector{member(501), member(502), member(503)}}});
    // Player 999 is assigned but not free: counted, without a row.
    EXPECT_EQ(rowIDs(screen), (std::vector<int>{501, 502, 503}));
    EXPECT_EQ(labelText(screen, "ASSIGNEDNUMBER"), "2 / 3");
    EXPECT_EQ(labelText(screen, "MEMBERS_COUNT"), "3 / 3");
    EXPECT_TRUE(screen->getMemberRow(502)->getToggleState());
    EXPECT_FALSE(screen->getMemberRow(503)->getToggleState());
    // The battleship variant counts as a battleship; carriers have no room.
    engine::Node* limits = screen->getLimitsNode();
    EXPECT_EQ(labelText(limits, "COUNTBB"), "1/1");
    // The label of a class without room is still filled with 0/0; only its node is hidden.
    EXPECT_EQ(labelText(limits, "COUNTCV"), "0/0");
    EXPECT_TRUE(shown(limits, "BB"));
    EXPECT_FALSE(shown(limits, "CV"));
    EXPECT_TRUE(shown(limits, "SS"));
    auto* shipButton = Helper::findNodeByName<ButtonSimple>(screen->getMemberRow(502), "#button_ship");
    EXPECT_TRUE(shown(shipButton, "SHIP"));
    EXPECT_FALSE(shown(shipButton, "NOTSELECTED"));
    EXPECT_EQ(labelText(shipButton, "CUSTOMNAME"), "Custom");
    EXPECT_EQ(labelText(shipButton, "SHIPCLASS"), "BB");
    // Member 501 has no entry in the war, so his button shows no ship.
    EXPECT_FALSE(shown(Helper::findNodeByName(screen->getMemberRow(501), "#button_ship"), "SHIP"));
}

TEST_F(MenuFleetSelectMembersTest, TheCurrentAssignmentFollowsTheSideThePlayersFleetTakes) {
    // Fleet 7 defends war 1 with member 502 and fleet 8 attacks it with 503. A fleet that takes no
    // part gets an empty assignment and not one side's by default.
    const struct {
        const char* name;
        int clanID;
        std::vector<int> assigned;
    } cases[] = {{"defender", 7, {502}}, {"attacker", 8, {503}}, {"neither", 9, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterWar({entry(502, 6, 1)}, {entry(503, 9, 1)});
        // Entering the war puts the player into fleet 7, so the change of fleet has to come after
        // it, and before the screen is created, which reads the side from the player's fleet.
        joinFleet(c.clanID, CLAN_ROLE_HEAD);
        auto* screen = MenuFleetSelectMembersCWWar::create(1);
        ASSERT_NE(screen, nullptr);
        playReply("requestClanMembersWarFree", VariantMap{{"members", VariantVector{member(502), member(503)}}});
        const auto& assigned = screen->getAssignment().getAssigned();
        EXPECT_EQ(std::vector<int>(assigned.begin(), assigned.end()), c.assigned);
        // Each case enters the world anew, so the session with the last case's war and screen has
        // to end first.
        restartSession();
    }
}

TEST_F(MenuFleetSelectMembersTest, AScreenForAWarOrPillageNotHeldIsNotBuilt) {
    enterWar({});
    LogCapture log;
    EXPECT_EQ(MenuFleetSelectMembersCWWar::create(42), nullptr);
    EXPECT_EQ(MenuFleetSelectMembersCWPillage::create(42), nullptr);
    EXPECT_TRUE(log.contains("MenuFleetSelectMembersCWWar::init() -> war not found [42]"));
    EXPECT_TRUE(log.contains("MenuFleetSelectMembersCWPillage::init() -> pillage not found [42]"));
    // A screen that fails to find its war or pillage must give up before asking for members, or
    // the reply would come for a screen that doesn't exist.
    EXPECT_FALSE(waitsFor("requestClanMembersWarFree"));
    EXPECT_FALSE(waitsFor("requestClanMembersPillageFree"));
}

TEST_F(MenuFleetSelectMembersTest, TheOnlineFilterCountsShownRowsAgainstAllMembers) {
    enterWar({});
    auto* screen = showLeague(&page, 3);
    playReply("requestClanMembersWithMinRole",
              VariantMap{{"members", VariantVector{member(502, true), member(503, false), member(504, true)}}});
    // The online state is also pushed for 502 and 504, the way the server reports it while the
    // player is in the world; 503 gets no such report and stays offline.
    reply("setPlayerOnline", VariantMap{{"playerID", 502}, {"online", true}});
    reply("setPlayerOnline", VariantMap{{"playerID", 504}, {"online", true}});
    // The two filters exclude each other: switching Online on switches All off. The count then
    // reads shown rows against all members, 2 / 3.
    screen->tglFilterTapped(Helper::findNodeByName(screen, "#toggle_online"));
    EXPECT_TRUE(screen->isFilterOnline());
    EXPECT_EQ(rowIDs(screen), (std::vector<int>{502, 504}));
    EXPECT_EQ(labelText(screen, "MEMBERS_COUNT"), "2 / 3");
    EXPECT_TRUE(Helper::findNodeByName<ButtonToggle>(screen, "#toggle_online")->getToggleState());
    EXPECT_FALSE(Helper::findNodeByName<ButtonToggle>(screen, "#toggle_all")->getToggleState());
    // 504 goes offline: the row stays, its mark changes.
    reply("setPlayerOnline", VariantMap{{"playerID", 504}, {"online", false}});
    // Two seconds of frames let the marks catch up with the push. The filter isn't applied again
    // by that refresh, so 504 stays in the online list with an offline mark.
    frames(4, 0.5f);
    EXPECT_EQ(rowIDs(screen), (std::vector<int>{502, 504}));
    EXPECT_FALSE(shown(screen->getMemberRow(504), "ONLINE"));
    EXPECT_TRUE(shown(screen->getMemberRow(504), "OFFLINE"));
    screen->tglFilterTapped(Helper::findNodeByName(screen, "#toggle_all"));
    EXPECT_EQ(rowIDs(screen), (std::vector<int>{502, 503, 504}));
    EXPECT_EQ(labelText(screen, "MEMBERS_COUNT"), "3 / 3");
}

TEST_F(MenuFleetSelectMembersTest, SwitchingAMemberOffSendsShipZero) {
    enterWar({});
    // Member 502 starts assigned with ship 6, so the first tap takes him off and the second puts
    // him back.
    auto* screen = showLeague(&page, 3, {entry(502, 6, 1)});
    playReply("requestClanMembersWithMinRole", VariantMap{{"members", VariantVector{member(502)}}});
    tap(screen->getMemberRow(502));
    EXPECT_FALSE(screen->getMemberRow(502)->getToggleState());
    EXPECT_EQ(labelText(screen, "ASSIGNEDNUMBER"), "0 / 3");
    EXPECT_EQ(refusedByLeague(), 0u);
    // The member keeps a ship, so no picker is asked for.
    EXPECT_FALSE(waitsFor("requestPlayerShips"));
    // Switching him off freed the place but left the ship with him, so he can be assigned again at
    // once.
    tap(screen->getMemberRow(502));
    EXPECT_EQ(refusedByLeague(), 0u);
}

TEST_F(MenuFleetSelectMembersTest, TheMaximumIsNeverExceededAndAMemberWithoutShipStillGetsThePicker) {
    enterWar({});
    // The maximum is 1 and member 502 already fills it, so member 503, who has no ship yet, finds
    // no room.
    auto* screen = showLeague(&page, 1, {entry(502, 6, 1)});
    playReply("requestClanMembersWithMinRole", VariantMap{{"members", VariantVector{member(502), member(503)}}});
    // The tap turns the toggle on, and the screen has to turn it back off because there is no
    // place. The ships are asked for all the same, since the member has none.
    tap(screen->getMemberRow(503));
    EXPECT_FALSE(screen->getMemberRow(503)->getToggleState());
    EXPECT_EQ(labelText(screen, "ASSIGNEDNUMBER"), "1 / 1");
    EXPECT_EQ(refusedByLeague(), 0u);
    EXPECT_TRUE(waitsFor("requestPlayerShips"));
    // A ship picked for the member finds no room either.
    screen->setMemberShip(503, VariantMap{{"ID", 11}, {"Type", 1}, {"Class", 0}});
    EXPECT_FALSE(screen->getMemberRow(503)->getToggleState());
    EXPECT_EQ(screen->getAssignment().getAssigned().size(), 1u);
    EXPECT_EQ(refusedByLeague(), 0u);
}

TEST_F(MenuFleetSelectMembersTest, AShipPickedForAMemberAssignsItAndSendsTheShip) {
    enterWar({});
    auto* screen = show(MenuFleetSelectMembersCWWar::create(1));
    playReply("requestClanMembersWarFree", VariantMap{{"members", VariantVector{member(502)}}});
    // Goes through the ship button in the member's row, which stands for the member it sits with.
    screen->btnMemberShipTapped(Helper::findNodeByName(screen->getMemberRow(502), "#button_ship"));
    playReply("requestPlayerShips", VariantMap{{"ships", VariantVector{ship(6, 1), ship(7, 40)}}});
    MenuFleetSelectShip* popup = picker();
    ASSERT_NE(popup, nullptr);
    // The picker lists ships by nation and class, so both are set first. The first ship listed
    // under this choice is then ship 7, not ship 6.
    popup->setNationAndShipClass(1, SHIP_CLASS_BB);
    // Starts listening only now, so the lines looked through below all come from the tap on the
    // ship and what it sets off.
    LogCapture log;
    popup->btnShipTapped(popup->getScrollView()->getInnerContainer()->getChildren().at(0)->getChildren().at(0));
    EXPECT_TRUE(screen->getMemberRow(502)->getToggleState());
    EXPECT_EQ(FleetMemberAssignment::getMemberShipID(*screen->getAssignment().findMember(502)), 7);
    // The picked ship takes the only battleship place of the war, so the limits were counted again
    // along with the row.
    EXPECT_EQ(labelText(screen->getLimitsNode(), "COUNTBB"), "1/1");
    EXPECT_EQ(labelText(screen->getMemberRow(502), "CUSTOMNAME"), "Own 7");
    // The command passed its checks (a refusal would be logged).
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("setWarMember("), std::string::npos) << line;
    }
}

TEST_F(MenuFleetSelectMembersTest, AShipForAMemberNotListedIsLoggedAndDropped) {
    enterWar({});
    auto* screen = showLeague(&page, 3);
    playReply("requestClanMembersWithMinRole", VariantMap{{"members", VariantVector{member(502)}}});
    LogCapture log;
    // A pick can come back for a player the screen doesn't list. He must not be added to the
    // assignment, and no command may be sent for him.
    screen->setMemberShip(777, VariantMap{{"ID", 3}, {"Type", 1}});
    EXPECT_TRUE(log.contains("MenuFleetSelectMembers::setMemberShip() -> member with playerID[777] not found"));
    EXPECT_EQ(refusedByLeague(), 0u);
    EXPECT_TRUE(screen->getAssignment().getAssigned().empty());
}

TEST_F(MenuFleetSelectMembersTest, TheShipsReplyForAScreenNoLongerCurrentOpensNothing) {
    enterWar({});
    auto* first = showLeague(&page, 3);
    playReply("requestClanMembersWithMinRole", VariantMap{{"members", VariantVector{member(502)}}});
    first->showShipSelectionMenu(502);
    // The second screen is never shown: creating it is enough to make it the current instance.
    auto* second = MenuFleetSelectMembersWof::create(&page, 3, {}, {});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MenuFleetSelectMembers::_instance, second);
    // The first screen's request is still out. Its reply finds another screen current and is
    // dropped, so no picker opens over a screen that didn't ask for it.
    playReplyToAll("requestPlayerShips", VariantMap{{"ships", VariantVector{ship(6, 1)}}});
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(MenuFleetSelectMembersTest, TheLeagueKindSendsThroughTheLeagueAndRebuildsItsPageOnBack) {
    enterWar({});
    auto* screen = showLeague(&page, 2);
    playReply("requestClanMembersWithMinRole", VariantMap{{"members", VariantVector{member(502)}}});
    screen->setMemberShip(502, VariantMap{{"ID", 6}, {"Type", 1}, {"Class", 0}});
    EXPECT_EQ(refusedByLeague(), 0u);
    // Going back reports the press as handled and has the league page prepared exactly once, so
    // that it shows the new assignment.
    EXPECT_TRUE(screen->backButtonPressed());
    EXPECT_EQ(page.prepared, 1);
}

TEST_F(MenuFleetSelectMembersTest, AnEndedWarOrPillageClosesAnAssignmentScreenOfAnyKindOnTop) {
    // War 5 and pillage 3 aren't the ones the screens below are opened for, which are war 1 and
    // pillage 2. The screens close nevertheless, so closing doesn't depend on the ID.
    const VariantMap endWar{
        {"war", VariantMap{{"ID", 5}}}, {"attackerWon", false}, {"defenderCityID", 23}, {"attackerClanID", 9}};
    const VariantMap endPillage{{"pillage", VariantMap{{"ID", 3}}}, {"attackerWon", false}};
    // The league and the last case cross the kinds: a league screen closes when a war ends, and a
    // war screen closes when a pillage ends.
    const struct {
        const char* kind;
        const char* push;
        const VariantMap& params;
    } cases[] = {
        {"war", "completeWar", endWar},
        {"pillage", "completePillage", endPillage},
        {"league", "completeWar", endWar},
        {"war", "completePillage", endPillage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.push);
        enterWar({});
        GameLogic* logic = GameLogic::getInstance();
        // The layer on top is noted before the screen is pushed. Finding the same one on top
        // afterwards shows that only the assignment screen was closed and nothing below it.
        MenuSceneLayer* below = logic->getTopSceneLayer();
        MenuSceneLayer* screen = nullptr;
        if (std::string(c.kind) == "war") {
            screen = MenuFleetSelectMembersCWWar::create(1);
        } else if (std::string(c.kind) == "pillage") {
            screen = MenuFleetSelectMembersCWPillage::create(2);
        } else {
            screen = MenuFleetSelectMembersWof::create(&page, 3, {}, {});
        }
        ASSERT_NE(screen, nullptr);
        show(screen);
        reply(c.push, c.params);
        // Closing takes some frames, so 1.5 seconds run before the top layer is compared.
        frames(3, 0.5f);
        EXPECT_EQ(logic->getTopSceneLayer(), below);
        // A new session, and a manager whose handlers wait in it.
        restartSession();
        ConquerManager::destroyInstance();
    }
}
