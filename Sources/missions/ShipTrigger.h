// A named map shape that reports the battle's living ships entering, staying in
// and leaving it to a listener. Silent until its owner sets _enabled. A ship that
// sinks inside stays counted as inside and never reports an exit. Owned by a
// scripted stage, which updates it every frame; owns its shape. Engine thread.
#pragma once

#include "engine/Types.h"

#include <memory>
#include <set>
#include <string>

class BattleScene;
class Shape;
class Ship;
class ShipTriggerListener;

class ShipTrigger {
public:
    // Takes `shape` (may be null: the trigger then contains nothing).
    ShipTrigger(BattleScene* scene, const std::string& name, Shape* shape);
    ShipTrigger(BattleScene* scene, const std::string& name, Shape* shape, ShipTriggerListener* listener);
    ~ShipTrigger();

    ShipTrigger(const ShipTrigger&) = delete;
    ShipTrigger& operator=(const ShipTrigger&) = delete;

    bool Contains(const engine::Vec2& point) const;
    void Update(float dt);
    void NotifyShipEnterred(Ship* ship);
    void NotifyShipInside(Ship* ship);
    void NotifyShipExited(Ship* ship);

    const std::string& getName() const { return _name; }
    const Shape* getShape() const { return _shape.get(); }
    const std::set<int>& getShipsInside() const { return _shipsInside; }

    // The owner switches the trigger on directly.
    bool _enabled = false;

private:
    BattleScene* _scene;
    std::string _name;
    std::unique_ptr<Shape> _shape;
    std::set<int> _shipsInside;
    ShipTriggerListener* _listener = nullptr;
};
