/*
 * Puts the ship selection popup on the top screen and checks what it lists, where it opens and
 * what a tap hands back. Ship maps go in through open(), and the resulting buttons are read back
 * through row() and rowIDs(), which look at the one nation and class currently selected. A tap is
 * made by calling the popup's own handler with the button as sender. The row has to be collected
 * again after a nation or class tap, because the list then belongs to another selection.
 */
#include "fleets/MenuFleetSelectShip.h"

#include "LogCapture.h"
#include "SelectMembersFixture.h"
#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MenuFleetSelectShipTest : public SelectMembersFixture {
protected:
    void SetUp() override {
        SelectMembersFixture::SetUp();
        // A skip raised in the base SetUp returns from that function but not from this one.
        // Without this check enterWorld() would still run on a fixture that had given up.
        if (IsSkipped()) {
            return;
        }
        enterWorld(CLAN_ROLE_MEMBER);
    }

    // The popup on the top screen, as the callers show it.
    static MenuFleetSelectShip* open(const VariantVector& ships, int currentShipID,
                                     const MenuFleetSelectShip::ClassCounts& limits = {}) {
        // An empty limits map selects createDefault(), so createWithLimits() is reached here just
        // when at least one class has a limit.
        MenuFleetSelectShip* popup = limits.empty()
                                         ? MenuFleetSelectShip::createDefault(ships, currentShipID)
                                         : MenuFleetSelectShip::createWithLimits(ships, currentShipID, limits);
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
            frames(1);
        }
        return popup;
    }

    // The buttons of the row shown, in order.
    static std::vector<ButtonSimple*> row(MenuFleetSelectShip* popup) {
        std::vector<ButtonSimple*> buttons;
        engine::Node* inner = popup->getScrollView()->getInnerContainer();
        // The walk goes exactly two levels down: the boxes of the inner container, then their
        // children. A layout that nests the buttons deeper would make the row look empty. The
        // pointers stay owned by the popup's node tree.
        for (engine::Node* box : inner->getChildren()) {
            for (engine::Node* child : box->getChildren()) {
                if (auto* button = dynamic_cast<ButtonSimple*>(child)) {
                    buttons.push_back(button);
                }
            }
        }
        return buttons;
    }

    static std::vector<int> rowIDs(MenuFleetSelectShip* popup) {
        std::vector<int> ids;
        for (ButtonSimple* button : row(popup)) {
            // The tag of a ship button is the ship's ID, which lets the tests compare a row with a
            // plain list of numbers.
            ids.push_back(button->getTag());
        }
        return ids;
    }

    // Ships 21 (DD), 22 (BB), 23 (CL) and 24 (CV) of nation 1, 25 (SS) of nation 2.
    static VariantVector fleetShips() {
        // The first number is the ship's ID, the second its type, from which frame, nation, class
        // and grade follow. ship(22, 40), for example, ends up as "ship_bb_40", nation 1, grade 6.
        return VariantVector{ship(21, 1), ship(22, 40), ship(23, 80), ship(24, 90), ship(25, 60)};
    }
};

TEST_F(MenuFleetSelectShipTest, AnEmptyListDisablesEveryNationAndOpensOnTheFirstNationsDestroyers) {
    MenuFleetSelectShip* popup = open({}, 0);
    ASSERT_NE(popup, nullptr);
    for (int nation = 1; nation <= 7; ++nation) {
        ASSERT_NE(popup->getNationButton(nation), nullptr);
        EXPECT_FALSE(popup->getNationButton(nation)->isEnabled()) << nation;
        // A nation without ships shows an empty count, not "0".
        EXPECT_EQ(labelText(popup->getNationButton(nation), "COUNT"), "");
    }
    EXPECT_EQ(popup->getNation(), 1);
    EXPECT_EQ(popup->getShipClass(), SHIP_CLASS_DD);
    EXPECT_TRUE(popup->getShipClassButton(SHIP_CLASS_DD)->getToggleState());
    EXPECT_TRUE(row(popup).empty());
}

TEST_F(MenuFleetSelectShipTest, TheListedShipsGetTheirGameDataAndTheirCounts) {
    VariantVector ships = fleetShips();
    // The bad entry comes sixth, so the log names index 5. Six entries go in and five remain, with
    // the indexes of the valid ones unchanged.
    ships.push_back(Variant("not a ship"));
    LogCapture log;
    MenuFleetSelectShip* popup = open(ships, 0);
    EXPECT_TRUE(log.contains("MenuFleetSelectShip::init() -> ship is not a map, skipped [5]"));
    EXPECT_EQ(popup->getShips().size(), 5u);
    const VariantMap& battleship = popup->getShips().at(1).asValueMap();
    EXPECT_EQ(Helper::getMapString(battleship, "FrameName"), "ship_bb_40");
    EXPECT_EQ(Helper::getMapInt(battleship, "Nation"), 1);
    EXPECT_EQ(Helper::getMapInt(battleship, "Class"), SHIP_CLASS_BB);
    EXPECT_EQ(Helper::getMapInt(battleship, "Grade"), 6);
    EXPECT_EQ(labelText(popup->getNationButton(1), "COUNT"), "4");
    EXPECT_EQ(labelText(popup->getNationButton(2), "COUNT"), "1");
    EXPECT_TRUE(popup->getNationButton(2)->isEnabled());
    EXPECT_FALSE(popup->getNationButton(3)->isEnabled());
    // Unlike a nation, a class without ships keeps the text "0" and hides the label, so the text
    // alone doesn't tell what the player sees.
    EXPECT_EQ(labelText(popup->getShipClassButton(SHIP_CLASS_CA), "COUNT"), "0");
    EXPECT_FALSE(shown(popup->getShipClassButton(SHIP_CLASS_CA), "label_count"));
    EXPECT_TRUE(shown(popup->getShipClassButton(SHIP_CLASS_BB), "label_count"));
    EXPECT_EQ(rowIDs(popup), (std::vector<int>{21}));
}

TEST_F(MenuFleetSelectShipTest, AClassWithoutRoomIsDisabledAndItsLimitShowsZeroInRed) {
    // Ship 22 is a battleship and BB has a limit of 0, so the popup can't open on its class. DD
    // has no entry in the map and stays enabled: a missing limit is not a limit of zero.
    MenuFleetSelectShip* popup = open(fleetShips(), 22, {{SHIP_CLASS_BB, 0}, {SHIP_CLASS_CV, 0}, {SHIP_CLASS_SS, 2}});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isShipClassEnabled(1, SHIP_CLASS_BB));
    EXPECT_FALSE(popup->getShipClassButton(SHIP_CLASS_BB)->isEnabled());
    EXPECT_TRUE(popup->getShipClassButton(SHIP_CLASS_DD)->isEnabled());
    auto* bbLimit = Helper::findNodeByName<engine::Label>(popup, "LIMIT_BB");
    EXPECT_EQ(bbLimit->getString(), "0");
    EXPECT_EQ(bbLimit->getTextColor(), engine::Color4B(255, 0, 0, 255));
    auto* ssLimit = Helper::findNodeByName<engine::Label>(popup, "LIMIT_SS");
    EXPECT_EQ(ssLimit->getString(), "2");
    EXPECT_EQ(ssLimit->getTextColor(), engine::Color4B(255, 255, 255, 255));
    // The current ship's class has no room: the popup opens on the first class that has.
    EXPECT_EQ(popup->getNation(), 1);
    EXPECT_EQ(popup->getShipClass(), SHIP_CLASS_DD);
    // Passing no label must be tolerated. There is nothing to compare, so returning from the call
    // is the whole check.
    MenuFleetSelectShip::setCountLimit(nullptr, 3);
}

TEST_F(MenuFleetSelectShipTest, ANationTapKeepsTheClassAlsoWhenTheNationHasNoneOfIt) {
    MenuFleetSelectShip* popup = open(fleetShips(), 24);
    EXPECT_EQ(popup->getNation(), 1);
    EXPECT_EQ(popup->getShipClass(), SHIP_CLASS_CV);
    EXPECT_EQ(rowIDs(popup), (std::vector<int>{24}));
    // Nation 2 has just the submarine 25. The class stays CV even though its button is now
    // disabled, and the row is empty until the SS tap brings up ship 25.
    popup->btgNationTapped(popup->getNationButton(2));
    EXPECT_EQ(popup->getNation(), 2);
    EXPECT_EQ(popup->getShipClass(), SHIP_CLASS_CV);
    EXPECT_TRUE(popup->getNationButton(2)->getToggleState());
    EXPECT_FALSE(popup->getNationButton(1)->getToggleState());
    EXPECT_TRUE(popup->getShipClassButton(SHIP_CLASS_CV)->getToggleState());
    EXPECT_FALSE(popup->getShipClassButton(SHIP_CLASS_CV)->isEnabled());
    EXPECT_TRUE(row(popup).empty());
    popup->btnShipClassTapped(popup->getShipClassButton(SHIP_CLASS_SS));
    EXPECT_EQ(rowIDs(popup), (std::vector<int>{25}));
}

TEST_F(MenuFleetSelectShipTest, TheCurrentShipOpensOnItsOwnNationAndClass) {
    // Ship 25 is of nation 2 and class SS. Neither is the default of nation 1 and DD, so the
    // result can only come from the current ship.
    MenuFleetSelectShip* popup = open(fleetShips(), 25);
    EXPECT_EQ(popup->getNation(), 2);
    EXPECT_EQ(popup->getShipClass(), SHIP_CLASS_SS);
    EXPECT_EQ(rowIDs(popup), (std::vector<int>{25}));
}

TEST_F(MenuFleetSelectShipTest, AShipGuardingACitySaysSoAndCanBePicked) {
    // Ship 5 of the player guards city 11.
    MenuFleetSelectShip* popup = open(VariantVector{ship(5, 1), ship(21, 1)}, 0);
    std::vector<ButtonSimple*> buttons = row(popup);
    ASSERT_EQ(buttons.size(), 2u);
    // Guarding a city is a status, not an obstacle: the text and the icon appear while the button
    // stays enabled.
    EXPECT_EQ(labelText(buttons[0], "STATUS"), "LS_ASSIGNED");
    EXPECT_TRUE(shown(buttons[0], "ICON_DEFENSE"));
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_EQ(labelText(buttons[1], "STATUS"), "");
    EXPECT_FALSE(shown(buttons[1], "ICON_DEFENSE"));
    EXPECT_EQ(labelText(buttons[1], "CUSTOMNAME"), "Own 21");
    EXPECT_EQ(labelText(buttons[1], "CLASSNAME"), "DD");
    VariantMap picked;
    // The callback has to be set before the tap, since picked is read straight afterwards with no
    // frame in between.
    popup->setSelectionCallback([&picked](const VariantMap& chosen) { picked = chosen; });
    popup->btnShipTapped(buttons[0]);
    EXPECT_EQ(Helper::getMapInt(picked, "ID"), 5);
    EXPECT_EQ(Helper::getMapString(picked, "FrameName"), "ship_dd_1");
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuFleetSelectShipTest, AShipThatCannotSailIsShownDisabledWithItsReason) {
    const int now = static_cast<int>(GameServer::getInstance()->getServerSeconds());
    const struct {
        const char* name;
        const char* key;
        // Each case overrides one key of an otherwise ready ship, so the reason shown can be
        // traced to that key.
        Variant value;
        const char* reason;
    } cases[] = {
        {"unbuilt", "Built", Variant(false), "LS_UNDER_CONSTRUCTION"},
        {"under repair", "RepairStartTime", Variant(now), "LS_SHIP_RESTORING"},
        {"worn", "Condition", Variant(1), "LS_LOW_CONDITION"},
        {"without fuel", "Fuel", Variant(0), "LS_LOW_FUEL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Variant broken = ship(21, 1);
        broken.asValueMap()[c.key] = c.value;
        // With a start time of now and a duration of 600, the repair is still running when the
        // popup looks at the ship.
        broken.asValueMap()["RepairTime"] = 600;
        // Ship 22 has the same type and lands in the same row. It shows that the reason stays with
        // the ship it belongs to.
        MenuFleetSelectShip* popup = open(VariantVector{broken, ship(22, 1)}, 0);
        std::vector<ButtonSimple*> buttons = row(popup);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_FALSE(buttons[0]->isEnabled());
        EXPECT_TRUE(shown(buttons[0], "SHIPNOTVALIDSTATUS"));
        EXPECT_EQ(labelText(buttons[0], "SHIPNOTVALIDSTATUS"), c.reason);
        EXPECT_TRUE(buttons[1]->isEnabled());
        EXPECT_FALSE(shown(buttons[1], "SHIPNOTVALIDSTATUS"));
        // The top screen outlives the loop pass, so without this the popups of the four cases
        // would pile up on it.
        popup->removeFromParent();
    }
}

TEST_F(MenuFleetSelectShipTest, ClosingWithoutAPickCallsNoOne) {
    MenuFleetSelectShip* popup = open(fleetShips(), 0);
    bool called = false;
    popup->setSelectionCallback([&called](const VariantMap&) { called = true; });
    popup->close();
    // Closing takes some time. The extra frames also catch a callback that would come late, not
    // just one made inside close().
    frames(3, 0.5f);
    EXPECT_FALSE(called);
}
