#include "battle/scene/Aircraft.h"

#include "battle/world/Ship.h"
#include "foundation/Helper.h"

#include <cmath>
#include <new>

Aircraft* Aircraft::create(BattleScene* scene, int type, int trvq, Ship* carrier) {
    if (type < 0 || type >= kTypeCount) {
        return nullptr;
    }
    return new (std::nothrow) Aircraft(scene, type, trvq, carrier);
}

Aircraft::Aircraft(BattleScene* scene, int type, int trvq, Ship* carrier)
    : _scene(scene), _type(type), _trvq(trvq), _carrierID(carrier ? carrier->getLocalID() : -1) {}

void Aircraft::applyInitialState(const VariantMap& state) {
    _serverID = Helper::getMapInt(state, "ID");
    _clientSimulated = _serverID < 0;
    _position = engine::Vec3(static_cast<float>(Helper::getMapInt(state, "x")) / 100.0f,
                             static_cast<float>(Helper::getMapInt(state, "y")) / 100.0f,
                             static_cast<float>(Helper::getMapInt(state, "z")) / 100.0f);
    _angle = Ship::wrapAngle(static_cast<float>(Helper::getMapInt(state, "angle")) / 1000.0f);
}

void Aircraft::fixedUpdate(float /*dt*/) { ++_fixedUpdates; }

void Aircraft::applyServerFrame(const VariantMap& /*frame*/) { ++_framesApplied; }

void Aircraft::rollbackTicks(int /*ticks*/) { ++_rollbacks; }

void Aircraft::update(float /*dt*/) { ++_updates; }

void Aircraft::lateUpdate(float /*dt*/) {}

void Aircraft::addDamage(float damage, int attackerID) {
    if (damage <= 0.0f) {
        return;
    }
    _health -= damage;
    _lastAttackerID = attackerID;
}

void Aircraft::hitByFlakGun(float damage, int shipID) { addDamage(damage, shipID); }
