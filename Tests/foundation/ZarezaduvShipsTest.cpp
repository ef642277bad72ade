// Ship and equipment data of the game-data service, on the fixture database: ships 1, 40,
// 60, 70, 80 and 101 to 121 with the items their rows name (kvr_dbase.sql).
#include "foundation/Zarezaduv.h"

#include "LogCapture.h"
#include "ZarezaduvDataFixture.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to its base: each test reads the fixture database through data(), while the static
// Zarezaduv functions are called with plain values or with rows and lines fetched earlier. Many
// expected numbers are enum values or row contents, so a change to the fixture rows or to the enum
// order shows up here as a failed expectation.
class ZarezaduvShipsTest : public ZarezaduvDataFixture {};

// The odd fallback keeps a missing key apart from a stored 0. An expectation such as
// SECONDARY_TRVQ being 0 thus also proves that the key was written.
int intOf(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key, -12345); }

// Collects one column over the items of a line, in list order, so index 0 is the item of level 1.
// The line index is not checked, so the caller must know that the line exists. An item lacking the
// key adds -12345 instead of shortening the result, which keeps the positions aligned with the
// levels.
std::vector<int> itemField(const VariantVector& lines, size_t line, const char* key) {
    std::vector<int> values;
    for (const Variant& item : Helper::getMapVector(lines[line].asValueMap(), "Equipments")) {
        values.push_back(intOf(item.asValueMap(), key));
    }
    return values;
}

// Returns the kinds as raw integers in line order, so the expected vectors hold enum values: 1 is
// FCS, 2 engine, 3 main gun, 4 auto gun, 5 launcher, 9 aircraft, 14 armour, 19 oxygen, 20 flight
// deck, 22 restore and 0 none.
std::vector<int> lineTypes(const VariantVector& lines) {
    std::vector<int> types;
    for (const Variant& line : lines) {
        types.push_back(intOf(line.asValueMap(), "Type"));
    }
    return types;
}

// Keeps the order of the rows, so a comparison with the result checks the sequence as well as the
// selection.
std::vector<int> serialsOf(const std::vector<VariantMap>& rows) {
    std::vector<int> serials;
    for (const VariantMap& row : rows) {
        serials.push_back(intOf(row, "Serial_TRVQ"));
    }
    return serials;
}

// An empty vector means that no ability factors are given. It is accepted without a log line and
// leaves ABILITY_ACCURACY out of the full ship data, unlike a vector of 18 zeros, which writes
// that key with 0.
const std::vector<float> kNoFactors;

TEST_F(ZarezaduvShipsTest, SerialRangesTellTheCommonKind) {
    // The serials sit on the edges of the ranges, where an off-by-one would show: 999 is still a
    // ship and 1000 is nothing, 6099 is an aircraft and 6100 is nothing. The number alone decides
    // here, so 6099 counts as an aircraft although the database has no row for it.
    const struct {
        int serial;
        EquipmentItemType kind;
    } cases[] = {
        {-5, EQUIPMENT_ITEM_NONE},         {0, EQUIPMENT_ITEM_NONE},          {1, EQUIPMENT_ITEM_SHIP},
        {999, EQUIPMENT_ITEM_SHIP},        {1000, EQUIPMENT_ITEM_NONE},       {1999, EQUIPMENT_ITEM_NONE},
        {2000, EQUIPMENT_ITEM_FCS},        {2999, EQUIPMENT_ITEM_FCS},        {3000, EQUIPMENT_ITEM_ENGINE},
        {4999, EQUIPMENT_ITEM_MAIN_GUN},   {5000, EQUIPMENT_ITEM_LAUNCHER},   {6000, EQUIPMENT_ITEM_AIRCRAFT},
        {6099, EQUIPMENT_ITEM_AIRCRAFT},   {6100, EQUIPMENT_ITEM_NONE},       {6999, EQUIPMENT_ITEM_NONE},
        {7000, EQUIPMENT_ITEM_ARMOR},      {7999, EQUIPMENT_ITEM_ARMOR},      {8000, EQUIPMENT_ITEM_OXYGEN},
        {8499, EQUIPMENT_ITEM_OXYGEN},     {8500, EQUIPMENT_ITEM_RESTORE},    {8999, EQUIPMENT_ITEM_RESTORE},
        {9000, EQUIPMENT_ITEM_FLIGHTDECK}, {9999, EQUIPMENT_ITEM_FLIGHTDECK}, {10000, EQUIPMENT_ITEM_NONE},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the serial is added to the message to
    // tell which table rows failed.
    for (const auto& row : cases) {
        EXPECT_EQ(Zarezaduv::getEquipmentItemTypeCommonFromTRVQ(row.serial), row.kind) << "serial " << row.serial;
    }
}

TEST_F(ZarezaduvShipsTest, ExactKindsComeFromTheItemRows) {
    // Here the range is just the first step for guns, launchers, aircraft and armour, and the
    // item's row settles the kind. 4090 lies in the main-gun range but its ShellType 3 makes it a
    // hedgehog. A serial in a valid range without a row, such as 5999 or 7999, ends as NONE.
    const struct {
        int serial;
        EquipmentItemType kind;
    } cases[] = {
        {4012, EQUIPMENT_ITEM_MAIN_GUN},          // ShellType 0
        {4090, EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG}, // ShellType 3
        {5001, EQUIPMENT_ITEM_LAUNCHER_TORPEDO},  // ShellType 0
        {5002, EQUIPMENT_ITEM_LAUNCHER_MINE},     // ShellType 1
        {5003, EQUIPMENT_ITEM_NONE},              // ShellType 2
        {5999, EQUIPMENT_ITEM_NONE},              // no LAUNCHER row
        {6011, EQUIPMENT_ITEM_AIRCRAFT_SCOUT},
        {6012, EQUIPMENT_ITEM_AIRCRAFT_FIGHTER},
        {6013, EQUIPMENT_ITEM_AIRCRAFT_TORPEDO},
        {6014, EQUIPMENT_ITEM_AIRCRAFT_DIVE},
        {6099, EQUIPMENT_ITEM_NONE}, // no AIRCRAFT row
        {7011, EQUIPMENT_ITEM_ARMOR_BELT},
        {7012, EQUIPMENT_ITEM_ARMOR_DECK},
        {7013, EQUIPMENT_ITEM_ARMOR_HULL},
        {7999, EQUIPMENT_ITEM_NONE},
        {2011, EQUIPMENT_ITEM_FCS},
        {103, EQUIPMENT_ITEM_SHIP},
        {8011, EQUIPMENT_ITEM_OXYGEN},
        {8511, EQUIPMENT_ITEM_RESTORE},
        {9011, EQUIPMENT_ITEM_FLIGHTDECK},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(data().getEquipmentItemTypeFromTRVQ(row.serial), row.kind) << "serial " << row.serial;
    }
    // The table above has no bulge armour, so that shield type is checked on the mapping itself,
    // together with a type that maps to nothing.
    EXPECT_EQ(Zarezaduv::shieldTypeToEquipItemType(3), EQUIPMENT_ITEM_ARMOR_BULGE);
    EXPECT_EQ(Zarezaduv::shieldTypeToEquipItemType(5), EQUIPMENT_ITEM_NONE);
}

TEST_F(ZarezaduvShipsTest, LineTypeTextsAndSkillColumns) {
    // The match is exact: a lower-case "fcs" or a trailing space gives NONE. Three texts, Armor,
    // Hull and Shield, fall together into one kind, so the text of a line cannot be recovered from
    // its kind.
    const struct {
        const char* text;
        EquipmentItemType kind;
    } texts[] = {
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
        {"fcs", EQUIPMENT_ITEM_NONE},
        {"Gun ", EQUIPMENT_ITEM_NONE},
        {"", EQUIPMENT_ITEM_NONE},
    };
    for (const auto& row : texts) {
        EXPECT_EQ(Zarezaduv::getEquipmentItemTypeCommonFromString(row.text), row.kind) << "'" << row.text << "'";
    }
    // The skill column goes by the common kind. The common aircraft kind 9 has a column, while 10,
    // the scout's exact kind, has none, so an exact kind has to be reduced to its common one
    // before it is used here.
    const struct {
        int kind;
        const char* column;
    } columns[] = {{1, "FCS"},    {2, "Engine"},   {3, "Gun"}, {4, "AutoGun"}, {5, "Launcher"}, {9, "Aircraft"},
                   {14, "Armor"}, {22, "Restore"}, {6, ""},    {10, ""},       {19, ""},        {0, ""}};
    for (const auto& row : columns) {
        EXPECT_EQ(Zarezaduv::getEquipmentItemSkillDBName(row.kind), row.column) << "kind " << row.kind;
    }
}

TEST_F(ZarezaduvShipsTest, EquipmentLinesListTheUpgradeItemsOfEachLine) {
    const VariantVector lines = data().getEquipmentItemLines(103);
    // ASSERT instead of EXPECT, because itemField() below indexes the lines without a check.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lineTypes(lines), (std::vector<int>{1, 9, 3, 4, 14, 2}));
    // The line lists upgrades only. The FCS the carrier starts with, 2011, is not among them, so
    // level 1 means 2012, level 2 means 2013, and level 0 means the default item.
    EXPECT_EQ(itemField(lines, 0, "TRVQ"), (std::vector<int>{2012, 2013}));
    EXPECT_EQ(itemField(lines, 0, "BuildTime"), (std::vector<int>{60, 120}));
    EXPECT_EQ(itemField(lines, 0, "Steel"), (std::vector<int>{500, 900}));
    EXPECT_EQ(itemField(lines, 0, "Gold"), (std::vector<int>{0, 20}));
    EXPECT_EQ(itemField(lines, 0, "ItemType"), (std::vector<int>{1, 1}));
    // The line itself has the common kind 9, but its items carry their exact kinds: 10 scout, 11
    // fighter and 12 torpedo plane. Installing an aircraft upgrade depends on that difference.
    EXPECT_EQ(itemField(lines, 1, "ItemType"), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(itemField(lines, 2, "ItemType"), (std::vector<int>{3}));
    // A main gun on the auto-gun line counts as an auto gun; the hedgehog keeps its kind.
    EXPECT_EQ(itemField(lines, 3, "ItemType"), (std::vector<int>{4, 8}));

    const VariantVector submarine = data().getEquipmentItemLines(104);
    EXPECT_EQ(lineTypes(submarine), (std::vector<int>{5, 19, 22, 20, 14, 0}));
    // Both items sit on one launcher line, yet differ in kind: level 1 is a torpedo launcher (7)
    // and level 2 a mine launcher (6). The upgrade test further down installs the first and not
    // the second.
    EXPECT_EQ(itemField(submarine, 0, "ItemType"), (std::vector<int>{7, 6}));
    EXPECT_TRUE(itemField(submarine, 5, "TRVQ").empty());

    // Ship 1's FCS line names items 2003 and 2004 without rows: the range still tells FCS.
    EXPECT_EQ(itemField(data().getEquipmentItemLines(1), 0, "ItemType"), (std::vector<int>{1, 1, 1}));

    // A serial without a row still yields six lines, each of type 0, so code that walks the lines
    // by index needs no special case for an unknown ship.
    const VariantVector none = data().getEquipmentItemLines(999);
    EXPECT_EQ(lineTypes(none), (std::vector<int>(6, 0)));
    EXPECT_TRUE(itemField(none, 0, "TRVQ").empty());
}

TEST_F(ZarezaduvShipsTest, LineTypesMaximaAndUpgradesByType) {
    EXPECT_EQ(data().getEquipmentItemLineTypes(104),
              (std::vector<EquipmentItemType>{EQUIPMENT_ITEM_LAUNCHER, EQUIPMENT_ITEM_OXYGEN, EQUIPMENT_ITEM_RESTORE,
                                              EQUIPMENT_ITEM_FLIGHTDECK, EQUIPMENT_ITEM_ARMOR, EQUIPMENT_ITEM_NONE}));
    // The strings keep the wording of the ship row, so the fifth line reads "Hull" here, while the
    // kinds above give the general ARMOR for it.
    EXPECT_EQ(data().getEquipmentItemLineTypeStrings(104),
              (std::vector<std::string>{"Launcher", "Oxygen", "Restore", "FlightDeck", "Hull", ""}));
    EXPECT_EQ(data().getEquipmentItemLineTypeStrings(999), std::vector<std::string>(6));
    EXPECT_EQ(data().getEquipmentItemLineTypes(999), std::vector<EquipmentItemType>(6, EQUIPMENT_ITEM_NONE));

    // The maximum is 3 for each of this ship's lines, whatever the number of items: the FCS line
    // holds two and the engine line one. A level within the maximum can therefore still lie beyond
    // the items of its line. Ship 104's last line, which has no type, gets 0.
    EXPECT_EQ(data().getShipUpgradesMaximum(103), (std::vector<int>{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(data().getShipUpgradesMaximum(104), (std::vector<int>{3, 3, 3, 3, 3, 0}));
    EXPECT_EQ(data().getShipUpgradesMaximum(1), (std::vector<int>{3, 0, 3, 0, 0, 0}));

    // Levels and lines are paired by position: Launcher 2, Oxygen 1, Restore 0, FlightDeck 3, Hull
    // 1. The last level, 2, belongs to the line without a type and is dropped. Restore stays in
    // the map although its level is 0, which makes five entries.
    const VariantMap upgrades = data().getEquipmentUpgradesByType(104, {2, 1, 0, 3, 1, 2});
    EXPECT_EQ(upgrades.size(), 5u);
    EXPECT_EQ(intOf(upgrades, "Launcher"), 2);
    EXPECT_EQ(intOf(upgrades, "FlightDeck"), 3);
    EXPECT_EQ(intOf(upgrades, "Hull"), 1);
    EXPECT_EQ(upgrades.count(""), 0u);

    const VariantVector lines = data().getEquipmentItemLines(103);
    // The search goes by the type of the line and returns its zero-based position: the types are
    // 1, 9, 3, 4, 14, 2, so armour (14) is at 4. The result -1 has to be checked before it is used
    // as an index.
    EXPECT_EQ(Zarezaduv::getEquipmentItemTypeIndex(lines, EQUIPMENT_ITEM_ARMOR), 4);
    EXPECT_EQ(Zarezaduv::getEquipmentItemTypeIndex(lines, EQUIPMENT_ITEM_OXYGEN), -1);
}

TEST_F(ZarezaduvShipsTest, TheItemOfALevelIsTakenOnlyWhereTheLineHasOne) {
    const VariantVector lines = data().getEquipmentItemLines(103);
    EXPECT_EQ(intOf(Zarezaduv::getEquipmentItemFromLines(lines, 0, 2), "TRVQ"), 2013);

    // The capture starts after the successful read, and lines() is compared as a whole. The three
    // failing calls must therefore log exactly one message each, in call order, and return an
    // empty map.
    LogCapture log;
    EXPECT_TRUE(Zarezaduv::getEquipmentItemFromLines(lines, 0, 3).empty());
    EXPECT_TRUE(Zarezaduv::getEquipmentItemFromLines(lines, 0, 0).empty());
    EXPECT_TRUE(Zarezaduv::getEquipmentItemFromLines(lines, 6, 1).empty());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Zarezaduv::getEquipmentItemFromLines() -> no item at level [line 0 level 3 items 2]",
                               "Zarezaduv::getEquipmentItemFromLines() -> no item at level [line 0 level 0 items 2]",
                               "Zarezaduv::getEquipmentItemFromLines() -> no line [6]",
                           }));
}

TEST_F(ZarezaduvShipsTest, InstalledItemsFallBackToTheShipsDefaults) {
    const VariantMap row = data().getShipData(103);
    const VariantVector lines = data().getEquipmentItemLines(103);
    EXPECT_EQ(data().getEquipmentItemTRVQ(row, lines, {2, 0, 0, 0, 0, 0}, EQUIPMENT_ITEM_FCS), 2013);
    EXPECT_EQ(data().getEquipmentItemTRVQ(row, lines, {0, 0, 0, 0, 0, 0}, EQUIPMENT_ITEM_FCS), 2011);
    // Without a level for the line (a short vector) the default stays.
    EXPECT_EQ(data().getEquipmentItemTRVQ(row, lines, {}, EQUIPMENT_ITEM_FCS), 2011);
    // The engine is the last of the six lines, so its level is read from the sixth place of the
    // vector, not from the place its enum value 2 would suggest.
    EXPECT_EQ(data().getEquipmentItemTRVQ(row, lines, {0, 0, 0, 0, 0, 1}, EQUIPMENT_ITEM_ENGINE), 3011);

    LogCapture log;
    // Level 3 is within the upgrade maximum of 3, but the line holds two items. The result is then
    // the default 2011 with a log line, not the highest item available.
    EXPECT_EQ(data().getEquipmentItemTRVQ(row, lines, {3, 0, 0, 0, 0, 0}, EQUIPMENT_ITEM_FCS), 2011);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Zarezaduv::getEquipmentItemTRVQ() -> level beyond the line's items [line 0 level 3 "
                               "items 2]",
                           }));
}

TEST_F(ZarezaduvShipsTest, DefaultItemsComeFromTheShipRow) {
    // Ship 101: mounts (0, 0), (0, 4012), (1, 5001); FCS 2001, Engine 3001, Restore 8501.
    const VariantMap destroyer = data().getShipData(101);
    // The empty first mount is passed over, so the primary weapon is the first one with a serial
    // under drive flag 0. The secondary comes from drive flag 1.
    EXPECT_EQ(Zarezaduv::getDefaultPrimaryWeaponTRVQ(destroyer), 4012);
    EXPECT_EQ(Zarezaduv::getDefaultSecondaryWeaponTRVQ(destroyer), 5001);
    const VariantMap carrier = data().getShipData(103);
    // A default weapon is returned only when its kind fits the one asked for. Ship 101's
    // secondary, 5001, is a torpedo launcher, so asking for a torpedo launcher gives 5001, while
    // auto gun, hedgehog and mine launcher give 0. The rows point at the two maps above, which
    // therefore have to outlive the table.
    const struct {
        const VariantMap* row;
        int kind;
        int serial;
    } cases[] = {
        {&destroyer, EQUIPMENT_ITEM_FCS, 2001},
        {&destroyer, EQUIPMENT_ITEM_ENGINE, 3001},
        {&destroyer, EQUIPMENT_ITEM_MAIN_GUN, 4012},
        {&destroyer, EQUIPMENT_ITEM_AUTO_GUN, 0}, // the secondary is a launcher
        {&destroyer, EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG, 0},
        {&destroyer, EQUIPMENT_ITEM_LAUNCHER_TORPEDO, 5001},
        {&destroyer, EQUIPMENT_ITEM_LAUNCHER_MINE, 0},
        {&destroyer, EQUIPMENT_ITEM_RESTORE, 8501},
        {&destroyer, EQUIPMENT_ITEM_OXYGEN, 0},
        {&destroyer, EQUIPMENT_ITEM_SHIP, 0},
        {&destroyer, EQUIPMENT_ITEM_ARMOR, 0},
        {&carrier, EQUIPMENT_ITEM_AIRCRAFT_SCOUT, 6001},
        {&carrier, EQUIPMENT_ITEM_AIRCRAFT_FIGHTER, 0},
        {&carrier, EQUIPMENT_ITEM_FLIGHTDECK, 9011},
        {&carrier, EQUIPMENT_ITEM_MAIN_GUN, 4021},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(data().getDefaultEquipmentItemTRVQ(*row.row, row.kind), row.serial)
            << intOf(*row.row, "Serial_TRVQ") << " kind " << row.kind;
    }
}

TEST_F(ZarezaduvShipsTest, MountsGiveThePrimaryAndSecondaryWeapons) {
    // Two primary mounts: an empty one, then the gun.
    VariantMap mounts{{"No_of_Mount", Variant(2)},
                      {"DriveFlag1", Variant(0)},
                      {"CodeWeapon1", Variant(0)},
                      {"DriveFlag2", Variant(0)},
                      {"CodeWeapon2", Variant(4012)}};
    data().checkShipDataWeapons(mounts);
    EXPECT_EQ(intOf(mounts, "PRIMARY_WEAPON_TRVQ"), 4012);
    // The count includes the empty mount, although the serial comes from the second one. With no
    // secondary mount both secondary keys are still written, as 0.
    EXPECT_EQ(intOf(mounts, "PRIMARY_WEAPON_COUNT"), 2);
    EXPECT_EQ(intOf(mounts, "SECONDARY_TRVQ"), 0);
    EXPECT_EQ(intOf(mounts, "SECONDARY_COUNT"), 0);

    // Twenty-five claimed mounts, all primary: only twenty are read.
    VariantMap many{{"No_of_Mount", Variant(25)}};
    // Mount keys are numbered from 1. All twenty-five are filled with the same gun, so a count of
    // 20 can come only from the limit on the mounts read, not from gaps in the data.
    for (int mount = 1; mount <= 25; ++mount) {
        many["DriveFlag" + std::to_string(mount)] = Variant(0);
        many["CodeWeapon" + std::to_string(mount)] = Variant(4012);
    }
    data().checkShipDataWeapons(many);
    EXPECT_EQ(intOf(many, "PRIMARY_WEAPON_COUNT"), 20);

    // The same result through a real row: the mounts (0, 0), (0, 4012) and (1, 5001) give two
    // primary mounts and one secondary. The full data also carries the rows of both weapons as
    // nested maps.
    const VariantMap destroyer = data().getShipDataFull(101, 0, {}, kNoFactors);
    EXPECT_EQ(intOf(destroyer, "PRIMARY_WEAPON_TRVQ"), 4012);
    EXPECT_EQ(intOf(destroyer, "PRIMARY_WEAPON_COUNT"), 2);
    EXPECT_EQ(intOf(destroyer, "SECONDARY_TRVQ"), 5001);
    EXPECT_EQ(intOf(destroyer, "SECONDARY_COUNT"), 1);
    EXPECT_EQ(Helper::getMapString(Helper::getMapMap(destroyer, "PRIMARY_WEAPON"), "Name"), "LS_GUN_4012");
    EXPECT_EQ(Helper::getMapString(Helper::getMapMap(destroyer, "SECONDARY_WEAPON"), "Name"), "LS_LAUNCHER_5001");
    EXPECT_EQ(intOf(data().getShipDataFull(102, 0, {}, kNoFactors), "PRIMARY_WEAPON_COUNT"), 20);
}

TEST_F(ZarezaduvShipsTest, ANonGunOnAPrimaryMountIsLoggedAndKept) {
    LogCapture log;
    // Drive flag 0 decides that 5002 is the primary weapon, even though its range says launcher.
    // The mismatch is reported, but the serial stays in the data, so code that reads
    // PRIMARY_WEAPON_TRVQ must not assume a gun serial.
    const VariantMap submarine = data().getShipDataFull(104, 0, {}, kNoFactors);
    EXPECT_TRUE(log.contains("Error! ship [ship_ss_104] weapon index [0] driveFlag == 0 but weapon is not GUN TRVQ "
                             "[5002]"));
    EXPECT_EQ(intOf(submarine, "PRIMARY_WEAPON_TRVQ"), 5002);
    EXPECT_EQ(intOf(submarine, "SECONDARY_TRVQ"), 5011);
    // There is no GUN row for it.
    EXPECT_TRUE(Helper::getMapMap(submarine, "PRIMARY_WEAPON").empty());
}

TEST_F(ZarezaduvShipsTest, DefaultItemsFillTheBattleFigures) {
    const VariantMap destroyer = data().getShipDataFull(101, 0, {}, kNoFactors);
    const struct {
        const char* key;
        int value;
    } figures[] = {
        {"ENGINE_MAX_SPEED", 32},
        {"ENGINE_OVER_SPEED", 36},
        {"ENGINE_OVER_SPEED_TIME", 30},
        {"FCS_VIEW_DISTANCE", 500},
        {"FCS_RADAR_RANGE", 800},
        {"FCS_SONAR_RANGE", 0},
        // Copied as integers: 0.05 and 0.1 in the row.
        {"FCS_CRITICAL_BONUS", 0},
        {"ACCURACY_BONUS", 0},
        {"DP_Default", 1000},
    };
    // The figures go through intOf(), so an expected 0 such as FCS_SONAR_RANGE means that the key
    // is present with 0 and was not left out.
    for (const auto& row : figures) {
        EXPECT_EQ(intOf(destroyer, row.key), row.value) << row.key;
    }
    EXPECT_EQ(intOf(Helper::getMapMap(destroyer, "RESTORE_DATA"), "RestoreTime"), 30);
    EXPECT_FLOAT_EQ(Helper::getMapFloat(destroyer, "ABILITY_REPAIR_SPEED"), 10.0f);
    // No oxygen, flight deck or armour: their keys stay away.
    EXPECT_EQ(destroyer.count("OXYGEN_DIVE_TIME"), 0u);
    // count() tells an absent key from one holding 0. Readers of the full data have to allow for
    // the absence of these keys, whereas RESTORE_DATA is there even for the carrier, which has no
    // repair equipment.
    EXPECT_EQ(destroyer.count("FLIGHTDECK_SLOTS"), 0u);
    EXPECT_EQ(destroyer.count("SHIELD_DATA"), 0u);
    EXPECT_EQ(destroyer.count("ABILITY_ACCURACY"), 0u);

    const VariantMap carrier = data().getShipDataFull(103, 0, {}, kNoFactors);
    // This is the ViewDistance of the carrier's default FCS, item 2011, and the baseline for the
    // upgrade tests: 600 there means that the default was kept.
    EXPECT_EQ(intOf(carrier, "FCS_VIEW_DISTANCE"), 600);
    EXPECT_EQ(intOf(carrier, "FCS_CRITICAL_BONUS"), 3);
    EXPECT_EQ(intOf(carrier, "ACCURACY_BONUS"), 7);
    EXPECT_EQ(intOf(carrier, "FLIGHTDECK_SCOUTS"), 1);
    EXPECT_EQ(intOf(carrier, "FLIGHTDECK_DBOMBERS"), 4);
    EXPECT_EQ(intOf(carrier, "FLIGHTDECK_SLOTS"), 5);
    // Without repair equipment the key holds an empty map.
    ASSERT_EQ(carrier.count("RESTORE_DATA"), 1u);
    EXPECT_TRUE(Helper::getMapMap(carrier, "RESTORE_DATA").empty());

    // An unknown ship gives an empty map even when a strength bonus and upgrade levels are passed,
    // so empty() is the test for a missing ship.
    EXPECT_TRUE(data().getShipDataFull(999, 10, {1, 1, 1, 1, 1, 1}, kNoFactors).empty());
}

TEST_F(ZarezaduvShipsTest, UpgradesInstallTheItemsOfTheirLevels) {
    // Ship 104 is loaded at the end of this test, and its first mount carries launcher 5002 under
    // drive flag 0. The message is therefore announced before the calls that log it.
    LogCapture::expect("Error! ship [ship_ss_104] weapon index [0] driveFlag == 0 but weapon is not GUN TRVQ [5002]");
    // Lines: FCS 2012/2013, aircraft 6011/6012/6013, gun 4022, auto gun 4023/4090,
    // armour 7011/7012, engine 3011.
    const VariantMap full = data().getShipDataFull(103, 0, {2, 3, 1, 2, 1, 1}, kNoFactors);
    EXPECT_EQ(intOf(full, "FCS_VIEW_DISTANCE"), 700);
    EXPECT_EQ(intOf(full, "ACCURACY_BONUS"), 9);
    // The aircraft line adds up: level 3 installs the items of levels 1, 2 and 3, each under the
    // key of its own kind. The bomber stays 0 because the line has no dive bomber. The FCS line at
    // level 2, in contrast, ends with the figures of 2013.
    EXPECT_EQ(intOf(full, "AircraftScoutTRVQ"), 6011);
    EXPECT_EQ(intOf(full, "AircraftFighterTRVQ"), 6012);
    EXPECT_EQ(intOf(full, "AircraftTorpedoTRVQ"), 6013);
    EXPECT_EQ(intOf(full, "AircraftBomberTRVQ"), 0);
    EXPECT_EQ(intOf(full, "PRIMARY_WEAPON_TRVQ"), 4022);
    EXPECT_EQ(Helper::getMapString(Helper::getMapMap(full, "PRIMARY_WEAPON"), "Name"), "LS_GUN_4022");
    // The hedgehog is a gun serial: its GUN row is the secondary weapon.
    EXPECT_EQ(intOf(full, "SECONDARY_TRVQ"), 4090);
    EXPECT_EQ(Helper::getMapString(Helper::getMapMap(full, "SECONDARY_WEAPON"), "Name"), "LS_GUN_4090");
    EXPECT_EQ(intOf(Helper::getMapMap(full, "SHIELD_DATA"), "Serial_TRVQ"), 7011);
    EXPECT_EQ(intOf(full, "DP_Default"), 2100);
    EXPECT_EQ(intOf(full, "ENGINE_MAX_SPEED"), 40);

    // Level 1 of the aircraft line sets the scout only; level 0 keeps the default FCS.
    const VariantMap first = data().getShipDataFull(103, 0, {0, 1, 0, 1, 0, 0}, kNoFactors);
    // Level 0 on the FCS line skips it without a log line, so the view distance stays at the
    // default 600 instead of the 700 of level 2.
    EXPECT_EQ(intOf(first, "FCS_VIEW_DISTANCE"), 600);
    EXPECT_EQ(intOf(first, "AircraftScoutTRVQ"), 6011);
    EXPECT_EQ(intOf(first, "AircraftFighterTRVQ"), 0);
    EXPECT_EQ(intOf(first, "SECONDARY_TRVQ"), 4023);

    // Torpedo launcher, oxygen, repair equipment, flight deck and hull armour.
    const VariantMap submarine = data().getShipDataFull(104, 0, {1, 1, 1, 1, 1, 0}, kNoFactors);
    // 5011 is also the launcher on the ship's own mount, so this value looks the same with and
    // without the upgrade. The figures below show that the later lines were applied.
    EXPECT_EQ(intOf(submarine, "SECONDARY_TRVQ"), 5011);
    EXPECT_EQ(intOf(submarine, "OXYGEN_DIVE_TIME"), 300);
    EXPECT_EQ(intOf(Helper::getMapMap(submarine, "RESTORE_DATA"), "RestoreTime"), 50);
    EXPECT_EQ(intOf(submarine, "FLIGHTDECK_SLOTS"), 5);
    EXPECT_EQ(intOf(submarine, "DP_Default"), 1000);
    // A mine launcher installs nothing: the mount's torpedo launcher stays.
    EXPECT_EQ(intOf(data().getShipDataFull(104, 0, {2, 0, 0, 0, 0, 0}, kNoFactors), "SECONDARY_TRVQ"), 5011);
}

TEST_F(ZarezaduvShipsTest, ALevelBeyondTheLineIsSkippedWithALogLine) {
    // Anything data() logs on its first call falls before the capture, so the exact comparison
    // below sees just the lines of getShipDataFull().
    data();
    LogCapture log;
    // Line A holds two items; line F one.
    const VariantMap full = data().getShipDataFull(103, 0, {3, 0, 0, 0, 0, 2}, kNoFactors);
    EXPECT_EQ(intOf(full, "FCS_VIEW_DISTANCE"), 600);
    EXPECT_EQ(intOf(full, "ENGINE_MAX_SPEED"), 32);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Zarezaduv::applyUpgrades() -> level beyond the line's items [line 0 level 3 items 2]",
                               "Zarezaduv::applyUpgrades() -> level beyond the line's items [line 5 level 2 items 1]",
                           }));
    // Only as many lines as levels are given.
    EXPECT_EQ(intOf(data().getShipDataFull(103, 0, {2}, kNoFactors), "FCS_VIEW_DISTANCE"), 700);
}

TEST_F(ZarezaduvShipsTest, AbilityFactorsAndHullStrengthScaleTheFigures) {
    // The second argument is a percentage added to the hull strength: 1000 plus 10 % makes 1100.
    // It works without any ability factors.
    EXPECT_EQ(intOf(data().getShipDataFull(1, 10, {}, kNoFactors), "DP_Default"), 1100);

    const VariantMap plain = data().getShipDataFull(101, 0, {}, kNoFactors);
    // Eighteen zeros have the accepted length and so pass through the scaling. They must leave the
    // figures as they were: for the speed, 0.5 + 1.0 x 32 is 32.5, cut to 32.
    const VariantMap zero = data().getShipDataFull(101, 0, {}, std::vector<float>(18, 0.0f));
    for (const char* key : {"ENGINE_MAX_SPEED", "ENGINE_OVER_SPEED", "ENGINE_OVER_SPEED_TIME", "FCS_VIEW_DISTANCE",
                            "DP_Default", "Turn_Differ", "AA_Def"}) {
        EXPECT_EQ(intOf(zero, key), intOf(plain, key)) << key;
    }
    EXPECT_FLOAT_EQ(Helper::getMapFloat(zero, "ABILITY_REPAIR_SPEED"), 10.0f);
    // The fallback of -1 shows that the key was really written with 0. With an empty factor vector
    // it would be absent.
    EXPECT_FLOAT_EQ(Helper::getMapFloat(zero, "ABILITY_ACCURACY", -1.0f), 0.0f);

    // The vector is indexed by the SHIP_ABILITY constants and must keep its length of 18; the
    // factors not set below stay 0 and change nothing. Each factor is a share on top of the base,
    // so 0.25 means a quarter more.
    std::vector<float> factors(18, 0.0f);
    factors[SHIP_ABILITY_HEALTH] = 0.1f;
    factors[SHIP_ABILITY_SPEED] = 0.25f;
    factors[SHIP_ABILITY_TURN] = 0.5f;
    factors[SHIP_ABILITY_REPAIR] = 0.5f;
    factors[SHIP_ABILITY_ACCURANCY] = 0.3f;
    factors[SHIP_ABILITY_AIR_SIGHT_RANGE] = 0.7f;
    const VariantMap scaled = data().getShipDataFull(101, 10, {}, factors);
    // 1000 x 1.1 = 1100, then 10 % of it.
    EXPECT_EQ(intOf(scaled, "DP_Default"), 1210);
    EXPECT_EQ(intOf(scaled, "ENGINE_MAX_SPEED"), 40); // 0.5 + 1.25 x 32
    EXPECT_EQ(intOf(scaled, "Turn_Differ"), 30);
    // Repair appears twice: the speed is scaled, 10 x 1.5 = 15, and the bare factor 0.5 is stored
    // next to it under ABILITY_REPAIR.
    EXPECT_FLOAT_EQ(Helper::getMapFloat(scaled, "ABILITY_REPAIR_SPEED"), 15.0f);
    EXPECT_FLOAT_EQ(Helper::getMapFloat(scaled, "ABILITY_REPAIR"), 0.5f);
    EXPECT_FLOAT_EQ(Helper::getMapFloat(scaled, "ABILITY_ACCURACY"), 0.3f);
    EXPECT_FLOAT_EQ(Helper::getMapFloat(scaled, "ABILITY_AIR_SIGHT_RANGE"), 0.7f);
}

TEST_F(ZarezaduvShipsTest, AbilityFactorsOfTheWrongLengthAreIgnored) {
    LogCapture::expect("Zarezaduv::getShipDataFull() -> ability factors ignored [serial 1 count 5]");
    data();
    LogCapture log;
    // Five factors of 1.0 would show clearly if they were applied, since the health would double
    // to 2000. The vector is rejected as a whole: the figure stays at 1000 and no ability key is
    // written, just as with no factors.
    const VariantMap full = data().getShipDataFull(1, 0, {}, std::vector<float>(5, 1.0f));
    EXPECT_EQ(intOf(full, "DP_Default"), 1000);
    EXPECT_EQ(full.count("ABILITY_ACCURACY"), 0u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Zarezaduv::getShipDataFull() -> ability factors ignored [serial 1 count 5]",
                           }));
}

TEST_F(ZarezaduvShipsTest, ShipColumnsAndTheirDefaults) {
    EXPECT_EQ(data().getShipNation(60), 2);
    EXPECT_EQ(data().getShipClass(80), SHIP_CLASS_CL);
    EXPECT_EQ(data().getShipGrade(40), SHIP_GRADE_S);
    EXPECT_EQ(data().getShipName(1), "ship_dd_1");
    EXPECT_EQ(data().getShipLevel(40), 5);
    EXPECT_EQ(data().getShipFuel(40), 400);
    EXPECT_EQ(data().getShipCost(1), 500);
    EXPECT_TRUE(data().isShipPremium(80));
    EXPECT_FALSE(data().isShipPremium(1));
    EXPECT_TRUE(data().isShipGacha(70));
    EXPECT_FALSE(data().isShipGacha(80));
    EXPECT_EQ(data().getShipDP(1), 1000);
    EXPECT_FLOAT_EQ(data().getShipCrewTrainPercent(1), 1.0f);
    EXPECT_EQ(Zarezaduv::getShipCapLevel(data().getShipData(40)), 5);

    // A serial without a row.
    EXPECT_EQ(data().getShipNation(999), 0);
    // A missing ship is reported as SHIP_CLASS_MAX and not as 0, unlike the nation, the level or
    // the costs. Code that checks for a missing ship by its class has to compare with that value.
    EXPECT_EQ(data().getShipClass(999), SHIP_CLASS_MAX);
    EXPECT_EQ(data().getShipGrade(999), SHIP_GRADE_F);
    EXPECT_EQ(data().getShipName(999), "");
    EXPECT_EQ(data().getShipLevel(999), 0);
    EXPECT_FALSE(data().isShipPremium(999));
    EXPECT_FALSE(data().isShipGacha(999));
    EXPECT_EQ(data().getShipRepairCost(999), 0);
    EXPECT_EQ(data().getShipRepairTime(999), 0);
    EXPECT_EQ(data().getShipDP(999), 0);

    // The variant classes fold into their base class, and a class without a variant, such as APA,
    // comes back unchanged.
    EXPECT_EQ(Zarezaduv::getShipClassBasic(SHIP_CLASS_BB_VARIANT), SHIP_CLASS_BB);
    EXPECT_EQ(Zarezaduv::getShipClassBasic(SHIP_CLASS_DD_VARIANT), SHIP_CLASS_DD);
    EXPECT_EQ(Zarezaduv::getShipClassBasic(SHIP_CLASS_APA), SHIP_CLASS_APA);
    // The argument here is a ship serial, not a class as in the calls above; the class is taken
    // from the ship's row first.
    EXPECT_EQ(data().getShipClassBasic(103), SHIP_CLASS_CV);

    EXPECT_EQ(data().getNormalShipName("", 103), "Carrier 103");
    EXPECT_EQ(data().getNormalShipName("LS_NATION_1", 103), "First Fleet");
}

TEST_F(ZarezaduvShipsTest, ShipFieldsAndTheShortRow) {
    // An unknown column is left out without spoiling the rest, so two of the three names come
    // back. An empty list of names gives an empty map, not the whole row.
    const VariantMap fields = data().getShipDataFields(40, {"Class", "Grade", "NoSuchColumn"});
    EXPECT_EQ(fields.size(), 2u);
    EXPECT_EQ(intOf(fields, "Grade"), 6);
    EXPECT_TRUE(data().getShipDataFields(40, {}).empty());
    EXPECT_TRUE(data().getShipDataFields(999, {"Class"}).empty());

    const VariantMap shortRow = data().getShipDataShort(1);
    // The size pins the set of columns in the short row. Columns outside it, such as Engine, are
    // absent, so code that needs equipment has to load the full row.
    EXPECT_EQ(shortRow.size(), 15u);
    EXPECT_EQ(intOf(shortRow, "ValueDefault"), 500);
    EXPECT_EQ(shortRow.count("Engine"), 0u);

    const std::vector<int> all = serialsOf(data().getShipsData());
    // Membership alone is checked, which lets the fixture gain ships without breaking this test.
    // 113 shows that gacha ships are part of the complete list.
    EXPECT_NE(std::find(all.begin(), all.end(), 113), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), 1), all.end());
}

TEST_F(ZarezaduvShipsTest, ShipListsKeepTableOrderAmongEqualLevels) {
    // Nation 6 cruisers in table order: 110 (level 5), 111 (1), 112 (5), 113 (gacha).
    EXPECT_EQ(data().getShipListByNation(6, 1), (std::vector<int>{111, 110, 112}));
    EXPECT_EQ(data().getShipListByNationForMissionNotInShop(6, 1), (std::vector<int>{110, 111, 112}));
    EXPECT_EQ(data().getShipListByNationForMission(6, 1), (std::vector<int>{110, 111, 112, 113}));
    // Class 6 belongs to nation 0 whatever nation is asked.
    EXPECT_EQ(data().getShipListByNationForMission(3, 6), (std::vector<int>{120, 121}));
    EXPECT_EQ(data().getShipListByNationForMissionNotInShop(3, 6), (std::vector<int>{120}));
    // One serial stands for the whole nation and class: 110, the first in table order and not the
    // one with the lowest level. 0 means that there is no such ship.
    EXPECT_EQ(data().getShipTRVQ(6, 1), 110);
    EXPECT_EQ(data().getShipTRVQ(6, 3), 0);

    const std::vector<VariantMap> info = data().getShipsInfoByNation(6);
    EXPECT_EQ(serialsOf(info), (std::vector<int>{110, 111, 112, 113}));
    EXPECT_EQ(info[0].size(), 3u);
    EXPECT_EQ(intOf(info[0], "Req_CCLevel"), 2);
    // A command-centre level below 1 counts as 1.
    const std::vector<VariantMap> level = data().getShipsInfoByCommandCenterLevel(6, 0);
    EXPECT_EQ(serialsOf(level), (std::vector<int>{111, 112, 113}));
    EXPECT_EQ(level[0].size(), 5u);
    EXPECT_EQ(Helper::getMapString(level[0], "FrameName"), "ship_cl_111");
    const std::vector<VariantMap> viewer = data().getShipsInfoByNationForViewer(6);
    // ASSERT guards the access to viewer[3] below, which would run past the end of a shorter list.
    ASSERT_EQ(viewer.size(), 4u);
    EXPECT_EQ(viewer[3].size(), 6u);
    EXPECT_EQ(intOf(viewer[3], "Grade"), 4);
}

TEST_F(ZarezaduvShipsTest, NuclearAndAirStrikesNeedGradeS) {
    // Both the class and the grade must fit: class 3 has the nuclear strike at grade 6 but not at
    // 5, and class 4 the air strike in the same way. Classes 0 and 2 get neither even at grade 6,
    // and no row expects both strikes.
    const struct {
        int shipClass;
        int grade;
        bool nuclear;
        bool airstrike;
    } cases[] = {
        {3, 6, true, false},  {16, 6, true, false}, {3, 5, false, false}, {4, 6, false, true},  {5, 6, false, true},
        {17, 6, false, true}, {18, 6, false, true}, {4, 5, false, false}, {0, 6, false, false}, {2, 6, false, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Zarezaduv::isNuclearAvailable(row.shipClass, row.grade), row.nuclear)
            << row.shipClass << "/" << row.grade;
        EXPECT_EQ(Zarezaduv::isAirstrikeAvailable(row.shipClass, row.grade), row.airstrike)
            << row.shipClass << "/" << row.grade;
    }
}

TEST_F(ZarezaduvShipsTest, ItemRowsByKindAndAccuracyByClass) {
    EXPECT_EQ(intOf(data().getEquipmentItemData(2011, EQUIPMENT_ITEM_FCS), "ViewDistance"), 600);
    // Several kinds share one table: the auto gun is read from the GUN rows, and the torpedo plane
    // and hull armour below likewise come from the common aircraft and armour data.
    EXPECT_EQ(Helper::getMapString(data().getEquipmentItemData(4023, EQUIPMENT_ITEM_AUTO_GUN), "Name"), "LS_GUN_4023");
    EXPECT_EQ(intOf(data().getEquipmentItemData(6013, EQUIPMENT_ITEM_AIRCRAFT_TORPEDO), "AirCraftType"), 3);
    EXPECT_EQ(intOf(data().getEquipmentItemData(7013, EQUIPMENT_ITEM_ARMOR_HULL), "Hull"), 300);
    EXPECT_EQ(intOf(data().getEquipmentItemData(9011, EQUIPMENT_ITEM_FLIGHTDECK), "Squadron"), 5);
    EXPECT_EQ(Helper::getMapString(data().getEquipmentItemData(103, EQUIPMENT_ITEM_SHIP), "FrameName"), "ship_cv_103");
    EXPECT_EQ(intOf(data().getEquipmentItemData(8512, EQUIPMENT_ITEM_RESTORE), "RestoreValue"), 300);
    // The kind chooses the table, not the serial. 2011 has a valid FCS row, yet the kinds NONE and
    // 23 lead to no table and give an empty map.
    EXPECT_TRUE(data().getEquipmentItemData(2011, EQUIPMENT_ITEM_NONE).empty());
    EXPECT_TRUE(data().getEquipmentItemData(2011, 23).empty());
    EXPECT_TRUE(data().getFCSData(2999).empty());

    // Accuracy is looked up by class and not by ship serial. A class without a row gives an empty
    // map, which the caller has to allow for.
    EXPECT_FLOAT_EQ(Helper::getMapFloat(data().getAccuracyData(3), "Near"), 0.8f);
    EXPECT_TRUE(data().getAccuracyData(5).empty());
}

} // namespace
