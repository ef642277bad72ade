// Replaced when the real operation lands: the engine orders, submarine depth orders,
// turning radius and buffs that the server frames and boxes call. Each does the least
// those callers need: the power is clamped and kept, a depth order sets the depth the
// submarine heads for, the radius follows the full-speed turn, and no buff is made.
#include "battle/world/Ship.h"

#include "foundation/Zarezaduv.h"

#include <algorithm>

namespace {

constexpr int kMinPower = -50;
constexpr int kMaxPower = 200;
constexpr float kPi = 3.14159265358979f;

} // namespace

void Ship::setPower(int percent) { _power = _hasFuel ? std::clamp(percent, kMinPower, kMaxPower) : 0; }

void Ship::setSubmarineState(ESubmarineState state) {
    if (!_isSubmarine || state == _subState) {
        return;
    }
    _targetDepth = state == SUBMARINE_SURFACED ? 0.0f : state == SUBMARINE_PERISCOPE ? kPeriscopeDepth : kDeepDepth;
}

void Ship::updateTurnRadius() {
    const float degreesPerSecond = (_turnForce * 100.0f / 510.0f) * 25.0f * 0.1f;
    _turnRadius = degreesPerSecond > 0.0f ? _maxSpeedDefault / (degreesPerSecond * kPi / 180.0f) : 0.0f;
}

void Ship::createBuff(int /*buffID*/) {}

void Ship::deleteBuff(int /*buffID*/) {}

void Ship::rewardBox() { createBuff(Zarezaduv::getInstance()->getRandomBuffID()); }


void Ship::setSpeed(float speed) { _speed = speed; }
