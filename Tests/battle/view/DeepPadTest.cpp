/*
 * Drives the dive pad of a submarine by touches and by simulated time, and checks the state it
 * shows, the commands it sends and its gauges. A touch or setNewState starts the needle turning;
 * the pad takes the new state, and sends a command if the boat may dive, only when the needle
 * stops about half a second later. Commands are recorded by the controller as 0 for surfacing, 1
 * for diving and 2 for an emergency dive. The boat does not move by itself in response, so tests
 * that need its depth or oxygen set them directly.
 */
#include "battle/view/DeepPad.h"

#include "PadFixture.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/UISectorSprite.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/MenuBubbleText.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using State = DeepPad::State;

class DeepPadTest : public PadFixture {
protected:
    void SetUp() override {
        PadFixture::SetUp();
        boat = makePlayer(kSubmarine);
        ASSERT_TRUE(boat->isSubmarine());
        ASSERT_GT(boat->getDiveTime(), 0.0f);
        pad = show(DeepPad::create(scene));
        ASSERT_NE(pad, nullptr);
        // The player's boat has to exist before this first frame, in which the pad can read it.
        frame(0.05f);
    }

    engine::Touch* press() {
        engine::Touch* touch = touchAt(pad, centre());
        EXPECT_TRUE(pad->onTouchBegan(touch, nullptr));
        return touch;
    }
    // Press and lift happen with no frame between them, so no hold time builds up and the long
    // press cannot start.
    void tap() { pad->onTouchEnded(press(), nullptr); }
    Vec2 centre() const { return Vec2(pad->getContentSize().width / 2.0f, pad->getContentSize().height / 2.0f); }
    void setOxygen(float fraction) {
        // The ship takes oxygen as a whole number of hundredths of its dive time. With a dive time
        // of 60, a fraction of 0.5 is sent as 3000.
        syncShip(boat, VariantMap{{"oxygen", Variant(static_cast<int>(fraction * boat->getDiveTime() * 100.0f))}});
    }

    Ship* boat = nullptr;
    DeepPad* pad = nullptr;
};

TEST_F(DeepPadTest, ATapDivesWhenTheNeedleHasTurnedAndASecondTapSurfaces) {
    tap();
    EXPECT_EQ(pad->getState(), State::STATE_SURFACED) << "the state waits for the needle";
    frames(0.45f);
    EXPECT_TRUE(controller->submarineStates.empty());
    // The two waits, 0.45 s and then 0.55 s in all, enclose the moment at which the needle stops.
    frames(0.1f);
    EXPECT_EQ(pad->getState(), State::STATE_SUBMERGED);
    EXPECT_EQ(controller->submarineStates, std::vector<int>{1});
    EXPECT_NEAR(pad->getStateNeedle()->getRotation(), -48.0f, 1e-3f);
    tap();
    frames(0.55f);
    EXPECT_EQ(pad->getState(), State::STATE_SURFACED);
    EXPECT_EQ(controller->submarineStates, (std::vector<int>{1, 0}));
}

TEST_F(DeepPadTest, HoldingASecondDivesAtOnceAndTheLiftIsNoTap) {
    engine::Touch* touch = press();
    frames(0.95f);
    EXPECT_EQ(pad->getState(), State::STATE_SURFACED);
    // This brings the hold to 1.05 s, past the one-second limit. The next wait gives the needle
    // time to reach the emergency mark.
    frames(0.1f);
    frames(0.55f);
    EXPECT_EQ(pad->getState(), State::STATE_EMERGENCY_DIVE) << "the finger still on the pad";
    EXPECT_EQ(controller->submarineStates, std::vector<int>{2});
    EXPECT_NEAR(pad->getStateNeedle()->getRotation(), -180.0f, 1e-3f);
    pad->onTouchEnded(touch, nullptr);
    frames(0.6f);
    EXPECT_EQ(pad->getState(), State::STATE_EMERGENCY_DIVE);
    EXPECT_EQ(controller->submarineStates, std::vector<int>{2}) << "no tap after the long press";

    // A finger that leaves the dial cancels the press.
    touch = press();
    // A shift of 80 takes the finger off the dial, so neither the 1.2 s hold nor the lift adds a
    // command.
    moveTo(pad, touch, centre() + Vec2(80, 0));
    pad->onTouchMoved(touch, nullptr);
    frames(1.2f);
    pad->onTouchEnded(touch, nullptr);
    frames(0.6f);
    EXPECT_EQ(controller->submarineStates, std::vector<int>{2});
}

TEST_F(DeepPadTest, ABoatThatCannotDiveBouncesBackAndSendsNothing) {
    setOxygen(0.05f);
    ASSERT_FALSE(boat->isCanSubmarineDive());
    // Setting the state directly goes round the check made on a tap. That is how the test gets the
    // needle to turn although the boat has too little oxygen.
    pad->setNewState(State::STATE_SUBMERGED);
    frames(0.55f);
    EXPECT_EQ(pad->getState(), State::STATE_SUBMERGED) << "taken when the needle stopped";
    // The needle needs a second full turn to come back, and the state stays submerged until it
    // arrives.
    frames(0.55f);
    EXPECT_EQ(pad->getState(), State::STATE_SURFACED) << "and bounced back";
    EXPECT_NEAR(pad->getStateNeedle()->getRotation(), 0.0f, 1e-3f);
    EXPECT_TRUE(controller->submarineStates.empty());
    tap();
    frames(0.6f);
    EXPECT_TRUE(controller->submarineStates.empty()) << "a tap does not even try";
}

TEST_F(DeepPadTest, TheDepthNeedleFollowsTheDepthInTwoSlopes) {
    const struct {
        float depth;
        float rotation;
    } rows[] = {{0, 0}, {10, -40}, {15, -60}, {25, -80}, {50, -130}};
    for (const auto& row : rows) {
        pad->updateDepth(row.depth);
        EXPECT_EQ(pad->getDepthNeedle()->getRotation(), row.rotation) << row.depth;
    }
}

TEST_F(DeepPadTest, LowOxygenTurnsTheGaugeRedAndRaisesTheHudsAlert) {
    ASSERT_NE(scene->guiLayer, nullptr);
    engine::Label* alert = scene->guiLayer->getAlertLabel(GUI_ALERT_OXYGEN);
    setOxygen(0.5f);
    frame(0.05f);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(pad->getOxygenLabel()->getString(), "50");
    EXPECT_EQ(pad->getOxygenLabel()->getColor(), engine::Color3B(0, 0, 0));
    // Half the oxygen draws a sector of 90 degrees; the factor turns degrees into radians, and the
    // minus sign gives the direction.
    EXPECT_NEAR(pad->getOxygenSector()->getLength(), -90.0f * 0.017453292f, 1e-5f);
    setOxygen(0.09f);
    frame(0.05f);
    EXPECT_EQ(pad->getOxygenLabel()->getString(), "9");
    EXPECT_EQ(pad->getOxygenLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(pad->getOxygenSector()->getSectorColor(), engine::Color4F(1, 0, 0, 0.3f));
    EXPECT_TRUE(alert->isVisible());
}

TEST_F(DeepPadTest, TheCountdownBubbleShowsSecondsAndHundredthsWhileItRuns) {
    EXPECT_FALSE(pad->getTimerBubble()->isVisible());
    pad->setNewState(State::STATE_SUBMERGED);
    frames(0.6f);
    ASSERT_EQ(pad->getState(), State::STATE_SUBMERGED);
    // Let the boat dive and surface again: surfacing starts the cool-down.
    boat->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    frame(0.05f);
    boat->setSubmarineState(SUBMARINE_SURFACED);
    // Steps the boat alone until it is up, for two seconds at most, so the pad sees the change
    // only in the next frame.
    for (int i = 0; i < 20 && boat->getDepth() > 0.0f; ++i) {
        boat->updateSubmarine(0.1f);
    }
    ASSERT_GT(boat->getSurfaceCooldown(), 0.0f);
    frame(0.05f);
    EXPECT_TRUE(pad->getTimerBubble()->isVisible());
    char expected[16];
    // Read after the frame, so the text is compared with the same cool-down the pad has just
    // shown.
    const float c = boat->getSurfaceCooldown();
    // The precision of 2 keeps a leading zero: 7.0625 gives "7,06", not "7,6".
    std::snprintf(expected, sizeof(expected), "%d,%2.2d", static_cast<int>(c), static_cast<int>(c * 100.0f) % 100);
    EXPECT_EQ(pad->getTimerBubble()->getText(), expected);
    EXPECT_EQ(pad->getState(), State::STATE_SURFACED) << "the pad followed the boat up without a command";
    EXPECT_EQ(controller->submarineStates, std::vector<int>{1});
}

TEST_F(DeepPadTest, OnlyASubmarineShowsThePad) {
    EXPECT_TRUE(pad->isVisible());
    makePlayer(kDestroyer);
    // The pad looks at the player's ship in each frame, so it hides only after this one.
    frame(0.05f);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_FALSE(pad->onTouchBegan(touchAt(pad, centre()), nullptr));
}

} // namespace
