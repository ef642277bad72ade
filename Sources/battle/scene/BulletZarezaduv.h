// A gun shell on its precomputed ballistic path: computed once at launch, then only
// looked up by flight time. It hits the first enemy ship its last step crosses, or
// splashes, lays a mine or drops a depth charge where it reaches the water, and
// blasts on land. Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"
#include "foundation/ZarezaduvBallisticsTypes.h"

#include <string>
#include <vector>

class BulletZarezaduv : public Bullet {
public:
    // Seconds a shell may fly; far longer than any path lasts.
    static constexpr float kLifeTime = 120.0f;
    // Path points per second of flight.
    static constexpr float kPointsPerSecond = 20.0f;
    // Path units per world unit.
    static constexpr float kPathUnits = 19.0f;
    // Nothing this high reaches a ship's hull.
    static constexpr float kShipHitHeight = 20.0f;
    // From this calibre on a shell is drawn with a sprite besides its tracer.
    static constexpr int kSpriteCalibre = 1000;

    static BulletZarezaduv* create(BattleScene* scene);

    void startZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed, float pitch,
                        int calibre, float mass, int shellType, float damage, int team, int shipID);

    void blast(const engine::Vec3& position, int type) override;
    void updateBulletType(float dt) override;
    bool checkForCollision() override;
    void updateScreenPosition() override;

    // The impact sounds of the shell's calibre band.
    std::string getGunSoundHitWater() const { return getGunSoundHitWater(_calibre); }
    std::string getGunSoundHitLand() const { return getGunSoundHitLand(_calibre); }
    std::string getGunSoundHitShip() const;
    static std::string getGunSoundHitWater(int calibre);
    static std::string getGunSoundHitLand(int calibre);
    // `pick` in [0, 1): above one half the first of the band's two files.
    static std::string getGunSoundHitShip(int calibre, float pick);
    // The water splash (EBlastType) of a calibre.
    static int getWaterSplash(int calibre);

    const std::vector<SZarezaduvPoint>& getPoints() const { return _points; }
    int getPointCount() const { return _pointCount; }
    const engine::Vec2& getDirection() const { return _direction; }

    // The world point of a path `time` seconds into the flight, interpolated between
    // its points; past the last point it rests there and `atEnd` is set.
    static engine::Vec3 getPathPosition(const std::vector<SZarezaduvPoint>& points, int count, float time,
                                        const engine::Vec3& start, const engine::Vec2& direction, bool& atEnd);

protected:
    explicit BulletZarezaduv(BattleScene* scene) : Bullet(scene, BULLET_ZAREZADUV) {}

    bool isCollideShip();
    bool isCollideSurface();

private:
    std::vector<SZarezaduvPoint> _points;
    int _pointCount = 0;
    engine::Vec2 _direction;
};
