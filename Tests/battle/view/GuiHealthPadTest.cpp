/*
 * Puts a ship on the health pad at chosen shares of its health and checks what the pad shows and
 * says. The fixture builds the pad over the running battle and makes one ship the player's, and
 * that ship's health drives each pad update. The tests then read the bar, the labels, or the
 * number of log lines left by voice warnings. The pad remembers what it has already said, so the
 * order of the health values within a test matters.
 */
#include "battle/view/GuiHealthPad.h"

#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Ship.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/VoiceManager.h"

#include <gtest/gtest.h>

namespace {

// The HUD's health pad over the player's destroyer (1001, 1000 hit points), with its
// bar frames present. A voice line without a file in the package leaves one
// "file '' not found" line, so the lines count the warnings spoken.
class GuiHealthPadTest : public RunningBattleFixture {
protected:
    static constexpr const char* kSpoken = "preloadSound() -> file '' not found";

    void SetUp() override {
        RunningBattleFixture::SetUp();
        for (const char* frame : {"ui_health_bar_back.png", "ui_health_bar.png", "ui_health_bar_indicator.png",
                                  "ui_health_bar_cover.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 200, 20)), frame);
        }
        pad = GuiHealthPad::create(scene);
        ASSERT_NE(pad, nullptr);
        ship = scene->createShip(1001, scene->playerTeam, "Acasta", SpawnPoint(engine::Vec2(300, 0), 0));
        scene->setPlayerShipID(ship->getLocalID());
        VoiceManager::getInstance()->setNation(1);
    }

    // The ship at `percent` of its health, one frame later.
    void showAt(float percent, float dt = kFrame) {
        // Works from the ship's total health: with 1000 hit points, 40 percent sets 400.
        ship->setHealth(ship->getTotalHealth() * percent / 100.0f);
        pad->update(dt);
    }

    GuiHealthPad* pad = nullptr;
    Ship* ship = nullptr;
};

TEST_F(GuiHealthPadTest, EachWarningSpeaksOnceWhenTheHealthCrossesItsLine) {
    // Lives for the whole test, so the expected counts are running totals, not warnings per step.
    LogCapture log;
    showAt(60.0f);
    EXPECT_EQ(log.count(kSpoken), 0u);
    showAt(40.0f);
    EXPECT_EQ(log.count(kSpoken), 1u) << "under half";
    showAt(35.0f);
    EXPECT_EQ(log.count(kSpoken), 1u) << "once";
    showAt(20.0f);
    EXPECT_EQ(log.count(kSpoken), 2u) << "under a quarter";
    showAt(15.0f);
    EXPECT_EQ(log.count(kSpoken), 2u);
    VoiceManager::getInstance()->update(2.0f);
    // 30 percent is above a quarter but still under half, so only the quarter warning is armed
    // again: the total becomes 3, not 4.
    showAt(30.0f);
    showAt(20.0f);
    EXPECT_EQ(log.count(kSpoken), 3u) << "healed above a quarter and down again";
}

TEST_F(GuiHealthPadTest, TheBarIsGreenYellowOrRedAndBlinksAtAQuarterAndBelow) {
    // 26 and 25 percent share the yellow and differ only in blinking, which pins the limit:
    // exactly a quarter already blinks.
    const struct {
        float percent;
        engine::Color3B bar;
        engine::Color3B label;
        bool blinks;
    } cases[] = {
        {75.0f, engine::Color3B(20, 255, 0), engine::Color3B(255, 255, 255), false},
        {26.0f, engine::Color3B(255, 255, 0), engine::Color3B(255, 255, 0), false},
        {25.0f, engine::Color3B(255, 255, 0), engine::Color3B(255, 255, 0), true},
        {10.0f, engine::Color3B(255, 20, 0), engine::Color3B(255, 20, 0), true},
    };
    engine::ProgressTimer* bar = pad->getHealthBar();
    ASSERT_NE(bar, nullptr);
    for (const auto& c : cases) {
        showAt(c.percent);
        EXPECT_EQ(bar->getColor(), c.bar) << c.percent;
        EXPECT_EQ(pad->getPercentLabel()->getColor(), c.label) << c.percent;
        EXPECT_NEAR(bar->getPercentage(), c.percent, 1e-3f) << c.percent;
        // One frame cannot show a blink, so the bar is watched for 40 frames against its
        // visibility at the start.
        bool flipped = false;
        const bool before = bar->isVisible();
        for (int frame = 0; frame < 40; ++frame) {
            showAt(c.percent);
            flipped = flipped || bar->isVisible() != before;
        }
        EXPECT_EQ(flipped, c.blinks) << c.percent;
        // Full health must also undo a blink that left the bar hidden, and it gives the next case
        // a visible bar to start from.
        showAt(100.0f);
        EXPECT_TRUE(bar->isVisible()) << "steady again above a quarter";
    }
}

TEST_F(GuiHealthPadTest, TheLabelsShowWholeHitPointsAndPercentAndTheNames) {
    VariantMap state = shipState(1001, 4, scene->playerTeam);
    state["totalHealth"] = Variant(1234500); // in hundredths
    ship->applyInitialState(state);
    ASSERT_FLOAT_EQ(ship->getTotalHealth(), 12345.0f);
    // Half of 12345 is 6172.5: exactly 50 percent, while the value label must drop the half point
    // and not show 6173.
    ship->setHealth(6172.5f);
    pad->update(kFrame);
    EXPECT_EQ(pad->getValueLabel()->getString(), "6172");
    EXPECT_EQ(pad->getPercentLabel()->getString(), "50");
    EXPECT_NE(pad->getShipNameLabel()->getString().find("'" + ship->getName() + "'"), std::string::npos);
}

} // namespace
