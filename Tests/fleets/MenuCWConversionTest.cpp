/*
 * Checks the popup that switches a city between producing debris and producing crew points. Two
 * states are kept apart throughout: the toggles follow the player's tap at once, while the dots
 * beside them follow the city's stored state and move when the server answers. A test loads the
 * city with enterCity, opens the popup, flips a toggle and then plays the server through answer(),
 * reply() or a direct city broadcast. The two choices exclude each other, so most checks read both
 * sides.
 */
#include "fleets/MenuCWConversion.h"

#include "CWManagementFixture.h"
#include "foundation/Helper.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds helpers to the management fixture for opening the popup, reading its dots and number boxes,
// and answering its request.
class MenuCWConversionTest : public CWManagementFixture {
protected:
    // Puts the popup on the topmost node rather than pushing it as a screen. The frame of zero
    // length runs one pass of the loop without any time going by before the test reads the layout.
    static MenuCWConversion* open(int cityID = 11) {
        MenuCWConversion* popup = MenuCWConversion::create(1, cityID);
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
            frames(1, 0.0f);
        }
        return popup;
    }

    // Both sides hold a child of the same name, "#toggle_dot", so the search starts from the
    // side's own node, "debris" or "crewpoint".
    static ButtonToggle* dot(MenuCWConversion* popup, const std::string& side) {
        return Helper::getChildByPath<ButtonToggle>(popup->getPsdScene()->getChildByNameRecursive(side), "#toggle_dot");
    }

    static std::string num(engine::Node* parent, const std::string& box) {
        return text(Helper::findNodeByName(parent, box), "NUM");
    }

    // Answers for city 11, the default of open(), with the player as sender. The two flags become
    // the city's state, from which the dots are drawn.
    static void answer(bool debris, bool crewPoints) {
        reply("setCityProduceResources",
              {{"senderID", kPlayerID}, {"cityID", 11}, {"produceDebris", debris}, {"produceCrewPoints", crewPoints}});
    }
};

TEST_F(MenuCWConversionTest, ThePopupShowsTheCityItsStoresAndTheDailyCosts) {
    // Gives each store its own value, so a number shown in the wrong box fails. Gold 10 and steel
    // 20 are not set here; they come with the loaded state.
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) {
        VariantMap& city = cityIn(state, 0, 11);
        city["Fuel"] = 30;
        city["Debris"] = 40;
        city["Crew"] = 50;
        city["CrewPoints"] = 60;
    });
    MenuCWConversion* popup = open();
    ASSERT_NE(popup, nullptr);
    PsdScene* layout = popup->getPsdScene();
    EXPECT_EQ(text(layout->getChildByNameRecursive("CITY"), "CITYNAME"), "LS_CW_CITY_11");
    EXPECT_TRUE(shown(layout->getChildByNameRecursive("CAPITAL")));
    EXPECT_FALSE(shown(layout->getChildByNameRecursive("NORMAL")));
    engine::Node* stores = layout->getChildByNameRecursive("#layoutH_res_left");
    const struct {
        const char* box;
        const char* value;
    } cases[] = {{"#layoutH_gold", "10"},   {"#layoutH_steel", "20"}, {"#layoutH_fuel", "30"},
                 {"#layoutH_debris", "40"}, {"#layoutH_crew", "50"},  {"#layoutH_crew_point", "60"}};
    for (const auto& c : cases) {
        EXPECT_EQ(num(stores, c.box), c.value) << c.box;
    }
    EXPECT_FLOAT_EQ(dynamic_cast<MenuLayoutBox*>(stores)->getSpacing(), MenuCWConversion::kResourcesSpacing);
    // These boxes hold the costs, not the stores, though the box names repeat: steel reads 40 here
    // while the steel store shows 20, and gold reads 50 below against a store of 10.
    engine::Node* debris = Helper::getChildByPath(layout->getChildByNameRecursive("debris"), "#layoutH_res");
    EXPECT_EQ(num(debris, "#layoutH_fuel"), "30");
    EXPECT_EQ(num(debris, "#layoutH_steel"), "40");
    engine::Node* crewPoints = Helper::getChildByPath(layout->getChildByNameRecursive("crewpoint"), "#layoutH_res");
    EXPECT_EQ(num(crewPoints, "#layoutH_gold"), "50");
    EXPECT_EQ(num(crewPoints, "#layoutH_fuel"), "60");
}

TEST_F(MenuCWConversionTest, TheTogglesAndTheirDotsShowTheCitysConversion) {
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) { cityIn(state, 0, 11)["ProdCrewPoints"] = true; });
    MenuCWConversion* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getDebrisToggle(), nullptr);
    ASSERT_NE(popup->getCrewPointToggle(), nullptr);
    EXPECT_FALSE(popup->getDebrisToggle()->getToggleState());
    EXPECT_TRUE(popup->getCrewPointToggle()->getToggleState());
    ASSERT_NE(dot(popup, "debris"), nullptr);
    EXPECT_FALSE(dot(popup, "debris")->getToggleState());
    EXPECT_TRUE(dot(popup, "crewpoint")->getToggleState());
    // The dots are display only. If they took touches, a tap could move one without any answer
    // from the server.
    EXPECT_FALSE(dot(popup, "debris")->isTouchEnabled());
    EXPECT_FALSE(dot(popup, "crewpoint")->isTouchEnabled());
}

TEST_F(MenuCWConversionTest, ChoosingDebrisSwitchesCrewPointsOffAndTheAnswerMovesTheDots) {
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) { cityIn(state, 0, 11)["ProdCrewPoints"] = true; });
    MenuCWConversion* popup = open();
    ASSERT_NE(popup, nullptr);
    // Capturing starts before the first flip, so the log checks below cover both switches.
    LogCapture log;
    // One flip changes both toggles: debris goes on and crew points, on until now, goes off
    // without a tap of its own.
    flip(popup->getDebrisToggle());
    EXPECT_TRUE(log.contains("btgDebrisTapped()"));
    EXPECT_TRUE(popup->getDebrisToggle()->getToggleState());
    EXPECT_FALSE(popup->getCrewPointToggle()->getToggleState());
    // This line would be logged if the request were turned down because the player does not manage
    // the city; its absence shows that the switch got past that check.
    EXPECT_FALSE(log.contains("setCityProduceResources() -> player is not city manager"));
    // Until the server answers, the dots keep the city's state.
    EXPECT_TRUE(dot(popup, "crewpoint")->getToggleState());
    answer(true, false);
    EXPECT_TRUE(dot(popup, "debris")->getToggleState());
    EXPECT_FALSE(dot(popup, "crewpoint")->getToggleState());

    // The way back is tested as well, since each toggle has its own handler that must switch the
    // other one off.
    flip(popup->getCrewPointToggle());
    EXPECT_TRUE(log.contains("btgCrewPointTapped()"));
    EXPECT_FALSE(popup->getDebrisToggle()->getToggleState());
    EXPECT_TRUE(popup->getCrewPointToggle()->getToggleState());
    answer(false, true);
    EXPECT_FALSE(dot(popup, "debris")->getToggleState());
    EXPECT_TRUE(dot(popup, "crewpoint")->getToggleState());
}

// A switch the server leaves unanswered stays on the toggle; only a conversion answer
// for this city puts the city's state back on it.
TEST_F(MenuCWConversionTest, OnlyAConversionAnswerForItsCityRefreshesTheToggles) {
    enterCity(CLAN_ROLE_MEMBER);
    MenuCWConversion* popup = open();
    ASSERT_NE(popup, nullptr);
    flip(popup->getDebrisToggle());
    ASSERT_TRUE(popup->getDebrisToggle()->getToggleState());
    // Debris is on in this answer, but for city 12. The popup stands for city 11, so neither its
    // toggle nor its dot may take anything from it.
    reply("setCityProduceResources",
          {{"senderID", kPlayerID}, {"cityID", 12}, {"produceDebris", true}, {"produceCrewPoints", false}});
    EXPECT_TRUE(popup->getDebrisToggle()->getToggleState()) << "another city";
    EXPECT_FALSE(dot(popup, "debris")->getToggleState());
    // Right city, wrong reason: an upgrade must not throw away a choice that still waits for its
    // answer.
    conquer()->broadcastCityChanged(1, 11, "upgradeCity", 0);
    EXPECT_TRUE(popup->getDebrisToggle()->getToggleState()) << "another reason";
    // City and reason both match now. City 11 itself still produces no debris, as the answer above
    // was for city 12, so the toggle falls back to off.
    conquer()->broadcastCityChanged(1, 11, "setCityProduceResources", 0);
    EXPECT_FALSE(popup->getDebrisToggle()->getToggleState());
}

TEST_F(MenuCWConversionTest, OkAndCloseCloseThePopup) {
    enterCity(CLAN_ROLE_MEMBER);
    for (const char* name : {"#button_ok", "#button_close"}) {
        SCOPED_TRACE(name);
        MenuCWConversion* popup = open();
        ASSERT_NE(popup, nullptr);
        tapNamed(popup, name);
        // Only the start of closing is checked, so the popup is removed by hand before the next
        // button gets a fresh one.
        EXPECT_TRUE(popup->isClosing());
        popup->removeFromParent();
    }
}

} // namespace
