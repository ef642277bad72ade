// The offline missions' rows (survival waves, campaign chapters, missions and ships,
// operation stages and ships), the conquest war's cached countries, cities and city
// levels, and the online battle maps.
#include "foundation/Zarezaduv.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"

namespace {

// Looks up offline mission rows, conquest war data and battle maps. The mission methods and
// getMapData ask the database for rows and pass single-row answers through firstRow, which moves
// the first match out or gives an empty map. The conquest war methods read the cached maps instead
// and return references, falling back on shared empty objects when an ID is unknown. An empty
// result therefore means not found throughout.
VariantMap firstRow(std::vector<VariantMap> rows) { return rows.empty() ? VariantMap() : std::move(rows.front()); }

const std::vector<VariantMap>& emptyRows() {
    // Static, so the reference getCWCitiesData hands out for an unknown country stays valid after
    // the call.
    static const std::vector<VariantMap> rows;
    return rows;
}

} // namespace

// ---- Missions.

VariantMap Zarezaduv::getMissionTableData(const std::string& table, int type, int mission) {
    // Fits tables with both a Type and a Mission column.
    return firstRow(selectRows(table, {{"Type", type}, {"Mission", mission}}));
}

VariantMap Zarezaduv::getMissionSurvivalData(int type, int mission) {
    return getMissionTableData("SURVIVAL", type, mission);
}

int Zarezaduv::getSurvivalCount(int type) { return countRows("SURVIVAL", "Mission", {{"Type", type}}); }

int Zarezaduv::getCampaignChapterCount(int nation) {
    return countRows("CAMPAIGN_CHAPTER", "Chapter", {{"Nation", nation}});
}

VariantMap Zarezaduv::getCampaignChapterData(int nation, int chapter) {
    return firstRow(selectRows("CAMPAIGN_CHAPTER", {{"Nation", nation}, {"Chapter", chapter}}));
}

VariantMap Zarezaduv::getCampaignMissionData(int nation, int chapter, int mission) {
    return firstRow(selectRows("CAMPAIGN_MISSION", {{"Nation", nation}, {"Chapter", chapter}, {"Mission", mission}}));
}

int Zarezaduv::getCampaignMissionsCount(int nation, int chapter) {
    return countRows("CAMPAIGN_MISSION", "ID", {{"Nation", nation}, {"Chapter", chapter}});
}

std::vector<VariantMap> Zarezaduv::getCampaignMissionsData(int nation, int chapter) {
    return selectRows("CAMPAIGN_MISSION", {{"Nation", nation}, {"Chapter", chapter}});
}

std::vector<VariantMap> Zarezaduv::getCampaignShipsData(int nation, int chapter, int mission) {
    return selectRows("CAMPAIGN_SHIP", {{"Nation", nation}, {"Chapter", chapter}, {"Mission", mission}});
}

int Zarezaduv::getOperationStageCount(int shipClass) {
    // The ship class is matched against the Operation column; in the next two methods the stage is
    // likewise matched against Mission.
    return countRows("OPERATION", "Mission", {{"Operation", shipClass}});
}

VariantMap Zarezaduv::getOperationData(int shipClass, int stage) {
    return firstRow(selectRows("OPERATION", {{"Operation", shipClass}, {"Mission", stage}}));
}

std::vector<VariantMap> Zarezaduv::getOperationShips(int shipClass, int stage) {
    return selectRows("OPERATION_SHIPS", {{"Operation", shipClass}, {"Mission", stage}});
}

// ---- Conquest war.

const VariantMap& Zarezaduv::getCWCountryData(int id) const {
    auto it = _cwCountries.find(id);
    // Both branches are references, so no row is copied; the shared null map stands in for an
    // unknown ID.
    return it == _cwCountries.end() ? engine::ValueMapNull : it->second;
}

std::vector<int> Zarezaduv::getCWCountryIDs() const {
    // IDs come out in the order of the cache's keys.
    std::vector<int> ids;
    ids.reserve(_cwCountries.size());
    for (const auto& country : _cwCountries) {
        ids.push_back(country.first);
    }
    return ids;
}

const std::vector<VariantMap>& Zarezaduv::getCWCitiesData(int country) const {
    auto it = _cwCities.find(country);
    return it == _cwCities.end() ? emptyRows() : it->second;
}

const VariantMap& Zarezaduv::getCWCityData(int country, int city) const {
    // An unknown country gives an empty list, so the loop is skipped and the null map returned.
    // The row must stay a reference: a copy would die with the loop and leave the result dangling.
    for (const VariantMap& row : getCWCitiesData(country)) {
        if (Helper::getMapInt(row, "ID") == city) {
            return row;
        }
    }
    return engine::ValueMapNull;
}

const VariantMap& Zarezaduv::getCWLevelData(int id) const {
    auto it = _cwLevels.find(id);
    return it == _cwLevels.end() ? engine::ValueMapNull : it->second;
}

int Zarezaduv::getCWCountryIDByCityID(int city) const {
    // City 0 means no city, and country 0 means none found, so the two pass through each other.
    if (city == 0) {
        return 0;
    }
    // The cache is ordered by country ID, so the lowest holder answers.
    for (const auto& country : _cwCities) {
        for (const VariantMap& row : country.second) {
            // A linear search over all countries, as the cache has no index by city.
            if (Helper::getMapInt(row, "ID") == city) {
                return country.first;
            }
        }
    }
    return 0;
}

// ---- Maps.

VariantMap Zarezaduv::getMapData(int battleType, const std::string& file) {
    // The battle type is a plain number and goes into the text; the file name is bound to the
    // placeholder, so quotes in it cannot change the statement.
    const std::string sql = "SELECT * FROM MAP WHERE Battle = " + std::to_string(battleType) + " AND File = ? LIMIT 1";
    return firstRow(_db->executeQuery(sql, {file}));
}
