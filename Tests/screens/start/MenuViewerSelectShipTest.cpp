// The viewer's ship chooser on its fixture layout over the battle and viewer ships:
// nation 6 with every class and the support ships, nation 2 with a light cruiser
// and a battleship only.
#include "screens/start/MenuViewerSelectShip.h"

#include "ViewerFixture.h"
#include "engine/UIScrollView.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The expected ships are worked out from the same game data that the chooser is given, so a list
// is compared with a second way of reaching the same set and not with fixed serials.
class MenuViewerSelectShipTest : public ViewerFixture {
public:
    // Makes the chooser the scene layer and runs three short frames, so that a test sees it
    // settled. If creation fails, null is passed on and the caller's assertion reports it.
    MenuViewerSelectShip* open(int serial) {
        MenuViewerSelectShip* chooser = MenuViewerSelectShip::create(Zarezaduv::getInstance()->getShipsData(), serial);
        if (chooser) {
            GameLogic::getInstance()->replaceSceneLayer(chooser);
            frames(3, 0.1f);
        }
        return chooser;
    }

    // The serials of the listed ships.
    static std::set<int> listed(MenuViewerSelectShip* chooser) {
        std::set<int> serials;
        collect(chooser->getScrollView(), serials);
        return serials;
    }

    // The rows of the game data of that nation whose class falls under the filter.
    static std::set<int> shipsOf(int nation, int filter) {
        std::set<int> serials;
        for (const VariantMap& ship : Zarezaduv::getInstance()->getShipsData()) {
            // The ship's class is first reduced to its basic class and then mapped to a filter by
            // the chooser's own function, so both sides of a comparison group the ships in the
            // same way.
            const int basic = Zarezaduv::getShipClassBasic(static_cast<EShipClass>(Helper::getMapInt(ship, "Class")));
            if (Helper::getMapInt(ship, "Nation") == nation &&
                MenuViewerSelectShip::filterOfBasicClass(basic) == filter) {
                serials.insert(Helper::getMapInt(ship, "Serial_TRVQ"));
            }
        }
        return serials;
    }

    // Adds up the seven filters. Each ship maps to a single filter, so none is counted twice, and
    // a ship whose class maps to none of the seven is left out of the total.
    static size_t shipsOf(int nation) {
        size_t count = 0;
        for (int filter : {0, 1, 2, 3, 4, 5, MenuViewerSelectShip::kSupportClass}) {
            count += shipsOf(nation, filter).size();
        }
        return count;
    }

    // A missing label gives a text that can't equal a number, so the comparison fails with a
    // readable message instead of following a null pointer.
    static std::string countOn(engine::Node* toggle) {
        auto* label = Helper::findNodeByName<engine::Label>(toggle, "COUNT");
        return label ? label->getString() : "(none)";
    }

private:
    // Goes down the whole tree under the node. A ship button carries its serial as its tag, and
    // visibility is read from the button itself, not from its parents.
    static void collect(engine::Node* node, std::set<int>& serials) {
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<ButtonSimple*>(child) && child->isVisible()) {
                serials.insert(child->getTag());
            }
            collect(child, serials);
        }
    }
};

TEST_F(MenuViewerSelectShipTest, TheShipsNationAndClassAreChosenAndCountedOnTheToggles) {
    MenuViewerSelectShip* chooser = open(1101);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getNation(), 6);
    EXPECT_EQ(chooser->getShipClass(), 0);
    EXPECT_EQ(listed(chooser), shipsOf(6, 0));
    // Pins one real serial, so the comparison above can't be met by two empty sets.
    EXPECT_EQ(listed(chooser).count(1101), 1u);
    // Nations without ships keep their toggle: it must exist, be disabled and read 0.
    for (int nation = 0; nation < 8; ++nation) {
        ButtonToggle* toggle = chooser->getNationButton(nation);
        ASSERT_NE(toggle, nullptr) << nation;
        EXPECT_EQ(toggle->getToggleState(), nation == 6) << nation;
        EXPECT_EQ(toggle->isEnabled(), shipsOf(nation) > 0) << nation;
        EXPECT_EQ(countOn(toggle), std::to_string(shipsOf(nation))) << nation;
    }
    // Class toggles count inside the chosen nation, here 6, while the nation toggles above count
    // over all seven filters.
    ButtonToggle* battleships = chooser->getShipClassButton(3);
    ASSERT_NE(battleships, nullptr);
    EXPECT_EQ(countOn(battleships), std::to_string(shipsOf(6, 3).size()));
    ButtonToggle* support = chooser->getShipClassButton(MenuViewerSelectShip::kSupportClass);
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(countOn(support), std::to_string(shipsOf(6, MenuViewerSelectShip::kSupportClass).size()));
    EXPECT_TRUE(chooser->getShipClassButton(0)->getToggleState());
    EXPECT_FALSE(battleships->getToggleState());
}

TEST_F(MenuViewerSelectShipTest, ANationWithoutTheClassSwitchesToItsHighestClassWithShips) {
    MenuViewerSelectShip* chooser = open(1101);
    ASSERT_NE(chooser, nullptr);
    // A nation with ships but without some class, and the highest class it has.
    int nation = -1;
    int missing = -1;
    int highest = -1;
    // Stops at the first nation that has ships in some of the classes 0 to 5 but not in all of
    // them. Support ships are left out of this search.
    for (int n = 0; n < 8 && nation < 0; ++n) {
        for (int c = 0; c <= 5; ++c) {
            if (shipsOf(n, c).empty()) {
                // The first empty class is kept, while the highest one is overwritten as c rises.
                // With ships in classes 2 and 3 only, this ends with missing 0 and highest 3.
                missing = missing < 0 ? c : missing;
            } else {
                highest = c;
            }
        }
        if (missing >= 0 && highest >= 0) {
            nation = n;
        } else {
            // Both are cleared before the next nation. One without ships ends with missing 0 and
            // highest -1, and that 0 would otherwise be carried over to a nation that may well
            // have class 0.
            missing = highest = -1;
        }
    }
    ASSERT_GE(nation, 0);
    // Asks for the empty class on purpose; the chooser has to settle on the highest class instead
    // and move the toggle and the list with it.
    chooser->setNationAndShipClass(nation, missing);
    EXPECT_EQ(chooser->getShipClass(), highest);
    EXPECT_EQ(listed(chooser), shipsOf(nation, highest));
    EXPECT_TRUE(chooser->getShipClassButton(highest)->getToggleState());
    EXPECT_FALSE(chooser->getShipClassButton(missing)->isEnabled());
    auto* count = Helper::findNodeByName(chooser->getShipClassButton(missing), "label_count");
    ASSERT_NE(count, nullptr);
    // An empty class has its count hidden as well as its toggle disabled.
    EXPECT_FALSE(count->isVisible());
}

TEST_F(MenuViewerSelectShipTest, TheSupportFilterListsTransportsLandUnitsAndGarrisons) {
    // Serial 1007 is itself a support ship, so the chooser must open on the support filter without
    // any tap.
    MenuViewerSelectShip* chooser = open(1007);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getShipClass(), MenuViewerSelectShip::kSupportClass);
    const std::set<int> shown = listed(chooser);
    EXPECT_EQ(shown, shipsOf(6, MenuViewerSelectShip::kSupportClass));
    // The three serials are named so that the test still demands real ships, whatever the computed
    // set holds.
    for (int serial : {1007, 1008, 1009}) {
        EXPECT_EQ(shown.count(serial), 1u) << serial;
    }
}

TEST_F(MenuViewerSelectShipTest, AnUnknownSerialStartsOnNationOne) {
    MenuViewerSelectShip* chooser = open(99999);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getNation(), 1);
    EXPECT_TRUE(chooser->getNationButton(1)->getToggleState());
    // Class 0 is required only when nation 1 has such ships. If it has none, the class the chooser
    // fell back to is accepted, and the list below is checked against that class.
    const int expected = shipsOf(1, 0).empty() ? chooser->getShipClass() : 0;
    EXPECT_EQ(chooser->getShipClass(), expected);
    EXPECT_EQ(listed(chooser), shipsOf(1, chooser->getShipClass()));
}

TEST_F(MenuViewerSelectShipTest, AShipTapHandsItsRowToTheCallback) {
    MenuViewerSelectShip* chooser = open(1101);
    ASSERT_NE(chooser, nullptr);
    std::vector<int> chosen;
    chooser->setSelectionCallback(
        [&chosen](const VariantMap& ship) { chosen.push_back(Helper::getMapInt(ship, "Serial_TRVQ")); });
    // The button is built straight from the row, so ship 2001 need not be on the list shown for
    // 1101. The tap handler gets nothing but this button and has to find the row from it.
    ButtonSimple* button = chooser->createShipButton(*chooser->findShipByTRVQ(2001));
    ASSERT_NE(button, nullptr);
    chooser->btnShipTapped(button);
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(chosen, (std::vector<int>{2001}));
    EXPECT_EQ(chooser->findShipByTRVQ(424242), nullptr);
}

TEST_F(MenuViewerSelectShipTest, AShipButtonShowsItsPriceOnlyWhenSold) {
    MenuViewerSelectShip* chooser = open(1101);
    ASSERT_NE(chooser, nullptr);
    // One row for each way a ship can be offered: 2001 has a price with the shop mark, 2002 a
    // price with the research mark, and 10189 has no price at all.
    const struct {
        int serial;
        bool price;
        bool shop;
        bool research;
    } cases[] = {{2001, true, true, false}, {2002, true, false, true}, {10189, false, false, false}};
    for (const auto& row : cases) {
        ButtonSimple* button = chooser->createShipButton(*chooser->findShipByTRVQ(row.serial));
        ASSERT_NE(button, nullptr) << row.serial;
        EXPECT_EQ(button->getTag(), row.serial);
        auto text = [button](const char* name) {
            auto* label = Helper::findNodeByName<engine::Label>(button, name);
            return label ? label->getString() : std::string("(none)");
        };
        EXPECT_EQ(text("TRVQ"), std::to_string(row.serial));
        EXPECT_EQ(Helper::findNodeByName(button, "PRICE")->isVisible(), row.price) << row.serial;
        // The two marks are compared only for ships with a price; for 10189 the hidden price is
        // all that is required.
        if (row.price) {
            EXPECT_EQ(Helper::findNodeByName(button, "SHOP")->isVisible(), row.shop) << row.serial;
            EXPECT_EQ(Helper::findNodeByName(button, "RESEARCH")->isVisible(), row.research) << row.serial;
        }
    }
}

TEST_F(MenuViewerSelectShipTest, BackRebuildsTheViewerKeepingTheChoice) {
    // The choice is written to the statics directly because no viewer is open yet. The back button
    // has to build one, and its labels can get these values from nowhere else in the test.
    MenuViewer::_mapName = "strait";
    MenuViewer::_shipTRVQ = 1101;
    MenuViewerSelectShip* chooser = open(1101);
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->getButtonBack(), nullptr);
    chooser->getButtonBack()->getClickCallback()(chooser->getButtonBack());
    // Gives the change of layer time to finish before the new viewer is looked up.
    frames(3, 0.5f);
    ASSERT_NE(MenuViewer::_instance, nullptr);
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), MenuViewer::_instance);
    EXPECT_EQ(labelIn(MenuViewer::_instance, "#button_map", "MAPNAME"), "strait");
    EXPECT_EQ(labelIn(MenuViewer::_instance, "#button_ship", "TRVQ"), "1101");
}

} // namespace
