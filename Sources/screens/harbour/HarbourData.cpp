/*
 * Copies a lock map into flat fields and words the age of the report. The owner's details come
 * from the nested "Player" map, the rest from the lock itself.
 */
#include "screens/harbour/HarbourData.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"

bool HarbourData::updateFrom(const VariantMap& lock) {
    // Checked before the first assignment, so a rejected map leaves the data of the previous lock
    // whole.
    if (lock.count("HarbourCharID") == 0) {
        KVLog("HarbourData::updateFrom() -> lock without HarbourCharID skipped");
        return false;
    }
    harbourCharID = Helper::getMapInt(lock, "HarbourCharID");
    slot = Helper::getMapInt(lock, "Slot");
    const VariantMap& player = Helper::getMapMap(lock, "Player");
    name = Helper::getMapString(player, "Name");
    icon = Helper::getMapInt(player, "Icon");
    clanIcon = Helper::getMapInt(player, "ClanIcon", kNoClanIcon);
    level = Helper::getMapInt(player, "Level");
    paid = Helper::getMapInt(player, "Paid");
    steel = Helper::getMapInt(lock, "Steel");
    fuel = Helper::getMapInt(lock, "Fuel");
    xp = Helper::getMapInt(lock, "XP");
    startTime = Helper::getMapInt(lock, "StartTime");
    endTime = Helper::getMapInt(lock, "EndTime");
    elapsedTime = Helper::getMapInt(lock, "ElapsedTime");
    protectionTimeLeft = Helper::getMapInt(lock, "ProtectionTimeLeft");
    for (int i = 0; i < kShipCount; ++i) {
        shipTypes[i] = Helper::getMapInt(lock, "Ship" + std::to_string(i) + "Type");
    }
    // Weapon keys count from 1 while ship keys count from 0: weaponLevels[0] comes from
    // "Weapon1Level", shipTypes[0] from "Ship0Type".
    for (int i = 0; i < kWeaponCount; ++i) {
        weaponLevels[i] = Helper::getMapInt(lock, "Weapon" + std::to_string(i + 1) + "Level");
    }
    return true;
}

std::string HarbourData::getReportAgeText() const {
    const LocalizationSystem* texts = LocalizationSystem::getInstance();
    // The limit is inclusive: 60 seconds still reads as just now, 61 is written out as a time.
    if (isReportJustMade()) {
        return texts->getLocalizedString("LS_TIME_JUST_NOW");
    }
    return Helper::SecondsToTimeString(elapsedTime) + " " + texts->getLocalizedString("LS_TIME_AGO");
}
