/*
 * Checks two static functions of UIWeaponButton: the factory that turns a weapon class into a
 * button, and the question whether a ship moves by simple taps. The factory is judged by the
 * dynamic type of its result, with a table that pairs each weapon class with a type check. The
 * second test runs over ship serials first and then sets the option that overrules them.
 */
#include "battle/view/UIWeaponButton.h"

#include "WeaponPadFixture.h"
#include "battle/view/UIWeaponButtonAAW.h"
#include "battle/view/UIWeaponButtonAirStrike.h"
#include "battle/view/UIWeaponButtonAircraft.h"
#include "battle/view/UIWeaponButtonNuclear.h"
#include "battle/view/UIWeaponButtonPrimaryGun.h"
#include "battle/view/UIWeaponButtonPrimaryTorpedo.h"
#include "battle/view/UIWeaponButtonRestore.h"
#include "battle/view/UIWeaponButtonSecondaryHedgeHog.h"
#include "battle/view/UIWeaponButtonSecondaryMine.h"
#include "battle/view/UIWeaponButtonSecondaryTorpedo.h"
#include "battle/view/UIWeaponButtonSecondaryTorpedoBack.h"
#include "engine/ProgressTimer.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

class UIWeaponButtonTest : public WeaponPadFixture {};

// A dynamic_cast also accepts types derived from T. Each instance has the same signature, so the
// table below can hold them as plain function pointers.
template <typename T> bool is(const UIWeaponButton* button) { return dynamic_cast<const T*>(button) != nullptr; }

TEST_F(UIWeaponButtonTest, TheFactoryMakesTheButtonOfEachClassAndNoneForTheOthers) {
    player(kDestroyer, {{kGun}});
    const struct {
        int weaponClass;
        bool (*kind)(const UIWeaponButton*);
    } cases[] = {
        {WEAPON_CLASS_PRIMARY_GUN, is<UIWeaponButtonPrimaryGun>},
        {WEAPON_CLASS_PRIMARY_TORPEDO, is<UIWeaponButtonPrimaryTorpedo>},
        {WEAPON_CLASS_SECONDARY_TORPEDO, is<UIWeaponButtonSecondaryTorpedo>},
        {WEAPON_CLASS_MINE, is<UIWeaponButtonSecondaryMine>},
        {WEAPON_CLASS_HEDGEHOG, is<UIWeaponButtonSecondaryHedgeHog>},
        {WEAPON_CLASS_STERN_TORPEDO, is<UIWeaponButtonSecondaryTorpedoBack>},
        {WEAPON_CLASS_AIRCRAFT, is<UIWeaponButtonAircraft>},
        {WEAPON_CLASS_ANTI_AIR, is<UIWeaponButtonAAW>},
        {WEAPON_CLASS_RESTORE, is<UIWeaponButtonRestore>},
        {WEAPON_CLASS_AIR_STRIKE, is<UIWeaponButtonAirStrike>},
        {WEAPON_CLASS_NUCLEAR, is<UIWeaponButtonNuclear>},
    };
    for (const auto& row : cases) {
        UIWeaponButton* button = UIWeaponButton::create(scene, static_cast<EWeaponClass>(row.weaponClass));
        // The lines below dereference the button, so a null result has to end the test here.
        ASSERT_NE(button, nullptr) << row.weaponClass;
        EXPECT_TRUE(row.kind(button)) << row.weaponClass;
        EXPECT_EQ(button->getWeaponClass(), row.weaponClass);
        EXPECT_FALSE(button->toggleOnTouch) << "the pad alone selects";
        EXPECT_FALSE(button->getToggleState());
        ASSERT_NE(button->getProgressBar(), nullptr);
        EXPECT_EQ(button->getProgressBar()->getType(), engine::ProgressTimer::Type::RADIAL);
        EXPECT_FLOAT_EQ(button->getProgressBar()->getPercentage(), 100.0f);
    }
    // These numbers have no row in the table above. The cast lets them reach the factory, which
    // answers null instead of some default button.
    for (int weaponClass : {0, 7, 13, -1, 99}) {
        EXPECT_EQ(UIWeaponButton::create(scene, static_cast<EWeaponClass>(weaponClass)), nullptr) << weaponClass;
    }
}

TEST_F(UIWeaponButtonTest, OnlyBattleshipsAndCarriersAimEveryTapUnlessSimpleMovementIsOff) {
    const struct {
        int serial;
        bool simple;
    } cases[] = {{kDestroyer, true}, {kSubmarine, true}, {kBattleship, false}, {kCarrier, false}};
    for (const auto& row : cases) {
        Ship* ship = scene->createShip(row.serial, 0, "Ajax", SpawnPoint(engine::Vec2(), 0));
        EXPECT_EQ(UIWeaponButton::isSimpleMove(ship), row.simple) << row.serial;
    }
    // The option outranks the ship type: a destroyer gave true in the table and gives false now.
    // It is set after the loop, whose rows rely on simple movement still being on.
    Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, true);
    EXPECT_FALSE(UIWeaponButton::isSimpleMove(scene->createShip(kDestroyer, 0, "Ajax", SpawnPoint())));
}

} // namespace
