/*
 * Checks how HarbourData::updateFrom() turns a lock map into fields: first with every key present,
 * then with most keys left out, then with no id at all.
 */
#include "screens/harbour/HarbourData.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(HarbourDataTest, EveryKeyOfALockMapLandsInItsField) {
    VariantMap lock{{"HarbourCharID", 77},
                    {"Slot", 1},
                    {"Steel", 10},
                    {"Fuel", 20},
                    {"XP", 30},
                    {"StartTime", 100},
                    {"EndTime", 900},
                    {"ElapsedTime", 65},
                    {"ProtectionTimeLeft", 5},
                    {"Player", VariantMap{{"Name", "Ann"}, {"Icon", 4}, {"ClanIcon", 9}, {"Level", 17}, {"Paid", 2}}}};
    // Ship keys count from 0 and weapon keys from 1, yet both arrays start at 0: Ship0Type lands
    // in shipTypes[0] as 40, Weapon1Level in weaponLevels[0] as 2. All values differ within an
    // array, so a shifted index fails the comparison.
    for (int i = 0; i < 6; ++i) {
        lock["Ship" + std::to_string(i) + "Type"] = 40 + i;
    }
    for (int i = 1; i <= 7; ++i) {
        lock["Weapon" + std::to_string(i) + "Level"] = i * 2;
    }
    HarbourData data;
    ASSERT_TRUE(data.updateFrom(lock));
    EXPECT_EQ(data.harbourCharID, 77);
    EXPECT_EQ(data.slot, 1);
    EXPECT_EQ(data.name, "Ann");
    EXPECT_EQ(data.icon, 4);
    EXPECT_EQ(data.clanIcon, 9);
    EXPECT_EQ(data.level, 17);
    EXPECT_EQ(data.paid, 2);
    EXPECT_EQ(data.steel, 10);
    EXPECT_EQ(data.fuel, 20);
    EXPECT_EQ(data.xp, 30);
    EXPECT_EQ(data.startTime, 100);
    EXPECT_EQ(data.endTime, 900);
    EXPECT_EQ(data.elapsedTime, 65);
    EXPECT_EQ(data.protectionTimeLeft, 5);
    EXPECT_EQ(data.shipTypes, (std::array<int, 6>{40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(data.weaponLevels, (std::array<int, 7>{2, 4, 6, 8, 10, 12, 14}));
}

TEST(HarbourDataTest, MissingKeysReadAsDefaultsAndAMapWithoutTheIdChangesNothing) {
    HarbourData data;
    EXPECT_EQ(data.clanIcon, -1);
    // The id alone is enough for the map to be accepted. Ship2Type is given without its
    // neighbours, to show that a gap in the numbered keys moves nothing.
    ASSERT_TRUE(data.updateFrom(VariantMap{{"HarbourCharID", 3}, {"Ship2Type", 40}}));
    EXPECT_EQ(data.harbourCharID, 3);
    EXPECT_EQ(data.name, "");
    EXPECT_EQ(data.icon, 0);
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(data.paid, 0);
    EXPECT_EQ(data.clanIcon, -1) << "no \"Player\": no clan emblem";
    EXPECT_EQ(data.shipTypes, (std::array<int, 6>{0, 0, 40, 0, 0, 0}));
    EXPECT_EQ(data.weaponLevels, (std::array<int, 7>{}));

    LogCapture log;
    // The refusal must leave the object as the previous call filled it: slot stays 0 although this
    // map says 4, and shipTypes[2] keeps its 40.
    EXPECT_FALSE(data.updateFrom(VariantMap{{"Slot", 4}, {"Ship2Type", 0}}));
    EXPECT_TRUE(log.contains("HarbourData::updateFrom() -> lock without HarbourCharID skipped"));
    EXPECT_EQ(data.harbourCharID, 3);
    EXPECT_EQ(data.slot, 0);
    EXPECT_EQ(data.shipTypes[2], 40);
}

} // namespace
