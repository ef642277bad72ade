// The sweep of a searchlight: the beam swings on a sine between two angles
// (radians, either side of the light's own heading) once per period. Shared by the
// searchlight it is given to; engine thread.
#pragma once

#include "battle/view/ProjectorBehaviour.h"

class ProjectorBehaviourRotation : public ProjectorBehaviour {
public:
    ProjectorBehaviourRotation(float minAngle, float maxAngle, float period);

    // Starts from the light's current beam offset.
    void SetProjector(Projector* projector) override;
    void Update(float dt) override;

    float getMinAngle() const { return minAngle; }
    float getMaxAngle() const { return maxAngle; }
    // Seconds of one sweep.
    float getPeriod() const { return period; }
    // Seconds swept so far.
    float getTime() const { return time; }
    float getCurrentAngle() const { return currentAngle; }

private:
    float time = 0.0f;
    float minAngle;
    float maxAngle;
    float period;
    float currentAngle = 0.0f;
};
