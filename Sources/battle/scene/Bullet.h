// One projectile of a battle: gun and flak shells, torpedoes, mines and depth
// charges, nets, air and nuclear strikes. The base keeps what every kind shares
// (identities, flight time, position, team, damage, sprite and trail) and runs one
// update step; the kinds move, collide and blast in their own classes. Bullets are
// children of the battle's pool (BulletCache), which creates them, hands free ones
// out again and never deletes them during a battle. Engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <string>
#include <vector>

class BattleScene;
class BulletPath;

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class Bullet : public engine::Node {
public:
    // The projectile kinds; also the index of the kind's pool and the server's "beh".
    enum EBulletBehaviour {
        BULLET_TORPEDO = 0,
        BULLET_MINE = 1,
        BULLET_ZAREZADUV = 2,
        BULLET_ZAREZADUV_AAW = 3,
        BULLET_NET = 4,
        BULLET_AIR_STRIKE = 5,
        BULLET_NUCLEAR = 6,
        BULLET_BEHAVIOUR_COUNT = 7
    };

    // The shell kinds with their own behaviour here (EShellType).
    static constexpr int kShellMine = 1;
    static constexpr int kShellDepthCharge = 3;
    static constexpr int kShellTorpedo = 6;
    static constexpr int kShellFlak = 7;

    // A bare record of a projectile at a point, as the hit rule reads it; live, not
    // part of any pool.
    Bullet(int behaviour, const engine::Vec3& position, float damage, int team, int shooterID);
    ~Bullet() override;

    bool init() override;

    // One step: moves, checks the hits the client decides, ends at the life time.
    void updateLogic(float dt);

    virtual void reset();
    virtual void setFree();
    virtual void blast(const engine::Vec3& position, int type);
    virtual void playerTeamChanged() {}
    virtual void updateBulletType(float /*dt*/) {}
    virtual bool checkForCollision() { return false; }
    virtual void updateScreenPosition();
    // Shows or hides the sprite and the trail.
    void setVisible(bool visible) override;

    void setSprite(engine::Sprite* sprite);
    engine::Sprite* getSprite() const { return _sprite; }
    void setBulletPath(BulletPath* path);
    BulletPath* getBulletPath() const { return _path; }
    // An endless animation of every frame of the atlas `name`, in the 2D world at z 1;
    // null when the atlas or its frames are missing.
    engine::Sprite* createSpriteWithAnimation(const std::string& name, float delay);

    int getBehaviour() const { return _behaviour; }
    int getBulletID() const { return _bulletID; }
    void setBulletID(int id) { _bulletID = id; }
    BattleScene* getScene() const { return _scene; }
    const engine::Vec3& getPosition() const { return _position; }
    const engine::Vec3& getPreviousPosition() const { return _previousPosition; }
    const engine::Vec3& getStartPosition() const { return _startPosition; }
    float getDamage() const { return _damage; }
    int getTeam() const { return _team; }
    // The local id of the firing ship, -1 for none.
    int getShooterID() const { return _shipID; }
    int getServerID() const { return _serverID; }
    void setServerID(int id) { _serverID = id; }
    bool isFree() const { return _isFree; }
    bool isInUse() const { return !_isFree; }
    bool isCheckCollision() const { return _checkCollision; }
    void setCheckCollision(bool check) { _checkCollision = check; }
    float getSpeed() const { return _speed; }
    float getLifeTime() const { return _lifeTime; }
    int getTurretIndex() const { return _turretIndex; }
    void setTurretIndex(int index) { _turretIndex = index; }
    int getSalvoIndex() const { return _salvoIndex; }
    void setSalvoIndex(int index) { _salvoIndex = index; }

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
    // This hit sinks the ship whatever its abilities, armour and the damage spread.
    virtual bool destroysOutright() const { return false; }

protected:
    Bullet(BattleScene* scene, int behaviour);

    // The start shared by every kind: the bullet goes live at `position`.
    void startAt(const engine::Vec3& position, float damage, int team, int shipID);
    // The sprite at the camera's projection of `_position`.
    void placeSprite();
    // A standard shell tracer from `_position` becomes the bullet's trail.
    void startTraceTrail();
    // The frames of the registry's batch `name`, in name order; null when the batch
    // or its frames are missing.
    const std::vector<engine::SpriteFrame*>* getBatchFrames(const std::string& name) const;
    static const std::vector<engine::SpriteFrame*>* getBatchFrames(const BattleScene* scene, const std::string& name);

    int _bulletID = 0;
    BattleScene* _scene = nullptr;
    engine::Vec3 _startPosition;
    engine::Vec3 _previousPosition;
    engine::Vec3 _position;
    engine::Vec3 _velocity;
    int _serverID = 0;
    int _shipID = -1;
    int _team = 0;
    bool _isFree = true;
    int _shellType = 0;
    int _weaponClass = 0;
    bool _fromAircraft = false;
    float _damage = 0.0f;
    float _speed = 0.0f;
    float _time = 0.0f;
    float _lifeTime = 0.0f;
    int _calibre = 0;
    bool _checkCollision = true;
    engine::Sprite* _sprite = nullptr;
    BulletPath* _path = nullptr;
    int _turretIndex = -1;
    int _salvoIndex = 0;

private:
    int _behaviour;
};
