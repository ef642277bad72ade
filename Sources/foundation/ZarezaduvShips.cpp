// Ships and their equipment: item rows and kinds, the six equipment lines, ship
// columns and lists, and the full battle parameter map of a ship.
#include "foundation/Zarezaduv.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"

#include <algorithm>
#include <cstdio>

namespace {

// The lines carry the letters A to F in the column names of the EQUIPMENT table. Functions that
// return one entry per line keep this order, so index 0 means line A throughout.
constexpr int kLineCount = 6;
// Items are numbered from 1 in the column names, so line A has its items under A1, A2 and A3.
constexpr int kItemsPerLine = 3;
// A ship row names its mounts from 1 to this number: CodeWeapon1 to CodeWeapon20, each with a
// DriveFlag beside it.
constexpr int kMountCount = 20;
// Every line level above 0 installs the item at that position of the line.
constexpr int kMaxLineLevel = 3;
// The base value of "ABILITY_REPAIR_SPEED", kept when no ability factors are given and multiplied
// by one plus the repair factor otherwise.
constexpr float kRepairSpeed = 10.0f;

// The table of each EquipmentItemType, by value.
const char* const kItemTables[] = {
    nullptr,  "FCS",      "ENGINE",   "GUN",      "GUN",        "LAUNCHER", "LAUNCHER", "LAUNCHER",
    "GUN",    "AIRCRAFT", "AIRCRAFT", "AIRCRAFT", "AIRCRAFT",   "AIRCRAFT", "SHIELD",   "SHIELD",
    "SHIELD", "SHIELD",   "SHIELD",   "OXYGEN",   "FLIGHTDECK", "SHIP",     "RESTORE",
};
// Includes the null entry of kind 0, so valid kinds run from 1 to 22.
constexpr int kItemKindCount = static_cast<int>(sizeof(kItemTables) / sizeof(kItemTables[0]));

// The serial is not among these columns, so a caller of getShipDataShort has to keep the one it
// asked with.
const char* const kShipShortColumns[] = {"FrameName",    "Req_CapLevel", "Class",       "Grade",     "Nation",
                                         "Req_CCLevel",  "DP_Default",   "Shop",        "Type",      "BuildTime",
                                         "ValueDefault", "RepairCost",   "RestoreTime", "SellSteel", "XPBonus"};

// Keys the ability factors scale: the value becomes int(0.5 + (1 + f) x value).
const struct {
    // The key is read and written back in place, so it has to hold its final unscaled value before
    // the factors are applied.
    const char* key;
    // Used as an index into the factor vector, which is why that vector must hold
    // SHIP_ABILITY_COUNT entries.
    EShipAbility ability;
} kScaledKeys[] = {
    {"ENGINE_MAX_SPEED", SHIP_ABILITY_SPEED},
    {"ENGINE_OVER_SPEED", SHIP_ABILITY_OVERHEAT},
    {"ENGINE_OVER_SPEED_TIME", SHIP_ABILITY_OVERHEAT_TIME},
    {"FCS_VIEW_DISTANCE", SHIP_ABILITY_SIGHT_RANGE},
    {"OXYGEN_DIVE_TIME", SHIP_ABILITY_DIVE_TIME},
    {"DP_Default", SHIP_ABILITY_HEALTH},
    {"Turn_Differ", SHIP_ABILITY_TURN},
    {"AA_Def", SHIP_ABILITY_AAW},
};

// Keys that take a factor as it is.
const struct {
    // These keys are created by applyAbilityFactors and are not written by the steps before it; a
    // ship built without factors does not receive them there.
    const char* key;
    EShipAbility ability;
} kFactorKeys[] = {
    {"ABILITY_ACCURACY", SHIP_ABILITY_ACCURANCY},
    {"ABILITY_GUN_RELOAD", SHIP_ABILITY_GUN_RELOAD},
    {"ABILITY_TORPEDO_RELOAD", SHIP_ABILITY_TORPEDO_RELOAD},
    {"ABILITY_REDUCE_DAMAGE", SHIP_ABILITY_REDUCE_DAMAGE},
    {"ABILITY_REPAIR", SHIP_ABILITY_REPAIR},
    {"ABILITY_SKILL_COOLTIME", SHIP_ABILITY_SKILL_COOLTIME},
    {"ABILITY_AIR_LAUNCH_TIME", SHIP_ABILITY_AIR_LAUNCH_TIME},
    {"ABILITY_AIR_FUEL", SHIP_ABILITY_AIR_FUEL},
    {"ABILITY_AIR_SPEED", SHIP_ABILITY_AIR_SPEED},
    {"ABILITY_AIR_SIGHT_RANGE", SHIP_ABILITY_AIR_SIGHT_RANGE},
};

std::string lineTypeColumn(int line) {
    char name[8];
    std::snprintf(name, sizeof(name), "%c_TYPE", 'A' + line);
    return name;
}

// "A1_TRVQ", "A1_BuildTime" ...: the line letter, the item number and the field.
std::string itemColumn(int line, int item, const char* field) {
    // The buffer holds 23 characters and the closing zero. A longer field would be cut by snprintf
    // and would name a column that does not exist.
    char name[24];
    std::snprintf(name, sizeof(name), "%c%i_%s", 'A' + line, item, field);
    return name;
}

// The number is appended without padding: mount 7 gives "CodeWeapon7".
std::string mountColumn(const char* prefix, int mount) { return prefix + std::to_string(mount); }

// Both keys exist from the start, so code that walks the lines can read the type and the item list
// of an unused line without testing for them.
VariantMap emptyLine() {
    VariantMap line;
    line["Type"] = Variant(0);
    line["Equipments"] = Variant(VariantVector());
    return line;
}

// A column that the row lacks is left out of the result and not added as an empty value, so
// readers of the result must allow for a missing key.
VariantMap pickColumns(const VariantMap& row, const std::vector<std::string>& columns) {
    VariantMap picked;
    for (const std::string& column : columns) {
        auto it = row.find(column);
        if (it != row.end()) {
            picked.emplace(column, it->second);
        }
    }
    return picked;
}

// Keeps the order and the number of the rows: a row with none of the columns still leaves an empty
// map in its place.
std::vector<VariantMap> pickColumns(const std::vector<VariantMap>& rows, const std::vector<std::string>& columns) {
    std::vector<VariantMap> picked;
    picked.reserve(rows.size());
    for (const VariantMap& row : rows) {
        picked.push_back(pickColumns(row, columns));
    }
    return picked;
}

// The index is not checked here, so callers make sure that the line exists. The result refers into
// `lines` and must not outlive it.
const VariantVector& lineItems(const VariantVector& lines, size_t line) {
    return Helper::getMapVector(lines[line].asValueMap(), "Equipments");
}

// Writes the key even when the row lacks the column, so after an apply step its keys are present
// as integers. A value already under the key is replaced.
void copyInt(VariantMap& data, const char* key, const VariantMap& row, const char* column) {
    data[key] = Variant(Helper::getMapInt(row, column));
}

// The serial of an apply step: a serial below 1 stands for the ship's default item.
int itemSerial(const VariantMap& data, int serial, const char* defaultColumn) {
    // Lets one apply function serve both passes of getShipDataFull: the first passes 0 and gets
    // the item named in the ship's own row, the second passes the serial of the installed upgrade.
    return serial >= 1 ? serial : Helper::getMapInt(data, defaultColumn);
}

} // namespace

// ---- Item rows

VariantMap Zarezaduv::getFCSData(int serial) { return _db->getTableData("FCS", serial); }
VariantMap Zarezaduv::getOxygenData(int serial) { return _db->getTableData("OXYGEN", serial); }
VariantMap Zarezaduv::getFlightDeckData(int serial) { return _db->getTableData("FLIGHTDECK", serial); }
VariantMap Zarezaduv::getEngineData(int serial) { return _db->getTableData("ENGINE", serial); }
VariantMap Zarezaduv::getLauncherData(int serial) { return _db->getTableData("LAUNCHER", serial); }
VariantMap Zarezaduv::getAircraftData(int serial) { return _db->getTableData("AIRCRAFT", serial); }
VariantMap Zarezaduv::getShieldData(int serial) { return _db->getTableData("SHIELD", serial); }
VariantMap Zarezaduv::getRestoreData(int serial) { return _db->getTableData("RESTORE", serial); }
VariantMap Zarezaduv::getGunData(int serial) { return _db->getTableData("GUN", serial); }
// The row comes back by value, and getShipDataFull adds the battle keys to that map.
VariantMap Zarezaduv::getShipData(int serial) { return _db->getTableData("SHIP", serial); }
VariantMap Zarezaduv::getEquipmentData(int serial) { return _db->getTableData("EQUIPMENT", serial); }

VariantMap Zarezaduv::getEquipmentItemData(int serial, int kind) {
    // Kind 0 has a null table name and must not reach the database. Several kinds share a table:
    // main gun, secondary gun and hedgehog are all looked up in GUN.
    if (kind < 1 || kind >= kItemKindCount) {
        return VariantMap();
    }
    return _db->getTableData(kItemTables[kind], serial);
}

VariantMap Zarezaduv::getAccuracyData(int shipClass) {
    // The first row of the class is the one used; a class without a row gives an empty map.
    std::vector<VariantMap> rows = selectRows("ACCURACY", {{"CLASS", shipClass}});
    return rows.empty() ? VariantMap() : std::move(rows.front());
}

// ---- Item kinds

EquipmentItemType Zarezaduv::getEquipmentItemTypeCommonFromTRVQ(int serial) {
    // The kind is read from the number range alone, without the database, so a serial of a missing
    // item still gets a kind. 1 to 999 are ships, and 1000 to 1999 belong to no kind.
    if (serial < 1 || serial >= 10000) {
        return EQUIPMENT_ITEM_NONE;
    }
    if (serial <= 999) {
        return EQUIPMENT_ITEM_SHIP;
    }
    // Only the first hundred of the 6000s are aircraft: 6050 is one, 6100 is not. The split inside
    // the thousand is why this range cannot be answered by the table below.
    if (serial >= 6000 && serial <= 6999) {
        return serial <= 6099 ? EQUIPMENT_ITEM_AIRCRAFT : EQUIPMENT_ITEM_NONE;
    }
    // This range holds two kinds: 8499 is the last oxygen item and 8500 the first repair item.
    if (serial >= 8000 && serial <= 8999) {
        return serial <= 8499 ? EQUIPMENT_ITEM_OXYGEN : EQUIPMENT_ITEM_RESTORE;
    }
    // The thousands of the remaining ranges.
    static const EquipmentItemType kByThousands[] = {
        EQUIPMENT_ITEM_NONE,     EQUIPMENT_ITEM_NONE,       EQUIPMENT_ITEM_FCS,  EQUIPMENT_ITEM_ENGINE,
        EQUIPMENT_ITEM_MAIN_GUN, EQUIPMENT_ITEM_LAUNCHER,   EQUIPMENT_ITEM_NONE, EQUIPMENT_ITEM_ARMOR,
        EQUIPMENT_ITEM_NONE,     EQUIPMENT_ITEM_FLIGHTDECK,
    };
    // By now the serial lies between 1000 and 9999, so the index is 1 to 9. Serial 4210 gives 4, a
    // main gun. Entries 0, 6 and 8 fill places whose ranges were answered above.
    return kByThousands[serial / 1000];
}

// Refines the common kind with the item's own row. Guns, launchers, aircraft and armor need a
// database read for that; the other kinds are settled by the number range alone.
EquipmentItemType Zarezaduv::getEquipmentItemTypeFromTRVQ(int serial) {
    const EquipmentItemType common = getEquipmentItemTypeCommonFromTRVQ(serial);
    switch (common) {
    case EQUIPMENT_ITEM_MAIN_GUN:
        return getEquipmentItemTypeGunFromTRVQ(serial);
    case EQUIPMENT_ITEM_LAUNCHER:
        return getEquipmentItemTypeLauncherFromTRVQ(serial);
    case EQUIPMENT_ITEM_AIRCRAFT:
        return getEquipmentItemTypeAircraftFromTRVQ(serial);
    case EQUIPMENT_ITEM_ARMOR:
        return getEquipmentItemTypeShieldFromTRVQ(serial);
    default:
        return common;
    }
}

// Returns main gun for shells other than the hedgehog's, and so never the secondary gun: that
// depends on the line the gun stands on and is decided in getEquipmentItemLines.
EquipmentItemType Zarezaduv::getEquipmentItemTypeGunFromTRVQ(int serial) {
    constexpr int kHedgehogShell = 3;
    return Helper::getMapInt(getGunData(serial), "ShellType") == kHedgehogShell ? EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG
                                                                                : EQUIPMENT_ITEM_MAIN_GUN;
}

EquipmentItemType Zarezaduv::getEquipmentItemTypeLauncherFromTRVQ(int serial) {
    const VariantMap row = getLauncherData(serial);
    // Shell type 0 is a real value here, the torpedo, so a missing row is answered before the
    // switch reads a number from it.
    if (row.empty()) {
        return EQUIPMENT_ITEM_NONE;
    }
    switch (Helper::getMapInt(row, "ShellType")) {
    case 0:
        return EQUIPMENT_ITEM_LAUNCHER_TORPEDO;
    case 1:
        return EQUIPMENT_ITEM_LAUNCHER_MINE;
    default:
        return EQUIPMENT_ITEM_NONE;
    }
}

// The row's type runs from 1 to 4, for scout, fighter, torpedo plane and dive bomber, and another
// value gives no kind.
EquipmentItemType Zarezaduv::getEquipmentItemTypeAircraftFromTRVQ(int serial) {
    const int aircraftType = Helper::getMapInt(getAircraftData(serial), "AirCraftType");
    if (aircraftType < 1 || aircraftType > 4) {
        return EQUIPMENT_ITEM_NONE;
    }
    // Relies on the four aircraft kinds following each other in the enumeration in the same order
    // as the table's numbers: type 3 gives 10 + 3 - 1 = 12, the torpedo plane.
    return static_cast<EquipmentItemType>(EQUIPMENT_ITEM_AIRCRAFT_SCOUT + aircraftType - 1);
}

// The serial finds the armor's row, and the row's "Type" is then translated by
// shieldTypeToEquipItemType.
EquipmentItemType Zarezaduv::getEquipmentItemTypeShieldFromTRVQ(int serial) {
    return shieldTypeToEquipItemType(Helper::getMapInt(getShieldData(serial), "Type"));
}

EquipmentItemType Zarezaduv::shieldTypeToEquipItemType(int shieldType) {
    if (shieldType < 1 || shieldType > 4) {
        return EQUIPMENT_ITEM_NONE;
    }
    // Counts on belt, deck, bulge and hull being consecutive in the enumeration: type 2 gives 15 +
    // 2 - 1 = 16, the deck.
    return static_cast<EquipmentItemType>(EQUIPMENT_ITEM_ARMOR_BELT + shieldType - 1);
}

// Turns the line type text of the EQUIPMENT table into a common kind. The comparison is exact,
// including upper and lower case, and an empty or unknown text gives EQUIPMENT_ITEM_NONE, which
// marks the line as unused.
EquipmentItemType Zarezaduv::getEquipmentItemTypeCommonFromString(const std::string& name) {
    static const struct {
        const char* name;
        EquipmentItemType kind;
    } kNames[] = {
        {"FCS", EQUIPMENT_ITEM_FCS},
        {"Engine", EQUIPMENT_ITEM_ENGINE},
        {"Gun", EQUIPMENT_ITEM_MAIN_GUN},
        {"AutoGun", EQUIPMENT_ITEM_AUTO_GUN},
        {"Launcher", EQUIPMENT_ITEM_LAUNCHER},
        {"Aircraft", EQUIPMENT_ITEM_AIRCRAFT},
        {"Armor", EQUIPMENT_ITEM_ARMOR},
        {"Hull", EQUIPMENT_ITEM_ARMOR},
        {"Shield", EQUIPMENT_ITEM_ARMOR},
        {"Oxygen", EQUIPMENT_ITEM_OXYGEN},
        {"FlightDeck", EQUIPMENT_ITEM_FLIGHTDECK},
        {"Restore", EQUIPMENT_ITEM_RESTORE},
    };
    // The three armor names lead to one kind, so the original text cannot be recovered from the
    // result; getEquipmentItemSkillDBName gives "Armor" for it.
    for (const auto& entry : kNames) {
        if (name == entry.name) {
            return entry.kind;
        }
    }
    return EQUIPMENT_ITEM_NONE;
}

// Expects a common kind. The detailed kinds, such as a torpedo launcher or a scout plane, have no
// name here and give an empty string, as do oxygen and the flight deck.
std::string Zarezaduv::getEquipmentItemSkillDBName(int kind) {
    switch (kind) {
    case EQUIPMENT_ITEM_FCS:
        return "FCS";
    case EQUIPMENT_ITEM_ENGINE:
        return "Engine";
    case EQUIPMENT_ITEM_MAIN_GUN:
        return "Gun";
    case EQUIPMENT_ITEM_AUTO_GUN:
        return "AutoGun";
    case EQUIPMENT_ITEM_LAUNCHER:
        return "Launcher";
    case EQUIPMENT_ITEM_AIRCRAFT:
        return "Aircraft";
    case EQUIPMENT_ITEM_ARMOR:
        return "Armor";
    case EQUIPMENT_ITEM_RESTORE:
        return "Restore";
    default:
        return std::string();
    }
}

// ---- Equipment lines

VariantVector Zarezaduv::getEquipmentItemLines(int serial) {
    // Starts with six unused lines, so a ship without an EQUIPMENT row still gets all of them and
    // the positions match those of the level vector.
    VariantVector lines(kLineCount, Variant(emptyLine()));
    const VariantMap row = getEquipmentData(serial);
    if (row.empty()) {
        return lines;
    }
    for (int line = 0; line < kLineCount; ++line) {
        // A reference into `lines`: the type and the items written below land directly in the
        // result.
        VariantMap& lineMap = lines[static_cast<size_t>(line)].asValueMap();
        const EquipmentItemType lineType =
            getEquipmentItemTypeCommonFromString(Helper::getMapString(row, lineTypeColumn(line)));
        // The line carries the common kind, while its items carry the detailed one.
        // getEquipmentItemTypeIndex compares against this line type.
        lineMap["Type"] = Variant(static_cast<int>(lineType));
        // An unused line keeps the empty item list from emptyLine, and the lines after it are
        // still read.
        if (lineType == EQUIPMENT_ITEM_NONE) {
            continue;
        }
        VariantVector& items = lineMap["Equipments"].asValueVector();
        for (int item = 1; item <= kItemsPerLine; ++item) {
            const int itemSerial = Helper::getMapInt(row, itemColumn(line, item, "TRVQ"));
            // The first serial of 0 ends the line, and item columns after it are not read. This
            // keeps the list without gaps, so level n is found at position n - 1.
            if (itemSerial == 0) {
                break;
            }
            // Here the detailed kind is needed, because applyUpgrades chooses its step by the
            // item's kind and not by the line's. A hedgehog keeps its own kind on any line, as the
            // test below concerns main guns alone.
            EquipmentItemType kind = getEquipmentItemTypeFromTRVQ(itemSerial);
            // A main gun on a line of another kind serves as the secondary gun.
            if (kind == EQUIPMENT_ITEM_MAIN_GUN && lineType != EQUIPMENT_ITEM_MAIN_GUN) {
                kind = EQUIPMENT_ITEM_AUTO_GUN;
            }
            VariantMap itemMap;
            itemMap["ItemType"] = Variant(static_cast<int>(kind));
            itemMap["TRVQ"] = Variant(itemSerial);
            // The build time and both costs belong to the item's position on the line, not to the
            // item itself, so they come from the EQUIPMENT row and not from the item's table.
            itemMap["BuildTime"] = Variant(Helper::getMapInt(row, itemColumn(line, item, "BuildTime")));
            itemMap["Steel"] = Variant(Helper::getMapInt(row, itemColumn(line, item, "Steel")));
            itemMap["Gold"] = Variant(Helper::getMapInt(row, itemColumn(line, item, "Gold")));
            items.push_back(Variant(std::move(itemMap)));
        }
    }
    return lines;
}

// Gives one kind per line, with EQUIPMENT_ITEM_NONE for an unused line, so positions still match
// the level vector.
std::vector<EquipmentItemType> Zarezaduv::getEquipmentItemLineTypes(int serial) {
    std::vector<EquipmentItemType> types;
    for (const std::string& text : getEquipmentItemLineTypeStrings(serial)) {
        types.push_back(getEquipmentItemTypeCommonFromString(text));
    }
    return types;
}

// The list has six entries even when the serial has no row, so an index into it is a line number.
// Callers tell an unused line by its empty text.
std::vector<std::string> Zarezaduv::getEquipmentItemLineTypeStrings(int serial) {
    const VariantMap row = getEquipmentData(serial);
    std::vector<std::string> texts;
    texts.reserve(kLineCount);
    for (int line = 0; line < kLineCount; ++line) {
        texts.push_back(Helper::getMapString(row, lineTypeColumn(line)));
    }
    return texts;
}

// Pairs the type text of each used line with its installed level. Texts "FCS" and "Gun" with the
// single level 2 give FCS 2 and Gun 0.
VariantMap Zarezaduv::getEquipmentUpgradesByType(int serial, const std::vector<int>& levels) {
    const std::vector<std::string> texts = getEquipmentItemLineTypeStrings(serial);
    VariantMap upgrades;
    for (size_t line = 0; line < texts.size(); ++line) {
        if (texts[line].empty()) {
            continue;
        }
        // A line beyond the end of the level vector counts as not upgraded. If two lines had the
        // same text, the later one would replace the earlier level.
        upgrades[texts[line]] = Variant(line < levels.size() ? levels[line] : 0);
    }
    return upgrades;
}

// Returns the first line whose own type is this kind, or -1. Line types are common kinds, as
// getEquipmentItemLines writes them.
int Zarezaduv::getEquipmentItemTypeIndex(const VariantVector& lines, int kind) {
    for (size_t line = 0; line < lines.size(); ++line) {
        if (Helper::getMapInt(lines[line].asValueMap(), "Type") == kind) {
            return static_cast<int>(line);
        }
    }
    return -1;
}

VariantMap Zarezaduv::getEquipmentItemFromLines(const VariantVector& lines, int line, int level) {
    if (line < 0 || line >= static_cast<int>(lines.size())) {
        KVLog("Zarezaduv::getEquipmentItemFromLines() -> no line [%d]", line);
        return VariantMap();
    }
    // Comes after the line check because lineItems indexes without one.
    const VariantVector& items = lineItems(lines, static_cast<size_t>(line));
    if (level < 1 || level > static_cast<int>(items.size())) {
        KVLog("Zarezaduv::getEquipmentItemFromLines() -> no item at level [line %d level %d items %d]", line, level,
              static_cast<int>(items.size()));
        return VariantMap();
    }
    return items[static_cast<size_t>(level - 1)].asValueMap();
}

// Finds the serial of the item in use for a kind: the one installed by the line's level, or else
// the ship's own. A caller gets 0 when the ship has neither.
int Zarezaduv::getEquipmentItemTRVQ(const VariantMap& shipRow, const VariantVector& lines,
                                    const std::vector<int>& levels, int kind) {
    const int line = getEquipmentItemTypeIndex(lines, kind);
    // Without a line of this kind the index is -1, and a level vector may be shorter than the
    // lines; both cases count as level 0 and lead to the ship's default.
    const int level = (line >= 0 && line < static_cast<int>(levels.size())) ? levels[static_cast<size_t>(line)] : 0;
    // Level 0 is the normal state of a line that was not upgraded, so it goes to the default
    // without a log line. A negative level enters the block, fails the range check and is logged.
    if (level != 0) {
        const VariantVector& items = lineItems(lines, static_cast<size_t>(line));
        if (level >= 1 && level <= static_cast<int>(items.size())) {
            return Helper::getMapInt(items[static_cast<size_t>(level - 1)].asValueMap(), "TRVQ");
        }
        // The levels come from the server; a level the line cannot hold installs nothing.
        KVLog("Zarezaduv::getEquipmentItemTRVQ() -> level beyond the line's items [line %d level %d items %d]", line,
              level, static_cast<int>(items.size()));
    }
    return getDefaultEquipmentItemTRVQ(shipRow, kind);
}

// Reads what the ship carries before any upgrade. Weapons are searched for on the mounts, while
// the other items have a column of their own in the ship's row.
int Zarezaduv::getDefaultEquipmentItemTRVQ(const VariantMap& shipRow, int kind) {
    switch (kind) {
    case EQUIPMENT_ITEM_FCS:
        return Helper::getMapInt(shipRow, "FCS");
    case EQUIPMENT_ITEM_ENGINE:
        return Helper::getMapInt(shipRow, "Engine");
    case EQUIPMENT_ITEM_MAIN_GUN:
        return getDefaultPrimaryWeaponTRVQ(shipRow);
    case EQUIPMENT_ITEM_AUTO_GUN:
    case EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG: {
        const int secondary = getDefaultSecondaryWeaponTRVQ(shipRow);
        // Guns and hedgehogs share the 4000s, so the number range is enough here and both kinds
        // give the same serial. A launcher on the secondary mount gives 0.
        return getEquipmentItemTypeCommonFromTRVQ(secondary) == EQUIPMENT_ITEM_MAIN_GUN ? secondary : 0;
    }
    case EQUIPMENT_ITEM_LAUNCHER_MINE:
    case EQUIPMENT_ITEM_LAUNCHER_TORPEDO: {
        const int secondary = getDefaultSecondaryWeaponTRVQ(shipRow);
        // Mine and torpedo launchers share a number range, so the launcher's row has to decide.
        // Asking for mines on a ship with torpedoes gives 0.
        return getEquipmentItemTypeFromTRVQ(secondary) == kind ? secondary : 0;
    }
    case EQUIPMENT_ITEM_AIRCRAFT_SCOUT:
        return Helper::getMapInt(shipRow, "AircraftScoutTRVQ");
    case EQUIPMENT_ITEM_AIRCRAFT_FIGHTER:
        return Helper::getMapInt(shipRow, "AircraftFighterTRVQ");
    case EQUIPMENT_ITEM_AIRCRAFT_TORPEDO:
        return Helper::getMapInt(shipRow, "AircraftTorpedoTRVQ");
    case EQUIPMENT_ITEM_AIRCRAFT_DIVE:
        return Helper::getMapInt(shipRow, "AircraftBomberTRVQ");
    case EQUIPMENT_ITEM_OXYGEN:
        return Helper::getMapInt(shipRow, "Oxygen");
    case EQUIPMENT_ITEM_FLIGHTDECK:
        return Helper::getMapInt(shipRow, "FlightDeck");
    case EQUIPMENT_ITEM_RESTORE:
        return Helper::getMapInt(shipRow, "Restore");
    // The general launcher, aircraft and armor kinds end here too, since a ship row has no default
    // item under them.
    default:
        return 0;
    }
}

namespace {

// The first weapon of a mount with the given drive flag, over all twenty mounts.
int firstMountWeapon(const VariantMap& shipRow, int driveFlag) {
    // Goes over all twenty columns and does not stop at the row's "No_of_Mount", which
    // checkShipDataWeapons does.
    for (int mount = 1; mount <= kMountCount; ++mount) {
        const int weapon = Helper::getMapInt(shipRow, mountColumn("CodeWeapon", mount));
        // Mounts without a weapon are passed over even when their flag fits, so a free first mount
        // does not hide the weapon on a later one.
        if (Helper::getMapInt(shipRow, mountColumn("DriveFlag", mount)) == driveFlag && weapon >= 1) {
            return weapon;
        }
    }
    return 0;
}

} // namespace

// Drive flag 0 marks the main battery, the same meaning that checkShipDataWeapons gives it.
int Zarezaduv::getDefaultPrimaryWeaponTRVQ(const VariantMap& shipRow) { return firstMountWeapon(shipRow, 0); }

// Takes a gun as well as a launcher; callers check the kind of the serial they get.
int Zarezaduv::getDefaultSecondaryWeaponTRVQ(const VariantMap& shipRow) { return firstMountWeapon(shipRow, 1); }

// Returns six values, one per line. The maximum follows from whether the line has a type and not
// from the number of items on it.
std::vector<int> Zarezaduv::getShipUpgradesMaximum(int serial) {
    std::vector<int> maximum;
    for (const Variant& line : getEquipmentItemLines(serial)) {
        maximum.push_back(Helper::getMapInt(line.asValueMap(), "Type") >= 1 ? kMaxLineLevel : 0);
    }
    return maximum;
}

// ---- Ships

int Zarezaduv::getShipNation(int serial) { return Helper::getMapInt(getShipData(serial), "Nation"); }

EShipClass Zarezaduv::getShipClass(int serial) { return getShipClass(getShipData(serial)); }

EShipClass Zarezaduv::getShipClass(const VariantMap& shipRow) {
    // A row without the column counts as SHIP_CLASS_MAX and not as 0, since 0 is a real class, the
    // destroyer. This also covers the empty row of an unknown serial.
    const int value = Helper::getMapInt(shipRow, "Class", SHIP_CLASS_MAX);
    if (value < 0 || value > SHIP_CLASS_MAX) {
        KVLog("Zarezaduv::getShipClass() -> class out of range [%d]", value);
        // SHIP_CLASS_MAX serves as the answer for a bad class, so callers that index by class have
        // to allow for it.
        return SHIP_CLASS_MAX;
    }
    return static_cast<EShipClass>(value);
}

EShipClass Zarezaduv::getShipClassBasic(int serial) { return getShipClassBasic(getShipClass(serial)); }

EShipClass Zarezaduv::getShipClassBasic(EShipClass shipClass) {
    if (shipClass >= SHIP_CLASS_DD_VARIANT && shipClass <= SHIP_CLASS_SS_VARIANT) {
        // The variants follow each other in the order of the first six classes, so a subtraction
        // is enough: 16 - 13 = 3, a battleship. Land targets and the other classes between 6 and
        // 12 are returned unchanged.
        return static_cast<EShipClass>(shipClass - SHIP_CLASS_DD_VARIANT);
    }
    return shipClass;
}

ShipGrade Zarezaduv::getShipGrade(int serial) {
    const int value = Helper::getMapInt(getShipData(serial), "Grade");
    // A bad grade is logged and treated as the lowest one, so callers receive a value between F
    // and S.
    if (value < SHIP_GRADE_F || value > SHIP_GRADE_S) {
        KVLog("Zarezaduv::getShipGrade() -> grade out of range [serial %d grade %d]", serial, value);
        return SHIP_GRADE_F;
    }
    return static_cast<ShipGrade>(value);
}

// The "FrameName" serves as the text key of the ship's name; getNormalShipName gives the
// translated form.
std::string Zarezaduv::getShipName(int serial) { return Helper::getMapString(getShipData(serial), "FrameName"); }

// Shares getShipCapLevel with the sorting in getShipListByNation, so both read the level from the
// same column.
int Zarezaduv::getShipLevel(int serial) { return getShipCapLevel(getShipData(serial)); }

int Zarezaduv::getShipCapLevel(const VariantMap& shipRow) { return Helper::getMapInt(shipRow, "Req_CapLevel"); }

int Zarezaduv::getShipFuel(int serial) { return Helper::getMapInt(getShipData(serial), "Fuel"); }

int Zarezaduv::getShipCost(int serial) { return Helper::getMapInt(getShipData(serial), "ValueDefault"); }

// The "Type" column of the ship's row, which has nothing to do with the equipment kinds stored
// under the same key in the lines.
bool Zarezaduv::isShipPremium(int serial) { return Helper::getMapInt(getShipData(serial), "Type") == 1; }

bool Zarezaduv::isShipGacha(int serial) { return Helper::getMapInt(getShipData(serial), "Shop") == 2; }

int Zarezaduv::getShipRepairCost(int serial) { return Helper::getMapInt(getShipData(serial), "RepairCost"); }

int Zarezaduv::getShipRepairTime(int serial) { return Helper::getMapInt(getShipData(serial), "RestoreTime"); }

float Zarezaduv::getShipCrewTrainPercent(int serial) {
    return Helper::getMapFloat(getShipData(serial), "CrewTrainFactor");
}

// The value of the ship's row alone. Armor, ability factors and strength are added in
// getShipDataFull, so the two differ for an upgraded ship.
int Zarezaduv::getShipDP(int serial) { return Helper::getMapInt(getShipData(serial), "DP_Default"); }

// An empty name falls back to the ship's own. Either one is looked up as a text key, so a given
// name passes through the localization too.
std::string Zarezaduv::getNormalShipName(const std::string& name, int serial) {
    return LocalizationSystem::getInstance()->getLocalizedString(name.empty() ? getShipName(serial) : name);
}

VariantMap Zarezaduv::getShipDataFields(int serial, const std::vector<std::string>& columns) {
    // An empty list asks for nothing and is answered without reading the ship's row.
    if (columns.empty()) {
        return VariantMap();
    }
    return pickColumns(getShipData(serial), columns);
}

VariantMap Zarezaduv::getShipDataShort(int serial) {
    return getShipDataFields(serial,
                             std::vector<std::string>(std::begin(kShipShortColumns), std::end(kShipShortColumns)));
}

std::vector<VariantMap> Zarezaduv::getShipsData() { return selectAll("SHIP"); }

// Keeps the order in which selectRows delivers the rows; getShipTRVQ depends on it, as it takes
// the first serial.
std::vector<int> Zarezaduv::shipSerials(const std::vector<Condition>& conditions) {
    std::vector<int> serials;
    for (const VariantMap& row : selectRows("SHIP", conditions)) {
        serials.push_back(Helper::getMapInt(row, "Serial_TRVQ"));
    }
    return serials;
}

int Zarezaduv::getShipTRVQ(int nation, int shipClass) {
    const std::vector<int> serials = shipSerials({{"Nation", nation}, {"Class", shipClass}});
    // Serial 0 means that the nation has no ship of this class; real ship serials start at 1.
    return serials.empty() ? 0 : serials.front();
}

std::vector<int> Zarezaduv::getShipListByNation(int nation, int shipClass) {
    // The whole rows are fetched here, and not just the serials, because the sorting needs each
    // ship's level.
    std::vector<VariantMap> rows = selectRows("SHIP", {{"Nation", nation}, {"Class", shipClass}, {"Shop", 1}});
    // A stable sort keeps ships of the same level in the order of the query. With levels 3, 1 and
    // 3, the ship of level 1 comes first and the other two do not change places.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const VariantMap& a, const VariantMap& b) { return getShipCapLevel(a) < getShipCapLevel(b); });
    std::vector<int> serials;
    serials.reserve(rows.size());
    for (const VariantMap& row : rows) {
        serials.push_back(Helper::getMapInt(row, "Serial_TRVQ"));
    }
    return serials;
}

namespace {
// Mission ships of the neutral class 6 belong to no nation.
int missionNation(int nation, int shipClass) { return shipClass == SHIP_CLASS_APA ? 0 : nation; }
} // namespace

std::vector<int> Zarezaduv::getShipListByNationForMissionNotInShop(int nation, int shipClass) {
    return shipSerials({{"Nation", missionNation(nation, shipClass)}, {"Class", shipClass}, {"Shop", 1}});
}

std::vector<int> Zarezaduv::getShipListByNationForMission(int nation, int shipClass) {
    // The nation is replaced by 0 for class SHIP_CLASS_APA, whose ships stand in the table under
    // no nation; with the caller's nation the query would miss them.
    return shipSerials({{"Nation", missionNation(nation, shipClass)}, {"Class", shipClass}});
}

std::vector<VariantMap> Zarezaduv::getShipsInfoByNation(int nation) {
    return pickColumns(selectRows("SHIP", {{"Nation", nation}}), {"Serial_TRVQ", "Req_CapLevel", "Req_CCLevel"});
}

std::vector<VariantMap> Zarezaduv::getShipsInfoByCommandCenterLevel(int nation, int level) {
    // Levels below 1 are raised to 1, so a nation without a command centre is shown the ships of
    // the first level.
    return pickColumns(selectRows("SHIP", {{"Nation", nation}, {"Req_CCLevel", std::max(level, 1)}}),
                       {"FrameName", "Serial_TRVQ", "Class", "Req_CapLevel", "Req_CCLevel"});
}

std::vector<VariantMap> Zarezaduv::getShipsInfoByNationForViewer(int nation) {
    return pickColumns(selectRows("SHIP", {{"Nation", nation}}),
                       {"FrameName", "Serial_TRVQ", "Class", "Grade", "Req_CapLevel", "Req_CCLevel"});
}

bool Zarezaduv::isNuclearAvailable(int shipClass, int grade) {
    // The class is a plain number that has not gone through getShipClassBasic, so the battleship
    // variant has to be named beside the battleship.
    return (shipClass == SHIP_CLASS_BB || shipClass == SHIP_CLASS_BB_VARIANT) && grade == SHIP_GRADE_S;
}

bool Zarezaduv::isAirstrikeAvailable(int shipClass, int grade) {
    const bool carrierOrSubmarine = shipClass == SHIP_CLASS_CV || shipClass == SHIP_CLASS_SS ||
                                    shipClass == SHIP_CLASS_CV_VARIANT || shipClass == SHIP_CLASS_SS_VARIANT;
    // The grade applies to carriers and submarines alike: both conditions are needed, and other
    // classes of grade S do not qualify.
    return carrierOrSubmarine && grade == SHIP_GRADE_S;
}

// ---- Full battle data

void Zarezaduv::checkShipDataWeapons(VariantMap& data) {
    // The count comes from the table and is held to 0 to 20, so the loop does not build names of
    // mount columns beyond the twentieth.
    const int mounts = std::clamp(Helper::getMapInt(data, "No_of_Mount"), 0, kMountCount);
    int primary = 0;
    int primaryCount = 0;
    int secondary = 0;
    int secondaryCount = 0;
    for (int mount = 1; mount <= mounts; ++mount) {
        const int weapon = Helper::getMapInt(data, mountColumn("CodeWeapon", mount));
        if (Helper::getMapInt(data, mountColumn("DriveFlag", mount)) == 0) {
            // Counts the mount itself, even one whose weapon is 0. Two mounts with flag 0 and one
            // launcher on flag 1 give a primary count of 2 and a secondary count of 1.
            ++primaryCount;
            // Stays open until a weapon other than 0 is found, so the first armed mount decides
            // the type of the main battery.
            if (primary == 0) {
                primary = weapon;
                // The mismatch is logged and nothing more: the serial remains the primary weapon
                // and getShipDataFull looks it up in the GUN table.
                if (weapon != 0 && getEquipmentItemTypeCommonFromTRVQ(weapon) != EQUIPMENT_ITEM_MAIN_GUN) {
                    KVLog("Error! ship [%s] weapon index [%d] driveFlag == 0 but weapon is not GUN TRVQ [%d]",
                          Helper::getMapString(data, "FrameName").c_str(), mount - 1, weapon);
                }
            }
        } else if (weapon != 0 && getEquipmentItemTypeCommonFromTRVQ(weapon) == EQUIPMENT_ITEM_LAUNCHER) {
            // Launchers alone count here. A gun on a mount with another drive flag changes neither
            // the secondary serial nor its count.
            ++secondaryCount;
            if (secondary == 0) {
                secondary = weapon;
            }
        }
    }
    // The four keys are written even when no weapon was found, with 0 as the value. Upgrades later
    // replace the serials but leave the counts, which belong to the mounts.
    data["PRIMARY_WEAPON_TRVQ"] = Variant(primary);
    data["PRIMARY_WEAPON_COUNT"] = Variant(primaryCount);
    data["SECONDARY_TRVQ"] = Variant(secondary);
    data["SECONDARY_COUNT"] = Variant(secondaryCount);
}

void Zarezaduv::applyEngineData(VariantMap& data, int serial) {
    // From here on `serial` is the item actually used; 0 is still possible when the ship's row
    // names no engine.
    serial = itemSerial(data, serial, "Engine");
    // A ship without an engine gets none of the three keys from this step.
    if (serial < 1) {
        return;
    }
    const VariantMap row = getEngineData(serial);
    copyInt(data, "ENGINE_MAX_SPEED", row, "ShipMaxSpeed");
    copyInt(data, "ENGINE_OVER_SPEED", row, "ShipOverSpeed");
    copyInt(data, "ENGINE_OVER_SPEED_TIME", row, "ShipOverSpeedTime");
}

// Works like applyEngineData, with the ship's "FCS" column as the default.
void Zarezaduv::applyFCSData(VariantMap& data, int serial) {
    serial = itemSerial(data, serial, "FCS");
    if (serial < 1) {
        return;
    }
    const VariantMap row = getFCSData(serial);
    copyInt(data, "FCS_VIEW_DISTANCE", row, "ViewDistance");
    copyInt(data, "FCS_RADAR_RANGE", row, "RadarRange");
    copyInt(data, "FCS_SONAR_RANGE", row, "SonarRange");
    copyInt(data, "FCS_CRITICAL_BONUS", row, "CriticalBonus");
    // This key has no FCS prefix, unlike the others of this step, so a search for the prefix does
    // not find it.
    copyInt(data, "ACCURACY_BONUS", row, "AccuracyBonus");
}

void Zarezaduv::applyOxygenData(VariantMap& data, int serial) {
    serial = itemSerial(data, serial, "Oxygen");
    if (serial < 1) {
        return;
    }
    // The unscaled dive time; applyAbilityFactors later scales it under the same key.
    copyInt(data, "OXYGEN_DIVE_TIME", getOxygenData(serial), "DiveTime");
}

void Zarezaduv::applyFlightDeckData(VariantMap& data, int serial) {
    serial = itemSerial(data, serial, "FlightDeck");
    if (serial < 1) {
        return;
    }
    const VariantMap row = getFlightDeckData(serial);
    // The row names the plane kinds without the prefix: "Torpedo" becomes FLIGHTDECK_TBOMBERS and
    // "Dive" FLIGHTDECK_DBOMBERS.
    copyInt(data, "FLIGHTDECK_SCOUTS", row, "Scout");
    copyInt(data, "FLIGHTDECK_FIGHTERS", row, "Fighter");
    copyInt(data, "FLIGHTDECK_TBOMBERS", row, "Torpedo");
    copyInt(data, "FLIGHTDECK_DBOMBERS", row, "Dive");
    // The squadron number is stored as the deck's slots, beside the numbers for the separate plane
    // kinds.
    copyInt(data, "FLIGHTDECK_SLOTS", row, "Squadron");
}

void Zarezaduv::applyRestoreData(VariantMap& data, int serial) {
    // Readers find the key even on a ship without repair equipment.
    data["RESTORE_DATA"] = Variant(VariantMap());
    serial = itemSerial(data, serial, "Restore");
    // With no repair item the empty map written above stays in place.
    if (serial < 1) {
        return;
    }
    // The whole row is stored as a nested map, where the engine and fire control steps copy single
    // columns into the ship's own keys.
    data["RESTORE_DATA"] = Variant(getRestoreData(serial));
}

void Zarezaduv::applyShieldData(VariantMap& data, int serial) {
    // Armor has no default column in this step, so a serial below 1 adds nothing and leaves
    // "SHIELD_DATA" unset.
    if (serial < 1) {
        return;
    }
    VariantMap row = getShieldData(serial);
    // Adds to the value instead of replacing it, so a second call adds again: 1000 with a hull of
    // 200 gives 1200, and another armor item of 100 gives 1300. The function relies on starting
    // from a fresh ship row.
    data["DP_Default"] = Variant(Helper::getMapInt(data, "DP_Default") + Helper::getMapInt(row, "Hull"));
    // The row is moved away here, so the hull value has to be read before. With several armor
    // lines the last one applied stays under this key.
    data["SHIELD_DATA"] = Variant(std::move(row));
}

namespace {

// These are the columns in which the ship's row holds its default planes, so an installed item
// replaces the default of its kind. Null marks an item that is no aircraft.
const char* aircraftKey(int kind) {
    switch (kind) {
    case EQUIPMENT_ITEM_AIRCRAFT_SCOUT:
        return "AircraftScoutTRVQ";
    case EQUIPMENT_ITEM_AIRCRAFT_FIGHTER:
        return "AircraftFighterTRVQ";
    case EQUIPMENT_ITEM_AIRCRAFT_TORPEDO:
        return "AircraftTorpedoTRVQ";
    case EQUIPMENT_ITEM_AIRCRAFT_DIVE:
        return "AircraftBomberTRVQ";
    default:
        return nullptr;
    }
}

// Each aircraft item up to the installed one puts its plane on the deck.
void applyAircraftItems(VariantMap& data, const VariantVector& items, int level) {
    // `level` must not exceed the number of items; applyUpgrades checks this before the call. At
    // level 3 with a scout, a fighter and a torpedo plane all three are set, and of two items of
    // one kind the later one stays.
    for (int i = 0; i < level; ++i) {
        const VariantMap& item = items[static_cast<size_t>(i)].asValueMap();
        if (const char* key = aircraftKey(Helper::getMapInt(item, "ItemType"))) {
            data[key] = Variant(Helper::getMapInt(item, "TRVQ"));
        }
    }
}

} // namespace

// Lays the installed items over the defaults that the apply steps wrote before. Most lines use the
// item at their level alone; aircraft lines use the lower ones too.
void Zarezaduv::applyUpgrades(VariantMap& data, const VariantVector& lines, const std::vector<int>& levels) {
    // Lines and levels are matched by position, and whatever one of the two has beyond the other
    // is left out.
    const size_t count = std::min(lines.size(), levels.size());
    for (size_t line = 0; line < count; ++line) {
        const int level = levels[line];
        const VariantVector& items = lineItems(lines, line);
        // A line at level 0 or without items keeps the ship's defaults, with no log line.
        if (level < 1 || items.empty()) {
            continue;
        }
        // The levels come from the server; a level the line cannot hold installs nothing.
        if (level > static_cast<int>(items.size())) {
            KVLog("Zarezaduv::applyUpgrades() -> level beyond the line's items [line %d level %d items %d]",
                  static_cast<int>(line), level, static_cast<int>(items.size()));
            continue;
        }
        // Levels count from 1, so level 2 reads position 1. The check above makes this index
        // valid.
        const VariantMap& item = items[static_cast<size_t>(level - 1)].asValueMap();
        const int serial = Helper::getMapInt(item, "TRVQ");
        const int kind = Helper::getMapInt(item, "ItemType");
        // The item's own kind decides, as one line type can hold different items: a launcher line
        // may carry torpedoes and needs its detailed kind here.
        switch (kind) {
        case EQUIPMENT_ITEM_FCS:
            applyFCSData(data, serial);
            break;
        case EQUIPMENT_ITEM_ENGINE:
            applyEngineData(data, serial);
            break;
        case EQUIPMENT_ITEM_MAIN_GUN:
            // Stores the serial and nothing else. The weapon's row is fetched in getShipDataFull
            // after all lines are done, so it matches the final serial.
            data["PRIMARY_WEAPON_TRVQ"] = Variant(serial);
            break;
        case EQUIPMENT_ITEM_AUTO_GUN:
        case EQUIPMENT_ITEM_LAUNCHER_TORPEDO:
        case EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG:
            // The secondary gun, the torpedo launcher and the hedgehog share one key; if several
            // lines set it, the last one counts.
            data["SECONDARY_TRVQ"] = Variant(serial);
            break;
        case EQUIPMENT_ITEM_AIRCRAFT_SCOUT:
        case EQUIPMENT_ITEM_AIRCRAFT_FIGHTER:
        case EQUIPMENT_ITEM_AIRCRAFT_TORPEDO:
        case EQUIPMENT_ITEM_AIRCRAFT_DIVE:
            // Gets the whole list and the level, because the planes of lower levels stay on the
            // deck beside the newest one.
            applyAircraftItems(data, items, level);
            break;
        case EQUIPMENT_ITEM_ARMOR:
        case EQUIPMENT_ITEM_ARMOR_BELT:
        case EQUIPMENT_ITEM_ARMOR_DECK:
        case EQUIPMENT_ITEM_ARMOR_BULGE:
        case EQUIPMENT_ITEM_ARMOR_HULL:
            applyShieldData(data, serial);
            break;
        case EQUIPMENT_ITEM_OXYGEN:
            applyOxygenData(data, serial);
            break;
        case EQUIPMENT_ITEM_FLIGHTDECK:
            applyFlightDeckData(data, serial);
            break;
        case EQUIPMENT_ITEM_RESTORE:
            applyRestoreData(data, serial);
            break;
        default:
            break;
        }
    }
}

namespace {

// Indexes `f` by ability without a check; the caller makes sure that it holds SHIP_ABILITY_COUNT
// factors. Factors are shares added to one: 0.1 means ten percent more.
void applyAbilityFactors(VariantMap& data, const std::vector<float>& f) {
    for (const auto& entry : kScaledKeys) {
        const int value = Helper::getMapInt(data, entry.key);
        // The integer part of 0.5 + scaled value, as the ship data defines it (not lround:
        // a negative product rounds toward zero here).
        const float scaled = 0.5f + (1.0f + f[entry.ability]) * static_cast<float>(value);
        // A value of 30 with a factor of 0.1 gives 0.5 + 33 = 33.5, stored as 33. Being rounded
        // again on each pass, the value must go through this step once.
        data[entry.key] = Variant(static_cast<int>(scaled));
    }
    for (const auto& entry : kFactorKeys) {
        data[entry.key] = Variant(f[entry.ability]);
    }
    // Replaces the base speed written by getShipDataFull: a repair factor of 0.2 gives 1.2 x 10 =
    // 12. The same factor is also stored unchanged under "ABILITY_REPAIR".
    data["ABILITY_REPAIR_SPEED"] = Variant((1.0f + f[SHIP_ABILITY_REPAIR]) * kRepairSpeed);
}

} // namespace

// Starts from the ship's row and builds on it in a fixed order: weapons and default items,
// upgrades, weapon rows, ability factors and last the strength bonus. Later steps read what
// earlier ones wrote, so the order matters.
VariantMap Zarezaduv::getShipDataFull(int serial, int strength, const std::vector<int>& levels,
                                      const std::vector<float>& factors) {
    VariantMap data = getShipData(serial);
    // An unknown serial returns an empty map, so callers can test for that before reading battle
    // keys.
    if (data.empty()) {
        return data;
    }
    const VariantVector lines = getEquipmentItemLines(serial);

    // Has to run before the upgrades, since it writes both weapon serials and would undo an
    // installed weapon.
    checkShipDataWeapons(data);
    // Serial 0 asks this step and the next four for the ship's default items, so the keys exist
    // before the upgrades replace some of them.
    applyEngineData(data, 0);
    applyFCSData(data, 0);
    applyOxygenData(data, 0);
    applyFlightDeckData(data, 0);
    applyRestoreData(data, 0);
    applyUpgrades(data, lines, levels);

    const int primary = Helper::getMapInt(data, "PRIMARY_WEAPON_TRVQ");
    // Without a primary weapon the "PRIMARY_WEAPON" key is not written at all, while its serial
    // key is still there with 0.
    if (primary >= 1) {
        data["PRIMARY_WEAPON"] = Variant(getGunData(primary));
    }
    const int secondary = Helper::getMapInt(data, "SECONDARY_TRVQ");
    if (secondary >= 1) {
        // The number range tells guns and hedgehogs from launchers, so the serial is looked up in
        // the table that holds it.
        const bool gun = getEquipmentItemTypeCommonFromTRVQ(secondary) == EQUIPMENT_ITEM_MAIN_GUN;
        data["SECONDARY_WEAPON"] = Variant(gun ? getGunData(secondary) : getLauncherData(secondary));
    }

    // Written first so that the key exists without factors; applyAbilityFactors overwrites it and
    // therefore has to come after.
    data["ABILITY_REPAIR_SPEED"] = Variant(kRepairSpeed);
    // The length must match exactly, because the factors are read by ability number. An empty
    // vector is the normal case without factors and is passed over silently.
    if (factors.size() == static_cast<size_t>(SHIP_ABILITY_COUNT)) {
        applyAbilityFactors(data, factors);
    } else if (!factors.empty()) {
        // The factors come from the account; a vector of another length has no meaning.
        KVLog("Zarezaduv::getShipDataFull() -> ability factors ignored [serial %d count %d]", serial,
              static_cast<int>(factors.size()));
    }

    // Read after armor and ability factors have changed it, so the strength bonus applies to the
    // improved value and not to that of the ship's row.
    const int dp = Helper::getMapInt(data, "DP_Default");
    // Strength is a percentage, and the fraction of the bonus is dropped: 1201 with a strength of
    // 50 gains 600, not 600.5, and ends at 1801.
    data["DP_Default"] =
        Variant(dp + static_cast<int>((static_cast<float>(strength) / 100.0f) * static_cast<float>(dp)));
    return data;
}
