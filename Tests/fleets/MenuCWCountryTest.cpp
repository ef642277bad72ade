/*
 * Checks the country map, first through its static rules for locks, owner colours and attack
 * times, then as a screen built over a prepared state. Selecting a city is the hub of the screen
 * tests: it fills the info, moves the border and chooses between the city buttons and the bottom
 * panel for a city under attack. State reaches the map through the enterWorld callback before it
 * is opened, and later through server pushes or the clock with a one-second frame. Time checks fix
 * or move the server clock so that the expected countdowns are exact.
 */
#include "fleets/MenuCWCountry.h"

#include "CWCountryFixture.h"
#include "fleets/MenuCWBottomInfo.h"
#include "fleets/MenuCWManagement.h"
#include "fleets/MenuCWPillageNotice.h"
#include "fleets/MenuCWWarNotice.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the map as a real scene layer and reads the city buttons panel, where one of four faces
// stands for the state of the selected city.
class MenuCWCountryTest : public CWCountryFixture {
protected:
    // The map of country 1 as the top screen.
    MenuCWCountry* open(int countryID = 1) {
        MenuCWCountry* map = MenuCWCountry::create(countryID);
        // Pushing null is avoided, so a failed create() shows up as a null in the test's own
        // assertion. Tests that open the map in a loop pop it at the end of each round.
        if (map) {
            GameLogic::getInstance()->pushSceneLayer(map, false, false);
        }
        return map;
    }

    static engine::Node* buttons(MenuCWCountry* map) { return map->getHarbourButtons(); }
    static engine::Node* face(MenuCWCountry* map, const std::string& name) {
        return Helper::findNodeByName(buttons(map), name);
    }
    // The faces of the city buttons panel that show, of the four.
    static std::vector<std::string> shownFaces(MenuCWCountry* map) {
        std::vector<std::string> names;
        // Collects every visible face instead of stopping at the first. Comparing the result with
        // a list of one name therefore also proves that the other three are hidden.
        for (const char* name : {"MANAGEMENT", "OPENED", "CLOSED", "FIASCO"}) {
            if (shown(face(map, name))) {
                names.push_back(name);
            }
        }
        return names;
    }
    static engine::ui::Widget* button(MenuCWCountry* map, const std::string& name) {
        return Helper::findNodeByName<engine::ui::Widget>(buttons(map), name);
    }
    // Each button has a child called VALUE for its time, so the search starts from the button and
    // not from the whole panel.
    static engine::Node* value(MenuCWCountry* map, const std::string& buttonName) {
        return Helper::findNodeByName(button(map, buttonName), "VALUE");
    }
};

// ---- Rules without nodes.

TEST_F(MenuCWCountryTest, TheLongestLockWinsAndOfEqualTimesTheFleetLock) {
    // Pillage and city locks share the CLOSED face, the fleet lock has FIASCO. With 500, 100 and 0
    // the pillage lock gives 500 s on CLOSED; with 100 three times the fleet lock wins the tie.
    // Without any lock the result is FIASCO with 0 s, so a caller must look at the seconds before
    // showing the face.
    const struct {
        int pillage, city, fleet;
        int seconds;
        const char* node;
    } cases[] = {
        {500, 100, 0, 500, "CLOSED"},   {100, 300, 200, 300, "CLOSED"}, {100, 0, 400, 400, "FIASCO"},
        {100, 100, 100, 100, "FIASCO"}, {0, 0, 0, 0, "FIASCO"},         {300, 300, 0, 300, "CLOSED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pillage) + " " + std::to_string(c.city) + " " + std::to_string(c.fleet));
        const MenuCWCountry::Lock lock = MenuCWCountry::selectLock(c.pillage, c.city, c.fleet);
        EXPECT_EQ(lock.seconds, c.seconds);
        EXPECT_EQ(lock.node, c.node);
    }
}

TEST_F(MenuCWCountryTest, OwnersTakeThePaletteInTheOrderMetAndTheEighthTakesTheFirstColour) {
    // Zero means no owner and takes no colour, and a repeated owner keeps the first one given. The
    // list holds eight different owners for seven colours, so 80 gets index 6 and 90 starts again
    // at index 0.
    const std::map<int, int> colours =
        MenuCWCountry::assignFleetColours({0, 30, 20, 30, 0, 40, 50, 60, 70, 80, 90, 20});
    EXPECT_EQ(colours, (std::map<int, int>{{30, 0}, {20, 1}, {40, 2}, {50, 3}, {60, 4}, {70, 5}, {80, 6}, {90, 0}}));
    // Cities without an owner take one of two greys by the parity of their ID: 4 gets the darker,
    // 7 the lighter.
    EXPECT_EQ(MenuCWCountry::getEmptyCityColour(4), engine::Color3B(95, 95, 95));
    EXPECT_EQ(MenuCWCountry::getEmptyCityColour(7), engine::Color3B(111, 111, 111));
}

TEST_F(MenuCWCountryTest, AttackTimesFollowTheOwnersWindowAndTheFleetsPillageLock) {
    constexpr int kHour = 3600;
    // Inputs are the seconds until the owner's window opens, until it closes, and until the
    // fleet's pillage lock ends. An open window has 0 in the first field, a closed one 0 in the
    // second. The lock affects the pillage alone: the war times are the same with and without it.
    const struct {
        const char* what;
        int open, close, lock;
        MenuCWCountry::AttackTimes times;
    } cases[] = {
        // Window closed, opening in 2 h: the pillage may go for 2 h, the war waits 2 h.
        {"closed", 2 * kHour, 0, 0, {2 * kHour, true, 2 * kHour, false}},
        // Window open for 3 h more: the pillage waits for the closing, the war may go.
        {"open", 0, 3 * kHour, 0, {3 * kHour, false, 3 * kHour, true}},
        // Closed, but the fleet's lock outlasts the opening: wait past the next closing.
        {"lock past opening", kHour, 0, 2 * kHour, {7 * kHour, false, kHour, false}},
        // The lock ends before the opening: it is the wait.
        {"short lock", 2 * kHour, 0, 600, {600, false, 2 * kHour, false}},
        // A lock longer than the window keeps its own length.
        {"long lock", kHour, 0, 10 * kHour, {10 * kHour, false, kHour, false}},
    };
    for (const auto& c : cases) {
        // A lock of 2 h against an opening in 1 h gives 1 h plus the 6 h window, so 7 h. A lock of
        // 10 h exceeds those 7 h and is returned as it is, while 600 s ends before the opening and
        // is the whole wait.
        SCOPED_TRACE(c.what);
        const MenuCWCountry::AttackTimes times = MenuCWCountry::getAttackTimes(c.open, c.close, c.lock);
        EXPECT_EQ(times.pillageSeconds, c.times.pillageSeconds);
        EXPECT_EQ(times.pillageOpen, c.times.pillageOpen);
        EXPECT_EQ(times.warSeconds, c.times.warSeconds);
        EXPECT_EQ(times.warOpen, c.times.warOpen);
    }
}

// ---- The screen.

TEST_F(MenuCWCountryTest, TheMapPaintsOwnersMarksCapitalsAndNames) {
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    // The map registers itself and its country in statics when it is created; the country kept
    // there is what the screen factory later builds from.
    EXPECT_EQ(MenuCWCountry::_instance, map);
    EXPECT_EQ(MenuCWCountry::_lastCountryID, 1);
    // Fleet 7 (cities 11, 12) is met first, fleet 8 (13) next; 1, 2 and 14 have no owner.
    EXPECT_EQ(map->getCityAreaNode(11)->getColor(), MenuCWCountry::kPalette[0]);
    EXPECT_EQ(map->getCityAreaNode(12)->getColor(), MenuCWCountry::kPalette[0]);
    EXPECT_EQ(map->getCityAreaNode(13)->getColor(), MenuCWCountry::kPalette[1]);
    // The parity rule for empty cities on the real nodes: 14 is even, 1 is odd.
    EXPECT_EQ(map->getCityAreaNode(14)->getColor(), MenuCWCountry::kEmptyEven);
    EXPECT_EQ(map->getCityAreaNode(1)->getColor(), MenuCWCountry::kEmptyOdd);

    // City 12 carries both marks at once because a war and a pillage run against it. WAR and
    // PILLAGE are separate from the state node, of which exactly one out of three shows.
    const struct {
        int city;
        const char* state;
        bool war, pillage;
        const char* fleet;
    } cases[] = {{11, "BASE", false, false, "Fleet 7"},
                 {12, "occuped", true, true, "Fleet 7"},
                 {13, "occuped", false, false, "Fleet 8"},
                 {14, "empty", false, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        engine::Node* city = map->getCityNode(c.city);
        ASSERT_NE(city, nullptr);
        for (const char* state : {"empty", "occuped", "BASE"}) {
            EXPECT_EQ(city->getChildByName(state)->isVisible(), std::string(state) == c.state) << state;
        }
        EXPECT_EQ(city->getChildByName("WAR")->isVisible(), c.war);
        EXPECT_EQ(city->getChildByName("PILLAGE")->isVisible(), c.pillage);
        EXPECT_EQ(shown(city->getChildByName("FLEETNAME")), c.fleet != nullptr);
        EXPECT_EQ(shown(city->getChildByName("FLEETICON")), c.fleet != nullptr);
        if (c.fleet) {
            EXPECT_EQ(text(city->getChildByName("FLEETNAME")), c.fleet);
            // One child means that the emblem was added once.
            EXPECT_EQ(city->getChildByName("FLEETICON")->getChildrenCount(), 1u);
        }
        EXPECT_EQ(text(city->getChildByName("CITYNAME")), "LS_CW_CITY_" + std::to_string(c.city));
        // A border belongs to the selection, and nothing is selected on a map just opened.
        EXPECT_FALSE(map->getCityBorderNode(c.city)->isVisible());
    }
    // The conqueror, fleet 7, heads the top bar.
    engine::Node* admiral = map->getPsdScene()->getChildByNameRecursive("#left_admiral");
    EXPECT_TRUE(shown(admiral));
    EXPECT_EQ(text(Helper::findNodeByName(admiral, "FLEETNAME")), "Fleet 7");
    // Neither city belongs to this map: 0 stands for no city and 21 lies in country 2. Callers get
    // null for both and have to check.
    EXPECT_EQ(map->getCityNode(0), nullptr);
    EXPECT_EQ(map->getCityNode(21), nullptr);
    // The number in a button name is not a city ID: button 5 stands for city 13. A name that
    // matches no city gives 0, the value that also means no selection.
    EXPECT_EQ(map->getCityFromButtonName("#button_city5"), 13);
    EXPECT_EQ(map->getCityFromButtonName("#button_none"), 0);
}

TEST_F(MenuCWCountryTest, AnOwnerMissingFromTheServersFleetsIsLoggedAndKeepsItsName) {
    // Removes the fleet's record but leaves it as owner of city 13, so the map meets an owner it
    // knows nothing about.
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) { state["clans"].asValueMap().erase("8"); });
    LogCapture log;
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.contains("ERROR: updateCountry fleet 8 no info from server"));
    EXPECT_EQ(text(map->getCityNode(13)->getChildByName("FLEETNAME")), "fleet");
    // Colours come from the owner IDs on the cities, not from the fleet records, so fleet 8 keeps
    // the second colour even without its record.
    EXPECT_EQ(map->getCityAreaNode(13)->getColor(), MenuCWCountry::kPalette[1]);
    // The info panel looks the fleet up on its own, so selecting the city logs a second error
    // under another function name.
    map->setSelectedCity(13);
    EXPECT_TRUE(log.contains("ERROR: updateHarbourInfo() fleet 8 no info from server"));
}

TEST_F(MenuCWCountryTest, TheSelectedCityShowsItsLevelOwnerManagerAndStores) {
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) {
        // Gives city 11 a manager; city 13 is left without one for the second half of the test.
        cityIn(state, 0, 11)["Manager"] = VariantMap{{"Name", "Ann"}, {"Icon", 3}, {"Paid", 1}};
        cityIn(state, 0, 11)["Fuel"] = 25000;
    });
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    // With no city selected, both the info and the bottom panel stay hidden.
    EXPECT_FALSE(shown(map->getHarbourInfo()));
    EXPECT_FALSE(shown(map->getBottomInfo()));
    map->setSelectedCity(11);
    engine::Node* info = map->getHarbourInfo();
    EXPECT_TRUE(shown(info));
    EXPECT_TRUE(map->getCityBorderNode(11)->isVisible());
    EXPECT_EQ(text(Helper::getChildByPath(info, "CITY/CITYNAME")), "LS_CW_CITY_11");
    EXPECT_EQ(text(Helper::getChildByPath(info, "CITY/STAR/NUM")), "9");
    EXPECT_EQ(text(Helper::getChildByPath(info, "FLEET/FLEETNAME")), "Fleet 7");
    EXPECT_EQ(text(Helper::findNodeByName(info, "MANAGERNAME")), "Ann");
    EXPECT_EQ(Helper::getChildByPath(info, "PANEL/MANAGER/ICON")->getChildrenCount(), 1u);
    EXPECT_EQ(text(Helper::getChildByPath(info, "GOLD/NUM")), Helper::toStringShort(10));
    EXPECT_EQ(text(Helper::getChildByPath(info, "STEEL/NUM")), Helper::toStringShort(20));
    // The amounts pass through the short number format, and 25000 is large enough to make a raw
    // number differ from a shortened one.
    EXPECT_EQ(text(Helper::getChildByPath(info, "FUEL/NUM")), Helper::toStringShort(25000));

    // Another city: its own border, and no manager.
    map->setSelectedCity(13);
    // The old border has to go as the new one comes, or two cities would look selected.
    EXPECT_FALSE(map->getCityBorderNode(11)->isVisible());
    EXPECT_TRUE(map->getCityBorderNode(13)->isVisible());
    // The manager's name falls back to a placeholder text and the icon is emptied. Without that,
    // Ann's icon would stay beside a city she does not manage.
    EXPECT_EQ(text(Helper::findNodeByName(info, "MANAGERNAME")), "LS_CW_MANAGER_EMPTY");
    EXPECT_EQ(Helper::getChildByPath(info, "PANEL/MANAGER/ICON")->getChildrenCount(), 0u);
}

// Not a missing fleet: nothing is logged, and the owner of the city selected before
// does not stay in the info.
TEST_F(MenuCWCountryTest, ACityWithoutOwnerShowsNoOwnerInTheInfo) {
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    // City 13 goes first on purpose: it fills the owner's name and icon, so the checks after the
    // switch to 14 can tell clearing from never having been filled.
    map->setSelectedCity(13);
    engine::Node* fleet = Helper::getChildByPath(map->getHarbourInfo(), "FLEET");
    ASSERT_EQ(text(fleet->getChildByName("FLEETNAME")), "Fleet 8");
    ASSERT_EQ(fleet->getChildByName("ICON")->getChildrenCount(), 1u);
    // Starts after the first selection, so only messages from selecting city 14 count. An index of
    // -1 means no line begins with that prefix.
    LogCapture log;
    map->setSelectedCity(14);
    EXPECT_EQ(text(fleet->getChildByName("FLEETNAME")), "");
    EXPECT_EQ(fleet->getChildByName("ICON")->getChildrenCount(), 0u);
    EXPECT_EQ(log.indexOfPrefix("ERROR: updateHarbourInfo()"), -1);
}

TEST_F(MenuCWCountryTest, SelectingACityTheServerCopyLacksDeselects) {
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    map->setSelectedCity(13);
    ASSERT_EQ(map->getSelectedCity(), 13);
    // City 1 is drawn on the map but missing from the server's state. Selecting it drops the
    // earlier selection instead of keeping 13, and the selected city becomes 0.
    map->setSelectedCity(1);
    EXPECT_EQ(map->getSelectedCity(), 0);
    EXPECT_FALSE(shown(map->getHarbourInfo()));
    EXPECT_FALSE(shown(map->getHarbourButtons()));
    EXPECT_FALSE(shown(map->getBottomInfo()));
    // Neither the refused city nor the one selected before may keep a border.
    EXPECT_FALSE(map->getCityBorderNode(1)->isVisible());
    EXPECT_FALSE(map->getCityBorderNode(13)->isVisible());
}

TEST_F(MenuCWCountryTest, TheOwnCityShowsOnlyTheManagementButtonEvenWithLocks) {
    atOneInTheMorning();
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) {
        // Both locks are running, and on a foreign city they would bring up the CLOSED face. The
        // player's own city ignores them.
        cityIn(state, 0, 11)["UnlockTime"] = now() + 500;
        cityIn(state, 0, 11)["UnlockTimePillage"] = now() + 900;
    });
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    map->setSelectedCity(11);
    EXPECT_TRUE(shown(buttons(map)));
    EXPECT_EQ(shownFaces(map), std::vector<std::string>{"MANAGEMENT"});
    // Two one-second frames run the periodic status update, which must not replace the face with a
    // lock.
    frames(2, 1.0f);
    EXPECT_EQ(shownFaces(map), std::vector<std::string>{"MANAGEMENT"});

    // The management screen it opens: the player's fleet has no level, so no delivery
    // day, and the layout's bars have no art.
    LogCapture::expect("getClanDeliveryDaysLeft() -> invalid clan level:0");
    LogCapture::expect(
        std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_cw_management/[\w/#]+\.png\])"));
    LogCapture log;
    tap(button(map, MenuCWCountry::kButtonManagement));
    EXPECT_TRUE(log.contains("btnManagementTapped()"));
    auto* management = dynamic_cast<MenuCWManagement*>(GameLogic::getInstance()->getTopSceneLayer());
    ASSERT_NE(management, nullptr);
    // The new screen has to receive the country and the selected city from the map.
    EXPECT_EQ(management->getCountryID(), 1);
    EXPECT_EQ(management->getCityID(), 11);
}

TEST_F(MenuCWCountryTest, TheLongestLockShowsItsFaceAndTime) {
    atOneInTheMorning();
    // Locks of 900 and 100 s show CLOSED with 900 s, and three of 200 s show FIASCO. The last row
    // shows the step after selectLock: with 0 s left the face is OPENED, not the FIASCO that the
    // lock itself names.
    const struct {
        int pillage, city, fleet;
        const char* face;
        int seconds;
    } cases[] = {{900, 100, 0, "CLOSED", 900},
                 {0, 600, 300, "CLOSED", 600},
                 {200, 200, 200, "FIASCO", 200},
                 {0, 0, 400, "FIASCO", 400},
                 {0, 0, 0, "OPENED", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face + std::string(" ") + std::to_string(c.seconds));
        enterWorld(CLAN_ROLE_HEAD, [&c](VariantMap& state) {
            // An end time of now() plus 0 has been reached already and counts as no lock. All
            // three are written in every case, so nothing from the loaded state can decide the
            // result.
            cityIn(state, 0, 13)["UnlockTimePillage"] = now() + c.pillage;
            cityIn(state, 0, 13)["UnlockTime"] = now() + c.city;
            // The fleet's locks are a list with one entry per city, matched by CityID, while the
            // other two locks are fields of the city itself.
            state["citiesUnlockTimeForFleet"] =
                VariantVector{Variant(VariantMap{{"CityID", 13}, {"UnlockTime", now() + c.fleet}})};
        });
        MenuCWCountry* map = open();
        ASSERT_NE(map, nullptr);
        map->setSelectedCity(13);
        EXPECT_EQ(shownFaces(map), std::vector<std::string>{c.face});
        // OPENED stands for no lock, so there is no countdown on it to compare.
        if (c.seconds != 0) {
            EXPECT_EQ(text(Helper::findNodeByName(face(map, c.face), "VALUE")), Helper::SecondsToTimeString(c.seconds));
        }
        GameLogic::getInstance()->popSceneLayer(false, false);
    }
}

TEST_F(MenuCWCountryTest, TheStatusFollowsTheClockEachSecond) {
    useMovingClock();
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) { cityIn(state, 0, 13)["UnlockTimePillage"] = now() + 2; });
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    map->setSelectedCity(13);
    EXPECT_EQ(shownFaces(map), std::vector<std::string>{"CLOSED"});
    // Moves the clock exactly to the end of the lock. At that second 0 s remain, which already
    // counts as open; the frame then lets the map notice it.
    movingNow() += 2;
    frames(1, 1.0f);
    EXPECT_EQ(shownFaces(map), std::vector<std::string>{"OPENED"});
}

TEST_F(MenuCWCountryTest, ACityWithoutOwnerShowsNoTimesAndItsWarButtonFollowsTheAttackersRules) {
    atOneInTheMorning();
    const struct {
        EClanRole role;
        bool enabled;
    } cases[] = {{CLAN_ROLE_HEAD, true}, {CLAN_ROLE_MEMBER, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        // An empty list leaves the player's fleet without any lock, so none can cover the OPENED
        // face.
        enterWorld(c.role, [](VariantMap& state) { state["citiesUnlockTimeForFleet"] = VariantVector(); });
        MenuCWCountry* map = open();
        ASSERT_NE(map, nullptr);
        map->setSelectedCity(14);
        EXPECT_EQ(shownFaces(map), std::vector<std::string>{"OPENED"});
        // An empty string from the check means the war is allowed. The button is compared with
        // that rule and then with a fixed value, so a change in the rule itself is noticed too.
        EXPECT_EQ(button(map, MenuCWCountry::kButtonWar)->isEnabled(),
                  conquer()->checkCanDeclareWar(1, 14, false).empty());
        EXPECT_EQ(button(map, MenuCWCountry::kButtonWar)->isEnabled(), c.enabled);
        EXPECT_EQ(button(map, MenuCWCountry::kButtonPillage)->isEnabled(),
                  conquer()->checkCanDeclarePillage(1, 14, false).empty());
        // Without an owner there is no battle window to count down to, so both time texts are
        // hidden even when the button is enabled.
        EXPECT_FALSE(value(map, MenuCWCountry::kButtonWar)->isVisible());
        EXPECT_FALSE(value(map, MenuCWCountry::kButtonPillage)->isVisible());
        // The limits are looked up inside the OPENED face, so they count only as part of the face
        // that shows here.
        engine::Node* limits = Helper::findNodeByName(face(map, "OPENED"), "CW_LIMITS");
        EXPECT_EQ(text(Helper::findNodeByName(limits, "COUNTBB")), "1");
        EXPECT_EQ(text(Helper::findNodeByName(limits, "COUNTCV")), "2");
        EXPECT_EQ(text(Helper::findNodeByName(limits, "COUNTSS")), "3");
        EXPECT_EQ(text(Helper::findNodeByName(limits, "TOTALCOUNT")), "10");
        GameLogic::getInstance()->popSceneLayer(false, false);
    }
}

TEST_F(MenuCWCountryTest, AnOwnedCitysButtonsShowTheOwnersWindow) {
    // 01:00 GMT: fleet 8's window (0 to 6) is open for 5 h; the war may go, the pillage waits.
    atOneInTheMorning();
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    map->setSelectedCity(13);
    ASSERT_EQ(shownFaces(map), std::vector<std::string>{"OPENED"});
    const int close = clans()->getClanTimeToBattleClose(0);
    // Makes sure that the window really is open; with 0 the two texts could agree without proving
    // anything.
    ASSERT_GT(close, 0);
    auto* war = dynamic_cast<engine::Label*>(value(map, MenuCWCountry::kButtonWar));
    auto* pillage = dynamic_cast<engine::Label*>(value(map, MenuCWCountry::kButtonPillage));
    ASSERT_NE(war, nullptr);
    ASSERT_NE(pillage, nullptr);
    EXPECT_TRUE(war->isVisible());
    EXPECT_EQ(war->getString(), Helper::SecondsToTimeString(close));
    // Both buttons show the same 5 h with different meanings, and the colour tells them apart: for
    // the war it is the time left to act, for the pillage the time still to wait.
    EXPECT_EQ(war->getTextColor(), MenuCWCountry::kTimeOpen);
    EXPECT_EQ(pillage->getString(), Helper::SecondsToTimeString(close));
    EXPECT_EQ(pillage->getTextColor(), MenuCWCountry::kTimeClosed);
    EXPECT_EQ(button(map, MenuCWCountry::kButtonWar)->isEnabled(), conquer()->checkCanDeclareWar(1, 13, false).empty());
}

TEST_F(MenuCWCountryTest, ACityUnderAttackHidesTheCityButtonsAndShowsTheBottomPanel) {
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    map->setSelectedCity(12);
    // The info stays up in either case; an attack only swaps the city buttons for the bottom
    // panel. The war decides the mode although city 12 is being pillaged as well.
    EXPECT_TRUE(shown(map->getHarbourInfo()));
    EXPECT_FALSE(shown(map->getHarbourButtons()));
    ASSERT_NE(map->getBottomInfo(), nullptr);
    EXPECT_TRUE(map->getBottomInfo()->isVisible());
    EXPECT_EQ(map->getBottomInfo()->getCityID(), 12);
    EXPECT_EQ(map->getBottomInfo()->getMode(), MenuCWBottomInfo::MODE_WAR);
}

TEST_F(MenuCWCountryTest, TapsSelectACityCloseTheInfoAndOpenTheNotices) {
    atOneInTheMorning();
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) { state["citiesUnlockTimeForFleet"] = VariantVector(); });
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    LogCapture log;
    // Button 6 is city 14, as the log line confirms, so the tap goes through the same mapping from
    // button names that is checked on its own above.
    tap(map->getPsdScene()->getChildByNameRecursive("#button_city6"));
    EXPECT_TRUE(log.contains("button city 14"));
    EXPECT_EQ(map->getSelectedCity(), 14);

    tap(button(map, MenuCWCountry::kButtonWar));
    EXPECT_TRUE(log.contains("btnWarTapped()"));
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    MenuCWWarNotice* warNotice = nullptr;
    // A notice is a child of the topmost node and not a scene layer, so it has to be searched for
    // by type among the children.
    for (engine::Node* child : top->getChildren()) {
        if (auto* notice = dynamic_cast<MenuCWWarNotice*>(child)) {
            warNotice = notice;
        }
    }
    ASSERT_NE(warNotice, nullptr);
    EXPECT_EQ(warNotice->getLocalZOrder(), MenuCWCountry::kNoticeZ);
    EXPECT_EQ(warNotice->getCityID(), 14);
    // Takes the war notice away before the second button is tapped.
    warNotice->removeFromParent();

    tap(button(map, MenuCWCountry::kButtonPillage));
    EXPECT_TRUE(log.contains("btnPillageTapped()"));
    bool pillage = false;
    for (engine::Node* child : top->getChildren()) {
        pillage = pillage || dynamic_cast<MenuCWPillageNotice*>(child) != nullptr;
    }
    EXPECT_TRUE(pillage);

    // Closing the info is a full deselection: the city goes back to 0 and its border disappears.
    tap(map->getPsdScene()->getChildByNameRecursive(MenuCWCountry::kButtonCloseInfo));
    EXPECT_EQ(map->getSelectedCity(), 0);
    EXPECT_FALSE(map->getCityBorderNode(14)->isVisible());
}

TEST_F(MenuCWCountryTest, WarAndPillagePushesMarkTheirCityAndRefreshTheSelection) {
    atOneInTheMorning();
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) { state["citiesUnlockTimeForFleet"] = VariantVector(); });
    MenuCWCountry* map = open();
    ASSERT_NE(map, nullptr);
    map->setSelectedCity(13);
    ASSERT_TRUE(shown(map->getHarbourButtons()));
    // Declares war 5 on city 13 in the name of another member, while the map is open with that
    // city selected. The test does not select it again, so everything checked below has to come
    // from the push.
    reply("declareWar", VariantMap{{"senderID", kMemberID},
                                   {"war", VariantMap{{"ID", 5},
                                                      {"AttackerClanID", 9},
                                                      {"DefenderCityID", 13},
                                                      {"State", 0},
                                                      {"BattleTime", now() + 100}}},
                                   {"clans", VariantMap()}});
    EXPECT_TRUE(map->getCityNode(13)->getChildByName("WAR")->isVisible());
    // The swap from the buttons to the bottom panel must happen on the running screen, and the
    // panel must pick up the new war.
    EXPECT_FALSE(shown(map->getHarbourButtons()));
    EXPECT_EQ(map->getBottomInfo()->getMode(), MenuCWBottomInfo::MODE_WAR);
}

TEST_F(MenuCWCountryTest, TheScreenFactoryRebuildsTheMapOfTheLastCountry) {
    enterWorld(CLAN_ROLE_HEAD);
    // The factory receives nothing but a screen type, so the country has to travel through this
    // static. It must be set before create().
    MenuCWCountry::_lastCountryID = 1;
    MenuSceneLayer* screen = MenuSceneLayer::create(MenuCWCountry::kType);
    ASSERT_NE(screen, nullptr);
    // The type number and the description identify the screen to the factory, so both are pinned
    // here.
    EXPECT_EQ(screen->getType(), 24);
    EXPECT_EQ(screen->getDescription(), "MenuCWCountry");
    auto* map = dynamic_cast<MenuCWCountry*>(screen);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCountryID(), 1);
}

TEST_F(MenuCWCountryTest, ACountryWithoutALayoutHasNoScreen) {
    enterWorld(CLAN_ROLE_HEAD);
    // Registered before create(), which logs these messages as it fails. Country 2 has cities in
    // the state, but no layout to draw them on.
    LogCapture::expect(std::regex(R"(PsdScene::.*|MenuPsdSceneLayer::init\(.*\) -> cannot create PsdScene)"));
    EXPECT_EQ(MenuCWCountry::create(2), nullptr);
    // A failed creation must not leave the static pointing at a map that does not exist.
    EXPECT_EQ(MenuCWCountry::_instance, nullptr);
}

} // namespace
