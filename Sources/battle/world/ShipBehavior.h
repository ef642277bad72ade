// The computer's control of one ship: where it sails and when it shoots. The ship
// owns it and runs its update at the start of every tick; the look-ahead clears its
// move vector once the ship has reached its move target.
// For now it is the plain base of every kind: update does nothing, so a computer ship
// keeps its course and engine; the kinds' tactics, the potential field and the
// weapon use are not built. Engine thread.
#pragma once

#include "engine/Types.h"

#include <list>
#include <vector>

class BattleScene;
class Ship;

class ShipBehavior {
public:
    // The behaviour of the ship's class, or null for a class that has none (the
    // garrison and unknown classes).
    static ShipBehavior* create(BattleScene* scene, Ship* ship);
    virtual ~ShipBehavior() = default;

    ShipBehavior(const ShipBehavior&) = delete;
    ShipBehavior& operator=(const ShipBehavior&) = delete;

    virtual void update(float dt);

    void setPathPoints(const std::vector<engine::Vec2>& points);
    const std::list<engine::Vec2>& getPathPoints() const { return _path; }
    const engine::Vec2& getMoveVector() const { return _moveVector; }
    void setMoveVector(const engine::Vec2& vector) { _moveVector = vector; }

protected:
    ShipBehavior(BattleScene* scene, Ship* ship) : _scene(scene), _ship(ship) {}

    BattleScene* _scene;
    Ship* _ship;
    bool _active = true;
    std::list<engine::Vec2> _path;
    engine::Vec2 _moveVector;
};
