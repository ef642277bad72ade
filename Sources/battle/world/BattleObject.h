// The small base of the battle's boxes (floating and parachute boxes): its ids, its
// position and the removed flag after which the registry deletes it. For now the
// base only stores what it is given; applyServerFrame reads only the server's
// "delete". Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

class BattleScene;

class BattleObject {
public:
    virtual ~BattleObject() = default;

    virtual void setWorldPosition(const engine::Vec3& position) { _position = position; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    virtual void applyState(const VariantMap& /*state*/) {}
    virtual void update(float /*dt*/) {}
    virtual void applyServerFrame(const VariantMap& frame);

    const engine::Vec3& getWorldPosition() const { return _position; }
    int getID() const { return _id; }
    void setID(int id) { _id = id; }
    int getServerID() const { return _serverID; }
    void setServerID(int id) { _serverID = id; }
    bool isRemoved() const { return _removed; }
    void setRemoved(bool removed) { _removed = removed; }

protected:
    explicit BattleObject(BattleScene* scene) : _scene(scene) {}

    BattleScene* _scene;
    bool _removed = false;
    bool _enabled = true;
    int _id = 0;
    int _serverID = 0;
    engine::Vec3 _position;
};
