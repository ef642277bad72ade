// The sweep of a searchlight: the beam swings between two angles (radians, either
// side of the light's own heading) once per period. For now it only keeps its
// range and period; nothing turns the beam. Owned by the searchlight it is given
// to; engine thread.
#pragma once

class ProjectorBehaviourRotation {
public:
    ProjectorBehaviourRotation(float minAngle, float maxAngle, float period)
        : _minAngle(minAngle), _maxAngle(maxAngle), _period(period) {}

    float getMinAngle() const { return _minAngle; }
    float getMaxAngle() const { return _maxAngle; }
    // Seconds of one sweep.
    float getPeriod() const { return _period; }

private:
    float _minAngle;
    float _maxAngle;
    float _period;
};
