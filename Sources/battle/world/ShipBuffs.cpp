// The ship's buffs: at most one per kind, the same buff stacking in time and another
// buff of the same kind replacing it.
#include "battle/world/Ship.h"
#include "battle/world/ShipBuff.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

ShipBuff* Ship::createBuff(int buffID) {
    const VariantMap* row = Zarezaduv::getInstance()->getBuffData(buffID);
    if (!row) {
        KVLog("createBuff() -> buff with ID[%i] not found", buffID);
        return nullptr;
    }
    const std::string param = Helper::getMapString(*row, "Param");
    for (auto it = _buffs.begin(); it != _buffs.end(); ++it) {
        ShipBuff* running = *it;
        if (running->getParam() != param) {
            continue;
        }
        if (running->getID() == buffID) {
            // Only the end moves; the elapsed time and the saved value stay. A 10-second buff
            // given again after 4 seconds ends at 20, not at 14.
            running->addDuration(Helper::getMapFloat(*row, "Duration"));
            return running;
        }
        // The old buff must put its value back before the new one starts and saves what it finds.
        // With a speed of 30 raised to 45, the new buff would otherwise save 45 and leave the ship
        // at it. The erased iterator is no longer valid, hence the break.
        running->stop();
        _buffs.erase(it);
        delete running;
        break;
    }
    ShipBuff* buff = ShipBuff::create(this, *row);
    if (buff) {
        _buffs.push_back(buff);
    }
    return buff;
}

// The length comes from the row; the caller's seconds are not used.
ShipBuff* Ship::createBuff(int buffType, float /*seconds*/) { return createBuff(buffType); }

void Ship::deleteBuff(int buffID) {
    for (auto it = _buffs.begin(); it != _buffs.end();) {
        ShipBuff* buff = *it;
        if (buff->getID() != buffID) {
            ++it;
            continue;
        }
        // Deleting a buff does not undo its change, so stop() comes first.
        buff->stop();
        it = _buffs.erase(it);
        delete buff;
    }
}

ShipBuff* Ship::getBuff(const std::string& param) const {
    for (ShipBuff* buff : _buffs) {
        if (buff->getParam() == param) {
            return buff;
        }
    }
    return nullptr;
}

void Ship::updateBuffs(float dt) {
    for (auto it = _buffs.begin(); it != _buffs.end();) {
        ShipBuff* buff = *it;
        if (buff->update(dt)) {
            ++it;
            continue;
        }
        // update() has already called stop() when it returns false.
        it = _buffs.erase(it);
        delete buff;
    }
}

void Ship::rewardBox() { createBuff(Zarezaduv::getInstance()->getRandomBuffID()); }

void Ship::setAbility(AbilityType type, float factor) {
    const int index = static_cast<int>(type);
    if (index >= 0 && index < ABILITY_COUNT) {
        _abilities[static_cast<size_t>(index)] = factor;
    }
}
