/*
 * Tests the clan inventory screen, where stored resource items are filtered, chosen and applied to
 * the captain of a nation. Each screen test writes item lists into the player's profile, opens the
 * screen over them and works its toggles through their callbacks, then reads labels, visibility
 * and toggle lists. Applying needs a chosen item, a chosen nation and, for debris, fuel and steel,
 * free space in that captain's depot. The server's reply then moves the item from the available
 * list to the history. Sums, count texts, time texts and the room rule are also checked directly
 * through static functions.
 */
#include "fleets/MenuClanInventory.h"

#include "../player/ClanManagerFixture.h"
#include "ClanInventoryLayout.h"
#include "LogCapture.h"
#include "PopupTaps.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Item ids by resource, to read lists at a glance.
constexpr int kGoldItem = 11;
constexpr int kSteelItem = 12;
constexpr int kFuelItem = 13;
constexpr int kCrewItem = 18;

// Builds one entry in the shape the profile lists hold. The default time of 0 stands for no time,
// and the screen then leaves the date and time texts empty.
Variant item(int id, ResourceType type, int count, int time = 0) {
    return Variant(VariantMap{{"ID", id}, {"ResType", static_cast<int>(type)}, {"ResCount", count}, {"Time", time}});
}

// Keeps the order of the toggles, so comparing the result checks the order of the list as well as
// its content.
std::vector<int> tagsOf(const std::vector<ButtonToggle*>& toggles) {
    std::vector<int> tags;
    for (const ButtonToggle* toggle : toggles) {
        tags.push_back(toggle->getTag());
    }
    return tags;
}

} // namespace

class MenuClanInventoryTest : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        // A skip in the base SetUp() returns from that function alone. Without this check the
        // lines below would run on a fixture that was never finished.
        if (IsSkipped()) {
            return;
        }
        // A debris store that holds something.
        patchDatabase("UPDATE BUILDING SET Store = 3000 WHERE Type = 8 AND Level = 1;");
        Zarezaduv::getInstance();
        // Captains of the first and third nations.
        giveCaptains({0, 2});
        installClanInventoryLayout(package.path());
        // With an offset of 0 at every instant local time equals UTC, so the expected clock texts
        // do not depend on the machine's time zone.
        engine::Clock::setZoneOffsetSource([](int64_t) { return 0; });
        runScene();
    }

    // Takes the zone source back out, as it was set on the class and would otherwise outlast the
    // test. The pool is emptied before the base teardown, so pooled objects are let go while the
    // fixture still stands.
    void TearDown() override {
        engine::Clock::setZoneOffsetSource({});
        engine::AutoreleasePool::getInstance()->clear();
        ClanManagerFixture::TearDown();
    }

    // Writes straight into the profile and tells no screen. Call it before open(), or make an open
    // screen evaluate its state again afterwards. Leaving out the history empties that list.
    static void setItems(const VariantVector& available, const VariantVector& history = {}) {
        player()->getProfile()["ClanInventoryItems"] = available;
        player()->getProfile()["ClanInventoryHistoryItems"] = history;
    }

    static MenuClanInventory* open() {
        MenuClanInventory* screen = MenuClanInventory::create();
        // An ASSERT cannot be used in a function that returns a value, so a failure is only
        // recorded here and null is returned. Callers assert on the result before using it.
        EXPECT_NE(screen, nullptr);
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
        }
        return screen;
    }

    static engine::Node* node(MenuClanInventory* screen, const std::string& name) {
        return screen->getPsdScene()->getChildByNameRecursive(name);
    }

    // Returns null both for a missing node and for a node of another type. Either one is recorded
    // as a failure under the searched name.
    template <typename T> static T* named(MenuClanInventory* screen, const std::string& name) {
        auto* found = dynamic_cast<T*>(node(screen, name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A missing node gives false but also records a failure, so EXPECT_FALSE(shown(...)) cannot
    // pass just because a name is absent from the layout.
    static bool shown(MenuClanInventory* screen, const std::string& name) {
        engine::Node* found = node(screen, name);
        EXPECT_NE(found, nullptr) << name;
        return found && found->isVisible();
    }

    // The "COUNT" of a resource filter toggle.
    static std::string filterCount(MenuClanInventory* screen, const std::string& toggle) {
        return namedLabelText(node(screen, toggle), "COUNT");
    }

    // Starts the search at the "resources" node, so an entry of the same name elsewhere on the
    // screen is not picked up.
    static std::string nationValue(MenuClanInventory* screen, const std::string& entry) {
        return namedLabelText(Helper::findNodeByName(node(screen, "resources"), entry), "VALUE");
    }

    // A toggle as a touch works it: flipped first unless it does not flip itself.
    static void flip(ButtonToggle* toggle) {
        // A null toggle fails the test but leaves only this helper; the calling test carries on
        // with its next line.
        ASSERT_NE(toggle, nullptr);
        if (toggle->toggleOnTouch) {
            toggle->setToggleState(!toggle->getToggleState());
        }
        // Calls the callback directly without asking whether the toggle is enabled, so a disabled
        // one would react here too. Check isEnabled() separately where it matters.
        toggle->getClickCallback()(toggle);
    }

    static void flip(MenuClanInventory* screen, const std::string& name) {
        SCOPED_TRACE(name);
        flip(named<ButtonToggle>(screen, name));
    }

    // Searches the screen's current list on each call. Ask again after an action that may rebuild
    // the list instead of keeping the pointer. An item that is filtered out or gone gives null.
    static ButtonToggle* availToggle(MenuClanInventory* screen, int id) {
        for (ButtonToggle* toggle : screen->getAvailItemToggles()) {
            if (toggle->getTag() == id) {
                return toggle;
            }
        }
        return nullptr;
    }

    // False means hidden or disabled. Tests that need to tell the two apart also check shown() for
    // "#button_apply".
    static bool applyEnabled(MenuClanInventory* screen) {
        ButtonSimple* apply = screen->getApplyButton();
        EXPECT_NE(apply, nullptr);
        return apply && apply->isVisible() && apply->isEnabled();
    }
};

// ---- Opening.

TEST_F(MenuClanInventoryTest, OpensOnTheAvailablePageWithNothingChosenAndOnlyTheCaptainsNations) {
    player()->setGoldLocal(4321);
    // Captains are counted from 0 and nations from 1, so captain 2 belongs to nation 3 and its
    // level 12 appears on "#toggle_3".
    captain(2)["Level"] = 12;
    setItems({item(kGoldItem, RESOURCE_GOLD, 100)}, {item(1, RESOURCE_STEEL, 5)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuClanInventory::_instance, screen);
    EXPECT_EQ(screen->getType(), MenuClanInventory::kType);

    EXPECT_TRUE(shown(screen, "AVAILABLE"));
    EXPECT_FALSE(shown(screen, "HISTORY"));
    EXPECT_TRUE(named<ButtonToggle>(screen, "#toggle_available")->getToggleState());
    EXPECT_FALSE(named<ButtonToggle>(screen, "#toggle_history")->getToggleState());
    EXPECT_EQ(namedLabelText(node(screen, "storeGold"), "VALUE"), "4 321");
    // An empty filter lets every item through; it does not hide them all.
    EXPECT_TRUE(screen->getResourceFilter().empty());
    EXPECT_EQ(screen->getAvailActiveItemID(), 0);
    EXPECT_EQ(screen->getAvailActiveNationID(), 0);
    EXPECT_FALSE(shown(screen, "resources"));
    EXPECT_FALSE(shown(screen, "#button_apply"));
    // Both lists are built on opening.
    EXPECT_EQ(tagsOf(screen->getAvailItemToggles()), std::vector<int>{kGoldItem});
    EXPECT_EQ(tagsOf(screen->getHistoryItemToggles()), std::vector<int>{1});

    for (int nation = 1; nation <= MenuClanInventory::kNationCount; ++nation) {
        SCOPED_TRACE(nation);
        auto* toggle = named<ButtonToggle>(screen, "#toggle_" + std::to_string(nation));
        ASSERT_NE(toggle, nullptr);
        // The fixture gives captains 0 and 2, which are nations 1 and 3. The other nations'
        // toggles must be disabled.
        const bool captain = nation == 1 || nation == 3;
        EXPECT_EQ(toggle->isEnabled(), captain);
        // The captain's level; none for a captain of level 0.
        EXPECT_EQ(namedLabelText(toggle, "COUNT"), nation == 3 ? "12" : "");
    }
}

TEST_F(MenuClanInventoryTest, TheOpenScreenFollowsTheAccountsGoldAndIsForgottenWhenItCloses) {
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    player()->setGoldLocal(75);
    EXPECT_EQ(namedLabelText(node(screen, "storeGold"), "VALUE"), "75");
    GameLogic::getInstance()->popSceneLayer(false, false);
    // Popping the scene may leave references behind. The pool is emptied and one main loop pass
    // run before the instance pointer is expected to be null.
    engine::AutoreleasePool::getInstance()->clear();
    engine::Director::getInstance()->mainLoop(0.0f);
    EXPECT_EQ(MenuClanInventory::_instance, nullptr);
    // There is nothing to compare here: the change of gold must simply go through with no screen
    // left to update.
    player()->setGoldLocal(80);
}

// ---- Filter and counts.

TEST_F(MenuClanInventoryTest, AGoldAndFuelFilterShowsOnlyThoseItemsOnBothPagesWhileCountsCoverThePage) {
    setItems({item(kGoldItem, RESOURCE_GOLD, 100), item(kSteelItem, RESOURCE_STEEL, 200),
              item(kFuelItem, RESOURCE_FUEL, 300), item(kCrewItem, RESOURCE_CREW_XP, 40)},
             {item(1, RESOURCE_FUEL, 7), item(2, RESOURCE_DEBRIS, 9), item(3, RESOURCE_GOLD, 1)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(filterCount(screen, "#toggle_gold"), "100");
    EXPECT_EQ(filterCount(screen, "#toggle_steel"), "200");
    EXPECT_EQ(filterCount(screen, "#toggle_crew"), "40");
    EXPECT_EQ(filterCount(screen, "#toggle_debris"), "0");

    // Filters add up: with gold and fuel on, an item of either resource is listed.
    flip(screen, "#toggle_gold");
    flip(screen, "#toggle_fuel");
    EXPECT_EQ(screen->getResourceFilter(), (MenuClanInventory::ResourceFilter{RESOURCE_GOLD, RESOURCE_FUEL}));
    EXPECT_TRUE(named<ButtonToggle>(screen, "#toggle_gold")->getToggleState());
    EXPECT_FALSE(named<ButtonToggle>(screen, "#toggle_steel")->getToggleState());
    EXPECT_EQ(tagsOf(screen->getAvailItemToggles()), (std::vector<int>{kGoldItem, kFuelItem}));
    // The counts still cover every item of the page.
    EXPECT_EQ(filterCount(screen, "#toggle_steel"), "200");

    // The filter is kept across the change of page, so debris entry 2 drops out and 1 and 3
    // remain. The counts, however, are taken anew from the history: fuel 7, debris 9, and steel 0
    // although the available page holds 200.
    flip(screen, "#toggle_history");
    EXPECT_TRUE(screen->isHistoryPage());
    EXPECT_TRUE(shown(screen, "HISTORY"));
    EXPECT_FALSE(shown(screen, "AVAILABLE"));
    EXPECT_EQ(tagsOf(screen->getHistoryItemToggles()), (std::vector<int>{1, 3}));
    EXPECT_EQ(filterCount(screen, "#toggle_fuel"), "7");
    EXPECT_EQ(filterCount(screen, "#toggle_debris"), "9");
    EXPECT_EQ(filterCount(screen, "#toggle_steel"), "0");

    // Off again: every item of the shown page.
    flip(screen, "#toggle_fuel");
    flip(screen, "#toggle_gold");
    EXPECT_EQ(tagsOf(screen->getHistoryItemToggles()), (std::vector<int>{1, 2, 3}));
    // The filter was cleared on the history page, yet the available list is whole again too: both
    // pages share one filter.
    flip(screen, "#toggle_available");
    EXPECT_FALSE(screen->isHistoryPage());
    EXPECT_EQ(tagsOf(screen->getAvailItemToggles()), (std::vector<int>{kGoldItem, kSteelItem, kFuelItem, kCrewItem}));
}

TEST_F(MenuClanInventoryTest,
       SumsAreAddedWideAndShownInFullUpToNineMillionNineHundredNinetyNineThousandNineHundredNinetyEight) {
    const int most = std::numeric_limits<int>::max();
    // Up to 9999998 the sum is written out. Above that it is given in millions: 12500000 becomes
    // "12M" with the fraction cut off, while 9999999 becomes "10.00M". Two items of the largest
    // int would overflow an int sum, so the total is held at that maximum and 2147483647 reads
    // "2147M".
    const struct {
        const char* name;
        VariantVector items;
        int sum;
        const char* text;
    } cases[] = {
        {"in full", {item(1, RESOURCE_FUEL, 9999990), item(2, RESOURCE_FUEL, 8)}, 9999998, "9999998"},
        {"short", {item(1, RESOURCE_FUEL, 10000000), item(2, RESOURCE_FUEL, 2500000)}, 12500000, "12M"},
        {"one above", {item(1, RESOURCE_FUEL, 9999999)}, 9999999, "10.00M"},
        {"past the int range", {item(1, RESOURCE_FUEL, most), item(2, RESOURCE_FUEL, most)}, most, "2147M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sums = MenuClanInventory::sumResourceCounts(c.items);
        // Checked first because at() throws when the resource has no entry.
        ASSERT_EQ(sums.count(RESOURCE_FUEL), 1u);
        EXPECT_EQ(sums.at(RESOURCE_FUEL), c.sum);
        EXPECT_EQ(MenuClanInventory::toCountText(c.sum), c.text);
    }
    // Other resources are summed apart; entries that are not items count for nothing.
    const auto sums = MenuClanInventory::sumResourceCounts(
        {item(1, RESOURCE_GOLD, 5), Variant(7), item(2, RESOURCE_STEEL, 6), item(3, RESOURCE_GOLD, 4)});
    EXPECT_EQ(sums.at(RESOURCE_GOLD), 9);
    EXPECT_EQ(sums.at(RESOURCE_STEEL), 6);

    // The same rules seen through the screen: 10000000 + 2500000 debris shows as "12M", and
    // 9999998 gold is still written out.
    setItems({item(1, RESOURCE_DEBRIS, 10000000), item(2, RESOURCE_DEBRIS, 2500000), item(3, RESOURCE_GOLD, 9999998)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(filterCount(screen, "#toggle_debris"), "12M");
    EXPECT_EQ(filterCount(screen, "#toggle_gold"), "9999998");
}

// ---- Items.

TEST_F(MenuClanInventoryTest, AnItemShowsItsLocalDateTimeAmountAndOnlyItsResourcesPicture) {
    // 2023-11-14 22:13:20 UTC.
    setItems({item(kFuelItem, RESOURCE_FUEL, 2500, 1700000000), item(kCrewItem, RESOURCE_CREW_XP, 40)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    ButtonToggle* fuel = availToggle(screen, kFuelItem);
    ASSERT_NE(fuel, nullptr);
    // The form of "%x" depends on the locale, so the expected date is produced by the clock
    // instead of being spelled out.
    EXPECT_EQ(namedLabelText(fuel, "DATE"), engine::Clock::formatLocalTime(1700000000, "%x"));
    EXPECT_EQ(namedLabelText(fuel, "TIME"), "22:13:20");
    EXPECT_EQ(namedLabelText(fuel, "VALUE"), "2500");
    engine::Node* icon = Helper::findNodeByName(fuel, "ICON");
    ASSERT_NE(icon, nullptr);
    // All six pictures exist in every icon and are switched by visibility, so the five others must
    // be found hidden, not missing.
    for (const char* picture : {"gold", "steel", "fuel", "debris", "crew", "crew_point"}) {
        SCOPED_TRACE(picture);
        engine::Node* found = Helper::findNodeByName(icon, picture);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->isVisible(), std::string(picture) == "fuel");
    }
    // Crew is the crew experience; no time, no texts.
    ButtonToggle* crew = availToggle(screen, kCrewItem);
    ASSERT_NE(crew, nullptr);
    EXPECT_TRUE(Helper::findNodeByName(Helper::findNodeByName(crew, "ICON"), "crew")->isVisible());
    EXPECT_EQ(namedLabelText(crew, "DATE"), "");
    EXPECT_EQ(namedLabelText(crew, "TIME"), "");
}

TEST_F(MenuClanInventoryTest, ATimeTheLocalCalendarCannotTakeShowsEmpty) {
    EXPECT_EQ(MenuClanInventory::toLocalTimeText(1700000000, "%X"), "22:13:20");
    // Zero means that no time is known, so the text is empty and not midnight of the first day of
    // 1970.
    EXPECT_EQ(MenuClanInventory::toLocalTimeText(0, "%X"), "");
    // Years past the calendar's range.
    EXPECT_EQ(MenuClanInventory::toLocalTimeText(std::numeric_limits<int64_t>::max(), "%x"), "");
    // The lower end is tried as well, since a time far before the calendar's range fails just like
    // one far beyond it.
    EXPECT_EQ(MenuClanInventory::toLocalTimeText(std::numeric_limits<int64_t>::min(), "%X"), "");
}

TEST_F(MenuClanInventoryTest, AShortListIsCentredAndALongOneStartsAtTheLeftEdge) {
    // The fixture's view is 800 wide and an item 150.
    const struct {
        const char* name;
        int items;
        bool centred;
    } cases[] = {{"two", 2, true}, {"eight", 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VariantVector items;
        for (int id = 1; id <= c.items; ++id) {
            items.push_back(item(id, RESOURCE_GOLD, id));
        }
        setItems(items);
        MenuClanInventory* screen = open();
        ASSERT_NE(screen, nullptr);
        auto* scroll = Helper::findNodeByName<engine::ui::ScrollView>(node(screen, "AVAILABLE"), "#scrollH");
        ASSERT_NE(scroll, nullptr);
        auto* box = Helper::findNodeByName<MenuLayoutBox>(scroll, "#layoutH");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getChildrenCount(), static_cast<size_t>(c.items));
        // Two items take about 300 of the 800 and are centred. Eight take at least 1200, and
        // centring them would put the first ones beyond the left edge, so the list is anchored at
        // 0 and scrolls.
        if (c.centred) {
            EXPECT_FLOAT_EQ(box->getAnchorPoint().x, 0.5f);
            EXPECT_FLOAT_EQ(box->getPositionX(), scroll->getContentSize().width * 0.5f);
        } else {
            EXPECT_FLOAT_EQ(box->getAnchorPoint().x, 0.0f);
            EXPECT_FLOAT_EQ(box->getPositionX(), 0.0f);
            EXPECT_GT(box->getContentSize().width, scroll->getContentSize().width);
        }
        // The scroll reaches the list's end, never less than the view.
        EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().width,
                        std::max(box->getContentSize().width, scroll->getContentSize().width));
        // Closes this case's screen so that the next case opens its own over the new item list.
        GameLogic::getInstance()->popSceneLayer(false, false);
    }
}

// History entries are drawn as toggles but cannot be chosen. Whether or not the toggle flips
// itself on touch, it must end up off, and the item chosen on the available page must stay 0.
TEST_F(MenuClanInventoryTest, TappingAHistoryEntryLeavesItUnselected) {
    setItems({}, {item(1, RESOURCE_GOLD, 5)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    flip(screen, "#toggle_history");
    ASSERT_EQ(screen->getHistoryItemToggles().size(), 1u);
    ButtonToggle* entry = screen->getHistoryItemToggles()[0];
    entry->setToggleState(true); // as a press may show it
    flip(entry);
    EXPECT_FALSE(entry->getToggleState());
    EXPECT_EQ(screen->getAvailActiveItemID(), 0);
}

// ---- Choosing and applying.

TEST_F(MenuClanInventoryTest, AnItemNeedsRoomInTheChosenCaptainsDepot) {
    const int fuelDepot = player()->getFuelDepotCapacity(2);
    ASSERT_GT(fuelDepot, 0);
    // Fills the fuel depot of captain 2, so nation 3 has no room for the fuel item while nation 1
    // still does.
    player()->setFuelLocal(2, fuelDepot);
    setItems({item(kGoldItem, RESOURCE_GOLD, 100), item(kSteelItem, RESOURCE_STEEL, 200),
              item(kFuelItem, RESOURCE_FUEL, 300)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);

    // An item alone shows nothing to apply with.
    flip(availToggle(screen, kFuelItem));
    EXPECT_EQ(screen->getAvailActiveItemID(), kFuelItem);
    EXPECT_TRUE(availToggle(screen, kFuelItem)->getToggleState());
    EXPECT_FALSE(shown(screen, "#button_apply"));

    // Choosing the nation brings up its resources and the apply button. The button is shown but
    // disabled, because the fuel depot reads full over full.
    flip(screen, "#toggle_3");
    EXPECT_EQ(screen->getAvailActiveNationID(), 3);
    EXPECT_TRUE(named<ButtonToggle>(screen, "#toggle_3")->getToggleState());
    EXPECT_FALSE(named<ButtonToggle>(screen, "#toggle_1")->getToggleState());
    EXPECT_TRUE(shown(screen, "resources"));
    EXPECT_EQ(nationValue(screen, "FUEL"), Helper::toStringShort(fuelDepot) + " / " + Helper::toStringShort(fuelDepot));
    EXPECT_TRUE(shown(screen, "#button_apply"));
    EXPECT_FALSE(applyEnabled(screen)) << "the fuel depot is full";

    // One item is chosen at a time, so picking gold turns the fuel toggle off. The button is
    // judged anew for gold, which has no depot limit.
    flip(availToggle(screen, kGoldItem));
    EXPECT_FALSE(availToggle(screen, kFuelItem)->getToggleState());
    EXPECT_TRUE(applyEnabled(screen)) << "gold needs no room";
    flip(availToggle(screen, kSteelItem));
    // The test never sets this captain's steel, so the expected result is worked out from the
    // fixture's own amounts.
    EXPECT_EQ(applyEnabled(screen), player()->getSteelDepotCapacity(2) > player()->getSteel(2));

    // The first nation's depot has room for the fuel.
    flip(availToggle(screen, kFuelItem));
    flip(screen, "#toggle_1");
    EXPECT_TRUE(applyEnabled(screen));

    // A chosen item the account no longer holds.
    setItems({item(kGoldItem, RESOURCE_GOLD, 100)});
    // Nation 1 is already chosen. Setting it again makes the screen look at the profile once more,
    // where the chosen fuel item is no longer found, so nothing can be applied.
    screen->setAvailActiveNationID(1);
    EXPECT_FALSE(applyEnabled(screen));
}

TEST_F(MenuClanInventoryTest, RoomIsTheDepotsFreeSpaceForDebrisFuelAndSteelOnly) {
    const int steelDepot = player()->getSteelDepotCapacity(0);
    const int fuelDepot = player()->getFuelDepotCapacity(0);
    const int debrisDepot = player()->getDebrisCapacity(0);
    // The capacities must exceed 1 so that the cases with one unit less still start from a depot
    // that is not empty.
    ASSERT_GT(steelDepot, 1);
    ASSERT_GT(fuelDepot, 1);
    ASSERT_GT(debrisDepot, 1);
    const struct {
        ResourceType type;
        int steel, fuel, debris;
        bool room;
    } cases[] = {
        {RESOURCE_STEEL, steelDepot, 0, 0, false},
        {RESOURCE_STEEL, steelDepot - 1, fuelDepot, debrisDepot, true},
        {RESOURCE_FUEL, 0, fuelDepot, 0, false},
        {RESOURCE_FUEL, steelDepot, fuelDepot - 1, debrisDepot, true},
        {RESOURCE_DEBRIS, 0, 0, debrisDepot, false},
        {RESOURCE_DEBRIS, steelDepot, fuelDepot, debrisDepot - 1, true},
        {RESOURCE_GOLD, steelDepot, fuelDepot, debrisDepot, true},
        {RESOURCE_CREW_XP, steelDepot, fuelDepot, debrisDepot, true},
        {RESOURCE_CREW_POINTS, steelDepot, fuelDepot, debrisDepot, true},
    };
    // Where there is no room the other depots are empty, and where there is room they are full, so
    // a check against the wrong depot would fail. One free unit is enough: the item's amount is
    // not part of the question. Gold, crew experience and crew points pass with all three depots
    // full.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.steel) + "/" + std::to_string(c.fuel) + "/" +
                     std::to_string(c.debris));
        // All three amounts are set in each case, as the player keeps the values of the previous
        // one.
        player()->setSteelLocal(0, c.steel);
        player()->setFuelLocal(0, c.fuel);
        player()->setDebrisLocal(0, c.debris);
        EXPECT_EQ(MenuClanInventory::hasRoomFor(*player(), 0, c.type), c.room);
    }
}

TEST_F(MenuClanInventoryTest, ApplyingSendsTheItemToTheNationsCaptainAndTheReplyRebuildsBothPages) {
    // The reply names its captain by charID 302. Giving that ID to captain 2 makes the reply's
    // experience land on nation 3.
    captain(2)["ID"] = 302;
    setItems({item(kGoldItem, RESOURCE_GOLD, 100), item(kCrewItem, RESOURCE_CREW_XP, 40)}, {item(1, RESOURCE_GOLD, 5)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    flip(availToggle(screen, kCrewItem));
    flip(screen, "#toggle_3");
    ASSERT_TRUE(applyEnabled(screen));
    tapWidget(screen->getApplyButton());
    ASSERT_TRUE(waitsFor("applyClanInventoryItem"));

    player()->setGoldLocal(10);
    // The test does not touch the item lists itself. Handling the reply must take the item out of
    // the available list, append it to the end of the history and credit 40 experience.
    reply("applyClanInventoryItem",
          VariantMap{{"historyItem", item(kCrewItem, RESOURCE_CREW_XP, 40)}, {"charID", 302}, {"crewXP", 40}});
    EXPECT_EQ(screen->getAvailActiveItemID(), 0);
    EXPECT_EQ(tagsOf(screen->getAvailItemToggles()), std::vector<int>{kGoldItem});
    EXPECT_EQ(tagsOf(screen->getHistoryItemToggles()), (std::vector<int>{1, kCrewItem}));
    EXPECT_EQ(filterCount(screen, "#toggle_crew"), "0");
    EXPECT_EQ(nationValue(screen, "CREW"), "40");
    // The applied item is no longer chosen, so the button is off until another is picked, even
    // though the nation is still selected.
    EXPECT_FALSE(applyEnabled(screen));
    // The nation stays chosen.
    EXPECT_EQ(screen->getAvailActiveNationID(), 3);
}

TEST_F(MenuClanInventoryTest, ApplyNeedsAnItemAndANation) {
    setItems({item(kGoldItem, RESOURCE_GOLD, 100)});
    MenuClanInventory* screen = open();
    ASSERT_NE(screen, nullptr);
    // Chooses a nation but no item, so the tap must put no request in the queue. The opposite
    // case, an item without a nation, is covered by the depot test, where the button stays hidden.
    flip(screen, "#toggle_1");
    tapWidget(screen->getApplyButton());
    EXPECT_EQ(waiting("applyClanInventoryItem"), 0u);
}
