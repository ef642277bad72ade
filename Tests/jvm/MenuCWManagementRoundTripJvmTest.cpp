// The city management screen on the wire: the manager of fleet 77's capital switches
// the conversion into debris, which goes out with crew points off in the same
// command, and the server's answer shows the debris production on the screen; a
// switch the server refuses gets no answer and leaves the screen as it was. The head
// appoints a manager from the member list the server sends.
#include "AccountRoundTripFixture.h"
#include "CityManagementData.h"
#include "LogCapture.h"
#include "PopupTaps.h"

#include "fleets/ConquerManager.h"
#include "fleets/MenuCWAppointment.h"
#include "fleets/MenuCWConversion.h"
#include "fleets/MenuCWManagement.h"
#include "fleets/WofManager.h"
#include "foundation/Helper.h"
#include "player/EClanRole.h"
#include "player/GamePlayer.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Player 41 heads fleet 77 and manages its capital, city 11 of country 1 (level 9).
class MenuCWManagementRoundTripTest : public AccountRoundTripFixture {
protected:
    static constexpr int kClanID = 77;

    // Replaces both managers and puts the layouts into the package before any screen is created; a
    // fatal failure in the base setup ends it early.
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        installCityManagementLayouts(package.path());
        PackageLines::expectNoCornerButtonFaces();
    }

    // The managers go before the base fixture is torn down, so no city state is left for the next
    // test.
    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    // The statements depend on their order: CostSteel has to be added before the CW_LEVEL rows,
    // which carry four values. Row 9 matches the capital's level in world(), and CLAN row 8 the
    // clan level in account().
    std::string gameDataPatch() const override {
        return "INSERT INTO CW_CITY VALUES (11, 1, 1, 'LS_CW_CITY_11');"
               "ALTER TABLE CW_LEVEL ADD COLUMN CostSteel INTEGER;"
               "INSERT INTO CW_LEVEL VALUES (9, 45, 10, 900), (10, 50, 11, 1000);"
               // Fleet level 8 delivers every 7 days.
               "INSERT INTO CLAN VALUES (8, 6000, 7);" +
               cityManagementDataPatch();
    }

    static VariantMap account() {
        VariantMap profile = freshAccount();
        profile["Clan"] = VariantMap{{"ID", kClanID}, {"Level", 8}, {"BattleHour", 20}};
        profile["ClanRole"] = static_cast<int>(CLAN_ROLE_HEAD);
        return profile;
    }

    // The capital belongs to fleet 77 and names player 41 as its manager, so the logged-in player
    // may change it. It has no production flags, so both conversions start switched off. The clans
    // are keyed by their number as text.
    static VariantMap world() {
        const VariantMap capital{{"ID", 11},   {"FleetID", kClanID}, {"Capital", true},
                                 {"Level", 9}, {"ManagerID", 41},    {"Gold", 10}};
        return VariantMap{
            {"countries", VariantVector{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{Variant(capital)}}})}},
            {"clans", VariantMap{{"77", Variant(VariantMap{{"ID", kClanID}, {"Name", "Iron Tide"}})}}}};
    }

    // Returns the screen of city 11, or null with a failure recorded. The world must be scripted,
    // requested and received in a frame before the screen is created, and the sent() call clears
    // the commands of this preparation from the record.
    MenuCWManagement* openCity() {
        logIn(account());
        answer("requestConquerWarState", world());
        ConquerManager::getInstance()->requestConquerWarState(nullptr, {});
        frame();
        sent();
        MenuCWManagement* screen = MenuCWManagement::create(1, 11);
        EXPECT_NE(screen, nullptr);
        if (screen) {
            logic->pushSceneLayer(screen, false, false);
        }
        return screen;
    }

    // Opens the popup through the screen's own button handler and finds it on the topmost layer,
    // so the tests follow the route a tap takes.
    MenuCWConversion* openConversion(MenuCWManagement* screen) {
        screen->buttonPsdTapped(screen->getPsdScene()->getChildByNameRecursive(MenuCWManagement::kButtonConversion));
        auto* popup = childOnTopmost<MenuCWConversion>();
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    // Reads the ADD label in the debris store; it is empty while the city produces no debris.
    static std::string debrisProduction(MenuCWManagement* screen) {
        return namedLabelText(screen->getPsdScene()->getChildByNameRecursive("storeDebris"), "ADD");
    }
};

TEST_F(MenuCWManagementRoundTripTest, DebrisGoesOutWithCrewPointsOffAndTheAnswerShowsItsProduction) {
    MenuCWManagement* screen = openCity();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(debrisProduction(screen), "");
    MenuCWConversion* popup = openConversion(screen);
    ASSERT_NE(popup, nullptr);
    // The reply is set before the switch is flipped, because flipping sends the command at once.
    // It states both flags, as the command does.
    ScriptedGameServer::answerCommand(
        "cmd_profile", "setCityProduceResources", "setCityProduceResources",
        VariantMap{{"senderID", 41}, {"cityID", 11}, {"produceDebris", true}, {"produceCrewPoints", false}}, 0.0);
    flipToggle(popup->getDebrisToggle());
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cityID: INT 11, cmd: UTF_STRING \"setCityProduceResources\", "
                             "produceCrewPoints: BOOL false, produceDebris: BOOL true}"}));
    frame();
    // 5 a day and the capital's 20 %.
    EXPECT_EQ(debrisProduction(screen), "+6");
    // The popup is checked as well as the screen behind it: after the reply its debris switch must
    // read as on.
    auto* dot =
        Helper::getChildByPath<ButtonToggle>(popup->getPsdScene()->getChildByNameRecursive("debris"), "#toggle_dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->getToggleState());
}

TEST_F(MenuCWManagementRoundTripTest, ASwitchTheServerRefusesLeavesTheScreenAsItWas) {
    MenuCWManagement* screen = openCity();
    ASSERT_NE(screen, nullptr);
    MenuCWConversion* popup = openConversion(screen);
    ASSERT_NE(popup, nullptr);
    flipToggle(popup->getCrewPointToggle());
    EXPECT_EQ(sent().size(), 1u);
    // No reply was scripted, so the refusal shows only as silence. Several frames pass to give a
    // wrong change time to appear before the label and the manager's own state are checked.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(namedLabelText(screen->getPsdScene()->getChildByNameRecursive("storeCrewPoint"), "ADD"), "");
    EXPECT_FALSE(ConquerManager::getInstance()->getCityProduceCrewPoints(1, 11));
}

TEST_F(MenuCWManagementRoundTripTest, TheHeadAppointsAManagerFromTheMembersTheServerSends) {
    MenuCWManagement* screen = openCity();
    ASSERT_NE(screen, nullptr);
    // Scripted before the tap, since opening the popup already asks for the members. Member 42 has
    // role 1 and member 43 role 3.
    answer("requestClanMembersAll",
           VariantMap{{"members", VariantVector{Variant(VariantMap{{"ID", 42}, {"Name", "Bo"}, {"ClanRole", 1}}),
                                                Variant(VariantMap{{"ID", 43}, {"Name", "Cy"}, {"ClanRole", 3}})}}});
    LogCapture::expect("btnManagerTapped()");
    screen->buttonPsdTapped(screen->getPsdScene()->getChildByNameRecursive(MenuCWManagement::kButtonManager));
    auto* popup = childOnTopmost<MenuCWAppointment>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sent(),
              (Lines{"cmd_profile room=none {addShips: BOOL true, cmd: UTF_STRING \"requestClanMembersAll\"}"}));
    // Until this frame the popup has only sent its request; the member list arrives here and the
    // buttons can be checked.
    frame();
    // An ASSERT, as the lines below index the first button. Its tag is the member's number, 43,
    // which is also the managerID in the command.
    ASSERT_EQ(popup->getMemberButtons().size(), 1u) << "only the officer";
    EXPECT_EQ(popup->getMemberButtons()[0]->getTag(), 43);
    // Selecting the member and confirming are separate steps; the single command expected
    // afterwards names the selected member.
    flipToggle(popup->getMemberButtons()[0]);
    tapWidget(popup->getOkButton());
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cityID: INT 11, cmd: UTF_STRING \"setCityManager\", managerID: "
                             "INT 43}"}));
}

} // namespace
