// The consumables of one ship: counted smoke screens and repair kits, unlimited
// fireworks, each with its cooldown, and the calls of the nuclear and air strikes of
// ships that carry them. Offline the player's orders arrive through the offline
// controller; online the server's "items" events of the ship's frame drive it. Owned
// by its ship, which updates it from its late update every drawn frame; engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

class BattleScene;
class Ship;

class ComponentItemsControl {
public:
    // Cooldowns after use, in seconds of frame time.
    static constexpr float kSmokeCooldownSeconds = 40.0f;
    static constexpr float kRepairCooldownSeconds = 100.0f;
    static constexpr float kFireworksCooldownSeconds = 1.0f;
    // A repair kit gives back a quarter of the total health.
    static constexpr float kRepairHealthFraction = 0.25f;
    // The buff a repair kit ends (game data say what it is).
    static constexpr int kRepairEndsBuffID = 25;
    // One firework order launches this many rockets, this high above the sea.
    static constexpr int kFireworksPerUse = 5;
    static constexpr float kFireworksHeight = 20.0f;

    static ComponentItemsControl* create(Ship* ship);

    // The start counts from the account.
    void applyItems(int smokes, int repairs);
    // The online start state ("Smokes", "Repairs"); an empty map keeps the counts.
    void applyInitialState(const VariantMap& state);
    // The ship's "items" entry of a server frame: only the presence of a key counts.
    void handleServerEvent(const VariantMap& event);
    // Cooldowns run on frame time.
    void update(float dt);

    // Each use refuses silently while its count is 0 or its cooldown runs; without
    // a point the ship's position is used.
    void useSmoke();
    void useSmoke(const engine::Vec2& point);
    void useRepair();
    void useFirework();
    void useFirework(const engine::Vec2& point);
    // Client-simulated ships only, once the fire control's strike timer ran out.
    void useNuclear(const engine::Vec2& point);
    void useAirstrike(const engine::Vec2& point);

    int getSmokes() const { return _smokes; }
    int getRepairs() const { return _repairs; }
    float getSmokeCooldown() const { return _smokeCooldown; }
    float getRepairCooldown() const { return _repairCooldown; }
    float getFireworksCooldown() const { return _fireworksCooldown; }
    // 100 when ready, else the part of the cooldown already over, in percent.
    float getSmokeCoolDownPercentage() const;
    float getRepairCoolDownPercentage() const;
    float getFireworksCoolDownPercentage() const;

private:
    explicit ComponentItemsControl(Ship* ship);

    Ship* _ship;
    BattleScene* _scene;
    int _smokes = 0;
    float _smokeCooldown = 0.0f;
    int _repairs = 0;
    float _repairCooldown = 0.0f;
    float _fireworksCooldown = 0.0f;
};
