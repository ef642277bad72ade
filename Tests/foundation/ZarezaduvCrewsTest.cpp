// Crews, sailors and skills of the game-data service, on the fixture database: the
// carrier crews of class 4 (seven teams of 20 % HEALTH), carriers 103 (no launcher line)
// and 130 (no equipment), the class 4 SKILL rows and sailor_type_info.plist.
#include "foundation/Zarezaduv.h"

#include "LogCapture.h"
#include "ZarezaduvDataFixture.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ZarezaduvCrewsTest : public ZarezaduvDataFixture {};

constexpr int kCarrier = 103;
constexpr int kBareCarrier = 130;

// Reduces rows to their icons, which identify a skill in these tests, so that one comparison
// covers both the selection and its order.
std::vector<std::string> iconsOf(const std::vector<VariantMap>& rows) {
    std::vector<std::string> icons;
    for (const VariantMap& row : rows) {
        icons.push_back(Helper::getMapString(row, "Icon"));
    }
    return icons;
}

// Returns a reference into rows, so the caller must keep the list in a variable; a temporary list
// would leave the reference dangling.
const VariantMap& skillWithIcon(const std::vector<VariantMap>& rows, const std::string& icon) {
    for (const VariantMap& row : rows) {
        if (Helper::getMapString(row, "Icon") == icon) {
            return row;
        }
    }
    // The shared empty map outlives the call, so a failed search also returns a valid reference,
    // which callers detect with empty().
    return engine::ValueMapNull;
}

// ---- Crews and sailors.

TEST_F(ZarezaduvCrewsTest, LevelEfficienciesRunFromHalfToTwoAndAHalf) {
    // Levels 0 to 4 follow 0.5 + 0.5 * level, so level 3 gives 2.0. A level outside that range
    // gives 0, which removes the sailor's effect instead of clamping it.
    const struct {
        int level;
        float efficiency;
    } cases[] = {{-1, 0.0f}, {0, 0.5f}, {1, 1.0f}, {2, 1.5f}, {3, 2.0f}, {4, 2.5f}, {5, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Zarezaduv::getSailorLevelEfficiency(c.level), c.efficiency) << "level " << c.level;
    }
}

TEST_F(ZarezaduvCrewsTest, SailorDataIsACopyOfTheScaledCrewRowOrEmpty) {
    const VariantMap row = data().getSailorData(4, 6);
    EXPECT_EQ(Helper::getMapInt(row, "TEAM"), 6);
    EXPECT_EQ(Helper::getMapInt(row, "XP1"), 300);
    EXPECT_EQ(Helper::getMapInt(row, "PromotionCost"), 150);
    EXPECT_EQ(Helper::getMapInt(row, "MasterCostSteel"), 400);
    // Teams are numbered from 0, so 6 is the seventh and last one and 7 already finds no row.
    EXPECT_TRUE(data().getSailorData(4, 7).empty());
    EXPECT_TRUE(data().getSailorData(19, 0).empty()) << "class 19 has a CREW row but is no class";
    EXPECT_TRUE(data().getSailorData(-1, 0).empty());
    EXPECT_TRUE(data().getSailorData(1, 0).empty());
}

TEST_F(ZarezaduvCrewsTest, AbilityDefaultsAreFractionsOfTheCrewColumns) {
    // The column holds a percentage: 20 becomes 0.2.
    EXPECT_FLOAT_EQ(data().getSailorAbilityDefault(4, 0, SHIP_ABILITY_HEALTH), 0.2f);
    EXPECT_FLOAT_EQ(data().getSailorAbilityDefault(4, 0, SHIP_ABILITY_SPEED), 0.1f);
    EXPECT_FLOAT_EQ(data().getSailorAbilityDefault(4, 1, SHIP_ABILITY_SPEED), 0.0f);
    EXPECT_FLOAT_EQ(data().getSailorAbilityDefault(19, 0, SHIP_ABILITY_HEALTH), 0.0f);
    LogCapture log;
    // The count is one past the last valid ability: with 18 abilities the indexes run from 0 to
    // 17.
    EXPECT_FLOAT_EQ(data().getSailorAbilityDefault(4, 0, SHIP_ABILITY_COUNT), 0.0f);
    EXPECT_TRUE(log.contains("Zarezaduv::getSailorAbilityDefault() -> ability out of range [18]"));
}

TEST_F(ZarezaduvCrewsTest, MaximumFactorsTakeEveryTeamAtTheHighestLevel) {
    const std::vector<float> factors = data().getShipAbilityFactorsMaximum(kCarrier);
    ASSERT_EQ(factors.size(), 18u);
    // Seven teams × 0.2 × 2.5.
    EXPECT_FLOAT_EQ(factors[SHIP_ABILITY_HEALTH], 3.5f);
    // Only one team adds to speed, with 0.1, and the highest level multiplies it by 2.5.
    EXPECT_FLOAT_EQ(factors[SHIP_ABILITY_SPEED], 0.25f);
    EXPECT_FLOAT_EQ(factors[SHIP_ABILITY_AAW], 0.0f);
    // An unknown ship still gets all 18 entries, set to zero, so callers can index the result by
    // ability without checking its size.
    for (int serial : {0, 999}) {
        EXPECT_EQ(data().getShipAbilityFactorsMaximum(serial), std::vector<float>(18, 0.0f)) << serial;
    }
}

TEST_F(ZarezaduvCrewsTest, SailorTypeIconsTextsAndLevelNamesComeFromThePlistWithBoundChecks) {
    // The number in the icon name is the nation position plus one, so position 0 reads the
    // sailor_1 icons.
    EXPECT_EQ(data().getSailorTypeIcon(0, 3), "sailor_1_3.png");
    EXPECT_EQ(data().getSailorTypeIcon(1, 6), "sailor_2_6.png");
    EXPECT_EQ(data().getSailorTypeIcon(-2, 0), "sailor_1_0.png") << "a negative position counts as 0";
    EXPECT_EQ(Helper::getMapString(data().getSailorTypeResourceInfo(2), "Resource"), "LS_SAILOR_TYPE_2");
    EXPECT_EQ(data().getSailorLevelName(3), "LS_SAILOR_LEVEL_MASTER");

    // The capture starts after the valid queries. Unlike a negative nation position, which is
    // taken as 0, a negative sailor type is out of range and logged.
    LogCapture log;
    EXPECT_EQ(data().getSailorTypeIcon(2, 0), "");
    EXPECT_EQ(data().getSailorTypeIcon(0, 7), "");
    EXPECT_TRUE(data().getSailorTypeResourceInfo(-1).empty());
    // Names end at level 3, although level 4 still has an efficiency of 2.5.
    EXPECT_EQ(data().getSailorLevelName(4), "");
    EXPECT_TRUE(log.contains("Zarezaduv::getSailorTypeIcon() -> nation out of range [2]"));
    EXPECT_TRUE(log.contains("Zarezaduv::getSailorTypeIcon() -> sailor type out of range [7]"));
    EXPECT_TRUE(log.contains("Zarezaduv::getSailorTypeResourceInfo() -> sailor type out of range [-1]"));
    EXPECT_TRUE(log.contains("Zarezaduv::getSailorLevelName() -> level out of range [4]"));
}

// ---- Skills.

TEST_F(ZarezaduvCrewsTest, ATypeWithOneRowNeedingAMissingLineIsDroppedWhole) {
    // Type 12 stands for all types, which themselves run from 0 to 11. The rows keep their table
    // order, which is why the 3_5 icon comes before 3_4.
    EXPECT_EQ(iconsOf(data().getAllShipSkills(kCarrier, 12)),
              (std::vector<std::string>{"skill_4_3_1.png", "skill_4_3_3a.png", "skill_4_3_3b.png", "skill_4_3_5.png",
                                        "skill_4_3_4.png", "skill_4_4_0.png"}));
    EXPECT_TRUE(data().getAllShipSkills(kCarrier, 2).empty()) << "type 2 has a row needing a launcher";
    EXPECT_EQ(data().getAllShipSkills(kCarrier, 4).size(), 1u);
    EXPECT_TRUE(data().getAllShipSkills(kBareCarrier, 12).empty()) << "a ship without lines can use no skill";
    EXPECT_TRUE(data().getAllShipSkills(999, 12).empty());
}

TEST_F(ZarezaduvCrewsTest, SkillsByTypesHoldTwelveListsInTableOrder) {
    const std::vector<std::vector<VariantMap>> byTypes = data().getShipSkillsByTypes(kCarrier);
    ASSERT_EQ(byTypes.size(), 12u);
    // A dropped type keeps its place as an empty list, so the index into the result is still the
    // type number.
    EXPECT_TRUE(byTypes[2].empty());
    EXPECT_EQ(iconsOf(byTypes[3]).front(), "skill_4_3_1.png");
    EXPECT_EQ(byTypes[3].size(), 5u);
    EXPECT_EQ(iconsOf(byTypes[4]), std::vector<std::string>{"skill_4_4_0.png"});
}

TEST_F(ZarezaduvCrewsTest, TheBestSkillIsTheFirstOfTheHighestLevelTheUpgradesUnlock) {
    // The search works on the class alone and knows no ship, so it can return the type 2 skill
    // that carrier 103 is denied above. Class 17 is answered with the rows of class 4.
    const struct {
        int shipClass;
        VariantMap upgrades;
        const char* icon;
    } cases[] = {
        // Levels 1 (type 2), 1, 3, 3 qualify; FCS 1 and Gun 3 rows do not.
        {4, VariantMap{{"Gun", 2}}, "skill_4_3_3a.png"},
        {17, VariantMap{{"Gun", 2}}, "skill_4_3_3a.png"},
        {4, VariantMap{{"Gun", 1}}, "skill_4_2_1.png"},
        // Only a level 0 row qualifies: the first row is taken.
        {4, VariantMap{{"Aircraft", 1}}, "skill_4_4_0.png"},
        {4, VariantMap{{"Engine", 3}}, ""},
        {4, VariantMap(), ""},
        {19, VariantMap{{"Gun", 2}}, ""},
    };
    // With Gun at 2 the highest qualifying level is 3, held by two rows, and the earlier one in
    // the table wins.
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::getMapString(data().getSkillByEquipUpgrades(c.shipClass, c.upgrades), "Icon"), c.icon)
            << "class " << c.shipClass << " expected " << c.icon;
    }
}

TEST_F(ZarezaduvCrewsTest, RequirementsAreTheSevenLineTypeColumns) {
    EXPECT_EQ(Zarezaduv::getSkillEquipTypes(),
              (std::vector<std::string>{"FCS", "Gun", "AutoGun", "Engine", "Armor", "Launcher", "Aircraft"}));
    const std::vector<VariantMap> rows = data().getAllShipSkills(kCarrier, 3);
    const VariantMap& fcsAndGun = skillWithIcon(rows, "skill_4_3_5.png");
    ASSERT_FALSE(fcsAndGun.empty());
    const VariantMap requirements = Zarezaduv::getSkillEquipUpgrades(fcsAndGun);
    // Line types the skill does not need are listed too, with level 0. The default of -1 in the
    // reads below tells such an entry from a missing one.
    EXPECT_EQ(requirements.size(), 7u);
    EXPECT_EQ(Helper::getMapInt(requirements, "FCS", -1), 1);
    EXPECT_EQ(Helper::getMapInt(requirements, "Gun", -1), 1);
    EXPECT_EQ(Helper::getMapInt(requirements, "Aircraft", -1), 0);
    EXPECT_TRUE(Zarezaduv::getSkillEquipUpgrades(VariantMap()).empty());

    // Requirements are minimums, so Gun 3 meets a needed Gun 1.
    EXPECT_TRUE(Zarezaduv::isSkillSatisfiedEquipUpgrades(fcsAndGun, VariantMap{{"FCS", 1}, {"Gun", 3}}));
    EXPECT_FALSE(Zarezaduv::isSkillSatisfiedEquipUpgrades(fcsAndGun, VariantMap{{"Gun", 3}}))
        << "an absent line type reads as level 0";
    // An empty skill row counts as not satisfied, although it names no requirement that could
    // fail.
    EXPECT_FALSE(Zarezaduv::isSkillSatisfiedEquipUpgrades(VariantMap(), VariantMap{{"Gun", 3}}));
}

TEST_F(ZarezaduvCrewsTest, TargetClassesListABasicClassWithItsVariant) {
    const std::vector<VariantMap> rows = data().getAllShipSkills(kCarrier, 3);
    // The basic classes come first, and each variant is its basic class plus 13: 0 pairs with 13,
    // and 5 with 18.
    EXPECT_EQ(Zarezaduv::getSkillOrderedTargetShipClasses(),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(Zarezaduv::getSkillTargetShipClasses(skillWithIcon(rows, "skill_4_3_3a.png")), (std::vector<int>{0, 13}));
    EXPECT_EQ(Zarezaduv::getSkillTargetShipClasses(skillWithIcon(rows, "skill_4_3_3b.png")),
              (std::vector<int>{1, 5, 14, 18}));
    EXPECT_TRUE(Zarezaduv::getSkillTargetShipClasses(VariantMap()).empty());
    const VariantMap& destroyerSkill = skillWithIcon(rows, "skill_4_3_3a.png");
    EXPECT_TRUE(Zarezaduv::isSkillTargetShipClass(destroyerSkill, 13));
    // Classes 6 and 25 are not in the ordered target list at all, so the answer is a plain false
    // for them.
    EXPECT_FALSE(Zarezaduv::isSkillTargetShipClass(destroyerSkill, 6));
    EXPECT_FALSE(Zarezaduv::isSkillTargetShipClass(destroyerSkill, 25));
}

} // namespace
