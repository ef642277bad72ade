// Economy and progression data of the game-data service, on the fixture database
// (TIMECOST rows at 0, 3600 and 86400 s for 0, 10 and 100 gold; five LEVEL rows; the
// GACHA grades; BUILDING and DEFENCE levels; quests, buffs and collections).
#include "foundation/Zarezaduv.h"

#include "LogCapture.h"
#include "ZarezaduvDataFixture.h"
#include "engine/Random.h"
#include "foundation/Helper.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks the prices, fees, chances and table rows that the game-data service answers, by comparing
// its getters with numbers worked out by hand from the fixture rows. A test calls data(), which
// hands out the one shared service, and goes through patchDatabase() when it needs other rows.
// That helper destroys the service first, so the next data() call opens the changed database.
// References taken from the service before a patch must therefore not be used after it, and a test
// that needs both states reads the first one before patching.
class ZarezaduvEconomyTest : public ZarezaduvDataFixture {};

// A std::map iterates in key order, so the grades come out ascending and can be compared directly
// with a list written in that order.
std::vector<int> gradesOf(const std::map<ShipGrade, VariantMap>& grades) {
    std::vector<int> keys;
    for (const auto& grade : grades) {
        keys.push_back(grade.first);
    }
    return keys;
}

// A missing key reads as the fallback -1, which none of the expected alphas, chances or bounds
// equals, so an absent value cannot pass for a stored 0.
float floatOf(const VariantMap& map, const char* key) { return Helper::getMapFloat(map, key, -1.0f); }

TEST_F(ZarezaduvEconomyTest, TimeIsPricedAlongTheCurveOfTheFixture) {
    // The price is the gold of the segment's lower row plus int(1.0 + share of the segment x gold
    // difference). For 172800 s the share is 169200 / 82800, so the price is 10 + int(1.0 + 183.9)
    // = 194. For -100 s the sum is int(1.0 - 0.28) = 0, which is raised to 1; exactly 0 s stays
    // free.
    const struct {
        int seconds;
        int gold;
    } cases[] = {
        {0, 0},        {1, 1},    // 0 + int(1.0 + 0.0028)
        {1800, 6},                // 0 + int(1.0 + 0.5 x 10)
        {3600, 11},               // at a row: the next segment starts there
        {7200, 14},               // 10 + int(1.0 + 3600 / 82800 x 90)
        {86400, 101},             // beyond the last row: the last two rows carry on
        {172800, 194}, {-100, 1}, // anything at or below 1 gold costs 1
    };
    for (const auto& row : cases) {
        EXPECT_EQ(data().timeToGold(row.seconds), row.gold) << row.seconds << " s";
    }
}

TEST_F(ZarezaduvEconomyTest, TheLastTwoRowsCarryTheCurveBeyondTheTable) {
    // Rows 0 and 3600 remain and their slope of 10 gold per 3600 s carries on: 7200 s is twice the
    // segment, so 0 + int(1.0 + 2 x 10) = 21 instead of the 14 of the full table.
    patchDatabase("DELETE FROM TIMECOST WHERE TIME = 86400;");
    EXPECT_EQ(data().timeToGold(1800), 6);
    EXPECT_EQ(data().timeToGold(1), 1);
    EXPECT_EQ(data().timeToGold(7200), 21);

    // This patch adds to the first one, so a single row is left. A segment needs two rows, and
    // without one every column prices at 0, steel as well as time.
    patchDatabase("DELETE FROM TIMECOST WHERE TIME = 3600;");
    EXPECT_EQ(data().timeToGold(1800), 0);
    EXPECT_EQ(data().steelToGold(500), 0);
}

TEST_F(ZarezaduvEconomyTest, TwoRowsOfTheSameValuePriceAtTheUpperRow) {
    // The steel column ends with two rows of 20000: more steel has no slope to walk.
    patchDatabase("INSERT INTO TIMECOST VALUES (172800, 150, 20000, 40000, 20000, 4000, 8000);");
    // The last two steel values are equal, so interpolating would divide by 20000 - 20000 = 0. The
    // answer is the gold of the upper row, 150, without the extra 1 that the formula adds
    // elsewhere.
    EXPECT_EQ(data().steelToGold(30000), 150);
    EXPECT_EQ(data().steelToGold(20000), 150);
    // The other columns still interpolate: 100 + int(1.0 + 20000 / 20000 x 50).
    EXPECT_EQ(data().fuelToGold(40000), 151);
}

TEST_F(ZarezaduvEconomyTest, ResourcesBoughtWithGoldAndTheirTransferFees) {
    // The five getters walk the same gold curve, but along a column of their own. 500 steel is
    // half of the first segment, which ends at 1000, so it costs int(1.0 + 0.5 x 10) = 6.
    EXPECT_EQ(data().steelToGold(500), 6);
    EXPECT_EQ(data().fuelToGold(500), 6);
    EXPECT_EQ(data().debrisToGold(250), 6);
    EXPECT_EQ(data().crewPointsToGold(50), 6);
    EXPECT_EQ(data().crewXPToGold(100), 6);
    EXPECT_EQ(data().steelToGold(10000), 53); // 10 + int(1.0 + 9000 / 19000 x 90)
    EXPECT_EQ(data().steelToGold(0), 0);

    // The type numbers run from 0 to 8, and 2, 3, 4, 7 and 8 can be bought. For the others the
    // price is 0 while the transfer fee is still 1, so a price of 0 does not mean a free transfer.
    const struct {
        int type;
        bool buyable;
    } types[] = {{1, false}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, true}, {8, true}, {0, false}};
    for (const auto& row : types) {
        EXPECT_EQ(Zarezaduv::canBuyByGold(row.type), row.buyable) << "type " << row.type;
        if (!row.buyable) {
            EXPECT_EQ(data().resourceToGold(row.type, 500), 0) << "type " << row.type;
            EXPECT_EQ(data().getResouceTransferGold(row.type, 500), 1) << "type " << row.type;
        }
    }
    // The fee grows with the amount, but a small transfer such as 500 still pays 1. An amount of 0
    // is free.
    EXPECT_EQ(data().getResouceTransferGold(2, 10000), 5);
    EXPECT_EQ(data().getResouceTransferGold(2, 500), 1);
    EXPECT_EQ(data().getResouceTransferGold(2, 0), 0);
}

TEST_F(ZarezaduvEconomyTest, DaysLeftCountStartedDays) {
    // Each pair is seconds and expected days. The division rounds up: 86400 s is exactly one day,
    // and one second more starts the second. Zero and negative times give 0 and not a negative
    // count.
    const int cases[][2] = {{-3, 0}, {0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {172800, 2}};
    for (const auto& row : cases) {
        EXPECT_EQ(Zarezaduv::getDaysLeft(row[0]), row[1]) << row[0] << " s";
    }
}

TEST_F(ZarezaduvEconomyTest, LevelExperienceNeverReadsTheLastRow) {
    // Five rows: 0, 100, 300, 600, 1000.
    const int cases[][2] = {{1, 0}, {2, 100}, {4, 600}, {5, -1}, {0, -1}, {-1, -1}};
    for (const auto& row : cases) {
        EXPECT_EQ(data().getLevelXP(row[0]), row[1]) << "level " << row[0];
    }
}

TEST_F(ZarezaduvEconomyTest, GachaInputsDecideTheReachableGrades) {
    // The cases sit on both sides of the limits. Going from 29 to 30 gold drops grade 1, and with
    // 100 steel and 100 fuel the step from 99 to 100 gold drops grade 2. Five steel are enough to
    // add grade 4 to the three grades of an empty input.
    const struct {
        int steel, fuel, gold;
        std::vector<int> grades;
    } cases[] = {
        {0, 0, 0, {1, 2, 3}},           {100, 100, 100, {3, 4, 5, 6}}, {5, 0, 0, {1, 2, 3, 4}},
        {0, 0, 29, {1, 2, 3, 4, 5, 6}}, {0, 0, 30, {2, 3, 4, 5, 6}},   {100, 100, 99, {2, 3, 4, 5, 6}},
    };
    for (const auto& row : cases) {
        // The raw data and the normalised chances must offer the same grades, since a grade
        // present in one and absent from the other would let the two getters disagree about what
        // can be drawn.
        EXPECT_EQ(gradesOf(data().getShipGradeProbabilityDatasByGacha(row.steel, row.fuel, row.gold)), row.grades)
            << row.steel << "/" << row.fuel << "/" << row.gold;
        EXPECT_EQ(gradesOf(data().getShipGradeProbabilitiesByGacha(row.steel, row.fuel, row.gold)), row.grades)
            << row.steel << "/" << row.fuel << "/" << row.gold;
    }
}

TEST_F(ZarezaduvEconomyTest, GachaChancesAreNormalisedToAHundred) {
    // Steel only: grade 1 (MIN 10, MAX 20, KSTEEL 1.1) gets alpha 1 x 1.1 / 100.
    const auto datas = data().getShipGradeProbabilityDatasByGacha(100, 0, 0);
    EXPECT_NEAR(floatOf(datas.at(SHIP_GRADE_E), "alpha"), 0.011f, 1e-6f);
    // The table holds percentages and the data holds fractions: MIN 10 reads as 0.10 and MAX 20 as
    // 0.20.
    EXPECT_NEAR(floatOf(datas.at(SHIP_GRADE_E), "min"), 0.10f, 1e-6f);
    EXPECT_NEAR(floatOf(datas.at(SHIP_GRADE_E), "max"), 0.20f, 1e-6f);
    // The later of the two grade 3 rows.
    EXPECT_NEAR(floatOf(datas.at(SHIP_GRADE_C), "min"), 0.31f, 1e-6f);

    // The factor is alpha before the division by 100: 1.1 for grade 1, against an alpha of 0.011
    // above.
    const auto factors = data().getShipGradeProbabilityFactorsByGacha(100, 0, 0);
    EXPECT_NEAR(factors.at(SHIP_GRADE_E), 1.1f, 1e-4f);
    EXPECT_NEAR(factors.at(SHIP_GRADE_B), 1.4f, 1e-4f);

    // Nothing given: every alpha 0, so the chances are the minimums 0.10, 0.20, 0.31.
    const auto chances = data().getShipGradeProbabilitiesByGacha(0, 0, 0);
    EXPECT_NEAR(floatOf(chances.at(SHIP_GRADE_E), "prob"), 100.0f * 0.10f / 0.61f, 1e-3f);
    EXPECT_NEAR(floatOf(chances.at(SHIP_GRADE_C), "prob"), 100.0f * 0.31f / 0.61f, 1e-3f);
    // The maximum is divided by the same 0.61 as the chances, which is the sum of the chances and
    // not of the maximums. So 0.20 becomes about 32.8, and the maximums of all grades may add up
    // to more than 100.
    EXPECT_NEAR(floatOf(chances.at(SHIP_GRADE_E), "max"), 100.0f * 0.20f / 0.61f, 1e-3f);

    // With nothing given, a chance equals its minimum, so float rounding alone could put it on the
    // wrong side of the bound. The slack of 1e-4 absorbs that, and the sum gets a wider one
    // because it collects the rounding of several grades.
    for (const auto& inputs : {std::vector<int>{0, 0, 0}, std::vector<int>{300, 200, 100}, std::vector<int>{5, 0, 0}}) {
        float sum = 0.0f;
        for (const auto& grade : data().getShipGradeProbabilitiesByGacha(inputs[0], inputs[1], inputs[2])) {
            const float prob = floatOf(grade.second, "prob");
            EXPECT_LE(floatOf(grade.second, "min"), prob + 1e-4f);
            EXPECT_GE(floatOf(grade.second, "max"), prob - 1e-4f);
            sum += prob;
        }
        EXPECT_NEAR(sum, 100.0f, 1e-3f) << inputs[0] << "/" << inputs[1] << "/" << inputs[2];
    }
    // Alpha is at most 1.
    EXPECT_FLOAT_EQ(floatOf(data().getShipGradeProbabilityDatasByGacha(10000, 10000, 10000).at(SHIP_GRADE_S), "alpha"),
                    1.0f);
}

TEST_F(ZarezaduvEconomyTest, GachaGradesWithoutChancesGiveZeros) {
    // Empty inputs make every alpha 0, and with MIN and MAX at 0 the chances add up to 0. Scaling
    // to a hundred would then compute 0 / 0, so the getter has to answer zeros for the three
    // grades instead.
    patchDatabase("UPDATE GACHA SET MIN = 0, MAX = 0;");
    const auto chances = data().getShipGradeProbabilitiesByGacha(0, 0, 0);
    ASSERT_EQ(chances.size(), 3u);
    for (const auto& grade : chances) {
        for (const char* key : {"prob", "min", "max"}) {
            const float value = floatOf(grade.second, key);
            // NaN is unequal to everything, so the comparison with 0 would fail as well; the
            // separate check makes the report say why.
            EXPECT_FALSE(std::isnan(value)) << grade.first << " " << key;
            EXPECT_EQ(value, 0.0f) << grade.first << " " << key;
        }
    }
}

TEST_F(ZarezaduvEconomyTest, FixedPriceTables) {
    // The index is the grade, 0 to 6, in all three arrays. The grades -1 and 7 just outside them
    // must answer 0 and not read past a table.
    const int sell[] = {0, 5, 10, 20, 40, 80, 100};
    const int cards[] = {10, 10, 10, 10, 10, 5, 1};
    const int strength[] = {10, 10, 25, 50, 100, 250, 500};
    for (int grade = 0; grade <= 6; ++grade) {
        EXPECT_EQ(Zarezaduv::getShipGradeSellCost(grade), sell[grade]) << "grade " << grade;
        EXPECT_EQ(Zarezaduv::getStrengthUpgradeShipCardCount(grade), cards[grade]) << "grade " << grade;
        EXPECT_EQ(Zarezaduv::getStrengthUpgradeCostGold(grade), strength[grade]) << "grade " << grade;
    }
    for (int grade : {-1, 7}) {
        EXPECT_EQ(Zarezaduv::getShipGradeSellCost(grade), 0);
        EXPECT_EQ(Zarezaduv::getStrengthUpgradeShipCardCount(grade), 0);
        EXPECT_EQ(Zarezaduv::getStrengthUpgradeCostGold(grade), 0);
    }
    // Unlike the grade tables, the slot number is clamped: -1 counts as slot 0 and needs 1
    // blueprint, 7 counts as slot 2 and needs 3.
    const int blueprints[][2] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {7, 3}};
    for (const auto& row : blueprints) {
        EXPECT_EQ(Zarezaduv::getEquipmentExtraSlotsBlueprintCount(row[0]), row[1]) << "slot " << row[0];
    }
    // Each row is the first argument, the slot and the expected cost. The first arguments 6 and 19
    // have no price and give 0, while 13 and 16 are priced like the low numbers.
    const int slotCosts[][3] = {
        {0, 0, 100},  {1, 1, 400},    {2, 2, 2000}, {3, 1, 5000}, {4, 0, 2000},
        {5, 1, 3000}, {16, 3, 10000}, {13, 0, 100}, {6, 1, 0},    {19, 0, 0},
    };
    for (const auto& row : slotCosts) {
        EXPECT_EQ(Zarezaduv::getEquipmentExtraSlotCost(row[0], row[1]), row[2]) << row[0] << "/" << row[1];
    }
}

TEST_F(ZarezaduvEconomyTest, BuildingAndDefenceLevelsAreClamped) {
    // Type 9 reads as 8, level 0 as 1.
    EXPECT_EQ(&data().getBuildingData(9, 0), &data().getBuildingsData(8)[0]);
    EXPECT_EQ(Helper::getMapInt(data().getBuildingData(9, 0), "BuildTime"), 300);
    // Level 99 is beyond the table and reads as the last level.
    EXPECT_EQ(Helper::getMapInt(data().getBuildingData(1, 99), "BuildTime"), 1800);
    EXPECT_EQ(Helper::getMapInt(data().getBuildingData(7, 2), "Store"), 10000);
    EXPECT_EQ(data().getBuildingsDataCount(0), 3);
    EXPECT_EQ(data().getBuildingsDataCount(7), 3);
    EXPECT_EQ(Helper::getMapInt(data().getDefenceWeaponData(1, 2), "BuildTime"), 240);
    // Both arguments are out of range here, and the answer is the same 240 as for type 1, level 2
    // in the line above.
    EXPECT_EQ(Helper::getMapInt(data().getDefenceWeaponData(-4, 5), "BuildTime"), 240);
    EXPECT_EQ(data().getDefenceWeaponsDataCount(12), 1);
}

TEST_F(ZarezaduvEconomyTest, ATypeWithoutRowsReadsAsTheSharedEmptyRow) {
    patchDatabase("DELETE FROM BUILDING WHERE Type = 8; DELETE FROM DEFENCE WHERE Type = 5;");
    // The capture starts after the patch and before the first read, since the two messages are
    // written by the getters and not while the rows are deleted.
    LogCapture log;
    // The addresses are compared, not the contents: the getter returns a reference, so without a
    // row it needs an object that outlives the call, and that is the one shared empty map.
    EXPECT_EQ(&data().getBuildingData(8, 1), &engine::ValueMapNull);
    EXPECT_EQ(&data().getDefenceWeaponData(5, 3), &engine::ValueMapNull);
    EXPECT_EQ(data().getBuildingsDataCount(8), 0);
    EXPECT_TRUE(log.contains("Zarezaduv::getBuildingData() -> no rows for type [8]"));
    EXPECT_TRUE(log.contains("Zarezaduv::getDefenceWeaponData() -> no rows for type [5]"));
    // Without a row the weapon guards no ship level.
    EXPECT_FALSE(data().isDefenceWeaponApplicableToShip(5, 1, 103, SHIP_CLASS_CV, 1));
}

// A weapon applies when its type covers the ship class and the ship's level is not above the
// weapon's ShipLevel. Equal levels pass: the light gun takes a class 0 ship at level 5 and refuses
// it at level 6.
TEST_F(ZarezaduvEconomyTest, DefenceWeaponsGuardTheirClassesUpToTheirShipLevel) {
    // Every weapon of the fixture has ShipLevel 1 except the light gun (type 3), 5.
    const struct {
        int type;
        int shipClass;
        int shipLevel;
        bool applicable;
    } cases[] = {
        {1, 2, 1, true},  {1, 3, 1, true},   {1, 4, 1, true},  {1, 15, 1, true}, {1, 16, 1, true}, {1, 17, 1, true},
        {1, 0, 1, false}, {1, 5, 1, false},  {1, 3, 2, false}, {2, 5, 1, true},  {2, 18, 1, true}, {2, 0, 1, false},
        {3, 0, 5, true},  {3, 1, 5, true},   {3, 13, 4, true}, {3, 14, 1, true}, {3, 0, 6, false}, {3, 2, 1, false},
        {4, 2, 1, true},  {4, 16, 1, true},  {4, 4, 1, false}, {5, 4, 1, true},  {5, 17, 1, true}, {5, 3, 1, false},
        {6, 0, 1, true},  {6, 14, 1, true},  {6, 5, 1, false}, {7, 5, 1, true},  {7, 18, 1, true}, {7, 1, 1, false},
        {8, 0, 1, false}, {8, 12, 1, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(data().isDefenceWeaponApplicableToShip(row.type, 1, 40, row.shipClass, row.shipLevel), row.applicable)
            << "type " << row.type << " class " << row.shipClass << " level " << row.shipLevel;
    }

    // Created after the loop, so the refusals logged there are not part of the list compared
    // below.
    LogCapture log;
    // The first call fits the class but not the level, the second the level but not the class, so
    // each reason is logged once. The whole capture is compared, so an extra line, another order
    // or a changed spelling in the messages fails the test.
    EXPECT_FALSE(data().isDefenceWeaponApplicableToShip(1, 1, 40, 3, 6));
    EXPECT_FALSE(data().isDefenceWeaponApplicableToShip(1, 1, 1, 0, 1));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "def weapon (type[1] level[1]) not applicable to ship (TRVQ:[40] class[3] level[6])",
                               "reason shipLevel[6] > weaponShipLevel[1]",
                               "def weapon (type[1] level[1]) not applicable to ship (TRVQ:[1] class[0] level[1])",
                               "reason: incopatible shipClass",
                           }));
}

TEST_F(ZarezaduvEconomyTest, QuestsAndBuffsByID) {
    // These getters return a pointer, and an ID without a row gives null. The ASSERT ends the test
    // before a null pointer would be dereferenced in the next line.
    ASSERT_NE(data().getQuestData(2), nullptr);
    EXPECT_EQ(Helper::getMapInt(*data().getQuestData(2), "Value"), 25);
    EXPECT_EQ(data().getQuestData(3), nullptr);
    ASSERT_NE(data().getBuffData(5), nullptr);
    EXPECT_EQ(Helper::getMapInt(*data().getBuffData(5), "Duration"), 30);
    EXPECT_EQ(data().getBuffData(3), nullptr);
}

TEST_F(ZarezaduvEconomyTest, RandomBuffsSpanTheLowestToTheHighestID) {
    // Buffs 1, 2 and 5: every ID from 1 to 5 comes up, also those without a buff.
    engine::Random::simulation().seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
        drawn.insert(data().getRandomBuffID());
    }
    // 3 and 4 can be drawn although getBuffData(3) is null in the fixture, so a caller has to
    // check the pointer it gets for a drawn ID.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));

    // Without rows there is no lowest or highest ID to draw between, and the answer is 0.
    patchDatabase("DELETE FROM BUFF;");
    EXPECT_EQ(data().getRandomBuffID(), 0);
}

TEST_F(ZarezaduvEconomyTest, CollectionsListTheirShipsInColumnOrder) {
    const std::vector<VariantMap> rows = data().getCollectionsData(1);
    ASSERT_EQ(rows.size(), 2u);
    // Collection 2: TRVQ0 12, TRVQ1 0, TRVQ2 15.
    const VariantMap& second = rows[1];
    // The numbered columns are gathered into one list, and the 0 of TRVQ1 is skipped as an empty
    // place: 12, 0, 15 becomes 12, 15.
    EXPECT_EQ(Helper::toIntVector(Helper::getMapVector(second, "ShipTypes")), (std::vector<int>{12, 15}));
    // The single columns are gone from the row once the list exists, so readers have to use
    // ShipTypes.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(second.count("TRVQ" + std::to_string(i)), 0u) << i;
    }
    EXPECT_EQ(Helper::getMapInt(second, "Gold"), 100);
    EXPECT_EQ(Helper::toIntVector(Helper::getMapVector(data().getCollectionData(1), "ShipTypes")),
              (std::vector<int>{1, 80}));
    EXPECT_TRUE(data().getCollectionData(9).empty());
    EXPECT_TRUE(data().getCollectionsData(4).empty());

    // Both start at -1 so that a call which leaves them untouched cannot pass, least of all in the
    // case below where 0 is expected.
    int completed = -1;
    int total = -1;
    // Of the owned ships 12, 80 and 99 the collection {12, 15} contains one, which gives 1 of 2.
    // Owned ships outside the collection do not count.
    Zarezaduv::getCollectionCompletedShipCount(second, {12, 80, 99}, completed, total);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(total, 2);
    Zarezaduv::getCollectionCompletedShipCount(VariantMap(), {12}, completed, total);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(total, 0);
}

TEST_F(ZarezaduvEconomyTest, RewardsProductsAndAchievementsComeWhole) {
    const std::vector<VariantMap> rewards = data().getRatingRewardData(1);
    // The size is asserted before rows are read by index, because indexing a shorter vector would
    // be undefined behaviour.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(Helper::getMapInt(rewards[0], "Place"), 1);
    EXPECT_EQ(Helper::getMapInt(rewards[1], "Gold"), 500);
    EXPECT_TRUE(data().getRatingRewardData(2).empty());
    EXPECT_EQ(data().getProductsDataTable().size(), 2u);
    // The text NO arrives as stored; this getter does not turn it into an empty string.
    EXPECT_EQ(Helper::getMapString(data().getProductsDataTable()[1], "InAppID"), "NO");
    EXPECT_EQ(data().getAchievementData().size(), 3u);
}

} // namespace
