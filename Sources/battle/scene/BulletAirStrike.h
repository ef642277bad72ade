// An air strike called on a target point along a direction: 8 s after the call
// five lines of bombers carpet a strip of sea 1,000 units long, 50 bombs a line,
// each bomb a land blast, a hit on the ship it falls on or a splash. The player's
// team sees the target marked while it waits; smoke marks the target for everyone.
// Only a strike the client decides (not the server's) drops bombs itself. It ends
// by its life time. Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"

#include <vector>

class BulletAirStrike : public Bullet {
public:
    static constexpr float kLifeTime = 20.0f;
    // The bombers arrive this long after the call.
    static constexpr float kDropDelay = 8.0f;
    // Bomb places are kept in strike units: the strip is 2 units (1,000 world units) long.
    static constexpr float kStrikeUnit = 500.0f;
    static constexpr int kLineCount = 5;
    static constexpr int kBombsPerLine = 50;
    // A bomb hits a ship whose hull lies this close.
    static constexpr float kBombRadius = 10.0f;
    // The target marker fades out after this long, before the bombs fall.
    static constexpr float kMarkerSeconds = 7.0f;

    // One line of bombers: `offset` x is its delay after the common 8 s, y its lateral
    // position in strike units; `places` its bomb points along the strike, the next
    // to drop at `next`. The places' storage is kept when the strike is reused.
    struct BombLine {
        engine::Vec2 offset;
        std::vector<engine::Vec2> places;
        size_t next = 0;
    };

    static BulletAirStrike* create(BattleScene* scene);

    void start(const engine::Vec2& direction, const engine::Vec2& target, int team, int shipID);
    void createBombLines();
    void fillBombLinePlaces(int count, int lineCount, BombLine& line);
    void updateBombLines();
    void updateBulletType(float dt) override;
    bool checkForCollision() override { return false; }
    void setFree() override;

    const std::vector<BombLine>& getBombLines() const { return _bombLines; }
    float getAngle() const { return _angle; }

protected:
    explicit BulletAirStrike(BattleScene* scene) : Bullet(scene, BULLET_AIR_STRIKE) {}

private:
    void dropBomb(const engine::Vec2& point);
    void showTargetMarker(const engine::Vec2& target);

    std::vector<BombLine> _bombLines;
    float _angle = 0.0f;
};
