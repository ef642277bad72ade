/*
 * Checks the row of buff icons shown for the player's ship. The fixture registers two icon frames,
 * adds the pad to the scene and makes a ship the player's. On update() the pad matches its icons,
 * kept by buff ID, to the buffs of that ship. An icon whose buff has ended leaves this map at once
 * but stays a child of the pad until it has faded, while hiding the pad or losing the ship removes
 * icons without a fade.
 */
#include "battle/view/GuiBuffPad.h"

#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/view/GuiBuff.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipBuff.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

namespace {

// The buff pad over the player's destroyer, with the icons of buffs 13 (positive,
// 30 s) and 18 (negative, 20 s) present; buff 19's icon is missing.
class GuiBuffPadTest : public RunningBattleFixture {
protected:
    void SetUp() override {
        RunningBattleFixture::SetUp();
        for (const char* frame : {"buff_speed.png", "buff_fire.png"}) {
            // The frames have no texture, as the tests look at nodes and not at pixels.
            // buff_odd.png is left out on purpose for the missing-icon case.
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 32, 32)), frame);
        }
        pad = GuiBuffPad::create(scene);
        ASSERT_NE(pad, nullptr);
        scene->addChild(pad);
        ship = scene->createShip(1001, scene->playerTeam, "Acasta", SpawnPoint(engine::Vec2(300, 0), 0));
        scene->setPlayerShipID(ship->getLocalID());
    }

    GuiBuffPad* pad = nullptr;
    Ship* ship = nullptr;
};

TEST_F(GuiBuffPadTest, AnIconPerBuffCountsDownAndFadesOutOnceTheBuffEnds) {
    ShipBuff* speed = ship->createBuff(13);
    ASSERT_NE(speed, nullptr);
    pad->update(kFrame);
    ASSERT_EQ(pad->getBuffs().size(), 1u);
    GuiBuff* icon = pad->getBuffs().at(13);
    // The cast drops the fraction, so 29.97 s left shows as 29.
    const int left = static_cast<int>(speed->getDuration() - speed->getElapsed());
    EXPECT_EQ(icon->getSeconds(), left);
    EXPECT_EQ(icon->getSecondsLabel()->getString(), Helper::SecondsToTimeString(left));
    EXPECT_EQ(icon->getColor(), engine::Color3B(255, 255, 255)) << "a positive buff keeps its colours";
    // Asking again for a known ID returns the existing icon, so repeated updates do not pile up
    // duplicates.
    EXPECT_EQ(pad->getOrCreateBuff(13), icon) << "one icon per buff";

    // The pad lets go of the icon at the end of the fade, and this reference keeps it readable for
    // the last check.
    icon->retain();
    ship->deleteBuff(13);
    pad->update(kFrame);
    EXPECT_TRUE(pad->getBuffs().empty());
    EXPECT_EQ(icon->getParent(), pad) << "it fades out first";
    // After 0.5 s the fade must still be running and after 1.1 s it must be over.
    step(0.5f);
    EXPECT_GT(icon->getOpacity(), 0);
    step(0.6f);
    EXPECT_EQ(icon->getParent(), nullptr);
    icon->release();
}

TEST_F(GuiBuffPadTest, ANegativeBuffIsRedAndABuffWithoutIconOrRowHasNone) {
    GuiBuff* fire = pad->getOrCreateBuff(18);
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->isPositive());
    EXPECT_EQ(fire->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(fire->getSeconds(), 20) << "the table's duration";
    // Negative time is held at zero, so the countdown cannot run below it.
    fire->setSeconds(-5);
    EXPECT_EQ(fire->getSeconds(), 0);

    LogCapture log;
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [buff_odd.png]");
    EXPECT_EQ(GuiBuff::create(19), nullptr) << "its icon frame is missing";
    EXPECT_EQ(GuiBuff::create(4242), nullptr) << "no row";
}

TEST_F(GuiBuffPadTest, AHiddenPadOrOneWithoutAShipHoldsNoIcons) {
    ship->createBuff(13);
    pad->update(kFrame);
    ASSERT_EQ(pad->getBuffs().size(), 1u);
    // Hiding takes effect at the next update. The children are checked too, because a fading icon
    // would still be among them.
    pad->setVisible(false);
    pad->update(kFrame);
    EXPECT_TRUE(pad->getBuffs().empty());
    EXPECT_TRUE(pad->getChildren().empty());
    pad->setVisible(true);
    pad->update(kFrame);
    ASSERT_EQ(pad->getBuffs().size(), 1u);
    // -1 names no ship, so the visible pad has no buffs to show.
    scene->setPlayerShipID(-1);
    pad->update(kFrame);
    EXPECT_TRUE(pad->getBuffs().empty());
}

} // namespace
