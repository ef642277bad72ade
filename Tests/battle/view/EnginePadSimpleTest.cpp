/*
 * Drives the four-notch engine dial by taps, swipes, long presses and the ship's own limits, and
 * checks the state, the dial angle and the power sent. The notches run from reverse through stop
 * and full speed to over speed, and a new pad starts at stop. A touch changes the state at once,
 * but the power goes to the controller only when the dial has finished turning, about half a
 * second later. In each frame the pad also compares its state with the ship's heat and contacts
 * and may correct it.
 */
#include "battle/view/EnginePadSimple.h"

#include "PadFixture.h"
#include "battle/view/UIArcSprite.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using State = EnginePadSimple::EngineState;

class EnginePadSimpleTest : public PadFixture {
protected:
    void SetUp() override {
        PadFixture::SetUp();
        ship = makePlayer(kDestroyer);
        pad = show(EnginePadSimple::create(scene));
        ASSERT_NE(pad, nullptr);
        // The touch area is set by hand, so the coordinates in the tests do not depend on the size
        // of the artwork. Each pad a test creates for itself needs the same setting before it is
        // touched.
        pad->touchHalfSize = 80.0f;
        frame(0.1f);
    }

    void tap(const Vec2& at = Vec2(10, 10)) {
        engine::Touch* touch = touchAt(pad, at);
        ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
        pad->onTouchEnded(touch, nullptr);
    }
    // Lets the dial turn and the power go out.
    void settle() { frames(0.6f); }

    Ship* ship = nullptr;
    EnginePadSimple* pad = nullptr;
};

TEST_F(EnginePadSimpleTest, TheTableGivesDialAndLabelAnglesPowerAndName) {
    struct Row {
        int state;
        float dial;
        float label;
        int power;
        const char* name;
    };
    // The dial turns 50 degrees per notch with full speed at zero, and the label stands 25 degrees
    // further on: state 3 gives 50 and 75. States outside 0 to 3 give zeros and a placeholder name
    // instead of failing.
    const Row rows[] = {{0, -100, -75, -50, "LS_UI_ENGINE_REVERSE"},
                        {1, -50, -25, 0, "LS_UI_ENGINE_STOP"},
                        {2, 0, 25, 100, "LS_UI_ENGINE_FULL_SPEED"},
                        {3, 50, 75, 150, "LS_UI_ENGINE_OVER_SPEED"},
                        {4, 0, 0, 0, "UNKNOWN"},
                        {-1, 0, 0, 0, "UNKNOWN"}};
    for (const Row& r : rows) {
        EXPECT_EQ(EnginePadSimple::getHandleAngleFromState(r.state), r.dial) << r.state;
        EXPECT_EQ(EnginePadSimple::getTextAngleFromState(r.state), r.label) << r.state;
        EXPECT_EQ(EnginePadSimple::getStatePower(r.state), r.power) << r.state;
        EXPECT_EQ(EnginePadSimple::getStateName(r.state), r.name) << r.state;
    }
    EXPECT_EQ(pad->getState(), State::ENGINE_STOP);
    EXPECT_EQ(pad->getDial()->getRotation(), -50.0f);
}

TEST_F(EnginePadSimpleTest, TapsStepStopFullOverFullAndThePowerFollowsTheDial) {
    const struct {
        State after;
        int power;
        float dial;
    } steps[] = {
        {State::ENGINE_FULL_SPEED, 100, 0}, {State::ENGINE_OVER_SPEED, 150, 50}, {State::ENGINE_FULL_SPEED, 100, 0}};
    for (const auto& step : steps) {
        tap();
        EXPECT_EQ(pad->getState(), step.after) << "the state changes at once";
        // Counted after the tap, so a power sent too early, during the 0.45 s, would show as a
        // change.
        const size_t sent = controller->powers.size();
        frames(0.45f);
        EXPECT_EQ(controller->powers.size(), sent) << "the power waits for the dial";
        frames(0.1f);
        ASSERT_EQ(controller->powers.size(), sent + 1);
        EXPECT_EQ(controller->powers.back(), step.power);
        EXPECT_NEAR(pad->getDial()->getRotation(), step.dial, 1e-3f);
    }
}

TEST_F(EnginePadSimpleTest, ABlockedShipTapsFromStopToReverseUnlessBlockedAstern) {
    struct Case {
        bool ahead;
        int flags;
        State expected;
    } cases[] = {{true, 0x4, State::ENGINE_REVERSE}, {false, 0x8, State::ENGINE_FULL_SPEED}};
    for (const Case& c : cases) {
        // Contact ahead sets flag 0x4 and contact astern 0x8. From stop a tap normally goes to
        // full speed; only the contact ahead turns it to reverse.
        Ship* other = block(ship, c.ahead);
        ASSERT_EQ(ship->getContactFlags(), c.flags);
        EnginePadSimple* fresh = show(EnginePadSimple::create(scene));
        fresh->touchHalfSize = 80.0f;
        // Updates the new pad alone, so that it has seen the ship's contact before the tap.
        fresh->update(0.1f);
        engine::Touch* touch = touchAt(fresh, Vec2());
        ASSERT_TRUE(fresh->onTouchBegan(touch, nullptr));
        fresh->onTouchEnded(touch, nullptr);
        EXPECT_EQ(fresh->getState(), c.expected) << c.flags;
        fresh->removeFromParent();
        // Undoes the contact for the next case: the other ship goes far away, this one loses speed
        // and power, and a position update works out the contacts again. Otherwise the next case
        // would not start with its own flag alone.
        other->setWorldPosition(engine::Vec2(5000, 5000));
        syncShip(ship, VariantMap{{"speed", Variant(0)}, {"power", Variant(0)}});
        ship->updatePosition(0.1f);
        ASSERT_EQ(ship->getContactFlags(), 0);
    }
}

TEST_F(EnginePadSimpleTest, ASwipeOf20MovesANotchAndAShorterOneIsATapAtLift) {
    tap();
    settle();
    ASSERT_EQ(pad->getState(), State::ENGINE_FULL_SPEED);
    engine::Touch* touch = touchAt(pad, Vec2(0, -30));
    ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
    // From -30 to -5 is 25 units up, more than the 20 a notch needs. The next move brings the
    // total to 70 and still changes nothing, because a touch gives one notch at most.
    moveTo(pad, touch, Vec2(0, -5));
    pad->onTouchMoved(touch, nullptr);
    EXPECT_EQ(pad->getState(), State::ENGINE_STOP) << "up by 25: a notch towards reverse";
    moveTo(pad, touch, Vec2(0, 40));
    pad->onTouchMoved(touch, nullptr);
    EXPECT_EQ(pad->getState(), State::ENGINE_STOP) << "one notch per touch";
    pad->onTouchEnded(touch, nullptr);
    EXPECT_EQ(pad->getState(), State::ENGINE_STOP) << "a swipe is no tap";
    settle();

    touch = touchAt(pad, Vec2(0, 30));
    ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
    moveTo(pad, touch, Vec2(0, 11));
    pad->onTouchMoved(touch, nullptr);
    EXPECT_EQ(pad->getState(), State::ENGINE_STOP) << "19 units move nothing";
    // The short pull left the touch unused, so the lift steps from stop to full speed as a tap
    // does.
    pad->onTouchEnded(touch, nullptr);
    EXPECT_EQ(pad->getState(), State::ENGINE_FULL_SPEED) << "and count as a tap at lift";

    touch = touchAt(pad, Vec2(0, 30));
    ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
    // No settling is needed first: the state already changed at the lift, so 25 units down lead
    // from full speed to over speed while the dial may still be turning.
    moveTo(pad, touch, Vec2(0, 5));
    pad->onTouchMoved(touch, nullptr);
    EXPECT_EQ(pad->getState(), State::ENGINE_OVER_SPEED) << "pulled down: more speed";
    pad->onTouchEnded(touch, nullptr);
}

TEST_F(EnginePadSimpleTest, HoldingASecondStopsOrReversesFromStop) {
    struct Case {
        // The two rows cover both results of a long press: from stop it goes to reverse, from full
        // speed it goes to stop.
        bool startAtFull;
        State expected;
    } cases[] = {{false, State::ENGINE_REVERSE}, {true, State::ENGINE_STOP}};
    for (const Case& c : cases) {
        EnginePadSimple* fresh = show(EnginePadSimple::create(scene));
        fresh->touchHalfSize = 80.0f;
        frame(0.1f);
        if (c.startAtFull) {
            fresh->setNewState(State::ENGINE_FULL_SPEED);
            settle();
        }
        engine::Touch* touch = touchAt(fresh, Vec2());
        ASSERT_TRUE(fresh->onTouchBegan(touch, nullptr));
        frames(0.95f);
        EXPECT_NE(fresh->getState(), c.expected) << "not yet at 0.95 s";
        // Together with the first wait this makes 1.2 s, so the long press fires somewhere between
        // 0.95 s and here, before the finger lifts.
        frames(0.25f);
        EXPECT_EQ(fresh->getState(), c.expected) << "held 1.2 s";
        fresh->onTouchEnded(touch, nullptr);
        EXPECT_EQ(fresh->getState(), c.expected) << "the lift after a long press is no tap";
        fresh->removeFromParent();
    }
}

TEST_F(EnginePadSimpleTest, TheTouchSquareIsStrictAndOnlyAVisiblePadTakesTouches) {
    // The square is centred on the pad's origin and its edge does not belong to it: 80 is refused
    // on either axis, while 79.9 on both is accepted, which a circle of that radius would refuse.
    EXPECT_FALSE(pad->onTouchBegan(touchAt(pad, Vec2(80, 0)), nullptr));
    EXPECT_FALSE(pad->onTouchBegan(touchAt(pad, Vec2(0, -80)), nullptr));
    EXPECT_TRUE(pad->onTouchBegan(touchAt(pad, Vec2(79.9f, -79.9f)), nullptr));
    // Ends the accepted touch, so that a finger still held down is not the reason for the refusal
    // below.
    pad->onTouchCancelled(nullptr, nullptr);
    pad->setVisible(false);
    EXPECT_FALSE(pad->onTouchBegan(touchAt(pad, Vec2()), nullptr));
    // The hit test accepts even a far point; the square and the visibility are checked in
    // onTouchBegan.
    EXPECT_TRUE(pad->hitTest(Vec2(5000, 5000))) << "the pad tests touches itself";
}

TEST_F(EnginePadSimpleTest, TheShipsLimitsOverrideTheDialEachFrame) {
    pad->setNewState(State::ENGINE_OVER_SPEED);
    overheat(ship);
    ASSERT_TRUE(ship->isOverheated());
    frame(0.05f);
    EXPECT_EQ(pad->getState(), State::ENGINE_FULL_SPEED) << "an overheated engine falls back to full speed";

    Ship* other = block(ship, true);
    frame(0.05f);
    EXPECT_EQ(pad->getState(), State::ENGINE_STOP) << "a ship ahead stops";
    pad->setNewState(State::ENGINE_REVERSE);
    frame(0.05f);
    EXPECT_EQ(pad->getState(), State::ENGINE_REVERSE) << "but reverse may go on";

    // The first ship has to go before another is placed astern, because the assertion below wants
    // the astern flag alone.
    other->setWorldPosition(engine::Vec2(5000, 5000));
    block(ship, false);
    ASSERT_EQ(ship->getContactFlags(), 0x8);
    frame(0.05f);
    EXPECT_EQ(pad->getState(), State::ENGINE_STOP) << "a ship astern stops reverse";
    // Contact astern limits reverse only, so full speed survives the next frame.
    pad->setNewState(State::ENGINE_FULL_SPEED);
    frame(0.05f);
    EXPECT_EQ(pad->getState(), State::ENGINE_FULL_SPEED) << "and leaves full speed ahead";
}

TEST_F(EnginePadSimpleTest, TheOverheatArcShowsTheReserveAndTheSpeedLabelItsWholeKnots) {
    pad->updateOverheat(0.5f, false);
    // The whole arc is 50 degrees, so a reserve of 0.5 gives 25, in radians and with a negative
    // direction. The second argument turns the colour from green to red.
    EXPECT_NEAR(pad->getOverheatArc()->getLength(), -25.0f * 0.017453292f, 1e-6f);
    EXPECT_EQ(pad->getOverheatArc()->getArcColor(), engine::Color4F(0, 1, 0, 0.3f));
    pad->updateOverheat(3.0f, true);
    EXPECT_NEAR(pad->getOverheatArc()->getLength(), -50.0f * 0.017453292f, 1e-6f) << "clamped to the whole arc";
    EXPECT_EQ(pad->getOverheatArc()->getArcColor(), engine::Color4F(1, 0, 0, 0.3f));
    pad->updateOverheat(-1.0f, true);
    // A reserve below zero draws no shape at all, rather than an arc in the other direction.
    EXPECT_TRUE(pad->getOverheatArc()->getDrawNode()->getShapes().empty());

    EXPECT_EQ(pad->getSpeedLabel()->getString(), "0");
    syncShip(ship, VariantMap{{"speed", Variant(12500)}});
    frame(0.05f);
    // 12500 stands for 12.5 here, and the label goes up to 13 instead of cutting it to 12.
    EXPECT_EQ(pad->getSpeedLabel()->getString(), "13");
}

} // namespace
