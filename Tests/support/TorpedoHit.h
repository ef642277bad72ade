// A torpedo (or another shell) of one ship striking another at once, for tests that need
// a quick kill credited to the shooter (the mission stages count the player's hits and
// kills) or a hit of a given kind.
#pragma once

#include "battle/scene/Bullet.h"
#include "battle/world/Ship.h"
#include "engine/Types.h"

inline void hitByShell(Ship* target, const Ship* shooter, float damage, int shellType) {
    Bullet bullet(Bullet::BULLET_ZAREZADUV, engine::Vec3(target->getPosition().x, target->getPosition().y, 0.0f),
                  damage, shooter->getTeam(), shooter->getLocalID());
    bullet.setShellType(shellType);
    bullet.setVelocity(engine::Vec3(1.0f, 0.0f, 0.0f));
    target->hitBullet(&bullet);
}

inline void hitByTorpedo(Ship* target, const Ship* shooter, float damage) {
    hitByShell(target, shooter, damage, Bullet::kShellTorpedo);
}
