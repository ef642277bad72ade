/*
 * Steps a light's sweep in various frame lengths and compares the beam's angle with a sine between
 * the two given angles; the behaviour moves the light and keeps its own copy of the angle.
 */
#include "battle/view/ProjectorBehaviourRotation.h"

#include "PackageLines.h"
#include "battle/view/Projector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr float kThird = static_cast<float>(M_PI / 3.0);

TEST(ProjectorBehaviourRotationTest, TheBeamSwingsOnASineBetweenItsAngles) {
    PackageLines::expectNoSearchlightImages();
    struct Case {
        int steps;
        float step;
        float angle;
    };
    // Period 7 s: a quarter is 1.75 s, three quarters 5.25 s.
    const Case cases[] = {
        {7, 1.0f, 0.0f}, {70, 0.1f, 0.0f}, {7, 0.25f, kThird}, {21, 0.25f, -kThird}, {28, 0.25f, 0.0f}};
    for (const Case& c : cases) {
        Projector light(nullptr);
        // The range is centred on 0, so the sine starts there: 7 steps of 0.25 s reach the quarter
        // period and the upper angle, 21 the lower.
        auto sweep = std::make_shared<ProjectorBehaviourRotation>(-kThird, kThird, 7.0f);
        light.SetBehaviour(sweep);
        for (int i = 0; i < c.steps; ++i) {
            light.Update(c.step);
        }
        EXPECT_NEAR(light.GetRayAngle(), c.angle, 1e-4) << c.steps << " x " << c.step;
        EXPECT_FLOAT_EQ(sweep->getCurrentAngle(), light.GetRayAngle());
    }
}

TEST(ProjectorBehaviourRotationTest, WithoutALightNothingMoves) {
    ProjectorBehaviourRotation sweep(-1.0f, 1.0f, 2.0f);
    // With no light attached, even the sweep's clock stands still.
    sweep.Update(0.5f);
    EXPECT_FLOAT_EQ(sweep.getTime(), 0.0f);
    EXPECT_FLOAT_EQ(sweep.getCurrentAngle(), 0.0f);
}

} // namespace
