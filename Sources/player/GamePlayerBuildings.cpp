// The getters of a harbour's buildings and defence weapons.
#include "player/GamePlayer.h"

#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>

namespace {

constexpr float kFullPercent = 100.0f;

// The map at index `type` - 1 of a list, null when the index is outside it.
const VariantMap* entryOfType(const VariantVector& list, int type) {
    // The bounds are tested before the element is read. The result points into the list, so it
    // must not be kept after the list changes or goes away.
    if (type < 1 || static_cast<size_t>(type) > list.size() || list[type - 1].getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &list[type - 1].asValueMap();
}

// `total` must be above 0, and both callers return early otherwise. With 200 in total and 50 left
// the result is 75; the casts keep the division from dropping the fraction.
float donePercent(int total, int left) {
    return static_cast<float>(total - left) / static_cast<float>(total) * kFullPercent;
}

} // namespace

// ---- Buildings.

const VariantMap* GamePlayer::getBuilding(int slot, EBuildingType type) const {
    const VariantMap* captain = getCaptain(slot);
    return captain ? entryOfType(Helper::getMapVector(*captain, "Buildings"), type) : nullptr;
}

int GamePlayer::getBuildingLevel(int slot, EBuildingType type) const {
    const VariantMap* building = getBuilding(slot, type);
    // A missing building counts as level 1, whereas a missing weapon counts as level 0.
    return building ? Helper::getMapInt(*building, "Level", 1) : 1;
}

bool GamePlayer::isBuildingUpgradeBuilt(int slot, EBuildingType type) const {
    const VariantMap* building = getBuilding(slot, type);
    return building ? Helper::getMapBool(*building, "Built") : false;
}

int GamePlayer::getBuildingBuiltLevel(int slot, EBuildingType type) const {
    const int level = getBuildingLevel(slot, type);
    // During an upgrade "Level" is already the target, so an unbuilt level 4 still works as 3.
    // Level 1 is returned as it is, which keeps the result from falling to 0.
    if (level < 2 || isBuildingUpgradeBuilt(slot, type)) {
        return level;
    }
    return level - 1;
}

int GamePlayer::getBuildingTimeLeft(int slot, EBuildingType type) const {
    const VariantMap* building = getBuilding(slot, type);
    // "Built" decides before "ElapsedTime" is looked at, because a finished building can carry an
    // elapsed time too.
    if (building == nullptr || Helper::getMapBool(*building, "Built")) {
        return 0;
    }
    const int level = Helper::getMapInt(*building, "Level", 1);
    // Level 4 reads row 3, the same row upgradeBuilding() took the cost from when going from 3 to
    // 4.
    const int buildTime = Helper::getMapInt(Zarezaduv::getInstance()->getBuildingData(type, level - 1), "BuildTime");
    const int left = buildTime - Helper::getMapInt(*building, "ElapsedTime");
    // An elapsed time of 650 against a build time of 600 gives 0 instead of -50. The inner max
    // keeps the upper bound from dropping below the lower one, which std::clamp requires.
    return std::clamp(left, 0, std::max(buildTime, 0));
}

float GamePlayer::getBuildingUpgradePercent(int slot, EBuildingType type) const {
    if (getBuilding(slot, type) == nullptr) {
        return 0.0f;
    }
    // For an upgrade to level 4 the built level is 3, so this is the row getBuildingTimeLeft()
    // uses and both numbers share one total.
    const int buildTime = Helper::getMapInt(
        Zarezaduv::getInstance()->getBuildingData(type, getBuildingBuiltLevel(slot, type)), "BuildTime");
    if (buildTime < 1) {
        return 0.0f;
    }
    return donePercent(buildTime, getBuildingTimeLeft(slot, type));
}

int GamePlayer::getProducedSteel(int slot) const {
    const VariantMap* building = getBuilding(slot, BUILDING_STEEL_PRODUCTION);
    return building ? Helper::getMapInt(*building, "RealProduced") : 0;
}

int GamePlayer::getProducedOil(int slot) const {
    const VariantMap* building = getBuilding(slot, BUILDING_OIL_PRODUCTION);
    return building ? Helper::getMapInt(*building, "RealProduced") : 0;
}

int GamePlayer::getProducedRangePoints(int slot) const {
    const VariantMap* building = getBuilding(slot, BUILDING_RANGE);
    return building ? Helper::getMapInt(*building, "RealProduced") : 0;
}

int GamePlayer::getShipCardCapacity(int slot) const {
    const int level = getBuildingBuiltLevel(slot, BUILDING_RESEARCH_CENTER);
    return Helper::getMapInt(Zarezaduv::getInstance()->getBuildingData(BUILDING_RESEARCH_CENTER, level), "Special");
}

bool GamePlayer::isAnyBuildingUnderUpgrade() const {
    for (int type = BUILDING_COMMAND_CENTER; type <= BUILDING_RESEARCH_CENTER; ++type) {
        // A building without an entry reads as not built, so it makes the result true as well.
        if (!isBuildingUpgradeBuilt(getSlot(), static_cast<EBuildingType>(type))) {
            return true;
        }
    }
    return false;
}

// ---- Defence weapons.

const VariantMap* GamePlayer::getDefenceWeapon(EDefenceWeaponType type) const {
    const VariantMap* captain = getCaptain(getSlot());
    // Weapons are read for the current slot only, and the type must lie within the enum's range as
    // well as within the list.
    if (captain == nullptr || type < DEFENCE_WEAPON_FIRST || type > DEFENCE_WEAPON_LAST) {
        return nullptr;
    }
    return entryOfType(Helper::getMapVector(Helper::getMapMap(*captain, "Defenders"), "Weapons"), type);
}

int GamePlayer::getDefenceWeaponLevel(EDefenceWeaponType type) const {
    const VariantMap* weapon = getDefenceWeapon(type);
    return weapon ? Helper::getMapInt(*weapon, "Level") : 0;
}

int GamePlayer::getDefenceWeaponTimeLeft(EDefenceWeaponType type) const {
    const VariantMap* weapon = getDefenceWeapon(type);
    // The stored countdown is returned as it is, with no data row involved.
    return weapon ? Helper::getMapInt(*weapon, "TimeLeft") : 0;
}

bool GamePlayer::isDefenceWeaponUpgradeBuilt(EDefenceWeaponType type) const {
    const VariantMap* weapon = getDefenceWeapon(type);
    return weapon ? Helper::getMapBool(*weapon, "Built") : false;
}

int GamePlayer::getDefenceWeaponBuiltLevel(EDefenceWeaponType type) const {
    const int level = getDefenceWeaponLevel(type);
    // Unlike a building, a weapon at level 1 that is still being built gives 0, meaning no usable
    // level yet.
    if (level < 1 || isDefenceWeaponUpgradeBuilt(type)) {
        return level;
    }
    return level - 1;
}

float GamePlayer::getDefenceWeaponUpgradePercent(EDefenceWeaponType type) const {
    const VariantMap* weapon = getDefenceWeapon(type);
    if (weapon == nullptr) {
        return 0.0f;
    }
    // The row of the weapon's own level is the one setDefenceWeaponLevel() copied "TimeLeft" from,
    // so a fresh upgrade starts at 0 percent. With a build time of 300 and 75 left it shows 75.
    const int buildTime = Helper::getMapInt(
        Zarezaduv::getInstance()->getDefenceWeaponData(type, Helper::getMapInt(*weapon, "Level")), "BuildTime");
    if (buildTime < 1) {
        return 0.0f;
    }
    return donePercent(buildTime, Helper::getMapInt(*weapon, "TimeLeft"));
}
