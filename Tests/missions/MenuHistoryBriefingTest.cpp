// The briefing of the active historical mission (HistoryScreenFixture): the stage it
// briefs, its picture, the messages at 4 s steps or taps, and the launch of the
// stage's battle by class name half a second after the last message.
#include "missions/MenuHistoryBriefing.h"

#include "HistoryScreenFixture.h"
#include "PackageLines.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerClient.h"
#include "engine/Label.h"
#include "engine/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A stage that plays nothing: the battle scene is built around it.
struct IdleStage : MissionStage {
    // Hands the owning scene to the base class. With each callback empty, no hit, kill or finish
    // has an effect, so what a test sees comes from the briefing and the battle scene alone.
    explicit IdleStage(BattleScene* owner) : MissionStage(owner) {}
    void aircraftDamaged(int, float, int) override {}
    void aircraftKilled(int, int) override {}
    void shipHit(int, int, int, float) override {}
    void shipKilled(int, int, int, bool) override {}
    void shipUsedArmament(int, int) override {}
    void doGameFinish(bool, const std::string&) override {}
};

// A minimal layout: one root node whose single property sets its name to "map". The name shows
// that the tree was read from this text, and as the layout gives no scale or position, the values
// checked later are the ones the screen sets.
constexpr const char* kBriefing = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>nodeGraph</key><dict>
    <key>baseClass</key><string>CCNode</string>
    <key>properties</key><array>
      <dict><key>name</key><string>name</string><key>type</key><string>String</string><key>value</key><string>map</string></dict>
    </array>
  </dict>
</dict></plist>)";

// Missions and the active index go in through brief(), stage builders through registerStages().
// The builders write to `launched` and `launchParams`, so a test can tell which class was asked
// for even when no battle results.
class MenuHistoryBriefingTest : public HistoryScreenFixture {
protected:
    // Mission 0 with three stages, `done` of them won, made active.
    MenuHistoryBriefing* brief(int done, int active = 0) {
        // Mission 1 has no stages on purpose: brief(0, 1) briefs a mission with nothing to launch,
        // and brief(0, 5) points past both missions.
        setMissions({Variant(mission(0, 3, done)), Variant(mission(1, 0, 0))});
        // The index has to be in place before the screen is created and shown, since the tests
        // read the stage and the first message as soon as brief() returns.
        GameLogic::getInstance()->setActiveHistoryMission(active);
        return show(MenuHistoryBriefing::create());
    }

    // Counts the builds of the stage classes and what they were given.
    void registerStages(bool build) {
        // All three stages of mission 0 get a builder, so launching the wrong one shows up as a
        // wrong name in `launched` and not as an unknown class.
        for (int s = 0; s < 3; ++s) {
            const std::string name = "HistoryStage0_" + std::to_string(s);
            MissionStage::registerStage(name, [this, name, build](BattleScene* owner, const VariantMap& params) {
                // Recorded before the result is chosen, so a refused build still counts as one
                // attempt. The test of the stage that cannot be built relies on this.
                launched.push_back(name);
                launchParams = params;
                // Null plays the part of a stage that cannot be built. The cast makes the lambda
                // return the base class pointer.
                return build ? static_cast<MissionStage*>(new IdleStage(owner)) : nullptr;
            });
        }
    }

    // The dialog is looked up by name on the topmost node. Having no topmost node counts as no
    // dialog.
    static bool loadingShown() {
        engine::Node* top = GameLogic::getInstance()->getTopmost();
        return top && top->getChildByName(GameLogic::kLoadingName) != nullptr;
    }

    // Calls the click callback directly and so passes by the button's enabled state. A tap on a
    // disabled button still reaches the screen, which has to refuse it by itself.
    static void tap(MenuHistoryBriefing* screen) {
        screen->getScreenButton()->getClickCallback()(screen->getScreenButton());
    }

    // One entry for each build attempt, in order, while `launchParams` keeps only what the latest
    // attempt was given.
    std::vector<std::string> launched;
    VariantMap launchParams;
};

TEST_F(MenuHistoryBriefingTest, TheNextStageNotWonIsBriefedAndADoneMissionReplaysItsLast) {
    // `stage` is the lower of `done` and the last index, 2. With 2 won the next is stage 2; with 3
    // won there is no next one, so stage 2 is replayed; a count of 7, beyond the three stages, is
    // held to 2 as well.
    const struct {
        int done;
        int stage;
    } cases[] = {{0, 0}, {2, 2}, {3, 2}, {7, 2}};
    // Each count gets a new screen. The expected text names both mission and stage, so 2 won must
    // read LS_M0_2_MSG_0.
    for (const auto& c : cases) {
        SCOPED_TRACE("done " + std::to_string(c.done));
        MenuHistoryBriefing* screen = brief(c.done);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getStageIndex(), c.stage);
        EXPECT_EQ(screen->getMessageIndex(), 0);
        EXPECT_EQ(screen->getMessageLabel()->getString(), "LS_M0_" + std::to_string(c.stage) + "_MSG_0");
    }
}

TEST_F(MenuHistoryBriefingTest, MessagesStepEveryFourSecondsAndATapStepsAtOnce) {
    // The builders only record here. An empty `launched` at the end then proves that no stage was
    // asked for yet.
    registerStages(false);
    MenuHistoryBriefing* screen = brief(1);
    ASSERT_NE(screen, nullptr);
    engine::ui::Button* button = screen->getScreenButton();
    EXPECT_EQ(button->getContentSize(), engine::Size(1280, 720));
    EXPECT_EQ(button->getLocalZOrder(), MenuHistoryBriefing::kScreenButtonZ);
    engine::Label* label = screen->getMessageLabel();
    // The width is nine tenths of the 1280 window, and 640 is the window's middle.
    EXPECT_EQ(label->getDimensions(), engine::Size(1152, 100));
    EXPECT_EQ(label->getOutlineSize(), 1);
    EXPECT_EQ(label->getPosition(), engine::Vec2(640, 50));

    // 39 frames make 3.9 s, and the next three bring it to 4.2 s. Staying clear of exactly 4 s
    // keeps the sum of float steps from deciding the result.
    frames(39, 0.1f);
    EXPECT_EQ(screen->getMessageIndex(), 0) << "not before 4 s";
    frames(3, 0.1f);
    EXPECT_EQ(screen->getMessageIndex(), 1);
    EXPECT_EQ(label->getString(), "LS_M0_1_MSG_1");
    EXPECT_FALSE(screen->isLaunching());
    // Two seconds into the second message its own step is not due yet, so the launch below can
    // only come from the tap.
    frames(20, 0.1f);
    tap(screen);
    EXPECT_TRUE(screen->isLaunching()) << "the tap after the last message launches";
    EXPECT_TRUE(loadingShown());
    EXPECT_FALSE(button->isEnabled());
    // No frame has run since the tap, so the half second before the build has not started to pass.
    EXPECT_TRUE(launched.empty());
}

TEST_F(MenuHistoryBriefingTest, ATapCancelsThePendingStep) {
    MenuHistoryBriefing* screen = brief(0);
    ASSERT_NE(screen, nullptr);
    // The tap comes at 3 s. After 15 more frames the clock is at 4.5 s, past the first step's 4 s,
    // yet only 1.5 s into the new one, so a step left pending would already have moved the index
    // to 2 or begun the launch.
    frames(30, 0.1f);
    tap(screen);
    EXPECT_EQ(screen->getMessageIndex(), 1);
    frames(15, 0.1f);
    EXPECT_EQ(screen->getMessageIndex(), 1) << "the first step's time has passed, but the tap began a new one";
    EXPECT_FALSE(screen->isLaunching());
    // Now 4.5 s have passed since the tap, more than one full step, so the screen goes on without
    // another tap.
    frames(30, 0.1f);
    EXPECT_TRUE(screen->isLaunching());
}

TEST_F(MenuHistoryBriefingTest, TheStageStartsHalfASecondAfterTheLastMessageAndTapsThenDoNothing) {
    PackageLines::expectNoBattleResources();
    registerStages(true);
    MenuHistoryBriefing* screen = brief(2);
    ASSERT_NE(screen, nullptr);
    // The first tap moves from message 0 to message 1, the last one, and the second tap goes past
    // it and begins the launch.
    tap(screen);
    tap(screen);
    ASSERT_TRUE(screen->isLaunching());
    const int index = screen->getMessageIndex();
    // 0.4 s of the half second have passed. The tap goes straight to the callback, so it tests the
    // screen's own refusal and not the disabled button.
    frames(4, 0.1f);
    tap(screen);
    EXPECT_EQ(screen->getMessageIndex(), index) << "the screen takes no taps before the launch";
    EXPECT_TRUE(launched.empty()) << "not before half a second";
    LogCapture log;
    // Now 0.7 s after the second tap, so the half second is over.
    frames(3, 0.1f);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], "HistoryStage0_2");
    EXPECT_TRUE(launchParams.empty());
    EXPECT_TRUE(log.contains("Start BattleScene!"));
    EXPECT_NE(dynamic_cast<GameControllerClient*>(GameController::_instance), nullptr) << "the offline controller";
    // The fade is still running, so the battle may be the pending scene and not yet the shown one.
    // The helper covers both.
    auto* battle = dynamic_cast<BattleScene*>(GameLogicTestAccess::shownOrPendingScene(GameLogic::getInstance()));
    ASSERT_NE(battle, nullptr);
    EXPECT_NE(dynamic_cast<IdleStage*>(battle->missionStage), nullptr);
    EXPECT_TRUE(GameLogicTestAccess::inTransition(GameLogic::getInstance())) << "a fade to the battle";
    // Four more seconds: a launch timer that repeated would have added a second entry.
    frames(40, 0.1f);
    EXPECT_EQ(launched.size(), 1u) << "the launch happens once";
}

// When the builder returns null, the launch must undo what it set up: no controller stays behind,
// the loading dialog goes, and the button works again, so the player can still use the screen.
TEST_F(MenuHistoryBriefingTest, AStageThatCannotBeBuiltLeavesTheBriefingAsItWas) {
    PackageLines::expectNoBattleResources();
    registerStages(false);
    MenuHistoryBriefing* screen = brief(0);
    ASSERT_NE(screen, nullptr);
    tap(screen);
    tap(screen);
    LogCapture log;
    // The expected line is announced before the frames in which the launch writes it.
    LogCapture::expect("BattleScene::init() -> mission not found [HistoryStage0_0]");
    frames(6, 0.1f);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_TRUE(log.contains("MenuHistoryBriefing::launch() -> battle not created [HistoryStage0_0]"));
    EXPECT_EQ(GameController::_instance, nullptr);
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(screen->isLaunching());
    EXPECT_TRUE(screen->getScreenButton()->isEnabled());
}

TEST_F(MenuHistoryBriefingTest, AStageWithoutMessagesLaunchesAfterTheFirstStep) {
    registerStages(false);
    // The mission is put together by hand to give its only stage an empty message list.
    setMissions(
        {Variant(VariantMap{{"Stage", Variant(0)}, {"Stages", Variant(VariantVector{Variant(stage(0, 0, {}))})}})});
    GameLogic::getInstance()->setActiveHistoryMission(0);
    MenuHistoryBriefing* screen = show(MenuHistoryBriefing::create());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getMessageLabel()->getString(), "") << "an empty band";
    // The empty text still holds the screen for one full 4 s step: no launch at 3.9 s, but one at
    // 4.2 s.
    frames(39, 0.1f);
    EXPECT_FALSE(screen->isLaunching());
    frames(3, 0.1f);
    EXPECT_TRUE(screen->isLaunching());
}

TEST_F(MenuHistoryBriefingTest, AMissionWithoutStagesHasNothingToLaunch) {
    // Working builders are registered, so a launch by mistake would leave a name in `launched`.
    registerStages(true);
    // Opened before brief(), because the line about the missing stage is written while the screen
    // is being shown.
    LogCapture log;
    MenuHistoryBriefing* screen = brief(0, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStageIndex(), -1);
    EXPECT_TRUE(log.contains("MenuHistoryBriefing::runScene() -> the mission has no stage to brief [1]"));
    EXPECT_EQ(screen->getBriefing(), nullptr);
    // Five seconds let the timed step come due, and the tap then tries the other way forward.
    // Neither may launch anything.
    frames(50, 0.1f);
    tap(screen);
    EXPECT_FALSE(screen->isLaunching());
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(log.contains("MenuHistoryBriefing::setNextMessage() -> no stage class to launch [stage -1]"));

    screen = brief(0, 5);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStageIndex(), -1) << "an active index outside the missions";
}

TEST_F(MenuHistoryBriefingTest, ThePictureIsScaledToTheWindowHeightAndCentred) {
    package.write("briefings/brief_0_0.ccb", kBriefing);
    MenuHistoryBriefing* screen = brief(0);
    ASSERT_NE(screen, nullptr);
    engine::Node* picture = screen->getBriefing();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getName(), "map");
    EXPECT_EQ(picture->getParent(), screen);
    // 720 / 768 is 0.9375, so a layout 1024 wide comes to 960. That leaves 320 of the window's
    // 1280, or 160 on each side.
    EXPECT_FLOAT_EQ(picture->getScale(), 720.0f / 768.0f);
    EXPECT_FLOAT_EQ(picture->getPosition().x, (1280.0f - 960.0f) / 2.0f);
    EXPECT_FLOAT_EQ(picture->getPosition().y, 0.0f);
}

TEST_F(MenuHistoryBriefingTest, AnUnreadableOrMisnamedBriefingGivesNoPictureAndTheMessagesStillPlay) {
    package.write("briefings/brief_0_0.ccb", "<plist><dict>");
    // A pattern is used because the folder in front of "briefings" depends on where the test
    // package lies.
    LogCapture::expect(std::regex(
        R"(engine::FileUtils::getValueMapFromFile\(\) -> bad property list \[.*/briefings/brief_0_0\.ccb\])"));
    LogCapture log;
    MenuHistoryBriefing* screen = brief(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBriefing(), nullptr);
    EXPECT_TRUE(log.contains("MenuHistoryBriefing::loadBriefingFile() -> briefing unreadable [brief_0_0]"));
    // No file was written for stage 1, so any line naming that path is expected.
    LogCapture::expect(std::regex(R"(.*briefings/brief_0_1\.ccb.*)"));
    screen->loadBriefingFile("brief_0_1");
    EXPECT_EQ(screen->getBriefing(), nullptr) << "a missing file";
    // Names with a slash, the parent folder and the empty name are refused with a log line of
    // their own. "../options", for one, would lead out of the briefings folder.
    for (const char* name : {"../options", "a/b", "..", ""}) {
        screen->loadBriefingFile(name);
        EXPECT_TRUE(
            log.contains(std::string("MenuHistoryBriefing::loadBriefingFile() -> not a briefing name [") + name + "]"))
            << name;
    }
    EXPECT_EQ(screen->getBriefing(), nullptr);
    // 4.2 s later the messages have moved on by one, so the failed loads did not stop the step
    // timer.
    frames(42, 0.1f);
    EXPECT_EQ(screen->getMessageIndex(), 1);
}

} // namespace
