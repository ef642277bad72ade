// A radio girl's message that does not hold the script: the next step starts one frame
// later while the message stays posted on the radio panel for its show time.
#include "missions/TutorialStepGirlMessageNoWait.h"

#include "NodeTexts.h"
#include "PackageLines.h"
#include "ScriptedTutorialFixture.h"
#include "battle/view/GuiLayer.h"
#include "community/MenuRadio.h"
#include "engine/UIButton.h"
#include "missions/TutorialStepFunc.h"

#include <gtest/gtest.h>

namespace {

class TutorialStepGirlMessageNoWaitTest : public ScriptedTutorialFixture {};

TEST_F(TutorialStepGirlMessageNoWaitTest, TheNextStepStartsAFrameLaterWhileTheMessageStays) {
    PackageLines::expectNoRadioResources();
    int nextStarted = 0;
    ScriptedTutorialStage* tutorial = startTutorial([&nextStarted](ScriptedTutorialStage* owner) {
        owner->addTutorialStep(new TutorialStepGirlMessageNoWait(owner->getScene(), "LS_TUT_GIRL_TRY_TORPEDOES", 5.0f));
        owner->addTutorialStep(new TutorialStepFunc(
            owner->getScene(), "", [&nextStarted] { ++nextStarted; }, -1.0f));
    });
    ASSERT_NE(tutorial, nullptr);
    MenuRadio* radio = scene->guiLayer->radio;
    ASSERT_NE(radio, nullptr);
    // The girl message's own post for the step's zero time is replaced at once by the
    // one for the show time.
    ASSERT_NE(radio->getCurrentMessage(), nullptr);
    EXPECT_EQ(radio->getChildren().size(), 1u);
    EXPECT_TRUE(showsText(radio->getCurrentMessage(), "LS_TUT_GIRL_TRY_TORPEDOES"));
    EXPECT_EQ(nextStarted, 0);

    // The battle's first frame only starts its clock; the next one runs the step.
    frames(1);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 0);
    frames(1);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 1);
    EXPECT_EQ(nextStarted, 1);
    ASSERT_NE(radio->getCurrentMessage(), nullptr) << "nothing takes the message back";
    EXPECT_TRUE(showsText(radio->getCurrentMessage(), "LS_TUT_GIRL_TRY_TORPEDOES"));
}

} // namespace
