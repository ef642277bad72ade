/*
 * Turns elapsed time into a beam offset on a sine and hands it to the light on each update.
 */
#include "battle/view/ProjectorBehaviourRotation.h"

#include "battle/view/Projector.h"

#include <cmath>

ProjectorBehaviourRotation::ProjectorBehaviourRotation(float low, float high, float seconds)
    : minAngle(low), maxAngle(high), period(seconds) {}

void ProjectorBehaviourRotation::SetProjector(Projector* light) {
    ProjectorBehaviour::SetProjector(light);
    if (light) {
        currentAngle = light->GetRayAngle();
    }
}

void ProjectorBehaviourRotation::Update(float dt) {
    if (!projector) {
        return;
    }
    time += dt;
    constexpr double kTwoPi = 6.283185307179586;
    // The phase in double precision: over a long battle a float loses the sweep.
    const double phase = kTwoPi * static_cast<double>(time) / static_cast<double>(period);
    // Half the range times the sine, plus the midpoint: for -0.2 to 0.6 the sweep starts at 0.2
    // and reaches 0.6 after a quarter period.
    currentAngle = (maxAngle - minAngle) / 2.0f * static_cast<float>(std::sin(phase)) + (minAngle + maxAngle) / 2.0f;
    projector->SetRayAngle(currentAngle);
}
