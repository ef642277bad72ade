// The league war page through the fixture layout: the opponent's panel, the rows of
// our members up to the maximum with empty slots after them, the class counts against
// their limits, the time to the battle and the switch when it starts, the role that
// assignment and rejection need, the ship picker with what the limits leave, and the
// rejection with its confirmation.
#include "fleets/MenuWofPageLeagueBattle.h"

#include "LeagueScreenFixture.h"
#include "fleets/MenuFleetSelectMembersWof.h"
#include "fleets/MenuFleetSelectShip.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test puts a war in place, opens the league screen and works on the page openWar() returns.
// An index into rows() is a place in the war's member list, with the empty slots after the
// members.
class MenuWofPageLeagueBattleTest : public LeagueScreenFixture {
protected:
    // The Expert chapter's war page of a screen opened during that war.
    MenuWofPageLeagueBattle* openWar(EClanRole role, const VariantMap& current, int league = 1) {
        enterFleet(role, league);
        // The war and a running season are set before open(), so that the page is built with them.
        setLeague(current, season(100, kDay));
        MenuWof* screen = open(league);
        if (!screen) {
            return nullptr;
        }
        MenuWofChapter* chapter = screen->getCurrChapter();
        // The war page is the last one of its chapter, so it is found from the page count and not
        // by a fixed index.
        auto* page = dynamic_cast<MenuWofPageLeagueBattle*>(chapter->getPage(chapter->getPageCount() - 1));
        EXPECT_NE(page, nullptr);
        return page;
    }

    static engine::Node* info(MenuWofPageLeagueBattle* page) { return page->getFleetInfo(); }

    // The rows of the list, in order, without the opponent's panel.
    static std::vector<engine::Node*> rows(MenuWofPageLeagueBattle* page) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : page->getListBox()->getChildren()) {
            // The opponent's panel is a child of the same list box. Left in, it would add to the
            // row count and could shift the indexes the tests use.
            if (child != page->getFleetInfo()) {
                found.push_back(child);
            }
        }
        return found;
    }

    // Rows arrive as plain nodes, so the cast checks that the node is a widget. The callback then
    // runs directly, whatever the enabled state.
    static void tap(engine::Node* button) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(button);
        ASSERT_NE(widget, nullptr);
        widget->getClickCallback()(widget);
    }
};

TEST_F(MenuWofPageLeagueBattleTest, TheWarShowsTheOpponentOurMembersAndTheClassCounts) {
    MenuWofPageLeagueBattle* page =
        openWar(CLAN_ROLE_CO_LEADER, war(1, false, {warMember(kMemberID, 40, 6), warMember(kPlayerID, 1, 5)}));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isActiveWithChapter());
    EXPECT_TRUE(page->getToggle()->isVisible());
    EXPECT_TRUE(page->getRejectButton()->isVisible());
    // We are fleet B: the opponent is fleet A.
    EXPECT_EQ(labelText(info(page), "FLEETNAMESHORT"), "OTH");
    EXPECT_EQ(labelText(info(page), "FLEETNAME"), "Other fleet");
    EXPECT_EQ(labelText(info(page), "ADMIRALNAME"), "Admiral");
    EXPECT_EQ(Helper::getChildByPath(info(page), "ADMIRALICON/ICON")->getScale(), 0.5f);
    EXPECT_EQ(labelText(info(page), "MEMBERS"), "2 / 3");
    // Ship 40 is a BB and fills the single place, 1/1. The player's ship counts in none of the
    // three classes shown, so the other two stay at 0/0 and 0/2.
    EXPECT_EQ(labelText(info(page), "COUNTBB"), "1/1");
    EXPECT_EQ(labelText(info(page), "COUNTCV"), "0/0");
    EXPECT_EQ(labelText(info(page), "COUNTSS"), "0/2");
    EXPECT_EQ(labelText(page->getRejectButton(), "TIME"), Helper::SecondsToTimeString(3600));
    EXPECT_EQ(page->getMaximum(), 3);
    EXPECT_EQ(page->getOurMembers().size(), 2u);
    const std::vector<engine::Node*> list = rows(page);
    // Two members and one empty slot make up the maximum of 3.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getTag(), kMemberID);
    EXPECT_EQ(labelText(list[0], "NAME"), "Member 502");
    EXPECT_TRUE(shown(list[0], "SHIP"));
    EXPECT_FALSE(shown(list[0], "NOTSELECTED"));
    EXPECT_EQ(labelText(list[0], "CUSTOMNAME"), "Custom 502");
    EXPECT_EQ(labelText(list[0], "SHIPCLASS"), "BB");
    EXPECT_EQ(list[1]->getTag(), kPlayerID);
}

TEST_F(MenuWofPageLeagueBattleTest, FewerMembersLeaveEmptySlotsWithoutShipButtons) {
    // A ship value of 0 means that the member has no ship chosen yet, which swaps SHIP for
    // NOTSELECTED on the row.
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_CO_LEADER, war(1, true, {warMember(kMemberID, 0)}));
    ASSERT_NE(page, nullptr);
    const std::vector<engine::Node*> list = rows(page);
    ASSERT_EQ(list.size(), 3u);
    // The two empty slots are rows but are in neither button list, so code that goes through those
    // lists doesn't reach them.
    EXPECT_EQ(page->getMemberButtons().size(), 1u);
    EXPECT_EQ(page->getShipButtons().size(), 1u);
    EXPECT_FALSE(shown(list[0], "SHIP"));
    EXPECT_TRUE(shown(list[0], "NOTSELECTED"));
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(Helper::findNodeByName(list[i], "#button_ship"), nullptr) << i;
        EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(list[i])->isEnabled()) << i;
    }
    // An empty slot opens the assignment screen as a filled row does.
    tap(list[2]);
    // The assignment screen is a scene of its own, so frames have to run before it can be looked
    // for on top.
    frames(2);
    auto* assignment = dynamic_cast<MenuFleetSelectMembersWof*>(GameLogic::getInstance()->getTopSceneLayer());
    ASSERT_NE(assignment, nullptr);
    EXPECT_EQ(assignment->getPage(), page);
    EXPECT_EQ(assignment->getAssignment().getMaximum(), 3);
}

TEST_F(MenuWofPageLeagueBattleTest, AWarOfTheOtherLeagueHidesTheTabAndKeepsWhatThePageShows) {
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_CO_LEADER, war(1, true, {warMember(kMemberID, 40)}));
    ASSERT_NE(page, nullptr);
    // The page belongs to league 1 and the update brings a war of league 2 without members. The
    // page has to hide its tab and not rebuild, or the rows and the 1 / 3 below would be lost.
    reply("wofSetWarMember", VariantMap{{"senderID", kMemberID}, {"war", war(2, true, {})}});
    EXPECT_FALSE(page->getToggle()->isVisible());
    EXPECT_FALSE(page->getRejectButton()->isVisible());
    EXPECT_EQ(rows(page).size(), 3u);
    EXPECT_EQ(labelText(info(page), "MEMBERS"), "1 / 3");
}

TEST_F(MenuWofPageLeagueBattleTest, AtBattleTimeTheRowsAndTheRejectionAreClosed) {
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_CO_LEADER, war(1, true, {warMember(kMemberID, 40)}, 2));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isBattleStarted());
    EXPECT_TRUE(page->getRejectButton()->isEnabled());
    EXPECT_EQ(labelText(page->getRejectButton(), MenuWofPageLeagueBattle::kStartInLabel),
              MenuWofPageLeagueBattle::kStartInLabel);
    // The war was set to start in 2 seconds. Moving the server clock isn't enough by itself: the
    // page notices the start in its timed update, so frames must run afterwards.
    setServerTime(now() + 2);
    frames(2, 1.0f);
    EXPECT_TRUE(page->isBattleStarted());
    EXPECT_EQ(labelText(page->getRejectButton(), "TIME"), "");
    EXPECT_EQ(labelText(page->getRejectButton(), MenuWofPageLeagueBattle::kStartInLabel), "LS_CLAN_WAR");
    EXPECT_FALSE(page->getRejectButton()->isEnabled());
    EXPECT_FALSE(shown(page->getRejectButton(), "LS_REJECT"));
    for (ButtonSimple* button : page->getMemberButtons()) {
        EXPECT_FALSE(button->isEnabled());
    }
    for (ButtonSimple* button : page->getShipButtons()) {
        EXPECT_FALSE(button->isEnabled());
    }
    // The empty slots keep the state they were built with.
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(rows(page)[2])->isEnabled());
}

TEST_F(MenuWofPageLeagueBattleTest, BelowCoLeaderTheRowsAreClosedAndRejectingSaysSo) {
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_OFFICER, war(1, true, {warMember(kMemberID, 40)}));
    ASSERT_NE(page, nullptr);
    // The two empty slots are closed here as well, unlike at battle time, because the role already
    // counts when the rows are built.
    for (engine::Node* row : rows(page)) {
        EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(row)->isEnabled());
    }
    ASSERT_EQ(page->getShipButtons().size(), 1u);
    EXPECT_FALSE(page->getShipButtons()[0]->isEnabled());
    LogCapture log;
    // The callback checks the role itself and ends with a message, so the question about rejecting
    // is not reached.
    tap(page->getRejectButton());
    EXPECT_TRUE(messageSays("LS_INSUFFICIENT_CLAN_ROLE"));
    EXPECT_FALSE(messageSays("LS_WOF_REJECT_BATTLE_CONFIRM"));
}

TEST_F(MenuWofPageLeagueBattleTest, RejectingAsksFirstAndOnlyTheConfirmationRejects) {
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_CO_LEADER, war(1, true, {}));
    ASSERT_NE(page, nullptr);
    tap(page->getRejectButton());
    auto* message = onTopmost<MenuMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(messageSays("LS_WOF_REJECT_BATTLE_CONFIRM"));
    EXPECT_TRUE(message->isKeptAcrossScenes());
    // The manager checks again when the confirmation comes: a role lost meanwhile is
    // what it then logs, which shows the confirmation asked it to reject.
    player()->setClanRoleLocal(CLAN_ROLE_MEMBER);
    // Capturing starts when the question is already open, so the line looked for can come only
    // from the confirmation.
    LogCapture log;
    tap(message->getButton());
    EXPECT_TRUE(log.contains("wofRejectWar() -> insufficient privileges"));
}

// The message box runs its result callback for a dismissal too unless it is given one
// of its own: the back key on the question must not reject the war.
TEST_F(MenuWofPageLeagueBattleTest, DismissingTheQuestionRejectsNothing) {
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_CO_LEADER, war(1, true, {}));
    ASSERT_NE(page, nullptr);
    tap(page->getRejectButton());
    auto* message = onTopmost<MenuMessage>();
    ASSERT_NE(message, nullptr);
    // With the lower role a rejection would leave a line in the log. Without it, the missing line
    // below would prove nothing.
    player()->setClanRoleLocal(CLAN_ROLE_MEMBER);
    LogCapture log;
    EXPECT_TRUE(message->backButtonPressed());
    EXPECT_FALSE(log.contains("wofRejectWar() -> insufficient privileges"));
}

TEST_F(MenuWofPageLeagueBattleTest, ThePickerGetsWhatTheLimitsLeaveAndAPickIsSentForThatMember) {
    MenuWofPageLeagueBattle* page =
        openWar(CLAN_ROLE_CO_LEADER, war(1, true, {warMember(kMemberID, 40, 6), warMember(kPlayerID, 0)}));
    ASSERT_NE(page, nullptr);
    LogCapture log;
    // The first ship button belongs to the first war member, 502, whose chosen ship has the ID 6.
    tap(page->getShipButtons()[0]);
    EXPECT_TRUE(log.contains("showShipSelectionMenu() -> playerID:502 selShipID:6"));
    // The member's ships come from the server, so the picker is looked for after this reply.
    playReply("requestPlayerShips", VariantMap{{"ships", VariantVector{ship(6, 40), ship(8, 1)}}});
    auto* picker = onTopmost<MenuFleetSelectShip>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLocalZOrder(), MenuWofPageLeagueBattle::kShipPickerZ);
    // The picker gets the cap less the ships already chosen: 1 - 1 = 0 here and 2 - 0 = 2 for
    // SHIP_CLASS_SS. The ship this member holds is not given back first.
    EXPECT_EQ(picker->getShipCountLimit(SHIP_CLASS_BB), 0) << "also for the member who holds the battleship";
    EXPECT_EQ(picker->getShipCountLimit(SHIP_CLASS_CV), 0);
    EXPECT_EQ(picker->getShipCountLimit(SHIP_CLASS_SS), 2);
}

TEST_F(MenuWofPageLeagueBattleTest, APickedShipShowsOnItsRowAtOnce) {
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_CO_LEADER, war(1, true, {warMember(kMemberID, 0)}));
    ASSERT_NE(page, nullptr);
    // This updates one row in place, from no ship to ship 40, without building the list again.
    page->updateMemberButtonShip(kMemberID, 40, "Picked");
    engine::Node* row = rows(page)[0];
    EXPECT_TRUE(shown(row, "SHIP"));
    EXPECT_EQ(labelText(row, "CUSTOMNAME"), "Picked");
    EXPECT_EQ(labelText(info(page), "COUNTBB"), "0/1") << "the counts wait for the next rebuild";
}

TEST_F(MenuWofPageLeagueBattleTest, TheRemainingLimitsNeverGoBelowZero) {
    using Counts = MenuWofPageLeagueBattle::ClassCounts;
    const Counts limits{{SHIP_CLASS_BB, 1}, {SHIP_CLASS_CV, 0}, {SHIP_CLASS_SS, 2}};
    // SHIP_CLASS_BB gives 1 - 3 = -2, which is held at 0, and SHIP_CLASS_SS gives 2 - 1 = 1.
    // SHIP_CLASS_CV has no count and keeps its limit.
    EXPECT_EQ(MenuWofPageLeagueBattle::getRemainingLimits(limits, {{SHIP_CLASS_BB, 3}, {SHIP_CLASS_SS, 1}}),
              (Counts{{SHIP_CLASS_BB, 0}, {SHIP_CLASS_CV, 0}, {SHIP_CLASS_SS, 1}}));
    EXPECT_EQ(MenuWofPageLeagueBattle::getRemainingLimits(limits, {}), limits);
}

TEST_F(MenuWofPageLeagueBattleTest, TheMasterPageReadsTheMasterLimits) {
    MenuWofPageLeagueBattle* page = openWar(CLAN_ROLE_CO_LEADER, war(2, true, {warMember(kMemberID, 40)}), 2);
    ASSERT_NE(page, nullptr);
    // The Master war allows 4 members, 2 of SHIP_CLASS_BB and 1 of SHIP_CLASS_CV, against 3, 1 and
    // 0 in the Expert war, so a page that read the wrong league's limits would fail here. With one
    // member set, three of the four rows are empty slots.
    EXPECT_EQ(page->getMaximum(), 4);
    EXPECT_EQ(rows(page).size(), 4u);
    EXPECT_EQ(labelText(info(page), "COUNTBB"), "1/2");
    EXPECT_EQ(labelText(info(page), "COUNTCV"), "0/1");
}

} // namespace
