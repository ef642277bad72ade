// The developer's tools over all campaign data: the export of every mission's points
// and the check of chapters, layout files, maps, spawn groups and ship rows.
#include "missions/MissionCampaignStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "engine/FileUtils.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The check walks nations 1 to 7 and the export 1 to 5, so rows of nations 6 and 7 are checked but
// do not appear in the export. The loops start at 1 and include these values.
constexpr int kCheckNations = 7;
constexpr int kExportNations = 5;
constexpr int kChapters = 8;
// The export asks for missions 1 to 5 of every chapter whatever the data holds, while the check
// follows the mission rows that the chapter has.
constexpr int kExportMissions = 5;

std::string chapterPrefix(int nation, int chapter) {
    char text[64];
    std::snprintf(text, sizeof(text), "(nation:%i chapter:%i) -> ", nation, chapter);
    return text;
}

// The map name is joined on outside the fixed buffer, so its length cannot cut the prefix. Mission
// 2 of chapter 3 for nation 1 on map "x" gives "(nation:1 chapter:3 mission:2 map:'x') -> ".
std::string missionPrefix(int nation, int chapter, int mission, const std::string& map) {
    char text[96];
    std::snprintf(text, sizeof(text), "(nation:%i chapter:%i mission:%i map:'", nation, chapter, mission);
    return text + map + "') -> ";
}

// Rows of serial 0 need a ship of their class in their side's nation.
void checkRandomShips(std::ostringstream& errors, const std::string& prefix, int nation,
                      const std::vector<VariantMap>& rows) {
    Zarezaduv* data = Zarezaduv::getInstance();
    // Slot 0 is the mission's own nation and slot 1 its enemy, matching the two sides of a row's
    // "Team".
    const int nations[2] = {nation, data->getNationEnemy(nation)};
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantMap& row = rows[i];
        if (Helper::getMapInt(row, "TRVQ") != 0) {
            continue;
        }
        const std::string abbr = Helper::getMapString(row, "Class");
        const int shipClass = static_cast<int>(Ship::classFromAbbr(abbr));
        // Any "Team" other than 0 counts as the enemy side. If the enemy of nation 1 is 3, a row
        // of team 0 is looked up in nation 1 and a row of team 1 in nation 3.
        const int rowNation = nations[Helper::getMapInt(row, "Team") == 0 ? 0 : 1];
        // A ship from either list is enough; the second list is asked for only when the first is
        // empty, and an error needs both empty.
        if (data->getShipListByNationForMissionNotInShop(rowNation, shipClass).empty() &&
            data->getShipListByNationForMission(rowNation, shipClass).empty()) {
            errors << prefix << "ship row " << i << " -> no ship of class '" << abbr << "' for nation " << rowNation
                   << "\n";
        }
    }
}

// The ship rows are read once and serve both checks. The class check runs only when checkMap
// returns true, so a mission that fails there gets no messages about missing classes in the same
// run.
void checkMission(std::ostringstream& errors, BattleScene* scene, int nation, int chapter, const VariantMap& row) {
    const int mission = Helper::getMapInt(row, "Mission");
    const std::string map = Helper::getMapString(row, "Map");
    const std::string prefix = missionPrefix(nation, chapter, mission, map);
    const std::vector<VariantMap> rows = Zarezaduv::getInstance()->getCampaignShipsData(nation, chapter, mission);
    if (MissionScriptedStage::checkMap(errors, scene, prefix, map, rows)) {
        checkRandomShips(errors, prefix, nation, rows);
    }
}

void checkChapter(std::ostringstream& errors, BattleScene* scene, int nation, int chapter) {
    const std::string prefix = chapterPrefix(nation, chapter);
    KVLog("%s checking...", prefix.c_str());
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap chapterData = data->getCampaignChapterData(nation, chapter);
    // A missing chapter leaves one error line and ends here, because the layout names below come
    // from this row.
    if (chapterData.empty()) {
        errors << prefix << "chapter data not found\n";
        return;
    }
    // Each entry pairs the column that holds the layout's name with the label used in the error
    // text.
    const struct {
        const char* column;
        const char* name;
    } layouts[] = {{"GlobalCSB", "globalCSB"}, {"LocalCSB", "localCSB"}};
    for (const auto& layout : layouts) {
        const std::string path = "Campaign_CSB/" + Helper::getMapString(chapterData, layout.column) + ".csb";
        if (!engine::FileUtils::getInstance()->isFileExist(path)) {
            errors << prefix << layout.name << " file '" << path << "' not found\n";
        }
    }
    for (const VariantMap& row : data->getCampaignMissionsData(nation, chapter)) {
        checkMission(errors, scene, nation, chapter, row);
    }
}

} // namespace

// Builds a tree of nations, chapters and missions, each level carrying its own number beside its
// list. That makes 5 * 8 * 5 = 200 calls of exportStageData.
VariantMap MissionCampaignStage::exportAllMissionsData() {
    // The flag must cover every exportStageData call below and is cleared before returning, so
    // that stages made afterwards do not run as exported ones.
    _exporting = true;
    VariantVector nations;
    for (int nation = 1; nation <= kExportNations; ++nation) {
        VariantVector chapters;
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            VariantVector missions;
            for (int mission = 1; mission <= kExportMissions; ++mission) {
                missions.push_back(
                    Variant(exportStageData("MissionCampaignStage", VariantMap{{"nation", Variant(nation)},
                                                                               {"chapter", Variant(chapter)},
                                                                               {"mission", Variant(mission)}})));
            }
            chapters.push_back(Variant(VariantMap{{"chapter", Variant(chapter)}, {"missions", Variant(missions)}}));
        }
        nations.push_back(Variant(VariantMap{{"nation", Variant(nation)}, {"chapters", Variant(chapters)}}));
    }
    _exporting = false;
    return VariantMap{{"nations", Variant(nations)}};
}

void MissionCampaignStage::checkAllMissions() {
    // Without a scene nothing is checked and no result is shown, not even the "OK" one.
    BattleScene* scene = createCheckScene("MissionCampaignStage::checkAllMissions()");
    if (!scene) {
        return;
    }
    // One stream gathers the errors of all 7 * 8 = 56 chapters, so a bad chapter does not stop the
    // ones after it and the result is shown once at the end.
    std::ostringstream errors;
    for (int nation = 1; nation <= kCheckNations; ++nation) {
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            checkChapter(errors, scene, nation, chapter);
        }
    }
    showCheckResult(errors, "Campaign", "Campaign missions OK", "Campaign errors");
}
