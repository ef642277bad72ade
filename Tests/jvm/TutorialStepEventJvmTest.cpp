// The tutorial's milestone step against the app's activity in the JVM: it reports its
// stage while the account is in its first two tutorial steps, and nothing on a replay
// by a player who is further on.
#include "missions/TutorialStepEvent.h"

#include "JvmEnvironment.h"

#include "engine/JniHelper.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class TutorialStepEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(JvmEnvironment::useBareActivity());
        GameAnalytics::resetInstance();
        JvmEnvironment::clearRecordedCalls();
    }
    void TearDown() override {
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
        // The account model exists only for this test, so that a later cold start in the
        // same process builds its own.
        GamePlayer::destroyInstance();
        GameAnalytics::resetInstance();
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::clearRecordedCalls();
    }
};

TEST_F(TutorialStepEventTest, TheStageIsReportedOnlyInTheFirstTutorialSteps) {
    const struct {
        int tutorialStep;
        bool reported;
    } cases[] = {{0, true}, {1, true}, {2, false}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("tutorial step " + std::to_string(c.tutorialStep));
        GamePlayer::getInstance()->getProfile()["TutorialStep"] = Variant(c.tutorialStep);
        TutorialStepEvent step(kProgressCamera);
        EXPECT_EQ(step.getBubble(), nullptr);
        JvmEnvironment::clearRecordedCalls();
        step.start();
        const Lines expected =
            c.reported ? Lines{"logAppsFlyerEvent:t_camera|{}", "logFirebaseEvent:t_camera|Bundle{value=1}"} : Lines{};
        EXPECT_EQ(JvmEnvironment::recordedCalls(), expected);
        EXPECT_FALSE(step.update(1.0f / 30.0f)) << "it lasts one frame";
    }
}

} // namespace
