/*
 * Drives the anti-air gun button through the weapon pad and checks both ends of each action: what
 * the button shows and what the test controller recorded. Selecting goes through the pad, so the
 * handover from one weapon button to another is covered as well. The manual mode is switched by a
 * long touch, which has to reach the stored option, the button and the controller together.
 */
#include "battle/view/UIWeaponButtonAAW.h"

#include "../HudMessages.h"
#include "WeaponPadFixture.h"
#include "engine/Sprite.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class UIWeaponButtonAAWTest : public WeaponPadFixture {
protected:
    UIWeaponButtonAAW* aaw() const { return button<UIWeaponButtonAAW>(WEAPON_CLASS_ANTI_AIR); }
};

TEST_F(UIWeaponButtonAAWTest, SelectingTheButtonSwitchesTheGunsToAntiAirFire) {
    Ship* ship = player(kDestroyer, {{kDualPurposeGun}, {kDualPurposeGun}});
    ASSERT_NE(aaw(), nullptr);
    ASSERT_EQ(aaw()->getHeightLines().size(), 2u);
    EXPECT_EQ(aaw()->getAirMarkers().size(), 2u);
    EXPECT_EQ(aaw()->getSeaMarkers().size(), 2u);
    EXPECT_EQ(aaw()->getAirMarkers()[0]->getColor(), engine::Color3B(116, 255, 250));

    EXPECT_FALSE(aaw()->getHeightLines()[0]->isVisible()) << "not selected";
    EXPECT_FALSE(aaw()->getAirMarkers()[1]->isVisible());
    pad()->touchWeapon(aaw());
    // aawModes keeps the switches in order, so the whole history is compared: one true here, then
    // true and false once the primary guns are picked.
    EXPECT_EQ(controller->aawModes, std::vector<bool>{true});
    EXPECT_TRUE(ship->getFireControl()->isAAWMode());
    EXPECT_TRUE(aaw()->getHeightLines()[0]->isVisible());
    // No frame has run since the selection, so update is called by hand, with zero time, before
    // the look of the lines is read.
    aaw()->update(0.0f);
    for (engine::Sprite* line : aaw()->getHeightLines()) {
        EXPECT_EQ(line->getOpacity(), 180);
        EXPECT_EQ(line->getColor(), engine::Color3B(255, 255, 255));
        EXPECT_FLOAT_EQ(line->getTextureRect().size.height, 8.0f);
    }
    EXPECT_GT(aaw()->getAirMarkers()[0]->getPosition().y, aaw()->getSeaMarkers()[0]->getPosition().y)
        << "the burst height stands above the sea point";

    pad()->touchWeapon(button(WEAPON_CLASS_PRIMARY_GUN));
    EXPECT_EQ(controller->aawModes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(aaw()->getHeightLines()[0]->isVisible());
}

TEST_F(UIWeaponButtonAAWTest, OnlyManualAntiAirGunsAimAtTapsAndTheSwitchGoesToTheController) {
    player(kDestroyer, {{kDualPurposeGun}});
    pad()->touchWeapon(aaw());
    aaw()->setTargetPoint(Vec2(0, 300));
    EXPECT_TRUE(controller->aims.empty()) << "automatic";

    pad()->touchWeaponLong(aaw());
    EXPECT_TRUE(Options::GetInstance()->GetOptionBool(Options::STORE_MANUAL_AAW_MODE));
    EXPECT_TRUE(aaw()->isManualMode());
    EXPECT_FALSE(aaw()->getAutoMark()->isVisible());
    EXPECT_EQ(controller->aawManual, std::vector<bool>{true});
    const auto shown = hud_messages::screenMessages(hud());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "LS_SET_MANUAL_AAW_MODE");
    // This is the same tap that was ignored above. Only the mode has changed, so the single
    // recorded aim comes from the manual switch.
    aaw()->setTargetPoint(Vec2(0, 300));
    EXPECT_EQ(controller->aims, std::vector<int>{WEAPON_CLASS_ANTI_AIR});

    // Without a controller the switch is not taken and nothing is sent.
    controller.reset();
    aaw()->setManualAAWMode(false);
    EXPECT_TRUE(aaw()->isManualMode());
    // Moving the selection away and back must also work with no controller to tell about it; these
    // calls only have to return.
    pad()->touchWeapon(button(WEAPON_CLASS_PRIMARY_GUN));
    pad()->touchWeapon(aaw());
}

} // namespace
