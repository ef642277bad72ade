// One plane of a battle: a scout, fighter, torpedo or dive bomber from a carrier, or
// a land-based plane. For now it holds its identities, team, carrier, state, view
// distance and pose as the server's start state gives them; it does not fly, fight
// or follow frames: the tick calls are counted and the winding back of its state
// counters is not built. Damage only lowers its health (no mission reports, no
// shot-down visuals, flak takes no random share), and every kind flies at most the base height. Owned by the battle's
// registry (ShipCache); engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

class BattleScene;
class Ship;

class Aircraft {
public:
    // The plane types (EAircraftType).
    static constexpr int kTypeCount = 6;
    // Planes climb no higher than this unless their kind says otherwise.
    static constexpr float kBaseMaxHeight = 300.0f;

    // Null for a type outside 0..5.
    static Aircraft* create(BattleScene* scene, int type, int trvq, Ship* carrier);

    // The start state of a server plane: "ID", "x", "y", "z" (hundredths) and "angle"
    // (thousandths of a degree).
    void applyInitialState(const VariantMap& state);
    void fixedUpdate(float dt);
    void applyServerFrame(const VariantMap& frame);
    void rollbackTicks(int ticks);
    void update(float dt);
    void lateUpdate(float dt);

    int getType() const { return _type; }
    int getTRVQ() const { return _trvq; }
    int getLocalID() const { return _localID; }
    void setLocalID(int id) { _localID = id; }
    int getServerID() const { return _serverID; }
    void setServerID(int id) { _serverID = id; }
    bool isClientSimulated() const { return _clientSimulated; }
    void setClientSimulated(bool simulated) { _clientSimulated = simulated; }
    int getTeam() const { return _team; }
    void setTeam(int team) { _team = team; }
    // The local id of the carrier, -1 for none, and the deck slot the plane flew from.
    int getCarrierID() const { return _carrierID; }
    int getSlot() const { return _slot; }
    void setSlot(int slot) { _slot = slot; }
    bool isDeleteFlag() const { return _deleteFlag; }
    void setDeleteFlag(bool flag) { _deleteFlag = flag; }
    // 0 while the plane sits on its deck.
    int getState() const { return _state; }
    void setState(int state) { _state = state; }
    float getCurrentViewDistance() const { return _viewDistance; }
    void setViewDistance(float distance) { _viewDistance = distance; }
    const engine::Vec3& getPosition() const { return _position; }
    void setPosition(const engine::Vec3& position) { _position = position; }
    float getAngle() const { return _angle; }

    // ---- Damage.
    // The highest the plane flies.
    float getMaxHeight() const { return kBaseMaxHeight; }
    float getHealth() const { return _health; }
    void setHealth(float health) { _health = health; }
    // Subtracted from the anti-air and fighter hits it takes.
    float getDefenceAP() const { return _defenceAP; }
    void setDefenceAP(float defence) { _defenceAP = defence; }
    // Ignored for damage of 0 or less.
    void addDamage(float damage, int attackerID);
    // A flak burst near the plane; for now the whole damage goes to addDamage.
    void hitByFlakGun(float damage, int shipID);
    int getLastAttackerID() const { return _lastAttackerID; }

    int getFixedUpdates() const { return _fixedUpdates; }
    int getFramesApplied() const { return _framesApplied; }
    int getRollbacks() const { return _rollbacks; }
    int getUpdates() const { return _updates; }

private:
    Aircraft(BattleScene* scene, int type, int trvq, Ship* carrier);

    BattleScene* _scene;
    int _type;
    int _trvq;
    int _localID = -1;
    int _serverID = -1;
    bool _clientSimulated = false;
    int _team = 0;
    int _carrierID = -1;
    int _slot = -1;
    bool _deleteFlag = false;
    int _state = 0;
    float _viewDistance = 0.0f;
    engine::Vec3 _position;
    float _angle = 0.0f;
    float _health = 0.0f;
    float _defenceAP = 0.0f;
    int _lastAttackerID = -1;
    int _fixedUpdates = 0;
    int _framesApplied = 0;
    int _rollbacks = 0;
    int _updates = 0;
};
