/*
 * Checks that the target cross is drawn flattened to half its height and spins without end at 45
 * degrees a second, in either direction.
 */
#include "battle/view/GuiTargetShipIndicator.h"

#include "../BattleFixture.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

namespace {

class GuiTargetShipIndicatorTest : public BattleFixture {};

TEST_F(GuiTargetShipIndicatorTest, TheCrossLiesFlatAndTurnsAQuarterEveryTwoSecondsEitherWay) {
    GuiTargetShipIndicator* cross = GuiTargetShipIndicator::create();
    ASSERT_NE(cross, nullptr);
    cross->retain();
    // The cross is never put in a scene, so the test enters it by hand to let its actions run, and
    // leaves it again at the end.
    cross->onEnter();
    EXPECT_FLOAT_EQ(cross->getCrossHolder()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(cross->getCrossHolder()->getScaleY(), 0.5f);
    EXPECT_EQ(cross->getCross()->getContentSize(), engine::Size(110, 110));
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    actions->update(1.0f);
    EXPECT_NEAR(cross->getCross()->getRotation(), 45.0f, 1e-3f);
    actions->update(3.0f);
    EXPECT_NEAR(cross->getCross()->getRotation(), 180.0f, 1e-3f) << "forever";

    cross->setAnimationRotate(false);
    // Two seconds backwards take off 90 of the 180 degrees reached.
    actions->update(2.0f);
    EXPECT_NEAR(cross->getCross()->getRotation(), 90.0f, 1e-3f) << "the other way, from where it stood";
    cross->onExit();
    cross->release();
}

} // namespace
