#include "battle/scene/Bullet.h"

#include "battle/world/ShipCache.h"

Bullet::Bullet(int behaviour, const engine::Vec3& position, float damage, int team, int shooterID)
    : _behaviour(behaviour), _position(position), _damage(damage), _team(team), _shooterID(shooterID) {}

int Bullet::getCriticalBonus() const {
    const Ship* shooter = ShipCache::_instance ? ShipCache::_instance->getShipByID(_shooterID) : nullptr;
    return shooter ? shooter->getCriticalBonus() : 0;
}
