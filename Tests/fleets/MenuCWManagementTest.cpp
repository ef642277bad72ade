/*
 * Checks the management screen of a city from the inside out: first the static rules for tax,
 * store rows and full or empty stores on plain maps, then the labels and buttons they feed, then
 * taps, server answers and rebuilding. enterCity() prepares the world and lets a callback edit its
 * state, and open() then creates the screen from that state, so clock, ships and city data have to
 * be set before open(). Loops that open one screen per case pop it again at the end of the case.
 * The last shown city lives in static ids that are cleared after each test.
 */
#include "fleets/MenuCWManagement.h"

#include "CWManagementFixture.h"
#include "DeviceZone.h"
#include "battle/world/Ship.h"
#include "engine/UILoadingBar.h"
#include "fleets/MenuCWAppointment.h"
#include "fleets/MenuCWConversion.h"
#include "fleets/MenuCWDefence.h"
#include "fleets/MenuCWUpgrade.h"
#include "fleets/MenuFleetSelectShip.h"
#include "foundation/Helper.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Short names for the screen's own colours, so the tables below stay readable and follow any
// change of the constants.
const engine::Color4B kGreen = MenuCWManagement::kGain;
const engine::Color4B kRed = MenuCWManagement::kLoss;

class MenuCWManagementTest : public CWManagementFixture {
protected:
    void TearDown() override {
        // create() stores the city here and the factory reads it back, so the ids must not carry
        // over into the next test.
        MenuCWManagement::_lastCountryID = 0;
        MenuCWManagement::_lastCityID = 0;
        CWManagementFixture::TearDown();
    }

    // The screen of a city of country 1 as the top screen.
    static MenuCWManagement* open(int cityID = 11) {
        MenuCWManagement* screen = MenuCWManagement::create(1, cityID);
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            // One frame lets the pushed layer settle, and a step of zero seconds keeps it from
            // moving timers such as the protection countdown.
            frames(1, 0.0f);
        }
        return screen;
    }

    static engine::Node* node(MenuCWManagement* screen, const std::string& name) {
        return screen->getPsdScene()->getChildByNameRecursive(name);
    }

    static engine::Node* store(MenuCWManagement* screen, const std::string& name) {
        // The path starts at "content", so a store is found in the store area and not by its bare
        // name anywhere in the scene.
        return Helper::getChildByPath(node(screen, "content"), "store/" + name);
    }

    static engine::Node* storePart(MenuCWManagement* screen, const std::string& name, const std::string& part) {
        return Helper::findNodeByName(store(screen, name), part);
    }

    static engine::ui::Widget* button(MenuCWManagement* screen, const std::string& name) {
        // Gives null for a missing node as well as for one that is not a widget.
        return dynamic_cast<engine::ui::Widget*>(node(screen, name));
    }

    static void tapButton(MenuCWManagement* screen, const std::string& name) {
        // The trace adds the button's name to a failure that is raised inside the shared tap
        // helper.
        SCOPED_TRACE(name);
        tap(button(screen, name));
    }

    // The texts of the message box on top, or empty when there is none.
    static std::vector<std::string> message() {
        MenuMessage* box = onTopmost<MenuMessage>();
        // An empty list stands for "no box", so a test can ask for a text without first checking
        // that a box exists.
        return box ? textsUnder(box) : std::vector<std::string>();
    }

    static bool says(const std::vector<std::string>& texts, const std::string& text) {
        // Compares whole texts: a label that merely contains the text does not count.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// ---- Rules without nodes.

TEST_F(MenuCWManagementTest, TheTaxPartIsTruncatedTowardZero) {
    // 7 at -20 % is -1.4 and becomes -1, where rounding down would give -2. 4 at 20 % is 0.8 and
    // becomes 0, so a small production pays and earns no tax at all.
    const struct {
        int production, tax, amount;
    } cases[] = {{7, -20, -1}, {7, 20, 1}, {4, 20, 0}, {4, -20, 0}, {10, 20, 2}, {0, -20, 0}, {12, -20, -2}, {9, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.production) + " at " + std::to_string(c.tax));
        EXPECT_EQ(MenuCWManagement::getTaxAmount(c.production, c.tax), c.amount);
    }
}

TEST_F(MenuCWManagementTest, DebrisAndCrewPointsProduceOnlyWhileTheCityConvertsIntoThem) {
    const VariantMap& level = Zarezaduv::getInstance()->getCWLevelData(9);
    // Each resource has a different amount, so a row that reads the wrong key shows up at once.
    const VariantMap stored{{"Gold", 1}, {"Steel", 2}, {"Fuel", 3}, {"Crew", 4}, {"CrewPoints", 5}, {"Debris", 6}};
    const struct {
        const char* what;
        bool debris, crewPoints;
        int crewPointProduction, debrisProduction;
    } cases[] = {
        {"no conversion", false, false, 0, 0}, {"debris", true, false, 0, 5}, {"crew points", false, true, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VariantMap city = stored;
        city["ProdDebris"] = c.debris;
        city["ProdCrewPoints"] = c.crewPoints;
        const std::vector<MenuCWManagement::StoreRow> rows = MenuCWManagement::getStoreRows(city, level);
        // The rows are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(rows.size(), 6u);
        // The order of the rows is part of the check. Only the last two productions depend on the
        // flags: crew points give 4 and debris 5 while their flag is on, otherwise 0; the first
        // four rows stay the same in all cases.
        const struct {
            const char* node;
            int stored, capacity, production;
        } expected[] = {{"storeGold", 1, 1000, 7},
                        {"storeSteel", 2, 2000, 10},
                        {"storeFuel", 3, 3000, 0},
                        {"storeCrew", 4, 400, 3},
                        {"storeCrewPoint", 5, 500, c.crewPointProduction},
                        {"storeDebris", 6, 600, c.debrisProduction}};
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].node, expected[i].node);
            EXPECT_EQ(rows[i].stored, expected[i].stored) << expected[i].node;
            EXPECT_EQ(rows[i].capacity, expected[i].capacity) << expected[i].node;
            EXPECT_EQ(rows[i].production, expected[i].production) << expected[i].node;
        }
    }
}

TEST_F(MenuCWManagementTest, TheFleetStoreIsFullOnlyWhenEverySixResourcesReachTheirCapacity) {
    const VariantMap& level = Zarezaduv::getInstance()->getClanData(8);
    const VariantMap full{{"Gold", 100},   {"Steel", 100}, {"Fuel", 150},
                          {"Debris", 100}, {"Crew", 100},  {"CrewPoints", 100}};
    EXPECT_TRUE(MenuCWManagement::isClanStoreFull(full, level));
    // One resource at 99 is enough for the fleet store to count as not full, and a single unit of
    // one resource is enough for the city store to count as not empty.
    for (const char* key : {"Gold", "Steel", "Fuel", "Debris", "Crew", "CrewPoints"}) {
        VariantMap short_ = full;
        short_[key] = 99;
        EXPECT_FALSE(MenuCWManagement::isClanStoreFull(short_, level)) << key;
        VariantMap city{{key, 1}};
        EXPECT_FALSE(MenuCWManagement::isCityStoreEmpty(city)) << key;
    }
    // A stored zero and the five missing keys are both read as nothing.
    EXPECT_TRUE(MenuCWManagement::isCityStoreEmpty(VariantMap{{"Gold", 0}}));
}

// ---- The store nodes.

TEST_F(MenuCWManagementTest, AStoreShowsItsProductionWithTheTaxPartAndItsFill) {
    enterCity(CLAN_ROLE_MEMBER);
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    // ADD is the production with its tax part and TAX is that part alone: 7 at -20 % gives 7 - 1 =
    // +6 and (-1). A negative production of -10 at 20 % gives -10 - 2 = -12. Without production
    // both texts are empty, and without capacity MAX is empty and the bar stays at 0, so nothing
    // is divided by zero.
    const struct {
        int stored, capacity, production, tax;
        const char* max;
        const char* add;
        engine::Color4B addColour;
        const char* taxText;
        engine::Color4B taxColour;
        float percent;
    } cases[] = {
        {10, 100, 7, -20, "100", "+6", kGreen, "(-1)", kRed, 10.0f},
        {10, 100, 0, -20, "100", "", kGreen, "", kGreen, 10.0f},
        {10, 100, 0, 20, "100", "", kGreen, "", kGreen, 10.0f},
        {50, 200, 10, 20, "200", "+12", kGreen, "(+2)", kGreen, 25.0f},
        {5, 0, 4, 0, "", "+4", kGreen, "", kGreen, 0.0f},
        {5, 0, -10, 20, "", "-12", kRed, "(-2)", kRed, 0.0f},
    };
    engine::Node* gold = store(screen, "storeGold");
    ASSERT_NE(gold, nullptr);
    // One node serves all rows in turn, so every call must also clear what the row before it
    // wrote. The second row checks this: the red (-1) of the first has to become an empty green
    // text.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.production) + " at " + std::to_string(c.tax));
        MenuCWManagement::setStoreItemParams(gold, c.stored, c.capacity, c.production, c.tax);
        EXPECT_EQ(text(gold, "VALUE"), std::to_string(c.stored));
        EXPECT_EQ(text(gold, "MAX"), c.max);
        EXPECT_EQ(text(gold, "ADD"), c.add);
        EXPECT_EQ(colour(Helper::findNodeByName(gold, "ADD")), c.addColour);
        EXPECT_EQ(text(gold, "TAX"), c.taxText);
        EXPECT_EQ(colour(Helper::findNodeByName(gold, "TAX")), c.taxColour);
        auto* bar = Helper::findNodeByName<engine::ui::LoadingBar>(gold, "#progressH");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
    }
    // Looks at the box that lines up the texts of the store; its spacing is set by
    // setStoreItemParams(), not taken from the layout.
    EXPECT_FLOAT_EQ(Helper::findNodeByName<MenuLayoutBox>(gold, "#layoutH")->getSpacing(),
                    MenuCWManagement::kStoreSpacing);
}

// ---- The screen.

TEST_F(MenuCWManagementTest, TheCapitalShowsItsLevelTaxOwnerManagerAndStores) {
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) {
        VariantMap& capital = cityIn(state, 0, 11);
        capital["Manager"] = VariantMap{{"Name", "Ann"}, {"Icon", 3}, {"Paid", 1}};
        // Ninety seconds ago, because the city's date label shows the time passed since the
        // conquest and not the moment itself.
        capital["ConquestTime"] = static_cast<int>(now() - 90);
        capital["Debris"] = 33;
        capital["CrewPoints"] = 44;
    });
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuCWManagement::_instance, screen);
    EXPECT_EQ(MenuCWManagement::_lastCountryID, 1);
    EXPECT_EQ(MenuCWManagement::_lastCityID, 11);
    EXPECT_EQ(screen->getCityLevel(), 9);
    engine::Node* level = Helper::getChildByPath(node(screen, "content"), "level");
    EXPECT_EQ(text(level, "LEVEL"), "9");
    // A gain is written without a plus sign and told by its green colour; the -20 % of a paying
    // city is red.
    EXPECT_EQ(text(level, "TAX"), "Tax 20 %");
    EXPECT_EQ(colour(Helper::findNodeByName(level, "TAX")), kGreen);
    EXPECT_TRUE(shown(Helper::findNodeByName(level, "TAX")));

    engine::Node* top = node(screen, "#fullTop");
    EXPECT_EQ(text(top, "MANAGERNAME"), "Ann");
    EXPECT_TRUE(shown(Helper::findNodeByName(top, "ICON")));
    // One child means that the picture was put into the holder, once.
    EXPECT_EQ(Helper::findNodeByName(top, "ICON")->getChildrenCount(), 1u);
    EXPECT_EQ(text(top, "FLEETNAME"), "Fleet 7");
    EXPECT_EQ(Helper::findNodeByName(top, "FLEETICON")->getChildrenCount(), 1u);
    EXPECT_TRUE(shown(Helper::findNodeByName(top, "CAPITAL")));
    EXPECT_FALSE(shown(Helper::findNodeByName(top, "NORMAL")));
    EXPECT_EQ(text(top, "BIG CITY NAME"), "LS_CW_CITY_11");
    EXPECT_EQ(text(top, "CITYDATE"), Helper::SecondsToTimeString(90));

    // Gold 10 of 1000 with 7 and the capital's 20 %: +8 of which +1 the tax.
    EXPECT_EQ(text(store(screen, "storeGold"), "VALUE"), "10");
    // 7 + 1 = 8, since 20 % of 7 is 1.4 and is cut to 1. Steel has no such rest: 10 + 2 = 12.
    EXPECT_EQ(text(store(screen, "storeGold"), "ADD"), "+8");
    EXPECT_EQ(text(store(screen, "storeGold"), "TAX"), "(+1)");
    EXPECT_EQ(text(store(screen, "storeSteel"), "VALUE"), "20");
    EXPECT_EQ(text(store(screen, "storeSteel"), "MAX"), "2000");
    EXPECT_EQ(text(store(screen, "storeSteel"), "ADD"), "+12");
    // No conversion: debris and crew points stored, but not produced.
    EXPECT_EQ(text(store(screen, "storeDebris"), "VALUE"), "33");
    EXPECT_EQ(text(store(screen, "storeDebris"), "ADD"), "");
    EXPECT_EQ(text(store(screen, "storeCrewPoint"), "VALUE"), "44");
    EXPECT_EQ(text(store(screen, "storeCrewPoint"), "ADD"), "");
}

TEST_F(MenuCWManagementTest, ACityPayingTheCapitalShowsItsTaxRedAndAnUntaxedOneHidesIt) {
    // City 12 belongs to fleet 7 in both cases and pays -20 % only while the capital is held by
    // fleet 8. Its gold production of 7 then shows as 7 - 1 = +6; under the own capital it stays
    // +7 with no tax text.
    const struct {
        const char* what;
        int capitalOwner;
        bool shownTax;
        const char* tax;
        const char* add;
        const char* taxPart;
    } cases[] = {{"another fleet's capital", 8, true, "Tax -20 %", "+6", "(-1)"},
                 {"the own fleet's capital", 7, false, "Tax 0 %", "+7", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterCity(CLAN_ROLE_MEMBER, 3, [&c](VariantMap& state) {
            cityIn(state, 0, 11)["FleetID"] = c.capitalOwner;
            // Raised to level 9 so that its production is the 7 gold used in the table above.
            cityIn(state, 0, 12)["Level"] = 9;
        });
        MenuCWManagement* screen = open(12);
        ASSERT_NE(screen, nullptr);
        engine::Node* tax = Helper::getChildByPath(node(screen, "content"), "level/TAX");
        EXPECT_EQ(shown(tax), c.shownTax);
        // The hidden label still gets its text, so visibility and text are checked apart.
        EXPECT_EQ(label(tax), c.tax);
        if (c.shownTax) {
            EXPECT_EQ(colour(tax), kRed);
        }
        EXPECT_EQ(text(store(screen, "storeGold"), "ADD"), c.add);
        EXPECT_EQ(text(store(screen, "storeGold"), "TAX"), c.taxPart);
        // No manager: the name is empty and the avatar holder hidden.
        EXPECT_EQ(text(node(screen, "#fullTop"), "MANAGERNAME"), "");
        EXPECT_FALSE(shown(Helper::findNodeByName(node(screen, "#fullTop"), "ICON")));
        EXPECT_TRUE(shown(Helper::findNodeByName(node(screen, "#fullTop"), "NORMAL")));
        // Removes the screen before the next case enters another world, so that answers and timers
        // do not meet two screens.
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

TEST_F(MenuCWManagementTest, TheProtectionTimeCountsDownEverySecondAndHidesAtZero) {
    // Must come before enterCity(), because UnlockTime is worked out from now() and has to use the
    // same clock the screen reads later.
    useMovingClock();
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) { cityIn(state, 0, 11)["UnlockTime"] = now() + 2; });
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* attack = node(screen, "TIMEATTACK");
    EXPECT_TRUE(shown(attack));
    EXPECT_EQ(text(attack, "TIME"), Helper::SecondsToTimeString(2));
    // Two things have to move: the clock, from which the remaining time is worked out, and the
    // frames, which let the screen's timer run and write the new text.
    movingNow() += 1;
    frames(2, MenuCWManagement::kUnlockSeconds);
    EXPECT_EQ(text(attack, "TIME"), Helper::SecondsToTimeString(1));
    movingNow() += 1;
    frames(2, MenuCWManagement::kUnlockSeconds);
    // At zero the whole node is hidden instead of showing a time of 0.
    EXPECT_FALSE(shown(attack));
}

TEST_F(MenuCWManagementTest, TheBattleWindowIsShownInTheDevicesHours) {
    // In this notation the sign is turned round: "XXX-3" is a zone three hours ahead of GMT.
    DeviceZone zone("XXX-3");
    // 23h to 5h at UTC+3 is 20h to 2h GMT, a window that runs across midnight. One hour after
    // midnight is therefore inside it and noon is outside.
    const struct {
        int64_t serverTime;
        bool open;
    } cases[] = {{kMidnight + 3600, true}, {kMidnight + 12 * 3600, false}};
    for (const auto& c : cases) {
        // Set before the screen is opened, since OPEN and CLOSED are chosen from the server time.
        setServerTime(c.serverTime);
        enterCity(CLAN_ROLE_MEMBER);
        MenuCWManagement* screen = open();
        ASSERT_NE(screen, nullptr);
        engine::Node* window = node(screen, "TIMEZONE");
        // Battle hour 20 GMT at UTC+3.
        EXPECT_EQ(text(window, "VALUE"), "23h - 5h");
        EXPECT_EQ(shown(Helper::findNodeByName(window, "OPEN")), c.open);
        EXPECT_EQ(shown(Helper::findNodeByName(window, "CLOSED")), !c.open);
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

TEST_F(MenuCWManagementTest, DefenderShipsAreCountedByBasicClassAndTheOwnShipIsOnItsButton) {
    giveCaptains({0});
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) {
        // The first entry is the player's own ship 5. It gets a type and a name here so that the
        // ship button has something to show.
        VariantVector& ships = cityIn(state, 0, 11)["DefenderShips"].asValueVector();
        VariantMap& own = ships[0].asValueMap();
        own["Type"] = 40;
        own["Name"] = "Guardian";
    });
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* ships = Helper::getChildByPath(node(screen, "content"), "cityships");
    // Ships 5 (class 0) and 8 (class 1), and 6 of class 13, a destroyer variant.
    const std::map<int, int> counts =
        ConquerManager::getCityDefenderShipsCountsClass(conquer()->getCityDefenderShips(1, 11));
    // The loop runs over the basic classes from DD to SS. A class without ships is missing from
    // the map and must still show 0.
    for (int shipClass = SHIP_CLASS_DD; shipClass <= SHIP_CLASS_SS; ++shipClass) {
        const std::string abbr = Ship::classToAbbr(static_cast<EShipClass>(shipClass));
        SCOPED_TRACE(abbr);
        engine::Node* row = Helper::getChildByPath(ships, "CLASSES/" + abbr);
        EXPECT_EQ(text(row, "LS_CLASS_NAME"), abbr);
        const auto count = counts.find(shipClass);
        EXPECT_EQ(text(row, "COUNT"), std::to_string(count == counts.end() ? 0 : count->second));
    }
    // Fixed numbers next to the loop, which takes its expectation from the manager: ships 5 and 6
    // are the two destroyers, ship 8 is the cruiser, three in all.
    EXPECT_EQ(text(Helper::getChildByPath(ships, "CLASSES/DD"), "COUNT"), "2");
    EXPECT_EQ(text(Helper::getChildByPath(ships, "CLASSES/CL"), "COUNT"), "1");
    EXPECT_EQ(text(Helper::getChildByPath(ships, "CLASSES/SS"), "COUNT"), "0");
    EXPECT_EQ(label(Helper::getChildByPath(ships, "COUNT/VALUE")), "3");

    engine::Node* own = button(screen, MenuCWManagement::kButtonShip);
    EXPECT_TRUE(shown(Helper::findNodeByName(own, "SHIP")));
    EXPECT_FALSE(shown(Helper::findNodeByName(own, "NOTSELECTED")));
    EXPECT_EQ(text(own, "CUSTOMNAME"), "Guardian");
    EXPECT_EQ(text(own, "SHIPCLASS"), Ship::classToAbbr(Zarezaduv::getInstance()->getShipClass(40)));
    EXPECT_EQ(label(Helper::findNodeByName(own, "GRADE")->getChildByName("GRADE")),
              Zarezaduv::getInstance()->getShipGradeName(40));

    // City 12 has no defenders.
    MenuCWManagement* other = open(12);
    ASSERT_NE(other, nullptr);
    // Without defenders the count must read 0, not stay empty, and the ship button falls back to
    // its NOTSELECTED part.
    EXPECT_EQ(label(Helper::getChildByPath(node(other, "content"), "cityships/COUNT/VALUE")), "0");
    engine::Node* none = button(other, MenuCWManagement::kButtonShip);
    EXPECT_FALSE(shown(Helper::findNodeByName(none, "SHIP")));
    EXPECT_TRUE(shown(Helper::findNodeByName(none, "NOTSELECTED")));
}

TEST_F(MenuCWManagementTest, OnlyTheManagerGetsTheCityButtonsAndTheDistributionWaitsForTheDeliveryDay) {
    // A member sees neither upgrade, distribution nor defence. For the manager the distribution is
    // visible at once but disabled while days are left, and the days text appears only then.
    const struct {
        const char* what;
        int managerID;
        int days;
        bool manager;
        bool distributionEnabled;
        bool daysShown;
    } cases[] = {
        {"a member", kMemberID, 0, false, true, false},
        {"the manager before the day", kPlayerID, 3, true, false, true},
        {"the manager on the day", kPlayerID, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterCity(CLAN_ROLE_MEMBER, c.days,
                  [&c](VariantMap& state) { cityIn(state, 0, 11)["ManagerID"] = c.managerID; });
        MenuCWManagement* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shown(button(screen, MenuCWManagement::kButtonUpgrade)), c.manager);
        engine::ui::Widget* distribution = button(screen, MenuCWManagement::kButtonDistribution);
        EXPECT_EQ(shown(distribution), c.manager);
        // For a member the button is hidden yet still enabled: the enabled state follows the
        // delivery day and not the role.
        EXPECT_EQ(distribution->isEnabled(), c.distributionEnabled);
        EXPECT_EQ(shown(Helper::findNodeByName(distribution, "LS_DAYS_LEFT")), c.daysShown);
        if (c.daysShown) {
            // Three days left; the key itself stands in for a translated text in this package.
            EXPECT_EQ(text(distribution, "LS_DAYS_LEFT"), "3 LS_DAYS_LEFT");
        }
        // The conversion button is blocked through its enabled state, unlike its neighbours, which
        // are hidden. It also carries the two indicators of what the city converts.
        EXPECT_EQ(button(screen, MenuCWManagement::kButtonConversion)->isEnabled(), c.manager);
        EXPECT_EQ(shown(button(screen, MenuCWManagement::kButtonDefence)), c.manager);
        // The manager and ship buttons are there for everybody. Whether the player may appoint a
        // manager is decided when the button is tapped.
        EXPECT_TRUE(shown(button(screen, MenuCWManagement::kButtonManager)));
        EXPECT_TRUE(shown(button(screen, MenuCWManagement::kButtonShip)));
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

TEST_F(MenuCWManagementTest, TheConversionIndicatorsShowTheCityAndCannotBeTouched) {
    enterCity(CLAN_ROLE_MEMBER, 3, [](VariantMap& state) { cityIn(state, 0, 11)["ProdDebris"] = true; });
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* conversion = button(screen, MenuCWManagement::kButtonConversion);
    auto* debris = Helper::findNodeByName<ButtonToggle>(conversion, "#toggle_debris");
    auto* crewPoints = Helper::findNodeByName<ButtonToggle>(conversion, "#toggle_crew_point");
    ASSERT_NE(debris, nullptr);
    ASSERT_NE(crewPoints, nullptr);
    // The toggles mirror the city's two flags. Touch is off, so a finger on one cannot flip it
    // without the city having changed.
    EXPECT_TRUE(debris->getToggleState());
    EXPECT_FALSE(crewPoints->getToggleState());
    EXPECT_FALSE(debris->isTouchEnabled());
    EXPECT_FALSE(crewPoints->isTouchEnabled());
    EXPECT_EQ(text(store(screen, "storeDebris"), "ADD"), "+6") << "5 and the capital's 20 %";
}

// ---- Taps.

TEST_F(MenuCWManagementTest, TheManagerButtonOpensTheAppointmentForTheHeadOnly) {
    const struct {
        const char* what;
        EClanRole role;
        bool appointment;
    } cases[] = {{"the head", CLAN_ROLE_HEAD, true}, {"a co-leader", CLAN_ROLE_CO_LEADER, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterCity(c.role);
        MenuCWManagement* screen = open();
        ASSERT_NE(screen, nullptr);
        // Starts after open(), so the line looked for can only come from the tap.
        LogCapture log;
        tapButton(screen, MenuCWManagement::kButtonManager);
        EXPECT_TRUE(log.contains("btnManagerTapped()"));
        EXPECT_EQ(onTopmost<MenuCWAppointment>() != nullptr, c.appointment);
        const std::vector<std::string> texts = message();
        EXPECT_EQ(says(texts, "LS_INSUFFICIENT_CLAN_ROLE"), !c.appointment);
        if (!c.appointment) {
            EXPECT_TRUE(says(texts, "LS_ATTENTION"));
        }
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

TEST_F(MenuCWManagementTest, TheManagersButtonsOpenTheUpgradeConversionAndDefence) {
    enterCity(CLAN_ROLE_MEMBER);
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    tapButton(screen, MenuCWManagement::kButtonUpgrade);
    EXPECT_TRUE(log.contains("btnUpgradeTapped()"));
    // A failed window ends the test here, since the next tap is made with the earlier windows
    // still open.
    ASSERT_NE(onTopmost<MenuCWUpgrade>(), nullptr);
    tapButton(screen, MenuCWManagement::kButtonConversion);
    EXPECT_TRUE(log.contains("btnConversionTapped()"));
    ASSERT_NE(onTopmost<MenuCWConversion>(), nullptr);
    // The defence screen's menu water has no programs in this package.
    PackageLines::expectNoWaterResources();
    tapButton(screen, MenuCWManagement::kButtonDefence);
    frames(2, 0.5f);
    // The defence is a scene layer of its own and not a window on the topmost node, so it is
    // looked for in the layer stack, after some frames have run.
    auto* defence = dynamic_cast<MenuCWDefence*>(GameLogic::getInstance()->getTopSceneLayer());
    ASSERT_NE(defence, nullptr);
    // The management screen has to hand its own city on to the new screen.
    EXPECT_EQ(defence->getCountryID(), 1);
    EXPECT_EQ(defence->getCityID(), 11);
}

TEST_F(MenuCWManagementTest, TheDistributionAsksForConfirmationOnlyWhenTheCityHasWhatTheFleetCanTake) {
    // All six resources are filled, because one with room left would be enough to allow the
    // distribution.
    const VariantMap fullFleet{{"Gold", 100},   {"Steel", 100}, {"Fuel", 100},
                               {"Debris", 100}, {"Crew", 100},  {"CrewPoints", 100}};
    // The first reason that applies decides what is shown: the delivery day gives a log line and
    // no box, an empty city or a full fleet gives a notice, and only the last case gives the
    // question.
    const struct {
        const char* what;
        int days;
        bool cityEmpty;
        bool fleetFull;
        const char* text;
    } cases[] = {
        {"before the delivery day", 2, false, false, nullptr},
        {"an empty city", 0, true, false, "LS_CITY_HAS_NO_RESOURCES"},
        {"a full fleet", 0, false, true, "LS_CLAN_RESOURCES_FULL"},
        {"room and resources", 0, false, false, "LS_CITY_TO_CLAN_RESOURCES_CONFIRM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterCity(CLAN_ROLE_MEMBER, c.days, [&c](VariantMap& state) {
            if (c.cityEmpty) {
                // Clearing gold and steel makes the city empty, so no other store holds anything
                // in this fixture.
                cityIn(state, 0, 11)["Gold"] = 0;
                cityIn(state, 0, 11)["Steel"] = 0;
            }
        });
        if (c.fleetFull) {
            // Written straight into the fleet after the world is entered, because entering it anew
            // sets the fleet's data; the tap below then reads the full stores.
            for (const auto& entry : fullFleet) {
                clans()->getClan()[entry.first] = entry.second;
            }
        }
        MenuCWManagement* screen = open();
        ASSERT_NE(screen, nullptr);
        LogCapture log;
        // The handler is called directly because the button is disabled before the delivery day,
        // and the handler's own check of the day is to be tested as well.
        screen->buttonPsdTapped(button(screen, MenuCWManagement::kButtonDistribution));
        EXPECT_TRUE(log.contains("btnDistributionTapped()"));
        const std::vector<std::string> texts = message();
        if (c.text == nullptr) {
            EXPECT_TRUE(log.contains("btnDistributionTapped() -> delivery will be enabled after 2 days"));
            EXPECT_TRUE(texts.empty());
        } else {
            EXPECT_TRUE(says(texts, c.text));
            EXPECT_TRUE(says(texts, "LS_ATTENTION"));
        }
        // The box does not belong to the popped screen, so it is taken away here; otherwise
        // message() could find it in the next case.
        if (MenuMessage* box = onTopmost<MenuMessage>()) {
            box->removeFromParent();
        }
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

TEST_F(MenuCWManagementTest, TheShipPickerOffersFreeAndDefendingShipsAndAChoiceAfterClosingSendsNothing) {
    giveCaptains({0});
    // Ship 5 guards the capital; 30 is free; 31 is not built.
    giveBuiltShip(0, 5, 40);
    // Full condition but hardly any fuel: the ship is free and gets offered, and is refused only
    // once it is chosen.
    VariantMap& free = giveBuiltShip(0, 30, 80);
    free["Fuel"] = 1;
    free["Condition"] = 100;
    giveShip(0, 31, 1, false);
    enterCity(CLAN_ROLE_MEMBER);
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    tapButton(screen, MenuCWManagement::kButtonShip);
    EXPECT_TRUE(log.contains("btnShipTapped()"));
    MenuFleetSelectShip* picker = onTopmost<MenuFleetSelectShip>();
    ASSERT_NE(picker, nullptr);
    std::vector<int> offered;
    for (const Variant& ship : picker->getShips()) {
        offered.push_back(Helper::getMapInt(ship.asValueMap(), "ID"));
    }
    std::vector<int> expected;
    for (VariantMap* ship : player()->getAllShips()) {
        const int shipID = Helper::getMapInt(*ship, "ID");
        // The rule of the offer: a ship qualifies when it is free or already guards a city. Ship 5
        // qualifies by the second half, so that the player can see and change the present choice.
        if (player()->isPlayerShipFree(shipID) || conquer()->isCityDefenderPlayerShip(shipID)) {
            expected.push_back(shipID);
        }
    }
    EXPECT_EQ(offered, expected);
    // Two empty lists would compare equal as well, so one ship of either kind is asked for by its
    // id.
    EXPECT_NE(std::find(offered.begin(), offered.end(), 5), offered.end()) << "the defending ship";
    EXPECT_NE(std::find(offered.begin(), offered.end(), 30), offered.end());

    // A ship short of fuel: the manager's check refuses it, which shows that the
    // choice reached the manager while the screen is open.
    const std::string refusal = "setCityDefenderPlayerShip(shipID[30]) -> insufficient ship fuel or condition";
    // The refusal is logged on purpose, so it is announced before the choice is made.
    LogCapture::expect(refusal);
    // A plain node is enough, because the choice is read from the tag. It is retained since it has
    // no parent to keep it alive, and so is the picker, which is used again after its screen is
    // gone.
    engine::Node* pick = engine::Node::create();
    pick->setTag(30);
    pick->retain();
    picker->retain();
    picker->btnShipTapped(pick);
    EXPECT_TRUE(log.contains(refusal));
    GameLogic::getInstance()->popSceneLayer(false, false);
    frames(2, 0.5f);
    // The pointer to the open screen is cleared when it goes; this is how a late choice can tell
    // that nobody is there to take it.
    EXPECT_EQ(MenuCWManagement::_instance, nullptr);
    // A fresh capture is needed because the first one still holds the refusal from the choice
    // before.
    LogCapture after;
    picker->btnShipTapped(pick);
    EXPECT_FALSE(after.contains(refusal));
    // Gives back the two retains from above, so both nodes can be freed.
    picker->release();
    pick->release();
}

// ---- Observers and the server's answers.

TEST_F(MenuCWManagementTest, AConversionAnswerRefreshesTheStoresOnlyAndOtherCityAnswersTheWholeScreen) {
    enterCity(CLAN_ROLE_MEMBER);
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* level = Helper::getChildByPath(node(screen, "content"), "level/LEVEL");
    reply("setCityProduceResources",
          {{"senderID", kPlayerID}, {"cityID", 11}, {"produceDebris", true}, {"produceCrewPoints", false}});
    // Production of 5 plus 20 % of 5, which is 1. The value appears without a new screen, from the
    // answer alone.
    EXPECT_EQ(text(store(screen, "storeDebris"), "ADD"), "+6") << "5 and the capital's 20 %";
    EXPECT_EQ(label(level), "9");

    reply(
        "upgradeCity",
        {{"senderID", kPlayerID},
         {"clanID", 7},
         {"clanSteel", 0},
         {"city", VariantMap{{"ID", 11}, {"FleetID", 7}, {"Capital", true}, {"Level", 10}, {"ManagerID", kPlayerID}}}});
    // The answer carries the whole city, which replaces the stored one. Level and capacity
    // therefore change together.
    EXPECT_EQ(label(level), "10");
    EXPECT_EQ(screen->getCityLevel(), 10);
    EXPECT_EQ(text(store(screen, "storeGold"), "MAX"), "1001");
    // The new city data has no DefenderShips, so the count falls from 3 to 0. This shows that the
    // ship part was refreshed too and not just the level.
    EXPECT_EQ(label(Helper::getChildByPath(node(screen, "content"), "cityships/COUNT/VALUE")), "0");

    // Another city's answer leaves this one as it is.
    reply("upgradeCity", {{"senderID", 0},
                          {"clanID", 7},
                          {"clanSteel", 0},
                          {"city", VariantMap{{"ID", 12}, {"FleetID", 7}, {"Level", 3}}}});
    // City 12 came with level 3; the screen compares the city id before it refreshes.
    EXPECT_EQ(label(level), "10");
}

TEST_F(MenuCWManagementTest, ADefenderAnswerRefreshesTheShips) {
    enterCity(CLAN_ROLE_MEMBER);
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* count = Helper::getChildByPath(node(screen, "content"), "cityships/COUNT/VALUE");
    EXPECT_EQ(label(count), "3");
    // The player withdrew ship 5: the city keeps member 502's two.
    reply("setCityDefenderPlayerShip",
          {{"senderID", kPlayerID},
           {"cityID", 11},
           {"cityDefenderShips", VariantVector{defender(kMemberID, 6, 2, 13), defender(kMemberID, 8, 1, 1)}}});
    // The answer holds the full new list of defenders and not a difference, so the count is simply
    // its length.
    EXPECT_EQ(label(count), "2");
    // Ship 5 was the player's own and is missing from the list, so the ship button must fall back
    // to its empty look.
    EXPECT_TRUE(shown(Helper::findNodeByName(button(screen, MenuCWManagement::kButtonShip), "NOTSELECTED")));
}

// The server refuses by not answering: the screen stays as it was.
TEST_F(MenuCWManagementTest, ACityCommandLeftUnansweredChangesNothing) {
    // With no days left the delivery is due, so moving the resources passes its checks and the
    // command is accepted below.
    enterCity(CLAN_ROLE_MEMBER, 0);
    MenuCWManagement* screen = open();
    ASSERT_NE(screen, nullptr);
    // All texts of the scene are kept, so a change in any label would be noticed, not just in the
    // stores.
    const std::vector<std::string> before = textsUnder(screen->getPsdScene());
    // True means that the command was accepted on this side. The city's data waits for the answer,
    // which does not come here, so the frame that follows finds nothing new to draw.
    EXPECT_TRUE(conquer()->setCityProduceResources(1, 11, true, false));
    EXPECT_TRUE(conquer()->moveCityResourcesToClan(1, 11));
    frames(1, 0.0f);
    EXPECT_EQ(textsUnder(screen->getPsdScene()), before);
}

TEST_F(MenuCWManagementTest, TheFactoryRebuildsTheScreenOfTheLastCity) {
    enterCity(CLAN_ROLE_MEMBER);
    // This call matters for what it leaves behind: the ids of country 1 and city 12, which the
    // factory has to use because it is given nothing but the type.
    ASSERT_NE(MenuCWManagement::create(1, 12), nullptr);
    // The factory returns the base type, so the cast also checks that the type constant is tied to
    // this class.
    auto* rebuilt = dynamic_cast<MenuCWManagement*>(MenuSceneLayer::create(MenuCWManagement::kType));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->getType(), MenuCWManagement::kType);
    EXPECT_EQ(rebuilt->getCountryID(), 1);
    EXPECT_EQ(rebuilt->getCityID(), 12);
}

} // namespace
