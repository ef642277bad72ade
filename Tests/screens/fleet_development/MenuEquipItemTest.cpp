/*
 * Drives the equipment item dialog through its real entry points and checks what the player sees
 * and which server commands end up waiting. The tests first put a ship with chosen line levels in
 * place, then open the dialog for one line and level, and read the result from its node tree, its
 * bottom control or the command queue. Ship state, resources and database patches are shared with
 * the dialog through the fixture, so they have to be set before the dialog is opened. Buying, the
 * gold offer, mounting and refusal to open are covered as well as the displayed parameters.
 */
#include "screens/fleet_development/MenuEquipItem.h"

#include "EquipmentPopupFixture.h"
#include "NodeTexts.h"
#include "engine/Label.h"
#include "engine/UIButton.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Control = MenuEquipItem::BottomControl;

// Green marks a difference that helps the ship and red one that harms it. The sign does not
// decide: a reload time of -0.50 is expected in green.
const engine::Color4B kBetter(0, 160, 34, 255);
const engine::Color4B kWorse(160, 34, 0, 255);

// Adds dialog creation and label lookup to the popup fixture. The lookups search the node tree by
// type and label order, so a change in how the dialog nests its nodes is tolerated, while a change
// in label order is not.
class MenuEquipItemTest : public EquipmentPopupFixture {
protected:
    // Returns null when the dialog refuses the line or level, and then nothing is attached. A test
    // may open several dialogs in a row; they all get the same child name, so work with the
    // returned pointer instead of looking the name up.
    MenuEquipItem* open(int line, int level, int lineLevel, int currentLevel, int freeSlots) {
        MenuEquipItem* item = MenuEquipItem::createWith(line, level, lineLevel, currentLevel, freeSlots);
        if (item != nullptr) {
            top()->addChild(item, 15, "menu_item");
        }
        return item;
    }

    // The texts of the parameter row named `nameKey`: name, value and, when there is a
    // difference, "(", the difference, ")".
    static std::vector<std::string> row(const MenuEquipItem* item, const std::string& nameKey) {
        // A name without a row gives an empty vector, so a comparison with expected texts fails
        // cleanly instead of reading past the end.
        for (engine::Node* node : item->getParameterRows()) {
            const std::vector<std::string> texts = labelTexts(node);
            if (!texts.empty() && texts.front() == nameKey) {
                return texts;
            }
        }
        return {};
    }

    // A row with a difference has exactly five labels: name, value, "(", difference, ")". Index 3
    // is therefore the difference; a row without brackets has two labels and yields null.
    static engine::Label* differenceLabel(const MenuEquipItem* item, const std::string& nameKey) {
        for (engine::Node* node : item->getParameterRows()) {
            std::vector<engine::Label*> labels;
            collectLabels(node, labels);
            if (labels.size() == 5 && labels.front()->getString() == nameKey) {
                return labels[3];
            }
        }
        return nullptr;
    }

    // Collects a parent before its children and the children in their stored order. The fixed
    // index in differenceLabel() depends on this order.
    static void collectLabels(engine::Node* node, std::vector<engine::Label*>& labels) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            labels.push_back(label);
        }
        for (engine::Node* child : node->getChildren()) {
            collectLabels(child, labels);
        }
    }

    static ButtonPriceWhite* bottomPrice(const MenuEquipItem* item) { return findPrice(item->getBottom()); }

    // Depth-first search that stops at the first match. Null is accepted, so a dialog without a
    // bottom node gives null here and the test reports it through its own assertion.
    static ButtonPriceWhite* findPrice(engine::Node* node) {
        if (node == nullptr) {
            return nullptr;
        }
        if (auto* price = dynamic_cast<ButtonPriceWhite*>(node)) {
            return price;
        }
        for (engine::Node* child : node->getChildren()) {
            if (ButtonPriceWhite* price = findPrice(child)) {
                return price;
            }
        }
        return nullptr;
    }
};

// Checks the choice as a pure function, without a dialog. Mounting costs the distance between the
// levels: going from 1 to 3 needs 2 slots, so 2 free slots give Set and 1 gives InsufficientSlots.
// The last row has enough slots, yet a running upgrade still takes precedence over mounting.
TEST_F(MenuEquipItemTest, TheBottomControlFollowsTheLineState) {
    const struct {
        int level, lineLevel, currentLevel, freeSlots;
        bool upgrading;
        Control control;
        const char* why;
    } cases[] = {
        {1, 0, 0, 3, false, Control::Upgrade, "the next level with everything mounted"},
        {1, 0, 0, 3, true, Control::AnotherUpgrading, "another line is being built"},
        {1, 0, 0, 0, false, Control::InsufficientSlots, "no free slot for the next level"},
        {2, 1, 0, 3, false, Control::RequiredOnPrevLevels, "level 1 bought but not mounted"},
        {3, 0, 0, 3, false, Control::Ok, "two levels ahead: nothing to do"},
        {2, 3, 2, 3, false, Control::Ok, "already mounted"},
        {3, 3, 1, 2, false, Control::Set, "mounting 3 over 1 takes the 2 free slots"},
        {3, 3, 1, 1, false, Control::InsufficientSlots, "mounting 3 over 1 with 1 free slot"},
        {3, 3, 1, 2, true, Control::AnotherUpgrading, "mounting while a line is being built"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuEquipItem::chooseBottomControl(c.level, c.lineLevel, c.currentLevel, c.freeSlots, c.upgrading),
                  c.control)
            << c.why;
    }
    EXPECT_EQ(MenuEquipItem::slotsToSet(3, 1), 2);
}

// Follows the same choice into the visible dialog. The pair given to the ship is the bought and
// the mounted level of its line, and it has to agree with the lineLevel and currentLevel passed to
// open().
TEST_F(MenuEquipItemTest, TheDialogShowsTheControlOfItsLevel) {
    giveEquippedShip(kShip, {{1, 0}});
    MenuEquipItem* required = open(kFcsLine, 2, 1, 0, 5);
    ASSERT_NE(required, nullptr);
    EXPECT_TRUE(showsText(required->getBottom(), "LS_EQUIPMENT_REQUIRED_ON_PREV_LEVELS"));

    MenuEquipItem* ahead = open(kFcsLine, 2, 0, 0, 5);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->getBottomControl(), Control::Ok);
    auto* ok = dynamic_cast<engine::ui::Button*>(ahead->getBottom());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTitleText(), "LS_BUTTON_OK");

    giveEquippedShip(kShip, {{2, 0}});
    // Here the price button counts slots: level 2 over nothing mounted costs 2. With one free
    // slot, as in the next dialog, the text about missing slots replaces it.
    MenuEquipItem* set = open(kFcsLine, 2, 2, 0, 2);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(bottomPrice(set), nullptr);
    EXPECT_EQ(bottomPrice(set)->getPrice(), 2);
    MenuEquipItem* crowded = open(kFcsLine, 2, 2, 0, 1);
    ASSERT_NE(crowded, nullptr);
    EXPECT_TRUE(showsText(crowded->getBottom(), "LS_EQUIPMENT_INSUFFICIENT_SLOTS"));

    giveEquippedShip(kShip, {{0, 0}});
    MenuEquipItem* buy = open(kFcsLine, 1, 0, 0, 5);
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(bottomPrice(buy), nullptr);
    // For a purchase the same kind of button carries the steel price of the item, 500.
    EXPECT_EQ(bottomPrice(buy)->getPrice(), 500);
    EXPECT_EQ(buy->getFrameName(), "menu_eq_popup_img_" + Zarezaduv::getEquipmentItemTypeIconSuffix(1) + ".png");
}

// With nothing mounted the base is the ship's default item: 650 with +50 means a default of 600.
// With level 1 mounted the base is that level: 1 000 with +50 means 950.
TEST_F(MenuEquipItemTest, ParametersCompareWithTheDefaultOrTheMountedItem) {
    giveEquippedShip(kShip, {{0, 0}});
    MenuEquipItem* first = open(kFcsLine, 1, 0, 0, 5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(row(first, "LS_SIGHT_RANGE"), (std::vector<std::string>{"LS_SIGHT_RANGE", "650", "(", "+50", ")"}));
    EXPECT_EQ(row(first, "LS_FCS_CRITICAL_BONUS"),
              (std::vector<std::string>{"LS_FCS_CRITICAL_BONUS", "4%", "(", "+1%", ")"}));
    ASSERT_NE(differenceLabel(first, "LS_SIGHT_RANGE"), nullptr);
    EXPECT_EQ(differenceLabel(first, "LS_SIGHT_RANGE")->getTextColor(), kBetter);

    giveEquippedShip(kShip, {{2, 1}});
    MenuEquipItem* second = open(kFcsLine, 2, 2, 1, 5);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(row(second, "LS_RADAR_RANGE"), (std::vector<std::string>{"LS_RADAR_RANGE", "1 000", "(", "+50", ")"}));
}

TEST_F(MenuEquipItemTest, AComparedItemOfAnotherKindMakesEveryDifferenceZero) {
    giveEquippedShip(kOddDefaultShip, {{0, 0}});
    MenuEquipItem* item = open(kFcsLine, 1, 0, 0, 5);
    ASSERT_NE(item, nullptr);
    // Fixes the row count first, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(item->getParameterRows().size(), 4u);
    for (engine::Node* node : item->getParameterRows()) {
        EXPECT_EQ(labelTexts(node).size(), 2u) << labelTexts(node).front() << ": no bracket";
    }
}

// The default gun makes 2 x 100 / 3 = 66.67. The expected +54 fits 66.67 cut down to 66 before the
// subtraction; rounding the exact difference of 53.33 would give +53.
TEST_F(MenuEquipItemTest, GunRowsShowTheDpsAndALowerReloadIsBetter) {
    giveEquippedShip(kShip, {{0, 0}, {0, 0}});
    MenuEquipItem* gun = open(kGunLine, 1, 0, 0, 5);
    ASSERT_NE(gun, nullptr);
    // 3 barrels x 100 / 2.5 s against the default gun's 2 x 100 / 3 s.
    EXPECT_EQ(row(gun, "LS_GUN_DPS"), (std::vector<std::string>{"LS_GUN_DPS", "120", "(", "+54", ")"}));
    EXPECT_EQ(row(gun, "LS_PARAM_RELOAD_TIME"),
              (std::vector<std::string>{"LS_PARAM_RELOAD_TIME", "2.50", "(", "-0.50", ")"}));
    ASSERT_NE(differenceLabel(gun, "LS_PARAM_RELOAD_TIME"), nullptr);
    EXPECT_EQ(differenceLabel(gun, "LS_PARAM_RELOAD_TIME")->getTextColor(), kBetter);
    // A yes/no parameter has no numeric difference, so the brackets hold the state of the compared
    // gun.
    EXPECT_EQ(row(gun, "LS_GUN_AAW_MODE"),
              (std::vector<std::string>{"LS_GUN_AAW_MODE", "LS_ENABLED", "(", "LS_DISABLED", ")"}));
    EXPECT_EQ(row(gun, "LS_PARAM_BARRELS"), (std::vector<std::string>{"LS_PARAM_BARRELS", "3", "(", "+1", ")"}));

    // A gun without a reload time fires at no rate, against the mounted level 1.
    giveEquippedShip(kShip, {{0, 0}, {2, 1}});
    MenuEquipItem* broken = open(kGunLine, 2, 2, 1, 5);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(row(broken, "LS_GUN_DPS"), (std::vector<std::string>{"LS_GUN_DPS", "0", "(", "-120", ")"}));
    // For damage per second a lower value is worse, the reverse of the reload time above.
    EXPECT_EQ(differenceLabel(broken, "LS_GUN_DPS")->getTextColor(), kWorse);
}

// The item costs 500 and the player has 499, so the offer must price exactly the one missing unit
// of steel. No upgrade may be sent at that point.
TEST_F(MenuEquipItemTest, MissingSteelIsOfferedForGoldAndBoughtAfterTheDialogWent) {
    giveEquippedShip(kShip, {{0, 0}});
    setResources(499, 0, 1000);
    MenuEquipItem* item = open(kFcsLine, 1, 0, 0, 5);
    ASSERT_NE(item, nullptr);
    item->btnBuyTapped();
    EXPECT_FALSE(waitsFor("upgradeShip"));
    auto* offer = topChild<MenuPriceText>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getPriceButton()->getPrice(), Zarezaduv::getInstance()->steelToGold(1));

    // The equipment screen closed the dialog before the player took the offer.
    item->removeFromParent();
    // Lets the removal run through before the offer is pressed. The purchase must work without the
    // dialog that raised the offer.
    frames(2, 0.0f);
    offer->getPriceButton()->btnTouched();
    EXPECT_TRUE(waitsFor("buySteel"));
}

// A price of 1000000 exceeds what the depot can hold, so buying the missing steel would not help.
// The message replaces the gold offer, and no command is sent.
TEST_F(MenuEquipItemTest, APriceAboveTheDepotAsksForABiggerDepot) {
    patchDatabase("UPDATE EQUIPMENT SET A1_Steel = 1000000 WHERE Serial_TRVQ = 150;");
    giveEquippedShip(kShip, {{0, 0}});
    setResources(100, 0, 1000);
    MenuEquipItem* item = open(kFcsLine, 1, 0, 0, 5);
    ASSERT_NE(item, nullptr);
    item->btnBuyTapped();
    auto* message = topChild<MenuMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(showsText(message, "LS_UPGRADE_STEEL_DEPOT"));
    EXPECT_TRUE(showsText(message, "LS_NOT_ENOUGH_STEEL"));
    EXPECT_EQ(topChild<MenuPriceText>(), nullptr);
    EXPECT_FALSE(waitsFor("upgradeShip"));
}

// Counts the waiting commands instead of just looking for one, because an item with two prices
// could otherwise send a request per resource. The dialog closes in all three cases, even when the
// gold does not suffice.
TEST_F(MenuEquipItemTest, AnItemPricedInSteelAndGoldSendsOneUpgrade) {
    const struct {
        int line;
        int level;
        int steel;
        int gold;
        size_t sent;
        const char* why;
    } cases[] = {
        {kFcsLine, 2, 5000, 1000, 1, "900 steel and 20 gold, both covered"},
        {kEngineLine, 1, 0, 1000, 1, "gold only, covered"},
        {kEngineLine, 1, 0, 10, 0, "gold only, not covered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The count below is absolute, so commands left by the previous case would spoil it.
        restartSession();
        giveEquippedShip(kShip, {{1, 1}, {0, 0}, {0, 0}});
        setResources(c.steel, 0, c.gold);
        MenuEquipItem* item = open(c.line, c.level, c.level - 1, c.level - 1, 5);
        ASSERT_NE(item, nullptr);
        item->btnBuyTapped();
        EXPECT_EQ(waiting("upgradeShip"), c.sent);
        EXPECT_TRUE(item->isClosing());
    }
}

TEST_F(MenuEquipItemTest, MountingSendsTheLevel) {
    giveEquippedShip(kShip, {{2, 0}});
    MenuEquipItem* item = open(kFcsLine, 2, 2, 0, 5);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(bottomPrice(item), nullptr);
    ButtonPriceWhite* set = bottomPrice(item);
    // Calls the click callback directly with the button as its sender, which skips touch handling.
    set->getClickCallback()(set);
    EXPECT_TRUE(waitsFor("setShipCurrentUpgrade"));
    EXPECT_TRUE(item->isClosing());
}

// Creation returns null and logs the line and level, both for a level beyond the line's items and
// for a line number without items. The capture has to exist before the calls to see their output.
TEST_F(MenuEquipItemTest, ALevelWithoutAnItemOpensNothing) {
    giveEquippedShip(kShip, {{0, 0}});
    LogCapture log;
    EXPECT_EQ(MenuEquipItem::createWith(kFcsLine, 3, 2, 2, 5), nullptr);
    EXPECT_TRUE(log.contains("MenuEquipItem::initWith() -> no item [line 0 level 3]"));
    EXPECT_EQ(MenuEquipItem::createWith(7, 1, 0, 0, 5), nullptr);
    EXPECT_TRUE(log.contains("MenuEquipItem::initWith() -> no item [line 7 level 1]"));
}

} // namespace
