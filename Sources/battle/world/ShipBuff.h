// A timed change of one battle parameter of a ship, made from a row of the game
// data's BUFF table: the base that counts the time and the kinds, one per "Param",
// that apply the change and undo it. Only a client-simulated ship applies the change;
// a server-driven ship gets its parameters from the server and keeps the buff for
// display. The ship owns its buffs (Ship::createBuff) and advances them at the start
// of every tick; engine thread.
#pragma once

#include "battle/world/Ship.h"
#include "foundation/Variant.h"

#include <string>

class ShipBuff {
public:
    // The kind for the row's "Param", or null (logged) for an unknown one.
    static ShipBuff* create(Ship* ship, const VariantMap& row);
    virtual ~ShipBuff() = default;

    ShipBuff(const ShipBuff&) = delete;
    ShipBuff& operator=(const ShipBuff&) = delete;

    // Whether the buff still runs: it starts on its first call and stops on the first
    // call after its duration.
    virtual bool update(float dt);
    void start();
    void stop();
    // The same buff given again runs that much longer.
    void addDuration(float seconds) { _duration += seconds; }

    int getID() const { return _id; }
    const std::string& getParam() const { return _param; }
    int getPercent() const { return _percent; }
    float getDuration() const { return _duration; }
    float getElapsed() const { return _elapsed; }
    bool isStarted() const { return _started; }

protected:
    ShipBuff(Ship* ship, const VariantMap& row);
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    // "Percent" as a factor of the value it replaces.
    float getFactor() const { return static_cast<float>(_percent) / 100.0f; }

    Ship* _ship;
    int _id;
    std::string _param;
    int _percent;
    float _duration;
    float _elapsed = 0.0f;
    bool _started = false;
};

// A float parameter scaled by the factor while the buff runs.
template <float (Ship::*Get)() const, void (Ship::*Set)(float)> class ShipBuffScaled : public ShipBuff {
public:
    ShipBuffScaled(Ship* ship, const VariantMap& row) : ShipBuff(ship, row) {}

protected:
    void onStart() override {
        _savedValue = (_ship->*Get)();
        (_ship->*Set)(_savedValue * getFactor());
    }
    void onStop() override { (_ship->*Set)(_savedValue); }

    float _savedValue = 0.0f;
};

// An integer parameter scaled by the factor and rounded to the nearest.
template <int (Ship::*Get)() const, void (Ship::*Set)(int)> class ShipBuffRounded : public ShipBuff {
public:
    ShipBuffRounded(Ship* ship, const VariantMap& row) : ShipBuff(ship, row) {}

protected:
    void onStart() override {
        _savedValue = (_ship->*Get)();
        (_ship->*Set)(static_cast<int>(0.5f + getFactor() * static_cast<float>(_savedValue)));
    }
    void onStop() override { (_ship->*Set)(_savedValue); }

    int _savedValue = 0;
};

// The full speed; the turning radius follows it.
class ShipBuffMaxSpeed final : public ShipBuffScaled<&Ship::getMaxSpeed, &Ship::setMaxSpeed> {
public:
    using ShipBuffScaled::ShipBuffScaled;

protected:
    void onStart() override;
    void onStop() override;
};

using ShipBuffMaxOverheatSpeed = ShipBuffScaled<&Ship::getMaxOverSpeed, &Ship::setMaxOverSpeed>;
using ShipBuffMaxOverheatTime = ShipBuffRounded<&Ship::getMaxOverTicks, &Ship::setMaxOverTicks>;
using ShipBuffViewRange = ShipBuffScaled<&Ship::getViewDistance, &Ship::setViewDistance>;
using ShipBuffRadarRange = ShipBuffScaled<&Ship::getRadarRange, &Ship::setRadarRange>;
using ShipBuffSonarRange = ShipBuffScaled<&Ship::getSonarRange, &Ship::setSonarRange>;
using ShipBuffCriticalBonus = ShipBuffRounded<&Ship::getCriticalBonus, &Ship::setCriticalBonus>;

// One of the ship's ability factors.
class ShipBuffAbility final : public ShipBuff {
public:
    ShipBuffAbility(Ship* ship, const VariantMap& row, AbilityType ability) : ShipBuff(ship, row), _ability(ability) {}

protected:
    void onStart() override;
    void onStop() override;

private:
    AbilityType _ability;
    float _savedValue = 0.0f;
};

// A drain of "Percent" of the total health over the whole duration; a negative
// percent heals.
class ShipBuffHealth final : public ShipBuff {
public:
    ShipBuffHealth(Ship* ship, const VariantMap& row) : ShipBuff(ship, row) {}
    bool update(float dt) override;

protected:
    void onStart() override;
    void onStop() override;

private:
    float _healthPerSecond = 0.0f;
};
