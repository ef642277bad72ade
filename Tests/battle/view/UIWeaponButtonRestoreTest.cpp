/*
 * Covers the button that assigns one restore slot of the player's ship to an ally. A tap is
 * resolved to a ship: an ally becomes the slot's target and is sent through the controller, while
 * the own ship or open sea leaves no target and sends nothing. The bar, label and marker are
 * brought up to date from the ship's restore component in update, and the marker also needs the
 * button to be selected.
 */
#include "battle/view/UIWeaponButtonRestore.h"

#include "WeaponButtonFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class UIWeaponButtonRestoreTest : public WeaponButtonFixture {
protected:
    // A repair ship with two slots.
    Ship* repairShip() {
        // A plain destroyer becomes the repair ship by loading restore data into its component.
        // Count gives the two slots, and the supply of 1500 is what the label test relies on.
        Ship* ship = playerShip(kDestroyer);
        ship->getRestoreControl()->loadDefaultData(VariantMap{{"Count", Variant(2)},
                                                              {"Delay", Variant(30)},
                                                              {"Speed", Variant(20)},
                                                              {"Range", Variant(300)},
                                                              {"Supply", Variant(1500)}});
        return ship;
    }

    UIWeaponButtonRestore* slotButton(int slot) {
        auto* button = show(static_cast<UIWeaponButtonRestore*>(UIWeaponButton::create(scene, WEAPON_CLASS_RESTORE)));
        button->setSlot(slot);
        return button;
    }
};

TEST_F(UIWeaponButtonRestoreTest, ATapOnAnAllyGivesItTheSlotTheOwnShipOrOpenSeaSendNothing) {
    Ship* ship = repairShip();
    // The button below uses slot 1, the second one, so the data must have produced at least two.
    ASSERT_GT(ship->getRestoreControl()->getSlotCount(), 1);
    Ship* ally = scene->createShip(kDestroyer, 0, "Friend", SpawnPoint(Vec2(300, 0), 0));
    UIWeaponButtonRestore* button = slotButton(1);
    EXPECT_EQ(button->getWeaponClass(), WEAPON_CLASS_RESTORE);
    EXPECT_EQ(button->getTargetShipID(), -1);

    button->setTargetPoint(ally->getPosition());
    EXPECT_EQ(button->getTargetShipID(), ally->getLocalID());
    // The command carries the slot first and then the ally's local ID.
    EXPECT_EQ(controller->commands,
              (std::vector<std::string>{"restoreTarget 1 " + std::to_string(ally->getLocalID())}));

    controller->commands.clear();
    button->setTargetPoint(ship->getPosition());
    EXPECT_EQ(button->getTargetShipID(), -1) << "the own ship clears the stored target";
    button->setTargetPoint(Vec2(-900, 900));
    EXPECT_EQ(button->getTargetShipID(), -1);
    EXPECT_TRUE(controller->commands.empty());

    // No target is stored at this point, yet the long touch still sends the stop for its own slot.
    button->touchActionLong();
    EXPECT_EQ(controller->commands, (std::vector<std::string>{"restoreStop 1"}));
    controller.reset();
    // With the controller gone, a tap on a valid ally and a long touch only have to return.
    button->setTargetPoint(ally->getPosition());
    button->touchActionLong();
}

TEST_F(UIWeaponButtonRestoreTest, TheBarFollowsTheSlotTheLabelTheSupplyAndTheMarkerTheTarget) {
    Ship* ship = repairShip();
    Ship* ally = scene->createShip(kDestroyer, 0, "Friend", SpawnPoint(Vec2(200, 0), 0));
    UIWeaponButtonRestore* button = slotButton(0);
    const ComponentRestoreControl* restore = ship->getRestoreControl();
    button->update(kFrame);
    // Percentage and colour are compared with the component's own values, not with fixed numbers,
    // so the bar has to mirror slot 0 whatever it holds.
    EXPECT_FLOAT_EQ(button->getProgressBar()->getPercentage(), restore->getSlotPercentage(0));
    EXPECT_EQ(button->getProgressBar()->getColor(), restore->getSlotColor(0));
    ASSERT_NE(button->getSupplyLabel(), nullptr);
    // The label counts whole thousands and cuts the rest: 1500 gives 1K, where rounding up would
    // give 2K.
    EXPECT_EQ(button->getSupplyLabel()->getString(), "1K");
    EXPECT_FALSE(button->getTargetMarker()->isVisible());

    button->setToggleState(true);
    button->setTargetPoint(ally->getPosition());
    // A whole frame is run here, not just the button's update, and the target must still be there
    // afterwards.
    frame();
    EXPECT_EQ(button->getTargetShipID(), ally->getLocalID());
    EXPECT_TRUE(button->getTargetMarker()->isVisible());
    EXPECT_EQ(button->getTargetMarker()->getColor(), engine::Color3B(200, 200, 0));
    EXPECT_EQ(button->getTargetMarker()->getPosition(), scene->camera->worldToIsometry(ally->getPosition()));
    button->setToggleState(false);
    // The ally remains in the scene; deselecting alone is what hides the marker.
    button->update(kFrame);
    EXPECT_FALSE(button->getTargetMarker()->isVisible());
}

} // namespace
