// A submarine's depth: diving and surfacing at a fixed rate, the pause after
// surfacing, the air supply and the surfacing under another ship.
#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"

#include <algorithm>
#include <cmath>

namespace {

// Submarines dive and surface at 10 depth units a second.
constexpr float kDiveRate = 10.0f;
// At this depth or less a submarine is on the surface.
constexpr float kSurfacedDepth = 1.0f;
// After surfacing the crew needs 3 s before the next dive.
constexpr float kSurfaceCooldownSeconds = 3.0f;
// A dive needs a quarter of the hit points and a tenth of the air.
constexpr float kMinDiveHealth = 0.25f;
constexpr float kMinDiveOxygen = 0.1f;
// The hull segment tested against the ships above runs just over the waterline.
constexpr float kSurfacingTestHeight = 1.0f;

} // namespace

void Ship::setSubmarineState(ESubmarineState state) {
    if (!_isSubmarine || state == _subState) {
        return;
    }
    if (state == SUBMARINE_SURFACED) {
        _targetDepth = 0.0f;
        return;
    }
    if (isCanSubmarineDive()) {
        _targetDepth = state == SUBMARINE_PERISCOPE ? kPeriscopeDepth : kDeepDepth;
    }
}

bool Ship::isCanSubmarineDive() const {
    return _isSubmarine && _surfaceCooldown <= 0.0f && _totalHealth > 0.0f &&
           _health / _totalHealth >= kMinDiveHealth && _diveTime > 0.0f && _oxygen / _diveTime >= kMinDiveOxygen;
}

ESubmarineState Ship::getRealSubmarineState() const {
    if (_depth <= kSurfacedDepth) {
        return SUBMARINE_SURFACED;
    }
    return _depth > kPeriscopeDepth ? SUBMARINE_DEEP : SUBMARINE_PERISCOPE;
}

void Ship::updateSubmarine(float dt) {
    if (!_isSubmarine) {
        return;
    }
    if (_depth < kSurfacedDepth) {
        _surfaceCooldown -= dt;
    }
    if (_depth != _targetDepth) {
        const float step = kDiveRate * dt;
        const float remaining = _targetDepth - _depth;
        _depth = std::fabs(remaining) <= step ? _targetDepth : _depth + (remaining > 0.0f ? step : -step);
    }
    const ESubmarineState before = _subState;
    _subState = getRealSubmarineState();
    if (_subState != before && _subState == SUBMARINE_SURFACED) {
        surfaced();
    }
    if (_subState != SUBMARINE_SURFACED) {
        _oxygen -= dt;
        if (_oxygen < 0.0f) {
            // Out of air the boat surfaces, whatever it was ordered.
            _targetDepth = 0.0f;
            _oxygen = 0.0f;
        }
    } else {
        _oxygen = std::min(_diveTime, _oxygen + dt);
    }
}

void Ship::surfaced() {
    _surfaceCooldown = kSurfaceCooldownSeconds;
    if (_scene && _scene->blastCache) {
        _scene->blastCache->createEmersionSubmarine(_position, _angle, _length, _breadth);
    }
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (_godMode || !registry) {
        return;
    }
    const engine::Vec2 half = getDirection() * (_length / 2.0f);
    const engine::Vec2 stern = _position - half;
    const engine::Vec2 bow = _position + half;
    engine::Vec3 hit;
    if (registry->findShipCollisionByBullet(hit, engine::Vec3(stern.x, stern.y, kSurfacingTestHeight),
                                            engine::Vec3(bow.x, bow.y, kSurfacingTestHeight), _localID)) {
        _health = 0.0f;
    }
}
