/*
 * Works out the numbers of a ship comparison and describes the rows they are shown in. calculate()
 * fills two maps under the same keys, the ship's value and its difference from the compared ship,
 * taking some parameters from the top level, some from the primary weapon's map and deriving the
 * damage per second. getLayout() picks a list of rows by ship class, and a row's key is what
 * getValue() and getDifference() are asked for. The two halves meet only through these keys, so a
 * new row also needs its key in one of the lists read by calculate().
 */
#include "screens/fleet_development/ShipParameterTable.h"

#include "foundation/Helper.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>

namespace {

// The parameters read at the top level of a full parameter map.
const char* const kPlainKeys[] = {
    "XPBonus",           "PRIMARY_WEAPON_COUNT",  "SECONDARY_COUNT",     "DP_Default",          "AA_Def",
    "OXYGEN_DIVE_TIME",  "FLIGHTDECK_SCOUTS",     "FLIGHTDECK_FIGHTERS", "FLIGHTDECK_TBOMBERS", "FLIGHTDECK_DBOMBERS",
    "FCS_VIEW_DISTANCE", "FCS_CRITICAL_BONUS",    "FCS_RADAR_RANGE",     "FCS_SONAR_RANGE",     "ENGINE_MAX_SPEED",
    "ENGINE_OVER_SPEED", "ENGINE_OVER_SPEED_TIME"};
// The parameters read inside the primary weapon's map.
const char* const kGunKeys[] = {"GameMaxDist", "HEDamage", "TurretType", "ReloadTime"};

// ReloadTime counts hundredths of a second.
constexpr float kReloadUnitsPerSecond = 100.0f;

using Row = ShipParameterTable::Row;

// The first flag says that a larger value is the better one. The reload row is written out in full
// because it alone needs other flags than these.
constexpr Row line(const char* name, const char* key) { return Row{name, key, true, false, false}; }
constexpr Row blank() { return Row{"", "", true, false, false}; }
constexpr Row columnBreak() { return Row{"", "", true, false, true}; }

// Every family opens with the same five rows.
std::vector<Row> withHead(std::initializer_list<Row> rest) {
    // The rows are copied into a vector of their own, so the family lists that call this can be
    // built once as statics and handed out by reference.
    std::vector<Row> rows = {line("LS_SHIP_XPBONUS", "XPBonus"), line("LS_HULL", "DP_Default"),
                             line("LS_MAX_SPEED", "ENGINE_MAX_SPEED"), line("LS_OVER_SPEED", "ENGINE_OVER_SPEED"),
                             line("LS_OVER_SPEED_TIME", "ENGINE_OVER_SPEED_TIME")};
    rows.insert(rows.end(), rest);
    return rows;
}

// Shared by the gun ship classes. The gun rows use keys that exist only for a ship with a primary
// weapon; without one they read as 0.
const std::vector<Row>& battleShipRows() {
    static const std::vector<Row> rows = withHead({
        blank(),
        line("LS_AAW", "AA_Def"),
        line("LS_SCOUTS", "FLIGHTDECK_SCOUTS"),
        line("LS_SIGHT_RANGE", "FCS_VIEW_DISTANCE"),
        line("LS_RADAR_RANGE", "FCS_RADAR_RANGE"),
        line("LS_SONAR_RANGE", "FCS_SONAR_RANGE"),
        line("LS_FCS_CRITICAL_BONUS", "FCS_CRITICAL_BONUS"),
        blank(),
        line("LS_TURRETS", "PRIMARY_WEAPON_COUNT"),
        line("LS_TURRET_BARRELS", "TurretType"),
        line("LS_GUN_RANGE", "GameMaxDist"),
        line("LS_SHELL_DAMAGE", "HEDamage"),
        // A shorter reload is the better one.
        Row{"LS_GUN_RELOAD_TIME", "ReloadTime", false, true, false},
        line("LS_GUN_DPS", ShipParameterTable::kDpsKey),
        blank(),
        line("LS_LAUNCHERS", "SECONDARY_COUNT"),
    });
    return rows;
}

const std::vector<Row>& carrierRows() {
    static const std::vector<Row> rows = withHead({
        columnBreak(),
        line("LS_AAW", "AA_Def"),
        line("LS_SIGHT_RANGE", "FCS_VIEW_DISTANCE"),
        line("LS_RADAR_RANGE", "FCS_RADAR_RANGE"),
        line("LS_FCS_CRITICAL_BONUS", "FCS_CRITICAL_BONUS"),
        columnBreak(),
        line("LS_SCOUTS", "FLIGHTDECK_SCOUTS"),
        line("LS_FIGHTERS", "FLIGHTDECK_FIGHTERS"),
        line("LS_TBOMBERS", "FLIGHTDECK_TBOMBERS"),
        line("LS_DIVEBOMBERS", "FLIGHTDECK_DBOMBERS"),
    });
    return rows;
}

const std::vector<Row>& submarineRows() {
    static const std::vector<Row> rows = withHead({
        line("LS_DIVE_TIME", "OXYGEN_DIVE_TIME"),
        columnBreak(),
        line("LS_AAW", "AA_Def"),
        line("LS_SCOUTS", "FLIGHTDECK_SCOUTS"),
        line("LS_SIGHT_RANGE", "FCS_VIEW_DISTANCE"),
        line("LS_RADAR_RANGE", "FCS_RADAR_RANGE"),
        line("LS_SONAR_RANGE", "FCS_SONAR_RANGE"),
        line("LS_FCS_CRITICAL_BONUS", "FCS_CRITICAL_BONUS"),
        line("LS_LAUNCHERS", "SECONDARY_COUNT"),
    });
    return rows;
}

// An entry that is present but not a map counts as no weapon, so callers check this before reading
// inside it.
bool hasPrimaryWeapon(const VariantMap& data) {
    auto it = data.find(ShipParameterTable::kPrimaryWeaponKey);
    return it != data.end() && it->second.getType() == Variant::Type::MAP;
}

// The pattern must take exactly one double. The callers pass floats, and even the largest float
// with two decimals and a sign takes 43 characters, so the buffer does not cut it.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

} // namespace

void ShipParameterTable::calculate(const VariantMap& ship, const VariantMap& compare) {
    // Needed on each call: addValueGun() writes nothing for a ship without a primary weapon, so
    // the gun values of the ship shown before would otherwise remain.
    clear();
    for (const char* key : kPlainKeys) {
        addValue(ship, compare, key);
    }
    for (const char* key : kGunKeys) {
        addValueGun(ship, compare, key);
    }
    addValueDps(ship, compare);
}

void ShipParameterTable::clear() {
    _values.clear();
    _differences.clear();
}

int ShipParameterTable::getValue(const std::string& key) const {
    auto it = _values.find(key);
    // An absent key and a stored 0 give the same result, and formatValue() turns both into "-".
    return it == _values.end() ? 0 : it->second;
}

int ShipParameterTable::getDifference(const std::string& key) const {
    auto it = _differences.find(key);
    return it == _differences.end() ? 0 : it->second;
}

int ShipParameterTable::dps(const VariantMap& data) {
    if (!hasPrimaryWeapon(data)) {
        return 0;
    }
    const VariantMap& gun = Helper::getMapMap(data, kPrimaryWeaponKey);
    const int reload = Helper::getMapInt(gun, "ReloadTime");
    // A gun without a reload time has no rate of fire to speak of (and would divide by zero).
    if (reload <= 0) {
        return 0;
    }
    // Widened before the first multiplication, since the product can pass the range of int.
    // Barrels 3, damage 50 and 4 turrets make 600; with a ReloadTime of 2500, which is 25 seconds,
    // the result is 24 per second.
    const int64_t damage = static_cast<int64_t>(Helper::getMapInt(gun, "TurretType")) *
                           Helper::getMapInt(gun, "HEDamage") * Helper::getMapInt(data, "PRIMARY_WEAPON_COUNT");
    const float perSecond = static_cast<float>(damage) / (static_cast<float>(reload) / kReloadUnitsPerSecond);
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max());
    // Casting a float outside the int range is undefined, so such results are clamped. The largest
    // int rounds up to 2147483648 as a float, one past the range, which is why the comparison has
    // to be strict.
    if (!(perSecond < kLimit && perSecond > -kLimit)) {
        return perSecond > 0.0f ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    // The fraction is cut off, not rounded: 24.9 becomes 24.
    return static_cast<int>(perSecond);
}

const std::vector<ShipParameterTable::Row>& ShipParameterTable::getLayout(EShipClass shipClass) {
    static const std::vector<Row> kNone;
    // A variant class shares the rows of its basic class. Other classes get an empty list that,
    // like the family lists, lives as long as the program, so the reference may be kept.
    switch (shipClass) {
    case SHIP_CLASS_DD:
    case SHIP_CLASS_CL:
    case SHIP_CLASS_CA:
    case SHIP_CLASS_BB:
    case SHIP_CLASS_DD_VARIANT:
    case SHIP_CLASS_CL_VARIANT:
    case SHIP_CLASS_CA_VARIANT:
    case SHIP_CLASS_BB_VARIANT:
        return battleShipRows();
    case SHIP_CLASS_CV:
    case SHIP_CLASS_CV_VARIANT:
        return carrierRows();
    case SHIP_CLASS_SS:
    case SHIP_CLASS_SS_VARIANT:
        return submarineRows();
    default:
        return kNone;
    }
}

bool ShipParameterTable::isImprovement(float difference, bool higherIsBetter) {
    // No difference is not an improvement in either direction, so false alone does not mean worse.
    // For reload time, where lower is better, -1.5 gives true.
    return higherIsBetter ? difference > 0.0f : difference < 0.0f;
}

std::string ShipParameterTable::formatValue(int value) { return value == 0 ? "-" : std::to_string(value); }

// Only an exact zero becomes "-"; 0.004 is printed as "0.00".
std::string ShipParameterTable::formatValue(float value) { return value == 0.0f ? "-" : format("%.2f", value); }

std::string ShipParameterTable::formatDifference(int difference) {
    // Only the plus has to be added, as the minus comes with the number: 5 gives "+5", -5 gives
    // "-5" and 0 stays "0". The float version signs its zero as "+0.00".
    return (difference > 0 ? "+" : "") + std::to_string(difference);
}

std::string ShipParameterTable::formatDifference(float difference) { return format("%+.2f", difference); }

void ShipParameterTable::addValue(const VariantMap& ship, const VariantMap& compare, const std::string& key) {
    const int value = Helper::getMapInt(ship, key);
    _values[key] = value;
    // Positive when the ship has more than the compared one: 30 against 28 stores 2. Whether that
    // is good is left to the row's flag.
    _differences[key] = value - Helper::getMapInt(compare, key);
}

void ShipParameterTable::addValueGun(const VariantMap& ship, const VariantMap& compare, const std::string& key) {
    if (!hasPrimaryWeapon(ship)) {
        return;
    }
    const int value = Helper::getMapInt(Helper::getMapMap(ship, kPrimaryWeaponKey), key);
    _values[key] = value;
    // A compared ship without a primary weapon gives a difference of 0, not the ship's whole value
    // as a gain.
    _differences[key] =
        hasPrimaryWeapon(compare) ? value - Helper::getMapInt(Helper::getMapMap(compare, kPrimaryWeaponKey), key) : 0;
}

void ShipParameterTable::addValueDps(const VariantMap& ship, const VariantMap& compare) {
    const int value = dps(ship);
    _values[kDpsKey] = value;
    // Both ships need a primary weapon for a difference, as with the other gun values. The value
    // itself is stored even without one, as 0. A compared weapon without a reload time still
    // counts, with 0 per second, so the whole value is then the difference.
    _differences[kDpsKey] = hasPrimaryWeapon(ship) && hasPrimaryWeapon(compare) ? value - dps(compare) : 0;
}
