// The projectile pool's launches, recorded with what they were given.
// Replaced when the real operation lands.
#include "battle/scene/BulletCache.h"

#include <memory>

namespace {

// The server's projectile kinds ("beh").
constexpr int kKindTorpedo = 0;
// The kind goes to the Bullet constructor and again into the Launch record, so both must use the
// same constant for a record to match its projectile.
constexpr int kKindShell = 2;
constexpr int kKindFlak = 3;
constexpr int kKindAirStrike = 5;
constexpr int kKindNuclear = 6;
// Fixed shell types of the kinds that do not take one from a gun.
constexpr int kShellTypeTorpedo = 6;
constexpr int kShellTypeFlak = 7;
constexpr int kShellTypeAirStrike = 9;
constexpr int kShellTypeNuclear = 10;
// Nuclear strikes count as their own weapon class.
constexpr int kWeaponClassNuclear = 12;

} // namespace

// Sets the pattern of the other launches: a Bullet is built and handed to add, which receives it
// as a unique_ptr and returns the plain pointer used from there on. Then a Launch holding the
// call's arguments is appended to _launches. The caller gets a pointer it does not own.
Bullet* BulletCache::createTorpedo(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                   float range, float damage, int team, int shipID) {
    Bullet* bullet = add(std::make_unique<Bullet>(kKindTorpedo, position, damage, team, shipID));
    bullet->setShellType(kShellTypeTorpedo);
    // The velocity is the direction as given, with z at 0, not multiplied by speed. A direction of
    // (0, 1) at speed 30 leaves (0, 1, 0) here and the 30 only in the record.
    bullet->setVelocity(engine::Vec3(direction.x, direction.y, 0.0f));
    Launch launch;
    launch.kind = kKindTorpedo;
    launch.position = position;
    launch.direction = direction;
    launch.speed = speed;
    launch.range = range;
    launch.shellType = kShellTypeTorpedo;
    launch.damage = damage;
    launch.team = team;
    launch.shipID = shipID;
    launch.bullet = bullet;
    _launches.push_back(launch);
    return bullet;
}

// Unlike in the other launches, the shell type comes from the caller, so one kind covers several
// types. Speed, pitch and mass reach only the record, while the calibre goes to both the bullet
// and the record.
Bullet* BulletCache::createZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                     float pitch, int calibre, int mass, int shellType, float damage, int team,
                                     int shipID) {
    Bullet* bullet = add(std::make_unique<Bullet>(kKindShell, position, damage, team, shipID));
    bullet->setShellType(shellType);
    bullet->setCalibre(calibre);
    bullet->setVelocity(engine::Vec3(direction.x, direction.y, 0.0f));
    Launch launch;
    launch.kind = kKindShell;
    launch.position = position;
    launch.direction = direction;
    launch.speed = speed;
    launch.pitch = pitch;
    launch.calibre = calibre;
    launch.mass = mass;
    launch.shellType = shellType;
    launch.damage = damage;
    launch.team = team;
    launch.shipID = shipID;
    launch.bullet = bullet;
    _launches.push_back(launch);
    return bullet;
}

// Here team and shipID come before damage, the reverse of createZarezaduv. These parameters are
// all ints, so swapped arguments would still compile.
Bullet* BulletCache::createZarezaduvAAW(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                        float pitch, int calibre, int mass, int team, int shipID, int damage,
                                        int aaHeight, int hitRadius) {
    Bullet* bullet = add(std::make_unique<Bullet>(kKindFlak, position, static_cast<float>(damage), team, shipID));
    bullet->setShellType(kShellTypeFlak);
    bullet->setCalibre(calibre);
    Launch launch;
    launch.kind = kKindFlak;
    launch.position = position;
    launch.direction = direction;
    launch.speed = speed;
    launch.pitch = pitch;
    launch.calibre = calibre;
    launch.mass = mass;
    launch.shellType = kShellTypeFlak;
    launch.damage = static_cast<float>(damage);
    launch.team = team;
    launch.shipID = shipID;
    // The burst height and radius values are kept in the record alone; the bullet is not told of
    // them.
    launch.aaHeight = aaHeight;
    launch.hitRadius = hitRadius;
    launch.bullet = bullet;
    _launches.push_back(launch);
    return bullet;
}

Bullet* BulletCache::createAirStrike(const engine::Vec2& direction, const engine::Vec2& target, int team, int shipID) {
    // The call brings neither a launch position nor a damage, so the bullet is placed on the
    // target point at height 0 with damage 0. Read the record's target for this kind, as its
    // position is not filled here.
    Bullet* bullet =
        add(std::make_unique<Bullet>(kKindAirStrike, engine::Vec3(target.x, target.y, 0.0f), 0.0f, team, shipID));
    bullet->setShellType(kShellTypeAirStrike);
    Launch launch;
    launch.kind = kKindAirStrike;
    launch.direction = direction;
    launch.target = target;
    launch.shellType = kShellTypeAirStrike;
    launch.team = team;
    launch.shipID = shipID;
    launch.bullet = bullet;
    _launches.push_back(launch);
    return bullet;
}

// The two mistake values are recorded but do not move the strike: a target of (300, 200) puts the
// bullet at (300, 200, 0) whatever they are.
Bullet* BulletCache::createNuclear(const engine::Vec2& target, int mistakeDist, int mistakeAngle, int team,
                                   int shipID) {
    Bullet* bullet =
        add(std::make_unique<Bullet>(kKindNuclear, engine::Vec3(target.x, target.y, 0.0f), 0.0f, team, shipID));
    bullet->setShellType(kShellTypeNuclear);
    bullet->setWeaponClass(kWeaponClassNuclear);
    Launch launch;
    launch.kind = kKindNuclear;
    launch.target = target;
    launch.mistakeDist = mistakeDist;
    launch.mistakeAngle = mistakeAngle;
    launch.shellType = kShellTypeNuclear;
    launch.team = team;
    launch.shipID = shipID;
    launch.bullet = bullet;
    _launches.push_back(launch);
    return bullet;
}

// Nets are not laid as projectiles yet, so no ship is ever caught in one.
bool BulletCache::isShipCollideNet(const Ship* /*ship*/) const { return false; }
