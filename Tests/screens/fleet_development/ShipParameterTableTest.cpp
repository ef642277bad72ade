/*
 * Checks the numbers behind a ship's parameter rows and how they are laid out and worded. Ships
 * are built as plain maps with the gun nested inside, passed to calculate() together with a
 * comparison ship, and read back by column name. The damage per second, the layouts and the
 * formatting are static functions, so their tests need no table. Nothing here uses a scene or a
 * fixture, so the tests do not depend on each other.
 */
#include "screens/fleet_development/ShipParameterTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ReloadTime is in hundredths of a second, so 500 means 5 s. The range is the same for every gun,
// which keeps its difference at 0 when two of them are compared.
VariantMap gun(int turrets, int damage, int reload) {
    return VariantMap{{"TurretType", turrets}, {"HEDamage", damage}, {"ReloadTime", reload}, {"GameMaxDist", 9000}};
}

// The gun sits as a map inside the ship's own map, and the count multiplies its damage in dps().
VariantMap armed(int count, const VariantMap& weapon) {
    return VariantMap{{"PRIMARY_WEAPON_COUNT", count}, {"PRIMARY_WEAPON", weapon}};
}

TEST(ShipParameterTableTest, PlainValuesAreTheShipsAndDifferencesGoAgainstTheComparison) {
    ShipParameterTable table;
    table.calculate(VariantMap{{"DP_Default", 1200}, {"AA_Def", 5}, {"ENGINE_MAX_SPEED", 30}},
                    VariantMap{{"DP_Default", 1000}, {"AA_Def", 8}, {"FCS_RADAR_RANGE", 400}});
    struct Case {
        const char* key;
        int value;
        int difference;
    };
    // The difference is ship minus comparison, and a column missing on either side counts as 0: 30
    // - 0 = 30 for the speed, 0 - 400 = -400 for the radar. A key that neither ship has reads as 0
    // and does not fail.
    for (const Case& c : {Case{"DP_Default", 1200, 200}, Case{"AA_Def", 5, -3}, Case{"ENGINE_MAX_SPEED", 30, 30},
                          Case{"FCS_RADAR_RANGE", 0, -400}, Case{"XPBonus", 0, 0}, Case{"unknown", 0, 0}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table.getValue(c.key), c.value);
        EXPECT_EQ(table.getDifference(c.key), c.difference);
    }
}

TEST(ShipParameterTableTest, ARefreshForgetsWhatTheLastShipSet) {
    ShipParameterTable table;
    table.calculate(armed(2, gun(3, 100, 500)), VariantMap());
    // Without this check the later EXPECT_FALSE would also pass if the gun's values had never been
    // stored.
    ASSERT_TRUE(table.hasValue("HEDamage"));
    // The second ship has neither a gun nor a weapon count, so whatever remained of them could
    // only come from the first call.
    table.calculate(VariantMap{{"AA_Def", 1}}, VariantMap());
    EXPECT_FALSE(table.hasValue("HEDamage"));
    EXPECT_EQ(table.getValue("PRIMARY_WEAPON_COUNT"), 0);
    EXPECT_EQ(table.getValue("AA_Def"), 1);
}

TEST(ShipParameterTableTest, GunValuesNeedAPrimaryWeaponAndDifferOnlyFromAnotherGun) {
    ShipParameterTable table;
    table.calculate(VariantMap{{"DP_Default", 100}}, armed(1, gun(3, 100, 500)));
    for (const char* key : {"GameMaxDist", "HEDamage", "TurretType", "ReloadTime"}) {
        EXPECT_FALSE(table.hasValue(key)) << key;
    }
    // Damage per second follows the gun rule, not the plain one: the comparison's gun does 60, yet
    // the difference stays 0, not -60.
    EXPECT_EQ(table.getValue(ShipParameterTable::kDpsKey), 0);
    EXPECT_EQ(table.getDifference(ShipParameterTable::kDpsKey), 0);

    // A comparison without a primary weapon: values, but no differences.
    table.calculate(armed(1, gun(3, 100, 500)), VariantMap{{"DP_Default", 100}});
    EXPECT_EQ(table.getValue("HEDamage"), 100);
    EXPECT_EQ(table.getDifference("HEDamage"), 0);
    // One gun mount of 3 barrels at 100 damage every 5 s: 1 * 3 * 100 / 5 = 60.
    EXPECT_EQ(table.getValue(ShipParameterTable::kDpsKey), 60);
    EXPECT_EQ(table.getDifference(ShipParameterTable::kDpsKey), 0);

    // A shorter reload: a negative reload difference and more damage per second.
    table.calculate(armed(2, gun(3, 100, 250)), armed(2, gun(3, 100, 500)));
    EXPECT_EQ(table.getDifference("ReloadTime"), -250);
    // 2 * 3 * 100 / 2.5 s = 240, against 2 * 3 * 100 / 5 s = 120 for the comparison, which leaves
    // a difference of 120.
    EXPECT_EQ(table.getValue(ShipParameterTable::kDpsKey), 240);
    EXPECT_EQ(table.getDifference(ShipParameterTable::kDpsKey), 120);
    EXPECT_EQ(table.getDifference("GameMaxDist"), 0);
}

TEST(ShipParameterTableTest, DamagePerSecondIsAllBarrelsOfAllTurretsOverTheReloadInSeconds) {
    struct Case {
        const char* name;
        VariantMap data;
        int dps;
    };
    // The value is count * TurretType * HEDamage * 100 / ReloadTime, so 7 every 3 s gives 2.33 and
    // is cut to 2. A zero, negative or missing reload gives 0 in place of a division. The last gun
    // comes to 10^17 and is held at the largest int, so the product has to be formed in a type
    // wider than int.
    const Case cases[] = {
        {"three barrels of 100 twice every 5 s", armed(2, gun(3, 100, 500)), 120},
        {"truncated toward zero: 7 every 3 s", armed(1, gun(1, 7, 300)), 2},
        {"a fraction of a second", armed(1, gun(2, 10, 50)), 40},
        {"no reload time", armed(2, gun(3, 100, 0)), 0},
        {"a negative reload time", armed(2, gun(3, 100, -100)), 0},
        {"a gun without a reload column", armed(2, VariantMap{{"TurretType", 3}, {"HEDamage", 100}}), 0},
        {"no primary weapon", VariantMap{{"PRIMARY_WEAPON_COUNT", 2}}, 0},
        {"a primary weapon that is not a map", VariantMap{{"PRIMARY_WEAPON", 5}}, 0},
        {"a damage past every int", armed(1000000, gun(1000, 1000000, 1)), 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShipParameterTable::dps(c.data), c.dps) << c.name;
    }
}

TEST(ShipParameterTableTest, TheFamiliesShareTheirLayoutsAndTheOtherClassesHaveNone) {
    struct Case {
        EShipClass shipClass;
        size_t rows;
        size_t breaks;
    };
    // A class without a layout, SHIP_CLASS_MAX included, gives an empty list, so a caller can loop
    // over the result without checking the class first.
    const Case cases[] = {
        {SHIP_CLASS_DD, 21, 0},         {SHIP_CLASS_BB, 21, 0},         {SHIP_CLASS_CA_VARIANT, 21, 0},
        {SHIP_CLASS_BB_VARIANT, 21, 0}, {SHIP_CLASS_CV, 15, 2},         {SHIP_CLASS_CV_VARIANT, 15, 2},
        {SHIP_CLASS_SS, 14, 1},         {SHIP_CLASS_SS_VARIANT, 14, 1}, {SHIP_CLASS_APA, 0, 0},
        {SHIP_CLASS_GARR, 0, 0},        {SHIP_CLASS_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.shipClass));
        const std::vector<ShipParameterTable::Row>& rows = ShipParameterTable::getLayout(c.shipClass);
        EXPECT_EQ(rows.size(), c.rows);
        size_t breaks = 0;
        for (const ShipParameterTable::Row& row : rows) {
            breaks += row.columnBreak ? 1 : 0;
        }
        EXPECT_EQ(breaks, c.breaks);
    }
    // Only the reload time is better when lower, and it is shown in seconds.
    for (const ShipParameterTable::Row& row : ShipParameterTable::getLayout(SHIP_CLASS_BB)) {
        const bool reload = std::string(row.dataKey) == "ReloadTime";
        // Every other row must have higherIsBetter set and hundredths unset, so adding a second
        // row where less is better means changing this test too.
        EXPECT_EQ(row.higherIsBetter, !reload) << row.nameKey;
        EXPECT_EQ(row.hundredths, reload) << row.nameKey;
    }
}

TEST(ShipParameterTableTest, ValuesAndDifferencesReadAsTheRowsShowThem) {
    // The argument's type picks the form: an int prints whole, a float with two decimals, and zero
    // of either type becomes a dash.
    EXPECT_EQ(ShipParameterTable::formatValue(0), "-");
    EXPECT_EQ(ShipParameterTable::formatValue(1200), "1200");
    EXPECT_EQ(ShipParameterTable::formatValue(-5), "-5");
    EXPECT_EQ(ShipParameterTable::formatValue(0.0f), "-");
    EXPECT_EQ(ShipParameterTable::formatValue(2.5f), "2.50");
    // Only a gain needs its sign added; a loss already carries the minus of the number.
    EXPECT_EQ(ShipParameterTable::formatDifference(200), "+200");
    EXPECT_EQ(ShipParameterTable::formatDifference(-3), "-3");
    EXPECT_EQ(ShipParameterTable::formatDifference(0.5f), "+0.50");
    EXPECT_EQ(ShipParameterTable::formatDifference(-2.5f), "-2.50");

    struct Case {
        float difference;
        bool higherIsBetter;
        bool improvement;
    };
    // An improvement is a change in the row's good direction, so a reload shorter by 0.25 counts
    // as one although the number is negative.
    for (const Case& c : {Case{1, true, true}, Case{-1, true, false}, Case{-1, false, true}, Case{1, false, false},
                          Case{-0.25f, false, true}}) {
        EXPECT_EQ(ShipParameterTable::isImprovement(c.difference, c.higherIsBetter), c.improvement)
            << c.difference << " higher is better " << c.higherIsBetter;
    }
}

} // namespace
