/*
 * Checks the pad of weapon and item buttons and the aim lines it lays over the sea. Most tests
 * call player() to give the pad a ship with chosen mounts, then touch buttons through the pad and
 * read what the fixture's controller recorded, such as fired mounts, smokes or repairs. What the
 * pad shows is refreshed by updateWeapons(), so a change to the ship is followed by that call
 * before visibility, counts or colours are checked. One button is selected at a time, and that
 * choice steers firing, long touches, taps on the sea and the aim lines.
 */
#include "battle/view/GuiWeaponPad.h"

#include "LogCapture.h"
#include "WeaponPadFixture.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/DeepPad.h"
#include "battle/view/UIWeaponButtonAAW.h"
#include "battle/view/UIWeaponButtonAircraft.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Vec2;

class GuiWeaponPadTest : public WeaponPadFixture {
protected:
    // The weapon classes of the column, bottom up as the box holds them.
    std::vector<int> column() const {
        // The depth control of a submarine sits in the same box and is reported as -1, so its
        // place in the order can be checked too. Other children are left out.
        std::vector<int> classes;
        for (engine::Node* child : pad()->getWeaponBox()->getChildren()) {
            if (auto* weapon = dynamic_cast<UIWeaponButton*>(child)) {
                classes.push_back(weapon->getWeaponClass());
            } else if (dynamic_cast<DeepPad*>(child)) {
                classes.push_back(-1);
            }
        }
        return classes;
    }

    // Lets the smoke's cooldown run to that share of its length after one use.
    static void coolSmoke(ComponentItemsControl* items, float fraction) {
        // Using smoke takes one from the stock and restarts the cooldown, so a ship given 3 has 2
        // left afterwards.
        items->useSmoke();
        items->update(ComponentItemsControl::kSmokeCooldownSeconds * fraction);
    }
};

TEST_F(GuiWeaponPadTest, TheColumnHoldsTheShipsClassesAndStartsOnTheMainWeapon) {
    // The mounts are listed out of column order on purpose: the main gun ends up last in the box,
    // which is the top, wherever it was mounted. Torpedoes count as class 3 on the destroyer but
    // as class 2 on the submarine. The minelayer has a button for its mines, yet nothing is
    // selected, hence 0.
    const struct {
        const char* name;
        int serial;
        std::vector<Mount> mounts;
        std::vector<int> column;
        int selected;
    } cases[] = {
        {"destroyer with guns and torpedoes", kDestroyer, {{kTorpedoes}, {kGun}}, {3, 1}, 1},
        {"destroyer with everything",
         kDestroyer,
         {{kGun}, {kHedgehog}, {kMines}, {kTorpedoes}, {kDualPurposeGun}},
         {9, 4, 3, 5, 1},
         1},
        {"submarine without guns", kSubmarine, {{kTorpedoes}, {kTorpedoes, kStern}}, {6, 2, -1}, 2},
        {"minelayer", kDestroyer, {{kMines}}, {4}, 0},
    };
    for (const auto& row : cases) {
        Ship* ship = player(row.serial, row.mounts);
        EXPECT_EQ(pad()->getShipID(), ship->getLocalID()) << row.name;
        EXPECT_TRUE(pad()->isVisible()) << row.name;
        EXPECT_EQ(column(), row.column) << row.name;
        EXPECT_EQ(pad()->getSelectedWeaponClass(), row.selected) << row.name;
        // Class 0 means no selection, so there is no button to compare.
        if (row.selected != 0) {
            EXPECT_EQ(pad()->getSelectedButton(), pad()->getWeaponButton(row.selected)) << row.name;
            EXPECT_TRUE(pad()->getSelectedButton()->getToggleState()) << row.name;
        }
        // There is one line per mount and not per button: two torpedo mounts give two lines, and
        // mines have one too, although it stays hidden.
        EXPECT_EQ(pad()->getTurretLines().size(), row.mounts.size()) << row.name;
    }
}

TEST_F(GuiWeaponPadTest, TheRowHoldsTheItemsAndTheBoxesStandAtTheWorkAreasCorners) {
    player(kDestroyer, {{kGun}});
    MenuLayoutBox* items = pad()->getItemBox();
    const std::vector<engine::Node*> row(items->getChildren().begin(), items->getChildren().end());
    EXPECT_EQ(row, (std::vector<engine::Node*>{pad()->getSmokeButton(), pad()->getRepairButton(),
                                               pad()->getFireworksButton()}));
    EXPECT_EQ(pad()->getSmokeButton()->getSoundPress(), "sounds/ui/UISE_009.ogg");
    EXPECT_EQ(pad()->getRepairButton()->getSoundPress(), "sounds/ui/UISE_010.ogg");
    const engine::Rect area = GameLogic::getScreenWorkArea();
    // The item row is pinned by its lower left corner and so grows to the right. The weapon column
    // is pinned by the middle of its bottom edge and grows upwards.
    EXPECT_EQ(items->getPosition(), Vec2(area.getMinX() + 280.0f, area.getMinY() + 20.0f));
    EXPECT_EQ(items->getAnchorPoint(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(pad()->getWeaponBox()->getPosition(), Vec2(area.getMaxX() - 60.0f, area.getMinY()));
    EXPECT_EQ(pad()->getWeaponBox()->getAnchorPoint(), Vec2(0.5f, 0.0f));
}

TEST_F(GuiWeaponPadTest, AClickOnTheSelectedButtonActsAndOnAnotherOnlySelectsIt) {
    Ship* ship = player(kBattleship, {{kGun}, {kHedgehog}});
    // Both weapons are aimed beforehand, so an empty list of shots after the first touch comes
    // from the selection rule and not from a mount that could not fire.
    aim(ship, WEAPON_CLASS_PRIMARY_GUN, Vec2(0, 300));
    aim(ship, WEAPON_CLASS_HEDGEHOG, Vec2(0, 200));
    UIWeaponButton* gun = button(WEAPON_CLASS_PRIMARY_GUN);
    UIWeaponButton* hedgehog = button(WEAPON_CLASS_HEDGEHOG);
    ASSERT_EQ(pad()->getSelectedButton(), gun);

    pad()->touchWeapon(hedgehog);
    EXPECT_TRUE(controller->turretFires.empty()) << "selecting fires nothing";
    EXPECT_EQ(pad()->getSelectedWeaponClass(), WEAPON_CLASS_HEDGEHOG);
    EXPECT_TRUE(hedgehog->getToggleState());
    EXPECT_FALSE(gun->getToggleState());

    pad()->touchWeapon(hedgehog);
    EXPECT_EQ(controller->turretFires, std::vector<int>{1}) << "the hedgehog is mount 1";

    // Going back to the gun is a selection again, so the list stays at {1}; only the next touch
    // adds mount 0.
    pad()->touchWeapon(gun);
    EXPECT_EQ(controller->turretFires, std::vector<int>{1});
    pad()->touchWeapon(gun);
    EXPECT_EQ(controller->turretFires, (std::vector<int>{1, 0}));

    // A tap on the sea reaches the selected button while it is shown.
    controller->aims.clear();
    pad()->setTargetPoint(Vec2(100, 300));
    EXPECT_EQ(controller->aims, std::vector<int>{WEAPON_CLASS_PRIMARY_GUN});
    // Hiding the button does not deselect it, but a tap must no longer reach it, so the count
    // stays at 1.
    gun->setVisible(false);
    pad()->setTargetPoint(Vec2(100, 300));
    EXPECT_EQ(controller->aims.size(), 1u);
}

TEST_F(GuiWeaponPadTest, ALongTouchActsOnlyOnTheSelectedButton) {
    player(kSubmarine, {{kTorpedoes}, {kTorpedoes, kStern}});
    Options* options = Options::GetInstance();
    UIWeaponButton* stern = button(WEAPON_CLASS_STERN_TORPEDO);
    // The submarine starts with its bow torpedoes selected, so this long touch hits an unselected
    // button and must leave the option alone. After a normal touch has selected the stern tubes,
    // the same gesture switches it.
    pad()->touchWeaponLong(stern);
    EXPECT_FALSE(options->GetOptionBool(Options::STORE_SS_SALVO_BACK_MODE));
    pad()->touchWeapon(stern);
    pad()->touchWeaponLong(stern);
    EXPECT_TRUE(options->GetOptionBool(Options::STORE_SS_SALVO_BACK_MODE));
}

TEST_F(GuiWeaponPadTest, SmokeNeedsACountAFullCooldownAndTheSurface) {
    Ship* ship = player(kDestroyer, {{kGun}});
    ComponentItemsControl* items = ship->getItemsControl();
    items->applyItems(3, 0);
    // Two smokes remain at this point, so the refusal at 99 % can only come from the cooldown. The
    // extra 1 % completes it and the next touch goes through.
    coolSmoke(items, 0.99f);
    ASSERT_EQ(items->getSmokes(), 2);
    pad()->touchSmoke();
    EXPECT_EQ(controller->smokes, 0) << "99 %";
    items->update(ComponentItemsControl::kSmokeCooldownSeconds * 0.01f);
    pad()->touchSmoke();
    EXPECT_EQ(controller->smokes, 1) << "100 %";

    // Without a controller nothing is sent and nothing breaks.
    controller.reset();
    pad()->touchSmoke();
    pad()->touchRepair();
}

TEST_F(GuiWeaponPadTest, RepairIsRefusedFromThreeQuartersOfTheHealth) {
    Ship* ship = player(kDestroyer, {{kGun}});
    // One repair is in stock, so the health alone decides. Exactly 75 % is still refused, and 70 %
    // is accepted.
    ship->getItemsControl()->applyItems(0, 1);
    ship->setHealth(ship->getTotalHealth() * 0.75f);
    pad()->touchRepair();
    EXPECT_EQ(controller->repairs, 0);
    ship->setHealth(ship->getTotalHealth() * 0.7f);
    pad()->touchRepair();
    EXPECT_EQ(controller->repairs, 1);
}

TEST_F(GuiWeaponPadTest, FireworksGoThroughTheControllerOrStraightToTheShip) {
    Ship* ship = player(kDestroyer, {{kGun}});
    pad()->touchFireworks();
    EXPECT_EQ(controller->fireworks, 1);
    controller.reset();
    pad()->touchFireworks();
    // A full cooldown reads 100, so a lower value shows that the ship has just used its fireworks
    // although no controller was there to pass the order on.
    EXPECT_LT(ship->getItemsControl()->getFireworksCoolDownPercentage(), 100.0f) << "fired by the ship itself";
}

TEST_F(GuiWeaponPadTest, ItemButtonsShowTheirCountsAndCooldowns) {
    Ship* ship = player(kDestroyer, {{kGun}});
    ComponentItemsControl* items = ship->getItemsControl();
    // The arguments are smokes and repairs in that order; with 0 repairs the button is hidden
    // rather than shown with a zero.
    items->applyItems(3, 0);
    pad()->updateWeapons();
    EXPECT_TRUE(pad()->getSmokeButton()->isVisible());
    EXPECT_FALSE(pad()->getRepairButton()->isVisible()) << "no repairs left";
    EXPECT_TRUE(pad()->getFireworksButton()->isVisible());
    EXPECT_EQ(pad()->getSmokeButton()->getLabelNumber(), 3);
    EXPECT_EQ(pad()->getSmokeButton()->getProgress()->getColor(), engine::Color3B(126, 255, 21));

    // One use leaves 2 smokes, and half the cooldown fills the ring to 50 %. The ring is yellow
    // while it fills and green once the item is ready.
    coolSmoke(items, 0.5f);
    pad()->updateWeapons();
    EXPECT_EQ(pad()->getSmokeButton()->getLabelNumber(), 2);
    EXPECT_EQ(pad()->getSmokeButton()->getProgress()->getColor(), engine::Color3B(255, 247, 21));
    EXPECT_NEAR(pad()->getSmokeButton()->getProgress()->getPercentage(), 50.0f, 1e-3f);

    // The tutorial keeps them hidden.
    pad()->setToolsEnabled(false);
    pad()->updateWeapons();
    EXPECT_FALSE(pad()->getSmokeButton()->isVisible());
    EXPECT_FALSE(pad()->getFireworksButton()->isVisible());
}

TEST_F(GuiWeaponPadTest, ASubmergedBoatShowsAndUsesNoItems) {
    Ship* boat = player(kSubmarine, {{kTorpedoes}});
    // Stock of both items is given so that the hidden buttons are explained by the depth and not
    // by empty counts. Touching them must be refused as well, since the handlers can be called
    // without a visible button.
    boat->getItemsControl()->applyItems(3, 3);
    boat->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    pad()->updateWeapons();
    for (ButtonSimple* item : {pad()->getSmokeButton(), pad()->getRepairButton(), pad()->getFireworksButton()}) {
        EXPECT_FALSE(item->isVisible());
    }
    pad()->touchSmoke();
    pad()->touchFireworks();
    EXPECT_EQ(controller->smokes, 0);
    EXPECT_EQ(controller->fireworks, 0);
}

TEST_F(GuiWeaponPadTest, AnOnlineRoyalBattleHasNoFireworks) {
    player(kDestroyer, {{kGun}});
    // The recording controller is dropped first so that the global instance is the server
    // controller created next; the cast confirms its type, which carries the battle type.
    controller.reset();
    GameLogic::getInstance()->createGameController(1);
    auto* server = dynamic_cast<GameControllerServer*>(GameController::_instance);
    ASSERT_NE(server, nullptr);
    server->onlineBattleType = GameControllerServer::kBattleTypeRoyal;
    pad()->updateWeapons();
    EXPECT_FALSE(pad()->getFireworksButton()->isVisible());
    // Showing the pad and its tool group again turns the item buttons back on, but the royal rule
    // still has to win for the fireworks.
    pad()->setVisible(true);
    pad()->showToolButtons(true);
    EXPECT_FALSE(pad()->getFireworksButton()->isVisible());
    EXPECT_TRUE(pad()->getSmokeButton()->isVisible());
}

TEST_F(GuiWeaponPadTest, AimLinesShowByTheShipsWayOfSteering) {
    // A battleship aims every tap: every line shows.
    player(kBattleship, {{kGun}, {kHedgehog}, {kMines}});
    pad()->updateWeapons();
    const std::vector<engine::Sprite*>& lines = pad()->getTurretLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]->isVisible());
    EXPECT_TRUE(lines[1]->isVisible());
    EXPECT_FALSE(lines[2]->isVisible()) << "mines have no line";
    EXPECT_EQ(lines[0]->getOpacity(), 205) << "the selected class";
    EXPECT_EQ(lines[1]->getOpacity(), 77);

    // A destroyer steers with its taps: the hedgehog line only while it is selected,
    // the gun line only while the guns have a target ship.
    Ship* ship = player(kDestroyer, {{kGun}, {kHedgehog}});
    pad()->updateWeapons();
    const std::vector<engine::Sprite*>& simple = pad()->getTurretLines();
    ASSERT_EQ(simple.size(), 2u);
    // The guns are the selected class here, yet their line stays hidden: for them only a target
    // ship counts.
    EXPECT_FALSE(simple[0]->isVisible());
    EXPECT_FALSE(simple[1]->isVisible());
    pad()->touchWeapon(button(WEAPON_CLASS_HEDGEHOG));
    pad()->updateWeapons();
    EXPECT_TRUE(simple[1]->isVisible());
    Ship* target = enemy(Vec2(0, 400));
    // The hedgehog is still selected, so the gun line appears because of the target and not
    // because of a selection.
    ship->getFireControl()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, target->getLocalID());
    pad()->updateWeapons();
    EXPECT_TRUE(simple[0]->isVisible());

    // Without simple movement every line shows again.
    Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, true);
    // The target is cleared and the selection moved to the guns, so neither reason from above
    // holds any more; the option alone brings up both lines.
    ship->getFireControl()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, -1);
    pad()->touchWeapon(button(WEAPON_CLASS_PRIMARY_GUN));
    pad()->updateWeapons();
    EXPECT_TRUE(simple[0]->isVisible());
    EXPECT_TRUE(simple[1]->isVisible());
}

TEST_F(GuiWeaponPadTest, AnAimLineRunsAlongTheMountsRangeAndTakesItsColour) {
    Ship* ship = player(kBattleship, {{kGun}});
    ComponentTurret* gun = ship->getFireControl()->getTurret(0);
    pad()->updateWeapons();
    engine::Sprite* line = pad()->getTurretLines()[0];
    EXPECT_EQ(line->getParent(), scene->camera ? line->getParent() : nullptr);
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0.0f, 0.5f));
    EXPECT_EQ(line->getColor(), engine::Color3B(120, 120, 120)) << "not aimed";
    // Both ends are projected before measuring, because the view squashes heights and a range has
    // a different length on screen in each direction. The anchor at the middle of the left edge
    // lets the line start at the mount and stretch away from it.
    const Vec2 a = scene->camera->worldToIsometry(gun->getWorldPosition());
    const Vec2 b =
        scene->camera->worldToIsometry(gun->getWorldPosition() + gun->getWorldDirection() * gun->getMaximumRange());
    EXPECT_NEAR(line->getPosition().distance(a), 0.0f, 1e-3f);
    EXPECT_NEAR(line->getTextureRect().size.width, (b - a).length(), 1e-3f);
    EXPECT_FLOAT_EQ(line->getTextureRect().size.height, 8.0f);

    aim(ship, WEAPON_CLASS_PRIMARY_GUN, Vec2(0, 300));
    pad()->updateWeapons();
    EXPECT_EQ(line->getColor(), engine::Color3B(77, 255, 77)) << "aimed, loaded, in range";
    // The fake shot starts the reload while the mount stays aimed, so yellow here means loading
    // and not a lost aim.
    gun->makeFireFake();
    pad()->updateWeapons();
    EXPECT_EQ(line->getColor(), engine::Color3B(180, 180, 80)) << "reloading";
}

TEST_F(GuiWeaponPadTest, TheOptionsSwitchesReachTheGunAndAntiAirButtons) {
    player(kDestroyer, {{kDualPurposeGun}});
    ASSERT_NE(button(WEAPON_CLASS_ANTI_AIR), nullptr);
    // No updateWeapons() follows these calls: the pad has to react to the option change itself,
    // and the controller is told about the anti-air mode exactly once.
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_GUN_MODE, true);
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_AAW_MODE, true);
    EXPECT_TRUE(pad()->isManualPrimaryGunMode());
    EXPECT_TRUE(pad()->isManualAAWMode());
    EXPECT_EQ(controller->aawManual, std::vector<bool>{true});

    // A new ship starts from the options.
    player(kDestroyer, {{kDualPurposeGun}});
    EXPECT_TRUE(pad()->isManualPrimaryGunMode());
    EXPECT_TRUE(pad()->isManualAAWMode());
}

TEST_F(GuiWeaponPadTest, WithoutAShipThePadHidesAndRebuildsWhenOneComes) {
    // player() has not been called, so the pad starts without a ship: the ID is -1, no class is
    // selected, and touches and taps must pass without effect.
    EXPECT_FALSE(pad()->isVisible());
    EXPECT_EQ(pad()->getShipID(), -1);
    EXPECT_EQ(pad()->getSelectedWeaponClass(), 0);
    pad()->touchSmoke();
    pad()->touchRepair();
    pad()->touchFireworks();
    pad()->setTargetPoint(Vec2(10, 10));
    EXPECT_EQ(controller->smokes + controller->repairs + controller->fireworks, 0);

    Ship* ship = scene->createShip(kDestroyer, 0, "Ajax", SpawnPoint(Vec2(), 0));
    arm(ship, kGun);
    // The ID is set directly, without the fixture's player(), so it is updateWeapons() that must
    // notice the new ship and build the buttons.
    scene->playerShipID = ship->getLocalID();
    pad()->updateWeapons();
    EXPECT_TRUE(pad()->isVisible());
    EXPECT_EQ(pad()->getShipID(), ship->getLocalID());
    EXPECT_EQ(pad()->getSelectedWeaponClass(), WEAPON_CLASS_PRIMARY_GUN);

    // The old lines leave the world with the rebuild.
    engine::Sprite* old = pad()->getTurretLines()[0];
    // A new ship makes the pad throw away its old lines, so this one is retained to stay readable
    // after it has been removed.
    old->retain();
    player(kDestroyer, {{kGun}});
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();

    // Without a ship the pad hides with its lines.
    scene->playerShipID = -1;
    // Losing the ship differs from changing it: the lines stay in the list and are only hidden, so
    // index 0 is still valid below.
    pad()->updateWeapons();
    EXPECT_FALSE(pad()->isVisible());
    EXPECT_EQ(pad()->getShipID(), -1);
    EXPECT_FALSE(pad()->getTurretLines()[0]->isVisible());

    pad()->setTransparent(true);
    EXPECT_EQ(pad()->getOpacity(), 50);
    pad()->setTransparent(false);
    EXPECT_EQ(pad()->getOpacity(), 255);
}

TEST_F(GuiWeaponPadTest, ACarrierGetsADeckSlotButtonPerSlotAndTheTutorialCanHideEachGroup) {
    Ship* carrier = player(kCarrier, {{kDualPurposeGun}});
    ASSERT_NE(carrier->getAircraftControl(), nullptr);
    const int slots = carrier->getAircraftControl()->getAircraftSlots();
    ASSERT_GT(slots, 0);
    // The buttons are held in slot order, so the index in this list equals the slot number, and
    // they stand in the same box as the weapon buttons.
    const std::vector<UIWeaponButtonAircraft*>& decks = pad()->getAircraftButtons();
    ASSERT_EQ(static_cast<int>(decks.size()), slots);
    for (int slot = 0; slot < slots; ++slot) {
        EXPECT_EQ(decks[static_cast<size_t>(slot)]->getSlot(), slot);
        EXPECT_EQ(decks[static_cast<size_t>(slot)]->getParent(), pad()->getWeaponBox());
        EXPECT_EQ(decks[static_cast<size_t>(slot)]->getSoundPress(), "sounds/ui/UISE_004.ogg");
    }
    EXPECT_EQ(pad()->getSelectedWeaponClass(), 0) << "a carrier's guns are secondary";
    // A first touch only selects, as with the guns, and the slot buttons share one weapon class.
    pad()->touchWeapon(decks[0]);
    EXPECT_EQ(pad()->getSelectedWeaponClass(), WEAPON_CLASS_AIRCRAFT);

    // The three groups are switched separately: aircraft, weapons and items. The anti-air button
    // belongs to the weapons, and fireworks go with the items.
    pad()->showAirButtons(false);
    pad()->showWeaponButtons(false);
    pad()->showToolButtons(false);
    EXPECT_FALSE(decks[0]->isVisible());
    EXPECT_FALSE(button(WEAPON_CLASS_ANTI_AIR)->isVisible());
    EXPECT_FALSE(pad()->getSmokeButton()->isVisible());
    EXPECT_FALSE(pad()->getFireworksButton()->isVisible());
    pad()->showAirButtons(true);
    pad()->showWeaponButtons(true);
    EXPECT_TRUE(decks[0]->isVisible());
    EXPECT_TRUE(button(WEAPON_CLASS_ANTI_AIR)->isVisible());
}

} // namespace
