/*
 * Takes the popup that appoints a city's manager from opening to the server's answer. The conquest
 * state is set with enterCity() before open(), since the popup picks up the city, its owner and
 * its manager from there. Opening it on a city of the player's fleet sends requestClanMembersAll,
 * and the member buttons exist only once that is answered. Tapping a button selects a member, and
 * OK sends the choice and closes the popup.
 */
#include "fleets/MenuCWAppointment.h"

#include "CWManagementFixture.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The country is 1 throughout. Cities 11 and 12 belong to the player's fleet and can be managed,
// while 13 belongs to another fleet.
class MenuCWAppointmentTest : public CWManagementFixture {
protected:
    // Runs one frame of zero seconds, which lets the engine process the new popup without moving
    // time on. The result is null when the popup could not be created, so callers assert on it
    // first.
    static MenuCWAppointment* open(int cityID = 11) {
        MenuCWAppointment* popup = MenuCWAppointment::create(1, cityID);
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
            frames(1, 0.0f);
        }
        return popup;
    }

    // The rating is ten times the id, which ties a row to its member: 602 must show 6020.
    static Variant member(int id, int role, const VariantVector& ships = {}) {
        return Variant(VariantMap{{"ID", id},
                                  {"Name", "Member " + std::to_string(id)},
                                  {"ClanRole", role},
                                  {"Rating", id * 10},
                                  {"Icon", 2},
                                  {"Paid", 0},
                                  {"DefenderShips", ships}});
    }

    // The class is the number the rows count by: 0 goes to DD and 3 to BB.
    static Variant ship(int shipClass) { return Variant(VariantMap{{"ShipID", 1}, {"Class", shipClass}}); }

    // The head, two officers, a co-leader and two members, in the server's order.
    static VariantMap members() {
        // The roles are deliberately not sorted, so a list ordered by role would differ from one
        // that keeps the server's order.
        return VariantMap{
            {"members", VariantVector{member(601, 2), member(602, 3, {ship(0), ship(0), ship(3)}), member(603, 1),
                                      member(604, 4), member(kPlayerID, 5), member(605, 3)}}};
    }

    // Each button carries its member's id as its tag.
    static std::vector<int> listed(MenuCWAppointment* popup) {
        std::vector<int> ids;
        for (ButtonToggle* button : popup->getMemberButtons()) {
            ids.push_back(button->getTag());
        }
        return ids;
    }

    // The states come in the same order as the ids of listed(), so the two can be compared by
    // index.
    static std::vector<bool> toggled(MenuCWAppointment* popup) {
        std::vector<bool> states;
        for (ButtonToggle* button : popup->getMemberButtons()) {
            states.push_back(button->getToggleState());
        }
        return states;
    }
};

// Roles 3, 4 and 5 pass, while 601 with role 2 and 603 with role 1 drop out. Elements that are not
// maps are dropped as well, so a list of nothing else gives an empty result.
TEST_F(MenuCWAppointmentTest, OnlyOfficersCoLeadersAndTheHeadAreListedInTheServersOrder) {
    const VariantVector candidates =
        MenuCWAppointment::filterManagerCandidates(Helper::getMapVector(members(), "members"));
    std::vector<int> ids;
    for (const Variant& candidate : candidates) {
        ids.push_back(Helper::getMapInt(candidate.asValueMap(), "ID"));
    }
    EXPECT_EQ(ids, (std::vector<int>{602, 604, kPlayerID, 605}));
    EXPECT_TRUE(MenuCWAppointment::filterManagerCandidates(VariantVector{Variant(3), Variant("x")}).empty());
}

// The manager's name, role and avatar come from the city's "Manager" map, so they are there before
// the member list is answered.
TEST_F(MenuCWAppointmentTest, ThePopupShowsTheCityItsManagerAndTheCountrysFlag) {
    enterCity(CLAN_ROLE_HEAD, 3, [](VariantMap& state) {
        cityIn(state, 0, 11)["Manager"] = VariantMap{{"Name", "Ann"}, {"ClanRole", 4}, {"Icon", 3}, {"Paid", 1}};
    });
    MenuCWAppointment* popup = open();
    ASSERT_NE(popup, nullptr);
    PsdScene* layout = popup->getPsdScene();
    EXPECT_TRUE(shown(layout->getChildByNameRecursive("flag_1")));
    EXPECT_FALSE(shown(layout->getChildByNameRecursive("flag_2")));
    EXPECT_EQ(text(layout, "CITYNAME"), "LS_CW_CITY_11");
    EXPECT_TRUE(shown(layout->getChildByNameRecursive("gold")));
    EXPECT_FALSE(shown(layout->getChildByNameRecursive("grey")));
    engine::Node* manager = Helper::getChildByPath(layout->getChildByNameRecursive("head"), "manager");
    EXPECT_EQ(text(manager, "NAME"), "Ann");
    EXPECT_EQ(text(manager, "STATUS"), Zarezaduv::getClanRoleText(4));
    // The single child is the avatar put into the empty ICON node.
    EXPECT_EQ(Helper::findNodeByName(manager, "ICON")->getChildrenCount(), 1u);
    auto* close = dynamic_cast<ButtonSimple*>(layout->getChildByNameRecursive("#button_close"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isScaleAnimationsDisabled());
}

// Covers both sides of the reply: no rows and a disabled OK before it, the filtered rows with a
// selection after it.
TEST_F(MenuCWAppointmentTest, TheMemberListComesFromTheServerWithTheManagerSelected) {
    // The id alone decides which row starts selected; no "Manager" map is set here.
    enterCity(CLAN_ROLE_HEAD, 3, [](VariantMap& state) { cityIn(state, 0, 11)["ManagerID"] = 604; });
    MenuCWAppointment* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getMemberButtons().empty());
    EXPECT_FALSE(popup->getOkButton()->isEnabled());
    ASSERT_EQ(waiting("requestClanMembersAll"), 1u);
    playReply("requestClanMembersAll", members());
    EXPECT_EQ(listed(popup), (std::vector<int>{602, 604, kPlayerID, 605}));
    // 604 is the second of the four candidates, hence the second toggle.
    EXPECT_EQ(toggled(popup), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(popup->getSelectedMemberID(), 604);
    // The present manager counts as a choice, so OK works without a tap.
    EXPECT_TRUE(popup->getOkButton()->isEnabled());

    // The officer's row: name, role, rating, avatar and his defender ships by class.
    ButtonToggle* officer = popup->getMemberButtons()[0];
    EXPECT_EQ(text(officer, "membername"), "Member 602");
    EXPECT_EQ(text(officer, "status"), Zarezaduv::getClanRoleText(3));
    EXPECT_EQ(text(officer, "RATING"), "6020");
    EXPECT_EQ(Helper::findNodeByName(officer, "captain icon")->getChildrenCount(), 1u);
    // Officer 602 has ships of classes 0, 0 and 3, which makes DD 2 and BB 1. Classes he has no
    // ship of keep their row and show 0.
    const struct {
        const char* abbr;
        const char* count;
    } counts[] = {{"DD", "2"}, {"CL", "0"}, {"CA", "0"}, {"BB", "1"}, {"CV", "0"}, {"SS", "0"}};
    for (const auto& c : counts) {
        engine::Node* row = Helper::getChildByPath(officer, std::string("SHIPS/") + c.abbr);
        EXPECT_EQ(text(row, "LS_CLASS_NAME_SHORT"), c.abbr);
        EXPECT_EQ(text(row, "COUNT"), c.count) << c.abbr;
    }

    // The rows sit in the box, which sits at the top of the 360 high view.
    auto* scroll = Helper::findNodeByName<engine::ui::ScrollView>(popup->getPsdScene(), "#scrollV");
    auto* box = Helper::findNodeByName<MenuLayoutBox>(scroll, "#layoutV");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getChildrenCount(), 4u) << "the template is not among them";
    EXPECT_FLOAT_EQ(box->getSpacing(), MenuCWAppointment::kListSpacing);
    const float boxHeight = box->getContentSize().height;
    // Rows lower than the view are pushed up by the gap: a box of 300 in the view of 360 sits at y
    // 60. A box of 500 would sit at 0, never below it.
    EXPECT_FLOAT_EQ(box->getPosition().y, std::max(0.0f, scroll->getContentSize().height - boxHeight));
    // The scrolled area is never smaller than the view: 360 for a box of 300, but 500 for a box of
    // 500.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, std::max(scroll->getContentSize().height, boxHeight));
}

TEST_F(MenuCWAppointmentTest, OkStaysDisabledUntilAMemberIsChosenAndThenAppointsAndCloses) {
    // A manager id of 0 matches no member, so nothing is selected when the list arrives.
    enterCity(CLAN_ROLE_HEAD, 3, [](VariantMap& state) { cityIn(state, 0, 12)["ManagerID"] = 0; });
    MenuCWAppointment* popup = open(12);
    ASSERT_NE(popup, nullptr);
    playReply("requestClanMembersAll", members());
    EXPECT_EQ(toggled(popup), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(popup->getOkButton()->isEnabled());

    LogCapture log;
    // Index 3 is member 605 and index 0 is 602, following the filtered list and not the server's
    // six members.
    flip(popup->getMemberButtons()[3]);
    EXPECT_TRUE(log.contains("btgMemberTapped() -> 605"));
    EXPECT_EQ(toggled(popup), (std::vector<bool>{false, false, false, true}));
    flip(popup->getMemberButtons()[0]);
    EXPECT_EQ(toggled(popup), (std::vector<bool>{true, false, false, false})) << "one selection at a time";
    EXPECT_EQ(popup->getSelectedMemberID(), 602);
    ASSERT_TRUE(popup->getOkButton()->isEnabled());
    tap(popup->getOkButton());
    // The popup closes on the tap itself and does not wait for the server's answer below.
    EXPECT_TRUE(popup->isClosing());
    // Appointing is reserved to the clan head, which is why the test enters the city with that
    // role; any other would leave this line in the log.
    EXPECT_FALSE(log.contains("setCityManager() -> player is not clan head"));
    // The server's answer names the new manager.
    reply("setCityManager", {{"senderID", kPlayerID}, {"managerID", 602}, {"cityID", 12}});
    // The new manager is read from the conquest state, which the reply updates although the popup
    // is already closing.
    EXPECT_EQ(conquer()->getCityManagerID(1, 12), 602);
}

// The popup still opens on a city it cannot manage. It logs the two ids, sends no request and so
// stays without rows.
TEST_F(MenuCWAppointmentTest, ACityOfAnotherFleetAsksForNoMembers) {
    enterCity(CLAN_ROLE_HEAD);
    LogCapture log;
    MenuCWAppointment* popup = open(13);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.contains("MenuCWAppointment::updateMembers() -> our clan[7] is not owner of city[13]"));
    EXPECT_EQ(waiting("requestClanMembersAll"), 0u);
    EXPECT_TRUE(popup->getMemberButtons().empty());
}

TEST_F(MenuCWAppointmentTest, AReplyAfterThePopupClosedIsDropped) {
    enterCity(CLAN_ROLE_HEAD);
    MenuCWAppointment* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(waiting("requestClanMembersAll"), 1u);
    popup->close();
    // A second and a half of engine time lets the closing run to its end and the popup leave the
    // topmost node.
    frames(3, 0.5f);
    EXPECT_EQ(onTopmost<MenuCWAppointment>(), nullptr);
    // The waiting request goes away with the popup, so no delegate is left pointing at it.
    EXPECT_EQ(waiting("requestClanMembersAll"), 0u);
    // Nothing is expected after this: the test passes if the late reply finds no receiver and
    // touches no destroyed popup.
    reply("requestClanMembersAll", members());
}

} // namespace
