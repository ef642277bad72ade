/*
 * Drives the bottom info panel against a prepared country state and checks which of its two inner
 * panels shows and what that panel reads from the war or pillage on the city. A test loads the
 * state with enterWorld, often editing it through a callback first, and then opens the panel for a
 * country and a city. The static helpers look inside the panel of the current mode, so the same
 * star and time checks serve wars and pillages alike. Later steps move the server time, send a
 * server reply or tap, and read the same nodes again.
 */
#include "fleets/MenuCWBottomInfo.h"

#include "CWCountryFixture.h"
#include "fleets/MenuFleetSelectMembersCWPillage.h"
#include "fleets/MenuFleetSelectMembersCWWar.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds lookups for the panel to the country fixture. They go through getMode(), so they follow the
// panel when its mode changes and need a mode that has a panel.
class MenuCWBottomInfoTest : public CWCountryFixture {
protected:
    // Adds the panel to the scene only if create() succeeded; a null comes back unchanged, so each
    // test asserts on it before reading anything.
    MenuCWBottomInfo* open(int countryID, int cityID) {
        MenuCWBottomInfo* info = MenuCWBottomInfo::create(countryID, cityID);
        if (info) {
            scene->addChild(info);
        }
        return info;
    }

    // The member button is also the container of the stars and the time text, which is why star()
    // and timeText() start from it.
    static engine::Node* selectMembers(MenuCWBottomInfo* info) {
        return Helper::findNodeByName(info->getPanel(info->getMode()), MenuCWBottomInfo::kButtonSelectMembers);
    }
    // Marks count from 1: group "BATTLE" with mark 2 is the node "star2" below "BATTLE". Groups
    // reuse the same star names, so the group has to be found first.
    static bool star(MenuCWBottomInfo* info, const std::string& group, int mark) {
        return shown(
            Helper::findNodeByName(Helper::findNodeByName(selectMembers(info), group), "star" + std::to_string(mark)));
    }
    static std::string timeText(MenuCWBottomInfo* info) {
        return text(Helper::getChildByPath(selectMembers(info), "TIME/VALUE"));
    }
    // Returns a reference into the state, not a copy, so an assignment through it changes what
    // enterWorld goes on to load. The state must already hold at least one war.
    static VariantMap& firstWar(VariantMap& state) { return state["wars"].asValueVector()[0].asValueMap(); }
};

TEST_F(MenuCWBottomInfoTest, TheWarPanelShowsBothFleetsTheScoreAndTheTimeToBattle) {
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) {
        // One battle won and one lost give two BATTLE stars and one star for each side. Win is
        // seen from the attacker: false counts for the defender.
        firstWar(state)["Battles"] =
            VariantVector{Variant(VariantMap{{"Win", true}}), Variant(VariantMap{{"Win", false}})};
    });
    MenuCWBottomInfo* info = open(1, 12);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(MenuCWBottomInfo::_instance, info);
    // City 12 suffers war 1 and pillage 3: the war is shown.
    EXPECT_EQ(info->getMode(), MenuCWBottomInfo::MODE_WAR);
    EXPECT_TRUE(shown(info->getPanel(MenuCWBottomInfo::MODE_WAR)));
    EXPECT_FALSE(shown(info->getPanel(MenuCWBottomInfo::MODE_PILLAGE)));
    engine::Node* panel = info->getPanel(MenuCWBottomInfo::MODE_WAR);
    const struct {
        const char* side;
        const char* name;
    } sides[] = {{"ATTACKER", "Fleet 8"}, {"DEFENDER", "Fleet 7"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        engine::Node* group = Helper::findNodeByName(panel, side.side);
        EXPECT_EQ(text(Helper::findNodeByName(group, "FLEETNAME")), side.name);
        // FLEETICON only marks the place: it is hidden, and the emblem is a sibling named "icon"
        // at the same position with its own z-order.
        EXPECT_FALSE(Helper::findNodeByName(group, "FLEETICON")->isVisible());
        engine::Node* icon = group->getChildByName("icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getLocalZOrder(), MenuCWBottomInfo::kFleetIconZ);
        EXPECT_EQ(icon->getPosition(), Helper::findNodeByName(group, "FLEETICON")->getPosition());
    }
    EXPECT_TRUE(star(info, "BATTLE", 1));
    EXPECT_TRUE(star(info, "BATTLE", 2));
    EXPECT_FALSE(star(info, "BATTLE", 3));
    EXPECT_TRUE(star(info, "ATTACKER_WINS", 1));
    EXPECT_FALSE(star(info, "ATTACKER_WINS", 2));
    EXPECT_TRUE(star(info, "DEFENDER_WINS", 1));
    EXPECT_FALSE(star(info, "DEFENDER_WINS", 2));
    EXPECT_EQ(timeText(info), Helper::SecondsToTimeString(300));

    // A refresh replaces the emblem rather than adding one.
    info->setCityID(12);
    // Counts by name because getChildByName would find the first "icon" and miss a second one left
    // behind by the refresh.
    size_t icons = 0;
    for (engine::Node* child : Helper::findNodeByName(panel, "ATTACKER")->getChildren()) {
        icons += child->getName() == "icon" ? 1 : 0;
    }
    EXPECT_EQ(icons, 1u);
}

TEST_F(MenuCWBottomInfoTest, TheBattleTimeCountsDownEachSecondAndNamesARunningBattle) {
    // The time is set before the state is loaded, so the battle lies 300 s after kMidnight; 100 s
    // later the text must read 200 s.
    setServerTime(kMidnight);
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWBottomInfo* info = open(1, 12);
    ASSERT_NE(info, nullptr);
    setServerTime(kMidnight + 100);
    // Moving the server time does not redraw the text by itself; a frame of one full second lets
    // the panel's periodic update run.
    frames(1, 1.0f);
    EXPECT_EQ(timeText(info), Helper::SecondsToTimeString(200));
    // Takes a copy of the stored war, so changing State does not touch the original. The change
    // reaches the panel only through the reply, as a server push would.
    VariantMap push = *conquer()->getWar(1);
    push["State"] = 1;
    push["senderID"] = 0;
    reply("startWarBattle", push);
    frames(1, 1.0f);
    EXPECT_EQ(timeText(info), "LS_CLAN_BATTLE");
}

TEST_F(MenuCWBottomInfoTest, ThePillagePanelMarksAWonAndALostBattle) {
    // The stars are independent of each other: no battle lights none, a lost one lights the
    // defender's, and one of each lights both.
    const struct {
        VariantVector battles;
        bool attackerStar, defenderStar;
    } cases[] = {{{}, false, false},
                 {{Variant(VariantMap{{"Win", false}})}, false, true},
                 {{Variant(VariantMap{{"Win", true}}), Variant(VariantMap{{"Win", false}})}, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battles.size());
        enterWorld(CLAN_ROLE_HEAD, [&c](VariantMap& state) {
            state["pillages"].asValueVector()[0].asValueMap()["Battles"] = c.battles;
        });
        MenuCWBottomInfo* info = open(2, 21);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getMode(), MenuCWBottomInfo::MODE_PILLAGE);
        EXPECT_FALSE(shown(info->getPanel(MenuCWBottomInfo::MODE_WAR)));
        engine::Node* panel = info->getPanel(MenuCWBottomInfo::MODE_PILLAGE);
        EXPECT_EQ(text(Helper::findNodeByName(Helper::findNodeByName(panel, "ATTACKER"), "FLEETNAME")), "Fleet 7");
        EXPECT_EQ(text(Helper::findNodeByName(Helper::findNodeByName(panel, "DEFENDER"), "FLEETNAME")), "Fleet 9");
        EXPECT_EQ(star(info, "ATTACKER_WINS", 1), c.attackerStar);
        EXPECT_EQ(star(info, "DEFENDER_WINS", 1), c.defenderStar);
        EXPECT_EQ(timeText(info), Helper::SecondsToTimeString(600));
        // Each case opens its own panel, so this one leaves the scene before the state is loaded
        // again.
        info->removeFromParent();
    }
}

TEST_F(MenuCWBottomInfoTest, ACityWithoutWarOrPillageShowsNoPanel) {
    enterWorld(CLAN_ROLE_HEAD);
    // City 13 has an owner but neither a war nor a pillage, so the panel object exists with
    // everything in it hidden. City 0, set below, must end in the same mode.
    MenuCWBottomInfo* info = open(1, 13);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getMode(), MenuCWBottomInfo::MODE_NONE);
    EXPECT_FALSE(shown(info->getPanel(MenuCWBottomInfo::MODE_WAR)));
    EXPECT_FALSE(shown(info->getPanel(MenuCWBottomInfo::MODE_PILLAGE)));
    EXPECT_FALSE(shown(info->getCapturedBy()));
    info->setCityID(0);
    EXPECT_EQ(info->getMode(), MenuCWBottomInfo::MODE_NONE);
}

TEST_F(MenuCWBottomInfoTest, TheMemberButtonOpensTheAssignmentWhenTheRulesAllow) {
    // War and pillage each run with both roles. The country and city choose the screen, the role
    // decides whether it opens: a head gets it, a member does not.
    const struct {
        EClanRole role;
        int country, city;
        bool war, opens;
    } cases[] = {{CLAN_ROLE_HEAD, 1, 12, true, true},
                 {CLAN_ROLE_MEMBER, 1, 12, true, false},
                 {CLAN_ROLE_HEAD, 2, 21, false, true},
                 {CLAN_ROLE_MEMBER, 2, 21, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.city) + " role " + std::to_string(c.role));
        enterWorld(c.role);
        MenuCWBottomInfo* info = open(c.country, c.city);
        ASSERT_NE(info, nullptr);
        tap(selectMembers(info));
        MenuSceneLayer* top = GameLogic::getInstance()->getTopSceneLayer();
        if (c.war) {
            // Comparing the cast with c.opens covers both outcomes: the expected screen is on top,
            // or something else is.
            EXPECT_EQ(dynamic_cast<MenuFleetSelectMembersCWWar*>(top) != nullptr, c.opens);
        } else {
            EXPECT_EQ(dynamic_cast<MenuFleetSelectMembersCWPillage*>(top) != nullptr, c.opens);
        }
        // Pops only what the tap pushed; after a refused tap this would remove a layer the test
        // did not open.
        if (c.opens) {
            GameLogic::getInstance()->popSceneLayer(false, false);
        }
        info->removeFromParent();
    }
}

TEST_F(MenuCWBottomInfoTest, CapturedByFadesInStaysAndHides) {
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWBottomInfo* info = open(1, 12);
    ASSERT_NE(info, nullptr);
    // The steps below bracket the whole run: opaque after 0.4 s, still visible after 3.4 s, hidden
    // after 3.9 s. The 3 s passed here are therefore not the full time on screen, since the fades
    // add to them.
    info->showCapturedBy("Port", "Fleet 8", 3.0f);
    engine::Node* notice = info->getCapturedBy();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(text(Helper::findNodeByName(notice, "CITY_NAME")), "Port");
    EXPECT_EQ(text(Helper::findNodeByName(notice, "FLEET_NAME")), "Fleet 8");
    frames(4, 0.1f);
    EXPECT_EQ(notice->getOpacity(), 255);
    frames(30, 0.1f);
    EXPECT_TRUE(notice->isVisible());
    frames(5, 0.1f);
    EXPECT_FALSE(notice->isVisible());
}

} // namespace
