/*
 * Checks the bar at the top of the HUD: the battle countdown, the capture and safe zone timers
 * that compete with it for the same place, the capture banner, and the panel counting ships by
 * class. The tests use the bar that the HUD layer already owns. They either call its methods
 * directly or let time pass with run(), which drives the zone timers and the panel's timed moves.
 * Which element is visible depends on the calls made before, so the order of calls within a test
 * matters.
 */
#include "battle/view/GuiTopInfo.h"

#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/view/GuiCaptureTimer.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiSafeZoneTimer.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scheduler.h"
#include "engine/UIWidget.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// The HUD's own top bar over the fixture's "menu_psd/ui_top.xml", a 600 x 100 bar of
// text layers with the class panel "#button_info".
class GuiTopInfoTest : public RunningBattleFixture {
protected:
    GuiTopInfo* top() const { return scene->guiLayer->topInfo; }

    // Scheduled work and actions both advance, in small frames.
    static void run(float seconds) {
        // The last frame is shortened so that the total comes out as asked. The small limit stops
        // the float remainder of the subtractions from adding one more tiny frame.
        for (float left = seconds; left > 1e-4f; left -= kFrame) {
            const float dt = left < kFrame ? left : kFrame;
            engine::Director::getInstance()->getScheduler()->update(dt);
            step(dt);
        }
    }
};

TEST_F(GuiTopInfoTest, TheCountdownShowsMinutesAndSecondsAndHidesAtZero) {
    ASSERT_NE(top(), nullptr);
    engine::Label* timer = top()->getTimerLabel();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isVisible()) << "no countdown yet";
    // Fractions are cut off: 125.4 s is 2 * 60 + 5, and one second later 124.4 gives 02:04.
    top()->startTimer(125.4f);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->getString(), "02:05");
    top()->update(1.0f);
    EXPECT_EQ(timer->getString(), "02:04");
    // A step longer than the 124.4 s left must end at exactly 0, not below it.
    top()->update(200.0f);
    EXPECT_FLOAT_EQ(top()->getTimerSeconds(), 0.0f);
    EXPECT_FALSE(timer->isVisible());
    top()->setTimer(61.0f);
    EXPECT_EQ(timer->getString(), "01:01") << "a mission writes its own value";
    EXPECT_FLOAT_EQ(top()->getTimerSeconds(), 0.0f) << "without running the countdown";
}

TEST_F(GuiTopInfoTest, ACaptureThatOutlastsTheBattleIsIgnoredElseItTakesTheCountdownsPlace) {
    // The team decides the title's colour. It lives in a global player object, which is why the
    // test puts it back to 0 at the end.
    GamePlayer::getInstance()->setBattleTeam(1);
    top()->startTimer(20.0f);
    top()->showCaptureTimer(true, 1, 30);
    EXPECT_FALSE(top()->isCaptureTimerShown()) << "the battle ends before the capture";
    EXPECT_TRUE(top()->getTimerLabel()->isVisible());

    // With the countdown stopped there is no battle end to compare with, so the same 30 s capture
    // is now accepted.
    top()->stopTimer();
    top()->showCaptureTimer(true, 1, 30);
    ASSERT_TRUE(top()->isCaptureTimerShown());
    GuiCaptureTimer* capture = top()->getCaptureTimer();
    EXPECT_EQ(capture->getTotal(), 30);
    EXPECT_EQ(capture->getTitleLabel()->getColor(), engine::Color3B(0, 255, 0)) << "the player's team";
    EXPECT_FALSE(top()->getTimerLabel()->isVisible());
    top()->setTimer(50.0f);
    EXPECT_FALSE(top()->getTimerLabel()->isVisible()) << "a mission's countdown waits for the capture";

    // A second call while a capture is running reuses the same timer object, so the pointer taken
    // above stays good and only the colour changes.
    top()->showCaptureTimer(true, 0, 30);
    EXPECT_EQ(capture->getTitleLabel()->getColor(), engine::Color3B(255, 0, 0)) << "the other team";
    top()->showCaptureTimer(false, 0, 0);
    EXPECT_FALSE(top()->isCaptureTimerShown());
    top()->setTimer(50.0f);
    EXPECT_TRUE(top()->getTimerLabel()->isVisible()) << "the countdown is back";
    GamePlayer::getInstance()->setBattleTeam(0);
}

TEST_F(GuiTopInfoTest, TheZoneTimersCountSecondsAndSixtiethsAndEndTheirOwnWay) {
    top()->showCaptureTimer(true, 0, 3);
    GuiCaptureTimer* capture = top()->getCaptureTimer();
    // Of 3 s, 2.5 are left: the whole seconds give "02:" with its colon, and the remaining half
    // second is 0.5 * 60 = 30 sixtieths.
    run(0.5f);
    EXPECT_EQ(capture->getSecondsLabel()->getString(), "02:");
    EXPECT_EQ(capture->getFractionLabel()->getString(), "30");
    if (capture->getProgress()) {
        EXPECT_NEAR(capture->getProgress()->getPercentage(), 2.5f / 3.0f * 100.0f, 1e-3f);
    }
    // In all 3.5 s have passed for a 3 s capture, so the value has to stop at zero. The capture
    // timer stays on screen then, whereas the safe zone timer below hides itself and resets its
    // total.
    run(3.0f);
    EXPECT_TRUE(capture->isVisible()) << "a finished capture stays";
    EXPECT_EQ(capture->getSecondsLabel()->getString(), "00:");
    EXPECT_EQ(capture->getFractionLabel()->getString(), "00");

    top()->showSafeZoneTimer(true, 10);
    GuiSafeZoneTimer* safe = top()->getSafeZoneTimer();
    EXPECT_TRUE(safe->isVisible());
    EXPECT_FALSE(capture->isVisible()) << "one zone timer at a time";
    EXPECT_EQ(safe->getTitleLabel()->getColor(), engine::Color3B(255, 0, 0));
    run(9.9f);
    EXPECT_TRUE(safe->isVisible());
    run(0.2f);
    EXPECT_FALSE(safe->isVisible()) << "the zone closed";
    EXPECT_EQ(safe->getTotal(), 0);
    EXPECT_FLOAT_EQ(safe->getRemaining(), 0.0f);
}

TEST_F(GuiTopInfoTest, TheLogLinesTellWhatTheServerAsked) {
    // The capture has to exist before the calls whose lines it looks for. Flags appear in those
    // lines as 1 and 0.
    LogCapture log;
    top()->showCaptureMode(true);
    top()->showCaptureTimer(true, 2, 7);
    top()->showSafeZoneTimer(false, 0);
    EXPECT_TRUE(log.contains("showCaptureMode started 1"));
    EXPECT_TRUE(log.contains("showCaptureTimer() -> show:1 team:2 seconds:7"));
    EXPECT_TRUE(log.contains("showSafeZoneTimer() -> show:0 seconds:0"));
}

TEST_F(GuiTopInfoTest, TheCaptureBannerGivesWayToARunningCapture) {
    ASSERT_NE(top()->getCaptureLabel(), nullptr);
    EXPECT_FALSE(top()->getCaptureLabel()->isVisible());
    top()->showCaptureMode(true);
    EXPECT_TRUE(top()->getCaptureLabel()->isVisible());
    top()->showCaptureTimer(true, 0, 10);
    EXPECT_FALSE(top()->getCaptureLabel()->isVisible());
    // Capture mode is remembered while the banner is hidden: ending the capture brings the banner
    // back without another showCaptureMode() call.
    top()->showCaptureTimer(false, 0, 0);
    EXPECT_TRUE(top()->getCaptureLabel()->isVisible());
}

TEST_F(GuiTopInfoTest, TheClassPanelShowsLivingShipsByClassWhiteOrAGreyDash) {
    scene->createShip(1001, scene->playerTeam, "Acasta", SpawnPoint(Vec2(300, 0), 0));
    scene->createShip(1001, scene->playerTeam, "Ardent", SpawnPoint(Vec2(400, 0), 0));
    scene->createShip(1004, scene->playerTeam + 1, "Bayern", SpawnPoint(Vec2(600, 0), 0));
    top()->updateCountShips();
    EXPECT_EQ(top()->getTeamShips(), 2);
    EXPECT_EQ(top()->getEnemyShips(), 1);
    EXPECT_EQ(top()->getAlliesLabel()->getString(), "2");
    EXPECT_EQ(top()->getEnemiesLabel()->getString(), "1");
    // The two ships of 1001 fall in class 0 and the one of 1004 in class 3. A class with no ship
    // shows a grey dash in place of "0".
    const struct {
        bool allied;
        int shipClass;
        const char* text;
        engine::Color3B colour;
    } cases[] = {{true, 0, "2", engine::Color3B(255, 255, 255)},
                 {true, 1, "-", engine::Color3B(100, 100, 100)},
                 {false, 3, "1", engine::Color3B(255, 255, 255)},
                 {false, 0, "-", engine::Color3B(100, 100, 100)}};
    for (const auto& c : cases) {
        engine::Label* label = top()->getClassLabel(c.allied, c.shipClass);
        ASSERT_NE(label, nullptr) << c.shipClass;
        EXPECT_EQ(label->getString(), c.text) << c.allied << " " << c.shipClass;
        EXPECT_EQ(label->getColor(), c.colour) << c.allied << " " << c.shipClass;
    }
}

TEST_F(GuiTopInfoTest, TheClassPanelDropsDownForAWhileAndAClickPullsItUpEarly) {
    engine::Node* panel = top()->getCountPanel();
    ASSERT_NE(panel, nullptr);
    const Vec2 shown = top()->getCountPanelOrigin();
    const Vec2 hidden = shown + Vec2(0, GuiTopInfo::kPanelHiddenOffset);
    EXPECT_EQ(panel->getPosition(), hidden);
    // The first value is the wait and the second the time the panel stays down: it drops at 4 s
    // and goes up at 4 + 3 = 7 s. The checks at 3.9 s and just after 4.1 s bracket the first
    // change, and the later pair brackets the second.
    top()->showTopCount(4.0f, 3.0f);
    run(3.9f);
    EXPECT_FALSE(top()->isCountPanelShown());
    run(0.2f + GuiTopInfo::kPanelMoveSeconds);
    EXPECT_TRUE(top()->isCountPanelShown());
    EXPECT_NEAR(panel->getPositionY(), shown.y, 1e-3f);
    run(2.2f);
    EXPECT_TRUE(top()->isCountPanelShown()) << "still down at 6.8 s";
    run(0.3f + GuiTopInfo::kPanelMoveSeconds);
    EXPECT_FALSE(top()->isCountPanelShown()) << "up after 7 s";
    EXPECT_NEAR(panel->getPositionY(), hidden.y, 1e-3f);

    top()->showTopCount(0.1f, 3.0f);
    run(0.2f);
    ASSERT_TRUE(top()->isCountPanelShown());
    auto* button = dynamic_cast<engine::ui::Widget*>(panel);
    ASSERT_NE(button, nullptr);
    // The click handler is called directly. The shown flag changes at once, while the panel still
    // needs its move time to reach the hidden position.
    button->getClickCallback()(button);
    EXPECT_FALSE(top()->isCountPanelShown()) << "a click pulls it up early";
    run(GuiTopInfo::kPanelMoveSeconds);
    EXPECT_NEAR(panel->getPositionY(), hidden.y, 1e-3f);
}

} // namespace
