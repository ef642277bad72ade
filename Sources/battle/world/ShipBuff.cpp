/*
 * Turns a game data row into a buff of the kind its "Param" names and runs it through its time.
 * The ship calls create() and then update() once per tick; update() moves the clock and calls
 * start() or stop(), which reach the kind's onStart() and onStop() only on a client-simulated
 * ship. The scaling kinds save the ship's value when they start and write it back when they stop,
 * so two buffs on the same value must not overlap.
 */
#include "battle/world/ShipBuff.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <new>

namespace {

template <class Kind> ShipBuff* make(Ship* ship, const VariantMap& row) { return new (std::nothrow) Kind(ship, row); }

// The kind of each "Param".
struct Kind {
    const char* param;
    ShipBuff* (*make)(Ship*, const VariantMap&);
};
const Kind kKinds[] = {{"MaxSpeed", &make<ShipBuffMaxSpeed>},
                       {"OverheatSpeed", &make<ShipBuffMaxOverheatSpeed>},
                       {"OverheatTime", &make<ShipBuffMaxOverheatTime>},
                       {"ViewRange", &make<ShipBuffViewRange>},
                       {"RadarRange", &make<ShipBuffRadarRange>},
                       {"SonarRange", &make<ShipBuffSonarRange>},
                       {"CriticalBonus", &make<ShipBuffCriticalBonus>},
                       {"Health", &make<ShipBuffHealth>}};

// The "Param" values whose buff changes an ability factor; "Repair" has none.
struct AbilityParam {
    const char* param;
    AbilityType ability;
};
const AbilityParam kAbilityParams[] = {{"Accuracy", ABILITY_ACCURACY},
                                       {"GunReload", ABILITY_GUN_RELOAD},
                                       {"TorpedoReload", ABILITY_TORPEDO_RELOAD},
                                       {"RepairSpeed", ABILITY_REPAIR_SPEED},
                                       {"ReduceDamage", ABILITY_REDUCE_DAMAGE}};

} // namespace

ShipBuff* ShipBuff::create(Ship* ship, const VariantMap& row) {
    const std::string param = Helper::getMapString(row, "Param");
    for (const Kind& kind : kKinds) {
        if (param == kind.param) {
            return kind.make(ship, row);
        }
    }
    for (const AbilityParam& entry : kAbilityParams) {
        if (param == entry.param) {
            return new (std::nothrow) ShipBuffAbility(ship, row, entry.ability);
        }
    }
    KVLog("ShipBuff::create() -> cannot create buff (fieldParam[%s])", param.c_str());
    return nullptr;
}

ShipBuff::ShipBuff(Ship* ship, const VariantMap& row)
    : _ship(ship), _id(Helper::getMapInt(row, "ID")), _param(Helper::getMapString(row, "Param")),
      _percent(Helper::getMapInt(row, "Percent")), _duration(Helper::getMapFloat(row, "Duration")) {}

bool ShipBuff::update(float dt) {
    _elapsed += dt;
    if (_elapsed <= _duration) {
        start();
        return true;
    }
    stop();
    return false;
}

void ShipBuff::start() {
    if (_started) {
        return;
    }
    _started = true;
    if (_ship->isClientSimulated()) {
        onStart();
    }
}

void ShipBuff::stop() {
    if (!_started) {
        return;
    }
    _started = false;
    if (_ship->isClientSimulated()) {
        onStop();
    }
}

void ShipBuffMaxSpeed::onStart() {
    ShipBuffScaled::onStart();
    _ship->updateTurnRadius();
}

void ShipBuffMaxSpeed::onStop() {
    ShipBuffScaled::onStop();
    _ship->updateTurnRadius();
}

void ShipBuffAbility::onStart() {
    _savedValue = _ship->getAbility(_ability);
    _ship->setAbility(_ability, _savedValue * getFactor());
}

void ShipBuffAbility::onStop() { _ship->setAbility(_ability, _savedValue); }

// The drain comes before the base update: the first call sets the rate only after this test, and
// the last one still drains before onStop() clears it. With a duration of 1 and steps of 0.5,
// calls two and three drain, one second in all.
bool ShipBuffHealth::update(float dt) {
    if (_ship->isClientSimulated() && _healthPerSecond != 0.0f) {
        _ship->setHealth(_ship->getHealth() - _healthPerSecond * dt);
    }
    return ShipBuff::update(dt);
}

// A total health of 1000, 20 percent and 10 seconds give 2 points a second.
void ShipBuffHealth::onStart() {
    // A buff without a duration never gets here on a real tick; a zero step must not
    // make the drain infinite either.
    _healthPerSecond =
        _duration > 0.0f ? _ship->getTotalHealth() * static_cast<float>(_percent) / 100.0f / _duration : 0.0f;
}

void ShipBuffHealth::onStop() { _healthPerSecond = 0.0f; }
