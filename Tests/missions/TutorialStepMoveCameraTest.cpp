// The panning lesson: the finger's drag starts on the side of the target and goes
// towards the middle, and the step ends in the very frame in which the target comes
// inside the view less the margin, whether the camera was moved for the player or the
// player dragged the sea without following the finger.
#include "missions/TutorialStepMoveCamera.h"

#include "ScriptedTutorialFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "engine/Touch.h"
#include "foundation/GameLogic.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialStepFunc.h"
#include "ui/MenuBubbleText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr float kMargin = 200.0f;

class TutorialStepMoveCameraTest : public ScriptedTutorialFixture {
protected:
    // The lesson towards a point 1200 east of the player's start, then a step that runs on.
    void SetUp() override {
        ScriptedTutorialFixture::SetUp();
        ASSERT_NE(startTutorial([this](ScriptedTutorialStage* owner) {
                      const engine::Vec2 start =
                          owner->getScene()->levelMap->loadSpawnPoint("objects", "player_ship").getPosition();
                      target = start + engine::Vec2(1200.0f, 0.0f);
                      lesson = new TutorialStepMoveCamera(owner->getScene(), "LS_TUT_TOUCH_AND_MOVE_CAMERA", target,
                                                          kMargin);
                      owner->addTutorialStep(lesson);
                      owner->addTutorialStep(new TutorialStepFunc(owner->getScene(), "", nullptr, -1.0f));
                  }),
                  nullptr);
        frames(2);
    }

    bool targetInside() const { return lesson->getInnerRect().containsPoint(scene->camera->worldToScreen(target)); }

    // Runs frames, moving the view with `move` before each, until the target is inside;
    // checks on every frame that the lesson runs exactly while the target is outside.
    void moveUntilInside(const std::function<void()>& move) {
        for (int frame = 0; frame < 300; ++frame) {
            move();
            const bool inside = targetInside();
            frames(1);
            EXPECT_EQ(stage()->getCurrTutorialStepIndex(), inside ? 1 : 0) << frame;
            if (inside) {
                return;
            }
        }
        ADD_FAILURE() << "the target never came into view";
    }

    engine::Vec2 target;
    TutorialStepMoveCamera* lesson = nullptr;
};

TEST_F(TutorialStepMoveCameraTest, TheFingerDragsFromTheTargetsSideTowardsTheMiddle) {
    ASSERT_FALSE(targetInside());
    EXPECT_EQ(lesson->getInnerRect(), engine::Rect(200.0f, 200.0f, 880.0f, 320.0f));
    const engine::Vec2 middle(640.0f, 360.0f);
    const engine::Vec2 towards = (scene->camera->worldToScreen(target) - middle).getNormalized();
    const engine::Vec2 touch = lesson->getTouchPoint();
    EXPECT_NEAR(touch.x, middle.x + towards.x * 300.0f, 0.01f);
    EXPECT_NEAR(touch.y, middle.y + towards.y * 300.0f, 0.01f);
    EXPECT_GT(touch.x, middle.x) << "the target lies east";

    HintFingerTouch* finger = lesson->getFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getParent(), scene->guiLayer);
    EXPECT_EQ(finger->getLocalZOrder(), 10);
    EXPECT_TRUE(finger->isRightHand());
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(finger->getPosition(), touch) << "each gesture begins at the touch point";
    frames(20);
    EXPECT_LT(finger->getPosition().x, touch.x) << "and moves towards the middle";

    MenuBubbleText* bubble = lesson->getBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    const engine::Rect work = GameLogic::getScreenWorkArea();
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(work.getMidX(), work.getMinY() + 80.0f));
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(TutorialStepMoveCameraTest, ItEndsInTheFrameTheCameraBringsTheTargetInside) {
    GameCamera* camera = scene->camera;
    moveUntilInside([camera] { camera->addDesiredPosition(engine::Vec2(25.0f, 0.0f)); });
    EXPECT_EQ(lesson->getHintNode(), nullptr) << "the finger goes with the step";
    EXPECT_FALSE(lesson->getBubble()->isVisible());
}

TEST_F(TutorialStepMoveCameraTest, ItEndsInTheFrameThePlayersOwnDragBringsTheTargetInside) {
    GuiLayer* hud = scene->guiLayer;
    // Down on open sea below the middle, then a drag to the west, 15 points a frame.
    engine::Vec2 at(1000.0f, 150.0f);
    engine::Touch* touch = engine::Touch::create(1, at, engine::Vec2(at.x, 720.0f - at.y));
    touch->retain();
    ASSERT_TRUE(hud->onTouchBegan(touch, nullptr));
    moveUntilInside([&] {
        at.x -= 15.0f;
        touch->moveTo(at, engine::Vec2(at.x, 720.0f - at.y));
        hud->onTouchMoved(touch, nullptr);
    });
    EXPECT_TRUE(hud->isDraggingTouch());
    hud->onTouchEnded(touch, nullptr);
    touch->release();
}

} // namespace
