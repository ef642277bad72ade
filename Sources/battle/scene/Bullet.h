// One projectile of a battle: shell, torpedo, mine, depth charge, net, strike.
// For now a projectile only carries its identities, position, team and damage, the
// fields a ship's hit rule reads (shell type, flight direction, calibre, weapon
// class, aircraft flag, flight time), the firing mount's marks and whether this
// client decides its hits, and counts the player-team changes it is told
// of; flight, hits, the grenades' own collision switch and drawing are not built. Owned by the battle's pool
// (BulletCache); engine thread.
#pragma once

#include "engine/Types.h"

class Bullet {
public:
    // The projectile kinds the pool keeps apart; the server's "beh" numbers.
    enum Behaviour { BEHAVIOUR_SHELL = 0, BEHAVIOUR_MINE_GRENADE = 1, BEHAVIOUR_MINE = 2, BEHAVIOUR_NET = 3 };

    Bullet(int behaviour, const engine::Vec3& position, float damage, int team, int shooterID);

    void playerTeamChanged() { ++_teamChanges; }

    int getBehaviour() const { return _behaviour; }
    const engine::Vec3& getPosition() const { return _position; }
    float getDamage() const { return _damage; }
    int getTeam() const { return _team; }
    int getShooterID() const { return _shooterID; }
    int getServerID() const { return _serverID; }
    void setServerID(int id) { _serverID = id; }
    bool isGrenade() const { return _grenade; }
    void setGrenade(bool grenade) { _grenade = grenade; }
    bool isInUse() const { return _inUse; }
    void setInUse(bool inUse) { _inUse = inUse; }
    int getTeamChanges() const { return _teamChanges; }

    // What a ship's hit rule reads of the projectile.
    int getShellType() const { return _shellType; }
    void setShellType(int shellType) { _shellType = shellType; }
    // The last displacement of a shell: its flight direction.
    const engine::Vec3& getVelocity() const { return _velocity; }
    void setVelocity(const engine::Vec3& velocity) { _velocity = velocity; }
    int getCalibre() const { return _calibre; }
    void setCalibre(int calibre) { _calibre = calibre; }
    int getWeaponClass() const { return _weaponClass; }
    void setWeaponClass(int weaponClass) { _weaponClass = weaponClass; }
    bool isFromAircraft() const { return _fromAircraft; }
    void setFromAircraft(bool fromAircraft) { _fromAircraft = fromAircraft; }
    // Seconds since the flight started.
    float getTime() const { return _time; }
    void setTime(float seconds) { _time = seconds; }
    // The shooter's critical-hit bonus; 0 once the shooter is gone.
    int getCriticalBonus() const;
    // The firing mount's index and the projectile's number within its shot.
    int getTurretIndex() const { return _turretIndex; }
    void setTurretIndex(int index) { _turretIndex = index; }
    int getSalvoIndex() const { return _salvoIndex; }
    void setSalvoIndex(int index) { _salvoIndex = index; }
    // False for a projectile whose hits the server decides.
    bool isCheckCollision() const { return _checkCollision; }
    void setCheckCollision(bool check) { _checkCollision = check; }

private:
    int _behaviour;
    engine::Vec3 _position;
    float _damage;
    int _team;
    int _shooterID;
    int _serverID = -1;
    bool _grenade = false;
    bool _inUse = true;
    int _teamChanges = 0;
    int _shellType = 0;
    engine::Vec3 _velocity;
    int _calibre = 0;
    int _weaponClass = 0;
    bool _fromAircraft = false;
    float _time = 0.0f;
    int _turretIndex = -1;
    int _salvoIndex = 0;
    bool _checkCollision = true;
};
