#include "battle/scene/Bullet.h"

Bullet::Bullet(int behaviour, const engine::Vec3& position, float damage, int team, int shooterID)
    : _behaviour(behaviour), _position(position), _damage(damage), _team(team), _shooterID(shooterID) {}
