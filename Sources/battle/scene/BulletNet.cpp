/*
 * Lays an anti-submarine net and catches the submarines that cross it. startNet stores the
 * polyline and places the barrel sprites once; after that updateBulletType tests the ships against
 * the stored segments and forces up those it catches. The net itself does not move: its position
 * field serves only to report where a ship was hit.
 */
#include "battle/scene/BulletNet.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"

#include <cmath>
#include <new>

namespace {
constexpr const char* kBarrelAtlas = "bullets/qv_barrel";
constexpr float kBarrelFrameDelay = 0.45f;
} // namespace

BulletNet* BulletNet::create(BattleScene* scene) {
    auto* net = new (std::nothrow) BulletNet(scene);
    if (net && net->init()) {
        net->autorelease();
        return net;
    }
    delete net;
    return nullptr;
}

void BulletNet::startNet(const std::vector<engine::Vec2>& points, float damage) {
    // A net taken from the pool may still hold the points of its last use.
    _netPoints.clear();
    for (const engine::Vec2& point : points) {
        _netPoints.emplace_back(point.x, point.y, kNetHeight);
    }
    _time = 0.0f;
    _position = engine::Vec3();
    _startPosition = _position;
    _previousPosition = _position;
    _velocity = engine::Vec3(1.0f, 0.0f, 0.0f);
    _shellType = kShellMine;
    _damage = damage;
    _lifeTime = -1.0f;
    _isFree = false;
    for (const engine::Vec2& barrel : getBarrelPoints(_netPoints)) {
        createBarrelSprite(barrel);
    }
}

std::vector<engine::Vec2> BulletNet::getBarrelPoints(const std::vector<engine::Vec3>& points) {
    std::vector<engine::Vec2> barrels;
    if (points.size() < 2) {
        return barrels;
    }
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 a(points[i - 1].x, points[i - 1].y);
        const engine::Vec2 b(points[i].x, points[i].y);
        const engine::Vec2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Rounds to the nearest whole number of gaps, then spreads them evenly: a segment of 120
        // gives 2.4 + 0.5, so n = 2 and barrels at 0 and 60. A segment shorter than 25 gives n = 0
        // and adds no barrel, and the loop that divides by n is not entered.
        const int n = static_cast<int>(length / kBarrelSpacing + 0.5f);
        for (int k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n);
            barrels.push_back(a + d * t);
        }
    }
    // Each segment leaves out its end, since the next one begins there; only the last point of the
    // net remains to be added.
    barrels.emplace_back(points.back().x, points.back().y);
    return barrels;
}

void BulletNet::createBarrelSprite(const engine::Vec2& point) {
    // The barrels stay in the world for the battle; the net does not keep them.
    engine::Sprite* barrel = createSpriteWithAnimation(kBarrelAtlas, kBarrelFrameDelay);
    if (barrel && _scene && _scene->camera) {
        barrel->setPosition(_scene->camera->worldToIsometry(point));
    }
}

// A server's net only shows: the server decides whom it catches.
void BulletNet::updateBulletType(float /*dt*/) {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!_checkCollision || !registry || _netPoints.size() < 2) {
        return;
    }
    const engine::Vec3 rest = _position;
    for (Ship* ship : registry->getShips()) {
        const EShipClass shipClass = ship->getShipClass();
        // A submarine still changing depth is passed over; it must have settled at periscope depth
        // to be caught.
        if ((shipClass != SHIP_CLASS_SS && shipClass != SHIP_CLASS_SS_VARIANT) ||
            ship->getSubState() != SUBMARINE_PERISCOPE || ship->getDepth() != ship->getTargetDepth()) {
            continue;
        }
        engine::Vec3 hitPoint;
        if (isShipCollideNet(ship, hitPoint)) {
            // hitBullet receives only the net, so the crossing point is lent to it through
            // _position. The resting position is put back after the loop.
            _position = hitPoint;
            ship->hitBullet(this);
            // A surfaced submarine fails the periscope test above, so the net leaves it alone
            // until it dives again.
            ship->setSubmarineState(SUBMARINE_SURFACED);
            ship->setPower(0);
            ship->setSpeed(0.0f);
        }
    }
    _position = rest;
}

bool BulletNet::isShipCollideNet(const Ship* ship, engine::Vec3& hitPoint) const {
    if (!ship) {
        return false;
    }
    // Segments are tried in the order of the points, and the first one crossed supplies hitPoint.
    // Fewer than two points means no segment and so no hit.
    for (size_t i = 1; i < _netPoints.size(); ++i) {
        if (ship->isIntersect(hitPoint, _netPoints[i - 1], _netPoints[i])) {
            return true;
        }
    }
    return false;
}
