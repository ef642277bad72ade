// Zarezaduv's mission, conquest-war, weather and map getters on the fixture database:
// nation 1 has campaign chapters 1 (missions 101, 102) and 2 (none), nation 3 none;
// survival type 1 has three waves; operation 0 (class DD) has two stages; countries
// 5, 1, 2 (in table order) with cities 1, 2 (country 1), 8 (2), 29 (5), and city 22 of
// a country without row; maps "harbour.tmx" and "o'brien_strait.tmx" of battle 1.
#include "foundation/Zarezaduv.h"

#include "LogCapture.h"
#include "ZarezaduvDataFixture.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the getters for campaigns, survival waves, operations, the conquest war, weather and
// maps, mostly by asking for keys that exist and for neighbours that do not. Keys are matched
// exactly, so a missing one gives an empty row, an empty list or a count of 0, with no clamping to
// the nearest row. The tests that need other rows call patchDatabase(), which destroys the service
// so that the next data() call reads the tables again. A last group of checks covers text that
// reaches a query as a table or file name.
class ZarezaduvMissionsTest : public ZarezaduvDataFixture {};

// Takes one column out of the rows in the order they came, so a comparison checks the order as
// well as the values.
std::vector<int> column(const std::vector<VariantMap>& rows, const char* key) {
    std::vector<int> values;
    for (const VariantMap& row : rows) {
        values.push_back(Helper::getMapInt(row, key));
    }
    return values;
}

// ---- Missions.

TEST_F(ZarezaduvMissionsTest, CampaignGettersMatchEveryKeyColumn) {
    EXPECT_EQ(data().getCampaignChapterCount(1), 2);
    EXPECT_EQ(Helper::getMapString(data().getCampaignChapterData(1, 2), "Name"), "LS_CHAPTER_1_2");
    EXPECT_EQ(data().getCampaignMissionsCount(1, 1), 2);
    EXPECT_EQ(data().getCampaignMissionsCount(1, 2), 0);
    // The third key is the mission's number within its chapter and not its ID: number 2 of chapter
    // 1 is the mission with ID 102.
    EXPECT_EQ(Helper::getMapInt(data().getCampaignMissionData(1, 1, 2), "ID"), 102);
    EXPECT_TRUE(data().getCampaignMissionData(1, 1, 3).empty());
    EXPECT_EQ(column(data().getCampaignMissionsData(1, 1), "ID"), (std::vector<int>{101, 102}));
    EXPECT_EQ(column(data().getCampaignShipsData(1, 1, 1), "Serial_TRVQ"), (std::vector<int>{1, 40}));
    EXPECT_TRUE(data().getCampaignShipsData(1, 1, 2).empty());
}

TEST_F(ZarezaduvMissionsTest, ACampaignNationWithoutChaptersHasOnlyEmptyAnswers) {
    EXPECT_EQ(data().getCampaignChapterCount(3), 0);
    // Chapters 1 and 2 exist for nation 1, so a query that left out the nation would find rows
    // here. Chapter 0 covers a number below the first chapter.
    for (int chapter = 0; chapter <= 2; ++chapter) {
        EXPECT_TRUE(data().getCampaignChapterData(3, chapter).empty()) << chapter;
        EXPECT_TRUE(data().getCampaignMissionData(3, chapter, 1).empty()) << chapter;
        EXPECT_EQ(data().getCampaignMissionsCount(3, chapter), 0) << chapter;
        EXPECT_TRUE(data().getCampaignMissionsData(3, chapter).empty()) << chapter;
    }
}

TEST_F(ZarezaduvMissionsTest, SurvivalWavesAndOperationStagesAreCountedPerTypeAndClass) {
    EXPECT_EQ(data().getSurvivalCount(1), 3);
    EXPECT_EQ(data().getSurvivalCount(2), 0);
    EXPECT_EQ(Helper::getMapInt(data().getMissionSurvivalData(1, 3), "Mission"), 3);
    EXPECT_TRUE(data().getMissionSurvivalData(1, 4).empty());
    EXPECT_EQ(data().getOperationStageCount(SHIP_CLASS_DD), 2);
    EXPECT_EQ(data().getOperationStageCount(SHIP_CLASS_BB), 0);
    // A stage can exist without ships: stage 2 has its row with 700 steel, while the ship list for
    // it, asked for below, is empty.
    EXPECT_EQ(Helper::getMapInt(data().getOperationData(SHIP_CLASS_DD, 2), "Steel"), 700);
    EXPECT_TRUE(data().getOperationData(SHIP_CLASS_DD, 3).empty());
    EXPECT_EQ(data().getOperationShips(SHIP_CLASS_DD, 1).size(), 1u);
    EXPECT_TRUE(data().getOperationShips(SHIP_CLASS_DD, 2).empty());
}

TEST_F(ZarezaduvMissionsTest, AMissionTableOutsideTheCatalogueNeverReachesSql) {
    LogCapture log;
    // An SQL parameter can stand for a value but not for a table name, so the name has to be
    // compared with the known tables before a statement is built. An unknown name gives an empty
    // row and a log line.
    EXPECT_TRUE(data().getMissionTableData("SURVIVAL; DROP TABLE MAP", 1, 1).empty());
    EXPECT_TRUE(log.contains("Zarezaduv::selectRows() -> unknown table [SURVIVAL; DROP TABLE MAP]"));
    // The map table can still be read, which shows that the second statement inside the name was
    // not run.
    EXPECT_FALSE(data().getMapData(1, "harbour.tmx").empty());
}

// ---- Conquest war.

TEST_F(ZarezaduvMissionsTest, CountriesCitiesAndLevelsComeFromTheCaches) {
    EXPECT_EQ(Helper::getMapString(data().getCWCountryData(5), "Name"), "LS_CW_COUNTRY_5");
    EXPECT_TRUE(data().getCWCountryData(4).empty());
    EXPECT_EQ(column(data().getCWCitiesData(1), "ID"), (std::vector<int>{1, 2}));
    EXPECT_EQ(Helper::getMapString(data().getCWCityData(1, 2), "Name"), "LS_CW_CITY_2");
    EXPECT_TRUE(data().getCWCityData(1, 8).empty()) << "a city of another country";
    EXPECT_EQ(Helper::getMapInt(data().getCWLevelData(2), "Tax"), 10);
    EXPECT_TRUE(data().getCWLevelData(3).empty());
    // City 22 has a row, but its country has none, so the answer is 0 just as for the unknown
    // cities 0 and 77. 0 means that no country was found.
    const struct {
        int city;
        int country;
    } cases[] = {{1, 1}, {8, 2}, {29, 5}, {22, 0}, {0, 0}, {77, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(data().getCWCountryIDByCityID(c.city), c.country) << "city " << c.city;
    }
}

TEST_F(ZarezaduvMissionsTest, ACityHeldByTwoCountriesAnswersTheLowerCountryID) {
    // Country 5 comes first in the table; the lower ID still wins.
    patchDatabase("INSERT INTO CW_CITY VALUES (29, 2, 1, 'LS_CW_CITY_29_COPY');");
    EXPECT_EQ(data().getCWCountryIDByCityID(29), 2);
}

TEST_F(ZarezaduvMissionsTest, CityZeroFindsACityWithoutIDColumnValue) {
    EXPECT_TRUE(data().getCWCityData(2, 0).empty());
    EXPECT_EQ(data().getCWCountryIDByCityID(0), 0);
    // The ID column is left out, so it holds no value and reads as 0. That is why the search for
    // city 0 of country 2, empty before, now finds this row.
    patchDatabase("INSERT INTO CW_CITY (Country, Level, Name) VALUES (2, 1, 'LS_CW_CITY_UNNUMBERED');");
    EXPECT_EQ(Helper::getMapString(data().getCWCityData(2, 0), "Name"), "LS_CW_CITY_UNNUMBERED");
    // The search by city alone does not take the unnumbered city for city 0: the answer stays 0
    // and does not become country 2.
    EXPECT_EQ(data().getCWCountryIDByCityID(0), 0);
}

TEST_F(ZarezaduvMissionsTest, TheCitiesOfACountryWithoutCitiesStayValidAcrossRestarts) {
    // The getter returns a reference, which is kept here across the restart on purpose. The empty
    // list must therefore not belong to the service instance, or the reference would dangle once
    // that instance is replaced.
    const std::vector<VariantMap>& none = data().getCWCitiesData(99);
    EXPECT_TRUE(none.empty());
    Zarezaduv::restart();
    // The same address for another country, asked of the restarted service, shows that one lasting
    // empty list serves both.
    EXPECT_EQ(&data().getCWCitiesData(98), &none);
    EXPECT_TRUE(none.empty());
}

// ---- Weather and maps.

TEST_F(ZarezaduvMissionsTest, WeatherRowsAreReadInTableOrder) {
    EXPECT_EQ(column(data().getWeatherData(), "ID"), (std::vector<int>{1, 2}));
    EXPECT_EQ(column(data().getWeatherStateData(), "Probability"), (std::vector<int>{70, 30}));
}

TEST_F(ZarezaduvMissionsTest, AMapFileNameIsMatchedExactlyWhateverItHolds) {
    // The battle and the file name must both match, and upper case counts as different. A quote is
    // part of the name: o'brien_strait.tmx finds its row, and the text with OR '1'='1 finds none,
    // where a query pasted together from it would match rows.
    const struct {
        int battle;
        const char* file;
        const char* name;
    } cases[] = {
        {1, "o'brien_strait.tmx", "LS_MAP_STRAIT"},
        {1, "harbour.tmx", "LS_MAP_HARBOUR"},
        {2, "harbour.tmx", ""},
        {1, "harbour.tmx' OR '1'='1", ""},
        {1, "HARBOUR.TMX", ""},
        {1, "", ""},
    };
    for (const auto& c : cases) {
        const VariantMap row = data().getMapData(c.battle, c.file);
        EXPECT_EQ(Helper::getMapString(row, "Name"), c.name) << c.battle << " " << c.file;
        // An empty name in the table of cases stands for no row at all, so the row must be empty
        // exactly when the expected name is.
        EXPECT_EQ(row.empty(), std::string(c.name).empty()) << c.battle << " " << c.file;
    }
}

} // namespace
